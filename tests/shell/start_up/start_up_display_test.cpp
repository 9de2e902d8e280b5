#include "shell/start_up/display_choice.h"

#include <gtest/gtest.h>

namespace vostrel {
namespace {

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

}  // namespace
}  // namespace vostrel
