#pragma once

#include <QIcon>
#include <QString>

class QGuiApplication;

namespace pausewell::platform {

// The program's reverse-DNS application ID (from the home page's host, see
// cmake/Packaging.cmake): the name of its desktop entry, metainfo and icon.
QString applicationId();

// The program icon at every size the build rendered (compiled in, so it is there
// from the build tree as well as when installed).
QIcon programIcon();

// Gives every window of `app` (the main window, error boxes) the program icon, from
// the first pass of an event loop on, and tells the desktop which entry the
// windows belong to.
void setDesktopIdentity(QGuiApplication &app);

} // namespace pausewell::platform
