/*
 * Builds, reorders and drops the one selected stack, a shared StackMoveRecord reached through
 * selectedStack(). selectStackAt clears the old selection, then pickStackInHex fills the slots
 * from the hex, computes the move parameters and, unless quiet, regroups the slots and traces the
 * route. A slot index means the same unit in units and movingUnits, with -1 in movingUnits for a
 * unit that is listed but stays behind. Marks on the map are taken off with the record's old
 * contents, so unmarking comes before the record changes.
 */
#include "rules/map/selection/stack_selection.h"

#include <algorithm>
#include <vector>

#include "data/game_database.h"
#include "rules/formations/formation_links.h"
#include "rules/formations/headquarters/hq_advantage.h"
#include "rules/formations/headquarters/hq_range_marks.h"
#include "rules/game_panel_services.h"
#include "rules/map/fog/fog_of_war.h"
#include "rules/map/display_switches.h"
#include "rules/map/map_view_services.h"
#include "rules/map/movement/move_route.h"
#include "rules/map/movement/route_arrows.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/selection/selected_stack_marks.h"
#include "rules/map/movement/stack_move_limits.h"
#include "rules/map/selection/unit_finder.h"
#include "rules/records/battle_record.h"
#include "rules/computer_opponent_services.h"
#include "rules/map/hex_state/country_sides.h"

namespace vostrel {

namespace {

// A display switch that a new selection or deselection switches off.

void switchOffSelectionOverlay() {
  // The switch is toggled, not set, so the test keeps a switch that is already off from being
  // turned on.
  if (getDisplayOption(SWITCH_ZONE_BORDERS) != 0) toggleDisplayOption(SWITCH_ZONE_BORDERS, 0);
}

bool canStillMove(const UnitRecord& unit) {
  return unit.doneFlag == 0 && unit.operationPoints + unit.extraOperationPoints != 0;
}

// A named unit is taken as it is, without a check that it stands in the hex. With -1 the top unit
// leads if it can still move, otherwise the movable unit in the lowest slot. If none can move, the
// top unit leads after all, so a spent stack can still be selected.
int16_t leadOfHex(const HexCell& cell, int unit) {
  if (unit != -1) return static_cast<int16_t>(unit);
  const int16_t top = topUnit(cell);
  const UnitRecord* topRecord = recordAt(gameDatabase().units, top);
  if (topRecord == nullptr || canStillMove(*topRecord)) return top;
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const UnitRecord* other = recordAt(gameDatabase().units, unitSlot(cell, slot));
    if (other != nullptr && canStillMove(*other)) return unitSlot(cell, slot);
  }
  return top;
}

// Slot 0 belongs to the lead, so filling starts at 1 and walks the hex slots from the highest
// down; units beyond the record's capacity are left out. A companion becomes a mover only by
// sharing the lead's nonzero group: with a lead in group 2 and companions in groups 2 and 0, the
// first moves along and the second is only listed.
void fillStackSlots(StackMoveRecord& stack, const HexCell& cell, const UnitRecord& lead, int16_t leadIndex) {
  size_t next = 1;
  for (int hexSlot = kUnitSlotCount - 1; hexSlot >= 0 && next < stack.units.size(); --hexSlot) {
    const int16_t other = unitSlot(cell, hexSlot);
    const UnitRecord* record = recordAt(gameDatabase().units, other);
    if (record == nullptr || other == leadIndex) continue;
    stack.units[next] = other;
    if (lead.stackGroup != 0 && record->stackGroup == lead.stackGroup) stack.movingUnits[next] = other;
    ++next;
  }
}

// While the battle panel is open the current country stays as it is, even if the selected unit
// belongs to another one.
void takeCountry(int country) {
  GameState& state = gameState();
  if (state.currentCountry == country || battleState().battlePanelOpen != 0) return;
  state.currentCountry = static_cast<int16_t>(country);
  gamePanels().refreshSideButtons();
}

void markContactOfFirstMover() {
  const UnitRecord* mover = recordAt(gameDatabase().units, firstSelectedUnit());
  if (mover == nullptr) {
    markUnitsLosingContact(0, true);
  } else {
    markFormationChainForCountry(firstSelectedUnit(), false);
    markUnitsLosingContact(mover->side, false);
    if (mover->unitType == kUnitTypeArtillery) mapView().showArtilleryRangeOverlay(firstSelectedUnit());
  }
  mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawWholeMap);
}

