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

#include "framework/CmdTarget.h"

class CDocTemplate;
class CDocument;
class CWnd;
class QPrinter;
class QSettings;

// What the command line asks for: a new document, a file to open, or a file
// to print (on the default printer, or the one named), and nothing else.
class CCommandLineInfo {
public:
    enum ShellCommand {
        FileNew,
        FileOpen,
        FilePrint,
        FilePrintTo,
        FileNothing,
    };

    ShellCommand m_nShellCommand = FileNew;
    std::string m_strFileName;
    std::string m_strPrinterName;
};

// The most recently used files, newest first, kept in the profile.
class CRecentFileList {
public:
    explicit CRecentFileList(unsigned size) : m_nSize(size) {}

    void Add(const std::string& path);
    void Remove(const std::string& path);
    int GetSize() const { return static_cast<int>(m_names.size()); }
    const std::string& operator[](int index) const { return m_names.at(static_cast<std::size_t>(index)); }

    void ReadList(QSettings& settings);
    void WriteList(QSettings& settings) const;

    // Puts the files into the menu in place of the item of `ui`, a menu
    // item; while the list is empty that item stays, greyed.
    void UpdateMenu(CCmdUI* ui) const;

private:
    unsigned m_nSize;                  // the most files kept
    std::vector<std::string> m_names;  // absolute paths, newest first
};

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

    // The arguments the program was started with, its name first.
    std::vector<std::string> m_arguments;
    CWnd* m_pMainWnd = nullptr;  // the main frame, owned by its template
    std::string m_pszAppName;    // shown as the caption of message boxes
    int m_nExitCode = 0;         // the program's exit status

protected:
    std::unique_ptr<QSettings> Profile() const;

    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    std::unique_ptr<QPrinter> m_printer;  // made on first use
};

CWinApp* AfxGetApp();

// The application's printer, or a printer of its own when there is no
// application.
QPrinter& AfxGetPrinter();

// The framework's start: installs the German texts and the window prompts and
// hands the application its arguments. The Qt application must exist.
void AfxWinInit(int argc, char** argv);

// Runs the application: AfxWinInit, InitInstance, the event loop and
// ExitInstance; returns the exit status. On the offscreen platform messages
// go to standard error rather than into message boxes.
int AfxWinMain(int argc, char** argv);
