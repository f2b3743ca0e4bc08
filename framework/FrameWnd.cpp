#include "framework/FrameWnd.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <set>

#include "framework/AfxRes.h"
#include "framework/Document.h"
#include "framework/LockKeys.h"
#include "framework/Resources.h"
#include "framework/View.h"
#include "framework/WinApp.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)
IMPLEMENT_DYNAMIC(CToolBar, CControlBar)
IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)
IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_COMMAND_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, &CFrameWnd::OnBarCheck)
    ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateControlBarMenu)
END_MESSAGE_MAP()

namespace {

unsigned g_currentCommand = 0;

const char* const kMenuItem = "mirvakMenuItem";  // set on actions that are menu items

// The status-bar prompt and the tool tip of a command: the two halves of its
// string around "\n".
std::pair<QString, QString> PromptAndTip(unsigned id)
{
    const QString s = QString::fromStdString(AfxLoadString(id));
    const qsizetype newline = s.indexOf(u'\n');
    if (newline < 0)
        return {s, QString()};
    return {s.left(newline), s.mid(newline + 1)};
}

Qt::ToolBarArea AreaOf(unsigned style)
{
    if ((style & CBRS_ALIGN_LEFT) != 0 && (style & CBRS_ALIGN_ANY) == CBRS_ALIGN_LEFT)
        return Qt::LeftToolBarArea;
    if ((style & CBRS_ALIGN_ANY) == CBRS_ALIGN_RIGHT)
        return Qt::RightToolBarArea;
    if ((style & CBRS_ALIGN_ANY) == CBRS_ALIGN_BOTTOM)
        return Qt::BottomToolBarArea;
    return Qt::TopToolBarArea;
}

Qt::ToolBarAreas AreasOf(unsigned style)
{
    Qt::ToolBarAreas areas;
    if ((style & CBRS_ALIGN_LEFT) != 0)
        areas |= Qt::LeftToolBarArea;
    if ((style & CBRS_ALIGN_TOP) != 0)
        areas |= Qt::TopToolBarArea;
    if ((style & CBRS_ALIGN_RIGHT) != 0)
        areas |= Qt::RightToolBarArea;
    if ((style & CBRS_ALIGN_BOTTOM) != 0)
        areas |= Qt::BottomToolBarArea;
    return areas;
}

QKeySequence KeyOf(const AcceleratorResource& a)
{
    int key = 0;
    switch (a.key) {
    case VK_BACK:
        key = Qt::Key_Backspace;
        break;
    case VK_INSERT:
        key = Qt::Key_Insert;
        break;
    case VK_DELETE:
        key = Qt::Key_Delete;
        break;
    default:
        if (a.key >= VK_F1 && a.key < VK_F1 + 24)
            key = Qt::Key_F1 + static_cast<int>(a.key - VK_F1);
        else
            key = static_cast<int>(a.key);  // letters and digits share their codes
        break;
    }
    int modifiers = 0;
    if ((a.flags & FSHIFT) != 0)
        modifiers |= Qt::SHIFT;
    if ((a.flags & FCONTROL) != 0)
        modifiers |= Qt::CTRL;
    if ((a.flags & FALT) != 0)
        modifiers |= Qt::ALT;
    return QKeySequence(key | modifiers);
}

// The frame's widget: asks the frame before it closes.
class FrameWidget final : public QMainWindow {
public:
    explicit FrameWidget(CFrameWnd* frame) : m_frame(frame) {}

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (m_frame->OnClose())
            event->accept();
        else
            event->ignore();
    }

private:
    CFrameWnd* m_frame;
};

}  // namespace

void CMenuCmdUI::Enable(bool on)
{
    CCmdUI::Enable(on);
    m_pAction->setEnabled(on);
}

void CMenuCmdUI::SetCheck(int check)
{
    CCmdUI::SetCheck(check);
    m_pAction->setCheckable(true);
    m_pAction->setChecked(check != 0);
}

