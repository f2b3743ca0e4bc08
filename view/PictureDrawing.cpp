#include "view/PictureDrawing.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/MirvakDoc.h"

namespace {

using Sketch = TreeSketch<std::uint16_t>;

struct Walk {
    CDC* dc;
    const std::vector<PageMark>& marks;
    std::vector<std::int8_t> path;

    const PageMark* MarkHere() const
    {
        for (const PageMark& m : marks) {
            if (m.path == path)
                return &m;
        }
        return nullptr;
    }

    // The same layout as CMirvakView::DrawPage, page for page.
    void Page(const Sketch& page, int spanLeft, int spanWidth, int parentX, int row)
    {
        const CSize extent = dc->GetTextExtent("65535", 5);
        const int slotWidth = extent.cx + 10;
        const int lineHeight = extent.cy;
        const auto k = static_cast<std::int16_t>(page.keys.size());
        const auto halfWidth = static_cast<std::int16_t>((slotWidth * k) / 2);
        const auto childSpan = static_cast<std::int16_t>(spanWidth / (k + 1));
        const auto centreX = static_cast<std::int16_t>(spanLeft + spanWidth / 2);
        const int top = row * lineHeight;

        CRect box{-halfWidth, 0, halfWidth, lineHeight};
        box.OffsetRect(centreX, top);
        box.InflateRect(2, 1);
        const PageMark* mark = MarkHere();
        const int slotsLeft = centreX - halfWidth;
        if (mark != nullptr) {
            // A frame three units thick, then the fill inside it.
            dc->Rectangle(box.left - 2, box.top - 2, box.right + 2, box.bottom + 2);
            dc->Rectangle(box.left - 1, box.top - 1, box.right + 1, box.bottom + 1);
            dc->Rectangle(box.left, box.top, box.right, box.bottom);
            dc->FillSolidRect(box.left + 1, box.top + 1, box.Width() - 2, box.Height() - 2, kMarkedPageColor);
            for (const std::size_t i : mark->keys) {
                if (i >= page.keys.size())
                    continue;
                const int x = slotsLeft + static_cast<int>(i) * slotWidth;
                dc->FillSolidRect(x + 1, top, slotWidth - 2, lineHeight, kMovingKeyColor);
                for (int y = top + lineHeight - 2; y < top + lineHeight; ++y) {
                    dc->MoveTo(x + 3, y);
                    dc->LineTo(x + slotWidth - 3, y);
                }
            }
        } else {
            dc->Rectangle(box.left, box.top, box.right, box.bottom);
        }

        if (parentX != 0) {
            dc->MoveTo(parentX, (row - 1) * lineHeight + 1);
            dc->LineTo((box.left + box.right) / 2, top - 1);
        }

        const auto child = [&](std::size_t i, int left, int x) {
            if (i >= page.children.size())
                return;
            path.push_back(static_cast<std::int8_t>(i));
            Page(page.children[i], left, childSpan, x, row + 2);
            path.pop_back();
        };
        child(0, spanLeft, slotsLeft);
        for (std::int16_t i = 1; i <= k; ++i) {
            char label[8];
            std::snprintf(label, sizeof label, "%u", static_cast<unsigned>(page.keys[static_cast<std::size_t>(i - 1)]));
            dc->SetTextAlign(TA_CENTER);
            dc->TextOut(slotsLeft + (i - 1) * slotWidth + slotWidth / 2, top, label, static_cast<int>(std::strlen(label)));
            child(static_cast<std::size_t>(i), spanLeft + i * childSpan, slotsLeft + i * slotWidth);
        }
    }
};

}  // namespace

void DrawPicture(CDC* pDC, const TreePicture& picture, int canvas)
{
    // A root that a merge left without a key has only its child: the child
    // is drawn in its place, which it is about to take.
    const Sketch* top = &picture.sketch;
    std::vector<std::int8_t> path;
    if (top->keys.empty() && top->children.size() == 1) {
        top = &top->children.front();
        path.push_back(0);
    }
    if (top->keys.empty())
        return;
    Walk walk{pDC, picture.marks, path};
    walk.Page(*top, 0, canvas, 0, 1);
}
