// The command line in either language: German whatever the locale says,
// English with --lang en, and the same output lines and files in both.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace {

using programrun::Result;
using programrun::RunMirvak;
using programrun::RunShell;

// The same run, in English and as it is without --lang under an English
// locale.
struct Spoken {
    Result english;
    Result german;
};

// Runs the program twice through the shell in the same folder, English first, as braces evaluate
// in order. Where both runs write a file of the same name, the second replaces the first, so files
// can be compared only under different names.
Spoken InBothLanguages(const QStringList& arguments, const QString& folder = QDir::tempPath())
{
    // Single quotes keep the shell from splitting an argument or expanding anything in it; an
    // argument holding a single quote itself would end the quoting early and must not be passed.
    QString quoted;
    for (const QString& a : arguments)
        quoted += QStringLiteral(" '") + a + QStringLiteral("'");
    // The German run gets no --lang but has all three locale variables set to English, so that it
    // would come out in English if the program followed them. Set in front of the command, they
    // hold for that command only.
    return {RunShell(QStringLiteral("\"$M\" --lang en") + quoted, folder),
            RunShell(QStringLiteral("LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 LANGUAGE=en \"$M\"") + quoted, folder)};
}

TEST(CommandLineLanguage, HelpStepsAndMessagesInEnglishByChoiceAndGermanOtherwise)
{
    // Standard output is compared only at its start, as the help and the steps go on after it;
    // standard error is compared whole, so an extra message in either language fails the case.
    struct Case {
        const char* what;
        QStringList arguments;
        int status;
        std::string englishOut, germanOut;  // the start of standard output
        std::string englishErr, germanErr;  // all of standard error
    };
    const std::vector<Case> cases = {
        {"help", {"--help"}, 0, "Usage: mirvak [options] [file]\n", "Aufruf: mirvak [Optionen] [datei]\n", "", ""},
        {"a step",
         {"--insert", "10,20,30,40,50", "--explain"},
         0,
         "Insert 10\n",
         "Einfügen 10\n",
         "",
         ""},
        {"an option's mistake",
         {"--zoom", "5", "--export", "x.png"},
         2,
         "",
         "",
         "mirvak: Invalid zoom “5”: a whole number from 10 to 400 (percent) is allowed.\n",
         "mirvak: Ungültige Vergrößerung „5“: erlaubt ist eine ganze Zahl von 10 bis 400 (Prozent).\n"},
        {"a steps file's mistake",
         {"--script", "missing.txt", "--list", "inorder"},
         1,
         "",
         "",
         "mirvak: The steps file “missing.txt” cannot be opened: The file or its folder was not found.\n",
         "mirvak: Die Schrittdatei „missing.txt“ kann nicht geöffnet werden: Die Datei oder ihr Ordner wurde nicht "
         "gefunden.\n"},
        {"a key not there", {"--remove", "7", "--list", "inorder"}, 0, "", "", "mirvak: 7: This key is not present!\n",
         "mirvak: 7: Dieser Schlüssel ist nicht vorhanden!\n"},
    };
    // A new, empty folder, so that missing.txt is certain not to exist when the steps file is
    // asked for.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Spoken run = InBothLanguages(c.arguments, folder.path());
        // One status serves both runs, as the language must not change the outcome: 2 for a bad
        // option, 1 for a file that cannot be opened, 0 with a warning for an absent key.
        EXPECT_EQ(run.english.status, c.status);
        EXPECT_EQ(run.german.status, c.status);
        EXPECT_TRUE(run.english.out.starts_with(c.englishOut)) << run.english.out;
        EXPECT_TRUE(run.german.out.starts_with(c.germanOut)) << run.german.out;
        EXPECT_EQ(run.english.err, c.englishErr);
        EXPECT_EQ(run.german.err, c.germanErr);
    }

    // The sentences of --explain follow the language; their keys do not.
    const Spoken split = InBothLanguages({"--insert", "10,20,30,40,50", "--explain"});
    // The five keys 10 to 50 are one more than a page takes here: the middle one, 30, rises and
    // leaves two on each side.
    EXPECT_NE(split.english.out.find("  Split: [10 20 30 40] + 50 → [10 20] [40 50], 30 rises\n"), std::string::npos)
        << split.english.out;
    EXPECT_NE(split.german.out.find("  Teilung: [10 20 30 40] + 50 → [10 20] [40 50], 30 steigt auf\n"),
              std::string::npos)
        << split.german.out;
}

