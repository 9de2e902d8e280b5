#include <gtest/gtest.h>

#include <array>

#include "data/game_database.h"
#include "rules/map/derived_state_fixture.h"
#include "rules/units/steps/replacement_units.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test {
namespace {

// Country 0 current, with an infantry unit (0) and a mechanized unit (1) on
// the map; unit 2 is of country 1, unit 3 still to arrive, unit 4 withdrawn,
// unit 5 not placed. Every one has four steps, all in play.
class ReplacementUnitsTest : public DerivedStateTest {
protected:
  void SetUp() override {
    DerivedStateTest::SetUp();
    SmallMapLayout layout;
    layout.columns = 5;
    layout.rows = 5;
    layout.playArea = {0, 5, 0, 5};
    for (int index = 0; index < 6; ++index) {
      layout.units.push_back({.side = 1, .country = 0, .column = 1 + index % 3, .row = 1, .steps = 4});
    }
    layout.units[2].country = 1;
    buildSmallMap(layout);
    gameState().currentCountry = 0;
    for (UnitRecord& record : gameDatabase().units) {
      record.replacementClass = 1;
      record.replacementAllowed = 1;
      record.canAct = 1;
      record.suppliedThisTurn = 1;
      record.stepStates = {1, 2, 3, 4};
    }
    unit(1).replacementClass = 2;
    unit(1).stepStates = {1, 14, 22, 23};
    unit(3).arrivalTurn = 2;
    unit(4).withdrawn = 1;
    unit(5).column = 0;
  }

  static std::array<int16_t, 6> counts(bool withEligible) {
    std::array<int16_t, 6> result{-1, -1, -1, -1, -1, -1};
    countReplacementUnits(result[0], result[1], result[2], result[3], withEligible ? &result[4] : nullptr,
                          withEligible ? &result[5] : nullptr);
    return result;
  }
};

TEST_F(ReplacementUnitsTest, CountsLostAndRecoveringStepsByPoolOverTheUnitsInPlay) {
  // Infantry: states 2 and 3 lost, 4 recovering. Mechanized: 14 and 22
  // recovering (damaged), 23 beyond every state.
  EXPECT_EQ(counts(true), (std::array<int16_t, 6>{2, 0, 1, 2, 1, 1}));
  EXPECT_EQ(counts(false), (std::array<int16_t, 6>{2, 0, 1, 2, -1, -1}));
}

TEST_F(ReplacementUnitsTest, EligibleUnitsNeedAPoolWithPointsAndNoUnitsCountWithoutACountry) {
  gameDatabase().countries[0].mechanizedPool = 0;
  EXPECT_EQ(counts(true)[5], 0);
  EXPECT_EQ(counts(true)[4], 1);
  unit(0).replacementClass = 7;  // feeds no pool
  EXPECT_EQ(counts(true), (std::array<int16_t, 6>{0, 0, 0, 2, 0, 0}));

  gameState().currentCountry = -1;
  EXPECT_EQ(counts(true), (std::array<int16_t, 6>{}));
}

}  // namespace
}  // namespace vostrel::test
