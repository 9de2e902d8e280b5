/*
 * Builds an 8 by 8 coast for tests of the computer's landings: side 1 has a lander and a naval gun
 * at sea, side 2 a unit and a strong point. The map comes first, then lane flags and rules, unit
 * values, the operation with its formation, and last the embarked state, which depends on the lane
 * rules. Everything is kept in the global game data, which the functions here reach by index, so
 * units can be added only after the build. Each added unit also discards the computer's work
 * marks.
 */
#include "support/games/coastal_scenario.h"

#include <string>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/assets/landing_state.h"
#include "ai/driver/turn_marks.h"
#include "ai/phases/action_cycle.h"
#include "data/game_database.h"
#include "kit/scenario_pieces.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test {

namespace {

constexpr int kCoastColumns = 8;
constexpr int kCoastRows = 8;
constexpr uint8_t kCoastSide = 1;
constexpr uint8_t kCoastEnemySide = 2;
constexpr uint8_t kCoastCountry = 0;
constexpr uint8_t kCoastEnemyCountry = 2;
constexpr uint8_t kCoastGroup = 1;
// Lane rule 1: the lane carries side 1's units.
constexpr uint8_t kCoastLaneForSide1 = 1;
// Serves both as the lanes' move cost entry and as the operation points of an embarked unit, so
// the two stay equal.
constexpr uint8_t kCoastLaneHexes = 4;
// A unit embarked on lane k has arrival status 5 + k.
constexpr uint8_t kCoastFirstEmbarkedStatus = 5;

// Sea west of the beach: no terrain and no side.
std::vector<std::string> coastRows(char sea, char land) {
  std::string row(kCoastColumns, land);
  for (int column = 0; column < kCoastalBeachColumn; ++column) row[static_cast<size_t>(column)] = sea;
  return std::vector<std::string>(kCoastRows, row);
}

// The landing lane covers the beach column, while the naval lane stops one column short of it, at
// sea. Column 0 and row 0 stay unflagged. Lanes count from 0 but their flag fields from 1, hence
// the + 1.
void flagLanes() {
  for (int column = 1; column <= kCoastalBeachColumn; ++column) {
    for (int row = 1; row < kCoastRows; ++row) {
      HexCell& cell = *hexAt(gameDatabase().hexMap, column, row);
      setHexField(cell, laneFlagField(kCoastalLandingLane + 1), 1);
      if (column < kCoastalBeachColumn) setHexField(cell, laneFlagField(kCoastalNavalLane + 1), 1);
    }
  }
}

// The landingChoice set here decides which branch embark takes, so this must run before any unit
// embarks.
void setLaneRules() {
  TerrainTypeRecord& landing = coastalLane(kCoastalLandingLane);
  landing.landingChoice = 0;
  landing.attrition = 6;
  landing.attritionRange = 2;
  landing.stepMultiple = 1;
  landing.laneRule = kCoastLaneForSide1;
  landing.moveCostGood[0] = kCoastLaneHexes;
  TerrainTypeRecord& naval = coastalLane(kCoastalNavalLane);
  naval.landingChoice = kNavalLandingChoice;
  naval.laneRule = kCoastLaneForSide1;
  naval.moveCostGood[0] = kCoastLaneHexes;
}

UnitRecord& coastUnit(int index) { return gameDatabase().units[static_cast<size_t>(index)]; }

// As the turn start leaves a unit at sea: its movement is the lane's, and
// a unit that may land has acted.
void embark(int index, int lane) {
  UnitRecord& unit = coastUnit(index);
  unit.atSea = 1;
  unit.arrivalStatus = static_cast<uint8_t>(kCoastFirstEmbarkedStatus + lane);
  unit.shipLane = static_cast<uint8_t>(lane);
  unit.operationPoints = kCoastLaneHexes;
  unit.extraOperationPoints = 0;
  // A unit on the naval lane keeps the canAct it had, while one on the landing lane drops to 0.
  // Callers must therefore set their general unit values first, or they would overwrite this
  // state.
  if (coastalLane(lane).landingChoice == kNavalLandingChoice) {
    unit.onNavalLane = 1;
  } else {
    unit.canAct = 0;
  }
}

}  // namespace

