// A PDF made for people, page by page: headings and texts that wrap, and
// pictures of trees scaled into their place (CPictureDrawing), on A4 in
// either orientation, at the screen's 96 units per inch so that a picture's
// texts keep the proportions they have in the window. The worksheets and the
// slides of a step report are written with it.
//
// The document is made in memory; Finish hands over its bytes.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRect>
#include <QString>

#include <memory>

struct TreePicture;

class CHandoutPdf {
public:
    // The units of a page: 96 to the inch.
    static constexpr int kResolution = 96;

    CHandoutPdf(QPageLayout::Orientation orientation, const QString& title);
    ~CHandoutPdf();
    CHandoutPdf(const CHandoutPdf&) = delete;
    CHandoutPdf& operator=(const CHandoutPdf&) = delete;

    // What may be drawn on a page: the page within its margins.
    QRect Area() const { return m_area; }
    // Begins the next page (the first is begun already).
    void NewPage();
    int Pages() const { return m_pages; }

    // The text's height wrapped to `width`, in a font of `points` points.
    int TextHeight(const QString& text, int width, double points, bool bold = false);
    // Draws the text from `top`, wrapped to `width` from `left`, aligned as
    // `alignment` says (Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter), in
    // `colour`; returns its height.
    int Text(const QString& text, int left, int top, int width, double points, bool bold = false,
             Qt::Alignment alignment = Qt::AlignLeft, const QColor& colour = Qt::black);
    // A thin line across from `left` to `right` at `y`, in `colour`.
    void Rule(int left, int right, int y, const QColor& colour = QColor(160, 160, 160));
    // A frame, for room to draw in, and its label in its top left corner.
    void Frame(const QRect& frame, const QString& label);
    // The picture scaled to fit `area`, at most `most` times its size,
    // centred across it, and at its top or, with `middle`, in its middle;
    // returns where it was drawn (an empty rectangle for a tree without
    // keys, which draws a note instead).
    QRect Picture(const TreePicture& picture, const QRect& area, double most, bool middle = false);
    // The size the picture takes in `area` at most `most` times its size,
    // and the scale it is drawn at there.
    QSize PictureSize(const TreePicture& picture, const QSize& area, double most, double* scale = nullptr);

    // Ends the document; false when it could not be made.
    bool Finish(QByteArray& bytes);

private:
    QFont FontOf(double points, bool bold) const;

    QByteArray m_bytes;
    QBuffer m_buffer;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
    QRect m_area;
    int m_pages = 1;
};
