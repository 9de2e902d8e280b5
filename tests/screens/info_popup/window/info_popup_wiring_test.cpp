/*
 * Checks that mouse events sent through the screen's dispatcher reach the pop-up by way of the
 * installed front end. The fixture offers a small control table as the active screen, and the
 * dispatcher finds the control under the pointer in it. A right press on a suitable control opens
 * the pop-up, and a later release closes it. The tests ask the front end whether it is open and
 * read what it shows from the shared pop-up state.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "data/game_database.h"
#include "screens/front_end/screens_front_end.h"
#include "screens/info_popup/info_popup_state.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"
#include "ui/services/front_end_screen_services.h"

namespace vostrel::test {
namespace info_popup_wiring_test {
namespace {

// A screen with the side bar's terrain button and two of the main screen's
// command areas, the front end answering as the program installs it.
class InfoPopupWiringTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetGameGlobals();
    resetInfoPopupState();
    installFrontEndScreens(&frontEnd_);
    screenState() = ScreenState{};
    screenState().table = table_;
    screenState().active = 1;
  }
  // The front end and the table are members of the fixture, so the globals must let go of both
  // before it is destroyed.
  void TearDown() override {
    installFrontEndScreens(nullptr);
    screenState() = ScreenState{};
    resetInfoPopupState();
    resetGameGlobals();
  }

  void send(int32_t type, int32_t x, int32_t y) {
    InputEvent event{.type = type, .x = x, .y = y};
    dispatchScreenEvent(event);
  }

  ScreensOverTheMap frontEnd_;
  ControlRecord table_[4] = {
      {.kind = kControlPictureButton, .id = 287, .x = 85, .y = 663, .w = 27, .h = 27},
      {.kind = kControlCommandArea, .id = 266, .x = 300, .y = 0, .w = 60, .h = 40},
      {.kind = kControlCommandArea, .id = 268, .x = 400, .y = 0, .w = 60, .h = 40},
      ControlRecord{},
  };
};

TEST_F(InfoPopupWiringTest, ARightPressOnAButtonOpensItsHelpAndTheReleaseClosesIt) {
  send(kEventRightDown, 90, 670);
  ASSERT_TRUE(frontEnd_.isInfoPopupOpen());
  EXPECT_EQ(infoPopupState().kind, 2);
  EXPECT_EQ(infoPopupState().subject, 287);
  // Moving with the button held keeps the help open; the release is what ends it.
  send(kEventMove, 95, 670);
  EXPECT_TRUE(frontEnd_.isInfoPopupOpen());
  send(kEventRightUp, 95, 670);
  EXPECT_FALSE(frontEnd_.isInfoPopupOpen());
}

TEST_F(InfoPopupWiringTest, OnlyTheInformationAreasAmongTheCommandAreasOpenIt) {
  send(kEventRightDown, 310, 10);
  EXPECT_FALSE(frontEnd_.isInfoPopupOpen());
  send(kEventRightDown, 410, 10);
  ASSERT_TRUE(frontEnd_.isInfoPopupOpen());
  EXPECT_EQ(infoPopupState().kind, 3);
  EXPECT_EQ(infoPopupState().subject, 268);
  // A left release closes it as well, though a right press opened it.
  send(kEventLeftUp, 410, 10);
  EXPECT_FALSE(frontEnd_.isInfoPopupOpen());
}

}  // namespace
}  // namespace info_popup_wiring_test
}  // namespace vostrel::test
