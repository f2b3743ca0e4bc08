// The language of the program's texts: German, in which every text is
// written, or another for which a translation is installed (English). The
// choice is made once at start, before the first text is read: the menus,
// dialogs and bars take their texts as they are made.
//
// A translation of the program is the Qt file NAME_LANGUAGE.qm, NAME being
// the Qt application's name ("mirvak_en.qm"), looked for in
// <program's folder>/../share/NAME/translations (where it is installed), then
// <program's folder>/../res (beside the program in the build tree), then in
// the folders added with AfxAddTranslationFolder. Qt's own texts (the file
// dialog's, the print dialog's) follow: qtbase_de for German, and Qt's own
// English, untranslated, for English.
//
// The translator is installed for AfxTr (framework/core/Translation.h) at
// once, and into the Qt application, for QCoreApplication::translate and
// tr(), as soon as one exists (AfxInstallTexts).
#pragma once

#include <string>

// The language every text is written in.
inline constexpr char kAfxSourceLanguage[] = "de";

// Chooses `language` ("de", "en"); false, German staying in place, when no
// translation into that language is found. Works before the Qt application
// exists.
bool AfxSetLanguage(const std::string& language);
// The language chosen, "de" until another is.
const std::string& AfxGetLanguage();
// Whether `language` is one the program speaks: German, or one whose
// translation is found.
bool AfxIsLanguageAvailable(const std::string& language);

// Another folder to look for translations in, after the usual ones.
void AfxAddTranslationFolder(const std::string& folder);

// Installs the translators of the language chosen into the Qt application,
// which must exist; for every run, with a window or without.
void AfxInstallTexts();

// The language kept in the profile for the next start, empty when none is;
// and keeping one there.
std::string AfxGetProfileLanguage();
void AfxWriteProfileLanguage(const std::string& language);
