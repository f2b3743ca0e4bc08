// The application's command line: reading it, and carrying it out at
// start-up (a new document, a file opened, or a file printed without
// showing the window).
#include "framework/WinApp.h"

#include <QPrinter>

#include "framework/FrameWnd.h"
#include "framework/SingleDocTemplate.h"
#include "framework/View.h"
#include "framework/core/TextInput.h"
#include "framework/core/Translation.h"
#include "framework/core/UserPrompts.h"

// Starts at 1, since the first argument is the program's own name. Options are matched before
// plain names, and a word that fits no branch is passed over.
void CWinApp::ParseCommandLine(CCommandLineInfo& info) const
{
    for (std::size_t i = 1; i < m_arguments.size(); ++i) {
        const std::string& a = m_arguments[i];
        // The bounds are part of the condition: a trailing --print without a file name matches no
        // branch and has no effect.
        if (a == "--print" && i + 1 < m_arguments.size()) {
            info.m_nShellCommand = CCommandLineInfo::FilePrint;
            info.m_strFileName = m_arguments[++i];
        } else if (a == "--print-to" && i + 2 < m_arguments.size()) {
            info.m_nShellCommand = CCommandLineInfo::FilePrintTo;
            // The printer comes first and the file second, so these two steps must keep their
            // order.
            info.m_strPrinterName = m_arguments[++i];
            info.m_strFileName = m_arguments[++i];
        } else if (a == "--lang") {
            ++i;  // the language, chosen at start (AfxSetLanguage)
        } else if (!a.empty() && a[0] != '-' && info.m_nShellCommand == CCommandLineInfo::FileNew) {
            // The first plain name changes the command from FileNew, so later plain names, or one
            // after a print option, are ignored.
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
        // OnFileNew reports nothing here, so the main window's existence stands for success.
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
        // This must come before the opening, because opening a document also shows its frame.
        if (docTemplate != nullptr)
            docTemplate->SetMakeVisible(false);
        // Failure is assumed from here on, so each early return below reports it; a successful
        // PrintTo alone sets 0.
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
            // Qt keeps the former printer when it does not know the name, so reading the name back
            // shows whether it was taken.
            if (printer.printerName().toStdString() != info.m_strPrinterName) {
                AfxMessageBox(AfxTr("Framework", "Den Drucker %1 gibt es nicht.").arg(AfxQuoteWhole(info.m_strPrinterName)),
                              MB_OK | MB_ICONEXCLAMATION);
                return false;
            }
        }
        if (view->PrintTo(printer))
            m_nExitCode = 0;
        // Printing returns false even when it worked, as there is no window to go on with; the
        // exit code tells the two cases apart.
        return false;
    }
    case CCommandLineInfo::FileNothing:
        return true;
    }
    return false;
}

