/*
 * Handles the battle set-up screen's button presses and answers the polls for its control states.
 * A press changes the current battle record, recomputes the battle and requests redraws; the
 * drawing itself happens later in drawBattlePanel. That drawing calls back into the two refresh
 * functions here, which set the special-attack picture and the commit button. Polling also does
 * two one-time jobs, the first repaint and the notice that the battle is resolved, both tracked in
 * the shared BattleSetupState.
 */
#include "data/game_database.h"
#include "game/battle/battle_panel.h"
#include "game/battle/battle_panel_controls.h"
#include "game/battle/panel/battle_panel_figures.h"
#include "game/battle/panel/battle_record_reading.h"
#include "game/battle/battle_setup_panel.h"
#include "game/battle/battle_setup_state.h"
#include "game/panels/stack/hex_stack_panel.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/unit_finder/unit_finder.h"
#include "gfx/system/ready_graphics.h"
#include "rules/battles/battle_attackers.h"
#include "rules/battles/battle_commit.h"
#include "rules/battles/battle_odds.h"
#include "rules/battles/battle_participants.h"
#include "rules/battles/battle_setup.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "rules/sound_services.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/screen/screen_dispatch.h"

namespace vostrel {

namespace {

// The main screen's next-unit button, which stays disabled under the panel.
constexpr int16_t kMainNextUnitButton = 226;
// setBattleParticipants' modes.
constexpr int16_t kCommitEveryEligible = 1;
constexpr int16_t kAnyEligibleWithdrawn = 2;

// Columns of the button's two pictures; 362 is also the cell in the control table, so the two must
// change together.
constexpr int16_t kSpecialAttackCell = 362;
constexpr int16_t kSpecialAttackChosenCell = 390;

BattleRecord& currentBattle() { return currentBattleRecord(0); }

void recomputeAndRedraw() {
  recomputeBattle(0, 0);
  requestPanelRedraw(kBattlePanelRequest, 1);
}

void toggleSlotUnit(int16_t slot) {
  int16_t unit = -1;
  // The unit starts as -1, so a slot that supplies nothing does not pass on a stray index.
  stackPanelSlotUnit(slot, unit);
  toggleBattleParticipant(unit);
  requestPanelRedraw(kStackPanelSlotsRequest, 1);
  recomputeAndRedraw();
}

void commitEveryEligible() {
  setBattleParticipants(kCommitEveryEligible);
  recomputeAndRedraw();
  requestPanelRedraw(kStackPanelSlotsRequest, 1);
}

// After the combat the stack column shows what is left of the attackers in
// the hex it showed.
void conductCombat(int16_t shownColumn, int16_t shownRow) {
  // The snapshot is dropped before the battle is resolved, so no state from before the combat is
  // left to go back to.
  dropUndoSnapshot();
  soundServices().playBattleSound();
  resolveBattle(0);
  refreshUnitFinderAfterOrder();
  // This runs after resolveBattle so that it reads the attackers as the combat left them. It needs
  // the real hex, since a column of -1 would move on to the next attacking hex.
  showBattleAttackersInHex(shownColumn, shownRow);
}

void switchSpecialAttack() {
  BattleRecord& record = currentBattle();
  // Flips the flag: a clear bit becomes 1 and a set one 0. The button's picture follows when the
  // requested panel redraw calls refreshBattleModeButton.
  setBits(record.stateFlags, kSpecialAttack, bitsOf(record.stateFlags, kSpecialAttack) == 0 ? 1 : 0);
  showBattleResults(0);
}

// Hidden takes precedence: a country without active special attacks shows no button at all. With
// them, the button is disabled when none are left, when the terrain forbids one or when the battle
// is resolved.
int16_t specialAttackState(const BattleRecord& record) {
  const CountryRecord* country = countryRecord(bitsOf(record.sidesWord, kAttackerCountry));
  if (country == nullptr || country->specialAttackActive == 0) return kControlStateHidden;
  if (specialAttacksLeft(*country) == 0 || terrainForbidsSpecialAttack(record)) return kControlStateDisabled;
  return isBattleResolved(record) ? kControlStateDisabled : kControlStateNormal;
}

bool anyAttackerCommitted(const BattleRecord& record) {
  for (const BattleAttackerEntry& entry : record.attackers) {
    if (isAttackerCommitted(entry)) return true;
  }
  return false;
}

// Once resolved the button must be hidden, not merely disabled, because the done button appears in
// the same place. Before that it needs both a possible attack and at least one committed attacker.
int16_t conductButtonState(const BattleRecord& record) {
  if (isBattleResolved(record)) return kControlStateHidden;
  // No odds column: the attack is not possible at these odds.
  if (bitsOf(record.oddsWord, kNoAttack) != 0) return kControlStateDisabled;
  return anyAttackerCommitted(record) ? kControlStateNormal : kControlStateDisabled;
}

// The wanted state comes from the shared slotStates, which start out hidden when the panel opens.
// Resolution turns only a normal slot into a disabled one; a hidden slot stays hidden.
int16_t slotButtonState(int16_t slot, bool resolved) {
  const int16_t wanted = battleSetupState().slotStates[static_cast<size_t>(slot)];
  if (wanted == kControlStateNormal && resolved) return kControlStateDisabled;
  return wanted;
}

// The first poll after the combat shows the return button in the conduct
// button's place and draws the eye to it.
void noticeResolution(const BattleRecord& record) {
  BattleSetupState& state = battleSetupState();
  const int16_t resolved = isBattleResolved(record) ? 1 : 0;
  // resolvedShown remembers what was last noticed, so repeated polls do not highlight the button
  // again. openBattlePanel sets it back to 0 for the next battle.
  if (state.resolvedShown == resolved) return;
  highlightControl(kBattleDoneButton);
  state.resolvedShown = resolved;
}

// The screen under the panel was drawn by the main screen; the first poll
// puts all of it on the display once.
void repaintOnFirstPoll() {
  BattleSetupState& state = battleSetupState();
  if (state.firstPoll == 0) return;
  if (GraphicsSystem* graphics = readyGraphicsSystem()) graphics->qvgsInvalidateScreen(0);
  state.firstPoll = 0;
}

}  // namespace

int16_t battleScreenEvent(int16_t id, int16_t) {
  const StackMoveRecord& shown = selectedStack();
  // The hex is copied before anything is handled, because shown refers to the live selection and
  // resolving the battle may change it.
  const int16_t shownColumn = shown.startCol;
  const int16_t shownRow = shown.startRow;
  // Slot ids run from 244 to 247, so id 246 toggles slot 2.
  if (id >= kFirstBattleSlotButton && id < kFirstBattleSlotButton + kBattleSlotButtonCount) {
    toggleSlotUnit(static_cast<int16_t>(id - kFirstBattleSlotButton));
    return kAnswerHandled;
  }
  switch (id) {
    case kNextAttackingHexButton:
      // A column of -1 asks for the next neighbour that holds attackers, counted from the one
      // shown last.
      showBattleAttackersInHex(-1, -1);
      return kAnswerHandled;
    case kBattleReturnButton:
    case kBattleDoneButton:
      return closeBattlePanel();
    case kCommitAllButton:
      commitEveryEligible();
      return kAnswerHandled;
    case kConductCombatButton:
      conductCombat(shownColumn, shownRow);
      return kAnswerHandled;
    case kSpecialAttackButton:
      switchSpecialAttack();
      return kAnswerFrameworkAction;
    default:
      return kAnswerFrameworkAction;
  }
}

int16_t battleControlState(int16_t id) {
  const BattleRecord& record = currentBattle();
  // Both jobs run before the id is looked at, so a poll for any control sets them off.
  noticeResolution(record);
  repaintOnFirstPoll();
  const bool resolved = isBattleResolved(record);
  if (id >= kFirstBattleSlotButton && id < kFirstBattleSlotButton + kBattleSlotButtonCount) {
    return slotButtonState(static_cast<int16_t>(id - kFirstBattleSlotButton), resolved);
  }
  switch (id) {
    case kMainNextUnitButton: return kControlStateDisabled;
    case kBattleDoneButton: return resolved ? kControlStateNormal : kControlStateHidden;
    // Looks only at whether the battle is resolved; whether any unit is left to commit is settled
    // by refreshBattleCommitButton when the panel is drawn.
    case kCommitAllButton: return resolved ? kControlStateDisabled : kControlStateNormal;
    case kConductCombatButton: return conductButtonState(record);
    case kSpecialAttackButton: return specialAttackState(record);
    default: return kControlStateNormal;
  }
}

// Does for the selected units what a slot button does for one: the stack column is requested again
// along with the panel, since both show who takes part.
void toggleSelectedStackInBattle() {
  toggleSelectedUnitsInBattle();
  requestPanelRedraw(kStackPanelSlotsRequest, 1);
  recomputeAndRedraw();
}

// Takes the picture from the record's flag rather than from the press, so the button is also right
// when the panel is drawn for another reason.
void refreshBattleModeButton() {
  const bool chosen = bitsOf(currentBattle().stateFlags, kSpecialAttack) != 0;
  setControlPictureCell(kSpecialAttackButton, chosen ? kSpecialAttackChosenCell : kSpecialAttackCell, 1, 1);
}

void refreshBattleCommitButton() {
  // A result of 0 means that no eligible unit is still held back, so there is nothing for the
  // button to do.
  const bool nothingToCommit = setBattleParticipants(kAnyEligibleWithdrawn) == 0;
  setControlState(kCommitAllButton, nothingToCommit ? kControlStateDisabled : kControlStateNormal, 1, 0, 0);
}

}  // namespace vostrel
