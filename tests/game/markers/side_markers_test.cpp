/*
 * Checks the drawing of hex, arrival, supply and OMA markers, banners and flags, and the choice of
 * the weather text. Each drawing test paints known colours into the cells of the source sheets,
 * draws onto kSurface under a display lock, and reads pixels back to learn which cell was used.
 * The painting must come before the draw that copies it. Where nothing should appear, the spot
 * checked is either fresh or painted back to the background first.
 */
#include "game/markers/side_markers.h"

#include <gtest/gtest.h>

#include "game/counters/counter_sheet_fixture.h"

using namespace vostrel;
using namespace vostrel::test;

namespace {

class SideMarkerTest : public CounterSheetTest {
protected:
  // The centre of a hex drawn at (x, y).
  uint16_t hexCentre(int32_t x, int32_t y) const { return at(x + 19, y + 16); }
};

TEST_F(SideMarkerTest, HexMarkersComeFromTheSideSheetsOrTheTerrainSheet) {
  paintSymbolCell(kSideTwoSheet, 505, 0x802020);
  paintSymbolCell(kSideOneSheet, 505, 0x208020);
  paintSymbolCell(kSideOneSheet, 509, 0x202080);
  // Cell 34 is 2 x 16 + 2, hence row 2 and column 2, and its corner is at 2 x 38 = 76 and 2 x 32 =
  // 64.
  paint(kTerrainMarkers, 76, 64, 38, 32, 0x808020);  // cell 34, 16 to a row
  struct Case {
    int16_t marker;
    uint32_t rgb;
  };
  const DisplayLock lock(&graphics_);
  // Markers 9 and 13 lie four apart, as do cells 505 and 509 of the side one sheet. Marker 3 takes
  // the cell numbered 505 too, but from the side two sheet, so the colours tell the sheets apart.
  for (const Case& test : {Case{3, 0x802020}, Case{9, 0x208020}, Case{13, 0x202080}, Case{34, 0x808020}}) {
    ASSERT_TRUE(drawHexMarker(test.marker, kSurface, 20, 20, 0)) << test.marker;
    EXPECT_EQ(hexCentre(20, 20), pixel(test.rgb)) << test.marker;
  }
  // The earlier markers were drawn at this same spot and would otherwise count as drawn.
  paint(kSurface, 0, 0, kSurfaceWidth, kSurfaceHeight, kBackgroundRgb);
  EXPECT_FALSE(drawHexMarker(1, kSurface, 20, 20, 0));
  // Marker 3 comes from the side two sheet, so it cannot be drawn once the Allied picture counts
  // as not loaded.
  gameDatabase().sideRules.alliedRules.sidePictureLoaded = 0;
  EXPECT_FALSE(drawHexMarker(3, kSurface, 20, 20, 0));
  EXPECT_FALSE(anyDrawn(20, 20, 38, 32));
}

TEST_F(SideMarkerTest, ArrivalKindsNameTheSidesArrivalAndFortificationCells) {
  paintSymbolCell(kSideTwoSheet, 510, 0x802020);
  paintSymbolCell(kSideTwoSheet, 105, 0x208020);
  paintSymbolCell(kSideOneSheet, 513, 0x202080);
  paintSymbolCell(kSideOneSheet, 105, 0x808020);
  struct Case {
    int16_t kind;
    uint32_t rgb;  // 0: nothing
  };
  // Kinds 1 and 5 take cells 510 and 105 of the side two sheet; kinds 9 and 10 take 513 and 105 of
  // the side one sheet. Kinds 0 and 11 lie just outside the range and draw nothing.
  const Case cases[] = {{1, 0x802020}, {5, 0x208020}, {9, 0x202080}, {10, 0x808020}, {0, 0}, {11, 0}};
  const DisplayLock lock(&graphics_);
  for (const Case& test : cases) {
    // Every case draws at the same place, so an empty case would show the previous marker without
    // this.
    paint(kSurface, 0, 0, kSurfaceWidth, kSurfaceHeight, kBackgroundRgb);
    EXPECT_EQ(drawArrivalMarker(test.kind, kSurface, 20, 20, 0), test.rgb != 0) << test.kind;
    EXPECT_EQ(hexCentre(20, 20), test.rgb != 0 ? pixel(test.rgb) : background()) << test.kind;
  }
}

// Marker pictures 1-6 are cells 206-211 of the source's side sheet.
TEST_F(SideMarkerTest, ASupplySourceShowsThePictureForTheSideThatLooks) {
  // Six different colours let a single pixel identify the picture that was chosen.
  const uint32_t pictureRgbs[] = {0x900000, 0x009000, 0x000090, 0x909000, 0x900090, 0x009090};
  for (int picture = 1; picture <= 6; ++picture) {
    paintSymbolCell(kSideTwoSheet, 205 + picture, pictureRgbs[picture - 1]);
  }
  // The reference stays valid because no further source is added to the vector during the test.
  SupplySourceRecord& source = gameDatabase().supplySources.emplace_back();
  source.country = 1;  // of side 2; its own side byte is 0
  source.picture = 1;
  source.pictureNotWorking = 2;
  source.pictureAsDump = 3;
  source.pictureNormal = 4;
  source.pictureStopped = 5;
  source.pictureCaptured = 6;
  struct Case {
    const char* name;
    int16_t sideToMove;
    int16_t editor;
    uint8_t operating;
    uint8_t dump;
    uint8_t forEnemy;
    int picture;
  };
  // The editor shows picture 1 whatever the flags say. To the other side a source that is not
  // operating shows 5, one operating for that side 6, and otherwise 4. To its owner a stopped
  // source shows 2. The dump case sets all three flags and expects 3, so the dump is considered
  // before operation for the enemy, which gives 6; plain operation gives 1.
  const Case cases[] = {
      {"enemy view, not operating", 1, 0, 0, 0, 0, 5},
      {"enemy view, operating", 1, 0, 1, 0, 0, 4},
      {"enemy view, operating for it", 1, 0, 1, 0, 1, 6},
      {"own, not operating", 2, 0, 0, 0, 0, 2},
      {"own, dump counting down", 2, 0, 1, 1, 1, 3},
      {"own, operating for the enemy", 2, 0, 1, 0, 1, 6},
      {"own, operating", 2, 0, 1, 0, 0, 1},
      {"editor", 1, 1, 0, 0, 0, 1},
  };
  const DisplayLock lock(&graphics_);
  for (const Case& test : cases) {
    gameState().sideToMove = test.sideToMove;
    editorActive() = test.editor;
    source.operating = test.operating;
    source.dumpInUse = test.dump;
    source.operatesForEnemy = test.forEnemy;
    ASSERT_TRUE(drawSupplySourceMarker(0, kSurface, 20, 20)) << test.name;
    EXPECT_EQ(hexCentre(20, 20), pixel(pictureRgbs[test.picture - 1])) << test.name;
  }
  // With that picture 0 the hex shows no marker.
  paint(kSurface, 0, 0, kSurfaceWidth, kSurfaceHeight, kBackgroundRgb);
  // The last case left the editor on, which would show picture 1 and hide the effect of the zero
  // picture.
  editorActive() = 0;
  gameState().sideToMove = 1;
  source.operating = 0;
  source.pictureStopped = 0;
  EXPECT_FALSE(drawSupplySourceMarker(0, kSurface, 20, 20));
  // Only source 0 exists, so index 1 draws nothing.
  EXPECT_FALSE(drawSupplySourceMarker(1, kSurface, 20, 20));
  EXPECT_FALSE(anyDrawn(20, 20, 38, 32));
}

TEST_F(SideMarkerTest, AnOmaShowsItsAlternativePictureOutsideTheEditor) {
  paintSymbolCell(kSideOneSheet, 306, 0x900000);  // picture 9
  paintSymbolCell(kSideOneSheet, 413, 0x009000);  // picture 24
  // Slots are passed counting from 1, so slot 3 is entry 2 of side 1.
  OmaRecord& oma = gameDatabase().omas[1][2];
  oma.pictureActive = 9;
  oma.pictureNotWorking = 24;
  const DisplayLock lock(&graphics_);
  drawOmaMarker(3, true, false, kSurface, 20, 20);
  EXPECT_EQ(hexCentre(20, 20), pixel(0x900000));
  drawOmaMarker(3, true, true, kSurface, 70, 20);
  EXPECT_EQ(hexCentre(70, 20), pixel(0x009000));
  // In the editor the active picture appears even though the alternative is asked for.
  editorActive() = 1;
  drawOmaMarker(3, true, true, kSurface, 120, 20);
  EXPECT_EQ(hexCentre(120, 20), pixel(0x900000));
  // These calls share one untouched spot, so a single check afterwards covers them all.
  for (const int16_t slot : {0, 13}) drawOmaMarker(slot, true, false, kSurface, 20, 100);
  drawOmaMarker(3, false, false, kSurface, 20, 100);
  EXPECT_FALSE(anyDrawn(20, 100, 38, 32));
}

TEST_F(SideMarkerTest, BannersAreSwappedBetweenTheSideSheets) {
  paint(kSideTwoSheet, 1, 143, 77, 18, 0x802020);
  paint(kSideTwoSheet, 1, 162, 77, 18, 0x208020);
  paint(kSideOneSheet, 1, 143, 77, 18, 0x202080);
  const DisplayLock lock(&graphics_);
  // Banner 1 comes from the side two sheet and banner 2 from the side one sheet, the reverse of
  // their numbers.
  ASSERT_TRUE(drawSideBanner(1, false, kSurface, 10, 10, nullptr, false));
  EXPECT_EQ(at(10, 10), pixel(0x802020));
  ASSERT_TRUE(drawSideBanner(1, true, kSurface, 10, 40, nullptr, true));
  // With both flags set the picture comes from the lower banner at y 162, and the edge stays
  // background: columns 10 and 86 are the first and last of the 77.
  EXPECT_EQ(at(10, 40), background());
  EXPECT_EQ(at(11, 41), pixel(0x208020));
  EXPECT_EQ(at(86, 56), background());
  ASSERT_TRUE(drawSideBanner(2, false, kSurface, 10, 70, "Axis", false));
  EXPECT_EQ(at(10, 70), pixel(0x202080));
  // The caption's exact position is not assumed; white anywhere within the banner is enough.
  EXPECT_TRUE(anyPixelOf(10, 70, 77, 18, 0xFFFFFF));

  paint(kSurface, 0, 0, kSurfaceWidth, kSurfaceHeight, kBackgroundRgb);
  // Banner 1 needs the Allied picture because of the swap, and side 3 has no banner.
  gameDatabase().sideRules.alliedRules.sidePictureLoaded = 0;
  EXPECT_FALSE(drawSideBanner(1, false, kSurface, 10, 10, "Axis", false));
  EXPECT_FALSE(drawSideBanner(3, false, kSurface, 10, 10, "Axis", false));
  EXPECT_FALSE(anyDrawn(10, 10, 77, 18));
}

TEST_F(SideMarkerTest, FlagsAreDrawnPlainDoubledOrBlended) {
  paint(kCountrySheet, 1, 98, 30, 18, 0x8080F0);
  paint(kSideOneSheet, 132, 33, 30, 18, 0xF08080);
  const DisplayLock lock(&graphics_);
  ASSERT_TRUE(drawNationFlag(0, kSurface, 10, 10, false, 0));
  // A 30 x 18 flag at (10, 10) ends at (39, 27). Doubled to 60 x 36 at (10, 50), it ends at (69,
  // 85).
  EXPECT_EQ(at(39, 27), pixel(0x8080F0));
  EXPECT_EQ(at(40, 28), background());
  ASSERT_TRUE(drawNationFlag(0, kSurface, 10, 50, true, 0));
  EXPECT_EQ(at(69, 85), pixel(0x8080F0));
  // Doubled and blended: half flag, half background.
  ASSERT_TRUE(drawNationFlag(0, kSurface, 100, 50, true, 8));
  // Each channel is the midpoint of flag and background: 0x80 with 0x40 gives 0x60, and 0xF0 with
  // 0x40 gives 0x98.
  EXPECT_EQ(at(159, 85), pixel(0x606098));
  EXPECT_FALSE(drawNationFlag(1, kSurface, 10, 100, false, 0));

  // Unlike the banners, the flag of side 1 comes from the side one sheet.
  ASSERT_TRUE(drawSideFlag(1, kSurface, 100, 10, false, 0));
  EXPECT_EQ(at(100, 10), pixel(0xF08080));
  drawSideFlagPlain(1, kSurface, 200, 10);
  EXPECT_EQ(at(229, 27), pixel(0xF08080));
  EXPECT_FALSE(drawSideFlag(0, kSurface, 10, 100, false, 0));
  // Both refused flags were aimed at this spot, so it must still be bare.
  EXPECT_FALSE(anyDrawn(10, 100, 30, 18));
}

TEST_F(SideMarkerTest, TheWeatherTextIsStormOrTheGroundConditionOfSideOneOrTwo) {
  SideRulesBlock& rules = gameDatabase().sideRules;
  rules.goodGroundName = "Dry";
  rules.badGroundName = "Mud";
  rules.weather.turnWeather[4][2] = 1;
  struct Case {
    int16_t turn;
    int16_t side;
    const char* text;
  };
  // The storm entry for turn 4 overrides the ground condition. On turn 3, side 1 reads the good
  // ground name, while 0, 2 and 3 all read the bad one. Turn 80 reads as a turn without a storm.
  const Case cases[] = {{4, 1, "Storm"}, {3, 1, "Dry"}, {3, 2, "Mud"}, {3, 0, "Mud"}, {3, 3, "Mud"}, {80, 1, "Dry"}};
  for (const Case& test : cases) EXPECT_EQ(weatherText(test.turn, test.side), test.text) << test.turn << test.side;
}

}  // namespace
