// The pixels an animation is made of: a line set straight into an image
// lies on the line a painter draws, give or take a pixel, however far it
// reaches beyond the image; a sprite put where a drawing would be, or cut to
// a smaller size, is that drawing's pixels; and frames made one from the
// last are the frames drawn whole.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "framework/AnimationFrame.h"
#include "framework/DC.h"
#include "framework/Sprite.h"

namespace {

bool Inked(QRgb pixel) { return qGray(pixel) < 128; }

// The inked pixels of `a` (within `only`, if given) that have none of `b`
// within a pixel.
int Strays(const QImage& a, const QImage& b, const QRect& only = QRect())
{
    int strays = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!Inked(a.pixel(x, y)) || (!only.isNull() && !only.contains(x, y)))
                continue;
            bool near = false;
            for (int v = std::max(0, y - 1); v <= std::min(b.height() - 1, y + 1) && !near; ++v) {
                for (int u = std::max(0, x - 1); u <= std::min(b.width() - 1, x + 1) && !near; ++u)
                    near = Inked(b.pixel(u, v));
            }
            strays += near ? 0 : 1;
        }
    }
    return strays;
}

// Whether `a` shows what `b` does: the same pixels where the scale puts the
// drawing on whole pixels, else the same ink give or take a pixel.
::testing::AssertionResult Shows(const QImage& a, const QImage& b, bool wholePixels)
{
    if (wholePixels ? a == b : Strays(a, b) == 0 && Strays(b, a) == 0)
        return ::testing::AssertionSuccess();
    int differ = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            differ += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return ::testing::AssertionFailure() << differ << " pixels differ, " << Strays(a, b) << " and " << Strays(b, a)
                                         << " inked ones with nothing near in the other";
}

// The inked pixels of `image` (outside `outside`, if given).
int InkedPixels(const QImage& image, const QRect& outside = QRect())
{
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            inked += Inked(image.pixel(x, y)) && (outside.isNull() || !outside.contains(x, y)) ? 1 : 0;
    }
    return inked;
}

// The line from `from` to `to` on an image of 200 by 100, the canvas moved
// by `shift`, set straight or drawn by the painter, clipped to `clip` if any.
QImage Line(CPoint from, CPoint to, CPoint shift, bool straight, const QRegion& clip = QRegion())
{
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CDC dc(&painter);
    dc.SetViewportOrg(shift.x, shift.y);
    if (!clip.isEmpty())
        painter.setClipRegion(clip);
    if (straight) {
        PutLine(&dc, from, to);
    } else {
        dc.MoveTo(from.x, from.y);
        dc.LineTo(to.x, to.y);
    }
    return image;
}

TEST(AnimationPixels, LinesSetStraightLieOnThePaintersLines)
{
    struct Case {
        const char* name;
        CPoint from;
        CPoint to;
        CPoint shift;
    };
    const Case cases[] = {
        {"level", {10, 20}, {180, 20}, {0, 0}},
        {"upright", {50, 5}, {50, 95}, {0, 0}},
        {"shallow, to the left and up", {190, 80}, {5, 61}, {0, 0}},
        {"steep", {100, 2}, {117, 97}, {0, 0}},
        {"one step", {30, 30}, {31, 31}, {0, 0}},
        {"a point", {30, 30}, {30, 30}, {0, 0}},
        {"far beyond both ends", {-400000, 10}, {600000, 70}, {0, 0}},
        {"in from far above", {120, -90000}, {80, 90}, {0, 0}},
        {"wholly outside", {-500, 10}, {-20, 90}, {0, 0}},
        {"the canvas moved", {1010, 520}, {1190, 580}, {-1000, -500}},
    };
    for (const QRegion& clip : {QRegion(), QRegion(30, 15, 120, 60)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (clip.isEmpty() ? "" : ", clipped"));
            // In the clip's logical units, as the painter clips.
            const QRegion logical = clip.translated(-c.shift.x, -c.shift.y);
            const QImage straight = Line(c.from, c.to, c.shift, true, logical);
            const QImage drawn = Line(c.from, c.to, c.shift, false, logical);
            if (clip.isEmpty()) {
                EXPECT_EQ(Strays(straight, drawn), 0);
                EXPECT_EQ(Strays(drawn, straight), 0);
                EXPECT_NEAR(InkedPixels(straight), InkedPixels(drawn), 2);
                continue;
            }
            // Nothing outside the clip; inside, the same line, but where a
            // pixel one off the painter's would lie beyond the clip's edge.
            const QRect inside = clip.boundingRect().adjusted(2, 2, -2, -2);
            EXPECT_EQ(InkedPixels(straight, clip.boundingRect()), 0);
            EXPECT_EQ(Strays(straight, drawn, inside), 0);
            EXPECT_EQ(Strays(drawn, straight, inside), 0);
        }
    }
    // Where it cannot set pixels straight, clipped to more than a rectangle,
    // the painter draws the line.
    const QRegion two = QRegion(0, 0, 60, 100) + QRegion(100, 0, 60, 100);
    EXPECT_TRUE(Shows(Line({10, 10}, {190, 90}, {0, 0}, true, two), Line({10, 10}, {190, 90}, {0, 0}, false, two), true));
}

