/*
 * Checks the overlay drawn over the map, which consists of an outline field and a route arrow
 * field in each hex. Routes fill the arrows, while radius and area borders fill the outlines and
 * clear what an earlier selection left in both fields. Whether marks are shown is state that
 * outlives a single call, so the fixture forgets it around each test. A recording view catches the
 * kind of mark that the outline routines report.
 */
#include "rules/map/marks/range_marks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "rules/map/derived_state_fixture.h"
#include "support/stand_ins/recording_map_view.h"

using namespace vostrel;
using vostrel::test::DerivedStateTest;
using vostrel::test::RecordingMapView;

namespace {

class RangeMarksTest : public DerivedStateTest {
protected:
  // The scenario is built before the marks are forgotten, and TearDown reverses that order.
  // Without the reset, a test that expects rangeMarksShown to be false could see the marks of the
  // test before it.
  void SetUp() override {
    DerivedStateTest::SetUp();
    forgetRangeMarks();
  }
  void TearDown() override {
    forgetRangeMarks();
    DerivedStateTest::TearDown();
  }

  static int outlinedHexes() {
    return countHexes([](const HexCell& hex) { return hexField(hex, kOverlayOutline) != 0; });
  }
  static int hexesWithArrows() {
    return countHexes([](const HexCell& hex) { return hexField(hex, kRouteArrow) != kNoRouteArrow; });
  }
  static bool outlined(int column, int row) { return hexField(cell(column, row), kOverlayOutline) != 0; }

  // Leftovers of an earlier selection that every outline routine clears.
  static void leaveOldMarks() {
    setHexField(cell(9, 7), kOverlayOutline, 1);
    setHexField(cell(9, 6), kRouteArrow, 12);
  }

