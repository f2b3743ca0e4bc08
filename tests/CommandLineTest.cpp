// The program's script interface, run as a user runs it: the real
// executable, its output, its messages and its exit status.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/FolderTest.h"
#include "tests/support/ProgramRun.h"

namespace {

using programrun::Result;
using programrun::PngSize;
using programrun::RunMirvak;
using programrun::RunShell;

const QString kEight = QStringLiteral("10,20,30,40,50,60,70,80");

TEST(CommandLine, ListsInBothOrders)
{
    const Result level = RunMirvak({"--insert", kEight, "--list", "levelorder"});
    EXPECT_EQ(level.status, 0);
    EXPECT_EQ(level.out, "1: 30 (0)\n2: 60 (0)\n3: 10 (1)\n4: 20 (1)\n5: 40 (1)\n6: 50 (1)\n7: 70 (1)\n8: 80 (1)\n");
    EXPECT_EQ(level.err, "");

    const Result in = RunMirvak({"--insert", kEight, "--list", "inorder"});
    EXPECT_EQ(in.status, 0);
    EXPECT_EQ(in.out, "1: 10 (1)\n2: 20 (1)\n3: 30 (0)\n4: 40 (1)\n5: 50 (1)\n6: 60 (0)\n7: 70 (1)\n8: 80 (1)\n");

    const Result empty = RunMirvak({"--list", "inorder"});
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, "");
}

