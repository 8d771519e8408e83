#include "Accessibility.h"

#include "Widgets.h"
#include "ui_PauseWellMain.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QHash>
#include <QPlainTextEdit>

namespace pausewell {
namespace {

QHash<const QObject *, AccessibleKind> &kinds() {
    static QHash<const QObject *, AccessibleKind> registered;
    return registered;
}

bool isKind(const QObject *object, AccessibleKind kind) {
    const auto found = kinds().constFind(object);
    return found != kinds().cend() && *found == kind;
}
bool isHidden(const QObject *object) { return isKind(object, AccessibleKind::Hidden); }
bool isAnnouncement(const QObject *object) { return isKind(object, AccessibleKind::Announcement); }

constexpr char kAnnouncementName[] = "pausewell_announcement";

// A widget with a role of our choosing. Children marked Hidden are left out of
// its list, so a screen reader never walks to them.
class KindWidget : public QAccessibleWidget {
public:
    KindWidget(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface *child(int index) const override {
        const QList<QObject *> all = children();
        return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all[index])
                                                : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        return child ? int(children().indexOf(child->object())) : -1;
    }

private:
    QList<QObject *> children() const {
        QList<QObject *> list;
        for (QObject *object : widget()->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (child ? !child->isWindow() && !isHidden(child) : isAnnouncement(object))
                list.append(object);
        }
        return list;
    }
};

class HeadingLabel : public KindWidget {
public:
    explicit HeadingLabel(QLabel *label) : KindWidget(label, QAccessible::Heading) {}
    QString text(QAccessible::Text t) const override {
        const QString own = KindWidget::text(t);
        if (t == QAccessible::Name && own.isEmpty())
            return static_cast<QLabel *>(widget())->text();
        return own;
    }
};

// Named by its address; pressing it follows the link, as a click does.
class WebLink : public KindWidget {
public:
    explicit WebLink(HyperLinkEdit *edit) : KindWidget(edit, QAccessible::Link) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return edit()->text();
        return KindWidget::text(t);
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + KindWidget::actionNames();
    }
    void doAction(const QString &action) override {
        if (action == pressAction())
            emit edit()->linkActivated(edit()->text());
        else
            KindWidget::doAction(action);
    }

private:
    HyperLinkEdit *edit() const { return static_cast<HyperLinkEdit *>(widget()); }
};

// Not offered: no role, no name, not visible, nothing to do. Its parent does not
// list it, so a focus event on it is one a screen reader passes over.
class Unoffered : public QAccessibleWidget {
public:
    explicit Unoffered(QWidget *widget) : QAccessibleWidget(widget, QAccessible::NoRole) {}
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QStringList actionNames() const override { return {}; }
    void doAction(const QString &) override {}
};

// Qt 6.4 has no announcement event, and screen readers speak a change of name or
// description only on the object that has the focus (here the covered button,
// which they do not see). What they do speak unasked is a notification that
// shows: this one, a child of the window in the accessibility tree only, shows
// once for every routine position with the exercise and its instructions.
class Announcement : public QAccessibleObject {
public:
    explicit Announcement(QObject *object) : QAccessibleObject(object) {}
    QWindow *window() const override { return windowWidget()->windowHandle(); }
    QAccessibleInterface *parent() const override {
        return QAccessible::queryAccessibleInterface(windowWidget());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return object()->property("name").toString();
        if (t == QAccessible::Description)
            return object()->property("description").toString();
        return {};
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = text(QAccessible::Name).isEmpty() || !windowWidget()->isVisible();
        s.readOnly = true;
        return s;
    }

private:
    QWidget *windowWidget() const { return static_cast<QWidget *>(object()->parent()); }
};

QAccessibleInterface *interfaceFor(const QString &, QObject *object) {
    const auto found = kinds().constFind(object);
    if (found == kinds().cend())
        return nullptr;
    if (*found == AccessibleKind::Announcement)
        return new Announcement(object);
    auto *widget = static_cast<QWidget *>(object);
    switch (*found) {
    case AccessibleKind::Window:
        return new KindWidget(widget, QAccessible::Window);
    case AccessibleKind::Container:
        return new KindWidget(widget, QAccessible::Client);
    case AccessibleKind::Heading:
        if (auto *label = qobject_cast<QLabel *>(widget))
            return new HeadingLabel(label);
        return new KindWidget(widget, QAccessible::Heading);
    case AccessibleKind::Link:
        if (auto *edit = qobject_cast<HyperLinkEdit *>(widget))
            return new WebLink(edit);
        return new KindWidget(widget, QAccessible::Link);
    case AccessibleKind::Animation:
        return new KindWidget(widget, QAccessible::Animation);
    case AccessibleKind::Hidden:
        return new Unoffered(widget);
    case AccessibleKind::Announcement:
        break;
    }
    return nullptr;
}

// "Reach for the Sky," is spoken as "Video: Reach for the Sky": the comma belongs
// to the heading's layout, not to the name of the video.
QString withoutTrailingComma(QString title) {
    title = title.trimmed();
    if (title.endsWith(QLatin1Char(',')))
        title.chop(1);
    return title;
}

} // namespace

