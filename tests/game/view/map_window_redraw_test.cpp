/*
 * Checks which hexes a map redraw paints, in what order, and what reaches the screen picture. Some
 * tests read the drawings and requests kept by a recording view; others compare pixels of the map
 * surface and the screen picture. A redraw covers the whole block, the hexes marked as due, or the
 * strip that a scroll step exposes, and a scroll is expected to end with the same picture as a
 * whole redraw. The tests work on global state such as the hex map, the layout and the dirty grid.
 */
#include "game/view/map_window_redraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/game_database.h"
#include "game/view/map_view_state.h"
#include "game/view/map_viewport.h"
#include "gfx/system/display_layout.h"
#include "gfx/system/ready_graphics.h"
#include "support/games/demo_view_fixture.h"
#include "support/stand_ins/recording_map_view.h"
#include "ui/services/map_screen_services.h"

namespace vostrel::test::map_window_redraw_test {
namespace {

using Hex = RecordingMapView::Hex;
using Layer = RecordingMapView::Layer;

// Works on a copy, so the caller's list keeps its drawing order. Duplicates stay in, so a hex
// drawn twice still fails a comparison with a block.
std::vector<Hex> sorted(std::vector<Hex> hexes) {
  std::sort(hexes.begin(), hexes.end(),
            [](const Hex& a, const Hex& b) { return a.column != b.column ? a.column < b.column : a.row < b.row; });
  return hexes;
}

// Keeps the drawing order and any repeats, so a test can check the sequence as well as the set.
std::vector<Hex> hexesOf(const std::vector<RecordingMapView::LayerDrawing>& drawings, Layer layer) {
  std::vector<Hex> hexes;
  for (const auto& drawing : drawings) {
    if (drawing.layer == layer) hexes.push_back({drawing.column, drawing.row});
  }
  return hexes;
}

// The ground drawings in runs, one run for each redraw.
std::vector<std::vector<Hex>> groundRuns(const std::vector<RecordingMapView::LayerDrawing>& drawings) {
  // A run ends at the first drawing of another layer. Two redraws are told apart only because
  // other drawings follow the ground of the first: ground, ground, contents, ground gives two
  // runs.
  std::vector<std::vector<Hex>> runs;
  bool inRun = false;
  for (const auto& drawing : drawings) {
    const bool ground = drawing.layer == Layer::Ground;
    if (ground && !inRun) runs.emplace_back();
    if (ground) runs.back().push_back({drawing.column, drawing.row});
    inRun = ground;
  }
  return runs;
}

// Both ends are included: -1 .. 27 by -1 .. 18 is 29 x 20 = 580 hexes.
std::vector<Hex> hexBlock(int firstColumn, int lastColumn, int firstRow, int lastRow) {
  std::vector<Hex> hexes;
  for (int column = firstColumn; column <= lastColumn; ++column) {
    for (int row = firstRow; row <= lastRow; ++row) hexes.push_back({column, row});
  }
  return hexes;
}

// The demo battle on the map view in layout 0, origin (0, 0), with no unit
// on the map unless a test puts one there.
class MapWindowRedrawTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A failed assertion in SetUp keeps the test body from running, so the bodies can use the
    // database and the graphics without checking again.
    ASSERT_TRUE(view_.ready()) << view_.failure();
    for (auto& column : gameDatabase().hexMap) {
      // A stack can draw further hexes into a redraw, which would upset the exact hex lists
      // expected below.
      for (HexCell& cell : column) setTopUnit(cell, kNoIndex);
    }
  }

  // The pointer from hexAt is dereferenced at once, so the coordinates must lie on the map.
  static HexCell& cell(int column, int row) { return *hexAt(gameDatabase().hexMap, column, row); }

  DemoView view_;
};

