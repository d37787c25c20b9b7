// "Save Picture as Image": the window's controls, what they allow together,
// and the choice it hands back, answered through Prompt as the program asks.
#include "document/ImageExportFrm.h"

#include "platform/Prompt.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

// An empty initialiser leaves each member at the default its own type gives it.
ImageExportFrm::Choice Defaults() { return {}; }

// Picks an entry of a combo box as the user does: opens it, goes there with
// the keys, and takes it.
void Pick(QComboBox* box, int index) {
    // The index must be an entry of the box and the box must be enabled: keys that move nothing
    // would keep the loops below running for ever.
    box->setFocus();
    while (box->currentIndex() < index) QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > index) QTest::keyClick(box, Qt::Key_Up);
}

}  // namespace

// Builds the window twice, with the default choices and with others, to show that the controls
// follow the Choice passed in.
TEST(ImageExportFrm, OpensWithItsControlsAndTheChoicesItWasGiven) {
    ImageExportFrm f(QSize(540, 440), true, Defaults());
    f.show();
    SaveShot(&f, QStringLiteral("ImageExportFrm"));
    EXPECT_EQ(f.objectName(), QStringLiteral("ImageExportFrm"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Save Picture as Image"));
    EXPECT_TRUE(f.isModal());
    for (const char* name : {"cboFormat", "cboScale", "spnWidth", "chkGrid", "chkNumbers", "chkPicture",
                             "chkTransparent", "cmdOK", "cmdCancel"})
        EXPECT_TRUE(f.findChild<QWidget*>(QString::fromLatin1(name))) << name;
    EXPECT_EQ(f.cboFormat->currentText(), QStringLiteral("PNG picture (*.png)"));
    ASSERT_EQ(f.cboScale->count(), 4);
    EXPECT_EQ(f.cboScale->itemText(0), QStringLiteral("The grid's size (540 x 440)"));
    // Sizes in the entries are worked out from the size passed in: 540 x 440 doubled is 1080 x
    // 880.
    EXPECT_EQ(f.cboScale->itemText(1), QStringLiteral("2x (1080 x 880)"));
    EXPECT_EQ(f.cboScale->itemText(2), QStringLiteral("4x (2160 x 1760)"));
    EXPECT_EQ(f.cboScale->itemText(3), QStringLiteral("A width in pixels"));
    EXPECT_EQ(f.cboScale->currentIndex(), 0);
    // The width box opens only with the fourth entry, "A width in pixels".
    EXPECT_FALSE(f.spnWidth->isEnabled());
    EXPECT_TRUE(f.chkGrid->isChecked());
    EXPECT_TRUE(f.chkNumbers->isChecked());
    EXPECT_TRUE(f.chkPicture->isChecked());
    EXPECT_TRUE(f.chkPicture->isEnabled());
    EXPECT_FALSE(f.chkTransparent->isChecked());
    EXPECT_EQ(f.lblSize->text(), QStringLiteral("540 x 440 pixels"));

    // Other choices to start from: SVG, no numbers, transparent.
    ImageExportFrm::Choice svg;
    svg.format = ImageExportFrm::Format::Svg;
    svg.options.numbers = false;
    svg.options.transparent = true;
    ImageExportFrm g(QSize(540, 440), false, svg);
    EXPECT_EQ(g.cboFormat->currentIndex(), 1);
    EXPECT_FALSE(g.chkNumbers->isChecked());
    EXPECT_TRUE(g.chkTransparent->isChecked());
    // The choice passed in still has picture at its default, which is on; the box is unticked
    // because the window was told there is no picture.
    EXPECT_FALSE(g.chkPicture->isChecked());
}

// Format and scale are entry numbers of the two combo boxes, and a width of 0 means that none is
// typed. For a typed width the height follows in proportion and is rounded: 1000 * 440 / 540 is
// 814.8, so 815.
TEST(ImageExportFrm, WhatTheControlsAllowTogether) {
    struct Case {
        const char* what;
        int format, scale, width;
        bool havePicture;
        bool scaleOn, widthOn, pictureOn;
        QSize size;
        double chosenScale;
    } cases[] = {
        {"PNG at the grid's size", 0, 0, 0, true, true, false, true, QSize(540, 440), 1},
        {"twice", 0, 1, 0, true, true, false, true, QSize(1080, 880), 2},
        {"four times", 0, 2, 0, true, true, false, true, QSize(2160, 1760), 4},
        {"a width", 0, 3, 1620, true, true, true, true, QSize(1620, 1320), 3},
        {"a width that leaves no whole height", 0, 3, 1000, true, true, true, true, QSize(1000, 815), 1000.0 / 540},
        {"no picture to draw", 0, 0, 0, false, true, false, false, QSize(540, 440), 1},
        {"SVG", 1, 2, 0, true, false, false, false, QSize(540, 440), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImageExportFrm f(QSize(540, 440), c.havePicture, Defaults());
        f.show();
        // Scale comes before format because choosing SVG disables the scale box, and Pick could
        // then no longer move it.
        Pick(f.cboScale, c.scale);
        if (c.width) {
            f.spnWidth->setFocus();
            // Selecting the old value first makes the typed digits replace it instead of joining
            // it.
            f.spnWidth->selectAll();
            QTest::keyClicks(f.spnWidth, QString::number(c.width));
        }
        Pick(f.cboFormat, c.format);
        EXPECT_EQ(f.cboScale->isEnabled(), c.scaleOn);
        EXPECT_EQ(f.spnWidth->isEnabled(), c.widthOn);
        EXPECT_EQ(f.chkPicture->isEnabled(), c.pictureOn);
        // In the SVG case 4x was picked beforehand, yet the size stays 540 x 440 and the scale 1:
        // a disabled scale box has no effect.
        EXPECT_EQ(f.ChosenSize(), c.size);
        const ImageExportFrm::Choice chosen = f.Chosen();
        EXPECT_EQ(chosen.format, c.format == 1 ? ImageExportFrm::Format::Svg : ImageExportFrm::Format::Png);
        EXPECT_DOUBLE_EQ(chosen.options.scale, c.chosenScale);
        // With no picture to draw, the choice handed back has it off although the defaults had it
        // on.
        EXPECT_EQ(chosen.options.picture, c.pictureOn);
        EXPECT_TRUE(f.lblSize->text().contains(QString::number(c.size.width()) + QStringLiteral(" x ") +
                                               QString::number(c.size.height())))
            << f.lblSize->text().toStdString();
    }
    // The width's box goes no further than the largest picture side.
    ImageExportFrm f(QSize(540, 440), true, Defaults());
    EXPECT_EQ(f.spnWidth->maximum(), ImageExport::MaxSide);
    Pick(f.cboScale, 3);
    f.spnWidth->setValue(ImageExport::MaxSide);
    // 16384 * 440 / 540 is 13349.9, rounded to 13350.
    EXPECT_EQ(f.ChosenSize(), QSize(16384, 13350));
}

TEST(ImageExportFrm, OkHandsBackTheChoicesAndCancelNothing) {
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        ScriptedPrompt prompt;
        ImageExportFrm f(QSize(540, 440), true, Defaults());
        // Queued before the dialog is shown, since ShowModalDialog returns only once the dialog is
        // closed; the function plays the user and has to end with a click that closes it.
        prompt.QueueWindow([&](QDialog& d) {
            // The cast holds because f is the one window shown while this prompt is in place.
            auto& w = static_cast<ImageExportFrm&>(d);
            Pick(w.cboScale, 2);
            // A click toggles: numbers start ticked and go off, transparent starts unticked and
            // goes on.
            QTest::mouseClick(w.chkNumbers, Qt::LeftButton);
            QTest::mouseClick(w.chkTransparent, Qt::LeftButton);
            QTest::mouseClick(ok ? w.cmdOK : w.cmdCancel, Qt::LeftButton);
        });
        EXPECT_EQ(ShowModalDialog(f), ok ? QDialog::Accepted : QDialog::Rejected);
        ASSERT_EQ(prompt.Windows().size(), 1);
        EXPECT_EQ(prompt.Windows()[0].windowName, QStringLiteral("ImageExportFrm"));
        // Chosen reads the same after Cancel as after OK, so a caller has to go by
        // ShowModalDialog's result before using it.
        const ImageExportFrm::Choice c = f.Chosen();
        EXPECT_EQ(c.options.scale, 4);
        EXPECT_FALSE(c.options.numbers);
        EXPECT_TRUE(c.options.transparent);
        // Grid and picture were not touched and keep their defaults.
        EXPECT_TRUE(c.options.grid);
        EXPECT_TRUE(c.options.picture);
    }
}
