#include "rules/arrivals/unit_arrivals.h"

#include <cstddef>
#include <vector>

#include "data/game_database.h"
#include "rules/arrivals/unit_arrival_fields.h"
#include "rules/game_panel_services.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/control/hex_capture.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/hex_state/reinforcement_entry.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/units/lookups/hex_unit_counts.h"
#include "rules/units/orders/unit_transport.h"

namespace vostrel {

namespace {

// Entry cards of the unit's country, each looked at once while a unit is
// sent along a chain of closed entries.
class EntryCards {
public:
  explicit EntryCards(const std::vector<ReinforcementRecord>& cards) : cards_(cards), visited_(cards.size(), false) {}

  // The first card not yet looked at with this entry hex and country; -1 none.
  int takeCardAt(int column, int row, int country) {
    for (size_t index = 0; index < cards_.size(); ++index) {
      const ReinforcementRecord& card = cards_[index];
      if (visited_[index] || card.column != column || card.row != row || card.country != country) continue;
      visited_[index] = true;
      return static_cast<int>(index);
    }
    return -1;
  }

private:
  const std::vector<ReinforcementRecord>& cards_;
  std::vector<bool> visited_;
};

bool hasAlternateHex(const ReinforcementRecord& card) { return card.alternateColumn != 0 || card.alternateRow != 0; }

// Follows closed entry cards from the unit's hex to the hex it will enter
// at; the jump delay of the first closed card, 0 when its entry is open.
int redirectFromClosedEntries(UnitRecord& unit) {
  const std::vector<ReinforcementRecord>& cards = gameDatabase().reinforcements;
  EntryCards entries(cards);
  int card = entries.takeCardAt(unit.column, unit.row, unit.country);
  if (card < 0 || isReinforcementEntryBlocked(cards[static_cast<size_t>(card)]) == EntryBlock::open) return 0;
  const int delay = cards[static_cast<size_t>(card)].jumpDelay;
  // A card without an alternate hex keeps the unit at its entry.
  while (card >= 0 && hasAlternateHex(cards[static_cast<size_t>(card)])) {
    const ReinforcementRecord& closed = cards[static_cast<size_t>(card)];
    unit.column = closed.alternateColumn;
    unit.row = closed.alternateRow;
    card = entries.takeCardAt(unit.column, unit.row, unit.country);
    if (card >= 0 && isReinforcementEntryBlocked(cards[static_cast<size_t>(card)]) == EntryBlock::open) card = -1;
  }
  return delay;
}

bool arrivesOnLane(const UnitRecord& unit) {
  return unit.arrivalStatus >= kFirstEmbarkedStatus && unit.arrivalStatus <= kLastEmbarkedStatus;
}

// Whether the entry hex turns the unit away this turn.
bool isEntryRefused(const UnitRecord& unit) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, unit.column, unit.row);
  const uint16_t control = cell != nullptr ? hexField(*cell, kControl) : kControlNone;
  if (control == kControlNone && !arrivesOnLane(unit)) return true;
  const int side = countrySide(unit.country);
  if (countMovableUnitsAt(unit.column, unit.row) >= sideStackLimit(side)) return true;
  return control != kControlNone && control != side;
}

bool fitsOwnHex(int unitIndex) { return checkStackingInHex(unitIndex, -1, -1).fits; }

// A road or rail reinforcement boards its trucks or trains at the start of
// its side's turn, when they can take it there.
void markPendingTransport(int unitIndex, UnitRecord& unit) {
  int kind = 0;
  if (unit.arrivalStatus == kArrivalByRail) kind = kTransportByTrains;
  if (unit.arrivalStatus == kArrivalByRoad) kind = kTransportByTrucks;
  if (kind != 0 && unitTransportStatus(unitIndex, kind, true, false) == 2) transportPending(unit) = 1;
}

void countDownArrival(int unitIndex, UnitRecord& unit) {
  if (unit.arrivalTurn > 0) --unit.arrivalTurn;
  if (unit.arrivalTurn != 0) return;
  if (!fitsOwnHex(unitIndex)) {
    unit.arrivalTurn = 1;
    return;
  }
  if (!placeArrivingUnit(static_cast<int16_t>(unitIndex))) return;
  unit.onMap = 1;
  markPendingTransport(unitIndex, unit);
}

void advanceArrivalOf(int unitIndex, UnitRecord& unit) {
  unit.actionBits = 0;
  if (unit.alertStatus >= kFirstHeldAlertStatus) {
    unit.arrivalTurn = kArrivalTurnHeld;
    return;
  }
  if (unit.arrivalTurn != 0) unit.unitActivated = 1;
  if (unit.arrivalTurn == 0 && unit.onMap != 0) {
    captureHexForUnit(unitIndex, unit.column, unit.row, false);
  } else if (unit.arrivalStatus == kArrivalByAirDrop) {
    if (unit.arrivalTurn <= gameState().turn && fitsOwnHex(unitIndex)) {
      gamePanels().landUnitAtDropZone(static_cast<int16_t>(unitIndex));
    }
  } else {
    countDownArrival(unitIndex, unit);
  }
}

}  // namespace

bool placeArrivingUnit(int16_t unitIndex) {
  UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr) return false;
  const int delay = redirectFromClosedEntries(*unit);
  const bool refused = isEntryRefused(*unit);
  if (refused) unit->arrivalTurn = 1;
  if (delay != 0) unit->arrivalTurn = static_cast<uint8_t>(delay);
  return delay == 0 && !refused;
}

void advanceUnitArrivals() {
  std::vector<UnitRecord>& units = gameDatabase().units;
  const int side = gameState().sideToMove;
  for (size_t index = 0; index < units.size(); ++index) {
    UnitRecord& unit = units[index];
    if (unit.side != side || unit.column == 0 || unit.row == 0 || unit.withdrawn != 0 ||
        unit.arrivalTurn == kArrivalTurnClosed || unit.arrivalStatus >= kFirstTravelStatus) {
      continue;
    }
    advanceArrivalOf(static_cast<int>(index), unit);
  }
}

}  // namespace vostrel
