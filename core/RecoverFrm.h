#pragma once
// "Restore Pictures": the pictures that Dotwise was closed without saving,
// when more than one is left, in one window: newest first, each with the time
// it was last kept and how many points it holds, ticked to be restored. The
// ones not ticked are deleted; Decide Later keeps them all for the next start.
// Dotwise shows one picture at a time: the newest of those ticked opens, and
// the other ticked ones are offered again at the next start.

#include <QDateTime>
#include <QDialog>
#include <QList>

class QLabel;
class QListWidget;
class QPushButton;

class RecoverFrm : public QDialog {
    Q_OBJECT
public:
    // One picture left behind.
    struct Copy {
        QDateTime writtenAt;
        int points = 0;
        int lines = 0;
        bool damaged = false;  // some of it, or all, could not be read
    };
    // The copies, newest first (the order they are listed in).
    explicit RecoverFrm(const QList<Copy>& copies, QWidget* parent = nullptr);

    // After Restore: the copies ticked, by their place in the list, in order.
    QList<int> Ticked() const;

    // The text of a copy's row.
    static QString RowText(const Copy& copy, const QDate& today);

    QLabel* lblIntro = nullptr;
    QListWidget* lstCopies = nullptr;
    QLabel* lblOne = nullptr;  // said when more than one is ticked
    QPushButton* cmdRestore = nullptr;
    QPushButton* cmdLater = nullptr;

private:
    void TickedChanged();
};
