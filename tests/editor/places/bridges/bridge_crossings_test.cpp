/*
 * Checks how bridges are derived from the map's roads and rivers, and how stored bridges get their
 * hexsides and blown state. The tests work on the global game database, which the fixture fills
 * with a small map holding one road over one river. Generating rewrites the bridge list in place,
 * keeping some of the old records, while the fix-up only corrects records already there.
 */
#include "editor/places/bridges/bridge_crossings.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "data/game_database.h"
#include "editor/editor_scenario_fixture.h"
#include "kit/scenario_builder.h"

namespace vostrel::test {
namespace {

using BridgeCrossingsTest = EditorScenarioTest;

// The kit's road crosses the river between (5, 4) and (6, 4): from the even
// column 6 the side faces direction 5, from the odd column 5 direction 2.
constexpr int kRoadWestColumn = kit::kSmallRiverColumn;
constexpr int kRoadEastColumn = kit::kSmallRiverColumn + 1;

// Sets the two ends only. The hexsides stay at their defaults, so a test that needs them right has
// to run fixBridgeCrossings or set them itself.
BridgeRecord bridgeBetween(uint8_t column, uint8_t row, uint8_t column2, uint8_t row2) {
  BridgeRecord bridge;
  bridge.endColumn = column;
  bridge.endRow = row;
  bridge.endColumn2 = column2;
  bridge.endRow2 = row2;
  return bridge;
}

using Crossing = std::tuple<int, int, int>;

// Every crossing as seen from its first end; a doubled one makes the count short.
std::set<Crossing> crossingsOf(const std::vector<BridgeRecord>& bridges) {
  std::set<Crossing> crossings;
  for (const BridgeRecord& bridge : bridges) crossings.insert({bridge.endColumn, bridge.endRow, bridge.hexside});
  return crossings;
}

TEST_F(BridgeCrossingsTest, ARoadOverTheRiverGivesOneBridgeFromTheHigherColumn) {
  // Emptied first, so that the one bridge found must come from the map.
  gameDatabase().bridges.clear();
  generateBridges();
  ASSERT_EQ(gameDatabase().bridges.size(), 1u);
  const BridgeRecord& bridge = gameDatabase().bridges[0];
  EXPECT_EQ(bridge.endColumn, kRoadEastColumn);
  EXPECT_EQ(bridge.endRow, kit::kSmallRoadRow);
  EXPECT_EQ(bridge.hexside, 5);
  EXPECT_EQ(bridge.endColumn2, kRoadWestColumn);
  EXPECT_EQ(bridge.endRow2, kit::kSmallRoadRow);
  // Opposite directions differ by 3 of the 6 sides: 5 from the east end is 2 from the west end.
  EXPECT_EQ(bridge.hexside2, 2);
  EXPECT_EQ(bridge.reserved3[kBridgeMinorRoadByte], 1);
  EXPECT_EQ(bridge.reserved3[kBridgeRailwayByte], 0);
  EXPECT_EQ(bridge.locked, 0);
  EXPECT_EQ(bridge.startsBlown, 0);
  EXPECT_EQ(bridge.blowChance, 3);
}

TEST_F(BridgeCrossingsTest, GeneratingTwiceKeepsLockedAndStartBlownBridgesAndDoublesNone) {
  std::vector<BridgeRecord>& bridges = gameDatabase().bridges;
  bridges.clear();
  // Entered from the west end, while generating starts at the east one, so the crossing must be
  // recognised from either side.
  BridgeRecord blown = bridgeBetween(kRoadWestColumn, kit::kSmallRoadRow, kRoadEastColumn, kit::kSmallRoadRow);
  blown.startsBlown = 1;
  BridgeRecord locked = bridgeBetween(kRoadWestColumn, 7, kRoadEastColumn, 6);
  locked.locked = 1;
  locked.blowChance = 6;
  // The third bridge is neither locked nor blown at the start and has no road over a river, so
  // generating drops it.
  bridges = {blown, locked, bridgeBetween(2, 2, 3, 2)};
  fixBridgeCrossings();

  generateBridges();
  // A copy, because bridges refers to the live list that the second run changes.
  const std::vector<BridgeRecord> once = bridges;
  generateBridges();

  EXPECT_EQ(bridges, once);
  // Two also shows that the road's crossing was not added again beside the blown bridge already on
  // it.
  ASSERT_EQ(bridges.size(), 2u);
  EXPECT_EQ(bridges[0].startsBlown, 1);
  EXPECT_EQ(bridges[1].blowChance, 6);
  EXPECT_EQ(crossingsOf(bridges).size(), bridges.size());
}

TEST_F(BridgeCrossingsTest, ABlownRiverSideWithoutRoadStillGetsABridge) {
  gameDatabase().bridges.clear();
  // The river side between (5, 7) and (6, 6), seen from (6, 6): direction 4.
  gameDatabase().hexMap[kRoadEastColumn][6].words[kHexsidesWord + 4] |= kBridgeBlown;
  gameDatabase().hexMap[kRoadEastColumn][6].words[kRoadWord2] |= kMinorRoad.mask;
  generateBridges();
  // One for the blown side and one for the kit's road, which gives a bridge in the first test too.
  ASSERT_EQ(gameDatabase().bridges.size(), 2u);
  const BridgeRecord& blown = gameDatabase().bridges[0];
  EXPECT_EQ(blown.endColumn, kRoadEastColumn);
  EXPECT_EQ(blown.endRow, 6);
  EXPECT_EQ(blown.hexside, 4);
  EXPECT_EQ(blown.startsBlown, 1);
  EXPECT_EQ(blown.blown, 1);
}

TEST_F(BridgeCrossingsTest, TheFixUpFacesTheSecondEndAndBlowsWhatStartsBlown) {
  BridgeRecord bridge = bridgeBetween(kRoadWestColumn, kit::kSmallRoadRow, kRoadEastColumn, kit::kSmallRoadRow);
  bridge.hexside = 0;
  bridge.hexside2 = 0;
  bridge.startsBlown = 1;
  // These ends are not neighbours, so no direction leads from one to the other and the stored
  // hexsides must stay.
  BridgeRecord apart = bridgeBetween(2, 2, 8, 8);
  apart.hexside = 1;
  apart.hexside2 = 4;
  // Both ends lie beyond the map, and even a hexside outside 0 to 5 must come through unchanged.
  BridgeRecord hostile = bridgeBetween(200, 200, 201, 200);
  hostile.hexside = 9;
  gameDatabase().bridges = {bridge, apart, hostile};

  fixBridgeCrossings();

  const std::vector<BridgeRecord>& bridges = gameDatabase().bridges;
  EXPECT_EQ(bridges[0].hexside, 2);
  EXPECT_EQ(bridges[0].hexside2, 5);
  EXPECT_EQ(bridges[0].blown, 1);
  EXPECT_EQ(bridges[1].hexside, 1);
  EXPECT_EQ(bridges[1].hexside2, 4);
  EXPECT_EQ(bridges[2].hexside, 9);
}

}  // namespace
}  // namespace vostrel::test
