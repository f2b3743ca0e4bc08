// Points, sizes and rectangles in integer units, with the rectangle
// arithmetic of the platform. A rectangle's right and bottom edges lie just
// outside it. Standard library only.
#pragma once

struct CPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const CPoint&, const CPoint&) = default;
};

struct CSize {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const CSize&, const CSize&) = default;
};

struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }

    // Moves the rectangle by (dx, dy).
    void OffsetRect(int dx, int dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }

    // Widens the rectangle by dx on the left and the right, dy at the top and
    // the bottom.
    void InflateRect(int dx, int dy)
    {
        left -= dx;
        right += dx;
        top -= dy;
        bottom += dy;
    }

    friend bool operator==(const CRect&, const CRect&) = default;
};
