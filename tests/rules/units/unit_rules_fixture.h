#pragma once

#include "data/game_database.h"
#include "rules/map/derived_state_fixture.h"

namespace vostrel::test {

// The test scenario with helpers that shape one unit's values.
class UnitRulesTest : public DerivedStateTest {
protected:
  // The Axis corps' combat unit: formation 0, entry 2, on the road at (4, 4).
  static constexpr int kCombat = kit::kSmallUnitCorpsCombat;

  // Gives the unit `count` present steps, all with the same values.
  static void setSteps(int index, int count, uint8_t attack, uint8_t defence) {
    UnitRecord& record = unit(index);
    record.stepStates = {};
    record.stepAttack = {};
    record.stepDefence = {};
    for (int step = 0; step < count; ++step) {
      record.stepStates[step] = 1;
      record.stepAttack[step] = attack;
      record.stepDefence[step] = defence;
    }
    record.topStepIndex = static_cast<uint8_t>(count - 1);
  }
};

}  // namespace vostrel::test
