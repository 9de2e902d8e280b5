/*
 * Checks the drawing of the whole map into the work picture and the numbered BMP dump that can
 * follow. A recording view logs each layer drawn, and the tests compare that log with a list
 * computed from the hex geometry. Tests that need real pictures or a dump call
 * startWithMapPictures first; the others run without graphics. After a render the tests also look
 * at which ground picture counts as shown, since drawing over the work picture replaces the ground
 * map in it.
 */
#include "rules/map/pictures/whole_map_render.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "rules/map/pictures/map_pictures_fixture.h"

using namespace vostrel;
using vostrel::test::kSmallMapPictureHeight;
using vostrel::test::kSmallMapPictureWidth;
using vostrel::test::MapPicturesTest;
using vostrel::test::readLittleEndian32;
using vostrel::test::RecordingMapView;
using Layer = RecordingMapView::Layer;
using LayerDrawing = RecordingMapView::LayerDrawing;

namespace {

constexpr int16_t kGridSwitch = 1;

// The small scenario's play area, columns outer, each hex's layers in order.
std::vector<LayerDrawing> expectedDrawings(bool overlay, int16_t grid) {
  // Hexes are 30 pixels apart across and 32 down, with even columns half a hex lower: column 2,
  // row 3 lands at x = 60, y = 3 * 32 + 16 = 112. The 10 by 8 area gives 160 entries, or 240 with
  // the overlay. The order matters, because the lists are compared element by element.
  std::vector<LayerDrawing> drawings;
  for (int32_t column = 1; column <= 10; ++column) {
    for (int32_t row = 1; row <= 8; ++row) {
      const int32_t x = column * 30;
      const int32_t y = row * 32 + (column % 2 == 0 ? 16 : 0);
      drawings.push_back({Layer::Ground, column, row, x, y, kMapWorkPicture, grid});
      drawings.push_back({Layer::Contents, column, row, x, y, kMapWorkPicture, grid});
      if (overlay) drawings.push_back({Layer::Overlay, column, row, x, y, kMapWorkPicture, grid});
    }
  }
  return drawings;
}

class WholeMapRenderTest : public MapPicturesTest {
protected:
  // Adding 100 and dropping the first digit pads to two digits: 7 becomes 107, then "07". This
  // holds for 1 to 99.
  static std::string dumpName(int number) {
    std::string name = "mapDump" + std::to_string(100 + number).substr(1) + ".bmp";
    return name;
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(folder_.path() / name); }
};

TEST_F(WholeMapRenderTest, EveryHexOfThePlayAreaIsDrawnAtItsPlace) {
  struct Case {
    std::string name;
    bool overlay;
    bool hideGrid;
    int16_t gridWhileDrawing;
  };
  const std::vector<Case> cases = {
      {"grid shown", false, false, 1}, {"grid hidden", false, true, 0}, {"with the overlay on", true, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorder is shared by all cases, so entries of the previous one must go first.
    view_.drawings.clear();
    view_.overlayOn = c.overlay;
    setDisplayOption(kGridSwitch, 1);
    renderWholeMap(true, false, c.hideGrid);
    EXPECT_EQ(view_.drawings, expectedDrawings(c.overlay, c.gridWhileDrawing));
    // Hiding the grid switches the option to 0 while drawing; the player's setting must be back
    // afterwards.
    EXPECT_EQ(getDisplayOption(kGridSwitch), 1);
    EXPECT_EQ(groundPictureShown(), kNoGroundPictureShown);
  }
}

TEST_F(WholeMapRenderTest, APlayAreaReachingPastTheMapDrawsOnlyTheMapsHexes) {
  activeScenario().playEndColumn = 200;
  activeScenario().playEndRow = 200;
  renderWholeMap(true, false, false);
  // Ground and contents for 11 columns and 9 rows: the end values of 200 are cut to the map's
  // edge, giving 198 drawings.
  EXPECT_EQ(view_.drawings.size(), 2u * 11u * 9u);
}

TEST_F(WholeMapRenderTest, WithoutAGraphicsSystemTheMapIsDrawnButNotDumped) {
  renderWholeMap(false, false, false);
  // Only the number of drawings is compared, so the grid value passed here has no effect.
  EXPECT_EQ(view_.drawings.size(), expectedDrawings(false, 0).size());
  EXPECT_FALSE(exists(dumpName(1)));
  EXPECT_EQ(groundPictureShown(), groundCondition(gameState()));
}

TEST_F(WholeMapRenderTest, TheDumpTakesTheFirstFreeNumberAndTheGroundMapComesBack) {
  ASSERT_TRUE(startWithMapPictures());
  setGroundCondition(gameState(), 1);
  // Number 1 is occupied beforehand, so the dump has to move on to 2 and leave the existing file
  // as it is.
  writeFile(dumpName(1), "taken");
  ASSERT_TRUE(graphics_.qvgsEnsurePicture(kMapWorkPicture));
  // The work picture is filled with a plain colour, so that the match with the ground map at the
  // end can only come from restoring it.
  ASSERT_TRUE(graphics_.qvgsFillRect(kMapWorkPicture, 0x0421, -1, -1, -1, -1, 0));
  renderWholeMap(false, true, false);

  // With true as the second argument no hex is drawn again; the dump is made from the picture as
  // it stands.
  EXPECT_TRUE(view_.drawings.empty());
  ASSERT_TRUE(exists(dumpName(2)));
  const std::string bmp = fileBytes(dumpName(2));
  // A BMP header holds the width at byte 18 and the height at byte 22, four bytes each, so both
  // reads need at least 26 bytes.
  ASSERT_GT(bmp.size(), 26u);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(readLittleEndian32(bmp, 18), kSmallMapPictureWidth);
  EXPECT_EQ(readLittleEndian32(bmp, 22), kSmallMapPictureHeight);
  EXPECT_EQ(fileBytes(dumpName(1)), "taken");

  EXPECT_EQ(groundPictureShown(), 1);
  EXPECT_TRUE(samePictures(kMapWorkPicture, kGoodGroundMapPicture));
  EXPECT_EQ(view_.objectiveNameDraws, std::vector<bool>{true});
}

TEST_F(WholeMapRenderTest, NothingIsWrittenWhenAllNinetyNineDumpsExist) {
  ASSERT_TRUE(startWithMapPictures());
  for (int number = 1; number <= 99; ++number) writeFile(dumpName(number), "");
  // Counting the files catches a dump under any name, while the loop below catches one written
  // over an existing empty file.
  const auto filesBefore = std::distance(std::filesystem::directory_iterator(folder_.path()), {});
  renderWholeMap(false, true, false);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), filesBefore);
  for (int number = 1; number <= 99; ++number) ASSERT_TRUE(fileBytes(dumpName(number)).empty()) << number;
}

TEST_F(WholeMapRenderTest, KeepingThePictureWritesNoDump) {
  ASSERT_TRUE(startWithMapPictures());
  // With true as the first argument the drawn map stays in the work picture, so no ground picture
  // counts as shown any more.
  renderWholeMap(true, false, false);
  EXPECT_FALSE(exists(dumpName(1)));
  EXPECT_EQ(groundPictureShown(), kNoGroundPictureShown);
}

}  // namespace
