/*
 * Turns drawing calls into SVG elements, appended as text to one growing body. The setters only
 * change state; a call that draws first has Group open a group for the scale and origin in force,
 * then writes its element in logical units, with brush and pen as they are at that moment.
 * Document wraps the body in the header, the white ground and a group from which the texts inherit
 * font and colour.
 */
#include "framework/SvgDC.h"

#include <QPaintDevice>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace {

// `value` in the fewest digits that read back as exactly it.
std::string Number(double value)
{
    // A double in its shortest form takes at most 24 characters. to_chars writes no closing null,
    // so the string is built up to the end it reports.
    char text[32];
    const std::to_chars_result result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ec == std::errc() ? result.ptr : text);
}

std::string Colour(COLORREF color)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", GetRValue(color), GetGValue(color), GetBValue(color));
    return text;
}

// `text` as XML character data: markup characters escaped, characters XML
// cannot hold left out.
std::string XmlText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // Byte by byte is enough for UTF-8: the bytes of a character beyond ASCII are all 0x80 or
    // more, so none is taken for markup.
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            // Without the cast, where char is signed, bytes from 0x80 up would be negative and
            // umlauts would be lost.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n')
                out += c;
        }
    }
    return out;
}

}  // namespace

CSvgDC::CSvgDC(CSize size, QPaintDevice* measure) : m_size(size), m_metrics(m_font, measure)
{
    // Qt gives a font in points or in pixels; the drawing's unit is the
    // measuring device's pixel.
    if (m_font.pointSizeF() > 0)
        m_font.setPixelSize(std::max(1, static_cast<int>(std::lround(m_font.pointSizeF() * measure->logicalDpiY() / 72.0))));
}

CSize CSvgDC::GetTextExtent(const char* text, int length) const
{
    return CSize{m_metrics.horizontalAdvance(QString::fromUtf8(text, length)), m_metrics.height()};
}

void CSvgDC::Group()
{
    const double scale = GetScale();
    const CPoint origin = GetViewportOrg();
    if (m_grouped && scale == m_groupScale && origin == m_groupOrigin)
        return;
    // Groups follow one another and are never nested, or their matrices would multiply. With scale
    // 2 and origin (10, 5), a logical x of 30 lands at 2 * 30 + 10 = 70.
    if (m_grouped)
        m_body += "</g>\n";
    m_body += "<g transform=\"matrix(" + Number(scale) + ",0,0," + Number(scale) + ',' + std::to_string(origin.x) + ',' +
              std::to_string(origin.y) + ")\">\n";
    m_grouped = true;
    m_groupScale = scale;
    m_groupOrigin = origin;
}

std::string CSvgDC::Stroke() const
{
    std::string stroke = "stroke=\"" + Colour(m_penColor) + "\"";
    if (m_penStyle == PS_DASH)
        stroke += " stroke-dasharray=\"4,2\"";
    else if (m_penStyle == PS_DOT)
        stroke += " stroke-dasharray=\"1,1\"";
    // Pens of 0 and 1 are one device unit wide at every scale.
    if (m_penWidth > 1)
        return stroke + " stroke-width=\"" + std::to_string(m_penWidth) + "\"";
    return stroke + " stroke-width=\"1\" vector-effect=\"non-scaling-stroke\"";
}

bool CSvgDC::Rectangle(int left, int top, int right, int bottom)
{
    // With left 10 and right 20 the width is 9: the outline runs along 10 and 19.
    Group();
    m_body += "<rect x=\"" + std::to_string(left) + "\" y=\"" + std::to_string(top) + "\" width=\"" +
              std::to_string(right - left - 1) + "\" height=\"" + std::to_string(bottom - top - 1) + "\" fill=\"" +
              Colour(m_brush) + "\" " + Stroke() + "/>\n";
    return true;
}

void CSvgDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    Group();
    m_body += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(cx) +
              "\" height=\"" + std::to_string(cy) + "\" fill=\"" + Colour(color) + "\" stroke=\"none\"/>\n";
}

CPoint CSvgDC::MoveTo(int x, int y)
{
    const CPoint previous = m_current;
    m_current = CPoint{x, y};
    return previous;
}

