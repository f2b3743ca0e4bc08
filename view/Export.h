// The drawing of a document as a file: PNG, SVG or PDF, chosen by the
// file's extension, drawn by the view's own OnDraw on the whole canvas of the
// layout chosen. The file is written beside and renamed into place, so a
// failed export leaves an existing file as it was.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "view/MirvakView.h"

class CMirvakDoc;

enum class ExportFormat {
    png,
    svg,
    pdf,
    unknown,
};

// How the drawing is exported: its layout and its size (device units per
// canvas unit: a PNG's pixels, an SVG's or PDF's units at 96 per inch). It
// shows what the document shows: the live tree (with its marks where asked
// for), or the picture of a past step or a search.
struct ExportOptions {
    TreeLayout layout = TreeLayout::fixed;
    double scale = 1.0;
    bool liveMarks = false;  // the marks of the live tree drawn too
    // What the caller offers when a PNG would be too large, given the canvas
    // (see PngFits): the end of the message after "zu groß für ein
    // PNG-Bild", its punctuation included, such as "; --zoom 60 oder weniger
    // angeben.". Without it the message suggests SVG, PDF or a smaller
    // resolution.
    std::function<std::string(CSize canvas)> pngTooLarge;
    // Only the part of the canvas the tree covers, with kCropMargin units
    // around it, instead of the whole canvas.
    bool crop = false;
    // Instead of `scale`: the whole drawing scaled to fit into so many device
    // units, in the overlap-free layout its rows spread over the height, and
    // drawn as far in detail as that size lets it.
    std::optional<CSize> fit = {};
    // The folds of the overlap-free layout: another view's, as it draws them
    // (its automatic folding included); then every page from a level down
    // folded; then the tree folded around the way to a key, as the window
    // folds it around its focus for a window `focusWidth` pixels wide at
    // `scale`.
    const FoldState* folds = nullptr;
    std::optional<int> foldLevel = {};
    std::optional<std::uint16_t> focus = {};
    int focusWidth = 1600;
};

// The margin around a drawing cut to the tree, in canvas units.
inline constexpr int kCropMargin = 12;

// The format that the extension of `path` names, in any case: what follows
// the last dot of the file's name, unless that dot begins the name (".png"
// is a hidden file without an extension).
ExportFormat ExportFormatOf(const std::string& path);

// Whether a PNG of a drawing of `canvas` units at `scale` is small enough to
// be made.
bool PngFits(CSize canvas, double scale);

// Writes the drawing of `document` to `path`; false with `error` set (a
// German sentence naming the file and the reason) when that failed. Needs a
// QApplication.
//
// A tree without keys is drawn on the canvas of a tree of one key, and cut
// to where that tree's key would be. A PDF
// page keeps within the 3 to 14,400 points on a side that PDF readers open:
// a larger drawing is scaled down to fit, and `note`, when given, gets a
// German sentence saying so (it is left as it is otherwise).
bool ExportDrawing(CMirvakDoc& document, const std::string& path, std::string& error,
                   const ExportOptions& options = {}, std::string* note = nullptr);
