#include "view/StepAnimation.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "view/FixedLayout.h"
#include "view/TreeDrawing.h"

namespace {

using Sketch = CStepAnimation::Sketch;
// One entry for each value of a 16-bit key, so the tables below can be indexed by a key without a
// range check.
constexpr std::size_t kKeys = 65536;

// Rounded half away from zero, as std::lround does, but inline: frames take
// many.
int Lerp(int a, int b, double t)
{
    const double x = a + (b - a) * t;
    return x >= 0 ? static_cast<int>(x + 0.5) : -static_cast<int>(-x + 0.5);
}

CPoint Lerp(CPoint a, CPoint b, double t) { return CPoint{Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }

// Each edge goes by itself, so a box changes its size as well as its place on the way.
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

// The role `mark` gives to `key`; none when the page has no mark or its mark does not name the
// key.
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

// Compares what the marks say, since the two pages belong to different pictures and their pointers
// differ anyway. Two missing marks are the same, a missing and a present one are not.
bool SameMark(const PageMark* a, const PageMark* b)
{
    if (a == nullptr || b == nullptr)
        return a == b;
    return a->role == b->role && a->keys == b->keys;
}

}  // namespace

// Decides once what stays, what moves and from where; the drawing later only interpolates between
// the places found here.
CStepAnimation::CStepAnimation(CDC* measure, TreeLayout layout, TreePicture before, TreePicture after)
    : m_layout(layout)
{
    const CSize extent = measure->GetTextExtent("65535", 5);
    // A slot holds a label of five digits, the most a 16-bit key has, and 10 units of space: a
    // text 35 wide makes slots of 45. Lay uses both measures, so they are set before it runs.
    m_slotWidth = extent.cx + 10;
    m_lineHeight = extent.cy;
    // The pictures are moved to their final place before they are laid out, because each laid page
    // keeps a pointer into its picture's sketch.
    m_before.picture = std::move(before);
    m_after.picture = std::move(after);
    Lay(measure, m_before);
    Lay(measure, m_after);

    // Where each key is, before and after.
    std::vector<int> pageBefore(kKeys, -1);
    std::vector<int> pageAfter(kKeys, -1);
    // The tables hold a page's index in its own picture's `pages`; -1 stays for a key that picture
    // lacks. Indexes before and after are not comparable with each other.
    for (std::size_t i = 0; i < m_before.pages.size(); ++i) {
        for (const std::uint16_t key : m_before.pages[i].page->keys)
            pageBefore[key] = static_cast<int>(i);
    }
    for (std::size_t i = 0; i < m_after.pages.size(); ++i) {
        for (const std::uint16_t key : m_after.pages[i].page->keys)
            pageAfter[key] = static_cast<int>(i);
    }
    // Pages by their path from the root, for those that cannot be traced by a key.
    std::map<std::vector<std::int8_t>, int> placeBefore;
    for (std::size_t i = 0; i < m_before.pages.size(); ++i)
        placeBefore.emplace(m_before.pages[i].path, static_cast<int>(i));

    // The page before that holds most of `keys`, by where they are.
    const auto mostOf = [](const std::vector<std::uint16_t>& keys, const std::vector<int>& where) {
        // The map runs by rising page index and only a larger count replaces the best, so a tie
        // goes to the lower index: two keys from page 3 and two from page 5 give 3. With no key
        // found the result is -1.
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

    // Marks the pages before that some page after continues or comes from. Several pages after may
    // share one, as the halves of a split do; those left unmarked go.
    std::vector<bool> beforeUsed(m_before.pages.size(), false);
    for (std::size_t a = 0; a < m_after.pages.size(); ++a) {
        const Laid& laid = m_after.pages[a];
        // One key is enough to find the candidate, since a page that stayed must have the same
        // keys throughout. An empty page has none to look up and is handled as moving.
        const int same = laid.page->keys.empty() ? -1 : pageBefore[laid.page->keys.front()];
        if (same >= 0) {
            const Laid& b = m_before.pages[static_cast<std::size_t>(same)];
            if (b.page->keys == laid.page->keys && b.box == laid.box && SameMark(b.mark, laid.mark)) {
                beforeUsed[static_cast<std::size_t>(same)] = true;
                // Nothing is recorded for a page whose line is unchanged too: it is in none of the
                // sets left out, so DrawStill draws it whole.
                if (b.line == laid.line && b.lineFrom == laid.lineFrom && b.lineTo == laid.lineTo)
                    continue;  // in place
                // In place but for its line, which a moving parent moves.
                Move move{same, static_cast<int>(a), false};
                move.lineOnly = true;
                m_moves.push_back(move);
                // Only the line is left out of the still picture; the page itself goes on being
                // drawn there.
                m_linesAfter.insert(laid.page);
                continue;
            }
        }
        // A page comes from where most of its keys were. A new root with the one key 30 therefore
        // emerges from the page that held 30.
        int origin = mostOf(laid.page->keys, pageBefore);
        if (origin < 0) {
            // Without a key known from before, as on an empty page, the page in the same place of
            // the tree serves. If there is none either, the origin stays -1 and BoxAt lets the
            // page grow from its own middle.
            if (const auto at = placeBefore.find(laid.path); at != placeBefore.end())
                origin = at->second;
        }
        if (origin >= 0)
            beforeUsed[static_cast<std::size_t>(origin)] = true;
        m_moves.push_back(Move{origin, static_cast<int>(a), false});
        m_movingAfter.insert(laid.page);
        m_linesAfter.insert(laid.page);
    }
    // What is left gave no page its origin. If {1} and {5, 6, 7} become one page, that page comes
    // from {5, 6, 7}, and {1} moves towards it and goes. With none of its keys in the picture
    // after, the target is -1 and the page shrinks away.
    for (std::size_t b = 0; b < m_before.pages.size(); ++b) {
        if (!beforeUsed[b])
            m_moves.push_back(Move{static_cast<int>(b), mostOf(m_before.pages[b].page->keys, pageAfter), true});
    }

    // The keys of the pages that move, with their places before and after.
    std::vector<bool> glides(kKeys, false);
    // The top of a label, in the middle of its slot: with slots of 45 from 100 on, key number 2 is
    // at 100 + 90 + 22 = 212.
    const auto labelOf = [this](const Laid& laid, std::size_t i) {
        return CPoint{laid.slotsLeft + static_cast<int>(i) * m_slotWidth + m_slotWidth / 2, laid.top};
    };
    const auto glide = [&](std::uint16_t key) {
        // A key is met on its page before and again on its page after, but must be drawn once. The
        // first meeting records both places from the tables, so the second has nothing to add.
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
        // The still picture draws this page with its keys; gliding them too would draw them twice.
        if (move.lineOnly)
            continue;
        if (move.before >= 0)
            for (const std::uint16_t key : m_before.pages[static_cast<std::size_t>(move.before)].page->keys)
                glide(key);
        // For a page that goes, the keys of its target are not taken here: the target has a move
        // of its own if it changed, and if it stayed it is drawn with its keys in place.
        if (move.after >= 0 && !move.goes)
            for (const std::uint16_t key : m_after.pages[static_cast<std::size_t>(move.after)].page->keys)
                glide(key);
    }
}

// Fills `picture.pages` with a place, path, line and mark for each page drawn. The tidy layout
// lists them level by level, the fixed one each page before its children's subtrees. A picture
// without a top page gets none.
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
            // Each level takes a row of text and a row for the lines below it: with a line height
            // of 16 the tops are at 16, 48 and 80.
            const int rowTop = static_cast<int>(2 * d + 1) * m_lineHeight;
            for (std::size_t j = 0; j < level.size(); ++j) {
                const LaidPageOf<const Sketch*>& laid = level[j];
                const int count = SketchPages::Count(laid.page);
                Laid l;
                l.page = laid.page;
                l.path = paths[j];
                l.box = TidyPageBox(count, laid.centreX, rowTop, m_slotWidth, m_lineHeight);
                // Centres the slots: three of 45 around 300 start at 300 - 67 = 233.
                l.slotsLeft = laid.centreX - (m_slotWidth * count) / 2;
                l.top = rowTop;
                l.line = d > 0;
                // The line spans the row between parent and child, one unit clear of both: with a
                // line height of 16 and the child's top at 48 it runs from 33 to 47.
                l.lineFrom = CPoint{laid.parentX, rowTop - m_lineHeight + 1};
                l.lineTo = CPoint{laid.centreX, rowTop - 1};
                l.mark = markOf(laid.page);
                picture.pages.push_back(std::move(l));
                if (laid.firstChild >= 0) {
                    // A page with `count` keys has count + 1 children. Their paths are added in
                    // the order in which the next level lists its pages, as paths[j] there is
                    // taken to belong to level[j].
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
            // A parentX of 0 stands for having no parent; only the call for the top passes it on
            // purpose.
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
                // Each child gets an equal share of the span. Its line starts at the left edge of
                // slot i, the border between keys i - 1 and i, and for the last child at the right
                // edge of the last slot.
                Page(SketchPages::Child(page, i), std::move(child), spanLeft + i * place.childSpan, place.childSpan,
                     place.slotsLeft + i * place.slotWidth, row + 2);
            }
        }
    };
    Walk{measure, picture, markOf}.Page(top, topPath, 0, CMirvakView::kCanvas, 0, 1);
}

