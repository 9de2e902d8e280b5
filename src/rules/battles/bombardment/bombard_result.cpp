/*
 * Carries out a bombardment whose fire dice were rolled earlier and travel in the record.
 * applyBombardResult first settles the computer's pace, the statistics and the firer's costs, then
 * rolls for counter-battery, the one die thrown here, and walks the target entries. Stacks,
 * penalties, panels and the saved state follow once the losses are in. isBombardRecordUsable
 * changes nothing and tells beforehand whether the record's indices can be followed.
 */
#include "rules/battles/bombardment/bombard_result.h"

#include "data/game_database.h"
#include "rules/battles/resolution/battle_statistics.h"
#include "rules/battles/bombardment/bombardment.h"
#include "rules/computer_opponent_services.h"
#include "rules/dice.h"
#include "rules/game_panel_services.h"
#include "rules/map/hex_state/hex_penalties.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/display_switches.h"
#include "rules/map/map_view_services.h"
#include "rules/orders/replay/replay_state.h"
#include "rules/placements/placement_mode.h"
#include "rules/session_services.h"
#include "rules/units/steps/strong_point_steps.h"
#include "rules/units/values/unit_readiness.h"
#include "rules/units/steps/unit_step_losses.h"

namespace vostrel {

namespace {

constexpr int16_t kRunToNextFireOrBattle = 3;
constexpr int16_t kPauseAfterFireTicks = 100;
constexpr int16_t kAiAttackMatrixShown = 3;
constexpr int16_t kAiFireMatrixShown = 4;
constexpr int kHexCounterLimit = 8;  // the hex's fire and hit counters hold 3 bits

// A computer turn that runs to the next fire stops here; otherwise it pauses
// so that the fire can be seen.
void pauseComputerForFire() {
  ComputerOpponentServices& computer = computerOpponent();
  if (computer.isComputerMoving() == 0) return;
  if (computer.aiRunMode() == kRunToNextFireOrBattle) {
    computer.setAiRunMode(kRunModeWait);
  } else {
    computer.setAiDelay(kPauseAfterFireTicks);
  }
}

void spendFirerAttack(const BombardRecord& record) {
  UnitRecord* firer = recordAt(gameDatabase().units, record.firingUnit);
  if (firer != nullptr) {
    markUnitActed(*firer, kActedFired, true);
    spendBulletsOnFire(*firer);
    useUnitSupplyPoint(*firer);
  }
  // Stands outside the null check, so a strike without a unit still reports itself as resolved
  // although nobody pays for it.
  gamePanels().markBattleResolved();
}

// Fire from land may give the guns away. The die is rolled for every such
// fire, firer or not, so that a replay draws the same dice.
void rollCounterBattery(const BombardRecord& record) {
  // Naval fire leaves before the roll and draws no die here, so navalFire has to be the same
  // wherever the fire is replayed.
  if (record.navalFire != 0) return;
  const int roll = rollDice(1, 11, -1);
  UnitRecord* firer = recordAt(gameDatabase().units, record.firingUnit);
  // The mark is only ever set here; a failed roll leaves an earlier reveal in place.
  if (firer != nullptr && counterBatteryReveals(firer->counterBattery, roll)) firer->revealedByFire = 1;
}

void countUp(HexCell& cell, HexField counter) {
  // The modulo keeps the value inside its field: a counter at 7 goes back to 0.
  setHexField(cell, counter, static_cast<uint16_t>((hexField(cell, counter) + 1) % kHexCounterLimit));
}

// Residue builds up over fires. On a hex without marks one hit leaves the light mark and two or
// more leave both; once the light mark is there, a single further hit adds the heavy one.
void markFireResidue(HexCell& cell, uint8_t terrainHits) {
  if (terrainHits == 0) return;
  if (hexField(cell, kLightResidueMark) != 0) {
    setHexField(cell, kHeavyResidueMark, 1);
    return;
  }
  setHexField(cell, kLightResidueMark, 1);
  if (terrainHits >= 2) setHexField(cell, kHeavyResidueMark, 1);
}

void applyTargetEntry(const BombardRecord& record, const BombardTargetEntry& entry) {
  HexCell* cell = hexAt(gameDatabase().hexMap, entry.col, entry.row);
  if (cell == nullptr) return;
  // Strikes without a unit, and ships firing at a strong point, leave no count on the hex.
  const bool noCount = record.firingUnit == -1 || (record.navalFire != 0 && strongPoint(*cell) != kNoIndex);
  setHexField(*cell, kRedraw, 1);
  if (!noCount) countUp(*cell, kBombardCount);
  markFireResidue(*cell, entry.terrainHits);
  // A miss ends here: the hex has been counted as bombarded and may have gained residue, but no
  // unit hit is counted and no step is lost.
  if (entry.target == -1) return;
  if (!noCount) countUp(*cell, kUnitHitCount);
  // Units and strong points are numbered in separate tables, so the flag has to choose the table
  // before the index means anything.
  if (bitsOf(entry.flags, kBombardIsStrongPoint) != 0) {
    applyStrongPointStepLosses(entry.target, 1, false);
  } else {
    applyUnitStepLosses(entry.target, 1, false, false);
  }
}

// Closes the overlay only when it shows one of the computer's two matrices; another overlay the
// player has open stays as it is.
void closeFireDisplays() {
  const int16_t matrix = getDisplayOption(SWITCH_VALUE_OVERLAY_KIND);
  if (matrix != kAiAttackMatrixShown && matrix != kAiFireMatrixShown) return;
  setDisplayOption(SWITCH_VALUE_OVERLAY_KIND, 0);
  setDisplayOption(SWITCH_VALUE_OVERLAY, 0);
  computerOpponent().clearAiAttackMarks();
  clearPlacementTargetMarks();
}

}  // namespace

bool isBombardRecordUsable(const BombardRecord& record) {
  GameDatabase& database = gameDatabase();
  if (record.firingUnit != -1 && recordAt(database.units, record.firingUnit) == nullptr) return false;
  for (const BombardTargetEntry& entry : record.targets) {
    // An entry with a zero coordinate is an empty slot. applyBombardResult skips the same entries,
    // so their other fields need no check.
    if (entry.col == 0 || entry.row == 0) continue;
    if (hexAt(database.hexMap, entry.col, entry.row) == nullptr) return false;
    if (entry.target == -1) continue;
    const bool named = bitsOf(entry.flags, kBombardIsStrongPoint) != 0
                           ? recordAt(database.strongPoints, entry.target) != nullptr
                           : recordAt(database.units, entry.target) != nullptr;
    if (!named) return false;
  }
  return true;
}

int16_t applyBombardResult(const BombardRecord& record, [[maybe_unused]] int16_t isLocal, int16_t shown) {
  pauseComputerForFire();
  // Counted before any step is lost, so the statistics meet the targets as they stood when the
  // fire struck.
  countBattleStatistics(record);
  if (shown != 0) mapView().centreViewOn(record.targetCol, record.targetRow, false, false);
  spendFirerAttack(record);
  rollCounterBattery(record);
  for (const BombardTargetEntry& entry : record.targets) {
    if (entry.col != 0 && entry.row != 0) applyTargetEntry(record, entry);
  }

  // Rebuilt once after the last entry, since the losses of all target hexes must be in before
  // stacks and penalties are derived, and before the state is saved.
  rebuildHexStacks(false, false, false);
  recomputeHexPenaltyValues();
  gamePanels().showDieRollPopup(record);
  mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawWholeMap);
  sessionServices().saveTurnEndState();
  setPlacementMode(kPlacementModeOff);
  closeFireDisplays();

  // A quiet result skips only the stack slot redraw; the whole map redraw has already been
  // requested above.
  if (record.quietResult != 0) return record.quietResult;
  if (playbackState() == kNormalPlay) mapView().requestPanelRedraw(kStackSlotsRedraw, kRedrawDirtyHexes);
  return 0;
}

}  // namespace vostrel
