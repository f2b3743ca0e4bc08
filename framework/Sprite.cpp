/*
 * Draws a thing once into an image and then copies it pixel for pixel, and draws thin lines by
 * writing straight into an image's memory. A sprite depends on the scale, pixel ratio and font it
 * was made with: Suits tells whether a device context can take one at all, and Fits whether this
 * one matches. Both are to be asked before Put or PutCut, which do not check again. PutLine is
 * separate: it writes pixels itself when SettableImage allows it, and otherwise leaves the line to
 * the device context.
 */
#include "framework/Sprite.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The device pixel nearest to a logical position, through `transform` on a
// device of pixel ratio `ratio`.
QPoint DevicePixel(const QTransform& transform, double ratio, int x, int y)
{
    // With no transform and a ratio of 1.5, position 3 maps to 4.5 and rounds to pixel 5.
    const QPointF at = transform.map(QPointF(x, y));
    return QPoint(static_cast<int>(std::lround(at.x() * ratio)), static_cast<int>(std::lround(at.y() * ratio)));
}

// Draws parts of an image with its pixels on the device's pixels one to
// one: the painter set to device pixels for the time of it.
class DevicePixels {
public:
    DevicePixels(QPainter* painter, double ratio) : m_painter(painter), m_transform(painter->transform())
    {
        // Qt multiplies by the device's pixel ratio on its own; the inverse scale cancels that, so
        // one unit is one pixel and the former translation no longer counts.
        m_painter->setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    }
    // Restores the caller's transform however the scope is left.
    ~DevicePixels() { m_painter->setTransform(m_transform); }
    DevicePixels(const DevicePixels&) = delete;
    DevicePixels& operator=(const DevicePixels&) = delete;

    void Put(const QImage& image, int fromX, int fromY, int toX, int toY, int width, int height)
    {
        if (width <= 0 || height <= 0)
            return;
        // Source and target have the same size in pixels, so nothing is scaled or smoothed.
        m_painter->drawImage(QRect(toX, toY, width, height), image, QRect(fromX, fromY, width, height));
    }

private:
    QPainter* m_painter;
    QTransform m_transform;
};

}  // namespace

bool CSprite::Suits(const CDC* dc)
{
    // Copying pixels makes sense on a raster device alone: a printer or another paint engine does
    // not work on these pixels, and a window-to-viewport transform would not show in the painter's
    // own transform.
    const QPainter* painter = dc != nullptr ? dc->GetPainter() : nullptr;
    if (painter == nullptr || !painter->isActive() || dc->IsPrinting() || painter->paintEngine() == nullptr ||
        painter->paintEngine()->type() != QPaintEngine::Raster || painter->viewTransformEnabled())
        return false;
    const QTransform transform = painter->transform();
    // Rotation and shearing are ruled out by the type, mirroring by the signs, so the two factors
    // and the shift describe the whole transform.
    return transform.type() <= QTransform::TxScale && transform.m11() > 0 && transform.m22() > 0;
}

CSprite::CSprite(CDC* dc, const CRect& area, const std::function<void(CDC*)>& draw) : m_area(area)
{
    // The painter is used without a test, so Suits must have accepted the device context. Scale,
    // ratio and font are stored here for Fits to compare.
    QPainter* painter = dc->GetPainter();
    const QTransform transform = painter->transform();
    m_scaleX = transform.m11();
    m_scaleY = transform.m22();
    m_ratio = painter->device()->devicePixelRatioF();
    m_font = painter->font();
    const double unitX = m_scaleX * m_ratio;
    const double unitY = m_scaleY * m_ratio;
    // Rounded up so that a partly covered last pixel has room: 33 units at 1.25 make 41.25, hence
    // 42 pixels. At least 1 keeps an empty area from giving a null image.
    const int width = std::max(1, static_cast<int>(std::ceil(area.Width() * unitX)));
    const int height = std::max(1, static_cast<int>(std::ceil(area.Height() * unitY)));
    m_image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    if (m_image.isNull())
        return;  // out of memory: the thing is drawn itself
    // Drawn as on the device: its pixel ratio, and texts as large.
    QPaintDevice* device = painter->device();
    // Once the image has this ratio its painter applies it, so the scale set below must hold the
    // transform's factors alone.
    m_image.setDevicePixelRatio(m_ratio);
    // Font sizes in points depend on the resolution, which the image keeps in dots per metre: 96
    // per inch become 3780.
    m_image.setDotsPerMeterX(static_cast<int>(std::lround(device->logicalDpiX() / 0.0254)));
    m_image.setDotsPerMeterY(static_cast<int>(std::lround(device->logicalDpiY() / 0.0254)));
    // A new image has undefined contents; the pixels that the drawing leaves out have to stay
    // see-through.
    m_image.fill(Qt::transparent);
    QPainter on(&m_image);
    on.setFont(m_font);
    on.scale(m_scaleX, m_scaleY);
    // Applied after the scale, so it counts in logical units and brings the area's top left corner
    // to pixel (0, 0).
    on.translate(-area.left, -area.top);
    // The device context paints through the local painter, so the callback must not keep it beyond
    // the call.
    CDC sprite(&on, dc->GetAttributeDevice());
    draw(&sprite);
}

