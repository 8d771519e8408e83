// The hourly reminder and the running copy's answer to a second launch.
#include "MediaPlayer.h"
#include "Placement.h"
#include "WindowHelpers.h"

#include "WindowFixture.h"

#include <QtTest>

using namespace pausewell;

namespace {

QPoint corner() {
    return cornerPosition(QGuiApplication::primaryScreen()->geometry(), QSize(449, 250));
}

bool mapped(QWidget &w) {
    return w.windowHandle() && w.windowHandle()->isVisible() && w.isVisible();
}

// The window manager has carried an iconify out (WM_STATE Iconic), whether it
// unmaps the window (openbox) or keeps it mapped (mutter). Qt reports the
// minimised state as soon as it asks, so a restore could otherwise race the
// window manager's late iconify.
bool iconicOnDesktop(QWidget &w) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(w.winId()), QStringLiteral("WM_STATE")});
    if (!xprop.waitForFinished(5000) || !xprop.readAllStandardOutput().contains("Iconic"))
        return false;
    // Qt also reads the window manager's notice of it before the test goes on:
    // read only after a restore, it would report a second iconify and restore.
    QGuiApplication::sync();
    return true;
}

// Where the window's top-left corner is on the screen, as the X server has it
// (what a person sees; Qt's own idea of it can lag behind a window manager).
QPoint onScreen(QWidget &w) {
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(w.winId())});
    if (!xwininfo.waitForFinished(5000))
        return {};
    const QString out = QString::fromLocal8Bit(xwininfo.readAllStandardOutput());
    const QRegularExpression x(QStringLiteral("Absolute upper-left X:\\s+(-?\\d+)"));
    const QRegularExpression y(QStringLiteral("Absolute upper-left Y:\\s+(-?\\d+)"));
    return {x.match(out).captured(1).toInt(), y.match(out).captured(1).toInt()};
}

} // namespace

class TestReminder : public WindowFixture {
    Q_OBJECT

private slots:
    void init() { beginTest(); }
    void cleanup() { endTest(); }

