// The device context on a raster device, which fills rectangles pixel row by
// pixel row instead of stroking them and keeps texts laid out: the same
// pixels as the platform's stroked outline, at any zoom, with or without a
// brush, and as the platform's text; dashed and dotted outlines lie on the
// solid one and begin each side with a dash.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <string>

#include "framework/DC.h"

namespace {


// The rectangle from (10, 8) to (70, 40) in logical units at `scale`.
QImage ThroughTheContext(double scale, bool brush, int style)
{
    QImage image(180, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CDC dc(&painter);
    dc.SetViewportOrg(3, 5);
    dc.SetScale(scale);
    dc.SetPenColor(RGB(0, 114, 178));
    dc.SetPenStyle(style);
    if (brush)
        dc.SetBrushColor(RGB(200, 225, 242));
    else
        painter.setBrush(Qt::NoBrush);
    dc.Rectangle(10, 8, 70, 40);
    return image;
}

QImage Stroked(double scale, bool brush)
{
    QImage image(180, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(3, 5);
    painter.scale(scale, scale);
    painter.setPen(QPen(QColor(0, 114, 178), 0));
    painter.setBrush(brush ? QBrush(QColor(200, 225, 242)) : QBrush());
    painter.drawRect(QRect(10, 8, 59, 31));
    return image;
}

// Where two pictures differ: the first pixel and how many.
std::string Differences(const QImage& a, const QImage& b)
{
    int count = 0;
    std::string first;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0)
                first = " first at " + std::to_string(x) + ", " + std::to_string(y);
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels" + first;
}

TEST(DeviceContext, RectanglesOnARasterDeviceAreThePlatformsPixels)
{
    for (const double scale : {1.0, 2.0, 0.5, 1.5, 0.25, 0.37, 1.25, 3.3}) {
        for (const bool brush : {true, false}) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << (brush ? ", filled" : ", outline only"));
            EXPECT_EQ(Differences(ThroughTheContext(scale, brush, PS_SOLID), Stroked(scale, brush)), "");
        }
    }
}

TEST(DeviceContext, DashedAndDottedOutlinesLieOnTheSolidOne)
{
    const QRgb pen = qRgb(0, 114, 178);
    for (const int style : {PS_DASH, PS_DOT}) {
        SCOPED_TRACE(style == PS_DASH ? "dashed" : "dotted");
        const QImage solid = ThroughTheContext(1.0, false, PS_SOLID);
        const QImage broken = ThroughTheContext(1.0, false, style);
        int on = 0;
        int outline = 0;
        for (int y = 0; y < solid.height(); ++y) {
            for (int x = 0; x < solid.width(); ++x) {
                const bool inSolid = solid.pixel(x, y) == pen;
                const bool inBroken = broken.pixel(x, y) == pen;
                EXPECT_FALSE(inBroken && !inSolid) << x << ", " << y;
                outline += inSolid;
                on += inBroken;
            }
        }
        // The top side from its left end: four on and two off, or one on
        // and two off.
        const int left = 3 + 10;
        const int top = 5 + 8;
        const QString expected = style == PS_DASH ? "####..####.." : "#..#..#..#..";
        QString seen;
        for (int x = left; x < left + 12; ++x)
            seen += broken.pixel(x, top) == pen ? '#' : '.';
        EXPECT_EQ(seen, expected);
        EXPECT_GT(on, 0);
        EXPECT_LT(on, outline);
    }
}

TEST(DeviceContext, TextsKeptLaidOutAreThePlatformsPixels)
{
    for (const double scale : {1.0, 2.0, 0.37}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        QImage kept(200, 80, QImage::Format_RGB32);
        QImage plain(200, 80, QImage::Format_RGB32);
        kept.fill(Qt::white);
        plain.fill(Qt::white);
        {
            QPainter painter(&kept);
            CDC dc(&painter);
            dc.SetViewportOrg(3, 5);
            dc.SetScale(scale);
            // Twice each: the second from what the first laid out.
            for (int round = 0; round < 2; ++round) {
                dc.SetTextAlign(TA_CENTER);
                dc.TextOut(40, 10, "65535", 5);
                dc.SetTextAlign(TA_LEFT);
                dc.TextOut(90, 30, "7", 1);
            }
        }
        {
            QPainter painter(&plain);
            painter.translate(3, 5);
            painter.scale(scale, scale);
            const QFontMetrics metrics(painter.font(), &plain);
            for (int round = 0; round < 2; ++round) {
                painter.drawText(QPoint(40 - metrics.horizontalAdvance("65535") / 2, 10 + metrics.ascent()), "65535");
                painter.drawText(QPoint(90, 30 + metrics.ascent()), "7");
            }
        }
        EXPECT_EQ(Differences(kept, plain), "");
    }
}

}  // namespace
