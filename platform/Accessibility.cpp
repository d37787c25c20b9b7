/*
 * Sets the texts a screen reader speaks for a control and reports changes to it. SetDescription
 * and AnnounceSelection build their event on the stack and pass it through Send, which calls the
 * one shared watcher, if set, before Qt; Describe does not use Send.
 */
#include "platform/Accessibility.h"

#include <QAccessible>
#include <QComboBox>
#include <QWidget>

#include <utility>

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
    // After the swap the parameter holds the previous watcher; passing an empty function removes
    // the current one.
    std::swap(Watcher(), watcher);
    return watcher;
}

void Describe(QWidget* control, const QString& name, const QString& description) {
    control->setAccessibleName(name);
    if (!description.isEmpty()) control->setAccessibleDescription(description);
}

void SetDescription(QWidget* control, const QString& description) {
    // An unchanged text sends no event.
    if (control->accessibleDescription() == description) return;
    control->setAccessibleDescription(description);
    QAccessibleEvent changed(control, QAccessible::DescriptionChanged);
    Send(changed);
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
    // Without the child index the event would concern the list itself.
    selected.setChild(row);
    Send(selected);
}

}  // namespace Accessibility
