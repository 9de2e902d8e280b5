/*
 * Composes a hex's close-up in a shared work picture, copies it to the screen's work picture,
 * writes the label there and marks the panel's area for redisplay. The hex is the shown stack's,
 * or the current battle's target while its panel is open or its changed flag was set. The hex last
 * drawn is kept between calls, so an unforced call for the same hex ends before drawing begins.
 * The close-up has to be composed before a frame goes over it, and the label comes last because
 * the frames paint over its strip.
 */
#include "game/panels/stack/hex_view_panel.h"

#include "game/battle/battle_setup_panel.h"
#include "game/counters/sheet_drawing.h"
#include "game/panels/stack/hex_view_close_up_grid.h"
#include "game/panels/stack/hex_view_label.h"
#include "game/panels/panel_refresh_state.h"
#include "game/panels/redraw_requests.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_places.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"
#include "rules/battles/battle_setup.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

// The panel is composed in the shared panel work picture, then copied out.
constexpr int32_t kComposePicture = 46;
constexpr int32_t kOverlayPicture = 17;  // holds the close-up's frame overlay
constexpr int32_t kBattleFacePicture = 30;
constexpr int32_t kHexViewPanelWidth = 227;
constexpr int32_t kHexViewPanelHeight = 142;

// Where the label is written on the main screen, from the panel's corner.
struct PanelStrip {
  int32_t x;
  int32_t y;
  int32_t width;
  int32_t height;
};
// Spans x 8 to 217 and y 120 to 135 of the panel, so the label, centred at x 113, sits in its
// middle: 8 + 210 / 2.
constexpr PanelStrip kLabelStrip{8, 120, 210, 16};

// The default of column -1 and row -1 stands for no hex drawn yet.
struct Hex {
  int16_t column = -1;
  int16_t row = -1;

  bool operator==(const Hex&) const = default;
};

Hex& lastDrawnHex() {
  static Hex hex;
  return hex;
}

// Pictures 17 and 30 hold overlays keyed on different colours: the key is
// read from a pixel that holds the overlay's own.
void keyPictureOnPixel(GraphicsSystem& graphics, int32_t picture, int32_t x, int32_t y) {
  ColourTriple colour;
  // When the pixel can't be read, the picture keeps the key it had.
  if (graphics.qvgsGetPixelColor(picture, x, y, colour)) graphics.qvgsSetColorKey(picture, &colour);
}

// With nothing to show, the panel shows its empty face on the main screen
// and the screen's background elsewhere.
void drawEmptyPanel(GraphicsSystem& graphics, ScreenPlace origin) {
  if (isMainScreenCurrent()) {
    graphics.qvgsBlit(kMainButtonsPicture, 255, 385, kHexViewPanelWidth, kHexViewPanelHeight, kComposePicture, 23, 25);
  } else {
    graphics.qvgsFillRect(kComposePicture, uiColours().colourKey.packed, -1, -1, -1, -1, 0);
  }
  graphics.qvgsBlit(kComposePicture, 30, 32, 98, 97, kScreenWorkPicture, origin.x + 7, origin.y + 8);
  // The last hex's name goes with its close-up.
  graphics.qvgsBlit(kComposePicture, 23 + kLabelStrip.x, 25 + kLabelStrip.y, kLabelStrip.width, kLabelStrip.height,
                    kScreenWorkPicture, origin.x + kLabelStrip.x, origin.y + kLabelStrip.y);
  graphics.qvgsInvalidateRect(origin.x, origin.y, kHexViewPanelWidth, kHexViewPanelHeight);
}

void drawCloseUp(GraphicsSystem& graphics, Hex hex) {
  // The hexes go in first, since the overlay is laid over them with its key colour left out.
  drawHexViewCloseUpGrid(hex.column, hex.row, kComposePicture);
  keyPictureOnPixel(graphics, kOverlayPicture, 250, 365);
  graphics.qvgsTrans(kOverlayPicture, 203, 313, 239, 108, kComposePicture, 27, 27);
  // A key stays with its picture, so once the overlay is drawn picture 17 gets the key of another
  // pixel for later keyed copies.
  keyPictureOnPixel(graphics, kOverlayPicture, 343, 365);
}

