#pragma once

#include <cstddef>
#include <cstdint>

#include "data/game_database.h"
#include "rules/arrivals/arrivals_fixture.h"
#include "rules/dice.h"

namespace vostrel::test {

// The small 8 x 8 map with an Axis unit of four steps embarked on lane index
// 0 at (3, 1), carried by ship, with 9 operation points and 5 extra. Lane 0
// lands with full movement, fires with to-hit 4 within 2 hexes and divides
// the enemy steps by 2.
class LaneLandingTest : public ArrivalsTest {
protected:
  void SetUp() override {
    ArrivalsTest::SetUp();
    diceGenerator().diceNeedsSeed = false;
    TerrainTypeRecord& lane = laneType(0);
    lane.landingChoice = 0;
    lane.attrition = 4;
    lane.attritionRange = 2;
    lane.stepMultiple = 1;
    lander = addUnit(kSideAxis, 0, 3, 1);
    setSteps(lander, 4);
    UnitRecord& record = unit(lander);
    record.arrivalStatus = 5;
    record.atSea = 1;
    record.transportMode = 3;
    record.unitOps = 9;
    record.hqExtraOps = 5;
  }

  static TerrainTypeRecord& laneType(int lane) {
    return gameDatabase().terrainTypes[static_cast<size_t>(kTerrainFirstLane + lane)];
  }

  static void setSteps(int index, int count) {
    UnitRecord& record = unit(index);
    record.stepStates = {};
    record.stepDefence = {};
    for (int step = 0; step < count; ++step) {
      record.stepStates[static_cast<size_t>(step)] = 1;
      record.stepDefence[static_cast<size_t>(step)] = 1;
    }
    record.topStepIndex = static_cast<uint8_t>(count - 1);
  }

  static int addEnemy(int column, int row, int steps) {
    const int index = addUnit(kSideAllied, 2, column, row);
    setSteps(index, steps);
    return index;
  }

  int lander = -1;
};

}  // namespace vostrel::test
