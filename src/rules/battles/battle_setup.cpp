/*
 * Prepares the single shared battle record for the player and for the computer opponent. The
 * player's path runs in two steps: choosing a hex only stores the selection and posts an order,
 * and activating the set-up later fills the record from that selection. The computer's entry
 * points take the target directly. All of them fetch the record through currentBattleRecord and
 * enter target and country with startBattleAt; defenders, attackers and odds build on those
 * values, so they have to come afterwards.
 */
#include "rules/battles/battle_setup.h"

#include "data/game_database.h"
#include "gfx/system/ready_graphics.h"
#include "rules/battles/battle_odds.h"
#include "rules/battles/battle_participants.h"
#include "rules/battles/battle_strengths.h"
#include "rules/computer_opponent_services.h"
#include "rules/game_panel_services.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/display_switches.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/map/map_view_services.h"
#include "rules/map/movement/move_cost_grid.h"
#include "rules/map/movement/move_route.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/order_pipeline.h"
#include "rules/placements/placement_mode.h"
#include "rules/records/order_bodies.h"
#include "rules/records/order_body_codec.h"
#include "rules/turns/side_turn/player_phase.h"

namespace vostrel {

namespace {

// The display switch of the computer opponent's attack overlay.
// Redraw requests of the battle screen.
constexpr int32_t kOddsPanelRedraw = 5;
constexpr int32_t kBattleScreenRedraw = 6;
constexpr int32_t kBattlePanelRedraw = 15;
constexpr int32_t kRedrawLevelOne = 1;
constexpr int32_t kOverviewMode = 0;
constexpr int32_t kOverviewRedraw = 1;
constexpr int32_t kCurrentOrigin = -1;

void postBattleHex(int16_t col, int16_t row) {
  postOrder(kOrderInitiateCombat, encodeOrderBody(BattleHexBody{.column = col, .row = row}));
}

// The first steps every set-up shares: the target, the attacking country and
// whether a major country leads.
void startBattleAt(BattleRecord& record, int16_t col, int16_t row, int16_t country, uint16_t anyCountry) {
  // Target and country go in before findMajorCountryAttacker, which searches around the one for
  // units on the side of the other. That search may replace the country and set kAnyCountryMayJoin
  // to 1, so the caller's value has to be written first; it stands only when no major country is
  // found.
  record.targetCol = col;
  record.targetRow = row;
  setBits(record.sidesWord, kAttackerCountry, static_cast<uint16_t>(country));
  setBits(record.stateFlags, kAnyCountryMayJoin, anyCountry);
  findMajorCountryAttacker(record);
  setBits(record.stateFlags, kResolved, 0);
}

// Has to run before computeBattleStrengths, which adds to outOfSupplyLoss, only ever raises
// entrenchmentShift and keeps a defender country already entered. Without this reset, values of
// the previous defenders would carry over into the new battle.
void clearDefenceTotals(BattleRecord& record) {
  record.outOfSupplyLoss = 0;
  record.entrenchmentShift = 0;
  record.defenceStrength = 0;
  setBits(record.shiftWord, kTerrainAntiTank, 0);
  record.defenderTankDefense = 0;
  setBits(record.sidesWord, kDefenderSide, 0);
  setBits(record.sidesWord, kStrongPointDieHit, 0);
  setBits(record.sidesWord, kMinefieldInTarget, 0);
  setBits(record.stateFlags, kPoliticalDefender, 0);
  setBits(record.defenceWord, kDefenderCountry, 0);
  setBits(record.defenceWord, kDefensiveFireHits, 0);
  record.strongPointDie = 0;
  record.retreatCheckValue = 0;
  for (BattleDefenderEntry& defender : record.defenders) {
    defender.unit = -1;
    defender.strength = 0;
    defender.retreatHexside = 255;
    defender.setupRoll = 0;
    defender.defensiveFireDie = 0;
  }
}

// A marker in the target that belongs to the attacking side.
bool attackersMarkerInTarget(const BattleRecord& record) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, record.targetCol, record.targetRow);
  if (cell == nullptr || hexField(*cell, kMarkerLevel) == 0) return false;
  const int16_t side = battleAttackingSide(record);
  const uint16_t markerSide = hexField(*cell, kMarkerSide);
  // Marker sides are numbered one lower than country sides: 0 belongs to side 1 and 1 to side 2.
  // An attacker without a side matches neither.
  return (side == 1 && markerSide == 0) || (side == 2 && markerSide == 1);
}

}  // namespace

