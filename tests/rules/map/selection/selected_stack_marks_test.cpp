#include "rules/map/selection/selected_stack_marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/map/demo_battle_fixture.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/marks/range_marks.h"
#include "rules/map/movement/move_search.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/supply/hq_tracing.h"

namespace vostrel::test {
namespace {

// The 7th Grenadier Division's HQ (unit 1) on the Axis turn, every Axis HQ
// traced to the Westbahn railhead (source 0 on (1, 8)).
constexpr int16_t kGrenadierHq = 1;
constexpr int kRailheadColumn = 1;
constexpr int kRailheadRow = 8;
constexpr int16_t kAlliedRailhead = 2;
constexpr int16_t kGrenadierRegiment = 4;

class SelectedHqMarksTest : public DemoBattleTest {
protected:
  void SetUp() override {
    DemoBattleTest::SetUp();
    traceHqSupply(kSideAxis);
    ASSERT_EQ(hq().supplySourceIndex, 0);
  }

  static UnitRecord& hq() { return gameDatabase().units[kGrenadierHq]; }
  static HexCell& at(int column, int row) { return *hexAt(gameDatabase().hexMap, column, row); }

  static int hexesWith(HexField field) {
    int count = 0;
    for (int column = 0; column < kit::kDemoMapColumns; ++column) {
      for (int row = 0; row < kit::kDemoMapRows; ++row) count += hexField(at(column, row), field) != 0 ? 1 : 0;
    }
    return count;
  }

  // Follows the arrow pieces from the HQ's hex: each hex entered must hold
  // the piece that enters it from the hex before. Ends on the end piece, on
  // a hex without a piece entered from here, or after as many hexes as the
  // map holds. The hexes walked, "(column,row)" each.
  static std::string walkArrowsFromHq() {
    std::string walked;
    int column = hq().column;
    int row = hq().row;
    int exit = -1;
    for (int step = 0; step < kit::kDemoMapColumns * kit::kDemoMapRows; ++step) {
      NeighbourList neighbours;
      listNeighbourHexes(column, row, neighbours);
      int next = -1;
      for (int direction = 0; direction < kHexDirectionCount && next < 0; ++direction) {
        if (exit >= 0 && direction != exit) continue;
        const NeighbourHex& hex = neighbours[static_cast<size_t>(direction)];
        if (hex.column < 0) continue;
        const uint16_t piece = hexField(at(hex.column, hex.row), kRouteArrow);
        const int entry = oppositeDirection(static_cast<HexDirection>(direction));
        if (piece != kNoRouteArrow && (piece == kRouteEndPiece || (piece - 1) / 5 == entry)) next = direction;
      }
      if (next < 0) break;
      const NeighbourHex& hex = neighbours[static_cast<size_t>(next)];
      column = hex.column;
      row = hex.row;
      walked += "(" + std::to_string(column) + "," + std::to_string(row) + ")";
      const uint16_t piece = hexField(at(column, row), kRouteArrow);
      if (piece == kRouteEndPiece) break;
      const int entry = (piece - 1) / 5;
      const int turn = (piece - 1) % 5;
      exit = turn < entry ? turn : turn + 1;
    }
    return walked;
  }
};

TEST_F(SelectedHqMarksTest, AnHqShowsItsBurstReachAndTheArrowsOfItsSupplyLine) {
  selectStackAt(hq().column, hq().row, kGrenadierHq);

  // The reach: the HQ's own hex and its neighbours on its side of the river,
  // nothing across it.
  EXPECT_EQ(view.rangeMarkKind, 1);
  EXPECT_EQ(hexField(at(hq().column, hq().row), kOverlayOutline), 1);
  EXPECT_EQ(hexField(at(hq().column, hq().row - 1), kOverlayOutline), 1);
  EXPECT_EQ(hexField(at(25, 17), kOverlayOutline), 0);
  // The supply zone: the HQ's side of the river back to the railhead.
  EXPECT_EQ(hexField(at(hq().column, hq().row), kSupplyZone), 1);
  EXPECT_EQ(hexField(at(kRailheadColumn, kRailheadRow), kSupplyZone), 1);
  EXPECT_EQ(hexField(at(25, 17), kSupplyZone), 0);
  // The arrows run unbroken from the HQ to the railhead, and nowhere else.
  const std::string walked = walkArrowsFromHq();
  const std::string railhead = "(" + std::to_string(kRailheadColumn) + "," + std::to_string(kRailheadRow) + ")";
  ASSERT_GE(walked.size(), railhead.size());
  EXPECT_EQ(walked.substr(walked.size() - railhead.size()), railhead) << walked;
  EXPECT_EQ(hexField(at(hq().column, hq().row), kRouteArrow), kNoRouteArrow);
  EXPECT_EQ(hexesWith(kRouteArrow), std::count(walked.begin(), walked.end(), '('));
  EXPECT_TRUE(rangeMarksShown());
}

TEST_F(SelectedHqMarksTest, AnHqWithoutAUsableSourceShowsItsReachButNoLine) {
  struct Case {
    std::string name;
    uint8_t source;
  };
  const std::vector<Case> cases = {{"no source", kNoSupplySource}, {"the enemy's railhead", kAlliedRailhead}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    clearSelection(false, true);
    hq().supplySourceIndex = test.source;

    selectStackAt(hq().column, hq().row, kGrenadierHq);

    EXPECT_EQ(hexField(at(hq().column, hq().row), kOverlayOutline), 1);
    EXPECT_EQ(hexesWith(kRouteArrow), 0);
    // The zone is still the HQ's own: the railhead it could trace to lies in it.
    EXPECT_EQ(hexField(at(kRailheadColumn, kRailheadRow), kSupplyZone), 1);
  }
}

TEST_F(SelectedHqMarksTest, DeselectingOrSelectingAnotherStackClearsTheHqsMarks) {
  struct Case {
    std::string name;
    void (*change)();
  };
  const std::vector<Case> cases = {
      {"deselected", [] { clearSelection(false, false); }},
      {"a regiment selected", [] { selectStackAt(18, 13, kGrenadierRegiment); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    selectStackAt(hq().column, hq().row, kGrenadierHq);
    ASSERT_GT(hexesWith(kOverlayOutline), 0);
    ASSERT_GT(hexesWith(kRouteArrow), 0);

    test.change();

    EXPECT_EQ(hexesWith(kOverlayOutline), 0);
    EXPECT_EQ(hexesWith(kRouteArrow), 0);
  }
}

}  // namespace
}  // namespace vostrel::test
