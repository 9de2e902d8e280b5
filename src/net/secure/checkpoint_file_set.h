#pragma once

#include <functional>

#include "platform/files/sets/file_set.h"

namespace vostrel {

// A secure game's checkpoint is several files that vouch for each other: the
// game's record in the registry (its turn and dice), "Data.sav", the copy of
// the turn's script, the checkpoint save and the guards in its head and in
// the registry. They change as one file set, its journal in the secure
// folder, so that a kill among them leaves the last whole checkpoint to
// resume. False when the set cannot be opened; nothing has changed then.
bool openCheckpointFileSet(platform::FileSet& set);

// Runs `writes`, a change to the records and the guards that must be made
// whatever comes of it, as one such set, kept whole once they are done; when
// the set cannot be opened they run all the same.
void writeAsCheckpointSet(const std::function<void()>& writes);

}  // namespace vostrel
