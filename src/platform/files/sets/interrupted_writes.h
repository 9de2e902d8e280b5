#pragma once

#include <string>
#include <vector>

namespace vostrel::platform {

// Run at the start of the program, the editor and the kit, before anything
// reads the game folder: every set of files a kill interrupted there (an
// editor's save, a new scenario, a secure game's checkpoint) is undone, and
// the program's own temporaries left behind are removed, in the game folder
// at a host path and every folder under it. A set may reach the user's
// configuration folder (a secure game's registry record), but no other
// folder's sets or leftovers are touched. Returns what the start must say,
// one line for each folder whose interrupted save this start could not
// finish (one reaching another configuration folder than this start's): its
// set is kept whole for a start that can.
std::vector<std::string> finishInterruptedWrites(const std::string& gameFolder);

// The line the start says for a set it kept.
std::string unfinishedSaveNotice(const std::string& folder);

}  // namespace vostrel::platform
