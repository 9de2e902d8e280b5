/*
 * Draws the shown stack's units in the right column and answers which unit lies under the pointer.
 * drawHexStackPanel decides whether a redraw is due, then draws either the battle column or the
 * ordinary one with its strong point bar and command bar. The hit tests read the same shown stack
 * and take their slot positions from the same functions as the drawing. The unit count and the
 * shown unit are kept in one static state, which later queries read without drawing.
 */
#include "game/panels/stack/hex_stack_panel.h"

#include "data/game_database.h"
#include "game/battle/battle_setup_panel.h"
#include "game/panels/command_bar/command_bar.h"
#include "game/panels/stack/hex_stack_slots.h"
#include "game/panels/panel_refresh_state.h"
#include "game/panels/unit_info/unit_info_panel.h"
#include "game/screen/main_screen_places.h"
#include "game/screen/main_screen_state.h"
#include "gfx/system/ready_graphics.h"
#include "rules/battles/battle_setup.h"
#include "ui/screen/screen_pictures.h"

namespace vostrel {

namespace {

constexpr int32_t kStackPanelWidth = 203;
constexpr int32_t kStackPanelHeight = 480;
constexpr int32_t kBattleColumnHeight = 323;
constexpr int32_t kStrongPointBarDrop = 445;

const StackMoveRecord& shownStack() { return panelRefreshState().stack.shown; }

// The panel's own area is cleared to the colour key, so that the screen
// background shows where no unit is drawn.
void clearPanelArea(ScreenPlace origin, int32_t height) {
  clearScreenRect(origin.x, origin.y, kStackPanelWidth, height, true);
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics != nullptr) graphics->qvgsInvalidateRect(origin.x, origin.y, kStackPanelWidth, height);
}

void drawBattleColumn(const StackMoveRecord& stack) {
  const ScreenPlace origin = battleStackColumnOrigin();
  clearPanelArea(origin, kBattleColumnHeight);
  const BattleColumnTops tops = battleColumnSlotTops(stack, origin.y);
  for (int slot = 0; slot < static_cast<int>(kShownStackSlots); ++slot) {
    const int32_t top = tops[static_cast<size_t>(slot)];
    // A slot without a unit has no top and leaves no gap, since battleColumnSlotTops gives the
    // next unit the place that follows.
    if (top == kNoSlotTop) continue;
    drawUnitInfoPanel(stackSlotUnit(stack, slot), kScreenWorkPicture, origin.x, top, false, false, false);
  }
  refreshBattleSlotButtons();
}

bool isStrongPoint(int16_t index) { return recordAt(gameDatabase().strongPoints, index) != nullptr; }

// Each slot keeps its place whether or not it holds a unit, so that a unit
// stays where it was when one above it leaves the stack.
void drawStackUnits(const StackMoveRecord& stack, ScreenPlace origin) {
  HexStackPanelState& state = hexStackPanelState();
  // Both words are reset before the loop, so a stack without units leaves -1 in them.
  state.shownUnit = -1;
  state.shownUnitSlot = -1;
  for (int slot = 0; slot < static_cast<int>(kShownStackSlots); ++slot) {
    const int16_t unit = stackSlotUnit(stack, slot);
    if (unit == -1) continue;
    drawUnitInfoPanel(unit, kScreenWorkPicture, origin.x, stackSlotTop(origin.y, slot), false, false, slot == 0);
    // This depends on the unit count that drawHexStackPanel stores before drawing. It is the same
    // for each unit drawn: with three units it is 2, whichever slot the loop is at.
    state.shownUnitSlot = static_cast<int16_t>(state.shownUnitCount - 1);
    // The test for -1 keeps the first moving unit; later ones do not replace it.
    if (state.shownUnit == -1 && isStackSlotMoving(stack, slot)) state.shownUnit = unit;
  }
  if (isStrongPoint(stack.strongPoint)) {
    drawStrongPointBar(stack.strongPoint, kScreenWorkPicture, origin.x, origin.y + kStrongPointBarDrop, false);
  }
}

// The command bar follows the panel, also when it empties, so that no
// command of a stack no longer shown stays on offer.
void drawStackColumn(const StackMoveRecord& stack, bool slotsReset) {
  const ScreenPlace origin = hexStackPanelOrigin();
  clearPanelArea(origin, kStackPanelHeight);
  // With nothing selected and no slot reset the column is only cleared, and the shown unit words
  // keep their values.
  if (stack.selected != 0 || slotsReset) drawStackUnits(stack, origin);
  updateCommandBar(&stack);
  redrawCommandButtons();
}

}  // namespace

