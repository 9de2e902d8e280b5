/*
 * Locates the tournament folder and sorts its ".vsl" names into base files and round files purely
 * by name; no file is opened here. The listing functions and the round file search all start from
 * one folder listing, which is taken afresh on every call and is empty when the folder is
 * unavailable. The name that tournamentRoundName builds and the test in isTournamentRoundFileOf
 * share the same mark, so a change to one must be matched in the other.
 */
#include "net/tournament/tournament_files.h"

#include <algorithm>
#include <cstdio>

#include "data/game_database.h"
#include "platform/files/file_search.h"
#include "platform/files/host_path.h"
#include "platform/files/name_order.h"
#include "platform/files/own_folder.h"

namespace vostrel {

namespace {

constexpr std::string_view kTournamentFileEnding = ".vsl";
constexpr std::string_view kTournamentRoundMark = "_Tournament_";
constexpr size_t kTournamentNumberDigits = 2;

std::vector<std::string> tournamentFolderFiles() {
  const std::optional<std::string> folder = tournamentFolder();
  if (!folder) return {};
  return platform::findFiles(platform::joinProgramPath(*folder, "*" + std::string(kTournamentFileEnding)));
}

// A name marked as a tournament's in any letter case is taken for a round
// file when it is received, so it is no base file either.
bool holdsTournamentMark(std::string_view name) {
  // Shorter than kTournamentRoundMark by the closing underscore, so a name such as
  // "Cup_tournament.vsl" is kept out of the base files as well.
  constexpr std::string_view kMark = "_Tournament";
  const auto sameLetter = [](char a, char b) { return platform::foldAsciiCase(a) == platform::foldAsciiCase(b); };
  return std::search(name.begin(), name.end(), kMark.begin(), kMark.end(), sameLetter) != name.end();
}

}  // namespace

std::optional<std::string> tournamentFolder() {
  if (folders().programFolder.empty()) return std::nullopt;
  return platform::ownFolder(folders().programFolder, kTournamentFolder);
}

std::vector<std::string> listTournamentBaseFiles() {
  std::vector<std::string> bases;
  for (std::string& name : tournamentFolderFiles()) {
    // The limit counts accepted base files only, so round files met on the way do not use up
    // places.
    if (bases.size() == kMostTournamentBaseFiles) break;
    if (!holdsTournamentMark(name)) bases.push_back(std::move(name));
  }
  return bases;
}

bool anyTournamentFile() { return !tournamentFolderFiles().empty(); }

std::string tournamentNameOf(std::string_view baseFile) {
  const size_t slash = baseFile.find_last_of("\\/");
  if (slash != std::string_view::npos) baseFile.remove_prefix(slash + 1);
  const size_t ending = kTournamentFileEnding.size();
  // The size test comes first because size() - ending would wrap around for a name shorter than
  // the ending.
  if (baseFile.size() >= ending &&
      platform::equalIgnoringCase(baseFile.substr(baseFile.size() - ending), kTournamentFileEnding)) {
    baseFile.remove_suffix(ending);
  }
  return std::string(baseFile);
}

std::string tournamentRoundName(const std::string& tournament, int number, const std::string& firstPlayer) {
  char digits[16];
  // Pads with a zero to two digits, so number 7 becomes "07".
  std::snprintf(digits, sizeof digits, "%02d", number);
  return tournament + std::string(kTournamentRoundMark) + digits + "_" + firstPlayer;
}

bool isTournamentRoundFileOf(std::string_view name, std::string_view tournament, std::string_view firstPlayer) {
  const std::string prefix = std::string(tournament) + std::string(kTournamentRoundMark);
  const std::string suffix = "_" + std::string(firstPlayer) + std::string(kTournamentFileEnding);
  // The exact length leaves just two characters between prefix and suffix and keeps both substr
  // calls within the name. For "Cup" and "Ann", 15 + 2 + 8 gives 25, the length of
  // "Cup_Tournament_07_Ann.vsl".
  if (name.size() != prefix.size() + kTournamentNumberDigits + suffix.size()) return false;
  return platform::equalIgnoringCase(name.substr(0, prefix.size()), prefix) &&
         platform::equalIgnoringCase(name.substr(name.size() - suffix.size()), suffix);
}

bool tournamentRoundFileExists(const std::string& tournament, const std::string& firstPlayer) {
  const std::vector<std::string> files = tournamentFolderFiles();
  return std::any_of(files.begin(), files.end(),
                     [&](const std::string& name) { return isTournamentRoundFileOf(name, tournament, firstPlayer); });
}

}  // namespace vostrel
