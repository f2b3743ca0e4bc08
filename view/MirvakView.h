// The view: draws the document's key tree on a scrolling canvas, one box per
// page with its keys side by side and a line up to its parent, and prints
// the same drawing on one page.
//
// Two layouts: the fixed one on a canvas of 1000 by 1000 units, which halves
// each page's span per level, and the overlap-free one ("tidy"), which lays
// the leaves side by side in key order and centres each inner page over its
// children, on a canvas as large as that needs. Either is drawn at a zoom of
// 10 % to 400 %, the overlap-free one down to the zoom at which the whole
// tree fits the window; a repaint draws only the pages that meet the area
// being painted.
//
// In the overlap-free layout subtrees fold and unfold (a click on the
// handle beside a page or on the marker beside a folded one, a double click
// on the page, the Extras menu), and a
// tree wider than the window folds itself around the focus (FoldState.h);
// the overview ("Übersicht") shows the whole picture and where the window
// is.
#pragma once

#include <QRegion>
#include <QPointer>

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "framework/AnimationFrame.h"
#include "framework/ScrollView.h"
#include "tree/Mirvak.h"
#include "app/MirvakDoc.h"
#include "tree/TreeSketch.h"
#include "view/FoldState.h"
#include "view/RandomFillDialog.h"
#include "view/WorksheetDialog.h"
#include "view/TidyLayout.h"

class CMeasureDC;
class CMirvakDoc;
class CStepAnimation;
class COverviewPanel;
class CStepPanel;
class QLabel;
class QVariantAnimation;
struct TidyDrawingOptions;
struct TreePicture;

enum class TreeLayout {
    fixed,  // the 1000 by 1000 canvas, each page's span halved per level
    tidy,   // leaves side by side, inner pages centred over their children
};

class CMirvakView : public CScrollView {
    DECLARE_DYNCREATE(CMirvakView)
    DECLARE_MESSAGE_MAP()

public:
    using Page = Mirvak<std::uint16_t>::Page;
    // The page of a tree of half-page size N; Page for N = 2.
    template <int N>
    using PageOf = typename Mirvak<std::uint16_t, N>::Page;

    // The fixed layout's canvas is this many units wide and high.
    static constexpr int kCanvas = 1000;
    // The printer's dots per inch while it prints the view; the fixed layout
    // takes one dot per unit.
    static constexpr int kPrintResolution = 150;
    // The zoom's bounds and its steps, in percent: the fixed layout's; the
    // overlap-free one goes down to what fits the whole tree (MinZoom).
    static constexpr int kMinZoom = 10;
    static constexpr int kMaxZoom = 400;
    // Rows are never closer than this many pixels, however small the zoom,
    // and "Ganzer Baum" spreads them at most this far apart.
    static constexpr int kLeastRowPixels = 5;
    static constexpr int kMostSpreadPixels = 80;

    using Sketch = TreeSketch<std::uint16_t>;

    // The tidy layout of the live tree (see TidyLayout.h).
    using LaidPage = LaidPageOf<const Page*>;
    using TidyLayout = TidyLayoutOf<const Page*>;

    CMirvakView();
    ~CMirvakView() override;

    CMirvakDoc* GetDocument() const;

