// The drawing of a document as a file: PNG, SVG or PDF, chosen by the
// file's extension, drawn by the view's own OnDraw on the whole 1000 by 1000
// canvas. The file is written beside and renamed into place, so a failed
// export leaves an existing file as it was.
#pragma once

#include <string>

class CMirvakDoc;

enum class ExportFormat {
    png,
    svg,
    pdf,
    unknown,
};

// The format that the extension of `path` names, in any case.
ExportFormat ExportFormatOf(const std::string& path);

// Writes the drawing of `document` to `path`; false with `error` set (a
// German sentence naming the file and the reason) when that failed. Needs a
// QApplication.
bool ExportDrawing(CMirvakDoc& document, const std::string& path, std::string& error);
