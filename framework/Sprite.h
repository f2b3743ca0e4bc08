// CSprite: a piece of drawing made into pixels once, at the scale a device
// context paints at, and then put wherever it is wanted, each time a copy
// of its pixels. What an animation draws frame after frame, a box or a
// label gliding, so costs a copy instead of a drawing.
//
// A sprite is made for one context's scale, device pixel ratio and font
// (Fits tells), and only for a context that paints pixels with no more than
// a scale and a shift (Suits tells): a printer, a vector file or a rotated
// painter draws the thing itself. Where it is put, it lands on whole device
// pixels, as near the place asked for as they allow.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QTransform>

#include <functional>

#include "framework/DC.h"
#include "framework/core/Types.h"

class CSprite {
public:
    // Whether sprites can stand in for drawing on `dc`.
    static bool Suits(const CDC* dc);

    CSprite() = default;
    // `draw` drawn on a context like `dc`, of the part `area` of its canvas
    // (logical units). `dc` must suit sprites.
    CSprite(CDC* dc, const CRect& area, const std::function<void(CDC*)>& draw);

    bool IsNull() const { return m_image.isNull(); }
    // Whether it was made for the scale, pixel ratio and font `dc` paints in.
    bool Fits(const CDC* dc) const;
    // The part of the canvas it was made of.
    const CRect& Area() const { return m_area; }

    // Where sprites are put: a context's painter set to device pixels, once
    // for all the sprites put while it lives.
    class Target {
    public:
        explicit Target(CDC* dc);
        ~Target();
        Target(const Target&) = delete;
        Target& operator=(const Target&) = delete;

    private:
        friend class CSprite;
        QPainter* m_painter;
        QTransform m_transform;  // the context's own, logical units to the device's
    };

    // Puts it on `on` moved by (dx, dy) logical units from its area.
    void Put(Target& on, int dx, int dy) const;
    void Put(CDC* dc, int dx, int dy) const;
    // Puts it on `on` over `to` (logical units), narrower or lower than its
    // area: its four corners of `corner` units kept as they are, the rest
    // taken from its top left, so a frame drawn around its edge stays whole.
    void PutCut(Target& on, const CRect& to, int corner) const;
    void PutCut(CDC* dc, const CRect& to, int corner) const;

private:
    QImage m_image;
    CRect m_area;
    double m_scaleX = 0;  // device pixels per logical unit
    double m_scaleY = 0;
    double m_ratio = 0;   // the device's pixel ratio
    QFont m_font;
};

// Lines from a point to just before another, as MoveTo and LineTo draw
// them, in the pen of a context; on an image of 32-bit pixels, unscaled,
// clipped to no more than a rectangle, with a solid pen of one pixel, their
// pixels set straight into the image, which is many times faster than a
// painter draws them, though a pixel here and there may lie one off the
// painter's: for lines that move. The context's painter must keep its
// device, transformation, clip and pen while the setter lives.
class CLineSetter {
public:
    explicit CLineSetter(CDC* dc);
    void Put(CPoint from, CPoint to);

private:
    CDC* m_dc;
    uchar* m_bits = nullptr;  // none: the painter draws
    qsizetype m_bytesPerLine = 0;
    QRect m_allowed;  // the pixels it may set
    int m_shiftX = 0;
    int m_shiftY = 0;
    QRgb m_colour = 0;
};

// One such line.
void PutLine(CDC* dc, CPoint from, CPoint to);
