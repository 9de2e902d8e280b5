#include "game/screen/main_screen_button_rules.h"

#include "data/game_database.h"
#include "data/working_folder.h"
#include "game/info/unit_info_screen.h"
#include "game/panels/command_bar/command_bar.h"
#include "game/panels/command_bar/hexside_buttons.h"
#include "game/panels/unit_finder/unit_finder.h"
#include "game/screen/main_screen_ids.h"
#include "game/screen/main_screen_state.h"
#include "game/screen/play_mode.h"
#include "game/view/briefing_boxes.h"
#include "rules/computer_opponent_services.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/orders/replay/turn_script.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "rules/placements/placement_panel.h"
#include "rules/units/orders/refit.h"
#include "ui/control_table/control_record.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr int16_t kNormal = kControlStateNormal;
constexpr int16_t kDisabled = kControlStateDisabled;

int16_t disabledWhen(bool condition) { return condition ? kDisabled : kNormal; }

bool eliminatedUnitsViewOn() { return mainScreenState().eliminatedUnitsViewOn != 0; }
bool moveAnimated() { return isMoveAnimationRunning() != 0; }
bool screenLocked() { return mainScreenState().mainScreenLocked != 0; }
bool nothingSelected() { return selectedStack().selected == 0; }

// Word 6 of the side to move's computer-player block keeps the computer
// opponent's target views from the player; an unknown side allows none, and
// neither does a program whose computer opponent cannot work them out.
bool aiTargetViewsBarred() {
  if (!computerOpponent().offersTargetViews()) return true;
  const GameState& state = gameState();
  if (state.sideToMove < 0 || state.sideToMove >= kSideSlots) return true;
  return state.sideOptions[static_cast<size_t>(state.sideToMove)][kOptionCombatAdvisorOff] != 0;
}

// Asked only when it may have changed: after a unit has acted or a move ended.
int16_t refitButtonState() {
  MainScreenState& screen = mainScreenState();
  if (screen.refitButtonStale != 0) {
    screen.refitButtonStale = 0;
    int16_t entrenchments = 0;
    screen.refitButtonState = disabledWhen(refitEligibleUnits(entrenchments, true, false) == 0);
  }
  return screen.refitButtonState;
}

// The state by the id, before the move animation has its say.
int16_t stateByTable(int16_t id) {
  const GameState& state = gameState();
  switch (id) {
    case kUndoButton:
      if (eliminatedUnitsViewOn()) return kDisabled;
      return disabledWhen(moveAnimated() || isUndoAvailable() == 0);
    case kActionIndicatorButton: return kControlStateSelected;
    // Watching a secure game ends the turn only once it is past its last.
    case kEndTurnButton: return disabledWhen(screenLocked() && state.turn <= state.lastTurn);
    case kBriefingButton: return disabledWhen(prepareBriefingBoxes() == 0);
    case kEliminatedUnitsButton: return mainScreenState().noUnitHistory;
    case kHexMarkersButton: return kNormal;
    case kUnitFinderButton:
    case kDisplaySwitchButton:
    case kDataPagesButton:
    case kVictoryButton:
    case kResultsButton: return disabledWhen(eliminatedUnitsViewOn() || moveAnimated());
    // The open finder lies over this part of the placement panel; its
    // buttons must take the pointer, not the area behind them.
    case kPlacementPanelArea: return isUnitFinderOpen() != 0 ? int16_t{kControlStateHidden} : kNormal;
    // A country with no formation of its own has nothing to show there.
    case kUnitInformationButton:
      return disabledWhen(eliminatedUnitsViewOn() || moveAnimated() || !isUnitInfoScreenAvailable());
    case kNextCountryButton: return disabledWhen(mainScreenState().sideHasSeveralCountries == 0);
    case kSelectionDoneButton:
    case kDeselectButton: return disabledWhen(nothingSelected());
    case kNextUnitButton:
      if (eliminatedUnitsViewOn() || screenLocked()) return kDisabled;
      return disabledWhen(countUnitsToAct(false, true) == 0);
    case kPanelNextUnitButton:
    case kPlacementModeButton: return screenLocked() ? kDisabled : arePanelAssetsUsedUp();
    case kAiFireTargetsButton:
    case kAiAttackTargetsButton: return disabledWhen(eliminatedUnitsViewOn() || aiTargetViewsBarred());
    case kRefitButton: return refitButtonState();
    case kSaveLoadButton:
      return disabledWhen(isPlayedByEmail() || eliminatedUnitsViewOn() || isPlayedHotSeat() || moveAnimated() ||
                          screenLocked());
    default: break;
  }
  if (isIdBetween(id, kFirstFinderButton, kLastFinderButton)) return unitFinderButtonState(id);
  if (isIdBetween(id, kFirstCommandButton, kLastCommandButton)) {
    return commandBarState().commandButtonState[static_cast<size_t>(id - kFirstCommandButton)];
  }
  if (isIdBetween(id, kFirstHexsideButton, kLastHexsideButton)) {
    return hexsideButtonsState().hexsideButtonState[static_cast<size_t>(id - kFirstHexsideButton)];
  }
  return kNoStateWish;
}

}  // namespace

bool replayScriptExists() { return checkFileExists(replayFilePath(kReplayScriptFile), ""); }

int16_t ruledButtonState(int16_t id) {
  switch (id) {
    case kExitControlId:
    case kMinimiseControlId: return kNormal;
    case kReplayButton: return disabledWhen(eliminatedUnitsViewOn() || !replayScriptExists());
    default: break;
  }
  const int16_t state = stateByTable(id);
  // Nothing can be pressed while a stack walks its route.
  if (!moveAnimated()) return state;
  if (isIdBetween(id, kFirstCommandButton, kLastCommandButton)) return kControlStateHidden;
  return state == kNormal ? kDisabled : state;
}

}  // namespace vostrel
