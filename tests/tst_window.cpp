// The window driven in-process on the test display: layout, show, Remind, Exit.
#include "MediaPlayer.h"
#include "PauseWellMain.h"
#include "Placement.h"
#include "VideoPanel.h"
#include "WindowHelpers.h"

#include "WindowFixture.h"

#include <QtTest>

using namespace pausewell;

namespace {

// The primary screen's geometry in logical pixels, the frame the placement rule works in.
QRect primaryScreen() { return QGuiApplication::primaryScreen()->geometry(); }

} // namespace

class TestWindow : public WindowFixture {
    Q_OBJECT

private slots:
    // Qt Test calls init before, and cleanup after, each test function and each data row.
    void init() { beginTest(); }
    void cleanup() { endTest(); }

    // Object names with the geometry each widget must have once the idle window is shown. The text
    // column is checked only for push buttons.
    void idleLayout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("text");
        QTest::newRow("suiPanel1") << "suiPanel1" << QRect(1, 1, 447, 248) << true << "";
        QTest::newRow("cxButton2") << "cxButton2" << QRect(313, 99, 56, 20) << true << "Play";
        QTest::newRow("Panel1") << "Panel1" << QRect(220, 40, 201, 193) << true << "";
        QTest::newRow("cxButton1") << "cxButton1" << QRect(81, 211, 46, 20) << true << "Remind";
        QTest::newRow("StaticText1") << "StaticText1" << QRect(400, 4, 36, 14) << true << "";
        QTest::newRow("cxButton3") << "cxButton3" << QRect(19, 211, 56, 20) << true << "Start";
        QTest::newRow("cxMemo1") << "cxMemo1" << QRect(12, 56, 413, 153) << true << "";
        QTest::newRow("cxButton4") << "cxButton4" << QRect(371, 211, 56, 20) << true << "Exit";
        QTest::newRow("cxHyperLinkEdit1")
            << "cxHyperLinkEdit1" << QRect(158, 218, 120, 22) << true << "";
    }
    void idleLayout() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(bool, visible);
        QFETCH(QString, text);
        // Each row builds and shows a fresh form.
        TPauseWELLMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The widget is looked up by its object name among all descendants of the form.
        auto *w = form.findChild<QWidget *>(name);
        QVERIFY2(w, qPrintable(name));
        QCOMPARE(w->geometry(), geometry);
        QCOMPARE(w->isVisible(), visible);
        if (auto *button = qobject_cast<QPushButton *>(w))
            QCOMPARE(button->text(), text);
    }

    void idleWindowAndTexts() {
        TPauseWELLMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The same 449 by 250 size is passed to cornerPosition throughout these tests.
        QCOMPARE(form.size(), QSize(449, 250));
        QCOMPARE(form.windowTitle(), QStringLiteral("Pause WELL"));
        QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(form.windowFlags() & Qt::WindowStaysOnTopHint);
        // No tool-window or skip-taskbar flag: the window carries the task-bar entry.
        QCOMPARE(form.windowType(), Qt::Window);
        QCOMPARE(parts(form).cxLabel1->text(), QStringLiteral("PAUSE WELL"));
        QCOMPARE(parts(form).cxLabel1->pos(), QPoint(16, 33));
        QCOMPARE(parts(form).StaticText1->text(), QString());
        QCOMPARE(parts(form).cxLabel1->font().pixelSize(), 16);
        QCOMPARE(parts(form).cxMemo1->font().pixelSize(), 13);
        QCOMPARE(form.font().pixelSize(), 11);
        // The link and the buttons set no font of their own: they show the
        // window's, as drawn (the link's underlined).
        const QFontInfo windowFont(form.font());
        const auto link = parts(form).cxHyperLinkEdit1;
        for (const QWidget *part :
             {static_cast<QWidget *>(link), static_cast<QWidget *>(parts(form).cxButton3)}) {
            const QFontInfo shown(part->font());
            QCOMPARE(shown.family(), windowFont.family());
            QCOMPARE(shown.pixelSize(), windowFont.pixelSize());
        }
        QVERIFY(link->font().underline());
        QVERIFY(parts(form).cxMemo1->isReadOnly());
        const QStringList lines = parts(form).cxMemo1->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 8);
        QCOMPARE(
            lines.first(),
            QStringLiteral("Working in an office or at a computer for prolonged periods of time "));
        QCOMPARE(lines.last(), QStringLiteral("increasing muscle strength and flexibility."));
        // Each of the first seven lines ends in exactly one space, never two.
        for (int i = 0; i < 7; ++i)
            QVERIFY2(lines[i].endsWith(QLatin1Char(' ')) &&
                         !lines[i].endsWith(QStringLiteral("  ")),
                     qPrintable(lines[i]));
        QVERIFY(parts(form).cxHyperLinkEdit1->text().startsWith(QStringLiteral("http")));
        QVERIFY(!parts(form).cxHyperLinkEdit1->isReadOnly());
    }

    void playIsCoveredAndInert() {
        TPauseWELLMainForm form;
        QSignalSpy started(form.MediaPlayer1, &media::MediaPlayer::started);
        form.show();
        form.activateWindow();
        // The window must be active for the key clicks below to reach the focused button.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Waits for the chime that showing the window starts.
        QTRY_COMPARE(started.size(), 1);
        // Nothing of the Play button can be seen: the memo and the panel lie over it.
        QPushButton *play = parts(form).cxButton2;
        const QRect onPanel(play->mapTo(parts(form).suiPanel1, QPoint(0, 0)), play->size());
        // Three points of the button's rect, mapped into suiPanel1, must each hit some other
        // widget.
        for (QPoint p : {onPanel.topLeft(), onPanel.center(), onPanel.bottomRight()})
            QVERIFY(parts(form).suiPanel1->childAt(p) != play);
        // It holds the focus, and the keyboard gets nothing out of it.
        QCOMPARE(QApplication::focusWidget(), play);
        QSignalSpy clicked(play, &QPushButton::clicked);
        QTest::keyClick(form.windowHandle(), Qt::Key_Space);
        QTest::keyClick(form.windowHandle(), Qt::Key_Return);
        // Space and Return are both sent, but only one click arrives.
        QCOMPARE(clicked.size(), 1); // Space clicks it ...
        QVERIFY(form.isVisible());   // ... and the click does nothing
        // No second sound, the Start button still shows and the memo keeps its 413 width, so the
        // click changed nothing.
        QCOMPARE(started.size(), 1);
        QVERIFY(parts(form).cxButton3->isVisible());
        QCOMPARE(parts(form).cxMemo1->width(), 413);
    }

    void showPlacesAndChimes() {
        TPauseWELLMainForm form;
        QSignalSpy started(form.MediaPlayer1, &media::MediaPlayer::started);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.pos(), cornerPosition(primaryScreen(), QSize(449, 250)));
        QCOMPARE(started.size(), 1);
        // The started signal carries the path; the double slash comes from joining the root with
        // the converted relative name.
        QVERIFY(started.first().first().toString().endsWith(QStringLiteral("//Stretch/tada.wav")));
        QVERIFY(!form.MediaPlayer1->hasPicture());
    }

    void placementFollowsLogicalScreen() {
        TPauseWELLMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect screen = primaryScreen();
        QCOMPARE(form.size(), QSize(449, 250)); // logical pixels, whatever the ratio
        QCOMPARE(form.pos(), cornerPosition(screen, form.size()));
        // Under a scale factor of 2 the logical screen halves, and the same rule gives (43, 94).
        if (qgetenv("QT_SCALE_FACTOR") == "2") {
            // 1024 x 768 device pixels at a ratio of 2: a 512 x 384 logical screen.
            QCOMPARE(form.devicePixelRatioF(), 2.0);
            QCOMPARE(screen.size(), QSize(512, 384));
            QCOMPARE(form.pos(), QPoint(43, 94));
        } else {
            QCOMPARE(screen.size(), QSize(1024, 768));
            QCOMPARE(form.pos(), QPoint(555, 478));
        }
    }

    void remindHidesAndShowPlacesAgain() {
        TPauseWELLMainForm form;
        QSignalSpy started(form.MediaPlayer1, &media::MediaPlayer::started);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Moved away on purpose, so the check after showNormal proves the window is placed again.
        form.move(10, 10); // wherever it is, the next show puts it back in the corner

        // Remind both hides the window and records it as minimised.
        QTest::mouseClick(parts(form).cxButton1, Qt::LeftButton);
        QVERIFY(!form.isVisible());
        QVERIFY(form.windowMinimised());
        // Waits until the native window is unmapped too, or until there is none.
        QTRY_VERIFY(!form.windowHandle() || !form.windowHandle()->isVisible());

        // Shown again (as the hourly reminder does): back in normal state.
        form.showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.pos(), cornerPosition(primaryScreen(), QSize(449, 250)));
        // Showing again replays the chime, making two starts in all.
        QCOMPARE(started.size(), 2);
        QVERIFY(!form.windowMinimised());
    }

    void exitCloses() {
        TPauseWELLMainForm form;
        QSignalSpy closed(&form, &TPauseWELLMainForm::closed);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(parts(form).cxButton4, Qt::LeftButton);
        QCOMPARE(closed.size(), 1);
        QVERIFY(!form.isVisible());
    }

    void mediaFailuresReachTheErrorBox_data() {
        // A null array means the file is removed. QByteArray("") is empty but not null, so that
        // row writes an empty file.
        QTest::addColumn<QByteArray>("content"); // empty: the file is missing
        QTest::addColumn<QString>("why");
        QTest::newRow("missing") << QByteArray() << "does not exist";
        QTest::newRow("empty") << QByteArray("") << "empty";
        // The empty reason always matches, so the garbage row checks only the title, icon, button
        // count and paths.
        QTest::newRow("garbage") << QByteArray(4096, 'x') << "";
    }
    void mediaFailuresReachTheErrorBox() {
        QFETCH(QByteArray, content);
        QFETCH(QString, why);
        if (content.isNull())
            media.remove(QStringLiteral("tada.wav"));
        else
            media.write(QStringLiteral("tada.wav"), content);

        TPauseWELLMainForm form;
        // Starts as true, so the check below can only pass if the callback saw the window
        // unmapped.
        bool mappedDuringBox = true;
        ErrorBoxWatcher &watcher = *boxes;
        // Records whether the native window was visible at the moment the box appeared.
        watcher.setOnBox([&](const ErrorBoxWatcher::Box &) {
            mappedDuringBox = form.windowHandle() && form.windowHandle()->isVisible();
        });
        form.show();
        // Waits up to ten seconds for the first box.
        QTRY_COMPARE_WITH_TIMEOUT(watcher.boxes.size(), 1, 10000);
        const ErrorBoxWatcher::Box box = watcher.boxes.first();
        QCOMPARE(box.title, QStringLiteral("Pause WELL"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, 1);
        // section('/', 0, -3) drops the last two '/'-separated parts, so "/a/b/c/d" becomes
        // "/a/b".
        QVERIFY2(box.text.contains(media.path(QStringLiteral("tada.wav")).section('/', 0, -3)) &&
                     box.text.contains(QStringLiteral("//Stretch/tada.wav")),
                 qPrintable(box.text));
        QVERIFY2(box.text.contains(why), qPrintable(box.text));
        // Only a missing or empty file is expected before mapping; the garbage row may fail later,
        // during playback.
        if (content.isNull() || content.isEmpty())
            QVERIFY(!mappedDuringBox); // reported at once, before the window is on screen
        // Once the box is closed the window comes up in the corner all the same.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.pos(), cornerPosition(primaryScreen(), QSize(449, 250)));
        // After a failure no media stays open.
        QVERIFY(!form.MediaPlayer1->isOpen());
        // The extra 300 ms gives a second report time to appear before the count is checked.
        QTest::qWait(300);
        QCOMPARE(watcher.boxes.size(), 1); // each failure is reported once
    }
};

// Runs the tests under a full application object, which these windows need.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"
