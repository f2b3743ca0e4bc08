/*
 * Builds the main window and ties it to one or more views, its bars and the application. LoadFrame
 * drives the creation: it lets PreCreateWindow settle the size, attaches the widget, and then runs
 * the create step, which by default goes through OnCreate to OnCreateClient for the view.
 * InitialUpdateFrame comes after that, once there are views to fill. The active view links the
 * rest: the caption and the question on closing both reach the document through it.
 */
#include "framework/FrameWnd.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QIcon>
#include <QLayout>
#include <QMainWindow>
#include <QTimer>
#include <QToolBar>

#include "framework/View.h"
#include "framework/WinApp.h"
#include "framework/core/Document.h"
#include "framework/core/Resources.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_COMMAND_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, &CFrameWnd::OnBarCheck)
    ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateControlBarMenu)
END_MESSAGE_MAP()

namespace {

// The frame's widget: asks the frame before it closes. A right click on
// its menu bar, tool bar or panels opens no menu (a main window's own
// would list its bars and panels).
class FrameWidget final : public QMainWindow {
public:
    explicit FrameWidget(CFrameWnd* frame) : m_frame(frame) { setContextMenuPolicy(Qt::NoContextMenu); }

protected:
    // The placement is saved only once OnClose agrees, while the window and its bars still exist
    // to be measured; a refused close leaves the profile untouched.
    void closeEvent(QCloseEvent* event) override
    {
        if (m_frame->OnClose()) {
            m_frame->SavePlacement();
            event->accept();
        } else {
            event->ignore();
        }
    }

private:
    CFrameWnd* m_frame;
};

}  // namespace

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd()
{
    if (AfxGetApp() != nullptr && AfxGetApp()->m_pMainWnd == this)
        AfxGetApp()->m_pMainWnd = nullptr;
    // Members die in reverse order of declaration, so without this the views would outlive m_bars
    // and m_actions.
    m_views.clear();
}

QMainWindow* CFrameWnd::GetMainWindow() const { return qobject_cast<QMainWindow*>(m_hWnd.data()); }

bool CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // A width of zero counts as no size chosen and replaces the height too: 0 by 500 becomes 900
    // by 680. An override that sets a width must therefore set the height as well.
    if (cs.cx == 0) {
        cs.cx = 900;
        cs.cy = 680;
    }
    return true;
}

bool CFrameWnd::LoadFrame(unsigned id, unsigned style, CWnd*, CCreateContext* context)
{
    m_nIDResource = id;
    m_dwStyle = style;
    const std::string strings = AfxLoadString(id);
    // The title ends at the first line break: "Name\nRest" gives "Name". Without a break, find
    // returns npos and the whole string is taken.
    m_strTitle = strings.substr(0, strings.find('\n'));

    CREATESTRUCT cs;
    cs.lpCreateParams = context;
    cs.style = style;
    cs.lpszName = m_strTitle;
    if (!PreCreateWindow(cs))
        return false;

    auto* window = new FrameWidget(this);
    Attach(window);
    window->setWindowTitle(QString::fromStdString(m_strTitle));
    window->resize(cs.cx, cs.cy);
    if (const IconResource* icon = AfxFindIcon(id))
        window->setWindowIcon(QIcon(QString::fromUtf8(icon->path)));
    if (const MenuResource* menu = AfxFindMenu(id))
        BuildMenu(*menu);
    if (const AcceleratorTableResource* keys = AfxFindAccelerators(id))
        BuildAccelerators(*keys);

    // A create entry in the message map takes the place of OnCreate. In both cases -1 means
    // failure and any other value success.
    const AFX_MSGMAP_ENTRY* create = FindEntry(AfxSig::create, 0);
    const int result = create != nullptr ? create->pfn(*this, &cs) : OnCreate(&cs);
    if (result == -1) {
        m_views.clear();
        return false;
    }
    // Must follow the create step, because Qt restores state only to bars and panels that already
    // exist.
    RestorePlacement();

    // Runs OnIdle each time the event loop is about to wait. With the window as context, the
    // connection ends with it, so the captured frame is not called through a destroyed window.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, window,
                     [this] { OnIdle(); });
    auto* indicators = new QTimer(window);
    QObject::connect(indicators, &QTimer::timeout, window, [this] { UpdateIndicators(); });
    indicators->start(250);
    return true;
}