void frameForMainScreen(GraphicsSystem& graphics, ScreenPlace origin) {
  // The old label has to be blacked out on the screen picture itself: the copy below ends at y 104
  // and does not reach the strip at 120.
  graphics.qvgsFillRect(kScreenWorkPicture, uiColours().colourBlack.packed, origin.x + kLabelStrip.x,
                        origin.y + kLabelStrip.y, kLabelStrip.width, kLabelStrip.height, 0);
  graphics.qvgsTrans(kMainButtonsPicture, 302, 271, 113, 113, kComposePicture, 23, 23);
  graphics.qvgsBlit(kComposePicture, 31, 32, 97, 97, kScreenWorkPicture, origin.x + 8, origin.y + 8);
}

// The battle's face covers the whole panel and adds the combat table box.
void frameForBattle(GraphicsSystem& graphics, ScreenPlace origin) {
  graphics.qvgsFillRect(kScreenWorkPicture, uiColours().colourBlack.packed, origin.x + 8, origin.y + 112, 210, 16, 0);
  keyPictureOnPixel(graphics, kBattleFacePicture, 57, 386);
  graphics.qvgsTrans(kBattleFacePicture, 1, 332, kHexViewPanelWidth, kHexViewPanelHeight, kComposePicture, 23, 23);
  keyPictureOnPixel(graphics, kBattleFacePicture, 1, 1);
  graphics.qvgsBlit(kComposePicture, 23, 25, kHexViewPanelWidth, kHexViewPanelHeight, kScreenWorkPicture, origin.x,
                    origin.y);
  // The combat table box needs the key read from pixel (1, 1), so it follows the second key
  // change. It is laid straight on the screen picture after the full-panel copy, which would
  // otherwise cover it.
  graphics.qvgsTrans(kBattleFacePicture, 231, 330, 104, 104, kScreenWorkPicture, origin.x + 115, origin.y + 3);
}

}  // namespace

void drawHexViewPanel(int16_t force) {
  const StackMoveRecord& stack = panelRefreshState().stack.shown;
  Hex hex{stack.startCol, stack.startRow};
  const bool battleOpen = isBattlePanelOpen() != 0;
  // Read ahead of the test below, where an open battle panel would skip the call, and kept because
  // later steps ask for it again.
  const bool battleChanged = takeBattleChangedFlag(0) != 0;
  if (battleOpen || battleChanged) {
    const BattleRecord& battle = currentBattleRecord(0);
    hex = {battle.targetCol, battle.targetRow};
    // The battle's combat table can change while its hex stays the same, so comparing hexes is not
    // enough here.
    force = 1;
  }
  if (force == 0 && hex == lastDrawnHex()) return;
  beginPanelDrawing();
  lastDrawnHex() = hex;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const ScreenPlace origin = hexViewPanelOrigin();
  // A battle shows its target hex even when the shown stack has no units.
  if (!battleOpen && !battleChanged && countStackUnits(stack) == 0) {
    drawEmptyPanel(*graphics, origin);
    return;
  }

  drawCloseUp(*graphics, hex);
  HexViewLabel label = hexViewLabel(hex.column, hex.row);
  if (isMainScreenCurrent()) {
    frameForMainScreen(*graphics, origin);
  } else if (isBattleScreenCurrent() || battleChanged) {
    // Only the text is replaced. The shadow colour stays the one chosen for the hex: olive with an
    // objective, grey without.
    label.text = combatTableLabel(currentBattleRecord(0));
    frameForBattle(*graphics, origin);
  }
  drawBlackFacedText(*graphics, kScreenWorkPicture, label.text, origin.x + 113, origin.y + 123, kHexViewLabelFont,
                     label.shadow, true, kBitmapAlignCentre);
  graphics->qvgsInvalidateRect(origin.x, origin.y, kHexViewPanelWidth, kHexViewPanelHeight);
}

void forgetHexViewPanelHex() { lastDrawnHex() = {}; }

}  // namespace vostrel
