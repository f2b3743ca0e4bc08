// The command line's teaching options, run as a user runs them: each step
// explained, the path to a key, steps files read and written, random and
// ordered fills.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/FolderTest.h"
#include "tests/support/ProgramRun.h"

namespace {

using programrun::Result;

Result RunProgram(const QStringList& arguments) { return programrun::RunMirvak(arguments); }

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class CommandLineSteps : public FolderTest {
protected:
    void Write(const char* name, const QByteArray& bytes) const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QByteArray Read(const char* name) const { return FolderTest::Read(Path(name)); }
};

// A split that grows the root, then a key into a leaf with room, a key
// already there and one not there: the header of each operation, then its
// steps, each named and with its keys as plain numbers.
TEST(CommandLineExplain, InsertionsAndAbsentKeysStepByStep)
{
    const Result r = RunProgram({"--insert", "35,40,45,50", "--explain", "--insert", "47,10,47", "--remove", "99"});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> expected = {
        "Einfügen 35", "  Eingefügt: 35 → [35]",
        "Einfügen 40", "  Eingefügt: 40 → [35 40]",
        "Einfügen 45", "  Eingefügt: 45 → [35 40 45]",
        "Einfügen 50", "  Eingefügt: 50 → [35 40 45 50]",
        "Einfügen 47", "  Teilung: [35 40 45 50] + 47 → [35 40] [47 50], 45 steigt auf",
        "  Neue Wurzel: [45], eine Ebene mehr",
        "Einfügen 10", "  Eingefügt: 10 → [10 35 40]",
        "Einfügen 47", "  Vorhanden: 47 steht schon in [47 50]",
        "Löschen 99", "  Nicht gefunden: 99",
    };
    EXPECT_EQ(Lines(r.out), expected);
    // The warning for the absent key stays on standard error.
    EXPECT_NE(r.err.find("99: Dieser Schlüssel ist nicht vorhanden!"), std::string::npos) << r.err;
}

// Each kind of repair of a removal, as its line names it: the step's name,
// a colon, and the keys concerned.
TEST(CommandLineExplain, RemovalsStepByStep)
{
    struct Case {
        const char* keys;    // inserted first, without explaining
        const char* remove;  // removed with --explain
        std::vector<std::string> words;  // each in some step line, in this order
    };
    const std::vector<Case> cases = {
        {"10,20,30,40,50,60", "10", {"Entfernt: 10", "Ausgleich:", "rechten", "30 kommt herunter", "40 steigt auf"}},
        {"10,20,30,40,50,5", "50", {"Entfernt: 50", "Ausgleich:", "linken", "30 kommt herunter", "20 steigt auf"}},
        {"10,20,30,40,50", "50", {"Entfernt: 50", "Verschmelzung:", "linken", "30 kommt herunter",
                                  "Wurzel entfällt:"}},
        {"10,20,30,40,50", "20", {"Entfernt: 20", "Verschmelzung:", "rechten", "30 kommt herunter",
                                  "Wurzel entfällt:"}},
        {"10,20,30,40,50", "30", {"Ersetzt: 30 durch den Vorgänger 20 aus [10 20] → [10]", "Verschmelzung:"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " - " + c.remove);
        const Result r = RunProgram({"--insert", c.keys, "--explain", "--remove", c.remove});
        EXPECT_EQ(r.status, 0) << r.err;
        // Every operation is explained; the removal is the last.
        const std::size_t header = r.out.find(std::string("Löschen ") + c.remove + "\n");
        ASSERT_NE(header, std::string::npos) << r.out;
        const std::string removal = r.out.substr(header);
        std::size_t at = 0;
        for (const std::string& word : c.words) {
            const std::size_t found = removal.find(word, at);
            EXPECT_NE(found, std::string::npos) << "„" << word << "“ missing in:\n" << removal;
            if (found != std::string::npos)
                at = found;
        }
        const std::vector<std::string> lines = Lines(removal);
        for (std::size_t i = 1; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].rfind("  ", 0), 0u) << lines[i];
    }
}

TEST(CommandLineFind, ShowsThePathAndWhereItEnded)
{
    const Result r = RunProgram({"--insert", "10,20,30,40,50,60,70,80", "--find", "70", "--find", "75", "--remove", "70",
                          "--find", "70"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Lines(r.out), (std::vector<std::string>{"[30 60]", "[70 80]", "gefunden auf Ebene 1", "[30 60]",
                                                      "[70 80]", "nicht vorhanden", "[30]", "[40 50 60 80]",
                                                      "nicht vorhanden"}));
    EXPECT_EQ(RunProgram({"--find", "5"}).out, "[]\nnicht vorhanden\n");
    EXPECT_EQ(RunProgram({"--find", "x"}).status, 2);
}

TEST_F(CommandLineSteps, ScriptIsCarriedOutLineByLine)
{
    Write("lehrer.txt", "# Beispiel der Stunde\n+ 10\n+20\n\n  +  30   # drei Schlüssel\r\n- 10\n-99\n");
    const Result r = RunProgram({"--script", Path("lehrer.txt"), "--list", "inorder"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "1: 20 (0)\n2: 30 (0)\n");
    EXPECT_NE(r.err.find("99: Dieser Schlüssel ist nicht vorhanden!"), std::string::npos) << r.err;
}

// A bad line stops the run before anything is done, naming the file and the
// line; a file that cannot be read is reported too.
TEST_F(CommandLineSteps, BadScriptAppliesNothing)
{
    struct Case {
        const char* name;
        QByteArray text;
        const char* line;  // as the message names it
    };
    const std::vector<Case> cases = {
        {"zeichen.txt", "+ 1\n* 2\n", "Zeile 2"},
        {"ohne.txt", "+ 1\n+ 2\n-\n", "Zeile 3"},
        {"gross.txt", "+ 65536\n", "Zeile 1"},
        {"buchstaben.txt", "+ 1\n+ zwei\n", "Zeile 2"},
        {"kein-utf8.txt", "+ 1\n# \xff\xfe\n", "Zeile 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.name, c.text);
        const Result r = RunProgram({"--insert", "5", "--script", Path(c.name), "--save", Path("aus.MVK"), "--list", "inorder"});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("„" + Path(c.name).toStdString() + "“"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.line), std::string::npos) << r.err;
        EXPECT_FALSE(QFile::exists(Path("aus.MVK")));
    }
    const Result missing = RunProgram({"--script", Path("fehlt.txt"), "--list", "inorder"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("fehlt.txt"), std::string::npos) << missing.err;
}

// What a run did, duplicates and absent keys included, written as a steps
// file: played back, it gives the same tree in the same shape, which a key
// file cannot.
TEST_F(CommandLineSteps, WrittenScriptGivesTheSameShapeAgain)
{
    const Result first = RunProgram({"--fill", "desc,12", "--insert", "3", "--remove", "5,99", "--write-script",
                              Path("stunde.txt"), "--list", "levelorder"});
    EXPECT_EQ(first.status, 0) << first.err;
    const QByteArray script = Read("stunde.txt");
    EXPECT_TRUE(script.startsWith("+ 12\n+ 11\n")) << script.toStdString();
    EXPECT_TRUE(script.endsWith("+ 1\n+ 3\n- 5\n- 99\n")) << script.toStdString();

    const Result again = RunProgram({"--script", Path("stunde.txt"), "--list", "levelorder"});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, first.out);

    // Through a key file the keys come back ascending, in another shape.
    ASSERT_EQ(RunProgram({"--script", Path("stunde.txt"), "--save", Path("baum.MVK")}).status, 0);
    EXPECT_NE(RunProgram({Path("baum.MVK"), "--list", "levelorder"}).out, first.out);
}

// Leading zeros change no number anywhere on the command line: the run with
// them does what the run without them does, and too large stays too large.
TEST_F(CommandLineSteps, NumbersWithLeadingZerosAreTheirValue)
{
    Write("nullen.txt", "+ 00000000000047\n- 0000000000000000000010\n");
    Write("ohne.txt", "+ 47\n- 10\n");
    const Result zeros = RunProgram({"--script", Path("nullen.txt"), "--insert", "0000000000000010,007", "--random",
                                     "00002,00000000007", "--fill", "asc,0003", "--zoom", "0000100", "--find",
                                     "00000000000047", "--explain", "--remove", "000007", "--list", "inorder"});
    const Result plain = RunProgram({"--script", Path("ohne.txt"), "--insert", "10,7", "--random", "2,7", "--fill",
                                     "asc,3", "--zoom", "100", "--find", "47", "--explain", "--remove", "7", "--list",
                                     "inorder"});
    EXPECT_EQ(zeros.status, 0) << zeros.err;
    EXPECT_EQ(plain.status, 0) << plain.err;
    EXPECT_NE(plain.out.find("gefunden auf Ebene"), std::string::npos) << plain.out;
    EXPECT_EQ(zeros.out, plain.out);

    for (const QStringList& tooLarge : {QStringList{"--insert", "0000065536"}, QStringList{"--zoom", "00000401"},
                                        QStringList{"--random", "00065537"}, QStringList{"--fill", "asc,0065536"}}) {
        const Result r = RunProgram(tooLarge + QStringList{"--list", "inorder"});
        EXPECT_EQ(r.status, 2) << tooLarge.join(' ').toStdString();
        EXPECT_NE(r.err.find(tooLarge[1].toStdString()), std::string::npos) << r.err;
    }
}

// Each --write-script writes, at its place, what was done up to there.
TEST_F(CommandLineSteps, EachWriteScriptWritesWhatWasDoneUpToIt)
{
    const Result r = RunProgram({"--write-script", Path("leer.txt"), "--insert", "5,3", "--write-script", Path("a.txt"),
                                 "--remove", "5", "--write-script", Path("b.txt"), "--list", "inorder"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(QFile::exists(Path("leer.txt")));
    EXPECT_EQ(Read("leer.txt"), "");
    EXPECT_EQ(Read("a.txt"), "+ 5\n+ 3\n");
    EXPECT_EQ(Read("b.txt"), "+ 5\n+ 3\n- 5\n");
    const Result help = RunProgram({"--help"});
    EXPECT_NE(help.out.find("an seiner Stelle"), std::string::npos) << help.out;
}

// A steps file written after opening a key file rebuilds the tree the run
// ended with: the file's keys come first, ascending, as opening inserts
// them, under a comment saying so.
TEST_F(CommandLineSteps, WrittenScriptOfAnOpenedFileRebuildsItsTree)
{
    ASSERT_EQ(RunProgram({"--insert", "50,10,40,20,30", "--save", Path("fuenf.MVK")}).status, 0);
    const Result first = RunProgram({Path("fuenf.MVK"), "--insert", "60", "--remove", "10", "--write-script",
                                     Path("s6.txt"), "--list", "levelorder"});
    ASSERT_EQ(first.status, 0) << first.err;
    const QByteArray script = Read("s6.txt");
    EXPECT_TRUE(script.startsWith("#")) << script.toStdString();
    EXPECT_TRUE(script.contains("aufsteigend")) << script.toStdString();
    EXPECT_TRUE(script.contains("\n+ 10\n+ 20\n+ 30\n+ 40\n+ 50\n")) << script.toStdString();
    EXPECT_TRUE(script.endsWith("\n+ 60\n- 10\n")) << script.toStdString();

    const Result again = RunProgram({"--script", Path("s6.txt"), "--list", "levelorder"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, first.out);
}

// A number out of range is refused with the range it must lie in, however
// many leading zeros it has, wherever it is written.
TEST_F(CommandLineSteps, NumberOutOfRangeSaysTheRange)
{
    Write("gross.txt", "+ 000000000000000065536\n");
    const struct {
        QStringList arguments;
        const char* range;
    } cases[] = {
        {{"--script", Path("gross.txt")}, "erlaubt sind 0 bis 65535"},
        {{"--insert", "0000065536"}, "von 0 bis 65535"},
        {{"--remove", "1,00000000000000000000000000099999"}, "von 0 bis 65535"},
        {{"--find", "0065536"}, "von 0 bis 65535"},
        {{"--random", "00065537"}, "N von 1 bis 65536"},
        {{"--random", "0000"}, "N von 1 bis 65536"},
        {{"--random", "5,0004294967296"}, "SEED eine ganze Zahl von 0 bis 4294967295"},
        {{"--fill", "asc,00065536"}, "N von 1 bis 65535"},
        {{"--fill", "desc,000"}, "N von 1 bis 65535"},
        {{"--zoom", "00000401", "--export", Path("z.png")}, "von 10 bis 400"},
        {{"--zoom", "0009", "--export", Path("z.png")}, "von 10 bis 400"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Result r = RunProgram(c.arguments + QStringList{"--list", "inorder"});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.range), std::string::npos) << r.err;
    }
    EXPECT_FALSE(QFile::exists(Path("z.png")));
}

// A steps file is read up to its first bad line and no further: files of a
// gigabyte, null bytes from the first line or after a bad one, are refused
// at that line within a memory limit far below their size (sparse files,
// which take no room on the disk).
TEST_F(CommandLineSteps, StepsFileIsReadOnlyUpToItsFirstBadLine)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer needs far more address space than any limit here";
#else
    Write("leer.txt", "");
    Write("spaeter.txt", "+ 1\n+ 2\n* 3\n");
    for (const char* name : {"leer.txt", "spaeter.txt"}) {
        QFile sparse(Path(name));
        ASSERT_TRUE(sparse.open(QIODevice::ReadWrite));
        ASSERT_TRUE(sparse.resize(qint64{1} << 30));
    }
    const struct {
        const char* name;
        const char* line;
    } cases[] = {
        {"leer.txt", "Zeile 1: enthält ein Nullzeichen."},
        {"spaeter.txt", "Zeile 3: „* 3“ ist kein Schritt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = programrun::RunShell(
            QStringLiteral("(ulimit -v 400000; exec \"$M\" --script %1 --list inorder)").arg(QString::fromUtf8(c.name)),
            folder.path());
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_NE(r.err.find(c.line), std::string::npos) << r.err;
    }
#endif
}

TEST(CommandLineFill, RandomKeysFollowTheSeedAndFillsTheirOrder)
{
    const Result a = RunProgram({"--random", "300,7", "--list", "levelorder"});
    const Result b = RunProgram({"--random", "300,7", "--list", "levelorder"});
    const Result c = RunProgram({"--random", "300,8", "--list", "levelorder"});
    EXPECT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.out, c.out);
    EXPECT_EQ(Lines(a.out).size(), 300u);  // distinct keys
    EXPECT_EQ(Lines(RunProgram({"--random", "65536", "--list", "inorder"}).out).size(), 65536u);

    EXPECT_EQ(RunProgram({"--fill", "asc,3", "--list", "inorder"}).out, "1: 1 (0)\n2: 2 (0)\n3: 3 (0)\n");
    const Result descending = RunProgram({"--fill", "desc,5", "--explain"});
    EXPECT_EQ(Lines(descending.out).front(), "Einfügen 5");

    for (const char* bad : {"0", "65537", "10,x", "-1", ""})
        EXPECT_EQ(RunProgram({"--random", bad, "--list", "inorder"}).status, 2) << bad;
    for (const char* bad : {"asc", "up,3", "asc,0", "desc,65536", "asc,-2"})
        EXPECT_EQ(RunProgram({"--fill", bad, "--list", "inorder"}).status, 2) << bad;
}

}  // namespace

namespace {

// --half-page at its place: the tree rebuilt from its keys, ascending, for
// everything after it; a file opened first is built as though opened at that
// size, and saved it is the same file.
TEST_F(CommandLineSteps, HalfPageRebuildsTheTreeForWhatFollows)
{
    const Result twoThree = RunProgram({"--insert", "50,10,40,20,30,60,70", "--half-page", "1", "--list", "levelorder",
                                        "--find", "70", "--save", Path("n1.MVK")});
    ASSERT_EQ(twoThree.status, 0) << twoThree.err;
    EXPECT_EQ(Lines(twoThree.out),
              (std::vector<std::string>{"1: 40 (0)", "2: 20 (1)", "3: 60 (1)", "4: 10 (2)", "5: 30 (2)", "6: 50 (2)",
                                        "7: 70 (2)", "[40]", "[60]", "[70]", "gefunden auf Ebene 2"}));
    ASSERT_EQ(RunProgram({"--insert", "50,10,40,20,30,60,70", "--save", Path("n2.MVK")}).status, 0);
    EXPECT_EQ(Read("n1.MVK"), Read("n2.MVK"));

    // Opened, then rebuilt at 4, explained: the rebuild in one line, then
    // each step at n = 4, pages of up to eight keys.
    const Result four = RunProgram({Path("n2.MVK"), "--half-page", "4", "--explain", "--insert", "80,90",
                                    "--list", "levelorder"});
    ASSERT_EQ(four.status, 0) << four.err;
    EXPECT_EQ(Lines(four.out), (std::vector<std::string>{
                                   "Seitengröße n = 4: 7 Schlüssel neu eingefügt",
                                   "Einfügen 80", "  Eingefügt: 80 → [10 20 30 40 50 60 70 80]",
                                   "Einfügen 90",
                                   "  Teilung: [10 20 30 40 50 60 70 80] + 90 → [10 20 30 40] [60 70 80 90], 50 steigt "
                                   "auf",
                                   "  Neue Wurzel: [50], eine Ebene mehr",
                                   "1: 50 (0)", "2: 10 (1)", "3: 20 (1)", "4: 30 (1)", "5: 40 (1)", "6: 60 (1)",
                                   "7: 70 (1)", "8: 80 (1)", "9: 90 (1)"}));

    // Choosing the size it has already does nothing, and says nothing.
    const Result same = RunProgram({"--half-page", "2", "--explain", "--insert", "1"});
    EXPECT_EQ(Lines(same.out), (std::vector<std::string>{"Einfügen 1", "  Eingefügt: 1 → [1]"}));
}

TEST_F(CommandLineSteps, BadHalfPageIsRefusedWithItsRangeBeforeAnythingIsDone)
{
    for (const char* bad : {"0", "5", "zwei", "", "-1", "2,3"}) {
        SCOPED_TRACE(bad);
        const Result r = RunProgram({"--insert", "1", "--save", Path("nie.MVK"), "--half-page", bad});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "mirvak: Ungültige halbe Seitengröße „" + std::string(bad) +
                             "“ für --half-page: erlaubt ist eine ganze Zahl von 1 bis 4 (Seiten mit n bis 2n "
                             "Schlüsseln).\n");
        EXPECT_FALSE(QFile::exists(Path("nie.MVK")));
    }
    const Result missing = RunProgram({"--list", "inorder", "--half-page"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "mirvak: Für die Option „--half-page“ fehlt der Wert.\n");
    // Alone it puts nothing out.
    EXPECT_EQ(RunProgram({"--half-page", "3"}).status, 2);
}

// A steps file with "n 3" builds its tree at that size, one without applies
// to the tree as it is; written back, each file rebuilds the run's tree, its
// size first when it is not 2.
TEST_F(CommandLineSteps, StepsFilesWithAndWithoutTheirHalfPageSize)
{
    Write("n3.txt", "# Seiten mit 3 bis 6 Schlüsseln\nn 3\n+ 1\n+ 2\n+ 3\n+ 4\n+ 5\n+ 6\n+ 7\n");
    Write("ohne.txt", "+ 8\n+ 9\n");
    const Result r = RunProgram({"--script", Path("n3.txt"), "--script", Path("ohne.txt"), "--list", "levelorder",
                                 "--write-script", Path("zurueck.txt")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Lines(r.out), (std::vector<std::string>{"1: 4 (0)", "2: 1 (1)", "3: 2 (1)", "4: 3 (1)", "5: 5 (1)",
                                                      "6: 6 (1)", "7: 7 (1)", "8: 8 (1)", "9: 9 (1)"}));
    EXPECT_EQ(Read("zurueck.txt"), "n 3\n+ 1\n+ 2\n+ 3\n+ 4\n+ 5\n+ 6\n+ 7\n+ 8\n+ 9\n");
    const Result again = RunProgram({"--script", Path("zurueck.txt"), "--list", "levelorder"});
    EXPECT_EQ(again.out, r.out);

    // A file without a size on a tree of another: applied to it as it is.
    const Result onFour = RunProgram({"--half-page", "4", "--script", Path("ohne.txt"), "--list", "levelorder"});
    EXPECT_EQ(Lines(onFour.out), (std::vector<std::string>{"1: 8 (0)", "2: 9 (0)"}));

    // Rebuilt in the middle of the run: the file begins there, with the keys
    // of the tree as it was rebuilt.
    const Result middle = RunProgram({"--insert", "5,1,9", "--half-page", "1", "--insert", "3", "--remove", "9",
                                      "--write-script", Path("mitte.txt"), "--list", "levelorder"});
    ASSERT_EQ(middle.status, 0) << middle.err;
    const QByteArray written = Read("mitte.txt");
    EXPECT_TRUE(written.startsWith("n 1\n# Die Seitengröße n = 1 wurde gewählt: 3 Schlüssel")) << written.toStdString();
    EXPECT_TRUE(written.endsWith("\n+ 1\n+ 5\n+ 9\n# Danach\n+ 3\n- 9\n")) << written.toStdString();
    EXPECT_EQ(RunProgram({"--script", Path("mitte.txt"), "--list", "levelorder"}).out, middle.out);

    // A bad n line names the file and the line, and nothing is done.
    Write("schlecht.txt", "+ 1\nn 3\n");
    const Result bad = RunProgram({"--script", Path("schlecht.txt"), "--list", "inorder"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("Zeile 2: „n“ steht nach dem ersten Schritt"), std::string::npos) << bad.err;
    EXPECT_EQ(bad.out, "");
}

}  // namespace
