// CBoundsDC: a device context that draws nothing and notes where the
// drawing goes: the smallest rectangle, in device units, that holds every
// box, fill, line, polygon and text drawn, so that a picture can be cut to
// what it shows.
//
// It covers what CDC would paint: a rectangle left..right-1 and
// top..bottom-1, a line from its start to its end point, a text as wide as
// it measures and as high as a line of the font, placed as SetTextAlign says.
// Texts are measured on the device given, in the font a painter on it starts
// with, as CDC and CSvgDC measure them there. Nothing is clipped.
#pragma once

#include <QFont>
#include <QFontMetrics>

#include <optional>

#include "framework/DC.h"

class QPaintDevice;

class CBoundsDC final : public CDC {
public:
    explicit CBoundsDC(QPaintDevice* measure);

    CSize GetTextExtent(const char* text, int length) const override;
    bool Rectangle(int left, int top, int right, int bottom) override;
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color) override;
    CPoint MoveTo(int x, int y) override;
    bool LineTo(int x, int y) override;
    unsigned SetTextAlign(unsigned flags) override;
    bool TextOut(int x, int y, const char* text, int length) override;
    bool Polygon(const CPoint* points, int count) override;

    // What the drawing covers so far, in device units; none while nothing
    // is drawn.
    std::optional<CRect> Bounds() const { return m_bounds; }

private:
    // Adds the logical rectangle left..right-1, top..bottom-1.
    void Cover(int left, int top, int right, int bottom);

    QFont m_font;
    QFontMetrics m_metrics;
    std::optional<CRect> m_bounds;
    CPoint m_current;
    unsigned m_textAlign = TA_LEFT | TA_TOP;
};