bool CSprite::Fits(const CDC* dc) const
{
    if (IsNull() || !Suits(dc))
        return false;
    const QPainter* painter = dc->GetPainter();
    const QTransform transform = painter->transform();
    // Compared exactly, because the stored pixels are never rescaled. The shift may differ, since
    // it only changes where they go.
    return transform.m11() == m_scaleX && transform.m22() == m_scaleY &&
           painter->device()->devicePixelRatioF() == m_ratio && painter->font() == m_font;
}

void CSprite::Put(CDC* dc, int dx, int dy) const
{
    QPainter* painter = dc->GetPainter();
    // The offset is added in logical units before rounding, so the sprite lands on whole pixels
    // without blurring.
    const QPoint at = DevicePixel(painter->transform(), m_ratio, m_area.left + dx, m_area.top + dy);
    DevicePixels pixels(painter, m_ratio);
    pixels.Put(m_image, 0, 0, at.x(), at.y(), m_image.width(), m_image.height());
}

void CSprite::PutCut(CDC* dc, const CRect& to, int corner) const
{
    QPainter* painter = dc->GetPainter();
    const QTransform transform = painter->transform();
    // Both corners are rounded separately and the size is their difference, so neighbouring
    // rectangles that share an edge meet without a gap or overlap.
    const QPoint from = DevicePixel(transform, m_ratio, to.left, to.top);
    const QPoint till = DevicePixel(transform, m_ratio, to.right, to.bottom);
    const int imageWidth = m_image.width();
    const int imageHeight = m_image.height();
    // The image is cut but never stretched: a target larger than the image gets the image's own
    // size.
    const int width = std::min(till.x() - from.x(), imageWidth);
    const int height = std::min(till.y() - from.y(), imageHeight);
    if (width <= 0 || height <= 0)
        return;
    // The corner is turned into device pixels and held to half the target, so the near side keeps
    // at least as much room as the far one.
    const int cornerX = std::min(static_cast<int>(std::ceil(corner * m_scaleX * m_ratio)), width / 2);
    const int cornerY = std::min(static_cast<int>(std::ceil(corner * m_scaleY * m_ratio)), height / 2);
    const int x = from.x();
    const int y = from.y();
    DevicePixels pixels(painter, m_ratio);
    if (width == imageWidth && height == imageHeight) {
        pixels.Put(m_image, 0, 0, x, y, width, height);
        return;
    }
    // Only narrower, or only lower: two pieces do.
    if (height == imageHeight) {
        // The strip before the far edge is left out. An image 100 wide put into 60 with a corner
        // of 8 shows its columns 0 to 51, then 92 to 99 from x + 52 on. A corner of 0 makes the
        // second piece empty, and Put skips it.
        pixels.Put(m_image, 0, 0, x, y, width - cornerX, height);
        pixels.Put(m_image, imageWidth - cornerX, 0, x + width - cornerX, y, cornerX, height);
        return;
    }
    if (width == imageWidth) {
        pixels.Put(m_image, 0, 0, x, y, width, height - cornerY);
        pixels.Put(m_image, 0, imageHeight - cornerY, x, y + height - cornerY, width, cornerY);
        return;
    }
    // Smaller both ways, the image gives four pieces, each taken from its own corner, so the far
    // edges and their corners stay whole while the middle is lost.
    pixels.Put(m_image, 0, 0, x, y, width - cornerX, height - cornerY);
    pixels.Put(m_image, imageWidth - cornerX, 0, x + width - cornerX, y, cornerX, height - cornerY);
    pixels.Put(m_image, 0, imageHeight - cornerY, x, y + height - cornerY, width - cornerX, cornerY);
    pixels.Put(m_image, imageWidth - cornerX, imageHeight - cornerY, x + width - cornerX, y + height - cornerY,
               cornerX, cornerY);
}