// Draws a picture in its layout without the pages in `leftOut` and the lines in `linesLeftOut`;
// null for both means the picture entire. The sets hold pointers to the sketch's pages, so they
// suit only the picture they were collected from.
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
    // The constructor gives each move at least one end, so `from` is there when `to` is not. A
    // page with no origin and a box from 100 to 200 has grown to 138 to 163 at 0.25.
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
    // At the ends and beyond them the plain picture is drawn, so the animation starts and finishes
    // on exactly what a still tree looks like.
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

const PageMark* CStepAnimation::MarkOf(const Move& move, bool late) const
{
    const Laid* from = move.before >= 0 ? &m_before.pages[static_cast<std::size_t>(move.before)] : nullptr;
    const Laid* to = move.after >= 0 ? &m_after.pages[static_cast<std::size_t>(move.after)] : nullptr;
    // A page that goes keeps its old mark to the end and a page without origin has its new one
    // from the start; the others change over when `late` is set.
    return move.goes ? from->mark : (late || from == nullptr ? to->mark : from->mark);
}

namespace {

// How far a moving page's box reaches beyond it: its mark's frame, if it
// has one, and a unit to spare for a pen scaled with the canvas.
int ReachOf(const PageMark* mark) { return mark != nullptr ? 3 : 1; }

// Where a key's label is at `t`, if it is shown then.
template <class Glide>
std::optional<CPoint> GlideAt(const Glide& g, double t)
{
    // A key on one side only does not move: one that is removed stays in its old place for the
    // first half, one that is added appears in its new place for the second.
    const bool late = t >= 0.5;
    if (g.from && g.to)
        return Lerp(*g.from, *g.to, t);
    if (g.to && late)
        return g.to;
    if (g.from && !late)
        return g.from;
    return std::nullopt;
}

}  // namespace

