#include "MediaPlayer.h"

#include "GStreamer.h"
#include "MediaPath.h"
#include "SoundServerLoop.h"
#include "VideoPanel.h"
#include "WindowPixels.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <iterator>
#include <malloc.h>
#include <memory>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace pausewell::media {
namespace {

using namespace std::chrono_literals;

// How long the program, as it ends, waits for its pipelines to stop.
constexpr auto kExitWait = 500ms;

// An error text, marked where it is written, in the user's language.
QString translated(const char *text) { return QCoreApplication::translate("MediaPlayer", text); }

QString cannotOpen(const QString &path, const QString &why) {
    return translated(QT_TRANSLATE_NOOP("MediaPlayer", "Cannot open the media file \"%1\": %2"))
        .arg(path, why);
}

// The checks that need no decoder, so the common failures are reported at once,
// each with the operating system's own reason.
QString checkReadable(const QString &path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0) {
        const int error = errno;
        return cannotOpen(path, error == ENOENT ? translated(QT_TRANSLATE_NOOP(
                                                      "MediaPlayer", "the file does not exist"))
                                                : qt_error_string(error));
    }
    if (!S_ISREG(info.st_mode))
        return cannotOpen(path, translated(QT_TRANSLATE_NOOP("MediaPlayer", "it is not a file")));
    // Non-blocking, so a file swapped for a pipe in between cannot stall the UI.
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return cannotOpen(path, qt_error_string(errno));
    ::close(fd);
    if (info.st_size == 0)
        return cannotOpen(path, translated(QT_TRANSLATE_NOOP("MediaPlayer", "the file is empty")));
    return {};
}

// What GStreamer found missing, in its own words, and where a Debian system gets it.
QString missingPlugins(const QStringList &missing) {
    QString what;
    if (!missing.isEmpty())
        what = translated(QT_TRANSLATE_NOOP("MediaPlayer", "missing: %1; "))
                   .arg(missing.join(QStringLiteral(", ")));
    return translated(QT_TRANSLATE_NOOP(
                          "MediaPlayer",
                          "the GStreamer plugins that decode this kind of file are not installed "
                          "(%1they come with gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, "
                          "gstreamer1.0-plugins-bad and gstreamer1.0-plugins-ugly)"))
        .arg(what);
}

QString describeElement(const char *factory) {
    gchar *text = lib().gst_pb_utils_get_element_description(factory);
    const QString description = QString::fromUtf8(text);
    g_free(text);
    return description;
}

bool gstreamerReady() {
    static const bool ready = [] {
        if (!loadGStreamer())
            return false;
        GError *error = nullptr;
        const bool ok = lib().gst_init_check(nullptr, nullptr, &error);
        g_clear_error(&error);
        if (ok)
            lib().gst_pb_utils_init();
        return ok;
    }();
    return ready;
}

void nameThisThread(const char *name) { pthread_setname_np(pthread_self(), name); }

// playbin's GstPlayFlags (not in a public header): pictures and sound only, no
// subtitles, visualisation or deinterlacing; the pictures reach our sink as
// decoded, which converts them itself.
constexpr guint kPlayVideo = 1u << 0;
constexpr guint kPlayAudio = 1u << 1;
constexpr guint kPlayNativeVideo = 1u << 6;

// How long the short pipeline may take to its first picture before playbin is
// tried instead; ours take a few ms.
constexpr auto kTrialWait = 2s;

// Our own videos: an MPEG program stream whose system header, right after the
// first pack header, lists video streams only (no sound to play).
bool isSoundlessProgramStream(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(64);
    const auto byte = [&head](qsizetype i) { return i < head.size() ? uchar(head[i]) : 0u; };
    const auto startCode = [&](qsizetype i, uchar code) {
        return byte(i) == 0 && byte(i + 1) == 0 && byte(i + 2) == 1 && byte(i + 3) == code;
    };
    if (!startCode(0, 0xba))
        return false;
    qsizetype system = 0;
    if ((byte(4) & 0xf0) == 0x20) // MPEG-1 pack header
        system = 12;
    else if ((byte(4) & 0xc0) == 0x40) // MPEG-2, with its stuffing
        system = 14 + (byte(13) & 7);
    if (system == 0 || !startCode(system, 0xbb))
        return false;
    const qsizetype end = system + 6 + (qsizetype(byte(system + 4)) << 8 | byte(system + 5));
    if (end > head.size())
        return false;
    int videos = 0;
    for (qsizetype i = system + 12; i + 3 <= end && (byte(i) & 0x80); i += 3) {
        if (byte(i) < 0xe0 || byte(i) > 0xef)
            return false;
        ++videos;
    }
    return videos > 0;
}

