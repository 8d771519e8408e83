// The program's desktop identity as the desktop sees it: the compiled-in icon at
// every size, the application ID, and the icon on the main window and the error box.
#include "DesktopIdentity.h"
#include "ErrorBox.h"
#include "PauseWellMain.h"

#include "WindowFixture.h"
#include "WindowHelpers.h"

#include <QtTest>

using namespace pausewell;

namespace {

// Each size is a real picture of that size: transparent corners around the
// opaque round ground (a missing or mislabelled resource fails here).
void verifyIconSizes(const QIcon &icon, const char *what) {
    QVERIFY2(!icon.isNull(), what);
    const QList<QSize> sizes = icon.availableSizes();
    QVERIFY2(sizes.size() > 1, what);
    for (const QSize &size : sizes) {
        const QImage image = icon.pixmap(size).toImage();
        const QByteArray where = QByteArray(what) + " at " + QByteArray::number(size.width());
        QVERIFY2(!image.isNull(), where.constData());
        QCOMPARE(image.size(), size);
        QVERIFY2(qAlpha(image.pixel(0, 0)) == 0, where.constData());
        QVERIFY2(qAlpha(image.pixel(size.width() / 2, size.height() / 2)) == 255,
                 where.constData());
    }
}

} // namespace

class TestIdentity : public WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { platform::setDesktopIdentity(*qApp); }
    void init() { beginTest(); }
    void cleanup() { endTest(); }

    void programIcon() {
        const QIcon icon = platform::programIcon();
        verifyIconSizes(icon, "program icon");
        QCOMPARE(icon.availableSizes().size(), 8);
    }

    void application() {
        QTRY_VERIFY(!QGuiApplication::windowIcon().isNull()); // set once events are processed
        verifyIconSizes(QGuiApplication::windowIcon(), "application icon");
        const QString id = platform::applicationId();
        QVERIFY2(QRegularExpression(
                     QStringLiteral("^[a-z_][a-z0-9_]*(\\.[a-z_][a-z0-9_]*)+\\.PauseWell$"))
                     .match(id)
                     .hasMatch(),
                 qPrintable(id));
        QCOMPARE(QGuiApplication::desktopFileName(), id);
    }

    void windowsCarryTheIcon() {
        TPauseWELLMainForm form(quickTimings());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        verifyIconSizes(form.windowHandle()->icon(), "main window");

        QIcon boxIcon;
        boxes->setOnBox([&boxIcon](const ErrorBoxWatcher::Box &) {
            if (QWidget *box = QApplication::activeModalWidget())
                boxIcon = box->windowHandle()->icon();
        });
        platform::showErrorBox(QStringLiteral("Cannot open the file"), &form);
        QCOMPARE(boxes->boxes.size(), 1);
        verifyIconSizes(boxIcon, "error box");
    }
};

QTEST_MAIN(TestIdentity)
#include "tst_identity.moc"