CRect CStepAnimation::KeyArea(CPoint label) const
{
    // Its slot, and a unit to spare: the label is narrower than the slot.
    return CRect{label.x - m_slotWidth / 2 - 1, label.y - 1, label.x + m_slotWidth / 2 + 2, label.y + m_lineHeight + 1};
}

bool CStepAnimation::SpritesFit(const CDC* dc) const
{
    if (!m_sprites.made)
        return false;
    // The sprites are all made in one go for the same device context, so the first one that is not
    // null answers for the rest.
    for (const CSprite& sprite : m_sprites.glideEarly) {
        if (!sprite.IsNull())
            return sprite.Fits(dc);
    }
    for (const CSprite& sprite : m_sprites.boxEarly) {
        if (!sprite.IsNull())
            return sprite.Fits(dc);
    }
    // Nothing but null sprites counts as fitting, otherwise they would be made anew in each frame.
    // DrawMoving draws directly where a sprite is null.
    return true;
}

void CStepAnimation::MakeSprites(CDC* dc) const
{
    m_sprites = Sprites{};
    m_sprites.made = true;
    // A box as large as the page is at its largest, in the frame and fill of
    // its mark; its keys glide by themselves.
    const auto box = [&](const Move& move, const CSize& size, bool late) {
        const PageMark* mark = MarkOf(move, late);
        PageMark frame;
        if (mark != nullptr)
            frame.role = mark->role;
        CRect area{0, 0, size.cx, size.cy};
        area.InflateRect(ReachOf(mark), ReachOf(mark));
        return CSprite(dc, area, [&](CDC* on) {
            treedrawing::DrawBox(on, CRect{0, 0, size.cx, size.cy}, 0, mark != nullptr ? &frame : nullptr, 0,
                                 m_slotWidth, 1, m_lineHeight, [](int) { return 0u; });
        });
    };
    for (const Move& move : m_moves) {
        if (move.lineOnly) {
            m_sprites.boxEarly.emplace_back();
            m_sprites.boxLate.emplace_back();
            continue;
        }
        CSize size;
        const auto widen = [&size](const CRect& b) {
            size.cx = std::max(size.cx, b.Width());
            size.cy = std::max(size.cy, b.Height());
        };
        if (move.before >= 0)
            widen(m_before.pages[static_cast<std::size_t>(move.before)].box);
        if (move.after >= 0)
            widen(m_after.pages[static_cast<std::size_t>(move.after)].box);
        m_sprites.boxEarly.push_back(box(move, size, false));
        m_sprites.boxLate.push_back(SameMark(MarkOf(move, false), MarkOf(move, true)) ? m_sprites.boxEarly.back()
                                                                                       : box(move, size, true));
    }
    // A key's label around its place, on the mark of its role.
    const CRect area = KeyArea(CPoint{0, 0});
    const auto key = [&](std::uint16_t k, std::optional<KeyRole> role) {
        return CSprite(dc, area, [&](CDC* on) {
            if (role)
                treedrawing::DrawKeyMark(on, *role, -m_slotWidth / 2, 0, m_slotWidth, m_lineHeight);
            treedrawing::DrawLabel(on, k, 0, 0);
        });
    };
    for (const Glide& g : m_glides) {
        const std::optional<KeyRole> late = g.roleAfter ? g.roleAfter : g.roleBefore;
        m_sprites.glideEarly.push_back(key(g.key, g.roleBefore));
        m_sprites.glideLate.push_back(late == g.roleBefore ? m_sprites.glideEarly.back() : key(g.key, late));
    }
}

