/*
 * Draws the file list into screen pictures and checks single pixels: the scroll thumb and the area
 * it covers, the panel frame, the title and the row text. The fixture starts the graphics with
 * blank pictures, then fills the screen and the thumb with known colours. Each test writes files
 * or folders to the temporary program folder, shows the panel and scrolls, refreshes or points at
 * it. The list state and the clock are global, so the fixture resets them around each test.
 */
#include "ui/file_list/file_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "gfx/colour_packing.h"
#include "gfx/system/ready_graphics.h"
#include "kit/picture_files.h"
#include "platform/clock/millisecond_clock.h"
#include "file_list_fixture.h"
#include "support/graphics/font_fixtures.h"
#include "support/graphics/graphics_fixture.h"
#include "ui/file_list/file_list_state.h"
#include "ui/interface/ui_colours.h"

namespace vostrel::test::file_list_drawing_test {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kBackground = 11;
constexpr int32_t kWork = 12;
constexpr int32_t kThumbPicture = 32;
constexpr int16_t kPanelX = kFileListPanelX;
constexpr int16_t kPanelY = kFileListPanelY;

// The screen pictures (11 and 12, 1024 x 768), the bitmap fonts (15) and a
// picture holding the 24 x 24 thumb with its save area 25 pixels below.
class FileListDrawingTest : public GraphicsTest {
protected:
  void SetUp() override {
    std::vector<PictureDefinition> pictures;
    // Picture numbers count from 1, so picture n sits at index n - 1. Every slot starts as a 16 x
    // 16 blank, and the pictures the tests use are resized or replaced below.
    for (int32_t picture = 1; picture <= kThumbPicture; ++picture) {
      PictureDefinition blank = kit::pictureEntry(kPictureArchive, "", 2, false, true);
      blank.width = 16;
      blank.height = 16;
      pictures.push_back(blank);
    }
    for (const int32_t screen : {kBackground, kWork}) {
      pictures[screen - 1].width = 1024;
      pictures[screen - 1].height = 768;
    }
    pictures[kThumbPicture - 1].width = 24;
    // 24 rows of thumb, one row between, and 24 rows of save area from row 25 make 49.
    pictures[kThumbPicture - 1].height = 49;
    pictures[kFontPicture - 1] = kit::pictureEntry(kPictureArchive, "Fonts.bmp", 2, false, true);
    ASSERT_TRUE(start(pictures, {{"Fonts.bmp", kit::encodeBmp(bitmapFontPicture())}}));
    for (const int32_t picture : {kBackground, kWork, kFontPicture, kThumbPicture}) {
      ASSERT_TRUE(graphics_.qvgsEnsurePicture(picture));
    }
    initUiColours();
    resetGameGlobals();
    folders().programFolder = folder_.path().string();
    fileListState() = {};
    runFileListClock(1000);

    const DisplayLock lock(&graphics_);
    // Two different fills let a test tell a drawn thumb from the screen put back in its place.
    // Only the top 24 rows of the thumb picture are filled; the save area is left for the list to
    // write.
    graphics_.qvgsFillRect(kWork, screenPixel(), -1, -1, -1, -1, 0);
    graphics_.qvgsFillRect(kThumbPicture, thumbPixel(), 0, 0, 24, 24, 0);
    setFileListPickCallback(nullptr, kThumbPicture, 0, 0);
  }

  void TearDown() override {
    hideFileList();
    fileListState() = {};
    platform::setMillisecondSource(nullptr);
    resetGameGlobals();
  }

  // Packs with the layout the display reports, so comparisons hold for either 16-bit format.
  uint16_t rgb(uint8_t red, uint8_t green, uint8_t blue) const {
    return packColour(graphics_.qvgsIsRgb555(), red, green, blue);
  }
  uint16_t screenPixel() const { return rgb(10, 20, 30); }
  uint16_t thumbPixel() const { return rgb(0, 255, 255); }

  uint16_t pixel(int32_t picture, int32_t x, int32_t y) {
    const DisplayLock lock(&graphics_);
    return pixelAt(picture, x, y);
  }

  // The middle of a thumb drawn at (x, y) from the panel's corner.
  uint16_t thumbAreaPixel(int32_t x, int32_t y) { return pixel(kWork, kPanelX + x + 12, kPanelY + y + 12); }

  // The face colour of row `row`'s text: its first glyph's column 0, row 2.
  uint16_t rowFace(int32_t row) { return pixel(kWork, kPanelX + 29, kPanelY + 42 + 30 * row + 2); }

