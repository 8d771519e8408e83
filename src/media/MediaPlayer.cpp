#include "MediaPlayer.h"

#include "MediaPath.h"
#include "VideoPanel.h"

#include <QAbstractEventDispatcher>
#include <QFile>
#include <QImage>
#include <QThread>

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <cerrno>
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace pausewell::media {
namespace {

QString cannotOpen(const QString &path, const QString &why) {
    return QStringLiteral("Cannot open the media file \"%1\": %2").arg(path, why);
}

// The checks that need no decoder, so the common failures are reported at once,
// each with the operating system's own reason.
QString checkReadable(const QString &path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0) {
        const int error = errno;
        return cannotOpen(path, error == ENOENT ? QStringLiteral("the file does not exist")
                                                : qt_error_string(error));
    }
    if (!S_ISREG(info.st_mode))
        return cannotOpen(path, QStringLiteral("it is not a file"));
    // Non-blocking, so a file swapped for a pipe in between cannot stall the UI.
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return cannotOpen(path, qt_error_string(errno));
    ::close(fd);
    if (info.st_size == 0)
        return cannotOpen(path, QStringLiteral("the file is empty"));
    return {};
}

// What a Debian system needs to play this kind of file.
QString missingPlugins(const QString &path) {
    QString packages;
    if (path.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive))
        packages = QStringLiteral("gstreamer1.0-plugins-base and gstreamer1.0-plugins-good");
    else if (path.endsWith(QLatin1String(".mpg"), Qt::CaseInsensitive) ||
             path.endsWith(QLatin1String(".mpeg"), Qt::CaseInsensitive))
        packages = QStringLiteral("gstreamer1.0-plugins-base, gstreamer1.0-plugins-bad and "
                                  "gstreamer1.0-plugins-ugly");
    else
        packages = QStringLiteral("gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, "
                                  "gstreamer1.0-plugins-bad and gstreamer1.0-plugins-ugly");
    return QStringLiteral(
               "the GStreamer plugins that decode this kind of file are not installed (%1)")
        .arg(packages);
}

bool gstreamerReady() {
    static const bool ready = [] {
        // Decoding allocates on streaming threads; each would get a malloc arena of
        // its own that keeps its pages after the thread ends. One arena lets the
        // freed memory go back to the program (and to the system).
        mallopt(M_ARENA_MAX, 1);
        GError *error = nullptr;
        const bool ok = gst_init_check(nullptr, nullptr, &error);
        g_clear_error(&error);
        // Streaming threads come from GLib's shared pool, which would keep finished
        // ones idling for 15 s; an idle program keeps none.
        g_thread_pool_set_max_unused_threads(0);
        return ok;
    }();
    return ready;
}

// playbin's GstPlayFlags (not in a public header): pictures and sound only, no
// subtitles, visualisation or deinterlacing.
constexpr guint kPlayVideo = 1u << 0;
constexpr guint kPlayAudio = 1u << 1;

// The panel paints QImage::Format_RGB32: 0xffRRGGBB in native byte order.
constexpr const char *kFrameFormat = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? "BGRx" : "xRGB";

} // namespace

MediaPlayer::MediaPlayer(QObject *parent) : QObject(parent) {
    m_busPoll.setInterval(10);
    connect(&m_busPoll, &QTimer::timeout, this, &MediaPlayer::pollBus);
    m_settleLimit.setSingleShot(true);
    m_settleLimit.setInterval(2000);
    connect(&m_settleLimit, &QTimer::timeout, this, &MediaPlayer::settled);
}

MediaPlayer::~MediaPlayer() {
    // The pipeline stops (its threads joined) before anything it calls into goes.
    // One still opening is given a moment to settle first (see stopPipeline()):
    // the program is ending, and this is the only wait on the UI thread.
    close();
    if (m_abandoned)
        gst_element_get_state(m_pipeline, nullptr, nullptr, 500 * GST_MSECOND);
    releasePipeline();
    if (m_busSource) {
        g_source_destroy(m_busSource);
        g_source_unref(m_busSource);
    }
    if (m_pipeline)
        gst_object_unref(m_pipeline);
    if (m_videoSink)
        gst_object_unref(m_videoSink);
}

