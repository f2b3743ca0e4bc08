#include "view/Export.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string_view>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "app/MirvakDoc.h"
#include "framework/BoundsDC.h"
#include "framework/DC.h"
#include "framework/SvgDC.h"
#include "framework/core/File.h"
#include "framework/core/TextInput.h"
#include "framework/core/Translation.h"

namespace {

constexpr int kScreenResolution = 96;  // SVG and PDF keep the screen's proportions of text to canvas
constexpr double kLargestImage = 256.0 * 1024 * 1024;  // pixels of a PNG that we still make
// What PDF readers open: a page side of 3 to 14,400 points.
constexpr int kLeastPdfSide = 3;
constexpr int kMostPdfSide = 14400;

// Points for `units` device units at the screen's resolution.
int Points(int units) { return static_cast<int>(std::ceil(units * 72.0 / kScreenResolution)); }

// The side of a PDF page, in whole points, for a drawing `units` long.
int PageSide(int units) { return std::clamp(Points(units), kLeastPdfSide, kMostPdfSide); }

// The canvas of the drawing of `view`, as the texts of a picture measure it.
CSize CanvasOf(CMirvakView& view)
{
    CMeasureDC dc;
    return view.GetCanvasSize(&dc);
}

// The size in device units of a drawing of `canvas` units at `scale`.
QSize ScaledSize(CSize canvas, double scale)
{
    return {std::max(1, static_cast<int>(std::ceil(canvas.cx * scale))),
            std::max(1, static_cast<int>(std::ceil(canvas.cy * scale)))};
}

// The part of the canvas that the drawing of `view` covers, in canvas
// units; none when it draws nothing.
std::optional<CRect> DrawnArea(CMirvakView& view)
{
    QImage measure(1, 1, QImage::Format_RGB32);
    CBoundsDC dc(&measure);
    view.OnDraw(&dc);
    return dc.Bounds();
}

// Where the canvas's (0, 0) lies in device units: the canvas unit `shift`
// moved by, at `scale`.
CPoint Origin(CPoint shift, double scale)
{
    return CPoint{static_cast<int>(std::lround(shift.x * scale)), static_cast<int>(std::lround(shift.y * scale))};
}

// Draws the document with `painter` on a white canvas of `size` device
// units, `scale` of them to a canvas unit, the canvas moved by `shift`
// canvas units.
void Draw(CMirvakView& view, QPainter& painter, QSize size, double scale, CPoint shift)
{
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    CDC dc(&painter);
    dc.SetScale(scale);
    const CPoint origin = Origin(shift, scale);
    dc.SetViewportOrg(origin.x, origin.y);
    view.OnDraw(&dc);
}

// Writes the bytes that `write` puts out into the file `path` as a whole, as
// a save writes its file: drawn into memory first, then onto a regular file
// only, in one piece. False with `reason` set when drawing failed, or with
// `error` set to the whole sentence when writing failed; the file is then as
// it was.
bool WriteFileAtomically(const std::string& path, const std::function<bool(QIODevice&)>& write, QString& reason,
                         std::string& error)
{
    QByteArray bytes;
    QBuffer file(&bytes);
    file.open(QIODevice::WriteOnly);
    if (!write(file)) {
        if (reason.isEmpty())
            reason = QCoreApplication::translate("Export", "Die Zeichnung konnte nicht erzeugt werden.");
        return false;
    }
    return AfxWriteWholeFile(path, bytes.constData(), static_cast<std::size_t>(bytes.size()), error);
}

}  // namespace

bool PngFits(CSize canvas, double scale)
{
    const QSize size = ScaledSize(canvas, scale);
    return static_cast<double>(size.width()) * size.height() <= kLargestImage;
}

ExportFormat ExportFormatOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name = std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos || dot == 0)
        return ExportFormat::unknown;
    std::string suffix(name.substr(dot + 1));
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    if (suffix == "png")
        return ExportFormat::png;
    if (suffix == "svg")
        return ExportFormat::svg;
    if (suffix == "pdf")
        return ExportFormat::pdf;
    return ExportFormat::unknown;
}

