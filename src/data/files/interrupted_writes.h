#pragma once

#include <string>

namespace vostrel {

// Run at the start of the program, the editor and the kit, before anything
// reads the game folder: every set of files a kill interrupted there (an
// editor's save, a new scenario, a secure game's checkpoint) is undone, and
// the program's own temporaries left behind are removed, in the game folder
// at a host path and every folder under it; then in the user's
// configuration folder, which a secure game's checkpoint reaches.
void finishInterruptedWrites(const std::string& gameFolder);

}  // namespace vostrel