BattleRecord& currentBattleRecord(int16_t clearIfMoved, int16_t* panelOpen) {
  BattleState& state = battleState();
  BattleRecord& record = state.currentBattle;
  // Worked out before any clearing, so a record cleared by this very call still reports its panel
  // as not open. The comparison is with the selected hex, not with a target the caller is about to
  // enter.
  const bool moved = record.targetCol != state.selectedBattleCol || record.targetRow != state.selectedBattleRow;
  if (clearIfMoved != 0 && moved) clearBattleRecord(record);
  if (panelOpen != nullptr) *panelOpen = !moved && state.battlePanelOpen != 0 ? 1 : 0;
  return record;
}

int16_t selectedBattleHex(int16_t* col, int16_t* row) {
  const BattleState& state = battleState();
  if (col != nullptr) *col = state.selectedBattleCol;
  if (row != nullptr) *row = state.selectedBattleRow;
  return state.battlePanelOpen;
}

int16_t isBattlePanelOpen() { return battleState().battlePanelOpen; }

// Leaves the battle record alone. It still holds its former target until a set-up runs, and that
// difference is how currentBattleRecord notices that the battle has moved.
void selectBattleHex(int16_t col, int16_t row, int16_t country) {
  mapView().clearAiMatrixOverlay();
  BattleState& state = battleState();
  state.selectedBattleCol = col;
  state.selectedBattleRow = row;
  state.selectedAttackerCountry = country;
  postBattleHex(col, row);
}

void activateBattleSetup() {
  BattleState& state = battleState();
  if (state.battlePanelOpen != 0) return;
  refreshBattleArea(0);
  MapViewServices& view = mapView();
  view.drawOverviewMap(kOverviewMode, kOverviewRedraw);
  if (getDisplayOption(SWITCH_VALUE_OVERLAY) != 0) {
    setDisplayOption(SWITCH_VALUE_OVERLAY, 0);
    computerOpponent().clearAiAttackMarks();
  }
  setPlacementMode(kPlacementModeOn);
  setupBattleFromSelection(state.selectedAttackerCountry);
  // Set only after the set-up, because setupBattleFromSelection returns without rebuilding
  // anything when the panel is already open on the record's own target.
  state.battlePanelOpen = 1;
  view.drawOverviewViewBox(kCurrentOrigin, kCurrentOrigin);
  view.requestPanelRedraw(kMapRedrawRequest, kRedrawWholeMap);
  view.requestPanelRedraw(kBattleScreenRedraw, kRedrawLevelOne);
  view.requestPanelRedraw(kOddsPanelRedraw, kRedrawLevelOne);
}

void cancelBattleSetup() {
  BattleState& state = battleState();
  state.battlePanelOpen = 0;
  {
    const DisplayLock lock(readyGraphicsSystem());
    setMoveGridStale();
    if (selectedUnitCount() != 0) traceStackRoute(selectedStack(), false);
    setPlacementMode(kPlacementModeOff);
    // Unless the same hex is chosen again, the dropped record's target now differs from the
    // selection, so the next currentBattleRecord call with clearIfMoved clears it. The record
    // itself is not touched here.
    state.selectedBattleCol = -1;
    state.selectedBattleRow = -1;
    postBattleHex(-1, -1);
    mapView().requestAllPanelsRedraw();
    endPlayerPhase();
  }
  // Runs after the inner block has ended, and with it the lifetime of the display lock.
  mapView().clampViewOrigin();
}

void refreshBattleArea(int16_t keepPanel) {
  mapView().requestPanelRedraw(kOddsPanelRedraw, kRedrawLevelOne);
  mapView().requestPanelRedraw(kStackSlotsRedraw, kRedrawLevelOne);
  gamePanels().clearBattlePanelBox();
  if (keepPanel == 0) gamePanels().openBattlePanel();
}

