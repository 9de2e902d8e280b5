/*
 * Covers three helpers for hexside marks and objectives: finding the picture cell for a bridge
 * mark, clearing the marks, and telling whose flag belongs on an area objective. They read shared
 * state, namely the selected stack, the map and the formation picked in the panel, which the tests
 * fill in directly. Selection state is reset afterwards so that it does not reach the next test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/game_database.h"
#include "game/panels/formation/formation_area_lookup.h"
#include "game/panels/command_bar/hexside_marks.h"
#include "rules/map/selection/selected_stack.h"
#include "support/games/small_map_builder.h"

namespace vostrel {
namespace {

class HexsideMarksTest : public ::testing::Test {
protected:
  void SetUp() override {
    test::SmallMapLayout layout;
    layout.columns = 6;
    layout.rows = 6;
    // The upper bounds are exclusive: columns and rows 1 to 4 belong to the area, while (5, 5) is
    // on the 6 by 6 map but outside it.
    layout.playArea = {1, 5, 1, 5};
    test::buildSmallMap(layout);
    resetSelectedStack();
  }
  void TearDown() override {
    resetSelectedStack();
    resetPanelFormationSelection();
  }

  HexCell& cell(int column, int row) { return *hexAt(gameDatabase().hexMap, column, row); }
};

TEST_F(HexsideMarksTest, MarksNameTheirCellAndThePictureThatHoldsIt) {
  // The selected stack stands at (2, 2); (2, 3) is its neighbour to the south,
  // so from (2, 3) the stack lies to the north.
  selectedStack().startCol = 2;
  selectedStack().startRow = 2;
  struct Case {
    const char* name;
    int16_t column;
    int16_t row;
    int16_t mark;
    int32_t picture;
    int16_t x;
    int16_t y;
  };
  // Picture 19 is cut into cells of 38 by 32, 16 to a row: column 13 of row 4 is cell 4 * 16 + 13
  // = 77, and column 14 of row 3 is cell 62. Only a pontoon next to the stack uses it.
  const std::vector<Case> cases = {
      {"blow", 2, 3, 1, 13, 657, 1},
      {"repair", 2, 3, 2, 13, 696, 1},
      {"pontoon toward the stack in the north", 2, 3, 3, 19, 13 * 38, 4 * 32},  // cell 77
      {"pontoon toward the stack in the south-west", 3, 2, 3, 19, 14 * 38, 3 * 32},  // cell 62
      {"pontoon away from the stack", 4, 4, 3, 13, 735, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int16_t x = c.column;
    int16_t y = c.row;
    // The coordinates go in as a hex and come back as a position in the picture, hence the fresh
    // copies for every case.
    EXPECT_EQ(bridgeActionMarkerCell(x, y, c.mark), c.picture);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
  }
  // A stack's hex that no side holds gives the plain pontoon face.
  setHexField(cell(2, 2), kControl, 0);
  // The first pontoon case asked about this same hex and got picture 19, so the control of the
  // stack's hex makes the difference.
  int16_t x = 2;
  int16_t y = 3;
  EXPECT_EQ(bridgeActionMarkerCell(x, y, 3), 13);
  EXPECT_EQ(x, 735);
}

TEST_F(HexsideMarksTest, ClearingReachesTheScenarioAreaOnlyAndMarksTheHexesForRedraw) {
  EXPECT_FALSE(clearHexsideMarks());
  setHexField(cell(2, 2), kBridgeActionMark, 3);
  setHexField(cell(4, 1), kBridgeActionMark, 1);
  setHexField(cell(5, 5), kBridgeActionMark, 2);  // outside the area
  EXPECT_TRUE(clearHexsideMarks());
  for (const auto& [column, row] : std::vector<std::pair<int, int>>{{2, 2}, {4, 1}}) {
    EXPECT_EQ(hexField(cell(column, row), kBridgeActionMark), 0);
    EXPECT_EQ(hexField(cell(column, row), kRedraw), 1);
  }
  // The mark outside the area stays, yet the next call returns false: the result speaks only for
  // marks inside the area.
  EXPECT_EQ(hexField(cell(5, 5), kBridgeActionMark), 2);
  EXPECT_EQ(hexField(cell(5, 5), kRedraw), 0);
  EXPECT_FALSE(clearHexsideMarks());
}

TEST_F(HexsideMarksTest, AnAreaObjectiveNamesTheSideWhoseFlagMarksIt) {
  std::vector<ObjectiveRecord>& objectives = gameDatabase().objectives;
  objectives.resize(3);
  objectives[0].column = 2;  // to take
  objectives[0].row = 2;
  objectives[1].column = 3;  // to hold
  objectives[1].row = 4;
  objectives[2].column = 4;  // of another slot's area
  objectives[2].row = 4;
  FormationAreaRecord picked;
  // Entries are indexes into the objectives, with -1 for an empty one. The 77 lies beyond the
  // three records and must be passed over.
  picked.enemyObjectives = {-1, 0, -1};
  picked.friendlyObjectives = {1, -1, 77};
  FormationAreaRecord other;
  other.enemyObjectives = {2, -1, -1};
  other.friendlyObjectives = {-1, -1, -1};
  gameGlobals().formationAreas = {picked, other};
  std::vector<FormationRecord>& formations = gameDatabase().formations;
  formations.resize(1);
  // Slots lead to areas by index: slot 2 gives area 0, slot 1 gives area 1, and slot 0 has none.
  formations[0].areaIndexes = {-1, 1, 0, -1, -1, -1};
  FormationPanelState& panel = formationPanelState();
  panel.panelFormation = 0;

  struct Case {
    const char* name;
    uint8_t side;
    int16_t slot;
    int16_t column;
    int16_t row;
    bool found;
    int16_t kind;
  };
  // An objective to take names the opposing side, so side 1 yields 2 and side 2 yields 1; one to
  // hold names the formation's own side. A kind still at -9 shows that a failed lookup leaves the
  // argument alone. Slot 6 is one past the last slot.
  const std::vector<Case> cases = {
      {"to take, side 1", 1, 2, 2, 2, true, 2},  {"to take, side 2", 2, 2, 2, 2, true, 1},
      {"to hold, side 2", 2, 2, 3, 4, true, 2},  {"no objective", 1, 2, 1, 1, false, -9},
      {"other slot", 1, 1, 4, 4, true, 2},       {"no slot picked", 1, 100, 2, 2, false, -9},
      {"slot without an area", 1, 0, 2, 2, false, -9}, {"slot out of range", 1, 6, 2, 2, false, -9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    formations[0].side = c.side;
    panel.panelAreaSlot = c.slot;
    int16_t kind = -9;
    EXPECT_EQ(isAreaObjectiveHex(c.column, c.row, kind), c.found);
    EXPECT_EQ(kind, c.kind);
  }
  resetPanelFormationSelection();
  int16_t kind = -9;
  EXPECT_FALSE(isAreaObjectiveHex(2, 2, kind));
}

}  // namespace
}  // namespace vostrel
