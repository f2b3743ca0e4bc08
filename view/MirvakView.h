// The view: draws the document's key tree on a scrolling canvas of 1000 by
// 1000 units, one box per page with its keys side by side and a line up to
// its parent, and prints the same drawing on one page.
#pragma once

#include <QPointer>

#include <cstdint>

#include "framework/ScrollView.h"
#include "tree/Mirvak.h"

class CMirvakDoc;
class CStepPanel;

class CMirvakView : public CScrollView {
    DECLARE_DYNCREATE(CMirvakView)
    DECLARE_MESSAGE_MAP()

public:
    using Page = Mirvak<std::uint16_t>::Page;

    // The canvas is this many units wide and high.
    static constexpr int kCanvas = 1000;

    CMirvakView() = default;
    ~CMirvakView() override;

    CMirvakDoc* GetDocument() const;

    bool PreCreateWindow(CREATESTRUCT& cs) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    // Draws `page` and every page below it: `spanLeft` and `spanWidth` give
    // the horizontal span the page may use, `parentX` where its line leaves
    // the parent's box (0: no line), `row` its row of text lines.
    void DrawPage(CDC* pDC, const Page* page, int spanLeft, int spanWidth, int parentX, int row);

    void OnSize(unsigned type, int cx, int cy);

    // Editing: a key inserted or deleted through the key dialog; deleting
    // is possible only while the tree holds a key.
    void OnInsertKey();
    void OnDeleteKey();
    void OnUpdateDeleteKey(CCmdUI* pCmdUI);

    // The contents listing, in level order or in order.
    void OnShowLevelOrder();
    void OnShowInOrder();

    // The Extras menu (MirvakViewExtras.cpp): the step panel shown or
    // hidden, a key searched for, a random fill, steps files played and
    // saved.
    void OnViewStepPanel();
    void OnUpdateViewStepPanel(CCmdUI* pCmdUI);
    void OnSearchKey();
    void OnRandomFill();
    void OnPlaySteps();
    void OnSaveSteps();
    // The step panel, made with the window's view; null without a window.
    CStepPanel* StepPanel() const;

private:
    // Makes the step panel in the frame once, hidden unless the window
    // kept it shown, and hands it the document.
    void MakeStepPanel();
    // Shows `text` in the status bar's message pane.
    void SetStatusText(const std::string& text);

    QPointer<CStepPanel> m_stepPanel;

    // The scroll sizes for the current window: the canvas, a page of the
    // window's size, a line of a tenth of it.
    void SetCanvasScrollSizes();
};
