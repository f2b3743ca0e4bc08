// The way from a step's picture before it to its picture after it, drawn as
// an animation: the keys glide from their old places to their new ones (a
// rising key up into its parent, a borrowed key through the parent), pages
// grow, shrink, split apart, come together or vanish; in either layout.
//
// Frame 0 is the picture before, exactly as the one drawing draws it, and
// frame 1 the picture after. Between them, what both pictures have in the
// same place (a page with the same keys, box, line and mark) is drawn as the
// picture after draws it, and only the rest moves; Moving(t) is the part of
// the canvas that frame t draws otherwise, so that a repaint of the frames
// before and after it there is all a frame takes.
//
// How a page of the picture after comes about: from the page before that
// holds most of its keys (the halves of a split from the page that split,
// a merge from the larger of the two), or else from the page before at the
// same place, or else it grows out of its middle. A page before that none
// comes from goes to the page after that holds most of its keys (the other
// page of a merge), or shrinks into its middle.
#pragma once

#include <QRect>

#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include "app/TreePicture.h"
#include "framework/DC.h"
#include "framework/Sprite.h"
#include "view/MirvakView.h"

class CStepAnimation {
public:
    using Sketch = TreeSketch<std::uint16_t>;

    // For `before` and `after`, the pictures of one step, drawn in `layout`
    // with texts measured by `measure`.
    CStepAnimation(CDC* measure, TreeLayout layout, TreePicture before, TreePicture after);

    // Frame `t`, 0 to 1: what stays in place (DrawStill) and what moves
    // (DrawMoving) between the first and the last frame.
    void Draw(CDC* dc, double t) const;
    // What frames strictly between the first and the last have in common:
    // the picture after without what moves; a view keeps it as the ground
    // of those frames.
    void DrawStill(CDC* dc) const;
    // What moves in frame `t`, as far as it meets the area painted. On
    // pixels, it is put together from pieces drawn once (CSprite, PutLine)
    // unless `SetPieces(false)` has it drawn thing by thing.
    void DrawMoving(CDC* dc, double t) const;
    void SetPieces(bool pieces) { m_pieces = pieces; }
    // The parts of the canvas where frame `t` draws what is not in place, in
    // canvas units, as far as they meet `within`; none when nothing moves.
    std::vector<CRect> Moving(double t, const CRect& within = kEverywhere) const;

    // Where frames `from` and `to` draw what is not in place, together, as
    // few rectangles as cover it closely: what a frame after another repaints.
    std::vector<CRect> Moved(double from, double to, const CRect& within = kEverywhere) const;

    static constexpr CRect kEverywhere{-(1 << 29), -(1 << 29), 1 << 29, 1 << 29};

private:
    // A page as a picture places it.
    struct Laid {
        const Sketch* page = nullptr;
        std::vector<std::int8_t> path;  // from the picture's root
        CRect box;
        int slotsLeft = 0;
        int top = 0;
        bool line = false;  // it has a line up to its parent
        CPoint lineFrom;
        CPoint lineTo;
        const PageMark* mark = nullptr;
    };
    struct Picture {
        TreePicture picture;
        std::vector<Laid> pages;
        TidyLayoutOf<const Sketch*> tidy;
    };
    // A page of the picture after that moves, or one before that goes.
    struct Move {
        int before = -1;    // the page before it comes from or is, -1: none
        int after = -1;     // the page after it is or goes to, -1: none
        bool goes = false;      // a page before that goes (to `after`, or into nothing)
        bool lineOnly = false;  // a page after in place but for its line
    };
    // A key that moves.
    struct Glide {
        std::uint16_t key;
        std::optional<CPoint> from;  // its label's place before; none: it is new
        std::optional<CPoint> to;    // and after; none: it goes
        std::optional<KeyRole> roleBefore;
        std::optional<KeyRole> roleAfter;
    };

    // What moves, as pixels: the boxes and the keys with their marks, as
    // each looks in the first half of the way and in the second. Made at
    // the first frame painted on pixels, again when the scale changes.
    struct Sprites {
        bool made = false;
        std::vector<CSprite> boxEarly;  // by move; none for a line alone
        std::vector<CSprite> boxLate;
        std::vector<CSprite> glideEarly;  // by glide; none where it has no place
        std::vector<CSprite> glideLate;
    };

    // A piece of a thing that moves: the thing's number, and which piece.
    struct Piece {
        int thing;
        int piece;
        auto operator<=>(const Piece&) const = default;
    };
    template <class Take>
    void EachMoving(double t, const CRect& within, const Take& take) const;
    // As many pieces as a frame has, unless long slanting lines cross it.
    std::size_t ThingsBound() const { return 4 * m_moves.size() + m_glides.size(); }

    void Lay(CDC* measure, Picture& picture) const;
    // Where a key whose label is placed at `label` is drawn, with its mark.
    CRect KeyArea(CPoint label) const;
    bool SpritesFit(const CDC* dc) const;
    void MakeSprites(CDC* dc) const;
    // The mark a moving page has in the first half of the way, or in the second.
    const PageMark* MarkOf(const Move& move, bool late) const;
    void DrawWhole(CDC* dc, const Picture& picture, const std::unordered_set<const Sketch*>* leftOut,
                   const std::unordered_set<const Sketch*>* linesLeftOut) const;
    CRect BoxAt(const Move& move, double t) const;

    TreeLayout m_layout;
    int m_slotWidth = 0;
    int m_lineHeight = 0;
    Picture m_before;
    Picture m_after;
    std::vector<Move> m_moves;                        // pages after that move, then pages before that go
    std::vector<Glide> m_glides;
    std::unordered_set<const Sketch*> m_movingAfter;  // the pages after not in place
    std::unordered_set<const Sketch*> m_linesAfter;   // the pages after whose lines are not in place
    mutable Sprites m_sprites;
    bool m_pieces = true;
};
