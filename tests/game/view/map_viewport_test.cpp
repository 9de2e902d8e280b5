/*
 * Checks the arithmetic behind the map view: bitmap size, scroll direction, visibility, centring
 * and clamping. The functions work on global state, so the fixture resets it around each test; a
 * test then sets the map size, layout or origin it needs, makes its call and reads the origin
 * back. What a move asks of the screen shows up as requests in the recording view. The expected
 * values follow from a view of 27 x 19 hexes in one layout and 35 x 27 in the other.
 */
#include "game/view/map_viewport.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/game_database.h"
#include "game/view/map_view_state.h"
#include "gfx/system/display_layout.h"
#include "loading/scenario_loading.h"
#include "support/graphics/graphics_fixture.h"
#include "support/stand_ins/recording_map_view.h"

namespace vostrel::test {
namespace {

// A map of the given size with no scenario loaded: the map view is not
// active, so moving the view draws nothing and only its requests show.
class MapViewportTest : public ::testing::Test {
protected:
  // The size is written last, so none of the resets can overwrite it. At 40 x 30 the map is larger
  // than the view in both layouts, which leaves the origin room to move.
  MapViewportTest() {
    resetGameGlobals();
    resetScenarioLoadedWord();
    mapViewState() = MapView{};
    setMapSize(40, 30);
  }
  // The constructor body does not assign displayLayout, so a test that switches it relies on this
  // to hand the next one the 1024x768 layout.
  ~MapViewportTest() override {
    mapViewState() = MapView{};
    resetGameGlobals();
    displayLayout = kDisplayLayout1024x768;
  }

  static void setMapSize(uint8_t columns, uint8_t rows) {
    activeScenario().mapColumns = columns;
    activeScenario().mapRows = rows;
  }
  static RecordingMapView::Hex origin() {
    int16_t column = 0;
    int16_t row = 0;
    getViewOrigin(column, row);
    return {column, row};
  }

  // As a member it is constructed before the constructor body runs and destroyed after the
  // destructor body, so it spans the resets at both ends.
  RecordingMapView view_;
};

// Heights follow rows x 32 + 16: 30 rows give 976 and one row gives 48. One more column is 30
// pixels, but the rounding turns 1208 into 1240. A pixel takes two bytes.
TEST_F(MapViewportTest, MapBitmapSizeRoundsTheWidthUpToEightPixels) {
  struct Case {
    uint8_t columns;
    uint8_t rows;
    int32_t width;
    int32_t height;
    int32_t bytes;
  };
  const std::vector<Case> cases{
      {40, 30, 1208, 976, 2'358'016},
      {41, 30, 1240, 976, 1240 * 976 * 2},
      {1, 1, 40, 48, 40 * 48 * 2},
  };
  for (const Case& test : cases) {
    // The braces widen the uint8_t to int; streamed as it is, it would print as a character.
    SCOPED_TRACE(testing::Message() << int{test.columns} << " x " << int{test.rows});
    setMapSize(test.columns, test.rows);
    const MapBitmapSize size = mapBitmapSize();
    EXPECT_EQ(size.width, test.width);
    EXPECT_EQ(size.height, test.height);
    EXPECT_EQ(size.bytes, test.bytes);
  }
}

// Only the sign of each difference counts: the old row 15 is five rows below the origin and still
// gives 7. An unchanged origin gives -1.
TEST_F(MapViewportTest, ScrollDirectionNamesTheMoveFromTheOldOrigin) {
  struct Case {
    int16_t oldColumn;
    int16_t oldRow;
    int16_t direction;
  };
  // The origin is (10, 10); "right" is a larger column, "down" a larger row.
  const std::vector<Case> cases{
      {9, 11, 0}, {9, 10, 1}, {9, 9, 2}, {10, 9, 3}, {11, 9, 4}, {12, 10, 5}, {11, 11, 6}, {10, 15, 7}, {10, 10, -1},
  };
  setViewOrigin(10, 10);
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.oldColumn << ", " << test.oldRow);
    EXPECT_EQ(scrollDirection(test.oldColumn, test.oldRow), test.direction);
  }
}

