#include <QApplication>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTextStream>
#include <QTranslator>

#include <csignal>
#include <memory>

#include "app/HeadlessRun.h"
#include "app/MirvakApp.h"
#include "framework/Resources.h"
#include "res/Resources.h"

// The one application object.
CMirvakApp theApp;

namespace {

QStringList Arguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The run without a window, on Qt's offscreen platform when it draws.
int RunWithoutWindow(int argc, char* argv[], const QStringList& arguments)
{
    std::unique_ptr<QCoreApplication> app;
    if (NeedsDrawing(arguments)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("mirvak"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MIRVAK_VERSION));

    // The program speaks German whatever the locale, Qt's own texts included.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);

    QTextStream out(stdout);
    QTextStream err(stderr);
    return RunHeadless(QCoreApplication::arguments(), out, err);
}

bool HasScreen()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

bool Prints(const QStringList& arguments)
{
    return arguments.contains(QStringLiteral("--print")) || arguments.contains(QStringLiteral("--print-to"));
}

}  // namespace

int main(int argc, char* argv[])
{
    // A file size limit makes a write fail, which the program reports, rather
    // than end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    AfxSetResources(MirvakResources());

    const QStringList arguments = Arguments(argc, argv);
    if (IsHeadlessRun(arguments))
        return RunWithoutWindow(argc, argv, arguments);
    if (!HasScreen()) {
        // Printing needs no window; everything else does.
        if (!Prints(arguments)) {
            QTextStream(stderr) << "mirvak: Kein Bildschirm gefunden (DISPLAY ist nicht gesetzt). "
                                   "Ohne Fenster arbeitet das Programm mit den Optionen von --help.\n";
            return 1;
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QCoreApplication::setApplicationName(QStringLiteral("mirvak"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MIRVAK_VERSION));
    return AfxWinMain(argc, argv);
}
