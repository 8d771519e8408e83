#pragma once

#include <QString>

#include <string_view>

namespace pausewell {

// The catalogue's texts and names are UTF-8 views; widgets, paths and tests want QString.
inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace pausewell