// In layout 0 the view covers columns 10 .. 36 and rows 5 .. 23. The margin takes one hex off each
// side, which leaves 11 .. 35 and 6 .. 22.
TEST_F(MapViewportTest, IsHexInViewWithAndWithoutTheMargin) {
  struct Case {
    int32_t layout;
    int16_t column;
    int16_t row;
    bool withMargin;
    int16_t inView;
  };
  // Origin (10, 5); 27 x 19 hexes in layout 0, 35 x 27 in layout 1.
  const std::vector<Case> cases{
      {kDisplayLayout1024x768, 10, 5, true, 0},   {kDisplayLayout1024x768, 11, 6, true, 1},
      {kDisplayLayout1024x768, 10, 5, false, 1},  {kDisplayLayout1024x768, 36, 23, false, 1},
      {kDisplayLayout1024x768, 37, 23, false, 0}, {kDisplayLayout1024x768, 36, 24, false, 0},
      {kDisplayLayout1024x768, 35, 22, true, 1},  {kDisplayLayout1024x768, 36, 22, true, 0},
      {kDisplayLayout1280x1024, 44, 31, false, 1}, {kDisplayLayout1280x1024, 45, 31, false, 0},
  };
  setViewOrigin(10, 5);
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "layout " << test.layout << " (" << test.column << ", " << test.row << ")");
    displayLayout = test.layout;
    EXPECT_EQ(isHexInView(test.column, test.row, test.withMargin), test.inView);
  }
}

TEST_F(MapViewportTest, AScrollStepsOneHexAtATimeAndAsksForTheViewBoxOnceAtTheEnd) {
  scrollViewTo(3, 1, 0);
  EXPECT_EQ(origin(), (RecordingMapView::Hex{3, 1}));
  EXPECT_EQ(view_.requests, (std::vector<RecordingMapView::Request>{{9, 1}}));
  EXPECT_EQ(mapViewState().present, 1);
}

// Mode -1 sets the origin in one go and leaves the redraw pending in fullRedraw, where mode 0
// walks there in steps.
TEST_F(MapViewportTest, AJumpAsksForAWholeRedrawAndNoViewBox) {
  scrollViewTo(12, 7, -1);
  EXPECT_EQ(origin(), (RecordingMapView::Hex{12, 7}));
  EXPECT_TRUE(view_.requests.empty());
  EXPECT_EQ(mapViewState().fullRedraw, 1);
}

// A negative coordinate counts as 0 on its own axis only, in both modes: from (2, 1), the target
// (-4, 2) ends at (0, 2).
TEST_F(MapViewportTest, ANegativeTargetScrollsToTheMapEdge) {
  struct Case {
    int16_t column;
    int16_t row;
    int16_t mode;
    RecordingMapView::Hex origin;
  };
  const std::vector<Case> cases{{-4, 2, 0, {0, 2}}, {3, -9, 0, {3, 0}}, {-1, -1, -1, {0, 0}}};
  for (const Case& test : cases) {
    setViewOrigin(2, 1);
    scrollViewTo(test.column, test.row, test.mode);
    EXPECT_EQ(origin(), test.origin);
  }
}

// The hex goes half a view, rounded down, from the origin: (20, 15) gives 20 - 13 = 7 and 15 - 9 =
// 6. The bounds come after that: (39, 29) would give (26, 20) and is cut to 40 - 27 = 13 and 30 -
// 19 = 11.
TEST_F(MapViewportTest, CentreViewOnKeepsTheOriginInsideTheMap) {
  struct Case {
    int32_t layout;
    int16_t column;
    int16_t row;
    RecordingMapView::Hex origin;
  };
  // 40 x 30 map: column origins 0 .. 13 (layout 0) or 0 .. 5, rows 1 .. 11 or 1 .. 3.
  const std::vector<Case> cases{
      {kDisplayLayout1024x768, 5, 3, {0, 1}},    {kDisplayLayout1024x768, 20, 15, {7, 6}},
      {kDisplayLayout1024x768, 39, 29, {13, 11}}, {kDisplayLayout1280x1024, 20, 15, {3, 2}},
      {kDisplayLayout1280x1024, 39, 29, {5, 3}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "layout " << test.layout << " (" << test.column << ", " << test.row << ")");
    displayLayout = test.layout;
    setViewOrigin(0, 0);
    EXPECT_EQ(centreViewOn(test.column, test.row, false, false), 1);
    EXPECT_EQ(origin(), test.origin);
    // The result tells whether the origin changed, so the same call again returns 0.
    EXPECT_EQ(centreViewOn(test.column, test.row, false, false), 0);
  }
}

