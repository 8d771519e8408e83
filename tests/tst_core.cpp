// The core the window shows: the routine's sequence and the hourly reminder with
// its held events, driven without a display (this test links no widgets).
#include "Reminder.h"
#include "Routine.h"

#include <QSignalSpy>
#include <QtTest>

using namespace pausewell;

namespace {

Timings quick(int positionMs = 40, int pauseMs = 60, int periodMs = 600000) {
    return {positionMs, pauseMs, periodMs};
}

QList<int> drawsFor(std::uint32_t seed) {
    ExerciseDraw draw;
    draw.seed(seed);
    QList<int> out;
    for (int i = 0; i < kRoutinePositions; ++i)
        out << draw.next();
    return out;
}

} // namespace

class TestCore : public QObject {
    Q_OBJECT
private slots:
    void routineShowsSixDrawnPositionsThenEnds() {
        Routine routine(quick());
        routine.draw().seed(42);
        QSignalSpy shown(&routine, &Routine::positionShown);
        QSignalSpy ended(&routine, &Routine::ended);
        routine.start();
        QCOMPARE(routine.state(), Routine::State::Running);
        QCOMPARE(shown.size(), 1); // the first position at once
        routine.start();           // a running routine never restarts
        QCOMPARE(shown.size(), 1);
        QTRY_COMPARE(ended.size(), 1);
        QCOMPARE(ended.first().first().toBool(), true);
        QCOMPARE(routine.state(), Routine::State::Idle);
        QCOMPARE(routine.position(), 0);
        const QList<int> draws = drawsFor(42);
        QCOMPARE(shown.size(), kRoutinePositions);
        for (int i = 0; i < kRoutinePositions; ++i) {
            QCOMPARE(shown[i][0].toInt(), i + 1);
            QCOMPARE(shown[i][1].toInt(), draws[i]);
        }
    }

    // A position that cannot be shown ends the routine there, not completed.
    void failedPositionEndsTheRoutine() {
        Routine routine(quick());
        QSignalSpy ended(&routine, &Routine::ended);
        QList<int> positions;
        connect(&routine, &Routine::positionShown, &routine, [&](int position, int) {
            positions << position;
            if (position == 3)
                routine.fail(); // from inside the announcement, as the window does
        });
        routine.start();
        QTRY_COMPARE(ended.size(), 1);
        QCOMPARE(ended.first().first().toBool(), false);
        QTest::qWait(4 * quick().positionMs);
        QCOMPARE(positions, QList<int>({1, 2, 3}));
        QCOMPARE(routine.state(), Routine::State::Idle);
    }