// GStreamer is loaded on first use, from the event loop: the window's first
// appearance does not wait for the plugin registry.
bool MediaPlayer::ensureBackend(QString *why) {
    if (m_pipeline)
        return true;
    *why = missingPlugins(m_fileName);
    if (!gstreamerReady())
        return false;
    GstElement *pipeline = gst_element_factory_make("playbin", nullptr);
    GstElement *sink = gst_element_factory_make("appsink", nullptr);
    if (!pipeline || !sink) {
        if (pipeline)
            gst_object_unref(gst_object_ref_sink(pipeline));
        if (sink)
            gst_object_unref(gst_object_ref_sink(sink));
        return false;
    }
    m_pipeline = GST_ELEMENT(gst_object_ref_sink(pipeline));
    m_videoSink = GST_ELEMENT(gst_object_ref_sink(sink));

    GstCaps *caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, kFrameFormat,
                                        "pixel-aspect-ratio", GST_TYPE_FRACTION, 1, 1, nullptr);
    // At most one picture waits in the sink; it keeps no reference once played.
    g_object_set(m_videoSink, "caps", caps, "max-buffers", 1u, "drop", TRUE, "sync", TRUE,
                 "enable-last-sample", FALSE, "emit-signals", FALSE, nullptr);
    gst_caps_unref(caps);
    GstAppSinkCallbacks callbacks{};
    // Streaming threads: swap the picture into the slot and, if the slot was empty,
    // ask the UI thread to take it. Neither side ever waits for the other.
    callbacks.new_preroll = [](GstAppSink *appsink, gpointer self) {
        static_cast<MediaPlayer *>(self)->frameDecoded(gst_app_sink_pull_preroll(appsink));
        return GST_FLOW_OK;
    };
    callbacks.new_sample = [](GstAppSink *appsink, gpointer self) {
        static_cast<MediaPlayer *>(self)->frameDecoded(gst_app_sink_pull_sample(appsink));
        return GST_FLOW_OK;
    };
    gst_app_sink_set_callbacks(GST_APP_SINK(m_videoSink), &callbacks, this, nullptr);

    // Sound goes to playbin's default, the desktop's sound server (autoaudiosink);
    // its output is only made when the item has a sound track.
    g_object_set(m_pipeline, "video-sink", m_videoSink, "flags", kPlayVideo | kPlayAudio, nullptr);

    // Every bus message is handled on this thread, from Qt's GLib event loop; it
    // may recurse, so an error box opened from a handler still gets later messages.
    const QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(thread());
    if (dispatcher && dispatcher->inherits("QEventDispatcherGlib")) {
        GstBus *bus = gst_element_get_bus(m_pipeline);
        m_busSource = gst_bus_create_watch(bus);
        gst_object_unref(bus);
        g_source_set_callback(m_busSource, G_SOURCE_FUNC(&MediaPlayer::busWatch), this, nullptr);
        g_source_set_can_recurse(m_busSource, TRUE);
        g_source_attach(m_busSource, nullptr);
    }
    return true;
}

void MediaPlayer::setDisplay(VideoPanel *panel) { m_panel = panel; }

QString MediaPlayer::playFile(const QString &relativeName) {
    close();
    m_fileName = mediaFullName(mediaRoot(), relativeName);
    if (QString error = checkReadable(m_fileName); !error.isEmpty())
        return error;
    m_open = true;
    m_loaded = false;
    m_reported = false;
    m_missingPlugin = false;
    // Playback starts as soon as the event loop runs; the caller does not wait.
    m_startPending = true;
    QMetaObject::invokeMethod(this, &MediaPlayer::startPending, Qt::QueuedConnection);
    emit started(m_fileName);
    return {};
}