// The panel paints QImage::Format_RGB32: 0xffRRGGBB in native byte order.
constexpr const char *kFrameFormat = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? "BGRx" : "xRGB";

std::atomic<quint64> g_nextSerial{1};

// A decoded picture as a QImage over the decoder's own memory: the mapped frame
// holds its buffer until the last copy of the image goes, and no copy is made.
QImage mappedImage(GstSample *sample) {
    GstVideoInfo info;
    auto frame = std::make_unique<GstVideoFrame>();
    GstBuffer *buffer = lib().gst_sample_get_buffer(sample);
    if (!buffer || !lib().gst_video_info_from_caps(&info, lib().gst_sample_get_caps(sample)) ||
        !lib().gst_video_frame_map(frame.get(), &info, buffer, GST_MAP_READ))
        return {};
    GstVideoFrame *mapped = frame.release();
    return QImage(
        static_cast<const uchar *>(GST_VIDEO_FRAME_PLANE_DATA(mapped, 0)),
        GST_VIDEO_FRAME_WIDTH(mapped), GST_VIDEO_FRAME_HEIGHT(mapped),
        GST_VIDEO_FRAME_PLANE_STRIDE(mapped, 0), QImage::Format_RGB32,
        [](void *data) {
            auto *done = static_cast<GstVideoFrame *>(data);
            lib().gst_video_frame_unmap(done);
            delete done;
        },
        mapped);
}

} // namespace

// The pipelines of a player whose threads have not ended yet.
struct Teardowns {
    std::mutex lock;
    std::condition_variable idle;
    int running = 0;
};

// One item's pipeline and the thread that drives it. The thread builds it, starts
// it, probes it once it has opened, and stops it once the player has let it go:
// still opening, it is first held in PAUSED (nothing is heard) until it has
// settled, as taking it to NULL while its streaming threads are choosing decoders
// and querying the sound sink can deadlock or abort. The UI thread never waits
// for any of that; only the bus's sync handler and the picture callbacks reach
// across, each under a lock held for a moment.
//
// Our own videos (sound-less MPEG program streams) are first tried with a
// pipeline of fixed elements: one streaming thread from the file to the picture,
// without playbin's type finding, queues and their thread hand-overs. The trial
// lasts until its first picture, before the player gets the bus; if it fails in
// any way, playbin plays the file as if the trial had never been, with the same
// reports for a bad file.
class Pipeline {
public:
    static std::shared_ptr<Pipeline> start(MediaPlayer *owner, const QString &fileName,
                                           const QSize &frameLimit,
                                           std::shared_ptr<PanelFrames> panel,
                                           const std::shared_ptr<Teardowns> &teardowns) {
        auto pipeline = std::make_shared<Pipeline>(owner, fileName, frameLimit, teardowns);
        pipeline->m_panel = std::move(panel);
        // The thread starts once the UI thread is back in an event loop: a window
        // being shown with its chime reaches the screen first, without GStreamer's
        // start-up competing with it for the CPU. An item let go before then never
        // starts, and a player destroyed meanwhile has nothing to wait for.
        QTimer::singleShot(0, owner, [pipeline] {
            if (pipeline->released())
                return;
            {
                const std::lock_guard count(pipeline->m_teardowns->lock);
                ++pipeline->m_teardowns->running;
            }
            std::thread([pipeline] { pipeline->run(); }).detach();
        });
        return pipeline;
    }

    Pipeline(MediaPlayer *owner, const QString &fileName, const QSize &frameLimit,
             std::shared_ptr<Teardowns> teardowns)
        : serial(g_nextSerial++), m_fileName(fileName), m_frameLimit(frameLimit),
          m_teardowns(std::move(teardowns)), m_owner(owner) {}

    ~Pipeline() { discard(); }

    // The player lets go: nothing more reaches it, and the pipeline stops.
    void release() {
        const std::lock_guard guard(m_lock);
        m_owner = nullptr;
        m_released = true;
        m_wake.notify_all();
    }

    // Once built (the player has been told): for the UI thread to read.
    GstBus *bus() const { return m_bus; }
    bool isSource(const GstMessage *message) const {
        return GST_MESSAGE_SRC(message) == GST_OBJECT_CAST(m_top);
    }

