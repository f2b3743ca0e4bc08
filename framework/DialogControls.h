// The widgets behind a dialog and its controls: the dialog's own widget, a
// control as a window, the list box's lines, the digits-only filter of an
// edit control. Used by the dialog's code only.
#pragma once

#include <QAbstractListModel>
#include <QDialog>
#include <QObject>
#include <QString>

#include <vector>

#include "framework/Dialog.h"

// A control of a dialog, as a window.
class CDialogItem final : public CWnd {
public:
    explicit CDialogItem(QWidget* widget) { Attach(widget); }
};

// The dialog's widget: Escape and the close box go to OnCancel.
class DialogWidget final : public QDialog {
public:
    DialogWidget(CDialog* dialog, QWidget* parent) : QDialog(parent), m_dialog(dialog) {}
    void reject() override { m_dialog->OnCancel(); }
    void Finish(int result) { QDialog::done(result); }

private:
    CDialog* m_dialog;
};

// A list box's lines: a model that a list view shows, fast for many
// thousands of lines.
class ListBoxModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Adds a line at the end; returns its row.
    int Add(const QString& line);

    // While the dialog is being set up, lines are added without telling the
    // list view one by one; it learns of them all at once when that ends.
    void SetQuiet(bool quiet);

private:
    std::vector<QString> m_lines;
    bool m_quiet = false;    // adding without notifying the view
    bool m_changed = false;  // lines were added quietly
};

// Lets only digits be typed; pasted text gets in and is checked on OK.
class DigitsOnly final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