int16_t setupBattleFromSelection(int16_t country) {
  int16_t open = 0;
  BattleRecord& record = currentBattleRecord(1, &open);
  const BattleState& state = battleState();
  if (state.battlePanelOpen != 0 && open != 0) return 0;
  startBattleAt(record, state.selectedBattleCol, state.selectedBattleRow, country, 0);
  resetBattleParticipants(record, 0, 0);
  // Comes last because table, odds and dice depend on the participants just entered. It is told
  // not to redraw, so the panel request follows separately.
  recomputeBattle(0, 0);
  mapView().requestPanelRedraw(kBattlePanelRedraw, kRedrawLevelOne);
  return 1;
}

// The defenders are not rebuilt and kComputerBattle is not set here; both stay as
// currentBattleRecord returned them.
void setupBattleAt(int16_t col, int16_t row, int16_t country, HexsideSums* hexsideSums) {
  startBattleAt(currentBattleRecord(1), col, row, country, 0);
  collectBattleAttackers(1, hexsideSums, 0);
}

// Enters the participants but, unlike setupBattleWithOptions, does not call recomputeBattle
// itself.
void setupComputerBattle(int16_t col, int16_t row, int16_t country) {
  BattleRecord& record = currentBattleRecord(1);
  startBattleAt(record, col, row, country, 0);
  setBits(record.stateFlags, kComputerBattle, 1);
  resetBattleParticipants(record, 0, 0);
}

void setupBattleWithOptions(int16_t col, int16_t row, int16_t country, int16_t keepAll, int16_t mode,
                            int16_t anyCountry) {
  BattleRecord& record = currentBattleRecord(1);
  // Only the lowest bit of anyCountry counts, to suit a one-bit flag: 1 and 3 switch it on, 0 and
  // 2 leave it off.
  startBattleAt(record, col, row, country, static_cast<uint16_t>(anyCountry & 1));
  setBits(record.stateFlags, kComputerBattle, 1);
  // The option is turned round on the way: keepAll 0 asks for marked attackers only, any other
  // value for all. `mode` serves as anyReady here.
  resetBattleParticipants(record, keepAll == 0 ? 1 : 0, mode);
  setBattleParticipants(1);
  recomputeBattle(1, mode);
}

int16_t findMajorCountryAttacker(BattleRecord& record) {
  // The side is read once, before the attacking country can be replaced. Directions are tried from
  // 0 upwards and the slots of a hex from the highest down; the first unit that fits decides. When
  // none fits, country and flags stay as they were.
  const int16_t side = battleAttackingSide(record);
  for (int direction = 0; direction < kHexDirectionCount; ++direction) {
    const HexCell* cell = battleNeighbourHex(record, direction);
    if (cell == nullptr) continue;
    for (int slot = kUnitSlotCount - 1; slot >= 0; --slot) {
      const UnitRecord* unit = recordAt(gameDatabase().units, unitSlot(*cell, slot));
      // An attacker without a side finds nobody; without the zero test it would match units whose
      // side is also 0.
      if (unit == nullptr || side == 0 || unit->side != side) continue;
      if (!isMajorCountry(unit->country) || unit->canAct != kCanActAndAttack) continue;
      setBits(record.sidesWord, kAttackerCountry, unit->country);
      setBits(record.stateFlags, kAnyCountryMayJoin, 1);
      return 1;
    }
  }
  return 0;
}

void resetBattleParticipants(BattleRecord& record, int16_t onlyMarked, int16_t anyReady) {
  // The order matters: the reset also clears kMinefieldInTarget and the defender slots, so the
  // strengths and the marker test have to follow it.
  clearDefenceTotals(record);
  computeBattleStrengths(record, 0);
  if (attackersMarkerInTarget(record)) setBits(record.sidesWord, kMinefieldInTarget, 1);
  rebuildBattleAttackers(onlyMarked, anyReady);
}

}  // namespace vostrel