void setAccessibleKind(QObject *object, AccessibleKind kind) {
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    Q_UNUSED(installed);
    kinds().insert(object, kind);
    QObject::connect(object, &QObject::destroyed, [object] { kinds().remove(object); });
    // An interface Qt made before (while the object was set up) is dropped, so the
    // next query gets ours.
    if (QAccessibleInterface *old = QAccessible::queryAccessibleInterface(object)) {
        if (!dynamic_cast<KindWidget *>(old) && !dynamic_cast<Unoffered *>(old) &&
            !dynamic_cast<Announcement *>(old))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    }
}

void WindowAccessibility::setUp(QWidget *window, Ui::PauseWELLMainForm &ui) {
    setAccessibleKind(window, AccessibleKind::Window);
    setAccessibleKind(ui.suiPanel1, AccessibleKind::Container);
    setAccessibleKind(ui.cxLabel1, AccessibleKind::Heading);
    setAccessibleKind(ui.cxHyperLinkEdit1, AccessibleKind::Link);
    setAccessibleKind(ui.Panel1, AccessibleKind::Animation);
    // The covered Play button only holds the focus so that Enter or Space presses
    // nothing; a screen reader must not offer it.
    setAccessibleKind(ui.cxButton2, AccessibleKind::Hidden);
    auto *announcement = new QObject(window);
    announcement->setObjectName(QLatin1String(kAnnouncementName));
    setAccessibleKind(announcement, AccessibleKind::Announcement);
    ui.cxMemo1->setAccessibleName(tr("Instructions"));
    ui.cxMemo1->setAccessibleDescription(ui.cxMemo1->toPlainText());
}

void WindowAccessibility::showPosition(Ui::PauseWELLMainForm &ui, int position, int positions,
                                       const QString &title, const QString &instructions) {
    // Each change sends its event (a name or description changed); a screen reader
    // hears them in this order.
    ui.StaticText1->setAccessibleName(tr("Exercise %1 of %2").arg(position).arg(positions));
    ui.cxLabel1->setAccessibleName(title);
    ui.cxMemo1->setAccessibleDescription(instructions);
    ui.Panel1->setAccessibleName(tr("Video: %1").arg(withoutTrailingComma(title)));

    QObject *announcement = ui.suiPanel1->parent()->findChild<QObject *>(
        QLatin1String(kAnnouncementName), Qt::FindDirectChildrenOnly);
    if (!announcement)
        return;
    announcement->setProperty(
        "name",
        tr("Exercise %1 of %2: %3").arg(position).arg(positions).arg(withoutTrailingComma(title)));
    announcement->setProperty("description", instructions);
    // Clients keep names and descriptions they have read until they hear of a change.
    for (const QAccessible::Event change :
         {QAccessible::NameChanged, QAccessible::DescriptionChanged, QAccessible::ObjectShow}) {
        QAccessibleEvent event(announcement, change);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace pausewell