    const quint64 serial;

private:
    void run() {
        nameThisThread("media pipeline");
        QString why;
        if (tryDirect() || (!released() && build(&why))) {
            tellOwner([serial = serial](MediaPlayer *owner) { owner->pipelineBuilt(serial); });
            play();
            stop();
        } else {
            tellOwner(
                [serial = serial, why](MediaPlayer *owner) { owner->pipelineFailed(serial, why); });
        }
        discard();
        settlePicture(); // its streaming threads have stopped
        m_pixels.reset();
        if (m_holdsSoundLoop)
            releaseSoundServerLoop();
        // What the decoder freed goes back to the system (~1 MB after a video).
        malloc_trim(0);
        const std::lock_guard count(m_teardowns->lock);
        --m_teardowns->running;
        m_teardowns->idle.notify_all();
    }

    bool released() {
        const std::lock_guard guard(m_lock);
        return m_released;
    }

    // The pipeline, stopped, goes (the trial's, or the item's at the end).
    void discard() {
        if (m_top)
            lib().gst_element_set_state(m_top, GST_STATE_NULL);
        if (m_bus) {
            lib().gst_bus_set_sync_handler(m_bus, nullptr, nullptr, nullptr);
            lib().gst_object_unref(m_bus);
            m_bus = nullptr;
        }
        if (m_top) {
            lib().gst_object_unref(m_top);
            m_top = nullptr;
        }
        if (m_videoInput) {
            lib().gst_object_unref(m_videoInput);
            m_videoInput = nullptr;
        }
    }

