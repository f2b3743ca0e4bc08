#include "framework/DC.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QPainter>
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

CSize CDC::GetTextExtent(const char* text, int length) const
{
    const QFontMetrics metrics(m_painter->font(), m_attribute);
    const QString s = QString::fromUtf8(text, length);
    return CSize{metrics.horizontalAdvance(s), metrics.height()};
}

bool CDC::Rectangle(int left, int top, int right, int bottom)
{
    // A one-unit pen covers left..right-1 and top..bottom-1, as the platform
    // draws it.
    m_painter->drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
    return true;
}

CPoint CDC::MoveTo(int x, int y)
{
    const CPoint previous = m_current;
    m_current = CPoint{x, y};
    return previous;
}

bool CDC::LineTo(int x, int y)
{
    const QPoint from(m_current.x, m_current.y);
    const QPoint to(x, y);
    if (from != to) {
        // Stop one unit short of the end, which the platform leaves undrawn.
        const QPointF d = QPointF(to - from);
        const double length = std::max(std::abs(d.x()), std::abs(d.y()));
        const QPointF last = QPointF(to) - d / length;
        m_painter->drawLine(QPointF(from), last);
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
    const QString s = QString::fromUtf8(text, length);
    const QFontMetrics metrics(m_painter->font(), m_attribute);
    const int width = metrics.horizontalAdvance(s);
    int left = x;
    if ((m_textAlign & TA_CENTER) == TA_CENTER)
        left = x - width / 2;
    else if ((m_textAlign & TA_RIGHT) == TA_RIGHT)
        left = x - width;
    int baseline = y + metrics.ascent();
    if ((m_textAlign & TA_BASELINE) == TA_BASELINE)
        baseline = y;
    else if ((m_textAlign & TA_BOTTOM) == TA_BOTTOM)
        baseline = y - metrics.descent();
    m_painter->drawText(QPoint(left, baseline), s);
    return true;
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
    }
    return previous;
}