namespace {

// The image `dc` paints on, if its pixels can be set straight.
QImage* SettableImage(const CDC* dc)
{
    QPainter* painter = dc != nullptr ? dc->GetPainter() : nullptr;
    // Suits is asked first, as it also rules out a null painter. A clip of several rectangles,
    // smoothing or another composition mode would need more than plainly setting pixels.
    if (!CSprite::Suits(dc) || painter->device()->devType() != QInternal::Image ||
        (painter->hasClipping() && painter->clipRegion().rectCount() > 1) ||
        painter->testRenderHint(QPainter::Antialiasing) ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    // The cast relies on the device type tested above.
    auto* image = static_cast<QImage*>(painter->device());
    const QImage::Format format = image->format();
    // These formats take four bytes a pixel and hold an opaque colour alike. The image must also
    // be the sole holder of its pixels, because bits() would otherwise copy them first.
    if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
         format != QImage::Format_ARGB32_Premultiplied) ||
        image->devicePixelRatio() != 1 || !image->isDetached())
        return nullptr;
    // A solid, opaque pen at most one wide is what single pixels can stand for; a see-through
    // colour would need blending.
    const QPen pen = painter->pen();
    if (pen.style() != Qt::SolidLine || pen.widthF() > 1 || pen.brush().style() != Qt::SolidPattern ||
        pen.color().alpha() != 255)
        return nullptr;
    const QTransform transform = painter->transform();
    // A shift by whole pixels keeps the line's integer coordinates exact; scaling or half pixels
    // would not.
    if (transform.type() > QTransform::TxTranslate || transform.dx() != std::round(transform.dx()) ||
        transform.dy() != std::round(transform.dy()))
        return nullptr;
    return image;
}

}  // namespace