    // Videos scaled first and converted at the size shown: an oversized video
    // costs what the panel shows, not what it holds. Null if an element is missing.
    GstElement *makePicture(QStringList *missing) {
        static constexpr const char *kFactories[] = {"videoscale", "videoconvert", "appsink"};
        GstElement *made[std::size(kFactories)] = {};
        if (!makeAll(kFactories, made, missing))
            return nullptr;
        auto [scale, convert, sink] = made;
        GstElement *picture = lib().gst_bin_new("picture");
        lib().gst_bin_add_many(GST_BIN(picture), scale, convert, sink, nullptr);
        lib().gst_element_link_many(scale, convert, sink, nullptr);
        GstPad *input = lib().gst_element_get_static_pad(scale, "sink");
        lib().gst_element_add_pad(picture, lib().gst_ghost_pad_new("sink", input));
        lib().gst_object_unref(input);

        // Frames no larger than the panel, keeping their shape.
        GstCaps *caps = lib().gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING,
                                                  kFrameFormat, "pixel-aspect-ratio",
                                                  lib().gst_fraction_get_type(), 1, 1, nullptr);
        if (m_frameLimit.width() > 0 && m_frameLimit.height() > 0)
            lib().gst_caps_set_simple(
                caps, "width", lib().gst_int_range_get_type(), 1, m_frameLimit.width(), "height",
                lib().gst_int_range_get_type(), 1, m_frameLimit.height(), nullptr);
        // At most one picture waits in the sink; it keeps no reference once played.
        lib().g_object_set(sink, "caps", caps, "max-buffers", 1u, "drop", TRUE, "sync", TRUE,
                           "enable-last-sample", FALSE, "emit-signals", FALSE, nullptr);
        unrefMiniObject(caps);
        GstAppSinkCallbacks callbacks{};
        callbacks.new_preroll = [](GstAppSink *appsink, gpointer self) {
            static_cast<Pipeline *>(self)->deliver(lib().gst_app_sink_pull_preroll(appsink));
            return GST_FLOW_OK;
        };
        callbacks.new_sample = [](GstAppSink *appsink, gpointer self) {
            static_cast<Pipeline *>(self)->deliver(lib().gst_app_sink_pull_sample(appsink));
            return GST_FLOW_OK;
        };
        // No picture follows to settle the last one.
        callbacks.eos = [](GstAppSink *, gpointer self) {
            static_cast<Pipeline *>(self)->settlePicture();
        };
        lib().gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, this, nullptr);
        // A picture put on the window goes to the display as the next one reaches
        // the sink, just before the sink sleeps until that one's time.
        GstPad *sinkInput = lib().gst_element_get_static_pad(sink, "sink");
        lib().gst_pad_add_probe(
            sinkInput, GST_PAD_PROBE_TYPE_BUFFER,
            [](GstPad *, GstPadProbeInfo *, gpointer self) {
                static_cast<Pipeline *>(self)->sendPicture();
                return GST_PAD_PROBE_OK;
            },
            this, nullptr);
        lib().gst_object_unref(sinkInput);
        return picture;
    }

    // Every element or none (the missing ones described for people).
    template <std::size_t N>
    static bool makeAll(const char *const (&factories)[N], GstElement *(&made)[N],
                        QStringList *missing) {
        bool all = true;
        for (std::size_t i = 0; i < N; ++i) {
            if (!(made[i] = lib().gst_element_factory_make(factories[i], nullptr))) {
                all = false;
                if (missing)
                    *missing << describeElement(factories[i]);
            }
        }
        if (!all)
            for (GstElement *element : made)
                if (element)
                    lib().gst_object_unref(lib().gst_object_ref_sink(element));
        return all;
    }

    void watchBus() {
        m_bus = lib().gst_element_get_bus(m_top);
        lib().gst_bus_set_sync_handler(m_bus, &Pipeline::watch, this, nullptr);
    }

    bool build(QString *why) {
        if (!gstreamerReady()) {
            // A library that cannot be loaded is named in the loader's words.
            QString library;
            *why = missingPlugins(loadGStreamer(&library) ? QStringList() : QStringList{library});
            return false;
        }
        QStringList missing;
        GstElement *playbin = lib().gst_element_factory_make("playbin", nullptr);
        if (!playbin)
            missing << describeElement("playbin");
        GstElement *picture = makePicture(&missing);
        if (!missing.isEmpty()) {
            for (GstElement *element : {playbin, picture})
                if (element)
                    lib().gst_object_unref(lib().gst_object_ref_sink(element));
            *why = missingPlugins(missing);
            return false;
        }
        m_top = GST_ELEMENT(lib().gst_object_ref_sink(playbin));
        // Sound goes to playbin's default, the desktop's sound server (autoaudiosink);
        // its output is only made when the item has a sound track.
        lib().g_object_set(m_top, "video-sink", picture, "flags",
                           kPlayVideo | kPlayAudio | kPlayNativeVideo, nullptr);
        watchBus();

        gchar *uri = lib().gst_filename_to_uri(QFile::encodeName(m_fileName).constData(), nullptr);
        if (!uri) {
            *why =
                translated(QT_TRANSLATE_NOOP("MediaPlayer", "it is not a playable sound or video"));
            return false;
        }
        lib().g_object_set(m_top, "uri", uri, nullptr);
        g_free(uri);
        return true;
    }

    // The short pipeline for one of our own videos, up to its first picture (in
    // PAUSED, settled). False, with nothing left of it, for anything else.
    bool tryDirect() {
        if (!gstreamerReady() || !isSoundlessProgramStream(m_fileName) || !buildDirect()) {
            discard();
            return false;
        }
        std::unique_lock guard(m_lock);
        if (m_released)
            return false; // run() discards it
        m_trial = true;
        guard.unlock();
        const GstStateChangeReturn result = lib().gst_element_set_state(m_top, GST_STATE_PAUSED);
        guard.lock();
        m_started = true;
        if (result == GST_STATE_CHANGE_FAILURE)
            m_trialFailed = true;
        else if (result != GST_STATE_CHANGE_ASYNC)
            m_settled = true;
        m_wake.wait_for(guard, kTrialWait,
                        [this] { return m_released || m_trialFailed || m_settled; });
        m_trial = false;
        if (m_settled && !m_trialFailed && !m_released)
            return true;
        m_started = m_settled = m_probe = m_trialFailed = false;
        guard.unlock();
        discard(); // nothing else in it chooses or waits, so it stops at once
        return false;
    }

    bool buildDirect() {
        static constexpr const char *kFactories[] = {"filesrc", "mpegpsdemux", "mpegvideoparse",
                                                     "mpeg2dec"};
        GstElement *made[std::size(kFactories)] = {};
        if (!makeAll(kFactories, made, nullptr))
            return false;
        GstElement *picture = makePicture(nullptr);
        if (!picture) {
            for (GstElement *element : made)
                lib().gst_object_unref(lib().gst_object_ref_sink(element));
            return false;
        }
        auto [source, demux, parse, decode] = made;
        m_top = GST_ELEMENT(lib().gst_object_ref_sink(lib().gst_pipeline_new("direct")));
        lib().gst_bin_add_many(GST_BIN(m_top), source, demux, parse, decode, picture, nullptr);
        lib().g_object_set(source, "location", QFile::encodeName(m_fileName).constData(), nullptr);
        if (!lib().gst_element_link(source, demux) ||
            !lib().gst_element_link_many(parse, decode, picture, nullptr))
            return false;
        m_videoInput = lib().gst_element_get_static_pad(parse, "sink");
        // The parser sends the bitrate it has seen so far as tags, several times a
        // second, which every element after it merges and the sink posts; nothing
        // here shows them.
        GstPad *parsed = lib().gst_element_get_static_pad(parse, "src");
        lib().gst_pad_add_probe(
            parsed, GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM,
            [](GstPad *, GstPadProbeInfo *info, gpointer) {
                return GST_EVENT_TYPE(lib().gst_pad_probe_info_get_event(info)) == GST_EVENT_TAG
                           ? GST_PAD_PROBE_DROP
                           : GST_PAD_PROBE_OK;
            },
            nullptr, nullptr);
        lib().gst_object_unref(parsed);
        lib().g_signal_connect_data(demux, "pad-added", G_CALLBACK(&Pipeline::streamFound), this,
                                    nullptr, GConnectFlags(0));
        watchBus();
        return true;
    }

    // On the demuxer's thread: the video stream goes to the decoder. Anything
    // else, found in the trial, makes it fail; found later, it is left out.
    static void streamFound(GstElement *demux, GstPad *pad, gpointer data) {
        auto *self = static_cast<Pipeline *>(data);
        GstCaps *caps = lib().gst_pad_get_current_caps(pad);
        if (!caps)
            caps = lib().gst_pad_query_caps(pad, nullptr);
        const bool video =
            caps && !lib().gst_caps_is_empty(caps) &&
            lib().gst_structure_has_name(lib().gst_caps_get_structure(caps, 0), "video/mpeg");
        if (caps)
            unrefMiniObject(caps);
        if (video && !lib().gst_pad_is_linked(self->m_videoInput) &&
            lib().gst_pad_link(pad, self->m_videoInput) == GST_PAD_LINK_OK)
            return;
        if (self->m_trial)
            lib().gst_element_message_full(demux, GST_MESSAGE_ERROR, lib().gst_stream_error_quark(),
                                           GST_STREAM_ERROR_WRONG_TYPE, nullptr,
                                           g_strdup("a stream the short pipeline does not play"),
                                           __FILE__, GST_FUNCTION, __LINE__);
    }

    // Starts the item and probes it whenever it has opened or its length changed,
    // until the player lets it go.
    void play() {
        {
            const std::lock_guard guard(m_lock);
            if (m_released)
                return;
        }
        // A short pipeline has no sound sink.
        if (!m_videoInput) {
            holdSoundServerLoop();
            m_holdsSoundLoop = true;
        }
        // Asynchronous: the decoder opens the file in its own threads.
        const GstStateChangeReturn result = lib().gst_element_set_state(m_top, GST_STATE_PLAYING);
        std::unique_lock guard(m_lock);
        m_started = true;
        if (result != GST_STATE_CHANGE_ASYNC) {
            m_settled = true;
            m_probe = result != GST_STATE_CHANGE_FAILURE;
        }
        for (;;) {
            m_wake.wait(guard, [this] { return m_released || (m_settled && m_probe); });
            if (m_released)
                return;
            m_probe = false;
            guard.unlock();
            probe();
            guard.lock();
        }
    }

    void stop() {
        std::unique_lock guard(m_lock);
        if (!m_started)
            return; // never left NULL
        if (!m_settled) {
            guard.unlock();
            const GstStateChangeReturn held = lib().gst_element_set_state(m_top, GST_STATE_PAUSED);
            guard.lock();
            m_settled = m_settled || held != GST_STATE_CHANGE_ASYNC;
            m_wake.wait(guard, [this] { return m_settled; });
        }
        guard.unlock();
        lib().gst_element_set_state(m_top, GST_STATE_NULL);
    }

    void probe() {
        gint64 length = -1;
        const bool known =
            lib().gst_element_query_duration(m_top, GST_FORMAT_TIME, &length) && length >= 0;
        gint videos = m_videoInput ? 1 : 0;
        if (!m_videoInput)
            lib().g_object_get(m_top, "n-video", &videos, nullptr);
        tellOwner(
            [serial = serial, ms = known ? qint64(length / GST_MSECOND) : qint64(-1),
             video = videos > 0](MediaPlayer *owner) { owner->pipelineProbed(serial, ms, video); });
    }

    // Queued to the player's thread, unless the player has let go.
    template <typename Call> void tellOwner(Call call) {
        const std::lock_guard guard(m_lock);
        if (MediaPlayer *owner = m_owner)
            QMetaObject::invokeMethod(
                owner, [owner, call] { call(owner); }, Qt::QueuedConnection);
    }

    // Streaming threads: a picture for the player, or dropped once it has let go.
    void deliver(GstSample *sample) {
        if (!sample || drawOnPanel(sample))
            return;
        {
            const std::lock_guard guard(m_lock);
            if (m_owner)
                sample = m_owner->frameDecoded(sample);
        }
        if (sample)
            unrefMiniObject(sample);
    }

    // Streaming threads: while the panel is a target, its pictures are drawn
    // straight onto its window, where the panel would paint them, without waking
    // the UI thread. False if the picture must go through the UI thread.
    bool drawOnPanel(GstSample *sample) {
        if (!m_panel)
            return false;
        settlePicture();
        const DrawTarget target = m_panel->target();
        if (!target.window)
            return false;
        if (!m_pixelsTried) {
            m_pixelsTried = true;
            m_pixels = platform::WindowPixels::open();
        }
        QImage image = m_pixels ? mappedImage(sample) : QImage();
        // Larger than the panel, it needs Qt to scale it.
        if (image.isNull() || image.width() > target.area.width() ||
            image.height() > target.area.height())
            return false;
        {
            const std::lock_guard guard(m_lock);
            if (!m_owner) {
                unrefMiniObject(sample);
                return true;
            }
            m_panel->store(image); // what the panel paints if Qt repaints it
        }
        const QPoint at =
            target.area.topLeft() + QPoint((target.area.width() - image.width()) / 2,
                                           (target.area.height() - image.height()) / 2);
        // Outside the lock: the UI thread never waits for the display. A window
        // it cannot draw on gets its pictures through Qt.
        if (!m_pixels->put(target.window, image, at))
            return false;
        unrefMiniObject(sample);
        m_sentFor = target.generation;
        return true;
    }

    void sendPicture() {
        if (m_sentFor)
            m_pixels->flush();
    }

    // The last picture sent is done by the display (at the next one, long since;
    // or as the pipeline ends). If the panel stopped being a target meanwhile (or
    // its item closed), Qt may have painted there first, so it paints again.
    void settlePicture() {
        if (!m_sentFor)
            return;
        m_pixels->settle();
        if (released() || !m_panel->stillTarget(*std::exchange(m_sentFor, std::nullopt)))
            emit m_panel->drawnLate();
    }

    // Runs in whichever thread posts a message. Notes what the pipeline thread
    // waits for; every message but tags goes on to the bus for the UI thread.
    static GstBusSyncReply watch(GstBus *, GstMessage *message, gpointer data) {
        auto *self = static_cast<Pipeline *>(data);
        bool settled = false;
        bool probe = false;
        switch (GST_MESSAGE_TYPE(message)) {
        case GST_MESSAGE_ASYNC_DONE:
            settled = probe = self->isSource(message);
            break;
        case GST_MESSAGE_STATE_CHANGED:
            if (self->isSource(message)) {
                GstState state = GST_STATE_NULL;
                lib().gst_message_parse_state_changed(message, nullptr, &state, nullptr);
                settled = probe = state >= GST_STATE_PAUSED;
            }
            break;
        // Opened, or failed: either way its streaming threads have stopped choosing.
        case GST_MESSAGE_ERROR:
        case GST_MESSAGE_EOS:
            settled = true;
            break;
        case GST_MESSAGE_DURATION_CHANGED:
            probe = true;
            break;
        default:
            break;
        }
        // A trial that fails ends here: the player never gets its bus.
        const bool failed = self->m_trial && (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR ||
                                              GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS);
        if (settled || probe || failed) {
            const std::lock_guard guard(self->m_lock);
            self->m_settled = self->m_settled || settled;
            self->m_probe = self->m_probe || probe;
            self->m_trialFailed = self->m_trialFailed || failed;
            self->m_wake.notify_all();
        }
        // Tags (the bitrate seen so far, a few times a second while a video plays)
        // would only wake the UI thread to be thrown away.
        return GST_MESSAGE_TYPE(message) == GST_MESSAGE_TAG ? GST_BUS_DROP : GST_BUS_PASS;
    }

    const QString m_fileName;
    const QSize m_frameLimit;
    const std::shared_ptr<Teardowns> m_teardowns;
    GstElement *m_top = nullptr; // playbin, or the short pipeline
    GstBus *m_bus = nullptr;
    GstPad *m_videoInput = nullptr; // the short pipeline's parser input
    std::atomic<bool> m_trial = false;
    bool m_holdsSoundLoop = false;        // from play() until discarded (pipeline thread only)
    std::shared_ptr<PanelFrames> m_panel; // where a video's pictures show, if anywhere
    // Streaming threads (one at a time): the display connection pictures are drawn through.
    std::unique_ptr<platform::WindowPixels> m_pixels;
    bool m_pixelsTried = false;
    std::optional<quint64> m_sentFor; // the target of the picture sent, until settled

    std::mutex m_lock;
    std::condition_variable m_wake;
    MediaPlayer *m_owner;
    bool m_released = false;
    bool m_started = false; // asked to play: not in NULL any more
    bool m_settled = false; // opened, failed or ended: no longer choosing decoders
    bool m_probe = false;   // length or streams to be read again
    bool m_trialFailed = false;
};

