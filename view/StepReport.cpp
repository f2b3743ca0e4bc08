/*
 * Writes a document's whole history as a report in PDF, HTML or Markdown, chosen by the suffix of
 * the path. WriteStepReport first has ShotsOf gather a flat list, one entry for each picture, and
 * then gives it to the writer of the format. The list runs by operation, then step, then before
 * and after; the HTML and Markdown writers compare neighbouring entries to find where an operation
 * or a step begins and ends, so they depend on this order. PDF and HTML are finished in memory and
 * written as one file, while Markdown puts an SVG file beside the text for each picture.
 */
#include "view/StepReport.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app/MirvakDoc.h"
#include "framework/SvgDC.h"
#include "framework/Translation.h"
#include "framework/core/File.h"
#include "framework/core/TextInput.h"
#include "framework/core/Translation.h"
#include "tree/StepTexts.h"
#include "view/HandoutPdf.h"
#include "view/PictureDrawing.h"

namespace {

// One picture of the report and what is said about it.
struct Shot {
    // Counts operations and steps from 0, as the document does; the field step below is the same
    // step counted from 1.
    StepPosition position;
    std::string operation;  // "Einfügen 47"
    std::size_t step = 0;   // 1-based
    std::size_t steps = 0;  // of the operation
    std::string name;       // of the step: "Teilung"
    std::string sentence;

    std::string StepText() const { return AfxTr("StepReport", "Schritt %1 von %2").arg(step).arg(steps); }
    std::string Moment() const
    {
        return position.after ? AfxTr("StepReport", "nachher") : AfxTr("StepReport", "vorher");
    }
    // In the names of picture files, the same in every language.
    std::string FileMoment() const { return position.after ? "nachher" : "vorher"; }
};

// The pictures of the history in order; false with `reason` set when there
// are none, or too many.
bool ShotsOf(CMirvakDoc& document, const StepReportOptions& options, std::vector<Shot>& shots, std::string& reason)
{
    // Counted before anything is built, so that a history too long is refused early. Operations
    // with 2, 1 and 4 steps make 14 pictures, or 7 with afterOnly.
    std::size_t count = 0;
    for (std::size_t op = 0; op < document.OperationCount(); ++op)
        count += document.StepsOf(op).size() * (options.afterOnly ? 1 : 2);
    if (count == 0) {
        reason = AfxTr("StepReport", "Das Protokoll enthält noch keinen Schritt; zuerst Schlüssel einfügen oder löschen.");
        return false;
    }
    // The limit itself is still allowed.
    if (count > kMostReportPictures) {
        reason = AfxTr("StepReport", "Das Protokoll hätte %1 Bilder, mehr als die %2, die ein Protokoll fasst; weniger "
                                     "Operationen exportieren.")
                     .arg(count)
                     .arg(kMostReportPictures);
        return false;
    }
    shots.reserve(count);
    for (std::size_t op = 0; op < document.OperationCount(); ++op) {
        const TreeHistory::Operation operation = document.OperationAt(op);
        const std::span<const CMirvakDoc::Step> recorded = document.StepsOf(op);
        const std::vector<CMirvakDoc::Step> steps(recorded.begin(), recorded.end());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // Before comes ahead of after. The HTML and Markdown writers close a step at its last
            // entry and rely on both standing side by side.
            for (const bool after : {false, true}) {
                if (!after && options.afterOnly)
                    continue;
                Shot shot;
                shot.position = StepPosition{op, i, after};
                shot.operation = OperationHeader(operation.operation, operation.key);
                shot.step = i + 1;
                shot.steps = steps.size();
                shot.name = std::string(StepName(steps[i].kind));
                shot.sentence = StepSentence(steps[i]);
                shots.push_back(std::move(shot));
            }
        }
    }
    return true;
}

