/*
 * Sends accessibility events for widgets, handing each to the installed watcher before Qt.
 * Selections go out at once, while description changes gather in a pending list that one queued
 * call on the event loop empties. The list and the watcher are shared statics without a lock, so
 * calls belong on the GUI thread.
 */
#include "platform/Accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace Accessibility {

namespace {

EventWatcher& Watcher() {
    static EventWatcher watcher;
    return watcher;
}

void Send(QAccessibleEvent& event) {
    if (Watcher()) Watcher()(event);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

EventWatcher InstallWatcher(EventWatcher watcher) {
    // After the swap the parameter holds the former watcher; passing an empty function uninstalls.
    std::swap(Watcher(), watcher);
    return watcher;
}

void Describe(QWidget* control, const QString& name, const QString& description) {
    control->setAccessibleName(name);
    if (!description.isEmpty()) control->setAccessibleDescription(description);
}

namespace {

// The controls whose description changed since the screen reader was last
// told, each with the description it was told.
struct Told {
    QPointer<QWidget> control;
    QString description;
};
std::vector<Told>& Pending() {
    static std::vector<Told> pending;
    return pending;
}

void TellPending() {
    std::vector<Told> pending;
    // Emptied before sending, so a description changed from within the watcher starts a new list
    // and queues its own call instead of altering the one being looped over.
    std::swap(pending, Pending());
    for (const Told& t : pending) {
        if (!t.control || t.control->accessibleDescription() == t.description) continue;
        QAccessibleEvent changed(t.control.data(), QAccessible::DescriptionChanged);
        Send(changed);
    }
}

}  // namespace

void SetDescription(QWidget* control, const QString& description) {
    if (control->accessibleDescription() == description) return;
    std::vector<Told>& pending = Pending();
    // A destroyed control's entry holds null, so a new widget at the same address still gets its
    // own.
    const bool waiting = std::any_of(pending.begin(), pending.end(), [control](const Told& t) { return t.control == control; });
    if (!waiting) {
        if (pending.empty()) QMetaObject::invokeMethod(qApp, &TellPending, Qt::QueuedConnection);
        // Stores the text from before the first change: going A, B, A matches it again and sends
        // nothing.
        pending.push_back({control, control->accessibleDescription()});
    }
    control->setAccessibleDescription(description);
}

void AnnounceSelection(QWidget* list, int row) {
    if (row < 0) return;
    // A drop-down list's items are no children of its own: what it shows is
    // its value.
    if (auto* box = qobject_cast<QComboBox*>(list)) {
        QAccessibleValueChangeEvent changed(box, box->itemText(row));
        Send(changed);
        return;
    }
    QAccessibleEvent selected(list, QAccessible::Selection);
    selected.setChild(row);
    Send(selected);
}

}  // namespace Accessibility
