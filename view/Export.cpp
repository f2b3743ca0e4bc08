#include "view/Export.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "app/MirvakDoc.h"
#include "framework/DC.h"
#include "framework/core/File.h"

namespace {

constexpr int kScreenResolution = 96;  // SVG and PDF keep the screen's proportions of text to canvas
constexpr double kLargestImage = 256.0 * 1024 * 1024;  // pixels of a PNG that we still make

// The size in device units of a drawing of `canvas` units at `scale`.
QSize ScaledSize(CSize canvas, double scale)
{
    return {std::max(1, static_cast<int>(std::ceil(canvas.cx * scale))),
            std::max(1, static_cast<int>(std::ceil(canvas.cy * scale)))};
}

// Draws the document with `painter` on a white canvas of `size` device
// units, `scale` of them to a canvas unit.
void Draw(CMirvakView& view, QPainter& painter, QSize size, double scale)
{
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    CDC dc(&painter);
    dc.SetScale(scale);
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
            reason = QStringLiteral("Die Zeichnung konnte nicht erzeugt werden.");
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

bool ExportDrawing(CMirvakDoc& document, const std::string& path, std::string& error, const ExportOptions& options)
{
    const QString name = QString::fromStdString(path);
    auto fail = [&](const QString& reason) {
        error = ("Die Datei „" + name + "“ kann nicht geschrieben werden: " + reason).toStdString();
        return false;
    };
    const ExportFormat format = ExportFormatOf(path);
    if (format == ExportFormat::unknown)
        return fail(QStringLiteral("Erlaubt sind die Endungen .png, .svg und .pdf."));

    CMirvakView view;
    view.SetDocument(&document);
    view.SetLayout(options.layout);
    view.SetLiveMarksShown(options.liveMarks);

    // The canvas as the texts of a picture measure it.
    CSize canvas;
    {
        QImage probe(1, 1, QImage::Format_RGB32);
        QPainter painter(&probe);
        CDC dc(&painter);
        canvas = view.GetCanvasSize(&dc);
    }
    const double scale = options.scale > 0 ? options.scale : 1.0;
    const QSize size = ScaledSize(canvas, scale);
    if (format == ExportFormat::png && !PngFits(canvas, scale)) {
        const QString help = options.pngTooLarge ? QString::fromStdString(options.pngTooLarge(canvas))
                                                 : QStringLiteral("; SVG oder PDF oder eine kleinere Auflösung wählen.");
        return fail(QStringLiteral("Die Zeichnung wäre mit %1 × %2 Bildpunkten zu groß für ein PNG-Bild")
                        .arg(size.width())
                        .arg(size.height()) +
                    help);
    }

    QString reason;
    const bool done = WriteFileAtomically(path, [&](QIODevice& file) {
        switch (format) {
        case ExportFormat::png: {
            QImage image(size, QImage::Format_RGB32);
            if (image.isNull()) {
                reason = QStringLiteral("Für das Bild ist nicht genug Speicher frei.");
                return false;
            }
            QPainter painter(&image);
            Draw(view, painter, size, scale);
            painter.end();
            return image.save(&file, "PNG");
        }
        case ExportFormat::svg: {
            QSvgGenerator svg;
            svg.setOutputDevice(&file);
            svg.setSize(size);
            svg.setViewBox(QRect(QPoint(0, 0), size));
            svg.setResolution(kScreenResolution);
            svg.setTitle(QStringLiteral("B-Baum"));
            QPainter painter(&svg);
            Draw(view, painter, size, scale);
            return painter.end();
        }
        case ExportFormat::pdf: {
            QPdfWriter pdf(&file);
            pdf.setResolution(kScreenResolution);
            pdf.setPageSize(QPageSize(QSizeF(size.width() * 72.0 / kScreenResolution, size.height() * 72.0 / kScreenResolution),
                                      QPageSize::Point));
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            pdf.setTitle(QStringLiteral("B-Baum"));
            QPainter painter(&pdf);
            Draw(view, painter, size, scale);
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