// The picture as an SVG document, its texts measured as the window's are.
std::string SvgOf(const TreePicture& picture, std::string_view title)
{
    // The drawing's size is known only once its texts are measured. A probe of 1 by 1 therefore
    // serves the layout, and a second DC of the right size takes the drawing. Both use this image,
    // which has to outlive them.
    QImage measure(1, 1, QImage::Format_RGB32);
    CSvgDC probe(CSize{1, 1}, &measure);
    const CPictureDrawing drawing(picture, &probe);
    // An empty tree has nothing to draw, so a small picture with words stands in its place.
    if (drawing.Empty()) {
        CSvgDC dc(CSize{140, 30}, &measure);
        const std::string empty = AfxTr("StepReport", "(der leere Baum)");
        dc.TextOut(8, 6, empty.data(), static_cast<int>(empty.size()));
        return dc.Document(title);
    }
    CSvgDC dc(drawing.Size(), &measure);
    drawing.Draw(&dc, CPoint{0, 0}, 1.0);
    return dc.Document(title);
}

// An SVG document as an element of an HTML page: without its XML declaration.
std::string InlineSvg(const std::string& svg)
{
    // HTML has no place for an XML declaration in its body, so the text is cut to begin at the svg
    // element. Text without one is returned as it is.
    const std::size_t start = svg.find("<svg");
    return start == std::string::npos ? svg : svg.substr(start);
}

std::string Html(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped().toStdString(); }

// Markdown's characters that would be read as markup, escaped.
std::string Markdown(const std::string& text)
{
    std::string out;
    // Going byte by byte does no harm to UTF-8: the bytes of an umlaut lie above the ASCII range
    // and match none of these marks. "a*b" becomes "a\*b".
    for (const char c : text) {
        if (c == '\\' || c == '*' || c == '_' || c == '`' || c == '<' || c == '#')
            out += '\\';
        out += c;
    }
    return out;
}

// One landscape page for each picture. The head is set from the top and the foot from the bottom,
// each by its measured height, and the tree gets what remains between them.
bool WritePdf(CMirvakDoc& document, const std::vector<Shot>& shots, QByteArray& bytes)
{
    CHandoutPdf pdf(QPageLayout::Landscape, QCoreApplication::translate("StepReport", "Protokoll"));
    const QRect area = pdf.Area();
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const Shot& shot = shots[i];
        // Only between pictures: the first one uses the page that is there from the beginning, so
        // no empty page leads or ends the document.
        if (i > 0)
            pdf.NewPage();
        // The head: the operation on the left, the step on the right.
        const int half = area.width() / 2;
        const int head = pdf.Text(QString::fromStdString(shot.operation), area.left(), area.top(), half, 20, true);
        pdf.Text(QString::fromStdString(shot.StepText()), area.left() + half, area.top(), area.width() - half, 20,
                 true, Qt::AlignRight);
        const int sub = pdf.Text(QString::fromStdString(shot.name + " – " + shot.Moment()), area.left() + half,
                                 area.top() + head, area.width() - half, 14, false, Qt::AlignRight,
                                 QColor(70, 70, 70));
        // Text returns the height it took, so a head that wraps pushes the rule down. With the
        // area's top at 0, a head of 24 and a second line of 18, the rule lies at 48.
        const int ruleY = area.top() + head + sub + 6;
        pdf.Rule(area.left(), area.right(), ruleY);

        // The sentence at the foot, and what the step left.
        const QString sentence = QString::fromStdString(shot.sentence);
        // What a step left is told on the page after it only; on the page before it would give the
        // result away.
        const std::string outcome = shot.position.after ? document.OutcomeOf(shot.position) : std::string();
        const QString left = QString::fromStdString(outcome);
        const int sentenceHeight = pdf.TextHeight(sentence, area.width(), 16);
        const int outcomeHeight = left.isEmpty() ? 0 : pdf.TextHeight(left, area.width(), 12) + 6;
        // The foot stands on the lower edge, so its texts are measured before they are drawn. With
        // the edge at 500, a sentence of 40 and an outcome of 20 plus 6 for the gap, it begins at
        // 434; the outcome then starts at 480 and ends at 500.
        const int footTop = area.bottom() - sentenceHeight - outcomeHeight;
        pdf.Text(sentence, area.left(), footTop, area.width(), 16);
        if (!left.isEmpty())
            pdf.Text(left, area.left(), footTop + sentenceHeight + 6, area.width(), 12, false, Qt::AlignLeft,
                     QColor(90, 90, 90));

        // The tree between them, as large as fits.
        const QRect tree(area.left(), ruleY + 16, area.width(), std::max(40, footTop - 16 - (ruleY + 16)));
        // The rectangle keeps 16 free on both sides: with the rule at 48 and the foot at 434 it
        // runs from 64 to 418. However long the sentence, it is at least 40 high.
        pdf.Picture(document.PictureAt(shot.position), tree, 3.0, true);
    }
    return pdf.Finish(bytes);
}

