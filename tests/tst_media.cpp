// Our generated media, played through the program's own media layer.
#include "Application.h"
#include "Catalogue.h"
#include "ErrorBoxWatcher.h"
#include "MediaFolder.h"
#include "MediaPlayer.h"
#include "PauseWellMain.h"
#include "PlayerOnPanel.h"
#include "Threads.h"
#include "VideoPanel.h"
#include "WindowHelpers.h"

#include <QPushButton>
#include <QtTest>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <unistd.h>

using namespace pausewell;

namespace {

// Runs this test program again as a child in the given mode, with the variables
// added to its environment; gives back what it printed, once it ended with 0.
bool runChild(const QString &mode, const QList<QPair<QString, QString>> &variables, QString *out) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PAUSEWELL_TST_MEDIA_CHILD"), mode);
    for (const auto &[name, value] : variables)
        env.insert(name, value);
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    const bool ended = child.waitForFinished(120000);
    *out = QString::fromLocal8Bit(child.readAllStandardOutput());
    return ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

// Counts what reaches the player's socket notifiers (its pipeline's bus): each
// one woke the UI thread.
class BusWakes : public QObject {
public:
    explicit BusWakes(QObject *player) : m_player(player) { qApp->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::SockAct && watched->parent() == m_player)
            ++count;
        return false;
    }

private:
    QObject *m_player;
};

} // namespace

