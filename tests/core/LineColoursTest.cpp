// A line's colour, fill and name in the main window: Edit, Line Colour and
// Name... and the point list's menu open the line window, whose OK is one
// undo step; View, Show Line Colours draws the lines in their colours and
// the filled ones coloured inside, and off draws the grid as ever.
#include "core/LineFrm.h"
#include "core/MainFrm.h"
#include "model/LineStyles.h"
#include "model/PictureHistory.h"
#include "platform/Prompt.h"
#include "platform/Surface.h"
#include "store/REGbas.h"
#include "support/MainFrmProbe.h"
#include "support/MainWindowTest.h"

#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

// The default axis on a 540 x 440 grid: (vx, vy) lies at pixel (270 + 5 vx, 220 - 4 vy).
QPoint PixelOf(float vx, float vy) { return QPoint(int(270 + 5 * vx), int(220 - 4 * vy)); }

class LineColoursTest : public MainWindowTest {
protected:
    LineColoursTest() { settings.SettingsPath = dir.filePath(QStringLiteral("Dotwise.ini")); }
    void SetUp() override {
        MakeWindow();
        UseGrid540();
    }
    void PlotValues(std::initializer_list<std::pair<float, float>> points) {
        StartStop();
        for (const auto& [vx, vy] : points) ClickGrid(PixelOf(vx, vy));
        StartStop();
    }
    // Line 1 a closed square around the origin's upper right, line 2 open.
    void PlotPicture() {
        PlotValues({{2, 2}, {20, 2}, {20, 20}, {2, 20}, {2, 2}});
        PlotValues({{-30, -10}, {-10, -10}});
    }
    void ChoosePoint(int line, int point) {
        ui.Cbo->setCurrentIndex(line - 1);
        QListWidgetItem* item = ui.cl1->item(point - 1);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(ui.cl1->viewport(), Qt::LeftButton, {}, ui.cl1->visualItemRect(item).center());
    }
    QAction* LineStyleItem() const { return w->findChild<QAction*>(QStringLiteral("mnuLineStyle")); }
    QAction* ShowColoursItem() const { return w->findChild<QAction*>(QStringLiteral("mnuShowColours")); }
    const LineStyle& StyleOf(int k) const { return w->Document().Lines()[std::size_t(k)].Style; }
    QRgb At(QPoint p) const { return ui.P1->Image().pixel(p) & 0xFFFFFF; }
    // The line window answered: a name typed, a colour chosen, the fill
    // ticked where it can be, then OK (or Cancel).
    void AnswerLineWindow(const QString& name, LineColour colour, bool fill, bool ok = true) {
        prompt.QueueWindow([=, this](QDialog& d) {
            auto* frm = qobject_cast<LineFrm*>(&d);
            ASSERT_NE(frm, nullptr);
            seenFillEnabled = frm->chkFill->isEnabled();
            SaveShot(frm, QStringLiteral("line-colour-and-name"));
            frm->txtName->selectAll();
            QTest::keyClick(frm->txtName, Qt::Key_Delete);
            frm->txtName->insert(name);  // as typed, letters of any script
            frm->cboColour->setCurrentIndex(int(colour));
            seenFillEnabledForColour = frm->chkFill->isEnabled();
            if (frm->chkFill->isEnabled()) frm->chkFill->setChecked(fill);
            QTest::mouseClick(ok ? frm->cmdOK : frm->cmdCancel, Qt::LeftButton);
        });
    }
    bool seenFillEnabled = false, seenFillEnabledForColour = false;
};

}  // namespace

