/*
 * Finds and loads the translators of a language and keeps the chosen ones in one static record.
 * AfxSetLanguage fills it and hands Translate to AfxSetTranslator; AfxInstallTexts puts the same
 * translators into the Qt application and has to be called once that exists, after which a change
 * of language repeats it. The language in the profile is kept apart: reading or writing it does
 * not change the one in use.
 */
#include "framework/Translation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

#include "framework/core/Translation.h"

namespace {

struct Texts {
    std::string language = kAfxSourceLanguage;
    std::unique_ptr<QTranslator> program;  // null for the source language
    std::unique_ptr<QTranslator> qt;       // Qt's own texts, where Qt has them
    bool installed = false;                // into the Qt application that exists
};

Texts& Current()
{
    static Texts texts;
    return texts;
}

std::vector<std::string>& AddedFolders()
{
    static std::vector<std::string> folders;
    return folders;
}

// The program's own folder, also before the Qt application exists.
QString ProgramFolder()
{
    // Follows the link Linux keeps to the running program's file; applicationDirPath would need
    // the application.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
}

QStringList TranslationFolders()
{
    const QString program = ProgramFolder();
    QStringList folders{program + QStringLiteral("/../share/") + QCoreApplication::applicationName() +
                            QStringLiteral("/translations"),
                        program + QStringLiteral("/../res")};
    for (const std::string& folder : AddedFolders())
        folders.push_back(QString::fromStdString(folder));
    return folders;
}

std::unique_ptr<QTranslator> ProgramTranslation(const std::string& language)
{
    auto translator = std::make_unique<QTranslator>();
    const QString name = QCoreApplication::applicationName() + QLatin1Char('_') + QString::fromStdString(language);
    // The first folder that has the file wins, so an added folder cannot replace an installed
    // translation.
    for (const QString& folder : TranslationFolders()) {
        if (translator->load(name, folder))
            return translator;
    }
    return nullptr;
}

std::unique_ptr<QTranslator> QtTranslation(const std::string& language)
{
    if (language == "en")
        return nullptr;  // Qt's texts are English as written
    auto translator = std::make_unique<QTranslator>();
    // load also tries the name cut at its underscores, so de_AT finds qtbase_de where it has no
    // file of its own.
    if (translator->load(QStringLiteral("qtbase_") + QString::fromStdString(language),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return translator;
    return nullptr;
}

std::string Translate(const char* context, const char* source)
{
    const Texts& texts = Current();
    if (!texts.program)
        return {};
    return texts.program->translate(context, source).toStdString();
}

void Uninstall(Texts& texts)
{
    if (!texts.installed || QCoreApplication::instance() == nullptr)
        return;
    for (QTranslator* translator : {texts.program.get(), texts.qt.get()}) {
        if (translator != nullptr)
            QCoreApplication::removeTranslator(translator);
    }
    texts.installed = false;
}

}  // namespace

bool AfxIsLanguageAvailable(const std::string& language)
{
    return language == kAfxSourceLanguage || ProgramTranslation(language) != nullptr;
}

bool AfxSetLanguage(const std::string& language)
{
    std::unique_ptr<QTranslator> program;
    if (language != kAfxSourceLanguage) {
        // Loaded before anything is changed, so that a failure leaves the language in use
        // untouched.
        program = ProgramTranslation(language);
        if (!program)
            return false;
    }
    Texts& texts = Current();
    const bool wasInstalled = texts.installed;
    // The assignments below delete the old translators, so they are taken out of the application
    // first. wasInstalled is read before, as this clears the flag.
    Uninstall(texts);
    texts.language = language;
    texts.program = std::move(program);
    texts.qt = QtTranslation(language);
    AfxSetTranslator(texts.program ? &Translate : nullptr);
    if (wasInstalled)
        AfxInstallTexts();
    return true;
}

const std::string& AfxGetLanguage() { return Current().language; }

void AfxAddTranslationFolder(const std::string& folder) { AddedFolders().push_back(folder); }

void AfxInstallTexts()
{
    Texts& texts = Current();
    // So when AfxSetLanguage was never called: the source language is in force, but Qt's texts for
    // it are not loaded yet.
    if (texts.language == kAfxSourceLanguage && !texts.qt)
        texts.qt = QtTranslation(texts.language);
    // Again into an application made after the last one ended.
    texts.installed = true;
    // Qt asks the translator installed last first, so its own texts come before the program's.
    // Removing first keeps a second call from entering a translator twice.
    for (QTranslator* translator : {texts.program.get(), texts.qt.get()}) {
        if (translator != nullptr) {
            QCoreApplication::removeTranslator(translator);
            QCoreApplication::installTranslator(translator);
        }
    }
}

namespace {

// The profile of CWinApp::Profile, also before the application exists.
std::unique_ptr<QSettings> Profile()
{
    // The name stands in the organization's place and no application is given, which makes it the
    // name of the INI file.
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::applicationName());
}

QString LanguageKey() { return QStringLiteral("Settings/Language"); }

}  // namespace

std::string AfxGetProfileLanguage() { return Profile()->value(LanguageKey()).toString().toStdString(); }

void AfxWriteProfileLanguage(const std::string& language)
{
    Profile()->setValue(LanguageKey(), QString::fromStdString(language));
}