void MediaPlayer::startPending() {
    if (!m_startPending || !m_open)
        return; // closed, or superseded by a later file that already started
    if (m_running)
        return; // the item before is still settling; it starts this one when it has
    m_startPending = false;
    QString why;
    if (!ensureBackend(&why)) {
        reportOpenFailure(why);
        return;
    }
    gchar *uri = gst_filename_to_uri(QFile::encodeName(m_fileName).constData(), nullptr);
    if (!uri) {
        reportOpenFailure(QStringLiteral("it is not a playable sound or video"));
        return;
    }
    g_object_set(m_pipeline, "uri", uri, nullptr);
    g_free(uri);
    m_running = true;
    if (!m_busSource)
        m_busPoll.start();
    // Asynchronous: the decoder opens the file in its own threads; an open
    // failure arrives on the bus.
    m_settling = gst_element_set_state(m_pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_ASYNC;
}

// An item is stopped by taking its pipeline to NULL, but never while it is still
// opening: then its streaming threads are choosing decoders and asking the sound
// sink about formats, and a sink taken down under them can abort the program
// (pulsesink's shared main loop is freed while a format query still uses it) or
// leave them waiting for a reply that never comes. Such a pipeline is held in
// PAUSED (nothing is heard) and taken to NULL as soon as it has settled; the next
// item starts then. Neither step waits on the UI thread.
void MediaPlayer::stopPipeline() {
    if (!m_running)
        return;
    if (!m_settling) {
        releasePipeline();
        return;
    }
    if (!std::exchange(m_abandoned, true)) {
        gst_element_set_state(m_pipeline, GST_STATE_PAUSED);
        m_settleLimit.start();
    }
    if (GstSample *stale = m_frame.exchange(nullptr))
        gst_sample_unref(stale);
}

// An abandoned pipeline has settled (or took too long): it goes, and the item
// waiting for it starts.
void MediaPlayer::settled() {
    if (!m_abandoned)
        return;
    releasePipeline();
    startPending();
}

// NULL is GStreamer's way to stop streaming: from the UI thread it joins the
// streaming threads (none of which ever waits on this one) and frees the decoder
// and the sound stream. A flush or seek is never used.
void MediaPlayer::releasePipeline() {
    m_settleLimit.stop();
    m_settling = false;
    m_abandoned = false;
    if (!m_running)
        return;
    m_running = false;
    m_busPoll.stop();
    gst_element_set_state(m_pipeline, GST_STATE_NULL);
    // Whatever the stopped item still had on the bus or in the slot is stale now.
    GstBus *bus = gst_element_get_bus(m_pipeline);
    gst_bus_set_flushing(bus, TRUE);
    gst_bus_set_flushing(bus, FALSE);
    gst_object_unref(bus);
    if (GstSample *stale = m_frame.exchange(nullptr))
        gst_sample_unref(stale);
}

void MediaPlayer::close() {
    m_startPending = false;
    m_open = false;
    stopPipeline();
    m_hasVideo = false;
    m_durationMs = -1;
    if (m_panel)
        m_panel->clearFrame();
}

int MediaPlayer::busWatch(GstBus *, GstMessage *message, void *self) {
    static_cast<MediaPlayer *>(self)->handleMessage(message);
    return G_SOURCE_CONTINUE;
}

void MediaPlayer::pollBus() {
    GstBus *bus = gst_element_get_bus(m_pipeline);
    while (m_running) {
        GstMessage *message = gst_bus_pop(bus);
        if (!message)
            break;
        handleMessage(message);
        gst_message_unref(message);
    }
    gst_object_unref(bus);
}

void MediaPlayer::handleMessage(GstMessage *message) {
    if (!m_running)
        return;
    const bool fromPipeline = GST_MESSAGE_SRC(message) == GST_OBJECT(m_pipeline);
    GstState state = GST_STATE_NULL;
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_STATE_CHANGED && fromPipeline)
        gst_message_parse_state_changed(message, nullptr, &state, nullptr);
    // Opened, or failed: either way its streaming threads have stopped choosing.
    if ((GST_MESSAGE_TYPE(message) == GST_MESSAGE_ASYNC_DONE && fromPipeline) ||
        state >= GST_STATE_PAUSED || GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR ||
        GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS) {
        m_settling = false;
        if (m_abandoned) {
            settled();
            return;
        }
    }
    if (m_abandoned)
        return; // a closed item is not reported on
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_STATE_CHANGED: {
        if (!fromPipeline)
            break;
        if (state >= GST_STATE_PAUSED && !m_loaded) {
            m_loaded = true; // opened: what happens from now on is not an open failure
            gint videos = 0;
            g_object_get(m_pipeline, "n-video", &videos, nullptr);
            m_hasVideo = m_hasVideo || videos > 0;
        }
        [[fallthrough]];
    }
    case GST_MESSAGE_DURATION_CHANGED: {
        gint64 duration = -1;
        if (m_loaded && gst_element_query_duration(m_pipeline, GST_FORMAT_TIME, &duration) &&
            duration >= 0)
            m_durationMs = duration / GST_MSECOND;
        break;
    }
    case GST_MESSAGE_ELEMENT:
        if (gst_message_has_name(message, "missing-plugin"))
            m_missingPlugin = true;
        break;
    case GST_MESSAGE_ERROR: {
        GError *error = nullptr;
        gst_message_parse_error(message, &error, nullptr);
        const bool missing =
            m_missingPlugin ||
            g_error_matches(error, GST_CORE_ERROR, GST_CORE_ERROR_MISSING_PLUGIN) ||
            g_error_matches(error, GST_STREAM_ERROR, GST_STREAM_ERROR_CODEC_NOT_FOUND);
        const QString detail = missing                   ? missingPlugins(m_fileName)
                               : error && error->message ? QString::fromUtf8(error->message)
                                                         : QString();
        g_clear_error(&error);
        if (m_loaded) {
            // Failed while playing: not reported, and what played stays on the panel;
            // the pipeline goes, as at the end of the item.
            stopPipeline();
        } else {
            reportOpenFailure(detail);
        }
        break;
    }
    case GST_MESSAGE_EOS:
        // Played to the end: the item stays open (the panel keeps its last picture)
        // but the pipeline goes, so an idle program holds no decoder, thread or
        // sound stream.
        stopPipeline();
        // What the decoder freed goes back to the system (~1 MB after a video).
        malloc_trim(0);
        emit finished();
        break;
    default:
        break;
    }
}

