#include "DesktopIdentity.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>

#include <array>

#if !defined(PAUSEWELL_APP_ID) || !defined(PAUSEWELL_ICON_SIZES)
#error "PAUSEWELL_APP_ID and PAUSEWELL_ICON_SIZES are set by the build"
#endif

namespace pausewell::platform {
namespace {

// The sizes the build rendered into the resource (src/platform/CMakeLists.txt).
constexpr std::array kIconSizes{PAUSEWELL_ICON_SIZES};

} // namespace

QString applicationId() { return QStringLiteral(PAUSEWELL_APP_ID); }

QIcon programIcon() {
    QIcon icon;
    for (int size : kIconSizes) {
        // Read as PNG, which Qt reads itself: left to guess the format from the
        // contents, it would load every image format plugin first (GIF, ICO,
        // JPEG and the library behind it) as the program starts. All the sizes
        // are wanted at once anyway, for the window's icon.
        QImageReader reader(QStringLiteral(":/icons/pausewell-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

void setDesktopIdentity(QGuiApplication &app) {
    // The icon follows as soon as an event loop runs (an early box's own loop too),
    // on every window then open: decoding each size and writing them all to the
    // window need not hold back the first one.
    QTimer::singleShot(0, &app, [&app] { app.setWindowIcon(programIcon()); });
    // Desktops match windows to the entry by this name (on X11 also by WM_CLASS,
    // which the entry's StartupWMClass names).
    QGuiApplication::setDesktopFileName(applicationId());
}

} // namespace pausewell::platform
