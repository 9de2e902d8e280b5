/*
 * Paints the fixed parts of the main screen once per opening. drawMainScreen is the draw callback
 * that openMainScreen passes to openScreen; it works only while mainScreenDrawn is 0 and sets it
 * to 1 at the end. Under one display lock it first prepares the turn faces inside the buttons
 * picture, then puts the overview and the panel faces on the work or background picture at places
 * that depend on the layout. Buttons are marked dirty along with the faces, so that they are drawn
 * again over them.
 */
#include <array>
#include <initializer_list>
#include <string>

#include "data/game_database.h"
#include "game/overview/overview_map.h"
#include "game/panels/placement/placement_panel_pointer.h"
#include "game/panels/placement/placement_panel_view.h"
#include "game/panels/unit_finder/unit_finder.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_ids.h"
#include "game/screen/main_screen_places.h"
#include "game/screen/main_screen_state.h"
#include "game/screen/play_mode.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "rules/orders/secure_turn_files.h"
#include "rules/placements/placement_panel.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

constexpr int32_t kTurnFont = 0;
constexpr int32_t kHotSeatFont = 3;
// The faces of the HQ range commands carry the turn they show, one look a row.
constexpr int32_t kTurnFaceRows = 5;
// Rows are 27 high with a gap of one pixel. Five of them fill the 139 pixels that restoreTurnFaces
// copies: 5 x 28, less the gap after the last.
constexpr int32_t kTurnFaceRowPitch = 28;

struct TurnFace {
  int32_t x;  // the face's column in the buttons picture
  int32_t y;
  // Added to the current turn: on turn 7 the three faces read 7, 8 and 9.
  int32_t turnsAhead;
};

constexpr std::array<TurnFace, 3> kTurnFaces = {{{272, 141, 0}, {244, 141, 1}, {440, 1, 2}}};

void restoreTurnFaces(GraphicsSystem& graphics) {
  // Source and target are both the buttons picture: the column at (534, 158) overwrites each face,
  // digits included. This has to run before writeTurnNumbers, or new digits would land on old
  // ones.
  for (const TurnFace& face : kTurnFaces)
    graphics.qvgsBlit(kMainButtonsPicture, 534, 158, 26, 139, kMainButtonsPicture, face.x, face.y);
}

// Each look's digits stand out from it by their own shadow colour.
void writeTurnNumbers(GraphicsSystem& graphics) {
  const UiColourTable& colours = uiColours();
  // One shadow colour for each row, from the top down.
  const std::array<uint16_t, kTurnFaceRows> shadows = {colours.colourWhite.packed, colours.colourYellow.packed,
                                                       colours.colourMidGreen.packed, colours.colourGrey.packed,
                                                       colours.colourRed.packed};
  for (const TurnFace& face : kTurnFaces) {
    const std::string text = std::to_string(gameState().turn + face.turnsAhead);
    for (int32_t row = 0; row < kTurnFaceRows; ++row) {
      // The face is 26 wide, so x + 13 is its middle, as centred text needs. For a face at y 141
      // the rows' text is placed at y 147, 175, 203, 231 and 259.
      graphics.qvgsDrawBitmapText(kBitmapFontPicture, kMainButtonsPicture, text.c_str(), face.x + 13,
                                  face.y + 6 + kTurnFaceRowPitch * row, colours.colourBlack.packed,
                                  shadows[static_cast<size_t>(row)], kTurnFont, true, kBitmapAlignCentre,
                                  kNoBackground);
    }
  }
}

void writeHotSeatMark(GraphicsSystem& graphics, ScreenPlace sideBar) {
  const UiColourTable& colours = uiColours();
  // Both words stand at the same height; in the smaller layout they start at (2, 754) and (115,
  // 754).
  for (const auto& [text, dx] : {std::pair{"Hot", 2}, std::pair{"Seat", 115}}) {
    graphics.qvgsDrawBitmapText(kBitmapFontPicture, kScreenWorkPicture, text, sideBar.x + dx, sideBar.y + 127,
                                colours.colourBlack.packed, colours.colourOlive.packed, kHotSeatFont, true,
                                kBitmapAlignLeft, kNoBackground);
  }
}