MediaPlayer::MediaPlayer(QObject *parent)
    : QObject(parent), m_teardowns(std::make_shared<Teardowns>()) {}

MediaPlayer::~MediaPlayer() {
    transition(Event::Close);
    // The program is ending: its pipelines get a moment to stop cleanly, and any
    // still waiting for a sound server that does not answer are left behind.
    std::unique_lock guard(m_teardowns->lock);
    m_teardowns->idle.wait_for(guard, kExitWait, [this] { return m_teardowns->running == 0; });
}

void MediaPlayer::setDisplay(VideoPanel *panel) { m_panel = panel; }

QString MediaPlayer::playFile(const QString &relativeName) {
    close();
    m_fileName = mediaFullName(mediaRoot(), relativeName);
    if (QString error = checkReadable(m_fileName); !error.isEmpty())
        return error;
    transition(Event::Play);
    emit started(m_fileName);
    return {};
}

void MediaPlayer::close() { transition(Event::Close); }

void MediaPlayer::transition(Event event, const QString &detail) {
    const State from = m_state;
    const bool running = from == State::Opening || from == State::Playing;
    State to = from;
    switch (event) {
    case Event::Play: // playFile() has closed what was open
        to = State::Opening;
        break;
    case Event::Opened:
        if (from == State::Opening)
            to = State::Playing;
        break;
    case Event::Ended:
    case Event::BrokeOff:
        if (running)
            to = State::Done;
        break;
    case Event::OpenFailed:
        if (from == State::Opening)
            to = State::Closed;
        break;
    case Event::Close:
        to = State::Closed;
        break;
    }
    if (to == from)
        return;
    m_state = to;

    // Leaving a running item: its pipeline stops on its own thread, and nothing
    // it still delivers is shown.
    if (running && to != State::Playing) {
        if (m_busNotifier) {
            m_busNotifier->setEnabled(false);
            m_busNotifier->deleteLater();
            m_busNotifier = nullptr;
        }
        m_pipeline->release();
        m_pipeline.reset();
        if (GstSample *stale = m_frame.exchange(nullptr))
            unrefMiniObject(stale);
        // Pictures drawn straight onto the window are not in Qt's copy of it: the
        // last one is painted there too, for the window to show if it is exposed.
        if (m_panel)
            m_panel->update();
    }
    if (to == State::Closed) {
        m_hasVideo = false;
        m_durationMs = -1;
        if (m_panel)
            m_panel->clearFrame();
    }
    if (to == State::Opening) {
        m_missing.clear();
        m_pipeline = Pipeline::start(this, m_fileName, m_panel ? m_panel->size() : QSize(),
                                     m_panel ? m_panel->frames() : nullptr, m_teardowns);
    }

    // Signals last: a handler may open a box and run an event loop.
    if (event == Event::Ended) {
        emit finished();
    } else if (event == Event::OpenFailed) {
        emit failed(
            cannotOpen(m_fileName, detail.isEmpty()
                                       ? translated(QT_TRANSLATE_NOOP(
                                             "MediaPlayer", "it is not a playable sound or video"))
                                       : detail));
    }
}

