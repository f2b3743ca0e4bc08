// CDC: a device context over a QPainter.
//
// Units are device units (MM_TEXT): one pixel on the screen, one printer dot
// on paper; x grows to the right, y downwards, from the viewport origin. The
// defaults are the platform's: a black one-unit pen, a white brush, black
// text in the device's default font, alignment TA_LEFT | TA_TOP.
//
// Text is measured on the attribute device (during print preview the
// printer) and drawn on the output painter. The drawing calls are virtual so
// that a test can record them.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QFontMetrics>
#include <QRect>
#include <QStaticText>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/core/Types.h"

class QPainter;
class QWidget;
class QPaintDevice;

inline constexpr int MM_TEXT = 1;

// A colour as red, green and blue bytes: 0x00BBGGRR.
using COLORREF = std::uint32_t;
constexpr COLORREF RGB(int r, int g, int b)
{
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }

inline constexpr unsigned TA_LEFT = 0;
inline constexpr unsigned TA_TOP = 0;
inline constexpr unsigned TA_UPDATECP = 1;
inline constexpr unsigned TA_RIGHT = 2;
inline constexpr unsigned TA_CENTER = 6;
inline constexpr unsigned TA_BOTTOM = 8;
inline constexpr unsigned TA_BASELINE = 24;

// Pen styles.
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;

// Where a text `width` units wide, with that ascent and descent, begins and
// has its baseline when it is drawn at (x, y) with the alignment `align`.
struct TextPlace {
    int left;
    int baseline;
};
inline TextPlace PlaceText(unsigned align, int x, int y, int width, int ascent, int descent)
{
    TextPlace place{x, y + ascent};
    if ((align & TA_CENTER) == TA_CENTER)
        place.left = x - width / 2;
    else if ((align & TA_RIGHT) == TA_RIGHT)
        place.left = x - width;
    if ((align & TA_BASELINE) == TA_BASELINE)
        place.baseline = y;
    else if ((align & TA_BOTTOM) == TA_BOTTOM)
        place.baseline = y - descent;
    return place;
}

class CDC {
public:
    // Draws with `painter`, which is begun on its device; measures on
    // `attribute`, or on the painter's device when that is null.
    explicit CDC(QPainter* painter, QPaintDevice* attribute = nullptr, bool printing = false);
    virtual ~CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // The width and height of `text` in the current font.
    virtual CSize GetTextExtent(const char* text, int length) const;
    // The outline in the pen, the inside in the brush; right and bottom lie
    // just outside.
    virtual bool Rectangle(int left, int top, int right, int bottom);
    // Fills cx by cy units from (x, y) with `color`, no outline.
    virtual void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    virtual CPoint MoveTo(int x, int y);
    // A line from the current position to (x, y), which becomes the current
    // position; the end point itself is not drawn.
    virtual bool LineTo(int x, int y);
    virtual unsigned SetTextAlign(unsigned flags);
    virtual bool TextOut(int x, int y, const char* text, int length);
    // The brush that fills rectangles, as 0x00BBGGRR; returns the previous.
    virtual unsigned SetBrushColor(unsigned rgb);
    // The pen's width in logical units (0 and 1: one device unit); returns
    // the previous.
    virtual int SetPenWidth(int width);
    // The pen's colour, as 0x00BBGGRR, and its style (PS_SOLID, PS_DASH,
    // PS_DOT); each returns the previous.
    virtual COLORREF SetPenColor(COLORREF rgb);
    virtual int SetPenStyle(int style);
    // The polygon through `points`, outlined in the pen and filled in the
    // brush.
    virtual bool Polygon(const CPoint* points, int count);

    // The part of the drawing that the device will show, in logical
    // units: the painted area, or its clip. A context without a device
    // reports an area that contains every coordinate.
    CRect GetClipBox() const;

    int SetMapMode(int mode);
    int GetMapMode() const { return m_nMapMode; }
    CPoint SetViewportOrg(int x, int y);
    CPoint GetViewportOrg() const { return m_viewportOrg; }
    // Logical units are this many device units: the viewport origin moves
    // in device units, and everything drawn after it is scaled.
    void SetScale(double scale);
    double GetScale() const { return m_scale; }
    bool IsPrinting() const { return m_bPrinting; }

    QPainter* GetPainter() const { return m_painter; }
    // The device texts are measured on.
    QPaintDevice* GetAttributeDevice() const { return m_attribute; }

protected:
    // A context without a painter, for subclasses that draw elsewhere (a
    // recording, an SVG document).
    CDC() = default;

private:
    // The metrics of the painter's current font on the attribute device,
    // kept while the font stays the same.
    const QFontMetrics& Metrics() const;
    // The width of `text` in the current font on the attribute device.
    int TextWidth(std::string_view text) const;
    // What the painter can paint on, in device coordinates.
    QRect PaintedArea() const;
    // The widths measured so far in that font on that device.
    std::unordered_map<std::string, int>& Widths() const;
    // The texts laid out so far in that font on that device, and where their
    // baseline lies below their top.
    struct TextLayouts {
        // Two generations: the texts drawn since the last turn, and those
        // drawn in the turn before; what neither has drawn for two turns is
        // let go.
        std::unordered_map<std::string, QStaticText> recent;
        std::unordered_map<std::string, QStaticText> older;
        double ascent = 0;
    };
    TextLayouts& LaidOut() const;

    QPainter* m_painter = nullptr;          // the output side, not owned
    QPaintDevice* m_attribute = nullptr;    // the measuring side, not owned
    bool m_bPrinting = false;               // drawing for a printer or a preview
    int m_nMapMode = MM_TEXT;
    CPoint m_viewportOrg;                   // where logical (0, 0) lies on the device
    double m_scale = 1.0;                   // device units per logical unit
    unsigned m_brush = 0x00FFFFFF;          // the brush's colour, 0x00BBGGRR
    int m_penWidth = 0;                     // the pen's width, 0 for one device unit
    COLORREF m_penColor = 0;                // the pen's colour, 0x00BBGGRR
    int m_penStyle = PS_SOLID;
    CPoint m_current;                       // MoveTo's current position
    unsigned m_textAlign = TA_LEFT | TA_TOP;
    mutable QFont m_metricsFont;                     // the font m_metrics measures
    mutable std::optional<QFontMetrics> m_metrics;   // its metrics, made on first use
    mutable std::unordered_map<std::string, int>* m_widths = nullptr;  // the widths in m_metricsFont, shared
    mutable TextLayouts* m_laidOut = nullptr;  // the texts laid out in m_metricsFont, shared
    mutable int m_newlyLaidOut = 0;            // how many texts this context has laid out for keeping
};

namespace afx_detail {
// What a measuring device context draws on: an image of one pixel, with the
// font of `widget` when one is given.
struct MeasureSurface {
    explicit MeasureSurface(const QWidget* widget);
    QImage probe;
    QPainter painter;
};
}  // namespace afx_detail

// A device context that draws nowhere and measures as a paint of `widget`
// does: texts in the widget's font, on the widget as the attribute device.
// Without a widget it measures in the application's font.
class CMeasureDC : private afx_detail::MeasureSurface, public CDC {
public:
    explicit CMeasureDC(QWidget* widget = nullptr);
};
