// The help window: its texts and fonts, the scroll range that ends at the
// last line, 20-pixel steps, OK on a mouse press, and each opening at the top.
#include "platform/GraphicsBas.h"
#include "core/InstructFrm.h"
#include "core/MainFrm.h"
#include "platform/Surface.h"
#include "support/TestSupport.h"

#include "support/MainFrmControls.h"
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

namespace {

// The rows of a widget's rendering that hold text: pixels clearly darker
// than the lightest colour of the gradient behind them.
std::pair<int, int> InkRows(const QImage& img) {
    int first = -1, last = -1;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qGray(row[x]) < 120) {
                if (first < 0) first = y;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

QPoint ScrollPartCentre(QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    opt.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar).center();
}

}  // namespace

TEST(InstructFrm, ShowsTheFiveParagraphsInTheProgramsFonts) {
    InstructFrm f(nullptr);
    EXPECT_EQ(f.objectName(), "InstructFrm");
    EXPECT_EQ(f.windowTitle(), "Help");
    EXPECT_EQ(f.size(), QSize(635, 453));
    EXPECT_EQ(f.minimumSize(), f.maximumSize());
    const Qt::WindowFlags flags = f.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(f.Label1->text(), "Instructions for use:");
    EXPECT_EQ(f.cmdOK->text(), "OK");

    const QString text = f.Lb->text();
    const QStringList paragraphs = text.split(QStringLiteral("\r\n\r\n"));
    ASSERT_EQ(paragraphs.size(), 6);  // five paragraphs and the empty rest after the last break
    EXPECT_TRUE(text.endsWith(QStringLiteral("need.\r\n\r\n")));
    EXPECT_TRUE(paragraphs[0].startsWith("When you first start this program it will start with a new untitled grid."));
    EXPECT_TRUE(paragraphs[0].endsWith("Click [Start Plotting] again to start plotting line (2) etc."));
    EXPECT_TRUE(paragraphs[1].contains("the grid will be drawm on top of the picture."));
    EXPECT_TRUE(paragraphs[1].endsWith("You can then begin to plot around the picture outline. "));
    EXPECT_TRUE(paragraphs[2].contains("The backgound picture cannot be resized"));
    EXPECT_TRUE(paragraphs[2].endsWith("finished plotting all the coordinates. "));
    EXPECT_TRUE(paragraphs[3].contains("according to the Tollerance Level set in the settings. By default the Tollerance"));
    EXPECT_TRUE(paragraphs[3].endsWith("adjusted to the tollerance they cannot be changed back again."));
    EXPECT_TRUE(paragraphs[4].contains("highlight the point.The whole line is draw in red."));
    EXPECT_TRUE(paragraphs[4].contains("change it's value."));
    EXPECT_TRUE(paragraphs[4].endsWith("remove the ones you don't need."));
    EXPECT_TRUE(paragraphs[5].isEmpty());
    EXPECT_EQ(text.size(), 2304);

    const QFontInfo title(f.Label1->font());
    EXPECT_EQ(f.Label1->font().family(), "Comic Sans MS");
    EXPECT_DOUBLE_EQ(f.Label1->font().pointSizeF(), 14.25);
    EXPECT_TRUE(title.bold());
    EXPECT_TRUE(title.italic());
    EXPECT_EQ(f.Label1->palette().color(QPalette::WindowText), QColor(81, 128, 208));
    EXPECT_EQ(f.Lb->font().family(), "Comic Sans MS");
    EXPECT_DOUBLE_EQ(f.Lb->font().pointSizeF(), 9.75);
    EXPECT_TRUE(f.Lb->wordWrap());
    EXPECT_EQ(f.Lb->parentWidget(), f.p2);
    EXPECT_EQ(f.p2->parentWidget(), f.P1);
    EXPECT_EQ(f.VScroll1->parentWidget(), f.P1);
}

