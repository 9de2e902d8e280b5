#pragma once

#include "data/game_database.h"
#include "rules/map/derived_state_fixture.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test {

// A 6 x 6 map whose play area leaves out column and row 0, side 1 to move and
// country 0 current, in turn 1 with trucks, trains and ships. Unit 0 (1, 1)
// lacks an infantry step and may ride trucks and trains, both at hand on its
// hex; unit 1 (2, 2) lacks a mechanized step; unit 2 (3, 3) is of country 1
// and lacks an infantry step; unit 3 (4, 4) belongs to side 2; unit 4 (1, 3)
// has all its infantry steps and may ride trucks, but no road runs through
// its hex.
class PlacementUnitsTest : public DerivedStateTest {
protected:
  void SetUp() override {
    DerivedStateTest::SetUp();
    SmallMapLayout layout;
    layout.columns = 6;
    layout.rows = 6;
    layout.playArea = {1, 6, 1, 6};
    layout.units = {{.side = 1, .country = 0, .column = 1, .row = 1, .steps = 2},
                    {.side = 1, .country = 0, .column = 2, .row = 2, .steps = 2},
                    {.side = 1, .country = 1, .column = 3, .row = 3, .steps = 2},
                    {.side = 2, .country = 2, .column = 4, .row = 4, .steps = 2},
                    {.side = 1, .country = 0, .column = 1, .row = 3, .steps = 2}};
    buildSmallMap(layout);
    GameState& state = gameState();
    state.turn = 1;
    state.sideToMove = 1;
    state.currentCountry = 0;
    state.replacementChoice = 1;
    for (UnitRecord& record : gameDatabase().units) {
      record.replacementClass = 1;
      record.replacementAllowed = 1;
      record.canAct = 1;
      record.suppliedThisTurn = 1;
    }
    unit(1).replacementClass = 2;
    for (int index : {0, 1, 2}) unit(index).stepStates[1] = 2;
    unit(0).transport = 4;
    unit(4).transport = 1;
    setHexField(cell(1, 1), kMinorRoad, 1);
    setHexField(cell(1, 1), kRailroad, 1);
    for (size_t transport : {4u, 5u, 6u}) gameDatabase().countries[0].turnTable[1][transport] = 1;
  }
};

}  // namespace vostrel::test
