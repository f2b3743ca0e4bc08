// A picture of a tree (TreePicture: a sketch and its marks) drawn to fit a
// place: in the overlap-free layout, each key's slot as wide as the widest
// key of the picture needs, cut to what it shows, scaled into a rectangle of
// any device context. The worksheets, the slides and pictures
// of a step report and the practice's drawing use it, and draw through the
// one drawing (TreeDrawing.h), so that a mark means there what it means in
// the window.
//
// It also tells which page or key lies under a point of the drawing, and
// where a page or a key is drawn, by the pages' places (child slots from the
// root, as marks name them).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/TreePicture.h"
#include "framework/DC.h"
#include "view/TidyLayout.h"

class CPictureDrawing {
public:
    using Sketch = TreeSketch<std::uint16_t>;
    using Path = std::vector<std::int8_t>;

    // A page as it is laid out: its place, its keys and its box, in the
    // drawing's own units (a scale of 1, its top left corner at 0, 0).
    struct LaidBox {
        Path path;
        const Sketch* page;
        CRect box;
        int slotsLeft;  // where its first key's slot begins
    };

    // Lays out `picture`, which must outlive it, for texts measured by `dc`,
    // with `margin` units around what it draws.
    CPictureDrawing(const TreePicture& picture, CDC* dc, int margin = 6);

    // Whether there is anything to draw: a tree without keys has nothing.
    bool Empty() const { return m_pages.empty(); }
    // The drawing's size at a scale of 1, its margin included.
    CSize Size() const { return m_size; }
    // The largest scale, up to `most`, at which the drawing fits `area`.
    double FitScale(CSize area, double most) const;

    // Draws it on `dc` with its top left corner at `at` (device units),
    // `scale` device units to one of its own; the context's scale and origin
    // are as they were afterwards.
    void Draw(CDC* dc, CPoint at, double scale) const;

    // The pages, level by level, each level from left to right.
    const std::vector<LaidBox>& Pages() const { return m_pages; }
    // The page at `path`; null when the drawing has none there.
    const LaidBox* PageAt(const Path& path) const;
    // The page whose box holds `point` (the drawing's own units), and the
    // key whose slot holds it there.
    struct Hit {
        const LaidBox* page = nullptr;
        std::optional<std::uint16_t> key;
    };
    Hit At(CPoint point) const;
    // The slot of `key` on the page at `path`; none when it is not there.
    std::optional<CRect> KeySlot(const Path& path, std::uint16_t key) const;

private:
    const TreePicture& m_picture;
    TidyLayoutOf<const Sketch*> m_layout;
    std::vector<LaidBox> m_pages;
    CPoint m_shift;  // added to the layout's coordinates
    CSize m_size;
};
