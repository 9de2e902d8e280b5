#include "game/battle/battle_setup_panel.h"

#include "data/game_database.h"
#include "game/battle/battle_panel_controls.h"
#include "game/battle/battle_setup_state.h"
#include "game/counters/counter_sheets.h"
#include "game/screen/game_pictures.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_places.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/hex_state/derived_hex_state.h"
#include "rules/map/marks/map_mark_flags.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/map/selection/stack_selection_actions.h"
#include "rules/screen_services.h"
#include "ui/screen/screen_controls/control_flags.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr const char* kButtonsPictureEntry = "ButtonsCombat.bmp";
constexpr int16_t kMainScreen = 106;

// The panel's background in the battle parts picture, laid in the bottom
// strip under the part the map window's foot leaves.
constexpr int32_t kBackgroundX = 1;
constexpr int32_t kBackgroundY = 477;
constexpr int32_t kBackgroundWidth = 592;
constexpr int32_t kBackgroundHeight = 142;
constexpr int32_t kBackgroundDrop = 71;

bool isSlotButton(int16_t id) {
  return id >= kFirstBattleSlotButton && id < kFirstBattleSlotButton + kBattleSlotButtonCount;
}

// Every control is drawn afresh. The slot buttons wait for the stack column
// to show a unit, and the special-attack button, hidden until the country
// has one, leaves the panel background under it alone.
void resetControlStates() {
  forEachControl(battlePanelControls(), [](ControlRecord& control) {
    control.drawnState = kControlStateHidden;
    control.requestedState = kControlStateNormal;
    setControlFlags(control, kControlHover | kControlArmed, false);
    if (control.id == kSpecialAttackButton) {
      control.requestedState = kControlStateHidden;
      setControlFlags(control, kControlKeepArea, true);
    } else if (isSlotButton(control.id)) {
      control.requestedState = kControlStateHidden;
    }
  });
  setTableControlState(battlePanelControls(), kBattleDoneButton, kControlStateHidden);
}

bool holdsUnit(int16_t column, int16_t row) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  return cell != nullptr && topUnit(*cell) != kNoIndex;
}

// After the combat the stacks were rebuilt: the selection is taken afresh
// from its hex, or dropped when nothing stands there any more.
void reselectSelectedStack() {
  if (selectedUnitCount() == 0) return;
  const StackMoveRecord& stack = selectedStack();
  const int16_t column = stack.startCol;
  const int16_t row = stack.startRow;
  if (!holdsUnit(column, row)) {
    clearSelection(false, false);
    return;
  }
  clickStackHex(column, row, false);
  selectStackAt(column, row, -1);
}

}  // namespace

BattleSetupState& battleSetupState() {
  static BattleSetupState state;
  return state;
}

void openBattlePanel() {
  BattleSetupState& state = battleSetupState();
  state.resolvedShown = 0;
  mapMarkFlags().hexMarkersHidden = 0;
  state.backgroundDue = 1;

  ControlRecord* table = battlePanelControls();
  initControlLayout(table, battlePanelLayout2());
  selectControlLayout(table);
  if (!loadGamePicture(kMainButtonsPicture, kButtonsPictureEntry)) return;
  state.slotStates.fill(kControlStateHidden);
  resetControlStates();
  // The map, the overview and the right column stay as they are.
  openScreen(table, kMainButtonsPicture, drawBattleScreen, battleScreenEvent, battleControlState, 0);
}

int16_t closeBattlePanel() {
  refreshMapState(false, false);
  reselectSelectedStack();
  screenServices().requestScreen(kMainScreen);
  return 9;
}

bool isBattleScreenCurrent() { return isCurrentScreen(battlePanelControls()); }

void drawBattleScreen() {
  BattleSetupState& state = battleSetupState();
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (state.backgroundDue == 0 || graphics == nullptr) return;
  const ScreenPlace panel = battlePanelOrigin();
  {
    const DisplayLock lock(graphics);
    graphics->qvgsEnsurePicture(kBattlePartsPicture);
    graphics->qvgsBlitFast(kBattlePartsPicture, kBackgroundX, kBackgroundY, kBackgroundWidth, kBackgroundHeight,
                           kScreenWorkPicture, panel.x, panel.y + kBackgroundDrop);
  }
  state.backgroundDue = 0;
}

}  // namespace vostrel
