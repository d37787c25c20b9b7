#pragma once
// Places where writing a file fails, for the tests of failed saves, exports
// and settings writes. Each is made in a fresh scratch folder around an old
// file the write must leave as it was:
//
// - ReadOnlyFolder: the old file lies in a folder nothing may be written to
//   (a tmpfs mounted read-only when running as root, since root ignores
//   permission bits; a folder without write permission otherwise).
// - TargetIsDirectory: the path names a folder (holding one file).
// - DiskFull: the old file lies on a 64 KiB tmpfs filled to the last block
//   (root only).
// - SymlinkToProtected: the path is a symbolic link to a file that may not
//   be written (on a read-only tmpfs as root, a read-only file in a folder
//   without write permission otherwise).
//
// Whatever cannot be made here (no root, mounting refused) gives a reason for
// skipping instead.

#include "support/TestSupport.h"  // FileBytesOf

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <utility>

enum class FailingTargetKind { ReadOnlyFolder, TargetIsDirectory, DiskFull, SymlinkToProtected };

const char* FailingTargetName(FailingTargetKind kind);
// The name as part of a test's name ("read_only_folder"), and the names of
// the cases of a test with one case per kind:
//     INSTANTIATE_TEST_SUITE_P(Targets, X, ::testing::ValuesIn(AllFailingTargets), FailingTargetParamName);
std::string FailingTargetTestName(FailingTargetKind kind);
std::string FailingTargetParamName(const ::testing::TestParamInfo<FailingTargetKind>& info);
inline constexpr FailingTargetKind AllFailingTargets[] = {
    FailingTargetKind::ReadOnlyFolder, FailingTargetKind::TargetIsDirectory, FailingTargetKind::DiskFull,
    FailingTargetKind::SymlinkToProtected};

class FailingTarget {
public:
    // fileName: the name the write is aimed at; oldBytes: what the file there
    // (or, for a directory, the one file inside it) holds before the write.
    // companions: other files in the same folder (name, bytes), such as the
    // document beside a picture saved with it, which must stay as they were.
    FailingTarget(FailingTargetKind kind, const QString& fileName, const QByteArray& oldBytes,
                  const QList<std::pair<QString, QByteArray>>& companions = {});
    ~FailingTarget();
    FailingTarget(const FailingTarget&) = delete;
    FailingTarget& operator=(const FailingTarget&) = delete;

    // Empty when the case is ready; otherwise why it cannot be made here.
    const QString& SkipReason() const { return m_skip; }
    // The path the write is aimed at.
    QString Path() const;
    // A path next to the scratch folder where writing works, for showing the
    // program goes on after the failure.
    QString WritablePath(const QString& fileName) const;
    // Empty when the old file, the companions and their folder are exactly
    // as they were (no temporary file left behind either); otherwise what
    // differs.
    std::string Changes() const;

private:
    struct Mount;
    bool MountTmpfs(const QString& dir, const char* size, std::unique_ptr<Mount>& out);
    bool RemountReadOnly(Mount& m);
    bool PutCompanions();

    FailingTargetKind m_kind;
    QString m_fileName;
    QByteArray m_old;
    QList<std::pair<QString, QByteArray>> m_companions;
    QString m_skip;
    QTemporaryDir m_root;
    QString m_folder;     // the folder the path lies in
    QString m_protected;  // the link's target (SymlinkToProtected)
    QString m_filler;     // the file that fills the disk (DiskFull)
    QStringList m_chmodded;  // folders made read-only by permission, given write back at the end
    std::unique_ptr<Mount> m_mount;
};

// While it lives, every write that would make a file longer than `bytes`
// fails as on a full disk, in whatever folder: the process's file-size
// limit, with the signal that limit raises ignored. Lift() puts the old limit
// and signal back early (the end of its life does too).
class FileSizeLimit {
public:
    explicit FileSizeLimit(unsigned long long bytes);
    ~FileSizeLimit() { Lift(); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the limit could not be set.
    bool Set() const { return m_set; }
    void Lift();

private:
    bool m_set = false;
    unsigned long long m_savedSoft = 0, m_savedHard = 0;
    void (*m_savedSignal)(int) = nullptr;
};
