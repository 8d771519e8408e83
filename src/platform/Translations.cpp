#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTranslator>

namespace pausewell::platform {
namespace {

constexpr char kTranslationDir[] = ":/i18n";
constexpr char kPrefix[] = "pausewell_";

// "de_DE.UTF-8@euro" -> "de_DE".
QString localeName(QString value) {
    const qsizetype cut = value.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (cut >= 0)
        value.truncate(cut);
    return value;
}

bool isPlainLocale(const QString &name) {
    return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX");
}

// One entry of the user's list: a translation, English (the program's own
// language, which also ends the search), or no match.
enum class Match { Translation, English, None };

Match matchEntry(const QString &name, const QStringList &available, QString *found) {
    if (isPlainLocale(name) || name == QLatin1String("en") || name.startsWith(QLatin1String("en_")))
        return Match::English;
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    if (available.contains(name)) {
        *found = name;
        return Match::Translation;
    }
    if (available.contains(language)) {
        *found = language;
        return Match::Translation;
    }
    // Portuguese without Brazil: the Brazilian translation reads well in Portugal
    // too, and better than English.
    for (const QString &candidate : available) {
        if (candidate.startsWith(language + QLatin1Char('_'))) {
            *found = candidate;
            return Match::Translation;
        }
    }
    return Match::None;
}

// The user's translation, or null for English; loaded at the first call. It lives
// as long as the process: it may be needed before the application object exists
// and while it is being made.
QTranslator *userTranslator() {
    static QTranslator *const translator = []() -> QTranslator * {
        const QString language = chooseLanguage(
            [](const char *name) { return qEnvironmentVariable(name); }, availableLanguages());
        if (language.isEmpty())
            return nullptr;
        auto *loaded = new QTranslator;
        if (loaded->load(QString::fromLatin1(kPrefix) + language,
                         QString::fromLatin1(kTranslationDir)))
            return loaded;
        delete loaded;
        return nullptr;
    }();
    return translator;
}

} // namespace

QStringList availableLanguages() {
    QStringList languages;
    const QStringList files = QDir(QString::fromLatin1(kTranslationDir))
                                  .entryList({QStringLiteral("pausewell_*.qm")}, QDir::Files);
    for (const QString &file : files)
        languages << file.mid(qsizetype(sizeof kPrefix - 1)).chopped(3);
    return languages;
}

QString chooseLanguage(const std::function<QString(const char *)> &environment,
                       const QStringList &available) {
    QString locale;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment(name);
        if (!locale.isEmpty())
            break;
    }
    locale = localeName(locale);
    if (isPlainLocale(locale))
        return {}; // gettext ignores LANGUAGE under the C locale, and so do we

    QStringList wanted = environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    wanted << locale;
    for (const QString &entry : std::as_const(wanted)) {
        QString found;
        switch (matchEntry(localeName(entry), available, &found)) {
        case Match::Translation:
            return found;
        case Match::English:
            return {};
        case Match::None:
            break;
        }
    }
    return {};
}

void installTranslation(QCoreApplication &app) {
    if (QTranslator *translator = userTranslator())
        app.installTranslator(translator);
}

QString translateEarly(const char *context, const char *text) {
    const QTranslator *translator = userTranslator();
    const QString translated = translator ? translator->translate(context, text) : QString();
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

} // namespace pausewell::platform