void PutLine(CDC* dc, CPoint from, CPoint to)
{
    QImage* image = SettableImage(dc);
    if (image == nullptr) {
        dc->MoveTo(from.x, from.y);
        dc->LineTo(to.x, to.y);
        return;
    }
    // Moves the current position to the end, as drawing with LineTo would, so a following line can
    // join on. It is done before the early returns, so a line wholly outside moves it too.
    dc->MoveTo(to.x, to.y);
    QPainter* painter = dc->GetPainter();
    const QTransform transform = painter->transform();
    const int shiftX = static_cast<int>(transform.dx());
    const int shiftY = static_cast<int>(transform.dy());
    const QRgb colour = painter->pen().color().rgba();
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    // One pixel is set per step along the longer axis, and the end point itself is not set.
    const int steps = std::max(std::abs(dx), std::abs(dy));
    // Where it may set pixels: the image, or the rectangle it is clipped to.
    QRect allowed = image->rect();
    // The clip region is in logical coordinates and has to be shifted to match the image's pixels.
    if (painter->hasClipping())
        allowed &= painter->clipRegion().boundingRect().translated(shiftX, shiftY);
    if (allowed.isEmpty())
        return;
    uchar* const bits = image->bits();
    // Taken from the image and not from its width, since a line of pixels may be padded.
    const qsizetype line = image->bytesPerLine();
    // Only the steps that can fall in the image, however long the line.
    const double x0 = from.x + shiftX;
    // Held as doubles, so the products in keep do not overflow an int.
    const double y0 = from.y + shiftY;
    double first = 0;
    double last = steps;
    const auto keep = [&](double start, double delta, double low, double high) {
        // start + delta * i / steps within [low - 1, high + 1] for i in [first, last]
        if (delta == 0) {
            // Off the image on an axis without movement, at most step 0 is left, and the later
            // tests turn its pixel down.
            if (start < low - 1 || start > high + 1)
                last = -1;
            return;
        }
        // Solves the range for i at both limits. From 10 by -20 in 20 steps within 0 to 99, the
        // limits give 11 and -90; the negative direction puts them in reverse, hence the swap, and
        // last becomes 11.
        double a = (low - 1 - start) * steps / delta;
        double b = (high + 1 - start) * steps / delta;
        if (a > b)
            std::swap(a, b);
        first = std::max(first, a);
        last = std::min(last, b);
    };
    keep(x0, dx, allowed.left(), allowed.right());
    keep(y0, dy, allowed.top(), allowed.bottom());
    // The extra steps on both sides make up for rounding in the doubles; the exact limits below
    // trim them again.
    const int begin = std::max(0, static_cast<int>(std::floor(first)) - 1);
    const int end = std::min(steps, static_cast<int>(std::ceil(last)) + 2);
    // A line of no length has 0 steps and ends here, so the divisions by twice further down never
    // meet a zero.
    if (begin >= end)
        return;
    // Step by step along the longer axis; along the other, the nearest pixel
    // to d * i / steps, halves away from zero, kept as a whole part and a
    // remainder of twice the numerator.
    const bool alongX = std::abs(dx) >= std::abs(dy);
    // From here on one loop serves both directions, with x and y swapped for steep lines. On a tie
    // x is the longer axis.
    const int major = alongX ? dx : dy;
    const int minor = alongX ? dy : dx;
    const int majorStep = major < 0 ? -1 : 1;
    const int minorStep = minor < 0 ? -1 : 1;
    const int majorFrom = alongX ? from.x + shiftX : from.y + shiftY;
    const int minorFrom = alongX ? from.y + shiftY : from.x + shiftX;
    const int majorLow = alongX ? allowed.left() : allowed.top();
    const int majorHigh = alongX ? allowed.right() : allowed.bottom();
    const int minorLow = alongX ? allowed.top() : allowed.left();
    const int minorHigh = alongX ? allowed.bottom() : allowed.right();
    // Along the longer axis the steps in the allowed part are known exactly.
    int firstStep = begin;
    int lastStep = end;  // one past
    // The signed distance to each edge is a step number. From 10 going left, with edges at 0 and
    // 99, the steps are 10 and -89, so steps 0 to 10 remain.
    const int lowStep = (majorLow - majorFrom) * majorStep;
    const int highStep = (majorHigh - majorFrom) * majorStep;
    firstStep = std::max(firstStep, std::min(lowStep, highStep));
    lastStep = std::min(lastStep, std::max(lowStep, highStep) + 1);
    if (firstStep >= lastStep)
        return;
    const std::int64_t twice = 2 * static_cast<std::int64_t>(steps);
    const std::int64_t add = 2 * static_cast<std::int64_t>(std::abs(minor));
    const std::int64_t twiceNumerator = add * firstStep + steps;  // 2|minor|i + steps
    std::int64_t whole = twiceNumerator / twice;
    std::int64_t rest = twiceNumerator % twice;
    for (int i = firstStep, a = majorFrom + majorStep * firstStep; i < lastStep; ++i, a += majorStep) {
        const int b = minorFrom + minorStep * static_cast<int>(whole);
        // Only the longer axis has exact step limits, so the shorter one is tested for each pixel;
        // without this a write could land outside the allowed rectangle.
        if (b >= minorLow && b <= minorHigh) {
            const int x = alongX ? a : b;
            const int y = alongX ? b : a;
            *reinterpret_cast<QRgb*>(bits + y * line + static_cast<qsizetype>(x) * 4) = colour;
        }
        rest += add;
        // The shorter side is never longer than steps, so add is at most twice and this runs at
        // most once per step.
        while (rest >= twice) {
            rest -= twice;
            ++whole;
        }
    }
}
