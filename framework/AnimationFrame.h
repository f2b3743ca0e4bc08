// CAnimationFrame: the pixels of an animation's frames over a ground that
// stays. The ground is drawn once; each frame is made from the one before
// by putting the ground back where things were and drawing them where they
// are now, so a frame costs what moves in it; a paint copies the frame.
//
// Sizes and areas are in the device's logical pixels; the images hold the
// device's own pixels (its pixel ratio), so frames are as sharp as a paint.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <functional>
#include <span>

class QPainter;
class QPaintDevice;

class CAnimationFrame {
public:
    // Draws on a painter over the frame's pixels, set to logical pixels.
    using Drawing = std::function<void(QPainter&)>;

    bool IsNull() const { return m_frame.isNull(); }
    QSize Size() const { return m_size; }
    double Ratio() const { return m_ratio; }

    // Starts afresh for painting on `device`, as large, with its pixel ratio
    // and resolution: the ground is white with `ground` drawn on it, and the
    // frame is the ground with `moving` drawn over it. Null when the pixels
    // cannot be had.
    void Reset(const QPaintDevice& device, const Drawing& ground, const Drawing& moving);
    // The next frame: the ground put back over `areas` (they may overlap),
    // then `moving` drawn over the frame. What `moving` draws must lie
    // within `areas`; what the frame before drew there must too.
    void Next(std::span<const QRect> areas, const Drawing& moving);
    // Copies the frame's `areas` onto `painter`, whose device it was made
    // for, at the same place, whatever the painter's transformation; a
    // region's rectangles, say.
    void Put(QPainter& painter, std::span<const QRect> areas) const;
    void Clear();

private:
    QImage m_ground;
    QImage m_frame;
    QSize m_size;
    double m_ratio = 1;
};
