#include "framework/DialogControls.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

int ListBoxModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant ListBoxModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return m_lines[static_cast<std::size_t>(index.row())];
}

int ListBoxModel::Add(const QString& line)
{
    const int row = static_cast<int>(m_lines.size());
    if (m_quiet) {
        m_lines.push_back(line);
        m_changed = true;
        return row;
    }
    beginInsertRows(QModelIndex(), row, row);
    m_lines.push_back(line);
    endInsertRows();
    return row;
}

void ListBoxModel::SetQuiet(bool quiet)
{
    m_quiet = quiet;
    if (!quiet && m_changed) {
        beginResetModel();
        endResetModel();
        m_changed = false;
    }
}

bool DigitsOnly::eventFilter(QObject* watched, QEvent* event)
{
    // Typed text comes with a key press, with any modifiers but Ctrl
    // alone (AltGr gives Ctrl+Alt on some systems), or from an input
    // method. Ctrl with a key is a command such as Ctrl+V: pasting is
    // allowed.
    QString typed;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers held = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        if (held != Qt::ControlModifier)
            typed = key->text();
    } else if (event->type() == QEvent::InputMethod) {
        typed = static_cast<QInputMethodEvent*>(event)->commitString();
    }
    for (QChar c : typed) {
        if (c.isPrint() && (c < u'0' || c > u'9')) {
            QApplication::beep();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
