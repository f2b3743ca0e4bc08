// The frame's size and place, and the places of its docked panels, kept in
// the application's profile. Its bars start as the frame made them.
#include "framework/FrameWnd.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QToolBar>

#include <algorithm>
#include <vector>

#include "framework/WinApp.h"

namespace {

const QString kGeometry = QStringLiteral("Fenster/Geometrie");
// The window's state: the docked panels' places, which come back, and the
// tool bars' too, which do not.
const QString kBars = QStringLiteral("Fenster/Leisten");
// Where earlier versions kept whether the status bar was shown: not read,
// and removed as the window closes.
const QString kStatusBar = QStringLiteral("Fenster/Statusleiste");

// Room left for the window manager's frame and title around the window.
constexpr int kFrameMargin = 40;

// Brings `window` wholly onto the available area of the screen it is on,
// or of the primary screen when it is on none, shrinking it where it is
// larger.
void KeepOnScreen(QMainWindow& window)
{
    QScreen* screen = QGuiApplication::screenAt(window.geometry().center());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    const QSize room(std::max(area.width() - kFrameMargin, 200), std::max(area.height() - kFrameMargin, 150));
    QRect place = window.geometry();
    place.setSize(place.size().boundedTo(room));
    if (place.right() > area.right())
        place.moveRight(area.right());
    if (place.bottom() > area.bottom())
        place.moveBottom(area.bottom());
    if (place.left() < area.left())
        place.moveLeft(area.left());
    if (place.top() < area.top())
        place.moveTop(area.top());
    if (place != window.geometry())
        window.setGeometry(place);
}

}  // namespace

void CFrameWnd::RestorePlacement()
{
    QMainWindow* window = GetMainWindow();
    if (window == nullptr)
        return;
    if (CWinApp* app = AfxGetApp()) {
        // The kept state holds the tool bars too, shown or hidden, floating
        // or docked at any side; they go back where the frame put them.
        struct MadeBar {
            QToolBar* bar;
            Qt::ToolBarArea area;
            bool shown;
        };
        std::vector<MadeBar> made;
        for (CControlBar* bar : m_bars) {
            if (auto* toolBar = qobject_cast<QToolBar*>(bar->GetSafeHwnd()))
                made.push_back({toolBar, window->toolBarArea(toolBar), !toolBar->isHidden()});
        }
        const std::unique_ptr<QSettings> profile = app->Profile();
        window->restoreGeometry(profile->value(kGeometry).toByteArray());
        window->restoreState(profile->value(kBars).toByteArray());
        for (const MadeBar& m : made) {
            if (m.bar->isFloating() || window->toolBarArea(m.bar) != m.area)
                window->addToolBar(m.area, m.bar);
            m.bar->setVisible(m.shown);
        }
    }
    KeepOnScreen(*window);
}

void CFrameWnd::SavePlacement() const
{
    const QMainWindow* window = GetMainWindow();
    CWinApp* app = AfxGetApp();
    if (window == nullptr || app == nullptr)
        return;
    const std::unique_ptr<QSettings> profile = app->Profile();
    profile->setValue(kGeometry, window->saveGeometry());
    profile->setValue(kBars, window->saveState());
    profile->remove(kStatusBar);
    profile->sync();
}
