#include "framework/Sprite.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// The device pixel nearest to a logical position, through `transform` on a
// device of pixel ratio `ratio`.
QPoint DevicePixel(const QTransform& transform, double ratio, int x, int y)
{
    // With no transform and a ratio of 1.5, position 3 maps to 4.5 and rounds to pixel 5.
    const QPointF at = transform.map(QPointF(x, y));
    return QPoint(static_cast<int>(std::lround(at.x() * ratio)), static_cast<int>(std::lround(at.y() * ratio)));
}

// The part of `image` from (fromX, fromY) drawn at (toX, toY) on a painter
// set to device pixels.
void PutPiece(QPainter* painter, const QImage& image, int fromX, int fromY, int toX, int toY, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    painter->drawImage(QRect(toX, toY, width, height), image, QRect(fromX, fromY, width, height));
}

// `count` pixels from `pixels` on set to `colour`, four at a time.
void Fill(uchar* pixels, int count, QRgb colour)
{
    using Four = QRgb __attribute__((vector_size(16)));
    const Four four{colour, colour, colour, colour};
    for (; count >= 4; count -= 4, pixels += sizeof four)
        std::memcpy(pixels, &four, sizeof four);
    for (; count > 0; --count, pixels += sizeof colour)
        std::memcpy(pixels, &colour, sizeof colour);
}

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

CSprite::Target::Target(CDC* dc) : m_painter(dc->GetPainter()), m_transform(m_painter->transform())
{
    const double ratio = m_painter->device()->devicePixelRatioF();
    m_painter->setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
}

CSprite::Target::~Target() { m_painter->setTransform(m_transform); }

void CSprite::Put(Target& on, int dx, int dy) const
{
    const QPoint at = DevicePixel(on.m_transform, m_ratio, m_area.left + dx, m_area.top + dy);
    PutPiece(on.m_painter, m_image, 0, 0, at.x(), at.y(), m_image.width(), m_image.height());
}

void CSprite::Put(CDC* dc, int dx, int dy) const
{
    Target on(dc);
    Put(on, dx, dy);
}

void CSprite::PutCut(CDC* dc, const CRect& to, int corner) const
{
    Target on(dc);
    PutCut(on, to, corner);
}

