// Reviewing and editing through the main window's Plotting frame: the point
// list, highlighting, the point edit dialog and the two Remove buttons.
#include "model/CoordinatesMod.h"
#include "model/CoordinateMapping.h"
#include "core/DrawingMod.h"
#include "app/Translations.h"
#include "core/EditCoordfrm.h"
#include "core/MainFrm.h"
#include "model/NumberText.h"
#include "platform/GradientButton.h"
#include "platform/Prompt.h"
#include "platform/Surface.h"
#include "platform/TwoStateButton.h"
#include "model/PictureHistory.h"
#include "support/MainWindowTest.h"
#include "support/TestSupport.h"
#include "support/MainFrmProbe.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

const PackedColor Green = PackRGB(0, 255, 0);
const PackedColor Red = PackRGB(255, 0, 0);
const PackedColor Blue = PackRGB(0, 0, 255);
const PackedColor Cyan = PackRGB(0, 255, 255);

struct Pt {
    float px, py, vx, vy;
    bool operator==(const Pt&) const = default;
};

class EditingTest : public MainWindowTest {
protected:
    void SetUp() override {
        MakeWindow();
        UseGrid540();  // sx = 5, sy = 4, origin at (270, 220)
    }

    void SelectLineEntry(int entry) { ui.Cbo->setCurrentIndex(entry); }  // as a user's pick in the drop-down
    void ClickPoint(int row) {
        QListWidgetItem* item = ui.cl1->item(row);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(ui.cl1->viewport(), Qt::LeftButton, {}, ui.cl1->visualItemRect(item).center());
    }
    void DoubleClickPoint(int row) {
        QListWidgetItem* item = ui.cl1->item(row);
        ASSERT_NE(item, nullptr);
        // A double click: press and release, then the second press.
        const QPoint at = ui.cl1->visualItemRect(item).center();
        QTest::mouseClick(ui.cl1->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(ui.cl1->viewport(), Qt::LeftButton, {}, at);
    }
    // Runs `act` on the edit dialog once it is shown modally.
    void WhenDialogOpens(std::function<void(EditCoordfrm*)> act) {
        QTimer::singleShot(0, [this, act] {
            auto* d = qobject_cast<EditCoordfrm*>(QApplication::activeModalWidget());
            dialogSeen = d != nullptr;
            if (d) act(d);
        });
    }
    static void Type(QLineEdit* box, const QString& text) {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    std::vector<Pt> PointsOf(int line) const {
        std::vector<Pt> pts;
        const Line& ln = w->Document().Lines()[std::size_t(line)];
        for (int j = 1; j <= ln.Count(); ++j) pts.push_back({ln.PixelX[j], ln.PixelY[j], ln.ValueX[j], ln.ValueY[j]});
        return pts;
    }
    QStringList Items() const { return PointItems(*w); }
    QStringList Entries() const { return LineEntries(*w); }
    PackedColor At(int x, int y) const { return ui.P1->Point(x, y); }

    bool dialogSeen = false;
};

TEST_F(EditingTest, RemovingPointsKeepsTheOthersInOrder) {
    PlotLines({{{20, 20}, {70, 20}, {120, 20}, {170, 20}, {220, 20}}});
    const std::vector<Pt> before = PointsOf(1);
    w->Document().SetChanged(false);
    ClickPoint(1);
    EXPECT_TRUE(ui.cmd1->isEnabled());
    QTest::mouseClick(ui.cmd1, Qt::LeftButton);
    EXPECT_EQ(PointsOf(1), (std::vector<Pt>{before[0], before[2], before[3], before[4]}));
    EXPECT_EQ(Items(), (QStringList{"(-50,50)", "(-30,50)", "(-20,50)", "(-10,50)"}));
    EXPECT_EQ(ui.lb1->text(), QStringLiteral("Total Coordinates 4"));

    // A second press with no point selected does nothing.
    QTest::mouseClick(ui.cmd1, Qt::LeftButton);
    EXPECT_EQ(PointsOf(1).size(), 4u);

    ClickPoint(3);
    QTest::mouseClick(ui.cmd1, Qt::LeftButton);
    EXPECT_EQ(PointsOf(1), (std::vector<Pt>{before[0], before[2], before[3]}));
    EXPECT_EQ(At(221, 21), PackRGB(255, 255, 255));  // the last circle is gone
    EXPECT_FALSE(w->Document().Changed());

    // Removing the only points leaves the line with none, still listed.
    for (int i = 0; i < 3; ++i) {
        ClickPoint(0);
        QTest::mouseClick(ui.cmd1, Qt::LeftButton);
    }
    EXPECT_EQ(PointsOf(1).size(), 0u);
    EXPECT_EQ(Entries(), QStringList{"Line 1"});
}

TEST_F(EditingTest, RemovingALineAsksAndRenumbers) {
    PlotLines({{{20, 20}, {70, 20}}, {{20, 100}}, {{20, 200}, {70, 200}, {120, 200}}});
    const std::vector<Pt> line3 = PointsOf(3);
    SelectLineEntry(1);
    EXPECT_TRUE(ui.cmd2->isEnabled());

    prompt.QueueAnswer(MsgAnswer::No);
    QTest::mouseClick(ui.cmd2, Qt::LeftButton);
    ASSERT_EQ(prompt.Messages().size(), 1);
    const ScriptedPrompt::Record q = prompt.Messages()[0];
    EXPECT_EQ(q.text, QStringLiteral("You are about to delete the whole of Line 2\nAre you sure you wish to continue?"));
    EXPECT_EQ(q.title, QStringLiteral("Delete Line"));
    EXPECT_EQ(q.icon, MsgIcon::Question);
    EXPECT_EQ(q.buttons, MsgButtons::YesNo);
    EXPECT_EQ(LineCount(w->Document().Lines()), 3);
    EXPECT_EQ(ui.Cbo->currentIndex(), 1);

    prompt.QueueAnswer(MsgAnswer::Yes);
    QTest::mouseClick(ui.cmd2, Qt::LeftButton);
    ASSERT_EQ(LineCount(w->Document().Lines()), 2);
    EXPECT_EQ(PointsOf(2), line3);
    EXPECT_EQ(Entries(), (QStringList{"Line 1", "Line 2"}));
    EXPECT_EQ(ui.Cbo->currentIndex(), 0);
    EXPECT_EQ(Items(), (QStringList{"(-50,50)", "(-40,50)"}));
    EXPECT_EQ(ui.lb1->text(), QStringLiteral("Total Coordinates 5"));
    EXPECT_NE(At(21, 101), Green);  // the removed line's point is gone
}

TEST_F(EditingTest, RemovingTheLastLineEmptiesBothLists) {
    PlotLines({{{20, 20}, {70, 20}}});
    SelectLineEntry(0);
    prompt.QueueAnswer(MsgAnswer::Yes);
    QTest::mouseClick(ui.cmd2, Qt::LeftButton);
    EXPECT_EQ(LineCount(w->Document().Lines()), 0);
    EXPECT_EQ(ui.Cbo->count(), 0);
    EXPECT_EQ(ui.cl1->count(), 0);
    EXPECT_NE(At(71, 21), Green);
    EXPECT_EQ(At(270, 100), PackRGB(0, 0, 0));
    EXPECT_EQ(ui.lb1->text(), QStringLiteral("Total Coordinates 0"));
    // Pressed again with nothing selected: no question, nothing happens.
    QTest::mouseClick(ui.cmd2, Qt::LeftButton);
    EXPECT_EQ(prompt.Messages().size(), 1);
}

TEST_F(EditingTest, ClickingAPointHighlightsItAndItsLine) {
    PlotLines({{{70, 100}, {170, 100}, {170, 200}}, {{370, 300}, {470, 300}}});
    SelectLineEntry(0);
    ClickPoint(1);  // (170, 100)
    EXPECT_EQ(At(170, 100), Cyan);
    EXPECT_EQ(At(168, 102), Cyan);
    EXPECT_EQ(At(164, 100), Blue);  // the 2-pixel rim of the 10-pixel disc
    EXPECT_EQ(At(165, 100), Blue);
    EXPECT_EQ(At(174, 100), Blue);
    EXPECT_EQ(At(170, 95), Blue);
    EXPECT_EQ(At(120, 100), Red);    // the selected line's segments in red
    EXPECT_EQ(At(170, 150), Red);
    EXPECT_EQ(At(420, 300), Blue);   // the other line as redrawn
    EXPECT_EQ(At(71, 101), Green);   // circles are not redrawn by the highlight
    EXPECT_TRUE(ui.cmd1->isEnabled());
    SaveShot(w.get(), QStringLiteral("highlight"));

    // The next redraw takes the highlight away.
    QTest::mouseClick(ui.Command6, Qt::LeftButton);
    EXPECT_EQ(At(171, 101), Green);
    EXPECT_EQ(At(120, 100), Blue);
    for (int y = 94; y <= 106; ++y)
        for (int x = 164; x <= 176; ++x) EXPECT_NE(At(x, y), Cyan);

    // Clicking the point that is still selected highlights it again.
    ClickPoint(1);
    EXPECT_EQ(At(170, 100), Cyan);
    EXPECT_EQ(At(120, 100), Red);
}

// A line whose points lie far off the axis range (as a document can hold
// them): highlighting it draws its segments from the grid out towards those
// points, off the side they lie beyond, and no disc at an edge.
TEST_F(EditingTest, HighlightingALineWithFarOffPointsDrawsTowardsThem) {
    w->Document().ReplaceLines(MakeLines({{{0, 0}, {3.4e38f, 0}, {0, 0}, {3.4e38f, 3.4e38f}}}));
    w->FillLineList();
    ui.Cbo->setEnabled(true);  // as opening a document leaves them
    ui.cl1->setEnabled(true);
    SelectLineEntry(0);
    ClickPoint(1);  // the point at (3.4e38, 0)
    const QSize size = ui.P1->Image().size();  // 536 x 436 inside the border
    auto redNear = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (At(x + dx, y + dy) == Red) return true;
        return false;
    };
    // Out to the right along the X axis, and up and right at 4 pixels up for
    // every 5 across (sx = 5, sy = 4), both from the origin at (270, 220).
    EXPECT_TRUE(redNear(size.width() - 2, 220));
    EXPECT_TRUE(redNear(520, 20));
    EXPECT_FALSE(redNear(470, 20));
    for (int x = 0; x < 260; ++x) EXPECT_NE(At(x, 220), Red) << x;
    SaveShot(w.get(), QStringLiteral("highlight-far-off"));
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) ASSERT_NE(At(x, y), Cyan) << x << "," << y;
}

