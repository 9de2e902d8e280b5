#pragma once

#include <cstddef>
#include <string>

namespace vostrel {

// Routines on the program's backslash paths. Each returns false and leaves
// the path as it was when it holds no backslash.

// Erases everything from the last backslash plus `keepCount` characters on:
// keep 0 drops the backslash too, keep 1 keeps it.
bool cutPathAfterLastBackslash(std::string& path, std::size_t keepCount);

// Erases everything up to and including the last backslash, or slash: the
// name may come from a host path (a folder the player chose from a list).
bool stripPathToFileName(std::string& path);

// Leaves the name of the folder that holds the path's last component
// ("C:\Game\Scenarios\Battle\Day1" gives "Battle"). False when the path has
// no backslash, or when only one was there (the path is then cut to what
// stood before it).
bool parentFolderName(std::string& path);

}  // namespace vostrel
