/*
 * Plays the demo battle up to the orders of its first side turn and records what the rules offer
 * that side at that moment. The fixture writes the demo game folder, the test loads the scenario
 * from it, and a callback run before the orders passes one FirstTurnOffer through three collecting
 * functions. They ask the real rules about units, minefields and the map, and add their findings
 * as text or counts. The checks come after the game call returns, so they read only the record and
 * not the game state, which may have moved on by then.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "autoplay/autoplay_game.h"
#include "data/game_database.h"
#include "data/records/game_state.h"
#include "data/records/map/hex_cell.h"
#include "kit/demo_battle/demo_battle.h"
#include "rules/dice.h"
#include "rules/map/bridges/bridge_actions.h"
#include "rules/map/movement/stack_entrenchment.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/placements/objective_air_defence.h"
#include "rules/placements/placement_targets.h"
#include "rules/victory/objective_holding.h"
#include "support/files/temp_folder.h"

// The demo battle's first side turn, as the rules see it when the side's
// orders begin, offers something for each of the screen's unit commands,
// placement assets and hex overlays to show.

namespace vostrel::test {
namespace {

// Findings are kept as text where possible, so that a failed check can print what was actually
// offered. An empty string means nothing was found.
struct FirstTurnOffer {
  int16_t side = 0;
  std::string digIn;        // units that may dig in now
  std::string minefields;   // countries with a minefield ready and hexes to lay it on
  std::string bridgeWork;   // unit stacks with a bridge action, by hexside
  std::string guarded;      // anti-aircraft units in play and held objectives with a guarded radius
  int railwayHexes = 0;
  int roadHexes = 0;
  int bridges = 0;
  std::string objectivesWithPoints;
};

// Column or row 0 means no position, so a unit must have a real hex as well as be on the map, not
// withdrawn and not still due to arrive.
bool inPlay(const UnitRecord& unit) {
  return unit.column != 0 && unit.row != 0 && unit.onMap != 0 && unit.withdrawn == 0 && unit.arrivalTurn == 0;
}

std::string hexText(int column, int row) { return "(" + std::to_string(column) + "," + std::to_string(row) + ")"; }

void noteUnits(FirstTurnOffer& offer) {
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& unit = units[index];
    if (unit.side != offer.side || !inPlay(unit)) continue;
    const int16_t number = static_cast<int16_t>(index);
    // The leading space matters to the searches in the test: " 4(18,13)" cannot match unit 14 or
    // 24 on the same hex.
    const std::string where = " " + std::to_string(index) + hexText(unit.column, unit.row);
    if (entrenchRestriction(number) == kEntrenchAllowed) offer.digIn += where;
    if (unit.unitType == kUnitTypeSupport && unit.supportAction == kSupportActionAntiAir) offer.guarded += where;
    // The bridge rule takes a stack of four, so each unit is tried alone with the other places set
    // to -1. Work that needs several units together would not be noted.
    const std::array<int16_t, 4> stack{number, -1, -1, -1};
    for (int hexside = 0; hexside < 6; ++hexside) {
      int16_t chance = 0;
      const int16_t action = stackBridgeAction(stack, unit.column, unit.row, hexside, chance);
      if (action != kBridgeActionNone) {
        offer.bridgeWork += where + " side " + std::to_string(hexside) + " action " + std::to_string(action);
      }
    }
  }
}

// Minefield targets are worked out for the current country, so the function switches to each of
// the side's countries in turn and puts the old one back at the end.
void noteMinefields(FirstTurnOffer& offer) {
  GameState& state = gameState();
  const int16_t current = state.currentCountry;
  const auto& countries = gameDatabase().countries;
  for (size_t country = 0; country < countries.size(); ++country) {
    if (countries[country].side != offer.side) continue;
    for (const int16_t slotState : countries[country].assetSlots[kAssetMinefield]) {
      // Only a slot in state 1 counts as a minefield ready to lay.
      if (slotState != 1) continue;
      state.currentCountry = static_cast<int16_t>(country);
      const int16_t targets = markPlacementTargets(kAssetMinefield, true);
      if (targets > 0) offer.minefields += " " + std::to_string(country) + ":" + std::to_string(targets);
      // One ready slot is enough, as further slots would only note the same country again.
      break;
    }
  }
  // The game plays on after the callback, so it must find the country it had before.
  state.currentCountry = current;
}

void noteMapNetworks(FirstTurnOffer& offer) {
  const HexMap& map = gameDatabase().hexMap;
  for (const auto& column : map) {
    for (const HexCell& cell : column) {
      offer.railwayHexes += hexField(cell, kRailroad) != 0 ? 1 : 0;
      // A hex with several kinds of road still counts once.
      offer.roadHexes +=
          hexField(cell, kMajorRoad) != 0 || hexField(cell, kMinorRoad) != 0 || hexField(cell, kLesserRoad) != 0 ? 1
                                                                                                                 : 0;
    }
  }
  for (const BridgeRecord& bridge : gameDatabase().bridges) offer.bridges += bridge.endColumn != 0 ? 1 : 0;
  const std::vector<ObjectiveRecord>& objectives = gameDatabase().objectives;
  for (size_t index = 0; index < objectives.size(); ++index) {
    const int32_t points = objectiveRemainingPoints(static_cast<int16_t>(index));
    if (points != 0) offer.objectivesWithPoints += " " + std::to_string(index) + ":" + std::to_string(points);
    const int16_t objective = static_cast<int16_t>(index);
    // An objective counts as guarded only if it has an anti-aircraft range and the side to move
    // holds it.
    if (objectives[index].aaRange != 0 && isObjectiveHeldBy(objective, offer.side) != 0) {
      offer.guarded += " objective " + std::to_string(index);
    }
  }
}

class DemoFirstTurnTest : public testing::Test {
protected:
  void SetUp() override {
    const kit::DemoFolderResult written = kit::writeDemoGameFolder(folder_.path());
    // A fatal failure in SetUp keeps the test body from running, so no scenario is loaded from a
    // folder that was not written.
    ASSERT_TRUE(written.written) << written.failure;
    diceGenerator().diceNeedsSeed = false;
  }

  // A member and not a local of SetUp, because the test still loads the scenario from this folder.
  TempFolder folder_;
};

TEST_F(DemoFirstTurnTest, TheFirstSideHasSomethingForEveryCommandAssetAndOverlay) {
  std::string failure;
  ASSERT_TRUE(autoplay::loadDemoScenario(folder_.path().string(), "", failure)) << failure;
  FirstTurnOffer offer;
  bool looked = false;
  autoplay::playWholeGame(
      5,
      {.beforeOrders =
           [&](int16_t, int16_t side) {
             // The callback can run again for later side turns, and only the first is recorded.
             if (looked) return;
             looked = true;
             offer.side = side;
             noteUnits(offer);
             noteMinefields(offer);
             noteMapNetworks(offer);
           }},
      1);
  // Without this, a game that never reached the callback would show up only as a row of empty
  // findings.
  ASSERT_TRUE(looked);
  EXPECT_EQ(offer.side, kSideAxis);
  // The screen's tests select these: the grenadiers that may dig in, and the
  // pioneers on the river bank south of the main road's bridge, who may lay a
  // pontoon across either river side of their hex.
  EXPECT_NE(offer.digIn.find(" 4(18,13)"), std::string::npos) << offer.digIn;
  // The text is built from unit 8 on hex (19,15), hexside 1 and action 5, so renumbering the
  // demo's units or moving the pioneers means changing these strings too.
  EXPECT_NE(offer.bridgeWork.find(" 8(19,15) side 1 action 5"), std::string::npos) << offer.bridgeWork;
  EXPECT_NE(offer.bridgeWork.find(" 8(19,15) side 2 action 5"), std::string::npos) << offer.bridgeWork;
  EXPECT_FALSE(offer.minefields.empty());
  EXPECT_FALSE(offer.guarded.empty());
  EXPECT_GT(offer.railwayHexes, 0);
  EXPECT_GT(offer.roadHexes, 0);
  EXPECT_GT(offer.bridges, 0);
  EXPECT_FALSE(offer.objectivesWithPoints.empty());
}

}  // namespace
}  // namespace vostrel::test
