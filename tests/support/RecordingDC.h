// A device context that draws nowhere and writes down each call with its
// arguments, in order: for tests of a drawing, call for call, and for
// benchmarks that replay the same calls on a real device context.
//
// Text extents are a fixed size, or measured by a real device context.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "framework/DC.h"

// Stands in for a device context and turns drawing code into data. The overridden calls append an
// entry to `calls`, and the setters and moves also keep their last value, so the drawing code gets
// back the previous one as it would from a real context. Described turns the list into text lines
// to compare, and Replay makes the calls on another CDC. Both rely on the shape in which the
// overrides store the arguments.
struct RecordedCall {
    // The order is fixed: Described uses the value as an index into its name table, so a new kind
    // needs its name at the same position there and a case in Replay.
    enum class Kind {
        textExtent,
        rectangle,
        moveTo,
        lineTo,
        textAlign,
        textOut,
        brushColor,
        penWidth,
        fillSolidRect,
        penColor,
        penStyle,
        polygon,
    };

    Kind kind;
    // Colours and flags are stored cast to int and cast back by Replay; a polygon stores x and y
    // in turn for each point.
    std::vector<int> numbers;  // the arguments, in order
    // A copy, so it stays valid after the caller's buffer is gone; empty for the other kinds.
    std::string text;          // the text measured or drawn
};

class RecordingDC final : public CDC {
public:
    // Every text is `extent` large.
    explicit RecordingDC(CSize extent = CSize{35, 16}) : m_extent(extent) {}
    // Texts are as large as `measure` finds them.
    explicit RecordingDC(const CDC& measure) : m_measure(&measure) {}