TEST_F(MapWindowRedrawTest, AWholeRedrawDrawsEveryPositionOfTheBlockFromTheBottomRight) {
  RecordingMapView recording;
  redrawMapWindow(kRedrawAllHexes, 0);

  // 29 x 20 positions; column -1 and row -1 lie off the map and get no contents.
  const std::vector<Hex> ground = hexesOf(recording.drawings, Layer::Ground);
  EXPECT_EQ(sorted(ground), sorted(hexBlock(-1, 27, -1, 18)));
  EXPECT_EQ(sorted(hexesOf(recording.drawings, Layer::Contents)), sorted(hexBlock(0, 27, 0, 18)));
  EXPECT_TRUE(hexesOf(recording.drawings, Layer::Overlay).empty());
  ASSERT_FALSE(recording.drawings.empty());
  // The first drawing is the bottom right position. Hexes lie 30 pixels apart across and 32 down,
  // starting from (30, 48) for hex (0, 0), and an odd column sits 16 higher: (27, 18) gives x = 30
  // + 27 * 30 = 840 and y = 48 + 18 * 32 - 16 = 608.
  EXPECT_EQ(recording.drawings.front(), (RecordingMapView::LayerDrawing{Layer::Ground, 27, 18, 840, 608, 18, 0}));
  const auto origin = std::find_if(recording.drawings.begin(), recording.drawings.end(),
                                   [](const auto& drawing) { return drawing.column == 0 && drawing.row == 0; });
  ASSERT_NE(origin, recording.drawings.end());
  EXPECT_EQ(origin->x, 30);
  EXPECT_EQ(origin->y, 48);
  EXPECT_EQ(ground.back(), (Hex{-1, -1}));
  EXPECT_EQ(recording.requests, (std::vector<RecordingMapView::Request>{{9, 1}}));
  EXPECT_EQ(mapViewState().fullRedraw, 0);
  EXPECT_EQ(mapViewState().present, 1);

  recording.drawings.clear();
  // The whole redraw leaves no hex due, so a redraw of due hexes straight after it has nothing to
  // draw.
  redrawMapWindow(kRedrawDueHexes, 0);
  EXPECT_TRUE(recording.drawings.empty());
}

TEST_F(MapWindowRedrawTest, EachScrollStepDrawsOnlyTheExposedColumnOrRow) {
  RecordingMapView recording;
  scrollViewTo(3, 1, 0);

  // Direction 2 (right and down), then 1 (right) twice.
  const std::vector<std::vector<Hex>> runs = groundRuns(recording.drawings);
  ASSERT_EQ(runs.size(), 3u);
  // After the first step the origin is (1, 1) and the block covers columns 0 .. 28 and rows 0 ..
  // 19. Column 28 and row 19 are new; the row stops at 27 because the corner (28, 19) is already
  // in the column, and a second entry would fail the comparison.
  std::vector<Hex> firstStep = hexBlock(28, 28, 0, 19);
  for (const Hex& hex : hexBlock(0, 27, 19, 19)) firstStep.push_back(hex);
  EXPECT_EQ(sorted(runs[0]), sorted(firstStep));
  EXPECT_EQ(sorted(runs[1]), sorted(hexBlock(29, 29, 0, 19)));
  EXPECT_EQ(sorted(runs[2]), sorted(hexBlock(30, 30, 0, 19)));
  // Each step's redraw asks for the view box, and the scroll once more at its end.
  EXPECT_EQ(recording.requests, (std::vector<RecordingMapView::Request>(4, {9, 1})));
}

TEST_F(MapWindowRedrawTest, AGroundRedrawRepaintsTheStacksItCoversClimbingNorth) {
  RecordingMapView recording;
  // (12, 10) is even: its north neighbour is (12, 9), its north-west (11, 10).
  for (const Hex& stack : {Hex{12, 9}, Hex{11, 10}, Hex{12, 8}, Hex{14, 9}}) {
    // Index 0 is a unit like any other; kNoIndex is what marks an empty hex.
    setTopUnit(cell(stack.column, stack.row), 0);
  }
  setHexField(cell(12, 10), kRedraw, 1);
  redrawMapWindow(kRedrawDueHexes, 0);

  // The order matters here, so the lists are compared unsorted. From (12, 10) the redraw reaches
  // the stacks at (11, 10) and (12, 9), and from (12, 9) it climbs on to (12, 8). The stack at
  // (14, 9) touches none of these and is left alone.
  const std::vector<Hex> repainted{{12, 10}, {11, 10}, {12, 9}, {12, 8}};
  EXPECT_EQ(hexesOf(recording.drawings, Layer::Ground), repainted);
  EXPECT_EQ(hexesOf(recording.drawings, Layer::Contents), repainted);
  for (const Hex& hex : repainted) EXPECT_EQ(hexField(cell(hex.column, hex.row), kRedraw), 0);
}

