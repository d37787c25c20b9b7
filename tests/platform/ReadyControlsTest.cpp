/*
 * Drives button and frame widgets with synthetic mouse events and program calls, then checks the
 * signals they send and the state they are left in. Each test connects lambdas that count or list
 * signals in local variables, so the expected vectors also fix the order of the reports. The
 * handlers run inside the press or click that triggers them, which lets two tests deliver the
 * release elsewhere or run a dialog while the press is still being handled.
 */
#include "platform/CollapsibleFrame.h"
#include "platform/GradientButton.h"
#include "platform/TwoStateButton.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <vector>

TEST(GradientButton, ReportsMouseDownOfEveryButtonAndClicksOnlyForTheLeft) {
    GradientButton b;
    b.resize(80, 28);
    b.show();
    std::vector<int> downs;
    int clicks = 0;
    QObject::connect(&b, &GradientButton::MouseDown, [&](int button, int, float, float) { downs.push_back(button); });
    QObject::connect(&b, &QAbstractButton::clicked, [&] { ++clicks; });
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(&b, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mouseClick(&b, Qt::MiddleButton, {}, QPoint(10, 10));
    // The numbers are Qt's own button values: left 1, right 2, middle 4. One entry per click also
    // shows that the release is not reported as a second press.
    EXPECT_EQ(downs, (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(clicks, 1);

    b.setEnabled(false);
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(downs.size(), 3u);
    EXPECT_EQ(clicks, 1);
}

TEST(GradientButton, IsNotLeftDownWhenItsPressHandlerTookTheRelease) {
    // As the Settings button: the press opens a modal window, and the release
    // of the mouse goes to that window, never to the button.
    QWidget other;
    GradientButton b;
    b.resize(75, 28);
    int clicks = 0;
    QObject::connect(&b, &GradientButton::clicked, [&] { ++clicks; });
    QObject::connect(&b, &GradientButton::MouseDown, [&](int, int, float, float) {
        QTest::mouseRelease(&other, Qt::LeftButton);
    });
    QTest::mousePress(&b, Qt::LeftButton);
    // The button has to be up as soon as the press returns, because no release has reached it yet.
    EXPECT_FALSE(b.isDown());
    // A late release on a button that is already up must not count as a click.
    QTest::mouseRelease(&b, Qt::LeftButton);
    EXPECT_EQ(clicks, 0);
}

TEST(GradientButton, IsNotLeftDownWhenItsPressRanAModalWindow) {
    // The modal window closes on a press of its own; its release comes later.
    GradientButton b;
    b.resize(75, 28);
    b.show();
    QObject::connect(&b, &GradientButton::MouseDown, [&](int, int, float, float) {
        QDialog modal(&b);
        // Must be queued before exec(), which blocks: the timer fires in the dialog's own event
        // loop and ends it.
        QTimer::singleShot(0, &modal, &QDialog::accept);
        modal.exec();
    });
    QTest::mousePress(&b, Qt::LeftButton);
    EXPECT_FALSE(b.isDown());
}

TEST(TwoStateButton, ProgramClickTogglesLikeTheMouseAndKeepsColours) {
    TwoStateButton b;
    b.resize(120, 28);
    b.SetCheckStyle(true);
    b.SetBackColor(QColor(239, 215, 103));
    b.SetHoverBackColor(QColor(239, 215, 103));
    b.show();
    std::vector<bool> states;
    QObject::connect(&b, &QAbstractButton::clicked, [&](bool checked) { states.push_back(checked); });
    b.PerformClick();
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(10, 10));
    b.PerformClick();
    // The button starts unchecked, so the three clicks give true, false, true, whichever way each
    // was made.
    EXPECT_EQ(states, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(b.isChecked());
    EXPECT_EQ(b.BackColor(), QColor(239, 215, 103));
    EXPECT_EQ(b.HoverBackColor(), QColor(239, 215, 103));

    // A plain (not check-style) button clicks without staying down.
    TwoStateButton plain;
    plain.show();
    int clicks = 0;
    QObject::connect(&plain, &QAbstractButton::clicked, [&] { ++clicks; });
    plain.PerformClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(plain.isChecked());
}

TEST(CollapsibleFrame, HeaderCollapsesToTheCaptionBarAndExpandsBack) {
    QWidget parent;
    parent.resize(200, 300);
    // The parent deletes the frame, and the frame its label, so neither needs a delete here.
    auto* frame = new CollapsibleFrame(&parent);
    frame->SetCaption(QStringLiteral("Axis"));
    frame->setGeometry(8, 12, 149, 121);
    auto* child = new QLabel(QStringLiteral("inside"), frame);
    child->setGeometry(8, 28, 90, 19);
    parent.show();

    std::vector<bool> reports;
    QObject::connect(frame, &CollapsibleFrame::ExpandCollapse, [&](bool expanded) { reports.push_back(expanded); });
    QAbstractButton* header = frame->HeaderButton();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->geometry(), QRect(0, 0, 149, CollapsibleFrame::HeaderHeight));

    QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_FALSE(frame->Expanded());
    EXPECT_EQ(frame->height(), CollapsibleFrame::HeaderHeight);
    EXPECT_EQ(frame->geometry().topLeft(), QPoint(8, 12));

    QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_TRUE(frame->Expanded());
    // The height before the collapse comes back, not one worked out from the children.
    EXPECT_EQ(frame->height(), 121);
    EXPECT_EQ(reports, (std::vector<bool>{false, true}));

    // Setting the state by program does not report it.
    frame->SetExpanded(false);
    EXPECT_EQ(frame->height(), CollapsibleFrame::HeaderHeight);
    // Still the two reports from the header clicks.
    EXPECT_EQ(reports.size(), 2u);
}
