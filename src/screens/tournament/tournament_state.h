#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "net/tournament/tournament_files.h"
#include "screens/profile_popup/profile_popup.h"
#include "ui/popup_menu/popup_menu_item.h"

namespace vostrel {

// The longest player name or address the screen takes, and the typed seed.
inline constexpr int16_t kTournamentPlayerTextLength = 35;
inline constexpr int16_t kTournamentSeedTextLength = 5;
using TournamentPlayerText = std::array<char, kTournamentPlayerTextLength + 1>;

// What the tournament set-up screen keeps between openings.
struct TournamentScreenState {
  // The base files of the tournament folder as the pop-up list offers them
  // (item n is row n - 1), the list control's choice and the one taken up.
  std::array<std::string, kMostTournamentBaseFiles> baseRows;
  std::array<PopupMenuItem, kMostTournamentBaseFiles + 1> baseItems{};
  uint8_t baseSelection = 0;
  uint8_t baseSeenLast = 0;
  std::string baseFile;
  std::string tournamentName;

  TournamentPlayerText axisName{};
  TournamentPlayerText axisAddress{};
  TournamentPlayerText alliedName{};
  TournamentPlayerText alliedAddress{};
  ProfilePopup axisPopup;
  ProfilePopup alliedPopup;

  std::array<char, kTournamentSeedTextLength + 1> seedText{};
  // The status texts: the round file's name or why there is none, the seed,
  // and the "first player" line over each side's block.
  std::array<char, 320> topLine{};
  std::array<char, 16> seedLine{};
  std::array<char, 24> axisFirstLine{};
  std::array<char, 24> alliedFirstLine{};

  std::string firstPlayerName;
  uint8_t numberSeenLast = 0;
  bool namesMissing = true;
  bool roundFileExists = false;
};

TournamentScreenState& tournamentScreenState();
// As at program start: for tests.
void resetTournamentScreenState();

// Whether the player of the Axis side moves first in the chosen game.
bool tournamentAxisMovesFirst();

}  // namespace vostrel