void CControlBar::EnableDocking(unsigned style)
{
    m_dwDockStyle = style & CBRS_ALIGN_ANY;
    if (auto* bar = qobject_cast<QToolBar*>(m_hWnd.data())) {
        bar->setAllowedAreas(AreasOf(m_dwDockStyle));
        bar->setMovable(m_dwDockStyle != 0);
        bar->setFloatable(m_dwDockStyle != 0);
    }
}

bool CToolBar::Create(CWnd* parent, unsigned style, unsigned id)
{
    m_pFrame = dynamic_cast<CFrameWnd*>(parent);
    if (m_pFrame == nullptr || m_pFrame->GetMainWindow() == nullptr)
        return false;
    auto* bar = new QToolBar(QString::fromUtf8("Symbolleiste"), m_pFrame->GetMainWindow());
    bar->setObjectName(QStringLiteral("toolBar%1").arg(id));
    bar->setMovable(false);
    bar->setFloatable(false);
    m_pFrame->GetMainWindow()->addToolBar(AreaOf(style), bar);
    Attach(bar);
    m_nID = id;
    m_dwStyle = style & 0xFFFF;
    bar->setVisible((style & WS_VISIBLE) != 0);
    m_pFrame->AddControlBar(this);
    return true;
}

bool CToolBar::LoadToolBar(unsigned id)
{
    const ToolBarResource* resource = AfxFindToolBar(id);
    QToolBar* bar = GetToolBarCtrl();
    if (resource == nullptr || bar == nullptr)
        return false;
    const QPixmap strip(QString::fromUtf8(resource->imageStrip));
    if (strip.isNull())
        return false;
    bar->setIconSize(QSize(resource->imageWidth, resource->imageHeight));
    int image = 0;
    for (unsigned command : resource->buttons) {
        if (command == ID_SEPARATOR) {
            bar->addSeparator();
            continue;
        }
        const QPixmap picture = strip.copy(image * resource->imageWidth, 0, resource->imageWidth, resource->imageHeight);
        ++image;
        QAction* button = bar->addAction(QIcon(picture), QString());
        CFrameWnd* frame = m_pFrame;
        QObject::connect(button, &QAction::triggered, bar, [frame, command] { frame->ExecuteCommand(command); });
        m_pFrame->AddCommandAction(command, button);
        m_buttons.emplace_back(command, button);
    }
    ApplyTips();
    return true;
}

void CToolBar::SetBarStyle(unsigned style)
{
    CControlBar::SetBarStyle(style);
    ApplyTips();
}

void CToolBar::ApplyTips()
{
    for (const auto& [command, button] : m_buttons) {
        const auto [prompt, tip] = PromptAndTip(command);
        const bool tips = (m_dwStyle & CBRS_TOOLTIPS) != 0;
        button->setText(tips ? tip : QString());
        button->setToolTip(tips ? tip : QString());
        button->setStatusTip((m_dwStyle & CBRS_FLYBY) != 0 ? prompt : QString());
    }
}

QToolBar* CToolBar::GetToolBarCtrl() const { return qobject_cast<QToolBar*>(m_hWnd.data()); }

bool CStatusBar::Create(CWnd* parent, unsigned style, unsigned id)
{
    auto* frame = dynamic_cast<CFrameWnd*>(parent);
    if (frame == nullptr || frame->GetMainWindow() == nullptr)
        return false;
    auto* bar = new QStatusBar(frame->GetMainWindow());
    bar->setObjectName(QStringLiteral("statusBar%1").arg(id));
    frame->GetMainWindow()->setStatusBar(bar);
    Attach(bar);
    m_nID = id;
    m_dwStyle = style & 0xFFFF;
    bar->setVisible((style & WS_VISIBLE) != 0);
    frame->AddControlBar(this);
    return true;
}

