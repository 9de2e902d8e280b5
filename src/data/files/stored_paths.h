#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vostrel {

// A path the program keeps in one of its files (a save's battle folder, the
// options file's folders, a battle's own folder in its data) names a place
// inside the game folder. It is kept relative to that folder with
// backslashes ("Scenarios\Brenndorf"), so that the file means the same
// wherever the game folder lies and whichever system wrote it.

// The stored form of `path`: the names below the game folder joined by
// backslashes. `path` may be absolute (a program or host path inside the
// game folder) or relative to the game folder, with '\' or '/' between its
// names; "." and repeated separators are passed over. None when it names
// nothing inside the game folder: an empty path, the game folder itself, an
// absolute path outside it, or a name that could climb out or names no file
// ("..", "C:", a NUL).
std::optional<std::string> storedPathOf(std::string_view path);

// The program path (game folder, backslash, stored form) that a path read
// from a file names; none as for storedPathOf.
std::optional<std::string> resolveStoredPath(std::string_view stored);

// A path as a person reads it, on screen or in a text file written for one:
// a place inside the game folder in the stored form, as the program's own
// pages name its folders ("Scenarios\Brenndorf"); any other place as the
// whole path of the host file system. `path` is a program or host path, or
// one relative to the game folder.
std::string shownPathOf(std::string_view path);

}  // namespace vostrel
