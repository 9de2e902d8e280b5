/*
 * Chooses which gun fires at a target, and for an artillery card also which target, from the
 * entries of the fire matrix. A target is picked first by hit chance, a dice roll and a
 * single-step bonus, within the card's rules; its firers are then scored against each other. Both
 * entry points share the firer scoring and answer 1 with their outputs filled, or 0 with them
 * untouched.
 */
#include <algorithm>
#include <cstdint>

#include "ai/matrices/fire_matrix.h"
#include "data/game_database.h"
#include "rules/dice.h"
#include "rules/map/geometry/hex_geometry.h"

namespace vostrel {

namespace {

// A firer's value: hitting with the entry's best number counts above all,
// then firing without a move, a short range and standing close to the target.
constexpr int kArtilleryChoiceBestDieValue = 1000;
constexpr int kArtilleryChoiceOtherDieValue = 1;
constexpr int kArtilleryChoiceNoMoveValue = 50;
constexpr int kArtilleryChoiceRangeBase = 500;
constexpr int kArtilleryChoicePerRangeHex = 5;
constexpr int kArtilleryChoiceNearBase = 20;
constexpr int kArtilleryChoicePerDistanceHex = 2;
// At the cap the closeness part is 20 - 2 * 10 = 0, so a distant gun gains nothing from it but is
// never penalised.
constexpr int kArtilleryChoiceDistanceCap = 10;
// An artillery card favours targets of a single step.
constexpr int kArtilleryChoiceSingleStepValue = 40;
// The card's rules as its operation states them.
constexpr uint8_t kArtilleryCardSingleDieOnly = 1;
constexpr uint8_t kArtilleryCardHeavyAllowed = 1;
constexpr uint8_t kArtilleryCardSingleStepTargets = 1;

// Example: a gun that hits with the best die, needs no move, has range 3 and stands 4 hexes away
// scores 1000 + 50 + 485 + 12 = 1547; with another die it scores 548. Without the best die the sum
// cannot pass 571 for a range of 0 or more, so the die decides at ordinary ranges.
int artilleryFirerValue(const FireMatrixEntry& entry, size_t slot, const UnitRecord& unit) {
  int value = entry.hitDie[slot] == entry.bestDie ? kArtilleryChoiceBestDieValue : kArtilleryChoiceOtherDieValue;
  if (entry.fireCost[slot] == 0) value += kArtilleryChoiceNoMoveValue;
  value += kArtilleryChoiceRangeBase - kArtilleryChoicePerRangeHex * unit.artilleryRange;
  // Measured from where the gun stands now, not from the hex it would fire from.
  const int distance = hexDistance(unit.column, unit.row, entry.targetColumn, entry.targetRow);
  value += kArtilleryChoiceNearBase - kArtilleryChoicePerDistanceHex * std::min(distance, kArtilleryChoiceDistanceCap);
  return value;
}

// The entry's firer of the highest value above 0 (the first of equals);
// heavy guns only when they are allowed. -1 when none.
int artilleryBestFirerSlot(const FireMatrixEntry& entry, bool heavyAllowed) {
  int bestSlot = -1;
  int bestValue = 0;
  for (size_t slot = 0; slot < entry.firers.size(); ++slot) {
    const UnitRecord* unit = recordAt(gameDatabase().units, entry.firers[slot]);
    // A slot whose index has no unit record is passed over, so the slots need not all be filled.
    if (unit == nullptr || (!heavyAllowed && unit->artilleryType != 0)) continue;
    const int value = artilleryFirerValue(entry, slot, *unit);
    if (value > bestValue) {
      bestValue = value;
      bestSlot = static_cast<int>(slot);
    }
  }
  return bestSlot;
}

int16_t artilleryChosenFirer(const FireMatrixEntry& entry, bool heavyAllowed, int16_t& unit, int16_t& fireColumn,
                             int16_t& fireRow) {
  const int slot = artilleryBestFirerSlot(entry, heavyAllowed);
  if (slot < 0) return 0;
  const size_t index = static_cast<size_t>(slot);
  unit = entry.firers[index];
  fireColumn = entry.fireColumn[index];
  fireRow = entry.fireRow[index];
  return 1;
}

// The step index counts from 0, so a value above 0 means more than one step. One such unit is
// enough, while a stack of several single-step units still counts as a single-step target.
bool artilleryTargetHasSeveralSteps(const FireMatrixEntry& entry) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, entry.targetColumn, entry.targetRow);
  if (cell == nullptr) return false;
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const UnitRecord* unit = recordAt(gameDatabase().units, unitSlot(*cell, slot));
    if (unit != nullptr && unit->topStepIndex > 0) return true;
  }
  return false;
}

}  // namespace

int16_t chooseArtilleryForTarget(int16_t& unit, int16_t& fireColumn, int16_t& fireRow, int targetColumn,
                                 int targetRow) {
  const FireMatrixEntry* entry = findFireMatrixEntry(targetColumn, targetRow);
  if (entry == nullptr) return 0;
  // The target is given here, so the card's rules are not consulted and heavy guns may be chosen.
  return artilleryChosenFirer(*entry, true, unit, fireColumn, fireRow);
}

int16_t chooseArtilleryTarget(int16_t& unit, int16_t& fireColumn, int16_t& fireRow, int16_t& targetColumn,
                              int16_t& targetRow) {
  const ArtilleryRules& rules = fireMatrixState().artilleryRules;
  const FireMatrixEntry* target = nullptr;
  int bestValue = 0;
  for (const FireMatrixEntry& entry : fireMatrix()) {
    if (rules.dieRule == kArtilleryCardSingleDieOnly && entry.bestTwoDice != 0) continue;
    const bool severalSteps = artilleryTargetHasSeveralSteps(entry);
    if (rules.targetRule == kArtilleryCardSingleStepTargets && severalSteps) continue;
    // The roll varies the choice between similar targets. A chance value of 40 with a roll of 6
    // gives 86 for a single-step target, ahead of 79 for a larger one with 70 and 9. Only entries
    // that pass both filters draw a roll, so moving this line above them would change how many
    // rolls are used.
    int value = hitChance(entry.bestDie, entry.bestTwoDice != 0) + rollDice(1, 10, 0);
    if (!severalSteps) value += kArtilleryChoiceSingleStepValue;
    if (value > bestValue) {
      bestValue = value;
      target = &entry;
    }
  }
  if (target == nullptr) return 0;
  const bool heavyAllowed = rules.heavyRule == kArtilleryCardHeavyAllowed;
  // The heavy rule acts on the guns of the target already settled. The target outputs are written
  // after this check, so a 0 leaves all five outputs as they were.
  if (artilleryChosenFirer(*target, heavyAllowed, unit, fireColumn, fireRow) == 0) return 0;
  targetColumn = target->targetColumn;
  targetRow = target->targetRow;
  return 1;
}

}  // namespace vostrel
