#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "autoplay/autoplay_game.h"
#include "data/game_database.h"
#include "data/records/map/hex_cell.h"
#include "kit/demo_battle/demo_battle.h"
#include "rules/dice.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/movement/stack_move_order.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/map/selection/stack_targets.h"
#include "support/files/temp_folder.h"

// The Allies start holding both ends of the Brenndorf bridge, so on the
// Axis's first turn the bridge may blow when an Axis unit takes its west end,
// in the battle and in its cut scenario alike.

namespace vostrel::test {
namespace {

constexpr int kWestEndColumn = 19;
constexpr int kWestEndRow = 14;
// The bridge leaves its west end by the south-east side.
constexpr int kBridgeSide = kDirectionSouthEast;
// The regiment beside the west end, on (18, 13).
constexpr const char* kRegimentName = "19th Grenadier Regt";

struct TakenBridge {
  bool offered = false;      // before the move: untested, the Allies' own, its hexside marked as able to blow
  uint8_t tested = 0;
  uint8_t blown = 0;
  bool hexsideBlown = false;
  bool regimentOnTheEnd = false;
};

// The bridge with an end on the main road's west bank; the saved battle keeps no bridge names.
const BridgeRecord* brenndorfBridge() {
  for (const BridgeRecord& bridge : gameDatabase().bridges) {
    if (bridge.endColumn == kWestEndColumn && bridge.endRow == kWestEndRow) return &bridge;
  }
  return nullptr;
}

bool westEndSideHas(uint16_t bit) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, kWestEndColumn, kWestEndRow);
  return cell != nullptr && hexField(*cell, hexsideField(kBridgeSide, bit)) != 0;
}

// A seed after which each of the next few six-sided dice blows the bridge
// (at most its chance of 2) or each spares it: the move draws a die or two
// of its own before the bridge's, and whichever of them is the bridge's, it
// decides the same way.
constexpr int kBrenndorfChance = 2;
constexpr int kDrawsCovered = 6;

uint32_t seedThatBlows(bool blows) {
  for (uint32_t seed = 1; seed < 65536; ++seed) {
    seedDice(seed);
    bool all = true;
    for (int draw = 0; draw < kDrawsCovered && all; ++draw) all = (rollDice(1, 6, 0) <= kBrenndorfChance) == blows;
    if (all) return seed;
  }
  ADD_FAILURE() << "no such seed";
  return 0;
}

// Plays the Axis's first turn of the scenario up to its orders, then moves
// the regiment onto the bridge's west end with dice that blow it or not.
TakenBridge takeTheWestEnd(const std::string& scenario, bool blows) {
  TakenBridge seen;
  TempFolder folder;
  const kit::DemoFolderResult written = kit::writeDemoGameFolder(folder.path());
  EXPECT_TRUE(written.written) << written.failure;
  diceGenerator().diceNeedsSeed = false;
  std::string failure;
  EXPECT_TRUE(autoplay::loadDemoScenario(folder.path().string(), scenario, failure)) << failure;
  bool played = false;
  autoplay::playWholeGame(
      5,
      {.beforeOrders =
           [&](int16_t turn, int16_t side) {
             if (played) return;
             played = true;
             EXPECT_EQ(turn, 1);
             EXPECT_EQ(side, kSideAxis);
             const BridgeRecord* bridge = brenndorfBridge();
             ASSERT_NE(bridge, nullptr);
             seen.offered = bridge->captureTested == 0 && bridge->ownerSide == kSideAllied &&
                            westEndSideHas(kBridgeMayBlow);
             const std::vector<UnitRecord>& units = gameDatabase().units;
             size_t regiment = units.size();
             for (size_t index = 0; index < units.size(); ++index) {
               if (units[index].name == kRegimentName) regiment = index;
             }
             ASSERT_LT(regiment, units.size());
             selectStackAt(units[regiment].column, units[regiment].row, static_cast<int>(regiment));
             setSelectionTarget(kWestEndColumn, kWestEndRow, true);
             seedDice(seedThatBlows(blows));
             ASSERT_EQ(orderStackMove(true), 1);
             for (int step = 0; step < 100000 && stepMoveAnimation() != kAnimIdle; ++step) {
             }
             clearSelection(false, true);
             seen.tested = bridge->captureTested;
             seen.blown = bridge->blown;
             seen.hexsideBlown = westEndSideHas(kBridgeBlown);
             seen.regimentOnTheEnd = units[regiment].column == kWestEndColumn && units[regiment].row == kWestEndRow;
           }},
      1);
  EXPECT_TRUE(played);
  return seen;
}

TEST(DemoBridgeCaptureTest, TakingTheBrenndorfBridgesWestEndBlowsItOnTwoOrLess) {
  struct Case {
    std::string scenario;
    bool blows;
  };
  const std::vector<Case> cases = {{"", true}, {"", false}, {"Bridgehead", true}, {"Bridgehead", false}};
  for (const Case& test : cases) {
    SCOPED_TRACE("scenario \"" + test.scenario + "\", " + (test.blows ? "dice of 2 or less" : "dice above 2"));
    const TakenBridge seen = takeTheWestEnd(test.scenario, test.blows);
    EXPECT_TRUE(seen.offered);
    EXPECT_TRUE(seen.regimentOnTheEnd);
    EXPECT_EQ(seen.tested, 1);
    EXPECT_EQ(seen.blown, test.blows ? 1 : 0);
    EXPECT_EQ(seen.hexsideBlown, test.blows);
  }
}

}  // namespace
}  // namespace vostrel::test
