/*
 * Runs the start of a side's turn as one fixed sequence over the shared game state and database.
 * Map marks and units are reset first, then penalties and supply are worked out, and boarding,
 * sighting, formation links and step recovery follow. The side to move must already be set in the
 * state, because several of the steps read it there instead of taking it as an argument.
 */
#include "rules/turns/side_turn/side_turn_start.h"

#include "data/game_database.h"
#include "rules/arrivals/oma_entry.h"
#include "rules/arrivals/unit_arrival_fields.h"
#include "rules/formations/areas/area_slot_choice.h"
#include "rules/formations/formation_rebuild.h"
#include "rules/formations/headquarters/hq_moves.h"
#include "rules/game_panel_services.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/hex_state/derived_hex_state.h"
#include "rules/map/fog/fog_of_war.h"
#include "rules/map/hex_state/hex_penalties.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/placements/interdiction_zones.h"
#include "rules/screen_services.h"
#include "rules/supply/supply_pass.h"
#include "rules/turns/side_turn/hex_turn_marks.h"
#include "rules/turns/side_turn/side_unit_reset.h"
#include "rules/units/steps/step_recovery.h"
#include "rules/units/orders/transport_boarding.h"
#include "rules/units/orders/unit_evolution.h"
#include "rules/units/orders/unit_transport.h"

namespace vostrel {

namespace {

// Bits 6 and 7 of the condition word describe the turn being started.
constexpr uint16_t kTurnStartConditionBits = 0x00C0;

void showProgress(int32_t percent) { screenServices().drawLoadProgressBar(percent); }

// Both bits are cleared before one is set again, so nothing is left over from the previous turn:
// 0x00C5 first becomes 0x0005, with the other bits untouched.
void noteTurnStartConditions() {
  GameState& state = gameState();
  uint16_t conditions = static_cast<uint16_t>(state.conditions) & static_cast<uint16_t>(~kTurnStartConditionBits);
  if (firstOmaUnitReady() != 0) conditions |= kOmaWithoutCountdownBit;
  state.conditions = static_cast<int16_t>(conditions);
}

// All conditions must hold together: a unit with an arrival countdown of 1 does not recover, even
// if it is marked as on the map. Column or row 0 means the unit has no hex.
bool recoversThisTurn(const UnitRecord& unit, int side) {
  return unit.side == side && unit.column != 0 && unit.row != 0 && unit.onMap != 0 && unit.withdrawn == 0 &&
         unit.arrivalTurn == 0 && unit.arrivalStatus < kFirstTravelStatus && unit.alertStatus < kFirstHeldAlertStatus;
}

}  // namespace

void startSideTurn() {
  const GameState& state = gameState();
  const int16_t side = state.sideToMove;
  const int16_t otherSide = static_cast<int16_t>(opposingSide(side));
  // The side that opens the game also prepares its opponent, which has not
  // had a turn yet.
  const bool opensGame = state.turn == 1 && side == state.firstSide;

  noteTurnStartConditions();
  showProgress(0);
  noteHqMoves(side);
  if (opensGame) noteHqMoves(otherSide);
  showProgress(10);
  gamePanels().resetPanelFormationSelection();
  refreshMapState(false, false);
  showProgress(20);
  resetHexTurnMarks();
  resetSideUnits();
  showProgress(30);
  updateInterdictionMarks();
  recomputeHexPenaltyLevels();
  showProgress(40);
  recomputeHexPenaltyValues();
  chooseCurrentAreaSlots(side);
  showProgress(50);
  runSupplyPass(side, false);
  showProgress(60);
  if (opensGame) {
    runSupplyPass(otherSide, true);
    showProgress(70);
  }
  // By now resetSideUnits has run, which can clear a unit's transport mode; pending units are
  // boarded only after that.
  runUnitLinksAtTurnStart();
  loadPendingTransports();
  updateAllSighting();
  rebuildFormationLinks(false);
  showProgress(80);
  updateOmaPositions(side);
  showProgress(90);
  recoverUnitSteps();
  showProgress(100);
}

// The first matching unit alone decides. If it has a countdown of 2 and a later one has 0, the
// result is still 0.
int16_t firstOmaUnitReady() {
  const int16_t side = gameState().sideToMove;
  for (const UnitRecord& unit : gameDatabase().units) {
    if (unit.side == side && unit.omaIndex != 0) return unit.arrivalTurn == 0 ? 1 : 0;
  }
  return 0;
}

// Units of both sides are handled, as the side is not compared.
void loadPendingTransports() {
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    UnitRecord& unit = units[index];
    if (unit.onMap == 0 || transportPending(unit) == 0) continue;
    // Kind 0 means neither rail nor road; such a unit is skipped with its pending flag still set,
    // so a later call looks at it again.
    int16_t kind = 0;
    if (unit.arrivalStatus == kArrivalByRail) kind = kTransportByTrains;
    if (unit.arrivalStatus == kArrivalByRoad) kind = kTransportByTrucks;
    if (kind == 0) continue;
    // The unit reference is used again after this call, so boarding must not resize the unit list.
    boardTransport(static_cast<int16_t>(index), kind);
    transportPending(unit) = 0;
  }
}

// The list is only read here; the recovery itself gets the unit's index, which has to fit in 16
// bits.
void recoverUnitSteps() {
  const int16_t side = gameState().sideToMove;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    if (recoversThisTurn(units[index], side)) recoverDamagedSteps(static_cast<int16_t>(index), false);
  }
}

}  // namespace vostrel