// Links both ways: the formation's group lists the unit's index in its first free slot, and the
// unit records its formation and group. The formation must already exist, and as setUpOperation
// replaces the whole list, joining comes after it.
void joinCoastalGroup(int index) {
  FormationRecord& formation = gameDatabase().formations[kCoastalFormation];
  for (int16_t& slot : formation.entrySlots[kCoastGroup]) {
    if (slot != kNoIndex) continue;
    slot = static_cast<int16_t>(index);
    break;
  }
  coastUnit(index).formationIndex = kCoastalFormation;
  coastUnit(index).subFormation = kCoastGroup;
}

namespace {

void placeStrongPoint() {
  StrongPointRecord point;
  point.side = kCoastEnemySide;
  point.country = kCoastEnemyCountry;
  point.column = kCoastalStrongPointColumn;
  point.row = kCoastalStrongPointRow;
  point.onMap = 1;
  point.victoryPoints = 5;
  point.stepStates = {1, 1, 0, 0};
  point.stepDefence = {2, 2, 0, 0};
  // The index of the last step present: steps 0 and 1 are set above, so it is 1.
  point.topStepIndex = 1;
  gameDatabase().strongPoints = {point};
  setStrongPoint(*hexAt(gameDatabase().hexMap, point.column, point.row), kCoastalStrongPoint);
}

// The operation and the formation refer to each other by index, and each list is replaced by a
// single element, so the only valid index in either is 0. The area is the land from the beach
// column to column 7, rows 1 to 7, leaving out row 0 as the lane flags do.
void setUpOperation() {
  AiOperationRecord operation;
  operation.formationIndex = kCoastalFormation;
  operation.activityLevel = 2;
  for (int column = kCoastalBeachColumn; column < kCoastColumns; ++column) {
    for (int row = 1; row < kCoastRows; ++row) {
      const auto hexColumn = static_cast<uint8_t>(column);
      operation.areaHexes.push_back({.flags = 0, .column = hexColumn, .row = static_cast<uint8_t>(row)});
    }
  }
  gameGlobals().aiSideBlocks[kCoastSide].operations = {operation};
  FormationRecord formation;
  formation.side = kCoastSide;
  formation.country = kCoastCountry;
  formation.aiOperationIndex = kCoastalOperation;
  gameDatabase().formations = {formation};
}

}  // namespace

// Lanes are stored among the terrain types, starting at kTerrainFirstLane. The reference is to the
// live record, so a test can change a lane's rules after the build.
TerrainTypeRecord& coastalLane(int lane) {
  return gameDatabase().terrainTypes[static_cast<size_t>(kTerrainFirstLane + lane)];
}

AiOperationRecord& coastalOperation() { return gameGlobals().aiSideBlocks[kCoastSide].operations[kCoastalOperation]; }

