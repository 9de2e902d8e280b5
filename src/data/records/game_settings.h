#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/records/forces/country_record.h"

namespace vostrel {

// Players of an e-mail or network game.
inline constexpr int kSeatCount = 8;
inline constexpr int kPlayerIdBytes = 16;
inline constexpr int kGameIdBytes = 16;

// `seatStatus` of a seat whose turn state is valid; any other non-zero value
// is the reason the game may not be loaded.
inline constexpr uint8_t kSeatStateValid = 16;

// Words of `playModeWords`.
inline constexpr int kPlayModeWordCount = 8;
inline constexpr int kPlayModeTournament = 2;
inline constexpr int kPlayModeInternetPlay = 3;
inline constexpr int kPlayModeBidding = 4;
// Set when an e-mail game passes its turns round up to eight seats.
inline constexpr int kPlayModeMultiRecipient = 5;
inline constexpr int kPlayModeSecurity = 6;
inline constexpr int kPlayModeEmailGame = 7;

inline constexpr int kSettingsTextCount = 4;

// The e-mail set-up's and the tournament screen's texts (a player's name and
// address, the game's name) are typed into fields of 35 characters.
inline constexpr size_t kEmailTextCharacters = 35;

// The network set-up's texts are fields of 45 bytes: at most 44 characters.
inline constexpr size_t kNetworkTextCharacters = 44;

struct SeatRecord {
  std::array<uint8_t, kPlayerIdBytes> playerId{};
  int16_t seatWord = 0;
  uint8_t seatSide = 0;  // the side to move when the seat last saved
  uint8_t seatStatus = 0;
  std::array<uint8_t, 7> seatBytes{};

  bool operator==(const SeatRecord&) const = default;
};

using SeatTexts = std::array<std::string, kSeatCount>;

// The program's settings as far as every saved game carries them: the seats
// and play mode of the game.
struct GameSettings {
  std::array<SeatRecord, kSeatCount> seats{};
  std::array<uint8_t, kGameIdBytes> gameId{};
  uint8_t currentSeat = 0;  // the seat playing on this machine
  uint8_t reserved1 = 0;    // never stored
  std::array<int16_t, kPlayModeWordCount> playModeWords{};
  std::array<int16_t, kTurnTableEntries> turnWords{};
  SeatTexts seatTexts1;
  SeatTexts seatTexts2;
  SeatTexts seatTexts3;
  SeatTexts seatScenarioFolder;  // per seat, its scenario's folder below the scenario root
  std::array<std::string, kSettingsTextCount> settingsTexts;
  // The name of the game last saved or loaded; saves do not store it.
  std::string lastGameName;

  // What the options file keeps between runs; saves do not store these.
  // Each network text holds at most kNetworkTextCharacters characters.
  std::string networkGameName;
  std::string networkPlayerName;
  std::string networkAddress;
  std::string networkSaveGame;
  std::string emailSetupName;
  std::string emailSetupAddress;
  std::string emailSecondName;
  std::string emailSecondAddress;
  std::string emailFileName;
  // The name the player last saved a game under, for the quick save.
  std::string lastSavedGame;
  // The shading of the areas of operation: darkness 7-14 and colour 0-4
  // (red, white, yellow, blue, orange). The map drawing sets
  // aoColourPrepared once it has taken the colour; clearing it makes the
  // drawing take the colour again.
  uint8_t aoDarkness = 13;
  uint8_t aoColour = 0;
  uint8_t aoColourPrepared = 0;
  uint8_t tournamentNumber = 0;
  int16_t tournamentSeed = 0;
  uint8_t tournamentRound = 0;
  // The network lobby: set while it is open, and the row of its list of
  // games found that Join Game takes.
  int16_t lobbyActive = 0;
  int16_t netGameSelectedRow = 0;

  bool operator==(const GameSettings&) const = default;
};

}  // namespace vostrel
