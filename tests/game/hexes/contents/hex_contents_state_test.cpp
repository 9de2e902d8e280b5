/*
 * Covers the shared state of the selection: the highlighted formation, the selected hex and the
 * animated cursor on it. selectHex() moves a mark between cells and flags them for redrawing;
 * animateSelectedHexCursor() counts ticks and draws the current frame over that hex on the screen
 * picture. The first fixture needs only a small map, the second a demo view with its graphics.
 * This state is global, so both fixtures clear it before each test, together with the replay state
 * and pending redraw requests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/game_database.h"
#include "game/hexes/contents/hex_contents_state.h"
#include "game/panels/panel_refresh_state.h"
#include "game/panels/redraw_requests.h"
#include "rules/orders/replay/replay_state.h"
#include "gfx/colour_packing.h"
#include "gfx/system/graphics_system.h"
#include "support/games/demo_view_fixture.h"
#include "support/games/small_map_builder.h"

namespace vostrel {
namespace {

class HexContentsStateTest : public ::testing::Test {
protected:
  void SetUp() override {
    test::SmallMapLayout layout;
    layout.columns = 8;
    layout.rows = 8;
    layout.playArea = {0, 8, 0, 8};
    test::buildSmallMap(layout);
    // Three formations make 0 to 2 the valid indexes, so 3 is the first one refused below.
    gameDatabase().formations.resize(3);
    hexContentsState() = {};
    replayState() = {};
    // The requests an earlier test left pending are not this test's.
    panelRefreshState() = {};
  }
  void TearDown() override { hexContentsState() = {}; }

  HexCell& cell(int column, int row) { return *hexAt(gameDatabase().hexMap, column, row); }
};

TEST_F(HexContentsStateTest, OnlyAFormationOfTheListIsHighlighted) {
  struct Case {
    int16_t index;
    int16_t highlighted;
  };
  const std::vector<Case> cases = {{0, 0}, {2, 2}, {-1, -1}, {3, -1}, {30000, -1}, {-7, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // Formation 1 is highlighted first, so a refused index is seen to clear the highlight and not
    // merely to leave it unchanged.
    selectFormation(1);
    selectFormation(c.index);
    EXPECT_EQ(getCurrentFormation(), c.highlighted);
  }
}

TEST_F(HexContentsStateTest, SelectingAHexMovesTheMarkAndAsksForTheDirtyHexes) {
  selectHex(3, 4);
  EXPECT_EQ(hexField(cell(3, 4), kSelectedHexMark), 1);
  EXPECT_EQ(hexField(cell(3, 4), kRedraw), 1);
  EXPECT_EQ(pendingRedrawRequest(13), 1);

  // Clears the flag from the first selection, so the check below shows that the second one flags
  // the hex it leaves.
  setHexField(cell(3, 4), kRedraw, 0);
  selectHex(5, 2);
  EXPECT_EQ(hexField(cell(3, 4), kSelectedHexMark), 0);
  EXPECT_EQ(hexField(cell(3, 4), kRedraw), 1);
  EXPECT_EQ(hexField(cell(5, 2), kSelectedHexMark), 1);
  int16_t column = 0;
  int16_t row = 0;
  getSelectedHex(column, row);
  EXPECT_EQ(column, 5);
  EXPECT_EQ(row, 2);
}

TEST_F(HexContentsStateTest, SelectingColumnZeroClearsTheOldMarkAndSelectsNothing) {
  selectHex(5, 2);
  setHexField(cell(5, 2), kRedraw, 0);
  selectHex(0, 2);
  EXPECT_EQ(hexField(cell(5, 2), kSelectedHexMark), 0);
  EXPECT_EQ(hexField(cell(5, 2), kRedraw), 1);
  EXPECT_EQ(hexField(cell(0, 2), kSelectedHexMark), 0) << "column 0 is no hex";
  EXPECT_EQ(hexContentsState().hexSelected, 0);
  // Selecting again later leaves the hex of column 0 alone.
  selectHex(6, 6);
  // Had (0, 2) been remembered as the old selection, moving on to (6, 6) would have flagged it for
  // redrawing.
  EXPECT_EQ(hexField(cell(0, 2), kRedraw), 0);
}

// The cursor on the demo battle's map, shown at origin (0, 0) in layout 0.
class SelectedHexCursorTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A fatal failure here makes the test framework skip the test body, so no test runs on a view
    // that did not load.
    ASSERT_TRUE(view_.ready()) << view_.failure();
    hexContentsState() = {};
    replayState() = {};
    // The requests an earlier test left pending are not this test's.
    panelRefreshState() = {};
  }
  void TearDown() override { hexContentsState() = {}; }

  // Returns a copy, so a picture taken before the animation stays as it was while the screen is
  // drawn on.
  std::vector<uint16_t> screenPixels() {
    const auto& pixels = view_.graphics().qvgsGetPictureSurface(kScreenBackgroundPicture)->pixels;
    return {pixels.begin(), pixels.end()};
  }

  test::DemoView view_;
};

TEST_F(SelectedHexCursorTest, TheCursorTakesTheNextFrameEveryTenTicks) {
  selectHex(3, 3);
  std::vector<int16_t> frames;
  for (int tick = 1; tick <= 90; ++tick) {
    animateSelectedHexCursor(1);
    // The frame changes on the tenth tick, so the ninth still has the old one: 0 at tick 9, 7 at
    // tick 79 and 8 % 8 = 0 at tick 89.
    if (tick % 10 == 9) {
      EXPECT_EQ(hexContentsState().cursorFrame, (tick / 10) % 8) << tick;
    }
    if (tick % 10 == 0) frames.push_back(hexContentsState().cursorFrame);
  }
  EXPECT_EQ(frames, (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 7, 0, 1}));
}

TEST_F(SelectedHexCursorTest, TheFrameLandsWhereTheMapShowsTheHex) {
  selectHex(3, 3);
  for (int tick = 0; tick < 10; ++tick) animateSelectedHexCursor(1);
  ASSERT_EQ(hexContentsState().cursorFrame, 1);
  // Hex (3, 3) at origin (0, 0): surface (120, 128), shown from surface
  // (30, 16) at the window's corner (1, 1).
  GraphicsSystem& graphics = view_.graphics();
  const PictureSurface& cursor = *graphics.qvgsGetPictureSurface(1);
  const PictureSurface& screen = *graphics.qvgsGetPictureSurface(kScreenBackgroundPicture);
  int inked = 0;
  // On the screen the hex starts at x = 120 - 30 + 1 = 91 and y = 128 - 16 + 1 = 113. Frame 1 is
  // read from (43, 296) of picture 1 and is 38 x 32 pixels.
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 38; ++x) {
      const uint16_t ink = cursor.pixels[static_cast<size_t>(296 + y) * cursor.width + 43 + x];
      // Pixels in the key colour are not drawn, so the map shows there and nothing can be
      // compared.
      if (ink == colourKeyPixel) continue;
      ++inked;
      EXPECT_EQ(screen.pixels[static_cast<size_t>(113 + y) * screen.width + 91 + x], ink) << x << ", " << y;
    }
  }
  // Guards against a frame of key pixels alone, which would pass without one comparison.
  EXPECT_GT(inked, 0);
}

TEST_F(SelectedHexCursorTest, NoCursorIsDrawnForAHexScrolledOutOfTheWindow) {
  selectHex(28, 3);  // the window shows columns 0-26 whole
  const std::vector<uint16_t> before = screenPixels();
  for (int tick = 0; tick < 10; ++tick) animateSelectedHexCursor(1);
  // The frame still advances out of sight; only the drawing is left out.
  EXPECT_EQ(hexContentsState().cursorFrame, 1);
  EXPECT_TRUE(screenPixels() == before);
}

TEST_F(SelectedHexCursorTest, TheCursorStandsStillWithoutASelectedHexOrDuringAReplay) {
  for (int tick = 0; tick < 25; ++tick) animateSelectedHexCursor(1);
  EXPECT_EQ(hexContentsState().cursorFrame, 0);

  selectHex(3, 3);
  replayState().replayActive = 1;
  // These ticks must not count. The first 25 leave five over after two full tens, and the five
  // after the replay complete the next ten; with the replay's 25 added, the count would stop
  // halfway.
  for (int tick = 0; tick < 25; ++tick) animateSelectedHexCursor(1);
  EXPECT_EQ(hexContentsState().cursorFrame, 0);
  replayState().replayActive = 0;
  for (int tick = 0; tick < 5; ++tick) animateSelectedHexCursor(1);
  EXPECT_EQ(hexContentsState().cursorFrame, 1) << "the five ticks before the selection counted";
}

}  // namespace
}  // namespace vostrel
