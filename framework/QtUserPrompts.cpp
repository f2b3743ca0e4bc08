#include "framework/QtUserPrompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QRegularExpression>

#include "framework/WinApp.h"
#include "framework/Wnd.h"

namespace {

// The window a prompt belongs to: the open modal dialog, else the main
// window.
QWidget* Owner()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->m_pMainWnd != nullptr ? app->m_pMainWnd->GetSafeHwnd() : nullptr;
}

// The extension of a filter's first pattern, like "png" of
// "PNG-Bild (*.png)"; empty when that pattern names none, as "*" does.
QString FirstExtension(const QString& filter)
{
    static const QRegularExpression pattern(QStringLiteral(R"(\(\*\.([^ ;)*?]+)[ ;)])"));
    return pattern.match(filter).captured(1);
}

QString Caption()
{
    CWinApp* app = AfxGetApp();
    return app != nullptr ? QString::fromStdString(app->m_pszAppName) : QApplication::applicationName();
}

}  // namespace

int QtUserPrompts::MessageBox(const std::string& text, unsigned type)
{
    QMessageBox box(Owner());
    box.setWindowTitle(Caption());
    box.setText(QString::fromStdString(text));
    switch (type & MB_ICONMASK) {
    case MB_ICONSTOP:
        box.setIcon(QMessageBox::Critical);
        break;
    case MB_ICONQUESTION:
        box.setIcon(QMessageBox::Question);
        break;
    case MB_ICONEXCLAMATION:
        box.setIcon(QMessageBox::Warning);
        break;
    case MB_ICONINFORMATION:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        break;
    case MB_YESNOCANCEL:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case MB_YESNO:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    switch (AfxRunModal(box)) {
    case QMessageBox::Ok:
        return IDOK;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    default:
        // The close box and Escape answer as Cancel, or as OK where that is
        // the only button.
        return (type & MB_TYPEMASK) == MB_OK ? IDOK : (type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDCANCEL;
    }
}

bool QtUserPrompts::PromptFileName(std::string& fileName, CFilePrompt& prompt)
{
    QFileDialog dialog(Owner());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(!prompt.caption.empty() ? QString::fromStdString(prompt.caption)
                          : prompt.open           ? QCoreApplication::translate("Framework", "Öffnen")
                                                  : QCoreApplication::translate("Framework", "Speichern unter"));
    dialog.setAcceptMode(prompt.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(prompt.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // "*.MVK" lists a.mvk and b.Mvk as well: the patterns match names in
    // any case.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    QStringList filters;
    for (const std::string& filter : prompt.filters)
        filters << QString::fromStdString(filter);
    if (prompt.allFiles)
        filters << QCoreApplication::translate("Framework", "Alle Dateien (*)");
    dialog.setNameFilters(filters);
    if (prompt.filter < static_cast<std::size_t>(filters.size()))
        dialog.selectNameFilter(filters[static_cast<qsizetype>(prompt.filter)]);
    // A name typed without an extension gets one before the dialog asks
    // whether to replace an existing file of that name: the prompt's, or
    // the chosen filter's, which follows the choice.
    if (!prompt.open) {
        if (!prompt.defaultExt.empty()) {
            QString ext = QString::fromStdString(prompt.defaultExt);
            if (ext.startsWith(u'.'))
                ext.remove(0, 1);
            dialog.setDefaultSuffix(ext);
        } else {
            dialog.setDefaultSuffix(FirstExtension(dialog.selectedNameFilter()));
            QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                             [&dialog](const QString& filter) { dialog.setDefaultSuffix(FirstExtension(filter)); });
        }
    }
    // The check boxes in a row of their own under the name and the type.
    std::vector<QCheckBox*> checks;
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    for (const CPromptCheck& check : prompt.checks) {
        auto* box = new QCheckBox(QString::fromStdString(check.text), &dialog);
        box->setChecked(check.checked);
        if (grid != nullptr)
            grid->addWidget(box, grid->rowCount(), 0, 1, grid->columnCount());
        else if (dialog.layout() != nullptr)
            dialog.layout()->addWidget(box);
        checks.push_back(box);
    }
    if (!fileName.empty()) {
        const QFileInfo proposal(QFile::decodeName(QByteArray::fromStdString(fileName)));
        if (proposal.isAbsolute())
            dialog.setDirectory(proposal.absolutePath());
        dialog.selectFile(proposal.fileName());
    }
    if (AfxRunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    for (std::size_t i = 0; i < checks.size(); ++i)
        prompt.checks[i].checked = checks[i]->isChecked();
    const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
    prompt.filter = chosen >= 0 ? static_cast<std::size_t>(chosen) : 0;
    // The name as the system spells it, which need not be UTF-8.
    fileName = QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
    return true;
}
