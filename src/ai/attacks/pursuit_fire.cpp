/*
 * Chooses which defender that got away from the attacked hex is fired at after the battle. A call
 * scores the defenders still listed in the shared attack state and stores the pick there, so that
 * the next call can favour it. stepPursuitFire passes the pick's hex to stepSupportFire, whose
 * step is set back here when the target changes.
 */
#include "ai/attacks/support_fire.h"

#include "ai/attacks/support_artillery.h"
#include "ai/attacks/unit_action.h"
#include "data/game_database.h"
#include "rules/units/steps/unit_step_values.h"

namespace vostrel {

namespace {

constexpr int kPursuitPerTopStep = 16;
constexpr int kPursuitBase = 100;
// Staying on the defender already fired at lets its fire support run on.
constexpr int kPursuitSameTarget = 100;

bool pursuitHexDugIn(const HexCell& cell) {
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const UnitRecord* unit = unitRecordAt(unitSlot(cell, slot));
    if (unit != nullptr && unit->entrenchClass != 0) return true;
  }
  return false;
}

// topStepIndex counts from 0, so a unit of one step adds nothing: indexes 2 and 0 sum to 2.
int pursuitHexTopSteps(const HexCell& cell) {
  int sum = 0;
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    if (const UnitRecord* unit = unitRecordAt(unitSlot(cell, slot))) sum += unit->topStepIndex;
  }
  return sum;
}

}  // namespace

int16_t pickPursuitTarget() {
  AiAttackState& state = aiAttackState();
  int16_t chosen = -1;
  int best = 0;
  for (size_t slot = state.defenders.size(); slot-- > 0;) {
    const int16_t defender = state.defenders[slot];
    const UnitRecord* unit = unitRecordAt(defender);
    if (unit == nullptr || unit->withdrawn != 0 || unit->column == 0) continue;
    if (unit->column == state.entry.targetColumn && unit->row == state.entry.targetRow) continue;
    const HexCell* cell = hexAt(gameDatabase().hexMap, unit->column, unit->row);
    if (cell == nullptr || strongPoint(*cell) != kNoIndex) continue;
    int16_t gun = -1;
    int16_t fireColumn = 0;
    int16_t fireRow = 0;
    if (pursuitHexDugIn(*cell) || !findSupportArtillery(unit->column, unit->row, gun, fireColumn, fireRow)) {
      // Out of the list until the next plan begins, so supportDefenderSteps no longer counts it
      // either.
      state.defenders[slot] = -1;
      continue;
    }
    // Attack 4 in a hex with a sum of 2 gives 4 - 32 + 100 = 72, or 172 if it was the last target.
    int value = unitStepValues(defender).attack - kPursuitPerTopStep * pursuitHexTopSteps(*cell) + kPursuitBase;
    if (defender == state.pursuitTarget) value += kPursuitSameTarget;
    // The first candidate is taken even with a value below 0; on a tie the higher slot stays.
    if (chosen == -1 || value > best) {
      chosen = defender;
      best = value;
    }
  }
  // A sequence already done on the last target would otherwise end at once on the new one.
  if (chosen != -1 && chosen != state.pursuitTarget) state.supportFireStep = kSupportFireStart;
  state.pursuitTarget = chosen;
  return chosen;
}

}  // namespace vostrel