// Opens a section for each operation and in it a block for each step; the elements are closed when
// the neighbouring entry shows that the step or the operation is over.
std::string HtmlOf(CMirvakDoc& document, const std::vector<Shot>& shots)
{
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"" + AfxGetLanguage() + "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
        Html(AfxTr("StepReport", "Protokoll")) +
        "</title>\n"
        "<style>\n"
        "body { font-family: sans-serif; max-width: 60em; margin: 2em auto; padding: 0 1em; color: #222; }\n"
        "h2 { border-bottom: 1px solid #aaa; margin-top: 2em; }\n"
        ".pictures { display: flex; flex-wrap: wrap; gap: 1.5em; align-items: flex-start; }\n"
        "figure { margin: 0; }\n"
        "figure svg { max-width: 100%; height: auto; }\n"
        "figcaption { color: #555; font-size: 90%; }\n"
        ".outcome { color: #555; }\n"
        "</style>\n</head>\n<body>\n<h1>" +
        Html(AfxTr("StepReport", "Protokoll")) + "</h1>\n";
    std::optional<std::size_t> operation;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const Shot& shot = shots[i];
        // The optional is empty at first and so differs from any number: operation 0 opens its
        // section too, and no closing tag is written before the first one.
        if (operation != shot.position.operation) {
            if (operation)
                html += "</section>\n";
            operation = shot.position.operation;
            html += "<section>\n<h2>" + Html(shot.operation) + "</h2>\n";
        }
        // A step's pictures stand together under its sentence.
        const bool first = i == 0 || shots[i - 1].position.operation != shot.position.operation ||
                           shots[i - 1].position.step != shot.position.step;
        // With both pictures, the one before opens the block and the one after closes it. With
        // afterOnly a single entry does both.
        if (first)
            html += "<h3>" + Html(shot.StepText() + ": " + shot.name) + "</h3>\n<p>" + Html(shot.sentence) +
                    "</p>\n<div class=\"pictures\">\n";
        html += "<figure>\n" +
                InlineSvg(SvgOf(document.PictureAt(shot.position),
                                shot.operation + ", " + shot.StepText() + ", " + shot.Moment())) +
                "<figcaption>" + shot.Moment() + "</figcaption>\n</figure>\n";
        const bool last = i + 1 == shots.size() || shots[i + 1].position.operation != shot.position.operation ||
                          shots[i + 1].position.step != shot.position.step;
        if (last) {
            html += "</div>\n";
            // Asked for the moment after the step, so the outcome follows the pictures once for
            // the step and not under each of them.
            const std::string outcome =
                document.OutcomeOf(StepPosition{shot.position.operation, shot.position.step, true});
            if (!outcome.empty())
                html += "<p class=\"outcome\">" + Html(outcome) + "</p>\n";
        }
    }
    // The loop closes a section only when the next one begins, so the last is left for here.
    if (operation)
        html += "</section>\n";
    return html + "</body>\n</html>\n";
}