HexStackPanelState& hexStackPanelState() {
  static HexStackPanelState state;
  return state;
}

bool drawHexStackPanel(bool slotsReset) {
  HexStackPanelState& state = hexStackPanelState();
  const ShownStack& stack = panelRefreshState().stack;
  // The count is zeroed before the early return, so stackPanelSlotUnit answers 0 units while the
  // turn status view covers the panel.
  state.shownUnitCount = 0;
  // The turn status view covers the panel; it is drawn when the view closes.
  if (mainScreenState().turnStatusViewOn != 0) return false;
  // The count is brought up to date even when the stack is unchanged and nothing is redrawn.
  state.shownUnitCount = countStackUnits(stack.shown);
  if (!slotsReset && !haveShownUnitsChanged(stack)) return false;
  // The display lock is requested only after the early returns, once something will be drawn.
  beginPanelDrawing();
  if (isBattlePanelOpen() != 0) {
    drawBattleColumn(stack.shown);
  } else {
    drawStackColumn(stack.shown, slotsReset);
  }
  return true;
}

int16_t stackPanelUnitAt(int32_t y, int16_t& moving) {
  const StackMoveRecord& stack = shownStack();
  const int32_t originY = hexStackPanelOrigin().y;
  for (int slot = 0; slot < static_cast<int>(kShownStackSlots); ++slot) {
    const int32_t top = stackSlotTop(originY, slot);
    // The hit height is less than the slot's height, so the gaps hit nothing: with originY 0, rows
    // 0 to 109 are slot 0, 110 to 112 miss, and slot 1 begins at 113.
    if (y < top || y >= top + kStackSlotHitHeight) continue;
    moving = isStackSlotMoving(stack, slot) ? 1 : 0;
    // An empty slot can be hit too: the answer is then -1 while `moving` is 0 or 1, so only
    // `moving` -1 tells a miss.
    return stackSlotUnit(stack, slot);
  }
  moving = -1;
  return -1;
}

int16_t battleStackPanelUnitAt(int32_t y, int16_t& moving, int16_t& slot) {
  const StackMoveRecord& stack = shownStack();
  const BattleColumnTops tops = battleColumnSlotTops(stack, battleStackColumnOrigin().y);
  for (int index = 0; index < static_cast<int>(kShownStackSlots); ++index) {
    const int32_t top = tops[static_cast<size_t>(index)];
    // Slots without a unit are skipped before the range test, as kNoSlotTop is a marker and not a
    // position.
    if (top == kNoSlotTop || y < top || y >= top + kBattleSlotPitch) continue;
    moving = isStackSlotMoving(stack, index) ? 1 : 0;
    slot = static_cast<int16_t>(index);
    return stackSlotUnit(stack, index);
  }
  moving = -1;
  slot = -1;
  return -1;
}

int16_t stackPanelSlotUnit(int16_t slot, int16_t& unit) {
  unit = stackSlotUnit(shownStack(), slot);
  return hexStackPanelState().shownUnitCount;
}

int16_t shownPanelUnit(int16_t& slot) {
  const HexStackPanelState& state = hexStackPanelState();
  slot = state.shownUnitSlot;
  return state.shownUnit;
}

}  // namespace vostrel
