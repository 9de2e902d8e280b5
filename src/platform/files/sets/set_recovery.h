#pragma once

#include <string>
#include <vector>

namespace vostrel::platform {

// Run at start, before anything reads the folder: every file set a kill
// interrupted there (file_set.h) is undone, its old files back, the files it
// added gone and its journal removed; then the program's own temporaries
// left in the folder (hidden ".vostrel-" names) are removed, but never a
// file a kept journal names. A journal that cannot be read whole, or names
// a file no set of the program's could, is removed without being followed.
// An undoing cut short by a kill is done again whole by the next one.
//
// A set is undone only when every file it names lies in the folder or in
// (or beneath) one of `reachableFolders`: one that reaches elsewhere, such
// as another configuration folder than this start's, is kept whole, its
// journal and every file, for a start that can reach them all.
//
// The recovery holds each folder's lock alone (folder_lock.h) while it
// works there; a folder that live writers hold is left alone.

struct SetRecovery {
  // A folder that writers held for longer than a recovery waits was left
  // as it was.
  bool folderLeftAlone = false;
  // The journals of sets kept because a file they name lies out of reach.
  std::vector<std::string> keptJournals;
};

SetRecovery recoverFileSets(const std::string& folder, const std::vector<std::string>& reachableFolders);

// The same for the folder and every folder beneath it, links not followed;
// a set may reach any of them. One of `reachableFolders` outside the tree
// (a configuration folder) may hold the backups of sets journalled
// elsewhere: there only the temporaries of a set undone here are swept.
SetRecovery recoverFileSetsUnder(const std::string& root, const std::vector<std::string>& reachableFolders);

}  // namespace vostrel::platform
