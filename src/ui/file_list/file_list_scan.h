#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/file_list/file_list_entry.h"

namespace vostrel {

// The last-write time of a host path in seconds since 1970, clamped to 32
// bits; 0 when it cannot be read.
int32_t lastWriteSeconds(const std::string& hostPath);

// The folder above the host folder `folder`; none when it names no folder
// above it.
std::optional<std::string> parentFolder(const std::string& folder);

// A folder the chooser may enter: links are never followed, so the chooser
// stays inside the tree it started in.
bool isEnterableFolder(const std::string& hostPath);

// Whether the host folder `folder` is the program's own "Scenarios" folder,
// above which the battle-folder chooser does not go.
bool isScenarioRootFolder(std::string_view folder, std::string_view programFolder);

// The entries of a battle-folder list of the host folder `folder`, in listing
// order: "." and, when `listParent`, ".."; every subfolder that can be
// entered (a real folder, not a link, whose name is one path component); and
// last the folder's scenario when its description reads.
std::vector<FileListEntry> scanBattleFolder(const std::string& folder, bool listParent);

// Where a list of games looks: a program folder and a file pattern in it.
struct GameFilePattern {
  std::string folder;
  std::string_view wildcard;
};

// The tutorial's lessons, the received e-mail games or the saved games.
GameFilePattern gameFilePattern(std::string_view programFolder, bool tutorial, bool email);

// One entry per matching file, with its display name and time, in listing order.
std::vector<FileListEntry> scanGameFiles(const GameFilePattern& pattern);

}  // namespace vostrel
