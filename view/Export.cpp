#include "view/Export.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "app/MirvakDoc.h"
#include "framework/DC.h"
#include "framework/core/File.h"
#include "view/MirvakView.h"

namespace {

constexpr int kScreenResolution = 96;  // SVG and PDF keep the screen's proportions of text to canvas

// Draws the document with `painter` on a white canvas.
void Draw(CMirvakView& view, QPainter& painter)
{
    painter.fillRect(QRect(0, 0, CMirvakView::kCanvas, CMirvakView::kCanvas), Qt::white);
    CDC dc(&painter);
    view.OnDraw(&dc);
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

bool ExportDrawing(CMirvakDoc& document, const std::string& path, std::string& error)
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

    // Drawn into memory first, then written in one piece as a save writes
    // its file, so that a failed export leaves the file there as it was.
    QByteArray bytes;
    QBuffer file(&bytes);
    file.open(QIODevice::WriteOnly);

    bool written = true;
    switch (format) {
    case ExportFormat::png: {
        QImage image(CMirvakView::kCanvas, CMirvakView::kCanvas, QImage::Format_RGB32);
        QPainter painter(&image);
        Draw(view, painter);
        painter.end();
        written = image.save(&file, "PNG");
        break;
    }
    case ExportFormat::svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(QSize(CMirvakView::kCanvas, CMirvakView::kCanvas));
        svg.setViewBox(QRect(0, 0, CMirvakView::kCanvas, CMirvakView::kCanvas));
        svg.setResolution(kScreenResolution);
        svg.setTitle(QStringLiteral("B-Baum"));
        QPainter painter(&svg);
        Draw(view, painter);
        written = painter.end();
        break;
    }
    case ExportFormat::pdf: {
        QPdfWriter pdf(&file);
        pdf.setResolution(kScreenResolution);
        const double side = CMirvakView::kCanvas * 72.0 / kScreenResolution;
        pdf.setPageSize(QPageSize(QSizeF(side, side), QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle(QStringLiteral("B-Baum"));
        QPainter painter(&pdf);
        Draw(view, painter);
        written = painter.end();
        break;
    }
    case ExportFormat::unknown:
        break;
    }
    if (!written)
        return fail(QStringLiteral("Die Zeichnung konnte nicht erzeugt werden."));
    return AfxWriteWholeFile(path, bytes.constData(), static_cast<std::size_t>(bytes.size()), error);
}
