/*
 * Lays out a tree's sketch once, in the constructor, and then draws it at any scale and answers
 * where its pages and keys are. The layout keeps its own coordinates, while the page boxes are
 * moved so that the drawing begins at 0, 0; m_shift joins the two, and Draw puts it into the
 * context's origin. Lookups go through m_pages, which does not change after construction, so
 * pointers into it hold as long as the drawing does.
 */
#include "view/PictureDrawing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "view/MirvakView.h"
#include "view/TreeDrawing.h"

namespace {

// The widest label of the keys below `page`.
int WidestLabel(CDC* dc, const CPictureDrawing::Sketch& page)
{
    // The keys of the page itself count too, not only those of its children; without any keys the
    // result is 0.
    int widest = 0;
    for (const std::uint16_t key : page.keys) {
        const std::string label = std::to_string(key);
        widest = std::max(widest, dc->GetTextExtent(label.c_str(), static_cast<int>(label.size())).cx);
    }
    for (const CPictureDrawing::Sketch& child : page.children)
        widest = std::max(widest, WidestLabel(dc, child));
    return widest;
}

}  // namespace

CPictureDrawing::CPictureDrawing(const TreePicture& picture, CDC* dc, int margin) : m_picture(picture)
{
    // The slots as wide as the widest key of this picture needs, not the
    // widest of all keys as on the canvas: a handout's keys have two digits.
    // Beside the label there is room for the arrow of a key that moves, which
    // the drawing puts in the slot's right corner, a third of a row high.
    const CSize extent = dc->GetTextExtent("00", 2);
    const Sketch* top = CMirvakView::PictureTop(picture);
    const int widest = top != nullptr ? std::max(extent.cx, WidestLabel(dc, *top)) : extent.cx;
    const int arrow = std::max(3, extent.cy / 3);
    // With "00" measuring 16 by 15, the arrow is 5 and a slot 16 + 10 + 15 = 41 wide. The width of
    // "00" is the least a label gets, even where the keys have one digit.
    LayOutTidy<SketchPages>(top, widest + 10 + 3 * arrow, extent.cy, m_layout);
    if (m_layout.levels.empty())
        return;

    // A root that gave way is drawn as its only child: the places of the
    // pages drawn begin with that child's slot.
    const Path prefix = top != &picture.sketch ? Path{0} : Path{};
    // Runs beside the levels of the layout: paths[i] is the place of page i in the level being
    // read. This needs the layout to list the children in the order in which `below` collects
    // them.
    std::vector<Path> paths{prefix};
    CRect reach{};
    for (std::size_t d = 0; d < m_layout.levels.size(); ++d) {
        // The rows begin at odd multiples of the line height: at 15 they are 15, 45, 75.
        const int rowTop = static_cast<int>(2 * d + 1) * m_layout.lineHeight;
        std::vector<Path> below;
        for (std::size_t i = 0; i < m_layout.levels[d].size(); ++i) {
            const LaidPageOf<const Sketch*>& laid = m_layout.levels[d][i];
            const int count = SketchPages::Count(laid.page);
            const CRect box = TidyPageBox(count, laid.centreX, rowTop, m_layout.slotWidth, m_layout.lineHeight);
            // The slots are centred on the page: three slots of 41 around 100 begin at 100 - 61 =
            // 39.
            m_pages.push_back(LaidBox{paths[i], laid.page, box, laid.centreX - (m_layout.slotWidth * count) / 2});
            CRect framed = box;
            framed.InflateRect(2, 2);  // the frame of a mark
            // The first page sets the reach by itself; joined with the empty rectangle it would
            // draw in the layout's origin.
            reach = m_pages.size() == 1 ? framed
                                        : CRect{std::min(reach.left, framed.left), std::min(reach.top, framed.top),
                                                std::max(reach.right, framed.right),
                                                std::max(reach.bottom, framed.bottom)};
            if (!SketchPages::IsLeaf(laid.page)) {
                // A page of `count` keys has one child more than keys, hence the <=.
                for (int c = 0; c <= count; ++c) {
                    Path child = paths[i];
                    child.push_back(static_cast<std::int8_t>(c));
                    below.push_back(std::move(child));
                }
            }
        }
        paths = std::move(below);
    }
    // Brings the outermost frame to the margin: with a reach from -20 and a margin of 6 the shift
    // is 26.
    m_shift = CPoint{margin - reach.left, margin - reach.top};
    m_size = CSize{reach.Width() + 2 * margin, reach.Height() + 2 * margin};
    for (LaidBox& page : m_pages) {
        page.box.OffsetRect(m_shift.x, m_shift.y);
        page.slotsLeft += m_shift.x;
    }
}

