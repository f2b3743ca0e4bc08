/*
 * Puts Qt tool bars and status bars into a frame window's main window and ties them to its
 * commands. Create comes first, since it makes and attaches the widget that the other calls look
 * up. LoadToolBar then adds actions that run commands through the frame, and SetIndicators adds
 * labels as panes. Afterwards a palette change renews the button images, a style change renews the
 * tips, and UpdateLockIndicators renews the lock key panes.
 */
#include "framework/ControlBar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QPalette>
#include <QPixmap>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "framework/CommandPrompts.h"
#include "framework/FrameWnd.h"
#include "framework/LockKeys.h"
#include "framework/core/Resources.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)
IMPLEMENT_DYNAMIC(CToolBar, CControlBar)
IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

namespace {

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

// Whether `palette` is a dark one: light text on a dark background.
bool IsDarkPalette(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

// Gives the tool bar's buttons, `buttons` in their order, their images from
// the strips of `resource` for the bar's palette: an icon each with a
// picture for every density the resource has.
void ApplyImages(QToolBar& bar, const ToolBarResource& resource, const std::vector<QAction*>& buttons)
{
    // Dark strips are used only if the resource has some; otherwise a dark palette gets the
    // ordinary ones.
    const bool darkStrips = IsDarkPalette(bar.palette()) &&
                            std::any_of(resource.moreStrips.begin(), resource.moreStrips.end(),
                                        [](const ToolBarStrip& strip) { return strip.darkPalette; });
    struct Strip {
        QPixmap pixmap;
        int scale;
    };
    std::vector<Strip> strips;
    if (!darkStrips)
        strips.push_back({QPixmap(QString::fromUtf8(resource.imageStrip)), 1});
    for (const ToolBarStrip& strip : resource.moreStrips) {
        const QPixmap pixmap(QString::fromUtf8(strip.path));
        // Strips for the other kind of palette are left out, so that one icon never mixes the two;
        // strips that fail to load are left out too.
        if (strip.darkPalette == darkStrips && strip.scale > 0 && !pixmap.isNull())
            strips.push_back({pixmap, strip.scale});
    }

    for (std::size_t image = 0; image < buttons.size(); ++image) {
        QIcon icon;
        for (const Strip& strip : strips) {
            // Images lie side by side in the strip. With an image width of 16 and scale 2, the
            // button at index 2 is cut from x = 64, 32 pixels wide.
            const int width = resource.imageWidth * strip.scale;
            const int height = resource.imageHeight * strip.scale;
            QPixmap picture = strip.pixmap.copy(static_cast<int>(image) * width, 0, width, height);
            // The picture keeps its logical size at each scale, so QIcon can choose by the
            // screen's density.
            picture.setDevicePixelRatio(strip.scale);
            icon.addPixmap(picture);
        }
        buttons[image]->setIcon(icon);
    }
}

// Calls `changed` whenever the palette of the widget it watches changes, as
// when the application's palette or the style changes.
class PaletteWatch : public QObject {
public:
    // The watched widget is the parent, so the watch is deleted with it and needs no other owner.
    PaletteWatch(QWidget* widget, std::function<void()> changed) : QObject(widget), m_changed(std::move(changed))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange)
            m_changed();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_changed;
};

}  // namespace

// Only a style naming exactly one side gives that side. Left and right together, or no side at
// all, give the top.
Qt::ToolBarArea AfxToolBarAreaOf(unsigned style)
{
    if ((style & CBRS_ALIGN_LEFT) != 0 && (style & CBRS_ALIGN_ANY) == CBRS_ALIGN_LEFT)
        return Qt::LeftToolBarArea;
    if ((style & CBRS_ALIGN_ANY) == CBRS_ALIGN_RIGHT)
        return Qt::RightToolBarArea;
    if ((style & CBRS_ALIGN_ANY) == CBRS_ALIGN_BOTTOM)
        return Qt::BottomToolBarArea;
    return Qt::TopToolBarArea;
}

void CControlBar::EnableDocking(unsigned style)
{
    m_dwDockStyle = style & CBRS_ALIGN_ANY;
    // Without an attached tool bar only the style is stored. A style without sides fixes the bar
    // in its place.
    if (auto* bar = qobject_cast<QToolBar*>(m_hWnd.data())) {
        bar->setAllowedAreas(AreasOf(m_dwDockStyle));
        bar->setMovable(m_dwDockStyle != 0);
        bar->setFloatable(m_dwDockStyle != 0);
    }
}

bool CToolBar::Create(CWnd* parent, unsigned style, unsigned id)
{
    m_pFrame = dynamic_cast<CFrameWnd*>(parent);
    // Checked before the bar is made, so a failed call leaves nothing behind in the main window.
    if (m_pFrame == nullptr || m_pFrame->GetMainWindow() == nullptr)
        return false;
    auto* bar = new QToolBar(QCoreApplication::translate("Framework", "Symbolleiste"), m_pFrame->GetMainWindow());
    // QMainWindow tells tool bars apart by object name when it saves and restores its state, so
    // ids should differ within a window.
    bar->setObjectName(QStringLiteral("toolBar%1").arg(id));
    bar->setMovable(false);
    bar->setFloatable(false);
    m_pFrame->GetMainWindow()->addToolBar(AfxToolBarAreaOf(style), bar);
    Attach(bar);
    m_nID = id;
    // Only the low 16 bits are kept; visibility is read from the argument below.
    m_dwStyle = style & 0xFFFF;
    bar->setVisible((style & WS_VISIBLE) != 0);
    m_pFrame->AddControlBar(this);
    return true;
}

