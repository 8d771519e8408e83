#pragma once

class QWidget;

namespace pausewell {

// What the X11 desktop keeps about a top-level window, where Qt offers no call.
// Elsewhere (another platform, no display) these do nothing and return false
// (NoWindow).

// Whether the window manager still holds a window (WM_STATE Normal or Iconic)
// or has let it go (WM_STATE deleted or Withdrawn), as it does some time after
// the window is withdrawn.
enum class DesktopHold { NoWindow, Held, Released };
DesktopHold desktopHold(QWidget *window);

// A withdrawn (unmapped) window that was iconified keeps that state in Qt, and
// Qt's show() would map it iconic again. Marking it normal, as the window
// manager does for a window it maps, lets Qt report the normal state (it follows
// WM_STATE); the report arrives as a window state change. Only once the window
// manager has released the window: on letting it go, openbox deletes WM_STATE,
// and Qt, reading the property when told of the change, would find nothing.
// False when there is no X11 window to mark.
bool markWithdrawnWindowNormal(QWidget *window);

// An iconify leaves the initial state Iconic in the window's WM_HINTS, and Qt
// may believe the window restored (the window manager dropped its state when it
// let the window go) and map it with those hints, which iconifies it again. Sets
// the initial state to Normal for the next map.
void setMapsNormal(QWidget *window);

} // namespace pausewell