TEST_F(EditingTest, EditingStoresTheTypedValuesUnrounded) {
    struct Case {
        int16_t tolerance;
        bool moves;
    };
    for (Case c : {Case{0, false}, Case{2, true}}) {
        SCOPED_TRACE(c.tolerance);
        w->Settings().PointTolerance = 2;
        ui.mnuFileNew->trigger();
        PlotLines({{{22, 21}, {70, 20}}});
        w->Settings().PointTolerance = c.tolerance;
        w->Document().SetChanged(false);
        SelectLineEntry(0);
        const std::vector<Pt> before = PointsOf(1);
        QPoint placed;
        WhenDialogOpens([&](EditCoordfrm* d) {
            placed = d->pos();
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Edit Coordinates"));
            EXPECT_EQ(d->Text1->text(), QStringLiteral("-50"));
            EXPECT_EQ(d->Text2->text(), QStringLiteral("50"));
            Type(d->Text1, QStringLiteral("7.25"));
            Type(d->Text2, QStringLiteral("3"));
            QTest::mouseClick(d->Command1, Qt::LeftButton);
        });
        DoubleClickPoint(0);
        ASSERT_TRUE(dialogSeen);
        const QPoint cl1TopRight = ui.cl1->mapToGlobal(QPoint(ui.cl1->width(), 0));
        EXPECT_EQ(placed, QPoint(cl1TopRight.x() - ui.Picture2->width() / 2, cl1TopRight.y()));
        const Line& ln = w->Document().Lines()[1];
        EXPECT_EQ(ln.ValueX[1], 7.25f);
        EXPECT_EQ(ln.ValueY[1], 3.0f);
        EXPECT_EQ(Items(), (QStringList{"(7.25,3)", "(-40,50)"}));
        EXPECT_EQ(PointsOf(1)[1], before[1]);
        EXPECT_FALSE(w->Document().Changed());
        if (c.moves) {
            float px = 0, py = 0;
            ASSERT_TRUE(ReadPair(ValueToPixelText(7.25f, 3.0f, w->LiveAxis(), ui.P1->OuterSize()), px, py));
            EXPECT_EQ(ln.PixelX[1], px);
            EXPECT_EQ(ln.PixelY[1], py);
            EXPECT_EQ(At(DrawingMod::RoundPixel(px) + 1, DrawingMod::RoundPixel(py) + 1), Green);
        } else {
            EXPECT_EQ(ln.PixelX[1], 22.0f);
            EXPECT_EQ(ln.PixelY[1], 21.0f);
            EXPECT_EQ(At(23, 22), Green);
        }
    }
}