// The test marks no hex, so the overlay alone brings on the repaint. Unlike a whole redraw, it
// skips the off-map column -1 and row -1 for the ground too.
TEST_F(MapWindowRedrawTest, WithAnOverlayOnADirtyRedrawRepaintsTheWholeBlock) {
  RecordingMapView recording;
  recording.overlayOn = true;
  redrawMapWindow(kRedrawDueHexes, 0);
  const std::vector<Hex> onMap = sorted(hexBlock(0, 27, 0, 18));
  EXPECT_EQ(sorted(hexesOf(recording.drawings, Layer::Ground)), onMap);
  EXPECT_EQ(sorted(hexesOf(recording.drawings, Layer::Contents)), onMap);
  EXPECT_EQ(sorted(hexesOf(recording.drawings, Layer::Overlay)), onMap);
}

TEST_F(MapWindowRedrawTest, NothingIsDrawnWhileTheMapIsNotShown) {
  RecordingMapView recording;
  // The demo battle stays loaded, so the shown flag alone has to stop the redraw.
  setMapShown(0);
  const uint16_t before = view_.graphics().qvgsGetPictureSurface(kScreenBackgroundPicture)->pixels[2000];
  view_.graphics().qvgsFillRectRgb(kMapSurfacePicture, 0, 0, 880, 660, 10, 200, 30);
  redrawMapWindow(kRedrawAllHexes, 0);
  EXPECT_TRUE(recording.drawings.empty());
  EXPECT_EQ(view_.graphics().qvgsGetPictureSurface(kScreenBackgroundPicture)->pixels[2000], before);
}

// The surface begins with the column left of the view, 30 pixels wide, so window pixel (0, 0) is
// surface pixel (30, 16) and lands at (1, 1) on the screen picture. The point (816, 622) is the
// last one of the 817 x 623 window.
TEST_F(MapWindowRedrawTest, TheWindowShowsTheSurfaceFromItsSecondColumnAndHalfRow) {
  GraphicsSystem& graphics = view_.graphics();
  redrawMapWindow(kRedrawAllHexes, 0);
  const PictureSurface& surface = *graphics.qvgsGetPictureSurface(kMapSurfacePicture);
  const PictureSurface& screen = *graphics.qvgsGetPictureSurface(kScreenBackgroundPicture);
  for (const Hex& point : {Hex{0, 0}, Hex{400, 300}, Hex{816, 622}}) {
    SCOPED_TRACE(testing::Message() << point.column << ", " << point.row);
    const size_t fromSurface = static_cast<size_t>(16 + point.row) * surface.width + 30 + point.column;
    const size_t onScreen = static_cast<size_t>(1 + point.row) * screen.width + 1 + point.column;
    EXPECT_EQ(screen.pixels[onScreen], surface.pixels[fromSurface]);
  }
}

// The flags are plain members so that a test can open a panel between two redraws without
// installing another screen.
class OpenPanelScreen : public HeadlessMapScreen {
public:
  bool isDropZonePanelOpen() const override { return dropZone; }
  bool isCapturePanelOpen() const override { return capture; }
  bool dropZone = false;
  bool capture = false;
};

