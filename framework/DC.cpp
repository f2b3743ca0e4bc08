#include "framework/DC.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <map>
#include <tuple>
#include <unordered_map>

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>
#include <QStaticText>
#include <QWidget>
#include <QString>

CDC::CDC(QPainter* painter, QPaintDevice* attribute, bool printing)
    : m_painter(painter), m_attribute(attribute != nullptr ? attribute : painter->device()), m_bPrinting(printing)
{
    m_painter->setPen(QPen(Qt::black, 0));
    m_painter->setBrush(Qt::white);
    m_painter->setBackgroundMode(Qt::TransparentMode);
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setRenderHint(QPainter::TextAntialiasing, true);
}

const QFontMetrics& CDC::Metrics() const
{
    if (!m_metrics || m_painter->font() != m_metricsFont) {
        m_metricsFont = m_painter->font();
        m_metrics.emplace(m_metricsFont, m_attribute);
        m_widths = nullptr;
        m_laidOut = nullptr;
    }
    return *m_metrics;
}

std::unordered_map<std::string, int>& CDC::Widths() const
{
    // Texts are measured once per font and device resolution: a view
    // repaints the same labels on every paint.
    static std::map<QString, std::unordered_map<std::string, int>> cache;
    const QFontMetrics& metrics = Metrics();
    static_cast<void>(metrics);
    if (m_widths == nullptr) {
        const QString key = m_metricsFont.key() + u'@' + QString::number(m_attribute->logicalDpiX());
        m_widths = &cache[key];
        if (m_widths->size() > 200000)
            m_widths->clear();
    }
    return *m_widths;
}

CDC::TextLayouts& CDC::LaidOut() const
{
    // Kept for the program's life and never destroyed: laid-out texts hold
    // on to fonts, which must not be let go after the application has gone.
    static auto* const cache = new std::map<QString, TextLayouts>;
    Metrics();
    if (m_laidOut == nullptr) {
        const QString key = m_metricsFont.key() + u'@' + QString::number(m_attribute->logicalDpiX());
        m_laidOut = &(*cache)[key];
        m_laidOut->ascent = QFontMetricsF(m_metricsFont, m_attribute).ascent();
    }
    return *m_laidOut;
}

int CDC::TextWidth(std::string_view text) const
{
    std::unordered_map<std::string, int>& widths = Widths();
    const auto [it, added] = widths.try_emplace(std::string(text), 0);
    if (added)
        it->second = Metrics().horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    return it->second;
}

CSize CDC::GetTextExtent(const char* text, int length) const
{
    const QFontMetrics& metrics = Metrics();
    return CSize{TextWidth(std::string_view(text, static_cast<std::size_t>(length))), metrics.height()};
}

