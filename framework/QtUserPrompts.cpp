#include "framework/QtUserPrompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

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

bool QtUserPrompts::PromptFileName(std::string& fileName, bool open, const std::string& filter,
                                   const std::string& defaultExt)
{
    QFileDialog dialog(Owner());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(open ? QStringLiteral("Öffnen") : QStringLiteral("Speichern unter"));
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    QStringList filters;
    if (!filter.empty()) {
        // Our files' extension in either case.
        QString f = QString::fromStdString(filter);
        const QString ext = QString::fromStdString(defaultExt);
        if (!ext.isEmpty() && ext.toLower() != ext)
            f.replace(QStringLiteral("*") + ext + QStringLiteral(")"),
                      QStringLiteral("*") + ext + QStringLiteral(" *") + ext.toLower() + QStringLiteral(")"));
        filters << f;
    }
    filters << QStringLiteral("Alle Dateien (*)");
    dialog.setNameFilters(filters);
    // A name typed without an extension gets ours before the dialog asks
    // whether to replace an existing file of that name.
    if (!open && defaultExt.size() > 1 && defaultExt.front() == '.')
        dialog.setDefaultSuffix(QString::fromStdString(defaultExt.substr(1)));
    if (!fileName.empty()) {
        const QFileInfo proposal(QFile::decodeName(QByteArray::fromStdString(fileName)));
        if (proposal.isAbsolute())
            dialog.setDirectory(proposal.absolutePath());
        dialog.selectFile(proposal.fileName());
    }
    if (AfxRunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    // The name as the system spells it, which need not be UTF-8.
    fileName = QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
    return true;
}
