// CWinApp: the application. Exactly one exists, made before the program
// starts; AfxWinMain makes the Qt application, runs InitInstance, then the
// event loop, and ExitInstance at the end.
//
// The application owns its document templates (and through them the
// document and the frame), the profile with the list of recent files, and
// the printer that printing and print set-up share. Its message map carries
// Exit and the recent files; New, Open and Print Setup are bound by the
// derived application.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/CommandLineInfo.h"
#include "framework/RecentFileList.h"
#include "framework/Translation.h"
#include "framework/core/CmdTarget.h"

class CDocTemplate;
class CDocument;
class CUserPrompts;
class CWnd;
class QPrinter;
class QSettings;

class CWinApp : public CCmdTarget {
    DECLARE_MESSAGE_MAP()

public:
    // Without a name the application takes string AFX_IDS_APP_TITLE.
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    virtual bool InitInstance();
    virtual int ExitInstance();

    bool Enable3dControls() { return true; }
    // Reads the profile, with a recent-file list of at most `maxRecentFiles`.
    void LoadStdProfileSettings(unsigned maxRecentFiles = 4);
    // Takes the template over.
    void AddDocTemplate(CDocTemplate* docTemplate);

    void ParseCommandLine(CCommandLineInfo& info) const;
    // Carries out the command line; false when that failed or the program
    // has nothing more to do (after printing).
    bool ProcessShellCommand(CCommandLineInfo& info);

    // Opens `path` as the document; it lists its file as recent.
    virtual CDocument* OpenDocumentFile(const char* path);
    virtual void AddToRecentFileList(const std::string& path);

    // Standard commands.
    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnAppExit();
    void OnOpenRecentFile(unsigned id);
    void OnUpdateRecentFileMenu(CCmdUI* ui);

    CDocTemplate* GetFirstDocTemplate() const { return m_templates.empty() ? nullptr : m_templates.front().get(); }
    CRecentFileList* GetRecentFileList() const { return m_pRecentFileList.get(); }
    QPrinter& GetPrinter();
    // The profile: the recent files, the window's place and its bars, in
    // the user's file of the Qt application's name.
    std::unique_ptr<QSettings> Profile() const;

    // The arguments the program was started with, its name first.
    std::vector<std::string> m_arguments;
    CWnd* m_pMainWnd = nullptr;  // the main frame, owned by its template
    std::string m_pszAppName;    // shown as the caption of message boxes
    int m_nExitCode = 0;         // the program's exit status

protected:

    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    std::unique_ptr<QPrinter> m_printer;  // made on first use
};

CWinApp* AfxGetApp();

// The application's printer, or a printer of its own when there is no
// application.
QPrinter& AfxGetPrinter();

// The framework's start for the window: AfxInstallTexts, the prompts, and
// the application's arguments and name. The prompts are `prompts`, or
// without them the window's own message boxes and file dialogs. The Qt
// application must exist.
void AfxWinInit(int argc, char** argv, CUserPrompts* prompts = nullptr);

// Runs the application in a window: makes the Qt application, AfxWinInit
// with `prompts`, InitInstance, the event loop and ExitInstance; returns the
// exit status. Whoever starts a window that nobody will see (printing
// without a screen, say) hands it prompts that need no answer, such as
// CStandardErrorPrompts.
int AfxWinMain(int argc, char** argv, CUserPrompts* prompts = nullptr);
