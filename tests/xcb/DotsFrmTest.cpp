// The "Make Dots from Picture" window with the real pointer on a real X
// server: the points slider dragged by its handle, the preview on the screen
// following each step of the drag, and Create Lines clicked.
#include "core/DotsFrm.h"
#include "platform/Prompt.h"
#include "platform/Surface.h"
#include "support/RealX.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {

QPoint HandleCentre(const QSlider* s) {
    QStyleOptionSlider option;
    option.initFrom(s);
    option.orientation = s->orientation();
    option.minimum = s->minimum();
    option.maximum = s->maximum();
    option.sliderPosition = s->sliderPosition();
    option.sliderValue = s->value();
    return s->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, s).center();
}

}  // namespace

TEST(DotsFrmOnX, ThePreviewFollowsEachStepOfARealDragAndCreateLinesHandsBackTheLines) {
    if (!RealX::Available()) GTEST_SKIP() << RealX::SkipReason().toStdString();
    DotsInput in;
    in.picture = LineDrawnHouse();
    in.box = QRectF(70, 70, 400, 300);
    in.surfaceOuter = QSize(540, 440);
    in.tolerance = 0;  // one decimal place: each step of the slider shows
    // The marked pixels from few points on: the house's lines need more
    // than the slider gives them at each step, so each step shows.
    in.choices.source = mdlTrace::Source::Marked;
    in.choices.points = 20;
    DotsFrm frm(in);
    ScriptedPrompt prompt;
    std::vector<Line> lines;
    int points = 0;
    prompt.QueueWindow([&](QDialog&) {
        ASSERT_TRUE(RealX::WaitExposed(&frm));
        QSlider* s = frm.sldPoints;
        const QPoint start = HandleCentre(s);
        ASSERT_TRUE(RealX::MoveTo(s, start));
        ASSERT_TRUE(RealX::Press());
        ASSERT_TRUE(RealX::Sync());
        frm.Draft();
        ASSERT_TRUE(RealX::Sync());
        QImage shown = RealX::ScreenShotOf(frm.picPreview);
        int value = s->value();
        for (int step = 1; step <= 4; ++step) {
            SCOPED_TRACE(step);
            ASSERT_TRUE(RealX::MoveTo(s, start + QPoint(3 * step, 0)));
            ASSERT_TRUE(RealX::Sync());
            // The value went up while the button is held, and the screen shows its draft.
            EXPECT_GT(s->value(), value);
            value = s->value();
            const int drafted = frm.Draft().points;  // the trace runs off the window's thread
            ASSERT_TRUE(RealX::Sync());
            EXPECT_EQ(frm.lblPoints->text(), QStringLiteral("Number of points: %1 (%2 used)").arg(value).arg(drafted));
            const QImage now = RealX::ScreenShotOf(frm.picPreview);
            EXPECT_NE(now, shown);
            shown = now;
        }
        ASSERT_TRUE(RealX::Release());
        ASSERT_TRUE(RealX::Sync());
        points = frm.Draft().points;
        ASSERT_TRUE(RealX::MoveTo(frm.cmdCreateLines, frm.cmdCreateLines->rect().center()));
        ASSERT_TRUE(RealX::Click());
        ASSERT_TRUE(RealX::Sync());
    });
    ASSERT_TRUE(frm.MakeDots(lines));
    int made = 0;
    for (const Line& l : lines) made += l.Count();
    EXPECT_GT(points, 40);
    EXPECT_LE(points, frm.sldPoints->value());
    EXPECT_EQ(made, points);  // the preview's draft is what Create Lines makes
}
