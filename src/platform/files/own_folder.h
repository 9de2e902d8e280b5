#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vostrel::platform {

// The program keeps its saves, scripts and logs in folders of its own below
// the game folder ("SaveGame", "SaveEmail\Play"). A symbolic link planted in
// place of one would send the program's writes and deletes wherever it
// points, so such a folder is used only when no folder on the way down to it
// is a link. A missing folder is no link: it may still be made.

// `gameFolder` + "\" + `folder` (a relative program path); none when a folder
// of `folder` below the game folder is a symbolic link: the link is reported
// on the error stream and not followed, and lastSystemError() is ELOOP.
std::optional<std::string> ownFolder(std::string_view gameFolder, std::string_view folder);
// A file of such a folder; none as for the folder.
std::optional<std::string> fileInOwnFolder(std::string_view gameFolder, std::string_view folder,
                                           std::string_view name);
// Makes each missing folder of `folder` in turn, keeping those that exist;
// its path, or none when one is a link (reported as above) or could not be
// made.
std::optional<std::string> createOwnFolder(std::string_view gameFolder, std::string_view folder);

}  // namespace vostrel::platform
