/*
 * Opens the main screen in both display layouts, compares a sample of its controls with fixed
 * places and counts its control table.
 */
#include <gtest/gtest.h>

#include <vector>

#include "control_places.h"
#include "game/screen/main_screen.h"

namespace vostrel::test {
namespace {

// Control 3, for example, moves from (1001, 3) to (1251, 7) but stays 16 by 14.
const std::vector<ControlPlace> kPlaces = {
    {3, 1001, 3, 1251, 7, 16, 14},       {209, 984, 24, 1233, 26, 35, 35},   {210, 860, 66, 1109, 66, 159, 106},
    {243, 294, 628, 524, 884, 26, 26},   {253, 847, 251, 1097, 413, 27, 27}, {254, 629, 634, 870, 890, 38, 32},
    {266, 820, 280, 1070, 442, 203, 443}, {218, 109, 726, 109, 982, 30, 18},
};

TEST(MainScreenControlsTest, TheOpeningLaysTheControlsOutForTheCurrentLayout) {
  expectControlPlacesInBothLayouts(kPlaces, openMainScreen, isMainScreenCurrent);
}

TEST(MainScreenControlsTest, TheTableHoldsSixtyOneControlsBeforeItsEnd) {
  EXPECT_EQ(countControls(mainScreenControls()), 61);
}

}  // namespace
}  // namespace vostrel::test
