// Big trees on the command line, run as a user runs it: --fit scales the
// whole tree into a size, drawn as far in detail as that lets it; --fold
// draws the levels down to one with markers beside the last; --focus folds
// around the way to a key; each for trees of every half-page size; and what
// is wrong with them is said before anything is done.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/FolderTest.h"
#include "tests/support/ProgramRun.h"

namespace {

using programrun::Result;
using programrun::PngSize;
using programrun::RunMirvak;

class CommandLineFolds : public FolderTest {};

// The texts an SVG picture shows, in order.
QStringList SvgTexts(const QByteArray& svg)
{
    QStringList texts;
    static const QRegularExpression text(QStringLiteral("<text [^>]*>([^<]*)</text>"));
    for (auto it = text.globalMatch(QString::fromUtf8(svg)); it.hasNext();)
        texts << it.next().captured(1);
    return texts;
}

// The keys of each level, from --list levelorder's lines "n: key (level)".
std::map<int, std::vector<int>> KeysByLevel(const std::string& listing)
{
    std::map<int, std::vector<int>> levels;
    static const QRegularExpression line(QStringLiteral("^[0-9]+: ([0-9]+) \\(([0-9]+)\\)$"),
                                         QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(QString::fromStdString(listing)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        levels[m.captured(2).toInt()].push_back(m.captured(1).toInt());
    }
    return levels;
}

// A marker's numbers: "▸ 1.234 Schlüssel, 4 Ebenen" -> 1234, 4.
std::optional<std::pair<int, int>> Marker(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("^\u25B8 ([0-9.]+) Schlüssel, ([0-9]+) Ebenen?$"));
    const QRegularExpressionMatch m = marker.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return std::make_pair(QString(m.captured(1)).remove(u'.').toInt(), m.captured(2).toInt());
}

TEST_F(CommandLineFolds, FitScalesTheWholeTreeIntoThePixelsGiven)
{
    const struct {
        QStringList tree;
        QStringList options;
        int width, height;  // the most
    } cases[] = {
        {{"--random", "300,1"}, {"--layout", "tidy", "--fit", "1600x1000"}, 1600, 1000},
        {{"--random", "65536,1"}, {"--layout", "tidy", "--fit", "1600x1000"}, 1600, 1000},
        {{"--random", "65536,1"}, {"--layout", "tidy", "--fit", "300X200"}, 300, 200},
        {{"--insert", "5"}, {"--layout", "tidy", "--fit", "1600x1000"}, 1600, 1000},
        {{"--random", "300,1"}, {"--fit", "1600x1000"}, 1000, 1000},  // the fixed canvas at 100 %
        {{"--random", "300,1"}, {"--fit", "500x900"}, 500, 500},
        {{"--half-page", "1", "--random", "65536,1"}, {"--layout", "tidy", "--fit", "1600x1000"}, 1600, 1000},
        {{"--half-page", "3", "--random", "300,1"}, {"--layout", "tidy", "--fit", "1600x1000"}, 1600, 1000},
        {{"--half-page", "4", "--random", "65536,1"}, {"--layout", "tidy", "--fit", "300X200"}, 300, 200},
        {{"--half-page", "4", "--insert", "5"}, {"--layout", "tidy", "--fit", "1600x1000"}, 1600, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.tree + c.options).join(' ').toStdString());
        QFile::remove(Path("fit.png"));
        const Result r = RunMirvak(c.tree + c.options + QStringList{"--export", Path("fit.png")});
        ASSERT_EQ(r.status, 0) << r.err;
        const auto [width, height] = PngSize(Read(Path("fit.png")));
        EXPECT_LE(width, c.width);
        EXPECT_LE(height, c.height);
        // As large as it fits: one side filled, unless at the largest zoom.
        if (!c.tree.contains("--insert")) {
            EXPECT_TRUE(width >= c.width * 99 / 100 || height >= c.height * 99 / 100) << width << " x " << height;
        }
    }
    // Far too small for a key's text: none is written, and the file is a
    // fraction of the whole drawing's.
    const Result svg = RunMirvak({"--random", "65536,1", "--layout", "tidy", "--export", Path("whole.svg"), "--fit",
                                  "1600x1000", "--export", Path("fit.svg")});
    ASSERT_EQ(svg.status, 0) << svg.err;
    const QByteArray fitted = Read(Path("fit.svg"));
    EXPECT_TRUE(fitted.contains("width=\"1600\"")) << fitted.left(400).toStdString();
    EXPECT_TRUE(SvgTexts(fitted).isEmpty());
    EXPECT_LT(fitted.size(), Read(Path("whole.svg")).size() / 5);
}

