// Rules that need no window: placement, error text, media names, labels, links, catalogue,
// the command line and the per-user autostart switch.
#include "Catalogue.h"
#include "CommandLine.h"
#include "DesktopIdentity.h"
#include "ErrorBox.h"
#include "MediaPath.h"
#include "Placement.h"
#include "QtText.h"
#include "WebLink.h"
#include "Widgets.h"

#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>

using namespace pausewell;
using platform::Command;

namespace {

// Reads the whole file byte for byte; a path that cannot be opened yields an empty string, which
// is the "before" text when no file exists yet.
std::string readAll(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates the parent folders first so a file can be placed under config/autostart, which does not
// exist in a fresh temporary directory.
void writeFile(const std::filesystem::path &path, const std::string &text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace

class TestUnits : public QObject {
    Q_OBJECT
private slots:
    // Every row fits the same rule: x is the screen's right edge minus the width minus 20, and y
    // is its bottom minus the height minus 40. For 1024x768 that gives 1024-449-20 = 555 and
    // 768-250-40 = 478; an origin at 1280 moves x to 1835.
    void placement_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("1024x768") << QRect(0, 0, 1024, 768) << QPoint(555, 478);
        QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << QPoint(1451, 790);
        // A device pixel ratio of 2 halves the logical screen; the rule is the same.
        QTest::newRow("1024x768 at ratio 2") << QRect(0, 0, 512, 384) << QPoint(43, 94);
        QTest::newRow("primary screen not at origin")
            << QRect(1280, 0, 1024, 768) << QPoint(1835, 478);
    }
    void placement() {
        QFETCH(QRect, screen);
        QFETCH(QPoint, expected);
        QCOMPARE(cornerPosition(screen, QSize(449, 250)), expected);
    }

    // The corner rule first, then up or left only as far as the panels require.
    void placementBesidePanels_data() {
        // A work area that would cut into the window moves it just enough for its edge to meet the
        // work area's edge. A 720-high area gives 720-250 = 470. A 738-high area already clears
        // 478+250 = 728, so nothing moves. A null rect keeps the corner position.
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("no panel") << QRect(0, 0, 1024, 768) << QPoint(555, 478);
        QTest::newRow("work area unknown") << QRect() << QPoint(555, 478);
        QTest::newRow("48 px bottom panel") << QRect(0, 0, 1024, 720) << QPoint(555, 470);
        QTest::newRow("panel within the margin") << QRect(0, 0, 1024, 738) << QPoint(555, 478);
        QTest::newRow("48 px right panel") << QRect(0, 0, 976, 768) << QPoint(527, 478);
        QTest::newRow("panels right and bottom") << QRect(0, 0, 964, 700) << QPoint(515, 450);
        QTest::newRow("top and left panels change nothing")
            << QRect(60, 48, 964, 720) << QPoint(555, 478);
    }
    void placementBesidePanels() {
        QFETCH(QRect, available);
        QFETCH(QPoint, expected);
        QCOMPARE(windowPosition(QRect(0, 0, 1024, 768), available, QSize(449, 250)), expected);
    }

    // The rows show a full stop being added only when the last character's code sorts after '.',
    // as with letters, digits, '/' and 'é'. A stop, ')', ',' or a space leaves the text alone, and
    // empty text stays empty.
    void errorText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("letter") << "Cannot open x"
                                << "Cannot open x.";
        QTest::newRow("already a stop") << "Done."
                                        << "Done.";
        QTest::newRow("digit sorts after '.'") << "code 5"
                                               << "code 5.";
        QTest::newRow("bracket sorts before '.'") << "(see above)"
                                                  << "(see above)";
        QTest::newRow("comma sorts before '.'") << "a,"
                                                << "a,";
        QTest::newRow("slash sorts after '.'") << "in /tmp/"
                                               << "in /tmp/.";
        QTest::newRow("space sorts before '.'") << "trailing "
                                                << "trailing ";
        QTest::newRow("non-ASCII last")
            << QString::fromUtf8("caf\xc3\xa9") << QString::fromUtf8("caf\xc3\xa9.");
    }
    void errorText() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(platform::errorBoxText(message), shown);
    }

