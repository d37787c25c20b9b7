// Writes that fail: the atomic file writer under Save as and the text export.
// Each failure leaves the old file byte for byte as it was.
#include "document/FileIObas.h"
#include "support/FailingTarget.h"

#include <gtest/gtest.h>

namespace {

std::string Name(const ::testing::TestParamInfo<FailingTargetKind>& info) {
    std::string n = FailingTargetName(info.param);
    for (char& c : n)
        if (c == ' ' || c == '-') c = '_';
    return n;
}

const QByteArray OldDocument = "\r\n[Axis]\r\nXmax=50\r\nXmin=-50\r\nYmax=50\r\nYmin=-50\r\nLines=0\r\n\r\nFile Created - 01/02/2023";

class AtomicWriteFailure : public ::testing::TestWithParam<FailingTargetKind> {};

}  // namespace

TEST_P(AtomicWriteFailure, GivesAReasonAndKeepsTheOldFile) {
    FailingTarget target(GetParam(), QStringLiteral("pic.crd"), OldDocument);
    if (!target.SkipReason().isEmpty())
        GTEST_SKIP() << FailingTargetName(GetParam()) << ": " << target.SkipReason().toStdString();
    // Small and large contents: the last bytes of a write are buffered, so a
    // short one meets a full disk only when it is flushed.
    const QByteArray contents[] = {QByteArray("\r\n[Axis]\r\nLines=1"), QByteArray(200 * 1024, 'x')};
    for (const QByteArray& bytes : contents) {
        SCOPED_TRACE(bytes.size());
        QString error;
        EXPECT_FALSE(FileIObas::WriteFileAtomically(target.Path(), bytes, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(target.Changes(), "");
    }
    const QString elsewhere = target.WritablePath(QStringLiteral("pic.crd"));
    EXPECT_TRUE(FileIObas::WriteFileAtomically(elsewhere, "new", nullptr));
    EXPECT_EQ(FileBytesOf(elsewhere), QByteArray("new"));
}

INSTANTIATE_TEST_SUITE_P(Targets, AtomicWriteFailure, ::testing::ValuesIn(AllFailingTargets), Name);