bool CStatusBar::SetIndicators(const unsigned* ids, int count)
{
    QStatusBar* bar = GetStatusBarCtrl();
    if (bar == nullptr)
        return false;
    for (int i = 0; i < count; ++i) {
        auto* pane = new QLabel(bar);
        if (ids[i] == ID_SEPARATOR) {
            pane->setText(QString::fromStdString(AfxLoadString(AFX_IDS_IDLEMESSAGE)));
            bar->addWidget(pane, 1);
        } else {
            // An indicator keeps the width of its text, shown or not.
            const QString text = QString::fromStdString(AfxLoadString(ids[i]));
            pane->setAlignment(Qt::AlignCenter);
            pane->setMinimumWidth(QFontMetrics(pane->font()).horizontalAdvance(text) + 12);
            pane->setFrameShape(QFrame::Panel);
            pane->setFrameShadow(QFrame::Sunken);
            bar->addPermanentWidget(pane);
        }
        m_panes.emplace_back(ids[i], pane);
    }
    return true;
}

std::string CStatusBar::GetPaneText(int index) const
{
    return m_panes.at(static_cast<std::size_t>(index)).second->text().toStdString();
}

void CStatusBar::SetPaneText(int index, const std::string& text)
{
    QLabel* pane = m_panes.at(static_cast<std::size_t>(index)).second;
    const QString s = QString::fromStdString(text);
    if (pane->text() != s)
        pane->setText(s);
}

int CStatusBar::CommandToIndex(unsigned id) const
{
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        if (m_panes[i].first == id)
            return static_cast<int>(i);
    }
    return -1;
}

QStatusBar* CStatusBar::GetStatusBarCtrl() const { return qobject_cast<QStatusBar*>(m_hWnd.data()); }

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd()
{
    if (AfxGetApp() != nullptr && AfxGetApp()->m_pMainWnd == this)
        AfxGetApp()->m_pMainWnd = nullptr;
    m_views.clear();
}

QMainWindow* CFrameWnd::GetMainWindow() const { return qobject_cast<QMainWindow*>(m_hWnd.data()); }

bool CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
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

    const AFX_MSGMAP_ENTRY* create = FindEntry(AfxSig::create, 0);
    const int result = create != nullptr ? create->pfn(*this, &cs) : OnCreate(&cs);
    if (result == -1) {
        m_views.clear();
        return false;
    }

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
    if (context == nullptr || context->m_pNewViewClass == nullptr)
        return true;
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

void CFrameWnd::DockControlBar(CControlBar* bar, unsigned, const CRect*)
{
    auto* toolBar = qobject_cast<QToolBar*>(bar->GetSafeHwnd());
    if (toolBar != nullptr && GetMainWindow() != nullptr)
        GetMainWindow()->addToolBar(AreaOf(bar->GetBarStyle()), toolBar);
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
    if (GetWindowText() != title)
        SetWindowText(title);
}

bool CFrameWnd::OnCmdMsg(unsigned id, AfxSig sig, void* arguments, bool probe)
{
    if (m_pViewActive != nullptr && m_pViewActive->OnCmdMsg(id, sig, arguments, probe))
        return true;
    if (CWnd::OnCmdMsg(id, sig, arguments, probe))
        return true;
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->OnCmdMsg(id, sig, arguments, probe);
}

void CFrameWnd::ExecuteCommand(unsigned id)
{
    CCmdUI state;
    state.m_nID = id;
    state.DoUpdate(this, true);
    if (!state.m_bEnabled)
        return;
    const unsigned outer = g_currentCommand;
    g_currentCommand = id;
    OnCmdMsg(id, AfxSig::command, nullptr);
    g_currentCommand = outer;
}

unsigned CFrameWnd::GetCurrentCommand() { return g_currentCommand; }

void CFrameWnd::AddCommandAction(unsigned id, QAction* action) { m_actions.emplace(id, action); }

std::vector<QAction*> CFrameWnd::CommandActions(unsigned id) const
{
    std::vector<QAction*> actions;
    const auto [first, last] = m_actions.equal_range(id);
    for (auto it = first; it != last; ++it)
        actions.push_back(it->second);
    return actions;
}

