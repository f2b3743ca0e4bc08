#include "program/StartUp.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "framework/WinApp.h"
#include "framework/core/Resources.h"
#include "framework/core/TextInput.h"
#include "framework/core/Translation.h"
#include "framework/core/UserPrompts.h"
#include "program/CommandLine.h"
#include "program/CommandLineRun.h"
#include "res/Resources.h"

namespace {

// Opens /dev/null on each of the standard descriptors that the caller left
// closed, before anything else opens a file: otherwise the next file opened
// (Qt's event descriptor, a file being saved) would take its number, and what
// is meant for standard output would go into it. It is opened for reading
// only, so that writing to a closed output fails and is reported as any
// output that cannot be written.
void OpenClosedStandardDescriptors()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int opened = open("/dev/null", O_RDONLY);
        if (opened >= 0 && opened != fd) {
            dup2(opened, fd);
            close(opened);
        }
    }
}

bool HasScreen()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

bool Prints(const std::vector<std::string>& arguments)
{
    for (const std::string& a : arguments) {
        if (a == "--print" || a == "--print-to")
            return true;
    }
    return false;
}

// The run without a window, on Qt's offscreen platform when it draws.
int RunWithoutWindow(int argc, char* argv[], const std::vector<std::string>& arguments)
{
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    if (!parsed.plan) {
        std::fputs(parsed.errors.c_str(), stderr);
        return parsed.status;
    }
    std::unique_ptr<QCoreApplication> app;
    if (parsed.plan->NeedsDrawing()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    AfxInstallTexts();
    return RunCommandLine(*parsed.plan);
}

// The window; or, for the print switches without a screen, printing on the
// offscreen platform.
int RunWindow(int argc, char* argv[], const std::vector<std::string>& arguments)
{
    if (!HasScreen()) {
        if (!Prints(arguments)) {
            std::fputs(("mirvak: " +
                        AfxTr("StartUp", "Kein Bildschirm gefunden (DISPLAY ist nicht gesetzt). Ohne Fenster "
                                         "arbeitet das Programm mit den Optionen von --help.") +
                        '\n')
                           .c_str(),
                       stderr);
            return kExitFailure;
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The desktop matches the window to its menu entry and icon by this.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.mirvak.Mirvak"));
    // Nobody sees a window on Qt's offscreen platform, which the program
    // takes to print without a screen and scripts and tests may ask for: its
    // messages go to standard error, and every question counts as
    // cancelled.
    CStandardErrorPrompts unseen;
    return AfxWinMain(argc, argv, qgetenv("QT_QPA_PLATFORM") == "offscreen" ? &unseen : nullptr);
}

// Chooses the language: the one --lang names, or for the window the one
// kept in the profile, or German. False, after saying why, when --lang
// names none the program speaks.
bool ChooseLanguage(const std::vector<std::string>& arguments, bool window)
{
    const LanguageOption option = LanguageOf(arguments);
    std::string language = window ? AfxGetProfileLanguage() : std::string();
    if (!IsLanguageName(language))
        language = kAfxSourceLanguage;
    if (option.known)
        language = *option.known;
    if (!AfxSetLanguage(language))
        std::fputs(("mirvak: " +
                    AfxTr("StartUp", "Die Übersetzung %1 wurde nicht gefunden; das Programm spricht Deutsch.")
                        .arg(AfxQuoteWhole(QCoreApplication::applicationName().toStdString() + "_" + language + ".qm")) +
                    '\n')
                       .c_str(),
                   stderr);
    const std::string error = LanguageError(option);
    if (error.empty())
        return true;
    std::fputs(error.c_str(), stderr);
    return false;
}

// Everything of a run: the common set-up, the language, then the window or
// the command line.
int Run(int argc, char* argv[])
{
    // A file size limit makes a write fail, which the program reports, rather
    // than end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    AfxSetResources(MirvakResources());
    // The name names the profile too: ~/.config/mirvak.ini.
    QCoreApplication::setApplicationName(QStringLiteral("mirvak"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MIRVAK_VERSION));

    const std::vector<std::string> arguments(argv, argv + argc);
    const bool commandLine = IsCommandLineRun(arguments);
    if (!ChooseLanguage(arguments, !commandLine))
        return kExitUsageError;
    if (commandLine)
        return RunWithoutWindow(argc, argv, arguments);
    return RunWindow(argc, argv, arguments);
}

}  // namespace

int RunProgram(int argc, char* argv[])
{
    OpenClosedStandardDescriptors();
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        // Outside a command: before the run began or after it ended,
        // nothing was changed.
        std::fputs(("mirvak: " + AfxOutOfMemoryText() + '\n').c_str(), stderr);
        return kExitFailure;
    }
}
