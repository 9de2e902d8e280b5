/*
 * Checks how pictures of a scenario are loaded and what is derived from them: counts from a
 * picture's width, and a side's colour from one of its pixels. A test puts picture names into
 * battleInfo and matching BMP entries into the archive, then calls loadScenarioPicture by picture
 * number. Results land in the global database and game globals as loaded flags, counts and
 * colours. The graphics system has to be started before the archive is made, except where its
 * absence is the point.
 */
#include "loading/scenario_pictures.h"

#include <gtest/gtest.h>

#include "data/game_database.h"
#include "loading/scenario_pictures_fixture.h"

using namespace vostrel;
using namespace vostrel::test;

namespace {

TEST(ScenarioPictureWidths, GiveTheCountsOfCounterCellsAndDataSlots) {
  struct Case {
    int32_t width;
    int16_t counterCells;
    bool wide;
    uint8_t dataSlots;
  };
  // The pairs 161/162, 415/416 and 525/526 sit on both sides of a threshold. Counter cells come in
  // steps of 8 and data slots in steps of 5. The three results are independent: 415 and 416 both
  // give 16 cells, yet only 416 is wide.
  const Case cases[] = {
      {0, 0, false, 0},      {30, 0, false, 0},    {161, 0, false, 0},    {162, 8, false, 0},
      {400, 16, false, 0},   {415, 16, false, 0},  {416, 16, true, 0},    {500, 24, true, 0},
      {525, 24, true, 0},    {526, 24, true, 5},   {555, 32, true, 5},    {700, 40, true, 15},
      {3000, 176, true, 150},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.width);
    EXPECT_EQ(counterCellCountForWidth(test.width), test.counterCells);
    EXPECT_EQ(isWideDataPicture(test.width), test.wide);
    EXPECT_EQ(dataPictureSlotsForWidth(test.width), test.dataSlots);
  }
}

TEST_F(ScenarioPicturesTest, CountryPicturesSetTheirFlagsAndCountsFromTheirWidths) {
  ASSERT_TRUE(startPictures());
  // The counter sheet is looked up as the country's name plus .bmp, the data picture as the name
  // plus _data.bmp. Only the first country has both.
  makeScenarioArchive({bmpEntry("Reich.bmp", plainBmp(555, 40, 0x808080)),
                       bmpEntry("Reich_data.bmp", plainBmp(700, 20, 0x808080)),
                       bmpEntry("Italia_data.bmp", plainBmp(500, 20, 0x808080)),
                       bmpEntry("Albion_data.bmp", plainBmp(400, 20, 0x808080))});
  BattleInfo& battle = battleInfo();
  battle.countryPictureNames = {"Reich", "Italia", "Albion", "", "", "", ""};
  // A marker value that shows whether a country with an empty name is touched at all.
  gameDatabase().countries[3].counterCellCount = 99;

  for (int country = 0; country < kCountryCount; ++country) {
    loadScenarioPicture(kFirstCounterSheetPicture + country, 1);
    loadScenarioPicture(kFirstDataPicture + country, 1);
  }

  const auto& countries = gameDatabase().countries;
  EXPECT_EQ(countries[0].counterSheetLoaded, 1);
  EXPECT_EQ(countries[0].counterCellCount, 32);
  struct DataCase {
    int country;
    uint8_t loaded;
    int16_t wide;
    uint8_t slots;
  };
  // Widths 700, 500 and 400 in turn: wide with 15 slots, wide but below 526 and so without slots,
  // and not wide.
  for (const DataCase& test : {DataCase{0, 1, 1, 15}, DataCase{1, 1, 1, 0}, DataCase{2, 1, 0, 0}}) {
    SCOPED_TRACE(test.country);
    EXPECT_EQ(countries[test.country].countryPictureLoaded, test.loaded);
    EXPECT_EQ(wideDataPicture()[test.country], test.wide);
    EXPECT_EQ(countries[test.country].dataPictureSlots, test.slots);
  }
  // A counter sheet the archive lacks, and a country without pictures left alone.
  EXPECT_EQ(countries[1].counterSheetLoaded, 0);
  EXPECT_EQ(countries[1].counterCellCount, 0);
  EXPECT_EQ(countries[3].counterCellCount, 99);
}

TEST_F(ScenarioPicturesTest, TheSideColourIsThePixelAt2And33OrTheDefault) {
  ASSERT_TRUE(startPictures());
  kit::BmpImage axis = plainBmp(60, 40, 0x000000);
  // Pixels are stored row by row, so column 2 of row 33 in a picture 60 wide is index 33 * 60 + 2
  // = 1982.
  axis.pixels[33 * 60 + 2] = 0x3060C0;
  makeScenarioArchive({bmpEntry("AxisSheet.bmp", axis), bmpEntry("AlliedSheet.bmp", plainBmp(60, 40, 0xFF00FF))});
  const bool rgb555 = graphics_.qvgsIsRgb555();
  struct Case {
    const char* axisName;
    const char* alliedName;
    uint8_t axisLoaded;
    uint8_t alliedLoaded;
    uint16_t axisColour;
    uint16_t alliedColour;
  };
  // The Allied sheet loads, but its 0xFF00FF pixel yields the default colour all the same. The
  // second case runs on the state left by the first, so it also shows that a missing picture
  // clears the flag and puts the default colour back.
  const Case cases[] = {
      {"AxisSheet", "AlliedSheet", 1, 1, displayPixel(0x30, 0x60, 0xC0), defaultSideColour(kSideAllied, rgb555)},
      {"Missing", "Missing", 0, 0, defaultSideColour(kSideAxis, rgb555), defaultSideColour(kSideAllied, rgb555)},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.axisName);
    battleInfo().axisPictureName = test.axisName;
    battleInfo().alliedPictureName = test.alliedName;
    loadScenarioPicture(kAxisSidePicture, 1);
    loadScenarioPicture(kAlliedSidePicture, 1);
    EXPECT_EQ(gameDatabase().sideRules.axisRules.sidePictureLoaded, test.axisLoaded);
    EXPECT_EQ(gameDatabase().sideRules.alliedRules.sidePictureLoaded, test.alliedLoaded);
    EXPECT_EQ(gameGlobals().axisColour, test.axisColour);
    EXPECT_EQ(gameGlobals().alliedColour, test.alliedColour);
  }
}

TEST_F(ScenarioPicturesTest, WithoutAGraphicsSystemNothingLoadsAndSidesTakeTheirDefaults) {
  // startPictures is deliberately not called here; names alone must not set a loaded flag.
  battleInfo().axisPictureName = "AxisSheet";
  battleInfo().countryPictureNames[0] = "Reich";
  loadScenarioPicture(kAxisSidePicture, 1);
  loadScenarioPicture(kFirstCounterSheetPicture, 1);
  EXPECT_EQ(gameDatabase().sideRules.axisRules.sidePictureLoaded, 0);
  // With no display to ask for its pixel format, the default comes in its 555 form.
  EXPECT_EQ(gameGlobals().axisColour, defaultSideColour(kSideAxis, true));
  EXPECT_EQ(gameDatabase().countries[0].counterSheetLoaded, 0);
}

}  // namespace
