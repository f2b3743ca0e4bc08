#include "view/StepAnimation.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "view/FixedLayout.h"
#include "view/TreeDrawing.h"

namespace {

using Sketch = CStepAnimation::Sketch;
constexpr std::size_t kKeys = 65536;

int Lerp(int a, int b, double t) { return static_cast<int>(std::lround(a + (b - a) * t)); }

CPoint Lerp(CPoint a, CPoint b, double t) { return CPoint{Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }

CRect Lerp(const CRect& a, const CRect& b, double t)
{
    return CRect{Lerp(a.left, b.left, t), Lerp(a.top, b.top, t), Lerp(a.right, b.right, t), Lerp(a.bottom, b.bottom, t)};
}

// A box of no size in the middle of `box`: where a page grows from.
CRect Middle(const CRect& box)
{
    const int x = (box.left + box.right) / 2;
    const int y = (box.top + box.bottom) / 2;
    return CRect{x, y, x, y};
}

std::optional<KeyRole> RoleOf(const PageMark* mark, std::uint16_t key)
{
    if (mark == nullptr)
        return std::nullopt;
    for (const KeyMark& k : mark->keys) {
        if (k.key == key)
            return k.role;
    }
    return std::nullopt;
}

bool SameMark(const PageMark* a, const PageMark* b)
{
    if (a == nullptr || b == nullptr)
        return a == b;
    return a->role == b->role && a->keys == b->keys;
}

}  // namespace

CStepAnimation::CStepAnimation(CDC* measure, TreeLayout layout, TreePicture before, TreePicture after)
    : m_layout(layout)
{
    const CSize extent = measure->GetTextExtent("65535", 5);
    m_slotWidth = extent.cx + 10;
    m_lineHeight = extent.cy;
    m_before.picture = std::move(before);
    m_after.picture = std::move(after);
    Lay(measure, m_before);
    Lay(measure, m_after);

    // Where each key is, before and after.
    std::vector<int> pageBefore(kKeys, -1);
    std::vector<int> pageAfter(kKeys, -1);
    for (std::size_t i = 0; i < m_before.pages.size(); ++i) {
        for (const std::uint16_t key : m_before.pages[i].page->keys)
            pageBefore[key] = static_cast<int>(i);
    }
    for (std::size_t i = 0; i < m_after.pages.size(); ++i) {
        for (const std::uint16_t key : m_after.pages[i].page->keys)
            pageAfter[key] = static_cast<int>(i);
    }
    std::map<std::vector<std::int8_t>, int> placeBefore;
    for (std::size_t i = 0; i < m_before.pages.size(); ++i)
        placeBefore.emplace(m_before.pages[i].path, static_cast<int>(i));

    // The page before that holds most of `keys`, by where they are.
    const auto mostOf = [](const std::vector<std::uint16_t>& keys, const std::vector<int>& where) {
        std::map<int, int> tally;
        for (const std::uint16_t key : keys) {
            if (where[key] >= 0)
                ++tally[where[key]];
        }
        int best = -1;
        int most = 0;
        for (const auto& [page, count] : tally) {
            if (count > most) {
                best = page;
                most = count;
            }
        }
        return best;
    };

    std::vector<bool> beforeUsed(m_before.pages.size(), false);
    for (std::size_t a = 0; a < m_after.pages.size(); ++a) {
        const Laid& laid = m_after.pages[a];
        const int same = laid.page->keys.empty() ? -1 : pageBefore[laid.page->keys.front()];
        if (same >= 0) {
            const Laid& b = m_before.pages[static_cast<std::size_t>(same)];
            if (b.page->keys == laid.page->keys && b.box == laid.box && SameMark(b.mark, laid.mark)) {
                beforeUsed[static_cast<std::size_t>(same)] = true;
                if (b.line == laid.line && b.lineFrom == laid.lineFrom && b.lineTo == laid.lineTo)
                    continue;  // in place
                // In place but for its line, which a moving parent moves.
                Move move{same, static_cast<int>(a), false};
                move.lineOnly = true;
                m_moves.push_back(move);
                m_linesAfter.insert(laid.page);
                continue;
            }
        }
        int origin = mostOf(laid.page->keys, pageBefore);
        if (origin < 0) {
            if (const auto at = placeBefore.find(laid.path); at != placeBefore.end())
                origin = at->second;
        }
        if (origin >= 0)
            beforeUsed[static_cast<std::size_t>(origin)] = true;
        m_moves.push_back(Move{origin, static_cast<int>(a), false});
        m_movingAfter.insert(laid.page);
        m_linesAfter.insert(laid.page);
    }
    for (std::size_t b = 0; b < m_before.pages.size(); ++b) {
        if (!beforeUsed[b])
            m_moves.push_back(Move{static_cast<int>(b), mostOf(m_before.pages[b].page->keys, pageAfter), true});
    }

    // The keys of the pages that move, with their places before and after.
    std::vector<bool> glides(kKeys, false);
    const auto labelOf = [this](const Laid& laid, std::size_t i) {
        return CPoint{laid.slotsLeft + static_cast<int>(i) * m_slotWidth + m_slotWidth / 2, laid.top};
    };
    const auto glide = [&](std::uint16_t key) {
        if (glides[key])
            return;
        glides[key] = true;
        Glide g{key, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
        if (const int b = pageBefore[key]; b >= 0) {
            const Laid& laid = m_before.pages[static_cast<std::size_t>(b)];
            const auto at = std::find(laid.page->keys.begin(), laid.page->keys.end(), key);
            g.from = labelOf(laid, static_cast<std::size_t>(at - laid.page->keys.begin()));
            g.roleBefore = RoleOf(laid.mark, key);
        }
        if (const int a = pageAfter[key]; a >= 0) {
            const Laid& laid = m_after.pages[static_cast<std::size_t>(a)];
            const auto at = std::find(laid.page->keys.begin(), laid.page->keys.end(), key);
            g.to = labelOf(laid, static_cast<std::size_t>(at - laid.page->keys.begin()));
            g.roleAfter = RoleOf(laid.mark, key);
        }
        m_glides.push_back(g);
    };
    for (const Move& move : m_moves) {
        if (move.lineOnly)
            continue;
        if (move.before >= 0)
            for (const std::uint16_t key : m_before.pages[static_cast<std::size_t>(move.before)].page->keys)
                glide(key);
        if (move.after >= 0 && !move.goes)
            for (const std::uint16_t key : m_after.pages[static_cast<std::size_t>(move.after)].page->keys)
                glide(key);
    }
}

void CStepAnimation::Lay(CDC* measure, Picture& picture) const
{
    const Sketch* top = CMirvakView::PictureTop(picture.picture);
    if (top == nullptr)
        return;
    const std::vector<PlacedMark<const Sketch*>> marks = PlaceMarks<SketchPages>(static_cast<const Sketch*>(&picture.picture.sketch), picture.picture.marks);
    const auto markOf = [&](const Sketch* page) { return treedrawing::MarkOf(marks, page); };
    // The path of the top: a root that gave way is drawn as its child.
    const std::vector<std::int8_t> topPath =
        top == &picture.picture.sketch ? std::vector<std::int8_t>{} : std::vector<std::int8_t>{0};
    if (m_layout == TreeLayout::tidy) {
        LayOutTidy<SketchPages>(top, m_slotWidth, m_lineHeight, picture.tidy);
        std::vector<std::vector<std::int8_t>> paths{topPath};
        for (std::size_t d = 0; d < picture.tidy.levels.size(); ++d) {
            const auto& level = picture.tidy.levels[d];
            std::vector<std::vector<std::int8_t>> next;
            const int rowTop = static_cast<int>(2 * d + 1) * m_lineHeight;
            for (std::size_t j = 0; j < level.size(); ++j) {
                const LaidPageOf<const Sketch*>& laid = level[j];
                const int count = SketchPages::Count(laid.page);
                Laid l;
                l.page = laid.page;
                l.path = paths[j];
                l.box = TidyPageBox(count, laid.centreX, rowTop, m_slotWidth, m_lineHeight);
                l.slotsLeft = laid.centreX - (m_slotWidth * count) / 2;
                l.top = rowTop;
                l.line = d > 0;
                l.lineFrom = CPoint{laid.parentX, rowTop - m_lineHeight + 1};
                l.lineTo = CPoint{laid.centreX, rowTop - 1};
                l.mark = markOf(laid.page);
                picture.pages.push_back(std::move(l));
                if (laid.firstChild >= 0) {
                    for (int i = 0; i <= count; ++i) {
                        std::vector<std::int8_t> child = paths[j];
                        child.push_back(static_cast<std::int8_t>(i));
                        next.push_back(std::move(child));
                    }
                }
            }
            paths = std::move(next);
        }
        return;
    }
    // The fixed layout, page by page as its drawing places them.
    struct Walk {
        CDC* dc;
        Picture& picture;
        const decltype(markOf)& mark;
        void Page(const Sketch* page, std::vector<std::int8_t> path, int spanLeft, int spanWidth, int parentX, int row)
        {
            const int k = SketchPages::Count(page);
            const FixedPlace place = PlaceFixed(dc, k, spanLeft, spanWidth, row);
            Laid l;
            l.page = page;
            l.path = path;
            l.box = place.box;
            l.slotsLeft = place.slotsLeft;
            l.top = place.top;
            l.line = parentX != 0;
            l.lineFrom = CPoint{parentX, (row - 1) * place.lineHeight + 1};
            l.lineTo = CPoint{(place.box.left + place.box.right) / 2, place.top - 1};
            l.mark = mark(page);
            picture.pages.push_back(std::move(l));
            if (SketchPages::IsLeaf(page))
                return;
            for (int i = 0; i <= k; ++i) {
                std::vector<std::int8_t> child = path;
                child.push_back(static_cast<std::int8_t>(i));
                Page(SketchPages::Child(page, i), std::move(child), spanLeft + i * place.childSpan, place.childSpan,
                     place.slotsLeft + i * place.slotWidth, row + 2);
            }
        }
    };
    Walk{measure, picture, markOf}.Page(top, topPath, 0, CMirvakView::kCanvas, 0, 1);
}

void CStepAnimation::DrawWhole(CDC* dc, const Picture& picture, const std::unordered_set<const Sketch*>* leftOut,
                               const std::unordered_set<const Sketch*>* linesLeftOut) const
{
    const Sketch* top = CMirvakView::PictureTop(picture.picture);
    if (top == nullptr)
        return;
    const std::vector<PlacedMark<const Sketch*>> marks = PlaceMarks<SketchPages>(static_cast<const Sketch*>(&picture.picture.sketch), picture.picture.marks);
    if (m_layout == TreeLayout::tidy) {
        // The drawing measures its texts as the layout did.
        dc->GetTextExtent("65535", 5);
        DrawTidy<SketchPages>(dc, picture.tidy, marks, leftOut, linesLeftOut);
        return;
    }
    FixedDrawing<SketchPages, const Sketch*> drawing(dc, top, marks, 2 * picture.picture.halfPage + 1);
    drawing.LeaveOut(leftOut, linesLeftOut);
    drawing.Draw(top, CMirvakView::kCanvas);
}

CRect CStepAnimation::BoxAt(const Move& move, double t) const
{
    const Laid* from = move.before >= 0 ? &m_before.pages[static_cast<std::size_t>(move.before)] : nullptr;
    const Laid* to = move.after >= 0 ? &m_after.pages[static_cast<std::size_t>(move.after)] : nullptr;
    if (from != nullptr && to != nullptr)
        return Lerp(from->box, to->box, t);
    if (to != nullptr)
        return Lerp(Middle(to->box), to->box, t);
    return Lerp(from->box, Middle(from->box), t);
}

void CStepAnimation::Draw(CDC* dc, double t) const
{
    if (t <= 0) {
        DrawWhole(dc, m_before, nullptr, nullptr);
        return;
    }
    if (t >= 1) {
        DrawWhole(dc, m_after, nullptr, nullptr);
        return;
    }
    DrawStill(dc);
    DrawMoving(dc, t);
}

void CStepAnimation::DrawStill(CDC* dc) const
{
    // What stays in place, as the picture after draws it.
    DrawWhole(dc, m_after, &m_movingAfter, &m_linesAfter);
}

void CStepAnimation::DrawMoving(CDC* dc, double t) const
{
    // What moves: the lines, the boxes, the keys' marks and labels,
    // as far as they meet the area painted.
    using treedrawing::Meets;
    const CRect clip = dc->GetClipBox();
    const bool late = t >= 0.5;
    for (const Move& move : m_moves) {
        const Laid* from = move.before >= 0 ? &m_before.pages[static_cast<std::size_t>(move.before)] : nullptr;
        const Laid* to = move.after >= 0 ? &m_after.pages[static_cast<std::size_t>(move.after)] : nullptr;
        // A page before that goes takes its line along at once.
        if (move.goes || to == nullptr || !to->line)
            continue;
        const CPoint a = from != nullptr && from->line ? Lerp(from->lineFrom, to->lineFrom, t) : to->lineFrom;
        const CPoint b = from != nullptr && from->line ? Lerp(from->lineTo, to->lineTo, t) : to->lineTo;
        if (!Meets(treedrawing::LineBounds(a.x, a.y, b.x, b.y), clip))
            continue;
        dc->MoveTo(a.x, a.y);
        dc->LineTo(b.x, b.y);
    }
    for (const Move& move : m_moves) {
        if (move.lineOnly)
            continue;
        const CRect box = BoxAt(move, t);
        if (box.Width() < 4 || box.Height() < 4 || !Meets(treedrawing::Reach(box), clip))
            continue;
        const Laid* from = move.before >= 0 ? &m_before.pages[static_cast<std::size_t>(move.before)] : nullptr;
        const Laid* to = move.after >= 0 ? &m_after.pages[static_cast<std::size_t>(move.after)] : nullptr;
        const PageMark* mark = move.goes ? from->mark : (late || from == nullptr ? to->mark : from->mark);
        // The frame and fill of the page's mark, its keys drawn below.
        PageMark frame;
        if (mark != nullptr) {
            frame.role = mark->role;
            mark = &frame;
        }
        treedrawing::DrawBox(dc, box, 0, mark, box.left, m_slotWidth, box.top + 1, m_lineHeight,
                             [](int) { return 0u; });
    }
    for (const Glide& g : m_glides) {
        std::optional<CPoint> at;
        if (g.from && g.to)
            at = Lerp(*g.from, *g.to, t);
        else if (g.to && late)
            at = g.to;
        else if (g.from && !late)
            at = g.from;
        if (!at || !Meets(CRect{at->x - m_slotWidth, at->y - 1, at->x + m_slotWidth, at->y + m_lineHeight + 1}, clip))
            continue;
        if (const std::optional<KeyRole> role = late ? (g.roleAfter ? g.roleAfter : g.roleBefore) : g.roleBefore)
            treedrawing::DrawKeyMark(dc, *role, at->x - m_slotWidth / 2, at->y, m_slotWidth, m_lineHeight);
        treedrawing::DrawLabel(dc, g.key, at->x, at->y);
    }
}

namespace {

// The rectangle that covers a line from `a` to `b`. Lines run from one row
// of pages to the next, so it is never more than a row high, however long.
void AddLine(std::vector<CRect>& rects, CPoint a, CPoint b)
{
    rects.push_back(CRect{std::min(a.x, b.x) - 2, std::min(a.y, b.y) - 2, std::max(a.x, b.x) + 3, std::max(a.y, b.y) + 3});
}

}  // namespace

std::vector<CRect> CStepAnimation::Moving(double t) const
{
    // Everything the frame draws other than the pictures in place: the
    // boxes and lines where they are at `t`, the keys where they are.
    const bool late = t >= 0.5;
    std::vector<CRect> moving;
    for (const Move& move : m_moves) {
        CRect box = BoxAt(move, t);
        if (!move.lineOnly && box.Width() >= 4 && box.Height() >= 4) {
            box.InflateRect(3, 3);  // a mark's frame
            moving.push_back(box);
        }
        const Laid* from = move.before >= 0 ? &m_before.pages[static_cast<std::size_t>(move.before)] : nullptr;
        const Laid* to = move.after >= 0 ? &m_after.pages[static_cast<std::size_t>(move.after)] : nullptr;
        if (!move.goes && to != nullptr && to->line) {
            const CPoint a = from != nullptr && from->line ? Lerp(from->lineFrom, to->lineFrom, t) : to->lineFrom;
            const CPoint b = from != nullptr && from->line ? Lerp(from->lineTo, to->lineTo, t) : to->lineTo;
            AddLine(moving, a, b);
        }
        // The first frame is the picture before, with every line there,
        // also those of pages whose lines then go.
        if (from != nullptr && from->line && t <= 0)
            AddLine(moving, from->lineFrom, from->lineTo);
    }
    for (const Glide& g : m_glides) {
        std::optional<CPoint> at;
        if (g.from && g.to)
            at = Lerp(*g.from, *g.to, t);
        else if (g.to && late)
            at = g.to;
        else if (g.from && !late)
            at = g.from;
        if (at)
            moving.push_back(CRect{at->x - m_slotWidth, at->y - 1, at->x + m_slotWidth, at->y + m_lineHeight + 1});
    }
    return moving;
}
