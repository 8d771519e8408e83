#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <string_view>

namespace pausewell {

// The catalogue's texts and names are UTF-8 views; widgets, paths and tests want QString.
inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A catalogue text in the user's language: the texts are marked for translation
// where they are written (QT_TRANSLATE_NOOP) and translated where they are shown.
inline QString translated(const char *context, std::string_view text) {
    const QByteArray source(text.data(), qsizetype(text.size()));
    return QCoreApplication::translate(context, source.constData());
}

} // namespace pausewell
