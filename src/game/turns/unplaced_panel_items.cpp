/*
 * Looks for something the side to move could still place, going through its countries, their asset
 * kinds and the slots of each kind, and stops at the first available slot.
 */
#include "game/turns/unplaced_panel_items.h"

#include <algorithm>
#include <cstddef>

#include "data/game_database.h"
#include "game/screen/play_mode.h"

namespace vostrel {

namespace {

bool isKindAsked(int16_t kind, int16_t bombard, int16_t all) {
  if (all != 0) return true;
  // With all unset, a bombard value other than 0 or 1 matches no kind.
  if (bombard == 0) return kind >= kAssetAirInterdiction && kind <= kAssetStrongPoint;
  if (bombard == 1) return kind == kAssetAirStrike1 || kind == kAssetAirStrike2;
  return false;
}

// Kind 0 is not placed from a panel.
bool hasUnplacedItem(const CountryRecord& country, int16_t bombard, int16_t all) {
  for (int16_t kind = kAssetAirInterdiction; kind < kAssetKinds; ++kind) {
    const auto index = static_cast<size_t>(kind);
    // A kind with a count of 0 is passed over whatever its slots hold, so both a count and an
    // available slot are needed.
    if (country.assetCounts[index] == 0 || !isKindAsked(kind, bombard, all)) continue;
    const auto& slots = country.assetSlots[index];
    if (std::find(slots.begin(), slots.end(), kAssetSlotAvailable) != slots.end()) return true;
  }
  return false;
}

}  // namespace

bool hasUnplacedPanelItems(int16_t bombard, int16_t all) {
  if (isGameFinished()) return false;
  const int16_t side = gameState().sideToMove;
  for (const CountryRecord& country : gameDatabase().countries) {
    // Side 0 is ruled out on its own, so its countries would not match even if the side to move
    // were 0.
    if (country.side == 0 || country.side != side) continue;
    if (hasUnplacedItem(country, bombard, all)) return true;
  }
  return false;
}

}  // namespace vostrel