double CPictureDrawing::FitScale(CSize area, double most) const
{
    if (Empty() || m_size.cx <= 0 || m_size.cy <= 0)
        return most;
    // The tightest of the three limits wins: a drawing of 400 by 200 in an area of 200 by 150,
    // with `most` 2, gets min(2, 0.5, 0.75) = 0.5.
    return std::min({most, static_cast<double>(area.cx) / m_size.cx, static_cast<double>(area.cy) / m_size.cy});
}

void CPictureDrawing::Draw(CDC* dc, CPoint at, double scale) const
{
    if (Empty())
        return;
    const double scaleBefore = dc->GetScale();
    const CPoint originBefore = dc->GetViewportOrg();
    dc->SetScale(scale);
    // The origin is in device units, so the shift is scaled before it is added: 26 at a scale of
    // 1.5 moves it by 39.
    dc->SetViewportOrg(at.x + static_cast<int>(std::lround(m_shift.x * scale)),
                       at.y + static_cast<int>(std::lround(m_shift.y * scale)));
    // Marks name their places from the sketch's own root, so they are looked up from there even
    // when the drawing begins at its only child.
    const std::vector<PlacedMark<const Sketch*>> marks = PlaceMarks<SketchPages>(&m_picture.sketch, m_picture.marks);
    DrawTidy<SketchPages>(dc, m_layout, marks);
    dc->SetScale(scaleBefore);
    dc->SetViewportOrg(originBefore.x, originBefore.y);
}

const CPictureDrawing::LaidBox* CPictureDrawing::PageAt(const Path& path) const
{
    for (const LaidBox& page : m_pages) {
        if (page.path == path)
            return &page;
    }
    return nullptr;
}

CPictureDrawing::Hit CPictureDrawing::At(CPoint point) const
{
    Hit hit;
    for (const LaidBox& page : m_pages) {
        const CRect& box = page.box;
        if (point.x < box.left || point.x >= box.right || point.y < box.top || point.y >= box.bottom)
            continue;
        hit.page = &page;
        const int count = SketchPages::Count(page.page);
        const int slot = (point.x - page.slotsLeft) / std::max(1, m_layout.slotWidth);
        // The division rounds towards zero, so a point just left of the first slot would also give
        // slot 0; the comparison with slotsLeft rules it out. A point in the box but beside the
        // slots hits the page without a key.
        if (point.x >= page.slotsLeft && slot < count)
            hit.key = static_cast<std::uint16_t>(SketchPages::Key(page.page, slot));
        return hit;
    }
    return hit;
}

std::optional<CRect> CPictureDrawing::KeySlot(const Path& path, std::uint16_t key) const
{
    const LaidBox* page = PageAt(path);
    if (page == nullptr)
        return std::nullopt;
    for (int i = 0; i < SketchPages::Count(page->page); ++i) {
        if (SketchPages::Key(page->page, i) == key) {
            const int left = page->slotsLeft + i * m_layout.slotWidth;
            return CRect{left, page->box.top, left + m_layout.slotWidth, page->box.bottom};
        }
    }
    return std::nullopt;
}
