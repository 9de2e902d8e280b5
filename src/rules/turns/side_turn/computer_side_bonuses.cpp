/*
 * Raises a side's replacement and dice bonuses in the shared options according to its computer
 * level.
 */
#include "rules/turns/side_turn/computer_side_bonuses.h"

#include <algorithm>

#include "data/game_database.h"

namespace vostrel {

namespace {

constexpr int16_t kLevelRaisesBonuses = 3;
constexpr int16_t kLevelMaximum = 4;
constexpr int16_t kMaximumBonus = 2;

}  // namespace

void setComputerSideBonuses(int16_t side) {
  // The side indexes sideOptions, so other values must leave before the lookup.
  if (side != kSideAxis && side != kSideAllied) return;
  auto& block = gameState().sideOptions[static_cast<size_t>(side)];
  int16_t& replacementBonus = block[kOptionReplacementBonus];
  int16_t& diceBonus = block[kOptionDiceBonus];
  switch (block[kOptionComputerLevel]) {
    case kLevelRaisesBonuses:
      // A higher choice survives: 0 becomes 1, but 2 stays 2.
      replacementBonus = std::max<int16_t>(replacementBonus, 1);
      diceBonus = std::max<int16_t>(diceBonus, 1);
      break;
    case kLevelMaximum:
      replacementBonus = kMaximumBonus;
      diceBonus = kMaximumBonus;
      break;
    default: break;
  }
}

}  // namespace vostrel