TEST_F(LineColoursTest, TheCommandStandsAfterJoinInBothMenusAndIsOneUndoStep) {
    PlotPicture();
    QAction* item = LineStyleItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(MenuCaption(item), QStringLiteral("Line Colour and Name..."));
    for (QWidget* menu : {static_cast<QWidget*>(ui.mnuEdit), static_cast<QWidget*>(ui.mnuGridEdit)}) {
        const QList<QAction*> items = menu->actions();
        const qsizetype join = items.indexOf(ui.mnuGridJoin);
        ASSERT_GE(join, 0);
        ASSERT_LT(join + 1, items.size());
        EXPECT_EQ(items[join + 1], item) << menu->objectName().toStdString();
    }

    struct Case {
        const char* name;
        int line;
        bool fromPointList;
        QString typed;
        LineColour colour;
        bool tickFill;
        LineStyle want;
        bool fillOffered;
    };
    const Case cases[] = {
        {"a closed line from the Edit menu", 1, false, QStringLiteral("Left ear"), LineColour::Brown, true,
         Style(LineColour::Brown, true, "Left ear"), true},
        {"an open line from the point list: no fill", 2, true, QStringLiteral("Whisker 😺"), LineColour::Grey, true,
         Style(LineColour::Grey, false, "Whisker 😺"), false},
        {"a name longer than the window takes", 1, false, QString(60, u'x'), LineColour::None, true,
         Style(LineColour::None, false, std::string(40, 'x').c_str()), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w->Document().SetChanged(false);
        w->Document().MarkSaved();
        ChoosePoint(c.line, 2);
        AnswerLineWindow(c.typed, c.colour, c.tickFill);
        if (c.fromPointList) {
            // The point list's own menu, as a right click opens it.
            const QPoint at = ui.cl1->visualItemRect(ui.cl1->item(1)).center();
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, ui.cl1->viewport()->mapToGlobal(at));
            QApplication::sendEvent(ui.cl1->viewport(), &menuEvent);
            ASSERT_TRUE(QTest::qWaitFor([this] { return ui.mnuGridEdit->isVisible(); }, 2000));
            ASSERT_TRUE(item->isEnabled());
            QTest::mouseClick(ui.mnuGridEdit, Qt::LeftButton, {}, ui.mnuGridEdit->actionGeometry(item).center());
            ASSERT_TRUE(QTest::qWaitFor([this] { return !ui.mnuGridEdit->isVisible(); }, 2000));
        } else {
            ASSERT_TRUE(item->isEnabled());
            item->trigger();
        }
        ASSERT_EQ(prompt.Windows().size(), 1);
        EXPECT_EQ(prompt.Windows().back().windowName, QStringLiteral("LineFrm"));
        prompt.Clear();
        EXPECT_EQ(seenFillEnabledForColour, c.fillOffered && c.colour != LineColour::None);
        EXPECT_EQ(StyleOf(c.line), c.want);
        EXPECT_TRUE(w->Document().Changed());
        EXPECT_TRUE(w->isWindowModified());
        EXPECT_EQ(MenuCaption(ui.mnuUndo), QStringLiteral("Undo Line Colour and Name"));
        EXPECT_EQ(ui.Cbo->currentIndex(), c.line - 1);

        ui.mnuUndo->trigger();
        EXPECT_EQ(StyleOf(c.line), LineStyle{});
        EXPECT_FALSE(w->isWindowModified());
        ui.mnuRedo->trigger();
        EXPECT_EQ(StyleOf(c.line), c.want);
        ui.mnuUndo->trigger();
    }

    // Cancel, and OK on the style the line has, are no step.
    const int steps = w->History().Count();
    ChoosePoint(1, 1);
    AnswerLineWindow(QStringLiteral("Nose"), LineColour::Red, false, false);
    item->trigger();
    AnswerLineWindow(QString(), LineColour::None, false);
    item->trigger();
    EXPECT_EQ(w->History().Count(), steps);
    EXPECT_EQ(StyleOf(1), LineStyle{});
}

TEST_F(LineColoursTest, TheWindowOffersTheFillOnlyForAClosedLineWithAColour) {
    for (const bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "closed" : "open");
        LineFrm frm(3, Style(LineColour::Blue, true, "Ear"), closed);
        EXPECT_EQ(frm.windowTitle(), QStringLiteral("Line 3: Colour and Name"));
        EXPECT_EQ(frm.txtName->text(), QStringLiteral("Ear"));
        EXPECT_EQ(frm.txtName->maxLength(), 40);
        ASSERT_EQ(frm.cboColour->count(), LineColourCount);
        EXPECT_EQ(frm.cboColour->itemText(0), QStringLiteral("none"));
        EXPECT_EQ(frm.cboColour->itemText(8), QStringLiteral("brown"));
        EXPECT_EQ(frm.cboColour->currentIndex(), int(LineColour::Blue));
        EXPECT_EQ(frm.chkFill->isEnabled(), closed);
        EXPECT_EQ(frm.chkFill->isChecked(), closed);
        EXPECT_EQ(frm.Chosen(), Style(LineColour::Blue, closed, "Ear"));
        frm.cboColour->setCurrentIndex(0);
        EXPECT_FALSE(frm.chkFill->isEnabled());
        EXPECT_EQ(frm.Chosen(), Style(LineColour::None, false, "Ear"));
        // A line break pasted into the name does not go in.
        frm.txtName->clear();
        frm.txtName->insert(QStringLiteral("Left\near"));
        EXPECT_FALSE(frm.Chosen().Name.contains(u'\n'));
    }
}

