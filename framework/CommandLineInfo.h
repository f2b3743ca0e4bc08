// CCommandLineInfo: what the window's command line asks for, as
// CWinApp::ParseCommandLine reads it and ProcessShellCommand carries it out.
#pragma once

#include <string>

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
