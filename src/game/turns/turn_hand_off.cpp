/*
 * Carries out a hand-off in a fixed order: the position is saved first, then the screen is put in
 * order, and the turn passes on last.
 */
#include "game/turns/turn_hand_off.h"

#include "game/hexes/contents/hex_contents_state.h"
#include "game/hexes/value_overlays/hex_value_overlay.h"
#include "game/panels/redraw_requests.h"
#include "game/turns/unit_exits.h"
#include "rules/front_end_services.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/saved_game_services.h"
#include "rules/turns/turn_sequence.h"

namespace vostrel {

namespace {

constexpr int16_t kNoFormation = -1;

}  // namespace

void handOffTurn() {
  savedGames().saveGameAs(kHandOverSaveName, kSaveKindTemp, true);
  // The overlay's attack marks belong to the side whose turn ends.
  switchOffValueOverlay();
  frontEnd().setTurnStartHandover(0);
  frontEnd().markTurnFlowHandover();
  selectFormation(kNoFormation);
  setGameScreenMode(kScreenModeIdle);
  if (selectedStack().selected != 0) clearSelection(false, false);
  // Exits are counted in the window that holds the current turn, so they have to be worked through
  // before the turn is passed on.
  processUnitExits();
  endPlayerTurn();
}

}  // namespace vostrel