TEST(InstructFrm, ScrollRangeEndsWhereTheLastLineMeetsTheBottom) {
    InstructFrm f(nullptr);
    f.show();
    // The text is fitted to its wrapped height at the visible width less 20.
    EXPECT_EQ(f.Lb->width(), f.p2->width() - 20);
    EXPECT_EQ(f.Lb->height(), f.Lb->heightForWidth(f.Lb->width()));
    EXPECT_GT(f.Lb->height(), f.p2->height());
    EXPECT_EQ(f.VScroll1->minimum(), 0);
    EXPECT_EQ(f.VScroll1->maximum(), f.Lb->height() - f.p2->height());
    EXPECT_EQ(f.VScroll1->singleStep(), 20);
    EXPECT_EQ(f.VScroll1->pageStep(), 20);

    // At the top the first line sits at the top of the visible area.
    const int lineHeight = QFontMetrics(f.Lb->font()).lineSpacing();
    auto [firstTop, lastTop] = InkRows(f.p2->grab().toImage());
    EXPECT_GE(firstTop, 0);
    EXPECT_LT(firstTop, lineHeight);
    EXPECT_GE(lastTop, f.p2->height() - 2 * lineHeight);  // the area is full of text

    // At the end the label's bottom is the area's bottom, and the last line of
    // text is above the two empty lines the closing breaks make.
    f.VScroll1->setValue(f.VScroll1->maximum());
    EXPECT_EQ(f.Lb->y() + f.Lb->height(), f.p2->height());
    const QImage end = f.p2->grab().toImage();
    SaveShot(f.p2, QStringLiteral("InstructFrm_end"));
    auto [firstEnd, lastEnd] = InkRows(end);
    EXPECT_GE(firstEnd, 0);
    EXPECT_GT(lastEnd, f.p2->height() - 4 * lineHeight);
    EXPECT_LE(lastEnd, f.p2->height() - lineHeight);
    // The last ink is the last line of the whole text: nothing is hidden below it.
    const QImage whole = f.Lb->grab().toImage();
    EXPECT_EQ(InkRows(whole).second + f.Lb->y(), lastEnd);
}

TEST(InstructFrm, ArrowAndTrackClicksMoveTheTextByTwentyPixels) {
    InstructFrm f(nullptr);
    f.show();
    const QPoint down = ScrollPartCentre(f.VScroll1, QStyle::SC_ScrollBarAddLine);
    QTest::mouseClick(f.VScroll1, Qt::LeftButton, Qt::NoModifier, down);
    EXPECT_EQ(f.VScroll1->value(), 20);
    EXPECT_EQ(f.Lb->y(), -20);
    const QPoint track = ScrollPartCentre(f.VScroll1, QStyle::SC_ScrollBarAddPage);
    QTest::mouseClick(f.VScroll1, Qt::LeftButton, Qt::NoModifier, track);
    EXPECT_EQ(f.VScroll1->value(), 40);
    EXPECT_EQ(f.Lb->y(), -40);
    EXPECT_EQ(f.Lb->x(), 1);
    const QPoint up = ScrollPartCentre(f.VScroll1, QStyle::SC_ScrollBarSubLine);
    QTest::mouseClick(f.VScroll1, Qt::LeftButton, Qt::NoModifier, up);
    EXPECT_EQ(f.VScroll1->value(), 20);
    EXPECT_EQ(f.Lb->y(), -20);
}

