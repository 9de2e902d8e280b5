#pragma once

#include <string>
#include <vector>

namespace vostrel::platform {

// Run at start, before anything reads the folder: every file set a kill
// interrupted there (file_set.h) is undone, its old files back, the files it
// added gone and its journal removed; then the program's own temporaries and
// backups left in the folder (hidden ".vostrel-" names) are removed. A
// journal may name files in its own folder and in `reachableFolders`; one
// that names another, or cannot be read, is removed without being followed.
// An undoing cut short by a kill is done again whole by the next one.
//
// A set still open in a live process keeps its journal locked: it and the
// rest of its folder are left alone, and the result is false.
bool recoverFileSets(const std::string& folder, const std::vector<std::string>& reachableFolders);

// The same for the folder and every folder beneath it, links not followed;
// false when any was left alone.
bool recoverFileSetsUnder(const std::string& root, const std::vector<std::string>& reachableFolders);

}  // namespace vostrel::platform
