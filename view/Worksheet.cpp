/*
 * Builds the worksheet in two passes over the same tasks. WriteWorksheet first runs each task in a
 * document of its own, which records the steps, and keeps a picture of the tree from before the
 * first operation. It then lays out the title, the tasks and, from a new page on, the solutions
 * read back from those documents. Flow holds the one vertical position that all of them share:
 * each part asks for room, draws at Y() and moves down by what it used. The PDF reaches the disk
 * only after it has been finished in memory.
 */
#include "view/Worksheet.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "app/MirvakDoc.h"
#include "framework/core/File.h"
#include "framework/core/TextInput.h"
#include "framework/core/Translation.h"
#include "tree/StepTexts.h"
#include "view/HandoutPdf.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The room left to draw in under each task.
constexpr int kDrawingRoom = 250;
// The smallest scale at which a solution's pictures before and after a step
// are still worth drawing; smaller, the sentence stands alone.
constexpr double kLeastStepScale = 0.45;

// A task with what its solution shows: the document that carried it out,
// from the starting tree on.
struct SolvedTask {
    SheetTask task;
    TreePicture start;  // the starting tree, unmarked
    CMirvakDoc document;
    std::size_t firstOperation = 0;  // of the task, in the document's history
};

// Writes page after page from the top, a new page where the next part
// does not fit.
class Flow {
public:
    explicit Flow(CHandoutPdf& pdf) : m_pdf(pdf), m_y(pdf.Area().top()) {}

    int Y() const { return m_y; }
    void Down(int by) { m_y += by; }
    // Room for `height` more on this page, or a new page; true when a new
    // page was begun.
    bool Room(int height)
    {
        // At the top of a page the answer is always no: a part taller than a whole page would not
        // fit on the next one either, and would only leave an empty page behind.
        if (m_y + height <= m_pdf.Area().bottom() || m_y == m_pdf.Area().top())
            return false;
        m_pdf.NewPage();
        m_y = m_pdf.Area().top();
        return true;
    }
    void Page()
    {
        // Already at the top, the current page is still unused and serves as the new one.
        if (m_y == m_pdf.Area().top())
            return;
        m_pdf.NewPage();
        m_y = m_pdf.Area().top();
    }

private:
    CHandoutPdf& m_pdf;
    int m_y;
};

// What a B-tree of half-page size `n` is, and what the sheet asks.
QString RulesText(int n)
{
    // Sizes 2 and 1 have wordings of their own, 1 because its pages hold "1 oder 2" keys and run
    // out at none. Other sizes fill in the numbers: n = 3 gives 3 to 6 keys.
    if (n == 2)
        return QCoreApplication::translate(
            "Worksheet",
            "Jede Seite eines B-Baums hält 2 bis 4 Schlüssel, nur die Wurzel darf weniger haben. Läuft eine Seite über, "
            "wird sie geteilt, und ihr mittlerer Schlüssel steigt auf; hat sie zu wenige, leiht sie sich einen vom "
            "Nachbarn oder wird mit ihm verschmolzen. Führe die Operationen jeder Aufgabe der Reihe nach aus und zeichne "
            "den Baum danach. Die Lösungen mit jedem Schritt folgen nach den Aufgaben.");
    if (n == 1)
        return Q(AfxTr("Worksheet",
                       "Jede Seite eines 2-3-Baums (halbe Seitengröße n = 1) hält 1 oder 2 Schlüssel. Läuft eine Seite "
                       "über, wird sie geteilt, und ihr mittlerer Schlüssel steigt auf; hat sie keinen mehr, leiht sie "
                       "sich einen vom Nachbarn oder wird mit ihm verschmolzen. Führe die Operationen jeder Aufgabe der "
                       "Reihe nach aus und zeichne den Baum danach. Die Lösungen mit jedem Schritt folgen nach den "
                       "Aufgaben.")
                     .str());
    return Q(AfxTr("Worksheet",
                   "Jede Seite eines B-Baums der halben Seitengröße n = %1 hält %1 bis %2 Schlüssel, nur die Wurzel "
                   "darf weniger haben. Läuft eine Seite über, wird sie geteilt, und ihr mittlerer Schlüssel steigt "
                   "auf; hat sie zu wenige, leiht sie sich Schlüssel vom Nachbarn oder wird mit ihm verschmolzen. "
                   "Führe die Operationen jeder Aufgabe der Reihe nach aus und zeichne den Baum danach. Die Lösungen "
                   "mit jedem Schritt folgen nach den Aufgaben.")
                 .arg(n)
                 .arg(2 * n)
                 .str());
}

