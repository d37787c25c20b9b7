#include "platform/MenuMnemonics.h"

#include <QAction>
#include <QActionEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace MenuMnemonics {

namespace {

// The letter a caption marks itself ("&x"), or a null character.
QChar MarkedLetter(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return QChar();
}

// The caption with a mark before the first free letter, or unchanged when
// every letter of it is taken.
QString Marked(const QString& caption, QSet<QChar>& taken) {
    auto usable = [&](qsizetype i) {
        const QChar c = caption[i];
        return c.isLetterOrNumber() && !taken.contains(c.toLower());
    };
    qsizetype at = -1;
    // The first letters of the words first, then any letter or digit.
    for (qsizetype i = 0; i < caption.size() && at < 0; ++i)
        if ((i == 0 || caption[i - 1].isSpace()) && usable(i)) at = i;
    for (qsizetype i = 0; i < caption.size() && at < 0; ++i)
        if (usable(i)) at = i;
    if (at < 0) return caption;
    taken.insert(caption[at].toLower());
    return caption.left(at) + u'&' + caption.mid(at);
}

class Keeper final : public QObject {
public:
    explicit Keeper(QWidget* owner) : QObject(owner) { Watch(owner); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
            case QEvent::ActionAdded:
            case QEvent::ActionChanged:
            case QEvent::ActionRemoved:
                if (!m_busy) {
                    if (QAction* a = static_cast<QActionEvent*>(e)->action(); a->menu() && e->type() != QEvent::ActionRemoved)
                        Watch(a->menu());
                    // The bar and the menus learn of the change after this
                    // filter; the new caption is in the action already.
                    Mark(static_cast<QWidget*>(o));
                }
                break;
            default: break;
        }
        return false;
    }

private:
    void Watch(QWidget* w) {
        if (m_watched.contains(w)) return;
        m_watched.insert(w);
        w->installEventFilter(this);
        connect(w, &QObject::destroyed, this, [this, w] { m_watched.remove(w); });
        Mark(w);
        for (QAction* a : w->actions())
            if (a->menu()) Watch(a->menu());
    }

    void Mark(QWidget* w) {
        m_busy = true;
        QSet<QChar> taken;
        QList<QAction*> unmarked;
        for (QAction* a : w->actions()) {
            if (a->isSeparator()) continue;
            const QString text = a->text();
            const QChar own = MarkedLetter(text);
            if (!own.isNull()) {
                taken.insert(own);
                continue;
            }
            unmarked.append(a);
        }
        for (QAction* a : unmarked) {
            const QString text = Marked(a->text(), taken);
            if (text == a->text()) continue;
            a->setText(text);
        }
        m_busy = false;
    }

    QSet<QWidget*> m_watched;
    bool m_busy = false;
};

}  // namespace

void Keep(QMenuBar* bar) { new Keeper(bar); }

QString Plain(const QString& caption) {
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        out.append(caption[i]);
    }
    return out;
}

}  // namespace MenuMnemonics
