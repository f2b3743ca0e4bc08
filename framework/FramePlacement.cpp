// The frame's size, place and bars, kept in the application's profile.
#include "framework/FrameWnd.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>

#include <algorithm>

#include "framework/WinApp.h"

namespace {

const QString kGeometry = QStringLiteral("Fenster/Geometrie");
const QString kBars = QStringLiteral("Fenster/Leisten");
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
        const std::unique_ptr<QSettings> profile = app->Profile();
        window->restoreGeometry(profile->value(kGeometry).toByteArray());
        window->restoreState(profile->value(kBars).toByteArray());
        if (QStatusBar* status = window->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
            status != nullptr && profile->contains(kStatusBar))
            status->setVisible(profile->value(kStatusBar).toBool());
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
    if (const QStatusBar* status = window->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly))
        profile->setValue(kStatusBar, !status->isHidden());
    profile->sync();
}