class TestMedia : public QObject {
    Q_OBJECT
    MediaFolder media;

private slots:
    void cleanup() { media.reset(); } // some cases break the media folder
    void videosPlayInThePanel_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < kExerciseCount; ++i)
            QTest::newRow(qPrintable(videoFile(i))) << i;
    }
    void videosPlayInThePanel() {
        QFETCH(int, index);
        PlayerOnPanel onPanel;
        QVERIFY(onPanel.exposed());
        auto &[panel, player] = onPanel;
        QSignalSpy failed(&player, &media::MediaPlayer::failed);

        QCOMPARE(player.playFile(toQString(exercise(index).video)), QString());
        // The first picture can reach the panel from the streaming thread before
        // the player's own note that the item has pictures: both, in either order.
        QTRY_VERIFY_WITH_TIMEOUT(panel.hasFrame() && player.hasPicture(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(player.duration() > 0, 10000);
        QVERIFY2(player.duration() >= 20000 && player.duration() <= 28000,
                 qPrintable(QString::number(player.duration())));

        // A picture, and one that moves.
        QImage first;
        QTRY_VERIFY_WITH_TIMEOUT(colourCount(first = panel.grab().toImage()) >= 4, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(panel.grab().toImage() != first, 10000);
        QVERIFY2(failed.isEmpty(),
                 failed.isEmpty() ? "" : qPrintable(failed.first().first().toString()));

        // Closing a playing video stops its threads; the UI thread waits only for that.
        QElapsedTimer closing;
        closing.start();
        player.close();
        std::printf("closing a playing video took %.2f ms\n", double(closing.nsecsElapsed()) / 1e6);
        QVERIFY(!player.isOpen() && !panel.hasFrame());
    }

    // An item replaced (or closed) at once, while it is still being opened, as a
    // second launch's chime cuts off the hourly one or Start cuts off the chime.
    // The next item still plays, nothing is reported, and once it is closed the
    // player lets go of every streaming thread, the replaced item's too, and of
    // the sound server's loop. "Before it starts": in the same pass of the event
    // loop, before the first item's thread has started at all.
    void replacedWhileOpening_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second"); // empty: closed instead
        QTest::addColumn<bool>("beforeItStarts");
        const QString chime = QString::fromLatin1(kChime);
        const QString video = toQString(exercise(0).video);
        const QString other = toQString(exercise(1).video);
        QTest::newRow("chime by chime") << chime << chime << false;
        QTest::newRow("chime by video") << chime << video << false;
        QTest::newRow("video by video") << video << other << false;
        QTest::newRow("video by chime") << video << chime << false;
        QTest::newRow("chime closed") << chime << QString() << false;
        QTest::newRow("video closed") << video << QString() << false;
        QTest::newRow("chime by video, before it starts") << chime << video << true;
        QTest::newRow("chime closed, before it starts") << chime << QString() << true;
    }
    void replacedWhileOpening() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, beforeItStarts);
        // Threads that are neither Qt's nor the test's: the decoder's and the
        // sound's, the sound server's loop ("threaded-ml") among them.
        const auto mediaThreads = [] {
            static const QStringList ours{
                QStringLiteral("tst_media"), QStringLiteral("QXcbEventQueue"),
                QStringLiteral("QDBusConnection"), QStringLiteral("QtTest Watchdog"),
                QStringLiteral("Thread (pooled)")};
            int n = 0;
            for (const QString &name : threadNames())
                n += ours.contains(name) ? 0 : 1;
            return n;
        };
        PlayerOnPanel onPanel;
        QVERIFY(onPanel.exposed());
        auto &[panel, player] = onPanel;
        QSignalSpy failed(&player, &media::MediaPlayer::failed);
        QSignalSpy finished(&player, &media::MediaPlayer::finished);

        QCOMPARE(player.playFile(first), QString());
        // The first item is on its way: its decoder has been asked to open it.
        if (!beforeItStarts)
            QTRY_VERIFY_WITH_TIMEOUT(mediaThreads() > 0, 10000);
        if (second.isEmpty()) {
            player.close();
        } else {
            QCOMPARE(player.playFile(second), QString());
            if (second.endsWith(QLatin1String(".wav")))
                QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
            else
                QTRY_VERIFY_WITH_TIMEOUT(panel.hasFrame() && player.hasPicture(), 10000);
            player.close();
        }
        QVERIFY(!player.isOpen());
        QTRY_COMPARE_WITH_TIMEOUT(mediaThreads(), 0, 10000);
        QVERIFY2(failed.isEmpty(),
                 failed.isEmpty() ? "" : qPrintable(failed.first().first().toString()));
        QCOMPARE(finished.size(), second.endsWith(QLatin1String(".wav")) ? 1 : 0);
    }

    // Refused before any decoder is involved, each with its reason; a symlink loop
    // has the operating system's own.
    void unreadableFilesFailAtOnce_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("why");
        QTest::newRow("missing") << "missing"
                                 << "the file does not exist";
        QTest::newRow("dangling link") << "dangling"
                                       << "the file does not exist";
        QTest::newRow("symlink loop") << "loop" << qt_error_string(ELOOP);
        QTest::newRow("directory") << "directory"
                                   << "it is not a file";
        QTest::newRow("empty") << "empty"
                               << "the file is empty";
        QTest::newRow("no permission") << "unreadable" << qt_error_string(EACCES);
    }
    void unreadableFilesFailAtOnce() {
        QFETCH(QString, kind);
        QFETCH(QString, why);
        const QString name = QStringLiteral("tada.wav");
        const QString path = media.path(name);
        media.remove(name);
        if (kind == QLatin1String("dangling")) {
            QVERIFY(QFile::link(media.path(QStringLiteral("nowhere.wav")), path));
        } else if (kind == QLatin1String("loop")) {
            QVERIFY(QFile::link(media.path(QStringLiteral("loop.wav")), path));
            QVERIFY(QFile::link(path, media.path(QStringLiteral("loop.wav"))));
        } else if (kind == QLatin1String("directory")) {
            QVERIFY(QDir().mkdir(path));
        } else if (kind == QLatin1String("empty")) {
            media.write(name, QByteArray(""));
        } else if (kind == QLatin1String("unreadable")) {
            if (::geteuid() == 0)
                QSKIP("root reads any file");
            media.write(name, QByteArray(64, 'x'));
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        }

        media::MediaPlayer player;
        QSignalSpy failed(&player, &media::MediaPlayer::failed);
        QSignalSpy started(&player, &media::MediaPlayer::started);
        const QString error = player.playFile(QString::fromLatin1(kChime));
        QCOMPARE(error, QStringLiteral("Cannot open the media file \"%1\": %2")
                            .arg(QCoreApplication::applicationDirPath() +
                                     QStringLiteral("//Stretch/tada.wav"),
                                 why));
        QVERIFY(!player.isOpen());
        QTest::qWait(300);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(started.size(), 0);
    }

    // GStreamer without its plugins (none at all, or none that decodes our files),
    // or a GStreamer library that cannot be loaded: the program still comes up,
    // each failure is one clear box that names the file and what is missing, and
    // nothing crashes.
    void missingPluginsGiveOneClearBoxEach_data() {
        QTest::addColumn<QStringList>("plugins"); // linked into the plugin folder
        QTest::addColumn<bool>("brokenLibrary");  // GStreamer's own, found first
        QTest::newRow("no plugins") << QStringList() << false;
        // Enough to build the pipeline and find out what the files are, no decoders.
        QTest::newRow("no decoders")
            << QStringList{"coreelements",      "playback",     "typefindfunctions", "app",
                           "videoconvertscale", "audioconvert", "audioresample",     "autodetect",
                           "pulseaudio",        "volume"}
            << false;
        QTest::newRow("no GStreamer library") << QStringList() << true;
    }
    void missingPluginsGiveOneClearBoxEach() {
        QFETCH(QStringList, plugins);
        QFETCH(bool, brokenLibrary);
        QTemporaryDir scratch;
        const QString folder = scratch.filePath(QStringLiteral("plugins"));
        QVERIFY(QDir().mkpath(folder));
        for (const QString &plugin : plugins) {
            const QString file = QStringLiteral("libgst%1.so").arg(plugin);
            const QString installed = QStringLiteral(PAUSEWELL_GST_PLUGIN_DIR "/") + file;
            if (!QFile::exists(installed))
                QSKIP(qPrintable(installed + QStringLiteral(" is not installed")));
            QVERIFY(QFile::link(installed, folder + QLatin1Char('/') + file));
        }
        QList<QPair<QString, QString>> variables{
            {QStringLiteral("GST_PLUGIN_SYSTEM_PATH_1_0"), folder},
            {QStringLiteral("GST_PLUGIN_PATH_1_0"), scratch.filePath(QStringLiteral("none"))},
            {QStringLiteral("GST_REGISTRY_1_0"), scratch.filePath(QStringLiteral("registry"))}};
        if (brokenLibrary) {
            // An empty file where the loader looks first.
            QFile library(scratch.filePath(QStringLiteral("libgstreamer-1.0.so.0")));
            QVERIFY(library.open(QIODevice::WriteOnly));
            variables.append({QStringLiteral("LD_LIBRARY_PATH"), scratch.path()});
        }
        QString out;
        QVERIFY2(runChild(QStringLiteral("without-plugins"), variables, &out), qPrintable(out));

        const QStringList boxes = out.split(QLatin1Char('\n')).filter(QRegularExpression("^box: "));
        QCOMPARE(boxes.size(), 2);
        const QString root = QCoreApplication::applicationDirPath() + QStringLiteral("//Stretch/");
        QVERIFY2(
            boxes[0].startsWith(QStringLiteral("box: Pause WELL: Cannot open the media file \"") +
                                root + QStringLiteral("tada.wav\": ")),
            qPrintable(boxes[0]));
        QVERIFY2(boxes[1].contains(QRegularExpression(
                     QStringLiteral("Cannot open the media file \"") +
                     QRegularExpression::escape(root) + QStringLiteral("Stretch\\d\\d\\.mpg\": "))),
                 qPrintable(boxes[1]));
        // What is missing in GStreamer's words, and where Debian has it.
        for (const QString &box : boxes)
            QVERIFY2(box.contains(QRegularExpression(QStringLiteral(
                         "the GStreamer plugins that decode this kind of file are not installed "
                         "\\(missing: [^;]+; they come with gstreamer1.0-plugins-base, "
                         "gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad and "
                         "gstreamer1.0-plugins-ugly\\)$"))),
                     qPrintable(box));
        QVERIFY2(out.contains(
                     QStringLiteral("box at start: 1, window shown: 1, routine ended at 1/6: 1")),
                 qPrintable(out));
    }

    // What a person sees, read back from the display: the panel's pictures reach
    // the screen where the panel is, and a widget above the panel (as the
    // reminder's Exit button is) stays on top of them, also when it comes back
    // while a video plays.
    void screenShowsThePanelUnderWhatCoversIt() {
        QWidget window;
        window.resize(221, 213);
        media::VideoPanel panel(&window);
        panel.setGeometry(10, 10, 201, 193);
        QPushButton cover(QStringLiteral("Exit"), &window); // made later: above the panel
        cover.setGeometry(150, 180, 56, 20);
        media::MediaPlayer player;
        player.setDisplay(&panel);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, 20000));
        const auto onScreen = [&](const QRect &area) {
            return window.screen()
                ->grabWindow(window.winId(), area.x(), area.y(), area.width(), area.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        // The button's face: its rounded corners may show what is beneath.
        const QRect face = cover.geometry().adjusted(3, 3, -3, -3);
        QTRY_VERIFY(!onScreen(face).isNull());
        const QImage button = onScreen(face);
        // Polls until the picture on screen has moved on a few times; false at once
        // if the button is to be on top and its face is not what it was.
        const auto picturesMove = [&](bool buttonOnTop) {
            QImage last;
            const QDeadlineTimer stalled(10000);
            for (int changes = 0; changes < 5;) {
                if ((buttonOnTop && onScreen(face) != button) || stalled.hasExpired())
                    return false;
                const QImage now = onScreen(panel.geometry());
                changes += now != last;
                last = now;
                QTest::qWait(20);
            }
            return true;
        };
        int painted = 0;
        connect(&panel, &media::VideoPanel::framePainted, this, [&] { ++painted; });
        BusWakes busWakes(&player);

        QCOMPARE(player.playFile(toQString(exercise(0).video)), QString());
        QVERIFY(picturesMove(true));

        // Nothing above it: the screen shows the panel's picture, where Qt would paint it.
        cover.hide();
        const auto panelShown = [&] {
            return onScreen(panel.geometry()) ==
                   panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        QTRY_VERIFY_WITH_TIMEOUT(onScreen(face) != button && panelShown(), 10000);
        painted = busWakes.count = 0;
        QVERIFY(picturesMove(false));
        std::printf("pictures painted by the UI thread while nothing covered the panel: %d\n",
                    painted);
        // Nor does the pipeline's bus wake it while the video plays on.
        QCOMPARE(busWakes.count, 0);

        // The button back over a playing video.
        cover.show();
        QTRY_COMPARE(onScreen(face), button);
        QVERIFY(picturesMove(true));
    }

    // A window whose pixels have an alpha channel (32 bits deep) cannot take
    // the pictures as they are: they go through Qt, and the video still shows.
    void windowWithAlphaStillShowsTheVideo() {
        QWidget window;
        window.setAttribute(Qt::WA_TranslucentBackground);
        window.resize(201, 193);
        media::VideoPanel panel(&window);
        panel.resize(201, 193);
        media::MediaPlayer player;
        player.setDisplay(&panel);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, 20000));
        if (window.windowHandle()->format().alphaBufferSize() <= 0)
            QSKIP("the display has no window format with alpha");
        int painted = 0;
        connect(&panel, &media::VideoPanel::framePainted, this, [&] { ++painted; });

        QCOMPARE(player.playFile(toQString(exercise(0).video)), QString());
        QTRY_VERIFY_WITH_TIMEOUT(painted >= 10, 10000);
        const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
        QVERIFY(colourCount(shown) >= 4);
    }

    // A video far larger than the panel (a user's replacement for one of ours):
    // the pipeline scales it, so every frame handed over fits the panel, keeps
    // its shape, and still shows a picture.
    void oversizedVideoIsScaledToThePanel() {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty())
            QSKIP("needs ffmpeg, whose test source draws the video");
        const QString name = QStringLiteral("Oversized.mpg");
        QProcess make;
        make.setProcessChannelMode(QProcess::ForwardedChannels);
        make.start(ffmpeg, {"-hide_banner", "-loglevel", "error", "-nostdin", "-y", "-f", "lavfi",
                            "-i", "testsrc=size=3840x2160:rate=25:duration=2", "-c:v", "mpeg1video",
                            "-q:v", "10", "-f", "mpeg", media.path(name)});
        QVERIFY(make.waitForFinished(300000));
        QCOMPARE(make.exitCode(), 0);

        PlayerOnPanel onPanel;
        QVERIFY(onPanel.exposed());
        auto &[panel, player] = onPanel;
        QSignalSpy failed(&player, &media::MediaPlayer::failed);
        // Frames may be drawn without the UI thread: the newest one is looked at
        // while the video plays.
        QList<QSize> sizes;
        const auto sample = [&] {
            if (panel.hasFrame())
                sizes << panel.frameSize();
            return sizes.size() >= 10;
        };

        QCOMPARE(player.playFile(QStringLiteral("\\Stretch\\") + name), QString());
        QTRY_VERIFY_WITH_TIMEOUT(sample(), 20000);
        QVERIFY(player.hasPicture());
        QVERIFY(colourCount(panel.grab().toImage()) >= 4);
        for (const QSize &size : std::as_const(sizes)) {
            QVERIFY2(size.width() <= panel.width() && size.height() <= panel.height(),
                     qPrintable(QStringLiteral("a %1x%2 frame for a %3x%4 panel")
                                    .arg(size.width())
                                    .arg(size.height())
                                    .arg(panel.width())
                                    .arg(panel.height())));
            // As large as fits, 16:9 as drawn.
            QVERIFY2(size.width() >= panel.width() - 1 &&
                         std::abs(double(size.width()) / size.height() - 16.0 / 9.0) < 0.03,
                     qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
        }
        QVERIFY2(failed.isEmpty(),
                 failed.isEmpty() ? "" : qPrintable(failed.first().first().toString()));
    }

    // Our own videos take the short pipeline (one streaming thread, none of
    // playbin's queues); any other program stream goes to playbin as before: one
    // with a sound track plays with it, and one with our header and nothing
    // playable behind it fails once, with its box, instead of hanging the trial.
    void programStreamsOtherThanOursGoToPlaybin_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("playbin"); // playbin's queue threads while it plays
        QTest::newRow("ours") << "ours" << false;
        QTest::newRow("with a sound track") << "sound" << true;
        QTest::newRow("our header, then noise") << "noise" << true;
    }
    void programStreamsOtherThanOursGoToPlaybin() {
        QFETCH(QString, kind);
        QFETCH(bool, playbin);
        const QString ours = videoFile(0);
        QString name = ours;
        if (kind == QLatin1String("sound")) {
            const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
            if (ffmpeg.isEmpty())
                QSKIP("needs ffmpeg to make a video with sound");
            name = QStringLiteral("WithSound.mpg");
            QProcess make;
            make.setProcessChannelMode(QProcess::ForwardedChannels);
            make.start(ffmpeg, {"-hide_banner",
                                "-loglevel",
                                "error",
                                "-nostdin",
                                "-y",
                                "-f",
                                "lavfi",
                                "-i",
                                "testsrc=size=200x192:rate=25:duration=4",
                                "-f",
                                "lavfi",
                                "-i",
                                "sine=frequency=440:duration=4",
                                "-c:v",
                                "mpeg1video",
                                "-c:a",
                                "mp2",
                                "-f",
                                "mpeg",
                                media.path(name)});
            QVERIFY(make.waitForFinished(120000));
            QCOMPARE(make.exitCode(), 0);
        } else if (kind == QLatin1String("noise")) {
            QFile original(QStringLiteral(PAUSEWELL_MEDIA_DIR "/") + ours);
            QVERIFY(original.open(QIODevice::ReadOnly));
            name = QStringLiteral("Noise.mpg");
            media.write(name, original.read(64) + QByteArray(256 * 1024, '\x5a'));
        }
        const auto queueThreads = [] {
            return int(
                threadNames().filter(QRegularExpression(QStringLiteral("^multiqueue"))).size());
        };

        PlayerOnPanel onPanel;
        QVERIFY(onPanel.exposed());
        auto &[panel, player] = onPanel;
        QSignalSpy failed(&player, &media::MediaPlayer::failed);
        QCOMPARE(player.playFile(QStringLiteral("\\Stretch\\") + name), QString());
        if (kind == QLatin1String("noise")) {
            QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 20000);
            const QString box = failed.first().first().toString();
            QVERIFY2(box.startsWith(QStringLiteral("Cannot open the media file \"")) &&
                         box.contains(QStringLiteral("//Stretch/Noise.mpg\": ")),
                     qPrintable(box));
            QVERIFY(!player.isOpen());
            QTest::qWait(500);
            QCOMPARE(failed.size(), 1);
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(panel.hasFrame() && player.hasPicture(), 10000);
        QImage first;
        QTRY_VERIFY_WITH_TIMEOUT(colourCount(first = panel.grab().toImage()) >= 4, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(panel.grab().toImage() != first, 10000);
        QCOMPARE(queueThreads() > 0, playbin);
        QVERIFY2(failed.isEmpty(),
                 failed.isEmpty() ? "" : qPrintable(failed.first().first().toString()));
    }

    // The bus is watched through its descriptor, so the player works under Qt's
    // own event dispatcher as well as GLib's.
    void playsWithoutGlibEventLoop() {
        QString out;
        QVERIFY2(runChild(QStringLiteral("plain-dispatcher"),
                          {{QStringLiteral("QT_NO_GLIB"), QStringLiteral("1")}}, &out),
                 qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral(
                     "GLib dispatcher: 0, chime finished: 1, video shown: 1, failures: 0")),
                 qPrintable(out));
    }

    void chimeIsHeardAndNeverClips() {
        if (QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty() ||
            qEnvironmentVariableIsEmpty("PULSE_SERVER"))
            QSKIP("needs the test session's null audio sink");
        QTemporaryDir dir;
        const QString wav = dir.filePath(QStringLiteral("heard.wav"));
        QProcess rec;
        rec.start(QStringLiteral("parec"),
                  {QStringLiteral("--device=nullsink.monitor"), QStringLiteral("--file-format=wav"),
                   QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                   QStringLiteral("--channels=1"), wav});
        QVERIFY(rec.waitForStarted());
        // 16-bit mono at 44.1 kHz after a 44-byte header.
        const auto recorded = [&] { return QFileInfo(wav).size() - 44; };
        const qint64 tenthOfASecond = 4410 * 2;
        // Recording, not just started: what it records from here on is in the file.
        QTRY_VERIFY_WITH_TIMEOUT(recorded() >= tenthOfASecond, 10000);

        media::MediaPlayer player;
        QSignalSpy failed(&player, &media::MediaPlayer::failed);
        QCOMPARE(player.playFile(QString::fromLatin1(kChime)), QString());
        QVERIFY(!player.hasPicture());
        QSignalSpy finished(&player, &media::MediaPlayer::finished);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        QVERIFY(player.isOpen()); // played to the end, still open
        // The sound's tail, still on its way through the server, is recorded too.
        const qint64 atEnd = recorded();
        QTRY_VERIFY_WITH_TIMEOUT(recorded() >= atEnd + 3 * tenthOfASecond, 10000);
        rec.terminate();
        QVERIFY(rec.waitForFinished(5000));
        QCOMPARE(failed.size(), 0);

        QFile f(wav);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.size() > 44 + 44100); // at least half a second of sound
        const auto *samples = reinterpret_cast<const qint16 *>(bytes.constData() + 44);
        const qsizetype n = (bytes.size() - 44) / 2;
        double sum = 0;
        int peak = 0;
        for (qsizetype i = 0; i < n; ++i) {
            sum += double(samples[i]) * samples[i];
            peak = qMax(peak, qAbs(int(samples[i])));
        }
        const double rms = std::sqrt(sum / double(n)) / 32768.0;
        QVERIFY2(rms > 0.01, qPrintable(QStringLiteral("rms %1").arg(rms))); // silence is ~0
        QVERIFY2(peak < 32767, qPrintable(QStringLiteral("peak %1").arg(peak)));
    }
};

