// Many quick changes of item through the media layer, as the hourly reminder and a
// routine make them (a chime cut off by a chime, a chime by a video, a video by the
// next, a video by a chime), often while the item before is still being opened.
// A separate thread watches the UI thread: if it stops turning for 5 s the media
// layer has hung it, and the run fails at once with what it was doing and every
// thread's stack.
#include "Application.h"
#include "Catalogue.h"
#include "MediaFolder.h"
#include "MediaPlayer.h"
#include "PlayerOnPanel.h"
#include "SoundServerLoop.h"
#include "Threads.h"
#include "VideoPanel.h"
#include "WindowHelpers.h"

#include <QtTest>

#include <gst/gst.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace pausewell;

namespace {

// Fails the run from outside the UI thread, which may be the one that is stuck.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit) : m_limit(limit) {
        m_thread = std::thread([this] { run(); });
    }
    ~Watchdog() {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    // Called from the UI thread while it turns.
    void beat(int call) {
        m_call.store(call, std::memory_order_relaxed);
        m_beats.fetch_add(1, std::memory_order_relaxed);
    }

private:
    // Every thread's stack, to show what the UI thread waits for (when gdb is there).
    static void dumpStacks() {
        const std::string pid = std::to_string(::getpid());
        const char *argv[] = {"gdb", "-p",  pid.c_str(),           "-batch",
                              "-nx", "-ex", "thread apply all bt", nullptr};
        pid_t child = 0;
        if (::posix_spawnp(&child, "gdb", nullptr, nullptr, const_cast<char **>(argv), environ) ==
            0)
            ::waitpid(child, nullptr, 0);
    }

    void run() {
        std::unique_lock lock(m_mutex);
        auto last = m_beats.load();
        auto since = std::chrono::steady_clock::now();
        while (!m_wake.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_stop; })) {
            const auto now = std::chrono::steady_clock::now();
            if (const auto beats = m_beats.load(); beats != last) {
                last = beats;
                since = now;
            } else if (now - since >= m_limit) {
                std::fprintf(
                    stderr,
                    "FAIL: the UI thread has not turned for %lld s (at play-file call %d)\n",
                    static_cast<long long>(m_limit.count()), m_call.load());
                std::fflush(stderr);
                dumpStacks();
                std::_Exit(2);
            }
        }
    }

    const std::chrono::seconds m_limit;
    std::atomic<unsigned> m_beats{0};
    std::atomic<int> m_call{0};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace

