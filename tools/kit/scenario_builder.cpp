/*
 * Fills the global game data with one small, fixed battle at a river crossing. The builders share
 * no parameters: each writes straight into the database, the globals, the scenario or the battle
 * info, and some read what an earlier one left there. The map cells must therefore exist before
 * terrain is set, formations before their areas, and side and country names before the battle info
 * copies them. Many numbers are derived from a record's position, so neighbouring records differ
 * in a predictable way, and reordering a table changes them.
 */
#include "kit/scenario_builder.h"

#include <string>
#include <vector>

#include "data/game_database.h"
#include "game/view/objective_labels.h"
#include "kit/scenario_pieces.h"

namespace vostrel::kit {

namespace {

// These numbers are also indexes into the terrain type table, which buildTerrainTypes fills and
// terrainTypeName names.
constexpr uint8_t kTerrainClear = 1;
constexpr uint8_t kTerrainWoods = 2;
constexpr uint8_t kTerrainTown = 3;
constexpr uint8_t kTerrainHills = 4;

// Each number is the country's position in the table of buildCountries; reordering that table
// would hand units and formations to other countries.
constexpr uint8_t kAxisCountry = 0;
constexpr uint8_t kAxisSecondCountry = 1;
constexpr uint8_t kAlliedCountry = 2;
constexpr uint8_t kAlliedSecondCountry = 3;

// ---- Map -------------------------------------------------------------------

HexCell& cellAt(int column, int row) { return *hexAt(gameDatabase().hexMap, column, row); }

// Sets `bit` on the hexside in `direction` as both hexes that share it see it.
void setHexside(int column, int row, HexDirection direction, uint16_t bit) {
  // Neighbouring columns are staggered by half a hex, so the row reached by a diagonal step
  // depends on whether the column is even or odd. The neighbour must be on the map too; callers
  // leave out sides at the edge.
  const auto& rowChange = column % 2 == 0 ? kRowChangeEvenColumn : kRowChangeOddColumn;
  const int neighbourColumn = column + kColumnChange[direction];
  const int neighbourRow = row + rowChange[direction];
  setHexField(cellAt(column, row), hexsideField(direction, bit), 1);
  // What is south-east for one hex is north-west for the other.
  setHexField(cellAt(neighbourColumn, neighbourRow), hexsideField(oppositeDirection(direction), bit), 1);
}

// The towns at (4, 4) and (8, 4) and the hill at (9, 2) are the hexes of the three objectives in
// buildObjectives, so a patch and its objective should move together.
void buildTerrainPatches() {
  struct Patch {
    int column;
    int row;
    uint8_t terrain;
  };
  const std::vector<Patch> patches = {{2, 7, kTerrainWoods}, {2, 8, kTerrainWoods}, {3, 7, kTerrainWoods},
                                      {3, 8, kTerrainWoods}, {4, 4, kTerrainTown},  {8, 4, kTerrainTown},
                                      {9, 2, kTerrainHills}, {10, 2, kTerrainHills}};
  // Hexes outside the list keep the terrain buildEmptyMap gave them.
  for (const Patch& patch : patches) setHexField(cellAt(patch.column, patch.row), kTerrain, patch.terrain);
}

// Along one row a step east is north-east from an even column and south-east from an odd one.
void buildRoad() {
  for (int column = 0; column < kSmallMapColumns; ++column) {
    setHexField(cellAt(column, kSmallRoadRow), kMinorRoad, 1);
    // The last column has no neighbour to the east, so the road ends inside its hex.
    if (column + 1 < kSmallMapColumns) {
      // Column 0 is even and reaches column 1 in the same row by its north-east side; column 1 is
      // odd and reaches column 2 by its south-east side.
      setHexside(column, kSmallRoadRow, column % 2 == 0 ? kDirectionNorthEast : kDirectionSouthEast,
                 kMinorRoadSide);
    }
  }
}

// The river column is odd, so its north-east and south-east sides form its east edge.
void buildRiverAndBridges() {
  for (int row = 0; row < kSmallMapRows; ++row) {
    // From an odd column north-east leads one row up, which for row 0 would be off the map.
    if (row > 0) setHexside(kSmallRiverColumn, row, kDirectionNorthEast, kMinorRiver);
    setHexside(kSmallRiverColumn, row, kDirectionSouthEast, kMinorRiver);
  }
  // This is the side by which the road leaves the river column, so the road crosses on a bridge.
  // The second bridge, in row 7, has no road.
  setHexside(kSmallRiverColumn, kSmallRoadRow, kDirectionSouthEast, kBridge);
  // Both bridge sides have a record in buildBridges with the same column, row and direction;
  // change them together.
  setHexside(kSmallRiverColumn, 7, kDirectionNorthEast, kBridge);
}

void buildControl() {
  for (int column = 0; column < kSmallMapColumns; ++column) {
    for (int row = 0; row < kSmallMapRows; ++row) {
      // The river runs along the east edge of its column, so that column still belongs to the
      // first side and the river is the border.
      setHexField(cellAt(column, row), kControl, column <= kSmallRiverColumn ? kControlSide1 : kControlSide2);
    }
  }
}

void buildMap() {
  // Comes first, because the other steps set fields in cells that must exist by then.
  buildEmptyMap(kSmallMapColumns, kSmallMapRows);
  buildTerrainPatches();
  buildRoad();
  buildRiverAndBridges();
  buildControl();
}

// ---- Sides, weather and countries --------------------------------------------

void buildSideRules() {
  // buildBattleInfo later copies the two side names from here.
  SideRulesBlock& rules = gameDatabase().sideRules;
  rules.goodGroundName = "Dry";
  rules.badGroundName = "Mud";
  rules.goodAirName = "Clear Skies";
  rules.badAirName = "Overcast";
  rules.drawText = "A draw";
  rules.marginalVictoryText = "Marginal victory";
  rules.decisiveVictoryText = "Decisive victory";
  rules.axisName = "Northern Pact";
  rules.alliedName = "Southern League";

  // The two sides get different numbers for the same rule, such as stack limits of 3 and 4, so
  // reading the wrong side's rules gives a different answer.
  rules.axisRules.stackLimit = 3;
  rules.axisRules.minePenalty = 2;
  // The Axis gets a threshold for good air only and the Allies, below, one for bad air only.
  rules.axisRules.hiddenThresholds[kHiddenInGoodAir][kUnitTypeCombat] = 2;
  rules.axisRules.turnDistances[1][0] = 4;
  rules.alliedRules.stackLimit = 4;
  rules.alliedRules.minePenalty = 5;
  rules.alliedRules.hiddenThresholds[kHiddenInBadAir][kUnitTypeCombat] = 3;
  rules.alliedRules.turnDistances[1][0] = 6;
}

void buildWeather() {
  WeatherRecord& weather = gameDatabase().sideRules.weather;
  // Only entries 1 to 3 are set here; entry 0 is left alone.
  weather.turnWeather[1] = {1, 1, 11, 0};
  weather.turnWeather[2] = {2, 1, 12, 0};
  weather.turnWeather[3] = {1, 2, 13, 0};
  // The two chances add up to 100.
  weather.goodAirChance = 70;
  weather.badAirChance = 30;
  weather.heavyCongestion = 3;
  weather.lightCongestion = 1;
}

void buildCountries() {
  struct CountrySpec {
    uint8_t side;
    const char* name;
    const char* specialAttack;
  };
  // The position in this table becomes the country number, so the order must match the country
  // constants at the top.
  const std::vector<CountrySpec> specs = {{kSideAxis, "Nordmark", "Storm Assault"},
                                          {kSideAxis, "Ostland", "Night Raid"},
                                          {kSideAllied, "Westria", "Barrage"},
                                          {kSideAllied, "Sudmark", "Commando Raid"}};
  GameDatabase& database = gameDatabase();
  for (size_t index = 0; index < specs.size(); ++index) {
    const CountrySpec& spec = specs[index];
    CountryRecord& country = database.countries[index];
    // Added to each base value to tell the countries apart: country 2 gets road movement 4, rail
    // movement 8, pools of 12 and 22 and a supply percentage of 82.
    const auto offset = static_cast<uint8_t>(index);
    country.side = spec.side;
    country.moveRoad = 2 + offset;
    country.moveRail = 6 + offset;
    country.infantryPool = 10 + offset;
    country.mechanizedPool = 20 + offset;
    country.turnTable[1][0] = 1 + offset;       // infantry points
    country.turnTable[2][1] = 3 + offset;       // mechanised points
    country.turnTable[1][7] = 80 + offset;      // supply percentage
    country.tacticalShifts[0] = 7 + offset;
    // The four text tables run parallel to the country records and share their index. The third
    // and fourth are put together from the name, as in "Westria Bombers".
    database.sideRules.countryNames[index] = spec.name;
    database.sideRules.countryTexts2[index] = spec.specialAttack;
    database.sideRules.countryTexts3[index] = std::string(spec.name) + " Bombers";
    database.sideRules.countryTexts4[index] = std::string(spec.name) + " Fighters";
  }
}

// ---- Formations and units -----------------------------------------------------

void buildFormations() {
  struct FormationSpec {
    const char* name;
    uint8_t key;
    uint8_t country;
    uint8_t side;
    uint8_t commandPatch;
    uint8_t superiorPatch;
  };
  // Units refer to a formation by its key. A division's superior patch repeats the command patch
  // of its corps, 10 or 30; the corps have 0, which no formation here uses as its command patch.
  const std::vector<FormationSpec> specs = {{"I Corps", 1, kAxisCountry, kSideAxis, 10, 0},
                                            {"12th Division", 2, kAxisCountry, kSideAxis, 11, 10},
                                            {"III Corps", 3, kAlliedCountry, kSideAllied, 30, 0},
                                            {"34th Division", 4, kAlliedCountry, kSideAllied, 31, 30}};
  for (size_t index = 0; index < specs.size(); ++index) {
    const FormationSpec& spec = specs[index];
    FormationRecord formation;
    formation.name = spec.name;
    formation.formationKey = spec.key;
    // The identifiers 100 to 103 are separate from the keys 1 to 4. Formation areas use the
    // identifier, units the key.
    formation.uniqueId = static_cast<uint16_t>(100 + index);
    formation.country = spec.country;
    formation.side = spec.side;
    formation.commandPatch = spec.commandPatch;
    formation.superiorPatch = spec.superiorPatch;
    // Entry 2 grows with the position: the 34th Division, at index 3, gets support 5 and range 8.
    formation.entrySupport[2] = static_cast<uint8_t>(2 + index);
    formation.entryRange[2] = static_cast<uint8_t>(5 + index);
    // Appends, so the list must be empty beforehand: buildFormationAreas picks formations by
    // position.
    gameDatabase().formations.push_back(formation);
  }
}

// The part of a unit that is written out by hand; makeUnit derives the other numbers from the
// unit's index. Formation key 0 is used by the support and supply units, and no formation has that
// key.
struct UnitSpec {
  const char* name;
  const char* equipment;
  uint8_t unitType;
  uint8_t country;
  uint8_t formationKey;
  uint8_t subFormation;
  uint8_t moveClass;
  uint8_t column;
  uint8_t row;
  StepBytes attack;
  StepBytes defence;
};

// One side's units in the order of the kSmallUnit* indexes.
std::vector<UnitSpec> sideUnits(uint8_t side) {
  // Short names that keep each unit on one line of the tables.
  constexpr uint8_t kHq = kUnitTypeHeadquarters;
  constexpr uint8_t kCombat = kUnitTypeCombat;
  constexpr uint8_t kArtillery = kUnitTypeArtillery;
  constexpr uint8_t kSupport = kUnitTypeSupport;
  constexpr uint8_t kSupply = kUnitTypeSupply;
  // Any side other than the Axis gets the Allied list. Both lists hold seven units with the same
  // types in the same order: two headquarters, two combat units, artillery, support and supply. An
  // index therefore means the same kind of unit on either side, and a unit inserted in one list
  // needs a partner in the other.
  if (side == kSideAxis) {
    // The last two groups are the attack and defence strengths, one number for each step, so the
    // 1st Grenadiers have three steps. The two numbers before them are the column and row.
    return {{"I Corps HQ", "Staff cars", kHq, kAxisCountry, 1, 0, kMoveClassWheel, 2, 3, {1}, {2}},
            {"12th Division HQ", "Horses", kHq, kAxisCountry, 2, 0, kMoveClassHorse, 3, 6, {1}, {3}},
            {"1st Grenadiers", "Rifles", kCombat, kAxisCountry, 1, 2, kMoveClassLeg, 4, 4, {6, 5, 4}, {7, 6, 5}},
            {"23rd Fusiliers", "Carbines", kCombat, kAxisCountry, 2, 2, kMoveClassLeg, 4, 6, {5, 3}, {6, 4}},
            {"Corps Artillery", "Howitzers", kArtillery, kAxisCountry, 1, 1, kMoveClassTrack, 2, 5, {8}, {2}},
            {"Pioneer Company", "Charges", kSupport, kAxisSecondCountry, 0, 0, kMoveClassWheel, 3, 2, {2}, {3}},
            {"Ostland Supply Column", "Wagons", kSupply, kAxisSecondCountry, 0, 0, kMoveClassSupply, 1, 4, {0}, {1}}};
  }
  // The armoured unit fills four steps, the most of any unit here. The support and supply units
  // belong to the side's second country, as on the Axis side.
  return {{"III Corps HQ", "Radio trucks", kHq, kAlliedCountry, 3, 0, kMoveClassWheel, 9, 3, {2}, {2}},
          {"34th Division HQ", "Jeeps", kHq, kAlliedCountry, 4, 0, kMoveClassMech, 8, 6, {1}, {4}},
          {"5th Armoured", "Tanks", kCombat, kAlliedCountry, 3, 2, kMoveClassTrack, 7, 4, {9, 7, 5, 3}, {8, 6, 4, 2}},
          {"36th Rifles", "Rifles", kCombat, kAlliedCountry, 4, 2, kMoveClassLeg, 7, 6, {4, 2}, {5, 3}},
          {"Field Artillery", "Guns", kArtillery, kAlliedCountry, 3, 1, kMoveClassWheel, 9, 5, {7}, {1}},
          {"Bridging Company", "Pontoons", kSupport, kAlliedSecondCountry, 0, 0, kMoveClassWheel, 10, 6, {1}, {2}},
          {"Sudmark Truck Column", "Lorries", kSupply, kAlliedSecondCountry, 0, 0, kMoveClassSupply, 10, 4, {0}, {1}}};
}

// `index` is the unit's position in the whole list, 0 to 13 across both sides. The III Corps
// headquarters, first of the Allies, has index 7 and so gets identifier 8, symbol 18, quality 2,
// size 1, operations 15 and 40 victory points.
UnitRecord makeUnit(const UnitSpec& spec, uint8_t side, int index) {
  const auto offset = static_cast<uint8_t>(index);
  UnitRecord unit;
  unit.name = spec.name;
  unit.equipment = spec.equipment;
  unit.unitType = spec.unitType;
  unit.country = spec.country;
  unit.side = side;
  unit.formationKey = spec.formationKey;
  unit.subFormation = spec.subFormation;
  unit.moveClass = spec.moveClass;
  unit.column = spec.column;
  unit.row = spec.row;
  setPresentSteps(unit, spec.attack, spec.defence);
  // One more than the index, so no unit has identifier 0.
  unit.uniqueId = static_cast<uint16_t>(index + 1);
  unit.counterSymbol = static_cast<uint8_t>(11 + offset);
  // Quality runs through 1 to 3 and size through 1 to 7, then each starts again.
  unit.troopQuality = static_cast<uint8_t>(1 + index % 3);
  unit.unitSize = static_cast<uint8_t>(1 + index % 7);
  unit.unitOps = static_cast<uint8_t>(8 + offset);
  unit.victoryPoints = static_cast<uint8_t>(5 * (index + 1));
  // Only artillery gets a range: 3 for the Axis unit at index 4 and 6 for the Allied one at index
  // 11.
  if (spec.unitType == kUnitTypeArtillery) unit.artilleryRange = static_cast<uint8_t>(3 + offset % 4);
  // Only headquarters get these fields. Their indexes are 0, 1, 7 and 8, which makes their power
  // 4, 5, 11 and 12.
  if (spec.unitType == kUnitTypeHeadquarters) {
    unit.hqPower = static_cast<uint8_t>(4 + offset);
    unit.opsResupplyPercent = 4;
    unit.hqFriendlyModifier = 1;
  }
  return unit;
}

void buildUnits() {
  // The Axis goes first, so its units take the indexes 0 to 6 and the Allied ones 7 to 13.
  for (const uint8_t side : {kSideAxis, kSideAllied}) {
    for (const UnitSpec& spec : sideUnits(side)) {
      // The size is read before the unit is added, so it is the position the unit is about to
      // take.
      gameDatabase().units.push_back(makeUnit(spec, side, static_cast<int>(gameDatabase().units.size())));
    }
  }
}

// ---- Map objects --------------------------------------------------------------

void buildObjectives() {
  struct ObjectiveSpec {
    const char* name;
    uint8_t column;
    uint8_t row;
    uint8_t owner;
    uint8_t points;
  };
  const std::vector<ObjectiveSpec> specs = {
      {"Bruckstadt", 4, 4, kSideAxis, 10}, {"Eastford", 8, 4, kSideAllied, 15}, {"Hill 202", 9, 2, kSideAllied, 5}};
  // The order counts, since formation areas refer to objectives by number: Bruckstadt is 0 and
  // Eastford 1.
  for (const ObjectiveSpec& spec : specs) {
    ObjectiveRecord objective;
    objective.name = spec.name;
    objective.column = spec.column;
    objective.row = spec.row;
    // The label's pixel position is worked out from the hex, so it follows when an objective is
    // moved.
    const LabelPosition label = objectiveLabelBesideHex(spec.column, spec.row);
    objective.pixelX = static_cast<int16_t>(label.x);
    objective.pixelY = static_cast<int16_t>(label.y);
    objective.owner = spec.owner;
    // The second value is a fifth of the first: 15 points give 15, 3 and 0. Points that are not a
    // multiple of 5 would be rounded down.
    objective.capturePoints = {spec.points, static_cast<uint8_t>(spec.points / 5), 0};
    // Gives marker 0 to both towns, in columns 4 and 8, and 1 to the hill in column 9.
    objective.townMarker = static_cast<uint8_t>(spec.column % 4);
    objective.axisSchedule[0] = {1, 5, 9};  // start turns of the three scoring periods
    gameDatabase().objectives.push_back(objective);
  }
}

void buildSupplySources() {
  // makeSupplySource takes what all kinds share; the fields set afterwards are those this scenario
  // gives to one kind only.
  SupplySourceRecord source = makeSupplySource("Western Railhead", kSupplyKindSource, kSideAxis, kAxisCountry, 1, 3);
  source.pictureColumn = 1;
  source.pictureRow = 2;
  SupplySourceRecord dump = makeSupplySource("Eastford Dump", kSupplyKindDump, kSideAllied, kAlliedCountry, 9, 4);
  dump.dumpTurns = 3;
  SupplySourceRecord dropZone =
      makeSupplySource("Southern Drop Zone", kSupplyKindDropZone, kSideAllied, kAlliedSecondCountry, 8, 7);
  // The drop hex (7, 8) differs from the zone's own hex (8, 7), so mixing up the two pairs, or a
  // column with a row, shows.
  dropZone.dropColumn = 7;
  dropZone.dropRow = 8;
  dropZone.scatterRadius = 2;
  // Replaces the whole list, unlike the builders that append.
  gameDatabase().supplySources = {source, dump, dropZone};
}

void buildReinforcements() {
  // The last pair is the Bruckstadt hex for the west road and the Eastford hex for the east road.
  ReinforcementRecord west = makeReinforcement("West Road", kAxisCountry, {1, 4}, {1, 6}, {4, 4});
  // Each road sets one field that the other leaves at its default: the range here, the delay
  // below.
  west.terminateRange = 2;
  ReinforcementRecord east = makeReinforcement("East Road", kAlliedCountry, {10, 5}, {10, 7}, {8, 4});
  east.jumpDelay = 1;
  gameDatabase().reinforcements = {west, east};
}

// Describes the bridge from both ends: the given hex with its direction, and the neighbour with
// the opposite one. The neighbour is found with the same row tables as in setHexside, so the
// record names the two hexes that carry the bridge bit. From an odd column, south-east ends one
// column on in the same row.
BridgeRecord makeBridge(const char* name, uint8_t column, uint8_t row, HexDirection direction, uint8_t blowChance) {
  const auto& rowChange = column % 2 == 0 ? kRowChangeEvenColumn : kRowChangeOddColumn;
  BridgeRecord bridge;
  bridge.name = name;
  bridge.endColumn = column;
  bridge.endRow = row;
  bridge.hexside = static_cast<uint8_t>(direction);
  bridge.endColumn2 = static_cast<uint8_t>(column + kColumnChange[direction]);
  bridge.endRow2 = static_cast<uint8_t>(row + rowChange[direction]);
  bridge.hexside2 = static_cast<uint8_t>(oppositeDirection(direction));
  bridge.blowChance = blowChance;
  return bridge;
}

void buildBridges() {
  // These are the two hexsides marked in buildRiverAndBridges. A bridge moved in only one of the
  // two places would leave the record and the map in disagreement.
  gameDatabase().bridges = {makeBridge("Stone Bridge", kSmallRiverColumn, kSmallRoadRow, kDirectionSouthEast, 2),
                            makeBridge("Mill Bridge", kSmallRiverColumn, 7, kDirectionNorthEast, 5)};
}

void buildStrongPoints() {
  StrongPointRecord strongPoint;
  strongPoint.name = "Eastford Bunker";
  strongPoint.side = kSideAllied;
  strongPoint.country = kAlliedCountry;
  // Two of the four steps are filled and marked as present, so the top step index is 1, counted
  // from 0. The three values have to change together.
  strongPoint.stepDefence = {4, 3, 0, 0};
  strongPoint.stepStates = {1, 1, 0, 0};
  strongPoint.topStepIndex = 1;
  strongPoint.victoryPoints = 12;
  // Stands in the Eastford hex and releases into a different one, (9, 5).
  strongPoint.column = 8;
  strongPoint.row = 4;
  strongPoint.releaseColumn = 9;
  strongPoint.releaseRow = 5;
  gameDatabase().strongPoints = {strongPoint};
}

// ---- Rule tables --------------------------------------------------------------

std::string terrainTypeName(int type) {
  // The cases mix this scenario's own terrain numbers with the game's fixed ones. Should two of
  // them ever be equal, the switch would not compile.
  switch (type) {
    case kTerrainNone: return "No Terrain";
    case kTerrainClear: return "Clear";
    case kTerrainWoods: return "Woods";
    case kTerrainTown: return "Town";
    case kTerrainHills: return "Hills";
    case kTerrainMinorRiver: return "Minor River";
    case kTerrainMajorRiver: return "Major River";
    case kTerrainMinorRoad: return "Minor Road";
    case kTerrainMajorRoad: return "Major Road";
    case kTerrainRailway: return "Railway";
    case kTerrainLesserRoad: return "Lesser Road";
    case kTerrainCliffSide: return "Cliff";
    default: break;
  }
  // Lanes are counted from 1, so the first lane type is "Sea Lane 1".
  if (type >= kTerrainFirstLane && type <= kTerrainLastLane) {
    return "Sea Lane " + std::to_string(type - kTerrainFirstLane + 1);
  }
  return "Terrain " + std::to_string(type);
}

void buildTerrainTypes() {
  // Every type gets a record, including those that do not occur on this map.
  for (int type = 0; type < kTerrainTypeCount; ++type) {
    TerrainTypeRecord& terrain = gameDatabase().terrainTypes[type];
    terrain.name = terrainTypeName(type);
    for (int moveClass = 0; moveClass < kTerrainMoveClasses; ++moveClass) {
      // Type 7 with move class 2 costs 1 + 2 + 2 = 5 on good ground and 3 + 2 + 4 = 9 on bad. Bad
      // ground is always dearer, by 2 plus the class.
      terrain.moveCostGood[moveClass] = static_cast<uint8_t>(1 + type % 5 + moveClass);
      terrain.moveCostBad[moveClass] = static_cast<uint8_t>(3 + type % 5 + 2 * moveClass);
    }
    terrain.aiDesirability = static_cast<uint8_t>(type);
  }
  // Two exceptions to the regular pattern: supply units may not cross a minor river on good
  // ground, and woods name combat table 2, the number buildCrts gives to "Assault".
  gameDatabase().terrainTypes[kTerrainMinorRiver].moveIllegalGood[kMoveClassSupply] = 1;
  gameDatabase().terrainTypes[kTerrainWoods].crtGood = 2;
}

// Fills a combat table by formula, so that any entry can be worked out by hand. `lossBase` shifts
// the whole table and is what sets the two tables' numbers apart.
CrtRecord makeCrt(const char* name, int16_t tableId, uint8_t lossBase) {
  CrtRecord table;
  table.name = name;
  table.tableId = tableId;
  for (int level = 0; level < kCrtOddsLevels; ++level) {
    for (int row = 0; row < kCrtRows; ++row) {
      // Attacker results stay within 0 to 3 and step down as the odds level rises; defender
      // results stay within 0 to 4 and step up. Both wrap around: with base 1, level 3 and row 2
      // the defender's result is 6 % 5 = 1.
      table.attackerResults[level][row] = static_cast<uint8_t>((lossBase + kCrtOddsLevels - level + row) % 4);
      table.defenderResults[level][row] = static_cast<uint8_t>((lossBase + level + row) % 5);
    }
    table.columnOdds[level] = static_cast<uint8_t>(level + 2);
    // The first eight levels have no threshold. Level 8 starts at 10 and level 9 has 9.
    table.overrunThreshold[level] = static_cast<uint8_t>(level < 8 ? 0 : 10 - level % 8);
    // Rises by one every two levels: level 5 with base 1 gives 3.
    table.retreatLikelihood[level] = static_cast<uint8_t>(level / 2 + lossBase);
  }
  table.tacticalShift = lossBase;
  // Equals the column odds of level 0 for the first table and of level 1 for the second.
  table.minimumOdds = static_cast<uint8_t>(2 + lossBase);
  return table;
}

void buildCrts() { gameDatabase().crts = {makeCrt("Open Ground", 1, 0), makeCrt("Assault", 2, 1)}; }

void buildUnknownTypes() {
  UnknownTypeRecord unknown;
  unknown.name = "Unidentified Battalion";
  unknown.typeId = 1;
  // The five strengths filled in line up with the five chances of 4 below. Those chances add up to
  // 20, as do the step loss chances 14, 4 and 2.
  unknown.attackStrengths[0] = {3, 4, 5, 6, 7, 0, 0, 0, 0, 0};
  unknown.defenceStrengths[0] = {4, 5, 6, 7, 8, 0, 0, 0, 0, 0};
  unknown.rowChance = {4, 4, 4, 4, 4, 0, 0, 0, 0, 0};
  unknown.stepLossChance = {14, 4, 2, 0};
  gameDatabase().unknownTypes = {unknown};
}

// ---- Areas of operations and regions ---------------------------------------------

void buildOmas() {
  struct OmaSpec {
    uint8_t side;
    int index;
    const char* name;
    uint8_t column;
    uint8_t row;
  };
  // Each side fills slots 0 and 2 and leaves slot 1 untouched, so there is a gap between the
  // filled slots.
  const std::vector<OmaSpec> specs = {{kSideAxis, 0, "Northern Exit", 1, 1},
                                      {kSideAxis, 2, "Western Staging", 1, 5},
                                      {kSideAllied, 0, "Eastern Exit", 10, 1},
                                      {kSideAllied, 2, "Southern Staging", 10, 8}};
  for (const OmaSpec& spec : specs) {
    OmaRecord& oma = gameDatabase().omas[spec.side][spec.index];
    oma.name = spec.name;
    oma.positionColumn[0] = spec.column;
    oma.positionRow[0] = spec.row;
    oma.active = 1;
    // Slot 0 starts on turn 1 and slot 2 on turn 3, while the stop turn depends on the side alone.
    oma.startTurn = static_cast<uint8_t>(1 + spec.index);
    oma.stopTurn = static_cast<uint8_t>(8 + spec.side);
  }
}

void buildRegions() {
  AiRegionRecord region;
  region.regionName = "River Crossing";
  // Halfway between the two towns in row 4.
  region.regionColumn = 6;
  region.regionRow = 4;
  region.regionNumber = 1;
  region.regionFlags[0] = 3;
  gameDatabase().aiRegions = {region};
}

// The caller gives only the formation and the hexes; the turns, the slot and the objective numbers
// are the same for every area.
FormationAreaRecord makeFormationArea(const FormationRecord& formation, std::vector<AreaHex> hexes) {
  FormationAreaRecord area;
  area.formationId = formation.uniqueId;
  area.hexes = std::move(hexes);
  // Counted from the stored list, because the parameter has been moved from by now. The count must
  // always match the list.
  area.hexCount = static_cast<int16_t>(area.hexes.size());
  area.areaSlot = 1;
  area.startTurn = 1;
  area.stopTurn = 6;
  area.active = 1;
  area.enemyObjectives = {1, -1, -1};
  area.friendlyObjectives = {0, -1, -1};
  return area;
}

void buildFormationAreas() {
  const std::vector<FormationRecord>& formations = gameDatabase().formations;
  // Positions 0 and 2 are the two corps, so buildFormations must have run and its order matters
  // here. The areas go into the globals and not into the database.
  gameGlobals().formationAreas = {makeFormationArea(formations[0], {{2, 3}, {3, 3}, {3, 4}}),
                                  makeFormationArea(formations[2], {{8, 3}, {8, 5}, {9, 4}, {9, 5}})};
}

// ---- Texts and descriptions ----------------------------------------------------

void buildStrings() {
  GameStringTables& strings = gameDatabase().gameStrings;
  // The texts sit at scattered indexes, some at 0 and some well into a table, so that a shifted
  // index finds an empty place.
  strings.stringTable0[0] = "Hold the river line";
  strings.stringTable1[1] = "Take Eastford";
  strings.turnTexts[1] = "Dawn over the river";
  strings.turnTexts[2] = "The bridges are contested";
  strings.scenarioDescription[0] = "Two corps meet at a river crossing.";
  strings.scenarioDescription[1] = "Whoever holds the bridges wins.";
  // A message is spread over three parallel tables: index 0 in each holds its lines, its turn and
  // its side.
  strings.messageLines[0][0] = "Reinforcements are on the way.";
  strings.messageTurn[0] = 2;
  strings.messageSide[0] = kSideAxis;
  strings.sideTexts[0][0][0] = "Axis briefing";
  strings.sideTexts[2][10][9] = "Allied epilogue";
}

void buildScenarioInfo() {
  ScenarioInfo& scenario = activeScenario();
  scenario.firstSide = kSideAxis;
  scenario.turnCount = 12;
  scenario.mapColumns = kSmallMapColumns;
  scenario.mapRows = kSmallMapRows;
  // The play area starts one hex in from the edge and ends at the index of the last column and
  // row. buildBattleInfo writes the same four numbers, so change both.
  scenario.playFirstColumn = 1;
  scenario.playEndColumn = kSmallMapColumns - 1;
  scenario.playFirstRow = 1;
  scenario.playEndRow = kSmallMapRows - 1;
  scenario.axisRecommendedAi = 2;
  scenario.alliedRecommendedAi = 3;
  // The folder name has no space, while the name below it does.
  scenario.scenarioSubfolder = "RiverCrossing";
  scenario.scenarioName = "River Crossing";
  scenario.stratMapName = "RiverStrat";
  scenario.aiFileName = "RiverCrossing";
  scenario.goodWeatherName = "Summer";
  scenario.badWeatherName = "Rain";
}

void buildBattleInfo() {
  BattleInfo& battle = battleInfo();
  battle.mapColumns = kSmallMapColumns;
  battle.mapRows = kSmallMapRows;
  // The four limits share one array, told apart by index constants rather than by their order
  // here.
  battle.playArea[kPlayAreaEndColumn] = kSmallMapColumns - 1;
  battle.playArea[kPlayAreaEndRow] = kSmallMapRows - 1;
  battle.playArea[kPlayAreaFirstColumn] = 1;
  battle.playArea[kPlayAreaFirstRow] = 1;
  battle.flagPictures = {1, 2, 3, 4, 5, 6, 0, 0, 0};
  battle.battleFolderName = "RiverBattle";
  battle.gameName = "Battle of the River";
  battle.axisPictureName = "PactFlag";
  battle.alliedPictureName = "LeagueFlag";
  // Copies, so a side or country renamed in the database afterwards keeps its old name here.
  battle.axisSideName = gameDatabase().sideRules.axisName;
  battle.alliedSideName = gameDatabase().sideRules.alliedName;
  for (int country = 0; country < kCountryCount; ++country) {
    battle.countryNames[country] = gameDatabase().sideRules.countryNames[country];
    // Without this an unused country would get a picture called just "Flag".
    if (battle.countryNames[country].empty()) continue;
    battle.countryPictureNames[country] = battle.countryNames[country] + "Flag";
  }
}

}  // namespace

void buildSmallScenario() {
  // The reset comes first because formations, units and objectives are appended to their lists,
  // and positions in these lists are used as numbers further on.
  resetGameGlobals();
  buildMap();
  buildSideRules();
  buildWeather();
  buildCountries();
  buildFormations();
  buildUnits();
  // Needs both the formations and the units, so it follows the two.
  linkFormations();
  buildObjectives();
  buildSupplySources();
  buildReinforcements();
  buildBridges();
  buildStrongPoints();
  buildTerrainTypes();
  buildCrts();
  buildUnknownTypes();
  buildOmas();
  buildRegions();
  // Takes identifiers from the formations built above.
  buildFormationAreas();
  buildStrings();
  buildScenarioInfo();
  // Stays after the side rules and countries, whose names it copies.
  buildBattleInfo();
}

}  // namespace vostrel::kit