bool CToolBar::LoadToolBar(unsigned id)
{
    const ToolBarResource* resource = AfxFindToolBar(id);
    QToolBar* bar = GetToolBarCtrl();
    // All checks come before the first button is added, so a failure leaves the bar unchanged.
    if (resource == nullptr || bar == nullptr || QPixmap(QString::fromUtf8(resource->imageStrip)).isNull())
        return false;
    bar->setIconSize(QSize(resource->imageWidth, resource->imageHeight));
    std::vector<QAction*> buttons;
    // Separators are not put into `buttons`, so a button's index there is also its image's place
    // in the strip.
    for (unsigned command : resource->buttons) {
        if (command == ID_SEPARATOR) {
            bar->addSeparator();
            continue;
        }
        QAction* button = bar->addAction(QString());
        CFrameWnd* frame = m_pFrame;
        // The bar as context ends the connection with the bar. The frame is held as a plain
        // pointer and must outlive the clicks.
        QObject::connect(button, &QAction::triggered, bar, [frame, command] { frame->ExecuteCommand(command); });
        m_pFrame->AddCommandAction(command, button);
        m_buttons.emplace_back(command, button);
        buttons.push_back(button);
    }
    ApplyImages(*bar, *resource, buttons);
    // The bar, its buttons and the watch go together; the resource is static.
    new PaletteWatch(bar, [bar, resource, buttons] { ApplyImages(*bar, *resource, buttons); });
    ApplyTips();
    return true;
}

void CToolBar::SetBarStyle(unsigned style)
{
    CControlBar::SetBarStyle(style);
    ApplyTips();
}

// Runs after loading and after a style change, so LoadToolBar and SetBarStyle may come in either
// order.
void CToolBar::ApplyTips()
{
    for (const auto& [command, button] : m_buttons) {
        const auto [prompt, tip] = AfxCommandPromptAndTip(command);
        const bool tips = (m_dwStyle & CBRS_TOOLTIPS) != 0;
        // The text is emptied along with the tip, because QAction falls back on its text when it
        // has no tool tip.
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
        // The separator stands for the message pane: its stretch of 1 lets it take the width the
        // indicators leave.
        if (ids[i] == ID_SEPARATOR) {
            pane->setText(QString::fromStdString(AfxLoadString(AFX_IDS_IDLEMESSAGE)));
            bar->addWidget(pane, 1);
        } else {
            // An indicator keeps the width of its text, shown or not.
            const QString text = QString::fromStdString(AfxLoadString(ids[i]));
            pane->setAlignment(Qt::AlignCenter);
            // The text is only measured here, not set: the pane starts empty, and
            // UpdateLockIndicators can fill and empty it without moving its neighbours.
            pane->setMinimumWidth(QFontMetrics(pane->font()).horizontalAdvance(text) + 12);
            pane->setFrameShape(QFrame::Panel);
            pane->setFrameShadow(QFrame::Sunken);
            // Permanent widgets stay visible while the status bar shows a temporary message, such
            // as a button's status tip.
            bar->addPermanentWidget(pane);
        }
        m_panes.emplace_back(ids[i], pane);
    }
    return true;
}

std::string CStatusBar::GetPaneText(int index) const
{
    // at() throws std::out_of_range for a bad index, also for a negative one, which the cast makes
    // huge.
    return m_panes.at(static_cast<std::size_t>(index)).second->text().toStdString();
}

void CStatusBar::SetPaneText(int index, const std::string& text)
{
    QLabel* pane = m_panes.at(static_cast<std::size_t>(index)).second;
    const QString s = QString::fromStdString(text);
    if (pane->text() != s)
        pane->setText(s);
}

// Gives the first pane with this id, or -1, which GetPaneText and SetPaneText do not accept.
int CStatusBar::CommandToIndex(unsigned id) const
{
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        if (m_panes[i].first == id)
            return static_cast<int>(i);
    }
    return -1;
}

QStatusBar* CStatusBar::GetStatusBarCtrl() const { return qobject_cast<QStatusBar*>(m_hWnd.data()); }


void CStatusBar::UpdateLockIndicators()
{
    // If the key states cannot be had, the lock panes are emptied. Panes with other ids keep their
    // text.
    const std::optional<LockKeyStates> locks = QueryLockKeyStates();
    for (int i = 0; i < GetCount(); ++i) {
        const unsigned id = GetItemID(i);
        bool on = false;
        if (id == ID_INDICATOR_CAPS)
            on = locks && locks->caps;
        else if (id == ID_INDICATOR_NUM)
            on = locks && locks->num;
        else if (id == ID_INDICATOR_SCRL)
            on = locks && locks->scroll;
        else
            continue;
        SetPaneText(i, on ? AfxLoadString(id) : std::string());
    }
}
