// The program in the user's language: which translation a locale gets, every
// translated text whole in the real window's boxes (no scrolling, nothing cut), and
// the command line's texts in the language as a GNU program prints them.
#include "CommandLine.h"
#include "DesktopIdentity.h"
#include "MediaPlayer.h"
#include "PauseWellMain.h"
#include "Translations.h"
#include "WindowHelpers.h"

#include "WindowFixture.h"

#include <QProcess>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTranslator>
#include <QtTest>

#include <filesystem>
#include <map>

using namespace pausewell;

namespace {

// Why the text box's text is not shown whole, or "" when it is.
QString overflow(QPlainTextEdit *memo) {
    // A scroll bar showing on either axis is reported first, since it already means the reader
    // must scroll to see the whole text.
    if (memo->verticalScrollBar()->isVisible() || memo->horizontalScrollBar()->isVisible())
        return QStringLiteral("a scroll bar shows");
    // With no bar showing, a range above zero still means the view can scroll; the message counts
    // that range in lines, so a maximum of 2 is reported as two lines out of view.
    if (memo->verticalScrollBar()->maximum() > 0)
        return QStringLiteral("it scrolls by %1 line(s)").arg(memo->verticalScrollBar()->maximum());
    // A cursor moved past the last character marks where the last line of the text is laid out.
    QTextCursor end(memo->document());
    end.movePosition(QTextCursor::End);
    // cursorRect gives that line's rectangle in viewport coordinates, so it can be set directly
    // against the viewport's height.
    const QRect last = memo->cursorRect(end);
    // Even without scrolling, the last line can be cut at the bottom edge. bottom() is inclusive:
    // in a 100 px viewport the rows are 0 to 99, so a line whose bottom is 100 fails. The message
    // adds 1 to give the end row after the line.
    if (last.bottom() >= memo->viewport()->height())
        return QStringLiteral("its last line ends at y=%1, the box is %2 px high")
            .arg(last.bottom() + 1)
            .arg(memo->viewport()->height());
    // An empty string means the whole text is visible; callers treat it as "no fault".
    return {};
}

// Why a button's text does not fit on its face, or "".
QString overflow(QPushButton *button) {
    // The margin comes from the button's own style, so the check follows whatever style the window
    // runs under.
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    // The needed width is the text's advance in the button's font plus the style margin. For
    // example, 70 px of text with a 6 px margin needs 76 px.
    const int needed = button->fontMetrics().horizontalAdvance(button->text()) + margin;
    // The comparison is strict, so a text that exactly fills the face still counts as fitting.
    if (needed > button->width())
        return QStringLiteral("\"%1\" needs %2 px, the button is %3 px wide")
            .arg(button->text())
            .arg(needed)
            .arg(button->width());
    return {};
}

// The command line's texts through the given translator.
platform::Translate translateWith(const QTranslator &translator) {
    // The lambda holds a reference to the translator, so the translator must stay alive for as
    // long as the returned function is called. Each caller here keeps it as a local in the same
    // scope.
    return [&translator](const char *context, const char *text) {
        const QString translated = translator.translate(context, text);
        // QTranslator gives an empty string when it has no entry, and the source text is then
        // used. A translator with nothing loaded therefore yields the English texts unchanged.
        return translated.isEmpty() ? std::string(text) : translated.toStdString();
    };
}

// Why the text is not laid out as a GNU program's --help is, or "".
QString helpLayoutFault(const std::string &text) {
    // A trailing newline leaves an empty last element after the split; it passes the width check
    // like any short line.
    const QStringList lines = QString::fromStdString(text).split(QLatin1Char('\n'));
    // Width is measured as QString size, that is, in UTF-16 code units, against the 79-column
    // limit.
    for (const QString &line : lines)
        if (line.size() > 79)
            return QStringLiteral("%1 columns: %2").arg(line.size()).arg(line);
    // The text must end in a newline but not in two: "a\n" passes, while "a" and "a\n\n" fail.
    if (!text.ends_with('\n') || text.ends_with("\n\n"))
        return QStringLiteral("it does not end in exactly one newline");
    return {};
}

} // namespace

// The member m_widestEnglishTitle carries a value from one data row of textsFit to the next. The
// rest of each test's setup and teardown goes through the fixture's beginTest and endTest.
class TestTranslations : public WindowFixture {
    Q_OBJECT

