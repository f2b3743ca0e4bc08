#include "framework/WinApp.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QSettings>
#include <QTranslator>

#include "framework/AfxRes.h"
#include "framework/DocTemplate.h"
#include "framework/Document.h"
#include "framework/FrameWnd.h"
#include "framework/QtUserPrompts.h"
#include "framework/Resources.h"
#include "framework/UserPrompts.h"
#include "framework/View.h"

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
    ON_COMMAND_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_LAST, &CWinApp::OnOpenRecentFile)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, &CWinApp::OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

namespace {

CWinApp* g_app = nullptr;

// The printers print the canvas at this many dots per inch, so that its
// 1000 units, 6.7 inches, fit across A4 and Letter paper.
constexpr int kPrinterResolution = 150;

const char* const kRecentEntry = "mirvakRecentFile";  // set on menu items of recent files

std::string Absolute(const std::string& path)
{
    return QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
}

}  // namespace

void CRecentFileList::Add(const std::string& path)
{
    const std::string absolute = Absolute(path);
    std::erase(m_names, absolute);
    m_names.insert(m_names.begin(), absolute);
    if (m_names.size() > m_nSize)
        m_names.resize(m_nSize);
}

void CRecentFileList::Remove(const std::string& path) { std::erase(m_names, Absolute(path)); }

void CRecentFileList::ReadList(QSettings& settings)
{
    m_names.clear();
    settings.beginGroup(QStringLiteral("Recent File List"));
    for (unsigned i = 1; i <= m_nSize; ++i) {
        const QString name = settings.value(QStringLiteral("File%1").arg(i)).toString();
        if (!name.isEmpty())
            m_names.push_back(name.toStdString());
    }
    settings.endGroup();
}

void CRecentFileList::WriteList(QSettings& settings) const
{
    settings.beginGroup(QStringLiteral("Recent File List"));
    settings.remove(QString());
    for (std::size_t i = 0; i < m_names.size(); ++i)
        settings.setValue(QStringLiteral("File%1").arg(i + 1), QString::fromStdString(m_names[i]));
    settings.endGroup();
    settings.sync();
}

void CRecentFileList::UpdateMenu(CCmdUI* ui) const
{
    auto* item = dynamic_cast<CMenuCmdUI*>(ui);
    if (item == nullptr) {
        ui->Enable(!m_names.empty());
        return;
    }
    for (QAction* action : item->m_pMenu->actions()) {
        if (action->property(kRecentEntry).toBool()) {
            item->m_pMenu->removeAction(action);
            action->deleteLater();
        }
    }
    item->m_pAction->setVisible(m_names.empty());
    item->Enable(false);
    auto* frame = dynamic_cast<CFrameWnd*>(AfxGetApp() != nullptr ? AfxGetApp()->m_pMainWnd : nullptr);
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        // The path as it is: an ampersand would otherwise mark a shortcut.
        const QString name = QDir::toNativeSeparators(QString::fromStdString(m_names[i])).replace(u'&', QStringLiteral("&&"));
        auto* entry = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name), item->m_pMenu);
        entry->setProperty(kRecentEntry, true);
        entry->setStatusTip(QString::fromStdString(AfxLoadString(ID_FILE_MRU_FILE1 + static_cast<unsigned>(i)))
                                .section(u'\n', 0, 0));
        const unsigned id = ID_FILE_MRU_FILE1 + static_cast<unsigned>(i);
        QObject::connect(entry, &QAction::triggered, entry, [frame, id] {
            if (frame != nullptr)
                frame->ExecuteCommand(id);
        });
        item->m_pMenu->insertAction(item->m_pAction, entry);
    }
}

CWinApp::CWinApp(const char* appName)
{
    if (appName != nullptr)
        m_pszAppName = appName;
    g_app = this;
}

CWinApp::~CWinApp()
{
    m_templates.clear();
    if (g_app == this)
        g_app = nullptr;
}

CWinApp* AfxGetApp() { return g_app; }

QPrinter& AfxGetPrinter()
{
    if (g_app != nullptr)
        return g_app->GetPrinter();
    static QPrinter fallback(QPrinter::HighResolution);
    fallback.setResolution(kPrinterResolution);
    return fallback;
}

QPrinter& CWinApp::GetPrinter()
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setResolution(kPrinterResolution);
    }
    return *m_printer;
}

bool CWinApp::InitInstance() { return true; }

int CWinApp::ExitInstance()
{
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList(*Profile());
    m_templates.clear();  // the document and its frame
    m_pMainWnd = nullptr;
    return m_nExitCode;
}

std::unique_ptr<QSettings> CWinApp::Profile() const
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("mirvak"));
}

