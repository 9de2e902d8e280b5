/*
 * Scrolls the demo map by placing the real pointer on the window's edges and calling edgeScroll()
 * once per step. Each test sets the view origin first and the pointer second, then reads the
 * origin back, because the scroll works on that shared state. The result of 1 means that the
 * pointer is at an edge, even when the map can go no further.
 */
#include "game/view/edge_scroll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_database.h"
#include "game/view/map_viewport.h"
#include "support/games/demo_view_fixture.h"

namespace vostrel {
namespace {

struct Origin {
  int16_t column;
  int16_t row;
  // EXPECT_EQ needs this comparison, and the stream operator below lets a failure print both
  // origins.
  bool operator==(const Origin&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Origin& origin) {
  return out << "(" << origin.column << ", " << origin.row << ")";
}

// The demo battle's 40 x 30 map in layout 0 (1024 x 768, 27 x 19 hexes).
class EdgeScrollTest : public ::testing::Test {
protected:
  // The pointer at a point of the window, in its logical pixels.
  void pointAt(int32_t x, int32_t y) {
    platform::DisplayWindow* window = view_.graphics().qvgsGetWindow();
    ASSERT_NE(window, nullptr);
    const platform::ScreenPoint origin = window->clientOrigin();
    // The pointer moves in desktop coordinates, so the window's client origin is added to the
    // point.
    window->movePointerTo({origin.x + x, origin.y + y});
  }

  static Origin origin() {
    Origin at{};
    getViewOrigin(at.column, at.row);
    return at;
  }

  test::DemoView view_;
};

TEST_F(EdgeScrollTest, EachEdgeAndCornerStepsItsWay) {
  ASSERT_TRUE(view_.ready()) << view_.failure();
  struct Case {
    int32_t x;
    int32_t y;
    Origin after;  // from (10, 5)
  };
  // Corners reach 100 pixels along an edge. At x = 0, y = 100 still scrolls up as well and y = 101
  // does not; y = 667 is plain left edge, and 668 = 768 - 100 also scrolls down.
  const std::vector<Case> cases{
      {0, 101, {9, 5}},      {0, 668, {9, 6}},     {0, 667, {9, 5}},    {0, 100, {9, 4}},
      {1023, 0, {11, 4}},    {500, 0, {10, 4}},    {100, 0, {9, 4}},    {1023, 400, {11, 5}},
      {1023, 700, {11, 6}},  {1023, 50, {11, 4}},  {500, 767, {10, 6}}, {50, 767, {9, 6}},
      {1000, 767, {11, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    setViewOrigin(10, 5);
    pointAt(c.x, c.y);
    EXPECT_EQ(edgeScroll(), 1);
    EXPECT_EQ(origin(), c.after);
  }
  setViewOrigin(10, 5);
  pointAt(500, 400);
  EXPECT_EQ(edgeScroll(), 0);
  EXPECT_EQ(origin(), (Origin{10, 5}));
}

TEST_F(EdgeScrollTest, TheCornerMovesUpLeftUntilBothReachTheEdge) {
  ASSERT_TRUE(view_.ready()) << view_.failure();
  setViewOrigin(3, 1);
  pointAt(0, 0);
  // Once the row has reached 0 the column goes on alone, and the fourth call changes nothing but
  // still returns 1.
  const std::vector<Origin> expected{{2, 0}, {1, 0}, {0, 0}, {0, 0}};
  for (const Origin& step : expected) {
    EXPECT_EQ(edgeScroll(), 1);
    EXPECT_EQ(origin(), step);
  }
}

// The bottom edge goes one row further than centring allows: 30 - 19 + 1.
TEST_F(EdgeScrollTest, TheBottomEdgeStopsOneRowPastTheCentringLimit) {
  ASSERT_TRUE(view_.ready()) << view_.failure();
  setViewOrigin(10, 10);
  pointAt(500, 767);
  // Four steps from row 10 would reach 14; the limit of 12 stops the last two.
  for (int tick = 0; tick < 4; ++tick) edgeScroll();
  EXPECT_EQ(origin(), (Origin{10, 12}));
}

TEST_F(EdgeScrollTest, AMapNarrowerThanTheWindowDoesNotMove) {
  ASSERT_TRUE(view_.ready()) << view_.failure();
  // Fewer columns than the 27 the window shows, so there is nothing to scroll to.
  activeScenario().mapColumns = 20;
  setViewOrigin(0, 5);
  pointAt(1023, 400);
  edgeScroll();
  EXPECT_EQ(origin(), (Origin{0, 5}));
}

// The edge is the window's: a window away from the desktop's corner scrolls
// when the pointer touches its own left edge, which is not the desktop's.
TEST_F(EdgeScrollTest, TheEdgesAreTheWindowsWhereverItStands) {
  ASSERT_TRUE(view_.ready()) << view_.failure();
  view_.graphics().qvgsPlaceWindow(200, 100);
  platform::DisplayWindow* window = view_.graphics().qvgsGetWindow();
  ASSERT_NE(window, nullptr);
  // If the window still stood at the desktop's left edge, both edges would coincide and the test
  // would prove nothing.
  ASSERT_GT(window->clientOrigin().x, 0);
  setViewOrigin(10, 5);
  pointAt(0, 300);
  EXPECT_EQ(edgeScroll(), 1);
  EXPECT_EQ(origin(), (Origin{9, 5}));
  pointAt(5, 300);
  EXPECT_EQ(edgeScroll(), 0);
}

TEST_F(EdgeScrollTest, NothingMovesWhileTheMapIsNotShown) {
  ASSERT_TRUE(view_.ready()) << view_.failure();
  setMapShown(0);
  setViewOrigin(10, 5);
  pointAt(0, 300);
  EXPECT_EQ(edgeScroll(), 0);
  EXPECT_EQ(origin(), (Origin{10, 5}));
}

}  // namespace
}  // namespace vostrel
