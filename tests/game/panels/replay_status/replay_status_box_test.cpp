#include "game/panels/replay_status/replay_status_box.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/game_database.h"
#include "game/counters/counter_sheets.h"
#include "game/counters/unit_counters.h"
#include "game/markers/side_markers.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/orders/replay/replay.h"
#include "rules/orders/replay/replay_state.h"
#include "support/games/demo_view_fixture.h"
#include "support/graphics/picture_pixels.h"
#include "support/graphics/shown_pixels.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {
namespace {

constexpr int32_t kScreenWork = 12;
constexpr int32_t kReference = 46;
constexpr uint32_t kStaleRgb = 0x10E0E0;
// The status box in the 1024 x 768 layout, 201 wide: the status line's 20
// rows, and 120 below it the 130 rows of the losses.
constexpr int32_t kBoxX = 823;
constexpr int32_t kBoxY = 228;
constexpr int32_t kLossesY = kBoxY + 120;
// "Losses" 130 below the status line, then a row every 30 pixels, the
// picture 64 in, the count 100 in.
constexpr int32_t kFirstLossRowY = kBoxY + 160;
constexpr int32_t kLossPictureX = kBoxX + 64;

// The demo battle on the screen with its recorded turn being replayed; the
// box's area holds what was there before.
class ReplayStatusBoxTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(view_.ready()) << view_.failure();
    replayState() = ReplayState{};
    replayState().replayActive = 1;
    const DisplayLock lock(&graphics());
    ASSERT_TRUE(test::paintRgb(graphics(), kScreenWork, kBoxX - 3, kBoxY - 3, 207, 260, kStaleRgb));
  }
  void TearDown() override { replayState() = ReplayState{}; }

  GraphicsSystem& graphics() { return view_.graphics(); }
  uint16_t screen(int32_t x, int32_t y) { return test::surfacePixel(graphics(), kScreenWork, x, y); }
  static uint16_t key() { return uiColours().colourKey.packed; }
  // Whether anything but the colour key stands in the rectangle.
  bool anyDrawn(int32_t x, int32_t y, int32_t width, int32_t height) {
    for (int32_t row = y; row < y + height; ++row) {
      for (int32_t column = x; column < x + width; ++column) {
        if (screen(column, row) != key()) return true;
      }
    }
    return false;
  }
  // What `draw` puts into the reference picture's width x height corner stands at (x, y) of the screen.
  template <typename Draw>
  void expectDrawnAs(Draw draw, int32_t width, int32_t height, int32_t x, int32_t y) {
    test::expectDrawnAs(graphics(), {kReference, 0, 0, width, height}, draw, kScreenWork, x, y);
  }

  test::DemoView view_;
};

TEST_F(ReplayStatusBoxTest, AReplayStepShowsItsStatusLineAndNoLossesYet) {
  drawReplayStatus("1/4 Moving Unit", false);

  EXPECT_EQ(screen(kBoxX, kBoxY), key());
  EXPECT_EQ(screen(kBoxX + 200, kBoxY + 19), key());
  EXPECT_TRUE(anyDrawn(kBoxX + 40, kBoxY, 121, 20)) << "the status line, centred";
  EXPECT_FALSE(anyDrawn(kBoxX, kBoxY, 30, 20));
  EXPECT_FALSE(anyDrawn(kBoxX, kLossesY, 201, 130)) << "nothing lost yet";
  // Only the two boxes are touched.
  EXPECT_EQ(screen(kBoxX - 1, kBoxY), test::displayPixel(graphics(), kStaleRgb));
  EXPECT_EQ(screen(kBoxX, kBoxY + 20), test::displayPixel(graphics(), kStaleRgb));
}

// The watching side's losses so far, each beside its picture: a step tile of
// its side, its first country's unit; a count still 0 takes no row.
TEST_F(ReplayStatusBoxTest, TheLossesCountedSoFarStandUnderTheStatusLine) {
  replayState().stepsLost = 3;
  replayState().unitsEliminated = 1;
  gameState().sideToMove = 1;
  const int watching = 2;
  int16_t country = 0;
  while (country < 7 && countrySide(country) != watching) ++country;
  ASSERT_LT(country, 7);

  drawReplayStatus("3/4 Art Fire", false);

  EXPECT_TRUE(anyDrawn(kBoxX + 70, kBoxY + 130, 61, 16)) << "\"Losses\"";
  expectDrawnAs(
      [&] {
        ASSERT_NE(selectSideSheet(static_cast<int16_t>(watching)), 0);
        graphics().qvgsTrans(currentCounterCell().picture, 88, 1, 16, 26, kReference, 0, 0);
      },
      16, 26, kLossPictureX, kFirstLossRowY);
  EXPECT_TRUE(anyDrawn(kBoxX + 100, kFirstLossRowY + 6, 20, 14)) << "the steps' count";
  expectDrawnAs([&] { drawNationBlankCounter(country, kReference, 0, 0, 0); }, 26, 26, kLossPictureX,
                kFirstLossRowY + 30);
  EXPECT_FALSE(anyDrawn(kBoxX, kFirstLossRowY + 60, 201, 30)) << "no strong point destroyed";
}

// Past its end the replay's box is left alone: another screen owns it.
TEST_F(ReplayStatusBoxTest, NoBoxWithoutAReplayPlaying) {
  replayState().replayActive = 0;
  drawReplayStatus("End of Replay", false);
  EXPECT_EQ(screen(kBoxX, kBoxY), test::displayPixel(graphics(), kStaleRgb));
  EXPECT_EQ(replayState().statusText, "End of Replay");
}

}  // namespace
}  // namespace vostrel
