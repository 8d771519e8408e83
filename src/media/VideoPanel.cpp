#include "VideoPanel.h"

#include "WindowPixels.h"

#include <QPaintEvent>
#include <QPainter>

namespace pausewell::media {
namespace {

// What moves, shows, hides or covers the panel within its window, or gives the
// window a new native one.
bool changesTarget(QEvent::Type type) {
    switch (type) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ZOrderChange:
    case QEvent::ParentChange:
    case QEvent::WinIdChange:
    case QEvent::ScreenChangeInternal:
        return true;
    default:
        return false;
    }
}

} // namespace

VideoPanel::VideoPanel(QWidget *parent) : QWidget(parent) {
    // Opaque: paintEvent covers every pixel (the frame, the panel's colour around
    // it), so a new frame repaints the panel alone, each pixel once.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setBackgroundRole(QPalette::Base);
    connect(m_frames.get(), &PanelFrames::drawnLate, this,
            [this] { window()->update(QRect(mapTo(window(), QPoint()), size())); });
}

void VideoPanel::showFrame(const QImage &frame) {
    m_frames->store(frame);
    m_framePending = true;
    update();
}

void VideoPanel::clearFrame() {
    if (!hasFrame())
        return;
    m_frames->store(QImage());
    m_framePending = false;
    update();
}

bool VideoPanel::event(QEvent *event) {
    const bool done = QWidget::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::ParentChange)
        watchWhatMayCover();
    if (changesTarget(event->type()))
        refreshTarget();
    return done;
}

bool VideoPanel::eventFilter(QObject *watched, QEvent *event) {
    if (changesTarget(event->type()))
        refreshTarget();
    return QWidget::eventFilter(watched, event);
}

// The widgets above the panel within its window (later siblings of it and of
// its ancestors), and the ancestors, which carry it.
void VideoPanel::watchWhatMayCover() {
    for (QWidget *level = this; !level->isWindow(); level = level->parentWidget()) {
        QWidget *parent = level->parentWidget();
        parent->installEventFilter(this);
        const QObjectList &siblings = parent->children();
        for (qsizetype i = siblings.indexOf(level) + 1; i < siblings.size(); ++i)
            if (siblings[i]->isWidgetType())
                siblings[i]->installEventFilter(this);
    }
}

bool VideoPanel::covered() const {
    for (const QWidget *level = this; !level->isWindow(); level = level->parentWidget()) {
        const QWidget *parent = level->parentWidget();
        const QRect panel(mapTo(parent, QPoint()), size());
        const QObjectList &siblings = parent->children();
        for (qsizetype i = siblings.indexOf(level) + 1; i < siblings.size(); ++i) {
            const auto *sibling = qobject_cast<const QWidget *>(siblings[i]);
            if (sibling && !sibling->isWindow() && !sibling->isHidden() &&
                sibling->geometry().intersects(panel))
                return true;
        }
    }
    return false;
}

// Pictures are drawn straight onto the window only while every pixel of the
// panel shows them; otherwise they go through Qt, which paints what covers it.
void VideoPanel::refreshTarget() {
    const quint32 window = isVisible() && !covered() ? platform::drawableWindow(this) : 0;
    m_frames->setTarget(window, QRect(mapTo(this->window(), QPoint()), size()));
}

void VideoPanel::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    const QBrush background = palette().brush(backgroundRole());
    const QImage frame = m_frames->newest();
    if (frame.isNull()) {
        painter.fillRect(event->rect(), background);
        return;
    }
    // A frame that fits is shown at its own size: scaling 200x192 to 201x193
    // would only blur it, at a cost on every frame.
    const bool fits = frame.width() <= width() && frame.height() <= height();
    const QSize scaled = fits ? frame.size() : frame.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2),
                       scaled);
    for (const QRect &around : QRegion(event->rect()).subtracted(target))
        painter.fillRect(around, background);
    if (fits) {
        painter.drawImage(target.topLeft(), frame);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, frame);
    }
    if (m_framePending) {
        m_framePending = false;
        emit framePainted();
    }
}

} // namespace pausewell::media