void copyEmailIcon(GraphicsSystem& graphics, ScreenPlace sideBar) {
  // The secure icon is at x 1 and the plain one at 28, each 26 wide. Placed 111 down and 28 high,
  // the icon ends level with the side bar's 139-high face.
  const int32_t iconX = isSecureEmailGame() != 0 ? 1 : 28;
  graphics.qvgsTrans(kMainButtonsPicture, iconX, 307, 26, 28, kScreenWorkPicture, sideBar.x + 2, sideBar.y + 111);
}

ScreenPlace overviewOrigin() {
  ScreenPlace origin;
  overviewMapOrigin(origin.x, origin.y);
  return origin;
}

void drawOverview(GraphicsSystem& graphics) {
  const ScreenPlace overview = overviewOrigin();
  drawOverviewMap(0, 0);
  graphics.qvgsBlit(kOverviewPicture, 0, 0, kOverviewWidth, kOverviewHeight, kScreenBackgroundPicture, overview.x,
                    overview.y);
}

void markForRedraw(std::initializer_list<int16_t> ids) {
  for (const int16_t id : ids) markControlDirty(id);
}

void drawSideBar(GraphicsSystem& graphics, ScreenPlace sideBar) {
  graphics.qvgsTrans(kMainButtonsPicture, 1, 147, 145, 139, kScreenWorkPicture, sideBar.x, sideBar.y);
  // The two AI target buttons are marked here too, although they stand on the hex view panel.
  markForRedraw({kAiFireTargetsButton, kAiAttackTargetsButton, kUnitInformationButton, kDataPagesButton,
                 kReplayButton, kSaveLoadButton, kVictoryButton, kResultsButton, kDisplaySwitchButton,
                 kUnitFinderButton, kNextCountryButton});
}

void drawBottomStrip(GraphicsSystem& graphics) {
  int32_t stripX = 0;
  int32_t stripY = 0;
  placementPanelOrigin(stripX, stripY);
  graphics.qvgsTrans(kMainButtonsPicture, 1, 528, 440, 142, kScreenBackgroundPicture, stripX, stripY);
  computePlacementAssets();
  drawPlacementPanelFrame(0);
  markForRedraw({kPanelNextUnitButton, kPlacementModeButton});
}

void drawHexViewPanelFace(GraphicsSystem& graphics) {
  const ScreenPlace panel = hexViewPanelOrigin();
  // The face is 227 x 142, so it reaches down to y 768 from 626 in the smaller layout and to 1024
  // from 882 in the large one.
  graphics.qvgsTrans(kMainButtonsPicture, 255, 385, 227, 142, kScreenWorkPicture, panel.x, panel.y);
  markForRedraw({kUndoButton, kSelectionDoneButton, kNextUnitButton, kDeselectButton});
}

}  // namespace

// Everything that the controls and the redraw requests do not draw, once
// per opening.
void drawMainScreen() {
  MainScreenState& screen = mainScreenState();
  GraphicsSystem* graphics = readyGraphicsSystem();
  // Without a ready graphics system the flag stays 0, so a later call can still paint the screen.
  if (screen.mainScreenDrawn != 0 || graphics == nullptr) return;
  {
    // The lock lasts until the end of this inner block and is released before mainScreenDrawn is
    // set.
    const DisplayLock lock(graphics);
    restoreTurnFaces(*graphics);
    writeTurnNumbers(*graphics);
    const ScreenPlace sideBar = sideBarOrigin();
    if (isPlayedHotSeat()) writeHotSeatMark(*graphics, sideBar);
    if (isPlayedByEmail()) copyEmailIcon(*graphics, sideBar);
    drawTabFaces(*graphics);
    // The indicator's first look shows no action. Its icon is kept clear of
    // the hex view panel's face, which is laid on the screen whole: an icon
    // inside it would show between the panel's buttons.
    graphics->qvgsBlit(kMainButtonsPicture, 560, 1, 27, 27, kMainButtonsPicture, 214, 1);
    showActionIndicator(-1, true);
    drawOverview(*graphics);
    drawSideBar(*graphics, sideBar);
    drawBottomStrip(*graphics);
    drawHexViewPanelFace(*graphics);
    // An open finder comes last because it occupies the bottom strip, which drawBottomStrip has
    // just painted.
    if (isUnitFinderOpen() != 0) {
      invalidateUnitFinder();
      redrawUnitFinder(1);
    }
  }
  screen.mainScreenDrawn = 1;
}

}  // namespace vostrel
