// The settings file cannot be written: WriteIniValue answers "0" without a
// message, the file stays as it was, and the settings window goes on.
#include "model/CoordinatesMod.h"
#include "store/IniFile.h"
#include "store/REGbas.h"
#include "core/SettingsFrm.h"
#include "platform/Prompt.h"
#include "support/FailingTarget.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using REGbas::ReadIniValue;
using REGbas::WriteIniValue;

namespace {

// The values differ from those the tests try to write (PointTolerance 1 against 0, Xmax 40 against
// 100), so a write that slipped through would show in the file.
const QByteArray OldSettings = "[Settings]\r\nPointTolerance=1\r\nXmax=40\r\nXmin=-40\r\nYmax=30\r\nYmin=-30\r\n";

// Each test runs once for every kind of failing target. The scripted prompt lives as long as the
// test, so a message raised at any step would be left in its records.
class SettingsWriteFailure : public ::testing::TestWithParam<FailingTargetKind> {
protected:
    void SetUp() override {
        target = std::make_unique<FailingTarget>(GetParam(), QStringLiteral("Dotwise.ini"), OldSettings);
        // A skip in SetUp keeps the test body from running, so the bodies can use the target
        // without asking whether this kind could be set up here.
        if (!target->SkipReason().isEmpty())
            GTEST_SKIP() << FailingTargetName(GetParam()) << ": " << target->SkipReason().toStdString();
        // The settings of an earlier run must not answer for this target's file.
        IniFile::ClearCache();
    }
    std::unique_ptr<FailingTarget> target;
    ScriptedPrompt prompt;
};

}  // namespace

TEST_P(SettingsWriteFailure, WriteIniValueGivesZeroSilentlyAndKeepsTheFile) {
    const QString path = target->Path();
    // Two keys that the file already holds and one that it lacks, so both replacing a line and
    // adding one are tried.
    const struct {
        const char* key;
        const char* value;
    } writes[] = {{"PointTolerance", "0"}, {"Xmax", "100"}, {"NewKey", "1"}};
    for (const auto& w : writes) {
        SCOPED_TRACE(w.key);
        EXPECT_EQ(WriteIniValue(QStringLiteral("Settings"), QLatin1String(w.key), QLatin1String(w.value), path),
                  QStringLiteral("0"));
        // Checked after each write, so that the trace names the key whose write touched the
        // target.
        EXPECT_EQ(target->Changes(), "");
    }
    // A new section too.
    EXPECT_EQ(WriteIniValue(QStringLiteral("Other"), QStringLiteral("k"), QStringLiteral("v"), path), QStringLiteral("0"));
    EXPECT_EQ(target->Changes(), "");
    EXPECT_TRUE(prompt.Records().isEmpty());

    // What could be read before still reads the same (a directory reads as no file).
    const QString expected = GetParam() == FailingTargetKind::TargetIsDirectory ? QStringLiteral("d") : QStringLiteral("40");
    // Xmax=100 was refused just above, so reading 40 also shows that a failed write leaves no
    // trace in what later reads see.
    EXPECT_EQ(ReadIniValue(QStringLiteral("Settings"), QStringLiteral("Xmax"), QStringLiteral("d"), 5, path), expected);

    // The program goes on: a settings file elsewhere is written as usual.
    const QString elsewhere = target->WritablePath(QStringLiteral("Dotwise.ini"));
    // The answer "1" is the counterpart of the "0" above: the same call reports success once the
    // path can be written.
    EXPECT_EQ(WriteIniValue(QStringLiteral("Settings"), QStringLiteral("Xmax"), QStringLiteral("100"), elsewhere),
              QStringLiteral("1"));
    EXPECT_EQ(ReadIniValue(QStringLiteral("Settings"), QStringLiteral("Xmax"), QString(), 5, elsewhere),
              QStringLiteral("100"));
}

TEST_P(SettingsWriteFailure, SettingsWindowAppliesAndSetsTheDefaultInMemoryWithoutAMessage) {
    // Filled by hand instead of through StartUp, so that SettingsPath points at the failing
    // target. The tolerance starts at 1, as in the old file.
    CoordinatesMod::Settings settings;
    settings.SettingsPath = target->Path();
    settings.PointTolerance = 1;
    AxisTexts axis;
    axis.Xmin = QStringLiteral("-20");
    axis.Xmax = QStringLiteral("20");
    {
        // The window works on this very settings object, and the lambda reads axis by reference,
        // so both must outlive the window; the inner block sees to that.
        SettingsFrm f(nullptr, settings, [&] { return axis; });
        f.show();
        QTest::mouseClick(f.cmdDefault, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(settings.DefaultAxis.Xmin, QStringLiteral("-20"));
        EXPECT_EQ(settings.DefaultAxis.Xmax, QStringLiteral("20"));
        QTest::mouseClick(f.Option1[0], Qt::LeftButton);
        QTest::mousePress(f.cmdApply, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    // Memory and file now differ on purpose: the running program uses tolerance 0, while the
    // unchanged target shows that nothing was stored.
    EXPECT_EQ(settings.PointTolerance, 0);
    EXPECT_TRUE(prompt.Records().isEmpty());
    EXPECT_EQ(target->Changes(), "");
}

INSTANTIATE_TEST_SUITE_P(Targets, SettingsWriteFailure, ::testing::ValuesIn(AllFailingTargets), FailingTargetParamName);