TEST_F(EditingTest, InvalidOrCancelledEditsChangeNothing) {
    PlotLines({{{20, 20}, {70, 20}}});
    SelectLineEntry(0);
    const std::vector<Pt> before = PointsOf(1);
    struct Case {
        QString x, y, named;
    };
    const Case cases[] = {
        {"", "3", "X value"}, {"-", "3", "X value"}, {"1.", "3", "X value"}, {"1e3", "3", "X value"},
        {"4", "abc", "Y value"}, {"4", "--1", "Y value"}, {"4", "", "Y value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x.toStdString() + " / " + c.y.toStdString());
        prompt.Clear();
        bool stillOpen = false;
        WhenDialogOpens([&](EditCoordfrm* d) {
            Type(d->Text1, c.x);
            Type(d->Text2, c.y);
            QTest::mouseClick(d->Command1, Qt::LeftButton);
            stillOpen = d->isVisible();
            d->close();  // the close button: cancelled
        });
        DoubleClickPoint(0);
        ASSERT_TRUE(dialogSeen);
        EXPECT_TRUE(stillOpen);
        ASSERT_EQ(prompt.Messages().size(), 1);
        EXPECT_EQ(prompt.Messages()[0].icon, MsgIconExclamation);
        EXPECT_TRUE(prompt.Messages()[0].text.contains(c.named));
        EXPECT_EQ(PointsOf(1), before);
        EXPECT_EQ(Items(), (QStringList{"(-50,50)", "(-40,50)"}));
    }
}

// In a language whose decimals come after a comma the dialog also takes
// "12,5" as 12.5; elsewhere a comma is no decimal sign. The boxes show the
// values as the point list does, and the list keeps its own form.
TEST_F(EditingTest, ACommaLanguageTakesTheDecimalComma) {
    const struct {
        const char* locale;
        QString x, y;
        bool taken;
        float vx, vy;
    } cases[] = {
        {"de-DE", "12,5", "-3,5", true, 12.5f, -3.5f},
        {"fr-FR", "0,25", "7", true, 0.25f, 7},
        {"de-DE", "1.5", "2", true, 1.5f, 2},   // the point still works
        {"de-DE", "1,2,3", "2", false, 0, 0},
        {"en-GB", "12,5", "2", false, 0, 0},
    };
    PlotLines({{{20, 20}, {70, 20}}});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.x.toStdString());
        Translations::Install(QLocale(QString::fromLatin1(c.locale)));
        SelectLineEntry(0);
        prompt.Clear();
        QString shown;
        WhenDialogOpens([&](EditCoordfrm* d) {
            shown = d->Text1->text();
            Type(d->Text1, c.x);
            Type(d->Text2, c.y);
            QTest::mouseClick(d->Command1, Qt::LeftButton);
            if (d->isVisible()) d->close();
        });
        DoubleClickPoint(0);
        ASSERT_TRUE(dialogSeen);
        const Line& ln = w->Document().Lines()[1];
        if (c.taken) {
            EXPECT_TRUE(prompt.Messages().isEmpty());
            EXPECT_EQ(ln.ValueX[1], c.vx);
            EXPECT_EQ(ln.ValueY[1], c.vy);
            EXPECT_EQ(Items().value(0), QStringLiteral("(%1,%2)").arg(NumberText(c.vx), NumberText(c.vy)));
        } else {
            ASSERT_EQ(prompt.Messages().size(), 1);
            EXPECT_EQ(prompt.Messages()[0].text.contains(QStringLiteral("12,5")), QLatin1String(c.locale) != "en-GB");
        }
        // The box opened with the value as the point list writes it.
        EXPECT_FALSE(shown.contains(QLatin1Char(',')));
    }
    Translations::UseEnglish();
}

