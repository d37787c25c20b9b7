#pragma once
// Flushes nothing: a save timed without its flushes to the disk.
#include "platform/AtomicFile.h"

class NoSyncs final : public AtomicFile::Syncs {
public:
    bool SyncFile(int) override { return true; }
    bool SyncFolder(int) override { return true; }
};
