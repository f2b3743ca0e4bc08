// Handouts from the command line, read back as a reader reads them: the
// worksheet's text (through pdftotext) with every task and every step of its
// solutions, the same for the same seed; the slides, one page per picture
// with the operation, the step and its sentence; HTML and Markdown with
// every step's sentence and their pictures; exports cut to the tree with
// --crop; and the options' mistakes, said before anything is written.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/FolderTest.h"
#include "tests/support/ProgramRun.h"
#include "tree/Mirvak.h"
#include "tree/PracticeTasks.h"
#include "tree/StepTexts.h"
#include "tree/TreeObserver.h"

namespace {

using programrun::Result;
using programrun::RunMirvak;

// The text of a PDF as pdftotext reads it, every run of white space one
// space, and its pages apart.
struct PdfText {
    bool read = false;
    std::vector<std::string> pages;  // each page's text
    std::string all;
};

// Takes its text by value because replace changes the string in place. With the line breaks gone,
// a sentence that the PDF wraps over two lines is found by a plain search, provided the expected
// sentence itself has single spaces.
std::string Squeezed(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed().toStdString();
}

// Runs pdftotext and splits what it prints at the form feeds. On a failure it marks the test as
// failed and returns an empty PdfText; a fatal ASSERT cannot stand in a function that returns a
// value, so callers that must not go on check read, the text or the page count themselves.
PdfText ReadPdf(const QString& path)
{
    PdfText pdf;
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext (poppler-utils) could not read " << path.toStdString();
        return pdf;
    }
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    // pdftotext ends every page with a form feed.
    QStringList pages = text.split(u'\f');
    // The form feed after the last page leaves an empty piece: "a\fb\f" splits into "a", "b" and
    // "". Only that last piece is dropped, so an empty page in the middle still counts and the
    // number of pages holds.
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    for (const QString& page : pages)
        pdf.pages.push_back(Squeezed(page));
    pdf.all = Squeezed(text);
    pdf.read = true;
    return pdf;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The program's own messages on standard error, without what Qt may say
// there about the environment it finds.
std::string Messages(const std::string& err)
{
    std::string own;
    std::size_t from = 0;
    while (from < err.size()) {
        const std::size_t end = err.find('\n', from);
        // Keeps the newline in the line, so that the messages joined together equal the expected
        // text with its "\n"; a last line without one runs to the end of the text.
        const std::string line = err.substr(from, end == std::string::npos ? std::string::npos : end - from + 1);
        if (line.rfind("mirvak: ", 0) == 0)
            own += line;
        // After a last line without a newline, from is set to the size, which ends the loop; npos
        // + 1 would wrap to 0 and start over from the beginning.
        from = end == std::string::npos ? err.size() : end + 1;
    }
    return own;
}

using Tree = Mirvak<std::uint16_t>;

// Every step `operation` takes on `tree`, which it changes.
std::vector<TreeStep<std::uint16_t>> Carry(Tree& tree, const ScriptOperation& operation)
{
    // The recorder collects the steps of this one operation, on the tree as earlier calls left it,
    // so callers must carry out the operations in the order of the run. Anything but an insertion
    // is taken as a removal.
    StepRecorder<std::uint16_t> recorder;
    if (operation.operation == TreeOperation::Insert)
        tree.Insert(operation.key, recorder);
    else
        tree.Remove(operation.key, recorder);
    return recorder.steps;
}

class Handouts : public FolderTest {};

// Works out the expected text itself: MakeTasks gives the tasks for the seed, and carrying out
// each on a tree of its own gives the steps its solution must show. The search position never
// moves back, so the order is tested along with the text.
TEST_F(Handouts, WorksheetHoldsEveryTaskAndEveryStepOfItsSolution)
{
    // The first case names only the seed, so its 6 mixed tasks of 10 keys are what the program
    // takes when not told. The others set everything, one with separate values and one with them
    // after an equals sign. The seed has to be the last option in each row, as it is read back
    // from there.
    const struct {
        QStringList options;
        std::uint32_t tasks;
        TaskKinds kinds;
        std::uint32_t keys;
        const char* made;  // what the title says it was made from
    } cases[] = {
        {{"--seed", "7"}, 6, TaskKinds::Mixed, 10, "Startwert 7 · 6 Aufgaben · gemischt · 10 Schlüssel je Ausgangsbaum"},
        {{"--tasks", "3", "--kinds", "remove", "--keys", "5", "--seed", "12"}, 3, TaskKinds::Remove, 5,
         "Startwert 12 · 3 Aufgaben · Löschen · 5 Schlüssel je Ausgangsbaum"},
        {{"--kinds=insert", "--tasks=2", "--keys=30", "--seed=0"}, 2, TaskKinds::Insert, 30,
         "Startwert 0 · 2 Aufgaben · Einfügen · 30 Schlüssel je Ausgangsbaum"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const QString sheet = Path("blatt.pdf");
        QFile::remove(sheet);
        const Result r = RunMirvak(c.options + QStringList{"--worksheet", sheet});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "");
        const PdfText pdf = ReadPdf(sheet);
        ASSERT_TRUE(pdf.read);
        EXPECT_TRUE(Has(pdf.all, "Übungsblatt: B-Bäume"));
        EXPECT_TRUE(Has(pdf.all, c.made)) << pdf.all.substr(0, 300);

        // The tasks first, then the solutions, each task's in its order.
        const std::uint32_t seed = static_cast<std::uint32_t>(c.options.last().section(u'=', -1).toUInt());
        // The last option gives the seed in both forms: "--seed=0" is cut after the equals sign to
        // "0", and "7", having none, stays whole.
        const std::vector<SheetTask> tasks = MakeTasks(seed, c.tasks, c.kinds, c.keys);
        ASSERT_EQ(tasks.size(), c.tasks);
        std::size_t at = 0;
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            const std::string task = "Aufgabe " + std::to_string(i + 1) + ": " + TaskSentence(tasks[i].operations);
            const std::size_t found = pdf.all.find(task, at);
            ASSERT_NE(found, std::string::npos) << task;
            at = found;
        }
        const std::size_t solutions = pdf.all.find("Lösungen", at);
        ASSERT_NE(solutions, std::string::npos);
        at = solutions;
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            const std::string heading = "Lösung zu Aufgabe " + std::to_string(i + 1);
            at = pdf.all.find(heading, at);
            ASSERT_NE(at, std::string::npos) << heading;
            // A new tree for each task, filled in the order of start: the shape of a B-tree
            // depends on the order of insertion, and other pages would give other steps and
            // sentences.
            Tree tree;
            for (const std::uint16_t key : tasks[i].start)
                tree.Insert(key);
            for (const ScriptOperation& op : tasks[i].operations) {
                const std::string header = OperationHeader(op.operation, op.key);
                at = pdf.all.find(header, at);
                ASSERT_NE(at, std::string::npos) << heading << ": " << header;
                const std::vector<TreeStep<std::uint16_t>> steps = Carry(tree, op);
                for (std::size_t s = 0; s < steps.size(); ++s) {
                    const std::string sentence = std::to_string(s + 1) + ". " + std::string(StepName(steps[s].kind)) +
                                                 ": " + StepSentence(steps[s]);
                    at = pdf.all.find(sentence, at);
                    ASSERT_NE(at, std::string::npos) << heading << ": " << sentence;
                }
            }
        }
    }
}

