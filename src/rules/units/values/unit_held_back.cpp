/*
 * Tells why a unit is held back and when a side's surprise ends.
 */
#include "rules/units/values/unit_held_back.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/hex_state/unit_states.h"

namespace vostrel {

HeldBack heldBackCause(const UnitRecord& unit) {
  // Tested before `pinned`, so a strong point garrison reports this cause whether pinned or not.
  if (unit.arrivalStatus == kArrivalFixedInStrongPoint) return HeldBack::fixedInStrongPoint;
  if (unit.pinned == 0) return HeldBack::notHeld;
  return unit.alertStatus == kAlertDeactivated ? HeldBack::inactive : HeldBack::surprised;
}

int firstTurnWithoutSurprise(int side) {
  const SideRecord* record = sideRecord(side);
  if (record != nullptr) {
    // The turn indexes the table, so a negative one starts the search at entry 0.
    for (int turn = std::max<int>(gameState().turn, 0); turn < kTurnTableEntries; ++turn) {
      if (record->turnDistances[static_cast<size_t>(turn)][0] == 0) return turn;
    }
  }
  return gameState().lastTurn + 1;
}

}  // namespace vostrel