    void firstTickOnAnUntouchedWindowRunsARoutine() {
        TPauseWELLMainForm form(quickTimings(250, 400, 4000));
        QSignalSpy started(form.MediaPlayer1, &media::MediaPlayer::started);
        QSignalSpy shown(&form, &TPauseWELLMainForm::exerciseShown);
        QSignalSpy ended(&form, &TPauseWELLMainForm::routineEnded);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(started.size(), 1); // the show's chime

        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 2, 10000); // the tick's chime
        QVERIFY(started.last().first().toString().endsWith(QStringLiteral("tada.wav")));
        QCOMPARE(shown.size(), 0); // the pause comes first
        QVERIFY(parts(form).cxButton3->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1, 10000);
        QVERIFY(parts(form).cxButton3->isHidden());
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 20000);
        QVERIFY(!form.isVisible());
        // The next tick brings it back, still in the routine layout.
        QTRY_VERIFY_WITH_TIMEOUT(form.isVisible(), 10000);
        QCOMPARE(parts(form).cxMemo1->width(), 189);
        QVERIFY(parts(form).cxButton4->isHidden());
        QVERIFY(boxes->boxes.isEmpty());
    }

    void tickOnAVisibleWindowChimesOnce() {
        TPauseWELLMainForm form(quickTimings(60000, 60000));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.move(100, 100); // not placed again: the window was not hidden
        QTRY_COMPARE(form.pos(), QPoint(100, 100));
        QSignalSpy started(form.MediaPlayer1, &media::MediaPlayer::started);
        form.Timer2Timer();
        QCOMPARE(started.size(), 1);
        QCOMPARE(form.pos(), QPoint(100, 100));
        QVERIFY(form.isVisible());
    }

    void tickOnAHiddenWindowShowsAndChimesTwice() {
        TPauseWELLMainForm form(quickTimings(60000, 60000));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.cxButton1Click();
        QTRY_VERIFY(!mapped(form));
        QSignalSpy started(form.MediaPlayer1, &media::MediaPlayer::started);
        form.Timer2Timer();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(started.size(), 2); // the show's, then the tick's from the beginning
        QTRY_COMPARE(onScreen(form), corner());
        QVERIFY(!form.windowMinimised());
    }

    // Iconified from the task bar: the tick brings it back in the corner with its
    // chime (whether the window manager unmapped it or, like mutter, kept it mapped).
    void tickOnAnIconifiedWindowRestoresAndChimes() {
        TPauseWELLMainForm form(quickTimings(60000, 60000));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.move(100, 100);
        QTRY_COMPARE(form.pos(), QPoint(100, 100));
        form.setWindowState(Qt::WindowMinimized); // as the task bar does
        QTRY_VERIFY(form.isMinimized());
        QTRY_VERIFY_WITH_TIMEOUT(iconicOnDesktop(form), 10000);
        QSignalSpy started(form.MediaPlayer1, &media::MediaPlayer::started);
        form.Timer2Timer();
        QTRY_VERIFY(mapped(form) && !form.isMinimized());
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_COMPARE(started.size(), 2); // the show's, then the tick's
        QTRY_COMPARE(onScreen(form), corner());
        QVERIFY(!form.windowMinimised());
        QTest::qWait(300);
        QCOMPARE(started.size(), 2); // placed and chimed once
    }

    void ticksKeepTheirSchedule() {
        constexpr int kPeriod = 1500;
        // From before the window exists: its timer starts while it is built, and
        // building it takes a while on a busy desktop.
        QElapsedTimer clock;
        clock.start();
        TPauseWELLMainForm form(quickTimings(100, 100, kPeriod));
        QList<qint64> ticks;
        connect(form.Timer2, &QTimer::timeout, &form, [&] { ticks << clock.elapsed(); });
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Routines (started by the ticks and by Start) and Remind in between.
        QTRY_COMPARE_WITH_TIMEOUT(ticks.size(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!form.routineRunning() && ticks.size() >= 2, 10000);
        if (form.isVisible())
            form.cxButton1Click();
        QTRY_COMPARE_WITH_TIMEOUT(ticks.size(), 4, 20000);
        for (int i = 0; i < ticks.size(); ++i) {
            const qint64 due = qint64(i + 1) * kPeriod;
            // Late by a timer's slack and the handler's own work at most, but never
            // shifted by what happened before: lateness does not add up. A coarse
            // timer may fire up to 5% of its period early, and the next one is due
            // a period after that, so early firings can add up.
            const qint64 earliest = due - (i + 1) * kPeriod / 20 - 10;
            QVERIFY2(ticks[i] > earliest && ticks[i] < due + kPeriod / 2,
                     qPrintable(QStringLiteral("tick %1 at %2 ms").arg(i).arg(ticks[i])));
        }
    }

    // The hour shows the window after Remind (which left the focus on Remind): the
    // keyboard stays with the user's window, a key typed in the pause presses
    // nothing, and a click there does what its button says, once.
    void clickInTheReminderPause_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Remind: no routine, nothing open") << "Remind";
        QTest::newRow("Start: the routine at once, once") << "Start";
        QTest::newRow("Exit: the program ends") << "Exit";
    }
    void clickInTheReminderPause() {
        QFETCH(QString, button);
        constexpr int kPause = 1500, kPosition = 400;
        TPauseWELLMainForm form(quickTimings(kPosition, kPause, 60000));
        QSignalSpy shown(&form, &TPauseWELLMainForm::exerciseShown);
        QSignalSpy ended(&form, &TPauseWELLMainForm::routineEnded);
        QSignalSpy closed(&form, &TPauseWELLMainForm::closed);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const auto clickThroughWindow = [&form](QWidget *target) {
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                              target->mapTo(&form, target->rect().center()));
        };
        clickThroughWindow(parts(form).cxButton1);
        QTRY_VERIFY(!mapped(form));

        // Wherever the pointer rests, it does not reach for the window.
        QCursor::setPos(form.pos() + QPoint(form.width() / 2, form.height() / 2));
        form.Timer2Timer();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.windowHandle()->flags() & Qt::WindowDoesNotAcceptFocus);
        QCOMPARE(form.focusWidget(), parts(form).cxButton2);
        QTest::keyClick(form.windowHandle(), Qt::Key_Space);
        QTest::keyClick(form.windowHandle(), Qt::Key_Return);
        QVERIFY(form.isVisible());

        QWidget *target = button == QLatin1String("Remind")  ? parts(form).cxButton1
                          : button == QLatin1String("Start") ? parts(form).cxButton3
                                                             : parts(form).cxButton4;
        clickThroughWindow(target);
        // The click handed the window the keyboard, as any click on it does.
        QVERIFY(!(form.windowHandle()->flags() & Qt::WindowDoesNotAcceptFocus));
        if (button == QLatin1String("Start")) {
            QCOMPARE(shown.size(), 1); // at once, not when the pause ends
            QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 20000);
            QCOMPARE(shown.size(), kRoutinePositions);
            QTest::qWait(kPause);
            QCOMPARE(shown.size(), kRoutinePositions); // not started a second time
        } else {
            QTest::qWait(kPause + 500);
            QCOMPARE(shown.size(), 0);
            QCOMPARE(closed.size(), button == QLatin1String("Exit") ? 1 : 0);
        }
        if (button != QLatin1String("Exit")) {
            QVERIFY(!form.isVisible());
            QVERIFY(!form.MediaPlayer1->isOpen()); // nothing left playing or open
        }
        QVERIFY(boxes->boxes.isEmpty());
    }

    void missingChime_data() {
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<int>("expectedBoxes");
        QTest::newRow("hidden window: two boxes") << true << 2;
        QTest::newRow("visible window: one box") << false << 1;
    }
    void missingChime() {
        QFETCH(bool, hidden);
        QFETCH(int, expectedBoxes);
        TPauseWELLMainForm form(quickTimings(300, 300));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        if (hidden) {
            form.cxButton1Click();
            QTRY_VERIFY(!mapped(form));
        }
        media.remove(QStringLiteral("tada.wav"));
        QSignalSpy shown(&form, &TPauseWELLMainForm::exerciseShown);
        form.Timer2Timer();
        QTRY_COMPARE(boxes->boxes.size(), expectedBoxes);
        for (const auto &box : boxes->boxes) {
            QCOMPARE(box.title, QStringLiteral("Pause WELL"));
            QVERIFY(box.text.contains(QStringLiteral("//Stretch/tada.wav")));
        }
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.pos(), corner());
        QTest::qWait(1000);
        QCOMPARE(shown.size(), 0);                   // no routine
        QVERIFY(parts(form).cxButton3->isVisible()); // its layout as it was
        QCOMPARE(boxes->boxes.size(), expectedBoxes);
    }

    void activation_data() {
        QTest::addColumn<QString>("state");
        QTest::newRow("iconified") << "iconified";
        QTest::newRow("hidden after Remind") << "hidden";
        QTest::newRow("visible") << "visible";
    }
    void activation() {
        QFETCH(QString, state);
        TPauseWELLMainForm form(quickTimings());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        if (state == QLatin1String("iconified")) {
            form.setWindowState(Qt::WindowMinimized); // as the task bar does
            QTRY_VERIFY(form.isMinimized());
            QTRY_VERIFY_WITH_TIMEOUT(iconicOnDesktop(form), 10000);
            QVERIFY(form.isVisible());
        } else if (state == QLatin1String("hidden")) {
            form.cxButton1Click();
            QTRY_VERIFY(!mapped(form));
        } else {
            form.move(200, 200);
            QTRY_COMPARE(form.pos(), QPoint(200, 200));
        }
        QSignalSpy started(form.MediaPlayer1, &media::MediaPlayer::started);

        // A second launch's request, through the real channel.
        QVERIFY(platform::sendActivationRequest(QStringLiteral("PauseWELL")));

        if (state == QLatin1String("iconified")) {
            QTRY_VERIFY(!form.isMinimized());
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QTRY_COMPARE(started.size(), 1);
            QCOMPARE(form.pos(), corner());
            QTRY_VERIFY(form.isActiveWindow());
            QTest::qWait(300);
            QCOMPARE(started.size(), 1); // restored once: one placement, one chime
        } else if (state == QLatin1String("hidden")) {
            QTest::qWait(500);
            QVERIFY(!form.isVisible());
            QCOMPARE(started.size(), 0);
        } else {
            QTRY_VERIFY(form.isActiveWindow());
            QCOMPARE(form.pos(), QPoint(200, 200));
            QCOMPARE(started.size(), 0);
        }
    }

    // A second launch while a routine runs waits for its end, then acts. The
    // routine here ends early (its third video cannot open), so the window stays
    // iconified and the request, handed back, is seen restoring it.
    void activationDuringARoutineActsAfterIt() {
        const std::uint32_t seed =
            findSeed([](const QList<int> &d) { return d[2] != d[0] && d[2] != d[1]; });
        media.remove(videoFile(drawsFor(seed)[2]));
        TPauseWELLMainForm form(quickTimings(600));
        QSignalSpy ended(&form, &TPauseWELLMainForm::routineEnded);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.draw().seed(seed);
        form.cxButton3Click();
        form.setWindowState(Qt::WindowMinimized); // iconified mid-routine from the task bar
        QTRY_VERIFY(form.isMinimized());
        QTRY_VERIFY_WITH_TIMEOUT(iconicOnDesktop(form), 10000);
        QSignalSpy started(form.MediaPlayer1, &media::MediaPlayer::started);
        QVERIFY(platform::sendActivationRequest(QStringLiteral("PauseWELL")));
        QTest::qWait(300);
        QVERIFY(form.isMinimized()); // held while the routine runs
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 20000);
        QCOMPARE(ended.first().first().toBool(), false);
        QTRY_VERIFY(!form.isMinimized()); // the kept request restores it now
        QVERIFY(form.isVisible());
        QTRY_VERIFY(started.size() >= 1);
        QVERIFY(started.last().first().toString().endsWith(QStringLiteral("tada.wav")));
    }

    void destroyedWindowIgnoresRequests() {
        auto form = std::make_unique<TPauseWELLMainForm>(quickTimings());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form.reset();
        QVERIFY(!platform::sendActivationRequest(QStringLiteral("PauseWELL")));
    }
};

QTEST_MAIN(TestReminder)
#include "tst_reminder.moc"