TEST_F(Handouts, TheSameSeedGivesTheSameWorksheet)
{
    // Writes to the same path each time, after removing the former sheet, so a run that writes
    // nothing cannot pass with the older file. The check is an EXPECT because a lambda that
    // returns a value cannot hold a fatal ASSERT.
    const auto text = [&](const QStringList& options) {
        const QString sheet = Path("blatt.pdf");
        QFile::remove(sheet);
        const Result r = RunMirvak(options + QStringList{"--worksheet", sheet});
        EXPECT_EQ(r.status, 0) << r.err;
        return ReadPdf(sheet).all;
    };
    const std::string first = text({"--seed", "4711", "--tasks", "4"});
    // An unreadable PDF yields an empty text, and two empty texts would count as the same sheet;
    // this stops the test before that.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(text({"--seed", "4711", "--tasks", "4"}), first);
    EXPECT_NE(text({"--seed", "4712", "--tasks", "4"}), first);
    // Without a seed each sheet is another, and says which seed it had.
    const std::string fresh = text({"--tasks", "4"});
    EXPECT_NE(fresh, first);
    EXPECT_TRUE(Has(fresh, "Startwert ")) << fresh.substr(0, 200);
}

// The run's operations: 10 to 40 go in (a step each), 50 splits the root
// (two steps), removing 10 merges and drops the root (three steps).
const QStringList kRun = {"--insert", "10,20,30,40,50", "--remove", "10"};

