/*
 * Draws a tree picture scaled and centred in a widget, and turns clicks and keys into picks of a
 * page or a key in it. LayOut builds the drawing and sets m_scale and m_at; painting and both
 * conversions between widget and drawing coordinates read these, so a hit test agrees with what is
 * on the screen. SetPicture ends picking, so a caller who wants picks calls SetPicking after it.
 * The mouse picks through the drawing's hit test, the keyboard through the list Candidates makes,
 * into which m_framed is an index.
 */
#include "view/PictureCanvas.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "framework/DC.h"
#include "view/PictureDrawing.h"

CPictureCanvas::CPictureCanvas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pictureCanvas"));
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setAutoFillBackground(false);
}

CPictureCanvas::~CPictureCanvas() = default;

QSize CPictureCanvas::sizeHint() const { return QSize(520, 240); }

QSize CPictureCanvas::minimumSizeHint() const { return QSize(200, 100); }

void CPictureCanvas::SetPicture(const TreePicture& picture)
{
    // The old drawing refers to m_picture and its pages point into the sketch, so it must not be
    // used between this assignment and LayOut, which replaces it.
    m_picture = picture;
    m_picking = StepPick::What::Nothing;
    m_picked = {};
    m_framed.reset();
    setFocusPolicy(Qt::NoFocus);
    unsetCursor();
    LayOut();
    update();
}

void CPictureCanvas::SetPicking(StepPick::What what, Picked picked)
{
    m_picking = what;
    m_picked = std::move(picked);
    // The index counted candidates of the former kind and would point at something else in the new
    // list.
    m_framed.reset();
    setFocusPolicy(what == StepPick::What::Nothing ? Qt::NoFocus : Qt::StrongFocus);
    if (what == StepPick::What::Nothing)
        unsetCursor();
    update();
}

void CPictureCanvas::SetMostScale(double scale)
{
    m_mostScale = scale;
    LayOut();
    update();
}

void CPictureCanvas::LayOut()
{
    // Laid out for the widget's font, as it is painted.
    CMeasureDC dc(this);
    // The measuring context may end with this function: the drawing uses it only while it is
    // constructed.
    m_drawing = std::make_unique<CPictureDrawing>(m_picture, &dc);
    const QRect area = rect().adjusted(8, 8, -8, -8);
    // An area of at least 1 by 1 keeps the scale above zero in a widget smaller than its border,
    // provided m_mostScale is positive; ToDrawing divides by it.
    m_scale = m_drawing->FitScale(CSize{std::max(1, area.width()), std::max(1, area.height())}, m_mostScale);
    const int width = static_cast<int>(std::ceil(m_drawing->Size().cx * m_scale));
    const int height = static_cast<int>(std::ceil(m_drawing->Size().cy * m_scale));
    // Half of the room left over goes before the drawing: in an area 504 wide that begins at 8, a
    // drawing 300 wide starts at 8 + 102 = 110.
    m_at = QPoint(area.left() + std::max(0, (area.width() - width) / 2),
                  area.top() + std::max(0, (area.height() - height) / 2));
}

// Qt repaints a widget after a resize, so no update is asked for here.
void CPictureCanvas::resizeEvent(QResizeEvent*) { LayOut(); }

void CPictureCanvas::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        LayOut();
        update();
    }
    QWidget::changeEvent(event);
}

CPoint CPictureCanvas::ToDrawing(const QPoint& point) const
{
    // Rounding down keeps points outside the drawing outside: one pixel left of it at a scale of 2
    // gives -0.5 and so -1, where the cast alone would give 0, a point inside.
    return CPoint{static_cast<int>(std::floor((point.x() - m_at.x()) / m_scale)),
                  static_cast<int>(std::floor((point.y() - m_at.y()) / m_scale))};
}

