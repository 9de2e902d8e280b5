/*
 * Takes apart the command line and the executable's path as plain text to find the e-mail game's
 * folder and name and the folder with the game's files. Only the current-folder fallback asks the
 * file system.
 */
#include "shell/start_up/command_line.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "platform/files/file_system.h"

namespace vostrel {

namespace {

constexpr std::string_view kEmailExtension = ".vsl";
constexpr std::string_view kSeparators = "\\/";

struct ProgramEnding {
  std::string_view ending;
  bool inBuildFolder;  // the game folder is a sibling of the build's own folder
};

// Checked in this order; the first that ends the path wins.
constexpr std::array<ProgramEnding, 5> kProgramEndings{{
    {"/debug/src/program/vostrel", true},
    {"/release/src/program/vostrel", true},
    {"/debug/vostrel", true},
    {"/release/vostrel", true},
    {"/vostrel", false},
}};

}  // namespace

std::string lowerCased(std::string_view text) {
  std::string lowered(text);
  // The character passes as unsigned because tolower is undefined for negative values other than
  // EOF.
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

// For "C:\Mail\duel.vsl" in double quotes this gives C:\Mail: the cut at the last separator drops
// the closing quote with the name.
std::string emailFolderOf(std::string_view commandLine) {
  std::string_view folder = commandLine;
  const size_t lastSeparator = folder.find_last_of(kSeparators);
  if (lastSeparator != std::string_view::npos) folder = folder.substr(0, lastSeparator);
  if (commandLine.starts_with('"')) folder.remove_prefix(std::min<size_t>(1, folder.size()));
  return std::string(folder);
}

// The extension is matched in lower case only, so the line must be lower-cased first. Without the
// extension find returns npos and the whole line is kept; c:\mail\duel.vsl gives duel.
std::string emailNameOf(std::string_view commandLine) {
  std::string_view name = commandLine.substr(0, commandLine.find(kEmailExtension));
  const size_t lastSeparator = name.find_last_of(kSeparators);
  if (lastSeparator != std::string_view::npos) name.remove_prefix(lastSeparator + 1);
  return std::string(name);
}

// The bare "/vostrel" also ends the longer paths, so it must stay last in the table. For example,
// /work/build/debug/vostrel becomes /work/build/game, and /opt/play/vostrel becomes /opt/play.
std::string programFolderOfExecutable(std::string_view executablePath) {
  // Matched without regard to case, cut from the path as it is spelt.
  const std::string lowered = lowerCased(executablePath);
  for (const ProgramEnding& candidate : kProgramEndings) {
    if (!lowered.ends_with(candidate.ending)) continue;
    std::string folder(executablePath.substr(0, executablePath.size() - candidate.ending.size()));
    if (candidate.inBuildFolder) folder += "/game";
    return folder;
  }
  return std::string(executablePath);
}

std::string startingGameFolder(std::string_view commandLine, std::string_view executablePath) {
  if (!commandLine.empty() && !executablePath.empty()) return programFolderOfExecutable(executablePath);
  return platform::currentFolder().value_or(std::string());
}

}  // namespace vostrel
