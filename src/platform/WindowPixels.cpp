#include "WindowPixels.h"

#include "Xcb.h"

#include <xcb/shm.h>

#include <QGuiApplication>
#include <QWidget>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstring>

namespace pausewell::platform {

quint32 drawableWindow(const QWidget *widget) {
    if (QGuiApplication::platformName() != QLatin1String("xcb") || widget->devicePixelRatio() != 1)
        return 0;
    return quint32(widget->window()->internalWinId());
}

struct WindowPixels::Connection {
    xcb_connection_t *display = nullptr;
    xcb_gcontext_t gc = 0;
    xcb_window_t checked = 0; // the last window found 24 bits deep
    xcb_window_t refused = 0; // the last window that could not be drawn on
    std::size_t maxRequest = 0;
    // The last picture sent and not yet answered, on that window.
    bool pending = false;
    xcb_void_cookie_t last{};
    xcb_window_t lastWindow = 0;
    // Memory shared with the display (where it offers that): a picture is copied
    // there instead of written through the socket, which costs the kernel a copy
    // and this thread several waits on the display for each picture.
    bool shared = false;
    xcb_shm_seg_t segment = 0;
    void *memory = nullptr;
    std::size_t capacity = 0;

    // Memory for a picture of that size, shared with the display; false (and not
    // tried again) where the display cannot share it, a remote one for instance.
    bool sharedMemory(std::size_t size);
    void releaseShared();
};

bool WindowPixels::Connection::sharedMemory(std::size_t size) {
    if (!shared)
        return false;
    if (memory && capacity >= size)
        return true;
    releaseShared();
    shared = false; // until this attempt has worked
    const int id = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
    if (id == -1)
        return false;
    void *const attached = shmat(id, nullptr, 0);
    const bool mine = attached != reinterpret_cast<void *>(-1);
    xcb_generic_error_t *error = nullptr;
    if (mine) {
        segment = xcb_generate_id(display);
        error =
            xcb_request_check(display, xcb_shm_attach_checked(display, segment, uint32_t(id), 1));
    }
    // Gone once both sides have let go of it, even if this process is killed.
    shmctl(id, IPC_RMID, nullptr);
    if (!mine || error) {
        std::free(error);
        if (mine)
            shmdt(attached);
        return false;
    }
    memory = attached;
    capacity = size;
    shared = true;
    return true;
}

void WindowPixels::Connection::releaseShared() {
    if (!memory)
        return;
    xcb_shm_detach(display, segment);
    shmdt(memory);
    memory = nullptr;
    capacity = 0;
}

std::unique_ptr<WindowPixels> WindowPixels::open() {
    xcb_connection_t *display = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(display)) {
        xcb_disconnect(display);
        return nullptr;
    }
    // A picture's pixels go as they are: 32 bits each, least significant byte first.
    const xcb_setup_t *setup = xcb_get_setup(display);
    bool usable = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem;
         xcb_format_next(&formats))
        if (formats.data->depth == 24)
            usable =
                usable && formats.data->bits_per_pixel == 32 && formats.data->scanline_pad == 32;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(setup).data;
    // The GC is made on the root window, so it draws on windows of its depth.
    if (!usable || !screen || screen->root_depth != 24) {
        xcb_disconnect(display);
        return nullptr;
    }
    auto connection = std::make_unique<Connection>();
    connection->display = display;
    connection->gc = xcb_generate_id(display);
    xcb_create_gc(display, connection->gc, screen->root, 0, nullptr);
    connection->maxRequest = std::size_t(xcb_get_maximum_request_length(display)) * 4;
    const xcb_query_extension_reply_t *shm = xcb_get_extension_data(display, &xcb_shm_id);
    connection->shared = shm && shm->present;
    return std::unique_ptr<WindowPixels>(new WindowPixels(std::move(connection)));
}

WindowPixels::WindowPixels(std::unique_ptr<Connection> connection)
    : m_connection(std::move(connection)) {}

WindowPixels::~WindowPixels() {
    m_connection->releaseShared();
    xcb_free_gc(m_connection->display, m_connection->gc);
    xcb_disconnect(m_connection->display);
}

bool WindowPixels::put(quint32 window, const QImage &image, QPoint at) {
    Connection &c = *m_connection;
    // Before the shared memory is written again, and to know the window still takes them.
    if (!settle() || window == c.refused)
        return false;
    if (window != c.checked) {
        const auto geometry = xcb::owned(
            xcb_get_geometry_reply(c.display, xcb_get_geometry(c.display, window), nullptr));
        if (!geometry || geometry->depth != 24) {
            c.refused = window;
            return false;
        }
        c.checked = window;
    }
    const int width = image.width();
    const std::size_t line = std::size_t(width) * 4;
    if (image.format() != QImage::Format_RGB32 || std::size_t(image.bytesPerLine()) != line ||
        line == 0)
        return false;
    const std::size_t size = line * std::size_t(image.height());
    if (c.sharedMemory(size)) {
        std::memcpy(c.memory, image.constBits(), size);
        c.last = xcb_shm_put_image_checked(
            c.display, window, c.gc, uint16_t(width), uint16_t(image.height()), 0, 0,
            uint16_t(width), uint16_t(image.height()), int16_t(at.x()), int16_t(at.y()), 24,
            XCB_IMAGE_FORMAT_Z_PIXMAP, 0, c.segment, 0);
    } else {
        // Bands of whole lines, each within the server's request size.
        const int band = std::max(1, int((c.maxRequest - 32) / line));
        for (int top = 0; top < image.height(); top += band) {
            const int rows = std::min(band, image.height() - top);
            const bool final = top + rows >= image.height();
            const auto request = final ? &xcb_put_image_checked : &xcb_put_image;
            c.last = request(c.display, XCB_IMAGE_FORMAT_Z_PIXMAP, window, c.gc, uint16_t(width),
                             uint16_t(rows), int16_t(at.x()), int16_t(at.y() + top), 0, 24,
                             uint32_t(line * std::size_t(rows)), image.constScanLine(top));
        }
    }
    // xcb has copied or written out the picture by now.
    c.pending = true;
    c.lastWindow = window;
    return true;
}

void WindowPixels::flush() { xcb_flush(m_connection->display); }

bool WindowPixels::settle() {
    Connection &c = *m_connection;
    if (!c.pending)
        return true;
    c.pending = false;
    // The last request's answer comes after all the others (an error, the window
    // gone, is its answer), and the shared memory is free again once it has come.
    // Errors of the bands before come as events, and nothing else does.
    xcb_generic_error_t *error = xcb_request_check(c.display, c.last);
    while (xcb_generic_event_t *event = xcb_poll_for_event(c.display))
        std::free(event);
    if (error) {
        std::free(error);
        c.checked = 0;
        c.refused = c.lastWindow;
        return false;
    }
    return true;
}

} // namespace pausewell::platform
