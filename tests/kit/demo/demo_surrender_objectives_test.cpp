#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "autoplay/autoplay_game.h"
#include "data/game_database.h"
#include "kit/demo_battle/demo_battle.h"
#include "rules/dice.h"
#include "rules/map/movement/route_arrows.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/map/selection/stack_selection_actions.h"
#include "support/files/temp_folder.h"

// The demo battle and its cut scenario carry objectives whose capture makes a
// country surrender, placed so that a game played by hand can reach them.

namespace vostrel::test {
namespace {

struct SurrenderObjective {
  std::string name;
  int column;
  int row;
  int owner;
  int countryByte;  // country + 1
  int rule;
  bool operator==(const SurrenderObjective&) const = default;
};

std::vector<SurrenderObjective> surrenderObjectives() {
  std::vector<SurrenderObjective> found;
  for (const ObjectiveRecord& objective : gameDatabase().objectives) {
    if (objective.capturedAction == 0) continue;
    found.push_back({objective.name, objective.column, objective.row, objective.owner, objective.capturedCountry,
                     objective.capturedAction});
  }
  return found;
}

// Kaledia (country 3) gives up when the Axis takes the Rail Bridge's east
// end; Varnia (country 0) when the Allies hold its three strongholds.
const std::vector<SurrenderObjective> kExpected = {
    {"Brenndorf", 18, 14, 1, 1, 2},
    {"Kessel", 10, 14, 1, 1, 2},
    {"Hill 312", 15, 10, 1, 1, 2},
    {"Kaledian Post", 20, 8, 2, 4, 1},
};

TEST(DemoSurrenderObjectivesTest, TheBattleAndItsCutScenarioCarryTheSameSurrenderObjectives) {
  kit::buildDemoBattle();
  EXPECT_EQ(surrenderObjectives(), kExpected);
  kit::buildDemoScenarioCut();
  EXPECT_EQ(surrenderObjectives(), kExpected);
  // The countries that surrender each leave another of their side standing.
  EXPECT_EQ(gameDatabase().countries[3].side, 2);
  EXPECT_EQ(gameDatabase().countries[2].side, 2);
  EXPECT_EQ(gameDatabase().countries[0].side, 1);
  EXPECT_EQ(gameDatabase().countries[1].side, 1);
  resetGameGlobals();
}

// A play by hand takes the post on the Axis's first turn with the Ostrelian
// 2nd Mountain Bn, from (18, 9) over the Rail Bridge.
TEST(DemoSurrenderObjectivesTest, TheMountainBattalionReachesTheKaledianPostOnTheFirstTurn) {
  for (const std::string scenario : {"", "Bridgehead"}) {
    SCOPED_TRACE(scenario);
    TempFolder folder;
    ASSERT_TRUE(kit::writeDemoGameFolder(folder.path()).written);
    diceGenerator().diceNeedsSeed = false;
    std::string failure;
    ASSERT_TRUE(autoplay::loadDemoScenario(folder.path().string(), scenario, failure)) << failure;
    bool looked = false;
    autoplay::playWholeGame(
        5,
        {.beforeOrders =
             [&](int16_t turn, int16_t side) {
               if (looked) return;
               looked = true;
               EXPECT_EQ(turn, 1);
               EXPECT_EQ(side, 1);
               const std::vector<UnitRecord>& units = gameDatabase().units;
               size_t battalion = units.size();
               for (size_t index = 0; index < units.size(); ++index) {
                 if (units[index].name == "2nd Mountain Bn") battalion = index;
               }
               ASSERT_LT(battalion, units.size());
               EXPECT_EQ(units[battalion].column, 18);
               EXPECT_EQ(units[battalion].row, 9);
               clickStackHex(18, 9, false);
               selectStackAt(18, 9, static_cast<int>(battalion));
               EXPECT_TRUE(canSelectionEnterHex(20, 8).allowed);
               clearSelection(false, false);
             }},
        1);
    EXPECT_TRUE(looked);
  }
}

}  // namespace
}  // namespace vostrel::test