// Rows of the screen picture's map window from `top` on, `rows` high.
std::vector<uint16_t> screenRows(GraphicsSystem& graphics, int top, int rows, int width) {
  const PictureSurface& screen = *graphics.qvgsGetPictureSurface(kScreenBackgroundPicture);
  std::vector<uint16_t> pixels;
  for (int y = top; y < top + rows; ++y) {
    // The map window starts at x = 1, so column 0 of the picture is left out. Rows follow one
    // another without gaps, which lets a caller find row n at n * width.
    for (int x = 1; x < 1 + width; ++x) pixels.push_back(screen.pixels[static_cast<size_t>(y) * screen.width + x]);
  }
  return pixels;
}

TEST(PanelFrameTest, AnOpenDropZoneOrCapturePanelFramesTheFootOfTheMap) {
  struct Case {
    int32_t layout;
    bool dropZone;
    bool capture;
    int frameTop;
  };
  const std::vector<Case> cases{{kDisplayLayout1024x768, true, false, 555},
                                {kDisplayLayout1280x1024, false, true, 811}};
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "layout " << test.layout << " frame at " << test.frameTop);
    // Built afresh for each case because the layout is chosen at construction; this is why the
    // test does not use the fixture.
    DemoView view(test.layout);
    ASSERT_TRUE(view.ready()) << view.failure();
    OpenPanelScreen screen;
    installMapScreen(&screen);
    redrawMapWindow(kRedrawAllHexes, 0);
    // Both flags are still false here, so this is the picture without a frame. The 71 rows are one
    // map row followed by the frame's 70, and the first 817 pixels are that map row.
    const std::vector<uint16_t> plain = screenRows(view.graphics(), test.frameTop - 1, 71, 817);
    screen.dropZone = test.dropZone;
    screen.capture = test.capture;
    redrawMapWindow(kRedrawAllHexes, 0);
    const std::vector<uint16_t> framed = screenRows(view.graphics(), test.frameTop - 1, 71, 817);
    // The row above the frame is the map's; the frame's 70 rows are not.
    EXPECT_TRUE(std::equal(plain.begin(), plain.begin() + 817, framed.begin()));
    EXPECT_FALSE(std::equal(plain.begin() + 817, plain.end(), framed.begin() + 817));
    // The installed pointer refers to a local object, so it has to be withdrawn before the object
    // goes out of scope. The assertion that can leave the loop early comes before the install.
    installMapScreen(nullptr);
  }
}

