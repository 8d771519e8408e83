#pragma once

// Small helpers for the X11 requests the platform layer makes itself.
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace pausewell::platform::xcb {

// An xcb reply, freed with the C allocator as xcb requires.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T> Reply<T> owned(T *reply) { return {reply, &std::free}; }

// The atom of that name (made if it does not exist yet); XCB_ATOM_NONE on an error.
inline xcb_atom_t atom(xcb_connection_t *connection, const char *name) {
    const auto reply = owned(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, uint16_t(std::char_traits<char>::length(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace pausewell::platform::xcb