  void writeSaves(int count) const { writeSavedGames(folder_, count); }
};

TEST_F(FileListDrawingTest, ThumbFollowsTheFirstRowAndPutsBackWhatItCovered) {
  // Twelve games over eleven rows leave a single scroll step, so the thumb has two places here: y
  // 69 at the top and 294 at the bottom.
  writeSaves(12);
  showFileList(kFileListGames, kWork, kPanelX, kPanelY);
  const FileListState& state = fileListState();
  EXPECT_EQ(state.thumbX, 451);
  EXPECT_EQ(state.thumbY, 69);
  EXPECT_EQ(thumbAreaPixel(451, 69), thumbPixel());
  // The middle of the save area, 25 rows below the thumb's own middle, holds the screen colour the
  // thumb hid.
  EXPECT_EQ(pixel(kThumbPicture, 12, 25 + 12), screenPixel());

  scrollFileList(206);
  EXPECT_EQ(state.thumbY, 294);
  EXPECT_EQ(thumbAreaPixel(451, 294), thumbPixel());
  EXPECT_EQ(thumbAreaPixel(451, 69), screenPixel());
  int16_t up = 0;
  int16_t down = 0;
  getFileListScrollState(up, down);
  EXPECT_EQ(down, 1);

  // Down to eleven games: the thumb goes and the screen shows again.
  fs::remove(folder_.path() / "SaveGame/Game01.sav");
  refreshFileList();
  EXPECT_EQ(state.thumbX, -1);
  EXPECT_EQ(state.thumbY, -1);
  EXPECT_EQ(thumbAreaPixel(451, 294), screenPixel());
}

TEST_F(FileListDrawingTest, PanelFrameTitleAndRowColours) {
  writeSaves(3);
  showFileList(kFileListGames, kWork, kPanelX, kPanelY);
  EXPECT_EQ(pixel(kBackground, kPanelX, kPanelY), rgb(255, 255, 255));
  EXPECT_EQ(pixel(kBackground, kPanelX + 485, kPanelY + 366), rgb(0, 0, 0));
  // An empty spot of the panel holds the colour key in the work picture, while the frame above is
  // read from the background picture.
  EXPECT_EQ(pixel(kWork, kPanelX + 400, kPanelY + 300), uiColours().colourKey.packed);
  EXPECT_EQ(pixel(kWork, kPanelX + 29, kPanelY + 10 + 2), rgb(128, 128, 128));

  const uint16_t olive = rgb(192, 192, 0);
  const uint16_t red = rgb(255, 0, 0);
  const uint16_t green = rgb(0, 255, 0);
  const uint16_t midGreen = rgb(0, 192, 0);
  // The steps build on each other: row 1 turns red under the pointer, bright green when chosen,
  // and darker green once the pointer has moved to row 2. A row neither chosen nor pointed at
  // stays olive.
  const struct {
    const char* name;
    int row;
    bool press;
    std::vector<uint16_t> faces;
  } steps[] = {
      {"hover row 1", 1, false, {olive, red, olive}},
      {"choose row 1", 1, true, {olive, green, olive}},
      {"hover row 2", 2, false, {olive, midGreen, red}},
  };
  EXPECT_EQ((std::vector<uint16_t>{rowFace(0), rowFace(1), rowFace(2)}), (std::vector<uint16_t>{olive, olive, olive}));
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    pointAtFileListRow(step.row, step.press);
    EXPECT_EQ((std::vector<uint16_t>{rowFace(0), rowFace(1), rowFace(2)}), step.faces);
  }
}

TEST_F(FileListDrawingTest, FolderRowsAreGreyUntilPointedAt) {
  folder_.makeFolder("Battles/Kursk");
  const CurrentFolderSwitch inBattles(folder_.path() / "Battles");
  showFileList(kFileListFolders, kWork, kPanelX, kPanelY);
  // The parent row comes first and Kursk second, so row 1 below is Kursk.
  ASSERT_EQ(fileListState().total, 2);
  EXPECT_EQ(rowFace(0), rgb(128, 128, 128));
  EXPECT_EQ(rowFace(1), rgb(128, 128, 128));
  pointAtFileListRow(1, false);
  EXPECT_EQ(rowFace(1), rgb(255, 0, 0));
}

}  // namespace
}  // namespace vostrel::test::file_list_drawing_test