// OK on the values the dialog opened with changes nothing, so it is no step
// for Undo and no unsaved work; a value typed anew is one step.
TEST_F(EditingTest, OkOnTheUnchangedValuesIsNoStep) {
    for (int16_t tolerance : {int16_t(0), int16_t(2)}) {
        SCOPED_TRACE(tolerance);
        w->Settings().PointTolerance = tolerance;
        ui.mnuFileNew->trigger();
        prompt.Clear();
        PlotLines({{{20, 20}, {70, 20}}});
        QTest::mouseClick(ui.Command6, Qt::LeftButton);  // the points on their values, with a tolerance
        const QString name = QStringLiteral("edit%1.crd").arg(tolerance);
        prompt.QueueFile(dir.filePath(name), name);
        ui.mnuSave->trigger();
        ASSERT_FALSE(w->Document().HasUnsavedWork());
        SelectLineEntry(0);
        const std::vector<Pt> before = PointsOf(1);
        const int steps = w->History().Count();
        const QString undo = ui.mnuUndo->text();

        WhenDialogOpens([](EditCoordfrm* d) { QTest::mouseClick(d->Command1, Qt::LeftButton); });
        DoubleClickPoint(1);
        ASSERT_TRUE(dialogSeen);
        EXPECT_EQ(PointsOf(1), before);
        EXPECT_EQ(w->History().Count(), steps);
        EXPECT_EQ(ui.mnuUndo->text(), undo);
        EXPECT_FALSE(w->Document().HasUnsavedWork());

        WhenDialogOpens([](EditCoordfrm* d) {
            Type(d->Text1, QStringLiteral("8"));
            QTest::mouseClick(d->Command1, Qt::LeftButton);
        });
        DoubleClickPoint(1);
        EXPECT_EQ(w->Document().Lines()[1].ValueX[2], 8.0f);
        EXPECT_EQ(w->History().Count(), steps + 1);
        EXPECT_TRUE(w->Document().HasUnsavedWork());
        ui.mnuUndo->trigger();
        EXPECT_EQ(PointsOf(1), before);
    }
}

TEST(EditCoordfrmDialog, ReturnsTheTextsJoinedByABrokenBarOrNothing) {
    EditCoordfrm d;
    EXPECT_EQ(d.Label1->text(), QStringLiteral("Current X value :"));
    EXPECT_EQ(d.Label2->text(), QStringLiteral("Current Y value :"));
    EXPECT_EQ(d.size(), QSize(216, 110));
    EXPECT_TRUE(d.windowFlags() & Qt::Tool);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(d.Text1->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);

    QTimer::singleShot(0, [&] {
        // Typing stops at five characters; a longer value shown stays whole.
        EXPECT_EQ(d.Text1->text(), QStringLiteral("-12.35"));
        d.Text2->clear();
        QTest::keyClicks(d.Text2, QStringLiteral("1234567"));
        EXPECT_EQ(d.Text2->text(), QStringLiteral("12345"));
        QTest::mouseClick(d.Command1, Qt::LeftButton);
    });
    EXPECT_EQ(d.Edit(-12.35f, 0.5f), QStringLiteral("-12.35") + QChar(0x00A6) + QStringLiteral("12345"));

    QTimer::singleShot(0, [&] { d.close(); });
    EXPECT_EQ(d.Edit(1, 2), QString());
}

}  // namespace