// Set pixel by pixel, a line is step i of max(|dx|, |dy|) along the longer
// axis at the nearest pixel to d * i / steps along the other, halves away
// from zero; only those within `allowed` are set.
QImage StepByStep(CPoint from, CPoint to, const QRect& allowed)
{
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    const std::int64_t dx = to.x - from.x;
    const std::int64_t dy = to.y - from.y;
    const std::int64_t steps = std::max(std::abs(dx), std::abs(dy));
    const auto nearest = [steps](std::int64_t d, std::int64_t i) {
        const std::int64_t away = (2 * std::abs(d) * i + steps) / (2 * steps);
        return d < 0 ? -away : away;
    };
    for (std::int64_t i = 0; i < steps; ++i) {
        const std::int64_t x = from.x + nearest(dx, i);
        const std::int64_t y = from.y + nearest(dy, i);
        if (allowed.contains(static_cast<int>(std::clamp<std::int64_t>(x, -1, 1 << 20)),
                             static_cast<int>(std::clamp<std::int64_t>(y, -1, 1 << 20))))
            image.setPixel(static_cast<int>(x), static_cast<int>(y), qRgb(0, 0, 0));
    }
    return image;
}

// The pixels set straight are exactly those: for lines of every slope and
// direction, short and far beyond the image, clipped to a rectangle or not.
TEST(AnimationPixels, LinesSetStraightAreTheNearestPixelsStepByStep)
{
    std::mt19937 pick(7);
    const auto coordinate = [&](int near, int far) {
        std::uniform_int_distribution<int> close(-20, near + 20);
        std::uniform_int_distribution<int> anywhere(-far, far);
        return pick() % 4 == 0 ? anywhere(pick) : close(pick);
    };
    for (const QRect& clip : {QRect(), QRect(30, 15, 120, 60)}) {
        for (int n = 0; n < 400; ++n) {
            const CPoint from{coordinate(200, 100000), coordinate(100, 100000)};
            const CPoint to{coordinate(200, 100000), coordinate(100, 100000)};
            SCOPED_TRACE(testing::Message() << "(" << from.x << ", " << from.y << ") to (" << to.x << ", " << to.y
                                            << ")" << (clip.isNull() ? "" : ", clipped"));
            const QImage straight = Line(from, to, {0, 0}, true, clip.isNull() ? QRegion() : QRegion(clip));
            ASSERT_TRUE(straight == StepByStep(from, to, clip.isNull() ? QRect(0, 0, 200, 100) : clip));
        }
    }
}

// A framed box of `size` at `at`, in the frame's own colour, filled.
void Box(CDC* dc, CPoint at, CSize size)
{
    dc->SetPenColor(RGB(0, 114, 178));
    dc->SetBrushColor(RGB(200, 225, 242));
    dc->Rectangle(at.x - 2, at.y - 2, at.x + size.cx + 2, at.y + size.cy + 2);
    dc->Rectangle(at.x, at.y, at.x + size.cx, at.y + size.cy);
}