TEST(InstructFrm, TheWheelOverTheTextAndTheKeysScrollIt) {
    InstructFrm f(nullptr);
    f.show();
    // One notch down over the text moves it as one over the scroll bar does.
    auto wheel = [](QWidget* over, int notches) {
        const QPointF at(over->width() / 2.0, over->height() / 2.0);
        QWheelEvent e(at, over->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &e);
    };
    wheel(f.VScroll1, 1);
    const int notch = f.VScroll1->value();
    ASSERT_GT(notch, 0);
    f.VScroll1->setValue(0);
    for (QWidget* over : {static_cast<QWidget*>(f.Lb), static_cast<QWidget*>(f.p2), static_cast<QWidget*>(f.P1)}) {
        wheel(over, 1);
        EXPECT_EQ(f.VScroll1->value(), notch) << over->objectName().toStdString();
        EXPECT_EQ(f.Lb->y(), -notch);
        wheel(over, -1);
        EXPECT_EQ(f.VScroll1->value(), 0) << over->objectName().toStdString();
    }

    // The keys, wherever the focus is in the window (OK has it at first): a
    // step of 20 pixels, a page that keeps one step in view, the two ends.
    const int page = f.p2->InnerSize().height() - 20;
    const int end = f.VScroll1->maximum();
    ASSERT_GT(end, 40);
    struct Case { Qt::Key key; int expected; };
    for (const Case& c : {Case{Qt::Key_Down, 20}, Case{Qt::Key_Down, 40}, Case{Qt::Key_Up, 20},
                          Case{Qt::Key_PageDown, std::min(20 + page, end)}, Case{Qt::Key_PageUp, 0},
                          Case{Qt::Key_Up, 0}, Case{Qt::Key_End, end}, Case{Qt::Key_Down, end},
                          Case{Qt::Key_PageUp, std::max(0, end - page)}, Case{Qt::Key_Home, 0}}) {
        QTest::keyClick(f.cmdOK, c.key);
        EXPECT_EQ(f.VScroll1->value(), c.expected) << QKeySequence(c.key).toString().toStdString();
        EXPECT_EQ(f.Lb->y(), -f.VScroll1->value());
    }
    EXPECT_TRUE(f.isVisible());
}

TEST(InstructFrm, OkClosesOnAPressOfAnyButtonAndTheNextOpeningStartsAtTheTop) {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        InstructFrm f(nullptr);
        f.show();
        f.VScroll1->setValue(f.VScroll1->maximum());
        QTest::mousePress(f.cmdOK, button);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    InstructFrm again(nullptr);
    again.show();
    EXPECT_EQ(again.VScroll1->value(), 0);
    EXPECT_EQ(again.Lb->y(), 0);
}

TEST(InstructFrm, PaintsItsGradientsUnderTheText) {
    InstructFrm f(nullptr);
    f.show();
    SaveShot(&f, QStringLiteral("InstructFrm"));
    const QImage shot = f.grab().toImage();
    const QImage back = GraphicsBas::GradientImage(f.width(), f.height(), QColor(197, 221, 250),
                                                   QColor(129, 168, 225), 2);
    // The window's corners, outside every control.
    for (QPoint p : {QPoint(0, 0), QPoint(f.width() - 1, f.height() - 1), QPoint(5, f.height() - 5),
                     QPoint(f.width() - 5, 3)})
        EXPECT_EQ(shot.pixel(p), back.pixel(p)) << p.x() << "," << p.y();
    // The panels keep their white-to-blue gradient in their images.
    for (Surface* s : {f.P1, f.p2}) {
        const QImage panel = GraphicsBas::GradientImage(s->width(), s->height(), QColor(255, 255, 255),
                                                        QColor(197, 221, 250), 2);
        EXPECT_EQ(s->Image().convertToFormat(QImage::Format_RGB32), panel) << s->objectName().toStdString();
    }
    // P1 shows its gradient around p2: its top-left and bottom-left corners.
    const QPoint p1 = f.P1->pos();
    EXPECT_EQ(shot.pixel(p1), qRgb(255, 255, 255));
    const QImage p1Image = f.P1->Image();
    EXPECT_EQ(shot.pixel(p1 + QPoint(2, f.P1->height() - 2)), p1Image.pixel(2, f.P1->height() - 2));
}

TEST(InstructFrm, OpensModallyFromTheHelpMenuCentredAndAtTheTopEachTime) {
    MainFrm m;
    m.show();
    for (int opening = 0; opening < 2; ++opening) {
        int startValue = -1;
        QRect geometry;
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<InstructFrm*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            geometry = QRect(w->frameGeometry().topLeft(), w->size());
            startValue = w->VScroll1->value();
            w->VScroll1->setValue(w->VScroll1->maximum());
            QTest::mousePress(w->cmdOK, Qt::RightButton);
            EXPECT_FALSE(w->isVisible());
        });
        MainFrmControls(m).mnuInstructions->trigger();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(startValue, 0) << opening;
        const QRect outer = m.frameGeometry();
        EXPECT_EQ(geometry.x(), outer.left() + (outer.width() - geometry.width()) / 2);
        EXPECT_EQ(geometry.y(), outer.top() + (outer.height() - geometry.height()) / 2);
    }
}
