/*
 * Drives the unit information screen by calling its open, button, list, tab and toggle handlers,
 * then checks the state they leave, the state of the buttons, the screens requested and pixels of
 * work picture 12. The tests shape each situation by editing the shared game database. Edits that
 * decide which formations, tabs or naval units exist come before openUnitInfoScreen, and clicks
 * come after it. Where a unit is changed while the screen is open, a fresh click follows, so that
 * its status is worked out again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "../screen/control_places.h"
#include "game/counters/sheet_drawing.h"
#include "game/info/unit_info_screen_parts.h"
#include "game/panels/unit_info/unit_info_panel.h"
#include "game/screen/main_screen_state.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"
#include "ui/screen/command_areas.h"
#include "ui/screen/screen_dispatch.h"
#include "unit_info_screen_fixture.h"

namespace vostrel::test {
namespace {

constexpr int16_t kNext = 312;
constexpr int16_t kPrevious = 313;
constexpr int16_t kFindUnit = 314;

TEST(UnitInfoScreenLayoutTest, TheScreenStandsInTheMiddleOfTheLargerDisplay) {
  // Each row holds a control id, its corner in the first layout, its corner in the second, then
  // width and height. The second corner is the first moved 128 right and 128 down: 981, 3 becomes
  // 1109, 131.
  const std::vector<ControlPlace> places = {
      {4, 981, 3, 1109, 131, 16, 14},       {3, 1001, 3, 1129, 131, 16, 14},    {439, 1, 85, 129, 213, 670, 674},
      {440, 758, 262, 886, 390, 166, 32},   {441, 684, 580, 812, 708, 320, 135}, {311, 798, 35, 926, 163, 226, 44},
      {312, 798, 96, 926, 224, 226, 44},    {313, 798, 142, 926, 270, 226, 44},  {314, 798, 203, 926, 331, 226, 44},
  };
  expectControlPlacesInBothLayouts(
      places, [] { openUnitInfoScreen(); }, isUnitInfoScreenCurrent, false);
}

TEST_F(UnitInfoScreenTest, ANationWithoutFormationsHasNoScreenAndNoTab) {
  // Ostrelia's one formation passes to Varnia with its headquarters.
  for (FormationRecord& formation : gameDatabase().formations) {
    if (formation.country != kOstrelia) continue;
    formation.country = kVarnia;
    // The headquarters changes country together with its formation, so the two records keep
    // agreeing.
    unit(formation.hqUnit).country = kVarnia;
  }
  gameState().currentCountry = kOstrelia;
  openUnitInfoScreen();
  EXPECT_FALSE(isUnitInfoScreenCurrent());
  // Instead of opening, the screen asks for 102, the map that Resume also goes back to.
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{102});
  EXPECT_FALSE(isUnitInfoScreenAvailable());

  gameState().currentCountry = kVarnia;
  EXPECT_TRUE(isUnitInfoScreenAvailable());
  openUnitInfoScreen();
  ASSERT_TRUE(isUnitInfoScreenCurrent());
  const UnitInfoScreenState& state = unitInfoScreenState();
  // An x of -1 marks a nation that has no tab.
  EXPECT_EQ(state.tabX[kOstrelia], -1);
  // Each side's countries on a row of their own, the Allies above.
  EXPECT_EQ(state.tabX[kVarnia], 684);
  EXPECT_EQ(state.tabY[kVarnia], 670);
  EXPECT_EQ(state.tabX[kWestmark], 684);
  EXPECT_EQ(state.tabY[kWestmark], 580);
  // Country 3 has the second tab of the Allied row, 84 pixels right of the first.
  EXPECT_EQ(state.tabX[3], 768);
  EXPECT_EQ(state.tabY[3], 580);
  // Where its tab would stand nothing answers.
  clickTab(768, 670);
  EXPECT_EQ(state.nation, kVarnia);
}

TEST_F(UnitInfoScreenTest, NextAndPreviousFollowTheFormationsAndAreDisabledInNavalMode) {
  const GroupUnit sailor = groupUnits(kCorps).front();
  // One unit on a naval lane is enough for naval mode to have something to list; without it the
  // toggle below would be refused.
  unit(sailor.unit).onNavalLane = 1;
  openUnitInfoScreen();
  ASSERT_TRUE(isUnitInfoScreenCurrent());
  EXPECT_EQ(unitInfoScreenState().currentFormation, kCorps);
  EXPECT_EQ(unitInfoControlState(kNext), kControlStateNormal);
  // The corps is formation 0, the first in the list, so there is nothing before it.
  EXPECT_EQ(unitInfoControlState(kPrevious), kControlStateDisabled);

  // A button that keeps the player on this screen returns 2; those that leave it return 9.
  EXPECT_EQ(unitInfoButtonEvent(kNext, 0), 2);
  EXPECT_EQ(unitInfoScreenState().currentFormation, kFirstDivision);
  EXPECT_EQ(unitInfoControlState(kPrevious), kControlStateNormal);

  // The toggle area is 166 wide from x 758, so its halves meet at 841: 770 falls left of that and
  // 900 right.
  clickListMode(770);  // the left half: naval units
  EXPECT_TRUE(isNavalModeOn());
  EXPECT_EQ(unitInfoControlState(kNext), kControlStateDisabled);
  EXPECT_EQ(unitInfoControlState(kPrevious), kControlStateDisabled);
  clickListMode(900);  // the right half: formations
  EXPECT_FALSE(isNavalModeOn());
  EXPECT_EQ(unitInfoControlState(kNext), kControlStateNormal);
}

// With no unit on a naval lane the left half of the toggle is ignored, so the player never faces
// an empty naval list.
TEST_F(UnitInfoScreenTest, ANationWithoutNavalUnitsKeepsItsFormations) {
  for (UnitRecord& record : gameDatabase().units) record.onNavalLane = 0;
  openUnitInfoScreen();
  clickListMode(770);
  EXPECT_FALSE(isNavalModeOn());
}

TEST_F(UnitInfoScreenTest, FindUnitWaitsForAnOwnUnitsHex) {
  const std::vector<GroupUnit> listed = groupUnits(kCorps);
  // The two entries read next must exist, so a shorter list stops the test here.
  ASSERT_GE(listed.size(), 2u);
  const GroupUnit own = listed[0];
  const GroupUnit other = listed[1];
  makePlain(unit(own.unit));
  makePlain(unit(other.unit));
  // A unit still to arrive has no hex to go to, which makes this one the counterpart of the
  // findable unit.
  unit(other.unit).arrivalTurn = 4;
  openUnitInfoScreen();
  ASSERT_TRUE(isUnitInfoScreenCurrent());
  EXPECT_EQ(unitInfoControlState(kFindUnit), kControlStateDisabled);

  clickList(own.x, own.y);
  EXPECT_EQ(unitInfoScreenState().unitToFind, own.unit);
  EXPECT_EQ(unitInfoControlState(kFindUnit), kControlStateNormal);
  clickList(other.x, other.y);
  // Choosing a unit that cannot be found clears the earlier choice; otherwise the button would
  // still lead to the previous unit.
  EXPECT_EQ(unitInfoScreenState().unitToFind, -1);
  EXPECT_EQ(unitInfoControlState(kFindUnit), kControlStateDisabled);

  // An inactive unit's hex may be found too.
  unit(other.unit).arrivalTurn = 0;
  unit(other.unit).alertStatus = 1;
  clickList(own.x, own.y);
  clickList(other.x, other.y);
  EXPECT_EQ(unitInfoControlState(kFindUnit), kControlStateNormal);

  // The editor hides the button even though a findable unit is still chosen.
  editorActive() = 1;
  EXPECT_EQ(unitInfoControlState(kFindUnit), kControlStateHidden);
}

TEST_F(UnitInfoScreenTest, FindUnitHandsTheUnitToTheMainScreenAndGoesBackToTheMap) {
  const GroupUnit own = groupUnits(kCorps).front();
  makePlain(unit(own.unit));
  openUnitInfoScreen();
  clickList(own.x, own.y);
  // The unit is handed over through the main screen's state, which outlasts this screen, and the
  // map is then requested.
  EXPECT_EQ(unitInfoButtonEvent(kFindUnit, 0), 9);
  EXPECT_EQ(mainScreenState().unitToSelectOnOpen, own.unit);
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{102});
}

TEST_F(UnitInfoScreenTest, ResumeGoesBackToTheMapOrToTheEditor) {
  openUnitInfoScreen();
  EXPECT_EQ(unitInfoButtonEvent(311, 0), 9);
  editorActive() = 1;
  EXPECT_EQ(unitInfoButtonEvent(311, 0), 9);
  // The recorder keeps both requests in order: the map first, then screen 5 once the editor is
  // active.
  EXPECT_EQ(screen_.requestedScreens, (std::vector<int32_t>{102, 5}));
  EXPECT_EQ(unitInfoButtonEvent(3, 0), 0);  // the exit prompt is the framework's
}

TEST_F(UnitInfoScreenTest, ASuperiorOrSubordinateHeadquartersOpensItsFormation) {
  openUnitInfoScreen();
  // This first click travels through the installed areas and the dispatcher, so it also proves
  // that area 439 reaches the list handler. The later clicks call that handler directly.
  installUnitInfoAreas();
  InputEvent subordinate = pointerAt(280 + 5, 137 + 5);
  dispatchCommandAreaEvent(439, subordinate);
  EXPECT_EQ(unitInfoScreenState().currentFormation, kFirstDivision);
  clickList(22, 173);
  EXPECT_EQ(unitInfoScreenState().currentFormation, kCorps);
  // Between counters nothing changes.
  clickList(240, 137);
  EXPECT_EQ(unitInfoScreenState().currentFormation, kCorps);
}

// The 203 x 109 panel at (745, 341) of the work picture against the panel
// drawn alone at (0, 0) of the shared work picture.
bool panelBoxShows(GraphicsSystem& graphics, int16_t unit, bool respectSighting) {
  // The reference panel is drawn afresh into picture 17, overwriting what stood there, while
  // picture 12 keeps what the screen drew. One differing pixel is enough to fail the match.
  const DisplayLock lock(&graphics);
  drawUnitInfoPanel(unit, 17, 0, 0, false, respectSighting, false);
  for (int32_t y = 0; y < 109; ++y) {
    for (int32_t x = 0; x < 203; ++x) {
      if (surfacePixel(graphics, 12, 745 + x, 341 + y) != surfacePixel(graphics, 17, x, y)) return false;
    }
  }
  return true;
}

TEST_F(UnitInfoScreenTest, AnEnemyNotFullySeenIsNeitherPlacedNorShown) {
  openUnitInfoScreen();
  clickTab(684, 580);
  ASSERT_EQ(unitInfoScreenState().nation, kWestmark);
  const int16_t formation = unitInfoScreenState().currentFormation;
  // The enemy is looked up only after the tab click, because that click is what makes a Westmark
  // formation current.
  const GroupUnit enemy = groupUnits(formation).front();
  makePlain(unit(enemy.unit));
  // Sighting 1 means partly seen; makePlain has just set 0, so this has to follow it.
  unit(enemy.unit).sighting = 1;
  clickList(enemy.x, enemy.y);
  bool findable = true;
  EXPECT_EQ(unitInfoStatusText(enemy.unit, findable), "Unit position unknown");
  EXPECT_EQ(unitInfoScreenState().unitToFind, -1);
  EXPECT_TRUE(panelBoxShows(view_.graphics(), enemy.unit, true));
  // The panel drawn without regard to sighting must differ, or the match above would prove nothing
  // about what is concealed.
  EXPECT_FALSE(panelBoxShows(view_.graphics(), enemy.unit, false));
}

// Whether any pixel of the work picture's area has the colour.
bool workAreaHas(GraphicsSystem& graphics, int32_t x, int32_t y, int32_t width, int32_t height, uint16_t pixel) {
  // The far edges are excluded: a width of 250 from x 684 ends at column 933. Searching an area
  // lets a test find text without knowing where its strokes fall.
  for (int32_t row = y; row < y + height; ++row) {
    for (int32_t column = x; column < x + width; ++column) {
      if (surfacePixel(graphics, 12, column, row) == pixel) return true;
    }
  }
  return false;
}

TEST_F(UnitInfoScreenTest, UnderTheMysteryVariantTheEnemysTabsAreShut) {
  for (const int16_t option : {0, 1}) {
    SCOPED_TRACE(option);
    forgetMainScreen();
    // The option is set before opening because the tabs are coloured then. The second pass also
    // expects Varnia to be current again, although the first ended on Westmark.
    gameState().alliedForceOption = option;
    openUnitInfoScreen();
    ASSERT_TRUE(isUnitInfoScreenCurrent());
    GraphicsSystem& graphics = view_.graphics();
    const uint16_t red = displayColour(graphics, 255, 0, 0);
    const uint16_t green = displayColour(graphics, 0, 192, 0);
    const uint16_t grey = displayColour(graphics, 128, 128, 128);
    // A tab's corner pixel gives its state: red is shut, green open and grey the current nation.
    EXPECT_EQ(surfacePixel(graphics, 12, 684, 580), option == 1 ? red : green);
    EXPECT_EQ(surfacePixel(graphics, 12, 684, 670), grey);  // the current nation
    // Ostrelia is on the player's own side, so its tab stays open under both options.
    EXPECT_EQ(surfacePixel(graphics, 12, 768, 670), green);
    // The note stands under the Allied row.
    EXPECT_EQ(workAreaHas(graphics, 684, 635, 250, 20, red), option == 1);
    clickTab(684, 580);
    // A click on a shut tab leaves the nation as it was.
    EXPECT_EQ(unitInfoScreenState().nation, option == 1 ? kVarnia : kWestmark);
  }
}

TEST_F(UnitInfoScreenTest, ALostUnitIsMarkedAndItsLineNamesTheObjectiveThere) {
  const GroupUnit lost = groupUnits(kCorps).front();
  UnitRecord& record = unit(lost.unit);
  makePlain(record);
  record.withdrawn = 1;
  record.removalTurn = 4;
  ObjectiveRecord place;
  place.name = "Mill";
  place.column = 5;
  place.row = 6;
  // The objective shares the unit's hex (5, 6), which is what adds its name to the status line.
  gameDatabase().objectives.push_back(place);
  openUnitInfoScreen();
  clickList(lost.x, lost.y);
  bool findable = true;
  EXPECT_EQ(unitInfoStatusText(lost.unit, findable), "Unit Kia'd on turn 4 at (5, 6) - Mill");
  EXPECT_EQ(unitInfoControlState(kFindUnit), kControlStateDisabled);
  // The withdrawn mark of the counter work picture covers the counter.
  GraphicsSystem& graphics = view_.graphics();
  // The mark starts at (82, 1) in picture 17. Both samples lie 12 pixels inside their corners, so
  // they compare the same point of the mark.
  EXPECT_EQ(surfacePixel(graphics, 12, lost.x + 12, lost.y + 12), surfacePixel(graphics, 17, 82 + 12, 1 + 12));
}

}  // namespace
}  // namespace vostrel::test
