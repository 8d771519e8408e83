#pragma once

#include <QImage>
#include <QPoint>

#include <memory>

class QWidget;

namespace pausewell::platform {

// A window's native id on this display, where a thread other than the UI thread
// may draw the widget's pictures straight onto it, pixel for pixel; 0 where it
// cannot (not X11, a scaled screen, no native window yet).
quint32 drawableWindow(const QWidget *widget);

// Puts 32-bit RGB pictures onto windows of this program's display from one
// thread (any but the UI thread), through a display connection of its own: the
// UI thread neither wakes nor paints for them.
class WindowPixels {
public:
    // Null if the display cannot be reached or its pixels are laid out otherwise.
    static std::unique_ptr<WindowPixels> open();
    ~WindowPixels();
    WindowPixels(const WindowPixels &) = delete;
    WindowPixels &operator=(const WindowPixels &) = delete;

    // Puts the picture at that point of the window and returns once the display
    // has done it, so whatever the UI thread paints after this lands on top.
    // False if it could not (the window is gone, or not 24 bits deep); a window
    // it could not draw on is not tried again.
    bool put(quint32 window, const QImage &image, QPoint at);

private:
    struct Connection;
    explicit WindowPixels(std::unique_ptr<Connection> connection);
    std::unique_ptr<Connection> m_connection;
};

} // namespace pausewell::platform
