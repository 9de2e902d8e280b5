/*
 * Composes a page from the shared pop-up state and draws it into the pop-up's picture. The redraw
 * functions all end in presentInfoPage, which fills, draws and marks the screen for repaint. The
 * turn and odds functions give up before drawing when no page could be composed, so the picture
 * keeps what it showed.
 */
#include "screens/info_popup/window/info_popup_redraw.h"

#include "game/counters/sheet_drawing.h"
#include "gfx/system/display_layout.h"
#include "gfx/system/ready_graphics.h"
#include "screens/info_popup/info_pages.h"
#include "screens/info_popup/info_popup_state.h"
#include "screens/info_popup/window/info_page_drawing.h"

namespace vostrel {

void presentInfoPage(const InfoPage& page, bool over) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  // The pop-up's picture is blank until first drawn: a clear would not load it.
  if (graphics == nullptr || !graphics->qvgsEnsurePicture(kInfoPopupPicture)) return;
  // Held until the function returns, so the fill, the page and the repaint mark all fall under one
  // lock.
  const DisplayLock lock(graphics);
  if (!over) {
    graphics->qvgsFillRect(kInfoPopupPicture, displayColour(*graphics, 255, 0, 255), 0, 0, kInfoPopupWidth,
                           kInfoPopupHeight, 0);
  }
  drawInfoPage(*graphics, page);
  const InfoPopupState& state = infoPopupState();
  // Drawing used the picture's own coordinates from 0, 0, but this rectangle is on the screen, so
  // it relies on the corner stored at this moment. A caller that moves the pop-up afterwards has
  // to mark the screen again.
  graphics->qvgsInvalidateRect(state.x, state.y, kInfoPopupWidth, kInfoPopupHeight);
}

void redrawHexPopup(int16_t tab) {
  InfoPopupState& state = infoPopupState();
  // The page is drawn afresh: no reinforcement's panel is showing on it.
  state.hoveredUnit = -1;
  InfoPage page;
  composeHexPopup(state, tab, page);
  presentInfoPage(page);
}

bool redrawTurnPopup() {
  InfoPage page;
  if (!composeTurnPopup(infoPopupState(), page)) return false;
  presentInfoPage(page);
  return true;
}

bool redrawCombatOddsPopup(int16_t tab) {
  InfoPage page;
  if (!composeCombatOddsPage(infoPopupState(), tab, page)) return false;
  presentInfoPage(page);
  return true;
}

InfoPopupScreen infoPopupScreen() {
  if (const GraphicsSystem* graphics = readyGraphicsSystem()) {
    return {graphics->qvgsGetScreenWidth(), graphics->qvgsGetScreenHeight()};
  }
  // Without ready graphics the layout setting decides, and any layout but the large one counts as
  // 1024 x 768.
  return displayLayout == kDisplayLayout1280x1024 ? InfoPopupScreen{1280, 1024} : InfoPopupScreen{1024, 768};
}

}  // namespace vostrel
