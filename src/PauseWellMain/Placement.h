#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace pausewell {

inline constexpr int kCornerRight = 20;
inline constexpr int kCornerBottom = 40;

// The window's top-left corner when it sits in the screen's bottom-right corner,
// inset by the margins above; logical pixels throughout.
constexpr QPoint cornerPosition(const QRect &screen, const QSize &window) {
    return {screen.x() + screen.width() - window.width() - kCornerRight,
            screen.y() + screen.height() - window.height() - kCornerBottom};
}

// The corner position moved up and left only as far as needed to keep the window
// inside the area the desktop's panels leave free. An empty area (none known)
// changes nothing.
constexpr QPoint keptInside(const QPoint &position, const QSize &window, const QRect &area) {
    if (area.isEmpty())
        return position;
    const int right = area.x() + area.width() - window.width();
    const int bottom = area.y() + area.height() - window.height();
    return {position.x() < right ? position.x() : right,
            position.y() < bottom ? position.y() : bottom};
}

// Where the window sits on a screen with that geometry and free area.
constexpr QPoint windowPosition(const QRect &screen, const QRect &available, const QSize &window) {
    return keptInside(cornerPosition(screen, window), window, available);
}

} // namespace pausewell