void CWinApp::LoadStdProfileSettings(unsigned maxRecentFiles)
{
    if (maxRecentFiles == 0)
        return;
    m_pRecentFileList = std::make_unique<CRecentFileList>(maxRecentFiles);
    m_pRecentFileList->ReadList(*Profile());
}

void CWinApp::AddDocTemplate(CDocTemplate* docTemplate) { m_templates.emplace_back(docTemplate); }

void CWinApp::ParseCommandLine(CCommandLineInfo& info) const
{
    for (std::size_t i = 1; i < m_arguments.size(); ++i) {
        const std::string& a = m_arguments[i];
        if (a == "--print" && i + 1 < m_arguments.size()) {
            info.m_nShellCommand = CCommandLineInfo::FilePrint;
            info.m_strFileName = m_arguments[++i];
        } else if (a == "--print-to" && i + 2 < m_arguments.size()) {
            info.m_nShellCommand = CCommandLineInfo::FilePrintTo;
            info.m_strPrinterName = m_arguments[++i];
            info.m_strFileName = m_arguments[++i];
        } else if (!a.empty() && a[0] != '-' && info.m_nShellCommand == CCommandLineInfo::FileNew) {
            info.m_nShellCommand = CCommandLineInfo::FileOpen;
            info.m_strFileName = a;
        }
    }
}

bool CWinApp::ProcessShellCommand(CCommandLineInfo& info)
{
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        OnFileNew();
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        if (OpenDocumentFile(info.m_strFileName.c_str()) == nullptr) {
            m_nExitCode = 1;
            return false;
        }
        return true;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo: {
        // Open the file without showing the window, print it, and end.
        auto* docTemplate = dynamic_cast<CSingleDocTemplate*>(GetFirstDocTemplate());
        if (docTemplate != nullptr)
            docTemplate->SetMakeVisible(false);
        m_nExitCode = 1;
        if (OpenDocumentFile(info.m_strFileName.c_str()) == nullptr)
            return false;
        auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd);
        CView* view = frame != nullptr ? frame->GetActiveView() : nullptr;
        if (view == nullptr)
            return false;
        QPrinter& printer = GetPrinter();
        if (info.m_nShellCommand == CCommandLineInfo::FilePrintTo) {
            printer.setPrinterName(QString::fromStdString(info.m_strPrinterName));
            if (printer.printerName().toStdString() != info.m_strPrinterName) {
                AfxMessageBox("Den Drucker „" + info.m_strPrinterName + "“ gibt es nicht.", MB_OK | MB_ICONEXCLAMATION);
                return false;
            }
        }
        if (view->PrintTo(printer))
            m_nExitCode = 0;
        return false;
    }
    case CCommandLineInfo::FileNothing:
        return true;
    }
    return false;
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
    QPageSetupDialog dialog(&GetPrinter(), m_pMainWnd != nullptr ? m_pMainWnd->GetSafeHwnd() : nullptr);
    AfxRunModal(dialog);
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd != nullptr && m_pMainWnd->GetSafeHwnd() != nullptr)
        m_pMainWnd->GetSafeHwnd()->close();
}

void CWinApp::OnOpenRecentFile(unsigned id)
{
    if (!m_pRecentFileList)
        return;
    const int index = static_cast<int>(id - ID_FILE_MRU_FILE1);
    if (index >= m_pRecentFileList->GetSize())
        return;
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

void AfxWinInit(int argc, char** argv)
{
    static QTranslator qtTexts;
    static bool installed = false;
    if (!installed) {
        // The program speaks German whatever the locale, Qt's own texts too.
        if (qtTexts.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qtTexts);
        installed = true;
    }
    static QtUserPrompts prompts;
    AfxSetUserPrompts(&prompts);
    AfxSetRecentFileHook([](const std::string& path) {
        if (CWinApp* app = AfxGetApp())
            app->AddToRecentFileList(path);
    });

    if (CWinApp* app = AfxGetApp()) {
        app->m_arguments.assign(argv, argv + argc);
        if (app->m_pszAppName.empty())
            app->m_pszAppName = AfxLoadString(AFX_IDS_APP_TITLE);
    }
}

int AfxWinMain(int argc, char** argv)
{
    QApplication qtApp(argc, argv);
    AfxWinInit(argc, argv);
    // Without a screen nobody can answer a message box: messages go to
    // standard error instead, and questions count as cancelled.
    if (QGuiApplication::platformName() == u"offscreen")
        AfxSetUserPrompts(nullptr);
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return 1;
    if (!app->InitInstance()) {
        const int code = app->ExitInstance();
        AfxSetUserPrompts(nullptr);
        return code;
    }
    QApplication::exec();
    const int code = app->ExitInstance();
    AfxSetUserPrompts(nullptr);
    return code;
}