void MediaPlayer::pipelineBuilt(quint64 serial) {
    if (!m_pipeline || m_pipeline->serial != serial)
        return;
    // The bus's descriptor is readable while a message waits: any event
    // dispatcher can watch it.
    GPollFD poll{};
    lib().gst_bus_get_pollfd(m_pipeline->bus(), &poll);
    m_busNotifier = new QSocketNotifier(poll.fd, QSocketNotifier::Read, this);
    connect(m_busNotifier, &QSocketNotifier::activated, this, &MediaPlayer::readBus);
}

void MediaPlayer::pipelineFailed(quint64 serial, const QString &detail) {
    if (m_pipeline && m_pipeline->serial == serial)
        transition(Event::OpenFailed, detail);
}

void MediaPlayer::pipelineProbed(quint64 serial, qint64 durationMs, bool hasVideo) {
    if (!m_pipeline || m_pipeline->serial != serial)
        return;
    if (durationMs >= 0)
        m_durationMs = durationMs;
    m_hasVideo = m_hasVideo || hasVideo;
}

// One message at a time, the pipeline looked up afresh for each: a handler may
// run an event loop (an error box) in which this is called again, or in which
// the item is replaced.
void MediaPlayer::readBus() {
    while (m_busNotifier && m_pipeline) {
        GstMessage *message = lib().gst_bus_pop(m_pipeline->bus());
        if (!message)
            return;
        handleMessage(message);
        unrefMiniObject(message);
    }
}