TEST_F(LineColoursTest, ShowLineColoursIsOffAtFirstKeptInTheSettingsAndOffDrawsAsEver) {
    QAction* show = ShowColoursItem();
    ASSERT_NE(show, nullptr);
    EXPECT_TRUE(ui.mnuView->actions().contains(show));
    EXPECT_TRUE(show->isCheckable());
    EXPECT_FALSE(show->isChecked());

    PlotPicture();
    ui.Command6->click();  // Redraw Coordinates: the blue scheme
    const QImage plain = ui.P1->Image().copy();
    w->Document().SetLineStyle(1, Style(LineColour::Brown, true, "Ear"));
    w->Document().SetLineStyle(2, Style(LineColour::Green, false, ""));
    ui.Command6->click();
    EXPECT_EQ(ui.P1->Image(), plain) << "the option off: the grid as it always was";

    show->trigger();
    EXPECT_EQ(REGbas::ReadIniValue(QStringLiteral("View"), QStringLiteral("ShowColours"), QStringLiteral("0"), 2,
                                   settings.SettingsPath),
              QStringLiteral("1"));
    const QRgb brown = LineStyles::Rgb(LineColour::Brown).rgb() & 0xFFFFFF;
    const QRgb lightBrown = LineStyles::FillRgb(LineColour::Brown).rgb() & 0xFFFFFF;
    const QRgb green = LineStyles::Rgb(LineColour::Green).rgb() & 0xFFFFFF;
    const QRgb gridLine = QColor(192, 192, 255).rgb() & 0xFFFFFF;
    // On a segment between points, in the line's colour (y = 2 lies on a
    // grid row; the segment covers it).
    EXPECT_EQ(At(PixelOf(11, 2)), brown);
    EXPECT_EQ(At(PixelOf(-20, -10)), green);
    // Inside the square: lightly filled between the grid lines, and the grid
    // lines drawn over the fill.
    const QPoint inside = PixelOf(10.5f, 10.5f);
    EXPECT_EQ(At(inside), lightBrown);
    EXPECT_EQ(At(PixelOf(10, 10.5f)), gridLine);
    SaveShot(w.get(), QStringLiteral("line-colours"));
    // Outside it, the background.
    EXPECT_EQ(At(PixelOf(-10.5f, 10.5f)), plain.pixel(PixelOf(-10.5f, 10.5f)) & 0xFFFFFF);

    // A line that is no longer closed loses its inside on the grid.
    ChoosePoint(1, 5);
    ui.mnuGridDelete->trigger();
    EXPECT_NE(At(inside), lightBrown);
    ui.mnuUndo->trigger();
    EXPECT_EQ(At(inside), lightBrown);

    // Kept for the next start; off again draws the plain picture.
    w->close();
    MakeWindow();
    UseGrid540();
    EXPECT_TRUE(ShowColoursItem()->isChecked());
    ShowColoursItem()->trigger();
    EXPECT_EQ(REGbas::ReadIniValue(QStringLiteral("View"), QStringLiteral("ShowColours"), QStringLiteral("0"), 2,
                                   settings.SettingsPath),
              QStringLiteral("0"));
}

TEST_F(LineColoursTest, TheImageWindowsLineColoursFollowTheViewOption) {
    PlotPicture();
    QAction* saveImage = w->findChild<QAction*>(QStringLiteral("mnuSaveImage"));
    ASSERT_NE(saveImage, nullptr);
    for (const bool shown : {false, true, false}) {
        SCOPED_TRACE(shown);
        if (ShowColoursItem()->isChecked() != shown) ShowColoursItem()->trigger();
        bool seen = false, ticked = !shown;
        prompt.QueueWindow([&](QDialog& d) {
            auto* box = d.findChild<QCheckBox*>(QStringLiteral("chkColours"));
            seen = box != nullptr;
            if (box) ticked = box->isChecked();
            // The other way round this once: the next opening follows the view again.
            if (box) box->setChecked(!shown);
        });
        saveImage->trigger();
        EXPECT_TRUE(seen);
        EXPECT_EQ(ticked, shown);
    }
}
