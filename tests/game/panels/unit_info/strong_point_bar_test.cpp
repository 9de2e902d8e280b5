/*
 * Draws the strong point bar onto a test surface and samples pixels to see which part went where.
 * Each source part is painted in a colour of its own beforehand, so one pixel identifies the part
 * that was copied. The strong point record is added by each test, and drawing reports by its
 * result whether there was anything to show.
 */
#include <gtest/gtest.h>

#include "game/panels/unit_info/unit_info_panel.h"
#include "game/panels/unit_panel_fixture.h"

using namespace vostrel;
using namespace vostrel::test;

namespace {

using StrongPointBarTest = UnitPanelTest;

constexpr uint32_t kBarRgb = 0x603030;
constexpr uint32_t kPanelPictureRgb = 0x30C030;
constexpr uint32_t kTileRgb = 0x3030C0;
constexpr uint32_t kDamagedTileRgb = 0xC0C030;
constexpr uint32_t kSupplyIconRgb = 0x30C0C0;

class StrongPointBarDrawing : public StrongPointBarTest {
protected:
  void SetUp() override {
    StrongPointBarTest::SetUp();
    paint(kPanelParts, 205, 441, 203, 35, kBarRgb);
    // Picture 1: tile (442, 1), panel picture (459, 1) of the strong-point sheet.
    paint(kStrongPointSheet, 442, 1, 16, 26, kTileRgb);
    paint(kStrongPointSheet, 459, 1, 26, 26, kPanelPictureRgb);
    // Damaged tiles lie 17 apart, so state 3 is found at x = 17 * 3 - 16 = 35.
    paint(kPanelParts, 17 * 3 - 16, 603, 16, 26, kDamagedTileRgb);
    paint(kPanelParts, 361, 512, 20, 18, kSupplyIconRgb);
  }

  StrongPointRecord& addStrongPoint() {
    StrongPointRecord& strongPoint = gameDatabase().strongPoints.emplace_back();
    strongPoint.country = 0;
    strongPoint.side = kSideAxis;
    strongPoint.picture = 1;
    // One full step, one damaged step in state 3 and two empty places, which leave the bar's
    // ground showing.
    strongPoint.stepStates = {1, 3, 0, 0};
    strongPoint.supplySource = 1;
    return strongPoint;
  }

  bool drawBar(int16_t strongPoint, bool zoom2x) {
    // The surface is drawn to under the display lock, which ends with this function.
    const DisplayLock lock(&graphics_);
    return drawStrongPointBar(strongPoint, kSurface, kPanelX, kPanelY, zoom2x);
  }
};

// The panel picture at (7, 5), full and damaged step tiles at (T(k) + 1, 5)
// with T = 39, 57, 75, 93, and a combat supply source's icon at (173, 10).
TEST_F(StrongPointBarDrawing, TheBarShowsThePictureStepsAndSupplyDoubledOnRequest) {
  addStrongPoint();
  ASSERT_TRUE(drawBar(0, false));
  EXPECT_EQ(panelAt(0, 0), pixel(kBarRgb));
  EXPECT_EQ(panelAt(7, 5), pixel(kPanelPictureRgb));
  EXPECT_EQ(panelAt(40, 5), pixel(kTileRgb));
  EXPECT_EQ(panelAt(58, 30), pixel(kDamagedTileRgb));
  EXPECT_EQ(panelAt(76, 5), pixel(kBarRgb));
  EXPECT_EQ(panelAt(173, 10), pixel(kSupplyIconRgb));
  // (202, 34) is the last pixel of the 203 by 35 bar, and the next check lies just below it, where
  // the surface must be untouched.
  EXPECT_EQ(panelAt(202, 34), pixel(kBarRgb));
  EXPECT_EQ(panelAt(100, 35), pixel(kSurfaceRgb));

  // Wiped so that the first drawing cannot satisfy the checks of the doubled one, whose last pixel
  // is (405, 69).
  paint(kSurface, 0, 0, kSurfaceWidth, kSurfaceHeight, kSurfaceRgb);
  ASSERT_TRUE(drawBar(0, true));
  EXPECT_EQ(panelAt(14, 10), pixel(kPanelPictureRgb));
  EXPECT_EQ(panelAt(80, 10), pixel(kTileRgb));
  EXPECT_EQ(panelAt(405, 69), pixel(kBarRgb));
}

TEST_F(StrongPointBarDrawing, NothingIsCopiedWithoutAStrongPointAndItsPicture) {
  struct Case {
    const char* what;
    int16_t index;
    uint8_t country;
    uint8_t picture;
  };
  // Each case spoils one condition and keeps the others valid, so a refusal can be traced to that
  // condition.
  const Case cases[] = {
      {"no strong point", -1, 0, 1},
      {"index past the list", 1, 0, 1},
      {"no country", 0, 100, 1},
      {"no picture", 0, 0, 0},
      {"picture past the sheet's count", 0, 0, 11},
  };
  StrongPointRecord& strongPoint = addStrongPoint();
  for (const Case& test : cases) {
    strongPoint.country = test.country;
    strongPoint.picture = test.picture;
    EXPECT_FALSE(drawBar(test.index, false)) << test.what;
    EXPECT_FALSE(panelHas(0, 0, 203, 35, kBarRgb)) << test.what;
  }
}

}  // namespace
