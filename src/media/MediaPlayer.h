#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <atomic>

typedef struct _GstElement GstElement;
typedef struct _GstBus GstBus;
typedef struct _GstMessage GstMessage;
typedef struct _GstSample GstSample;
typedef struct _GSource GSource;

namespace pausewell::media {

class VideoPanel;

// The window's one media player: plays a sound or a video by name, at most one
// item open at a time, a video's picture routed into the display panel.
//
// Decoding runs in GStreamer's streaming threads; everything else happens on the
// UI thread: the pipeline's bus is watched from the event loop, and decoded
// pictures are handed over through a single slot that neither side ever waits on.
class MediaPlayer : public QObject {
    Q_OBJECT
public:
    explicit MediaPlayer(QObject *parent = nullptr);
    ~MediaPlayer() override;

    void setDisplay(VideoPanel *panel);

    // Set the name, open (closing whatever was open) and start playing without
    // waiting. A file that is missing, unreadable or empty fails here, at once:
    // the returned text names it and nothing is left open. An empty result means
    // the file was handed to the decoder; if the decoder cannot open it, failed()
    // follows (once) as soon as the backend says so. Failures after that, while
    // playing, are not reported.
    QString playFile(const QString &relativeName);

    // Stops and forgets whatever is open.
    void close();

    bool isOpen() const { return m_open; }
    bool hasPicture() const { return m_open && m_hasVideo; }
    // The open item's length in ms once the decoder knows it, else -1.
    qint64 duration() const { return m_open ? m_durationMs : -1; }

signals:
    // A file was opened and playback asked for (the full file name).
    void started(const QString &fileName);
    void failed(const QString &message);
    // The open item played to its end; it stays open, its last picture shown.
    void finished();

private:
    bool ensureBackend(QString *why);
    void startPending();
    void stopPipeline();
    void releasePipeline();
    void settled();
    void handleMessage(GstMessage *message);
    void reportOpenFailure(const QString &detail);
    void frameDecoded(GstSample *sample); // on a streaming thread
    void presentFrame();
    void pollBus();

    static int busWatch(GstBus *bus, GstMessage *message, void *self);

    GstElement *m_pipeline = nullptr;
    GstElement *m_videoSink = nullptr;
    GSource *m_busSource = nullptr;
    QTimer m_busPoll; // only without a GLib event loop
    // How long a closed item may take to finish opening before it is stopped anyway.
    QTimer m_settleLimit;
    // The newest decoded picture, swapped in by a streaming thread and taken by
    // the UI thread; an older one still in the slot is simply dropped.
    std::atomic<GstSample *> m_frame{nullptr};

    QPointer<VideoPanel> m_panel;
    QString m_fileName;
    bool m_open = false;
    bool m_running = false;   // the pipeline is not in NULL
    bool m_settling = false;  // still opening: on its way to PAUSED
    bool m_abandoned = false; // closed while opening: goes to NULL once it has settled
    bool m_loaded = false;    // the decoder opened the item (it played, or is ready to)
    bool m_reported = false;
    bool m_startPending = false;
    bool m_hasVideo = false;
    bool m_missingPlugin = false;
    qint64 m_durationMs = -1;
};

} // namespace pausewell::media
