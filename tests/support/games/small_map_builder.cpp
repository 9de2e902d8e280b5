/*
 * Turns a SmallMapLayout into the global data set that the rules read. buildSmallMap takes the
 * kit's scenario for its rule tables, empties its lists of units and map objects, makes a blank
 * map and then lays terrain, hexsides, costs and units on it. The helpers write straight to the
 * global data, so the map has to exist before anything is placed on it. bridgeAcross stands apart
 * and only returns a record.
 */
#include "support/games/small_map_builder.h"

#include "data/game_database.h"
#include "data/records/game_state.h"
#include "kit/scenario_builder.h"
#include "kit/scenario_pieces.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/movement/move_cost_grid.h"

namespace vostrel::test {

namespace {

constexpr char kClearChar = '.';
constexpr char kNoTerrainChar = 'x';
constexpr uint16_t kClearTerrainNumber = 1;

// A hex digit gives its value, so 'c' becomes 12. Any other character, capital letters included,
// counts as clear terrain.
uint16_t terrainOfChar(char symbol) {
  if (symbol == kClearChar) return kClearTerrainNumber;
  if (symbol == kNoTerrainChar) return 0;
  if (symbol >= '0' && symbol <= '9') return static_cast<uint16_t>(symbol - '0');
  if (symbol >= 'a' && symbol <= 'f') return static_cast<uint16_t>(symbol - 'a' + 10);
  return kClearTerrainNumber;
}

// The character for (column, row) of a table of rows, or `fallback` where the table is short.
char charAt(const std::vector<std::string>& rows, int column, int row, char fallback) {
  // Only the upper ends are tested, since the callers count columns and rows from 0.
  if (row >= static_cast<int>(rows.size())) return fallback;
  const std::string& line = rows[static_cast<size_t>(row)];
  if (column >= static_cast<int>(line.size())) return fallback;
  return line[static_cast<size_t>(column)];
}

// Needs the map already built to the layout's size, because the hex pointer is used without a null
// test. Control is read as a digit: '2' gives side 2, and defaultControl is turned into a
// character so that both cases share one subtraction.
void fillTerrainAndControl(const SmallMapLayout& layout) {
  const char defaultControl = static_cast<char>('0' + layout.defaultControl);
  for (int column = 0; column < layout.columns; ++column) {
    for (int row = 0; row < layout.rows; ++row) {
      HexCell& cell = *hexAt(gameDatabase().hexMap, column, row);
      setHexField(cell, kTerrain, terrainOfChar(charAt(layout.terrainRows, column, row, kClearChar)));
      setHexField(cell, kControl, static_cast<uint16_t>(charAt(layout.controlRows, column, row, defaultControl) - '0'));
    }
  }
}

// What a feature adds to a hexside and, for roads and railways, to the hexes on both sides of it.
struct SideBits {
  uint16_t hexsideBits = 0;
  HexField hexFlag = kNoHexField;  // the road flag both hexes get
};

SideBits bitsOf(SmallMapSide feature) {
  switch (feature) {
    case SmallMapSide::kMinorRiver: return {kMinorRiver, kNoHexField};
    case SmallMapSide::kMajorRiver: return {kMajorRiver, kNoHexField};
    case SmallMapSide::kLesserRoad: return {kLesserRoadSide, kLesserRoad};
    case SmallMapSide::kMinorRoad: return {kMinorRoadSide, kMinorRoad};
    case SmallMapSide::kMajorRoad: return {kMajorRoadSide, kMajorRoad};
    case SmallMapSide::kRailway: return {kRailroadSide, kRailroad};
    case SmallMapSide::kBridge: return {kBridge, kNoHexField};
    // A blown bridge is still a bridge, so it carries both bits.
    case SmallMapSide::kBlownBridge: return {static_cast<uint16_t>(kBridge | kBridgeBlown), kNoHexField};
    case SmallMapSide::kPontoon: return {kPontoon, kNoHexField};
    case SmallMapSide::kCliff: return {kCliff, kNoHexField};
  }
  return {};
}

// The row of a neighbour depends on whether the column is even or odd, so the table of row changes
// is picked by the starting hex's column.
void addHexside(const SmallMapHexside& side) {
  const auto& rowChange = side.column % 2 == 0 ? kRowChangeEvenColumn : kRowChangeOddColumn;
  HexMap& map = gameDatabase().hexMap;
  HexCell* from = hexAt(map, side.column, side.row);
  HexCell* to = hexAt(map, side.column + kColumnChange[side.direction], side.row + rowChange[side.direction]);
  const SideBits bits = bitsOf(side.feature);
  const HexDirection back = oppositeDirection(side.direction);
  // The same side is written twice, once from each hex, with the direction reversed for the
  // neighbour. A side on the map's edge has no hex across it, and that half is skipped.
  for (auto [cell, direction] : {std::pair{from, side.direction}, std::pair{to, back}}) {
    if (cell == nullptr) continue;
    // Bits are added to those already there, so several entries can build up one side, such as a
    // major road and a blown bridge.
    cell->words[kHexsidesWord + direction] |= bits.hexsideBits;
    setHexField(*cell, bits.hexFlag, 1);
  }
}

// Each listed cost fills the whole array of movement classes, for good and bad ground. When a
// terrain type is listed twice the later entry wins, and a number beyond the table is ignored.
void setTerrainCosts(const std::vector<SmallMapTerrainCost>& costs) {
  for (const SmallMapTerrainCost& cost : costs) {
    if (cost.terrainType >= kTerrainTypeCount) continue;
    TerrainTypeRecord* terrain = &gameDatabase().terrainTypes[cost.terrainType];
    terrain->moveCostGood.fill(cost.goodCost);
    terrain->moveCostBad.fill(cost.badCost);
    terrain->moveIllegalGood.fill(cost.illegal ? 1 : 0);
    terrain->moveIllegalBad.fill(cost.illegal ? 1 : 0);
  }
}

// Relies on the unit list having been emptied, so that a unit's index equals its place in the
// layout. Unique ids run one ahead of the indices: the first unit has index 0 and id 1.
void placeUnits(const std::vector<SmallMapUnit>& placements) {
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (const SmallMapUnit& placement : placements) {
    UnitRecord unit;
    unit.side = placement.side;
    unit.country = placement.country;
    unit.unitType = placement.unitType;
    unit.moveClass = placement.moveClass;
    unit.column = static_cast<uint8_t>(placement.column);
    unit.row = static_cast<uint8_t>(placement.row);
    unit.onMap = 1;
    unit.uniqueId = static_cast<uint16_t>(units.size() + 1);
    StepBytes steps{};
    // With steps = 2 the first two entries become 1 and the rest stay 0; numbers above
    // kUnitStepCount are cut off there. The same bytes then serve as both step values.
    for (int step = 0; step < placement.steps && step < kUnitStepCount; ++step) steps[step] = 1;
    kit::setPresentSteps(unit, steps, steps);
    units.push_back(unit);
    HexCell* cell = hexAt(gameDatabase().hexMap, placement.column, placement.row);
    // The stack takes the unit's index, which is size() - 1 only after the push. A unit placed off
    // the map stays in the list but joins no stack.
    if (cell != nullptr) addUnitToHexStack(*cell, static_cast<int16_t>(units.size() - 1));
  }
}

// The size and play area are held in both the scenario and the battle records, and the two must
// agree. The end values lie one past the last hex: 0 and 8 cover columns 0 to 7.
void setMapSize(const SmallMapLayout& layout) {
  ScenarioInfo& scenario = activeScenario();
  scenario.mapColumns = static_cast<uint8_t>(layout.columns);
  scenario.mapRows = static_cast<uint8_t>(layout.rows);
  scenario.playFirstColumn = layout.playArea.firstColumn;
  scenario.playEndColumn = layout.playArea.endColumn;
  scenario.playFirstRow = layout.playArea.firstRow;
  scenario.playEndRow = layout.playArea.endRow;
  BattleInfo& battle = battleInfo();
  battle.mapColumns = static_cast<uint8_t>(layout.columns);
  battle.mapRows = static_cast<uint8_t>(layout.rows);
  battle.playArea[kPlayAreaEndColumn] = layout.playArea.endColumn;
  battle.playArea[kPlayAreaEndRow] = layout.playArea.endRow;
  battle.playArea[kPlayAreaFirstColumn] = layout.playArea.firstColumn;
  battle.playArea[kPlayAreaFirstRow] = layout.playArea.firstRow;
}

}  // namespace

void buildSmallMap(const SmallMapLayout& layout) {
  // Comes first because it rebuilds the scenario, rule tables included; run later, it would undo
  // the layout's own costs and units.
  kit::buildSmallScenario();
  GameDatabase& database = gameDatabase();
  database.units.clear();
  database.formations.clear();
  database.objectives.clear();
  database.supplySources.clear();
  database.reinforcements.clear();
  database.strongPoints.clear();
  database.bridges.clear();
  gameGlobals().formationAreas.clear();
  kit::buildEmptyMap(layout.columns, layout.rows);
  setMapSize(layout);
  fillTerrainAndControl(layout);
  for (const SmallMapHexside& side : layout.hexsides) addHexside(side);
  setTerrainCosts(layout.terrainCosts);
  placeUnits(layout.units);
  setGroundCondition(gameState(), layout.groundCondition);
  resizeMoveGrid(layout.columns, layout.rows);
  // As after loading a map: no search may reuse costs built for the last one.
  setMoveGridStale();
}

// stepHex moves the copied coordinates one hex in the direction, which gives the second end. That
// end names the same side as seen from there, hence the opposite direction. The caller adds the
// record to the data set.
BridgeRecord bridgeAcross(int column, int row, int direction) {
  int16_t acrossColumn = static_cast<int16_t>(column);
  int16_t acrossRow = static_cast<int16_t>(row);
  stepHex(acrossColumn, acrossRow, direction, 1, ScenarioRect{});
  BridgeRecord bridge;
  bridge.endColumn = static_cast<uint8_t>(column);
  bridge.endRow = static_cast<uint8_t>(row);
  bridge.hexside = static_cast<uint8_t>(direction);
  bridge.endColumn2 = static_cast<uint8_t>(acrossColumn);
  bridge.endRow2 = static_cast<uint8_t>(acrossRow);
  bridge.hexside2 = static_cast<uint8_t>(oppositeDirection(static_cast<HexDirection>(direction)));
  return bridge;
}

}  // namespace vostrel::test
