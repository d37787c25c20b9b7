/*
 * Fills a list with one checkable row per copy and reads the user's decision back from the check
 * marks. Row i stands for copies[i], with no sorting here, so the numbers from Ticked() index the
 * list passed in. A change of a tick runs TickedChanged(), which recounts through Ticked() and
 * adapts the note and the button. The dialog restores and deletes nothing itself: it ends accepted
 * or rejected, and the ticks can be read afterwards.
 */
#include "core/RecoverFrm.h"

#include "model/NumberText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

RecoverFrm::RecoverFrm(const QList<Copy>& copies, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("RecoverFrm"));
    setWindowTitle(tr("Restore Pictures"));
    setModal(true);

    lblIntro = new QLabel(tr("Dotwise was closed without saving these pictures. Tick the ones to restore: the others "
                             "are deleted."),
                          this);
    lblIntro->setObjectName(QStringLiteral("lblIntro"));
    lblIntro->setWordWrap(true);

    lstCopies = new QListWidget(this);
    lstCopies->setObjectName(QStringLiteral("lstCopies"));
    lstCopies->setAccessibleName(tr("Pictures left"));
    lstCopies->setWordWrap(true);
    lstCopies->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QDate today = QDate::currentDate();
    for (int i = 0; i < copies.size(); ++i) {
        auto* item = new QListWidgetItem(RowText(copies[i], today), lstCopies);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // The newest is ticked at first: Restore then does what Yes does for one.
        item->setCheckState(i == 0 ? Qt::Checked : Qt::Unchecked);
    }
    lstCopies->setCurrentRow(0);

    lblOne = new QLabel(tr("Dotwise shows one picture at a time: the newest of those ticked opens now, and the "
                           "others ticked are offered again at the next start."),
                        this);
    lblOne->setObjectName(QStringLiteral("lblOne"));
    lblOne->setWordWrap(true);

    cmdRestore = new QPushButton(tr("&Restore"), this);
    cmdRestore->setObjectName(QStringLiteral("cmdRestore"));
    cmdRestore->setDefault(true);
    cmdLater = new QPushButton(tr("Decide &Later"), this);
    cmdLater->setObjectName(QStringLiteral("cmdLater"));
    cmdLater->setToolTip(tr("Keeps every picture for the next start"));
    connect(cmdRestore, &QPushButton::clicked, this, &QDialog::accept);
    // Escape and the window's close button also end in reject(), so they count as Decide Later.
    connect(cmdLater, &QPushButton::clicked, this, &QDialog::reject);
    // Connected only after the rows are filled: setting their first check states emits itemChanged
    // too, and TickedChanged() uses lblOne and cmdRestore, which are still null at that point.
    connect(lstCopies, &QListWidget::itemChanged, this, &RecoverFrm::TickedChanged);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdRestore);
    buttons->addWidget(cmdLater);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblIntro);
    layout->addWidget(lstCopies);
    layout->addWidget(lblOne);
    layout->addLayout(buttons);
    resize(600, 320);
    TickedChanged();
}

// The date is compared after the change to local time, since the day can differ between zones. A
// copy written today at 14:05 reads "14:05"; one from another day has the short date before it.
QString RecoverFrm::RowText(const Copy& copy, const QDate& today) {
    const QDateTime at = copy.writtenAt.toLocalTime();
    const QString time = at.toString(QStringLiteral("HH:mm"));
    const QString when =
        at.date() == today ? time : QLocale().toString(at.date(), QLocale::ShortFormat) + QLatin1Char(' ') + time;
    const QString points = tr("%n point(s)", nullptr, int(copy.points));
    const QString lines = tr("%n line(s)", nullptr, int(copy.lines));
    const QString row = tr("The picture of %1: %2 in %3").arg(when, points, lines);
    return copy.damaged ? row + tr(" (damaged: only part of it can be read)") : row;
}

QList<int> RecoverFrm::Ticked() const {
    QList<int> ticked;
    for (int i = 0; i < lstCopies->count(); ++i)
        if (lstCopies->item(i)->checkState() == Qt::Checked) ticked << i;
    return ticked;
}

// With no tick the same button still accepts, and Ticked() is then empty. As ticks stay readable
// after Decide Later, the dialog's result has to be looked at before them.
void RecoverFrm::TickedChanged() {
    const int n = int(Ticked().size());
    lblOne->setVisible(n > 1);
    cmdRestore->setText(n == 0 ? tr("&Delete All") : tr("&Restore"));
}