  // Tests set rangeMarkKind to -1 before a call, so that a reported kind 0 can be told from no
  // report at all.
  RecordingMapView view_;
};

TEST_F(RangeMarksTest, EachEntrySideAndExitHasItsOwnPiece) {
  // Six entry sides with five exits each give 30 pairs. A set of 30 values with lowest 1 and
  // highest 30 therefore proves that the pieces run from 1 to 30 without a gap or a duplicate.
  std::set<uint16_t> pieces;
  for (int entry = 0; entry < 6; ++entry) {
    EXPECT_EQ(routeArrowPiece(entry, entry), kNoRouteArrow);
    for (int exit = 0; exit < 6; ++exit) {
      if (exit != entry) pieces.insert(routeArrowPiece(entry, exit));
    }
  }
  EXPECT_EQ(pieces.size(), 30u);
  EXPECT_EQ(*pieces.begin(), 1);
  EXPECT_EQ(*pieces.rbegin(), 30);

  // The expected pieces follow entry * 5 + turn code + 1. Entry 3 with exit 2 gives 15 + 2 + 1 =
  // 18; exit 4 lies above the entry side, so its code is 3 and the piece 19. Sides outside 0 to 5
  // give 0.
  struct Case {
    int entry;
    int exit;
    uint16_t piece;
  };
  // The turn code counts the exits below the entry side as they are and those above it one lower.
  for (const Case& c :
       std::vector<Case>{{0, 1, 1}, {0, 5, 5}, {3, 0, 16}, {3, 2, 18}, {3, 4, 19}, {5, 4, 30}, {-1, 2, 0}, {2, 6, 0}}) {
    EXPECT_EQ(routeArrowPiece(c.entry, c.exit), c.piece) << c.entry << " -> " << c.exit;
  }
}

TEST_F(RangeMarksTest, ARouteGetsAPieceOnEveryHexAfterTheStartAndAnEndPiece) {
  // From (2, 4): south-east to (3, 5), north-east (seen partly) to (4, 4), south-east to (5, 5).
  const std::vector<uint8_t> steps = {3, 102, 3, 0, 4};
  // Step 102 is direction 2 with a sighting level of 100 added. The 0 ends the route, so the 4
  // behind it is not drawn.
  drawRouteArrows(steps, 2, 4);
  EXPECT_EQ(hexField(cell(2, 4), kRouteArrow), kNoRouteArrow);
  // Steps count directions from 1 but pieces count sides from 0: north-west is side 5 and
  // north-east side 1, so the piece is 5 * 5 + 1 + 1 = 27.
  EXPECT_EQ(hexField(cell(3, 5), kRouteArrow), 27);  // entered from the north-west, leaves north-east
  EXPECT_EQ(hexField(cell(4, 4), kRouteArrow), 23);  // entered from the south-west, leaves south-east
  EXPECT_EQ(hexField(cell(5, 5), kRouteArrow), kRouteEndPiece);
  EXPECT_EQ(hexesWithArrows(), 3);
  for (const auto& [column, row] : std::vector<std::pair<int, int>>{{3, 5}, {4, 4}, {5, 5}}) {
    EXPECT_EQ(hexField(cell(column, row), kRedraw), 1) << column << "," << row;
  }
  EXPECT_TRUE(rangeMarksShown());
}

TEST_F(RangeMarksTest, ARouteCutShortStopsAtItsLastHexWithoutAnEndPiece) {
  struct Case {
    std::string name;
    std::vector<uint8_t> steps;
  };
  // From (2, 2) north to (2, 1), the play area's first row; the next step goes wrong.
  const std::vector<Case> cases = {{"north out of the play area", {1, 1, 3}},
                                   {"a step with direction 6", {1, 7, 3}},
                                   {"a sighting level without a direction", {1, 200, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh scenario removes the arrows of the case before, which would otherwise be counted
    // again.
    kit::buildSmallScenario();
    drawRouteArrows(c.steps, 2, 2);
    // Only the first case has a valid direction as its second step, so (2, 1) gets a through
    // piece: entered from side 3, left by side 0, 3 * 5 + 0 + 1 = 16. In the other cases no exit
    // side is known and the hex stays bare.
    EXPECT_EQ(hexField(cell(2, 1), kRouteArrow), c.steps[1] == 1 ? 16 : 0);
    EXPECT_EQ(countHexes([](const HexCell& hex) { return hexField(hex, kRouteArrow) == kRouteEndPiece; }), 0);
  }
}

TEST_F(RangeMarksTest, NoRouteDrawsNothing) {
  struct Case {
    std::string name;
    std::vector<uint8_t> steps;
    int column;
    int row;
  };
  const std::vector<Case> cases = {{"no steps", {}, 2, 4},
                                   {"a route that ends at once", {0, 3}, 2, 4},
                                   {"start column 0", {3, 3}, 0, 4},
                                   {"start row 0", {3, 3}, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    drawRouteArrows(c.steps, c.column, c.row);
    EXPECT_EQ(hexesWithArrows(), 0);
    EXPECT_FALSE(rangeMarksShown());
  }
}

TEST_F(RangeMarksTest, ARadiusOutlinesTheHexesWithTerrainAndASideWithinIt) {
  struct Case {
    std::string name;
    int column;
    int row;
    int radius;
    int outlined;
  };
  // A full disc of radius r holds 1 + 3 * r * (r + 1) hexes, which is 7 for radius 1 and 19 for
  // radius 2. Around the corner (1, 1) four of the seven hexes fall outside the play area.
  const std::vector<Case> cases = {{"radius 0", 4, 4, 0, 1},
                                   {"radius 1", 4, 4, 1, 7},
                                   {"radius 2", 4, 4, 2, 19},
                                   {"radius 1 in the play area's corner", 1, 1, 1, 3},
                                   {"a centre off the map", 40, 40, 3, 0},
                                   {"a negative radius", 4, 4, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view_.rangeMarkKind = -1;
    leaveOldMarks();
    markHexesWithinRadius(c.column, c.row, c.radius);
    EXPECT_EQ(outlinedHexes(), c.outlined);
    EXPECT_EQ(hexesWithArrows(), 0);
    EXPECT_EQ(rangeMarksShown(), c.outlined > 0);
    // The kind is reported even when no hex was outlined, whereas rangeMarksShown then answers
    // false.
    EXPECT_EQ(view_.rangeMarkKind, 0);
  }
  markHexesWithinRadius(1, 1, 1);
  EXPECT_TRUE(outlined(1, 1));
  EXPECT_TRUE(outlined(2, 1));
  EXPECT_TRUE(outlined(1, 2));
}

TEST_F(RangeMarksTest, ARadiusLeavesOutHexesWithoutTerrainOrSide) {
  setHexField(cell(4, 4), kTerrain, 0);
  setControl(4, 3, kControlNone);
  // Of the seven hexes in the disc, the centre lacks terrain and its northern neighbour lacks a
  // side, which leaves 5.
  markHexesWithinRadius(4, 4, 1);
  EXPECT_EQ(outlinedHexes(), 5);
  EXPECT_FALSE(outlined(4, 4));
  EXPECT_FALSE(outlined(4, 3));
}

TEST_F(RangeMarksTest, AreaBordersOutlineBothSidesOfEveryBorderInsideThePlayArea) {
  setHexField(cell(4, 4), kAreaNumber, 2);
  // Column 0 lies outside the play area: its border with column 1 is not shown.
  for (int row = 0; row < kit::kSmallMapRows; ++row) setHexField(cell(0, row), kAreaNumber, 5);
  leaveOldMarks();
  markAreaBorders(true);
  // Only (4, 4) has a different area number inside the play area, so the outline covers that hex
  // and its six neighbours.
  EXPECT_EQ(outlinedHexes(), 7);
  EXPECT_TRUE(outlined(4, 4));
  EXPECT_TRUE(outlined(4, 3));
  EXPECT_TRUE(outlined(5, 5));
  EXPECT_EQ(hexesWithArrows(), 0);
  EXPECT_EQ(view_.rangeMarkKind, 3);

  // Without terrain (4, 4) is no longer outlined itself, but its neighbours still border on
  // another area.
  setHexField(cell(4, 4), kTerrain, 0);
  markAreaBorders(true);
  EXPECT_EQ(outlinedHexes(), 6);

  // Switching the borders off clears the outlines without reporting a kind to the view.
  view_.rangeMarkKind = -1;
  markAreaBorders(false);
  EXPECT_EQ(outlinedHexes(), 0);
  EXPECT_FALSE(rangeMarksShown());
  EXPECT_EQ(view_.rangeMarkKind, -1);
}

TEST_F(RangeMarksTest, ClearingTouchesOnlyThePlayArea) {
  // Both hexes lie on the map but outside the play area, so exactly these two marks must survive
  // the clearing.
  setHexField(cell(0, 0), kOverlayOutline, 1);
  setHexField(cell(11, 9), kRouteArrow, 5);
  leaveOldMarks();
  clearOutlineAndArrows();
  EXPECT_EQ(outlinedHexes(), 1);
  EXPECT_EQ(hexesWithArrows(), 1);
}

}  // namespace