    CSize GetTextExtent(const char* text, int length) const override
    {
        // The length decides what is copied, so the text needs no terminating null, but the length
        // must not be negative.
        calls.push_back({RecordedCall::Kind::textExtent, {}, std::string(text, static_cast<std::size_t>(length))});
        // With a fixed extent the text has no influence: "7" and "12345" are both 35 by 16 by
        // default.
        return m_measure != nullptr ? m_measure->GetTextExtent(text, length) : m_extent;
    }
    bool Rectangle(int left, int top, int right, int bottom) override
    {
        calls.push_back({RecordedCall::Kind::rectangle, {left, top, right, bottom}, {}});
        return true;
    }
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color) override
    {
        calls.push_back({RecordedCall::Kind::fillSolidRect, {x, y, cx, cy, static_cast<int>(color)}, {}});
    }
    CPoint MoveTo(int x, int y) override
    {
        calls.push_back({RecordedCall::Kind::moveTo, {x, y}, {}});
        // Returns the point before the move: MoveTo(1, 2) followed by MoveTo(5, 6) gives back 1,
        // 2.
        return std::exchange(m_current, CPoint{x, y});
    }
    bool LineTo(int x, int y) override
    {
        calls.push_back({RecordedCall::Kind::lineTo, {x, y}, {}});
        // The line's end becomes the current point, so the next MoveTo returns it.
        m_current = CPoint{x, y};
        return true;
    }
    unsigned SetTextAlign(unsigned flags) override
    {
        calls.push_back({RecordedCall::Kind::textAlign, {static_cast<int>(flags)}, {}});
        return std::exchange(m_align, flags);
    }
    bool TextOut(int x, int y, const char* text, int length) override
    {
        calls.push_back({RecordedCall::Kind::textOut, {x, y}, std::string(text, static_cast<std::size_t>(length))});
        return true;
    }

    unsigned SetBrushColor(unsigned rgb) override
    {
        calls.push_back({RecordedCall::Kind::brushColor, {static_cast<int>(rgb)}, {}});
        return std::exchange(m_brush, rgb);
    }
    int SetPenWidth(int width) override
    {
        calls.push_back({RecordedCall::Kind::penWidth, {width}, {}});
        return std::exchange(m_pen, width);
    }
    COLORREF SetPenColor(COLORREF rgb) override
    {
        calls.push_back({RecordedCall::Kind::penColor, {static_cast<int>(rgb)}, {}});
        return std::exchange(m_penColor, rgb);
    }
    int SetPenStyle(int style) override
    {
        calls.push_back({RecordedCall::Kind::penStyle, {style}, {}});
        return std::exchange(m_penStyle, style);
    }
    bool Polygon(const CPoint* points, int count) override
    {
        RecordedCall call{RecordedCall::Kind::polygon, {}, {}};
        // The points (1, 2), (3, 4), (5, 6) become the numbers 1 2 3 4 5 6; a count of 0 leaves an
        // entry without numbers.
        for (int i = 0; i < count; ++i) {
            call.numbers.push_back(points[i].x);
            call.numbers.push_back(points[i].y);
        }
        calls.push_back(std::move(call));
        return true;
    }

    // Each call as a line such as "Rectangle 1 2 3 4" or "TextOut 5 6 \"30\"".
    std::vector<std::string> Described() const
    {
        static const char* const names[] = {"GetTextExtent", "Rectangle",     "MoveTo",      "LineTo",
                                             "SetTextAlign",  "TextOut",       "SetBrushColor", "SetPenWidth",
                                             "FillSolidRect", "SetPenColor",   "SetPenStyle", "Polygon"};
        std::vector<std::string> lines;
        for (const RecordedCall& call : calls) {
            std::string line = names[static_cast<int>(call.kind)];
            // Numbers are printed in decimal, colours too: 0x00FFFFFF appears as 16777215.
            for (const int n : call.numbers)
                line += " " + std::to_string(n);
            // Decided by kind, not by content, so an empty text still shows as a pair of quotes.
            if (call.kind == RecordedCall::Kind::textExtent || call.kind == RecordedCall::Kind::textOut)
                line += " \"" + call.text + "\"";
            lines.push_back(std::move(line));
        }
        return lines;
    }

    // Makes the drawing calls again on `dc`.
    static void Replay(const std::vector<RecordedCall>& recorded, CDC& dc)
    {
        // `dc` must not be the recorder that owns `recorded`, since its calls would grow the list
        // during the loop. The settings made last stay in force on `dc`.
        for (const RecordedCall& call : recorded) {
            // The cases index without a check, so an entry must hold as many numbers as the
            // override of its kind stores.
            const std::vector<int>& n = call.numbers;
            switch (call.kind) {
            // Measuring draws nothing, so it is left out.
            case RecordedCall::Kind::textExtent:
                break;
            case RecordedCall::Kind::rectangle:
                dc.Rectangle(n[0], n[1], n[2], n[3]);
                break;
            case RecordedCall::Kind::moveTo:
                dc.MoveTo(n[0], n[1]);
                break;
            case RecordedCall::Kind::lineTo:
                dc.LineTo(n[0], n[1]);
                break;
            case RecordedCall::Kind::textAlign:
                dc.SetTextAlign(static_cast<unsigned>(n[0]));
                break;
            case RecordedCall::Kind::textOut:
                dc.TextOut(n[0], n[1], call.text.data(), static_cast<int>(call.text.size()));
                break;
            case RecordedCall::Kind::brushColor:
                dc.SetBrushColor(static_cast<unsigned>(n[0]));
                break;
            case RecordedCall::Kind::penWidth:
                dc.SetPenWidth(n[0]);
                break;
            case RecordedCall::Kind::fillSolidRect:
                dc.FillSolidRect(n[0], n[1], n[2], n[3], static_cast<COLORREF>(n[4]));
                break;
            case RecordedCall::Kind::penColor:
                dc.SetPenColor(static_cast<COLORREF>(n[0]));
                break;
            case RecordedCall::Kind::penStyle:
                dc.SetPenStyle(n[0]);
                break;
            case RecordedCall::Kind::polygon: {
                std::vector<CPoint> points;
                // Six numbers give i = 0, 2, 4 and so three points. Comparing i + 1 keeps the test
                // right for an empty list, where size() - 1 would wrap around.
                for (std::size_t i = 0; i + 1 < n.size(); i += 2)
                    points.push_back(CPoint{n[i], n[i + 1]});
                dc.Polygon(points.data(), static_cast<int>(points.size()));
                break;
            }
            }
        }
    }

    // Mutable because GetTextExtent is const and still records. The class never clears it, so a
    // second drawing is added after the first.
    mutable std::vector<RecordedCall> calls;

private:
    CSize m_extent;
    // Borrowed, so the measuring context must outlive this object; null selects the fixed extent.
    const CDC* m_measure = nullptr;
    CPoint m_current;
    unsigned m_align = TA_LEFT | TA_TOP;
    // These starting values can show up in a recording: code that sets a brush colour and then
    // restores the returned one records 16777215 the first time.
    unsigned m_brush = 0x00FFFFFF;
    int m_pen = 0;
    COLORREF m_penColor = 0;
    int m_penStyle = PS_SOLID;
};
