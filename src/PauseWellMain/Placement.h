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

} // namespace pausewell
