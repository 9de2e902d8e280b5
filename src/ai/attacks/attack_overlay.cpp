#include "ai/attacks/attack_overlay.h"

#include "ai/ai_work_marks.h"
#include "ai/attacks/attack_side_units.h"
#include "ai/matrices/attack_matrix.h"
#include "ai/matrices/fire_matrix.h"
#include "data/game_database.h"
#include "rules/battles/battle_setup.h"
#include "rules/map/display_switches.h"
#include "rules/map/map_view_services.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/movement/stack_move_order.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/selection/stack_selection.h"

namespace vostrel {

namespace {

// A unit of the side to move that the overlay shows: placed on the map.
bool overlayShowsUnit(const UnitRecord& unit) {
  return unit.side == gameState().sideToMove && unit.onMap != 0 && attackUnitHasMapPosition(unit);
}

HexCell* overlayCellOf(const UnitRecord& unit) { return hexAt(gameDatabase().hexMap, unit.column, unit.row); }

// The attacker slot of the unit in the entry, -1 when it is none of its attackers.
int overlayAttackerSlot(const AttackMatrixEntry& entry, int unit) {
  for (int slot = 0; slot < kAttackersPerEntry; ++slot) {
    if (entry.attackers[static_cast<size_t>(slot)] == unit) return slot;
  }
  return -1;
}

bool overlayStandsOnAttackHex(const UnitRecord& unit, const AttackMatrixEntry& entry, int slot) {
  const auto at = static_cast<size_t>(slot);
  return unit.column == entry.fromColumn[at] && unit.row == entry.fromRow[at];
}

// Dims every unit of the side but the entry's attackers, and points the
// attackers that still have to move at their attack-from hexes.
void overlayShowEntry(const AttackMatrixEntry& entry) {
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    UnitRecord& unit = units[index];
    if (!overlayShowsUnit(unit)) continue;
    if (unit.unitType == kUnitTypeCombat) {
      unit.moveTargetColumn = 0;
      unit.moveTargetRow = 0;
    }
    aiUnitMarks(static_cast<int>(index)).outOfShownAttack = 1;
    if (HexCell* cell = overlayCellOf(unit)) setHexField(*cell, kDimMark, 1);
  }
  for (size_t index = 0; index < units.size(); ++index) {
    UnitRecord& unit = units[index];
    const int slot = overlayAttackerSlot(entry, static_cast<int>(index));
    if (!overlayShowsUnit(unit) || slot == -1) continue;
    if (HexCell* cell = overlayCellOf(unit)) setHexField(*cell, kDimMark, 0);
    aiUnitMarks(static_cast<int>(index)).outOfShownAttack = 0;
    if (!overlayStandsOnAttackHex(unit, entry, slot)) {
      unit.moveTargetColumn = entry.fromColumn[static_cast<size_t>(slot)];
      unit.moveTargetRow = entry.fromRow[static_cast<size_t>(slot)];
    }
  }
}

// The country the player's battle is set up for: the entry's, unless an
// attacker's country may lead mixed stacks (the one in the lowest slot).
int16_t overlayExecutionCountry(const AttackMatrixEntry& entry) {
  for (const int16_t attacker : entry.attackers) {
    const UnitRecord* unit = unitRecordAt(attacker);
    if (unit != nullptr && isMajorCountry(unit->country)) return unit->country;
  }
  return entry.attackingCountry;
}

// Orders the first attacker from `resumeSlot` on that is not on its
// attack-from hex to go there; the move's end calls the execution again.
void overlayMoveNextAttacker(AttackMatrixState& state, const AttackMatrixEntry& entry) {
  for (int slot = state.resumeSlot < 0 ? 0 : state.resumeSlot; slot < kAttackersPerEntry; ++slot) {
    const auto at = static_cast<size_t>(slot);
    const UnitRecord* unit = unitRecordAt(entry.attackers[at]);
    if (unit == nullptr || overlayStandsOnAttackHex(*unit, entry, slot)) continue;
    selectStackAt(0, 0, entry.attackers[at]);
    selectedStack().targetCol = entry.fromColumn[at];
    selectedStack().targetRow = entry.fromRow[at];
    state.resumeSlot = static_cast<int16_t>(slot);
    // Armed only for a move that was ordered: a refused one would leave the
    // continuation waiting for some later move.
    if (orderStackMove(true) != 0) setAttackAfterMove(true, entry.fromColumn[at], entry.fromRow[at]);
    return;
  }
}

}  // namespace

int16_t selectAttackMatrixTarget(int column, int row) {
  AttackMatrixState& state = attackMatrixState();
  if (column == state.overlayTargetColumn && row == state.overlayTargetRow) return 1;
  state.overlayTargetColumn = static_cast<int16_t>(column);
  state.overlayTargetRow = static_cast<int16_t>(row);
  const AttackMatrixEntry* entry = recordAt(attackMatrix(), findAttackMatrixEntryIndex(column, row));
  if (entry == nullptr) return 0;
  overlayShowEntry(*entry);
  setDisplayOption(SWITCH_PLACEMENT_MODE, 1);
  mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawWholeMap);
  state.overlayShown = 1;
  return 1;
}

void executeAttackMatrixEntry(int16_t start) {
  AttackMatrixState& state = attackMatrixState();
  if (start == 1) {
    state.executionMixed = attackSideMayMixStacks(gameState().sideToMove) ? 1 : 0;
    state.resumeSlot = 0;
    // A target without a usable entry leaves nothing for a later move's end to go on with.
    state.executionEntry =
        findAttackMatrixEntryIndex(state.overlayTargetColumn, state.overlayTargetRow);
    const AttackMatrixEntry* entry = recordAt(attackMatrix(), state.executionEntry);
    if (entry == nullptr) return;
    state.executionColumn = entry->targetColumn;
    state.executionRow = entry->targetRow;
    state.executionCountry = overlayExecutionCountry(*entry);
  }
  const AttackMatrixEntry* entry = recordAt(attackMatrix(), state.executionEntry);
  if (entry == nullptr) return;
  setupBattleWithOptions(state.executionColumn, state.executionRow, state.executionCountry, 1, 0,
                         state.executionMixed);
  const BattleRecord& battle = currentBattleRecord(0);
  if (bitsOf(battle.oddsWord, kNoAttack) == 0 && bitsOf(battle.oddsWord, kOddsLevel) >= entry->oddsLevel) return;
  overlayMoveNextAttacker(state, *entry);
}

void clearAiAttackMarks() {
  AttackMatrixState& state = attackMatrixState();
  state.overlayTargetColumn = -1;
  state.overlayTargetRow = -1;
  clearFireOverlayTarget();
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    aiUnitMarks(static_cast<int>(index)).outOfShownAttack = 0;
    if (!overlayShowsUnit(units[index])) continue;
    if (HexCell* cell = overlayCellOf(units[index])) {
      setHexField(*cell, kAiAttackTargetMark, 0);
      setHexField(*cell, kBombardTarget, 0);
    }
  }
  state.overlayShown = 0;
}

}  // namespace vostrel
