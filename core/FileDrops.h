#pragma once
// Files dropped on the main window: one coordinate document (".crd") or one
// picture of a kind Load Picture reads; anything else is refused while it
// is dragged, so the pointer shows that it cannot be dropped. Drops over the
// axis boxes count for the window too (the boxes take the digits of a text
// dropped on them, never of a file's name).

#include <QObject>
#include <QString>
#include <functional>

class QMimeData;
class QWidget;

namespace FileDrops {

enum class Kind { None, Document, Picture };

// What a drag carries: one local file of a kind the window opens, with its path.
struct Dropped {
    Kind kind = Kind::None;
    QString path;
};
Dropped Classify(const QMimeData* data);

// Accepts the drops Classify names on window (and on the given widgets
// inside it that would take text otherwise), and calls open with each
// dropped file once the drop has ended, outside the drag's own handling.
// accepting tells whether the window takes a drop now.
void Accept(QWidget* window, const QList<QWidget*>& overWidgets, std::function<bool()> accepting,
            std::function<void(const Dropped&)> open);

}  // namespace FileDrops