void CSprite::PutCut(Target& on, const CRect& to, int corner) const
{
    const QPoint from = DevicePixel(on.m_transform, m_ratio, to.left, to.top);
    const QPoint till = DevicePixel(on.m_transform, m_ratio, to.right, to.bottom);
    const int imageWidth = m_image.width();
    const int imageHeight = m_image.height();
    const int width = std::min(till.x() - from.x(), imageWidth);
    const int height = std::min(till.y() - from.y(), imageHeight);
    if (width <= 0 || height <= 0)
        return;
    const int cornerX = std::min(static_cast<int>(std::ceil(corner * m_scaleX * m_ratio)), width / 2);
    const int cornerY = std::min(static_cast<int>(std::ceil(corner * m_scaleY * m_ratio)), height / 2);
    const int x = from.x();
    const int y = from.y();
    QPainter* painter = on.m_painter;
    if (width == imageWidth && height == imageHeight) {
        PutPiece(painter, m_image, 0, 0, x, y, width, height);
        return;
    }
    // Only narrower, or only lower: two pieces do.
    if (height == imageHeight) {
        PutPiece(painter, m_image, 0, 0, x, y, width - cornerX, height);
        PutPiece(painter, m_image, imageWidth - cornerX, 0, x + width - cornerX, y, cornerX, height);
        return;
    }
    if (width == imageWidth) {
        PutPiece(painter, m_image, 0, 0, x, y, width, height - cornerY);
        PutPiece(painter, m_image, 0, imageHeight - cornerY, x, y + height - cornerY, width, cornerY);
        return;
    }
    PutPiece(painter, m_image, 0, 0, x, y, width - cornerX, height - cornerY);
    PutPiece(painter, m_image, imageWidth - cornerX, 0, x + width - cornerX, y, cornerX, height - cornerY);
    PutPiece(painter, m_image, 0, imageHeight - cornerY, x, y + height - cornerY, width - cornerX, cornerY);
    PutPiece(painter, m_image, imageWidth - cornerX, imageHeight - cornerY, x + width - cornerX,
             y + height - cornerY, cornerX, cornerY);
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

CLineSetter::CLineSetter(CDC* dc) : m_dc(dc)
{
    QImage* image = SettableImage(dc);
    if (image == nullptr)
        return;
    QPainter* painter = dc->GetPainter();
    const QTransform transform = painter->transform();
    m_shiftX = static_cast<int>(transform.dx());
    m_shiftY = static_cast<int>(transform.dy());
    m_colour = painter->pen().color().rgba();
    // Where it may set pixels: the image, or the rectangle it is clipped to.
    m_allowed = image->rect();
    if (painter->hasClipping())
        m_allowed &= painter->clipRegion().boundingRect().translated(m_shiftX, m_shiftY);
    m_bits = image->bits();
    m_bytesPerLine = image->bytesPerLine();
}

void CLineSetter::Put(CPoint from, CPoint to)
{
    if (m_bits == nullptr) {
        m_dc->MoveTo(from.x, from.y);
        m_dc->LineTo(to.x, to.y);
        return;
    }
    m_dc->MoveTo(to.x, to.y);
    const QRect& allowed = m_allowed;
    if (allowed.isEmpty())
        return;
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    // Only the steps that can fall in the image, however long the line.
    const double x0 = from.x + m_shiftX;
    const double y0 = from.y + m_shiftY;
    double first = 0;
    double last = steps;
    const auto keep = [&](double start, double delta, double low, double high) {
        // start + delta * i / steps within [low - 1, high + 1] for i in [first, last]
        if (delta == 0) {
            if (start < low - 1 || start > high + 1)
                last = -1;
            return;
        }
        double a = (low - 1 - start) * steps / delta;
        double b = (high + 1 - start) * steps / delta;
        if (a > b)
            std::swap(a, b);
        first = std::max(first, a);
        last = std::min(last, b);
    };
    keep(x0, dx, allowed.left(), allowed.right());
    keep(y0, dy, allowed.top(), allowed.bottom());
    const int begin = std::max(0, static_cast<int>(std::floor(first)) - 1);
    const int end = std::min(steps, static_cast<int>(std::ceil(last)) + 2);
    if (begin >= end)
        return;
    // Step by step along the longer axis; along the other, step i is at the
    // nearest pixel to d * i / steps, halves away from zero.
    const bool alongX = std::abs(dx) >= std::abs(dy);
    const int major = alongX ? dx : dy;
    const int minor = alongX ? dy : dx;
    const int majorStep = major < 0 ? -1 : 1;
    const int minorStep = minor < 0 ? -1 : 1;
    const int majorFrom = alongX ? from.x + m_shiftX : from.y + m_shiftY;
    const int minorFrom = alongX ? from.y + m_shiftY : from.x + m_shiftX;
    const int majorLow = alongX ? allowed.left() : allowed.top();
    const int majorHigh = alongX ? allowed.right() : allowed.bottom();
    const int minorLow = alongX ? allowed.top() : allowed.left();
    const int minorHigh = alongX ? allowed.bottom() : allowed.right();
    // Along the longer axis the steps in the allowed part are known exactly.
    const int lowStep = (majorLow - majorFrom) * majorStep;
    const int highStep = (majorHigh - majorFrom) * majorStep;
    const int firstStep = std::max(begin, std::min(lowStep, highStep));
    const int lastStep = std::min(end, std::max(lowStep, highStep) + 1);  // one past
    if (firstStep >= lastStep)
        return;
    // Step i is m pixels along the shorter axis for m = (2|minor| i + steps)
    // / (2 steps), rounded down: the steps from ceil((2m - 1) steps /
    // (2|minor|)) on. So the line is runs of steps, each on one row (or
    // column), set a run at a time.
    const std::int64_t twiceMinor = 2 * static_cast<std::int64_t>(std::abs(minor));
    const std::int64_t twiceSteps = 2 * static_cast<std::int64_t>(steps);
    const auto offsetAt = [&](std::int64_t i) { return (twiceMinor * i + steps) / twiceSteps; };
    const std::int64_t mFirst = offsetAt(firstStep);
    const std::int64_t mLast = offsetAt(lastStep - 1);
    // Where the run of offset m begins, ceil(n / twiceMinor) for n = (2m -
    // 1) steps, kept as the quotient and remainder of n + twiceMinor - 1
    // rounded down, from one run to the next without dividing.
    std::int64_t quotient = 0;
    std::int64_t remainder = 0;
    std::int64_t bigStep = 0;
    std::int64_t smallStep = 0;
    if (twiceMinor > 0) {
        const std::int64_t n = (2 * mFirst - 1) * steps + twiceMinor - 1;
        quotient = n / twiceMinor;
        remainder = n % twiceMinor;
        if (remainder < 0) {
            remainder += twiceMinor;
            --quotient;
        }
        bigStep = twiceSteps / twiceMinor;
        smallStep = twiceSteps % twiceMinor;
    }
    const auto nextRun = [&] {
        quotient += bigStep;
        remainder += smallStep;
        if (remainder >= twiceMinor) {
            remainder -= twiceMinor;
            ++quotient;
        }
    };
    // From one step to the next down or up a column, in the image's bytes.
    const qsizetype pixelStep = m_bytesPerLine * majorStep;
    for (std::int64_t m = mFirst; m <= mLast; ++m) {
        std::int64_t runBegin = firstStep;
        std::int64_t runEnd = lastStep;
        if (twiceMinor > 0) {
            runBegin = std::max<std::int64_t>(quotient, firstStep);
            nextRun();
            runEnd = std::min<std::int64_t>(quotient, lastStep);
        }
        const int b = minorFrom + minorStep * static_cast<int>(m);
        if (b < minorLow || b > minorHigh || runBegin >= runEnd)
            continue;
        const int count = static_cast<int>(runEnd - runBegin);
        const int a = majorFrom + majorStep * static_cast<int>(runBegin);
        if (alongX) {
            // A run along a row, from its left end.
            const int left = majorStep > 0 ? a : a - (count - 1);
            Fill(m_bits + b * m_bytesPerLine + static_cast<qsizetype>(left) * 4, count, m_colour);
            continue;
        }
        uchar* pixel = m_bits + a * m_bytesPerLine + static_cast<qsizetype>(b) * 4;
        for (int i = 0; i < count; ++i, pixel += pixelStep)
            *reinterpret_cast<QRgb*>(pixel) = m_colour;
    }
}

void PutLine(CDC* dc, CPoint from, CPoint to) { CLineSetter(dc).Put(from, to); }