// The child run of missingPluginsGiveOneClearBoxEach: the real window, started on a
// system whose GStreamer lacks plugins. Prints each box and whether the window
// came up and the routine ended at its first position.
int runWithoutPlugins() {
    ErrorBoxWatcher boxes;
    TPauseWELLMainForm form(quickTimings());
    QSignalSpy ended(&form, &TPauseWELLMainForm::routineEnded);
    form.show();
    const bool boxAtStart = QTest::qWaitFor([&] { return !boxes.boxes.isEmpty(); }, 20000);
    const bool shown = QTest::qWaitForWindowExposed(&form);
    form.cxButton3Click();
    const bool routineEnded = QTest::qWaitFor([&] { return !ended.isEmpty(); }, 20000);
    QTest::qWait(500); // a second report of either failure would show up here
    for (const ErrorBoxWatcher::Box &box : boxes.boxes)
        std::printf("box: %s: %s\n", qPrintable(box.title), qPrintable(box.text));
    std::printf("box at start: %d, window shown: %d, routine ended at %s: %d\n", boxAtStart, shown,
                qPrintable(parts(form).StaticText1->text()),
                routineEnded && !ended.first().first().toBool());
    return 0;
}

// The child run of playsWithoutGlibEventLoop: the chime to its end and a video's
// first picture, under whatever event dispatcher Qt chose.
int runOnPlainDispatcher() {
    const bool glib = QAbstractEventDispatcher::instance()->inherits("QEventDispatcherGlib");
    PlayerOnPanel onPanel;
    onPanel.exposed();
    auto &[panel, player] = onPanel;
    QSignalSpy failed(&player, &media::MediaPlayer::failed);
    QSignalSpy finished(&player, &media::MediaPlayer::finished);
    player.playFile(QString::fromLatin1(kChime));
    const bool chimed = QTest::qWaitFor([&] { return !finished.isEmpty(); }, 20000);
    player.playFile(toQString(exercise(0).video));
    const bool shown = QTest::qWaitFor([&] { return panel.hasFrame(); }, 20000);
    std::printf("GLib dispatcher: %d, chime finished: %d, video shown: %d, failures: %d\n", glib,
                chimed, shown, int(failed.size()));
    return 0;
}

int main(int argc, char **argv) {
    platform::prepareProcess(); // the process settings the program makes before Qt starts
    QApplication app(argc, argv);
    const QString child = qEnvironmentVariable("PAUSEWELL_TST_MEDIA_CHILD");
    if (child == QLatin1String("without-plugins"))
        return runWithoutPlugins();
    if (child == QLatin1String("plain-dispatcher"))
        return runOnPlainDispatcher();
    TestMedia test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_media.moc"