void CStepAnimation::DrawMoving(CDC* dc, double t) const
{
    // What moves: the lines, the boxes, the keys' marks and labels,
    // as far as they meet the area painted. On pixels, boxes and keys are
    // put as they were drawn the first time.
    using treedrawing::Meets;
    const CRect clip = dc->GetClipBox();
    const bool late = t >= 0.5;
    const bool sprites = m_pieces && CSprite::Suits(dc);
    if (sprites && !SpritesFit(dc))
        MakeSprites(dc);
    // The lines first, set straight into the pixels.
    std::optional<CLineSetter> lines;
    if (sprites)
        lines.emplace(dc);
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
        if (lines) {
            lines->Put(a, b);
        } else {
            dc->MoveTo(a.x, a.y);
            dc->LineTo(b.x, b.y);
        }
    }
    lines.reset();
    // Sprites are put on the device's pixels; what has none is drawn as the
    // context is set.
    std::optional<CSprite::Target> target;
    const auto spriteOf = [&](const std::vector<CSprite>& all, std::size_t i) -> const CSprite* {
        const CSprite* sprite = sprites ? &all[i] : nullptr;
        if (sprite == nullptr || sprite->IsNull()) {
            target.reset();
            return nullptr;
        }
        if (!target)
            target.emplace(dc);
        return sprite;
    };
    for (std::size_t i = 0; i < m_moves.size(); ++i) {
        const Move& move = m_moves[i];
        if (move.lineOnly)
            continue;
        const CRect box = BoxAt(move, t);
        if (box.Width() < 4 || box.Height() < 4 || !Meets(treedrawing::Reach(box), clip))
            continue;
        if (const CSprite* sprite = spriteOf(late ? m_sprites.boxLate : m_sprites.boxEarly, i)) {
            const int by = ReachOf(MarkOf(move, late));
            CRect reach = box;
            reach.InflateRect(by, by);
            if (reach.Width() == sprite->Area().Width() && reach.Height() == sprite->Area().Height())
                sprite->Put(*target, reach.left - sprite->Area().left, reach.top - sprite->Area().top);
            else
                sprite->PutCut(*target, reach, 2 * by);
            continue;
        }
        const PageMark* mark = MarkOf(move, late);
        // The frame and fill of the page's mark, its keys drawn below.
        PageMark frame;
        if (mark != nullptr) {
            frame.role = mark->role;
            mark = &frame;
        }
        treedrawing::DrawBox(dc, box, 0, mark, box.left, m_slotWidth, box.top + 1, m_lineHeight,
                             [](int) { return 0u; });
    }
    for (std::size_t i = 0; i < m_glides.size(); ++i) {
        const Glide& g = m_glides[i];
        const std::optional<CPoint> at = GlideAt(g, t);
        if (!at || !Meets(KeyArea(*at), clip))
            continue;
        if (const CSprite* sprite = spriteOf(late ? m_sprites.glideLate : m_sprites.glideEarly, i)) {
            sprite->Put(*target, at->x, at->y);
            continue;
        }
        if (const std::optional<KeyRole> role = late ? (g.roleAfter ? g.roleAfter : g.roleBefore) : g.roleBefore)
            treedrawing::DrawKeyMark(dc, *role, at->x - m_slotWidth / 2, at->y, m_slotWidth, m_lineHeight);
        treedrawing::DrawLabel(dc, g.key, at->x, at->y);
    }
}

