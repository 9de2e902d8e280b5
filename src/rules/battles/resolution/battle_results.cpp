/*
 * Takes a battle order's record in as the current battle, has it resolved and carries the results
 * over to units, strong point, country and map. setBattleRecord decides from `shown`, the
 * computer's move, the replay state and the open panel whether the battle is applied and drawn.
 * applyBattleResult then works in a fixed order: costs and losses first, then retreats, and last
 * the capture of hexes and the rebuilding of stacks and penalties. It expects a record that
 * resolveBattleResults has already filled in.
 */
#include "rules/battles/resolution/battle_results.h"

#include "data/game_database.h"
#include "rules/battles/resolution/battle_losses.h"
#include "rules/battles/battle_participants.h"
#include "rules/battles/resolution/battle_residue.h"
#include "rules/battles/resolution/battle_resolution.h"
#include "rules/battles/resolution/battle_retreats.h"
#include "rules/battles/battle_setup.h"
#include "rules/battles/resolution/battle_statistics.h"
#include "rules/computer_opponent_services.h"
#include "rules/game_panel_services.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/bridges/bridge_hexsides.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/movement/delay_detachment.h"
#include "rules/map/control/hex_capture.h"
#include "rules/map/hex_state/hex_penalties.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/queries/map_queries.h"
#include "rules/map/map_view_services.h"
#include "rules/orders/replay/replay_battle_losses.h"
#include "rules/orders/replay/replay_state.h"
#include "rules/sound_services.h"
#include "rules/units/steps/strong_point_steps.h"
#include "rules/units/values/unit_readiness.h"
#include "rules/units/steps/unit_step_losses.h"