void MediaPlayer::handleMessage(GstMessage *message) {
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_ASYNC_DONE:
        if (m_pipeline->isSource(message))
            transition(Event::Opened);
        break;
    case GST_MESSAGE_STATE_CHANGED:
        if (m_pipeline->isSource(message)) {
            GstState state = GST_STATE_NULL;
            lib().gst_message_parse_state_changed(message, nullptr, &state, nullptr);
            if (state >= GST_STATE_PAUSED)
                transition(Event::Opened);
        }
        break;
    case GST_MESSAGE_ELEMENT:
        if (lib().gst_is_missing_plugin_message(message)) {
            gchar *text = lib().gst_missing_plugin_message_get_description(message);
            const QString description = QString::fromUtf8(text);
            g_free(text);
            if (!description.isEmpty() && !m_missing.contains(description))
                m_missing << description;
        }
        break;
    case GST_MESSAGE_ERROR: {
        GError *error = nullptr;
        lib().gst_message_parse_error(message, &error, nullptr);
        const bool missing =
            !m_missing.isEmpty() ||
            g_error_matches(error, lib().gst_core_error_quark(), GST_CORE_ERROR_MISSING_PLUGIN) ||
            g_error_matches(error, lib().gst_stream_error_quark(),
                            GST_STREAM_ERROR_CODEC_NOT_FOUND);
        const QString detail = missing                   ? missingPlugins(m_missing)
                               : error && error->message ? QString::fromUtf8(error->message)
                                                         : QString();
        g_clear_error(&error);
        // Once opened, a failure is not reported: what played stays on the panel.
        transition(m_state == State::Opening ? Event::OpenFailed : Event::BrokeOff, detail);
        break;
    }
    case GST_MESSAGE_EOS:
        // Played to the end: the item stays open (the panel keeps its last picture)
        // but the pipeline goes, so an idle program holds no decoder, thread or
        // sound stream.
        transition(Event::Ended);
        break;
    default:
        break;
    }
}

GstSample *MediaPlayer::frameDecoded(GstSample *sample) {
    GstSample *dropped = m_frame.exchange(sample, std::memory_order_acq_rel);
    // An older one still in the slot was not taken yet: this one replaces it.
    if (!dropped)
        QMetaObject::invokeMethod(this, &MediaPlayer::presentFrame, Qt::QueuedConnection);
    return dropped;
}

void MediaPlayer::presentFrame() {
    GstSample *sample = m_frame.exchange(nullptr, std::memory_order_acq_rel);
    if (!sample)
        return;
    // Converting frames nobody can see would only cost CPU.
    const bool running = m_state == State::Opening || m_state == State::Playing;
    if (running && m_panel && m_panel->isVisible()) {
        // The panel paints the decoder's own memory, without a copy.
        if (const QImage view = mappedImage(sample); !view.isNull()) {
            m_hasVideo = true;
            m_panel->showFrame(view);
        }
    }
    unrefMiniObject(sample);
}

} // namespace pausewell::media
