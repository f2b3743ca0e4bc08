#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTextStream>
#include <QTranslator>

#include "app/HeadlessRun.h"

int main(int argc, char* argv[])
{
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
