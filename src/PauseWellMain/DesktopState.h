#pragma once

class QWidget;

namespace pausewell {

// What the X11 desktop keeps about a top-level window, where Qt offers no call.
// Elsewhere (another platform, no display) these do nothing and return false.

// A withdrawn (unmapped) window that was iconified keeps that state in Qt, and
// Qt's show() would map it iconic again. Marking it normal, as the window
// manager does for a window it maps, lets Qt report the normal state (it follows
// WM_STATE); the report arrives as a window state change. False when there is
// no X11 window to mark.
bool markWithdrawnWindowNormal(QWidget *window);

} // namespace pausewell