namespace {

// The pattern of a dashed or dotted one-unit pen, as the platform draws it:
// on so many pixels, off so many, repeated.
struct DashPattern {
    int on;
    int off;
};
DashPattern PatternOf(int style) { return style == PS_DOT ? DashPattern{1, 2} : DashPattern{4, 2}; }

// A brush that paints that pattern in `color` along a row (or, `vertical`,
// down a column), its first pixel on at the brush origin.
const QBrush& DashBrush(int style, QRgb color, bool vertical)
{
    static std::map<std::tuple<int, QRgb, bool>, QBrush> brushes;
    const auto key = std::make_tuple(style, color, vertical);
    if (auto it = brushes.find(key); it != brushes.end())
        return it->second;
    if (brushes.size() > 64)
        brushes.clear();
    const DashPattern pattern = PatternOf(style);
    const int period = pattern.on + pattern.off;
    QImage tile(vertical ? 1 : period, vertical ? period : 1, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    for (int i = 0; i < pattern.on; ++i)
        tile.setPixel(vertical ? 0 : i, vertical ? i : 0, color);
    return brushes.emplace(key, QBrush(tile)).first->second;
}

}  // namespace

bool CDC::Rectangle(int left, int top, int right, int bottom)
{
    // A one-unit pen covers left..right-1 and top..bottom-1, as the platform
    // draws it.
    const QTransform transform = m_painter->transform();
    const bool raster = m_painter->paintEngine() != nullptr && m_painter->paintEngine()->type() == QPaintEngine::Raster;
    if (!raster || m_painter->device()->devicePixelRatioF() != 1.0 || m_penWidth > 1 ||
        transform.type() > QTransform::TxScale || right - left < 1 || bottom - top < 1) {
        m_painter->drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
        return true;
    }
    // On a raster device, where the corners fall on whole pixels, the
    // outline and the inside are filled as pixel rows and columns, which is
    // many times faster than stroking the outline and gives the same pixels.
    const QPointF a = transform.map(QPointF(left, top));
    const QPointF b = transform.map(QPointF(right - 1, bottom - 1));
    const auto whole = [](double v) { return std::abs(v - std::round(v)) < 1e-9; };
    if (!whole(a.x()) || !whole(a.y()) || !whole(b.x()) || !whole(b.y())) {
        m_painter->drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
        return true;
    }
    const int x0 = static_cast<int>(std::round(std::min(a.x(), b.x())));
    const int x1 = static_cast<int>(std::round(std::max(a.x(), b.x())));
    const int y0 = static_cast<int>(std::round(std::min(a.y(), b.y())));
    const int y1 = static_cast<int>(std::round(std::max(a.y(), b.y())));
    m_painter->resetTransform();
    if (m_painter->brush().style() != Qt::NoBrush && x1 - x0 > 1 && y1 - y0 > 1)
        m_painter->fillRect(QRect(x0 + 1, y0 + 1, x1 - x0 - 1, y1 - y0 - 1), m_painter->brush());
    const QPen pen = m_painter->pen();
    if (pen.style() == Qt::SolidLine) {
        const QColor color = pen.color();
        m_painter->fillRect(QRect(x0, y0, x1 - x0 + 1, 1), color);
        m_painter->fillRect(QRect(x0, y1, x1 - x0 + 1, 1), color);
        m_painter->fillRect(QRect(x0, y0, 1, y1 - y0 + 1), color);
        m_painter->fillRect(QRect(x1, y0, 1, y1 - y0 + 1), color);
    } else if (pen.style() != Qt::NoPen) {
        // Each side dashed from its top or left end.
        const int style = pen.style() == Qt::DotLine ? PS_DOT : PS_DASH;
        const QRgb color = pen.color().rgba();
        const QPoint origin = m_painter->brushOrigin();
        const auto side = [&](const QRect& run, bool vertical) {
            m_painter->setBrushOrigin(run.topLeft());
            m_painter->fillRect(run, DashBrush(style, color, vertical));
        };
        side(QRect(x0, y0, x1 - x0 + 1, 1), false);
        side(QRect(x0, y1, x1 - x0 + 1, 1), false);
        side(QRect(x0, y0, 1, y1 - y0 + 1), true);
        side(QRect(x1, y0, 1, y1 - y0 + 1), true);
        m_painter->setBrushOrigin(origin);
    }
    m_painter->setTransform(transform);
    return true;
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    m_painter->fillRect(QRect(x, y, cx, cy), QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
}

CPoint CDC::MoveTo(int x, int y)
{
    const CPoint previous = m_current;
    m_current = CPoint{x, y};
    return previous;
}

bool CDC::LineTo(int x, int y)
{
    const int dx = x - m_current.x;
    const int dy = y - m_current.y;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    if (steps > 0) {
        // Stop one step short of the end, which the platform leaves undrawn.
        const auto back = [steps](int d) { return static_cast<int>(std::lround(static_cast<double>(d) / steps)); };
        m_painter->drawLine(QLine(m_current.x, m_current.y, x - back(dx), y - back(dy)));
    }
    m_current = CPoint{x, y};
    return true;
}

unsigned CDC::SetTextAlign(unsigned flags)
{
    const unsigned previous = m_textAlign;
    m_textAlign = flags;
    return previous;
}

bool CDC::TextOut(int x, int y, const char* text, int length)
{
    const QFontMetrics& metrics = Metrics();
    const int width = TextWidth(std::string_view(text, static_cast<std::size_t>(length)));
    const auto [left, baseline] = PlaceText(m_textAlign, x, y, width, metrics.ascent(), metrics.descent());

    // The device clips: a text wholly outside what is painted is not laid
    // out at all, which is most of the cost of a large drawing.
    const QRect extent(left, baseline - metrics.ascent(), width + 1, metrics.height());
    if (!m_painter->transform().mapRect(extent).intersects(PaintedArea()))
        return true;
    const bool raster = m_painter->paintEngine() != nullptr && m_painter->paintEngine()->type() == QPaintEngine::Raster;
    if (!raster || m_bPrinting || m_attribute != m_painter->device()) {
        m_painter->drawText(QPoint(left, baseline), QString::fromUtf8(text, length));
        return true;
    }
    // On the screen, a text once laid out is kept so: a view draws the same
    // labels on every paint, and laying them out is most of drawing them.
    // Laying out for keeping costs more than drawing once, so one context
    // (one paint) lays out only so many: a drawing of more texts than are
    // kept draws the rest as they come instead of laying out anew, paint
    // after paint, what the paint before let go.
    constexpr std::size_t kGeneration = 4096;
    constexpr int kMostNewPerPaint = 512;
    TextLayouts& layouts = LaidOut();
    std::string key(text, static_cast<std::size_t>(length));
    auto it = layouts.recent.find(key);
    if (it == layouts.recent.end()) {
        const auto old = layouts.older.find(key);
        if (old == layouts.older.end() && m_newlyLaidOut >= kMostNewPerPaint) {
            m_painter->drawText(QPoint(left, baseline), QString::fromUtf8(text, length));
            return true;
        }
        const bool wasKept = old != layouts.older.end();
        QStaticText laidOut;
        if (wasKept) {
            laidOut = std::move(old->second);
            layouts.older.erase(old);
        } else {
            ++m_newlyLaidOut;
            laidOut.setText(QString::fromUtf8(text, length));
            laidOut.setTextFormat(Qt::PlainText);
            laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
        }
        if (layouts.recent.size() >= kGeneration) {
            layouts.older = std::move(layouts.recent);
            layouts.recent.clear();
        }
        it = layouts.recent.emplace(std::move(key), std::move(laidOut)).first;
    }
    m_painter->drawStaticText(QPointF(left, baseline - layouts.ascent), it->second);
    return true;
}

QRect CDC::PaintedArea() const
{
    const QPaintDevice* device = m_painter->device();
    QRect area(0, 0, device->width(), device->height());
    if (m_painter->hasClipping())
        area &= m_painter->transform().mapRect(m_painter->clipBoundingRect()).toAlignedRect();
    return area;
}

int CDC::SetMapMode(int mode)
{
    const int previous = m_nMapMode;
    m_nMapMode = mode;
    return previous;
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    const CPoint previous = m_viewportOrg;
    m_viewportOrg = CPoint{x, y};
    if (m_painter != nullptr) {
        m_painter->resetTransform();
        m_painter->translate(x, y);
        if (m_scale != 1.0)
            m_painter->scale(m_scale, m_scale);
    }
    return previous;
}

void CDC::SetScale(double scale)
{
    m_scale = scale > 0 ? scale : 1.0;
    SetViewportOrg(m_viewportOrg.x, m_viewportOrg.y);
}

unsigned CDC::SetBrushColor(unsigned rgb)
{
    const unsigned previous = m_brush;
    m_brush = rgb;
    if (m_painter != nullptr)
        m_painter->setBrush(QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                                   static_cast<int>((rgb >> 16) & 0xFF)));
    return previous;
}

int CDC::SetPenWidth(int width)
{
    const int previous = m_penWidth;
    m_penWidth = width;
    if (m_painter != nullptr) {
        QPen pen = m_painter->pen();
        pen.setWidth(width > 1 ? width : 0);
        m_painter->setPen(pen);
    }
    return previous;
}

COLORREF CDC::SetPenColor(COLORREF rgb)
{
    const COLORREF previous = m_penColor;
    m_penColor = rgb;
    if (m_painter != nullptr) {
        QPen pen = m_painter->pen();
        pen.setColor(QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)));
        m_painter->setPen(pen);
    }
    return previous;
}

