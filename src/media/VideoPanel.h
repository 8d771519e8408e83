#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include <memory>
#include <mutex>

namespace pausewell::media {

// Where a streaming thread may draw a panel's pictures itself, straight onto
// its window: while the panel shows and nothing of the window covers it.
struct DrawTarget {
    quint32 window = 0; // 0: pictures go through the UI thread
    QRect area;         // the panel, in the window's coordinates
    quint64 generation = 0;
};

// What a panel shares with the streaming threads: its newest picture (which
// the panel paints when Qt repaints it) and where pictures may be drawn.
class PanelFrames : public QObject {
    Q_OBJECT
public:
    void store(QImage image) {
        const std::lock_guard guard(m_lock);
        std::swap(m_image, image);
    } // the picture replaced goes here, outside the lock
    QImage newest() const {
        const std::lock_guard guard(m_lock);
        return m_image;
    }
    DrawTarget target() const {
        const std::lock_guard guard(m_lock);
        return m_target;
    }
    // True if a picture drawn for that target may still be on show.
    bool stillTarget(quint64 generation) const {
        const std::lock_guard guard(m_lock);
        return m_target.generation == generation;
    }
    void setTarget(quint32 window, const QRect &area) {
        const std::lock_guard guard(m_lock);
        if (window == m_target.window && area == m_target.area)
            return;
        m_target = {window, area, m_target.generation + 1};
    }

signals:
    // From a streaming thread: what it drew may have landed after the panel
    // stopped being a target (covered, or its item closed), so the window
    // repaints the panel's area.
    void drawnLate();

private:
    mutable std::mutex m_lock;
    QImage m_image;
    DrawTarget m_target;
};

// The video display surface: a plain panel in the window colour that shows the
// current frame centred, scaled down to fit (keeping its aspect) when it is larger.
class VideoPanel : public QWidget {
    Q_OBJECT
public:
    explicit VideoPanel(QWidget *parent = nullptr);

    void showFrame(const QImage &frame);
    void clearFrame();
    bool hasFrame() const { return !m_frames->newest().isNull(); }
    // The picture's own size, before any scaling to fit.
    QSize frameSize() const { return m_frames->newest().size(); }
    std::shared_ptr<PanelFrames> frames() const { return m_frames; }

signals:
    // Once per new frame painted by the UI thread (the stress test counts them).
    void framePainted();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchWhatMayCover();
    bool covered() const;
    void refreshTarget();

    const std::shared_ptr<PanelFrames> m_frames = std::make_shared<PanelFrames>();
    bool m_framePending = false;
};

} // namespace pausewell::media
