#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vostrel {

// A tournament's files live in "SaveEmail\Tournament" of the game folder:
// its base files, any ".vsl" without "_Tournament" in its name, and the
// files made from them for each round, "<tournament>_Tournament_<NN>_<first
// player>.vsl".

inline constexpr std::string_view kTournamentFolder = "SaveEmail\\Tournament";
inline constexpr size_t kMostTournamentBaseFiles = 26;

// The folder's program path; none without a game folder or when a folder on
// the way is a symbolic link.
std::optional<std::string> tournamentFolder();

// The base files' names (".vsl" included) in listing order, at most 26.
std::vector<std::string> listTournamentBaseFiles();
// Whether the folder holds any ".vsl", base or round file.
bool anyTournamentFile();

// The tournament a base file makes: its name without folders and ".vsl".
std::string tournamentNameOf(std::string_view baseFile);
// "<tournament>_Tournament_<NN>_<first player>", without ".vsl".
std::string tournamentRoundName(const std::string& tournament, int number, const std::string& firstPlayer);
// Whether a round file of the tournament for this first player exists,
// whatever its number.
bool tournamentRoundFileExists(const std::string& tournament, const std::string& firstPlayer);
// The test behind it, for one name: "<tournament>_Tournament_??_<first
// player>.vsl" with any two characters in place of the number, ignoring case.
bool isTournamentRoundFileOf(std::string_view name, std::string_view tournament, std::string_view firstPlayer);

}  // namespace vostrel
