/*
 * Paints woods, hills and a road onto a copied battle, saves it, loads it back from the game
 * folder and lets the computer play it out. The edits and the later checks share the global game
 * database, so the save must come before the load for the paint to be tested through the files.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "autoplay/autoplay_game.h"
#include "editor/round_trip/round_trip_fixture.h"
#include "editor/scenario_save.h"
#include "rules/dice.h"

namespace vostrel::test::painted_battle_play_test {
namespace {

constexpr int16_t kMajorRoadTool = 5;
constexpr int16_t kWoods = 2;
constexpr int16_t kHills = 4;
constexpr int16_t kRoadColumn = 12;
constexpr int16_t kLastBattleTurn = 14;

class PaintedBattlePlayTest : public RoundTripTest {
protected:
  void SetUp() override {
    RoundTripTest::SetUp();
    // A fresh process's dice, whose first roll takes the clock.
    resetDice();
    // A constant clock keeps the first roll from varying between runs.
    setDiceClock([] { return 1000; });
  }
  void TearDown() override {
    resetDice();
    RoundTripTest::TearDown();
  }

  // The major road tool pressed over (column, row), continuing the chain.
  static void extendMajorRoad(int16_t column, int16_t row) {
    // applyMapTool takes no arguments, so the tool and the pointer's hex must be set before it.
    mapToolChoice().armedTool = kMajorRoadTool;
    setPointerHex(column, row);
    applyMapTool();
  }

  static bool hasMajorRoad(int column, int row) {
    // The hex must lie on the map, as the pointer is dereferenced directly.
    return hexField(*hexAt(gameDatabase().hexMap, column, row), kMajorRoad) != 0;
  }
};

TEST_F(PaintedBattlePlayTest, ThePaintedBattleLoadsWithItsPaintAndPlaysToItsLastTurn) {
  paintTerrain(kWoods, 10, 9);
  paintTerrain(kHills, 11, 9);
  // Ascending rows make each press adjoin the last: (12,9), (12,10), (12,11).
  for (const int16_t row : {9, 10, 11}) extendMajorRoad(kRoadColumn, row);
  ASSERT_EQ(saveScenarioData(), 1);

  std::string failure;
  ASSERT_TRUE(autoplay::loadDemoScenario(gameFolder().string(), "", failure)) << failure;
  EXPECT_EQ(terrainAt(10, 9), kWoods);
  EXPECT_EQ(terrainAt(11, 9), kHills);
  for (const int row : {9, 10, 11}) EXPECT_TRUE(hasMajorRoad(kRoadColumn, row)) << "row " << row;

  const autoplay::GameOutcome outcome = autoplay::playWholeGame(7, {});
  EXPECT_TRUE(outcome.finished);
  EXPECT_EQ(outcome.finalTurn, kLastBattleTurn);
  EXPECT_FALSE(outcome.resultText.empty());
}

}  // namespace
}  // namespace vostrel::test::painted_battle_play_test