// On a white image of 240 by 120 at `ratio`, the canvas scaled by `scale`:
// `draw`'s drawing.
template <class Draw>
QImage Painted(double scale, double ratio, const Draw& draw)
{
    QImage image(static_cast<int>(240 * ratio), static_cast<int>(120 * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    CDC dc(&painter);
    dc.SetViewportOrg(4, 6);
    dc.SetScale(scale);
    draw(&dc);
    return image;
}

TEST(AnimationPixels, SpritesArePutAsTheDrawingWouldBeDrawn)
{
    for (const double ratio : {1.0, 2.0}) {
        for (const double scale : {1.0, 2.0, 0.5}) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << ", pixel ratio " << ratio);
            const CSize large{60, 20};
            const CRect area{-3, -3, large.cx + 3, large.cy + 3};
            const auto sprite = [&](CDC* dc) {
                return CSprite(dc, area, [&](CDC* on) { Box(on, CPoint{0, 0}, large); });
            };
            const bool wholePixels = scale >= 1;
            // Put whole, where it was drawn and moved.
            EXPECT_TRUE(Shows(Painted(scale, ratio, [&](CDC* dc) { sprite(dc).Put(dc, 30, 40); }),
                              Painted(scale, ratio, [&](CDC* dc) { Box(dc, CPoint{30, 40}, large); }), wholePixels));
            // Cut to a smaller box, narrower, lower or both, its frame whole.
            for (const CSize small : {CSize{36, 14}, CSize{36, 20}, CSize{60, 14}}) {
                SCOPED_TRACE(testing::Message() << "cut to " << small.cx << " by " << small.cy);
                const CRect cut{20 - 3, 30 - 3, 20 + small.cx + 3, 30 + small.cy + 3};
                EXPECT_TRUE(Shows(Painted(scale, ratio, [&](CDC* dc) { sprite(dc).PutCut(dc, cut, 6); }),
                                  Painted(scale, ratio, [&](CDC* dc) { Box(dc, CPoint{20, 30}, small); }),
                                  wholePixels));
            }
        }
    }
}

TEST(AnimationPixels, SpritesFitTheScaleTheyWereMadeFor)
{
    QImage image(100, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    CDC dc(&painter);
    ASSERT_TRUE(CSprite::Suits(&dc));
    const CSprite sprite(&dc, CRect{0, 0, 10, 10}, [](CDC* on) { on->Rectangle(0, 0, 10, 10); });
    EXPECT_TRUE(sprite.Fits(&dc));
    dc.SetScale(2);
    EXPECT_FALSE(sprite.Fits(&dc));
    painter.setFont(QFont(painter.font().family(), 31));
    dc.SetScale(1);
    EXPECT_FALSE(sprite.Fits(&dc));
    // Printing draws things themselves.
    CDC printing(&painter, nullptr, true);
    EXPECT_FALSE(CSprite::Suits(&printing));
}

TEST(AnimationPixels, FramesMadeOneFromTheLastAreTheFramesDrawnWhole)
{
    // A ground of lines and boxes, moved on by `shift`; a box that moves
    // over it, a step a frame.
    int shift = 0;
    const auto ground = [&shift](CDC* dc) {
        for (int x = 0; x < 240; x += 25) {
            dc->MoveTo(x + shift, 0);
            dc->LineTo(240 - x, 120);
        }
        Box(dc, CPoint{100 + shift, 50}, CSize{40, 16});
    };
    const auto placeAt = [](int frame) { return CPoint{10 + 23 * frame, 20 + 7 * frame}; };
    const CSize size{50, 18};
    const auto areaAt = [&](int frame) {
        const CPoint at = placeAt(frame);
        return QRect(at.x - 2, at.y - 2, size.cx + 4, size.cy + 4);
    };
    const auto drawn = [](const auto& draw) {
        return [draw](QPainter& painter) {
            CDC dc(&painter);
            draw(&dc);
        };
    };
    for (const double ratio : {1.0, 2.0}) {
        CAnimationFrame frames;
        // A second start on the same frames, as after a scroll, the ground
        // another.
        for (shift = 0; shift <= 7; shift += 7) {
            SCOPED_TRACE(testing::Message() << "pixel ratio " << ratio << ", ground moved by " << shift);
            QImage window(static_cast<int>(240 * ratio), static_cast<int>(120 * ratio), QImage::Format_RGB32);
            window.setDevicePixelRatio(ratio);
            window.fill(Qt::black);
            int frame = 0;
            const auto moving = drawn([&](CDC* dc) { Box(dc, placeAt(frame), size); });
            frames.Reset(window, drawn(ground), moving);
            ASSERT_FALSE(frames.IsNull());
            {
                QPainter painter(&window);
                const QRect whole(QPoint(0, 0), window.deviceIndependentSize().toSize());
                frames.Put(painter, std::span<const QRect>(&whole, 1));
            }
            for (frame = 1; frame < 8; ++frame) {
                const std::vector<QRect> moved{areaAt(frame - 1), areaAt(frame)};  // overlapping
                frames.Next(moved, moving);
                QPainter painter(&window);
                painter.translate(5, 5);  // the painter's transformation aside
                frames.Put(painter, moved);
            }
            const QImage whole = Painted(1.0, ratio, [&](CDC* dc) {
                dc->SetViewportOrg(0, 0);
                ground(dc);
                Box(dc, placeAt(7), size);
            });
            EXPECT_TRUE(Shows(window, whole, true));
        }
    }
}

}  // namespace
