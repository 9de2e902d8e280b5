#include <algorithm>
#include <utility>
#include <vector>

#include "kit/demo_battle/demo_battle.h"
#include "kit/demo_battle/demo_battle_parts.h"
#include "kit/scenario_pieces.h"
#include "rules/map/hex_state/derived_hex_state.h"

namespace vostrel::kit {

namespace {

template <typename Record>
bool recordInside(const Record& record) {
  return insideDemoCutArea(record.column, record.row);
}

template <typename Record, typename Keep>
void keepOnly(std::vector<Record>& records, Keep keep) {
  std::erase_if(records, [&](const Record& record) { return !keep(record); });
}

// ---- Units --------------------------------------------------------------------------

AreaHex entryHexOf(uint8_t side) {
  return {side == kSideAxis ? kDemoCutArea.left : kDemoCutArea.right, static_cast<uint8_t>(kDemoMainRoadRow)};
}

// A unit outside the area marches to its side's entry at the area's edge,
// setting out when it would have entered the battle.
bool rerouteToEntry(UnitRecord& unit) {
  const AreaHex entry = entryHexOf(unit.side);
  const int marchTurns = hexDistance(unit.column, unit.row, entry.column, entry.row) / kDemoCutMarchPerTurn;
  const int arrival = std::max<int>(unit.arrivalTurn, 1) + marchTurns;
  if (arrival > kDemoCutTurnCount) return false;
  unit.column = entry.column;
  unit.row = entry.row;
  unit.arrivalTurn = static_cast<uint8_t>(arrival);
  unit.arrivalStatus = demo::kArrivalByRoad;
  unit.onMap = 0;
  return true;
}

// Dropping units moves the indexes the formations hold, so their links are made again.
void relinkFormations() {
  for (FormationRecord& formation : gameDatabase().formations) {
    const FormationRecord fresh;
    formation.entrySlots = fresh.entrySlots;
    formation.hqUnit = fresh.hqUnit;
    formation.superiorIndex = fresh.superiorIndex;
  }
  for (UnitRecord& unit : gameDatabase().units) unit.formationIndex = kNoIndex;
  linkFormations();
}

void cutUnits() {
  std::vector<UnitRecord> kept;
  for (UnitRecord& unit : gameDatabase().units) {
    // A strong point's garrison stays with its strong point; it never marches in.
    const bool fixed = unit.arrivalStatus == demo::kArrivalFixedInStrongPoint;
    if (recordInside(unit) || (!fixed && rerouteToEntry(unit))) kept.push_back(std::move(unit));
  }
  gameDatabase().units = std::move(kept);
  relinkFormations();
}

// ---- Objectives and the references to them -----------------------------------------------

// New index of each old objective, -1 for one left out.
std::vector<int16_t> cutObjectives() {
  std::vector<ObjectiveRecord>& objectives = gameDatabase().objectives;
  std::vector<int16_t> newIndex(objectives.size(), kNoIndex);
  int16_t kept = 0;
  for (size_t index = 0; index < objectives.size(); ++index) {
    if (recordInside(objectives[index])) newIndex[index] = kept++;
  }
  keepOnly(objectives, [](const ObjectiveRecord& objective) { return recordInside(objective); });
  return newIndex;
}

template <size_t N>
void renumberObjectives(std::array<int16_t, N>& references, const std::vector<int16_t>& newIndex) {
  for (int16_t& reference : references) {
    if (reference >= 0 && static_cast<size_t>(reference) < newIndex.size()) reference = newIndex[reference];
  }
}

// ---- Areas ------------------------------------------------------------------------------------

void cutFormationAreas(const std::vector<int16_t>& newObjectiveIndex) {
  std::vector<FormationAreaRecord>& areas = gameGlobals().formationAreas;
  for (FormationAreaRecord& area : areas) {
    keepOnly(area.hexes, [](const AreaHex& hex) { return recordInside(hex); });
    area.hexCount = static_cast<int16_t>(area.hexes.size());
    renumberObjectives(area.enemyObjectives, newObjectiveIndex);
    renumberObjectives(area.friendlyObjectives, newObjectiveIndex);
  }
  keepOnly(areas, [](const FormationAreaRecord& area) { return !area.hexes.empty(); });
}

void cutAiPlans(const std::vector<int16_t>& newObjectiveIndex) {
  for (AiSideBlock& block : gameGlobals().aiSideBlocks) {
    for (AiOperationRecord& operation : block.operations) {
      keepOnly(operation.areaHexes, [](const AiAreaHex& hex) { return recordInside(hex); });
      operation.areaHexCount = static_cast<int16_t>(operation.areaHexes.size());
      renumberObjectives(operation.enemyObjectives, newObjectiveIndex);
      renumberObjectives(operation.friendlyObjectives, newObjectiveIndex);
      renumberObjectives(operation.reservedObjectives, newObjectiveIndex);
    }
    for (AiBaseRecord& base : block.bases) {
      if (insideDemoCutArea(base.baseColumn, base.baseRow)) continue;
      base.baseColumn = 0;
      base.baseRow = 0;
    }
  }
}

// An OMA keeps its positions inside the area; one left without any is cleared.
void cutOmas() {
  for (auto& sideOmas : gameDatabase().omas) {
    for (OmaRecord& oma : sideOmas) {
      bool anyInside = false;
      for (int position = 0; position < kOmaPositions; ++position) {
        if (insideDemoCutArea(oma.positionColumn[position], oma.positionRow[position])) {
          anyInside = true;
          continue;
        }
        oma.positionColumn[position] = 0;
        oma.positionRow[position] = 0;
        oma.positionArrival[position] = 0;
      }
      if (!anyInside) oma = OmaRecord{};
    }
  }
}

// ---- The rest --------------------------------------------------------------------------------

ReinforcementRecord makeCutEntry(const char* name, uint8_t country, AreaHex objective) {
  return makeReinforcement(name, country, entryHexOf(gameDatabase().countries[country].side), {}, objective);
}

void cutMapObjects() {
  GameDatabase& database = gameDatabase();
  keepOnly(database.supplySources, [](const SupplySourceRecord& source) { return recordInside(source); });
  // The battle's railheads lie beyond the area; without a source of their
  // own inside it neither side could trace supply. Each gets one where the
  // railway leaves the area on its side.
  database.supplySources.push_back(
      demo::makeDemoRailhead("West Railhead", kSideAxis, kDemoCutArea.left, kDemoRailwayRow));
  database.supplySources.push_back(
      demo::makeDemoRailhead("East Railhead", kSideAllied, kDemoCutArea.right, kDemoRailwayRow));
  keepOnly(database.strongPoints, [](const StrongPointRecord& strongPoint) { return recordInside(strongPoint); });
  keepOnly(database.bridges, [](const BridgeRecord& bridge) {
    return insideDemoCutArea(bridge.endColumn, bridge.endRow) && insideDemoCutArea(bridge.endColumn2, bridge.endRow2);
  });
  keepOnly(database.aiRegions,
           [](const AiRegionRecord& region) { return insideDemoCutArea(region.regionColumn, region.regionRow); });
  // The battle's entries lie on the map's edge; the cut's own are where its reinforcements come in.
  database.reinforcements = {makeCutEntry("Kessel Road", demo::kVarnia, {10, kDemoMainRoadRow}),
                             makeCutEntry("Ostbruck Road", demo::kWestmark, {})};
  cutOmas();
}

void describeCut() {
  ScenarioInfo& scenario = activeScenario();
  scenario.ownPictures = 0;
  scenario.turnCount = kDemoCutTurnCount;
  scenario.areaLeft = kDemoCutArea.left;
  scenario.areaTop = kDemoCutArea.top;
  scenario.areaRight = kDemoCutArea.right;
  scenario.areaBottom = kDemoCutArea.bottom;
  // The play area of the area shown on the whole big map, as the loader sets it.
  scenario.playFirstColumn = kDemoCutArea.left;
  scenario.playEndColumn = kDemoCutArea.right + 1;
  scenario.playFirstRow = kDemoCutArea.top;
  scenario.playEndRow = kDemoCutArea.bottom + 1;
  scenario.scenarioSubfolder = kDemoCutFolderName;
  scenario.scenarioName = kDemoCutScenarioName;
  scenario.aiFileName = kDemoCutAiFileName;
  scenario.axisTurnName = kDemoCutAxisTurnName;
  scenario.alliedTurnName = kDemoCutAlliedTurnName;
  GameStringTables& strings = gameDatabase().gameStrings;
  strings.scenarioDescription = {};
  strings.scenarioDescription[0] = "The fight for the Brenndorf bridgehead, without the flanks.";
  strings.scenarioDescription[1] = "Reserves arrive on the highway at the edges of the battlefield.";
}

}  // namespace

void buildDemoScenarioCut() {
  buildDemoBattle();
  cutUnits();
  const std::vector<int16_t> newObjectiveIndex = cutObjectives();
  cutFormationAreas(newObjectiveIndex);
  cutAiPlans(newObjectiveIndex);
  cutMapObjects();
  describeCut();
  refreshMapState(false, false);
}

}  // namespace vostrel::kit
