// The drawing of a tree picture: a past step of the history or a search,
// laid out exactly as the view lays out the live tree, with the marked
// pages filled and framed thicker and the keys that move set off.
#pragma once

#include "framework/DC.h"

struct TreePicture;

// A marked page's fill: a light yellow that stays light in grey print and
// reads the same for every kind of colour vision.
inline constexpr COLORREF kMarkedPageColor = RGB(255, 230, 140);
// A moving key's slot: a dark orange, underlined as well.
inline constexpr COLORREF kMovingKeyColor = RGB(230, 159, 0);

// Draws `picture` on a canvas of `canvas` units, as CMirvakView::OnDraw
// draws a tree in the fixed layout.
void DrawPicture(CDC* pDC, const TreePicture& picture, int canvas);

// The same in the overlap-free layout, as the view draws the live tree in
// it; and the canvas that needs, for texts measured by `pDC`.
void DrawTidyPicture(CDC* pDC, const TreePicture& picture);
CSize TidyPictureCanvas(CDC* pDC, const TreePicture& picture);