void Title(CHandoutPdf& pdf, Flow& flow, const WorksheetChoice& choice)
{
    const QRect area = pdf.Area();
    flow.Down(pdf.Text(QCoreApplication::translate("Worksheet", "Übungsblatt: B-Bäume"), area.left(), flow.Y(), area.width(), 20, true));
    std::string made =
        (choice.tasks == 1 ? AfxTr("Worksheet", "Startwert %1 · %2 Aufgabe · %3 · %4 Schlüssel je Ausgangsbaum")
                           : AfxTr("Worksheet", "Startwert %1 · %2 Aufgaben · %3 · %4 Schlüssel je Ausgangsbaum"))
            .arg(choice.seed)
            .arg(choice.tasks)
            .arg(KindsName(choice.kinds))
            .arg(choice.keys);
    // The half-page size is named only when it differs from 2, the default of WorksheetChoice.
    if (choice.halfPage != 2)
        made = AfxTr("Worksheet", "%1 · n = %2").arg(made).arg(choice.halfPage);
    flow.Down(pdf.Text(Q(made), area.left(), flow.Y(), area.width(), 9, false, Qt::AlignLeft, QColor(90, 90, 90)));
    flow.Down(10);
    const QString rules = RulesText(choice.halfPage);
    flow.Down(pdf.Text(rules, area.left(), flow.Y(), area.width(), 10));
    flow.Down(14);
    flow.Down(pdf.Text(QCoreApplication::translate("Worksheet", "Name: ______________________________"), area.left(), flow.Y(), area.width(), 11));
    flow.Down(16);
    pdf.Rule(area.left(), area.right(), flow.Y());
    flow.Down(12);
}

void Task(CHandoutPdf& pdf, Flow& flow, std::size_t number, const SolvedTask& solved)
{
    const QRect area = pdf.Area();
    const QString heading = Q(AfxTr("Worksheet", "Aufgabe %1: %2").arg(number).arg(TaskSentence(solved.task.operations)));
    const TreePicture& before = solved.start;
    // Measured with the same bounds and largest scale as the drawing below, so that the height
    // reserved is the height used.
    const QSize tree = pdf.PictureSize(before, QSize(area.width(), 220), 1.6);
    // The sum of every Down below, so a task is never split between pages. With a heading of 20
    // and a tree of 100 it is 20 + 8 + 100 + 10 + 250 + 22 = 410. Change a distance here and there
    // together.
    const int height = pdf.TextHeight(heading, area.width(), 13, true) + 8 + std::max(tree.height(), 20) + 10 +
                       kDrawingRoom + 22;
    flow.Room(height);
    flow.Down(pdf.Text(heading, area.left(), flow.Y(), area.width(), 13, true));
    flow.Down(8);
    const QRect drawn = pdf.Picture(before, QRect(area.left(), flow.Y(), area.width(), 220), 1.6);
    flow.Down(std::max(drawn.height(), 20) + 10);
    pdf.Frame(QRect(area.left(), flow.Y(), area.width(), kDrawingRoom), QCoreApplication::translate("Worksheet", "Platz für deine Zeichnung"));
    flow.Down(kDrawingRoom + 22);
}

