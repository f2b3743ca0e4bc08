#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTextStream>
#include <QTranslator>

#include <csignal>

#include "app/HeadlessRun.h"
#include "framework/Resources.h"
#include "res/StringTable.h"

int main(int argc, char* argv[])
{
    // A file size limit makes a write fail, which the program reports, rather
    // than end the program.
    std::signal(SIGXFSZ, SIG_IGN);

    AfxSetStringTable(kStringTable);

    QCoreApplication app(argc, argv);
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
