#include <gtest/gtest.h>

#include <vector>

#include "rules/map/bridges/bridge_hexsides.h"
#include "rules/map/derived_state_fixture.h"
#include "rules/map/geometry/hex_geometry.h"

using namespace vostrel;
using vostrel::test::DerivedStateTest;

namespace {

using BridgeIndexTest = DerivedStateTest;

// The scenario's Stone Bridge (index 0) spans the south-east side of (5, 4).
TEST_F(BridgeIndexTest, BridgesWithoutAPlacedFirstEndArePassedBy) {
  std::vector<BridgeRecord>& bridges = gameDatabase().bridges;
  // Its first end lacks a row; its second end lies on a hexside of (2, 2).
  BridgeRecord halfPlaced;
  halfPlaced.endColumn = 2;
  halfPlaced.hexside = 1;
  halfPlaced.endColumn2 = 2;
  halfPlaced.endRow2 = 2;
  halfPlaced.hexside2 = 3;
  bridges.insert(bridges.begin(), halfPlaced);
  BridgeRecord placed = halfPlaced;
  placed.endRow = 1;
  bridges.push_back(placed);
  const auto last = static_cast<int16_t>(bridges.size() - 1);

  EXPECT_EQ(findBridgeAtHexside(2, 2, 3), 0);
  EXPECT_EQ(bridgeIndexAtHexside(2, 2, 3), last);
  EXPECT_EQ(bridgeIndexAtHexside(2, 1, 1), last);
  EXPECT_EQ(bridgeIndexAtHexside(5, 4, kDirectionSouthEast), 1);
  EXPECT_EQ(bridgeIndexAtHexside(6, 4, kDirectionNorthWest), 1);
  EXPECT_EQ(bridgeIndexAtHexside(5, 4, kDirectionNorthEast), -1);
  EXPECT_EQ(bridgeIndexAtHexside(2, 0, 1), -1);
  EXPECT_EQ(bridgeIndexAtHexside(0, 0, 0), -1);
}

}  // namespace
