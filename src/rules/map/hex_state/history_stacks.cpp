/*
 * Shows the units of the history log on the map by filling the same stacks that the rebuild from
 * the unit list uses. Events are taken in log order and each is placed against the stacks built so
 * far, so an earlier event keeps its hex and a later one gives way. Relocation writes the new hex
 * into the log event itself, so the next rebuild starts from there.
 */
#include "rules/map/hex_state/history_stacks.h"

#include <algorithm>
#include <vector>

#include "data/game_database.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/geometry/hex_map_passes.h"
#include "rules/map/hex_state/hex_stacks.h"

namespace vostrel {

namespace {

constexpr int kRelocationReach = 5;

// The unit a kind 1 or 6 event names; nullptr for other events and for indexes outside the list.
const UnitRecord* eventUnit(const HistoryEvent& event) {
  if (event.eventType != kHistoryEventUnit && event.eventType != kHistoryEventUnitUncounted) return nullptr;
  return recordAt(gameDatabase().units, event.unitIndex);
}

const UnitRecord* topUnitRecord(const HexCell& cell) { return recordAt(gameDatabase().units, topUnit(cell)); }

// The top unit's country speaks for the whole hex, and a full hex forces a move even for a unit of
// that same country.
bool needsRelocation(const HexCell& cell, int country) {
  const UnitRecord* top = topUnitRecord(cell);
  return (top != nullptr && top->country != country) || listedUnitCount(cell) == kUnitSlotCount;
}

bool canTakeRelocatedUnit(const HexCell& cell, int country) {
  if (hexField(cell, kTerrain) == 0 || hexField(cell, kControl) == kControlNone) return false;
  const UnitRecord* top = topUnitRecord(cell);
  return top == nullptr || (top->country == country && listedUnitCount(cell) < kUnitSlotCount);
}

}  // namespace

bool historyHasUnitPositions() {
  const std::vector<HistoryEvent>& events = gameDatabase().history.events;
  return std::any_of(events.begin(), events.end(),
                     [](const HistoryEvent& event) { return eventUnit(event) != nullptr; });
}

bool relocateHistoryEvent(HistoryEvent& event, int country) {
  // The box only narrows the search; a hex in it may lie farther off than the reach, and the
  // distance test below rejects it.
  const HexBox box = playAreaBoxAround(event.column, event.row, kRelocationReach);
  // Starts at 6, one past the reach, so a hex at distance 5 is accepted and an unchanged 6 after
  // the loops means none was found.
  int bestDistance = kRelocationReach + 1;
  int bestColumn = 0;
  int bestRow = 0;
  for (int column = box.firstColumn; column <= box.lastColumn; ++column) {
    for (int row = box.firstRow; row <= box.lastRow; ++row) {
      const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
      if (cell == nullptr || !canTakeRelocatedUnit(*cell, country)) continue;
      const int distance =
          hexDistance(event.column, event.row, static_cast<int16_t>(column), static_cast<int16_t>(row));
      if (distance >= bestDistance) continue;
      bestDistance = distance;
      bestColumn = column;
      bestRow = row;
    }
  }
  if (bestDistance > kRelocationReach) return false;
  event.column = static_cast<uint8_t>(bestColumn);
  event.row = static_cast<uint8_t>(bestRow);
  return true;
}

void rebuildHexStacksFromHistory() {
  clearHexStacks();
  HexMap& map = gameDatabase().hexMap;
  const HistoryEvent* previous = nullptr;
  for (HistoryEvent& event : gameDatabase().history.events) {
    const UnitRecord* unit = eventUnit(event);
    if (unit == nullptr) continue;
    // A unit recorded twice in one turn is shown once.
    const bool repeated = previous != nullptr && previous->unitIndex == event.unitIndex && previous->turn == event.turn;
    // Set for repeats too, so a third record in the same turn is also dropped; events that name no
    // unit do not come between.
    previous = &event;
    if (repeated) continue;
    HexCell* cell = hexAt(map, event.column, event.row);
    if (cell == nullptr) continue;
    if (needsRelocation(*cell, unit->country)) {
      if (!relocateHistoryEvent(event, unit->country)) continue;
      cell = hexAt(map, event.column, event.row);
    }
    addUnitToHexStack(*cell, event.unitIndex);
  }
}

}  // namespace vostrel
