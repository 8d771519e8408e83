#include "PauseWellMain.h"

#include "Accessibility.h"
#include "ErrorBox.h"
#include "MediaPlayer.h"
#include "Placement.h"
#include "QtText.h"
#include "WebLink.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPixmapCache>
#include <QScreen>

namespace pausewell {
namespace {

// Design sizes in logical pixels; Qt scales them with the screen. Without Tahoma,
// Liberation Sans keeps the lines of text the width the layout was made for
// (the usual substitute is wide enough to wrap every line of the introduction).
// One family, chosen here once: for a family it lacks, Qt has fontconfig sort
// every font on the system as fallbacks, several ms while the window opens.
QFont tahoma(int pixelSize) {
    static const QString family = QFontDatabase::hasFamily(QStringLiteral("Tahoma"))
                                      ? QStringLiteral("Tahoma")
                                      : QStringLiteral("Liberation Sans");
    QFont font;
    font.setFamily(family);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

TPauseWELLMainForm::TPauseWELLMainForm(const Timings &timings, QWidget *parent)
    : platform::DesktopWindow(parent,
                              Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_reminder(timings, this) {
    // Before the widgets exist, so that they are made and laid out in it alone.
    setFont(tahoma(11));
    m_ui.setupUi(this);
    setFixedSize(449, 250);

    m_ui.cxLabel1->setFont(tahoma(16));
    m_ui.cxLabel1->adjustSize();
    m_ui.cxMemo1->setFont(tahoma(13));
    QPalette memo = m_ui.cxMemo1->palette();
    memo.setColor(QPalette::Text, QColor(0x80, 0x80, 0x80));
    memo.setColor(QPalette::Base, Qt::white);
    m_ui.cxMemo1->setPalette(memo);
    m_ui.cxMemo1->document()->setDocumentMargin(2);
    m_ui.cxHyperLinkEdit1->setText(QStringLiteral(PAUSEWELL_HOME_PAGE));
    m_ui.cxHyperLinkEdit1->setCursorPosition(0);
    WindowAccessibility::setUp(this, m_ui);

    MediaPlayer1 = new media::MediaPlayer(this);
    MediaPlayer1->setObjectName(QStringLiteral("MediaPlayer1"));
    MediaPlayer1->setDisplay(m_ui.Panel1);

    Timer2 = &m_reminder.hourTimer();
    Timer2->setObjectName(QStringLiteral("Timer2"));

    connect(m_ui.cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    connect(m_ui.cxButton2, &QPushButton::clicked, this, [this] { cxButton2Click(); });
    connect(m_ui.cxButton3, &QPushButton::clicked, this,
            [this] { cxButton3Click(m_ui.cxButton3); });
    connect(m_ui.cxButton4, &QPushButton::clicked, this, [this] { cxButton4Click(); });
    connect(m_ui.cxHyperLinkEdit1, &HyperLinkEdit::linkActivated, this,
            &TPauseWELLMainForm::cxHyperLinkEdit1Click);
    connect(MediaPlayer1, &media::MediaPlayer::failed, this, &TPauseWELLMainForm::onMediaFailed);
    connect(&m_reminder, &Reminder::hour, this, &TPauseWELLMainForm::Timer2Timer);
    connect(&m_reminder, &Reminder::routineDue, this, [this] { cxButton3Click(nullptr); });
    connect(&m_reminder, &Reminder::tickHandedBack, this, &TPauseWELLMainForm::Timer2Timer);
    connect(&m_presence, &platform::Presence::seenChanged, this,
            [this](bool seen) { m_reminder.setUnseen(!seen); });
    connect(&m_reminder, &Reminder::activationHandedBack, this,
            &TPauseWELLMainForm::ActivationRequest);
    connect(&m_reminder.routine(), &Routine::positionShown, this,
            &TPauseWELLMainForm::showPosition);
    connect(&m_reminder.routine(), &Routine::ended, this, &TPauseWELLMainForm::routineFinished);

    // The covered Play button holds the focus, so Enter or Space does nothing.
    m_ui.cxButton2->setFocus();

    // A new screen size, or a panel that comes or goes, moves a shown window back
    // into its corner. Only a window in sight moves: a hidden one is placed when
    // it is shown, and being moved is not being shown (no chime).
    connect(this, &DesktopWindow::screenAreaChanged, this, [this] {
        if (isVisible() && !isMinimized())
            placeInCorner();
    });

    FormCreate();
}

TPauseWELLMainForm::~TPauseWELLMainForm() { FormDestroy(); }

void TPauseWELLMainForm::FormCreate() {
    connect(&m_activation, &platform::ActivationListener::activationRequested, this,
            &TPauseWELLMainForm::ActivationRequest);
    m_activation.listen(QString::fromLatin1(platform::kActivationName));
    m_reminder.start();
}

void TPauseWELLMainForm::FormShow() {
    placeInCorner();
    // Whatever button was last used, Enter or Space does nothing until the user
    // picks one: a key typed for another window must not dismiss the reminder.
    m_ui.cxButton2->setFocus();
    playMedia(QString::fromLatin1(kChime), MediaUse::Chime);
}

void TPauseWELLMainForm::placeInCorner() {
    // The window itself is placed, not a frame around it: a window manager that
    // reports a frame for this borderless window, if only for a moment while it
    // takes it over, would otherwise shift every later placement by that much.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(
            QRect(windowPosition(screen->geometry(), screen->availableGeometry(), size()), size()));
}

void TPauseWELLMainForm::FormDestroy() {
    m_activation.stop(); // nothing that arrives from now on is acted on
    m_reminder.stop();
    MediaPlayer1->close();
}

void TPauseWELLMainForm::cxButton1Click() {
    putAway();
    // In the reminder's pause, Remind means not now: that hour's routine does not start.
    m_reminder.cancelPause();
}

void TPauseWELLMainForm::putAway() {
    // Minimised and invisible until shown again. A withdrawn window has no
    // minimised state on the desktop, so it is kept here: asking the desktop to
    // iconify a window that is going away would only animate it, and its late
    // echoes would look like the user iconifying the window.
    hide();
    m_minimisedAway = true;
    // Nothing plays to a hidden window, and nothing of the last item stays open.
    m_mediaUse = MediaUse::None;
    MediaPlayer1->close();
}

bool TPauseWELLMainForm::windowMinimised() const { return isMinimized() || m_minimisedAway; }

void TPauseWELLMainForm::cxButton2Click() {}

void TPauseWELLMainForm::cxButton3Click(QObject *) {
    if (routineRunning())
        return;
    // The focus moves to the covered button first: hiding the focused button
    // would pass it to the next one on the way, and a screen reader would say so.
    m_ui.cxButton2->setFocus();
    m_ui.cxButton4->hide();
    m_ui.cxMemo1->resize(kRoutineTextWidth, m_ui.cxMemo1->height());
    m_ui.cxButton1->hide();
    m_ui.cxButton3->hide();
    m_ui.cxHyperLinkEdit1->hide();
    // From here until the routine ends, reminder ticks and activation requests wait.
    m_reminder.startRoutine();
}

void TPauseWELLMainForm::showPosition(int position, int index) {
    const Exercise &entry = exercise(index);
    // Named for screen readers first, so the labels' own changes send no second event.
    WindowAccessibility::showPosition(m_ui, position, kRoutinePositions,
                                      labelDisplayText(toQString(entry.title)),
                                      toQString(entry.instructions));
    m_ui.StaticText1->setText(QStringLiteral("%1/%2").arg(position).arg(kRoutinePositions));
    m_ui.cxLabel1->setText(labelDisplayText(translated("Exercise", entry.title)));
    m_ui.cxLabel1->adjustSize();
    m_ui.cxMemo1->setPlainText(translated("Exercise", entry.instructions));
    // The new texts are on screen before the video starts.
    repaint();
    emit exerciseShown(position, index);
    if (!playMedia(toQString(entry.video), MediaUse::RoutineVideo))
        m_reminder.routine().fail();
}

void TPauseWELLMainForm::routineFinished(bool completed) {
    if (completed)
        putAway();
    emit routineEnded(completed);
}

void TPauseWELLMainForm::cxButton4Click() { close(); }

void TPauseWELLMainForm::cxHyperLinkEdit1Click(const QString &text) {
    platform::openWebAddress(text);
}

void TPauseWELLMainForm::Timer2Timer() {
    if (m_reminder.hold(HeldEvents::Tick))
        return;
    // Out of sight (put away, or iconified from the task bar): it comes up in the
    // corner with its chime, leaving the keyboard to whatever the user works in.
    if (!isVisible() || isMinimized())
        showQuietly(); // runs FormShow: placement and chime
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    m_ui.cxButton2->setFocus(); // a key typed in the pause presses nothing
    if (!playMedia(QString::fromLatin1(kChime), MediaUse::ReminderChime))
        return;
    m_reminder.beginPause();
}

void TPauseWELLMainForm::ActivationRequest() {
    if (m_reminder.hold(HeldEvents::Activation))
        return;
    if (!isVisible())
        return;         // put away by Remind or a routine: it stays away until the next reminder
    giveKeyboardBack(); // the user asked for it
    if (isMinimized())
        showNormal(); // restored from the task bar: placed again and chiming
    raise();
    activateWindow();
}

bool TPauseWELLMainForm::playMedia(const QString &relativeName, MediaUse use) {
    m_mediaUse = use;
    const QString error = MediaPlayer1->playFile(relativeName);
    if (error.isEmpty())
        return true;
    m_mediaUse = MediaUse::None;
    reportError(error);
    return false;
}

void TPauseWELLMainForm::onMediaFailed(const QString &message) {
    // A file that opened but cannot be decoded ends the sequence that asked for it,
    // as a failure to open it at once would have.
    const MediaUse use = std::exchange(m_mediaUse, MediaUse::None);
    if (use == MediaUse::ReminderChime)
        m_reminder.cancelPause();
    else if (use == MediaUse::RoutineVideo)
        m_reminder.routine().fail();
    reportError(message);
}

// FormShow runs each time the window comes into sight: when it is shown from
// hidden (before it reaches the screen), and when the desktop restores it after
// it was iconified. Iconified and restored are the window manager's state
// (WM_STATE, which Qt reports as the minimised state), not exposure: some window
// managers unmap an iconified window, others (mutter) keep it mapped.
void TPauseWELLMainForm::showEvent(QShowEvent *event) {
    DesktopWindow::showEvent(event);
    if (!event->spontaneous()) {
        m_minimisedAway = false; // shown again in normal state
        if (!isMinimized())
            sighted();
    }
}

void TPauseWELLMainForm::hideEvent(QHideEvent *event) {
    DesktopWindow::hideEvent(event);
    if (!event->spontaneous()) {
        m_shown = false;
        // Put away until the next hour: nothing is drawn meanwhile, and the
        // pixmap cache's clean-up timer (the window icon, the style's
        // pictures) would only wake the program half a minute later.
        QPixmapCache::clear();
    }
}

void TPauseWELLMainForm::changeEvent(QEvent *event) {
    DesktopWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    if (!isVisible())
        return; // hidden: its next show runs FormShow
    if (isMinimized())
        m_shown = false; // iconified: out of sight until restored
    else
        sighted(); // restored
}

void TPauseWELLMainForm::sighted() {
    if (m_shown)
        return;
    m_shown = true;
    FormShow();
}

void TPauseWELLMainForm::closeEvent(QCloseEvent *event) {
    event->accept();
    // The program ends: no routine runs or starts on the way out, nothing plays.
    m_reminder.stop();
    m_mediaUse = MediaUse::None;
    MediaPlayer1->close();
    emit closed();
}

void TPauseWELLMainForm::reportError(const QString &message) {
    platform::showErrorBox(message, this);
}

} // namespace pausewell
