// pausewell-mediagen: draws and synthesises every media file the program ships, so the build
// needs nothing but this source and Debian's ffmpeg.

#include "Catalogue.h"
#include "Chime.h"
#include "ContactSheet.h"
#include "Encoder.h"
#include "Exercises.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Only reports the problem; the caller still chooses the exit code.
void fail(const QString &message) {
    std::fprintf(stderr, "pausewell-mediagen: %s\n", qPrintable(message));
}

} // namespace

int main(int argc, char **argv) {
    // Runs inside the build, where there may be no display; it never shows a window, and the
    // contact sheet's fonts work offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pausewell-mediagen"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes the chime and exercise videos."));
    parser.addHelpOption();
    const QCommandLineOption outOpt({"o", "out"}, "Folder to write the media into.", "dir");
    const QCommandLineOption ffmpegOpt("ffmpeg", "ffmpeg executable.", "path", "ffmpeg");
    const QCommandLineOption jobsOpt("jobs", "Videos encoded at once.", "n", "2");
    const QCommandLineOption onlyOpt("only", "Write just this file (may repeat).", "file");
    const QCommandLineOption sheetOpt("contact-sheet", "Write a review sheet PNG instead.", "png");
    parser.addOptions({outOpt, ffmpegOpt, jobsOpt, onlyOpt, sheetOpt});
    parser.process(app);

    // Contact-sheet mode returns before --out is checked and writes no media.
    if (parser.isSet(sheetOpt)) {
        if (!mediagen::writeContactSheet(parser.value(sheetOpt))) {
            fail(QStringLiteral("cannot write %1").arg(parser.value(sheetOpt)));
            return 1;
        }
        return 0;
    }
    if (!parser.isSet(outOpt)) {
        fail(QStringLiteral("--out is required"));
        // Exit code 2 marks a usage error, while write failures return 1.
        return 2;
    }
    const QDir out(parser.value(outOpt));
    if (!QDir().mkpath(out.path())) {
        fail(QStringLiteral("cannot create %1").arg(out.path()));
        return 1;
    }
    const QStringList only = parser.values(onlyOpt);
    // With no --only given, every file is wanted; otherwise names must match exactly.
    const auto wanted = [&](const QString &file) { return only.isEmpty() || only.contains(file); };

    // The chime is written on the main thread before any video encoding starts.
    if (wanted(QStringLiteral("tada.wav")) &&
        !mediagen::writeWav(out.filePath(QStringLiteral("tada.wav")), mediagen::synthesiseChime(),
                            mediagen::kSampleRate)) {
        fail(QStringLiteral("cannot write tada.wav"));
        return 1;
    }

    struct Job {
        QString file;
        const mediagen::Clip *clip;
    };
    std::vector<Job> jobs;
    for (const pausewell::Exercise &e : pausewell::catalogue()) {
        const QString file = QString::fromUtf8(e.fileName());
        const mediagen::Clip *clip = mediagen::clipFor(e.fileName());
        // Every catalogue entry must have a clip, even one not selected by --only, so a missing
        // animation fails the whole run.
        if (!clip) {
            fail(QStringLiteral("no animation for %1").arg(file));
            return 1;
        }
        if (wanted(file))
            jobs.push_back({file, clip});
    }

    const QString ffmpeg = parser.value(ffmpegOpt);
    // The worker count is clamped to 1..8; a non-numeric value converts to 0 and becomes 1.
    const int workers = std::max(1, std::min(parser.value(jobsOpt).toInt(), 8));
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex errLock;
    const auto work = [&] {
        // The shared atomic counter hands each job index to exactly one thread. After a failure,
        // threads take no new jobs but finish the one they are encoding.
        for (std::size_t i = next++; i < jobs.size() && !failed; i = next++) {
            const QString error =
                mediagen::encodeClip(ffmpeg, *jobs[i].clip, out.filePath(jobs[i].file));
            if (!error.isEmpty()) {
                // The lock keeps messages from different threads from interleaving on stderr.
                const std::lock_guard lock(errLock);
                fail(error);
                failed = true;
            }
        }
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < workers; ++i)
        threads.emplace_back(work);
    for (std::thread &t : threads)
        t.join();
    return failed ? 1 : 0;
}
