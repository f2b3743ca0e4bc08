/*
 * Draws a small map of the tree in a dock panel, with a frame round the part that the window
 * shows, and scrolls the view when the map is clicked or dragged. The panel forwards its calls to
 * the map widget, which takes a shape from the view and paints it into a cached image. Scrolling
 * needs just RefreshSight, which moves the frame over that image, while a changed tree needs
 * Refresh. The view is held as a plain pointer, so DetachView must be called before the view goes
 * away.
 */
#include "view/OverviewPanel.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

#include "view/TreeDrawing.h"

// The map inside the panel.
class COverviewMap final : public QWidget {
public:
    explicit COverviewMap(CMirvakView* view, QWidget* parent) : QWidget(parent), m_view(view)
    {
        setObjectName(QStringLiteral("overviewMap"));
        setMinimumSize(200, 90);
        // Qt then does not clear the background first, which works because paintEvent covers the
        // whole widget with the image.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setCursor(Qt::PointingHandCursor);
    }

    // Afterwards refreshes and mouse input do nothing, while the last shape taken can still be
    // painted.
    void DetachView() { m_view = nullptr; }

    // The shape afresh from the view, drawn into the picture of the marks.
    void TakeShape()
    {
        // A hidden map keeps its old shape, so it needs another Refresh once it is visible.
        if (m_view == nullptr || !isVisible())
            return;
        m_shape = m_view->Shape();
        // An empty image no longer matches the widget's size, which makes the next paintEvent draw
        // the marks anew.
        m_marks = QImage();
        TakeSight();
    }