namespace {

// Rounded down and up, inline: frames take many.
int Floor(double x)
{
    const int whole = static_cast<int>(x);
    return whole - (x < whole ? 1 : 0);
}

int Ceil(double x)
{
    const int whole = static_cast<int>(x);
    return whole + (x > whole ? 1 : 0);
}

// Covers a line from `a` to `b` as far as it lies in `within` by rectangles,
// each given to `take` with its number along the line: a slanting line by
// pieces, so that the area they cover stays near the line's own. Each piece
// costs a copy of its own, so a nearly level line is cut only where it rises
// by a few pixels.
template <class Take>
void CoverLine(CPoint a, CPoint b, const CRect& within, const Take& take)
{
    // The line's pixels, and those of the painter's line a pixel off.
    constexpr int kMargin = 2;
    constexpr double kRise = 8;  // across the line, by piece
    // The part of the line in `within`, widened by the margin.
    double first = 0;
    double last = 1;
    const auto keep = [&](double start, double delta, double low, double high) {
        if (delta == 0) {
            if (start < low || start > high)
                last = -1;
            return;
        }
        double x = (low - start) / delta;
        double y = (high - start) / delta;
        if (x > y)
            std::swap(x, y);
        first = std::max(first, x);
        last = std::min(last, y);
    };
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    keep(a.x, dx, within.left - kMargin, within.right + kMargin);
    keep(a.y, dy, within.top - kMargin, within.bottom + kMargin);
    if (first > last)
        return;
    const double rise = std::min(std::abs(dx), std::abs(dy)) * (last - first);
    const int pieces = std::max(1, static_cast<int>(std::ceil(rise / kRise)));
    for (int k = 0; k < pieces; ++k) {
        const double from = first + (last - first) * k / pieces;
        const double to = first + (last - first) * (k + 1) / pieces;
        const double x0 = a.x + dx * from;
        const double x1 = a.x + dx * to;
        const double y0 = a.y + dy * from;
        const double y1 = a.y + dy * to;
        take(k, CRect{Floor(std::min(x0, x1)) - kMargin + 1, Floor(std::min(y0, y1)) - kMargin + 1,
                       Ceil(std::max(x0, x1)) + kMargin, Ceil(std::max(y0, y1)) + kMargin});
    }
}

// In 64 bits, because the product of two large sides can exceed an int: 65536 by 65536 is 2^32.
std::int64_t AreaOf(const CRect& r) { return static_cast<std::int64_t>(r.Width()) * r.Height(); }

// Whether `a` and `b` are better copied as the one rectangle around both:
// each rectangle costs a copy of its own, and the one around them covers
// little that neither does.
inline bool WorthJoining(const CRect& a, const CRect& b, CRect& both)
{
    // Apart by more than a little: never worth it.
    constexpr int kNear = 8;
    if (a.left > b.right + kNear || b.left > a.right + kNear || a.top > b.bottom + kNear || b.top > a.bottom + kNear)
        return false;
    both = CRect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                 std::max(a.bottom, b.bottom)};
    const CRect overlap{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                        std::min(a.bottom, b.bottom)};
    const std::int64_t shared = overlap.Width() > 0 && overlap.Height() > 0 ? AreaOf(overlap) : 0;
    const std::int64_t covered = AreaOf(a) + AreaOf(b) - shared;
    return AreaOf(both) * 5 <= covered * 6 + 160;
}

}  // namespace