// An empty slot answers 0 like an ungrouped unit, so it can't form a group of its own in
// regroupSelectionByGroup.
int16_t groupOfSlot(const StackMoveRecord& stack, size_t slot) {
  const UnitRecord* unit = recordAt(gameDatabase().units, stack.units[slot]);
  return unit != nullptr ? unit->stackGroup : 0;
}

bool isOnMapAndInPlay(const UnitRecord& unit) {
  return unit.column != 0 && unit.row != 0 && unit.onMap != 0 && unit.arrivalTurn == 0 && unit.withdrawn == 0;
}

// The command range of the first mover's headquarters, cut after the HQ moved.
void markFirstMoversHqRange(int16_t mover) {
  GameDatabase& database = gameDatabase();
  const UnitRecord* unit = recordAt(database.units, mover);
  if (unit == nullptr || unit->unitType == kUnitTypeHeadquarters) return;
  int16_t hqIndex = -1;
  // hqIndex may be used as an index only after a nonzero result; until then it can still be -1.
  if (formationHqOfUnit(mover, hqIndex) == 0) return;
  const UnitRecord& hq = database.units[static_cast<size_t>(hqIndex)];
  if (!isOnMapAndInPlay(hq)) return;
  int range = hqRangeWithAdvantage(hqIndex, 0);
  // The second value counts as tenths: a range of 5 with a value of 7 gives 35 / 10 = 3, the
  // remainder being dropped. Multiplying first matters, because 7 / 10 alone would already be 0.
  if (hq.movedThisTurn != 0) range = range * hqRangeWithAdvantage(hqIndex, 1) / 10;
  markHqRangeHexes(unit->formationIndex, hq.column, hq.row, range);
  mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawWholeMap);
}

}  // namespace

void selectStackAt(int column, int row, int unit) {
  // A unit named picks its own hex, whatever hex the caller passed.
  if (const UnitRecord* named = recordAt(gameDatabase().units, static_cast<int16_t>(unit)); named != nullptr) {
    column = named->column;
    row = named->row;
  }
  // Comes before the pick so that the old stack's marks go while its slots are still known. If the
  // hex turns out to be empty, pickStackInHex returns early and nothing is selected.
  clearSelection(false, false);
  pickStackInHex(column, row, unit, false);
  HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell != nullptr) {
    setHexField(*cell, kRedraw, 1);
    if (hexField(*cell, kDimMark) != 0) mapView().clearAiMatrixOverlay();
  }
  mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawDirtyHexes);
  clearHighlightedUnit();
}

// Does not take off the marks of an earlier stack, which is why selectStackAt and
// selectUnitForMove run clearSelection first. On an invalid or empty hex only the route is
// emptied; the slots are untouched until a lead has been found.
void pickStackInHex(int column, int row, int unit, bool quiet) {
  switchOffSelectionOverlay();
  StackMoveRecord& stack = selectedStack();
  stack.route.fill(0);
  GameDatabase& database = gameDatabase();
  const HexCell* cell = hexAt(database.hexMap, column, row);
  if (cell == nullptr || topUnit(*cell) == kNoIndex) return;
  const int16_t leadIndex = leadOfHex(*cell, unit);
  UnitRecord* lead = recordAt(database.units, leadIndex);
  if (lead == nullptr) return;
  stack.units.fill(-1);
  stack.movingUnits.fill(-1);
  if (mapView().getCurrentFormation() != -1 && lead->unitType == kUnitTypeHeadquarters) {
    mapView().selectFormation(lead->formationIndex);
  }
  stack.units[0] = leadIndex;
  stack.movingUnits[0] = leadIndex;
  // In its transport modes findNextUnit passes over marked units, so a unit picked by hand is not
  // offered again until the marks are cleared.
  lead->pickedMark = 1;
  stack.targetCol = lead->moveTargetColumn;
  stack.targetRow = lead->moveTargetRow;
  stack.startCol = lead->column;
  stack.startRow = lead->row;
  stack.country = lead->country;
  // findNextUnit resumes from this unit when it looks for units to act, so a click also moves the
  // finder's place.
  if (CountryRecord* country = countryRecord(lead->country)) country->lastSelectedUnit = leadIndex;
  fillStackSlots(stack, *cell, *lead, leadIndex);
  takeCountry(lead->country);
  stack.strongPoint = strongPoint(*cell);
  // A target equal to the start becomes 0, 0, which stands for no target: a lead at 12, 7 with a
  // stored target of 12, 7 has nowhere to go.
  if (stack.targetCol == stack.startCol && stack.targetRow == stack.startRow) {
    stack.targetCol = 0;
    stack.targetRow = 0;
  }
  computeStackMoveParameters();
  if (!quiet) {
    regroupSelectionByGroup();
    mapView().makeHexVisible(column, row);
    refreshSelectedRoute();
    mapView().selectHex(column, row);
  }
  markContactOfFirstMover();
}

