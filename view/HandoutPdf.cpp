/*
 * Writes a PDF into a byte array through one painter that stays active from the constructor to
 * Finish. Callers measure with TextHeight and PictureSize, draw at positions they choose and call
 * NewPage themselves; nothing here flows on to a next page. The drawing methods save and restore
 * the painter, so a font or pen set for one call does not reach the next. Finish ends the painter
 * and comes last.
 */
#include "view/HandoutPdf.h"

#include <QCoreApplication>
#include <QMarginsF>
#include <QPageSize>

#include <algorithm>
#include <cmath>

#include "app/TreePicture.h"
#include "framework/DC.h"
#include "view/PictureDrawing.h"

namespace {

// The margin of every page, in millimetres.
constexpr double kMarginMillimetres = 15;
// The size of the keys in a picture at its scale of 1, in points.
constexpr double kPicturePoints = 9;

}  // namespace

CHandoutPdf::CHandoutPdf(QPageLayout::Orientation orientation, const QString& title) : m_buffer(&m_bytes)
{
    // The buffer is open before the writer gets it. Resolution and page layout come before the
    // size is read below, since that depends on both.
    m_buffer.open(QIODevice::WriteOnly);
    m_writer = std::make_unique<QPdfWriter>(&m_buffer);
    m_writer->setResolution(kResolution);
    m_writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation,
                                        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres,
                                                  kMarginMillimetres),
                                        QPageLayout::Millimeter));
    m_writer->setTitle(title);
    m_writer->setCreator(QStringLiteral("Mirvak"));
    m_painter.begin(m_writer.get());
    // The origin lies at the corner of the margins, so the area starts at 0, 0. Upright A4 leaves
    // 210 - 30 = 180 mm across, about 680 units.
    m_area = QRect(0, 0, m_writer->width(), m_writer->height());
}

CHandoutPdf::~CHandoutPdf()
{
    // The painter must end while its writer still exists; after a successful Finish it is inactive
    // already.
    if (m_painter.isActive())
        m_painter.end();
}

void CHandoutPdf::NewPage()
{
    m_writer->newPage();
    ++m_pages;
}

QFont CHandoutPdf::FontOf(double points, bool bold) const
{
    QFont font = m_painter.font();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

int CHandoutPdf::TextHeight(const QString& text, int width, double points, bool bold)
{
    m_painter.save();
    m_painter.setFont(FontOf(points, bold));
    // The box is far taller than a page, so the width alone limits the text. Text wraps the same
    // way in the same font, so this height matches what it draws.
    const QRect bounds = m_painter.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap | Qt::AlignLeft, text);
    m_painter.restore();
    return bounds.height();
}

int CHandoutPdf::Text(const QString& text, int left, int top, int width, double points, bool bold,
                      Qt::Alignment alignment, const QColor& colour)
{
    m_painter.save();
    m_painter.setFont(FontOf(points, bold));
    m_painter.setPen(colour);
    QRect drawn;
    m_painter.drawText(QRect(left, top, width, 100000), static_cast<int>(Qt::TextWordWrap | alignment), text, &drawn);
    m_painter.restore();
    return drawn.height();
}

void CHandoutPdf::Rule(int left, int right, int y, const QColor& colour)
{
    m_painter.save();
    m_painter.setPen(QPen(colour, 1));
    m_painter.drawLine(left, y, right, y);
    m_painter.restore();
}

void CHandoutPdf::Frame(const QRect& frame, const QString& label)
{
    m_painter.save();
    m_painter.setPen(QPen(QColor(170, 170, 170), 1, Qt::DashLine));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(frame);
    m_painter.restore();
    Text(label, frame.left() + 6, frame.top() + 4, frame.width() - 12, 8, false, Qt::AlignLeft, QColor(130, 130, 130));
}

QSize CHandoutPdf::PictureSize(const TreePicture& picture, const QSize& area, double most, double* scale)
{
    m_painter.save();
    m_painter.setFont(FontOf(kPicturePoints, false));
    QSize size;
    {
        CDC dc(&m_painter);
        const CPictureDrawing drawing(picture, &dc);
        const double fit = drawing.FitScale(CSize{area.width(), area.height()}, most);
        if (scale != nullptr)
            *scale = fit;
        // An empty picture leaves the size invalid (-1, -1), though `scale` has been set. Rounding
        // up keeps a part of a unit: 200.3 becomes 201.
        if (!drawing.Empty())
            size = QSize(static_cast<int>(std::ceil(drawing.Size().cx * fit)),
                         static_cast<int>(std::ceil(drawing.Size().cy * fit)));
    }
    m_painter.restore();
    return size;
}

QRect CHandoutPdf::Picture(const TreePicture& picture, const QRect& area, double most, bool middle)
{
    m_painter.save();
    m_painter.setFont(FontOf(kPicturePoints, false));
    QRect drawn;
    {
        CDC dc(&m_painter);
        const CPictureDrawing drawing(picture, &dc);
        if (!drawing.Empty()) {
            const double scale = drawing.FitScale(CSize{area.width(), area.height()}, most);
            const int width = static_cast<int>(std::ceil(drawing.Size().cx * scale));
            const int height = static_cast<int>(std::ceil(drawing.Size().cy * scale));
            // An area 680 wide and a picture 500 wide give 90 on the left. Rounding up can make
            // the picture a unit wider than the area; the 0 then keeps its left edge on the
            // area's.
            const int left = area.left() + std::max(0, (area.width() - width) / 2);
            const int top = area.top() + (middle ? std::max(0, (area.height() - height) / 2) : 0);
            drawing.Draw(&dc, CPoint{left, top}, scale);
            drawn = QRect(left, top, width, height);
        }
    }
    m_painter.restore();
    // Still null means that the picture was empty; the note drawn for it is not counted in the
    // rectangle returned.
    if (drawn.isNull())
        Text(QCoreApplication::translate("HandoutPdf", "(der leere Baum)"), area.left(), area.top() + (middle ? area.height() / 2 : 0),
             area.width(), 10, false, Qt::AlignHCenter, QColor(110, 110, 110));
    return drawn;
}

bool CHandoutPdf::Finish(QByteArray& bytes)
{
    // On failure `bytes` stays as it was.
    if (!m_painter.end())
        return false;
    m_buffer.close();
    bytes = m_bytes;
    return true;
}
