/*
 * Checks what sideTurnUpkeep does to the global game records for the side in `sideToMove`:
 * replacement pools, current country, asset plans, strong points and dice. A test arranges the
 * records the fixture has built, calls the upkeep and reads the same records back. Several tests
 * also set up a record of the other side, to show whether the upkeep reaches it. The pool rules
 * run as a table of cases; some of the other tests call the upkeep more than once to follow a
 * state from call to call.
 */
#include <gtest/gtest.h>

#include "data/game_database.h"
#include "rules/map/derived_state_fixture.h"
#include "rules/map/map_view_services.h"
#include "rules/turns/side_turn/side_turn_upkeep.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test {
namespace {

// The Axis (countries 0 and 1) moves on turn 2 of a 6 x 6 map it holds.
// Country 0 has units 0 and 1 on the map, country 1 unit 2, the Allied
// country 2 unit 3.
class SideTurnUpkeepTest : public DerivedStateTest {
protected:
  void SetUp() override {
    DerivedStateTest::SetUp();
    SmallMapLayout layout;
    layout.columns = 6;
    layout.rows = 6;
    layout.playArea = {0, 6, 0, 6};
    layout.units = {{.side = 1, .country = 0, .column = 1, .row = 1},
                    {.side = 1, .country = 0, .column = 2, .row = 1},
                    {.side = 1, .country = 1, .column = 3, .row = 1},
                    {.side = 2, .country = 2, .column = 4, .row = 4}};
    buildSmallMap(layout);
    gameState().sideToMove = 1;
    gameState().turn = 2;
    // Zeroes the figures the pool rules read, so a pool after the upkeep is made up only of what
    // the test itself puts in.
    for (CountryRecord& country : gameDatabase().countries) {
      country.infantryPool = 0;
      country.mechanizedPool = 0;
      country.infLossAccumulator = 0;
      country.mechLossAccumulator = 0;
      country.turnTable = {};
    }
  }

  static CountryRecord& country(int index) { return gameDatabase().countries[static_cast<size_t>(index)]; }