    bool PreCreateWindow(CREATESTRUCT& cs) override;
    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, long hint, CObject* hintObject) override;
    void OnDraw(CDC* pDC) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    bool OnMouseWheel(unsigned flags, short delta, CPoint point) override;
    // In the overlap-free layout: a click on a handle, or a double click on
    // an inner page, folds or unfolds its subtree.
    bool OnLButtonDown(unsigned flags, CPoint point) override;
    bool OnLButtonDblClk(unsigned flags, CPoint point) override;

    // Draws `page` and every page below it in the fixed layout: `spanLeft`
    // and `spanWidth` give the horizontal span the page may use, `parentX`
    // where its line leaves the parent's box (0: no line), `row` its row of
    // text lines. The document's marks on the live tree are drawn too. For
    // the classic tree, of n = 2; OnDraw draws a tree of any n.
    void DrawPage(CDC* pDC, const Page* page, int spanLeft, int spanWidth, int parentX, int row);

    // The layout drawn; a change lays the tree out afresh and repaints.
    TreeLayout GetLayout() const { return m_layout; }
    void SetLayout(TreeLayout layout);
    // The zoom in percent, kept within its bounds; a change keeps the point
    // `anchor` of the client area over the same part of the drawing (when
    // not given, the middle of the window, or of its top edge while the
    // view is scrolled to the top).
    double GetZoom() const { return m_zoom; }
    void SetZoom(double percent);
    void SetZoom(double percent, CPoint anchor);
    // The smallest zoom: kMinZoom, and in the overlap-free layout as small as
    // the whole tree needs to fit the window.
    double MinZoom();
    // The whole tree at the zoom that fits it into `pixels` (in the
    // overlap-free layout its rows spread over the height, as far as
    // kMostSpreadPixels apart); the view's own window when not given.
    // `unfolded`: as it is with no automatic folding.
    void FitInto(CSize pixels, bool unfolded = true);
    // How far apart "Ganzer Baum" spread the rows, in pixels; 0: not.
    int RowSpread() const { return m_spread; }
    // The canvas of the current layout at 100 %, for texts measured by `pDC`:
    // of the picture the document shows, or of the live tree.
    CSize GetCanvasSize(CDC* pDC);
    // The tidy layout of the live tree for texts measured by `pDC`, made
    // afresh when the tree, the text size or the folds changed since it was
    // last made; GetTidyLayoutOf for a tree of half-page size N,
    // GetTidyLayout for the classic one (empty while the document's tree has
    // another size).
    const TidyLayout& GetTidyLayout(CDC* pDC);
    template <int N>
    const TidyLayoutOf<const PageOf<N>*>& GetTidyLayoutOf(CDC* pDC);
    // Lays out the tree for slots and rows of that size.
    static void MakeTidyLayout(const Page* root, int slotWidth, int lineHeight, TidyLayout& layout);
    // The page a picture is drawn from: a root that a merge left without a
    // key has only its child, which is drawn in the place it is about to
    // take; null for an empty tree.
    static const Sketch* PictureTop(const TreePicture& picture);

    void OnSize(unsigned type, int cx, int cy);

    // Editing: a key inserted or deleted through the key dialog; deleting
    // is possible only while the tree holds a key.
    void OnInsertKey();
    void OnDeleteKey();
    void OnUpdateDeleteKey(CCmdUI* pCmdUI);

    // The contents listing, in level order or in order.
    void OnShowLevelOrder();
    void OnShowInOrder();

    // The Extras menu: the layout, the zoom, the whole tree in the window,
    // the drawing as a picture file.
    void OnTidyLayout();
    void OnUpdateTidyLayout(CCmdUI* pCmdUI);
    void OnZoomIn();
    void OnUpdateZoomIn(CCmdUI* pCmdUI);
    void OnZoomOut();
    void OnUpdateZoomOut(CCmdUI* pCmdUI);
    void OnZoomReset();
    void OnZoomFit();
    void OnExportDrawing();

    // The next zoom step up or down from `percent`; below 10 %, 5, 2, 1,
    // 0.5 % and so on.
    static double ZoomStep(double percent, bool in);

    // Folding in the overlap-free layout (MirvakViewFolding.cpp). The folds
    // are the view's: they do not change the document.
    const FoldState& Folds() const { return m_folds; }
    // Takes another view's folds as they are, its automatic folding
    // included; a view without a window keeps them so.
    void SetFolds(const FoldState& folds);
    // Folds or unfolds by hand the subtree of the page at `index` of
    // `level` in the layout of the tree drawn now.
    void ToggleFold(std::size_t level, int index);
    // Every page from `level` down folded; everything unfolded.
    void FoldFromLevel(int level);
    void UnfoldAll();
    // Whether a tree wider than the window folds itself around the focus.
    void SetAutoFold(bool automatic);
    // For a view without a window: the width in pixels that automatic
    // folding fits the tree into; none: it does not fold by itself.
    void SetFoldWidth(std::optional<int> pixels);
    // The focus of automatic folding: the way a search for `key` takes in
    // the live tree, instead of what the document shows; none: the
    // document's.
    void SetFocusKey(std::optional<std::uint16_t> key);
    // The focus now: the places of its pages.
    std::vector<std::vector<std::int8_t>> FocusPaths();
    // The places of the pages of what the document shows: where a search
    // ended, every page a step shown marks, else (with `liveMarks`) the
    // pages the last operation changed.
    std::vector<std::vector<std::int8_t>> ShownPaths(bool liveMarks) const;
    // Whether the subtree of the page at `path` in the tree drawn now is
    // folded; none when the page is not shown (it lies in a folded subtree,
    // or there is none there) or the layout is the fixed one.
    std::optional<bool> FoldedAt(const std::vector<std::int8_t>& path);

    // The Extras menu for big trees: folding, the overview, the statistics.
    void OnFoldFromLevel();
    void OnUpdateFoldFromLevel(CCmdUI* pCmdUI);
    void OnUnfoldAll();
    void OnUpdateUnfoldAll(CCmdUI* pCmdUI);
    void OnAutoFold();
    void OnUpdateAutoFold(CCmdUI* pCmdUI);
    void OnViewOverview();
    void OnUpdateViewOverview(CCmdUI* pCmdUI);
    void OnTreeStatistics();
    // The overview panel, made with the window's view; null without a window.
    COverviewPanel* OverviewPanel() const;

    // What the overview draws: the picture drawn now, every page and marker
    // by its row and its extent across, on the canvas at 100 %.
    struct ShapeMark {
        int left;
        int right;
        bool marker;  // a folded subtree's marker
    };
    struct TreeShape {
        CSize canvas;
        std::vector<std::vector<ShapeMark>> rows;  // one a level, from the root down
        std::vector<CRect> focus;                  // the boxes of the focus
        std::vector<int> rowTops;                  // where each row begins on the canvas
    };
    TreeShape Shape();
    // The part of the canvas in the window, at 100 %.
    CRect ShownOnCanvas();
    // Scrolls so that `point` of the canvas at 100 % is in the window's middle.
    void CentreOn(CPoint point);

    // The Extras menu (MirvakViewExtras.cpp): the step panel shown or
    // hidden, a key searched for, a random fill, steps files played and
    // saved, the tree's half-page size chosen (and kept for the next start).
    void OnViewStepPanel();
    void OnUpdateViewStepPanel(CCmdUI* pCmdUI);
    void OnSearchKey();
    void OnRandomFill();
    void OnPlaySteps();
    void OnSaveSteps();
    void OnHalfPage();
    void OnFollowSteps();
    void OnUpdateFollowSteps(CCmdUI* pCmdUI);
    void OnAnimation();
    void OnUpdateAnimation(CCmdUI* pCmdUI);
    // The step panel, made with the window's view; null without a window.
    CStepPanel* StepPanel() const;
    // Whether a step is being animated now, and its frame.
    bool Animates() const { return m_animation != nullptr; }
    double AnimationFrame() const { return m_animationAt; }

    // Practice and handouts (MirvakViewHandouts.cpp): tasks set on trees of
    // their own, a worksheet, the history step by step as a file.
    void OnPractice();
    void OnMakeWorksheet();
    void OnExportSteps();

    // Following the action (MirvakViewSight.cpp). Whether the marks of the
    // live tree are drawn: always for a view without a window, for the
    // window's view while its panel is shown.
    bool LiveMarksShown() const { return m_liveMarksShown; }
    void SetLiveMarksShown(bool shown);
    // Whether the view follows the steps shown while the panel is shown
    // ("Schritten folgen"), and whether a step's way from before to after is
    // animated ("Animation"); both kept in the profile.
    bool Following() const { return m_follow; }
    bool Animating() const { return m_animate; }
    // The box of the page at `path` (child slots from the root) in the tree
    // drawn now, on the canvas at 100 %; none when there is no such page. A
    // page in a folded subtree has the box of the marker that stands for it.
    std::optional<CRect> PageBoxOnCanvas(const std::vector<std::int8_t>& path);
    // The same in the window's client area, as it is scrolled now.
    std::optional<CRect> PageBoxInWindow(const std::vector<std::int8_t>& path);
    // Scrolls, briefly and smoothly, so that the pages at `paths` are in
    // sight, centred where the canvas lets it; nothing when they are wholly
    // in sight already.
    void BringIntoSight(const std::vector<std::vector<std::int8_t>>& paths);

