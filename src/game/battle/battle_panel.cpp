/*
 * Draws the battle panel and the combat table box into the panel work picture and recomputes the
 * battle when a choice changes. drawBattlePanel lays the background and box frame first, then
 * either the surrender view or the full battle view, and last the losses, the hex close-up and the
 * buttons. What is drawn comes from the current battle record, which computeBattlePanelValues
 * completes before the figures are read. showBattleResults does not draw; it updates the battle
 * and requests the redraw.
 */
#include "game/battle/battle_panel.h"

#include "data/game_database.h"
#include "game/battle/panel/battle_defenders.h"
#include "game/battle/panel/battle_dice.h"
#include "game/battle/panel/battle_losses_strip.h"
#include "game/battle/panel/battle_panel_figures.h"
#include "game/battle/panel/battle_panel_marks.h"
#include "game/battle/panel/battle_record_reading.h"
#include "game/battle/battle_setup_panel.h"
#include "game/battle/panel/combat_table_box.h"
#include "game/counters/sheet_drawing.h"
#include "game/counters/unit_counters.h"
#include "game/hexes/close_up/hex_close_up.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "gfx/rect_clipping.h"
#include "gfx/system/ready_graphics.h"
#include "rules/battles/battle_odds.h"
#include "rules/battles/battle_participants.h"
#include "rules/battles/battle_setup.h"
#include "rules/battles/battle_strengths.h"
#include "rules/map/pictures/frame_drawing.h"
#include "rules/orders/replay/replay_state.h"

