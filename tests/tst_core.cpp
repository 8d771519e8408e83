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
