/*
 * Supplies what bid screens share: option controls placed as on the game start screen, the button
 * picture, the opening of a control table and the column labels. The picture is loaded separately
 * and should be in place before the table that uses it is opened.
 */
#include "screens/bid_system/bid_screen_layout.h"

#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "screens/game_start/game_start_controls.h"
#include "ui/control_table/control_layout.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/editor_pictures.h"

namespace vostrel {

namespace {

constexpr int32_t kBidLabelFont = 0;
constexpr const char* kBidButtonsEntry = "ButtonsStart.bmp";
constexpr int16_t kBidClearScreen = 1;

}  // namespace

ControlRecord bidOptionControl(int16_t id) {
  const GameStartOption* option = findGameStartOption(id);
  // An unknown id gives a blank record, which is also what ends a control table, so a wrong id in
  // a list could cut the table short.
  return option == nullptr ? ControlRecord{} : gameStartOptionControl(id, option->x, option->y);
}

bool loadBidScreenButtons() { return loadEditorPicture(kEditorButtonsPicture, kBidButtonsEntry); }

void openBidScreenTable(ControlRecord* controls, ScreenDrawCallback draw, ScreenEventCallback event,
                        ScreenStateCallback state) {
  // The controls are laid out centred before the screen opens with the same table.
  layoutControls(controls, kLayoutCentred);
  selectControlLayout(controls);
  openScreen(controls, kEditorButtonsPicture, draw, event, state, kBidClearScreen);
}

void drawBidColumnLabel(const char* text, int32_t x, int32_t y) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  int16_t dx = 0;
  int16_t dy = 0;
  // The labels are shifted by the centring offset to stay in line with the centred controls.
  centringOffset(dx, dy);
  const UiColourTable& colours = uiColours();
  // The lock lives until the function returns and so covers the drawing call.
  const DisplayLock lock(graphics);
  graphics->qvgsDrawBitmapTextCopy(kBitmapFontPicture, kScreenWorkPicture, text, x + dx, y + dy,
                                   colours.colourYellow.packed, colours.colourBlack.packed, kBidLabelFont, false,
                                   kBitmapAlignLeft, kNoBackground);
}

}  // namespace vostrel
