/*
 * Turns drawing calls into logical rectangles and widens one running box by them in Cover,
 * painting nothing. The current point and the text alignment are kept because LineTo and TextOut
 * need them to find what they cover. The box never shrinks.
 */
#include "framework/BoundsDC.h"

#include <QPaintDevice>
#include <QString>

#include <algorithm>
#include <cmath>

CBoundsDC::CBoundsDC(QPaintDevice* measure) : m_metrics(m_font, measure) {}

CSize CBoundsDC::GetTextExtent(const char* text, int length) const
{
    return CSize{m_metrics.horizontalAdvance(QString::fromUtf8(text, length)), m_metrics.height()};
}

void CBoundsDC::Cover(int left, int top, int right, int bottom)
{
    // Empty or reversed rectangles leave the box as it was.
    if (right <= left || bottom <= top)
        return;
    const double scale = GetScale();
    const CPoint origin = GetViewportOrg();
    // Rounded outward after scaling: at scale 0.5 and origin 10, left 3 and right 6 become 11 and
    // 13.
    const CRect device{origin.x + static_cast<int>(std::floor(left * scale)),
                       origin.y + static_cast<int>(std::floor(top * scale)),
                       origin.x + static_cast<int>(std::ceil(right * scale)),
                       origin.y + static_cast<int>(std::ceil(bottom * scale))};
    // The first rectangle is taken as it is; joining it to a default one would pull the point 0,0
    // into the box.
    if (!m_bounds) {
        m_bounds = device;
        return;
    }
    m_bounds = CRect{std::min(m_bounds->left, device.left), std::min(m_bounds->top, device.top),
                     std::max(m_bounds->right, device.right), std::max(m_bounds->bottom, device.bottom)};
}

bool CBoundsDC::Rectangle(int left, int top, int right, int bottom)
{
    Cover(left, top, right, bottom);
    return true;
}

void CBoundsDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF) { Cover(x, y, x + cx, y + cy); }

CPoint CBoundsDC::MoveTo(int x, int y)
{
    const CPoint previous = m_current;
    m_current = CPoint{x, y};
    return previous;
}

bool CBoundsDC::LineTo(int x, int y)
{
    // The + 1 takes in the last pixel and keeps level lines from being empty: 2,5 to 8,5 covers
    // 2..8 by 5..5.
    Cover(std::min(m_current.x, x), std::min(m_current.y, y), std::max(m_current.x, x) + 1,
          std::max(m_current.y, y) + 1);
    m_current = CPoint{x, y};
    return true;
}

unsigned CBoundsDC::SetTextAlign(unsigned flags)
{
    const unsigned previous = m_textAlign;
    m_textAlign = flags;
    return previous;
}

bool CBoundsDC::TextOut(int x, int y, const char* text, int length)
{
    const int width = GetTextExtent(text, length).cx;
    const auto [left, baseline] = PlaceText(m_textAlign, x, y, width, m_metrics.ascent(), m_metrics.descent());
    const int top = baseline - m_metrics.ascent();
    Cover(left, top, left + width, top + m_metrics.height());
    return true;
}

bool CBoundsDC::Polygon(const CPoint* points, int count)
{
    // The corners are enough, since the polygon's edges and inside lie within their bounding box.
    for (int i = 0; i < count; ++i)
        Cover(points[i].x, points[i].y, points[i].x + 1, points[i].y + 1);
    return true;
}