namespace vostrel {

namespace {

// Counts both a surrender that stood before the dice were read and one that the dice gave.
bool stackSurrendered(const BattleRecord& record) {
  return bitsOf(record.stateFlags, kSurrendered) != 0 || bitsOf(record.shiftWord, kSurrenderResult) != 0;
}

bool hasStrongPoint(const BattleRecord& record) { return record.strongPoint != -1; }

bool isReplayPlaying() { return playbackState() == kReplayPlaying; }

// After an overrun the attackers may go on, paying only a load of ammunition
// when a combat unit stood against them; otherwise the attack is their action.
void spendAttack(const BattleRecord& record, bool overrun) {
  const bool combatDefender = bitsOf(record.shiftWord, kNoCombatDefender) == 0;
  for (int slot = kBattleAttackerSlots - 1; slot >= 0; --slot) {
    const BattleAttackerEntry& entry = record.attackers[static_cast<size_t>(slot)];
    if (!isAttackerCommitted(entry)) continue;
    UnitRecord* unit = unitRecordAt(entry.unit);
    if (unit == nullptr) continue;
    if (overrun) {
      clearUnitClass(*unit);
      unit->actionBits |= kActedAttacked;
      if (combatDefender) spendBulletAfterBattle(*unit);
    } else {
      markUnitActed(*unit, kActedAttacked, false);
      spendBulletsOnFire(*unit);
      useUnitSupplyPoint(*unit);
    }
  }
}

// Takes one from the attacking country's allowance for the current turn. An unlimited allowance is
// not counted down, and a turn outside the table changes nothing.
void useSpecialAttack(const BattleRecord& record) {
  CountryRecord* country = countryRecord(bitsOf(record.sidesWord, kAttackerCountry));
  const int turn = gameState().turn;
  if (country == nullptr || turn < 0 || turn >= kTurnTableEntries) return;
  uint8_t& specials = country->turnTable[static_cast<size_t>(turn)][kTurnEntrySpecialAttacks];
  // An empty allowance stays empty rather than wrapping round to 255.
  if (specials != kUnlimitedSpecialAttacks && specials != 0) --specials;
}

void applyAttackerLosses(const BattleRecord& record) {
  for (const BattleAttackerEntry& entry : record.attackers) {
    const int losses = bitsOf(entry.flags, kAttackerStepLosses);
    if (entry.unit != -1 && losses > 0) applyUnitStepLosses(entry.unit, losses, false, false);
  }
}

// The defenders' losses; the last unit that was wiped out and may leave a
// delay detachment behind, -1 none.
int applyDefenderLosses(const BattleRecord& record) {
  const bool surrendered = stackSurrendered(record);
  int detachmentUnit = -1;
  for (const BattleDefenderEntry& entry : record.defenders) {
    if (entry.unit == -1 || entry.stepLosses == 0) continue;
    const bool eliminated = applyUnitStepLosses(entry.unit, entry.stepLosses, surrendered, false);
    const UnitRecord* unit = unitRecordAt(entry.unit);
    // A surrendered stack leaves no detachment. When the units in slots 0 and 2 both qualify, the
    // one in slot 2 is returned.
    if (eliminated && !surrendered && unit != nullptr && unit->canDetach == 1) detachmentUnit = entry.unit;
  }
  return detachmentUnit;
}

void markDefendersFought(const BattleRecord& record) {
  const bool retreat = bitsOf(record.shiftWord, kRetreatResult) != 0;
  for (const BattleDefenderEntry& entry : record.defenders) {
    UnitRecord* unit = unitRecordAt(entry.unit);
    if (unit == nullptr) continue;
    unit->fought = 1;
    if (unit->pontoonLaid != 0) {
      // The flag is cleared before the bridge hexsides are recomputed, so that the recomputation
      // finds this pontoon gone.
      unit->pontoonLaid = 0;
      recomputeBridgeHexsides(false);
    }
    if (retreat) clearUnitClass(*unit);
  }
}

// The attackers' presence takes the hexes around them.
void captureAroundAttackers(const BattleRecord& record) {
  for (const BattleAttackerEntry& entry : record.attackers) {
    const UnitRecord* unit = unitRecordAt(entry.unit);
    if (unit != nullptr && unit->withdrawn == 0) captureHexForUnit(entry.unit, unit->column, unit->row, false);
  }
}

}  // namespace

void setBattleRecord(const BattleRecord& record, int16_t shown) {
  BattleState& state = battleState();
  // resolveBattleResults works on the current battle and not on the argument, so the copy comes
  // first, and it is the resolved copy that is applied.
  state.currentBattle = record;
  bool applied = false;
  // With shown 0 the battle is settled here before anything is drawn; `applied` then keeps the
  // drawing path below from resolving and applying it a second time.
  if (shown == 0) {
    resolveBattleResults();
    applyBattleResult(state.currentBattle);
    applied = true;
  }
  const bool computerMoving = computerOpponent().isComputerMoving() != 0;
  // Raised only after the branch above: a computer's order that came with shown 0 has been applied
  // there and, with the battle panel closed, is still drawn and heard below.
  if (computerMoving) shown = 1;
  if (shown == 0 && state.battlePanelOpen == 0) return;
  if (state.battlePanelOpen != 0) {
    gamePanels().refreshBattleCommitButton();
    gamePanels().drawBattlePanel();
    return;
  }
  state.selectedBattleCol = state.currentBattle.targetCol;
  state.selectedBattleRow = state.currentBattle.targetRow;
  state.selectedAttackerCountry = static_cast<int16_t>(bitsOf(state.currentBattle.sidesWord, kAttackerCountry));
  state.battleChanged = 1;
  refreshBattleArea(1);
  const bool playedOut = computerMoving || isReplayPlaying();
  if (!applied) {
    resolveBattleResults();
    // Only the computer's move and a replay apply the battle here; a battle shown at any other
    // time is resolved for the panel and its losses are not yet taken from the units.
    if (playedOut) applyBattleResult(state.currentBattle);
  }
  if (playedOut) soundServices().playBattleSound();
  gamePanels().drawBattlePanel();
}

void applyBattleResult(const BattleRecord& record) {
  int16_t overrun = 0;
  // The overrun is worked out again from the record. Without an attack it stays 0.
  if (bitsOf(record.oddsWord, kNoAttack) == 0) checkOverrun(record, &overrun, -1);
  const bool surrendered = stackSurrendered(record);
  // A surrender spares the attackers the cost of the attack; further down it also skips
  // statistics, retreats, residue and the detachment.
  if (!surrendered) spendAttack(record, overrun != 0);
  if (bitsOf(record.stateFlags, kSpecialAttack) != 0) useSpecialAttack(record);
  applyAttackerLosses(record);

  int detachmentUnit = -1;
  bool strongPointDestroyed = false;
  // The losses fall either on the strong point or on the units, not on both: with a strong point
  // the defender entries are not applied and those units are not marked as having fought.
  if (hasStrongPoint(record)) {
    strongPointDestroyed = applyStrongPointStepLosses(record.strongPoint, record.strongPointLosses,
                                                      bitsOf(record.stateFlags, kRetreatPending) != 0);
  } else {
    detachmentUnit = applyDefenderLosses(record);
  }
  if (isReplayPlaying()) countReplayBattleLosses(record, strongPointDestroyed ? 1 : 0);
  if (!hasStrongPoint(record)) markDefendersFought(record);

  if (!surrendered) {
    countBattleStatistics(record);
    // The losses have to be applied before this, because retreatBattleDefenders passes over units
    // that are no longer on the map.
    if (bitsOf(record.stateFlags, kRetreatPending) != 0) retreatBattleDefenders(record);
    markBattleResidue(record);
    // Placed once the survivors have left the target hex, which is where the detachment goes.
    if (detachmentUnit != -1) placeDelayDetachment(record.targetCol, record.targetRow, detachmentUnit);
  }
  if (HexCell* target = hexAt(gameDatabase().hexMap, record.targetCol, record.targetRow)) {
    setHexField(*target, kBattleFoughtMark, 1);
  }
  captureAroundAttackers(record);
  // The retreat has changed only the units' own coordinates, so the stacks kept in the hexes are
  // out of date until this rebuild.
  rebuildHexStacks(false, false, false);
  recomputeHexPenaltyValues();
  // Once more on the rebuilt stacks, where the steps around each hex count as
  // the battle left them.
  captureAroundAttackers(record);
}

void retreatBattleDefenders(const BattleRecord& record) {
  for (const BattleDefenderEntry& entry : record.defenders) {
    UnitRecord* unit = unitRecordAt(entry.unit);
    if (unit == nullptr || entry.retreatHexside == kNoRetreatHexside) continue;
    if (unit->onMap == 0 || !isPlaced(*unit)) continue;
    // stepHex changes column and row in place, so every defender starts afresh from the target;
    // otherwise one unit's step would add to that of the unit before it.
    int16_t column = record.targetCol;
    int16_t row = record.targetRow;
    if (stepHex(column, row, entry.retreatHexside, 0) == 0) continue;
    HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
    // The side is written into the hex as its control value below, so a unit of any side but 1 or
    // 2 is left where it is.
    if (cell == nullptr || (unit->side != 1 && unit->side != 2)) continue;
    setHexField(*cell, kControl, unit->side);
    unit->column = static_cast<uint8_t>(column);
    unit->row = static_cast<uint8_t>(row);
    setHexField(*cell, kRedraw, 1);
    clearUnitClass(*unit);
    mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawWholeMap);
  }
}

}  // namespace vostrel