// The Markdown text, with the SVG files it names written beside `path`.
bool WriteMarkdown(CMirvakDoc& document, const std::vector<Shot>& shots, const std::string& path, std::string& error)
{
    const std::filesystem::path file(path);
    // The pictures take their names from the text file, so reports with different names can share
    // a directory.
    const std::string stem = file.stem().string();
    std::string text = "# " + Markdown(AfxTr("StepReport", "Protokoll")) + "\n";
    std::optional<std::size_t> operation;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const Shot& shot = shots[i];
        if (operation != shot.position.operation) {
            operation = shot.position.operation;
            text += "\n## " + Markdown(shot.operation) + "\n";
        }
        const bool first = i == 0 || shots[i - 1].position.operation != shot.position.operation ||
                           shots[i - 1].position.step != shot.position.step;
        if (first)
            text += "\n### " + Markdown(shot.StepText() + ": " + shot.name) + "\n\n" + Markdown(shot.sentence) + "\n\n";
        // Operation and step count from 1 here. For protokoll.md, the first operation's second
        // step before it goes to protokoll-1-2-vorher.svg. Operation, step and moment together
        // keep the names within a report distinct.
        const std::string name = stem + "-" + std::to_string(shot.position.operation + 1) + "-" +
                                 std::to_string(shot.step) + "-" + shot.FileMoment() + ".svg";
        const std::string svg =
            SvgOf(document.PictureAt(shot.position), shot.operation + ", " + shot.StepText() + ", " + shot.Moment());
        // The first picture that cannot be written ends the export, with the writer's reason in
        // error. The text file has not been touched by then, but the pictures before this one stay
        // on the disk.
        if (!AfxWriteWholeFile((file.parent_path() / name).string(), svg.data(), svg.size(), error))
            return false;
        // The link holds the bare name, so text and pictures can be moved together. The angle
        // brackets let a name with spaces pass as one target.
        text += "![" + shot.Moment() + "](<" + name + ">)\n";
        const bool last = i + 1 == shots.size() || shots[i + 1].position.operation != shot.position.operation ||
                          shots[i + 1].position.step != shot.position.step;
        if (last) {
            const std::string outcome =
                document.OutcomeOf(StepPosition{shot.position.operation, shot.position.step, true});
            if (!outcome.empty())
                text += "\n" + Markdown(outcome) + "\n";
        }
    }
    // Written last, when the pictures it names are in place.
    return AfxWriteWholeFile(path, text.data(), text.size(), error);
}

}  // namespace

// Goes by the last dot and takes no account of case: "Baum.md.HTML" is HTML.
StepReportFormat StepReportFormatOf(const std::string& path)
{
    // Only the file's own name counts; a dot in a directory's name is no suffix.
    const std::string name = std::filesystem::path(path).filename().string();
    const std::size_t dot = name.find_last_of('.');
    // A name such as ".pdf" is a hidden file without a suffix and not a PDF.
    if (dot == std::string::npos || dot == 0)
        return StepReportFormat::unknown;
    std::string suffix = name.substr(dot + 1);
    // Only A to Z are changed, whatever the locale, and the other bytes of a UTF-8 name stay as
    // they are.
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    if (suffix == "pdf")
        return StepReportFormat::pdf;
    if (suffix == "html" || suffix == "htm")
        return StepReportFormat::html;
    if (suffix == "md")
        return StepReportFormat::markdown;
    return StepReportFormat::unknown;
}

// Returns false with error set when the suffix is not allowed, the history has no pictures or too
// many, or the writing fails.
bool WriteStepReport(CMirvakDoc& document, const std::string& path, std::string& error,
                     const StepReportOptions& options)
{
    // Puts the path before the reason and returns false, so that a refusal is one return
    // statement. AfxWriteWholeFile fills error itself and is not wrapped again.
    auto fail = [&](const std::string& reason) {
        error = AfxTr("StepReport", "Die Datei %1 kann nicht geschrieben werden: %2").arg(AfxQuoteWhole(path)).arg(reason);
        return false;
    };
    // The suffix is checked first, before any picture is gathered or drawn.
    const StepReportFormat format = StepReportFormatOf(path);
    if (format == StepReportFormat::unknown)
        return fail(AfxTr("StepReport", "Erlaubt sind die Endungen .pdf, .html und .md."));
    std::vector<Shot> shots;
    std::string reason;
    if (!ShotsOf(document, options, shots, reason))
        return fail(reason);
    switch (format) {
    case StepReportFormat::pdf: {
        QByteArray bytes;
        // The file is opened only after the PDF stands complete in memory, so a failure here
        // leaves an older file at the path as it was.
        if (!WritePdf(document, shots, bytes))
            return fail(AfxTr("StepReport", "Das PDF-Dokument konnte nicht erzeugt werden."));
        return AfxWriteWholeFile(path, bytes.constData(), static_cast<std::size_t>(bytes.size()), error);
    }
    case StepReportFormat::html: {
        const std::string html = HtmlOf(document, shots);
        return AfxWriteWholeFile(path, html.data(), html.size(), error);
    }
    case StepReportFormat::markdown:
        return WriteMarkdown(document, shots, path, error);
    // Already refused above; named here so that the switch covers each format.
    case StepReportFormat::unknown:
        break;
    }
    return false;
}
