/*
 * Reads what a main window shows and holds into plain strings, counts and booleans that tests can
 * compare, and builds two kinds of input: line lists and a picture placed on the grid. Functions
 * that need controls look them up afresh on each call, so they keep no state between calls and
 * work for whichever window is passed. They use the controls without null checks, so the window
 * must have them all.
 */
#include "support/MainFrmProbe.h"
#include "support/MainFrmControls.h"

#include "core/DrawingMod.h"
#include "core/MainFrm.h"
#include "model/NumberText.h"
#include "picture/BackgroundImage.h"
#include "picture/m_API.h"
#include "platform/GradientButton.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

QString Caption(const QWidget& w) {
    const QString title = w.windowTitle();
    QString shown;
    // Each branch advances i by what it consumed, so "a[*][*]b[*]" reads as "a[*]b".
    for (qsizetype i = 0; i < title.size();) {
        // The doubled mark has to be tested first; otherwise it would be taken for two single
        // marks and vanish.
        if (QStringView(title).mid(i).startsWith(u"[*][*]")) {
            shown += QStringLiteral("[*]");
            i += 6;
        } else if (QStringView(title).mid(i).startsWith(u"[*]")) {
            i += 3;
        } else {
            shown += title[i++];
        }
    }
    return shown;
}

QStringList LineEntries(const MainFrm& w) {
    const MainFrmControls ui(w);
    QStringList t;
    for (int i = 0; i < ui.Cbo->count(); ++i) t << ui.Cbo->itemText(i);
    return t;
}

QStringList PointItems(const MainFrm& w) {
    const MainFrmControls ui(w);
    QStringList t;
    for (int i = 0; i < ui.cl1->count(); ++i) t << ui.cl1->item(i)->text();
    return t;
}

QStringList PointValueTexts(const MainFrm& w) {
    QStringList t;
    // Lines count from 1; entry 0 is a placeholder and is skipped. Points within a line count from
    // 1 as well, hence j <= Count() below.
    for (std::size_t k = 1; k < w.Document().Lines().size(); ++k) {
        QStringList pts;
        const Line& line = w.Document().Lines()[k];
        for (int j = 1; j <= line.Count(); ++j)
            pts << PairText(line.ValueX[std::size_t(j)], line.ValueY[std::size_t(j)]);
        t << pts.join(QLatin1Char(' '));
    }
    return t;
}

LineList MakeLines(std::initializer_list<std::initializer_list<std::pair<float, float>>> lines) {
    LineList out = EmptyLines();
    for (const auto& points : lines) {
        out.push_back(Line{});
        Line& l = out.back();
        for (const auto& [x, y] : points) l.AddPoint(0, 0, x, y);
    }
    return out;
}

QStringList AxisBoxTexts(const MainFrm& w) {
    const MainFrmControls ui(w);
    QStringList t;
    for (QLineEdit* box : ui.Text1) t << box->text();
    return t;
}

bool ShowsOnlyGridOf(const MainFrm& w, const QStringList& axisTexts) {
    const MainFrmControls ui(w);
    float v[4] = {};
    // The size is checked before the text is read, so a short list gives false; texts after the
    // fourth are ignored.
    for (int i = 0; i < 4; ++i)
        if (i >= axisTexts.size() || !ParseNumber(axisTexts[i], v[i])) return false;
    Surface grid;
    grid.SetBorderWidth(ui.P1->BorderWidth());
    grid.SetBackColor(ui.P1->BackColor());
    grid.resize(ui.P1->size());
    // The boxes hold Xmin, Ymin, Xmax, Ymax but the call takes both x limits first: -50, -20, 50,
    // 20 is passed as -50, 50, -20, 20.
    DrawingMod::DrawAxisGrid(grid, grid.OuterSize(), v[0], v[2], v[1], v[3], false);
    return grid.Image() == ui.P1->Image();
}

int InkRuns(const Surface& s, PackedColor background, bool row, int at, int from, int to) {
    int runs = 0;
    bool in = false;
    for (int i = from; i <= to; ++i) {
        const bool ink = (row ? s.Point(i, at) : s.Point(at, i)) != background;
        // Only a step from background to ink counts, so a run already under way at `from` counts
        // as one, and an empty range gives 0.
        if (ink && !in) ++runs;
        in = ink;
    }
    return runs;
}

void PutPictureOnGrid(MainFrm& w, const QImage& picture, const QRect& place) {
    const MainFrmControls ui(w);
    const int b = ui.P1->BorderWidth();
    // `place` is in client pixels while a child's geometry starts at the outer corner, so the
    // border is added here but not for the document.
    ui.P2->setGeometry(place.translated(b, b));
    ui.P2->StretchCopy(0, 0, place.width(), place.height(), picture, 0, 0, picture.width(), picture.height(), true);
    w.Document().SetBackgroundPicture(picture, place);
    ui.Command3->setEnabled(true);
    w.LockCommand();
    w.LockCommand();
}

int GrabHandlesShown(const MainFrm& w) {
    const MainFrmControls ui(w);
    int n = 0;
    for (int i = 1; i <= 8; ++i) {
        const QByteArray name = "HwndGrab" + QByteArray::number(i);
        const QWidget* h = m_API::WindowFromHandle(m_API::GetProp(ui.P1, name.constData()));
        // A handle without a window adds 0, as does a hidden one.
        n += h && h->isVisible();
    }
    return n;
}