TEST_F(CommandLineFolds, FoldDrawsTheLevelsDownToItWithWhatLiesBelowBesideTheLast)
{
    for (const char* n : {"1", "2", "3", "4"}) {
    for (const char* level : {"0", "1", "2"}) {
        SCOPED_TRACE(std::string("--half-page ") + n + " --fold " + level);
        const Result r = RunMirvak({"--half-page", n, "--random", "3000,7", "--list", "levelorder", "--layout", "tidy",
                                    "--fold", level, "--export", Path("fold.svg")});
        ASSERT_EQ(r.status, 0) << r.err;
        const std::map<int, std::vector<int>> levels = KeysByLevel(r.out);
        const int shown = QString::fromUtf8(level).toInt();
        const int height = static_cast<int>(levels.size());
        std::vector<int> expected;
        int keysShown = 0;
        for (int d = 0; d <= shown; ++d) {
            expected.insert(expected.end(), levels.at(d).begin(), levels.at(d).end());
            keysShown += static_cast<int>(levels.at(d).size());
        }
        std::set<int> drawn;
        int markers = 0;
        int keysBelow = 0;
        for (const QString& text : SvgTexts(Read(Path("fold.svg")))) {
            if (const auto marker = Marker(text)) {
                ++markers;
                keysBelow += marker->first;
                EXPECT_EQ(marker->second, height - 1 - shown) << text.toStdString();
            } else {
                drawn.insert(text.toInt());
            }
        }
        // The keys of the levels shown and no other; what the markers count
        // is the rest.
        EXPECT_EQ(drawn, std::set<int>(expected.begin(), expected.end()));
        EXPECT_GT(markers, 0);
        EXPECT_EQ(keysShown + keysBelow, 3000);
    }
    }
}

TEST_F(CommandLineFolds, FocusOpensTheWayToTheKeyWithinTheWidth)
{
    for (const QString n : {"1", "2", "3", "4"}) {
    SCOPED_TRACE("--half-page " + n.toStdString());
    const QStringList tree{"--half-page", n, "--random", "3000,7"};
    const Result listing = RunMirvak(tree + QStringList{"--list", "levelorder"});
    ASSERT_EQ(listing.status, 0);
    const std::map<int, std::vector<int>> levels = KeysByLevel(listing.out);
    const int leafKey = levels.rbegin()->second.back();  // on the lowest level, at its right end
    for (const QStringList& size : {QStringList{}, QStringList{"--fit", "2400x800"}}) {
        SCOPED_TRACE(size.join(' ').toStdString());
        const Result r = RunMirvak(tree + QStringList{"--find", QString::number(leafKey), "--layout", "tidy", "--focus",
                                                      QString::number(leafKey)} +
                                   size + QStringList{"--export", Path("focus.svg")});
        ASSERT_EQ(r.status, 0) << r.err;
        // Every key on the way, as --find lists its pages, is drawn.
        const QStringList texts = SvgTexts(Read(Path("focus.svg")));
        static const QRegularExpression number(QStringLiteral("[0-9]+"));
        for (auto it = number.globalMatch(QString::fromStdString(r.out.substr(0, r.out.rfind("gefunden"))));
             it.hasNext();) {
            const QString key = it.next().captured(0);
            EXPECT_TRUE(texts.contains(key)) << key.toStdString();
        }
        // Folded: far fewer keys than the tree's, markers for the rest.
        int keys = 0;
        int markers = 0;
        for (const QString& text : texts)
            (Marker(text) ? markers : keys) += 1;
        EXPECT_LT(keys, 300);
        EXPECT_GT(markers, 0);
    }
    // Folded for a window of 1600 pixels without --fit, for one as wide as
    // --fit says with it: a wider window shows more.
    auto keysShown = [&](const QStringList& size) {
        const Result r = RunMirvak(tree + QStringList{"--layout", "tidy", "--focus", QString::number(leafKey)} + size +
                                   QStringList{"--export", Path("shown.svg")});
        EXPECT_EQ(r.status, 0) << r.err;
        int keys = 0;
        for (const QString& text : SvgTexts(Read(Path("shown.svg"))))
            keys += Marker(text) ? 0 : 1;
        return keys;
    };
    const int narrow = keysShown({});
    EXPECT_EQ(keysShown({"--fit", "1600x1000"}), narrow);
    EXPECT_GT(keysShown({"--fit", "16000x1000"}), narrow);
    }
}

TEST_F(CommandLineFolds, WrongFoldsAreUsageErrorsAndNothingIsWritten)
{
    const struct {
        QStringList options;
        const char* named;  // what the message says
    } cases[] = {
        {{"--fold", "1"}, "--fold faltet nur die übersichtliche Anordnung"},
        {{"--focus", "40"}, "--focus faltet nur die übersichtliche Anordnung"},
        {{"--layout", "tidy", "--fold", "x"}, "Ungültige Ebene „x“ für --fold"},
        {{"--layout", "tidy", "--fold", "100"}, "von 0 bis 99"},
        {{"--layout", "tidy", "--focus", "65536"}, "„65536“"},
        {{"--layout", "tidy", "--focus", "1,2"}, "--focus nimmt einen Schlüssel"},
        {{"--fit", "1600"}, "Ungültige Größe „1600“ für --fit"},
        {{"--fit", "x1000"}, "„x1000“"},
        {{"--fit", "0x10"}, "„0x10“"},
        {{"--fit", "16385x10"}, "1 bis 16384"},
        {{"--fit", "16x10x2"}, "„16x10x2“"},
        {{"--fit", "-5x5"}, "„-5x5“"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const Result r = RunMirvak(QStringList{"--insert", "5,6,7"} + c.options + QStringList{"--export", Path("w.png")});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
        EXPECT_FALSE(QFile::exists(Path("w.png")));
    }
    // With no export after them they do nothing, and the run says so.
    const Result unused = RunMirvak({"--insert", "5", "--export", Path("w.png"), "--layout", "tidy", "--fold", "1", "--list",
                                     "inorder"});
    EXPECT_EQ(unused.status, 0);
    EXPECT_NE(unused.err.find("„--fold 1“ wirkt auf kein Bild"), std::string::npos) << unused.err;
}

}  // namespace