  // Points are appended, so the first call in a test makes strong point 0 and the second strong
  // point 1.
  static void addStrongPoint(uint8_t side, const StepBytes& states) {
    StrongPointRecord fort;
    fort.side = side;
    fort.column = 1;
    fort.row = 2;
    fort.onMap = 1;
    fort.stepStates = states;
    fort.placementCounted = 1;
    gameDatabase().strongPoints.push_back(fort);
  }
};

struct PoolCase {
  const char* name;
  // Handed to the upkeep; true drops the accumulated losses without converting them.
  bool first;
  // 255 stands for an overdrawn pool and counts as 0 before anything is added.
  uint8_t pool;
  uint8_t turnPoints;
  uint8_t accumulator;
  // Losses per replacement point: the accumulator is divided by it and keeps the remainder. 0
  // means no conversion, and the accumulator stays whole.
  uint8_t rate;
  int16_t bonus;
  uint8_t expectedPool;
  uint8_t expectedAccumulator;
};

class ReplacementPoolTest : public SideTurnUpkeepTest, public ::testing::WithParamInterface<PoolCase> {};

// Both pools get the same figures and must come out alike.
TEST_P(ReplacementPoolTest, AddsTurnPointsConvertedLossesAndTheBonus) {
  const PoolCase& c = GetParam();
  CountryRecord& axis = country(0);
  axis.infantryPool = c.pool;
  axis.mechanizedPool = c.pool;
  axis.turnTable[2][0] = c.turnPoints;
  axis.turnTable[2][1] = c.turnPoints;
  axis.infLossAccumulator = c.accumulator;
  axis.mechLossAccumulator = c.accumulator;
  axis.srInfRate = c.rate;
  axis.srMechRate = c.rate;
  gameState().sideOptions[1][kOptionReplacementBonus] = c.bonus;

  sideTurnUpkeep(c.first);

  EXPECT_EQ(axis.infantryPool, c.expectedPool);
  EXPECT_EQ(axis.mechanizedPool, c.expectedPool);
  EXPECT_EQ(axis.infLossAccumulator, c.expectedAccumulator);
  EXPECT_EQ(axis.mechLossAccumulator, c.expectedAccumulator);
}

// In CappedAt200, 190 + 20 + 2 = 212 is cut to 200. In LossesConvertAndTheRestWaits, 7 losses at
// rate 3 give 2 points and leave 1, so the pool goes from 10 to 12. SumsDoNotWrap comes to 250 +
// 250 + 250 + 2 = 752, far beyond a uint8_t, and must still end at the cap.
INSTANTIATE_TEST_SUITE_P(
    Pools, ReplacementPoolTest,
    ::testing::Values(PoolCase{"CappedAt200", false, 190, 20, 0, 0, 2, 200, 0},
                      PoolCase{"LossesConvertAndTheRestWaits", false, 10, 0, 7, 3, 0, 12, 1},
                      PoolCase{"NoDivisorNoConversion", false, 10, 0, 7, 0, 0, 10, 7},
                      PoolCase{"OverdrawnPoolStartsAtZero", false, 255, 5, 0, 0, 0, 5, 0},
                      PoolCase{"SumsDoNotWrap", false, 250, 250, 250, 1, 2, 200, 0},
                      PoolCase{"FirstUpkeepForgetsEarlierLosses", true, 10, 0, 7, 3, 0, 10, 0}),
    [](const ::testing::TestParamInfo<PoolCase>& info) { return std::string(info.param.name); });

TEST_F(SideTurnUpkeepTest, TheOtherSidesPoolsAreLeftForItsOwnTurn) {
  country(2).infantryPool = 4;
  // If the upkeep took in the Allied country as well, its pool would end at 4 + 10 = 14.
  country(2).turnTable[2][0] = 10;
  sideTurnUpkeep(false);
  EXPECT_EQ(country(2).infantryPool, 4);
}

TEST_F(SideTurnUpkeepTest, TheCountryWithMostUnitsOnTheMapBecomesCurrentTheLaterOnATie) {
  sideTurnUpkeep(false);
  EXPECT_EQ(gameState().currentCountry, 0);

  unit(1).country = 1;  // now one unit each
  sideTurnUpkeep(false);
  EXPECT_EQ(gameState().currentCountry, 1);
  EXPECT_EQ(gameState().sideDisplayCountry, 1);
  EXPECT_EQ(gameState().selectedCountry, 1);

  // Allied unit 3 stays on the map, so -1 shows that only units of the side to move count.
  for (int index : {0, 1, 2}) unit(index).onMap = 0;
  sideTurnUpkeep(false);
  EXPECT_EQ(gameState().currentCountry, -1);
}

TEST_F(SideTurnUpkeepTest, GroundInterdictionSurvivesAndEveryOtherAssetKindIsCleared) {
  for (CountryRecord& record : gameDatabase().countries) {
    for (size_t kind = 0; kind < kAssetKinds; ++kind) {
      record.assetCounts[kind] = 2;
      record.assetSlots[kind] = {2, 1, 0, 0};
      record.assetTargets[kind][0] = {3, 3};
    }
  }
  sideTurnUpkeep(false);
  // The Allied countries are not worked out again for the Axis turn.
  for (int index : {2, 3}) {
    SCOPED_TRACE(index);
    const CountryRecord& allied = country(index);
    EXPECT_EQ(allied.assetCounts[0], 2);
    EXPECT_EQ(allied.assetSlots[0][0], 2);
    EXPECT_EQ(allied.assetTargets[0][0], (AssetTarget{3, 3}));
    for (size_t kind = 1; kind < kAssetKinds; ++kind) {
      EXPECT_EQ(allied.assetCounts[kind], 0);
      EXPECT_EQ(allied.assetSlots[kind], (std::array<int16_t, kAssetSlots>{}));
      EXPECT_EQ(allied.assetTargets[kind][0], AssetTarget{});
    }
  }
}

TEST_F(SideTurnUpkeepTest, StrongPointStepsRecoverOnePassPerDamageLevel) {
  addStrongPoint(1, {1, 14, 15, 2});
  addStrongPoint(2, {1, 14, 15, 2});
  // Take the reference only after both points are in, since a push_back can move the records.
  const StrongPointRecord& own = gameDatabase().strongPoints[0];

  sideTurnUpkeep(false);
  // The 14 is back at 1 after one call, while the 15 has got to 5 and needs the next call to reach
  // 1. The 2 becomes 3 and then stays there. In both checks `topStepIndex` is the index of the
  // last step in state 1.
  EXPECT_EQ(own.stepStates, (StepBytes{1, 1, 5, 3}));
  EXPECT_EQ(own.topStepIndex, 1);
  EXPECT_EQ(own.placementCounted, 0);

  sideTurnUpkeep(false);
  EXPECT_EQ(own.stepStates, (StepBytes{1, 1, 1, 3}));
  EXPECT_EQ(own.topStepIndex, 2);
  EXPECT_EQ(gameDatabase().strongPoints[1].stepStates, (StepBytes{1, 14, 15, 2}));
}

TEST_F(SideTurnUpkeepTest, ADestroyedStrongPointDoesNotRecover) {
  // In an intact point the 14 would turn into 1, as the test before shows.
  addStrongPoint(1, {3, 14, 0, 0});
  gameDatabase().strongPoints[0].destroyed = 1;
  sideTurnUpkeep(false);
  EXPECT_EQ(gameDatabase().strongPoints[0].stepStates, (StepBytes{3, 14, 0, 0}));
}

TEST_F(SideTurnUpkeepTest, ClearsTheTurnsDiceAndTheEliminatedUnitsView) {
  gameState().diceThisTurn[1][2][3] = 5;
  gameState().diceTotals[1][2][3] = 5;
  mapView().toggleEliminatedUnitsView();
  // Without this the last check would pass even if the upkeep never touched the view.
  ASSERT_TRUE(mapView().isEliminatedUnitsViewOn());

  sideTurnUpkeep(false);

  EXPECT_EQ(gameState().diceThisTurn[1][2][3], 0);
  EXPECT_EQ(gameState().diceTotals[1][2][3], 5);
  EXPECT_FALSE(mapView().isEliminatedUnitsViewOn());
}

}  // namespace
}  // namespace vostrel::test
