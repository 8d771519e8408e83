#pragma once

// GStreamer, loaded the first time a sound or video is played rather than with the
// program: the window reaches the screen without waiting for GStreamer's libraries
// to be mapped and linked, and the loading happens on a pipeline thread.
//
// Include this instead of GStreamer's headers and call GStreamer through lib().
// A GStreamer function called directly, or through one of its macros or inline
// functions, fails to link (the program does not link GStreamer): add it to the
// list below and call it through lib().

// Type checks on casts would call into GStreamer and GObject directly; the
// pointers cast here come from GStreamer itself.
#ifndef G_DISABLE_CAST_CHECKS
#define G_DISABLE_CAST_CHECKS
#endif
#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/pbutils/pbutils.h>
#include <gst/video/video.h>

#include <QString>

namespace pausewell::media {

// Every function of GStreamer and GObject that the media code calls (GLib's own
// come with Qt, and are linked as usual).
#define PAUSEWELL_GSTREAMER_FUNCTIONS(X)                                                           \
    X(g_object_get)                                                                                \
    X(g_object_set)                                                                                \
    X(g_signal_connect_data)                                                                       \
    X(gst_app_sink_pull_preroll)                                                                   \
    X(gst_app_sink_pull_sample)                                                                    \
    X(gst_app_sink_set_callbacks)                                                                  \
    X(gst_bin_add_many)                                                                            \
    X(gst_bin_new)                                                                                 \
    X(gst_bus_get_pollfd)                                                                          \
    X(gst_bus_pop)                                                                                 \
    X(gst_bus_set_sync_handler)                                                                    \
    X(gst_caps_get_structure)                                                                      \
    X(gst_caps_is_empty)                                                                           \
    X(gst_caps_new_simple)                                                                         \
    X(gst_caps_set_simple)                                                                         \
    X(gst_core_error_quark)                                                                        \
    X(gst_element_add_pad)                                                                         \
    X(gst_element_factory_make)                                                                    \
    X(gst_element_get_bus)                                                                         \
    X(gst_element_get_static_pad)                                                                  \
    X(gst_element_link)                                                                            \
    X(gst_element_link_many)                                                                       \
    X(gst_element_message_full)                                                                    \
    X(gst_element_query_duration)                                                                  \
    X(gst_element_set_state)                                                                       \
    X(gst_filename_to_uri)                                                                         \
    X(gst_fraction_get_type)                                                                       \
    X(gst_ghost_pad_new)                                                                           \
    X(gst_init_check)                                                                              \
    X(gst_int_range_get_type)                                                                      \
    X(gst_is_missing_plugin_message)                                                               \
    X(gst_message_parse_error)                                                                     \
    X(gst_message_parse_state_changed)                                                             \
    X(gst_mini_object_unref)                                                                       \
    X(gst_missing_plugin_message_get_description)                                                  \
    X(gst_object_ref_sink)                                                                         \
    X(gst_object_unref)                                                                            \
    X(gst_pad_add_probe)                                                                           \
    X(gst_pad_get_current_caps)                                                                    \
    X(gst_pad_is_linked)                                                                           \
    X(gst_pad_link)                                                                                \
    X(gst_pad_probe_info_get_event)                                                                \
    X(gst_pad_query_caps)                                                                          \
    X(gst_pb_utils_get_element_description)                                                        \
    X(gst_pb_utils_init)                                                                           \
    X(gst_pipeline_new)                                                                            \
    X(gst_sample_get_buffer)                                                                       \
    X(gst_sample_get_caps)                                                                         \
    X(gst_stream_error_quark)                                                                      \
    X(gst_structure_has_name)                                                                      \
    X(gst_video_frame_map)                                                                         \
    X(gst_video_frame_unmap)                                                                       \
    X(gst_video_info_from_caps)

// The functions, each of its own declared type.
struct GStreamerLibrary {
#define PAUSEWELL_GSTREAMER_SLOT(name) decltype(&::name) name = nullptr;
    PAUSEWELL_GSTREAMER_FUNCTIONS(PAUSEWELL_GSTREAMER_SLOT)
#undef PAUSEWELL_GSTREAMER_SLOT
};

// Loads the libraries once, from whichever thread asks first; false (with the
// loader's reason) if one of them or one of the functions is missing.
bool loadGStreamer(QString *why = nullptr);

// The loaded functions. Only for code that runs after loadGStreamer() succeeded:
// whoever holds a GStreamer object has been through it.
const GStreamerLibrary &lib();

// GStreamer's header inlines these as calls to the library.
template <typename T> void unrefMiniObject(T *object) {
    lib().gst_mini_object_unref(GST_MINI_OBJECT_CAST(object));
}

} // namespace pausewell::media
