/*
 * Checks where the battle panel's controls land when it opens, how many the table holds, and what
 * happens when the opening cannot finish. The first two tests work on the control table, while the
 * last opens the panel over a main screen set up by hand. That test writes global screen, setup
 * and map mark state, which its fixture resets afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "../screen/control_places.h"
#include "game/battle/battle_panel_controls.h"
#include "game/battle/battle_setup_panel.h"
#include "game/battle/battle_setup_state.h"
#include "rules/map/marks/map_mark_flags.h"
#include "support/graphics/graphics_fixture.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace {

// Each row gives the control id, its x and y in the first layout, its x and y in the second, then
// its width and height: control 278 moves from (441, 670) to (562, 926) and stays 27 by 27.
// Controls 277 and 275 share one place in both layouts.
const std::vector<ControlPlace> kPlaces = {
    {4, 981, 3, 1231, 7, 16, 14},          {210, 860, 66, 1109, 66, 159, 106},  {244, 842, 513, 1092, 729, 20, 21},
    {247, 914, 513, 1164, 729, 20, 21},    {273, 969, 509, 1219, 725, 27, 27},  {271, 821, 184, 1071, 400, 203, 323},
    {277, 540, 720, 661, 976, 27, 27},     {275, 540, 720, 661, 976, 27, 27},   {276, 539, 669, 660, 925, 27, 27},
    {278, 441, 670, 562, 926, 27, 27},     {286, 169, 664, 290, 920, 316, 100}, {274, 981, 732, 1231, 965, 27, 27},
    {279, 820, 537, 1070, 770, 200, 200},  {280, 750, 633, 991, 889, 22, 32},   {282, 776, 681, 1017, 937, 26, 32},
    {285, 720, 649, 961, 905, 26, 32},
};

TEST(BattlePanelLayoutTest, TheOpeningLaysTheControlsOutForTheCurrentLayout) {
  expectControlPlacesInBothLayouts(kPlaces, openBattlePanel, isBattleScreenCurrent);
}

TEST(BattlePanelLayoutTest, TheTableHoldsTwentyThreeControlsBeforeItsEnd) {
  EXPECT_EQ(countControls(battlePanelControls()), 23);
}

// A graphics system whose archives lack the combat buttons picture.
class BattlePanelWithoutButtonsTest : public GraphicsTest {
protected:
  void TearDown() override {
    screenState() = ScreenState{};
    battleSetupState() = BattleSetupState{};
    mapMarkFlags() = MapMarkFlags{};
  }
};

TEST_F(BattlePanelWithoutButtonsTest, AButtonsPictureThatCannotLoadLeavesTheMainScreenCurrent) {
  ASSERT_TRUE(start(std::vector<PictureDefinition>(20, blankPicture(64, 64))));
  // The main screen has to be current beforehand, or its being current after the failed opening
  // would prove nothing.
  screenState().table = mainScreenControls();
  screenState().active = 1;
  ASSERT_TRUE(isMainScreenCurrent());
  BattleSetupState& state = battleSetupState();
  // These start values are the opposite of what the first step writes, so its effect is visible.
  // The slot states start at 0 because a completed opening sets them to 2.
  state.resolvedShown = 1;
  state.backgroundDue = 0;
  state.slotStates = {0, 0, 0, 0};
  mapMarkFlags().hexMarkersHidden = 1;
  openBattlePanel();
  EXPECT_TRUE(isMainScreenCurrent());
  EXPECT_FALSE(isBattleScreenCurrent());
  // The first step has been done, nothing after the picture.
  EXPECT_EQ(state.resolvedShown, 0);
  EXPECT_EQ(state.backgroundDue, 1);
  EXPECT_EQ(mapMarkFlags().hexMarkersHidden, 0);
  EXPECT_EQ(state.slotStates, (std::array<int16_t, 4>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace vostrel::test