    void TakeSight()
    {
        if (m_view == nullptr || !isVisible())
            return;
        m_sight = m_view->ShownOnCanvas();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_marks.size() != size())
            DrawMarks();
        QPainter painter(this);
        painter.drawImage(0, 0, m_marks);
        if (m_shape.rows.empty())
            return;
        // The part in the window: across as the canvas, down as the rows it
        // holds.
        const QRectF sight = SightOnMap();
        painter.setPen(QPen(QColor(0, 114, 178), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(sight.adjusted(1, 1, -1, -1));
    }

    void resizeEvent(QResizeEvent* event) override
    {
        m_marks = QImage();
        QWidget::resizeEvent(event);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            MoveViewTo(event->position());
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        // In a move event button() names no button, so the held ones are read from buttons().
        if ((event->buttons() & Qt::LeftButton) != 0)
            MoveViewTo(event->position());
    }

private:
    static constexpr int kMargin = 4;

    // The canvas across, on the map.
    double ScaleAcross() const
    {
        // A map 208 wide leaves 200 between the margins; a canvas of 2000 then gives 0.1. The 1.0
        // for an empty canvas avoids a division by zero.
        return m_shape.canvas.cx > 0 ? (width() - 2.0 * kMargin) / m_shape.canvas.cx : 1.0;
    }
    // One row's band, down.
    double Band() const
    {
        // At a height of 90, 20 rows get 82 / 20 = 4.1 each, whereas 3 rows stop at 14 and leave
        // the lower part of the map free.
        return m_shape.rows.empty() ? 1.0 : std::min(14.0, (height() - 2.0 * kMargin) / static_cast<double>(m_shape.rows.size()));
    }
    double RowY(std::size_t row) const { return kMargin + row * Band(); }

    // The row of the canvas's `y`: the last that begins above it.
    double RowOf(int y) const
    {
        // The fraction tells how far y lies into the row: with tops 0, 100 and 200, y = 150 gives
        // 1.5. The last row has no successor and borrows the distance of the first two, so 250
        // gives 2.5. The tops must ascend for the binary search.
        const std::vector<int>& tops = m_shape.rowTops;
        if (tops.empty())
            return 0;
        const auto it = std::upper_bound(tops.begin(), tops.end(), y);
        if (it == tops.begin())
            return 0;
        const std::size_t row = static_cast<std::size_t>(it - tops.begin()) - 1;
        const int next = row + 1 < tops.size() ? tops[row + 1] : tops[row] + (tops.size() > 1 ? tops[1] - tops[0] : 1);
        return static_cast<double>(row) + static_cast<double>(y - tops[row]) / std::max(1, next - tops[row]);
    }

    QRectF SightOnMap() const
    {
        const double across = ScaleAcross();
        const double left = kMargin + std::max(0, m_sight.left) * across;
        const double right = kMargin + std::min(m_shape.canvas.cx, m_sight.right) * across;
        const double top = kMargin + RowOf(m_sight.top) * Band();
        const double bottom = kMargin + std::min(static_cast<double>(m_shape.rows.size()), RowOf(m_sight.bottom) + 1) * Band();
        // At least 3 pixels each way, so that the frame stays visible even for a tiny part of a
        // large canvas.
        return QRectF(QPointF(left, top), QPointF(std::max(right, left + 3), std::max(bottom, top + 3)));
    }

    void DrawMarks()
    {
        m_marks = QImage(size(), QImage::Format_RGB32);
        m_marks.fill(palette().color(QPalette::Base));
        QPainter painter(&m_marks);
        if (m_shape.rows.empty() || m_shape.canvas.cx <= 0) {
            painter.setPen(palette().color(QPalette::PlaceholderText));
            painter.drawText(rect(), Qt::AlignCenter, QCoreApplication::translate("OverviewPanel", "Der Baum ist leer."));
            return;
        }
        const double across = ScaleAcross();
        const double band = Band();
        // A band of 14 gives marks 8 high, set 3 below the band's top; very thin bands still get 2
        // pixels.
        const int markHeight = std::max(2, static_cast<int>(band * 0.6));
        const QColor pageColor(60, 60, 60);
        const QColor markerColor(170, 170, 170);
        for (std::size_t d = 0; d < m_shape.rows.size(); ++d) {
            const int top = static_cast<int>(RowY(d) + (band - markHeight) / 2);
            // Marks that meet are drawn as one run.
            int runLeft = 0;
            // A right end before the left one means that no run is open, so the first flush paints
            // nothing.
            int runRight = -1;
            bool runMarker = false;
            auto flush = [&] {
                if (runRight >= runLeft)
                    painter.fillRect(QRect(runLeft, top, runRight - runLeft + 1, markHeight), runMarker ? markerColor : pageColor);
            };
            for (const CMirvakView::ShapeMark& mark : m_shape.rows[d]) {
                const int left = kMargin + static_cast<int>(std::floor(mark.left * across));
                const int right = std::max(left, kMargin + static_cast<int>(std::ceil(mark.right * across)) - 1);
                // At scale 0.1, marks from 0 to 95 and 100 to 200 cover pixels 4 to 13 and 14 to
                // 23 and become one run. Pages and fold markers are kept apart by colour. This
                // relies on a row's marks coming from left to right.
                if (runRight >= runLeft && mark.marker == runMarker && left <= runRight + 1) {
                    runRight = std::max(runRight, right);
                    continue;
                }
                flush();
                runLeft = left;
                runRight = right;
                runMarker = mark.marker;
            }
            // The row's last run has no following mark to close it.
            flush();
        }
        // The focus, a few pixels at least, above the marks.
        const PageStyle style = StyleOf(PageRole::Overfull);
        const QColor focus(GetRValue(style.frame), GetGValue(style.frame), GetBValue(style.frame));
        for (const CRect& box : m_shape.focus) {
            // The 2 added to the top lets a box that begins up to two units above its row still
            // count as in that row.
            const double row = std::floor(RowOf(box.top + 2));
            const double middle = kMargin + (box.left + box.right) / 2.0 * across;
            painter.fillRect(QRectF(middle - 2, RowY(static_cast<std::size_t>(row)), 5, band), focus);
        }
    }

    // Reverses the map's scaling and centres the view on that point. With bands of 14 and rows 100
    // apart from 0, a click at height 25 gives (25 - 4) / 14 = 1.5 and so y = 150.
    void MoveViewTo(QPointF at)
    {
        if (m_view == nullptr || m_shape.rows.empty())
            return;
        const double across = ScaleAcross();
        const int x = static_cast<int>((at.x() - kMargin) / across);
        // Staying just below the row count keeps the index on an existing row when the mouse is
        // dragged past the edge. rowTops must have an entry for each row.
        const double row = std::clamp((at.y() - kMargin) / Band(), 0.0, static_cast<double>(m_shape.rows.size()) - 0.01);
        const std::size_t whole = static_cast<std::size_t>(row);
        const int pitch = m_shape.rowTops.size() > 1 ? m_shape.rowTops[1] - m_shape.rowTops[0] : 0;
        const int y = m_shape.rowTops[whole] + static_cast<int>((row - static_cast<double>(whole)) * pitch);
        m_view->CentreOn(CPoint{x, y});
    }

    CMirvakView* m_view;
    CMirvakView::TreeShape m_shape;
    CRect m_sight;
    QImage m_marks;
};

// The map is a child of the panel, so Qt deletes it together with the panel.
COverviewPanel::COverviewPanel(CMirvakView* view, QWidget* parent)
    : QDockWidget(QCoreApplication::translate("OverviewPanel", "Übersicht"), parent), m_map(new COverviewMap(view, this))
{
    // QMainWindow recognises a dock by its object name when it saves and restores the window
    // layout, so the name has to stay the same between runs.
    setObjectName(QString::fromLatin1(kObjectName));
    setAllowedAreas(Qt::AllDockWidgetAreas);
    setWidget(m_map);
}

COverviewPanel::~COverviewPanel() = default;

void COverviewPanel::Refresh() { m_map->TakeShape(); }

void COverviewPanel::RefreshSight() { m_map->TakeSight(); }

void COverviewPanel::DetachView() { m_map->DetachView(); }

QWidget* COverviewPanel::Map() const { return m_map; }
