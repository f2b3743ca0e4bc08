/*
 * Keeps two equally sized images, a ground and a frame, and turns one animation frame into the
 * next by copying ground pixels back and drawing over them. Reset must succeed before Next or Put
 * has any effect, since both return at once while the frame is null. Next changes only the frame,
 * so the ground stays good for later restores.
 */
#include "framework/AnimationFrame.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

#include <cmath>
#include <cstring>

namespace {

// The pixels of an image at `ratio` that `area`, in logical pixels, covers.
QRect Pixels(const QRect& area, double ratio)
{
    if (ratio == 1)
        return area;
    const int left = static_cast<int>(std::floor(area.left() * ratio));
    const int top = static_cast<int>(std::floor(area.top() * ratio));
    // QRect::right() is the last column inside, hence the + 1. Rounding outward takes in pixels
    // only partly covered: at ratio 1.5, columns 1 to 3 give floor(1.5) = 1 and ceil(6) = 6, so
    // pixels 1 to 5.
    const int right = static_cast<int>(std::ceil((area.right() + 1) * ratio));
    const int bottom = static_cast<int>(std::ceil((area.bottom() + 1) * ratio));
    return QRect(left, top, right - left, bottom - top);
}

// `from`'s pixels of `area` copied into `to` as they are.
void Copy(const QImage& from, QImage& to, const QRect& pixels)
{
    // Clipping to both images keeps the raw row copies below within their buffers, even for areas
    // reaching past the edge.
    const QRect area = pixels & from.rect() & to.rect();
    if (area.isEmpty())
        return;
    // Format_RGB32 takes four bytes a pixel.
    const auto bytes = static_cast<std::size_t>(area.width()) * 4;
    const qsizetype fromLine = from.bytesPerLine();
    const qsizetype toLine = to.bytesPerLine();
    const uchar* source = from.constBits() + area.top() * fromLine + static_cast<qsizetype>(area.left()) * 4;
    uchar* target = to.bits() + area.top() * toLine + static_cast<qsizetype>(area.left()) * 4;
    for (int y = area.top(); y <= area.bottom(); ++y, source += fromLine, target += toLine)
        std::memcpy(target, source, bytes);
}

}  // namespace

void CAnimationFrame::Reset(const QPaintDevice& device, const Drawing& ground, const Drawing& moving)
{
    const QSize size(device.width(), device.height());
    const double ratio = device.devicePixelRatioF();
    const QSize pixels(static_cast<int>(std::ceil(size.width() * ratio)), static_cast<int>(std::ceil(size.height() * ratio)));
    const int dotsX = static_cast<int>(std::lround(device.logicalDpiX() / 0.0254));
    const int dotsY = static_cast<int>(std::lround(device.logicalDpiY() / 0.0254));
    // The pixels of the last start kept where they fit: a view scrolled in
    // the middle of an animation starts afresh frame after frame.
    if (IsNull() || m_ground.size() != pixels || m_ratio != ratio || m_ground.dotsPerMeterX() != dotsX ||
        m_ground.dotsPerMeterY() != dotsY) {
        Clear();
        m_ground = QImage(pixels, QImage::Format_RGB32);
        m_frame = QImage(pixels, QImage::Format_RGB32);
        if (m_ground.isNull() || m_frame.isNull()) {
            // Drops both images if either failed, because IsNull looks at the frame alone.
            Clear();
            return;
        }
        for (QImage* image : {&m_ground, &m_frame}) {
            image->setDevicePixelRatio(ratio);
            // Texts as large as on the device.
            image->setDotsPerMeterX(dotsX);
            image->setDotsPerMeterY(dotsY);
        }
        m_size = size;
        m_ratio = ratio;
    }
    m_ground.fill(Qt::white);
    {
        QPainter painter(&m_ground);
        ground(painter);
    }
    // Overwrites whatever an earlier animation left in a reused frame.
    Copy(m_ground, m_frame, m_ground.rect());
    QPainter painter(&m_frame);
    moving(painter);
}

void CAnimationFrame::Next(std::span<const QRect> areas, const Drawing& moving)
{
    if (IsNull())
        return;
    // All areas are restored before anything is drawn, so overlapping ones cannot erase new
    // drawing.
    for (const QRect& area : areas)
        Copy(m_ground, m_frame, Pixels(area, m_ratio));
    QPainter painter(&m_frame);
    moving(painter);
}

void CAnimationFrame::Put(QPainter& painter, std::span<const QRect> areas) const
{
    if (IsNull())
        return;
    const QTransform transform = painter.transform();
    // The areas are already in device coordinates; a scroll offset or zoom would shift them.
    painter.resetTransform();
    for (const QRect& area : areas)
        painter.drawImage(QRectF(area), m_frame, QRectF(Pixels(area, m_ratio)));
    painter.setTransform(transform);
}

void CAnimationFrame::Clear()
{
    m_ground = QImage();
    m_frame = QImage();
    m_size = QSize();
    m_ratio = 1;
}