TEST_F(MapViewportTest, CentreViewOnTestOnlyMovesNothing) {
  EXPECT_EQ(centreViewOn(20, 15, true, false), 1);
  EXPECT_EQ(origin(), (RecordingMapView::Hex{0, 0}));
  EXPECT_TRUE(view_.requests.empty());
}

TEST_F(MapViewportTest, ASmallMapCentresAtItsCorner) {
  setMapSize(20, 12);
  setViewOrigin(4, 4);
  // The map does not fill the view on either axis, so both origins become 0, although rows start
  // at 1 on the larger map.
  EXPECT_EQ(centreViewOn(10, 6, false, false), 1);
  EXPECT_EQ(origin(), (RecordingMapView::Hex{0, 0}));
}

TEST_F(MapViewportTest, ScrollViewToHexCentresAndAsksForTheMarkedHexes) {
  scrollViewToHex(20, 15, false);
  EXPECT_EQ(origin(), (RecordingMapView::Hex{7, 6}));
  EXPECT_EQ(view_.requests, (std::vector<RecordingMapView::Request>{{9, 1}, {13, 1}}));

  view_.requests.clear();
  // Centring on column 0 would have moved the origin to column 0, so an unchanged origin shows
  // that a hex in column 0 or row 0 is ignored altogether.
  scrollViewToHex(0, 15, false);
  scrollViewToHex(20, 0, false);
  EXPECT_EQ(origin(), (RecordingMapView::Hex{7, 6}));
  EXPECT_TRUE(view_.requests.empty());
}

// Column 30 needs the origin at 30 - 25 = 5, which makes 31 the last visible column. At the near
// edge the origin is the hex less one. For (39, 29) the same sums give (14, 12), which the bounds
// cut to (13, 11).
TEST_F(MapViewportTest, MakeHexVisibleScrollsUntilTheHexIsOneHexInside) {
  struct Case {
    RecordingMapView::Hex from;
    RecordingMapView::Hex hex;
    uint8_t limitFirstColumn;
    uint8_t limitFirstRow;
    RecordingMapView::Hex origin;
  };
  const std::vector<Case> cases{
      {{0, 0}, {30, 10}, 0, 0, {5, 0}},    // right: the hex ends one hex inside
      {{10, 10}, {2, 2}, 0, 0, {1, 1}},    // up and left
      {{10, 10}, {2, 2}, 3, 4, {3, 4}},    // the view limit's first column and row
      {{0, 0}, {39, 29}, 0, 0, {13, 11}},  // the limit's end less the view
      {{4, 4}, {10, 10}, 0, 0, {4, 4}},    // already inside: nothing moves
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "(" << test.hex.column << ", " << test.hex.row << ")");
    activeScenario().reserved2 = {test.limitFirstColumn, test.limitFirstRow};
    setViewOrigin(static_cast<int16_t>(test.from.column), static_cast<int16_t>(test.from.row));
    makeHexVisible(static_cast<int16_t>(test.hex.column), static_cast<int16_t>(test.hex.row));
    EXPECT_EQ(origin(), test.origin);
  }
}

TEST_F(MapViewportTest, ClampViewOriginPullsTheOriginBackInsideTheMap) {
  struct Case {
    uint8_t columns;
    uint8_t rows;
    RecordingMapView::Hex from;
    RecordingMapView::Hex origin;
  };
  // The far bound is the map size less the view. For 20 columns that is 20 - 27, below zero, and
  // the lower bound of 0 wins.
  const std::vector<Case> cases{
      {40, 30, {20, 15}, {13, 11}},
      {40, 30, {-3, -2}, {0, 0}},
      {20, 10, {5, 5}, {0, 0}},  // a map smaller than the view
      {40, 30, {6, 6}, {6, 6}},
  };
  for (const Case& test : cases) {
    setMapSize(test.columns, test.rows);
    setViewOrigin(static_cast<int16_t>(test.from.column), static_cast<int16_t>(test.from.row));
    clampViewOrigin();
    EXPECT_EQ(origin(), test.origin);
  }
}

// The constructor has reset the scenario-loaded word, so the answer stays 0 whether or not the map
// is shown.
TEST_F(MapViewportTest, TheViewIsActiveOnlyWithAScenarioLoadedAndTheMapShown) {
  setMapShown(1);
  EXPECT_EQ(isMapViewActive(), 0);
  setMapShown(0);
  EXPECT_EQ(isMapViewActive(), 0);
}

}  // namespace
}  // namespace vostrel::test
