/*
 * Lets a window take one dropped file and passes its kind and path to a callback. Accept installs
 * a single event filter on the window and the given widgets; the filter runs Classify on the data
 * while files are dragged and again at the drop. Drags without URLs are left to the widget under
 * them.
 */
#include "core/FileDrops.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace FileDrops {

namespace {

// The kinds of picture Load Picture reads.
const QStringList kPictureSuffixes = {QStringLiteral("bmp"), QStringLiteral("jpg"),  QStringLiteral("jpeg"),
                                      QStringLiteral("gif"), QStringLiteral("png"),  QStringLiteral("webp"),
                                      QStringLiteral("tif"), QStringLiteral("tiff")};

class Filter final : public QObject {
public:
    Filter(QWidget* window, std::function<bool()> accepting, std::function<void(const Dropped&)> open)
        : QObject(window), m_accepting(std::move(accepting)), m_open(std::move(open)) {}

protected:
    // True keeps the event from the widget, false lets it through. The watched object is not
    // looked at, so the window and the widgets inside it behave alike.
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::DragEnter:
            case QEvent::DragMove: {
                // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
                auto* d = static_cast<QDragMoveEvent*>(e);
                const bool files = d->mimeData()->hasUrls();
                if (!files) return false;  // text goes where it goes (the axis boxes)
                if (m_accepting() && Classify(d->mimeData()).kind != Kind::None) {
                    // Copy, whatever action the source proposed, so that the source is not told
                    // its file was moved.
                    d->setDropAction(Qt::CopyAction);
                    d->accept();
                } else {
                    d->ignore();
                }
                return true;
            }
            case QEvent::Drop: {
                auto* d = static_cast<QDropEvent*>(e);
                if (!d->mimeData()->hasUrls()) return false;
                // Classified while the event's data is still there; the deferred call gets its own
                // copy. The timer is bound to the filter, a child of the window, so the call is
                // dropped if the window goes first.
                const Dropped dropped = Classify(d->mimeData());
                if (dropped.kind == Kind::None || !m_accepting()) {
                    d->ignore();
                    return true;
                }
                d->setDropAction(Qt::CopyAction);
                d->accept();
                // The program that dragged waits for the drop to end: the
                // questions and windows the file brings come after it.
                QTimer::singleShot(0, this, [this, dropped] { m_open(dropped); });
                return true;
            }
            default: return false;
        }
    }

private:
    std::function<bool()> m_accepting;
    std::function<void(const Dropped&)> m_open;
};

}  // namespace

Dropped Classify(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
    const QString path = urls.front().toLocalFile();
    const QFileInfo info(path);
    // Turns away folders and paths that do not exist: a folder named "a.png" is no picture.
    if (!info.isFile()) return {};
    // Lower case for the comparisons below: "PLAN.CRD" gives "crd" and counts as a document.
    const QString suffix = info.suffix().toLower();
    if (suffix == QLatin1String("crd")) return {Kind::Document, path};
    if (kPictureSuffixes.contains(suffix)) return {Kind::Picture, path};
    return {};
}

void Accept(QWidget* window, const QList<QWidget*>& overWidgets, std::function<bool()> accepting,
            std::function<void(const Dropped&)> open) {
    window->setAcceptDrops(true);
    auto* filter = new Filter(window, std::move(accepting), std::move(open));
    window->installEventFilter(filter);
    for (QWidget* w : overWidgets) w->installEventFilter(filter);
}

}  // namespace FileDrops
