/*
 * Takes the human player's end of turn in two steps. The first tidies the screen, keeps the
 * turn-end state and looks for work left undone; if it finds some, it puts up the prompt and
 * returns with the turn still open. The second saves the game and passes the turn on.
 */
#include "game/turns/human_turn_end.h"

#include <cstdint>

#include "data/game_database.h"
#include "game/panels/unit_finder/unit_finder_state.h"
#include "game/turns/turn_hand_off.h"
#include "game/turns/unplaced_panel_items.h"
#include "rules/arrivals/oma_entry.h"
#include "rules/game_panel_services.h"
#include "rules/map/marks/map_mark_flags.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/saved_game_services.h"
#include "rules/session_services.h"
#include "rules/units/orders/refit.h"
#include "ui/screen/screen_prompt_services.h"

namespace vostrel {

namespace {

constexpr const char* kAutoSaveName = "autoSaveGame";
// The end-of-turn prompt that warns of what is left undone.
constexpr int16_t kEndTurnPrompt = 3;

bool isAnyUnitAbleToRefit() {
  int16_t entrenchments = 0;
  return refitEligibleUnits(entrenchments, true, false) != 0;
}

// The tests stop at the first one that holds. The 1 asks about every kind of panel item, whatever
// the first argument says.
bool isTurnWorkLeft() { return hasUnplacedPanelItems(0, 1) || tallyOmaArrivals() != 0 || isAnyUnitAbleToRefit(); }

}  // namespace

void endTurnFromMainScreen() {
  clearSelection(false, false);
  sessionServices().saveTurnEndState();
  if (isUnitFinderOpen() != 0) gamePanels().closeUnitFinder();
  if (isTurnWorkLeft()) {
    screenPrompts().showEndTurnPrompt(kEndTurnPrompt);
  } else {
    endTurnWithAutoSave();
  }
}

void endTurnWithAutoSave() {
  // Saved before the hand-off, so that the file still has this player's side to move.
  if (!isPlayedByEmail()) savedGames().saveGameAs(kAutoSaveName, kSaveKindPlayer, true);
  mapMarkFlags().hexMarkersHidden = 0;
  handOffTurn();
  clearHighlightedUnit();
}

}  // namespace vostrel