TEST(CommandLine, AppliesEditsInTheOrderGiven)
{
    const Result r = RunMirvak({"--insert", "5,7", "--remove", "5", "--insert=9,5", "--remove", "7", "--list", "inorder"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "1: 5 (0)\n2: 9 (0)\n");
    EXPECT_EQ(r.err, "");
}

TEST(CommandLine, AbsentKeyIsReportedAndTheRunGoesOn)
{
    const Result r = RunMirvak({"--insert", "10,20", "--remove", "35,10", "--list", "inorder"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "1: 20 (0)\n");
    EXPECT_NE(r.err.find("Dieser Schlüssel ist nicht vorhanden!"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("35"), std::string::npos) << r.err;
}

TEST(CommandLine, BadKeyIsAUsageErrorNamingTheToken)
{
    struct Case {
        QStringList arguments;
        std::string named;  // what the message must quote
    };
    const std::vector<Case> cases = {
        {{"--insert", "1,abc,3"}, "„abc“"},
        {{"--insert=-1"}, "„-1“"},
        {{"--insert", "-1"}, "„-1“"},
        {{"--remove", "65536"}, "„65536“"},
        {{"--insert", "99999999999999999999"}, "„99999999999999999999“"},
        {{"--insert", "+5"}, "„+5“"},
        {{"--insert", " 5"}, "„ 5“"},
        {{"--insert", "0x10"}, "„0x10“"},
        {{"--insert", ""}, "„“"},
        {{"--insert", "1,,2"}, "„1,,2“"},
        {{"--insert", "1,2,"}, "„1,2,“"},
        {{"--insert", "1", "--remove", "2,zwei"}, "„zwei“"},
    };
    for (const Case& c : cases) {
        QStringList arguments = c.arguments;
        arguments << "--list" << "levelorder";
        const Result r = RunMirvak(arguments);
        const std::string shown = arguments.join(' ').toStdString();
        EXPECT_EQ(r.status, 2) << shown;
        EXPECT_EQ(r.out, "") << shown;
        EXPECT_NE(r.err.find(c.named), std::string::npos) << shown << " gave: " << r.err;
    }
}

TEST(CommandLine, OtherUsageErrors)
{
    for (const QStringList& arguments : {QStringList{"--list", "preorder"}, QStringList{"--list"},
                                         QStringList{"--frobnicate"}, QStringList{"--insert", "5"},
                                         QStringList{"a.MVK", "b.MVK", "--list", "inorder"}}) {
        const Result r = RunMirvak(arguments);
        EXPECT_EQ(r.status, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(r.out, "") << arguments.join(' ').toStdString();
        EXPECT_NE(r.err, "") << arguments.join(' ').toStdString();
    }
}

// A folder of its own for the files of one test.
class CommandLineFiles : public FolderTest {
protected:
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

};

const QByteArray kEightKeyFile = QByteArray::fromHex("080000000a0014001e00280032003c0046005000");

TEST_F(CommandLineFiles, OpensEditsSavesAndLists)
{
    const Result saved = RunMirvak({"--insert", kEight, "--save", Path("acht.MVK")});
    EXPECT_EQ(saved.status, 0);
    EXPECT_EQ(saved.out, "");
    EXPECT_EQ(Read(Path("acht.MVK")), kEightKeyFile);

    const Result edited = RunMirvak({Path("acht.MVK"), "--remove", "10,80", "--insert", "5", "--save",
                                     Path("neu.MVK"), "--list", "inorder"});
    EXPECT_EQ(edited.status, 0);
    EXPECT_EQ(edited.out, "1: 5 (1)\n2: 20 (1)\n3: 30 (1)\n4: 40 (1)\n5: 50 (0)\n6: 60 (1)\n7: 70 (1)\n");
    EXPECT_EQ(Read(Path("neu.MVK")), QByteArray::fromHex("07000000050014001e00280032003c004600"));
    EXPECT_EQ(Read(Path("acht.MVK")), kEightKeyFile);
}

TEST_F(CommandLineFiles, FileThatCannotBeOpenedEndsTheRun)
{
    Write(Path("kurz.MVK"), QByteArray::fromHex("050000000a001400"));
    for (const char* name : {"fehlt.MVK", "kurz.MVK"}) {
        const Result r = RunMirvak({Path(name), "--insert", "1", "--save", Path("aus.MVK"), "--list", "inorder"});
        EXPECT_EQ(r.status, 1) << name;
        EXPECT_EQ(r.out, "") << name;
        EXPECT_NE(r.err.find(Path(name).toStdString()), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("kann nicht geöffnet werden"), std::string::npos) << r.err;
        EXPECT_FALSE(QFile::exists(Path("aus.MVK"))) << name;
    }
}

TEST_F(CommandLineFiles, EverySaveIsWritten)
{
    const Result r = RunMirvak({"--insert", "3", "--save", Path("x.mvk"), "--insert", "4", "--save", Path("y.mvk")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Read(Path("x.mvk")), QByteArray::fromHex("010000000300"));
    EXPECT_EQ(Read(Path("y.mvk")), QByteArray::fromHex("0200000003000400"));
}

// A name is the bytes the system gives: one that is not UTF-8 is neither
// changed nor mistaken for the name its bytes would read as.
TEST_F(CommandLineFiles, FileNamesThatAreNotUtf8AreKeptAsTheyAre)
{
    const QByteArray replacement = "\xef\xbf\xbd\xef\xbf\xbd_b.mvk";  // U+FFFD twice
    Write(folder.filePath(QFile::decodeName(replacement)), "precious");
    const Result saved = RunShell(QStringLiteral("\"$M\" --insert 9 --save $'\\xff\\xfe_b.mvk'"), folder.path());
    EXPECT_EQ(saved.status, 0) << saved.err;
    EXPECT_EQ(Read(folder.filePath(QFile::decodeName(replacement))), "precious");
    const Result opened = RunShell(QStringLiteral("\"$M\" $'\\xff\\xfe_b.mvk' --list inorder"), folder.path());
    EXPECT_EQ(opened.status, 0) << opened.err;
    EXPECT_EQ(opened.out, "1: 9 (0)\n");
    // Qt's own file functions cannot name it either, so the shell removes it.
    RunShell(QStringLiteral("rm -f $'\\xff\\xfe_b.mvk'"), folder.path());
}

// Memory that runs out while the tree grows: the run says so and ends with
// status 1, and the file it was to replace stays as it was. The limit is
// found on this machine: the least address space in which the program
// starts and reads the same command line, then a little more, so that the
// start succeeds and the keys do not fit.
TEST_F(CommandLineFiles, OutOfMemoryIsReportedAndLeavesTheFilesAsTheyWere)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer needs far more address space than any limit here";
#else
    Write(Path("o.mvk"), kEightKeyFile);
    const QString allKeys = QStringLiteral(
        "args=(); for s in $(seq 0 8192 65535); do args+=(--insert $(seq -s, $s $((s + 8191)))); done; ");
    auto runWithin = [&](long kib, const QString& what) {
        return RunShell(QStringLiteral("%1(ulimit -v %2; exec \"$M\" %3)").arg(allKeys).arg(kib).arg(what), folder.path());
    };
    long low = 10000;
    long high = 4000000;
    while (high - low > 100) {
        const long middle = (low + high) / 2;
        (runWithin(middle, QStringLiteral("--version \"${args[@]}\"")).status == 0 ? high : low) = middle;
    }
    bool reported = false;
    for (long extra : {0L, 64L, 128L, 256L, 512L, 1024L, 2048L, 4096L}) {
        SCOPED_TRACE(high + extra);
        const Result r = runWithin(high + extra, QStringLiteral("\"${args[@]}\" --save o.mvk --list inorder"));
        ASSERT_TRUE(r.status == 0 || r.status == 1) << r.status << ": " << r.err;
        if (r.status == 1) {
            EXPECT_NE(r.err.find("Nicht genug Arbeitsspeicher"), std::string::npos) << r.err;
            EXPECT_EQ(Read(Path("o.mvk")), kEightKeyFile);
            reported = true;
        } else {
            EXPECT_EQ(Read(Path("o.mvk")).size(), 4 + 2 * 65536);
            Write(Path("o.mvk"), kEightKeyFile);
        }
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"o.mvk"});
    }
    EXPECT_TRUE(reported) << "no limit between starting and fitting the keys was found";
#endif
}

TEST_F(CommandLineFiles, FailedSaveIsReportedAndKeepsTheOldFile)
{
    Write(Path("alt.MVK"), kEightKeyFile);
    ASSERT_TRUE(QDir(folder.path()).mkdir("ordner"));
    const Result r = RunMirvak({"--insert", "1", "--save", Path("ordner"), "--list", "inorder"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("kann nicht gespeichert werden"), std::string::npos) << r.err;

    const Result bad = RunMirvak({Path("alt.MVK"), "--insert", "x", "--save", Path("alt.MVK")});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(Read(Path("alt.MVK")), kEightKeyFile);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"alt.MVK"});
}

TEST(CommandLine, StepsRunInTheOrderGivenAndRepeatedOutputsAllHappen)
{
    const Result r = RunMirvak({"--insert", "2", "--list", "inorder", "--insert", "1", "--list", "levelorder"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "1: 2 (0)\n1: 1 (0)\n2: 2 (0)\n");

    // Each --list is checked, not only the last.
    const Result bad = RunMirvak({"--list", "bogus", "--list", "inorder"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_NE(bad.err.find("„bogus“"), std::string::npos) << bad.err;
}

TEST(CommandLine, OutputThatCannotBeWrittenIsAFailure)
{
    struct Case {
        const char* name;
        QString script;
    };
    const std::vector<Case> cases = {
        {"full device", QStringLiteral("\"$M\" --insert 1 --list inorder > /dev/full")},
        {"closed standard output", QStringLiteral("\"$M\" --insert 1 --list inorder >&-")},
        {"help to a full device", QStringLiteral("\"$M\" --help > /dev/full")},
    };
    for (const Case& c : cases) {
        const Result r = RunShell(c.script);
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_NE(r.err.find("Die Ausgabe kann nicht geschrieben werden"), std::string::npos) << c.name << ": " << r.err;
    }
}

TEST(CommandLine, QtOptionsArePassedOver)
{
    const Result r = RunMirvak({"-style", "Fusion", "--insert", "3,1,2", "-reverse", "--platform=offscreen", "--list",
                                "inorder"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "1: 1 (0)\n2: 2 (0)\n3: 3 (0)\n");
}

TEST(CommandLine, HelpVersionAndUsage)
{
    const Result help = RunMirvak({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--insert"), std::string::npos);
    EXPECT_NE(help.out.find("Optionen"), std::string::npos) << "Qt's own texts in German";

    for (const char* option : {"--print", "--print-to", "--save", "--export", "--list", "--remove"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    EXPECT_EQ(help.out.find("-stylesheet"), std::string::npos);
    const Result all = RunMirvak({"--help-all"});
    EXPECT_EQ(all.status, 0);
    EXPECT_EQ(all.err, "");
    EXPECT_NE(all.out.find("--insert"), std::string::npos);
    for (const char* option : {"-style", "-platform", "-geometry", "-reverse", "-stylesheet", "-display"})
        EXPECT_NE(all.out.find(option), std::string::npos) << option;

    const Result version = RunMirvak({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.out.find("1.0.0.1"), std::string::npos);

}

// Edits without an output, alone or with what only shapes an output, say in
// a line what is missing and where the options are, and do nothing.
TEST(CommandLine, RunWithoutOutputSaysWhatIsMissing)
{
    const QStringList runs[] = {
        {"--insert", "5"},
        {"baum.MVK", "--remove", "5"},
        {"--fill", "asc,10", "--layout", "tidy", "--zoom", "50"},
        {"--random", "20,7", "--insert", "1"},
    };
    for (const QStringList& arguments : runs) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Result r = RunMirvak(arguments);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "mirvak: Keine Ausgabe gewählt: --save, --export, --list, --explain oder --find angeben.\n"
                         "mirvak: Alle Optionen zeigt „mirvak --help“.\n");
    }
}

// 300 keys in a scattered order: a tree of four levels.
QString ThreeHundredKeys()
{
    QStringList keys;
    for (int i = 0; i < 300; ++i)
        keys << QString::number((i * 7919) % 65536);
    return keys.join(u',');
}

TEST_F(CommandLineFiles, ExportDrawsInTheLayoutAndSizeAsked)
{
    const QString keys = ThreeHundredKeys();
    const Result r = RunMirvak({"--insert", keys, "--layout", "tidy", "--export", Path("tidy.png")});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto [tidyWidth, tidyHeight] = PngSize(Read(Path("tidy.png")));
    EXPECT_GT(tidyWidth, 1000);   // leaves side by side need more than the fixed canvas
    EXPECT_LT(tidyHeight, 1000);  // and only as much height as the rows

    const Result fixed = RunMirvak({"--insert", keys, "--export", Path("fest.png")});
    ASSERT_EQ(fixed.status, 0) << fixed.err;
    EXPECT_EQ(PngSize(Read(Path("fest.png"))), std::make_pair(1000, 1000));

    const struct {
        QStringList options;
        int width, height;
    } cases[] = {
        {{"--zoom", "50"}, 500, 500},
        {{"--zoom=200"}, 2000, 2000},
        {{"--zoom", "10"}, 100, 100},
        {{"--layout", "tidy", "--zoom", "200"}, 2 * tidyWidth, 2 * tidyHeight},
        {{"--layout=tidy", "--zoom", "50"}, (tidyWidth + 1) / 2, (tidyHeight + 1) / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        QFile::remove(Path("z.png"));
        const Result zoomed = RunMirvak(QStringList{"--insert", keys} + c.options + QStringList{"--export", Path("z.png")});
        ASSERT_EQ(zoomed.status, 0) << zoomed.err;
        const auto [width, height] = PngSize(Read(Path("z.png")));
        EXPECT_NEAR(width, c.width, 1);
        EXPECT_NEAR(height, c.height, 1);
    }

    // SVG and PDF in the tidy layout too.
    const Result vector = RunMirvak({"--insert", keys, "--layout", "tidy", "--export", Path("tidy.svg"), "--export",
                                     Path("tidy.pdf")});
    ASSERT_EQ(vector.status, 0) << vector.err;
    EXPECT_TRUE(Read(Path("tidy.svg")).contains("<svg"));
    EXPECT_TRUE(Read(Path("tidy.pdf")).startsWith("%PDF"));
}

// A PNG too large to be made names the largest --zoom at which it is not,
// --fit, and SVG and PDF, which know no such limit; one percent more is
// still too large. Nothing is written.
TEST_F(CommandLineFiles, TooLargePngNamesTheLargestZoomThatFits)
{
    constexpr double kLargestPng = 256.0 * 1024 * 1024;  // pixels
    const struct {
        QStringList keys;
        int zoom;
    } cases[] = {
        {{"--random", "65536,1"}, 100},
        {{"--random", "10000,1"}, 400},
        {{"--fill", "asc,20000"}, 400},
    };
    const QRegularExpression message(
        QStringLiteral("mirvak: Die Datei „.*big\\.png“ kann nicht geschrieben werden: Die Zeichnung wäre mit "
                       "([0-9]+) × ([0-9]+) Bildpunkten zu groß für ein PNG-Bild; --zoom ([0-9]+) oder weniger "
                       "oder --fit BREITExHÖHE angeben oder als SVG oder PDF exportieren\\.\n"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys.join(' ').toStdString() + " at " + std::to_string(c.zoom) + " %");
        auto run = [&](int zoom) {
            return RunMirvak(c.keys + QStringList{"--layout", "tidy", "--zoom", QString::number(zoom), "--export",
                                                  Path("big.png")});
        };
        const Result r = run(c.zoom);
        EXPECT_EQ(r.status, 1);
        EXPECT_FALSE(QFile::exists(Path("big.png")));
        const QRegularExpressionMatch m = message.match(QString::fromStdString(r.err));
        ASSERT_TRUE(m.hasMatch()) << r.err;
        // At a whole percent the drawing's canvas is a whole number of units.
        const double width = m.captured(1).toDouble() * 100 / c.zoom;
        const double height = m.captured(2).toDouble() * 100 / c.zoom;
        const int named = m.captured(3).toInt();
        EXPECT_GE(named, 10);
        EXPECT_LT(named, c.zoom);
        auto pixels = [&](int zoom) { return std::ceil(width * zoom / 100) * std::ceil(height * zoom / 100); };
        EXPECT_LE(pixels(named), kLargestPng);
        EXPECT_GT(pixels(named + 1), kLargestPng);

        const Result more = run(named + 1);
        EXPECT_EQ(more.status, 1);
        EXPECT_NE(more.err.find("--zoom " + std::to_string(named) + " oder weniger"), std::string::npos) << more.err;
        EXPECT_FALSE(QFile::exists(Path("big.png")));

        // What the message offers besides: the whole tree fitted.
        const Result fitted = RunMirvak(c.keys + QStringList{"--layout", "tidy", "--fit", "1600x1000", "--export", Path("big.png")});
        EXPECT_EQ(fitted.status, 0) << fitted.err;
        EXPECT_TRUE(QFile::remove(Path("big.png")));
    }
}

TEST_F(CommandLineFiles, BadLayoutOrZoomIsAUsageErrorAndNothingIsWritten)
{
    const struct {
        QStringList options;
        const char* named;  // what the message names
    } cases[] = {
        {{"--layout", "round"}, "„round“"},
        {{"--layout"}, "--layout"},
        {{"--zoom", "9"}, "„9“"},
        {{"--zoom", "401"}, "„401“"},
        {{"--zoom", "-50"}, "„-50“"},
        {{"--zoom", "1e2"}, "„1e2“"},
        {{"--zoom", "150%"}, "„150%“"},
        {{"--zoom="}, "„“"},
        {{"--zoom", "99999999999"}, "„99999999999“"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const Result r = RunMirvak(QStringList{"--insert", "5", "--export", Path("b.png")} + c.options);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
        EXPECT_FALSE(QFile::exists(Path("b.png")));
    }
    const Result help = RunMirvak({"--help"});
    EXPECT_NE(help.out.find("--layout"), std::string::npos);
    EXPECT_NE(help.out.find("--zoom"), std::string::npos);
}

// --zoom and --layout draw the exports after them, each export as the
// options before it chose; one with no export after it does nothing and
// says so.
TEST_F(CommandLineFiles, ZoomAndLayoutDrawTheExportsAfterThem)
{
    const QString keys = ThreeHundredKeys();
    const Result tidy = RunMirvak({"--insert", keys, "--layout", "tidy", "--export", Path("tidy.png")});
    ASSERT_EQ(tidy.status, 0) << tidy.err;
    const std::pair<int, int> tidySize = PngSize(Read(Path("tidy.png")));

    const Result r = RunMirvak({"--insert", keys, "--zoom", "50", "--export", Path("a.png"), "--zoom", "200", "--export",
                                Path("b.png"), "--export", Path("c.png"), "--layout", "tidy", "--zoom", "100", "--export",
                                Path("d.png"), "--layout=fixed", "--export", Path("e.png")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("wirkt auf kein Bild"), std::string::npos) << r.err;
    const struct {
        const char* name;
        std::pair<int, int> size;
    } cases[] = {
        {"a.png", {500, 500}},
        {"b.png", {2000, 2000}},
        {"c.png", {2000, 2000}},  // the zoom stays until the next
        {"d.png", tidySize},
        {"e.png", {1000, 1000}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PngSize(Read(Path(c.name))), c.size) << c.name;

    for (const QStringList& late : {QStringList{"--export", Path("f.png"), "--zoom", "200"},
                                    QStringList{"--export", Path("f.png"), "--layout", "tidy"}}) {
        const Result after = RunMirvak(QStringList{"--insert", "5"} + late);
        EXPECT_EQ(after.status, 0) << after.err;
        EXPECT_NE(after.err.find("„" + late[2].toStdString() + " " + late[3].toStdString() + "“ wirkt auf kein Bild"),
                  std::string::npos)
            << after.err;
        EXPECT_EQ(PngSize(Read(Path("f.png"))), std::make_pair(1000, 1000));
    }
}

// A standard descriptor the caller closed is no file of the program's: a
// closed standard output is reported as any output that cannot be written,
// and nothing meant for it lands in a file the run writes.
TEST_F(CommandLineFiles, ClosedStandardDescriptorsAreReportedAndTakeNoFile)
{
    const struct {
        const char* name;
        QString script;
        int status;
        bool reported;  // the message about the output is on standard error
    } cases[] = {
        {"explained run, output closed", QStringLiteral("\"$M\" --fill asc,100 --explain >&-"), 1, true},
        {"export, output closed", QStringLiteral("\"$M\" --fill asc,9 --export e.png --list inorder >&-"), 1, true},
        {"save, output closed", QStringLiteral("\"$M\" --fill asc,9 --list inorder --save s.mvk --list inorder >&-"), 1,
         true},
        {"save, input closed", QStringLiteral("\"$M\" --fill asc,9 --save s.mvk --list inorder <&- >/dev/null"), 0, false},
        {"save, error output closed", QStringLiteral("\"$M\" --fill asc,9 --save s.mvk --remove 99 >/dev/null 2>&-"), 1,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(Path("s.mvk"));
        const Result r = RunShell(c.script, folder.path());
        EXPECT_EQ(r.status, c.status) << r.err;
        if (c.reported) {
            EXPECT_NE(r.err.find("mirvak: Die Ausgabe kann nicht geschrieben werden: Die Standardausgabe ist geschlossen"),
                      std::string::npos)
                << r.err;
        }
        EXPECT_EQ(r.err.find("Unerwarteter Fehler"), std::string::npos) << r.err;
        if (QFile::exists(Path("s.mvk"))) {
            EXPECT_EQ(Read(Path("s.mvk")), QByteArray::fromHex("09000000010002000300040005000600070008000900"));
        }
    }
    EXPECT_TRUE(QFile::exists(Path("e.png")));
}

// What the user wrote comes back in messages with its control characters
// and the bytes that are no UTF-8 shown as escapes, never raw: an escape
// sequence would retitle or clear the terminal.
TEST_F(CommandLineFiles, MessagesShowControlCharactersAndBadBytesAsEscapes)
{
    const struct {
        const char* name;
        QString arguments;  // for bash, after "$M"
        std::string shown;  // in the message
    } cases[] = {
        {"option", QStringLiteral("$'--\\e[2J' --list inorder"), "„--\\x1b[2J“"},
        {"key", QStringLiteral("--insert $'1,\\e]2;x\\a' --list inorder"), "„\\x1b]2;x\\x07“"},
        {"zoom", QStringLiteral("--zoom $'1\\e' --export a.png"), "„1\\x1b“"},
        {"layout", QStringLiteral("--layout $'\\x9b\\xc2\\x9b' --export a.png"), "„\\x9b\\xc2\\x9b“"},
        {"order", QStringLiteral("--list $'in\\rorder'"), "„in\\x0dorder“"},
        {"picture's name", QStringLiteral("--export $'bild\\e.bmp'"), "„bild\\x1b.bmp“"},
        {"steps file's name", QStringLiteral("--script $'fehlt\\xff\\e' --list inorder"), "„fehlt\\xff\\x1b“"},
        {"second file", QStringLiteral("a.MVK $'b\\x7f.MVK' --list inorder"), "„b\\x7f.MVK“"},
        {"random", QStringLiteral("--random $'\\e5' --list inorder"), "„\\x1b5“"},
        {"backslash", QStringLiteral("--insert 'a\\x1b' --list inorder"), "„a\\\\x1b“"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = RunShell("\"$M\" " + c.arguments, folder.path());
        EXPECT_NE(r.status, 0);
        EXPECT_NE(r.err.find(c.shown), std::string::npos) << r.err;
        for (const char raw : {'\x1b', '\x07', '\x7f', '\r', '\xff', '\x9b'})
            EXPECT_EQ(r.err.find(raw), std::string::npos) << "raw byte " << static_cast<int>(static_cast<unsigned char>(raw));
    }

    // A bad line of a steps file.
    Write(Path("titel.txt"), "+ 1\n\x1b]2;Titel\x07\x1b[2J\n");
    const Result r = RunMirvak({"--script", Path("titel.txt"), "--list", "inorder"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Zeile 2: „\\x1b]2;Titel\\x07\\x1b[2J“ ist kein Schritt"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
}

// The command line is read whole before anything is made: a usage error at
// its end comes before the keys of the fills before it, which would not fit
// into the memory given. The limit is well above what the start needs and
// well below the keys of 20,000 full fills.
TEST_F(CommandLineFiles, UsageErrorComesBeforeTheKeysOfFillsAreMade)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer needs far more address space than any limit here";
#else
    const Result r = RunShell(QStringLiteral("args=(); for i in $(seq 20000); do args+=(--fill=asc,65535 --random 65536); "
                                             "done; (ulimit -v 1000000; exec \"$M\" \"${args[@]}\" --bogus)"),
                              folder.path());
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find("Unbekannte Option „--bogus“"), std::string::npos) << r.err.substr(0, 500);
#endif
}

// A pipe that its reader closes ends the program by SIGPIPE, as it ends
// other tools (the shell's status 141); where SIGPIPE is ignored, the write
// fails and is reported as any output that cannot be written.
TEST_F(CommandLineFiles, ClosedPipeEndsTheRunBySigpipeUnlessIgnored)
{
    const struct {
        const char* name;
        const char* signal;  // how env starts the program
        int status;
        bool reported;
    } cases[] = {
        {"SIGPIPE as usual", "--default-signal=PIPE", 128 + 13, false},
        {"SIGPIPE ignored", "--ignore-signal=PIPE", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = RunShell(QStringLiteral("env %1 \"$M\" --fill asc,65535 --explain 2>err.txt | head -1 >/dev/null; "
                                                 "echo \"${PIPESTATUS[0]}\"; cat err.txt")
                                      .arg(QString::fromUtf8(c.signal)),
                                  folder.path());
        EXPECT_EQ(r.status, 0);
        const std::size_t end = r.out.find('\n');
        ASSERT_NE(end, std::string::npos) << r.out;
        EXPECT_EQ(r.out.substr(0, end), std::to_string(c.status));
        EXPECT_EQ(r.out.find("Die Ausgabe kann nicht geschrieben werden") != std::string::npos, c.reported) << r.out;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
