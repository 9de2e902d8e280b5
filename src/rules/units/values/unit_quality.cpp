/*
 * Turns a unit's quality codes into modifiers, some fixed and some shrinking as steps are damaged.
 * The two public functions choose the code, and qualityModifier applies the same rules to it.
 */
#include "rules/units/values/unit_quality.h"

#include <algorithm>

#include "data/game_database.h"

namespace vostrel {

namespace {

constexpr int kCountDamagedSteps = -1;
// State 2 is a lost step, so the count takes in lost, waiting and recovering steps as well as
// damaged ones.
constexpr uint8_t kFirstDamagedState = 2;
constexpr int kLastFixedCode = 4;
constexpr int kLastDecliningCode = 8;

int damagedStepCount(const UnitRecord& unit) {
  return static_cast<int>(std::count_if(unit.stepStates.begin(), unit.stepStates.end(),
                                        [](uint8_t state) { return state >= kFirstDamagedState; }));
}

int qualityModifier(const UnitRecord& unit, uint8_t code, int damaged) {
  if (unit.unknownTypeActive != 0) return 0;
  if (code <= kLastFixedCode) return code;
  if (code > kLastDecliningCode) return 0;
  const int lost = damaged == kCountDamagedSteps ? damagedStepCount(unit) : damaged;
  // Code 7 with two steps counted gives 7 - 4 - 2 = 1; with four it would be -1 and is held at 0.
  return std::max(0, code - kLastFixedCode - lost);
}

}  // namespace

int unitStepQualityModifier(int unitIndex, int damaged) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr || unit->unitType != kUnitTypeCombat) return 0;
  return qualityModifier(*unit, unit->sapperShock, damaged);
}

int unitAttackQuality(int unitIndex, bool attacking, int damaged) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr) return 0;
  return qualityModifier(*unit, attacking ? unit->tankAttack : unit->antiTankShock, damaged);
}

}  // namespace vostrel
