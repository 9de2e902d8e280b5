#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vostrel::kit {

// A game folder the program starts in holds the kit's files: the six picture
// archives, "TEV_Editor.qvg", "TEVI_Editor.qvi", "Splash.bmp", the demo
// battle with the tutorial cut from it, the sound effects, tunes and intro
// videos, the credits and the two local web pages of the title screen, the
// new battle's defaults in "New_Battle", the installation's programs and
// "options.txt" with the default settings; last the stamp "kit.stamp" that
// names this build of the kit and records the bytes of each of its files.
//
// A file of the kit someone changed (a designer's saved battle, the
// player's settings) is theirs from then on: the kit writes one of its files
// only where it is missing, or where it is still exactly as an earlier build
// of the kit wrote it and this build writes other bytes. Deleting a file, or
// restoring it, brings the kit's back. Files that are no file of the kit
// (logon, saved games, scenarios of one's own) are never looked at.

struct GameFolderRepair {
  std::string failure;               // empty when the folder is whole now
  std::vector<std::string> written;  // the kit's files written, relative, '/' between folders
  std::vector<std::string> kept;     // the kit's files left as someone changed them, likewise
};

// Makes the folder whole and current as above, creating it when missing.
// Without a readable stamp nothing says which files the kit wrote: only the
// missing ones are written then, and every other that differs from this
// build's is kept. A folder that is whole and current is left as it is.
GameFolderRepair healGameFolder(const std::filesystem::path& folder);

// Heals the folder and writes the kit's own bytes for each of `names`
// (paths relative to it, '/' between folders), whatever stands there: a link
// under the name is replaced, never followed. A name that is absolute, climbs
// with "..", passes a link on the way or names no file of the kit fails
// before anything is written.
GameFolderRepair restoreKitFiles(const std::filesystem::path& folder, const std::vector<std::string>& names);

// The demo battle's files of the kit alone (its scenario folders with the
// cut scenario, briefings and tutorial, and the interface definition) made
// whole and current as healGameFolder makes them: a file someone changed is
// kept, and nothing else in the folder is touched. A stamp already there
// learns the files written; without one none is made.
GameFolderRepair healDemoBattle(const std::filesystem::path& folder);

// A new game folder, or one made whole: healGameFolder's failure.
std::string writeGameFolder(const std::filesystem::path& folder);

// What a repair tells the person who ran it about the files it kept: a line
// naming each and how to have the kit's back; empty when it kept none.
std::string keptFilesNotice(const GameFolderRepair& repair);

}  // namespace vostrel::kit
