/*
 * Shows the help of the control at the pop-up's anchor. The layout step looks the control up and
 * works out all places without drawing; the page step turns that layout into a dimming backdrop
 * and a text; the draw step clears the pop-up picture, puts the doubled button in it and presents
 * the page on top.
 */
#include "screens/info_popup/window/control_help_popup.h"

#include <algorithm>

#include "game/counters/sheet_drawing.h"
#include "gfx/system/ready_graphics.h"
#include "screens/info_popup/window/info_popup_redraw.h"
#include "ui/control_table/control_help_texts.h"
#include "ui/screen/screen_controls/control_hit_tests.h"

namespace vostrel {

namespace {

// The control's picture is dimmed with the pages' backdrop.
constexpr int32_t kControlHelpDimLevel = 6;
constexpr int32_t kControlHelpTextX = 309;
constexpr int32_t kControlHelpTextY = 149;
constexpr int32_t kControlHelpFont = 0;
// Under a shown picture the text stands this far below it: over the dimmed
// picture its letters ran into the button's own caption and lines. A
// picture too tall for that keeps the text inside the pop-up's foot.
constexpr int32_t kControlHelpTextGap = 8;
constexpr int32_t kControlHelpLowestTextY = kInfoPopupHeight - 24;

int32_t controlHelpTextY(const ControlHelpLayout& help) {
  if (!help.showsPicture) return kControlHelpTextY;
  // For a picture at y 100 with a cell height of 30 the text goes to 100 + 60 + 8 = 168, unless
  // the lowest allowed line is higher up.
  return std::min(help.y + 2 * help.height + kControlHelpTextGap, kControlHelpLowestTextY);
}

}  // namespace

ControlHelpLayout controlHelpLayout(const InfoPopupState& state) {
  ControlHelpLayout help;
  int32_t picture = 0;
  int32_t x = state.anchorColumn;
  int32_t y = state.anchorRow;
  // The anchor goes in through x and y, and the same variables come back as the cell's place in
  // the picture sheet, so they are copies and the state keeps its anchor.
  const int16_t id = findControlAt(picture, x, y);
  if (id < 0) return help;
  help.found = true;
  int16_t display = kHelpTextOnly;
  const char* text = getControlHelpText(id, display);
  if (text == nullptr) return help;
  help.text = text;
  help.showsPicture = display == kHelpShowsButton;
  help.picture = picture;
  help.cellX = x;
  help.cellY = y;
  help.width = state.halfWidth;
  help.height = state.halfHeight;
  // The pop-up keeps half sizes and the cell is drawn at twice its size, so a half width of 40
  // takes 80 pixels, with the rest split evenly to both sides.
  help.x = (kInfoPopupWidth - 2 * state.halfWidth) / 2;
  help.y = (kInfoPopupHeight - 2 * state.halfHeight) / 2;
  return help;
}

InfoPage controlHelpPage(const ControlHelpLayout& help) {
  InfoPage page;
  if (help.showsPicture) {
    // Source and target corners are the same, so the blended piece lines up with the backdrop
    // around it.
    addInfoBlendedCell(page, kInfoPopupBackdropPicture, help.x, help.y, 2 * help.width, 2 * help.height, help.x, help.y,
                       kControlHelpDimLevel);
  }
  if (!help.text.empty()) {
    addInfoText(page, kControlHelpTextX, controlHelpTextY(help), help.text,
                {.align = InfoAlign::centre, .font = kControlHelpFont, .shadow = false});
  }
  return page;
}

void drawControlHelpPopup() {
  const InfoPopupState& state = infoPopupState();
  const ControlHelpLayout help = controlHelpLayout(state);
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (!help.found || graphics == nullptr || !graphics->qvgsEnsurePicture(kInfoPopupPicture)) return;
  const DisplayLock lock(graphics);
  graphics->qvgsFillRect(kInfoPopupPicture, displayColour(*graphics, 255, 0, 255), 0, 0, kInfoPopupWidth,
                         kInfoPopupHeight, 0);
  // The button must be in the picture before the page is presented, as the page's backdrop is
  // blended over it.
  if (help.showsPicture) {
    graphics->qvgsZoomTransBlit(help.picture, help.cellX, help.cellY, help.width, help.height, kInfoPopupPicture,
                                help.x, help.y);
  }
  presentInfoPage(controlHelpPage(help), true);
}

}  // namespace vostrel