template <class Take>
void CStepAnimation::EachMoving(double t, const CRect& within, const Take& take) const
{
    // Everything the frame draws other than the pictures in place: the
    // boxes and lines where they are at `t`, the keys where they are. Each
    // thing is named by its number and a piece of it, in increasing order.
    const auto add = [&](int thing, int piece, const CRect& r) {
        if (treedrawing::Meets(r, within))
            take(Piece{thing, piece}, r);
    };
    constexpr int kBox = -1;
    constexpr int kOldLine = 1 << 28;  // the pieces of a line of the first frame
    for (std::size_t i = 0; i < m_moves.size(); ++i) {
        const Move& move = m_moves[i];
        const int thing = static_cast<int>(i);
        CRect box = BoxAt(move, t);
        if (!move.lineOnly && box.Width() >= 4 && box.Height() >= 4) {
            const int by = ReachOf(MarkOf(move, t >= 0.5));
            box.InflateRect(by, by);
            add(thing, kBox, box);
        }
        const Laid* from = move.before >= 0 ? &m_before.pages[static_cast<std::size_t>(move.before)] : nullptr;
        const Laid* to = move.after >= 0 ? &m_after.pages[static_cast<std::size_t>(move.after)] : nullptr;
        if (!move.goes && to != nullptr && to->line) {
            const CPoint a = from != nullptr && from->line ? Lerp(from->lineFrom, to->lineFrom, t) : to->lineFrom;
            const CPoint b = from != nullptr && from->line ? Lerp(from->lineTo, to->lineTo, t) : to->lineTo;
            CoverLine(a, b, within, [&](int piece, const CRect& r) { take(Piece{thing, piece}, r); });
        }
        // The first frame is the picture before, with every line there,
        // also those of pages whose lines then go.
        if (from != nullptr && from->line && t <= 0)
            CoverLine(from->lineFrom, from->lineTo, within,
                      [&](int piece, const CRect& r) { take(Piece{thing, kOldLine + piece}, r); });
    }
    for (std::size_t g = 0; g < m_glides.size(); ++g) {
        if (const std::optional<CPoint> at = GlideAt(m_glides[g], t))
            add(static_cast<int>(m_moves.size() + g), kBox, KeyArea(*at));
    }
}

std::vector<CRect> CStepAnimation::Moving(double t, const CRect& within) const
{
    std::vector<CRect> moving;
    moving.reserve(ThingsBound());
    EachMoving(t, within, [&](Piece, const CRect& r) { moving.push_back(r); });
    return moving;
}

std::vector<CRect> CStepAnimation::Moved(double from, double to, const CRect& within) const
{
    // Each thing where it is in the one frame and in the other, joined where
    // that adds little: a frame on, it has moved a little.
    std::vector<std::pair<Piece, CRect>> then;
    then.reserve(ThingsBound());
    EachMoving(from, within, [&](Piece piece, const CRect& r) { then.emplace_back(piece, r); });
    std::vector<CRect> moved;
    moved.reserve(then.size() + ThingsBound());
    auto past = then.begin();
    EachMoving(to, within, [&](Piece piece, const CRect& r) {
        for (; past != then.end() && past->first < piece; ++past)
            moved.push_back(past->second);
        CRect both;
        if (past != then.end() && past->first == piece && WorthJoining(past->second, r, both)) {
            moved.push_back(both);
            ++past;
            return;
        }
        moved.push_back(r);
    });
    for (; past != then.end(); ++past)
        moved.push_back(past->second);
    // Then things that overlap much, a key over its page, joined into one.
    // Beyond a few, the joining would cost more than it saves.
    constexpr std::size_t kMostToJoin = 64;
    if (moved.size() > kMostToJoin)
        return moved;
    // Each rectangle takes in those worth joining to it, and looks again at
    // all the others whenever it has grown.
    for (std::size_t i = 0; i < moved.size(); ++i) {
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t j = 0; j < moved.size(); ++j) {
                CRect both;
                if (j == i || !WorthJoining(moved[i], moved[j], both))
                    continue;
                moved[i] = both;
                moved[j] = moved.back();
                moved.pop_back();
                if (i == moved.size())
                    i = j;  // it was the last, and has taken the place of the one it took in
                grew = true;
            }
        }
    }
    return moved;
}
