/*
 * Checks how bridge and pontoon bits on the map are derived from the bridge and unit records, and
 * how a bridge is looked up from a hexside. The records are the source: a test edits them, calls
 * recomputeBridgeHexsides, then reads the bits from the hexes on both sides. Each rebuild clears
 * old bridge bits but must leave rivers and roads in place, since they share the same words.
 * Damaged or unplaced records have to be passed over without touching the map.
 */
#include "rules/map/bridges/bridge_hexsides.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/map/derived_state_fixture.h"
#include "rules/map/geometry/hex_geometry.h"

using namespace vostrel;
using vostrel::test::DerivedStateTest;

namespace bridge_hexsides_test {

namespace {

using BridgeHexsidesTest = DerivedStateTest;

// Masks out the river and road bits, so a case can compare the bridge state exactly and also catch
// bits that should be absent.
constexpr uint16_t kBridgeStateBits = kBridge | kBridgeBlown | kPontoon | kBridgeHidden | kBridgeMayBlow |
                                      kBridgeUnblowable | kBridgeUnrepairable | kBridgeCombatRule;

// The Stone Bridge spans the south-east side of (5, 4), the north-west side of (6, 4).
constexpr int kBridgeColumn = 5;
constexpr int kBridgeRow = 4;
constexpr int kFarColumn = 6;
constexpr int kFarRow = 4;

uint16_t hexsideWord(int column, int row, int direction) {
  return hexAt(gameDatabase().hexMap, column, row)->words[static_cast<size_t>(kHexsidesWord + direction)];
}

// The pontoon unit of side 2 on (10, 6), its pontoon laid toward `direction`.
UnitRecord& layPontoon(int direction) {
  // Touches the unit record alone; no pontoon shows on the map until the next rebuild.
  UnitRecord& pioneers = gameDatabase().units[kit::kSmallAlliedUnitOffset + kit::kSmallUnitSupport];
  pioneers.onMap = 1;
  pioneers.supportAction = 1;
  pioneers.pontoonLaid = 1;
  pioneers.pontoonHexside = static_cast<uint8_t>(direction);
  return pioneers;
}

}  // namespace

TEST_F(BridgeHexsidesTest, BothEndsCarryTheBridgesStateAndRules) {
  struct Case {
    std::string name;
    void (*change)(BridgeRecord&);
    uint16_t bits;
  };
  // Each case departs from an intact bridge that may be blown and repaired. kBridge is expected
  // throughout, so a blown or hidden bridge still counts as a bridge.
  const std::vector<Case> cases = {
      {"intact", [](BridgeRecord&) {}, kBridge},
      {"blown", [](BridgeRecord& b) { b.blown = 1; }, kBridge | kBridgeBlown},
      {"combat across", [](BridgeRecord& b) { b.bridgeCombat = 2; }, kBridge | kBridgeCombatRule},
      {"cannot be blown", [](BridgeRecord& b) { b.blowChance = 0; }, kBridge | kBridgeUnblowable},
      {"cannot be repaired", [](BridgeRecord& b) { b.cannotRepair = 1; }, kBridge | kBridgeUnrepairable},
      {"picture suppressed", [](BridgeRecord& b) { b.suppressGraphic = 1; }, kBridge | kBridgeHidden},
      {"may blow on capture", [](BridgeRecord& b) { b.onCapture = 3; b.ownerSide = kSideAllied; },
       kBridge | kBridgeMayBlow},
      {"owned by the side to move", [](BridgeRecord& b) { b.onCapture = 3; b.ownerSide = kSideAxis; }, kBridge},
      {"already tested on capture",
       [](BridgeRecord& b) { b.onCapture = 3; b.ownerSide = kSideAllied; b.captureTested = 1; }, kBridge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kit::buildSmallScenario();
    // kBridgeMayBlow depends on whose turn it is. With the Axis to move, an Allied bridge with
    // onCapture 3 gets the bit; an Axis one does not, nor does one already tested.
    gameState().sideToMove = kSideAxis;
    c.change(gameDatabase().bridges[0]);
    recomputeBridgeHexsides(false);
    EXPECT_EQ(hexsideWord(kBridgeColumn, kBridgeRow, kDirectionSouthEast) & kBridgeStateBits, c.bits);
    EXPECT_EQ(hexsideWord(kFarColumn, kFarRow, kDirectionNorthWest) & kBridgeStateBits, c.bits);
  }
}

TEST_F(BridgeHexsidesTest, TheRebuildKeepsTheTerrainBitsAndDropsStaleBridges) {
  // Bits with no record behind them, as left by a bridge or pontoon that is gone. The rebuild has
  // to clear them, not just add new ones.
  setHexField(cell(2, 2), hexsideField(kDirectionNorth, kBridgeBlown), 1);
  setHexField(cell(2, 2), kPontoonHex, 1);
  recomputeBridgeHexsides(false);
  EXPECT_EQ(hexsideWord(2, 2, kDirectionNorth), 0);
  EXPECT_EQ(hexField(cell(2, 2), kPontoonHex), 0);
  // Compares the whole word, so a lost river or road bit fails the test as surely as a missing
  // bridge.
  EXPECT_EQ(hexsideWord(kBridgeColumn, kBridgeRow, kDirectionSouthEast), kMinorRiver | kMinorRoadSide | kBridge);

  // Passing true takes the bridge off the map and leaves the terrain, even though the record is
  // still there.
  recomputeBridgeHexsides(true);
  EXPECT_EQ(hexsideWord(kBridgeColumn, kBridgeRow, kDirectionSouthEast), kMinorRiver | kMinorRoadSide);
}

TEST_F(BridgeHexsidesTest, ALaidPontoonSpansItsSideFromBothHexes) {
  layPontoon(kDirectionSouthWest);  // (10, 6) to (9, 7)
  recomputeBridgeHexsides(false);
  EXPECT_EQ(hexField(cell(10, 6), kPontoonHex), 1);
  EXPECT_EQ(hexField(cell(9, 7), kPontoonHex), 1);
  EXPECT_EQ(hexsideWord(10, 6, kDirectionSouthWest) & kPontoon, kPontoon);
  EXPECT_EQ(hexsideWord(9, 7, kDirectionNorthEast) & kPontoon, kPontoon);
  // Another side of the same hex, to show that the pontoon marks the side it crosses and not the
  // whole hex.
  EXPECT_EQ(hexsideWord(10, 6, kDirectionSouth) & kPontoon, 0);
}

TEST_F(BridgeHexsidesTest, OnlyALaidPontoonOfASupportUnitOnTheMapCounts) {
  struct Case {
    std::string name;
    void (*change)(UnitRecord&);
  };
  // Each case starts from a pontoon that would count and spoils one condition. In the last, the
  // unit's own hex is valid but its side faces off the map, so that hex must stay unmarked too.
  const std::vector<Case> cases = {
      {"not laid", [](UnitRecord& u) { u.pontoonLaid = 0; }},
      {"not on the map", [](UnitRecord& u) { u.onMap = 0; }},
      {"withdrawn", [](UnitRecord& u) { u.withdrawn = 1; }},
      {"another support action", [](UnitRecord& u) { u.supportAction = 2; }},
      {"not a support unit", [](UnitRecord& u) { u.unitType = kUnitTypeCombat; }},
      {"no such direction", [](UnitRecord& u) { u.pontoonHexside = 9; }},
      {"off the map", [](UnitRecord& u) { u.column = 250; }},
      {"toward the map's edge", [](UnitRecord& u) { u.column = 11; u.row = 9; u.pontoonHexside = kDirectionSouth; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kit::buildSmallScenario();
    c.change(layPontoon(kDirectionSouthWest));
    recomputeBridgeHexsides(false);
    // Counts over the whole map, so a mark placed on a wrong hex is caught as well.
    EXPECT_EQ(countHexes([](const HexCell& hex) { return hexField(hex, kPontoonHex) != 0; }), 0);
  }
}

TEST_F(BridgeHexsidesTest, HostileBridgeEndsMarkNothing) {
  BridgeRecord& stone = gameDatabase().bridges[0];
  // A bad direction spoils just this end: the far hex (6, 4) is still marked. The bridge below
  // shows the same for a second end that lies off the map.
  stone.hexside = 9;
  BridgeRecord& mill = gameDatabase().bridges[1];  // (5, 7) north-east to (6, 6) south-west
  mill.endColumn2 = 250;
  // Both ends keep their default position (0, 0). The second is given a real direction, so a
  // rebuild that took the corner hex for a true end would mark it.
  BridgeRecord unplaced;
  unplaced.hexside2 = kDirectionSouth;
  gameDatabase().bridges.push_back(unplaced);
  // Here the second end at (2, 2) is perfectly valid yet must stay unmarked: a first end outside
  // the map drops the whole record, unlike a first end with a bad direction.
  BridgeRecord offMap;
  offMap.endColumn = 4;
  offMap.endRow = 200;
  offMap.endColumn2 = 2;
  offMap.endRow2 = 2;
  offMap.hexside2 = kDirectionSouth;
  gameDatabase().bridges.push_back(offMap);

  recomputeBridgeHexsides(false);

  EXPECT_EQ(hexsideWord(kFarColumn, kFarRow, kDirectionNorthWest) & kBridge, kBridge);
  EXPECT_EQ(hexsideWord(kBridgeColumn, kBridgeRow, kDirectionSouthEast) & kBridge, 0);
  EXPECT_EQ(hexsideWord(5, 7, kDirectionNorthEast) & kBridge, kBridge);
  EXPECT_EQ(hexsideWord(6, 6, kDirectionSouthWest) & kBridge, 0);
  EXPECT_EQ(hexsideWord(0, 0, kDirectionSouth) & kBridge, 0);
  EXPECT_EQ(hexsideWord(2, 2, kDirectionSouth) & kBridge, 0);
}

// The answer is an index into the bridge list, or -1. A plain comparison would match the unplaced
// record to the query (0, 0) direction 0, so such records need to be ruled out explicitly.
TEST_F(BridgeHexsidesTest, FindBridgeAtHexsideMatchesEitherEnd) {
  gameDatabase().bridges.push_back(BridgeRecord{});  // unplaced: both ends at (0, 0), direction 0
  struct Case {
    int column;
    int row;
    int direction;
    int16_t bridge;
  };
  const std::vector<Case> cases = {
      {5, 4, kDirectionSouthEast, 0}, {6, 4, kDirectionNorthWest, 0}, {5, 7, kDirectionNorthEast, 1},
      {6, 6, kDirectionSouthWest, 1}, {5, 4, kDirectionNorthEast, -1}, {0, 0, 0, -1},
      {250, 4, 2, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.column << "," << c.row << " " << c.direction);
    EXPECT_EQ(findBridgeAtHexside(c.column, c.row, c.direction), c.bridge);
  }
}

}  // namespace bridge_hexsides_test
