#include "game/panels/stack/hex_stack_panel.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "game/panels/stack/hex_stack_slots.h"
#include "game/panels/panel_refresh_state.h"
#include "game/screen/main_screen_state.h"
#include "gfx/system/display_layout.h"
#include "rules/battles/battle_setup.h"
#include "game/panels/panel_view_fixture.h"

namespace vostrel {
namespace {

constexpr int16_t kUnitsInDataSet = 40;

// A data set of plain units and no graphics: the panel keeps its words and
// answers its hit tests as in a run without pictures.
class HexStackPanelTest : public ::testing::Test {
protected:
  HexStackPanelTest() { reset(); }
  ~HexStackPanelTest() override {
    reset();
    gameDatabase().units.clear();
  }

  static void reset() {
    panelRefreshState() = {};
    hexStackPanelState() = {};
    resetMainScreenState();
    resetBattleState();
    displayLayout = kDisplayLayout1024x768;
    gameDatabase().units.assign(kUnitsInDataSet, UnitRecord{});
  }

  // Shows a stack of these slot units, the moving ones as given.
  static void show(std::array<int16_t, 4> units, std::array<bool, 4> moving = {}, uint8_t selected = 1) {
    StackMoveRecord stack;
    stack.units = units;
    for (size_t slot = 0; slot < units.size(); ++slot) stack.movingUnits[slot] = moving[slot] ? units[slot] : -1;
    stack.selected = selected;
    setPanelStackMove(&stack);
  }
};

struct StackHitCase {
  std::string name;
  int32_t y;
  int16_t unit;
  int16_t moving;
};

// Slots keep their places: with units in slots 0 and 2, slot 2 starts 224
// below the panel's top (113 + 111) and is hit over 110 rows; an empty slot
// answers no unit but is still a slot, the gaps between slots are none.
TEST_F(HexStackPanelTest, HitsTheSlotUnderThePointer) {
  show({7, -1, 9, -1}, {false, false, true, false});
  for (const int32_t layout : {kDisplayLayout1024x768, kDisplayLayout1280x1024}) {
    displayLayout = layout;
    const int32_t top = layout == kDisplayLayout1024x768 ? 280 : 442;
    SCOPED_TRACE(layout);
    const std::vector<StackHitCase> cases = {
        {"above the panel", top - 1, -1, -1},
        {"slot 0 top", top, 7, 0},
        {"slot 0 last row", top + 109, 7, 0},
        {"gap under slot 0", top + 110, -1, -1},
        {"gap's last row", top + 112, -1, -1},
        {"empty slot 1", top + 113, -1, 0},
        {"gap under slot 1", top + 223, -1, -1},
        {"slot 2 top", top + 224, 9, 1},
        {"slot 2 last row", top + 333, 9, 1},
        {"gap under slot 2", top + 334, -1, -1},
        {"empty slot 3", top + 335, -1, 0},
        {"below slot 3", top + 445, -1, -1},
    };
    for (const StackHitCase& testCase : cases) {
      SCOPED_TRACE(testCase.name);
      int16_t moving = 5;
      EXPECT_EQ(stackPanelUnitAt(testCase.y, moving), testCase.unit);
      EXPECT_EQ(moving, testCase.moving);
    }
  }
}

// A unit index the data set does not hold shows as an empty slot.
TEST_F(HexStackPanelTest, AUnitOutsideTheDataSetIsNoUnit) {
  show({kUnitsInDataSet, 3, -1, -1}, {true, false, false, false});
  int16_t moving = 5;
  EXPECT_EQ(stackPanelUnitAt(280, moving), -1);
  EXPECT_EQ(moving, 1);
  int16_t unit = 5;
  EXPECT_EQ(stackPanelSlotUnit(0, unit), 0) << "no draw has counted the units yet";
  EXPECT_EQ(unit, -1);
  EXPECT_EQ(stackPanelSlotUnit(1, unit), 0);
  EXPECT_EQ(unit, 3);
  EXPECT_EQ(stackPanelSlotUnit(4, unit), 0);
  EXPECT_EQ(unit, -1);
}

struct BattleColumnCase {
  std::string name;
  std::array<int16_t, 4> units;
  std::array<int32_t, 4> tops;  // below the column's top, -1 no slot
};

// The battle column is bottom-aligned: n units start (4 - n) x 81 below
// its top and follow each other 81 apart, empty slots skipped.
TEST_F(HexStackPanelTest, TheBattleColumnStacksItsUnitsFromTheBottom) {
  const std::vector<BattleColumnCase> cases = {
      {"one unit", {-1, -1, 4, -1}, {-1, -1, 243, -1}},
      {"two units with a gap", {1, -1, -1, 2}, {162, -1, -1, 243}},
      {"four units", {1, 2, 3, 4}, {0, 81, 162, 243}},
      {"no unit", {-1, -1, -1, -1}, {-1, -1, -1, -1}},
  };
  for (const BattleColumnCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    show(testCase.units);
    const BattleColumnTops tops = battleColumnSlotTops(panelRefreshState().stack.shown, 1000);
    for (size_t slot = 0; slot < tops.size(); ++slot) {
      EXPECT_EQ(tops[slot], testCase.tops[slot] == -1 ? kNoSlotTop : 1000 + testCase.tops[slot]) << slot;
    }
  }
}

struct BattleHitCase {
  std::string name;
  int32_t y;  // below the column's top
  int16_t unit;
  int16_t moving;
  int16_t slot;
};

TEST_F(HexStackPanelTest, HitsTheBattleColumnsFilledSlotsOnly) {
  show({11, -1, 12, -1}, {true, false, false, false});
  for (const int32_t layout : {kDisplayLayout1024x768, kDisplayLayout1280x1024}) {
    displayLayout = layout;
    const int32_t top = layout == kDisplayLayout1024x768 ? 184 : 400;
    SCOPED_TRACE(layout);
    const std::vector<BattleHitCase> cases = {
        {"above the two units", 161, -1, -1, -1},
        {"first unit's top", 162, 11, 1, 0},
        {"first unit's last row", 242, 11, 1, 0},
        {"second unit's top", 243, 12, 0, 2},
        {"second unit's last row", 323, 12, 0, 2},
        {"below the last filled slot", 324, -1, -1, -1},
    };
    for (const BattleHitCase& testCase : cases) {
      SCOPED_TRACE(testCase.name);
      int16_t moving = 5;
      int16_t slot = 5;
      EXPECT_EQ(battleStackPanelUnitAt(top + testCase.y, moving, slot), testCase.unit);
      EXPECT_EQ(moving, testCase.moving);
      EXPECT_EQ(slot, testCase.slot);
    }
  }
  show({-1, -1, -1, -1});
  int16_t moving = 5;
  int16_t slot = 5;
  EXPECT_EQ(battleStackPanelUnitAt(184 + 300, moving, slot), -1) << "a stack without units hits nothing";
  EXPECT_EQ(moving, -1);
  EXPECT_EQ(slot, -1);
}

struct DueCase {
  std::string name;
  void (*change)(StackMoveRecord&);
  bool slotsReset;
  bool statusViewOn;
  bool drawn;
};

// The panel draws only when its slots were reset or what it lists changed
// since the last refresh, and never under the turn status view.
TEST_F(HexStackPanelTest, DrawsWhenWhatItListsChanged) {
  const std::vector<DueCase> cases = {
      {"nothing changed", [](StackMoveRecord&) {}, false, false, false},
      {"slots reset", [](StackMoveRecord&) {}, true, false, true},
      {"only the moving set", [](StackMoveRecord& r) { r.movingUnits[0] = r.units[0]; }, false, false, true},
      {"a unit left", [](StackMoveRecord& r) { r.units[1] = -1; }, false, false, true},
      {"the strong point", [](StackMoveRecord& r) { r.strongPoint = 2; }, false, false, true},
      {"only the hex", [](StackMoveRecord& r) { ++r.startCol; }, false, false, false},
      {"under the turn status view", [](StackMoveRecord& r) { r.units[1] = -1; }, true, true, false},
  };
  for (const DueCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    reset();
    show({5, 6, -1, -1});
    ShownStack& stack = panelRefreshState().stack;
    markShownStackDrawn(stack);
    testCase.change(stack.shown);
    mainScreenState().turnStatusViewOn = testCase.statusViewOn ? 1 : 0;
    EXPECT_EQ(drawHexStackPanel(testCase.slotsReset), testCase.drawn);
    EXPECT_EQ(hexStackPanelState().shownUnitCount, testCase.statusViewOn ? 0 : countStackUnits(stack.shown));
  }
}

// A forced slot draws even when nothing else changed, until the refresh
// marks the stack drawn.
TEST_F(HexStackPanelTest, AForcedSlotDrawsUntilTheStackIsMarkedDrawn) {
  show({5, -1, -1, -1});
  ShownStack& stack = panelRefreshState().stack;
  markShownStackDrawn(stack);
  forceShownSlots(stack);
  EXPECT_EQ(stack.lastDrawn.units, (std::array<int16_t, 4>{-1, -1, -1, -1}));
  EXPECT_TRUE(drawHexStackPanel(false));
  markShownStackDrawn(stack);
  EXPECT_FALSE(drawHexStackPanel(false));
}

struct ShownUnitCase {
  std::string name;
  std::array<int16_t, 4> units;
  std::array<bool, 4> moving;
  uint8_t selected;
  bool slotsReset;
  int16_t shownUnit;
  int16_t shownSlot;
};

// The unit the side panels show is the first one that moves with the
// selection; its slot word is the unit count less 1. A stack whose count
// byte is 0 leaves both words alone unless the slots were reset.
TEST_F(HexStackPanelTest, ShowsTheFirstMovingUnit) {
  const std::vector<ShownUnitCase> cases = {
      {"second unit moves", {3, -1, 8, 9}, {false, false, true, true}, 1, false, 8, 2},
      {"none moves", {3, 4, -1, -1}, {}, 1, false, -1, 1},
      {"no units, slots reset", {-1, -1, -1, -1}, {}, 0, true, -1, -1},
      {"count byte 0 keeps the words", {3, 4, -1, -1}, {true, true, false, false}, 0, false, 30, 3},
  };
  for (const ShownUnitCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    reset();
    hexStackPanelState().shownUnit = 30;
    hexStackPanelState().shownUnitSlot = 3;
    show(testCase.units, testCase.moving, testCase.selected);
    drawHexStackPanel(testCase.slotsReset);
    int16_t slot = 5;
    EXPECT_EQ(shownPanelUnit(slot), testCase.shownUnit);
    EXPECT_EQ(slot, testCase.shownSlot);
  }
}

// The panels drawn on the demo battle's units, over a marked screen work
// picture: a row of the panel is drawn when it holds any pixel that is not
// the colour key, cleared when it holds only the key.
class HexStackPanelDrawingTest : public test::PanelViewTest {
protected:
  enum class Row { kDrawn, kCleared, kUntouched };