int CFrameWnd::OnCreate(CREATESTRUCT* cs) { return OnCreateClient(cs, cs->lpCreateParams) ? 0 : -1; }

bool CFrameWnd::OnCreateClient(CREATESTRUCT*, CCreateContext* context)
{
    // No view class is no failure: the frame is then made without a central widget.
    if (context == nullptr || context->m_pNewViewClass == nullptr)
        return true;
    // Holds the new object until it proves to be a view and is created; an early return deletes
    // it. Afterwards m_views owns it.
    std::unique_ptr<CObject> object(context->m_pNewViewClass->CreateObject());
    auto* view = dynamic_cast<CView*>(object.get());
    if (view == nullptr || !view->Create(this, context))
        return false;
    object.release();
    m_views.emplace_back(view);
    GetMainWindow()->setCentralWidget(view->GetSafeHwnd());
    SetActiveView(view);
    return true;
}

CDocument* CFrameWnd::GetActiveDocument() const
{
    return m_pViewActive != nullptr ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::EnableDocking(unsigned style)
{
    m_dwDockStyle = style & CBRS_ALIGN_ANY;
    if (QMainWindow* window = GetMainWindow())
        window->setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
}

// The side comes from the bar's own style, not from the arguments; a bar whose widget is no
// QToolBar is left alone.
void CFrameWnd::DockControlBar(CControlBar* bar, unsigned, const CRect*)
{
    auto* toolBar = qobject_cast<QToolBar*>(bar->GetSafeHwnd());
    if (toolBar != nullptr && GetMainWindow() != nullptr)
        GetMainWindow()->addToolBar(AfxToolBarAreaOf(bar->GetBarStyle()), toolBar);
}

CControlBar* CFrameWnd::GetControlBar(unsigned id) const
{
    for (CControlBar* bar : m_bars) {
        if (bar->GetDlgCtrlID() == id)
            return bar;
    }
    return nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, bool makeVisible)
{
    if (m_pViewActive == nullptr && !m_views.empty())
        SetActiveView(m_views.front().get());
    // Shown first, the views measure the window as the user will see it; a
    // hidden frame lays itself out for them.
    if (makeVisible)
        ActivateFrame();
    else if (QMainWindow* window = GetMainWindow(); window != nullptr && window->layout() != nullptr)
        window->layout()->activate();
    for (const std::unique_ptr<CView>& view : m_views)
        view->OnInitialUpdate();
    OnUpdateFrameTitle(true);
}

void CFrameWnd::ActivateFrame()
{
    if (QMainWindow* window = GetMainWindow()) {
        window->show();
        window->raise();
        window->activateWindow();
    }
}

void CFrameWnd::OnUpdateFrameTitle(bool addToTitle)
{
    const CDocument* document = GetActiveDocument();
    const std::string title =
        addToTitle && (m_dwStyle & FWS_ADDTOTITLE) != 0 && document != nullptr ? document->GetTitle() + " - " + m_strTitle
                                                                               : m_strTitle;
    // Compared first, so that repeated calls with an unchanged title do not set it again. Document
    // "Plan" and title "App" give "Plan - App".
    if (GetWindowText() != title)
        SetWindowText(title);
}

void CFrameWnd::OnBarCheck(unsigned id)
{
    if (CControlBar* bar = GetControlBar(id))
        bar->ShowWindow(bar->GetSafeHwnd() != nullptr && !bar->GetSafeHwnd()->isVisible());
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* ui)
{
    // An id in the range without a bar leaves its item greyed and unchecked.
    CControlBar* bar = GetControlBar(ui->m_nID);
    ui->Enable(bar != nullptr);
    ui->SetCheck(bar != nullptr && bar->GetSafeHwnd() != nullptr && bar->GetSafeHwnd()->isVisible() ? 1 : 0);
}

bool CFrameWnd::OnClose()
{
    CDocument* document = GetActiveDocument();
    return document == nullptr || document->SaveModified();
}
