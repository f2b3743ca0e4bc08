#include "view/Export.h"

#include <cmath>
#include <functional>

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "app/MirvakDoc.h"
#include "framework/DC.h"

namespace {

constexpr int kScreenResolution = 96;  // SVG and PDF keep the screen's proportions of text to canvas
constexpr double kLargestImage = 256.0 * 1024 * 1024;  // pixels of a PNG that we still make

// Draws the document with `painter` on a white canvas of `size` device
// units, `scale` of them to a canvas unit.
void Draw(CMirvakView& view, QPainter& painter, QSize size, double scale)
{
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    CDC dc(&painter);
    dc.SetScale(scale);
    view.OnDraw(&dc);
}

// Writes the bytes that `write` puts out into the file `name` as a whole: into
// a file beside it, renamed over it only when everything was written. False
// with `reason` set when that failed; the file is then as it was.
bool WriteFileAtomically(const QString& name, const std::function<bool(QIODevice&)>& write, QString& reason)
{
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
        return false;
    }
    // A write that failed on the way shows in the file's error state.
    const bool written = write(file);
    if (!written || file.error() != QFileDevice::NoError) {
        if (reason.isEmpty())
            reason = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}

}  // namespace

ExportFormat ExportFormatOf(const std::string& path)
{
    const QString suffix = QFileInfo(QString::fromStdString(path)).suffix().toLower();
    if (suffix == u"png")
        return ExportFormat::png;
    if (suffix == u"svg")
        return ExportFormat::svg;
    if (suffix == u"pdf")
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
    if (options.highlight != nullptr)
        view.SetHighlight(*options.highlight);

    // The canvas as the texts of a picture measure it.
    CSize canvas;
    {
        QImage probe(1, 1, QImage::Format_RGB32);
        QPainter painter(&probe);
        CDC dc(&painter);
        canvas = view.GetCanvasSize(&dc);
    }
    const double scale = options.scale > 0 ? options.scale : 1.0;
    const QSize size(std::max(1, static_cast<int>(std::ceil(canvas.cx * scale))),
                     std::max(1, static_cast<int>(std::ceil(canvas.cy * scale))));
    if (format == ExportFormat::png && static_cast<double>(size.width()) * size.height() > kLargestImage)
        return fail(QStringLiteral("Die Zeichnung wäre mit %1 × %2 Bildpunkten zu groß für ein PNG-Bild; "
                                   "SVG oder PDF oder eine kleinere Auflösung wählen.")
                        .arg(size.width())
                        .arg(size.height()));

    QString reason;
    const bool done = WriteFileAtomically(name, [&](QIODevice& file) {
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
    }, reason);
    if (!done)
        return fail(reason);
    return true;
}
