#include "VideoPanel.h"

#include <QPainter>

namespace pausewell::media {

VideoPanel::VideoPanel(QWidget *parent) : QWidget(parent) {
    // Qt fills the panel before each paint, so a frame smaller than the panel, or
    // none at all, leaves the background colour around it.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void VideoPanel::showFrame(const QImage &frame) {
    m_frame = frame;
    m_framePending = true;
    update();
}

void VideoPanel::clearFrame() {
    if (m_frame.isNull())
        return;
    m_frame = QImage();
    m_framePending = false;
    update();
}

void VideoPanel::paintEvent(QPaintEvent *) {
    if (m_frame.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A frame that fits is shown at its own size: scaling 200x192 to 201x193
    // would only blur it, at a cost on every frame.
    const QSize scaled = m_frame.width() <= width() && m_frame.height() <= height()
                             ? m_frame.size()
                             : m_frame.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2),
                       scaled);
    painter.drawImage(target, m_frame);
    if (m_framePending) {
        m_framePending = false;
        emit framePainted();
    }
}

} // namespace pausewell::media
