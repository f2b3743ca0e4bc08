// The overview "Übersicht": a dock beside the view that shows the whole
// picture the view draws in little room, every level a row and every page
// a mark (a folded subtree's marker a grey one), the focus in the colour of
// a marked page's frame, and the part in the window as a rectangle. A click
// or a drag in it moves the window there.
//
// It is drawn from the view's layout, not from the tree: its marks are made
// again only when the picture changed (Refresh), and scrolling moves the
// rectangle alone (RefreshSight).
#pragma once

#include <QDockWidget>
#include <QImage>

#include "view/MirvakView.h"

class COverviewMap;

class COverviewPanel final : public QDockWidget {
public:
    // The panel's object name, under which the window keeps its place.
    static constexpr const char* kObjectName = "overviewPanel";

    COverviewPanel(CMirvakView* view, QWidget* parent);
    ~COverviewPanel() override;

    // The picture changed: the marks afresh, then the rectangle.
    void Refresh();
    // Only the part in the window moved.
    void RefreshSight();
    // The view is going: the panel no longer asks it anything.
    void DetachView();

    // Where the marks are drawn.
    QWidget* Map() const;

private:
    COverviewMap* m_map;
};
