#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QCoreApplication;

namespace pausewell::platform {

// The languages the program is translated into ("de", "pt_BR"), from the compiled-in
// translations.
QStringList availableLanguages();

// The translation to use for the user's locale, or "" for the program's own English.
// Reads the environment the way gettext does: LANGUAGE (a colon list, first match
// wins) unless the locale is C or POSIX, then LC_ALL, LC_MESSAGES, LANG.
QString chooseLanguage(const std::function<QString(const char *)> &environment,
                       const QStringList &available);

// Installs the translation chosen from the process environment, if any.
void installTranslation(QCoreApplication &app);

// A text in the translation chosen from the process environment, or the English
// text itself: for what is printed before the application object has its
// translation or when it cannot be made (the command line, start-up errors).
// The translation is loaded on first use, once; installTranslation then uses it too.
QString translateEarly(const char *context, const char *text);

} // namespace pausewell::platform
