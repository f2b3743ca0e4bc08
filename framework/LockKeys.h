// The states of Caps Lock, Num Lock and Scroll Lock, for the status bar's
// indicators.
#pragma once

#include <optional>

struct LockKeyStates {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// The lock keys' states as the window system reports them, or nothing when
// it tells nothing (no X11 connection: offscreen, Wayland, a failed query).
std::optional<LockKeyStates> QueryLockKeyStates();
