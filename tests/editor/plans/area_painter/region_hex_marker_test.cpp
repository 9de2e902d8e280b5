/*
 * Draws the region marker over a grey patch and judges it by the colour of a single pixel read
 * back from the work picture. Control values in the global map and the painted list decide the
 * colour, so the fixture saves the map and resets the painter state around each test.
 */
#include "editor/plans/area_painter/region_hex_marker.h"

#include <gtest/gtest.h>

#include <array>

#include "data/game_database.h"
#include "data/records/map/hex_cell.h"
#include "editor/plans/area_painter/area_hex_tools.h"
#include "editor/plans/area_painter/area_painter_state.h"
#include "editor/editor_page_fixture.h"
#include "gfx/colour_packing.h"
#include "gfx/system/ready_graphics.h"

namespace vostrel::test {
namespace {

constexpr int32_t kRegionMarkerTestX = 100;
constexpr int32_t kRegionMarkerTestY = 100;
// Inside the hex drawn at (100, 100).
constexpr int32_t kRegionMarkerProbeX = kRegionMarkerTestX + 19;
constexpr int32_t kRegionMarkerProbeY = kRegionMarkerTestY + 16;

class RegionHexMarkerTest : public EditorPageTest {
protected:
  void SetUp() override {
    EditorPageTest::SetUp();
    resetAreaPainterState();
    savedMap_ = gameDatabase().hexMap;
  }
  void TearDown() override {
    gameDatabase().hexMap = savedMap_;
    resetAreaPainterState();
    EditorPageTest::TearDown();
  }

  // The probe's red, green and blue after the marker of (column, row) over grey.
  static std::array<int, 3> markedGrey(int16_t column, int16_t row) {
    GraphicsSystem* graphics = readyGraphicsSystem();
    // The lock lasts to the end of the function, so fill, marker and read-back all happen under
    // it.
    const DisplayLock lock(graphics);
    const bool rgb555 = graphics->qvgsIsRgb555();
    graphics->qvgsFillRect(kScreenWorkPicture, packColour(rgb555, 128, 128, 128), kRegionMarkerTestX,
                           kRegionMarkerTestY, 40, 34, 0);
    drawRegionHexMarker(column, row, kScreenWorkPicture, kRegionMarkerTestX, kRegionMarkerTestY);
    int32_t pitch = 0;
    const uint16_t* pixels = graphics->qvgsLockPicture(kScreenWorkPicture, &pitch);
    // The pitch is in bytes and a pixel takes two, hence the halving before it is used as a row
    // step.
    const uint16_t pixel = pixels[kRegionMarkerProbeY * (pitch / 2) + kRegionMarkerProbeX];
    graphics->qvgsUnlockPicture(kScreenWorkPicture);
    // Channels are scaled back to about 0 to 255: five bits times 8 and six bits times 4, so grey
    // 128 is 16 * 8 or 32 * 4.
    if (rgb555) return {(pixel >> 10 & 31) * 8, (pixel >> 5 & 31) * 8, (pixel & 31) * 8};
    return {(pixel >> 11 & 31) * 8, (pixel >> 5 & 63) * 4, (pixel & 31) * 8};
  }

  static void setControl(int16_t column, int16_t row, uint16_t side) {
    HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
    ASSERT_NE(cell, nullptr);
    setHexField(*cell, kControl, side);
  }

  HexMap savedMap_;
};

TEST_F(RegionHexMarkerTest, PaintedHexesShowCyanUnheldOnesRedAndTheOthersDarker) {
  setControl(3, 3, kControlSide1);
  setControl(4, 4, kControlSide2);
  setControl(5, 5, kControlNone);
  // Hex (3, 3) is also held by side 1, so its cyan shows that being painted outranks control.
  replacePaintedHexes({{3, 3}});
  const std::array<int, 3> painted = markedGrey(3, 3);
  EXPECT_LT(painted[0], 100);
  EXPECT_GT(painted[1], 150);
  EXPECT_GT(painted[2], 150);
  const std::array<int, 3> unheld = markedGrey(5, 5);
  EXPECT_GT(unheld[0], 150);
  EXPECT_LT(unheld[1], 100);
  // All three channels must fall from 128 to below 100, which tells darkening from a tint.
  const std::array<int, 3> other = markedGrey(4, 4);
  EXPECT_LT(other[0], 100);
  EXPECT_LT(other[1], 100);
  EXPECT_LT(other[2], 100);
}

}  // namespace
}  // namespace vostrel::test
