#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class QSocketNotifier;
typedef struct _GstMessage GstMessage;
typedef struct _GstSample GstSample;

namespace pausewell::media {

class VideoPanel;
class Pipeline;
struct Teardowns;

// The window's one media player: plays a sound or a video by name, at most one
// item open at a time, a video's picture routed into the display panel.
//
// The UI thread only asks. Each item gets a pipeline of its own, driven by a
// thread of its own that makes every GStreamer state change, so neither a
// streaming thread nor a sound server that does not answer can hold up the UI.
// The UI thread reads the pipeline's bus when its descriptor says there is a
// message. A streaming thread draws decoded pictures onto the panel's window
// itself while the panel is a target for that (see VideoPanel); otherwise the
// UI thread takes them from a single slot that neither side ever waits on.
class MediaPlayer : public QObject {
    Q_OBJECT
public:
    explicit MediaPlayer(QObject *parent = nullptr);
    // Waits a bounded time for the pipelines still stopping, then leaves them.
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

    bool isOpen() const { return m_state != State::Closed; }
    bool hasPicture() const { return isOpen() && m_hasVideo; }
    // The open item's length in ms once the decoder knows it, else -1.
    qint64 duration() const { return isOpen() ? m_durationMs : -1; }

signals:
    // A file was opened and playback asked for (the full file name).
    void started(const QString &fileName);
    void failed(const QString &message);
    // The open item played to its end; it stays open, its last picture shown.
    void finished();

private:
    friend class Pipeline;

    enum class State {
        Closed,  // nothing open
        Opening, // handed to the decoder, which has not opened it yet
        Playing, // opened: pictures and sound on their way
        Done,    // played to its end, or broke off while playing: still open, the
                 // last picture kept, its pipeline gone
    };
    enum class Event { Play, Opened, Ended, BrokeOff, OpenFailed, Close };
    // The one place the state changes; stopping or starting a pipeline and the
    // signals follow from the change.
    void transition(Event event, const QString &detail = {});

    // From the item's pipeline thread, queued to this one; stale ones are ignored.
    void pipelineBuilt(quint64 serial);
    void pipelineFailed(quint64 serial, const QString &detail);
    void pipelineProbed(quint64 serial, qint64 durationMs, bool hasVideo);
    // On a streaming thread: puts the picture in the slot, returns the one it replaced.
    GstSample *frameDecoded(GstSample *sample);

    void readBus();
    void handleMessage(GstMessage *message);
    void presentFrame();

    State m_state = State::Closed;
    std::shared_ptr<Teardowns> m_teardowns;
    // The open item's pipeline while it plays (Opening and Playing).
    std::shared_ptr<Pipeline> m_pipeline;
    QSocketNotifier *m_busNotifier = nullptr;
    // The newest decoded picture, swapped in by a streaming thread and taken by
    // the UI thread; an older one still in the slot is simply dropped.
    std::atomic<GstSample *> m_frame{nullptr};

    QPointer<VideoPanel> m_panel;
    QString m_fileName;
    QStringList m_missing; // what the decoder found missing, described for people
    bool m_hasVideo = false;
    qint64 m_durationMs = -1;
};

} // namespace pausewell::media
