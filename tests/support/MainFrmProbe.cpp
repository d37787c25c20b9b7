#include "support/MainFrmProbe.h"

#include "core/MainFrm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

QStringList LineEntries(const MainFrm& w) {
    QStringList t;
    for (int i = 0; i < w.Cbo->count(); ++i) t << w.Cbo->itemText(i);
    return t;
}

QStringList PointItems(const MainFrm& w) {
    QStringList t;
    for (int i = 0; i < w.cl1->count(); ++i) t << w.cl1->item(i)->text();
    return t;
}

QStringList AxisBoxTexts(const MainFrm& w) {
    QStringList t;
    for (QLineEdit* box : w.Text1) t << box->text();
    return t;
}

int InkRuns(const Surface& s, PackedColor background, bool row, int at, int from, int to) {
    int runs = 0;
    bool in = false;
    for (int i = from; i <= to; ++i) {
        const bool ink = (row ? s.Point(i, at) : s.Point(at, i)) != background;
        if (ink && !in) ++runs;
        in = ink;
    }
    return runs;
}