void Solution(CHandoutPdf& pdf, Flow& flow, std::size_t number, SolvedTask& solved)
{
    const QRect area = pdf.Area();
    CMirvakDoc& document = solved.document;
    const QString heading = Q(AfxTr("Worksheet", "Lösung zu Aufgabe %1").arg(number));
    // Keeps the heading from standing alone at the foot of a page. The steps that follow ask for
    // their own room, so a solution may run over several pages.
    flow.Room(120);
    flow.Down(pdf.Text(heading, area.left(), flow.Y(), area.width(), 13, true));
    flow.Down(pdf.Text(Q(TaskSentence(solved.task.operations)), area.left(), flow.Y(), area.width(), 10, false,
                       Qt::AlignLeft, QColor(90, 90, 90)));
    flow.Down(8);
    // Two columns with a gap of 20 between them: a width of 520 gives 250 each, the right one
    // starting at 270.
    const int half = (area.width() - 20) / 2;
    // Starts behind whatever filling the starting tree put into the history, so only the task's
    // own operations are explained.
    for (std::size_t op = solved.firstOperation; op < document.OperationCount(); ++op) {
        const TreeHistory::Operation operation = document.OperationAt(op);
        const std::span<const CMirvakDoc::Step> recorded = document.StepsOf(op);
        // A copy of the steps, so the loop does not depend on the document's storage while
        // pictures are being asked of the same document.
        const std::vector<CMirvakDoc::Step> steps(recorded.begin(), recorded.end());
        const QString header = Q(OperationHeader(operation.operation, operation.key));
        // The extra 40 leaves space for something below the header. When a new page begins, the
        // solution's heading is repeated first, marked as a continuation.
        if (flow.Room(pdf.TextHeight(header, area.width(), 11, true) + 40))
            flow.Down(pdf.Text(heading + QCoreApplication::translate("Worksheet", " (Fortsetzung)"), area.left(), flow.Y(), area.width(), 10,
                               true, Qt::AlignLeft, QColor(90, 90, 90)) + 6);
        flow.Down(pdf.Text(header, area.left(), flow.Y(), area.width(), 11, true));
        flow.Down(4);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const QString sentence =
                Q(AfxTr("Worksheet", "%1. %2: %3").arg(i + 1).arg(StepName(steps[i].kind)).arg(StepSentence(steps[i])));
            const int textHeight = pdf.TextHeight(sentence, area.width() - 16, 10);
            const TreePicture before = document.PictureAt(StepPosition{op, i, false});
            const TreePicture after = document.PictureAt(StepPosition{op, i, true});
            double beforeScale = 0;
            double afterScale = 0;
            const QSize beforeSize = pdf.PictureSize(before, QSize(half, 150), 0.8, &beforeScale);
            const QSize afterSize = pdf.PictureSize(after, QSize(half, 150), 0.8, &afterScale);
            // The pair is drawn or dropped together, judged by the smaller scale: 0.7 and 0.4 give
            // the sentence alone, 0.6 and 0.5 give both pictures.
            const bool pictures = std::min(beforeScale, afterScale) >= kLeastStepScale;
            // The 20 covers the gap of 4, the label row of 14 and 2 below the pictures.
            const int picturesHeight = pictures ? std::max(beforeSize.height(), afterSize.height()) + 20 : 0;
            // Sentence and pictures are reserved as one block, so a step's pictures stay on the
            // page of its sentence.
            if (flow.Room(textHeight + picturesHeight + 8))
                flow.Down(pdf.Text(heading + QCoreApplication::translate("Worksheet", " (Fortsetzung)"), area.left(), flow.Y(), area.width(),
                                   10, true, Qt::AlignLeft, QColor(90, 90, 90)) + 6);
            flow.Down(pdf.Text(sentence, area.left() + 16, flow.Y(), area.width() - 16, 10));
            if (pictures) {
                flow.Down(4);
                // Both labels stand on one row, so neither moves the flow; the 14 below does it
                // once for the two.
                pdf.Text(QStringLiteral("vorher"), area.left(), flow.Y(), half, 8, false, Qt::AlignHCenter,
                         QColor(110, 110, 110));
                pdf.Text(QStringLiteral("nachher"), area.left() + half + 20, flow.Y(), half, 8, false,
                         Qt::AlignHCenter, QColor(110, 110, 110));
                flow.Down(14);
                pdf.Picture(before, QRect(area.left(), flow.Y(), half, 150), 0.8);
                pdf.Picture(after, QRect(area.left() + half + 20, flow.Y(), half, 150), 0.8);
                // The 4 and the 14 are already spent, so 18 comes off: with a taller picture of
                // 100, picturesHeight is 120 and 102 remain.
                flow.Down(picturesHeight - 18);
            }
            flow.Down(8);
        }
    }
    // The tree it ends with.
    const TreePicture end{document.Tree().Sketch(), {}, document.HalfPage()};
    const QSize size = pdf.PictureSize(end, QSize(area.width(), 220), 1.4);
    // Reserves the label together with the tree, so "Ergebnis:" is not parted from its picture.
    flow.Room(size.height() + 40);
    flow.Down(pdf.Text(QCoreApplication::translate("Worksheet", "Ergebnis:"), area.left(), flow.Y(), area.width(), 10, true));
    flow.Down(6);
    const QRect drawn = pdf.Picture(end, QRect(area.left(), flow.Y(), area.width(), 220), 1.4);
    flow.Down(std::max(drawn.height(), 20) + 24);
}

}  // namespace

