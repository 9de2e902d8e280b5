#include "data/game_database.h"
#include "game/overview/overview_map.h"
#include "rules/map/fog/sighting_terms.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/orders/replay/replay_state.h"

namespace vostrel {

namespace {

// A unit the watching player has not sighted, and whose side does not play
// with every unit visible.
bool hiddenFromWatcher(const UnitRecord& unit) {
  return sideOption(unit.side, kOptionAlwaysVisible) == 0 && unit.sighting == kSightingHidden;
}

}  // namespace

int16_t isUnitShownOnOverview(int16_t unit) {
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  if (record == nullptr) return 0;
  // A computer-played side's units show as far as they are sighted.
  if (sideOption(record->side, kOptionComputerLevel) != 0) return record->sighting == kSightingHidden ? 0 : 1;
  // During a computer turn or a replay the player watches the side that
  // moves; otherwise the player is the side to move and watches the other.
  const bool movingSide = record->side == gameState().sideToMove;
  const bool watchedSide = playbackState() != kNormalPlay ? movingSide : !movingSide;
  return watchedSide && hiddenFromWatcher(*record) ? 0 : 1;
}

}  // namespace vostrel
