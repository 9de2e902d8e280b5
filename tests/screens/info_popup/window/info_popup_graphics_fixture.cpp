/*
 * Gives the pop-up's drawing and pointer tests a known start: globals are reset, a table of blank
 * pictures with one real font bitmap is started, the pictures are loaded, and only then is the
 * pop-up's own painted.
 */
#include "screens/info_popup/window/info_popup_graphics_fixture.h"

#include <vector>

#include "data/game_database.h"
#include "kit/picture_files.h"
#include "screens/info_popup/info_popup_state.h"
#include "support/graphics/font_fixtures.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {

void InfoPopupGraphicsTest::SetUp() {
  resetGameGlobals();
  resetInfoPopupState();
  screenState() = ScreenState{};
  std::vector<PictureDefinition> pictures = blankPictures(
      48,
      {{13, 200, 60}, {16, 320, 340}, {17, 700, 500}, {19, 608, 128}, {kInfoPopupBackdropPicture, 619, 298}, {22, 619, 298}, {46, 300, 150}});
  // Picture numbers count from 1 and the vector from 0, so picture 15 is entry 14.
  pictures[15 - 1] = kit::pictureEntry(kPictureArchive, "Fonts.bmp", 2, false, true);
  ASSERT_TRUE(start(pictures, {{"Fonts.bmp", kit::encodeBmp(bitmapFontPicture())}}));
  for (const int32_t picture : {13, 15, 16, 17, 19, kInfoPopupBackdropPicture, 22, 46}) ASSERT_TRUE(graphics_.qvgsEnsurePicture(picture));
  paintWhole(22, kMagentaRgb);
}

void InfoPopupGraphicsTest::TearDown() {
  resetInfoPopupState();
  screenState() = ScreenState{};
  resetGameGlobals();
}

}  // namespace vostrel::test
