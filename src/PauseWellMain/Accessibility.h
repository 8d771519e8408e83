#pragma once

#include <QCoreApplication>
#include <QString>

class QObject;
class QWidget;

namespace Ui {
class PauseWELLMainForm;
}

namespace pausewell {

// What a screen reader is told a widget is, where Qt's own description would
// mislead: the web address is a link rather than a text field, the title a heading.
enum class AccessibleKind {
    Window,    // the top-level window
    Container, // a plain container: only lists its children
    Heading,
    Link,         // a HyperLinkEdit: named by its address, pressed to follow it
    Animation,    // the video panel
    Hidden,       // not offered at all, though it may hold the keyboard focus
    Announcement, // a plain QObject child of the window: a notification, spoken when shown
};

// Gives `object` (a widget, but for Announcement) the accessible role of `kind`
// (Qt's AT-SPI bridge reads it).
void setAccessibleKind(QObject *object, AccessibleKind kind);

// The window's names and descriptions for screen readers, and what a routine
// position announces (names and descriptions change, Qt sends the events).
class WindowAccessibility {
    Q_DECLARE_TR_FUNCTIONS(WindowAccessibility)
public:
    static void setUp(QWidget *window, Ui::PauseWELLMainForm &ui);
    static void showPosition(Ui::PauseWELLMainForm &ui, int position, int positions,
                             const QString &title, const QString &instructions);
};

} // namespace pausewell
