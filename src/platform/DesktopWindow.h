#pragma once

#include <QMetaObject>
#include <QWidget>

class QScreen;

namespace pausewell::platform {

// A top-level window and everything it asks of the window manager, in one place:
// showing itself without taking the keyboard, giving the keyboard back when the
// user reaches for it, and word of the screen area it is placed in.
class DesktopWindow : public QWidget {
    Q_OBJECT
public:
    explicit DesktopWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    // Shows the window, hidden or iconified until now, as a fresh native window
    // that leaves the keyboard where the user types. Being new, it has no history
    // (iconic, focused) that a window manager could restore, so every one maps it
    // the same way: normal, where it is placed, without the keyboard.
    void showQuietly();
    // Shown by showQuietly and not reached for since: the window manager may not
    // give it the keyboard.
    bool keyboardAway() const { return m_keyboardAway; }
    // The user asked for the window (a click, the pointer, a second launch).
    void giveKeyboardBack();

signals:
    // The primary screen's geometry or free area (the work area the panels leave)
    // changed, or another screen became the primary one.
    void screenAreaChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followPrimaryScreen(QScreen *screen);

    bool m_keyboardAway = false;
    QMetaObject::Connection m_screenGeometry, m_screenArea;
};

} // namespace pausewell::platform
