// The view animating a step: from its picture before to its picture after,
// in the time a picture stays while the panel plays, drawing each frame only
// where something moves.
#include <QAbstractScrollArea>
#include <QEasingCurve>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <QVariantAnimation>

#include "app/MirvakDoc.h"
#include "framework/DC.h"
#include "view/MirvakView.h"
#include "view/StepAnimation.h"
#include "view/StepPanel.h"

void CMirvakView::Repaint(const std::vector<CRect>& canvasAreas)
{
    CRect client;
    GetClientRect(&client);
    for (const CRect& area : canvasAreas) {
        CRect window = CanvasToWindow(area);
        window.InflateRect(1, 1);
        // Only what is in the window.
        if (window.right <= 0 || window.bottom <= 0 || window.left >= client.Width() || window.top >= client.Height())
            continue;
        InvalidateRect(&window, true);
    }
}

void CMirvakView::StopAnimation()
{
    if (m_animating != nullptr)
        m_animating->stop();
    m_still = QImage();
    if (m_animation != nullptr) {
        m_animation.reset();
        if (GetSafeHwnd() != nullptr)
            Invalidate(true);
    }
}

void CMirvakView::DrawAnimation(CDC* pDC)
{
    QPainter* painter = pDC->GetPainter();
    const bool screen = painter != nullptr && !pDC->IsPrinting() && GetSafeHwnd() != nullptr &&
                        painter->device() == ClientWidget();
    if (!screen || m_animationAt <= 0 || m_animationAt >= 1) {
        m_animation->Draw(pDC, m_animationAt);
        return;
    }
    // The ground of the frames, drawn once for where the view stands.
    const QSize size = ClientWidget()->size();
    if (m_still.isNull() || m_still.size() != size || m_stillScroll != GetScrollPosition() || m_stillZoom != m_zoom) {
        m_still = QImage(size, QImage::Format_RGB32);
        m_still.fill(Qt::white);
        QPainter ground(&m_still);
        ground.setFont(ClientWidget()->font());
        CDC dc(&ground, ClientWidget());
        OnPrepareDC(&dc, nullptr);
        m_animation->DrawStill(&dc);
        ground.end();
        m_stillScroll = GetScrollPosition();
        m_stillZoom = m_zoom;
    }
    // It is put where it is painted, what moves drawn over it.
    const QTransform transform = painter->transform();
    const QRect area = transform.mapRect(painter->clipBoundingRect()).toAlignedRect() & m_still.rect();
    painter->resetTransform();
    painter->drawImage(area.topLeft(), m_still, area);
    painter->setTransform(transform);
    m_animation->DrawMoving(pDC, m_animationAt);
}

void CMirvakView::AnimateShown()
{
    CMirvakDoc* document = GetDocument();
    const std::optional<StepPosition> was = m_lastShown;
    const std::optional<StepPosition> shown = document != nullptr ? document->Shown() : std::nullopt;
    m_lastShown = shown;
    StopAnimation();
    // A folded tree is shown as it is folded, without the way there: the
    // animation lays its pictures out whole.
    if (!m_animate || GetSafeHwnd() == nullptr || m_stepPanel == nullptr || !m_stepPanel->isVisible() || !was ||
        !shown || was->after || !shown->after || was->operation != shown->operation || was->step != shown->step ||
        document->Picture() == nullptr || (m_layout == TreeLayout::tidy && m_folds.MayFold()))
        return;

    CMeasureDC measure = ScreenMeasure();
    m_animation = std::make_unique<CStepAnimation>(&measure, m_layout, document->PictureAt(*was), *document->Picture());
    m_animationAt = 0;
    m_still = QImage();

    auto* clock = new QVariantAnimation(GetSafeHwnd());
    clock->setDuration(m_stepPanel->Tempo());
    clock->setEasingCurve(QEasingCurve::InOutQuad);
    clock->setStartValue(0.0);
    clock->setEndValue(1.0);
    QObject::connect(clock, &QVariantAnimation::valueChanged, GetSafeHwnd(), [this](const QVariant& value) {
        if (m_animation == nullptr)
            return;
        // Where the last frame moved things and where this one does.
        std::vector<CRect> areas = m_animation->Moving(m_animationAt);
        m_animationAt = value.toDouble();
        const std::vector<CRect> now = m_animation->Moving(m_animationAt);
        areas.insert(areas.end(), now.begin(), now.end());
        Repaint(areas);
    });
    QObject::connect(clock, &QVariantAnimation::finished, GetSafeHwnd(), [this] {
        if (m_animation == nullptr)
            return;
        const std::vector<CRect> areas = m_animation->Moving(m_animationAt);
        m_animation.reset();
        m_still = QImage();
        Repaint(areas);
    });
    m_animating = clock;
    clock->start(QAbstractAnimation::DeleteWhenStopped);
}
