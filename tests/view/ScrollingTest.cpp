// The tree view's scrolling: the canvas, page and line sizes and the first
// position that OnInitialUpdate sets for the window's client area, and how
// OnSize makes page and line follow the window.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QScrollBar>

#include "app/MirvakDoc.h"
#include "view/MirvakView.h"

namespace {

// A view of an empty document in a window of its own on the screen.
class ShownView : public testing::Test {
protected:
    void SetUp() override
    {
        CCreateContext context;
        context.m_pCurrentDoc = &doc;
        view.Create(nullptr, &context);
        area = qobject_cast<QAbstractScrollArea*>(view.GetSafeHwnd());
        ASSERT_NE(area, nullptr);
    }

    // Resizes the window and lets it lay out its scroll bars and viewport.
    void ShowAt(int width, int height)
    {
        area->resize(width, height);
        area->show();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    QSize Client() const { return area->viewport()->size(); }

    // Page and line sizes as the view holds them and as the scroll bars use
    // them, for the current client area.
    void ExpectScrollingFollowsClient() const
    {
        const QSize client = Client();
        EXPECT_EQ(view.GetTotalSize(), (CSize{1000, 1000}));
        EXPECT_EQ(view.GetPageSize(), (CSize{client.width(), client.height()}));
        EXPECT_EQ(view.GetLineSize(), (CSize{client.width() / 10, client.height() / 10}));
        EXPECT_EQ(area->horizontalScrollBar()->pageStep(), client.width());
        EXPECT_EQ(area->verticalScrollBar()->pageStep(), client.height());
        EXPECT_EQ(area->horizontalScrollBar()->singleStep(), client.width() / 10);
        EXPECT_EQ(area->verticalScrollBar()->singleStep(), client.height() / 10);
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), std::max(0, 1000 - client.width()));
        EXPECT_EQ(area->verticalScrollBar()->maximum(), std::max(0, 1000 - client.height()));
    }

    CMirvakDoc doc;
    CMirvakView view;
    QAbstractScrollArea* area = nullptr;
};

TEST_F(ShownView, InitialUpdateCentresTheCanvasHorizontally)
{
    const struct {
        int width, height;
    } windows[] = {
        {600, 400},   // scroll bars both ways
        {907, 1100},  // taller than the canvas: no vertical scrolling
        {1200, 803},  // wider than the canvas: no horizontal scrolling, position 0
        {1000, 1000},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(testing::Message() << "window " << window.width << " x " << window.height);
        ShowAt(window.width, window.height);
        area->horizontalScrollBar()->setValue(0);
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        const int w = Client().width();

        view.OnInitialUpdate();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();

        ExpectScrollingFollowsClient();
        EXPECT_EQ(view.GetScrollPosition(), (CPoint{std::max(0, (1000 - w) / 2), 0}));
        if (window.width > 1000) {
            EXPECT_EQ(view.GetScrollPosition().x, 0);
        }
    }
}

TEST_F(ShownView, ResizeKeepsPageAndLineWithTheClientArea)
{
    ShowAt(600, 400);
    view.OnInitialUpdate();
    const CPoint initial = view.GetScrollPosition();

    // Still within the scroll range, so the position stays where it was.
    ShowAt(707, 451);
    ExpectScrollingFollowsClient();
    EXPECT_EQ(view.GetScrollPosition(), initial);

    const struct {
        int width, height;
    } windows[] = {{313, 209}, {1234, 1111}, {599, 1001}};
    for (const auto& window : windows) {
        SCOPED_TRACE(testing::Message() << "window " << window.width << " x " << window.height);
        ShowAt(window.width, window.height);
        ExpectScrollingFollowsClient();
    }
}

}  // namespace
