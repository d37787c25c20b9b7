#pragma once
// File dialogs, the file-existence query and the point scrambler of the
// coordinate documents.

namespace FileIObas {}