private:
    // Makes the step panel in the frame once, hidden unless the window
    // kept it shown, and hands it the document.
    void MakeStepPanel();
    // Makes the overview panel likewise.
    void MakeOverviewPanel();
    QPointer<COverviewPanel> m_overview;
    // Shows `text` in the status bar's message pane until the next command.
    void SetStatusText(const std::string& text);

    QPointer<CStepPanel> m_stepPanel;
    // After a change: the pages shown in sight and the picture's caption.
    void FollowShown();
    void ShowCaption();
    // A rectangle of the canvas at 100 % in the client area, as it is
    // scrolled and zoomed now.
    CRect CanvasToWindow(const CRect& canvas);
    // The way from a step's picture before it to the picture after it,
    // when the document has just gone there and animations are on
    // (MirvakViewAnimation.cpp); any other change ends it.
    void AnimateShown();
    void StopAnimation();
    // Those areas of the canvas that are in the window, in its pixels.
    std::vector<QRect> WindowAreas(const std::vector<CRect>& canvasAreas);
    // A frame on the screen, copied from its pixels.
    bool PaintKept(QPainter& painter, const QRegion& region) override;
    // Where frames `from` and `to` move things, in the window.
    std::vector<QRect> MovedAreas(double from, double to);
    void InvalidateAreas(const std::vector<QRect>& areas);
    // Makes the pixels of the frame shown from those of frame `before`, and
    // says where they changed; none when they were made afresh, the window,
    // its scroll or zoom having changed since.
    std::optional<std::vector<QRect>> MakeFrame(double before);
    std::unique_ptr<CStepAnimation> m_animation;
    double m_animationAt = 0;                 // the frame shown, 0 to 1
    CAnimationFrame m_frame;                  // its pixels, as the window shows them
    double m_frameAt = -1;                    // the frame they show
    CPoint m_frameScroll;                     // the scroll position they are drawn for
    double m_frameZoom = 0;                   // and the zoom
    QPointer<QVariantAnimation> m_animating;  // the frames' clock
    std::optional<StepPosition> m_lastShown;  // the picture shown before the latest change
    // The options of the Extras menu kept in the profile, once there is a window.
    void ReadOptionsFromProfile();
    QPointer<QLabel> m_caption;            // "vorher" or "nachher" in the window's corner
    QPointer<QVariantAnimation> m_scroll;  // the smooth scroll under way
    bool m_liveMarksShown = true;
    bool m_follow = true;
    bool m_animate = true;
    RandomFillChoice m_randomFill;  // the random fill last confirmed, which its dialog opens with
    WorksheetDialogChoice m_worksheet;  // the worksheet last made, which its dialog opens with

    // The scroll sizes for the current window and zoom: the canvas, a page
    // of the window's size, a line of a tenth of it.
    void SetCanvasScrollSizes();
    // The canvas for the screen's texts, at 100 %.
    CSize ScreenCanvasSize();
    // A device context that measures as the window's paint does: the client
    // area's font, or the application's for a view without a window.
    CMeasureDC ScreenMeasure() const;
    // Where the canvas starts in the window: centred in a window wider than
    // it, in the tidy layout or zoomed.
    int CanvasOffsetX();
    // Shows the zoom in the status bar.
    void ShowZoom();
    // A past step shown gives way to the live tree, as before an edit.
    void ShowLiveTree();
    // The layout the user chose last, once the view has a window.
    void ReadLayoutFromProfile();

    // The tidy layout of the picture the document shows.
    const TidyLayoutOf<const Sketch*>& GetPictureLayout(CDC* pDC, const TreePicture& picture);
    // Where the tidy layouts of the live tree are kept, one for each
    // half-page size; only that of the document's size holds pages.
    template <int N>
    TidyLayoutOf<const PageOf<N>*>& TidyStore();
    // Draws the live tree, of half-page size N, with its marks.
    template <int N>
    void DrawLive(CDC* pDC, const Mirvak<std::uint16_t, N>& tree, const TidyDrawingOptions& options);
    // The middle of the root's box in the tidy layout of the live tree.
    int TidyRootX(CDC* pDC);

    // Folding (MirvakViewFolding.cpp).
    // What the overlap-free layout is measured by: a key's slot, a line, a
    // marker's text (measured only when something may fold, else nothing).
    struct TidySizes {
        int slotWidth = 0;
        int lineHeight = 0;
        TidyMarkerSizes markers;
        bool operator==(const TidySizes& other) const
        {
            return slotWidth == other.slotWidth && lineHeight == other.lineHeight &&
                   markers.words == other.markers.words && markers.wordsForOne == other.markers.wordsForOne &&
                   markers.digit == other.markers.digit && markers.dot == other.markers.dot;
        }
    };
    TidySizes MeasureTidy(CDC* pDC) const;
    // What a layout was made of.
    struct LayoutStamp {
        const CMirvakDoc* document = nullptr;
        std::uint64_t shown = ~std::uint64_t{0};
        TidySizes sizes;
        std::uint64_t folds = ~std::uint64_t{0};
        bool operator==(const LayoutStamp&) const = default;
    };
    // The rows' pitch on `pDC`: a line of text, farther apart when the zoom
    // is small or "Ganzer Baum" spread them; on paper a line of text.
    int TidyRowPitch(CDC* pDC, int lineHeight) const;
    // Brings `layout` of the tree below `root` up to date with the tree
    // shown (`shown`: the change count of the live tree, or a picture's
    // number with the highest bit set) and the folds, the automatic folding
    // found afresh for the window's width where that changed.
    template <class Pages, class P>
    void UpdateTidyLayout(P root, const TidySizes& sizes, std::uint64_t shown, TidyLayoutOf<P>& layout,
                          LayoutStamp& stamp);
    template <class Pages, class P>
    void FindAutoLevel(P root, const TidySizes& sizes, int width, TidyLayoutOf<P>& layout);
    template <class Pages, class P>
    void ToggleFoldIn(P root, TidyLayoutOf<P>& layout, LayoutStamp& stamp, std::size_t level, int index);
    template <class Pages, class P>
    void ShapeOf(const TidyLayoutOf<P>& layout, TreeShape& shape);
    // The width automatic folding fits the tree into, in canvas units at
    // 100 %; none when it does not fold by itself.
    std::optional<int> AutoFoldWidth() const;
    // After the folds changed: the scroll sizes, a repaint, the overview,
    // and the focus in sight when it moved.
    void FoldsChanged();
    // The canvas of the tree shown as it is without the automatic folding,
    // at rows a line apart: its width, its levels, its height.
    struct PlainCanvas {
        int width = 0;
        int levels = 0;
        int height = 0;
    };
    PlainCanvas UnfoldedCanvas(CDC* pDC);
    // Reads whether to fold automatically from the profile, once there is
    // a window.
    void ReadFoldingFromProfile();
    // The point of the client area on the canvas at 100 %.
    CPoint CanvasPointAt(CPoint point);
    // The layout item under `point` of the client area: on a handle, or on
    // a page's box; none when there is none.
    std::optional<std::pair<std::size_t, int>> LaidPageAt(CPoint point, bool handle);

    FoldState m_folds;
    std::optional<int> m_foldWidth;                // a view without a window: the width automatic folding fits
    std::optional<std::uint16_t> m_focusKey;       // the focus given instead of the document's
    bool m_foldingRead = false;
    bool m_focusMoved = false;                     // the focus moved since it was last brought into sight
    int m_spread = 0;                              // pixels between rows that "Ganzer Baum" spread them to
    // What the automatic folding was last found for.
    struct AutoKey {
        std::uint64_t shown = ~std::uint64_t{0};
        int width = -1;
        TidySizes sizes;
        std::uint64_t userRevision = ~std::uint64_t{0};
        const CMirvakDoc* document = nullptr;
        bool operator==(const AutoKey&) const = default;
    } m_autoKey;
    // What the canvas without automatic folding was last found for.
    struct PlainKey {
        std::uint64_t shown = ~std::uint64_t{0};
        TidySizes sizes;
        std::uint64_t userRevision = ~std::uint64_t{0};
        const CMirvakDoc* document = nullptr;
        bool operator==(const PlainKey&) const = default;
    } m_plainKey;
    PlainCanvas m_plainCanvas;

    TreeLayout m_layout = TreeLayout::fixed;
    double m_zoom = 100;
    bool m_profileRead = false;
    int m_wheelTurned = 0;  // the wheel's turn with Ctrl not yet a whole notch

    // The layouts as last made, each with what it was made of: the live
    // tree at a change count of the document, a picture by its number.
    TidyLayout m_tidy;
    LayoutStamp m_tidyStamp;
    std::tuple<TidyLayoutOf<const PageOf<1>*>, TidyLayoutOf<const PageOf<3>*>, TidyLayoutOf<const PageOf<4>*>>
        m_otherTidy;
    int m_tidyHalfPage = 2;  // of the layout made last
    TidyLayoutOf<const Sketch*> m_pictureTidy;
    LayoutStamp m_pictureTidyStamp;
};
