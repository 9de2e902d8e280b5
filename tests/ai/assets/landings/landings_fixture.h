#pragma once

#include <cstdint>

#include "ai/assets/landing_state.h"
#include "ai/assets/landings/landings.h"
#include "ai/phases/action_cycle.h"
#include "data/game_database.h"
#include "rules/map/movement/move_animation.h"
#include "support/games/coastal_scenario.h"

namespace vostrel::test {

// The coast, with the current formation's landings called as the action
// cycle calls them, each ordered move walked to its end.
class LandingsTest : public CoastalTest {
protected:
  static int16_t landingStep() { return moveOffBeach(kCoastalFormation, kCoastalOperation); }

  static void walkTheMove() {
    for (int call = 0; call < 10000 && stepMoveAnimation() != kAnimIdle; ++call) {
    }
  }

  // Calls until an answer of 0; the calls made, limit + 1 when it never answers 0.
  static int landUntilDone(int limit = 40) {
    for (int call = 1; call <= limit; ++call) {
      const int16_t more = landingStep();
      walkTheMove();
      if (more == 0) return call;
    }
    return limit + 1;
  }

  // `steps` present steps, each attacking with `attack` and defending with `defence`.
  static void setSteps(int index, int steps, uint8_t attack = 1, uint8_t defence = 1) {
    UnitRecord& record = unit(index);
    record.stepStates = {};
    record.stepAttack = {};
    record.stepDefence = {};
    for (int step = 0; step < steps; ++step) {
      record.stepStates[static_cast<size_t>(step)] = 1;
      record.stepAttack[static_cast<size_t>(step)] = attack;
      record.stepDefence[static_cast<size_t>(step)] = defence;
    }
    record.topStepIndex = static_cast<uint8_t>(steps - 1);
  }

  // The operation's area is the beach hex (3, row) and the land east of the beach.
  static void restrictBeachTo(int row) {
    AiOperationRecord& operation = coastalOperation();
    std::erase_if(operation.areaHexes, [row](const AiAreaHex& hex) {
      return hex.column == kCoastalBeachColumn && hex.row != row;
    });
    markOperationArea();
  }

  static bool targetIs(int column, int row) {
    return landingState().targetColumn == column && landingState().targetRow == row;
  }
};

}  // namespace vostrel::test