  Row rowAt(int32_t x, int32_t y) {
    bool cleared = true;
    bool untouched = true;
    for (int32_t column = x; column < x + 203; ++column) {
      const uint16_t pixel = pixelAt(kScreenWorkPicture, column, y);
      cleared = cleared && pixel == key();
      untouched = untouched && pixel == marker();
    }
    return cleared ? Row::kCleared : untouched ? Row::kUntouched : Row::kDrawn;
  }

  void drawShowing(std::array<int16_t, 4> units) {
    StackMoveRecord stack = stackAt({5, 5}, units);
    setPanelStackMove(&stack);
    paintMarker(kScreenWorkPicture, 800, 150, 224, 618);
    EXPECT_TRUE(drawHexStackPanel(true));
    endPanelDrawing();
  }
};

// Units in slots 0 and 2: slot 0's panel from the top, slot 1's area blank,
// slot 2's panel 224 rows down (113 + 111), the rest of the 480 rows blank.
TEST_F(HexStackPanelDrawingTest, AnEmptySlotKeepsItsPlace) {
  ASSERT_TRUE(view_.ready()) << view_.failure();
  ASSERT_GE(gameDatabase().units.size(), 2U);
  drawShowing({0, -1, 1, -1});
  for (int32_t row = 0; row < 480; ++row) {
    const bool inPanel = row < 109 || (row >= 224 && row < 224 + 109);
    ASSERT_EQ(rowAt(820, 280 + row), inPanel ? Row::kDrawn : Row::kCleared) << "row " << row;
  }
  // The command bar's 29 rows above the panel are rebuilt with it.
  EXPECT_NE(rowAt(820, 280 - 1), Row::kUntouched);
  EXPECT_EQ(rowAt(820, 280 - 30), Row::kUntouched);
  EXPECT_EQ(rowAt(820, 280 + 480), Row::kUntouched);
}

struct BattleColumnDrawCase {
  std::string name;
  std::array<int16_t, 4> units;
  std::vector<int32_t> firstRows;  // of the drawn units, below the column's top
};

// While a battle is set up the stack shows bottom-aligned in the 323 rows of
// the battle column: one unit from row 243, four from rows 0, 81, 162, 243.
TEST_F(HexStackPanelDrawingTest, TheBattleColumnDrawsFromTheBottom) {
  ASSERT_TRUE(view_.ready()) << view_.failure();
  ASSERT_GE(gameDatabase().units.size(), 4U);
  battleState().battlePanelOpen = 1;
  const std::vector<BattleColumnDrawCase> cases = {
      {"one unit", {-1, 2, -1, -1}, {243}},
      {"four units", {0, 1, 2, 3}, {0, 81, 162, 243}},
  };
  for (const BattleColumnDrawCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    drawShowing(testCase.units);
    for (const int32_t first : testCase.firstRows) {
      EXPECT_EQ(rowAt(821, 184 + first), Row::kDrawn) << first;
      if (first > 0) {
        EXPECT_EQ(rowAt(821, 184 + first - 1), Row::kCleared) << first;
      }
    }
    EXPECT_EQ(rowAt(821, 184), testCase.firstRows.front() == 0 ? Row::kDrawn : Row::kCleared);
    EXPECT_EQ(rowAt(821, 184 + 323), Row::kUntouched) << "the column is 323 rows high";
  }
}

}  // namespace
}  // namespace vostrel
