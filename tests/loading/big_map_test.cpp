/*
 * Checks how loadBigMap turns the big map bitmap of an archive into the good-ground, bad-ground
 * and work pictures. The fixture describes a 12 by 10 map window in the shared active scenario.
 * Each test starts the pictures, puts bitmaps into archives where it needs them, loads, and then
 * compares picture sizes and single pixels. Argument 1 cuts the window out of the big map,
 * argument 0 takes the big map whole.
 */
#include "loading/big_map.h"

#include <gtest/gtest.h>

#include "data/game_database.h"
#include "loading/scenario_pictures_fixture.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/pictures/map_picture_slots.h"

using namespace vostrel;
using namespace vostrel::test;

namespace {

constexpr int kColumns = 12;
constexpr int kRows = 10;

class BigMapTest : public ScenarioPicturesTest {
protected:
  void SetUp() override {
    ScenarioPicturesTest::SetUp();
    ScenarioInfo& scenario = activeScenario();
    scenario.mapColumns = kColumns;
    scenario.mapRows = kRows;
    // Column 4 and row 2 put the window's corner at big map pixel (120, 64), 30 pixels a column
    // and 32 a row, so window pixel (10, 7) is expected from (130, 71).
    scenario.windowOffsetColumn = 4;
    scenario.windowOffsetRow = 2;
    scenario.ownPictures = 1;
  }

  int32_t width(int32_t picture) {
    int32_t w = 0;
    int32_t h = 0;
    graphics_.qvgsGetPictureSize(picture, &w, &h, nullptr);
    return w;
  }
  int32_t height(int32_t picture) {
    int32_t w = 0;
    int32_t h = 0;
    graphics_.qvgsGetPictureSize(picture, &w, &h, nullptr);
    return h;
  }

  const kit::BmpImage goodMap_ = kit::patternedBmp(600, 500, 24);
  // One flat colour, red 0x60, green 0x40 and blue 0x20, so a single pixel tells this map from the
  // patterned one.
  const kit::BmpImage badMap_ = plainBmp(600, 500, 0x604020);
};

TEST_F(BigMapTest, AWindowIsCutFromTheBigMapAtItsOffset) {
  ASSERT_TRUE(startPictures());
  makeScenarioArchive({bmpEntry("bigmap.bmp", goodMap_)});
  loadBigMap(1);

  EXPECT_EQ(width(kGoodGroundMapPicture), mapPictureWidth(kColumns));
  EXPECT_EQ(height(kGoodGroundMapPicture), mapPictureHeight(kRows));
  const bool rgb555 = graphics_.qvgsIsRgb555();
  EXPECT_EQ(pixelAt(kGoodGroundMapPicture, 0, 0), kit::expectedBmpPixel(goodMap_, 120, 64, rgb555));
  EXPECT_EQ(pixelAt(kGoodGroundMapPicture, 10, 7), kit::expectedBmpPixel(goodMap_, 130, 71, rgb555));
  // Without a bad-ground map the good one serves both.
  EXPECT_EQ(pixelAt(kBadGroundMapPicture, 10, 7), kit::expectedBmpPixel(goodMap_, 130, 71, rgb555));
  // The good-ground picture is what the map shows.
  EXPECT_EQ(groundPictureShown(), 1);
  EXPECT_EQ(pixelAt(kMapWorkPicture, 10, 7), kit::expectedBmpPixel(goodMap_, 130, 71, rgb555));
}

TEST_F(BigMapTest, OnTheWholeMapTheBigMapIsTakenWholeAndTheBadGroundMapApart) {
  ASSERT_TRUE(startPictures());
  makeScenarioArchive({bmpEntry("bigmap.bmp", goodMap_), bmpEntry("bigmapbad.bmp", badMap_)});
  // Both names start empty, so the names expected below must have been filled in by the load.
  activeScenario().bigMapName.clear();
  activeScenario().badBigMapName.clear();
  loadBigMap(0);

  EXPECT_EQ(activeScenario().bigMapName, "bigmap");
  EXPECT_EQ(activeScenario().badBigMapName, "bigmapbad");
  EXPECT_EQ(width(kGoodGroundMapPicture), 600);
  EXPECT_EQ(height(kBadGroundMapPicture), 500);
  const bool rgb555 = graphics_.qvgsIsRgb555();
  EXPECT_EQ(pixelAt(kGoodGroundMapPicture, 130, 71), kit::expectedBmpPixel(goodMap_, 130, 71, rgb555));
  EXPECT_EQ(pixelAt(kBadGroundMapPicture, 130, 71), displayPixel(0x60, 0x40, 0x20));
}

TEST_F(BigMapTest, TheBattlesMapArchiveIsPreferred) {
  ASSERT_TRUE(startPictures());
  makeScenarioArchive({bmpEntry("bigmap.bmp", goodMap_)});
  // Both archives hold a picture of the same name; the colour at the corner tells which one was
  // read.
  makeArchive("ScenarioMaps.qvr", {bmpEntry("bigmap.bmp", plainBmp(600, 500, 0x2080F0))});
  loadBigMap(1);
  EXPECT_EQ(pixelAt(kGoodGroundMapPicture, 0, 0), displayPixel(0x20, 0x80, 0xF0));
}

TEST_F(BigMapTest, AMissingOrTooSmallBigMapGivesBlankPicturesOfTheMapsSize) {
  for (const bool present : {false, true}) {
    SCOPED_TRACE(present);
    // Only the first pass starts the pictures: once present is true, the || stops before
    // startPictures. That first pass also has no archive yet and so covers the missing map.
    ASSERT_TRUE(present || startPictures());
    // A window from x = 120 needs 360 more pixels for its 12 columns, which a picture 300 wide
    // cannot give.
    if (present) makeScenarioArchive({bmpEntry("bigmap.bmp", plainBmp(300, 300, 0x2080F0))});
    loadBigMap(1);
    for (const int32_t picture : {kGoodGroundMapPicture, kBadGroundMapPicture}) {
      EXPECT_EQ(width(picture), mapPictureWidth(kColumns));
      EXPECT_EQ(height(picture), mapPictureHeight(kRows));
      EXPECT_NE(pixelAt(picture, 0, 0), displayPixel(0x20, 0x80, 0xF0));
    }
  }
}

}  // namespace
