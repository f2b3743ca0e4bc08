#include "view/MirvakView.h"

#include <cstdio>
#include <cstring>

#include "app/MirvakDoc.h"
#include "framework/core/AfxRes.h"
#include "framework/DC.h"
#include "framework/core/UserPrompts.h"
#include "res/Resource.h"
#include "res/Texts.h"
#include "view/ContentsDialog.h"
#include "view/KeyDialog.h"
#include "view/PictureDrawing.h"

IMPLEMENT_DYNCREATE(CMirvakView, CScrollView)

BEGIN_MESSAGE_MAP(CMirvakView, CScrollView)
    ON_COMMAND(ID_INSERT_KEY, &CMirvakView::OnInsertKey)
    ON_COMMAND(ID_DELETE_KEY, &CMirvakView::OnDeleteKey)
    ON_UPDATE_COMMAND_UI(ID_DELETE_KEY, &CMirvakView::OnUpdateDeleteKey)
    ON_COMMAND(ID_SHOW_LEVELORDER, &CMirvakView::OnShowLevelOrder)
    ON_COMMAND(ID_SHOW_INORDER, &CMirvakView::OnShowInOrder)
    ON_COMMAND(ID_VIEW_STEP_PANEL, &CMirvakView::OnViewStepPanel)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STEP_PANEL, &CMirvakView::OnUpdateViewStepPanel)
    ON_COMMAND(ID_SEARCH_KEY, &CMirvakView::OnSearchKey)
    ON_COMMAND(ID_RANDOM_FILL, &CMirvakView::OnRandomFill)
    ON_COMMAND(ID_PLAY_STEPS, &CMirvakView::OnPlaySteps)
    ON_COMMAND(ID_SAVE_STEPS, &CMirvakView::OnSaveSteps)
    ON_WM_SIZE()
    ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, &CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview)
END_MESSAGE_MAP()

CMirvakDoc* CMirvakView::GetDocument() const { return static_cast<CMirvakDoc*>(CScrollView::GetDocument()); }

bool CMirvakView::PreCreateWindow(CREATESTRUCT& cs) { return CScrollView::PreCreateWindow(cs); }

void CMirvakView::SetCanvasScrollSizes()
{
    CRect client;
    GetClientRect(&client);
    const int w = client.Width();
    const int h = client.Height();
    SetScrollSizes(MM_TEXT, CSize{kCanvas, kCanvas}, CSize{w, h}, CSize{w / 10, h / 10});
}

void CMirvakView::OnInitialUpdate()
{
    SetCanvasScrollSizes();
    CRect client;
    GetClientRect(&client);
    ScrollToPosition(CPoint{(kCanvas - client.Width()) / 2, 0});
    MakeStepPanel();
    CScrollView::OnInitialUpdate();
}

void CMirvakView::OnSize(unsigned type, int cx, int cy)
{
    CScrollView::OnSize(type, cx, cy);
    SetCanvasScrollSizes();
}

void CMirvakView::OnDraw(CDC* pDC)
{
    const CMirvakDoc* document = GetDocument();
    // A past step or a search: the tree shown with its marks.
    if (document != nullptr && document->Picture() != nullptr) {
        DrawPicture(pDC, *document->Picture(), kCanvas);
        return;
    }
    const Page* root = document != nullptr ? document->m_tree.root : nullptr;
    if (root == nullptr || root->count == 0)
        return;
    DrawPage(pDC, root, 0, kCanvas, 0, 1);
}

void CMirvakView::DrawPage(CDC* pDC, const Page* page, int spanLeft, int spanWidth, int parentX, int row)
{
    if (page == nullptr)
        return;

    const CSize extent = pDC->GetTextExtent("65535", 5);
    const int slotWidth = extent.cx + 10;  // W: one key's slot
    const int lineHeight = extent.cy;      // H: one row
    const std::int16_t k = page->count;
    const auto halfWidth = static_cast<std::int16_t>((slotWidth * k) / 2);
    const auto childSpan = static_cast<std::int16_t>(spanWidth / (k + 1));
    const auto centreX = static_cast<std::int16_t>(spanLeft + spanWidth / 2);
    const int top = row * lineHeight;

    CRect box{-halfWidth, 0, halfWidth, lineHeight};
    box.OffsetRect(centreX, top);
    box.InflateRect(2, 1);
    pDC->Rectangle(box.left, box.top, box.right, box.bottom);

    if (parentX != 0) {
        pDC->MoveTo(parentX, (row - 1) * lineHeight + 1);
        pDC->LineTo((box.left + box.right) / 2, top - 1);
    }

    const int slotsLeft = centreX - halfWidth;
    DrawPage(pDC, page->children[0], spanLeft, childSpan, slotsLeft, row + 2);
    for (std::int16_t i = 1; i <= k; ++i) {
        char label[8];
        std::snprintf(label, sizeof label, "%u", static_cast<unsigned>(page->keys[i]));
        pDC->SetTextAlign(TA_CENTER);
        pDC->TextOut(slotsLeft + (i - 1) * slotWidth + slotWidth / 2, top, label, static_cast<int>(std::strlen(label)));
        DrawPage(pDC, page->children[i], spanLeft + i * childSpan, childSpan, slotsLeft + i * slotWidth, row + 2);
    }
}

bool CMirvakView::OnPreparePrinting(CPrintInfo* pInfo)
{
    pInfo->SetMaxPage(1);
    return DoPreparePrinting(pInfo);
}

void CMirvakView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CMirvakView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CMirvakView::OnInsertKey()
{
    CKeyDialog dialog(1);
    dialog.m_key = 0;
    if (dialog.DoModal() != IDOK)
        return;
    const auto key = static_cast<std::uint16_t>(dialog.m_key);
    GetDocument()->InsertKey(key);
    // Marked even when the key was there already, as always.
    GetDocument()->SetModifiedFlag(true);
    InvalidateRect(nullptr, true);
}

void CMirvakView::OnDeleteKey()
{
    CKeyDialog dialog(0);
    dialog.m_key = 0;
    if (dialog.DoModal() != IDOK)
        return;
    const auto key = static_cast<std::uint16_t>(dialog.m_key);
    if (GetDocument()->RemoveKey(key)) {
        GetDocument()->SetModifiedFlag(true);
        InvalidateRect(nullptr, true);
    } else {
        AfxMessageBox(kKeyNotPresentText, MB_OK | MB_ICONEXCLAMATION);
    }
}

void CMirvakView::OnUpdateDeleteKey(CCmdUI* pCmdUI)
{
    const Page* root = GetDocument()->m_tree.root;
    pCmdUI->Enable(root != nullptr && root->count != 0);
}

void CMirvakView::OnShowLevelOrder()
{
    CContentsDialog dialog(&GetDocument()->m_tree, 1);
    dialog.DoModal();
}

void CMirvakView::OnShowInOrder()
{
    CContentsDialog dialog(&GetDocument()->m_tree, 0);
    dialog.DoModal();
}
