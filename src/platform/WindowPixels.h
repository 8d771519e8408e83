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

    // Queues the picture to be put at that point of the window, for flush() to
    // send; the picture may be freed on return. False if it could not (the window
    // is not 24 bits deep, or the last picture could not be put on it); a window
    // it could not draw on is not tried again.
    bool put(quint32 window, const QImage &image, QPoint at);

    // Sends what was put, without waiting for the display: called just before the
    // thread sleeps anyway, the display draws meanwhile instead of taking the CPU
    // from it, and no wait costs the thread a sleep and a wake of its own.
    void flush();

    // Sends what was put and returns once the display has done it, so whatever
    // the UI thread paints after this lands on top; at once if it already has (a
    // frame later). False if that picture could not be put (the window is gone).
    bool settle();

private:
    struct Connection;
    explicit WindowPixels(std::unique_ptr<Connection> connection);
    std::unique_ptr<Connection> m_connection;
};

} // namespace pausewell::platform
