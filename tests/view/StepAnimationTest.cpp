// The animation of a step from its picture before to its picture after:
// its first and last frames are those pictures exactly, the keys glide
// between their places, and from one frame to the next nothing changes
// outside what the animation says moves.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/MirvakDoc.h"
#include "framework/DC.h"
#include "tests/support/RecordingDC.h"
#include "view/MirvakView.h"
#include "view/StepAnimation.h"

namespace {

struct Case {
    const char* name;
    std::vector<int> operations;  // positive: insert, negative: delete
    TreeStepKind kind;
    std::uint16_t moving;         // a key whose label moves
};

const Case kCases[] = {
    {"split", {10, 20, 30, 40, 50}, TreeStepKind::Split, 40},
    {"borrow", {10, 20, 30, 40, 50, 60, -10}, TreeStepKind::Borrowed, 40},
    {"merge", {10, 20, 30, 40, 50, -50}, TreeStepKind::Merged, 30},
    {"root gone", {10, 20, 30, 40, 50, -50}, TreeStepKind::RootDropped, 0},  // drawn in place already
    {"a split deep in a wide tree", {}, TreeStepKind::Split, 0},
};

struct Step {
    CMirvakDoc doc;
    StepPosition before;
    StepPosition after;

    explicit Step(const Case& c)
    {
        std::vector<int> operations = c.operations;
        if (operations.empty()) {
            for (int k = 1; k <= 120; ++k)
                operations.push_back(k * 10);
            operations.push_back(15);
        }
        for (const int op : operations) {
            if (op > 0)
                doc.InsertKey(static_cast<std::uint16_t>(op));
            else
                doc.RemoveKey(static_cast<std::uint16_t>(-op));
        }
        // The last step of that kind.
        for (std::size_t op = 0; op < doc.OperationCount(); ++op) {
            const auto steps = doc.StepsOf(op);
            for (std::size_t s = 0; s < steps.size(); ++s) {
                if (steps[s].kind == c.kind)
                    before = StepPosition{op, s, false};
            }
        }
        after = before;
        after.after = true;
    }

    // The view's drawing of the picture at `position`.
    std::vector<std::string> Drawn(TreeLayout layout, StepPosition position)
    {
        doc.Show(position);
        CMirvakView view;
        view.SetDocument(&doc);
        view.SetLayout(layout);
        RecordingDC dc;
        view.OnDraw(&dc);
        return dc.Described();
    }
};

std::vector<std::string> Frame(const CStepAnimation& animation, double t)
{
    RecordingDC dc;
    animation.Draw(&dc, t);
    return dc.Described();
}

// Where the label of `key` is drawn in `calls`.
std::optional<CPoint> LabelOf(const std::vector<std::string>& calls, std::uint16_t key)
{
    const std::string tail = " \"" + std::to_string(key) + "\"";
    for (const std::string& call : calls) {
        if (call.starts_with("TextOut ") && call.ends_with(tail)) {
            int x = 0;
            int y = 0;
            if (std::sscanf(call.c_str(), "TextOut %d %d", &x, &y) == 2)
                return CPoint{x, y};
        }
    }
    return std::nullopt;
}

QImage Painted(const CStepAnimation& animation, double t, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CDC dc(&painter);
    animation.Draw(&dc, t);
    painter.end();
    return image;
}

TEST(StepAnimation, BeginsBeforeEndsAfterAndTheKeysGlideBetween)
{
    for (const TreeLayout layout : {TreeLayout::fixed, TreeLayout::tidy}) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(c.name) + (layout == TreeLayout::tidy ? ", tidy" : ", fixed"));
            Step step(c);
            const std::vector<std::string> before = step.Drawn(layout, step.before);
            const TreePicture beforePicture = *step.doc.Picture();
            const std::vector<std::string> after = step.Drawn(layout, step.after);
            RecordingDC measure;
            const CStepAnimation animation(&measure, layout, beforePicture, *step.doc.Picture());
            EXPECT_EQ(Frame(animation, 0.0), before);
            EXPECT_EQ(Frame(animation, 1.0), after);
            if (c.moving == 0)
                continue;
            // Half way, the key is half way.
            const std::optional<CPoint> from = LabelOf(before, c.moving);
            const std::optional<CPoint> to = LabelOf(after, c.moving);
            const std::optional<CPoint> half = LabelOf(Frame(animation, 0.5), c.moving);
            ASSERT_TRUE(from && to && half);
            EXPECT_NE(*from, *to);
            EXPECT_NEAR(half->x, (from->x + to->x) / 2.0, 1.0);
            EXPECT_NEAR(half->y, (from->y + to->y) / 2.0, 1.0);
        }
    }
}

