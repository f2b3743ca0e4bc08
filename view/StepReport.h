// The history of a document step by step, as a file: every picture of its
// steps (before and after each step, or only after) with the operation, the
// step's place in it ("Schritt 2 von 4"), its sentence and what it left.
//
// - .pdf: slides, one landscape A4 page per picture, the operation and the
//   step in the page head, the tree scaled to fit the page, the sentence
//   under it.
// - .html: one page that holds everything, the pictures as inline SVG.
// - .md: Markdown, the pictures as SVG files beside it, named after it:
//   protokoll.md gets protokoll-3-2-vorher.svg for operation 3, step 2.
//
// Each file is written as a save writes: a failure leaves what was there.
#pragma once

#include <cstddef>
#include <string>

class CMirvakDoc;

enum class StepReportFormat { pdf, html, markdown, unknown };

// The format that the extension of `path` names, in any case: .pdf, .html
// (or .htm) and .md.
StepReportFormat StepReportFormatOf(const std::string& path);

struct StepReportOptions {
    bool afterOnly = false;  // only the picture after each step
};

// The most pictures a report holds: a history longer than that is refused,
// with the advice to export fewer operations.
inline constexpr std::size_t kMostReportPictures = 10000;

// Writes the steps of `document`'s history to `path`; false with `error`
// set (a German sentence naming the file and the reason) when that failed,
// also when the history has no step. Needs a QApplication (fonts, pictures).
bool WriteStepReport(CMirvakDoc& document, const std::string& path, std::string& error,
                     const StepReportOptions& options = {});
