// Where the fixed layout puts a page: within the horizontal span it is given,
// centred, on its row of text lines, its children's spans each one part of
// its own. The same for the live tree and for the picture of a past step.
#pragma once

#include <cstdint>

#include "framework/DC.h"

struct FixedPlace {
    int slotWidth;   // W: one key's slot
    int lineHeight;  // H: one row
    int childSpan;   // the span of each child
    int top;         // the top of its row
    int slotsLeft;   // where its first key's slot begins
    CRect box;       // its box
};

// The place of a page of `keys` keys in the span from `spanLeft`, `spanWidth`
// wide, on row `row`, for texts measured by `pDC`. The arithmetic is 16-bit,
// as the layout has always been drawn.
inline FixedPlace PlaceFixed(CDC* pDC, int keys, int spanLeft, int spanWidth, int row)
{
    const CSize extent = pDC->GetTextExtent("65535", 5);
    FixedPlace place{};
    place.slotWidth = extent.cx + 10;
    place.lineHeight = extent.cy;
    const auto k = static_cast<std::int16_t>(keys);
    const auto halfWidth = static_cast<std::int16_t>((place.slotWidth * k) / 2);
    place.childSpan = static_cast<std::int16_t>(spanWidth / (k + 1));
    const auto centreX = static_cast<std::int16_t>(spanLeft + spanWidth / 2);
    place.top = row * place.lineHeight;
    place.box = CRect{-halfWidth, 0, halfWidth, place.lineHeight};
    place.box.OffsetRect(centreX, place.top);
    place.box.InflateRect(2, 1);
    place.slotsLeft = centreX - halfWidth;
    return place;
}