    // What happens to the pause: Remind cancels it, Start cuts it short, or it
    // runs out and asks for the routine. Only the last asks for it, and once.
    void pauseOutcomes_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("routineDue");
        QTest::addColumn<Reminder::State>("after");
        QTest::newRow("Remind") << "remind" << 0 << Reminder::State::Idle;
        QTest::newRow("Start") << "start" << 0 << Reminder::State::Routine;
        QTest::newRow("nothing: the pause runs out") << "wait" << 1 << Reminder::State::Pause;
    }
    void pauseOutcomes() {
        QFETCH(QString, action);
        QFETCH(int, routineDue);
        QFETCH(Reminder::State, after);
        Reminder reminder(quick(10000, 80));
        QSignalSpy due(&reminder, &Reminder::routineDue);
        reminder.beginPause();
        QCOMPARE(reminder.state(), Reminder::State::Pause);
        if (action == QLatin1String("remind"))
            reminder.cancelPause();
        else if (action == QLatin1String("start"))
            reminder.startRoutine();
        QTest::qWait(3 * quick().reminderPauseMs);
        QCOMPARE(due.size(), routineDue);
        QCOMPARE(reminder.state(), after);
        QCOMPARE(reminder.routine().isRunning(), action == QLatin1String("start"));
    }

    // While a phase runs the hour and a second launch's request wait, at most one
    // of each; they come back (the request first) once it ends, however it ends.
    void heldEventsComeBackWhenAPhaseEnds_data() {
        QTest::addColumn<QString>("phase");
        QTest::newRow("pause cancelled") << "pause";
        QTest::newRow("routine completed") << "routine";
        QTest::newRow("routine failed") << "failed";
    }
    void heldEventsComeBackWhenAPhaseEnds() {
        QFETCH(QString, phase);
        Reminder reminder(quick());
        QStringList handedBack;
        connect(&reminder, &Reminder::activationHandedBack, &reminder,
                [&] { handedBack << QStringLiteral("activation"); });
        connect(&reminder, &Reminder::tickHandedBack, &reminder,
                [&] { handedBack << QStringLiteral("tick"); });
        QVERIFY(!reminder.hold(HeldEvents::Tick)); // idle: acted on at once
        if (phase == QLatin1String("pause"))
            reminder.beginPause();
        else
            reminder.startRoutine();
        QVERIFY(reminder.hold(HeldEvents::Tick));
        QVERIFY(reminder.hold(HeldEvents::Tick));
        QVERIFY(reminder.hold(HeldEvents::Activation));
        if (phase == QLatin1String("pause"))
            reminder.cancelPause();
        else if (phase == QLatin1String("failed"))
            reminder.routine().fail();
        QTRY_COMPARE(handedBack.size(), 2);
        QCOMPARE(handedBack, QStringList({QStringLiteral("activation"), QStringLiteral("tick")}));
        QCOMPARE(reminder.state(), Reminder::State::Idle);
        QVERIFY(!reminder.hold(HeldEvents::Tick));
    }

    // The program ends: nothing runs on and nothing kept comes back.
    void stopEndsEverythingQuietly() {
        Reminder reminder(quick(40, 60, 50));
        QSignalSpy hour(&reminder, &Reminder::hour);
        QSignalSpy due(&reminder, &Reminder::routineDue);
        QSignalSpy shown(&reminder.routine(), &Routine::positionShown);
        QSignalSpy tick(&reminder, &Reminder::tickHandedBack);
        reminder.start();
        reminder.startRoutine();
        QVERIFY(reminder.hold(HeldEvents::Tick));
        reminder.stop();
        QTest::qWait(300);
        QCOMPARE(hour.size(), 0);
        QCOMPARE(due.size(), 0);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(tick.size(), 0);
        QCOMPARE(reminder.state(), Reminder::State::Idle);
    }

    // Hours that come while nobody can see the screen wait and come as one once it
    // can be seen; phases and a stop still have their say. Each step is one word:
    // hide/see (the screen unseen/seen), hour (the timer fires), pause, routine,
    // cancel (Remind in the pause), fail (the routine ends), settle (queued
    // hand-backs run), stop. What reaches the window is "hour@N" or "tick@N", N
    // being the steps done by then.
    void unseenHoursWait_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("hour while locked, then unlocked: one hour")
            << "hide hour see" << QStringList{"hour@3"};
        QTest::newRow("two hours held: one") << "hide hour hour see" << QStringList{"hour@4"};
        QTest::newRow("seen again with nothing waiting: nothing") << "hide see" << QStringList{};
        QTest::newRow("seen twice after one hour: one")
            << "hide hour see hide see" << QStringList{"hour@3"};
        QTest::newRow("hour while seen: at once") << "hour" << QStringList{"hour@1"};
        QTest::newRow("unseen in the pause: the hour waits for sight, then for the pause")
            << "pause hide hour see cancel settle" << QStringList{"tick@6"};
        QTest::newRow("kept by the routine, unseen at its end: waits for sight")
            << "routine hour hide fail settle see" << QStringList{"hour@6"};
        QTest::newRow("unseen in the routine, no hour: nothing")
            << "routine hide fail settle see" << QStringList{};
        QTest::newRow("stop drops a waiting hour") << "hide hour stop see" << QStringList{};
    }
    void unseenHoursWait() {
        QFETCH(QString, steps);
        QFETCH(QStringList, shown);
        Reminder reminder(quick());
        QStringList reached;
        int done = 0;
        // As the window does: a phase keeps the hour, otherwise it is shown.
        auto show = [&](const char *what) {
            if (!reminder.hold(HeldEvents::Tick))
                reached << QStringLiteral("%1@%2").arg(QLatin1String(what)).arg(done);
        };
        connect(&reminder, &Reminder::hour, &reminder, [&] { show("hour"); });
        connect(&reminder, &Reminder::tickHandedBack, &reminder, [&] { show("tick"); });
        for (const QString &step : steps.split(QLatin1Char(' '))) {
            ++done;
            if (step == QLatin1String("hide") || step == QLatin1String("see"))
                reminder.setUnseen(step == QLatin1String("hide"));
            else if (step == QLatin1String("hour"))
                QVERIFY(QMetaObject::invokeMethod(&reminder.hourTimer(), "timeout"));
            else if (step == QLatin1String("pause"))
                reminder.beginPause();
            else if (step == QLatin1String("routine"))
                reminder.startRoutine();
            else if (step == QLatin1String("cancel"))
                reminder.cancelPause();
            else if (step == QLatin1String("fail"))
                reminder.routine().fail();
            else if (step == QLatin1String("settle"))
                QTest::qWait(50);
            else if (step == QLatin1String("stop"))
                reminder.stop();
            else
                QFAIL(qPrintable(step));
        }
        QTest::qWait(50);
        QCOMPARE(reached, shown);
        QVERIFY(!reminder.hourWaiting());
    }

    // The real timer: hours held for several periods come as one, and the
    // schedule does not move.
    void heldHoursKeepTheSchedule() {
        Reminder reminder(quick(40, 60, 30));
        QSignalSpy hour(&reminder, &Reminder::hour);
        QSignalSpy periods(&reminder.hourTimer(), &QTimer::timeout);
        reminder.start();
        reminder.setUnseen(true);
        QTRY_VERIFY(periods.size() >= 3);
        QCOMPARE(hour.size(), 0);
        reminder.setUnseen(false);
        QCOMPARE(hour.size(), 1);
        QVERIFY(reminder.hourTimer().isActive());
        QCOMPARE(reminder.hourTimer().interval(), 30);
        const qsizetype before = periods.size();
        QTRY_VERIFY(periods.size() > before);
        QCOMPARE(hour.size(), 1 + (periods.size() - before));
    }

    void hourComesEveryPeriod() {
        Reminder reminder(quick(40, 60, 100));
        QSignalSpy hour(&reminder, &Reminder::hour);
        reminder.start();
        QTRY_VERIFY(hour.size() >= 3);
        QVERIFY(reminder.hourTimer().isActive());
    }
};

QTEST_GUILESS_MAIN(TestCore)
#include "tst_core.moc"
