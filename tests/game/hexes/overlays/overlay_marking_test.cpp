/*
 * The tests check which hexes an overlay marks, not how they are painted. The first fixture calls
 * markHexesInRange on a map with gaps in its terrain and control. The second builds a small battle
 * in which records that qualify stand beside ones that narrowly don't, then starts the overlays by
 * mode number. Marks are read back from word 22 as a sorted set and compared whole, so surplus
 * marks fail too. The overlay and panel state is global and is reset after each test.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "data/game_database.h"
#include "game/hexes/overlays/hex_overlays.h"
#include "game/hexes/overlays/overlay_hexes.h"
#include "game/panels/panel_refresh_state.h"
#include "game/panels/redraw_requests.h"
#include "rules/map/geometry/hex_geometry.h"
#include "support/games/small_map_builder.h"

namespace vostrel {
namespace {

// The defaulted comparison gives std::set its order and the tests their equality. Since `second`
// takes part in it, the same hex with and without the second mark counts as two different entries.
struct Mark {
  int column;
  int row;
  bool second;  // word 22 bit 15 as well as bit 1
  auto operator<=>(const Mark&) const = default;
};
using Marks = std::set<Mark>;

// The overlay marks on the map; a second mark without the first is reported
// with a negative column so that it shows in a failure.
Marks marksOnMap() {
  Marks marks;
  const HexMap& map = gameDatabase().hexMap;
  for (size_t column = 0; column < map.size(); ++column) {
    for (size_t row = 0; row < map[column].size(); ++row) {
      const HexCell& cell = map[column][row];
      const bool first = (cell.words[22] & 0x2) != 0;
      const bool second = (cell.words[22] & 0x8000) != 0;
      // The extra -1 keeps column 0 recognisable: it is reported as -1 and column 3 as -4, whereas
      // a plain minus would leave 0 unchanged.
      if (first || second) marks.insert({first ? int(column) : -int(column) - 1, int(row), second});
    }
  }
  return marks;
}

// The hexes of an 8 x 8 map within `radius` of a hex, every hex having
// terrain and a side.
Marks within(int column, int row, int radius, bool second) {
  // Measures all 64 hexes against the centre, so a range reaching over the edge is cut off by the
  // loop bounds. It doesn't look at the map, and radius 0 gives the centre alone.
  Marks marks;
  for (int each = 0; each < 8; ++each) {
    for (int eachRow = 0; eachRow < 8; ++eachRow) {
      if (hexDistance(int16_t(column), int16_t(row), int16_t(each), int16_t(eachRow)) <= radius) {
        marks.insert({each, eachRow, second});
      }
    }
  }
  return marks;
}

class OverlayMarkingTest : public ::testing::Test {
protected:
  void TearDown() override {
    hexOverlayState() = {};
    panelRefreshState() = PanelRefreshState{};
  }
  static HexCell& cell(int column, int row) { return *hexAt(gameDatabase().hexMap, column, row); }
};

TEST_F(OverlayMarkingTest, RangeMarksStayInsideTheScenarioAreaOnHexesWithTerrainAndASide) {
  test::SmallMapLayout layout;
  layout.columns = 6;
  layout.rows = 6;
  layout.playArea = {1, 5, 1, 5};  // columns and rows 1 to 4
  // The string is the row and the character the column: the x in the third string is hex (3, 2),
  // and "220111" gives (0, 3) and (1, 3) to side 2 and (2, 3) to nobody.
  layout.terrainRows = {"......", "......", "...x..", "......", "......", "......"};
  layout.controlRows = {"111111", "111111", "111111", "220111", "111111", "111111"};
  test::buildSmallMap(layout);

  markHexesInRange(2, 2, 2, true);
  struct Case {
    const char* name;
    int column;
    int row;
    bool marked;
  };
  // The hexes without terrain and without a holder both touch the centre, so distance can't be
  // what leaves them unmarked. Control by the other side doesn't prevent a mark.
  for (const Case& c : {Case{"the centre", 2, 2, true}, Case{"two hexes off", 2, 4, true},
                        Case{"the other side's hex", 1, 3, true}, Case{"left of the area", 0, 2, false},
                        Case{"below the area", 2, 5, false}, Case{"no terrain", 3, 2, false},
                        Case{"held by nobody", 2, 3, false}, Case{"three hexes off", 4, 4, false}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(hexField(cell(c.column, c.row), kInfoOverlayPainted), c.marked ? 1 : 0);
    EXPECT_EQ(hexField(cell(c.column, c.row), kOverlayAttackMark), c.marked ? 1 : 0);
  }

  // Marks add up from call to call, so the first range has to go before the whole map is compared.
  // Radius 0 then marks just the centre, here the last column and row inside the area.
  clearOverlayHexMarks();
  markHexesInRange(4, 4, 0, false);
  EXPECT_EQ(marksOnMap(), (Marks{{4, 4, false}}));
}

// Side 1 to move on an 8 x 8 map, all of it in play and held by side 1.
class OverlayStartTest : public OverlayMarkingTest {
protected:
  void SetUp() override {
    test::SmallMapLayout layout;
    layout.units = {
        {.side = 1, .unitType = kUnitTypeCombat, .column = 1, .row = 1},   // 0 ready to attack
        {.side = 1, .unitType = kUnitTypeCombat, .column = 2, .row = 2},   // 1 ready
        {.side = 2, .unitType = kUnitTypeCombat, .column = 6, .row = 6},   // 2 the other side's
        {.side = 1, .unitType = kUnitTypeSupport, .column = 4, .row = 4},  // 3 anti-air, supplied
        {.side = 1, .unitType = kUnitTypeCombat, .column = 3, .row = 6},   // 4 withdrawn
        {.side = 1, .unitType = kUnitTypeCombat, .column = 6, .row = 1},   // 5 still arriving
        {.side = 1, .unitType = kUnitTypeSupport, .column = 1, .row = 4},  // 6 anti-air, unsupplied
        {.side = 1, .unitType = kUnitTypeSupport, .column = 0, .row = 5},  // 7 off the map (column 0)
    };
    test::buildSmallMap(layout);
    gameState().sideToMove = 1;
    gameState().turn = 1;
    gameState().lastTurn = 5;
    std::vector<UnitRecord>& units = gameDatabase().units;
    // Readiness is given to all units, even those that must not be marked, so that side, type,
    // withdrawal or arrival has to rule them out. Unit 1 then drops to 1, which is not enough to
    // attack.
    for (UnitRecord& unit : units) unit.canAct = 2;
    units[1].canAct = 1;
    // Three units have the anti-air action, but one lacks supply and another stands in column 0,
    // which leaves unit 3 as the source of unit cover.
    units[3].supportAction = units[6].supportAction = units[7].supportAction = 2;
    units[3].suppliedThisTurn = units[7].suppliedThisTurn = 1;
    units[6].suppliedThisTurn = 0;
    units[6].carriedSupply = 0;
    units[4].withdrawn = 1;
    units[5].arrivalTurn = 2;
    gameDatabase().countries[0].aaRadius = 1;

    ObjectiveRecord defending;  // gives anti-air cover to side 1 one hex around
    defending.column = 6;
    defending.row = 3;
    defending.aaDefenseSide = 1;
    defending.aaRange = 1;
    defending.aaActive = 1;
    ObjectiveRecord scoring;  // points for the Axis on turns 1 to 5
    scoring.column = 5;
    scoring.row = 2;
    // The schedule's first index picks first turn, last turn or points, the second picks the
    // window. Window 0 therefore gives 1 point a turn from turn 1 to 5.
    scoring.axisSchedule[0] = {1, 0, 0};
    scoring.axisSchedule[1] = {5, 0, 0};
    scoring.axisSchedule[2] = {1, 0, 0};
    ObjectiveRecord spent = scoring;  // its points ran out before this turn
    spent.column = 3;
    spent.row = 3;
    // With 0 as its last turn the window ended before turn 1, so this objective must stay
    // unmarked.
    spent.axisSchedule[1] = {0, 0, 0};
    gameDatabase().objectives = {defending, scoring, spent};

    BridgeRecord locked;
    locked.endColumn = 2;
    locked.endRow = 5;
    locked.endColumn2 = 2;
    locked.endRow2 = 6;
    locked.locked = 1;
    BridgeRecord plain = locked;
    plain.endColumn = 5;
    plain.endRow = 5;
    plain.endColumn2 = 5;
    plain.endRow2 = 6;
    plain.locked = 0;
    BridgeRecord unplaced = plain;  // no first end
    // A first end in column 0 rules out the whole bridge: its second end (4, 1) is a valid hex,
    // yet it is not expected among the marks.
    unplaced.endColumn = 0;
    unplaced.endColumn2 = 4;
    unplaced.endRow2 = 1;
    gameDatabase().bridges = {locked, plain, unplaced};

    // Rail and the three road kinds lie on separate hexes, so mixing up railways and roads, or
    // missing one kind of road, changes the result.
    setHexField(cell(5, 5), kRailroad, 1);
    setHexField(cell(7, 7), kRailroad, 1);
    setHexField(cell(6, 2), kMajorRoad, 1);
    setHexField(cell(1, 6), kMinorRoad, 1);
    setHexField(cell(3, 0), kLesserRoad, 1);
  }
};

TEST_F(OverlayStartTest, EachOverlayMarksItsHexesAndAsksForTheWholeMap) {
  // Cover from the unit gives the first mark and cover from the objective both. For a hex reached
  // by both the plain entry is erased first, as the set would otherwise keep two entries for it.
  Marks supportRange = within(4, 4, 1, false);
  for (const Mark& mark : within(6, 3, 1, true)) {
    supportRange.erase({mark.column, mark.row, false});
    supportRange.insert(mark);
  }
  // Units 0, 1, 3 and 6. Supply and readiness don't matter here, but the withdrawn unit, the one
  // arriving on turn 2 and the one in column 0 are left out.
  const Marks ownUnits = {{1, 1, false}, {2, 2, false}, {4, 4, false}, {1, 4, false}};
  struct Case {
    const char* name;
    int16_t mode;
    Marks marks;
  };
  const std::vector<Case> cases = {
      {"support range: supplied anti-air units and defending objectives", 1, supportRange},
      {"stack defence: the side's units in play", 2, ownUnits},
      {"attack strength: combat units ready to attack", 3, {{1, 1, false}}},
      {"combat stacks: the side's units in play", 4, ownUnits},
      {"objective points: objectives with points to come", 5, {{5, 2, false}}},
      {"railways", 9, {{5, 5, false}, {7, 7, false}}},
      {"roads of the three kinds", 10, {{6, 2, false}, {1, 6, false}, {3, 0, false}}},
      {"bridges: both ends, a locked bridge's twice marked", 11,
       {{2, 5, true}, {2, 6, true}, {5, 5, false}, {5, 6, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearOverlayHexMarks();
    panelRefreshState() = PanelRefreshState{};
    startHexOverlay(c.mode);
    EXPECT_EQ(marksOnMap(), c.marks);
    EXPECT_EQ(hexOverlayState().mode, c.mode);
    EXPECT_TRUE(isHexOverlayOn());
    EXPECT_EQ(pendingRedrawRequest(13), 2);
  }
}

TEST_F(OverlayStartTest, ClosingAnOverlayClearsItsMarksAndAsksForTheWholeMapOnlyWhenItWasOn) {
  startHexOverlay(1);
  panelRefreshState() = PanelRefreshState{};
  closeHexOverlay();
  EXPECT_FALSE(isHexOverlayOn());
  EXPECT_TRUE(marksOnMap().empty());
  EXPECT_EQ(pendingRedrawRequest(13), 2);

  panelRefreshState() = PanelRefreshState{};
  // The overlay is already off, so a second close must do nothing: the mark set by hand stays and
  // no redraw is asked for.
  setHexField(cell(3, 3), kInfoOverlayPainted, 1);
  closeHexOverlay();
  EXPECT_EQ(pendingRedrawRequest(13), 0);
  EXPECT_EQ(marksOnMap(), (Marks{{3, 3, false}}));
}

}  // namespace
}  // namespace vostrel
