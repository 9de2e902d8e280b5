/*
 * Turns a press on a main screen control into an action. openScreen receives mainScreenButtonEvent
 * as its event callback; it closes any hex overlay, tries the ids that have a case of their own,
 * and then the id ranges of the finder, the command bar and the hexside buttons. The answer tells
 * the caller whether the press was handled here, closed the screen, or is left to the framework.
 * The small helpers above it hold the actions that need a guard or several steps in order.
 */
#include "game/hexes/overlays/hex_overlays.h"
#include "game/panels/command_bar/command_bar.h"
#include "game/panels/command_bar/hexside_buttons.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/turn_panels/replay_panel.h"
#include "game/panels/transport/transport_counts.h"
#include "game/panels/unit_finder/unit_finder.h"
#include "game/panels/unit_finder/unit_finder_buttons.h"
#include "game/screen/button_screens.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_ids.h"
#include "game/screen/main_screen_state.h"
#include "game/screen/play_mode.h"
#include "game/turns/human_turn_end.h"
#include "game/turns/turn_hand_off.h"
#include "game/view/briefing_boxes.h"
#include "rules/battles/battle_setup.h"
#include "rules/computer_opponent_services.h"
#include "rules/map/display_switches.h"
#include "rules/map/marks/map_mark_flags.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/map/selection/unit_finder.h"
#include "rules/orders/undo/undo.h"
#include "rules/placements/placement_mode.h"
#include "rules/saved_game_services.h"
#include "rules/screen_services.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_prompt_services.h"

namespace vostrel {

namespace {

// The end-of-turn prompt that asks about refitting units.
constexpr int16_t kRefitPrompt = 30;

// Does not check that the screen exists: mainScreenButtonState already reports a button as
// disabled when its screen is not available.
int16_t requestScreenOfButton(int16_t id) {
  screenServices().requestScreen(screenOpenedByButton(id));
  return kAnswerScreenClosed;
}

int16_t undoLastOrderUnlessViewingEliminated() {
  // While the eliminated units are on view nothing is undone, and the press goes back to the
  // framework.
  if (mainScreenState().eliminatedUnitsViewOn != 0) return kAnswerFrameworkAction;
  undoLastOrder();
  // The undo comes first, so that the recount and the finder work from the restored state.
  requestMainButtonsRecount();
  refreshUnitFinderAfterOrder();
  return kAnswerHandled;
}

// The finder takes the bottom strip the battle panel needs.
int16_t toggleUnitFinder() {
  if (isBattlePanelOpen() != 0) return kAnswerFrameworkAction;
  // Passes the opposite of the present state: 1 opens a closed finder, 0 closes an open one.
  openUnitFinder(isUnitFinderOpen() == 0 ? 1 : 0);
  return kAnswerHandled;
}

void toggleHexMarkers() {
  // A reference into the shared flags, so the assignment below changes the flag itself. Comparing
  // with 0 turns 0 into 1 and any other value into 0.
  int16_t& hidden = mapMarkFlags().hexMarkersHidden;
  hidden = static_cast<int16_t>(hidden == 0);
  requestPanelRedraw(kMapWindowRequest, kMapAllHexesLevel);
}

void finishSelectedStack(int16_t shift) {
  if (selectedStack().selected == 0) return;
  // The units are marked done before the search, so that selectNextUnit looks for units to act
  // with these already finished.
  markSelectedUnitsDone();
  selectNextUnit(kFinderUnitsToAct, shift != 0);
}

void deselectStack() {
  // With nothing selected there is nothing to clear, and the redraw of all the map's hexes is
  // spared.
  if (selectedStack().selected == 0) return;
  clearSelection(false, false);
  requestPanelRedraw(kMapWindowRequest, kMapAllHexesLevel);
}

// The victory conditions are looked at with the game saved for the hand-over;
// once the game is over the same button closes the computer's turn and shows
// the end of the game.
int16_t showVictoryConditions() {
  // Saved before endComputerTurn can run, so the save holds the game as it stood when the button
  // was pressed.
  savedGames().saveGameAs(kHandOverSaveName, kSaveKindTemp, true);
  if (isGameFinished()) computerOpponent().endComputerTurn(1, 0);
  return requestScreenOfButton(kVictoryButton);
}

}  // namespace

int16_t mainScreenButtonEvent(int16_t id, int16_t shift) {
  // The overview map is the one control that leaves an open hex overlay in place.
  if (id != kOverviewMapArea) closeHexOverlay();
  switch (id) {
    case kUndoButton: return undoLastOrderUnlessViewingEliminated();
    case kEndTurnButton: endTurnFromMainScreen(); return kAnswerHandled;
    case kUnitFinderButton: return toggleUnitFinder();
    case kReplayButton: replayOpponentTurn(); return kAnswerScreenClosed;
    case kBriefingButton: setBriefingShown(static_cast<int16_t>(isBriefingShown() == 0)); return kAnswerHandled;
    case kEliminatedUnitsButton: toggleEliminatedUnitsView(); return kAnswerHandled;
    case kHexMarkersButton: toggleHexMarkers(); return kAnswerHandled;
    case kNextCountryButton: selectNextCountry(); return kAnswerHandled;
    case kSelectionDoneButton: finishSelectedStack(shift); return kAnswerHandled;
    case kDeselectButton: deselectStack(); return kAnswerHandled;
    case kNextUnitButton: selectNextUnit(kFinderUnitsToAct, shift != 0); return kAnswerHandled;
    case kDisplaySwitchButton:
      // Reads the switch and passes its opposite, so each press flips the supply shading.
      toggleDisplayOption(SWITCH_SUPPLY_SHADING, static_cast<int16_t>(getDisplayOption(SWITCH_SUPPLY_SHADING) == 0));
      return kAnswerHandled;
    case kAiFireTargetsButton: toggleAiFireOverlay(); return kAnswerHandled;
    case kRefitButton: screenPrompts().showEndTurnPrompt(kRefitPrompt); return kAnswerHandled;
    case kAiAttackTargetsButton: toggleAiAttackOverlay(); return kAnswerHandled;
    case kVictoryButton: return showVictoryConditions();
    case kPanelNextUnitButton: selectNextPanelUnit(); return kAnswerHandled;
    case kPlacementModeButton: setPlacementMode(kPlacementModeUnits); return kAnswerHandled;
    // These four differ only in the screen that screenOpenedByButton finds for them.
    case kDataPagesButton:
    case kUnitInformationButton:
    case kSaveLoadButton:
    case kResultsButton: return requestScreenOfButton(id);
    default: break;
  }
  if (isIdBetween(id, kFirstFinderCategoryButton, kLastFinderCategoryButton)) {
    selectFinderCategory(id);
    return kAnswerHandled;
  }
  if (finderTypeButton(id)) {
    selectNextFinderUnit(id, shift);
    return kAnswerHandled;
  }
  if (isIdBetween(id, kFirstCommandButton, kLastCommandButton)) {
    // The command bar works with positions counted from 0: id 248 becomes 0 and id 253 becomes 5.
    runCommandButton(static_cast<int16_t>(id - kFirstCommandButton), shift);
    return kAnswerHandled;
  }
  if (isIdBetween(id, kFirstHexsideButton, kLastHexsideButton)) {
    // Sides are counted from 0 at north, clockwise, so id 256 becomes 2, the south-east side.
    // Renumbering the buttons out of that order would act on the wrong side.
    runHexsideButton(static_cast<int16_t>(id - kFirstHexsideButton));
    return kAnswerHandled;
  }
  return kAnswerFrameworkAction;
}

}  // namespace vostrel
