/*
 * Checks two parts of the start: chooseDisplay, which turns the markers, an email start and the
 * resolution switch into a mode, window and layout, and createWorkPictures, whose picture 18 must
 * have the size expected for the layout.
 */
#include "shell/start_up/display_choice.h"

#include <gtest/gtest.h>

#include "gfx/system/display_layout.h"
#include "shell/start_up/start_up_graphics.h"
#include "support/graphics/graphics_fixture.h"

namespace vostrel {
namespace {

// The first four fields go into chooseDisplay, the last three are what it must return. Either
// marker gives a window. Switch 1 gives mode 3 and layout 1 only with markerThree or an email
// start; with neither, it stays at mode 2 and layout 0.
struct DisplayCase {
  bool markerThree;
  bool startOnEmail;
  bool windowMarker;
  int16_t resolutionSwitch;
  int32_t mode;
  bool windowed;
  int32_t layout;
};

class DisplayChoiceTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayChoiceTest, ChoosesModeWindowAndLayout) {
  const DisplayCase& c = GetParam();
  const DisplayChoice choice = chooseDisplay(c.markerThree, c.startOnEmail, c.windowMarker, c.resolutionSwitch);
  EXPECT_EQ(choice.displayMode, c.mode);
  EXPECT_EQ(choice.windowed, c.windowed);
  EXPECT_EQ(choice.layout, c.layout);
}

// Modes: 2 is 1024 x 768, 3 is 1280 x 1024.
INSTANTIATE_TEST_SUITE_P(Markers, DisplayChoiceTest,
                         ::testing::Values(DisplayCase{true, false, false, 1, 3, true, 1},
                                           DisplayCase{true, true, true, 0, 2, true, 0},
                                           DisplayCase{false, true, false, 1, 3, false, 1},
                                           DisplayCase{false, true, true, 0, 2, true, 0},
                                           DisplayCase{false, false, true, 1, 2, true, 0},
                                           DisplayCase{false, false, false, 1, 2, false, 0},
                                           DisplayCase{false, true, false, 2, 2, false, 0}));

// The map surface holds the map window's hexes of the layout the program
// starts in: (35 + 2) x 30 + 8 by (27 + 1) x 32 + 16 pixels in the larger one.
struct MapSurfaceCase {
  int32_t layout;
  int32_t mode;
  int32_t width;
  int32_t height;
};

class StartUpMapSurfaceTest : public test::GraphicsTest, public ::testing::WithParamInterface<MapSurfaceCase> {};

TEST_P(StartUpMapSurfaceTest, FitsTheStartLayoutsMapWindow) {
  const MapSurfaceCase& surfaceCase = GetParam();
  // Set before the graphics start and the work pictures are made, so that both run under the
  // layout being tested.
  displayLayout = surfaceCase.layout;
  ASSERT_TRUE(start(test::blankPictures(48, {}), {}, 6'000'000, surfaceCase.mode));
  createWorkPictures(graphics_);
  int32_t width = 0;
  int32_t height = 0;
  ASSERT_TRUE(graphics_.qvgsGetPictureSize(18, &width, &height, nullptr));
  EXPECT_EQ(width, surfaceCase.width);
  EXPECT_EQ(height, surfaceCase.height);
}

// Each layout is paired with its own display mode, as the surface is tested only in matching
// pairs.
INSTANTIATE_TEST_SUITE_P(Layouts, StartUpMapSurfaceTest,
                         ::testing::Values(MapSurfaceCase{kDisplayLayout1024x768, test::kLayout1024x768Mode, 880, 660},
                                           MapSurfaceCase{kDisplayLayout1280x1024, test::kLayout1280x1024Mode, 1120,
                                                          1120}));

}  // namespace
}  // namespace vostrel