bool CSvgDC::LineTo(int x, int y)
{
    const int dx = x - m_current.x;
    const int dy = y - m_current.y;
    // The longer side counts the steps. From (0, 0) to (10, 4) there are 10; one step back is 1 in
    // x and 0.4, rounded to 0, in y, so the line ends at (9, 4).
    const int steps = std::max(std::abs(dx), std::abs(dy));
    if (steps > 0) {
        // One step short of the end, as CDC draws it.
        const auto back = [steps](int d) { return static_cast<int>(std::lround(static_cast<double>(d) / steps)); };
        Group();
        // A line of one step ends where it starts; the square cap still makes it visible as a dot.
        m_body += "<line x1=\"" + std::to_string(m_current.x) + "\" y1=\"" + std::to_string(m_current.y) + "\" x2=\"" +
                  std::to_string(x - back(dx)) + "\" y2=\"" + std::to_string(y - back(dy)) + "\" " + Stroke() +
                  " stroke-linecap=\"square\"/>\n";
    }
    m_current = CPoint{x, y};
    return true;
}

unsigned CSvgDC::SetTextAlign(unsigned flags)
{
    const unsigned previous = m_textAlign;
    m_textAlign = flags;
    return previous;
}

bool CSvgDC::TextOut(int x, int y, const char* text, int length)
{
    const int width = GetTextExtent(text, length).cx;
    // SVG places text by its baseline, so the point and alignment given are first turned into a
    // left edge and a baseline.
    const auto [left, baseline] = PlaceText(m_textAlign, x, y, width, m_metrics.ascent(), m_metrics.descent());
    Group();
    m_body += "<text x=\"" + std::to_string(left) + "\" y=\"" + std::to_string(baseline) + "\">" +
              XmlText(std::string_view(text, static_cast<std::size_t>(length))) + "</text>\n";
    return true;
}

unsigned CSvgDC::SetBrushColor(unsigned rgb)
{
    const unsigned previous = m_brush;
    m_brush = rgb;
    return previous;
}

int CSvgDC::SetPenWidth(int width)
{
    const int previous = m_penWidth;
    m_penWidth = width;
    return previous;
}

COLORREF CSvgDC::SetPenColor(COLORREF rgb)
{
    const COLORREF previous = m_penColor;
    m_penColor = rgb;
    return previous;
}

int CSvgDC::SetPenStyle(int style)
{
    const int previous = m_penStyle;
    m_penStyle = style;
    return previous;
}

bool CSvgDC::Polygon(const CPoint* points, int count)
{
    Group();
    m_body += "<polygon points=\"";
    for (int i = 0; i < count; ++i)
        m_body += (i > 0 ? " " : "") + std::to_string(points[i].x) + ',' + std::to_string(points[i].y);
    m_body += "\" fill=\"" + Colour(m_brush) + "\" " + Stroke() + "/>\n";
    return true;
}

std::string CSvgDC::Document(std::string_view title) const
{
    const std::string width = std::to_string(m_size.cx);
    const std::string height = std::to_string(m_size.cy);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" width=\"" +
                      width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + ' ' + height + "\">\n";
    svg += "<title>" + XmlText(title) + "</title>\n";
    svg += "<rect x=\"0\" y=\"0\" width=\"" + width + "\" height=\"" + height + "\" fill=\"#ffffff\" stroke=\"none\"/>\n";
    const QString family = m_font.family();
    // preserve keeps runs of blanks in the texts. Qt 6 counts font weights as SVG does, 400 for
    // normal and 700 for bold, so the number is written unchanged.
    svg += "<g font-family=\"" + XmlText(family.toStdString()) + "\" font-size=\"" + std::to_string(m_font.pixelSize()) +
           "\" font-weight=\"" + std::to_string(m_font.weight()) + "\" font-style=\"" +
           (m_font.italic() ? "italic" : "normal") + "\" fill=\"#000000\" xml:space=\"preserve\">\n";
    svg += m_body;
    // The group is closed in the result only; in m_body it stays open, so drawing can go on and
    // Document be called again.
    if (m_grouped)
        svg += "</g>\n";
    svg += "</g>\n</svg>\n";
    return svg;
}
