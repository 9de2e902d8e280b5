/*
 * Checks the badges, status pips, step tiles, type symbols and picture entries that go with unit
 * counters. A test paints flat blocks of its own colours where a part lies on a picture sheet,
 * calls the drawing function onto kSurface and samples pixels there: the colour found tells which
 * cell was used, the point tells where it went. Drawing calls are made while a DisplayLock is
 * held. Units, formations and switches such as editorActive are shared state that the tests change
 * between calls, so the order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include "game/counters/counter_sheet_fixture.h"
#include "game/counters/counter_sheets.h"
#include "game/counters/unit_counters.h"

using namespace vostrel;
using namespace vostrel::test;

namespace {

using CounterCompanionTest = CounterSheetTest;

// Badge n lies at ((n mod 60) x 15 + 1, 219 + 14 x row); a formation badge
// picks row n div 60 as it is, a badge drawn by number stops at row 3.
TEST_F(CounterCompanionTest, BadgesAreFoundByNumberAndRowsStopAtTheFourthForNumbers) {
  paint(kCountrySheet, 1, 233, 14, 13, 0x11AA11);
  // Badge 250 is column 10 and row 4: 10 x 15 + 1 = 151 and 219 + 56 = 275. Drawn by number it
  // stops at row 3, y 261, so these two blocks tell the two rules apart.
  paint(kCountrySheet, 151, 261, 14, 13, 0x22BB22);
  paint(kCountrySheet, 151, 275, 14, 13, 0x33CC33);
  paint(kCountrySheet, 106, 219, 14, 13, 0x44DD44);
  struct Case {
    int16_t badge;
    uint32_t rgb;
  };
  const DisplayLock lock(&graphics_);
  for (const Case& test : {Case{60, 0x11AA11}, Case{250, 0x22BB22}, Case{7, 0x44DD44}}) {
    ASSERT_TRUE(drawFormationBadge(0, test.badge, kSurface, 10, 10, false, false, false)) << test.badge;
    EXPECT_EQ(at(10, 10), pixel(test.rgb)) << test.badge;
    EXPECT_EQ(at(23, 22), pixel(test.rgb)) << test.badge;
  }
  // Badge 0, a badge beyond the sheet's width and a country without a sheet draw nothing.
  paint(kSurface, 0, 0, kSurfaceWidth, kSurfaceHeight, kBackgroundRgb);
  EXPECT_FALSE(drawFormationBadge(0, 0, kSurface, 10, 10, false, false, false));
  EXPECT_FALSE(drawFormationBadge(0, 59, kSurface, 10, 10, false, false, false));
  // Badge 60 was drawn for country 0 above, so the country is the reason for the refusal here.
  EXPECT_FALSE(drawFormationBadge(1, 60, kSurface, 10, 10, false, false, false));
  EXPECT_FALSE(anyDrawn(0, 0, 60, 60));

  FormationRecord& formation = gameDatabase().formations.emplace_back();
  formation.country = 0;
  formation.commandPatch = 250;
  formation.entryPatch[2] = 7;
  UnitRecord& unit = addUnit(12);
  unit.formationKey = 1;
  unit.formationIndex = 0;
  struct UnitCase {
    uint8_t subGroup;
    uint32_t rgb;
  };
  for (const UnitCase& test : {UnitCase{0, 0x33CC33}, UnitCase{2, 0x44DD44}}) {
    // Sub-formation 0 takes the formation's commandPatch, here 250 and read from row 4;
    // sub-formation 2 takes entryPatch[2], here 7.
    unit.subFormation = test.subGroup;
    ASSERT_TRUE(drawUnitFormationBadge(unit, kSurface, 50, 50, false, false, false)) << int{test.subGroup};
    EXPECT_EQ(at(50, 50), pixel(test.rgb)) << int{test.subGroup};
  }
  formation.commandPatch = 0;
  unit.subFormation = 0;
  EXPECT_FALSE(drawUnitFormationBadge(unit, kSurface, 80, 80, false, false, false));
  // Index 1 is past the one formation added, so there is no badge to look up.
  unit.formationIndex = 1;
  EXPECT_FALSE(drawUnitFormationBadgeByIndex(0, kSurface, 80, 80, false, false, false));
  EXPECT_FALSE(anyDrawn(80, 80, 14, 13));
}

TEST_F(CounterCompanionTest, AZoomedBadgeIsDoubledAndANumberedOneCarriesItsNumber) {
  paint(kCountrySheet, 106, 219, 14, 13, 0x44DD44);
  const DisplayLock lock(&graphics_);
  ASSERT_TRUE(drawFormationBadge(0, 7, kSurface, 10, 10, true, false, false));
  // Doubled, the badge is 28 x 26, and this is its last pixel: 10 + 27 and 10 + 25.
  EXPECT_EQ(at(37, 35), pixel(0x44DD44));
  ASSERT_TRUE(drawFormationBadge(0, 7, kSurface, 100, 10, false, true, false));
  EXPECT_TRUE(anyPixelOf(100, 10, 14, 13, 0x00FFFF));
}

// Status pips: P = 397, 404, 411, 418, 425, 432, 439 of picture 17, by the
// first rule that holds.
TEST_F(CounterCompanionTest, EachStatusWordPicksItsPip) {
  struct Case {
    uint16_t status;
    int16_t pip;
  };
  // The order of the rules shows in words that hold others: 0x45 contains the bits of both 0x41
  // and 0x05 but gives 6, not 3 or 1, and 0x31 contains 0x11 but gives 5, not 4. Moving a narrower
  // rule ahead of a wider one would change these.
  const Case cases[] = {{0x07, 0}, {0x45, 6}, {0x31, 5}, {0x11, 4}, {0x03, 2}, {0x41, 3}, {0x05, 1}, {0x25, 5}};
  for (const Case& test : cases) EXPECT_EQ(statusPipIndex(test.status), test.pip) << test.status;
}

TEST_F(CounterCompanionTest, TheStackShowsItsCountAndAPipPerStatusWord) {
  const uint32_t pipRgbs[] = {0x900000, 0x009000, 0x000090, 0x909000, 0x900090, 0x009090, 0x909090};
  const int32_t columns[] = {397, 404, 411, 418, 425, 432, 439};
  for (int i = 0; i < 7; ++i) paint(kWorkPicture, columns[i], 1, 6, 4, pipRgbs[i]);
  paint(kSideOneSheet, 30, 1, 28, 30, 0x5050A0);  // the count picture of a stack of 3
  const uint16_t statuses[] = {0x07, 0x45, 0x31, 0};
  const DisplayLock lock(&graphics_);
  ASSERT_TRUE(drawStackCountAndStatus(addUnit(12), kSurface, 40, 40, 3, statuses));
  EXPECT_EQ(at(41, 42), pixel(0x5050A0));
  // The pips go down in steps of 4 from y 42: 0x07, 0x45 and 0x31 give pips 0, 6 and 5. The last
  // word is 0 and has no pip, so the count picture shows through at y 54.
  EXPECT_EQ(at(58, 42), pixel(pipRgbs[0]));
  EXPECT_EQ(at(58, 46), pixel(pipRgbs[6]));
  EXPECT_EQ(at(58, 50), pixel(pipRgbs[5]));
  EXPECT_EQ(at(58, 54), pixel(0x5050A0));

  // In the editor the pips are left off; without its side's sheet nothing is drawn.
  editorActive() = 1;
  ASSERT_TRUE(drawStackCountAndStatus(gameDatabase().units[0], kSurface, 100, 40, 3, statuses));
  EXPECT_EQ(at(118, 42), pixel(0x5050A0));
  // Switched back so that the refusal below comes from the missing side sheet alone.
  editorActive() = 0;
  gameDatabase().sideRules.axisRules.sidePictureLoaded = 0;
  EXPECT_FALSE(drawStackCountAndStatus(gameDatabase().units[0], kSurface, 160, 40, 3, statuses));
  EXPECT_FALSE(anyDrawn(160, 40, 30, 32));
}

TEST_F(CounterCompanionTest, StepsShowAsTilesBesideTheCounter) {
  paint(kCountrySheet, 33, 28, 26, 26, 0xA02020);
  paint(kCountrySheet, 33 + 96, 28, 16, 26, 0x20A0A0);  // picture 12's side tile
  // The tile for step state 4 starts at x 17 x 4 - 16 = 52.
  paint(kPanelParts, 17 * 4 - 16, 603, 16, 26, 0x6060F0);
  paint(kPanelParts, 1, 603, 16, 1, 0xF06060);  // the hit overlay's top row
  paint(kPanelParts, 35, 603, 16, 26, 0x303030);
  paint(kCountrySheet, 1, 55, 9, 9, 0xF0F0F0);  // refit pip
  UnitRecord& unit = addUnit(12);
  // The tiles begin at x 45 and are 18 apart, and a state of 0 leaves its place empty rather than
  // closing the gap: the third spot, at 81, stays background and the fourth tile stands at 99. The
  // samples add 8 to reach the middle of a 16-wide tile.
  unit.stepStates = {1, 4, 0, 4};
  unit.stepHitMarks = {0, 0, 0, 1};
  unit.refitCount = 1;
  const DisplayLock lock(&graphics_);
  ASSERT_TRUE(drawUnitWithSteps(unit, kSurface, 10, 50));
  EXPECT_EQ(at(10, 60), pixel(0xA02020));
  EXPECT_EQ(at(10 - 4 + 39 + 8, 60), pixel(0x20A0A0));
  EXPECT_EQ(at(10 - 4 + 57 + 8, 60), pixel(0x6060F0));
  EXPECT_EQ(at(10 - 4 + 75 + 8, 60), background());
  EXPECT_EQ(at(10 - 4 + 93 + 8, 60), pixel(0x6060F0));
  // Only the overlay's top row was painted, so the hit step shows the overlay at y 50 and its own
  // tile at y 60, while the second step, with no hit, shows its tile at both heights.
  EXPECT_EQ(at(10 - 4 + 93 + 8, 50), pixel(0xF06060));
  EXPECT_EQ(at(10 - 4 + 57 + 8, 50), pixel(0x6060F0));
  // The first step was refitted: its pip stands at (T - 5, -1) of the counter.
  EXPECT_EQ(at(10 + 39 - 5, 50 - 1), pixel(0xF0F0F0));

  // In this view the tile no longer follows the state: the steps in states 1 and 4 both take the
  // cell at x 35.
  view_.eliminatedUnitsView = true;
  ASSERT_TRUE(drawUnitWithSteps(unit, kSurface, 10, 120));
  EXPECT_EQ(at(10 - 4 + 39 + 8, 130), pixel(0x303030));
  EXPECT_EQ(at(10 - 4 + 93 + 8, 130), pixel(0x303030));
}

TEST_F(CounterCompanionTest, TheTypeSymbolFadesOffTheMapAndCarriesStepDots) {
  paint(kCountrySheet, 33 + 113, 28 + 15, 15, 11, 0x2020F0);
  paint(kPanelParts, 361, 559, 3, 3, 0xF0F000);
  paint(kPanelParts, 369, 559, 3, 3, 0x00F000);
  paint(kPanelParts, 377, 552, 15, 4, 0x00F0F0);
  UnitRecord& unit = addUnit(12);
  unit.onMap = 1;
  unit.stepStates = {1, 1, 5, 0};
  const DisplayLock lock(&graphics_);
  ASSERT_TRUE(drawUnitTypeSymbol(0, kSurface, 20, 20, 2));
  EXPECT_EQ(at(20, 20), pixel(0x2020F0));
  // Three steps: the dots start at offset 4, four pixels apart.
  EXPECT_EQ(at(24, 31), pixel(0xF0F000));
  EXPECT_EQ(at(28, 31), pixel(0xF0F000));
  // The step in state 5 has the dot from x 369, the two in state 1 the one from x 361.
  EXPECT_EQ(at(32, 31), pixel(0x00F000));
  EXPECT_EQ(at(20, 15), pixel(0x00F0F0));

  unit.onMap = 0;
  unit.arrivalTurn = 99;
  ASSERT_TRUE(drawUnitTypeSymbol(0, kSurface, 120, 20, 2));
  // Faded means neither the full colour nor the bare background; the bar above and the dots below
  // are left off as well.
  EXPECT_NE(at(120, 20), pixel(0x2020F0));
  EXPECT_NE(at(120, 20), background());
  EXPECT_FALSE(anyDrawn(120, 15, 15, 5));
  EXPECT_FALSE(anyDrawn(120, 31, 20, 3));
  EXPECT_FALSE(drawUnitTypeSymbol(1, kSurface, 20, 20, 0));
}

TEST_F(CounterCompanionTest, TheBlankCounterAndPictureEntriesNeedTheirCells) {
  paint(kCountrySheet, 33, 1, 26, 26, 0x101080);
  paint(kCountrySheet, 164, 55, 26, 26, 0x20A020);
  paint(kCountrySheet, 164 + 27, 55, 68, 26, 0xA0A020);
  paint(kCountrySheet, 164 + 96, 55, 16, 26, 0x2020A0);
  const DisplayLock lock(&graphics_);
  ASSERT_TRUE(drawNationBlankCounter(0, kSurface, 10, 10, 0));
  EXPECT_EQ(at(20, 20), pixel(0x101080));
  EXPECT_FALSE(drawNationBlankCounter(1, kSurface, 10, 50, 0));

  // The flags ask for the strip, the side tile and the label, in that order. The parts keep their
  // offsets from the sheet: the strip at 27, the tile at 96.
  ASSERT_TRUE(drawCounterPictureEntry(0, 23, kSurface, 10, 50, true, true, false));
  EXPECT_EQ(at(10, 50), pixel(0x20A020));
  EXPECT_EQ(at(10 + 27, 50), pixel(0xA0A020));
  EXPECT_EQ(at(10 + 96, 50), pixel(0x2020A0));
  // The side tile comes only with the strip.
  ASSERT_TRUE(drawCounterPictureEntry(0, 23, kSurface, 10, 100, false, true, false));
  EXPECT_EQ(at(10 + 96, 100), background());
  for (const int16_t picture : {0, 5, 20, 31}) {
    EXPECT_FALSE(drawCounterPictureEntry(0, picture, kSurface, 10, 150, true, true, true)) << picture;
  }
  EXPECT_FALSE(anyDrawn(10, 150, 120, 26));
}

// The label "block - row" stands from 50 pixels into the entry with the
// class tag under it: neither reaches the side tile 96 pixels in, and both
// lines show, whatever the class.
TEST_F(CounterCompanionTest, APictureEntrysLabelStaysInsideItsStrip) {
  const struct {
    const char* tag;
    uint32_t marker;
  } cases[] = {{"(***)", 0x1E70F2}, {"(Eng)", 0x7B7B7B}, {"(Art)", 0xC81C0B}, {"(HQs)", 0x0AFA0A}, {"(Com)", 0x8E8926}};
  paint(kCountrySheet, 164, 55, 26, 26, 0x20A020);
  paint(kCountrySheet, 164 + 27, 55, 68, 26, 0xA0A020);
  paint(kCountrySheet, 164 + 96, 55, 16, 26, 0x2020A0);
  const DisplayLock lock(&graphics_);
  for (const auto& given : cases) {
    SCOPED_TRACE(given.tag);
    paint(kCountrySheet, 164 + 113, 55, 1, 1, given.marker);
    // Cleared so that the label of the previous class cannot pass for this one's.
    paint(kSurface, 0, 0, kSurfaceWidth, kSurfaceHeight, kBackgroundRgb);
    ASSERT_TRUE(drawCounterPictureEntry(0, 23, kSurface, 10, 50, true, true, true));
    for (int32_t y = 50; y < 50 + 26; ++y) {
      for (int32_t x = 10 + 96; x < 10 + 96 + 16; ++x) ASSERT_EQ(at(x, y), pixel(0x2020A0)) << x << ", " << y;
    }
    // 46 pixels from 50 end just short of the tile at 96; the two lines, 11 pixels high, start at
    // 2 and 13.
    EXPECT_TRUE(anyPixelOf(10 + 50, 50 + 2, 46, 11, 0x00FFFF));
    EXPECT_TRUE(anyPixelOf(10 + 50, 50 + 13, 46, 11, 0x00FFFF));
  }
}

// The editor reads a counter picture's marker pixels: the class at (113, 0),
// the grade at (113, 9), the movement class along row 12.
TEST_F(CounterCompanionTest, MarkerPixelsGiveTheUnitsClassGradeAndMovement) {
  const int32_t x0 = 164;
  const int32_t y0 = 55;
  paint(kCountrySheet, x0 + 113, y0, 15, 13, 0x000000);  // unlit marker pixels are black
  paint(kCountrySheet, x0 + 113, y0, 1, 1, 0xC81C0B);    // artillery
  paint(kCountrySheet, x0 + 113, y0 + 9, 1, 1, 0x00FF00);  // elite
  paint(kCountrySheet, x0 + 113, y0 + 12, 1, 1, 0x00FF00);
  paint(kCountrySheet, x0 + 119, y0 + 12, 1, 1, 0xFF0000);  // wheel, colour group 1
  UnitRecord& unit = addUnit(23);
  deriveUnitClassFromPicture(unit);
  EXPECT_EQ(unit.unitType, 3);
  EXPECT_EQ(unit.troopQuality, 3);
  EXPECT_EQ(unit.moveClass, kMoveClassWheel);
  EXPECT_EQ(unit.movementCode, 13);

  paint(kCountrySheet, x0 + 113, y0, 15, 13, 0x000000);
  // With the marker pixels black, defaults replace what the first reading set, so nothing of the
  // earlier class lingers in the unit.
  deriveUnitClassFromPicture(unit);
  EXPECT_EQ(unit.unitType, 0);
  EXPECT_EQ(unit.troopQuality, 2);
  EXPECT_EQ(unit.moveClass, kMoveClassLeg);
  EXPECT_EQ(unit.movementCode, 0);

  // A picture without its cell leaves the unit as it is.
  unit.counterSymbol = 31;
  unit.unitType = kUnitTypeSupport;
  deriveUnitClassFromPicture(unit);
  EXPECT_EQ(unit.unitType, kUnitTypeSupport);
}

TEST_F(CounterCompanionTest, MovementIconsComeFromAWideSheetByColourGroupElseFromTheWorkPicture) {
  paint(kStrongPointSheet, 387, 1 + 17 * 3, 26, 16, 0x608060);
  paint(kStrongPointSheet, 414, 1 + 17 * 3, 26, 16, 0x806060);
  paint(kWorkPicture, 173, 193 + 17 * 3, 26, 16, 0x606080);
  UnitRecord& unit = addUnit(12);
  unit.movementCode = 13;
  const DisplayLock lock(&graphics_);
  // With -1 the colour group is the unit's own, group 1 for code 13; passing 2 picks the next
  // column, 27 pixels to the right.
  drawMovementClassIcon(unit, 3, kSurface, 10, 10, -1);
  EXPECT_EQ(at(10, 10), pixel(0x608060));
  drawMovementClassIcon(unit, 3, kSurface, 50, 10, 2);
  EXPECT_EQ(at(50, 10), pixel(0x806060));
  // With the wide data switched off, the same call falls back to the work picture's row 3, at y
  // 193 + 51 = 244.
  wideDataPicture()[0] = 0;
  drawMovementClassIcon(unit, 3, kSurface, 90, 10, 2);
  EXPECT_EQ(at(90, 10), pixel(0x606080));
}

}  // namespace
