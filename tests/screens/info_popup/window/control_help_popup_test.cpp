#include <gtest/gtest.h>

#include <cstdint>

#include "screens/info_popup/info_popup_state.h"
#include "screens/info_popup/window/control_help_popup.h"
#include "screens/info_popup/window/info_popup_graphics_fixture.h"
#include "screens/info_popup/window/info_popup_window.h"
#include "support/graphics/font_fixtures.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace control_help_popup_test {
namespace {

// The side bar's terrain button on a screen of its own: its cell of the
// buttons picture (13) is white, the pages' backdrop black.
class ControlHelpPopupTest : public InfoPopupGraphicsTest {
protected:
  void SetUp() override {
    InfoPopupGraphicsTest::SetUp();
    paint(13, 113, 1, 27, 27, 0xFFFFFF);
    screenState().table = table_;
    screenState().buttonPicture = 13;
  }

  ControlRecord table_[2] = {
      {.kind = kControlPictureButton, .id = 287, .x = 85, .y = 663, .w = 27, .h = 27, .cellX = 113, .cellY = 1},
      ControlRecord{},
  };
};

// The text stands under the doubled picture, 8 pixels below it, so that it
// is not printed over the button's own lines.
TEST_F(ControlHelpPopupTest, AButtonsHelpShowsItsPictureDoubledAndDimmedAboveItsText) {
  openControlInfoPopup(table_[0], 2);
  ASSERT_TRUE(isInfoPopupOpen());
  const ControlHelpLayout help = controlHelpLayout(infoPopupState());
  ASSERT_TRUE(help.found);
  EXPECT_TRUE(help.showsPicture);
  EXPECT_EQ(help.text, "Terrain / CRT Information");
  EXPECT_EQ(help.x, 282);
  EXPECT_EQ(help.y, 122);

  const InfoPage page = controlHelpPage(help);
  const InfoItem* text = findInfoText(page, "Terrain / CRT Information");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->x, 309);
  EXPECT_EQ(text->y, 122 + 54 + 8);
  EXPECT_EQ(text->font, 0);
  EXPECT_EQ(text->align, InfoAlign::centre);
  EXPECT_FALSE(text->shadow);

  // White, with 10/16 of the black backdrop over it, across 54 x 54.
  EXPECT_TRUE(rgbNear(rgbAt(22, 282 + 2, 122 + 2), {96, 96, 96}, 10));
  EXPECT_TRUE(rgbNear(rgbAt(22, 282 + 53, 122 + 20), {96, 96, 96}, 10));
  EXPECT_TRUE(rgbNear(rgbAt(22, 282 + 54, 122 + 20), {255, 0, 255}, 8));
  EXPECT_TRUE(rgbNear(rgbAt(22, 281, 122 + 20), {255, 0, 255}, 8));
}

TEST_F(ControlHelpPopupTest, NoControlAtTheAnchorDrawsNothing) {
  screenState().table = nullptr;
  paint(22, 300, 140, 4, 4, 0x00FF00);
  openControlInfoPopup(table_[0], 2);
  EXPECT_TRUE(isInfoPopupOpen());
  EXPECT_FALSE(controlHelpLayout(infoPopupState()).found);
  EXPECT_TRUE(rgbNear(rgbAt(22, 301, 141), {0, 255, 0}, 8));
}

}  // namespace
}  // namespace control_help_popup_test
}  // namespace vostrel::test
