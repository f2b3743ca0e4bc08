// The view animating a step: from its picture before to its picture after,
// in the time a picture stays while the panel plays, drawing each frame only
// where something moves.
#include <QAbstractScrollArea>
#include <QEasingCurve>
#include <QPainter>
#include <QTransform>
#include <QVariantAnimation>

#include <cmath>

#include "app/MirvakDoc.h"
#include "framework/DC.h"
#include "view/MirvakView.h"
#include "view/StepAnimation.h"
#include "view/StepPanel.h"

namespace {

// What the window shows of the canvas, a pixel to spare around it.
CRect Shown(CRect shown, double zoom)
{
    const int spare = 2 + static_cast<int>(std::ceil(100.0 / zoom));
    shown.InflateRect(spare, spare);
    return shown;
}

}  // namespace

std::vector<QRect> CMirvakView::WindowAreas(const std::vector<CRect>& canvasAreas)
{
    CRect client;
    GetClientRect(&client);
    const QRect window(0, 0, client.Width(), client.Height());
    std::vector<QRect> areas;
    for (const CRect& area : canvasAreas) {
        CRect shown = CanvasToWindow(area);
        // Scaled, an area's edges fall between pixels.
        if (m_zoom != 1)
            shown.InflateRect(1, 1);
        const QRect in = QRect(shown.left, shown.top, shown.Width(), shown.Height()) & window;
        if (!in.isEmpty())
            areas.push_back(in);
    }
    return areas;
}

void CMirvakView::StopAnimation()
{
    if (m_animating != nullptr)
        m_animating->stop();
    m_frame.Clear();
    if (m_animation != nullptr) {
        m_animation.reset();
        if (GetSafeHwnd() != nullptr)
            Invalidate(true);
    }
}

std::vector<QRect> CMirvakView::MovedAreas(double from, double to)
{
    return WindowAreas(m_animation->Moved(from, to, Shown(ShownOnCanvas(), m_zoom)));
}

void CMirvakView::InvalidateAreas(const std::vector<QRect>& areas)
{
    for (const QRect& area : areas) {
        CRect window{area.left(), area.top(), area.right() + 1, area.bottom() + 1};
        InvalidateRect(&window, true);
    }
}

std::optional<std::vector<QRect>> CMirvakView::MakeFrame(double before)
{
    QWidget* client = ClientWidget();
    // What moves drawn on the frame's pixels as the window shows the canvas.
    const auto drawn = [this, client](const auto& draw) {
        return [this, client, draw](QPainter& painter) {
            painter.setFont(client->font());
            CDC dc(&painter, client);
            OnPrepareDC(&dc, nullptr);
            draw(&dc);
        };
    };
    const auto moving = drawn([this](CDC* dc) { m_animation->DrawMoving(dc, m_animationAt); });
    const bool same = !m_frame.IsNull() && m_frame.Size() == client->size() &&
                      m_frame.Ratio() == client->devicePixelRatioF() && m_frameScroll == GetScrollPosition() &&
                      m_frameZoom == m_zoom && m_frameAt == before;
    if (same && before == m_animationAt)
        return std::vector<QRect>();
    m_frameAt = m_animationAt;
    if (same) {
        std::vector<QRect> areas = MovedAreas(before, m_animationAt);
        m_frame.Next(areas, moving);
        return areas;
    }
    m_frame.Reset(*client, drawn([this](CDC* dc) { m_animation->DrawStill(dc); }), moving);
    m_frameScroll = GetScrollPosition();
    m_frameZoom = m_zoom;
    return std::nullopt;
}

bool CMirvakView::PaintKept(QPainter& painter, const QRegion& region)
{
    // A frame between the first and the last, copied from its pixels.
    if (m_animation == nullptr || m_animationAt <= 0 || m_animationAt >= 1)
        return false;
    MakeFrame(m_frameAt);
    if (m_frame.IsNull())
        return false;  // no pixels to be had: the frame is drawn whole
    m_frame.Put(painter, std::span<const QRect>(region.begin(), region.end()));
    return true;
}

void CMirvakView::AnimateShown()
{
    CMirvakDoc* document = GetDocument();
    const std::optional<StepPosition> was = m_lastShown;
    const std::optional<StepPosition> shown = document != nullptr ? document->Shown() : std::nullopt;
    m_lastShown = shown;
    StopAnimation();
    if (!m_animate || document == nullptr || GetSafeHwnd() == nullptr || m_stepPanel == nullptr ||
        !m_stepPanel->isVisible() || !was || was->after)
        return;
    // From a step's picture before it to its picture after it; the newest
    // step's picture after it is the live tree, with its marks.
    const std::optional<StepPosition> to = shown ? shown : document->NewestPicture();
    // A folded tree is shown as it is folded, without the way there: the
    // animation lays its pictures out whole.
    if (!to || !to->after || was->operation != to->operation || was->step != to->step ||
        (shown && document->Picture() == nullptr) || (m_layout == TreeLayout::tidy && m_folds.MayFold()))
        return;

    CMeasureDC measure = ScreenMeasure();
    m_animation = std::make_unique<CStepAnimation>(&measure, m_layout, document->PictureAt(*was),
                                                   shown ? *document->Picture() : document->PictureAt(*to));
    m_animationAt = 0;
    m_frame.Clear();
    m_frameAt = -1;

    auto* clock = new QVariantAnimation(GetSafeHwnd());
    clock->setDuration(m_stepPanel->Tempo());
    clock->setEasingCurve(QEasingCurve::InOutQuad);
    clock->setStartValue(0.0);
    clock->setEndValue(1.0);
    QObject::connect(clock, &QVariantAnimation::valueChanged, GetSafeHwnd(), [this](const QVariant& value) {
        if (m_animation == nullptr)
            return;
        const double before = m_animationAt;
        m_animationAt = value.toDouble();
        // The last frame is the picture after, drawn whole when the clock
        // has finished; the others are made on their pixels, where the last
        // frame moved things and where this one does.
        if (m_animationAt >= 1)
            return;
        if (const std::optional<std::vector<QRect>> changed = MakeFrame(before))
            InvalidateAreas(*changed);
        else
            Invalidate(false);
    });
    QObject::connect(clock, &QVariantAnimation::finished, GetSafeHwnd(), [this] {
        if (m_animation == nullptr)
            return;
        m_animation.reset();
        m_frame.Clear();
        // The picture after is drawn with what the frames leave out (the
        // handles that fold, beside the pages): all of it again.
        Invalidate(false);
    });
    m_animating = clock;
    clock->start(QAbstractAnimation::DeleteWhenStopped);
}