void clearSelection(bool keepMarks, bool force) {
  gamePanels().resetPanelFormationSelection();
  markHqRangeHexes(-1, 0, 0, 0);
  switchOffSelectionOverlay();
  StackMoveRecord& stack = selectedStack();
  if (!force && stack.selected == 0) return;
  if (getDisplayOption(SWITCH_VALUE_OVERLAY) != 0) {
    setDisplayOption(SWITCH_VALUE_OVERLAY, 0);
    computerOpponent().clearAiAttackMarks();
  }
  markUnitsLosingContact(0, true);
  mapView().selectHex(0, 0);
  gamePanels().setPanelStackMove(nullptr);
  mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawDirtyHexes);
  mapView().requestPanelRedraw(kStackSlotsRedraw, kRedrawDirtyHexes);
  // Unmarks while the record still holds the slots the range was marked with; after the fills
  // below they would be gone.
  if (!keepMarks) markStackMoveRange(stack, true);
  stack.selected = 0;
  setBits(stack.stackFlags, kMoveMode, 0);
  stack.units.fill(-1);
  stack.movingUnits.fill(-1);
  stack.strongPoint = -1;
  // Follows the fills, so that these marks are worked out for the emptied selection.
  if (!keepMarks) {
    markSelectedStackRanges();
    markSelectedUnitStrongPoints();
  }
  markSelectedUnitArea();
  selectedAtSea() = 0;
}

// Reads from a copy, because append overwrites slots that are still to be read. Each pass takes
// the highest group that has an untaken mover and appends all its units, movers or not; the rest,
// empty slots included, follow in their old order. Movers in groups 1, 2, 0, 2 thus end up as old
// slots 1, 3, 0, 2. Each slot is appended exactly once, so next stays within the arrays.
void regroupSelectionByGroup() {
  StackMoveRecord& stack = selectedStack();
  const StackMoveRecord before = stack;
  std::vector<bool> taken(stack.units.size(), false);
  size_t next = 0;
  auto append = [&](size_t slot) {
    stack.units[next] = before.units[slot];
    stack.movingUnits[next] = before.movingUnits[slot];
    taken[slot] = true;
    ++next;
  };
  for (;;) {
    int16_t group = 0;
    for (size_t slot = 0; slot < before.units.size(); ++slot) {
      if (!taken[slot] && before.movingUnits[slot] != -1) group = std::max(group, groupOfSlot(before, slot));
    }
    if (group == 0) break;
    for (size_t slot = 0; slot < before.units.size(); ++slot) {
      if (!taken[slot] && before.units[slot] != -1 && groupOfSlot(before, slot) == group) append(slot);
    }
  }
  for (size_t slot = 0; slot < before.units.size(); ++slot) {
    if (!taken[slot]) append(slot);
  }
  markSelectedUnitStrongPoints();
  markSelectedStackRanges();
  markSelectedUnitArea();
  // Read after the reordering, since a higher group may have pushed the lead out of slot 0. This
  // unit also becomes the top unit of the start hex.
  const int16_t firstMover = lowestSlotMovingUnit(stack);
  if (HexCell* start = hexAt(gameDatabase().hexMap, stack.startCol, stack.startRow); start != nullptr && firstMover != -1) {
    setTopUnit(*start, firstMover);
  }
  markFirstMoversHqRange(firstMover);
}

// The old range is unmarked before the trace replaces the route; the other way round, marks of the
// former route could stay on the map.
void retraceSelectedRoute() {
  StackMoveRecord& stack = selectedStack();
  markStackMoveRange(stack, true);
  traceStackRoute(stack, false);
  markStackMoveRange(stack, false);
}

void refreshSelectedRoute() {
  retraceSelectedRoute();
  gamePanels().setPanelStackMove(&selectedStack());
}

void refreshSelectedStack() {
  computeStackMoveParameters();
  refreshSelectedRoute();
}

}  // namespace vostrel