bool ExportDrawing(CMirvakDoc& document, const std::string& path, std::string& error, const ExportOptions& options,
                   std::string* note)
{
    auto fail = [&](const QString& reason) {
        error = AfxTr("Export", "Die Datei %1 kann nicht geschrieben werden: %2")
                    .arg(AfxQuoteWhole(path))
                    .arg(reason.toStdString());
        return false;
    };
    const ExportFormat format = ExportFormatOf(path);
    if (format == ExportFormat::unknown)
        return fail(QCoreApplication::translate("Export", "Erlaubt sind die Endungen .png, .svg und .pdf."));

    CMirvakView view;
    view.SetDocument(&document);
    view.SetLayout(options.layout);
    view.SetLiveMarksShown(options.liveMarks);
    double scale = options.scale > 0 ? options.scale : 1.0;
    if (options.folds != nullptr)
        view.SetFolds(*options.folds);
    if (options.foldLevel)
        view.FoldFromLevel(*options.foldLevel);
    view.SetZoom(scale * 100);
    if (options.focus) {
        // Folded as a window of that width folds, then kept so.
        view.SetFocusKey(options.focus);
        view.SetFoldWidth(options.focusWidth);
        CanvasOf(view);
        view.SetFoldWidth(std::nullopt);
    }
    if (options.fit) {
        view.FitInto(*options.fit, !options.focus);
        scale = view.GetZoom() / 100;
    }

    CSize canvas = CanvasOf(view);
    std::optional<CRect> drawn;
    if (options.crop)
        drawn = DrawnArea(view);
    if (canvas.cx <= 0 || canvas.cy <= 0 || (options.crop && !drawn)) {
        // A tree without keys draws nothing: its picture is as large as
        // that of a tree of one key.
        CMirvakDoc oneKey;
        oneKey.m_tree.Insert(0);
        CMirvakView probe;
        probe.SetDocument(&oneKey);
        probe.SetLayout(options.layout);
        probe.SetZoom(scale * 100);
        canvas = CanvasOf(probe);
        if (options.crop)
            drawn = DrawnArea(probe);
    }
    // Cut to the tree: the canvas is what it covers and the margin, moved
    // to begin there.
    CPoint shift;
    if (options.crop && drawn) {
        const CRect area = drawn.value_or(CRect{});
        canvas = CSize{area.Width() + 2 * kCropMargin, area.Height() + 2 * kCropMargin};
        shift = CPoint{kCropMargin - area.left, kCropMargin - area.top};
    }
    QSize size = ScaledSize(canvas, scale);
    if (format == ExportFormat::png && !PngFits(canvas, scale)) {
        const QString help = options.pngTooLarge ? QString::fromStdString(options.pngTooLarge(canvas))
                                                 : QCoreApplication::translate("Export", "; SVG oder PDF oder eine kleinere Auflösung wählen.");
        return fail(QCoreApplication::translate("Export", "Die Zeichnung wäre mit %1 × %2 Bildpunkten zu groß für ein PNG-Bild")
                        .arg(size.width())
                        .arg(size.height()) +
                    help);
    }
    if (format == ExportFormat::pdf) {
        // A page larger than readers open gets the drawing scaled down to fit.
        const int mostUnits = kMostPdfSide * kScreenResolution / 72;
        if (size.width() > mostUnits || size.height() > mostUnits) {
            const QSize asked = size;
            scale = std::min({scale, (mostUnits - 0.5) / canvas.cx, (mostUnits - 0.5) / canvas.cy});
            size = ScaledSize(canvas, scale).boundedTo(QSize(mostUnits, mostUnits));
            if (note != nullptr)
                *note = AfxTr("Export", "Die Zeichnung wäre mit %1 × %2 Punkt größer, als PDF-Programme eine Seite "
                                        "öffnen (höchstens %3 Punkt je Seite); in %4 ist sie auf %5 × %6 Punkt verkleinert.")
                            .arg(Points(asked.width()))
                            .arg(Points(asked.height()))
                            .arg(kMostPdfSide)
                            .arg(AfxQuoteWhole(path))
                            .arg(PageSide(size.width()))
                            .arg(PageSide(size.height()));
        }
    }

    QString reason;
    const bool done = WriteFileAtomically(path, [&](QIODevice& file) {
        switch (format) {
        case ExportFormat::png: {
            QImage image(size, QImage::Format_RGB32);
            if (image.isNull()) {
                reason = QCoreApplication::translate("Export", "Für das Bild ist nicht genug Speicher frei.");
                return false;
            }
            QPainter painter(&image);
            Draw(view, painter, size, scale, shift);
            painter.end();
            return image.save(&file, "PNG");
        }
        case ExportFormat::svg: {
            // Our own SVG, whose numbers are exact however large the
            // drawing; texts measured as for the canvas.
            QImage measure(1, 1, QImage::Format_RGB32);
            CSvgDC dc(CSize{size.width(), size.height()}, &measure);
            dc.SetScale(scale);
            const CPoint origin = Origin(shift, scale);
            dc.SetViewportOrg(origin.x, origin.y);
            view.OnDraw(&dc);
            const std::string svg = dc.Document(AfxTr("Export", "B-Baum").str());
            return file.write(svg.data(), static_cast<qint64>(svg.size())) == static_cast<qint64>(svg.size());
        }
        case ExportFormat::pdf: {
            QPdfWriter pdf(&file);
            pdf.setResolution(kScreenResolution);
            // Whole points; on a page larger than the drawing it lies at the
            // top left.
            pdf.setPageSize(QPageSize(QSize(PageSide(size.width()), PageSide(size.height())), QPageSize::Point,
                                      QString(), QPageSize::ExactMatch));
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            pdf.setTitle(QCoreApplication::translate("Export", "B-Baum"));
            QPainter painter(&pdf);
            Draw(view, painter, QSize(std::max(size.width(), pdf.width()), std::max(size.height(), pdf.height())),
                 scale, shift);
            return painter.end();
        }
        case ExportFormat::unknown:
            break;
        }
        return false;
    }, reason, error);
    if (!done && error.empty())
        return fail(reason);
    return done;
}
