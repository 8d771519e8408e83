// Pause WELL: the entry. One copy per user; a second launch asks the running copy
// to come forward and ends.
#include "Application.h"
#include "CommandLine.h"
#include "DesktopIdentity.h"
#include "PauseWellMain.h"
#include "SingleInstance.h"
#include "Translations.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#ifndef PAUSEWELL_TIME_DIVISOR
#define PAUSEWELL_TIME_DIVISOR 1
#endif
// A test build may also set a duration on its own, in ms; 0 leaves it to the divisor.
#ifndef PAUSEWELL_POSITION_MS
#define PAUSEWELL_POSITION_MS 0
#endif
#ifndef PAUSEWELL_PAUSE_MS
#define PAUSEWELL_PAUSE_MS 0
#endif
#ifndef PAUSEWELL_PERIOD_MS
#define PAUSEWELL_PERIOD_MS 0
#endif

namespace {

constexpr int duration(int setMs, int standardMs) {
    return setMs > 0 ? setMs : standardMs / PAUSEWELL_TIME_DIVISOR;
}

pausewell::Timings programTimings() {
    // Test builds of this file shorten the durations; the product keeps the standard ones.
    const pausewell::Timings standard;
    return {duration(PAUSEWELL_POSITION_MS, standard.positionMs),
            duration(PAUSEWELL_PAUSE_MS, standard.reminderPauseMs),
            duration(PAUSEWELL_PERIOD_MS, standard.reminderPeriodMs)};
}

} // namespace

int main(int argc, char **argv) {
    using namespace pausewell;

    // An option is carried out and ends here, before anything below: it needs no
    // display and never reaches a running copy. Its texts are in the user's
    // language; the translation is loaded only when a text is needed.
    if (argc > 1) {
        const platform::Translate translate = [](const char *context, const char *text) {
            return platform::translateEarly(context, text).toStdString();
        };
        const platform::CommandLine line =
            platform::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), translate);
        if (line.command != platform::Command::Run)
            return platform::runCommand(line, translate);
    }

    // From here on a termination signal ends the program with 0,
    // however early it comes.
    platform::catchTerminationSignals();

    if (!platform::claimInstance())
        return 0; // another copy runs, and has been asked to come forward

    platform::prepareProcess();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        const QString cause = platform::translateEarly(
            "Application", QT_TRANSLATE_NOOP("Application", "no display to show the window on "
                                                            "(DISPLAY is not set)"));
        std::fprintf(
            stderr, "pausewell: %s\n",
            qPrintable(platform::translateEarly(
                           "Application", QT_TRANSLATE_NOOP("Application", "cannot start: %1"))
                           .arg(cause)));
        return 1;
    }

    // Options are ours alone (above); Qt sees only the program name.
    int qtArgc = argc > 0 ? 1 : 0;
    platform::Application app(qtArgc, argv);
    platform::setDesktopIdentity(app);
    platform::installTranslation(app);
    if (platform::endRequested())
        return 0; // asked to end while Qt started: no window at all

    auto form = std::make_unique<TPauseWELLMainForm>(programTimings());
    QObject::connect(form.get(), &TPauseWELLMainForm::closed, &app, &platform::endProgram);

    // Showing the window may open an error box (no chime) before the main loop
    // runs; a request to end that comes meanwhile closes the box and must not be
    // forgotten by the main loop, which would start afresh.
    if (!platform::endRequested())
        form->show();
    const int code = platform::endRequested() ? 0 : app.exec();
    form.reset(); // destroyed on the way out: listener removed, media closed
    return code;
}