TEST(CommandLineLanguage, ListingAndFilesAreTheSameInBothLanguages)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // 25 is not in the tree, so removing it leaves the tree as it is and the status 0; any word
    // about it belongs on standard error, not in the listing.
    const Spoken run = InBothLanguages({"--insert", "10,20,30,40,50,60,70,80", "--remove", "25", "--list", "levelorder",
                                        "--write-script", "steps.txt", "--save", "tree.MVK"},
                                       folder.path());
    ASSERT_EQ(run.english.status, 0) << run.english.err;
    EXPECT_EQ(run.english.out, run.german.out);
    // The first ten characters are the first line with its newline. In level order the root's keys
    // lead, here 30 of [30 60], and the level in brackets is 0.
    EXPECT_EQ(run.english.out.substr(0, 10), "1: 30 (0)\n") << run.english.out;

    // Written once in each language: byte for byte the same files.
    const QString dir = folder.path();
    // Each language gets file names of its own, since the second run would otherwise replace what
    // the first wrote and leave nothing to compare.
    const Result english = RunShell(QStringLiteral("\"$M\" --lang en --fill asc,12 --remove 4 --write-script en.txt "
                                                   "--save en.MVK"),
                                    dir);
    const Result german = RunShell(QStringLiteral("\"$M\" --fill asc,12 --remove 4 --write-script de.txt --save de.MVK"),
                                   dir);
    ASSERT_EQ(english.status, 0) << english.err;
    ASSERT_EQ(german.status, 0) << german.err;
    for (const char* kind : {".txt", ".MVK"}) {
        SCOPED_TRACE(kind);
        QFile en(dir + QStringLiteral("/en") + QLatin1String(kind));
        QFile de(dir + QStringLiteral("/de") + QLatin1String(kind));
        ASSERT_TRUE(en.open(QIODevice::ReadOnly));
        ASSERT_TRUE(de.open(QIODevice::ReadOnly));
        EXPECT_EQ(en.readAll(), de.readAll());
    }
}

TEST(CommandLineLanguage, ALanguageItDoesNotSpeakIsRefusedBeforeAnythingIsDone)
{
    struct Case {
        QStringList arguments;
        std::string err;
    };
    // The row with "EN" shows that upper and lower case count. --help and --list would print
    // something if they were reached, so the empty standard output checked below shows that the
    // language is settled first.
    const std::vector<Case> cases = {
        {{"--lang", "fr", "--insert", "5", "--list", "inorder"},
         "mirvak: Unbekannte Sprache „fr“ für --lang: erlaubt sind de (Deutsch) und en (Englisch).\n"},
        {{"--lang=EN", "--help"}, "mirvak: Unbekannte Sprache „EN“ für --lang: erlaubt sind de (Deutsch) und en (Englisch).\n"},
        {{"--insert", "5", "--list", "inorder", "--lang"}, "mirvak: Für die Option „--lang“ fehlt der Wert.\n"},
        // An English choice before it words the message in English.
        {{"--lang", "en", "--lang", "xx", "--help"},
         "mirvak: Unknown language “xx” for --lang: de (German) and en (English) are allowed.\n"},
        // The window is not opened either.
        {{"--lang", "fr"}, "mirvak: Unbekannte Sprache „fr“ für --lang: erlaubt sind de (Deutsch) und en (Englisch).\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const Result r = RunMirvak(c.arguments);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err);
    }
    // Either way of writing a known one.
    EXPECT_EQ(RunMirvak({"--lang=en", "--insert", "5", "--find", "5"}).out, "[5]\nfound on level 0\n");
    EXPECT_EQ(RunMirvak({"--lang", "de", "--insert", "5", "--find", "5"}).out, "[5]\ngefunden auf Ebene 0\n");
}

}  // namespace