void MediaPlayer::reportOpenFailure(const QString &detail) {
    // Each open item's failure is reported once, and the item is closed first.
    if (!m_open || m_reported)
        return;
    m_reported = true;
    const QString path = m_fileName;
    close();
    emit failed(cannotOpen(
        path, detail.isEmpty() ? QStringLiteral("it is not a playable sound or video") : detail));
}

void MediaPlayer::frameDecoded(GstSample *sample) {
    if (!sample)
        return;
    if (GstSample *dropped = m_frame.exchange(sample, std::memory_order_acq_rel))
        gst_sample_unref(dropped); // the UI thread has not taken it yet; this one replaces it
    else
        QMetaObject::invokeMethod(this, &MediaPlayer::presentFrame, Qt::QueuedConnection);
}

void MediaPlayer::presentFrame() {
    GstSample *sample = m_frame.exchange(nullptr, std::memory_order_acq_rel);
    if (!sample)
        return;
    // Converting frames nobody can see would only cost CPU.
    if (m_running && !m_abandoned && m_panel && m_panel->isVisible()) {
        GstVideoInfo info;
        GstVideoFrame frame;
        GstBuffer *buffer = gst_sample_get_buffer(sample);
        if (buffer && gst_video_info_from_caps(&info, gst_sample_get_caps(sample)) &&
            gst_video_frame_map(&frame, &info, buffer, GST_MAP_READ)) {
            const QImage view(static_cast<const uchar *>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0)),
                              GST_VIDEO_FRAME_WIDTH(&frame), GST_VIDEO_FRAME_HEIGHT(&frame),
                              GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0), QImage::Format_RGB32);
            m_hasVideo = true;
            m_panel->showFrame(view.copy());
            gst_video_frame_unmap(&frame);
        }
    }
    gst_sample_unref(sample);
}

} // namespace pausewell::media
