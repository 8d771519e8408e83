#pragma once

#include <QImage>
#include <QWidget>

namespace pausewell::media {

// The video display surface: a plain panel in the window colour that shows the
// current frame centred, scaled down to fit (keeping its aspect) when it is larger.
class VideoPanel : public QWidget {
    Q_OBJECT
public:
    explicit VideoPanel(QWidget *parent = nullptr);

    void showFrame(const QImage &frame);
    void clearFrame();
    bool hasFrame() const { return !m_frame.isNull(); }
    // The picture's own size, before any scaling to fit.
    QSize frameSize() const { return m_frame.size(); }

signals:
    // Once per new frame, after it has been painted (the stress test counts them).
    void framePainted();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_frame;
    bool m_framePending = false;
};

} // namespace pausewell::media
