/*
 * Tests turnScaledHqValue, which scales a value by the supply level of the unit's country for the
 * current turn and, for a headquarters of a computer side, raises the result by the computer
 * level. Unit 0 is the headquarters and unit 1 the combat unit, both of side 1 and country 0.
 */
#include <gtest/gtest.h>

#include "data/game_database.h"
#include "data/records/game_state.h"
#include "rules/formations/headquarters/hq_advantage.h"
#include "rules/map/hex_state/country_sides.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test {
namespace {

class TurnScaledHqValueTest : public ::testing::Test {
protected:
  void SetUp() override {
    SmallMapLayout layout;
    layout.columns = 4;
    layout.rows = 4;
    layout.playArea = {0, 4, 0, 4};
    layout.units = {{.side = 1, .country = 0, .unitType = kUnitTypeHeadquarters, .column = 1, .row = 1},
                    {.side = 1, .country = 0, .unitType = 5, .column = 2, .row = 1}};
    buildSmallMap(layout);
    gameState().turn = 3;
  }
  void TearDown() override { resetGameGlobals(); }
  // Writes the row of turn 3, the turn SetUp selects; on another turn the function would not read
  // this level.
  void setSupplyLevel(int level) { countryRecord(0)->turnTable[3][7] = static_cast<uint8_t>(level); }
};

TEST_F(TurnScaledHqValueTest, ScalesBySupplyThenByComputerLevelStepByStep) {
  struct Case {
    int unit;
    int computerLevel;
    int supplyLevel;
    int value;
    int expected;
  };
  // Supply counts in quarters, so level 3 turns 8 into 6. Computer levels 1 to 4 give 150, 250,
  // 275 and 300 percent. Each step cuts its fraction: 7 gives 5 and then 12, where a single step
  // would give 13.
  const Case cases[] = {
      {0, 0, 4, 8, 8},   // a person's headquarters keeps the supply share
      {0, 0, 3, 8, 6},
      {0, 2, 4, 8, 20},  // 8 x 250 / 100
      {0, 2, 3, 7, 12},  // 7 x 3 x 25 / 100 = 5 first, then 5 x 250 / 100
      {0, 1, 4, 10, 15},
      {0, 3, 4, 10, 27},
      {0, 4, 2, 10, 15},  // 5 x 300 / 100
      {1, 4, 4, 8, 8},    // a combat unit of a computer side gets no raise
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "unit " << c.unit << " level " << c.computerLevel << " supply " << c.supplyLevel);
    gameState().sideOptions[1][kOptionComputerLevel] = static_cast<int16_t>(c.computerLevel);
    setSupplyLevel(c.supplyLevel);
    EXPECT_EQ(turnScaledHqValue(c.unit, c.value), c.expected);
  }
}

TEST_F(TurnScaledHqValueTest, NothingForAUnitOrTurnOutsideTheTables) {
  // Full supply, so that a result of 0 must come from the bad index or turn.
  setSupplyLevel(4);
  EXPECT_EQ(turnScaledHqValue(-1, 8), 0);
  EXPECT_EQ(turnScaledHqValue(2, 8), 0);
  gameState().turn = 80;
  EXPECT_EQ(turnScaledHqValue(0, 8), 0);
}

}  // namespace
}  // namespace vostrel::test
