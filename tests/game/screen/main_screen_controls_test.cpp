#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/screen/main_screen.h"
#include "main_screen_fixture.h"
#include "support/demo_view_fixture.h"

namespace vostrel::test {
namespace {

struct PlaceCase {
  int16_t id;
  int16_t x0, y0;  // layout 0
  int16_t x1, y1;  // layout 1
  int16_t w, h;
};

// Sizes are the same in both layouts; only the places move.
const std::vector<PlaceCase> kPlaces = {
    {3, 1001, 3, 1251, 7, 16, 14},       {209, 984, 24, 1233, 26, 35, 35},   {210, 860, 66, 1109, 66, 159, 106},
    {243, 294, 628, 524, 884, 26, 26},   {253, 847, 251, 1097, 413, 27, 27}, {254, 629, 634, 870, 890, 38, 32},
    {266, 820, 280, 1070, 442, 203, 443}, {218, 109, 726, 109, 982, 30, 18},
};

TEST(MainScreenControlsTest, TheOpeningLaysTheControlsOutForTheCurrentLayout) {
  for (const int32_t layout : {kDisplayLayout1024x768, kDisplayLayout1280x1024}) {
    SCOPED_TRACE(layout);
    DemoView view(layout);
    ASSERT_TRUE(view.ready()) << view.failure();
    forgetMainScreen();
    openMainScreen();
    ASSERT_TRUE(isMainScreenCurrent());
    const bool large = layout == kDisplayLayout1280x1024;
    for (const PlaceCase& place : kPlaces) {
      SCOPED_TRACE(place.id);
      const ControlRecord* control = findScreenControl(place.id);
      ASSERT_NE(control, nullptr);
      EXPECT_EQ(control->x, large ? place.x1 : place.x0);
      EXPECT_EQ(control->y, large ? place.y1 : place.y0);
      EXPECT_EQ(control->w, place.w);
      EXPECT_EQ(control->h, place.h);
    }
    // The map view takes the layout's map window.
    const ControlRecord* map = findScreenControl(212);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->w, large ? 1059 : 817);
    EXPECT_EQ(map->h, large ? 880 : 623);
    forgetMainScreen();
  }
}

TEST(MainScreenControlsTest, TheTableHoldsSixtyOneControlsBeforeItsEnd) {
  int count = 0;
  forEachControl(mainScreenControls(), [&](const ControlRecord&) { ++count; });
  EXPECT_EQ(count, 61);
}

}  // namespace
}  // namespace vostrel::test