void buildCoastalScenario() {
  SmallMapLayout layout;
  layout.columns = kCoastColumns;
  layout.rows = kCoastRows;
  layout.playArea = {0, kCoastColumns, 0, kCoastRows};
  layout.terrainRows = coastRows('x', '.');
  // The digit is the controlling side: 2 gives all the land to the enemy, matching
  // kCoastEnemySide.
  layout.controlRows = coastRows('0', '2');
  layout.terrainCosts = {{.terrainType = 1, .goodCost = 1, .badCost = 1}};
  // The order matters, because kCoastalLander and kCoastalNavalGun are used below as positions in
  // the unit list.
  layout.units = {
      {.side = kCoastSide,
       .country = kCoastCountry,
       .column = kCoastalLanderColumn,
       .row = kCoastalLanderRow,
       .steps = 3},
      {.side = kCoastEnemySide, .country = kCoastEnemyCountry, .column = kCoastalEnemyColumn, .row = kCoastalEnemyRow},
      {.side = kCoastSide,
       .country = kCoastCountry,
       .unitType = kUnitTypeArtillery,
       .column = kCoastalGunColumn,
       .row = kCoastalGunRow,
       .steps = 2},
  };
  buildSmallMap(layout);
  flagLanes();
  setLaneRules();

  // Battles on the land take the first table, without tactical shifts.
  TerrainTypeRecord& clear = gameDatabase().terrainTypes[1];
  clear.crtGood = clear.crtBad = clear.crtGoodSide2 = clear.crtBadSide2 = 1;
  gameDatabase().countries[kCoastCountry].tacticalShifts.fill(7);

  GameState& state = gameState();
  state.turn = 1;
  state.sideToMove = kCoastSide;
  state.currentCountry = kCoastCountry;
  state.sideOptions[kCoastSide][kOptionComputerLevel] = 1;
  // These values go to both sides' units and must precede embark, which lowers operation points
  // from 6 to 4 for the lander and the gun, and canAct from 2 to 0 for the lander.
  for (UnitRecord& unit : gameDatabase().units) {
    unit.canAct = 2;
    unit.suppliedThisTurn = 1;
    unit.troopQuality = 2;
    unit.operationPoints = 6;
    unit.unitOps = 6;
  }
  UnitRecord& gun = coastUnit(kCoastalNavalGun);
  gun.artilleryRange = 5;
  gun.ifAttackRating = 3;
  gun.bullets = 1;

  setUpOperation();
  joinCoastalGroup(kCoastalLander);
  joinCoastalGroup(kCoastalNavalGun);
  embark(kCoastalLander, kCoastalLandingLane);
  embark(kCoastalNavalGun, kCoastalNavalLane);
  placeStrongPoint();
  markEnemyDistances(0);

  // The work marks are dropped once the unit list is complete, and the operation is made current
  // last, when the formation already holds its operation index.
  forgetAiWorkMarks();
  resetLandingState();
  makeFormationOperationCurrent(kCoastalFormation);
}

// Adds a unit to the list and to its hex's stack and returns its index; it joins no formation. Any
// side other than 1 gets the enemy country. The list may reallocate, so references to units taken
// earlier must not be used afterwards.
int addCoastalUnit(uint8_t side, uint8_t unitType, int column, int row, int steps) {
  UnitRecord unit;
  unit.side = side;
  unit.country = side == kCoastSide ? kCoastCountry : kCoastEnemyCountry;
  unit.unitType = unitType;
  unit.moveClass = kMoveClassLeg;
  unit.column = static_cast<uint8_t>(column);
  unit.row = static_cast<uint8_t>(row);
  unit.onMap = 1;
  unit.canAct = 2;
  unit.suppliedThisTurn = 1;
  unit.troopQuality = 2;
  unit.operationPoints = 6;
  unit.unitOps = 6;
  StepBytes present{};
  // Steps fill from the front and stop at kUnitStepCount, so a larger number is cut and 0 leaves
  // no step present.
  for (int step = 0; step < steps && step < kUnitStepCount; ++step) present[static_cast<size_t>(step)] = 1;
  kit::setPresentSteps(unit, present, present);
  std::vector<UnitRecord>& units = gameDatabase().units;
  // Taken before the unit is appended, the id is one more than its index: with three units
  // present, the new one gets id 4 and index 3.
  unit.uniqueId = static_cast<uint16_t>(units.size() + 1);
  units.push_back(unit);
  const int index = static_cast<int>(units.size()) - 1;
  addUnitToHexStack(*hexAt(gameDatabase().hexMap, column, row), static_cast<int16_t>(index));
  // The computer's marks are sized to the units.
  forgetAiWorkMarks();
  return index;
}

int addCoastalLander(int column, int row, int steps) {
  const int index = addCoastalUnit(kCoastSide, kUnitTypeCombat, column, row, steps);
  joinCoastalGroup(index);
  // Embarking comes last because it replaces the canAct of 2 and the 6 operation points that
  // addCoastalUnit has just given the unit.
  embark(index, kCoastalLandingLane);
  return index;
}

}  // namespace vostrel::test
