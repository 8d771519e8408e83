#include "DesktopIdentity.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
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

// The icon is read from the resource whenever a window is given it, and not
// kept: the desktop holds its own copy, and all the sizes decoded would stay in
// the program's memory all day (360 kB) for the next error box alone.
class ResourceIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override {
        // The smallest drawing that covers the size, scaled down if it is not one
        // of them; the largest one for a size beyond them all.
        int source = kIconSizes.back();
        for (int candidate : kIconSizes) {
            if (candidate >= size.width() && candidate >= size.height()) {
                source = candidate;
                break;
            }
        }
        // Read as PNG, which Qt reads itself: left to guess the format from the
        // contents, it would load every image format plugin first (GIF, ICO,
        // JPEG and the library behind it).
        QImageReader reader(QStringLiteral(":/icons/pausewell-%1.png").arg(source), "png");
        reader.setAutoDetectImageFormat(false);
        if (size != QSize(source, source))
            reader.setScaledSize(size);
        return QPixmap::fromImage(reader.read());
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int size : kIconSizes)
            sizes << QSize(size, size);
        return sizes;
    }

    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("pausewell-resource"); }
    QIconEngine *clone() const override { return new ResourceIconEngine; }
};

} // namespace

QString applicationId() { return QStringLiteral(PAUSEWELL_APP_ID); }

QIcon programIcon() { return QIcon(new ResourceIconEngine); }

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
