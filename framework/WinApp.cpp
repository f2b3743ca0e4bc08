/*
 * Carries out the application's own commands on three things it owns: the document templates, of
 * which the first opens documents, the recent-file list and one shared printer. File Open and a
 * recent entry both go through OpenDocumentFile to that template. The list exists only after
 * LoadStdProfileSettings with a count above zero, so its users test for it first, and changes made
 * here are written to the profile at once. ExitInstance writes it a last time before it drops the
 * templates.
 */
#include "framework/WinApp.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QPrinter>
#include <QSettings>

#include "framework/Dialog.h"
#include "framework/SingleDocTemplate.h"
#include "framework/core/AfxRes.h"
#include "framework/core/Document.h"
#include "framework/core/UserPrompts.h"

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
    ON_COMMAND_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_LAST, &CWinApp::OnOpenRecentFile)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, &CWinApp::OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

namespace {

CWinApp* g_app = nullptr;

}  // namespace

CWinApp::CWinApp(const char* appName)
{
    // A null name leaves m_pszAppName empty, and AfxWinInit then fills it from the string table.
    if (appName != nullptr)
        m_pszAppName = appName;
    g_app = this;
}

CWinApp::~CWinApp()
{
    // Cleared here, not left to the member destructors, so that AfxGetApp still finds the
    // application while documents and frames go.
    m_templates.clear();
    // Another application made since then stays registered.
    if (g_app == this)
        g_app = nullptr;
}

CWinApp* AfxGetApp() { return g_app; }

QPrinter& AfxGetPrinter()
{
    if (g_app != nullptr)
        return g_app->GetPrinter();
    // Made on the first call without an application and kept until the program ends; its settings
    // do not pass to the application's printer.
    static QPrinter fallback(QPrinter::HighResolution);
    return fallback;
}

QPrinter& CWinApp::GetPrinter()
{
    // QPrinter needs the Qt application, which does not exist yet when the CWinApp is constructed.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

bool CWinApp::InitInstance() { return true; }

int CWinApp::ExitInstance()
{
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList(*Profile());
    m_templates.clear();  // the document and its frame
    // The frame went with its template, so the pointer would dangle.
    m_pMainWnd = nullptr;
    return m_nExitCode;
}

std::unique_ptr<QSettings> CWinApp::Profile() const
{
    // One file of the user's, named after the program: ~/.config/NAME.ini.
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::applicationName());
}

void CWinApp::LoadStdProfileSettings(unsigned maxRecentFiles)
{
    if (maxRecentFiles == 0)
        return;
    m_pRecentFileList = std::make_unique<CRecentFileList>(maxRecentFiles);
    m_pRecentFileList->ReadList(*Profile());
}

void CWinApp::AddDocTemplate(CDocTemplate* docTemplate)
{
    if (auto* single = dynamic_cast<CSingleDocTemplate*>(docTemplate))
        single->SetApplication(this);
    // From here the unique_ptr deletes the template: the caller must not, nor add the same one
    // twice.
    m_templates.emplace_back(docTemplate);
}

CDocument* CWinApp::OpenDocumentFile(const char* path)
{
    CDocTemplate* docTemplate = GetFirstDocTemplate();
    if (docTemplate == nullptr)
        return nullptr;
    return docTemplate->OpenDocumentFile(path);  // the document lists its file as recent
}

void CWinApp::AddToRecentFileList(const std::string& path)
{
    if (m_pRecentFileList) {
        m_pRecentFileList->Add(path);
        m_pRecentFileList->WriteList(*Profile());
    }
}

void CWinApp::OnFileNew()
{
    if (CDocTemplate* docTemplate = GetFirstDocTemplate())
        docTemplate->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen()
{
    CDocTemplate* docTemplate = GetFirstDocTemplate();
    std::string filter;
    std::string ext;
    if (docTemplate != nullptr) {
        docTemplate->GetDocString(filter, CDocTemplate::filterName);
        docTemplate->GetDocString(ext, CDocTemplate::filterExt);
    }
    std::string name;
    if (AfxGetUserPrompts().PromptFileName(name, true, filter, ext))
        OpenDocumentFile(name.c_str());
}

void CWinApp::OnFilePrintSetup()
{
    // The print dialog as the set-up of the printer: which printer, its
    // paper and orientation, kept for the prints and previews that follow;
    // nothing is printed now.
    QPrintDialog dialog(&GetPrinter(), m_pMainWnd != nullptr ? m_pMainWnd->GetSafeHwnd() : nullptr);
    dialog.setWindowTitle(QCoreApplication::translate("Framework", "Druckereinrichtung"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // The button is relabelled because nothing is printed here; a dialog without such a button box
    // is left as it is.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
    }
    AfxRunModal(dialog);
}

void CWinApp::OnAppExit()
{
    // Closing the widget, instead of ending the event loop, lets its close event still refuse.
    if (m_pMainWnd != nullptr && m_pMainWnd->GetSafeHwnd() != nullptr)
        m_pMainWnd->GetSafeHwnd()->close();
}

void CWinApp::OnOpenRecentFile(unsigned id)
{
    if (!m_pRecentFileList)
        return;
    // The id gives the position: 57618 - 57616 = 2, the third entry. The map admits sixteen ids,
    // but the list may be shorter, hence the test that follows.
    const int index = static_cast<int>(id - ID_FILE_MRU_FILE1);
    if (index >= m_pRecentFileList->GetSize())
        return;
    // A copy, because opening a document can change the list.
    const std::string path = (*m_pRecentFileList)[index];
    if (OpenDocumentFile(path.c_str()) != nullptr)
        return;
    // A file that could not be opened leaves the list; one the user chose
    // not to open after all stays. By its name: saving the document first
    // may have moved the entries.
    CDocTemplate* docTemplate = GetFirstDocTemplate();
    if (docTemplate != nullptr && docTemplate->LastOpenFailed()) {
        m_pRecentFileList->Remove(path);
        m_pRecentFileList->WriteList(*Profile());
    }
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* ui)
{
    if (m_pRecentFileList)
        m_pRecentFileList->UpdateMenu(ui);
    else
        ui->Enable(false);
}