namespace vostrel {

namespace {

constexpr uint32_t kFrameBlack = 0x000000;   // 0xBBGGRR
constexpr uint32_t kFrameYellow = 0x00FFFF;  // 0xBBGGRR
constexpr int32_t kCloseUpX = 231;
constexpr int32_t kCloseUpY = 330;


// Clipped to the work picture: the box's rectangles reach past the screen's
// edge in no layout, but a fill is not clipped by the graphics system.
void clearToColourKey(GraphicsSystem& graphics, ScreenPlace at, int32_t width, int32_t height) {
  // Without the picture's size there is nothing to clip against, so no fill is made.
  int32_t pictureWidth = 0;
  int32_t pictureHeight = 0;
  if (!graphics.qvgsGetPictureDims(kPanelWorkPicture, pictureWidth, pictureHeight)) return;
  int32_t x = at.x;
  int32_t y = at.y;
  // The clip trims position and size in place; a rectangle that lies wholly outside is left
  // without width or height and is dropped by the next test.
  qvgsClipToRect(0, 0, pictureWidth, pictureHeight, x, y, width, height);
  if (width <= 0 || height <= 0) return;
  graphics.qvgsFillRect(kPanelWorkPicture, displayColour(graphics, 255, 0, 255), x, y, width, height, 0);
}

PanelCopy sheetCopy(int32_t picture, SheetPoint cell, int32_t width, int32_t height, ScreenPlace at) {
  return {picture, cell, width, height, at.x, at.y, false};
}

// While a replay runs its wider background also covers the conduct-combat
// button, shown disabled, and the box's heading is cleared.
void drawBackground(GraphicsSystem& graphics, ScreenPlace panel, ScreenPlace box) {
  if (playbackState() == kReplayPlaying) {
    // The button picture covers columns 540 to 566 of the panel. The usual strip ends at 528, so
    // the 591 wide one is needed to lie under it.
    drawPanelMarks(graphics, {sheetCopy(kPanelSheetPicture, {1, 477}, 591, 142, offsetPlace(panel, 0, 71)),
                              sheetCopy(kPanelButtonsPicture, {334, 85}, 27, 27, offsetPlace(panel, 540, 165))});
    // This reaches from 48 rows above the box to row 21 inside it, so it must come before
    // drawBoxFrame, which puts the top edge back at row 0.
    clearToColourKey(graphics, offsetPlace(box, -1, -48), 204, 70);
  }
  drawPanelMarks(graphics, {sheetCopy(kPanelSheetPicture, {1, 477}, 528, 142, offsetPlace(panel, 0, 71))});
}

void drawBoxFrame(GraphicsSystem& graphics, ScreenPlace box) {
  // The two fills overlap at rows 183 to 187. The lower one is narrower, 158 against 197, and
  // leaves the box's bottom right corner untouched. The frame edges come afterwards because the
  // right one, starting at column 197, lies partly over the cleared ground.
  clearToColourKey(graphics, offsetPlace(box, 4, 3), 197, 185);
  clearToColourKey(graphics, offsetPlace(box, 4, 183), 158, 39);
  drawPanelMarks(graphics, {sheetCopy(kPanelSheetPicture, {445, 252}, 205, 6, offsetPlace(box, -2, 222)),
                            sheetCopy(kPanelSheetPicture, {445, 245}, 205, 6, offsetPlace(box, -2, 0)),
                            sheetCopy(kPanelSheetPicture, {355, 74}, 6, 216, offsetPlace(box, -2, 6)),
                            sheetCopy(kPanelSheetPicture, {362, 74}, 6, 216, offsetPlace(box, 197, 6))});
}

// Only the defenders stay to be seen beside the word.
void drawSurrenderedBattle(GraphicsSystem& graphics, const BattleRecord& record, ScreenPlace panel) {
  drawPanelMarks(graphics, {surrenderedText(panel)});
  // Slots are 34 pixels apart, so slot 2 stands at panel.y + 146. Going from last to first leaves
  // the lower slot on top where drawings overlap, and a slot without a unit record is passed over.
  for (int slot = static_cast<int>(kBattleDefenderSlots) - 1; slot >= 0; --slot) {
    const UnitRecord* unit = recordAt(gameDatabase().units, record.defenders[static_cast<size_t>(slot)].unit);
    if (unit != nullptr) drawUnitWithSteps(*unit, kPanelWorkPicture, panel.x + 1, panel.y + 78 + 34 * slot);
  }
}

// The six table rows the dice can reach, shrunk into the panel's frame.
void drawTableMiniature(GraphicsSystem& graphics, const BattleRecord& record, ScreenPlace panel, ScreenPlace box) {
  // Each step of columnBase moves the copied part 19 pixels down: a base of 2 starts it at 31 + 38
  // = 69 below the box's top.
  const ScreenPlace rows = offsetPlace(box, 18, 31 + 19 * record.columnBase);
  // Source and target are the same picture, so the source must lie wholly inside it; otherwise the
  // miniature is left out and just its frame is drawn.
  if (sheetHoldsCell(graphics, kPanelWorkPicture, {rows.x, rows.y}, 128, 118)) {
    graphics.qvgsStretchBlit(kPanelWorkPicture, rows.x, rows.y, 128, 118, kPanelWorkPicture, panel.x + 343,
                             panel.y + 118, 30, 28);
  }
  // The black frame sits one pixel right and down and is drawn first, so it shows as a shadow
  // behind the yellow one.
  drawFrame(kPanelWorkPicture, panel.x + 344, panel.y + 119, 30, 28, kFrameBlack, kFrameBlack, false, 0);
  drawFrame(kPanelWorkPicture, panel.x + 343, panel.y + 118, 30, 28, kFrameYellow, kFrameYellow, false, 0);
}

// The order matters: the values are computed before any marks read them, and the miniature copies
// pixels of the combat table, so the table's marks must already be in the work picture.
void drawBattleInProgress(GraphicsSystem& graphics, BattleRecord& record, ScreenPlace panel, ScreenPlace box) {
  computeBattlePanelValues();
  drawBattleDefenders();
  drawPanelMarks(graphics, specialAttackMarks(record, readSpecialAttackOffer(record), panel));
  drawBattleDice(record);
  drawPanelMarks(graphics, combatTableBoxMarks(record, readCombatTableFigures(record), box));
  drawTableMiniature(graphics, record, panel, box);
  drawPanelMarks(graphics, battleStrengthMarks(record, sumCommittedAttackStrength(), panel));
}

}  // namespace

void drawBattlePanel() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  BattleRecord& record = currentBattleRecord(0);
  const ScreenPlace panel = battlePanelOrigin();
  const ScreenPlace box = combatTableBoxOrigin();
  {
    // The lock lasts to the end of this block, so it is released before the screen is invalidated
    // below.
    const DisplayLock lock(graphics);
    drawBackground(*graphics, panel, box);
    drawBoxFrame(*graphics, box);
    // Both conditions are needed: the surrender flag changes the view only once the battle is
    // resolved.
    if (isBattleResolved(record) && hasFlag(record.stateFlags, kSurrendered)) {
      drawSurrenderedBattle(*graphics, record, panel);
    } else {
      drawBattleInProgress(*graphics, record, panel, box);
    }
    if (isBattleResolved(record)) drawLossesStrip(record);
    drawHexCloseUp(record.targetCol, record.targetRow, kPanelSheetPicture, kCloseUpX, kCloseUpY, CloseUpView::kBattle,
                   &record);
    // Outside normal play, as in a replay, the hex view is not requested and the special-attack
    // button keeps its picture.
    if (playbackState() == kNormalPlay) {
      requestPanelRedraw(kHexViewPanelRequest, 1);
      refreshBattleModeButton();
    }
    refreshBattleCommitButton();
  }
  if (isBattleResolved(record)) requestPanelRedraw(kStackPanelSlotsRequest, 1);
  graphics->qvgsInvalidateScreen(0);
}

// The strengths are computed first, then the table is set up, and the battle is recomputed from
// there. Any non-zero noRedraw is passed on as 1 and ends the call before the redraw requests.
void showBattleResults(int16_t noRedraw) {
  computeBattleStrengths(currentBattleRecord(0), 0);
  setupBattleTable();
  recomputeBattle(noRedraw != 0 ? 1 : 0, 0);
  if (noRedraw != 0) return;
  requestPanelRedraw(kBattlePanelRequest, 1);
  requestPanelRedraw(kHexViewPanelRequest, 1);
}

}  // namespace vostrel