    // The widest exercise title in English: a translated one may be as wide.
    int m_widestEnglishTitle = 0;

private slots:
    // QtTest calls init before, and cleanup after, every test function and every data row.
    void init() { beginTest(); }
    void cleanup() { endTest(); }

    // Each row lists environment variables as space-separated NAME=value pairs, together with the
    // language code chooseLanguage should return.
    void languageFromEnvironment_data() {
        QTest::addColumn<QString>("environment"); // NAME=value ...
        QTest::addColumn<QString>("expected");    // "" is the program's own English
        QTest::newRow("nothing set") << ""
                                     << "";
        QTest::newRow("C") << "LANG=C"
                           << "";
        QTest::newRow("C.UTF-8") << "LANG=C.UTF-8"
                                 << "";
        QTest::newRow("POSIX") << "LC_ALL=POSIX"
                               << "";
        QTest::newRow("English") << "LANG=en_US.UTF-8"
                                 << "";
        QTest::newRow("German") << "LANG=de_DE.UTF-8"
                                << "de";
        QTest::newRow("Austrian German") << "LANG=de_AT.UTF-8@euro"
                                         << "de";
        QTest::newRow("LANGUAGE first match wins") << "LANGUAGE=fr:de LANG=de_DE.UTF-8"
                                                   << "fr";
        QTest::newRow("LANGUAGE skips what is missing") << "LANGUAGE=xx:sv:it LANG=de_DE.UTF-8"
                                                        << "it";
        // en_GB comes before de in LANGUAGE, so the program's own English is chosen and the result
        // is empty.
        QTest::newRow("LANGUAGE English before German") << "LANGUAGE=en_GB:de LANG=de_DE.UTF-8"
                                                        << "";
        // Under LANG=C the LANGUAGE list is not consulted, so de is not picked.
        QTest::newRow("LANGUAGE ignored under C") << "LANGUAGE=de LANG=C"
                                                  << "";
        QTest::newRow("LC_ALL over LANG") << "LC_ALL=fr_FR.UTF-8 LANG=de_DE.UTF-8"
                                          << "fr";
        QTest::newRow("LC_MESSAGES over LANG") << "LC_MESSAGES=es_ES.UTF-8 LANG=de_DE.UTF-8"
                                               << "es";
        // LC_ALL=C outranks LC_MESSAGES, so the Spanish setting is ignored.
        QTest::newRow("LC_ALL over LC_MESSAGES") << "LC_ALL=C LC_MESSAGES=es_ES.UTF-8"
                                                 << "";
        QTest::newRow("Brazilian Portuguese") << "LANG=pt_BR.UTF-8"
                                              << "pt_BR";
        // There is no pt_PT entry among the available languages, and pt_PT is expected to get
        // pt_BR.
        QTest::newRow("Portuguese: the Brazilian translation") << "LANG=pt_PT.UTF-8"
                                                               << "pt_BR";
        QTest::newRow("LANGUAGE pt") << "LANGUAGE=pt LANG=en_US.UTF-8"
                                     << "pt_BR";
        QTest::newRow("Czech") << "LANG=cs_CZ.UTF-8"
                               << "cs";
        QTest::newRow("unknown") << "LANG=xx_YY.UTF-8"
                                 << "";
        // An unknown first entry in LANGUAGE is passed over, and the next one, de, is chosen.
        QTest::newRow("unknown then German") << "LANGUAGE=xx_YY:de LANG=xx_YY"
                                             << "de";
    }
    void languageFromEnvironment() {
        QFETCH(QString, environment);
        QFETCH(QString, expected);
        std::map<QString, QString> variables;
        // section(…, 1) with no end index keeps everything after the first '=', so a value that
        // itself contains '=' stays whole.
        for (const QString &pair : environment.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            variables[pair.section(QLatin1Char('='), 0, 0)] = pair.section(QLatin1Char('='), 1);
        // The lookup returns a null QString for any variable the row does not set.
        const auto lookup = [&](const char *name) {
            const auto it = variables.find(QString::fromLatin1(name));
            return it == variables.end() ? QString() : it->second;
        };
        // The choice itself, for the full set of languages whatever this build holds.
        const QStringList available{"cs", "de", "es", "fr", "it", "nl", "pl", "pt_BR"};
        // A fixed list is passed rather than the build's languages, so every row can be checked
        // whichever translations were compiled.
        QCOMPARE(platform::chooseLanguage(lookup, available), expected);
    }

    void everyLanguageCompiledIn() {
        // PAUSEWELL_LANGUAGES is a space-separated list fixed at build time. Both lists are
        // sorted, so only their contents are compared, not their order.
        QStringList built = QStringLiteral(PAUSEWELL_LANGUAGES).split(QLatin1Char(' '));
        built.sort();
        QStringList available = platform::availableLanguages();
        available.sort();
        QCOMPARE(available, built);
    }

    // The window shows the exercise and the player reports its errors in the
    // language installed, not only the layout's own texts.
    void shownInTheLanguage() {
        // The German translation is installed application-wide before the form is built, so the
        // form picks up the translated texts.
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/pausewell_de")));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        TPauseWELLMainForm form(quickTimings());
        // The spy is created before the routine starts, so the first exerciseShown emission is not
        // missed.
        QSignalSpy shown(&form, &TPauseWELLMainForm::exerciseShown);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const WindowParts p = parts(form);
        QCOMPARE(p.cxButton1->text(), QStringLiteral("Später"));
        p.cxButton3->click();
        QVERIFY(shown.wait());
        // Argument 1 of exerciseShown is the exercise index; argument 0 is the position.
        const Exercise &entry = exercise(shown.last().at(1).toInt());
        const QString instructions = translated("Exercise", entry.instructions);
        // This guards against passing on an entry whose German text equals the English one.
        QVERIFY(instructions != toQString(entry.instructions));
        QCOMPARE(p.cxMemo1->toPlainText(), instructions);
        QCOMPARE(p.cxLabel1->text(), labelDisplayText(translated("Exercise", entry.title)));
        QVERIFY(p.cxLabel1->text() != labelDisplayText(toQString(entry.title)));
        form.close();

        // Removing the chime from the test media directory makes playFile fail, so the wording of
        // its returned error can be checked in German.
        media.remove(QStringLiteral("tada.wav"));
        media::MediaPlayer player;
        const QString error = player.playFile(QString::fromLatin1(kChime));
        QVERIFY2(error.startsWith(QStringLiteral("Die Mediendatei „")) &&
                     error.endsWith(QStringLiteral(": die Datei existiert nicht")),
                 qPrintable(error));
    }

    // The command line as a user runs it: the options' texts and errors follow the
    // locale as the window does, and stay the program's own English under C.
    void commandLineInTheLanguage_data() {
        QTest::addColumn<QString>("environment"); // NAME=value ...
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("language"); // "" for English
        QTest::addColumn<int>("exitCode");
        QTest::newRow("--help, LANGUAGE=de")
            << "LANGUAGE=de LANG=en_US.UTF-8" << QStringList{"--help"} << "de" << 0;
        QTest::newRow("--help, LANG=de_DE")
            << "LANG=de_DE.UTF-8" << QStringList{"--help"} << "de" << 0;
        // LANGUAGE=de must have no effect under LANG=C, so the output stays English.
        QTest::newRow("--help, LANG=C") << "LANGUAGE=de LANG=C" << QStringList{"--help"} << "" << 0;
        QTest::newRow("--help, POSIX")
            << "LANGUAGE=de LC_ALL=POSIX LANG=de_DE.UTF-8" << QStringList{"--help"} << "" << 0;
        QTest::newRow("--help, English") << "LANG=en_GB.UTF-8" << QStringList{"--help"} << "" << 0;
        QTest::newRow("--version, French")
            << "LANG=fr_FR.UTF-8" << QStringList{"--version"} << "fr" << 0;
        QTest::newRow("--version, C") << "LANG=C.UTF-8" << QStringList{"--version"} << "" << 0;
        QTest::newRow("unknown option, German")
            << "LANGUAGE=de LANG=de_DE.UTF-8" << QStringList{"--bogus"} << "de" << 2;
        QTest::newRow("unknown option, C")
            << "LANGUAGE=de LANG=C" << QStringList{"--bogus"} << "" << 2;
        QTest::newRow("stray argument, Czech")
            << "LANG=cs_CZ.UTF-8" << QStringList{"now"} << "cs" << 2;
    }
    // The real binary's output is compared with what the library functions produce from the same
    // translation file.
    void commandLineInTheLanguage() {
        QFETCH(QString, environment);
        QFETCH(QStringList, args);
        QFETCH(QString, language);
        QFETCH(int, exitCode);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Locale variables and DISPLAY are removed, so only the row's own variables reach the
        // child process.
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "DISPLAY"})
            env.remove(QString::fromLatin1(name));
        for (const QString &pair : environment.split(QLatin1Char(' ')))
            env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        QProcess program;
        program.setProcessEnvironment(env);
        // PAUSEWELL_BIN_DIR is a build-time macro naming the directory of the built program.
        program.start(QStringLiteral(PAUSEWELL_BIN_DIR "/pausewell"), args);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), exitCode);

        // What the texts are in that language, straight from its translation.
        QTranslator translator;
        if (!language.isEmpty())
            QVERIFY(translator.load(QStringLiteral(":/i18n/pausewell_") + language));
        // English rows pass a default-constructed Translate instead of a translator-backed one.
        const platform::Translate translate =
            language.isEmpty() ? platform::Translate{} : translateWith(translator);
        std::string out, err;
        std::vector<std::string> argv;
        for (const QString &arg : args)
            argv.push_back(arg.toStdString());
        // The expected output is rebuilt from the parse result: help and version texts go to
        // stdout, and anything else is an error on stderr, led by the program name and followed by
        // the try-help hint.
        const platform::CommandLine line = platform::parseCommandLine(argv, translate);
        if (line.command == platform::Command::Help)
            out = platform::usageText(translate);
        else if (line.command == platform::Command::Version)
            out = platform::versionText(translate);
        else
            err = "pausewell: " + line.error + "\n" + platform::tryHelpText(translate);
        QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), QString::fromStdString(out));
        QCOMPARE(QString::fromUtf8(program.readAllStandardError()), QString::fromStdString(err));
        // Fixed German wording is checked here, so the comparison above cannot pass with both
        // sides left untranslated.
        if (language == QLatin1String("de") && line.command == platform::Command::Help)
            QVERIFY(out.starts_with("Aufruf: pausewell [OPTION]\n"));
        if (language == QLatin1String("de") && line.command == platform::Command::Error)
            QCOMPARE(QString::fromStdString(err),
                     QStringLiteral("pausewell: nicht erkannte Option „--bogus“\n"
                                    "„pausewell --help“ liefert weitere Informationen.\n"));
    }

    // Every language's --help and --version as a GNU program's: translated, lines of
    // at most 79 columns, and every option, file, variable, exit code and address
    // exactly as in English; the messages keep what they name.
    void commandLineTexts_data() {
        // The null string row stands for English; one more row is added for each compiled-in
        // language.
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        for (const QString &language : platform::availableLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void commandLineTexts() {
        QFETCH(QString, language);
        QTranslator translator;
        if (!language.isEmpty())
            QVERIFY(translator.load(QStringLiteral(":/i18n/pausewell_") + language));
        // English goes through translateWith too, using an empty translator, which falls back to
        // the source texts.
        const platform::Translate translate = translateWith(translator);
        const std::string usage = platform::usageText(translate);
        const std::string version = platform::versionText(translate);
        for (const std::string *text : {&usage, &version}) {
            const QString fault = helpLayoutFault(*text);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
        // A translated language must change both texts, or its translation file would not be in
        // use.
        if (!language.isEmpty()) {
            QVERIFY(usage != platform::usageText());
            QVERIFY(version != platform::versionText());
        }
        const std::string english = platform::usageText();
        // The home page is the tail of the English usage text from its last '<' to the end,
        // trailing newline included.
        const std::string homePage = english.substr(english.rfind('<'));
        const std::string file =
            "$XDG_CONFIG_HOME/autostart/" + platform::applicationId().toStdString() + ".desktop\n";
        // Each option is matched with its leading newline and exact padding, so translations must
        // keep the option column aligned as in English.
        for (const std::string &kept :
             {std::string("\n      --no-autostart  "), std::string("\n      --autostart     "),
              std::string("\n      --help          "), std::string("\n      --version       "),
              std::string("\n") + file, std::string("~/.config"), homePage})
            QVERIFY2(usage.find(kept) != std::string::npos, kept.c_str());
        // The name, version and copyright holder stay as they are.
        const std::string englishVersion = platform::versionText();
        // named is the index just past the second newline. For "a\nb\nc", the newlines sit at 1
        // and 3, so named is 4 and the prefix "a\nb\n" must be kept unchanged.
        const std::size_t named = englishVersion.find('\n', englishVersion.find('\n') + 1) + 1;
        QVERIFY(version.starts_with(englishVersion.substr(0, named)));

        // The error must quote the option exactly as given, "=1" included.
        const std::string error = platform::parseCommandLine({"--bogus=1"}, translate).error;
        QVERIFY2(error.find("--bogus=1") != std::string::npos, error.c_str());
        QVERIFY(platform::tryHelpText(translate).find("pausewell --help") != std::string::npos);

        // The switch's messages name the file, in the language.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const std::filesystem::path path =
            std::filesystem::path(dir.path().toStdString()) / "autostart" / "x.desktop";
        // Each state is set twice: the first call changes the file and the second finds it already
        // so; both calls must exit 0.
        for (bool on : {false, false, true, true}) {
            const platform::Outcome outcome = platform::switchAutostart(on, path, translate);
            QCOMPARE(outcome.exitCode, 0);
            QVERIFY2(outcome.out.find(path.string()) != std::string::npos, outcome.out.c_str());
            // Only English messages may start with the English phrases, so a translated message
            // that still opens in English fails.
            QCOMPARE(outcome.out.starts_with("Pause WELL will") ||
                         outcome.out.starts_with("Pause WELL already"),
                     language.isEmpty());
        }
    }

    // The rows are English first and then each built language, in that order, which textsFit
    // relies on.
    void textsFit_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        for (const QString &language : platform::availableLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    // Introduction in the idle layout, each instruction in the routine's narrow
    // box, each title beside the video, each button's text on its face.
    void textsFit() {
        QFETCH(QString, language);
        QTranslator translator;
        // The translator is installed before the form is constructed, so the idle texts come out
        // translated.
        if (!language.isEmpty()) {
            QVERIFY(translator.load(QStringLiteral(":/i18n/pausewell_") + language));
            QVERIFY(QCoreApplication::installTranslator(&translator));
        }
        TPauseWELLMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const WindowParts p = parts(form);
        // The idle introduction is expected to begin with "Working" in English; a translated one
        // must not.
        if (!language.isEmpty())
            QVERIFY2(!p.cxMemo1->toPlainText().startsWith(QLatin1String("Working")),
                     "the introduction is not translated");

        // Faults are collected rather than failing at the first one, so a single run reports every
        // text that does not fit.
        QStringList faults;
        const QString intro = overflow(p.cxMemo1);
        if (!intro.isEmpty())
            faults << QStringLiteral("introduction: ") + intro;
        for (QPushButton *button : {p.cxButton1, p.cxButton2, p.cxButton3, p.cxButton4}) {
            const QString why = overflow(button);
            if (!why.isEmpty())
                faults << button->objectName() + QStringLiteral(": ") + why;
        }

        // The routine's layout, as Start makes it.
        p.cxMemo1->resize(kRoutineTextWidth, p.cxMemo1->height());
        // The room for a title runs from the label's left edge to the video panel's left edge.
        const int titleRoom = p.Panel1->x() - p.cxLabel1->x();
        for (int i = 0; i < kExerciseCount; ++i) {
            const Exercise &entry = exercise(i);
            p.cxMemo1->setPlainText(translated("Exercise", entry.instructions));
            const QString why = overflow(p.cxMemo1);
            if (!why.isEmpty())
                faults << QStringLiteral("instructions of \"%1\": %2")
                              .arg(toQString(entry.title), why);

            p.cxLabel1->setText(labelDisplayText(translated("Exercise", entry.title)));
            // adjustSize makes the label as wide as its text, so its width measures the title.
            p.cxLabel1->adjustSize();
            const int width = p.cxLabel1->width();
            // The English row runs first and records its widest title; a translated title may be
            // as wide as that or as the room, whichever is larger. If a language row runs on its
            // own, the recorded width is 0 and only the room applies.
            if (language.isEmpty())
                m_widestEnglishTitle = std::max(m_widestEnglishTitle, width);
            else if (width > std::max(titleRoom, m_widestEnglishTitle))
                faults << QStringLiteral("title \"%1\" is %2 px wide, room for %3")
                              .arg(p.cxLabel1->text())
                              .arg(width)
                              .arg(std::max(titleRoom, m_widestEnglishTitle));
        }
        // All collected faults are joined one per line into the failure message.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }
};

// QTEST_MAIN supplies main, which creates the application object and runs every slot of
// TestTranslations.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
