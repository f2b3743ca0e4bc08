// CSvgDC: a device context that writes what is drawn as an SVG document.
//
// Qt's own SVG writer prints numbers with six significant digits, so that in
// a drawing wider than a million units boxes, lines and texts move by up to
// ten units. This one writes every coordinate as the whole number it is
// drawn at: what is drawn goes into groups that each carry the scale and the
// viewport origin (CDC::SetScale, CDC::SetViewportOrg) in force, and inside
// a group everything is in logical units, as the drawing gives them.
//
// It draws what CDC draws and in the same way: a rectangle's outline covers
// left..right-1 and top..bottom-1 in a one-unit pen that does not scale, a
// line leaves out its end point, texts are aligned as SetTextAlign says and
// measured on the device given, in the font a painter on it starts with.
// Nothing is clipped: the whole drawing is written.
#pragma once

#include <QFont>
#include <QFontMetrics>

#include <string>
#include <string_view>

#include "framework/DC.h"

class QPaintDevice;

class CSvgDC final : public CDC {
public:
    // A drawing of `size` device units, on a white ground; texts measured
    // on `measure`, which should have the resolution the picture is meant
    // for (an SVG unit is a pixel at 96 per inch).
    CSvgDC(CSize size, QPaintDevice* measure);

    CSize GetTextExtent(const char* text, int length) const override;
    bool Rectangle(int left, int top, int right, int bottom) override;
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color) override;
    CPoint MoveTo(int x, int y) override;
    bool LineTo(int x, int y) override;
    unsigned SetTextAlign(unsigned flags) override;
    bool TextOut(int x, int y, const char* text, int length) override;
    unsigned SetBrushColor(unsigned rgb) override;
    int SetPenWidth(int width) override;
    COLORREF SetPenColor(COLORREF rgb) override;
    int SetPenStyle(int style) override;
    bool Polygon(const CPoint* points, int count) override;

    // The SVG document of everything drawn so far, with `title`.
    std::string Document(std::string_view title) const;

private:
    // Opens a group for the scale and origin now in force unless the open
    // one has them.
    void Group();
    // The stroke of an outline or a line in the current pen.
    std::string Stroke() const;

    CSize m_size;
    QFont m_font;
    QFontMetrics m_metrics;
    std::string m_body;            // the elements drawn, in their groups
    bool m_grouped = false;        // a group is open
    double m_groupScale = 1.0;     // the open group's scale
    CPoint m_groupOrigin;          // and its origin
    unsigned m_brush = 0x00FFFFFF;
    int m_penWidth = 0;
    COLORREF m_penColor = 0;
    int m_penStyle = PS_SOLID;
    CPoint m_current;
    unsigned m_textAlign = TA_LEFT | TA_TOP;
};
