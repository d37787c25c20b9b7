#pragma once
// What a screen reader says about a control: its name, a description where
// its caption does not say what it does, and the announcement of a new
// selection in a list.

#include <QString>

#include <functional>

class QAccessibleEvent;
class QWidget;

namespace Accessibility {

// Gives `control` the name a screen reader speaks for it and, when one is
// given, a description.
void Describe(QWidget* control, const QString& name, const QString& description = QString());

// Changes the description of `control` at once and tells a screen reader
// it changed once the change is complete: when the event loop next runs,
// once however often a command changed it on the way, and not at all when
// it ends as it began.
void SetDescription(QWidget* control, const QString& description);

// Tells a screen reader that item `row` of the list or drop-down list `list`
// is the selected one now: a Selection event for the item of a list, a
// ValueChanged event with the item's text for a drop-down list.
void AnnounceSelection(QWidget* list, int row);

// Every event the functions above send goes to the screen reader through
// the toolkit and, while one is installed, to `watcher` first (tests, where
// the platform has no screen reader to hand the events to). Returns the
// watcher installed before.
using EventWatcher = std::function<void(const QAccessibleEvent&)>;
EventWatcher InstallWatcher(EventWatcher watcher);

}  // namespace Accessibility
