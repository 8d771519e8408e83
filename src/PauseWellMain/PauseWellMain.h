#pragma once

#include "DesktopWindow.h"
#include "Presence.h"
#include "Reminder.h"
#include "SingleInstance.h"
#include "Timings.h"
#include "ui_PauseWellMain.h"

#include <QTimer>

namespace pausewell {

namespace media {
class MediaPlayer;
}

inline constexpr int kRoutineTextWidth = 189;

// The one window. The routine and the hourly reminder run in the core
// (Reminder); the window's event handlers forward to it and show its state.
class TPauseWELLMainForm : public platform::DesktopWindow {
    Q_OBJECT
public:
    explicit TPauseWELLMainForm(const Timings &timings = {}, QWidget *parent = nullptr);
    ~TPauseWELLMainForm() override;

    ExerciseDraw &draw() { return m_reminder.routine().draw(); }
    bool routineRunning() const { return m_reminder.state() == Reminder::State::Routine; }
    // Minimised: iconified on the desktop, or put away (hidden) by Remind or a routine.
    bool windowMinimised() const;

    // Handlers, named after the component and event that fire them.
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void cxButton1Click();                          // Remind
    void cxButton2Click();                          // Play: covered, does nothing
    void cxButton3Click(QObject *sender = nullptr); // Start: the routine
    void cxButton4Click();                          // Exit
    void cxHyperLinkEdit1Click(const QString &text);
    void Timer2Timer();       // the hourly reminder
    void ActivationRequest(); // a second launch asked for this copy

    media::MediaPlayer *MediaPlayer1 = nullptr;
    QTimer *Timer2 = nullptr; // the core's hour

signals:
    // The user or the desktop closed the window: the program ends.
    void closed();
    // A routine position is on screen (1..6) with catalogue entry `index`.
    void exerciseShown(int position, int index);
    void routineEnded(bool completed);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // What the media player is playing for, so a late failure ends the right sequence.
    enum class MediaUse { None, Chime, ReminderChime, RoutineVideo };

    void putAway();
    void placeInCorner();
    void sighted();
    bool playMedia(const QString &relativeName, MediaUse use);
    void showPosition(int position, int index);
    void routineFinished(bool completed);
    void reportError(const QString &message);
    void onMediaFailed(const QString &message);

    Ui::PauseWELLMainForm m_ui;
    Reminder m_reminder;
    platform::ActivationListener m_activation;
    platform::Presence m_presence; // the hour waits while nobody can see the screen
    MediaUse m_mediaUse = MediaUse::None;
    bool m_shown = false; // FormShow ran since the window last went out of sight
    bool m_minimisedAway = false;
};

} // namespace pausewell