int CDC::SetPenStyle(int style)
{
    const int previous = m_penStyle;
    m_penStyle = style;
    if (m_painter != nullptr) {
        QPen pen = m_painter->pen();
        pen.setStyle(style == PS_DASH ? Qt::DashLine : style == PS_DOT ? Qt::DotLine : Qt::SolidLine);
        m_painter->setPen(pen);
    }
    return previous;
}

bool CDC::Polygon(const CPoint* points, int count)
{
    if (m_painter == nullptr)
        return false;
    QPolygon polygon;
    for (int i = 0; i < count; ++i)
        polygon << QPoint(points[i].x, points[i].y);
    m_painter->drawPolygon(polygon);
    return true;
}

CRect CDC::GetClipBox() const
{
    if (m_painter == nullptr) {
        constexpr int kFar = 1 << 29;
        return CRect{-kFar, -kFar, kFar, kFar};
    }
    const QRect logical = m_painter->transform().inverted().mapRect(QRectF(PaintedArea())).toAlignedRect();
    return CRect{logical.left(), logical.top(), logical.right() + 1, logical.bottom() + 1};
}

afx_detail::MeasureSurface::MeasureSurface(const QWidget* widget) : probe(1, 1, QImage::Format_RGB32), painter(&probe)
{
    if (widget != nullptr)
        painter.setFont(widget->font());
}

CMeasureDC::CMeasureDC(QWidget* widget) : MeasureSurface(widget), CDC(&painter, widget) {}