class TestMediaStress : public QObject {
    Q_OBJECT
    MediaFolder media;

private slots:
    void quickChangesNeverHangTheUiThread() {
        // PAUSEWELL_STRESS_CALLS: a longer soak by hand.
        const int kCalls = qEnvironmentVariableIsSet("PAUSEWELL_STRESS_CALLS")
                               ? qEnvironmentVariableIntValue("PAUSEWELL_STRESS_CALLS")
                               : 2000;
        const quint32 seed = qEnvironmentVariableIsSet("PAUSEWELL_STRESS_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("PAUSEWELL_STRESS_SEED"))
                                 : quint32(QDateTime::currentMSecsSinceEpoch());
        std::printf("seed %u (set PAUSEWELL_STRESS_SEED=%u to repeat this run)\n", seed, seed);
        std::fflush(stdout);
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        std::uniform_int_distribution<int> anyVideo(0, kExerciseCount - 1);

        PlayerOnPanel onPanel;
        QVERIFY(onPanel.exposed());
        auto &[panel, player] = onPanel;
        QSignalSpy failed(&player, &media::MediaPlayer::failed);
        int painted = 0;
        connect(&panel, &media::VideoPanel::framePainted, this, [&] { ++painted; });

        Watchdog watchdog(std::chrono::seconds(5));
        // Also keeps the longest time the UI thread was away (for the log, not asserted).
        QTimer heartbeat;
        heartbeat.setTimerType(Qt::PreciseTimer);
        QElapsedTimer sinceBeat;
        sinceBeat.start();
        qint64 longestGapNs = 0;
        int call = 0;
        connect(&heartbeat, &QTimer::timeout, this, [&] {
            watchdog.beat(call);
            longestGapNs = std::max(longestGapNs, sinceBeat.nsecsElapsed());
            sinceBeat.restart();
        });
        heartbeat.start(5);

        // Chime, chime, video, video, chime, chime, ...: each of the four changes
        // in turn. The next call comes 0-50 ms later, most of them within a few
        // ms (cubed), so many land while the item before is still opening.
        QTimer next;
        next.setSingleShot(true);
        next.setTimerType(Qt::PreciseTimer);
        QString firstError;
        QEventLoop loop;
        connect(&next, &QTimer::timeout, this, [&] {
            const bool video = (call / 2) % 2 == 1;
            const QString name =
                video ? toQString(exercise(anyVideo(random)).video) : QString::fromLatin1(kChime);
            const QString error = player.playFile(name);
            if (!error.isEmpty() && firstError.isEmpty())
                firstError = error;
            if (++call == kCalls) {
                loop.quit();
                return;
            }
            const double u = unit(random);
            next.start(int(50.0 * u * u * u + 0.5));
        });
        const auto rssKb = [] {
            QFile status(QStringLiteral("/proc/self/status"));
            if (!status.open(QIODevice::ReadOnly))
                return -1;
            const QByteArray text = status.readAll();
            const qsizetype at = text.indexOf("VmRSS:");
            return at < 0 ? -1
                          : text.mid(at + 6, text.indexOf('\n', at) - at - 6)
                                .trimmed()
                                .split(' ')
                                .first()
                                .toInt();
        };
        std::printf("RSS before: %d kB\n", rssKb());
        QElapsedTimer run;
        run.start();
        next.start(0);
        loop.exec();
        QVERIFY2(firstError.isEmpty(), qPrintable(firstError));

        // The player still works: a video after the storm shows its picture.
        panel.clearFrame();
        QCOMPARE(player.playFile(toQString(exercise(anyVideo(random)).video)), QString());
        QTRY_VERIFY_WITH_TIMEOUT(panel.hasFrame() && player.hasPicture(), 10000);
        player.close();
        std::printf("RSS after: %d kB\n", rssKb());
        QVERIFY2(failed.isEmpty(),
                 failed.isEmpty() ? "" : qPrintable(failed.first().first().toString()));
        std::printf("%d play-file calls in %.1f s, %d frames painted, UI thread away for at most "
                    "%.1f ms at a time\n",
                    kCalls, double(run.elapsed()) / 1000, painted, double(longestGapNs) / 1e6);
    }

    // GStreamer 1.22's pulsesink frees its shared sound-server loop as its last
    // open sink closes, even while a property read on another sink goes through
    // it; the program then aborts in pa_threaded_mainloop_lock. While a pipeline
    // holds the loop, as each of the player's pipelines with sound does, sinks
    // opened and closed beside a reader, thousands of times, never free it.
    // Without the hold this run aborts within a second. Once the last hold is
    // released, the loop and its thread go.
    void soundLoopOutlivesEverySink() {
        if (qEnvironmentVariableIsEmpty("PULSE_SERVER"))
            QSKIP("needs the test session's sound server");
        QVERIFY(gst_init_check(nullptr, nullptr, nullptr));
        media::holdSoundServerLoop();
        QTRY_COMPARE_WITH_TIMEOUT(threadNames().count(QStringLiteral("threaded-ml")), 1, 10000);

        GstElement *reader = gst_element_factory_make("pulsesink", nullptr);
        QVERIFY(reader);
        gst_object_ref_sink(reader);

        std::atomic<bool> stop{false};
        std::atomic<int> cycles{0};
        std::thread opener([&] {
            while (!stop.load()) {
                GstElement *sink = gst_element_factory_make("pulsesink", nullptr);
                gst_object_ref_sink(sink);
                gst_element_set_state(sink, GST_STATE_READY);
                gst_element_set_state(sink, GST_STATE_NULL);
                gst_object_unref(sink);
                ++cycles;
            }
        });
        QElapsedTimer run;
        run.start();
        long reads = 0;
        while (run.elapsed() < 3000 || cycles.load() < 50) {
            gdouble volume = 0;
            g_object_get(reader, "volume", &volume, nullptr);
            ++reads;
            if (run.elapsed() > 30000)
                break; // a server too slow to open sinks: what ran is enough
        }
        stop = true;
        opener.join();
        gst_object_unref(reader);
        std::printf("%d sinks opened and closed beside %ld volume reads\n", cycles.load(), reads);

        media::releaseSoundServerLoop();
        QTRY_COMPARE_WITH_TIMEOUT(threadNames().count(QStringLiteral("threaded-ml")), 0, 10000);
    }
};

int main(int argc, char **argv) {
    pausewell::platform::prepareProcess(); // as the program does before Qt starts
    QApplication app(argc, argv);
    TestMediaStress test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mediastress.moc"