    // Backslashes become slashes and the result is appended to the root unchanged, so a root
    // ending in '/' gives a double slash; spaces in the root are kept.
    void mediaName_data() {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("full");
        QTest::newRow("chime") << "/opt/pw/"
                               << "\\Stretch\\tada.wav"
                               << "/opt/pw//Stretch/tada.wav";
        QTest::newRow("video") << "/home/a b/"
                               << "\\Stretch\\Stretch28.mpg"
                               << "/home/a b//Stretch/Stretch28.mpg";
    }
    void mediaName() {
        QFETCH(QString, root);
        QFETCH(QString, relative);
        QFETCH(QString, full);
        QCOMPARE(media::mediaFullName(root, relative), full);
    }

    // "&&" becomes one '&' and a lone '&' is dropped. In "a&&&b" the first pair yields '&' and the
    // third '&' is dropped, giving "a&b".
    void labelText_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "Trunk Twist,"
                               << "Trunk Twist,";
        QTest::newRow("escaped ampersand") << "Elbow && Finger Extension,"
                                           << "Elbow & Finger Extension,";
        QTest::newRow("accelerator") << "&Start"
                                     << "Start";
        QTest::newRow("three") << "a&&&b"
                               << "a&b";
    }
    void labelText() {
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QCOMPARE(labelDisplayText(caption), shown);
    }

    void webAddress_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("followed");
        QTest::newRow("https") << "https://pausewell.org/" << true;
        QTest::newRow("http with path") << "http://example.com/a?b=c" << true;
        QTest::newRow("upper-case scheme") << "HTTPS://example.com" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank") << "   " << false;
        QTest::newRow("no scheme") << "www.example.com" << false;
        QTest::newRow("local path") << "/usr/bin/xterm" << false;
        QTest::newRow("file url") << "file:///etc/passwd" << false;
        QTest::newRow("other scheme") << "javascript:alert(1)" << false;
        QTest::newRow("no host") << "https://" << false;
        QTest::newRow("surrounding blanks") << " https://example.com" << false;
    }
    void webAddress() {
        QFETCH(QString, text);
        QFETCH(bool, followed);
        QCOMPARE(platform::isWebAddress(text), followed);
    }

    void catalogue() {
        // The catalogue holds exactly 17 entries, and each video name appears only once (the set
        // size equals the count).
        QCOMPARE(int(pausewell::catalogue().size()), kExerciseCount);
        QCOMPARE(kExerciseCount, 17);
        QSet<QString> videos;
        for (const Exercise &e : pausewell::catalogue()) {
            QVERIFY(e.title.ends_with(','));
            QVERIFY(e.video.starts_with("\\Stretch\\Stretch") && e.video.ends_with(".mpg"));
            videos.insert(toQString(e.video));
        }
        QCOMPARE(videos.size(), kExerciseCount);
        // Titles keep the doubled ampersand as written; labelDisplayText turns it into one '&' for
        // display.
        QCOMPARE(exercise(12).title, std::string_view("Elbow && Finger Extension,"));
        QCOMPARE(exercise(16).video, std::string_view("\\Stretch\\Stretch28.mpg"));
        // Indexes are checked: one past the end and -1 both throw std::out_of_range.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, exercise(17));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, exercise(-1));
    }

    // The build and the package learn the media files from this list: it names the
    // chime and every catalogue video, each once, and nothing else.
    void mediaListMatchesCatalogue() {
        // The list is read from the path PAUSEWELL_MEDIA_LIST expands to.
        QFile file(QStringLiteral(PAUSEWELL_MEDIA_LIST));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QStringList listed;
        // Blank lines and lines starting with '#' are skipped. Every other line counts as one file
        // name.
        for (const QByteArray &line : file.readAll().split('\n'))
            if (!line.isEmpty() && !line.startsWith('#'))
                listed << QString::fromUtf8(line);
        QStringList expected{toQString(mediaFileName(kChime))};
        for (const Exercise &e : pausewell::catalogue())
            expected << toQString(e.fileName());
        // Both lists are sorted, so order does not matter, but a name listed twice still makes the
        // lists differ.
        listed.sort();
        expected.sort();
        QCOMPARE(listed, expected);
    }
    // GNU conventions: --help and --version win as soon as they are read, anything
    // unknown or stray is an error that names it.
    void commandLine_data() {
        // The Command is carried in an int column and compared as int in commandLine.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("error");
        // A row with no error text expects an empty error string.
        const auto row = [](const char *name, QStringList args, Command command,
                            const char *error = "") {
            QTest::newRow(name) << args << int(command) << QString::fromUtf8(error);
        };
        row("nothing", {}, Command::Run);
        row("end of options only", {"--"}, Command::Run);
        row("help", {"--help"}, Command::Help);
        row("version", {"--version"}, Command::Version);
        row("autostart", {"--autostart"}, Command::Autostart);
        row("no-autostart", {"--no-autostart"}, Command::NoAutostart);
        row("same switch twice", {"--autostart", "--autostart"}, Command::Autostart);
        row("help wins when read first", {"--help", "--bogus"}, Command::Help);
        row("help after a switch", {"--no-autostart", "--version"}, Command::Version);
        row("error read before help", {"--bogus", "--help"}, Command::Error,
            "unrecognized option '--bogus'");
        row("unknown with a value", {"--bogus=1"}, Command::Error,
            "unrecognized option '--bogus=1'");
        row("no abbreviations", {"--hel"}, Command::Error, "unrecognized option '--hel'");
        row("short option", {"-h"}, Command::Error, "invalid option -- 'h'");
        row("stray argument", {"file"}, Command::Error, "extra operand 'file'");
        row("lone dash", {"-"}, Command::Error, "extra operand '-'");
        row("empty argument", {""}, Command::Error, "extra operand ''");
        row("option after --", {"--", "--help"}, Command::Error, "extra operand '--help'");
        row("value for a flag", {"--help=yes"}, Command::Error,
            "option '--help' doesn't allow an argument");
        row("both switches", {"--autostart", "--no-autostart"}, Command::Error,
            "--autostart and --no-autostart cannot be used together");
    }
    void commandLine() {
        QFETCH(QStringList, args);
        QFETCH(int, command);
        QFETCH(QString, error);
        // The vector holds only the arguments, with no program name: the "stray argument" row
        // shows the first element is itself treated as an operand.
        std::vector<std::string> argv;
        for (const QString &arg : args)
            argv.push_back(arg.toStdString());
        const platform::CommandLine line = platform::parseCommandLine(argv);
        QCOMPARE(int(line.command), command);
        QCOMPARE(QString::fromStdString(line.error), error);
    }

    // The switch only ever writes or removes its own file; anything else in its
    // place is the user's and stays exactly as it was.
    void autostartSwitch_data() {
        // Each name picks the file's state before the switch runs (see the branches in
        // autostartSwitch). "blocked" puts a plain file where the autostart folder belongs.
        QTest::addColumn<QString>("before"); // "none", "ours", "edited", "link", "blocked"
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("after"); // "none", "ours", "unchanged"
        QTest::addColumn<QString>("says");
        // With on false our text is written; with on true our file is removed. Any file that is
        // not exactly ours gives exit code 1, and the file is left untouched.
        QTest::newRow("off: written") << "none" << false << 0 << "ours"
                                      << "wrote";
        QTest::newRow("off: already off") << "ours" << false << 0 << "ours"
                                          << "already";
        QTest::newRow("off: a user's file is kept") << "edited" << false << 1 << "unchanged"
                                                    << "not the file";
        QTest::newRow("off: folder cannot be made") << "blocked" << false << 1 << "none"
                                                    << "cannot create";
        QTest::newRow("on: removed") << "ours" << true << 0 << "none"
                                     << "removed";
        QTest::newRow("on: already on") << "none" << true << 0 << "none"
                                        << "already";
        QTest::newRow("on: a user's file is kept") << "edited" << true << 1 << "unchanged"
                                                   << "not the file";
        QTest::newRow("on: a link to our text is kept") << "link" << true << 1 << "unchanged"
                                                        << "not the file";
    }
    void autostartSwitch() {
        QFETCH(QString, before);
        QFETCH(bool, on);
        QFETCH(int, exitCode);
        QFETCH(QString, after);
        QFETCH(QString, says);
        namespace fs = std::filesystem;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // QTemporaryDir removes this tree when the test returns, so every row starts empty.
        const fs::path config = dir.path().toStdString();
        const fs::path file = config / "autostart" / "org.example.PauseWell.desktop";
        const std::string ours = platform::autostartOverrideText();
        // Our text with one more line: a user who copied it and added to it.
        const std::string edited = ours + "Comment=mine\n";
        if (before == "ours")
            writeFile(file, ours);
        else if (before == "edited")
            writeFile(file, edited);
        else if (before == "link") {
            writeFile(config / "elsewhere.desktop", ours);
            fs::create_directories(file.parent_path());
            // The autostart entry is a symbolic link to a file holding exactly our text; the
            // expected outcome still treats it as not ours.
            fs::create_symlink(config / "elsewhere.desktop", file);
        } else if (before == "blocked")
            writeFile(config / "autostart", "a file where the folder should be\n");
        // The text is captured before the switch so the "unchanged" rows can compare byte for byte
        // afterwards.
        const std::string beforeText = readAll(file);

        const platform::Outcome outcome = platform::switchAutostart(on, file);
        QCOMPARE(outcome.exitCode, exitCode);
        // A success must speak on out and a failure on err, and the other stream must stay empty.
        const std::string &message = exitCode == 0 ? outcome.out : outcome.err;
        QVERIFY2(message.find(says.toStdString()) != std::string::npos, message.c_str());
        QVERIFY((exitCode == 0 ? outcome.err : outcome.out).empty());
        // symlink_status is used so that a leftover link, even one pointing nowhere, still counts
        // as existing.
        if (after == "none")
            QVERIFY(!fs::exists(fs::symlink_status(file)));
        else if (after == "ours")
            QCOMPARE(readAll(file), ours);
        else {
            QCOMPARE(readAll(file), beforeText);
            // A kept file must also keep its kind: a link stays a link, and a regular file stays
            // regular.
            QCOMPARE(fs::is_symlink(file), before == "link");
        }
        // In no row may a sibling named with ".new" appended be left behind.
        QVERIFY(!fs::exists(file.string() + ".new"));
    }

    // XDG_CONFIG_HOME when absolute, else ~/.config; nothing when neither is known.
    void autostartPath_data() {
        QTest::addColumn<QByteArray>("configHome");
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QString>("expected");
        // Each expected path ends in /autostart/ followed by the application id and ".desktop".
        const QString name = "/autostart/" + platform::applicationId() + ".desktop";
        QTest::newRow("config home") << QByteArray("/c") << QByteArray("/h") << "/c" + name;
        QTest::newRow("unset") << QByteArray() << QByteArray("/h") << "/h/.config" + name;
        QTest::newRow("relative is ignored")
            << QByteArray("c") << QByteArray("/h") << "/h/.config" + name;
        QTest::newRow("no home") << QByteArray() << QByteArray() << QString();
    }
    void autostartPath() {
        QFETCH(QByteArray, configHome);
        QFETCH(QByteArray, home);
        QFETCH(QString, expected);
        // A variable that is unset is saved as a null QByteArray, so the restore below unsets it
        // again.
        const auto saved = [](const char *name) {
            return qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray();
        };
        const QByteArray savedConfig = saved("XDG_CONFIG_HOME"), savedHome = saved("HOME");
        // Null means unset, which lets one row leave XDG_CONFIG_HOME or HOME absent altogether.
        const auto set = [](const char *name, const QByteArray &value) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        };
        set("XDG_CONFIG_HOME", configHome);
        set("HOME", home);
        // The result is taken, and both variables are restored, before comparing; a failed
        // QCOMPARE returns at once and would otherwise leave the environment changed for later
        // tests.
        const QString got = QString::fromStdString(platform::autostartOverridePath().string());
        set("XDG_CONFIG_HOME", savedConfig);
        set("HOME", savedHome);
        QCOMPARE(got, expected);
    }
};

// Runs the tests under a QCoreApplication, with no GUI application object.
QTEST_GUILESS_MAIN(TestUnits)
#include "tst_units.moc"
