#include "ai/assets/replacements/replacements.h"

#include <cstddef>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/assets/side_units.h"
#include "data/game_database.h"
#include "data/records/game_state.h"
#include "rules/dice.h"
#include "rules/map/fog/sighting_terms.h"
#include "rules/placements/placement_panel.h"
#include "rules/records/order_bodies.h"
#include "rules/units/steps/step_replacement.h"
#include "rules/units/steps/unit_steps.h"

namespace vostrel {

namespace {

// Computer levels: "Computer" gets no free steps, "Computer++" and
// "Computer Max" get one and two more than the side's defensive integrity.
constexpr int16_t kReplacementsLevelComputer = 1;
constexpr int16_t kReplacementsLevelPlusPlus = 3;
constexpr int16_t kReplacementsLevelMax = 4;

// A mechanized unit takes a free step from an infantry one on a d100 above this.
constexpr int16_t kReplacementsMechanizedRoll = 75;

// `stepReturnCount` after this value starts again at 1.
constexpr uint8_t kReplacementsLastReturnCount = 15;

bool isPoolKind(int kind) { return kind == kReplaceFromInfantryPool || kind == kReplaceFromMechanizedPool; }

void clearReplacementLeaveMarks() {
  const size_t count = gameDatabase().units.size();
  for (size_t index = 0; index < count; ++index) aiUnitMarks(static_cast<int>(index)).fAiLeave = 0;
}

int bonusStepCount() {
  const int side = gameState().sideToMove;
  const int16_t level = sideOption(side, kOptionComputerLevel);
  if (level <= kReplacementsLevelComputer || level > kReplacementsLevelMax) return 0;
  auto& blocks = gameGlobals().aiSideBlocks;
  if (side < 0 || static_cast<size_t>(side) >= blocks.size()) return 0;
  int count = blocks[static_cast<size_t>(side)].head.defensiveIntegrity;
  if (level == kReplacementsLevelPlusPlus) count += 1;
  if (level == kReplacementsLevelMax) count += 2;
  return count;
}

// The unit of each pool kind with the highest step gain among those not yet
// taken; -1 when none gains anything.
struct BonusStepChoice {
  int infantry = -1;
  int mechanized = -1;
};

BonusStepChoice chooseBonusStepUnits() {
  BonusStepChoice choice;
  int32_t bestInfantry = 0;
  int32_t bestMechanized = 0;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const int unitIndex = static_cast<int>(index);
    if (!isInPlayForSideToMove(units[index]) || aiUnitMarks(unitIndex).fAiLeave != 0) continue;
    const int kind = unitReplacementKind(unitIndex, false, true);
    const int32_t gain = stepGainValue(units[index]);
    if (kind == kReplaceFromInfantryPool && gain > bestInfantry) {
      bestInfantry = gain;
      choice.infantry = unitIndex;
    } else if (kind == kReplaceFromMechanizedPool && gain > bestMechanized) {
      bestMechanized = gain;
      choice.mechanized = unitIndex;
    }
  }
  return choice;
}

void advanceStepReturnCount(UnitRecord& unit) {
  if (unit.stepReturnCount == kReplacementsLastReturnCount) {
    unit.stepReturnCount = 1;
  } else if (unit.stepReturnCount != 0 && unit.stepReturnCount < UINT8_MAX) {
    ++unit.stepReturnCount;
  }
}

// The next step above the top comes back as it would through the replacement
// order, but without a pool point, supply or the unit's action.
void giveFreeStep(int unitIndex) {
  UnitRecord& unit = gameDatabase().units[static_cast<size_t>(unitIndex)];
  const int slot = unit.topStepIndex + 1;
  if (!isStepSlot(slot)) return;
  unit.topStepIndex = static_cast<uint8_t>(slot);
  uint8_t& state = unit.stepStates[static_cast<size_t>(slot)];
  if (state != kStepLost && state != kStepAwaitingRefit) advanceStepReturnCount(unit);
  state = kStepPresent;
  sortUnitSteps(unitIndex);
}

// One pass of the pool spending: marks the units that can no longer take a
// step and answers the one that gains most from a step; -1 when none.
int choosePoolStepUnit() {
  int chosen = -1;
  int32_t best = 0;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const int unitIndex = static_cast<int>(index);
    AiUnitMarks& marks = aiUnitMarks(unitIndex);
    if (!isInPlayForSideToMove(units[index]) || marks.fAiLeave != 0) continue;
    if (!isPoolKind(unitReplacementKind(unitIndex, false, false)) ||
        replacementPoolOfUnit(static_cast<int16_t>(unitIndex)) == 0) {
      marks.fAiLeave = 1;
      continue;
    }
    const int32_t gain = stepGainValue(units[index]);
    if (gain > best) {
      best = gain;
      chosen = unitIndex;
    }
  }
  return chosen;
}

}  // namespace

int32_t stepGainValue(const UnitRecord& unit) {
  const int top = unit.topStepIndex;
  if (!isStepSlot(top) || !isStepSlot(top + 1)) return 0;
  const auto next = static_cast<size_t>(top + 1);
  const auto current = static_cast<size_t>(top);
  int32_t gain = (unit.stepAttack[next] - unit.stepAttack[current]) +
                 (unit.stepDefence[next] - unit.stepDefence[current]) + 2 * (kUnitStepCount - top);
  if (top == 0) gain += 4;
  return gain;
}

void grantBonusSteps() {
  const int count = bonusStepCount();
  if (count <= 0) return;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const int unitIndex = static_cast<int>(index);
    aiUnitMarks(unitIndex).fAiLeave = isPoolKind(unitReplacementKind(unitIndex, false, true)) ? 0 : 1;
  }
  for (int step = 0; step < count; ++step) {
    const BonusStepChoice choice = chooseBonusStepUnits();
    if (choice.infantry == -1 && choice.mechanized == -1) break;
    int taken = choice.infantry;
    if (choice.mechanized != -1) {
      const int16_t roll = rollDice(1, 100, 0);
      if (choice.infantry == -1 || roll > kReplacementsMechanizedRoll) taken = choice.mechanized;
    }
    aiUnitMarks(taken).fAiLeave = 1;
    giveFreeStep(taken);
  }
  clearReplacementLeaveMarks();
}

void spendReplacements() {
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const int unitIndex = static_cast<int>(index);
    const bool mayTakeStep = isPoolKind(unitReplacementKind(unitIndex, false, false)) &&
                             replacementPoolOfUnit(static_cast<int16_t>(unitIndex)) != 0;
    aiUnitMarks(unitIndex).fAiLeave = mayTakeStep ? 0 : 1;
  }
  for (int chosen = choosePoolStepUnit(); chosen != -1; chosen = choosePoolStepUnit()) {
    aiUnitMarks(chosen).fAiLeave = 1;
    const UnitRecord& unit = units[static_cast<size_t>(chosen)];
    // The rule is applied directly: no order is posted or recorded.
    executeReplaceStep(UnitOrderBody{.column = unit.column,
                                     .row = unit.row,
                                     .unitIndex = static_cast<int16_t>(chosen),
                                     .value = static_cast<int16_t>(unitReplacementKind(chosen, false, false)),
                                     .issuedFlag = 0});
  }
  clearReplacementLeaveMarks();
}

}  // namespace vostrel
