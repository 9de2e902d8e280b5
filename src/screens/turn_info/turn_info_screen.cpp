/*
 * Shows a full-screen page titled with the turn that setTurnInfoTurn stored, so the turn has to be
 * set before the screen opens. Opening hands the framework three callbacks: one draws the title,
 * one answers clicks and one is asked for control states. The drawn flag ties opening and drawing
 * together: each opening clears it, and the first draw sets it.
 */
#include "screens/turn_info/turn_info_screen.h"

#include <array>
#include <cstdio>

#include "game/view/map_viewport.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "rules/screen_services.h"
#include "ui/control_table/control_layout.h"
#include "ui/control_table/screen_buttons.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr const char* kTurnInfoButtonsEntry = "ButtonsStart.bmp";
constexpr int16_t kTurnInfoStatusScreen = 133;
constexpr int16_t kTurnInfoClearScreen = 1;
constexpr int32_t kTurnInfoTitleFont = 0;
constexpr int32_t kTurnInfoTitleX = 10;
constexpr int32_t kTurnInfoTitleY = 10;

int16_t turnInfoShownTurn = 0;
int16_t turnInfoDrawn = 0;

char turnInfoReturnCaption[] = "Return to Display";

// The handler below answers only kTurnInfoReturn; the two title bar ids go on to the framework.
// The empty record stays last.
ControlRecord turnInfoControls[] = {
    titleBarButton(kMinimiseControlId, 981, 61),
    titleBarButton(kExitControlId, 1001, 1),
    {.kind = kControlCaptionedButton,
     .id = kTurnInfoReturn,
     .x = 798,
     .y = 675,
     .w = 226,
     .h = 44,
     .cellX = 1,
     .cellY = 1,
     .caption = turnInfoReturnCaption},
    ControlRecord{},
};

}  // namespace

void setTurnInfoTurn(int16_t turn) { turnInfoShownTurn = turn; }

int16_t turnInfoTurn() { return turnInfoShownTurn; }

void openTurnInformationScreen() {
  // Cleared before openScreen, since the draw callback returns at once while the flag is set.
  turnInfoDrawn = 0;
  setMapShown(0);
  if (!loadEditorPicture(kEditorButtonsPicture, kTurnInfoButtonsEntry)) return;
  layoutControls(turnInfoControls, kLayoutCentred);
  selectControlLayout(turnInfoControls);
  openScreen(turnInfoControls, kEditorButtonsPicture, drawTurnInformationScreen, handleTurnInformationCommand,
             queryTurnInformationControlState, kTurnInfoClearScreen);
}

void drawTurnInformationScreen() {
  if (turnInfoDrawn != 0) return;
  turnInfoDrawn = 1;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  int16_t dx = 0;
  int16_t dy = 0;
  centringOffset(dx, dy);
  // The fixed words take 21 characters and an int16_t at most 6, so with the ending zero 28 of the
  // 48 bytes are the most used.
  std::array<char, 48> title{};
  std::snprintf(title.data(), title.size(), "Information For Turn %d", static_cast<int>(turnInfoShownTurn));
  // The lock object lives to the end of the function, so the title is drawn while it is held.
  const DisplayLock lock(graphics);
  graphics->qvgsDrawBitmapText(kBitmapFontPicture, kScreenWorkPicture, title.data(), kTurnInfoTitleX + dx,
                               kTurnInfoTitleY + dy, uiColours().colourYellow.packed, uiColours().colourBlack.packed,
                               kTurnInfoTitleFont, true, kBitmapAlignLeft, kNoBackground);
}

int16_t queryTurnInformationControlState(int16_t /*id*/) { return kNoStateWish; }

int16_t handleTurnInformationCommand(int16_t id, int16_t /*modifier*/) {
  // The answer that the screen is closed goes with a request for its successor, screen 133.
  if (id != kTurnInfoReturn) return kAnswerFrameworkAction;
  screenServices().requestScreen(kTurnInfoStatusScreen);
  return kAnswerScreenClosed;
}

}  // namespace vostrel