void CFrameWnd::OnIdle()
{
    // Buttons and keys; menu items are brought up to date as their menu opens.
    std::set<unsigned> done;
    for (const auto& [id, action] : m_actions) {
        if (action->property(kMenuItem).toBool() || !done.insert(id).second)
            continue;
        CCmdUI state;
        state.m_nID = id;
        state.DoUpdate(this, true);
        for (QAction* a : CommandActions(id)) {
            if (!a->property(kMenuItem).toBool() && a->isEnabled() != state.m_bEnabled)
                a->setEnabled(state.m_bEnabled);
        }
    }
    OnUpdateFrameTitle(true);
}

void CFrameWnd::UpdateIndicators()
{
    const std::optional<LockKeyStates> locks = QueryLockKeyStates();
    for (CControlBar* bar : m_bars) {
        auto* status = dynamic_cast<CStatusBar*>(bar);
        if (status == nullptr)
            continue;
        for (int i = 0; i < status->GetCount(); ++i) {
            const unsigned id = status->GetItemID(i);
            bool on = false;
            if (id == ID_INDICATOR_CAPS)
                on = locks && locks->caps;
            else if (id == ID_INDICATOR_NUM)
                on = locks && locks->num;
            else if (id == ID_INDICATOR_SCRL)
                on = locks && locks->scroll;
            else
                continue;
            status->SetPaneText(i, on ? AfxLoadString(id) : std::string());
        }
    }
}

void CFrameWnd::BuildMenu(const MenuResource& resource)
{
    QMainWindow* window = GetMainWindow();
    std::vector<QMenu*> open;
    for (const MenuItemResource& item : resource.items) {
        const QString text = QString::fromUtf8(item.text != nullptr ? item.text : "");
        switch (item.kind) {
        case MenuKind::popup: {
            QMenu* menu = open.empty() ? window->menuBar()->addMenu(text) : open.back()->addMenu(text);
            QObject::connect(menu, &QMenu::aboutToShow, window, [this, menu] { UpdateMenu(menu); });
            open.push_back(menu);
            break;
        }
        case MenuKind::item: {
            QMenu* menu = open.back();
            QAction* action = menu->addAction(text);
            action->setData(item.id);
            action->setProperty(kMenuItem, true);
            action->setStatusTip(PromptAndTip(item.id).first);
            action->setEnabled((item.flags & MF_GRAYED) == 0);
            const unsigned id = item.id;
            QObject::connect(action, &QAction::triggered, window, [this, id] { ExecuteCommand(id); });
            AddCommandAction(id, action);
            break;
        }
        case MenuKind::separator:
            open.back()->addSeparator();
            break;
        case MenuKind::end:
            open.pop_back();
            break;
        }
    }
}

void CFrameWnd::BuildAccelerators(const AcceleratorTableResource& table)
{
    QMainWindow* window = GetMainWindow();
    for (const AcceleratorResource& entry : table.entries) {
        auto* key = new QAction(window);
        key->setShortcut(KeyOf(entry));
        key->setShortcutContext(Qt::WindowShortcut);
        window->addAction(key);
        const unsigned id = entry.id;
        QObject::connect(key, &QAction::triggered, window, [this, id] { ExecuteCommand(id); });
        AddCommandAction(id, key);
    }
}

void CFrameWnd::UpdateMenu(QMenu* menu)
{
    const QList<QAction*> items = menu->actions();
    for (QAction* action : items) {
        if (action->menu() != nullptr || action->isSeparator() || !action->property(kMenuItem).toBool())
            continue;
        CMenuCmdUI state(menu, action);
        state.m_nID = action->data().toUInt();
        state.DoUpdate(this, true);
    }
}

void CFrameWnd::OnBarCheck(unsigned id)
{
    if (CControlBar* bar = GetControlBar(id))
        bar->ShowWindow(bar->GetSafeHwnd() != nullptr && !bar->GetSafeHwnd()->isVisible());
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* ui)
{
    CControlBar* bar = GetControlBar(ui->m_nID);
    ui->Enable(bar != nullptr);
    ui->SetCheck(bar != nullptr && bar->GetSafeHwnd() != nullptr && bar->GetSafeHwnd()->isVisible() ? 1 : 0);
}

bool CFrameWnd::OnClose()
{
    CDocument* document = GetActiveDocument();
    return document == nullptr || document->SaveModified();
}