std::string KindsName(TaskKinds kinds)
{
    switch (kinds) {
    case TaskKinds::Insert:
        return AfxTr("Worksheet", "Einfügen");
    case TaskKinds::Remove:
        return AfxTr("Worksheet", "Löschen");
    case TaskKinds::Mixed:
        return AfxTr("Worksheet", "gemischt");
    }
    // Reached only by a value outside the three kinds, which gets an empty name.
    return {};
}

bool WriteWorksheet(const WorksheetChoice& choice, const std::string& path, std::string& error)
{
    // Each task carried out by a document of its own, which knows its steps.
    std::vector<std::unique_ptr<SolvedTask>> solved;
    for (SheetTask& task : MakeTasks(choice.seed, choice.tasks, choice.kinds, choice.keys, choice.halfPage)) {
        // Held by pointer, so the document stays at one address while the vector grows.
        auto s = std::make_unique<SolvedTask>();
        // The half-page size is set before filling, since the starting tree has to be built with
        // it.
        s->document.BeginAtHalfPage(choice.halfPage);
        s->document.Fill(task.start, AfxTr("Worksheet", "Ausgangsbaum"));
        // Must be read after Fill and before the first operation: it marks where the solution
        // begins. The starting picture is taken at the same moment, because the operations below
        // change the tree.
        s->firstOperation = s->document.OperationCount();
        s->start.sketch = s->document.Tree().Sketch();
        s->start.halfPage = choice.halfPage;
        // Anything but an insertion is carried out as a removal.
        for (const ScriptOperation& op : task.operations) {
            if (op.operation == TreeOperation::Insert)
                s->document.InsertKey(op.key);
            else
                s->document.RemoveKey(op.key);
        }
        // Moved only now, since the loop above still reads the task's operations.
        s->task = std::move(task);
        solved.push_back(std::move(s));
    }

    CHandoutPdf pdf(QPageLayout::Portrait, QCoreApplication::translate("Worksheet", "Übungsblatt: B-Bäume"));
    Flow flow(pdf);
    Title(pdf, flow, choice);
    for (std::size_t i = 0; i < solved.size(); ++i)
        Task(pdf, flow, i + 1, *solved[i]);
    // The solutions begin on a page of their own, so none shares one with a task.
    flow.Page();
    const QRect area = pdf.Area();
    flow.Down(pdf.Text(QCoreApplication::translate("Worksheet", "Lösungen"), area.left(), flow.Y(), area.width(), 18, true));
    flow.Down(12);
    for (std::size_t i = 0; i < solved.size(); ++i)
        Solution(pdf, flow, i + 1, *solved[i]);

    QByteArray bytes;
    // On failure this returns before anything is written to the path.
    if (!pdf.Finish(bytes)) {
        error = AfxTr("Worksheet", "Die Datei %1 kann nicht geschrieben werden: Das PDF-Dokument konnte nicht erzeugt werden.")
                    .arg(AfxQuoteWhole(path));
        return false;
    }
    return AfxWriteWholeFile(path, bytes.constData(), static_cast<std::size_t>(bytes.size()), error);
}
