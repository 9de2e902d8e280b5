/*
 * Writes arrival markers into the hexes where units or reinforcement entries come in. The units'
 * markers go in first and the entries are applied over them, so an entry can wipe or replace what
 * the units left, while a visible open entry leaves it alone. A full pass starts by clearing the
 * whole map, so markers of past turns do not linger.
 */
#include "rules/map/marks/arrival_marks.h"

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/geometry/hex_map_passes.h"
#include "rules/map/hex_state/reinforcement_entry.h"
#include "rules/map/hex_state/unit_states.h"

namespace vostrel {

namespace {

constexpr int kLastMarkedArrivalTurn = 60;
constexpr int kFarArrivalTurns = 4;  // arrivals this far away or further share one marker

constexpr uint8_t kEntryShownToAll = 0;
constexpr uint8_t kEntryShownToOwnSide = 1;

bool isMarkedArrival(const UnitRecord& unit) {
  if (unit.withdrawn != 0 || unit.arrivalStatus == kArrivalByAirDrop || unit.alertStatus >= kFirstHeldAlertStatus) {
    return false;
  }
  if (unit.side != kSideAxis && unit.side != kSideAllied) return false;
  const int arrival = unit.arrivalTurn;
  // Arrivals past the last turn are left out: on turn 10 of 12, a unit due in 2 turns is marked
  // and one due in 3 is not.
  return arrival >= 1 && arrival <= kLastMarkedArrivalTurn && gameState().turn + arrival <= activeScenario().turnCount;
}

uint16_t arrivalMarkerFor(const UnitRecord& unit) {
  // A side 2 unit due in 2 turns gets 1 + 2 - 1 = 2; a side 1 unit due in 7 is capped at 4 and
  // gets 6 + 4 - 1 = 9.
  const int turnsAway = unit.arrivalTurn < kFarArrivalTurns ? unit.arrivalTurn : kFarArrivalTurns;
  const uint16_t first = unit.side == kSideAllied ? kSide2ArrivalMarker : kSide1ArrivalMarker;
  return static_cast<uint16_t>(first + turnsAway - 1);
}

// Side 1 covers a side 2 marker; otherwise the nearer arrival wins.
bool replacesArrivalMarker(uint16_t current, uint16_t marker, uint8_t side) {
  return current == kNoArrivalMarker || (side == kSideAxis && current < kSide1ArrivalMarker) || current >= marker;
}

bool isEntryVisible(const ReinforcementRecord& entry, int side) {
  return entry.pictureMode == kEntryShownToAll ||
         (entry.pictureMode == kEntryShownToOwnSide && side == gameState().sideToMove);
}

}  // namespace

void markArrivalHexes(bool clearOnly) {
  forEachMapCell([](HexCell& cell) { setHexField(cell, kArrivalMarker, kNoArrivalMarker); });
  if (clearOnly) return;
  for (const UnitRecord& unit : gameDatabase().units) {
    if (!isMarkedArrival(unit)) continue;
    HexCell* cell = hexWithColumnAndRow(unit.column, unit.row);
    if (cell == nullptr) continue;
    const uint16_t marker = arrivalMarkerFor(unit);
    if (replacesArrivalMarker(hexField(*cell, kArrivalMarker), marker, unit.side)) {
      setHexField(*cell, kArrivalMarker, marker);
    }
  }
  markReinforcementHexes();
}

void markReinforcementHexes() {
  for (const ReinforcementRecord& entry : gameDatabase().reinforcements) {
    const int side = countrySide(entry.country);
    HexCell* cell = hexUnlessUnplaced(entry.column, entry.row);
    if (side == 0 || cell == nullptr) continue;
    if (!isEntryVisible(entry, side)) {
      // An entry hidden from the side to move also loses the units' marker on its hex, which would
      // otherwise give it away.
      setHexField(*cell, kArrivalMarker, kNoArrivalMarker);
    } else if (isReinforcementEntryBlocked(entry) != EntryBlock::open) {
      setHexField(*cell, kArrivalMarker, side == kSideAllied ? kSide2ClosedEntryMarker : kSide1ClosedEntryMarker);
    }
  }
}

}  // namespace vostrel
