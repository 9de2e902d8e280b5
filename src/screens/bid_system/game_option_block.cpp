/*
 * Keeps one copy of the scenario's turn-message targets, option values and locks, and compares or
 * restores the live game strings from it. A save has to come before a restore, since until then
 * the copy holds its empty initial values. A second save replaces the first.
 */
#include "screens/bid_system/game_option_block.h"

#include "data/game_database.h"

namespace vostrel {

namespace {

GameOptionBlock& savedCopy() {
  static GameOptionBlock copy;
  return copy;
}

GameOptionBlock currentGameOptionBlock() {
  const GameStringTables& strings = gameDatabase().gameStrings;
  return {strings.messageTurn, strings.messageSide, strings.gameOptionDefaults, strings.gameOptionFlags};
}

// The word after each side's player kind: the e-mail set-up leaves it to the players.
constexpr int kOptionAfterPlayerKind = kOptionComputerLevel + 1;

}  // namespace

const GameOptionBlock& savedGameOptionBlock() { return savedCopy(); }

void saveGameOptionBlock() { savedCopy() = currentGameOptionBlock(); }

void restoreGameOptionBlock() {
  GameStringTables& strings = gameDatabase().gameStrings;
  const GameOptionBlock& copy = savedCopy();
  strings.messageTurn = copy.messageTurn;
  strings.messageSide = copy.messageSide;
  strings.gameOptionDefaults = copy.gameOptionDefaults;
  strings.gameOptionFlags = copy.gameOptionFlags;
}

void restoreGameOptionBlockForEmailGame() {
  // Taken by value, because the restore overwrites the live words. If the weather word is 2 now
  // and 0 in the copy, the restore writes 0 and the line below it puts 2 back.
  const SideOptionBlocks kept = gameDatabase().gameStrings.gameOptionDefaults;
  restoreGameOptionBlock();
  SideOptionBlocks& options = gameDatabase().gameStrings.gameOptionDefaults;
  options[kGameWideOptions][kOptionRandomWeather] = kept[kGameWideOptions][kOptionRandomWeather];
  for (const int side : {kSideAxis, kSideAllied}) {
    for (const int word : {kOptionAreasOfOps, kOptionUnknownUnits, kOptionAfterPlayerKind}) {
      options[side][word] = kept[side][word];
    }
  }
}

bool gameOptionsDifferFromSaved() {
  return gameDatabase().gameStrings.gameOptionDefaults != savedCopy().gameOptionDefaults;
}

}  // namespace vostrel