// Whatever the hexes look like, a scrolled map is the map a whole redraw
// draws at the new origin.
TEST_F(MapWindowRedrawTest, AScrolledMapEqualsAWholeRedrawAtTheNewOrigin) {
  GraphicsSystem& graphics = view_.graphics();
  // A stack in view makes the comparison cover unit drawing as well as bare ground.
  setTopUnit(cell(20, 12), 0);
  redrawMapWindow(kRedrawAllHexes, 0);
  // Each scroll starts from the whole redraw that closed the previous round. The targets lead
  // right, then right and down, then down two rows, and last left and up over two columns and one
  // row.
  for (const Hex& target : {Hex{1, 0}, Hex{2, 1}, Hex{2, 3}, Hex{0, 2}}) {
    SCOPED_TRACE(testing::Message() << target.column << ", " << target.row);
    scrollViewTo(static_cast<int16_t>(target.column), static_cast<int16_t>(target.row), 0);
    // A copy, not a reference: the next redraw writes to the same picture.
    const auto scrolled = graphics.qvgsGetPictureSurface(kScreenBackgroundPicture)->pixels;
    redrawMapWindow(kRedrawAllHexes, 0);
    const PictureSurface& redrawn = *graphics.qvgsGetPictureSurface(kScreenBackgroundPicture);
    // Counting gives one result for the window's 817 x 623 pixels instead of a failure for each
    // pixel that differs.
    int differing = 0;
    for (int y = 1; y < 1 + 623; ++y) {
      for (int x = 1; x < 1 + 817; ++x) {
        const size_t at = static_cast<size_t>(y) * redrawn.width + x;
        differing += scrolled[at] != redrawn.pixels[at] ? 1 : 0;
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

// The picture moves against the view: direction 1 looks further right, so the pixel goes 30 to the
// left, from 100 to 70. Up and down the shift is 32, and a diagonal direction applies both.
TEST_F(MapWindowRedrawTest, AScrollStripShiftsTheSurfaceOnePitch) {
  struct Case {
    int16_t direction;
    Hex to;  // where the pixel at (100, 100) goes
  };
  const std::vector<Case> cases{{1, {70, 100}}, {5, {130, 100}}, {3, {100, 68}}, {7, {100, 132}},
                                {2, {70, 68}},  {0, {70, 132}},  {4, {130, 68}}, {6, {130, 132}}};
  GraphicsSystem& graphics = view_.graphics();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.direction);
    // Blackening the surface first removes the white pixel of the previous case, which could
    // otherwise pass for a shifted one.
    graphics.qvgsFillRectRgb(kMapSurfacePicture, 0, 0, 880, 660, 0, 0, 0);
    graphics.qvgsFillRectRgb(kMapSurfacePicture, 100, 100, 1, 1, 255, 255, 255);
    drawScrollStrip(test.direction);
    const PictureSurface& surface = *graphics.qvgsGetPictureSurface(kMapSurfacePicture);
    EXPECT_EQ(surface.pixels[static_cast<size_t>(test.to.row) * surface.width + test.to.column], 0xFFFF);
  }
}

// The marks need no graphics: the block's exposed column and row by direction.
TEST(ScrollStripTest, MarksTheExposedColumnAndRowOverTheWholeBlock) {
  struct Case {
    int32_t layout;
    int16_t direction;
    std::vector<int> columns;  // block columns marked over the whole block's height
    std::vector<int> rows;     // block rows marked over the whole block's width
  };
  // Positions count within the block, not on the map. Right exposes the last column, 28 or 36, and
  // down the last row, 19 or 27; left and up expose column 0 and row 0. Diagonal directions mark
  // both strips.
  const std::vector<Case> cases{
      {kDisplayLayout1024x768, 1, {28}, {}},  {kDisplayLayout1024x768, 2, {28}, {19}},
      {kDisplayLayout1024x768, 3, {}, {19}},  {kDisplayLayout1024x768, 4, {0}, {19}},
      {kDisplayLayout1024x768, 5, {0}, {}},   {kDisplayLayout1024x768, 6, {0}, {0}},
      {kDisplayLayout1024x768, 7, {}, {0}},   {kDisplayLayout1024x768, 0, {28}, {0}},
      {kDisplayLayout1280x1024, 2, {36}, {27}}, {kDisplayLayout1280x1024, 6, {0}, {0}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "layout " << test.layout << " direction " << test.direction);
    displayLayout = test.layout;
    const int blockColumns = test.layout == kDisplayLayout1024x768 ? 29 : 37;
    const int blockRows = test.layout == kDisplayLayout1024x768 ? 20 : 28;
    // Block position (5, 5) lies in none of the exposed strips, so it must read 0 after the call
    // in each case.
    hexDirtyGrid()[5][5] = 1;  // an old mark goes
    drawScrollStrip(test.direction);
    // The loops cover the 37 x 28 block of the larger layout in both cases, so in the smaller one
    // they also check that nothing is marked beyond 29 x 20.
    for (int column = 0; column < 37; ++column) {
      for (int row = 0; row < 28; ++row) {
        const bool inBlock = column < blockColumns && row < blockRows;
        const bool marked =
            inBlock && (std::count(test.columns.begin(), test.columns.end(), column) != 0 ||
                        std::count(test.rows.begin(), test.rows.end(), row) != 0);
        EXPECT_EQ(hexDirtyGrid()[column][row], marked ? 1 : 0) << column << ", " << row;
      }
    }
  }
  // There is no fixture to restore these globals, so the test puts back the layout and an empty
  // grid itself.
  displayLayout = kDisplayLayout1024x768;
  hexDirtyGrid() = HexDirtyGrid{};
}

}  // namespace
}  // namespace vostrel::test::map_window_redraw_test