// From one frame to the next, every pixel that changes lies where the
// animation says things move: a frame needs no more repainted than that.
TEST(StepAnimation, NothingChangesOutsideWhatMoves)
{
    for (const TreeLayout layout : {TreeLayout::fixed, TreeLayout::tidy}) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(c.name) + (layout == TreeLayout::tidy ? ", tidy" : ", fixed"));
            Step step(c);
            step.doc.Show(step.before);
            const TreePicture beforePicture = *step.doc.Picture();
            step.doc.Show(step.after);
            const QSize size(1800, 300);
            QImage probe(1, 1, QImage::Format_RGB32);
            QPainter painter(&probe);
            CDC measure(&painter);
            const CStepAnimation animation(&measure, layout, beforePicture, *step.doc.Picture());
            painter.end();
            const double ts[] = {0.0, 0.2, 0.5, 0.8, 1.0};
            for (std::size_t i = 1; i < std::size(ts); ++i) {
                const QImage a = Painted(animation, ts[i - 1], size);
                const QImage b = Painted(animation, ts[i], size);
                std::vector<CRect> moving = animation.Moving(ts[i - 1]);
                const std::vector<CRect> next = animation.Moving(ts[i]);
                moving.insert(moving.end(), next.begin(), next.end());
                // And what a view repaints from the one frame to the other.
                const std::vector<CRect> moved = animation.Moved(ts[i - 1], ts[i]);
                const auto within = [](const std::vector<CRect>& areas, int x, int y) {
                    return std::any_of(areas.begin(), areas.end(), [&](const CRect& m) {
                        return x >= m.left && x < m.right && y >= m.top && y < m.bottom;
                    });
                };
                int outside = 0;
                int outsideMoved = 0;
                for (int y = 0; y < size.height(); ++y) {
                    for (int x = 0; x < size.width(); ++x) {
                        if (a.pixel(x, y) == b.pixel(x, y))
                            continue;
                        outside += within(moving, x, y) ? 0 : 1;
                        outsideMoved += within(moved, x, y) ? 0 : 1;
                    }
                }
                EXPECT_EQ(outside, 0) << "from frame " << ts[i - 1] << " to " << ts[i];
                EXPECT_EQ(outsideMoved, 0) << "from frame " << ts[i - 1] << " to " << ts[i];
            }
        }
    }
}

// A frame on pixels is made of the pieces of what moves drawn once and put
// where they are (and of lines set straight into the pixels); it shows what
// the frame drawn thing by thing shows, at any zoom and pixel ratio.
TEST(StepAnimation, FramesOnPixelsShowWhatTheyDrawThingByThing)
{
    // The ink of a frame: its lines, frames and labels, not the fill.
    const auto ink = [](const QImage& image) {
        std::vector<std::vector<bool>> inked(static_cast<std::size_t>(image.height()));
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                inked[static_cast<std::size_t>(y)].push_back(qGray(line[x]) < 160);
        }
        return inked;
    };
    // The inked pixels of `a` with none of `b` within `reach` pixels.
    const auto strays = [&](const QImage& a, const QImage& b, int reach) {
        const auto inA = ink(a);
        const auto inB = ink(b);
        int count = 0;
        for (int y = reach; y + reach < a.height(); ++y) {
            for (int x = reach; x + reach < a.width(); ++x) {
                if (!inA[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)])
                    continue;
                bool near = false;
                for (int v = y - reach; v <= y + reach && !near; ++v) {
                    for (int u = x - reach; u <= x + reach && !near; ++u)
                        near = inB[static_cast<std::size_t>(v)][static_cast<std::size_t>(u)];
                }
                count += near ? 0 : 1;
            }
        }
        return count;
    };
    for (const TreeLayout layout : {TreeLayout::fixed, TreeLayout::tidy}) {
        for (const Case& c : kCases) {
            Step step(c);
            step.doc.Show(step.before);
            const TreePicture beforePicture = *step.doc.Picture();
            step.doc.Show(step.after);
            QImage probe(1, 1, QImage::Format_RGB32);
            QPainter measuring(&probe);
            CDC measure(&measuring);
            CStepAnimation animation(&measure, layout, beforePicture, *step.doc.Picture());
            measuring.end();
            for (const double ratio : {1.0, 2.0}) {
                for (const double scale : {1.0, 0.75, 1.5}) {
                    for (const double t : {0.3, 0.7}) {
                        SCOPED_TRACE(testing::Message() << c.name << (layout == TreeLayout::tidy ? ", tidy" : ", fixed")
                                                        << ", scale " << scale << ", ratio " << ratio << ", t " << t);
                        const auto frame = [&](QImage& image, bool pieces) {
                            animation.SetPieces(pieces);
                            QPainter painter(&image);
                            CDC dc(&painter);
                            dc.SetViewportOrg(5, 3);
                            dc.SetScale(scale);
                            animation.Draw(&dc, t);
                        };
                        const QSize size(1400, 260);
                        QImage pixels(size * ratio, QImage::Format_RGB32);
                        pixels.setDevicePixelRatio(ratio);
                        pixels.fill(Qt::white);
                        QImage things = pixels;
                        frame(pixels, true);
                        frame(things, false);
                        // Between whole pixels, or where a dotted frame is cut
                        // to size at twice the pixels, a pixel more apart.
                        const int reach = scale == 1 && ratio == 1 ? 1 : 2;
                        EXPECT_EQ(strays(pixels, things, reach), 0);
                        EXPECT_EQ(strays(things, pixels, reach), 0);
                    }
                }
            }
        }
    }
}

}  // namespace
