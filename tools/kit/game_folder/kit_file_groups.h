#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace vostrel::kit {

// The kit's files come in groups that are drawn together: each picture file
// alone; the effect sounds, the tunes, the intro videos, the front end's
// documents, the new battle's defaults and the installation's programs each
// as a set; the demo battle with its briefings, the interface definition and
// the tutorial cut from it; "options.txt" with the default settings alone.

// The folder's settings, which the kit gives a game folder without them.
inline constexpr std::string_view kKitOptionsFile = "options.txt";
// A file of the demo battle's group: naming it draws the whole group.
inline constexpr std::string_view kKitBattleFile = "TEVI_Editor.qvi";

// Writes the kit's files into `folder`, a new folder of the kit's own: all of
// them, or with `only` the groups that hold one of its paths (relative to the
// game folder, '/' between folders). Nothing else is left there. Giving the
// default settings sets this process's options to them. Empty when written,
// else what could not be written and why.
std::string writeKitFiles(const std::filesystem::path& folder, const std::set<std::string>* only);

}  // namespace vostrel::kit