QRect CPictureCanvas::ToWidget(const CRect& r) const
{
    // Rounds outwards, so that partly covered pixels belong to the rectangle. With m_at at 0 and a
    // scale of 1.5, the edges 10 and 31 become 15 and 47.
    const int left = m_at.x() + static_cast<int>(std::floor(r.left * m_scale));
    const int top = m_at.y() + static_cast<int>(std::floor(r.top * m_scale));
    const int right = m_at.x() + static_cast<int>(std::ceil(r.right * m_scale));
    const int bottom = m_at.y() + static_cast<int>(std::ceil(r.bottom * m_scale));
    // The corners of a QRect are its last pixels, while right and bottom of a CRect lie just past
    // the box, hence the 1 taken off.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

std::optional<QRect> CPictureCanvas::PageRect(const Path& path) const
{
    const CPictureDrawing::LaidBox* page = m_drawing != nullptr ? m_drawing->PageAt(path) : nullptr;
    if (page == nullptr)
        return std::nullopt;
    return ToWidget(page->box);
}

std::optional<QRect> CPictureCanvas::KeyRect(const Path& path, std::uint16_t key) const
{
    const std::optional<CRect> slot = m_drawing != nullptr ? m_drawing->KeySlot(path, key) : std::nullopt;
    if (!slot)
        return std::nullopt;
    return ToWidget(*slot);
}

std::vector<CPictureCanvas::Candidate> CPictureCanvas::Candidates() const
{
    std::vector<Candidate> candidates;
    // An empty list also tells the two keyboard handlers that nothing can be picked, and they then
    // leave the key to QWidget.
    if (m_drawing == nullptr || m_picking == StepPick::What::Nothing)
        return candidates;
    for (const CPictureDrawing::LaidBox& page : m_drawing->Pages()) {
        if (m_picking == StepPick::What::Page) {
            candidates.push_back(Candidate{page.path, std::nullopt});
            continue;
        }
        for (const std::uint16_t key : page.page->keys)
            candidates.push_back(Candidate{page.path, key});
    }
    return candidates;
}

std::optional<QRect> CPictureCanvas::CandidateRect(const Candidate& candidate) const
{
    return candidate.key ? KeyRect(candidate.path, *candidate.key) : PageRect(candidate.path);
}

void CPictureCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (m_drawing == nullptr)
        return;
    if (m_drawing->Empty()) {
        painter.setPen(QColor(110, 110, 110));
        painter.drawText(rect(), Qt::AlignCenter, QCoreApplication::translate("PictureCanvas", "(der leere Baum)"));
        return;
    }
    {
        // The block ends this context before the painter is used directly again. The frame's
        // rectangle is in widget pixels, so the transformation is reset before it is drawn.
        CDC dc(&painter, this);
        m_drawing->Draw(&dc, CPoint{m_at.x(), m_at.y()}, m_scale);
    }
    // The candidate framed for the keyboard: a thick dark frame, dashed.
    if (m_framed && hasFocus()) {
        const std::vector<Candidate> candidates = Candidates();
        if (*m_framed < candidates.size()) {
            if (const std::optional<QRect> r = CandidateRect(candidates[*m_framed])) {
                painter.resetTransform();
                painter.setPen(QPen(palette().color(QPalette::Highlight), 3, Qt::DashLine));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(r->adjusted(-5, -5, 5, 5));
            }
        }
    }
}

void CPictureCanvas::mousePressEvent(QMouseEvent* event)
{
    if (m_picking == StepPick::What::Nothing || event->button() != Qt::LeftButton || m_drawing == nullptr)
        return;
    const CPictureDrawing::Hit hit = m_drawing->At(ToDrawing(event->position().toPoint()));
    if (hit.page == nullptr || (m_picking == StepPick::What::Key && !hit.key))
        return;
    // Called through a copy, because the callback may set a new picture or picking here and so
    // replace m_picked while it runs. The path it gets lies in the present drawing and must be
    // read before that.
    const Picked picked = m_picked;
    if (picked)
        picked(hit.page->path, m_picking == StepPick::What::Key ? hit.key : std::nullopt);
}

void CPictureCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (m_picking == StepPick::What::Nothing || m_drawing == nullptr)
        return;
    const CPictureDrawing::Hit hit = m_drawing->At(ToDrawing(event->position().toPoint()));
    const bool over = hit.page != nullptr && (m_picking == StepPick::What::Page || hit.key);
    if (over)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

bool CPictureCanvas::focusNextPrevChild(bool next)
{
    // While something is to be picked, Tab goes from one to the next.
    const std::vector<Candidate> candidates = Candidates();
    if (candidates.empty())
        return QWidget::focusNextPrevChild(next);
    const std::size_t n = candidates.size();
    if (!m_framed)
        m_framed = next ? 0 : n - 1;
    else
        m_framed = next ? (*m_framed + 1) % n : (*m_framed + n - 1) % n;
    update();
    return true;
}

void CPictureCanvas::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    const std::vector<Candidate> candidates = Candidates();
    if (!enter || candidates.empty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Without this, Return would go on to the parent, where a dialog presses its default button.
    event->accept();
    if (!m_framed) {
        // The first Return frames the first candidate, as Tab does.
        m_framed = 0;
        update();
        return;
    }
    const Candidate chosen = candidates[std::min(*m_framed, candidates.size() - 1)];
    const Picked picked = m_picked;
    if (picked)
        picked(chosen.path, chosen.key);
}
