#include "rules/turns/start/scenario_start.h"

#include "data/game_database.h"
#include "rules/formations/areas/formation_area_links.h"
#include "rules/formations/formation_rebuild.h"
#include "rules/front_end_services.h"
#include "rules/map/hex_state/derived_hex_state.h"
#include "rules/map/fog/fog_of_war.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/hex_state/scenario_start_state.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "rules/placements/asset_rolls.h"
#include "rules/records/battle_record.h"
#include "rules/screen_services.h"
#include "rules/turns/start/force_options.h"
#include "rules/turns/side_turn/side_turn_start.h"
#include "rules/turns/side_turn/side_turn_upkeep.h"
#include "rules/turns/start/start_scatter.h"
#include "rules/turns/turn_sequence.h"
#include "rules/turns/weather_table.h"
#include "rules/units/lookups/scenario_unit_preparation.h"

namespace vostrel {

namespace {

// The last byte of a country's turn entry is its artillery maximum.
constexpr size_t kArtilleryMaximumColumn = kTurnTableColumns - 1;

// The work picture the map screen is drawn over when a game begins.
constexpr int32_t kMapWorkPicture = 12;

int controlAt(int column, int row) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  return cell == nullptr ? kControlNone : hexField(*cell, kControl);
}

// Collapse points, the collapse and activation state and the exited steps
// start from nothing; whether a position is closed is part of the scenario.
void clearOmaCounters() {
  for (auto& sideOmas : gameDatabase().omas) {
    for (OmaRecord& oma : sideOmas) {
      oma.omaWord = 0;
      oma.omaBytes.fill(0);
      oma.omaBytes2.fill(0);
    }
  }
}

// A bridge whose ends are held by different sides has no owner, and counts
// as already tested for capture so that taking one end never blows it.
void settleBridgeOwners() {
  for (BridgeRecord& bridge : gameDatabase().bridges) {
    bridge.captureTested = 0;
    const int firstEnd = controlAt(bridge.endColumn, bridge.endRow);
    if (firstEnd == controlAt(bridge.endColumn2, bridge.endRow2)) {
      bridge.ownerSide = static_cast<uint8_t>(firstEnd);
    } else {
      bridge.ownerSide = 0;
      bridge.captureTested = 1;
    }
  }
}

void activateObjectiveAirDefence() {
  for (ObjectiveRecord& objective : gameDatabase().objectives) {
    if (objective.aaDefenseSide == 0) continue;
    objective.aaActive = controlAt(objective.column, objective.row) == objective.aaDefenseSide ? 1 : 0;
  }
}

// Minefields and detachments placed in the editor last as long as the
// holding side's markers do.
void setStartMarkerLevels() {
  const SideRulesBlock& rules = gameDatabase().sideRules;
  forEachPlayAreaHex([&rules](int, int, HexCell& cell) {
    if (hexField(cell, kMarkerLevel) == 0) return;
    const bool allied = hexField(cell, kControl) == kControlSide2;
    const SideRecord& holder = allied ? rules.alliedRules : rules.axisRules;
    setHexField(cell, kMarkerLevel, static_cast<uint16_t>((3 - holder.mineDuration) & 3));
    setHexField(cell, kMarkerSide, allied ? 1 : 0);
  });
}

// The headquarters state of a turn; the formation links themselves are
// rebuilt from the units once the preparation is done.
void clearFormationTurnState() {
  for (FormationRecord& formation : gameDatabase().formations) {
    formation.hqColumn = 0;
    formation.hqRow = 0;
    formation.hqRange = 0;
    formation.hqRangeReduced = 0;
    formation.hqMoved = 0;
  }
}

void scatterStartPositions() {
  const auto& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& unit = units[index];
    if (unit.startVariability == 0 || unit.column == 0 || unit.row == 0 || unit.onMap == 0 || unit.withdrawn != 0) {
      continue;
    }
    scatterUnitAtStart(static_cast<int16_t>(index));
  }
}

}  // namespace

void spreadPendingArtilleryMaxima() {
  for (CountryRecord& country : gameDatabase().countries) {
    if (country.artilleryMaxPending == 0) continue;
    for (auto& entry : country.turnTable) entry[kArtilleryMaximumColumn] = country.artilleryMaxPending;
    country.artilleryMaxPending = 0;
  }
}

void resetTurnStatistics() {
  clearGameStateForNewTurns(gameState());
  spreadPendingArtilleryMaxima();
}

void beginScenarioTurns(bool keepOptions) {
  ScenarioInfo& scenario = activeScenario();
  if (scenario.prepared == 0) {
    scenario.prepared = 1;
    GameState& state = gameState();
    const int16_t axisOption = state.axisForceOption;
    const int16_t alliedOption = state.alliedForceOption;
    resetTurnStatistics();
    state.sideOptions = frontEnd().gameStartChoices();
    if (keepOptions) {
      state.axisForceOption = axisOption;
      state.alliedForceOption = alliedOption;
    } else {
      applyForceOptions(true);
    }
    linkFormationAreas();
    prepareScenario();
  }
  rebuildFormationLinks(false);
  refreshMapState(false, true);
  screenServices().fillWorkPictureWithBackground(kMapWorkPicture);
  screenServices().closeScreen();
  startSideTurn();
}

void prepareScenario() {
  // Nothing of an earlier game of this run may reach the new one.
  resetBattleState();
  dropUndoSnapshot();
  gameDatabase().history = HistoryLog{};

  GameState& state = gameState();
  if (frontEnd().isHotSeatChosen()) state.hotSeat = 1;
  clearOmaCounters();
  auto& axisChoices = state.sideOptions[kSideAxis];
  auto& alliedChoices = state.sideOptions[kSideAllied];
  if (axisChoices[kOptionComputerLevel] != 0 && alliedChoices[kOptionComputerLevel] != 0) {
    axisChoices[kOptionAlwaysVisible] = 1;
    alliedChoices[kOptionAlwaysVisible] = 1;
  }

  resetUnitTurnFlags(gameDatabase().units);
  prepareUnitsForScenario();
  settleBridgeOwners();
  for (SupplySourceRecord& source : gameDatabase().supplySources) source.scenarioStartFlag = 0;
  activateObjectiveAirDefence();
  setStartMarkerLevels();

  const ScenarioInfo& scenario = activeScenario();
  state.sideToMove = scenario.firstSide == 0 ? kSideAllied : scenario.firstSide;
  state.firstSide = state.sideToMove;
  state.turn = 0;
  state.lastTurn = scenario.turnCount;
  clearFormationTurnState();

  initialiseOnMapState();
  updateAllSighting();
  generateWeatherTable();
  rollAssetArrivals();
  advanceGameTurn();
  applyMapPictureSet();
  sideTurnUpkeep(true);
  scatterStartPositions();
}

}  // namespace vostrel
