// A widget that shows one picture of a tree (CPictureDrawing), scaled to fit
// it, and lets the user pick a page or a key in it: by a click, or by Tab
// and Shift+Tab, which go from one to the next with a frame around it, and
// Return, which picks the framed one. The practice draws its trees with it.
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/TreePicture.h"
#include "framework/core/Types.h"
#include "tree/StepReasons.h"

class CPictureDrawing;

class CPictureCanvas final : public QWidget {
public:
    using Path = std::vector<std::int8_t>;
    // What was picked: a page, and the key clicked on it when keys are
    // picked.
    using Picked = std::function<void(const Path& path, std::optional<std::uint16_t> key)>;

    explicit CPictureCanvas(QWidget* parent = nullptr);
    ~CPictureCanvas() override;

    // Shows `picture`, with nothing to pick.
    void SetPicture(const TreePicture& picture);
    const TreePicture& Picture() const { return m_picture; }
    // From now on pages or keys can be picked (What::Nothing: none), and
    // each pick is told to `picked`.
    void SetPicking(StepPick::What what, Picked picked = {});
    StepPick::What Picking() const { return m_picking; }
    // The largest scale a picture is drawn at.
    void SetMostScale(double scale);

    // Where the page at `path`, or the key on it, is drawn in the widget;
    // none when it is not drawn.
    std::optional<QRect> PageRect(const Path& path) const;
    std::optional<QRect> KeyRect(const Path& path, std::uint16_t key) const;
    // The candidate framed for picking by the keyboard; none before Tab.
    std::optional<std::size_t> Framed() const { return m_framed; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;

private:
    // What can be picked, in the order Tab goes: pages level by level, or
    // every key of them.
    struct Candidate {
        Path path;
        std::optional<std::uint16_t> key;
    };
    void LayOut();
    std::vector<Candidate> Candidates() const;
    std::optional<QRect> CandidateRect(const Candidate& candidate) const;
    // A point of the widget in the drawing's own units.
    CPoint ToDrawing(const QPoint& point) const;
    QRect ToWidget(const CRect& rect) const;

    TreePicture m_picture;
    std::unique_ptr<CPictureDrawing> m_drawing;  // laid out for the widget's font
    double m_scale = 1.0;
    double m_mostScale = 2.0;
    QPoint m_at;  // where the drawing's top left corner is
    StepPick::What m_picking = StepPick::What::Nothing;
    Picked m_picked;
    std::optional<std::size_t> m_framed;
};
