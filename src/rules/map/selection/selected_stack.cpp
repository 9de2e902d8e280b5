/*
 * Holds the one selection shared by the whole game, with the sea byte and the cached count of
 * units still to act. The accessors return references into a single static object, so a change
 * made through one is seen by all callers. In the stack record, units and movingUnits run in
 * parallel by slot, and -1 in movingUnits means that slot does not move.
 */
#include "rules/map/selection/selected_stack.h"

#include "data/game_database.h"
#include "data/records/game_state.h"
#include "rules/game_panel_services.h"

namespace vostrel {

namespace {

struct SelectionGlobals {
  StackMoveRecord stack;
  int16_t atSea = 0;
  UnitsToActCache unitsToAct;
};

SelectionGlobals& selectionGlobals() {
  static SelectionGlobals globals;
  return globals;
}

}  // namespace

StackMoveRecord& selectedStack() { return selectionGlobals().stack; }

int16_t& selectedAtSea() { return selectionGlobals().atSea; }

UnitsToActCache& unitsToActCache() { return selectionGlobals().unitsToAct; }

// Assigns into the existing object, so references obtained earlier stay valid and see the emptied
// values.
void resetSelectedStack() { selectionGlobals() = SelectionGlobals{}; }

void clearSelectedStack() { gamePanels().setPanelStackMove(nullptr); }

bool moveModeActive() { return bitsOf(selectedStack().stackFlags, kMoveMode) != 0; }

int16_t selectedStackMovementLeft() { return selectedStack().remainingOps; }

uint8_t selectedUnitCount() { return selectedStack().selected; }

// Searches down from slot 3, the reverse of lowestSlotMovingUnit: for movers 7, -1, 9, -1 this
// gives 9 and the other gives 7.
int16_t firstSelectedUnit() {
  const StackMoveRecord& stack = selectedStack();
  for (int slot = 3; slot >= 0; --slot) {
    if (stack.movingUnits[static_cast<size_t>(slot)] != -1) return stack.movingUnits[static_cast<size_t>(slot)];
  }
  return -1;
}

int16_t lowestSlotMovingUnit(const StackMoveRecord& record) {
  for (const int16_t mover : record.movingUnits) {
    if (mover != -1) return mover;
  }
  return -1;
}

bool isUnitSelected(int unit) {
  if (unit < 0) return false;
  const StackMoveRecord& stack = selectedStack();
  for (size_t slot = 0; slot < stack.units.size(); ++slot) {
    if (stack.units[slot] == unit && stack.movingUnits[slot] != -1) return true;
  }
  return false;
}

int16_t selectedUnitAtSea() { return selectedAtSea(); }

// The cached count is not adjusted here; it stands until a recount with `noCache` or
// clearHighlightedUnit.
void markSelectedUnitsDone() {
  for (const int16_t mover : selectedStack().movingUnits) {
    if (UnitRecord* unit = recordAt(gameDatabase().units, mover)) unit->doneFlag = 1;
  }
}

int countUnitsToAct(bool noCache, bool stopAtFirst) {
  UnitsToActCache& cache = unitsToActCache();
  const GameState& state = gameState();
  if (!noCache && cache.country == state.currentCountry && cache.turn == state.turn) return cache.count;
  int16_t count = 0;
  for (const UnitRecord& unit : gameDatabase().units) {
    if (unit.column == 0 || unit.row == 0 || unit.country != state.currentCountry || unit.doneFlag != 0) continue;
    // Returns before the cache is written, so this 1 is not kept as a full count. A count of 0 is
    // complete and does get cached.
    if (stopAtFirst) return 1;
    ++count;
  }
  cache = UnitsToActCache{.country = state.currentCountry, .turn = state.turn, .count = count};
  return count;
}

// Only the country is reset, which is enough because a cache hit needs both country and turn to
// match.
void clearHighlightedUnit() { unitsToActCache().country = -1; }

}  // namespace vostrel