struct Picture {
    std::string operation;
    std::string step;  // "Schritt 2 von 4"
    std::string name;
    std::string sentence;
};

// The pictures of kRun, before and after each step.
std::vector<Picture> PicturesOfTheRun()
{
    // Holds one entry for each step, not for each picture: 4 for the keys 10 to 40, 2 for 50 and 3
    // for the removal make 9. The callers double that where both moments are exported.
    std::vector<Picture> pictures;
    Tree tree;
    std::vector<ScriptOperation> operations;
    // Must name the same operations in the same order as kRun, which the program is run with; a
    // change in one needs the other.
    for (const std::uint16_t key : {10, 20, 30, 40, 50})
        operations.push_back({TreeOperation::Insert, key});
    operations.push_back({TreeOperation::Remove, 10});
    for (const ScriptOperation& op : operations) {
        const std::vector<TreeStep<std::uint16_t>> steps = Carry(tree, op);
        for (std::size_t s = 0; s < steps.size(); ++s)
            pictures.push_back({OperationHeader(op.operation, op.key),
                                "Schritt " + std::to_string(s + 1) + " von " + std::to_string(steps.size()),
                                std::string(StepName(steps[s].kind)), StepSentence(steps[s])});
    }
    return pictures;
}

TEST_F(Handouts, SlidesHaveOnePagePerPictureWithItsStepAndSentence)
{
    const std::vector<Picture> pictures = PicturesOfTheRun();
    ASSERT_EQ(pictures.size(), 9u);
    // One run writes both files: --steps-after-only stands between the two exports and so counts
    // for nachher.pdf alone, which gets 9 pages while folien.pdf gets 18.
    const Result r = RunMirvak(kRun + QStringList{"--export-steps", Path("folien.pdf"), "--steps-after-only",
                                                  "--export-steps", Path("nachher.pdf")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    for (const bool afterOnly : {false, true}) {
        SCOPED_TRACE(afterOnly ? "nachher.pdf" : "folien.pdf");
        const PdfText pdf = ReadPdf(Path(afterOnly ? "nachher.pdf" : "folien.pdf"));
        ASSERT_EQ(pdf.pages.size(), pictures.size() * (afterOnly ? 1 : 2));
        std::size_t page = 0;
        for (const Picture& p : pictures) {
            for (const char* moment : {"vorher", "nachher"}) {
                // Skips before page moves on, so that in nachher.pdf the nine pages match the nine
                // steps one to one. The string is built because == on char pointers compares
                // addresses.
                if (afterOnly && std::string(moment) == "vorher")
                    continue;
                const std::string& text = pdf.pages[page++];
                SCOPED_TRACE(text);
                EXPECT_TRUE(Has(text, p.operation));
                EXPECT_TRUE(Has(text, p.step));
                EXPECT_TRUE(Has(text, p.name + " – " + moment));
                EXPECT_TRUE(Has(text, p.sentence));
            }
        }
    }
    // Landscape A4: 842 by 595 points.
    EXPECT_TRUE(Read(Path("folien.pdf")).contains("/MediaBox [0 0 842.000000 595.000000]")) << "landscape A4";
}

// The HTML file carries its drawings in itself, whereas the Markdown file links to SVG files
// beside it; their names are worked out here from the operation's number, the step's number and
// the moment.
TEST_F(Handouts, HtmlAndMarkdownHoldEveryStepsSentenceAndItsPictures)
{
    const std::vector<Picture> pictures = PicturesOfTheRun();
    const Result r = RunMirvak(kRun + QStringList{"--export-steps", Path("protokoll.html"), "--export-steps",
                                                  Path("protokoll.md")});
    ASSERT_EQ(r.status, 0) << r.err;
    const QString html = QString::fromUtf8(Read(Path("protokoll.html")));
    const QString markdown = QString::fromUtf8(Read(Path("protokoll.md")));
    ASSERT_FALSE(html.isEmpty());
    ASSERT_FALSE(markdown.isEmpty());
    EXPECT_TRUE(html.startsWith("<!DOCTYPE html>"));
    EXPECT_EQ(html.count("<svg"), static_cast<qsizetype>(2 * pictures.size())) << "inline, before and after";
    EXPECT_FALSE(html.contains("<img")) << "nothing outside the page";
    std::vector<std::string> files;
    // op counts operations from 1 as the steps go by: the first four entries are operations 1 to
    // 4, the next two belong to 5 and the last three to 6.
    for (std::size_t i = 0, op = 0; i < pictures.size(); ++i) {
        const Picture& p = pictures[i];
        SCOPED_TRACE(p.sentence);
        const QString sentence = QString::fromStdString(p.sentence);
        EXPECT_TRUE(html.contains(sentence.toHtmlEscaped()));
        EXPECT_TRUE(markdown.contains(sentence));
        EXPECT_TRUE(markdown.contains(QString::fromStdString("### " + p.step + ": " + p.name)));
        // A step 1 starts the next operation. The space after the 1 keeps "Schritt 10 von 12" from
        // being taken for one.
        if (p.step.rfind("Schritt 1 ", 0) == 0)
            ++op;
        // "Schritt " is 8 characters long, so the number runs from there to the next space:
        // "Schritt 2 von 2" gives "2". For the new root after 50, operation 5, this makes
        // "protokoll-5-2-vorher.svg".
        const std::string step = p.step.substr(8, p.step.find(' ', 8) - 8);
        for (const char* moment : {"vorher", "nachher"}) {
            const QString name =
                QString::fromStdString("protokoll-" + std::to_string(op) + "-" + step + "-" + moment + ".svg");
            EXPECT_TRUE(markdown.contains("(<" + name + ">)")) << name.toStdString();
            const QByteArray svg = Read(Path(name.toUtf8().constData()));
            EXPECT_TRUE(svg.contains("<svg")) << name.toStdString();
        }
    }
    // Nothing else beside it.
    const QStringList beside = QDir(folder.path()).entryList(QDir::Files);
    EXPECT_EQ(beside.size(), static_cast<qsizetype>(2 + 2 * pictures.size())) << beside.join(' ').toStdString();
}

TEST_F(Handouts, StepsOfTheRunUpToThereOnlyAndNoneOrTooManyAreErrors)
{
    // Only what was done before the option.
    const Result r = RunMirvak({"--insert", "5", "--export-steps", Path("eins.md"), "--insert", "6"});
    ASSERT_EQ(r.status, 0) << r.err;
    const QByteArray one = Read(Path("eins.md"));
    EXPECT_TRUE(one.contains("## Einfügen 5"));
    EXPECT_FALSE(one.contains("Einfügen 6"));

    // The export is reached with nothing recorded, since --list only reads the tree. The run ends
    // with 1, the status for a file that cannot be written, whereas a mistake in the options gives
    // 2.
    const Result none = RunMirvak({"--list", "inorder", "--export-steps", Path("leer.pdf")});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(Messages(none.err), "mirvak: Die Datei „" + Path("leer.pdf").toStdString() +
                            "“ kann nicht geschrieben werden: Das Protokoll enthält noch keinen Schritt; zuerst "
                            "Schlüssel einfügen oder löschen.\n");
    EXPECT_FALSE(QFile::exists(Path("leer.pdf")));

    // 6000 insertions in order take more pictures than a report holds.
    std::size_t pictures = 0;
    Tree tree;
    // The pictures are counted from the steps really taken, as a new root adds one to those of its
    // insertion. One step a key would already make 2 times 6000, that is 12000, above the limit of
    // 10000.
    for (std::uint16_t key = 1; key <= 6000; ++key)
        pictures += 2 * Carry(tree, {TreeOperation::Insert, key}).size();
    const Result many = RunMirvak({"--fill", "asc,6000", "--export-steps", Path("viele.html")});
    EXPECT_EQ(many.status, 1);
    EXPECT_EQ(Messages(many.err), "mirvak: Die Datei „" + Path("viele.html").toStdString() +
                                      "“ kann nicht geschrieben werden: Das Protokoll hätte " +
                                      std::to_string(pictures) +
                                      " Bilder, mehr als die 10000, die ein Protokoll fasst; weniger Operationen "
                                      "exportieren.\n");
    EXPECT_FALSE(QFile::exists(Path("viele.html")));
}

// --crop cuts every export after it to the tree and a margin of 12 units;
// without it the fixed layout's whole canvas is written, as before.
TEST_F(Handouts, CropCutsTheExportsAfterItToTheTree)
{
    const Result r = RunMirvak({"--insert", "10,20,30,40,50,60,70,80", "--export", Path("ganz.png"), "--crop",
                                "--export", Path("zu.png"), "--zoom", "200", "--export", Path("zu2.png")});
    ASSERT_EQ(r.status, 0) << r.err;
    const QImage whole(Path("ganz.png"));
    const QImage cut(Path("zu.png"));
    const QImage doubled(Path("zu2.png"));
    EXPECT_EQ(whole.size(), QSize(1000, 1000));
    ASSERT_FALSE(cut.isNull());
    EXPECT_LT(cut.width(), 1000);
    EXPECT_LT(cut.height(), 100);
    // Pictures have whole pixels, so doubling a rounded width can miss the width rounded at 200
    // percent: 150.4 rounded up is 151, doubled 302, while 300.8 gives 301.
    EXPECT_NEAR(doubled.width(), 2 * cut.width(), 2);
    EXPECT_NEAR(doubled.height(), 2 * cut.height(), 2);
    // The margin: the first and last columns and rows that are not white.
    int left = cut.width(), right = -1, top = cut.height(), bottom = -1;
    // Each bound starts beyond the opposite edge, so the first coloured pixel sets all four. An
    // all-white picture leaves them there, and the gaps come out as its full width and height.
    for (int y = 0; y < cut.height(); ++y) {
        for (int x = 0; x < cut.width(); ++x) {
            if (cut.pixel(x, y) != qRgb(255, 255, 255)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // Counts the white columns or rows outside the drawing. With a width of 200 and the last
    // coloured column at 187, 200 - 1 - 187 leaves 12.
    for (const int gap : {left, top, cut.width() - 1 - right, cut.height() - 1 - bottom})
        EXPECT_EQ(gap, 12);
}

TEST_F(Handouts, MistakesInTheOptionsAreSaidBeforeAnythingIsWritten)
{
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"--kinds", "alle", "--worksheet", "b.pdf"},
         "mirvak: Unbekannte Art von Aufgaben „alle“: erlaubt sind insert, remove und mixed.\n"},
        {{"--keys", "31", "--worksheet", "b.pdf"},
         "mirvak: Ungültige Anzahl „31“ für --keys: erlaubt ist eine ganze Zahl von 1 bis 30 (Schlüssel je "
         "Ausgangsbaum).\n"},
        {{"--tasks", "0", "--worksheet", "b.pdf"},
         "mirvak: Ungültige Anzahl „0“ für --tasks: erlaubt ist eine ganze Zahl von 1 bis 50 (Aufgaben).\n"},
        {{"--seed", "-1", "--worksheet", "b.pdf"},
         "mirvak: Ungültiger Startwert „-1“: erlaubt ist eine ganze Zahl von 0 bis 4294967295.\n"},
        {{"--worksheet", "b.png"},
         "mirvak: Das Übungsblatt „b.png“ wird ein PDF-Dokument: sein Name muss auf .pdf enden.\n"},
        {{"--insert", "1", "--export-steps", "b.txt"},
         "mirvak: Unbekanntes Format des Protokolls „b.txt“: erlaubt sind die Endungen .pdf, .html und .md.\n"},
        {{"--insert", "1", "--save", "a.MVK", "--crop=ja"}, "mirvak: Die Option „--crop“ nimmt keinen Wert.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QProcess process;
        // The names in the rows are relative, so that the messages quoting them are constants; the
        // program must run inside the test's folder for its files to land where the check below
        // looks.
        process.setWorkingDirectory(folder.path());
        process.start(QStringLiteral(MIRVAK_EXECUTABLE), c.arguments);
        const Result r = programrun::Finished(process);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(Messages(r.err), c.message);
        // Holds for a row whose earlier options are right as well: "--save a.MVK" stands before
        // the bad "--crop=ja" and still writes nothing. The second loop does write files into this
        // folder, so it has to come after this check.
        EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    }

    // Options for what does not follow them are said, and the run goes on.
    const struct {
        QStringList arguments;
        const char* warning;
    } late[] = {
        {{"--worksheet", "b.pdf", "--tasks", "4"},
         "mirvak: „--tasks 4“ wirkt auf kein Übungsblatt: --tasks, --seed, --kinds und --keys gelten für jedes "
         "--worksheet nach ihnen, und danach folgt keines.\n"},
        {{"--insert", "1", "--export-steps", "p.md", "--steps-after-only"},
         "mirvak: „--steps-after-only“ wirkt auf kein Protokoll: es gilt für jedes --export-steps nach ihm, und "
         "danach folgt keines.\n"},
        {{"--insert", "1", "--export", "b.png", "--crop"},
         "mirvak: „--crop“ wirkt auf kein Bild: --layout, --zoom, --crop, --fit, --fold und --focus gelten für "
         "jedes --export nach ihnen, und danach folgt keines.\n"},
    };
    for (const auto& c : late) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QProcess process;
        process.setWorkingDirectory(folder.path());
        process.start(QStringLiteral(MIRVAK_EXECUTABLE), c.arguments);
        const Result r = programrun::Finished(process);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(Messages(r.err), c.warning);
    }
}

}  // namespace

namespace {

// A worksheet after --half-page: trees of that size, named under the title
// and in the rules, and every solution's step at that size.
TEST_F(Handouts, WorksheetOfAnotherHalfPageSize)
{
    for (const int n : {1, 4}) {
        SCOPED_TRACE("n = " + std::to_string(n));
        const QString sheet = Path("blatt.pdf");
        QFile::remove(sheet);
        const Result r = RunMirvak({"--half-page", QString::number(n), "--tasks", "3", "--keys", "12", "--seed", "5",
                                    "--worksheet", sheet});
        ASSERT_EQ(r.status, 0) << r.err;
        const PdfText pdf = ReadPdf(sheet);
        ASSERT_TRUE(pdf.read);
        EXPECT_TRUE(Has(pdf.all, "12 Schlüssel je Ausgangsbaum · n = " + std::to_string(n))) << pdf.all.substr(0, 300);
        EXPECT_TRUE(Has(pdf.all, n == 1 ? "Jede Seite eines 2-3-Baums (halbe Seitengröße n = 1) hält 1 oder 2 Schlüssel."
                                        : "der halben Seitengröße n = 4 hält 4 bis 8 Schlüssel"))
            << pdf.all.substr(0, 600);
        std::size_t at = pdf.all.find("Lösungen");
        ASSERT_NE(at, std::string::npos);
        // Repeats the values of the run above, with Mixed because no --kinds is given there. n is
        // handed over as well, since the tasks are made for trees of that size.
        for (const SheetTask& task : MakeTasks(5, 3, TaskKinds::Mixed, 12, n)) {
            // The page size is a template argument of Mirvak, but n is known only at run time. The
            // parameter is therefore an empty integral_constant whose type carries the size, and
            // the lambda is compiled once for each; both versions return plain strings, which can
            // be searched for alike.
            const auto steps = [&](auto size) {
                Mirvak<std::uint16_t, decltype(size)::value> tree;
                for (const std::uint16_t key : task.start)
                    tree.Insert(key);
                std::vector<std::string> sentences;
                for (const ScriptOperation& op : task.operations) {
                    StepRecorder<std::uint16_t> recorder;
                    if (op.operation == TreeOperation::Insert)
                        tree.Insert(op.key, recorder);
                    else
                        tree.Remove(op.key, recorder);
                    for (std::size_t s = 0; s < recorder.steps.size(); ++s)
                        sentences.push_back(std::to_string(s + 1) + ". " +
                                            std::string(StepName(recorder.steps[s].kind)) + ": " +
                                            StepSentence(recorder.steps[s]));
                }
                return sentences;
            };
            // Turns the run-time n into a compile-time size. Every n but 1 is sent to the tree of
            // size 4, so another size in the outer loop needs a branch of its own here.
            for (const std::string& sentence : n == 1 ? steps(std::integral_constant<int, 1>{})
                                                      : steps(std::integral_constant<int, 4>{})) {
                at = pdf.all.find(sentence, at);
                ASSERT_NE(at, std::string::npos) << sentence;
            }
        }
    }
}

}  // namespace
