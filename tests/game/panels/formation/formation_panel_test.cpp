/*
 * Checks the formation panel in two groups. The first calls the functions behind its texts, turn
 * states and unit counts on small records, with no graphics. The second draws the panel for a
 * headquarters, reads pixels back and presses its counters to walk between a headquarters and its
 * superior. Drawing comes before a press, because it stores in the panel state which units the two
 * counters stand for.
 */
#include "game/panels/formation/formation_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_database.h"
#include "game/panels/formation/formation_area_lookup.h"
#include "game/panels/formation/formation_panel_parts.h"
#include "game/panels/panel_view_fixture.h"
#include "game/screen/main_screen_places.h"
#include "rules/map/selection/selected_stack.h"

namespace vostrel {
namespace {

// Needs no view. The tests write to the game's global records, which TearDown puts back.
class FormationPanelTextTest : public ::testing::Test {
protected:
  void TearDown() override { resetGameGlobals(); }
};

TEST_F(FormationPanelTextTest, AnAreasTurnsAndUnitsOnTheMap) {
  struct Case {
    uint8_t first;
    uint8_t last;
    int16_t onMap;
    std::string text;
  };
  // A turn of 0 means no limit on that side, so 5 and 0 read as "From Turn 5", and 0 and 0 leave
  // just a dash. A count of zero is written as "none".
  const std::vector<Case> cases = {
      {5, 9, 3, "Turns 5 to 9 (3 on map)"},
      {5, 0, 1, "From Turn 5 (1 on map)"},
      {0, 9, 2, "Till Turn 9 (2 on map)"},
      {0, 0, 0, "- (none on map)"},
  };
  for (const Case& c : cases) {
    FormationAreaRecord area;
    area.startTurn = c.first;
    area.stopTurn = c.last;
    EXPECT_EQ(areaTurnText(area, c.onMap), c.text);
  }
}

TEST_F(FormationPanelTextTest, AGroupsRadiusTakesThePluralOnlyAboveOneHex) {
  EXPECT_EQ(groupRangeText(1, 20), " 1 Hex  +20%");
  EXPECT_EQ(groupRangeText(2, 0), " 2 Hexes  +0%");
}

TEST_F(FormationPanelTextTest, AnAreasTurnStateAgainstTheCurrentTurn) {
  gameState().turn = 5;
  struct Case {
    const char* name;
    uint8_t first;
    uint8_t last;
    int16_t state;
  };
  // State 0 is open, 1 is over and 2 is not yet begun. Both limits belong to the area's time: on
  // turn 5 an area ending on 5 is still open, while one ending on 4 is over. With 6 and 4 both
  // conditions hold, and over is the answer.
  const std::vector<Case> cases = {
      {"open", 0, 0, 0},         {"ends this turn", 0, 5, 0},        {"ended", 0, 4, 1},
      {"begins this turn", 5, 0, 0}, {"begins later", 6, 0, 2},       {"over wins over not yet", 6, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FormationAreaRecord area;
    area.startTurn = c.first;
    area.stopTurn = c.last;
    gameGlobals().formationAreas = {area};
    EXPECT_EQ(formationAreaTurnState(0), c.state);
  }
  // An index outside the list, below or above, answers 0 just as an open area does.
  EXPECT_EQ(formationAreaTurnState(-1), 0);
  EXPECT_EQ(formationAreaTurnState(1), 0);  // names no area
}

TEST_F(FormationPanelTextTest, OnlyUnitsStandingOnTheMapAndPresentCount) {
  // All six units start out countable. Units 1 to 4 then each lose one condition, which leaves
  // units 0 and 5.
  gameDatabase().units.assign(6, UnitRecord{});
  for (UnitRecord& unit : gameDatabase().units) {
    unit.column = 3;
    unit.row = 4;
    unit.onMap = 1;
  }
  gameDatabase().units[1].withdrawn = 1;
  gameDatabase().units[2].arrivalTurn = 4;
  gameDatabase().units[3].column = 0;
  gameDatabase().units[4].onMap = 0;
  FormationRecord formation;
  // Empty slots hold -1 and may lie between used ones. Unit 5 is found only if the count goes on
  // past the gaps in the first row and into row 7, and the 99 must be skipped without reading past
  // the unit list.
  formation.entrySlots[0] = {0, 1, 2, -1, -1, -1, -1, -1, -1, -1, -1, 3};
  formation.entrySlots[7][5] = 4;
  formation.entrySlots[7][6] = 5;
  formation.entrySlots[7][7] = 99;  // no such unit
  gameDatabase().formations = {formation};
  EXPECT_EQ(countFormationUnitsOnMap(0), 2);
  EXPECT_EQ(countFormationUnitsOnMap(1), 0);
}

// The demo battle with a headquarters of its own: unit `hq` leads formation
// 0, whose superior formation 1 is led by unit `superiorHq`. The panel's
// background and slot faces are painted in plain colours.
class FormationPanelViewTest : public test::PanelViewTest {
protected:
  // The picture that holds the panel's background and the slot faces.
  static constexpr int32_t kSheet = 48;

  // The panel state and the selection are global, so both are reset before and after a test.
  FormationPanelViewTest() {
    formationPanelState() = {};
    resetSelectedStack();
  }
  ~FormationPanelViewTest() override {
    formationPanelState() = {};
    resetSelectedStack();
  }

  void SetUp() override {
    ASSERT_TRUE(view_.ready()) << view_.failure();
    // This runs first because the records below are built from the two units found. The superior
    // is looked for only once the headquarters is known, so checking it alone covers both.
    findUnitsInTwoHexes();
    ASSERT_NE(superiorHq_, -1);
    FormationRecord own;
    own.hqUnit = hq_;
    // Names the second entry of the list assigned below, so the order of the two formations there
    // matters.
    own.superiorIndex = 1;
    own.side = unit(hq_).side;
    FormationRecord superior;
    superior.hqUnit = superiorHq_;
    gameDatabase().formations = {own, superior};
    unit(hq_).unitType = kUnitTypeHeadquarters;
    unit(hq_).formationIndex = 0;
    unit(superiorHq_).unitType = kUnitTypeHeadquarters;
    unit(superiorHq_).formationIndex = 1;
    FormationAreaRecord area;
    area.stopTurn = 9;
    gameGlobals().formationAreas = {area};
    gameDatabase().formations[0].areaIndexes[0] = 0;

    // Held to the end of SetUp, as the sheet is painted under the display lock.
    const DisplayLock lock(&graphics());
    // The panel's background, 203 by 73 pixels at (1, 441). The next fill gives the slot faces the
    // marker colour, so one pixel tells whether a face was drawn.
    graphics().qvgsFillRect(kSheet, colour(0x30, 0xA0, 0x60), 1, 441, 203, 73, 0);
    graphics().qvgsFillRect(kSheet, marker(), 496, 206, 25, 200, 0);
  }

  // The index must name a unit in the list. The cast would turn -1 into a huge position, which is
  // not checked.
  static UnitRecord& unit(int16_t index) { return gameDatabase().units[static_cast<size_t>(index)]; }

  // Two units of the map that stand in different hexes.
  void findUnitsInTwoHexes() {
    // The first unit standing on the map becomes the headquarters and the next one in a different
    // hex its superior. If there is no such pair, the superior stays -1 and SetUp fails.
    const std::vector<UnitRecord>& units = gameDatabase().units;
    for (size_t index = 0; index < units.size(); ++index) {
      const UnitRecord& candidate = units[index];
      if (candidate.column == 0 || candidate.row == 0 || candidate.onMap == 0) continue;
      if (hq_ == -1) {
        hq_ = static_cast<int16_t>(index);
      } else if (candidate.column != unit(hq_).column || candidate.row != unit(hq_).row) {
        superiorHq_ = static_cast<int16_t>(index);
        return;
      }
    }
  }

  // Makes the unit the one the hex stack panel shows, which is where the formation panel takes its
  // subject from.
  void show(int16_t shownUnit) {
    hexStackPanelState().shownUnit = shownUnit;
    hexStackPanelState().shownUnitSlot = 0;
    drawFormationPanel();
  }

  // The panel as copied onto the screen background, relative to its origin.
  uint16_t panelAt(int32_t x, int32_t y) {
    const ScreenPlace origin = formationPanelOrigin();
    return pixelAt(kScreenBackgroundPicture, origin.x + x, origin.y + y);
  }
  // Whether anything but the background shows left of the counters.
  bool drawnOverBackground() {
    for (int32_t y = 0; y < 73; ++y) {
      for (int32_t x = 0; x < 160; ++x) {
        if (panelAt(x, y) != colour(0x30, 0xA0, 0x60)) return true;
      }
    }
    return false;
  }

  // Sends a left press straight to the panel's handler, with the position counted from the panel's
  // corner and turned into screen coordinates here.
  void press(int32_t x, int32_t y) {
    const ScreenPlace origin = formationPanelOrigin();
    InputEvent event;
    event.type = kEventLeftDown;
    event.x = origin.x + x;
    event.y = origin.y + y;
    formationPanelPointerEvent(event);
  }

  int16_t hq_ = -1;
  int16_t superiorHq_ = -1;
};

TEST_F(FormationPanelViewTest, AHeadquartersWithoutACurrentAreaSlotShowsNoSlotsOrTexts) {
  struct Case {
    const char* name;
    uint8_t currentSlot;
    bool slotShown;
  };
  // Slot number 100 stands for no current slot, while 0 is a real slot and must be drawn.
  const std::vector<Case> cases = {{"no current slot", 100, false}, {"slot 0 current", 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this reset the slot stored for one case could pass for the result of the next.
    formationPanelState() = {};
    gameDatabase().formations[0].currentAreaSlot = c.currentSlot;
    show(hq_);
    EXPECT_EQ(panelAt(5, 45) == marker(), c.slotShown);
    // The opposite corner of the face, which is 25 pixels wide and 24 high, so both checks
    // together show that it is drawn in full size.
    EXPECT_EQ(panelAt(5 + 24, 45 + 23) == marker(), c.slotShown);
    EXPECT_EQ(drawnOverBackground(), c.slotShown);
    EXPECT_EQ(formationPanelState().panelAreaSlot, c.slotShown ? 0 : 100);
  }
}

TEST_F(FormationPanelViewTest, UpperCounterThenLowerCounterReturnsToTheUnitLookedAt) {
  // Up from the headquarters to its superior.
  show(hq_);
  EXPECT_EQ(formationPanelState().panelUpperHq, superiorHq_);
  press(180, 20);
  EXPECT_TRUE(isUnitSelected(superiorHq_));
  EXPECT_FALSE(isUnitSelected(hq_));
  // The superior's formation remembers the unit the walk came from. Drawing the superior's panel
  // reads it back as the member for the lower counter.
  EXPECT_EQ(gameDatabase().formations[1].stateWord, hq_);

  // The superior's panel leads back down to where the walk came from.
  show(superiorHq_);
  EXPECT_EQ(formationPanelState().panelMemberUnit, hq_);
  press(180, 50);
  EXPECT_TRUE(isUnitSelected(hq_));
  EXPECT_FALSE(isUnitSelected(superiorHq_));
}

TEST_F(FormationPanelViewTest, TheLowerCounterDoesNothingWithoutARememberedMember) {
  show(superiorHq_);
  EXPECT_EQ(formationPanelState().panelMemberUnit, -1);
  press(180, 50);
  // The selection was emptied when the fixture was built, so any selected unit would have to come
  // from this press.
  EXPECT_EQ(selectedStack().selected, 0);
}

}  // namespace
}  // namespace vostrel
