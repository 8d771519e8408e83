#include "VideoPanel.h"

#include <QPaintEvent>
#include <QPainter>

namespace pausewell::media {

VideoPanel::VideoPanel(QWidget *parent) : QWidget(parent) {
    // Opaque: paintEvent covers every pixel (the frame, the panel's colour around
    // it), so a new frame repaints the panel alone, each pixel once.
    setAttribute(Qt::WA_OpaquePaintEvent);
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

void VideoPanel::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    const QBrush background = palette().brush(backgroundRole());
    if (m_frame.isNull()) {
        painter.fillRect(event->rect(), background);
        return;
    }
    // A frame that fits is shown at its own size: scaling 200x192 to 201x193
    // would only blur it, at a cost on every frame.
    const bool fits = m_frame.width() <= width() && m_frame.height() <= height();
    const QSize scaled = fits ? m_frame.size() : m_frame.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2),
                       scaled);
    for (const QRect &around : QRegion(event->rect()).subtracted(target))
        painter.fillRect(around, background);
    if (fits) {
        painter.drawImage(target.topLeft(), m_frame);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_frame);
    }
    if (m_framePending) {
        m_framePending = false;
        emit framePainted();
    }
}

} // namespace pausewell::media
