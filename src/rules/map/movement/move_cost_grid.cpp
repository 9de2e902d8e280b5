#include "rules/map/movement/move_cost_grid.h"

#include <algorithm>
#include <span>

#include "data/game_database.h"
#include "data/records/game_state.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/units/orders/unit_transport.h"

namespace vostrel {

namespace {

constexpr int kBlockedStep = -1;
constexpr uint16_t kUnreducedPenalty = 99;
constexpr int16_t kRoadsOnlyPenalty = 7;
constexpr int16_t kRoadOptionRoads = 1;
constexpr int16_t kRoadOptionRoadsOrRail = 2;

// Road classes in the order their costs are tried; a free-road level n covers the first n.
struct RoadClass {
  HexField hexFlag;
  uint16_t sideBit;
  uint8_t terrainType;
};
constexpr int kRoadClassCount = 4;
constexpr int kLesserRoadClass = 2;
constexpr std::array<RoadClass, kRoadClassCount> kRoadClasses{{{kMajorRoad, kMajorRoadSide, kTerrainMajorRoad},
                                                               {kMinorRoad, kMinorRoadSide, kTerrainMinorRoad},
                                                               {kLesserRoad, kLesserRoadSide, kTerrainLesserRoad},
                                                               {kRailroad, kRailroadSide, kTerrainRailway}}};

// What every step of one rebuild shares. The terrain tables are read once
// for the mover and the ground: a big map's rebuild asks them millions of times.
struct BuildRules {
  const MoveSearchParams& params;
  const GameDatabase& database;
  int moveType = 0;
  bool goodGround = true;
  int16_t enemySide = 2;
  bool excludeMarked = false;
  bool roadsOnly = false;
  bool railOnly = false;
  bool roadsOrRail = false;
  bool ownOnly = false;
  std::array<int, kTerrainTypeCount> moveCost{};        // for the ground in force
  std::array<bool, kTerrainTypeCount> moveIllegal{};    // for the ground in force
  std::array<bool, kTerrainTypeCount> hexTerrainLegal{};  // hex terrains have one legality row for both grounds
};

BuildRules deriveBuildRules(const MoveSearchParams& params) {
  const int ground = params.groundOverride != -1 ? params.groundOverride : groundCondition(gameState());
  BuildRules rules{.params = params, .database = gameDatabase()};
  rules.moveType = params.moveType;
  rules.goodGround = ground == kConditionGood;
  rules.enemySide = params.side == 2 ? 1 : 2;
  rules.excludeMarked =
      (params.searchFlags & kSearchExcludeMarked) != 0 && (params.searchFlags & kSearchSupplyPass) == 0;
  rules.roadsOnly = params.offRoadPenalty == kRoadsOnlyPenalty || params.roadOption == kRoadOptionRoads ||
                    params.transportMode == kTransportByTrucks;
  rules.railOnly = params.transportMode == kTransportByTrains;
  rules.roadsOrRail = params.roadOption == kRoadOptionRoadsOrRail;
  rules.ownOnly = params.transportMode == kTransportByTrucks || params.transportMode == kTransportByTrains ||
                  params.ownHexesOnly != 0;
  const auto moveType = static_cast<size_t>(rules.moveType);
  for (size_t type = 0; type < rules.database.terrainTypes.size(); ++type) {
    const TerrainTypeRecord& terrain = rules.database.terrainTypes[type];
    rules.moveCost[type] = rules.goodGround ? terrain.moveCostGood[moveType] : terrain.moveCostBad[moveType];
    rules.moveIllegal[type] =
        (rules.goodGround ? terrain.moveIllegalGood[moveType] : terrain.moveIllegalBad[moveType]) != 0;
    rules.hexTerrainLegal[type] = terrain.moveIllegalGood[moveType] == 0;
  }
  return rules;
}

int moveCostOf(const BuildRules& rules, int terrainType) { return rules.moveCost[static_cast<size_t>(terrainType)]; }

bool moveIllegalOf(const BuildRules& rules, int terrainType) {
  return rules.moveIllegal[static_cast<size_t>(terrainType)];
}

bool hexTerrainLegal(const BuildRules& rules, const HexCell& cell) {
  return rules.hexTerrainLegal[hexField(cell, kTerrain)];
}

bool noGround(const HexCell& cell) { return hexField(cell, kTerrain) == 0 || hexField(cell, kControl) == kControlNone; }

bool roadHex(const HexCell& cell) {
  return hexField(cell, kMinorRoad) != 0 || hexField(cell, kMajorRoad) != 0 || hexField(cell, kRailroad) != 0;
}

bool anyRoadFlag(const HexCell& cell) { return hexField(cell, kLesserRoad) != 0 || roadHex(cell); }

bool anyRoadOfTruckClass(const HexCell& cell) {
  return hexField(cell, kMinorRoad) != 0 || hexField(cell, kMajorRoad) != 0 || hexField(cell, kLesserRoad) != 0;
}

bool onLane(const MoveSearchParams& params, const HexCell& cell) {
  return params.laneLayer != 0 && hexField(cell, laneFlagField(params.laneLayer)) != 0;
}

bool heldBySide(const HexCell& cell, int16_t side) { return hexField(cell, kControl) == side; }

bool enemyUnitOnTop(const BuildRules& rules, const HexCell& cell) {
  const UnitRecord* unit = recordAt(rules.database.units, topUnit(cell));
  return unit != nullptr && unit->side == rules.enemySide;
}

bool enemyStrongPoint(const BuildRules& rules, const HexCell& cell) {
  const StrongPointRecord* point = recordAt(rules.database.strongPoints, strongPoint(cell));
  return point != nullptr && point->side == rules.enemySide;
}

// The rules that keep every mover both from leaving and from entering a hex.
bool barredForEveryMover(const BuildRules& rules, const HexCell& cell) {
  const MoveSearchParams& params = rules.params;
  if (rules.excludeMarked && hexField(cell, kRouteExcluded) != 0) return true;
  if (params.areaRestriction != -1 && hexField(cell, kOutsideAreaMark) != 0 && hexField(cell, kAreaTerrainMark) == 0) {
    return true;
  }
  if (params.enemyUnitsBlock != 0 && enemyUnitOnTop(rules, cell)) return true;
  if (enemyStrongPoint(rules, cell)) return true;
  if (rules.roadsOnly && !anyRoadOfTruckClass(cell)) return true;
  if (rules.railOnly && hexField(cell, kRailroad) == 0) return true;
  return rules.roadsOrRail && !anyRoadFlag(cell);
}

// Others' hexes are barred to a mover kept to its own, unless it moves from a lane.
bool barredToMover(const BuildRules& rules, bool barredForEveryone, bool held, bool moverOnLane) {
  return barredForEveryone || (rules.ownOnly && !moverOnLane && !held);
}

// The enemy's penalty value on the hex, less the forgiven tenths.
int penaltyOn(const BuildRules& rules, const HexCell& cell) {
  const int value = hexField(cell, rules.enemySide == 2 ? kPenaltyValueS2 : kPenaltyValueS1);
  const int scale = rules.params.penaltyScale;
  if (scale == 0 || value == kUnreducedPenalty) return value;
  return std::max(0, value - value * scale / 10);
}

bool freeRoadCovers(int freeLevel, int roadClass) { return freeLevel >= 1 && freeLevel <= 4 && roadClass < freeLevel; }

// What the hexside between A and B carries for the step.
struct Crossing {
  std::array<bool, kRoadClassCount> road{};
  bool minorRiver = false;
  bool majorRiver = false;
  bool cliff = false;
  bool blocked = false;

  bool anyRoad() const { return std::ranges::any_of(road, [](bool set) { return set; }); }
  bool anyRiverOrCliff() const { return minorRiver || majorRiver || cliff; }
};

Crossing crossingOf(const BuildRules& rules, const HexCell& from, const HexCell& to, int direction) {
  const uint16_t side = from.words[kHexsidesWord + direction];
  const uint16_t backSide = to.words[kHexsidesWord + oppositeDirection(static_cast<HexDirection>(direction))];
  Crossing crossing;
  bool cliffBlock = false;
  bool riverBlock = false;
  if ((side & kCliff) != 0) {
    crossing.cliff = true;
    cliffBlock = moveIllegalOf(rules, kTerrainCliffSide);
  }
  const bool intactBridge = (side & kBridge) != 0 && (side & kBridgeBlown) == 0;
  if (!intactBridge && (side & kPontoon) == 0) {
    if ((side & kMinorRiver) != 0) {
      crossing.minorRiver = true;
      riverBlock = moveIllegalOf(rules, kTerrainMinorRiver);
    } else if ((side & kMajorRiver) != 0) {
      crossing.majorRiver = true;
      riverBlock = moveIllegalOf(rules, kTerrainMajorRiver);
    }
  }
  if ((side & kBridgeBlown) == 0) {
    for (int index = 0; index < kRoadClassCount; ++index) {
      const RoadClass& road = kRoadClasses[index];
      const bool connected = hexField(from, road.hexFlag) != 0 && (side & road.sideBit) != 0 &&
                             hexField(to, road.hexFlag) != 0 && (backSide & road.sideBit) != 0;
      if (!connected) continue;
      crossing.road[index] = true;
      crossing.minorRiver = crossing.majorRiver = crossing.cliff = false;
      riverBlock = cliffBlock = false;
    }
  }
  crossing.blocked = riverBlock || cliffBlock;
  return crossing;
}

// The cheapest crossing type present, for the ground in force.
int crossingCost(const BuildRules& rules, const Crossing& crossing) {
  int cost = kUnlimitedCost;
  if (crossing.minorRiver) cost = std::min(cost, moveCostOf(rules, kTerrainMinorRiver));
  if (crossing.majorRiver) cost = std::min(cost, moveCostOf(rules, kTerrainMajorRiver));
  if (crossing.cliff) cost = std::min(cost, moveCostOf(rules, kTerrainCliffSide));
  return cost;
}

// A step that touches a hex off the map's ground: only along a road into a road hex, at the plain road cost.
int edgeStepCost(const BuildRules& rules, const Crossing& crossing, const HexCell& to, int freeLevel) {
  if (!roadHex(to) || !crossing.anyRoad()) return kBlockedStep;
  int roadCost = kUnlimitedCost;
  for (int index = 0; index < kRoadClassCount; ++index) {
    if (!crossing.road[index]) continue;
    const int plainCost = moveCostOf(rules, kRoadClasses[index].terrainType);
    roadCost = freeRoadCovers(freeLevel, index) ? 0 : std::min(roadCost, plainCost);
  }
  if (rules.moveType == kMoveTypeSupply) return 0;
  return roadCost != 0 && roadCost != kUnlimitedCost ? roadCost : kBlockedStep;
}

int landStepCost(const BuildRules& rules, const HexCell& from, const HexCell& to, int direction, int freeLevel,
                 int penalty) {
  const Crossing crossing = crossingOf(rules, from, to, direction);
  if (crossing.blocked) return kBlockedStep;
  if (noGround(from) || noGround(to)) return edgeStepCost(rules, crossing, to, freeLevel);
  if ((rules.roadsOnly || rules.railOnly) && crossing.anyRiverOrCliff()) return kBlockedStep;

  int roadCost = kUnlimitedCost;
  for (int index = 0; index < kRoadClassCount; ++index) {
    if (!crossing.road[index]) continue;
    if (freeRoadCovers(freeLevel, index)) {
      roadCost = 0;
      continue;
    }
    const int doubled = 2 * moveCostOf(rules, kRoadClasses[index].terrainType);
    if (doubled != 0 || rules.moveType == kMoveTypeSupply) roadCost = std::min(roadCost, doubled);
  }
  const bool truckRoad = crossing.road[0] || crossing.road[1] || crossing.road[kLesserRoadClass];
  if (rules.roadsOnly && !truckRoad) return kBlockedStep;

  int terrainCost = kUnlimitedCost;
  if (roadCost == kUnlimitedCost) {
    if (!hexTerrainLegal(rules, from) || !hexTerrainLegal(rules, to)) return kBlockedStep;
    terrainCost = moveCostOf(rules, hexField(from, kTerrain)) + moveCostOf(rules, hexField(to, kTerrain));
  }
  int cost = (std::min(terrainCost, roadCost) + penalty) / 2 + rules.params.extraStepCost;
  if (!crossing.anyRoad()) {
    cost += rules.params.offRoadPenalty;
    if (crossing.anyRiverOrCliff()) cost += crossingCost(rules, crossing);
  }
  if (rules.roadsOnly) {
    const int roadClass = crossing.road[0] ? 0 : crossing.road[1] ? 1 : kLesserRoadClass;
    const int classCost = moveCostOf(rules, kRoadClasses[roadClass].terrainType);
    if (classCost == 0 && rules.moveType != kMoveTypeSupply) return kBlockedStep;
    return std::min(cost, (penalty + 2 * classCost) / 2);
  }
  if (rules.railOnly) {
    const int railCost = moveCostOf(rules, kTerrainRailway);
    if (railCost == 0) return kBlockedStep;
    return std::min(cost, (penalty + 2 * railCost) / 2);
  }
  return cost;
}

int8_t storedStepCost(int cost) {
  if (cost == kBlockedStep) return -1;
  return static_cast<int8_t>(std::min(cost, static_cast<int>(kMaxStoredStepCost)));
}

// What the rebuild reads of one hex, found once instead of once for the hex
// and once for each of its six neighbours.
struct StepHexTraits {
  bool onLane = false;
  bool held = false;          // by the mover's side
  bool barredForAll = false;  // to every mover, from a lane or not
  bool closed = false;        // no step leaves it
  bool ground = false;        // terrain and a side, or no one's
  bool terrainLegal = false;
  int16_t penalty = 0;
  int16_t terrainCost = 0;
};

StepHexTraits traitsOf(const BuildRules& rules, const HexCell& cell) {
  const MoveSearchParams& params = rules.params;
  StepHexTraits traits;
  traits.onLane = onLane(params, cell);
  traits.held = heldBySide(cell, params.side);
  traits.barredForAll = barredForEveryMover(rules, cell);
  traits.closed = (params.laneSearch != 0 && !traits.onLane) ||
                  (noGround(cell) && !traits.onLane && !roadHex(cell)) ||
                  barredToMover(rules, traits.barredForAll, traits.held, traits.onLane);
  traits.penalty = static_cast<int16_t>(penaltyOn(rules, cell));
  traits.ground = !noGround(cell);
  traits.terrainLegal = hexTerrainLegal(rules, cell);
  traits.terrainCost = static_cast<int16_t>(moveCostOf(rules, hexField(cell, kTerrain)));
  return traits;
}

// The traits of every hex of the rectangle, columns outer, in a buffer kept
// between rebuilds so that a rebuild allocates nothing.
class StepRectTraits {
public:
  StepRectTraits(const BuildRules& rules, const ScenarioRect& rect)
      : rect_(rect), rows_(std::max(rect.endRow - rect.firstRow, 0)) {
    const int columns = std::max(rect.endColumn - rect.firstColumn, 0);
    buffer().resize(static_cast<size_t>(columns * rows_));
    const HexMap& map = rules.database.hexMap;
    for (int col = rect.firstColumn; col < rect.endColumn; ++col) {
      for (int row = rect.firstRow; row < rect.endRow; ++row) {
        buffer()[index(col, row)] = traitsOf(rules, map[static_cast<size_t>(col)][static_cast<size_t>(row)]);
      }
    }
  }
  const StepHexTraits& at(int col, int row) const { return buffer()[index(col, row)]; }

private:
  static std::vector<StepHexTraits>& buffer() {
    static std::vector<StepHexTraits> traits;
    return traits;
  }
  size_t index(int col, int row) const {
    return static_cast<size_t>((col - rect_.firstColumn) * rows_ + row - rect_.firstRow);
  }

  ScenarioRect rect_;
  int rows_;
};

// Every hexside bit a crossing reads: a side with none of them carries no
// road, river or cliff.
constexpr uint16_t kCrossingBits = kMinorRiver | kMajorRiver | kMinorRoadSide | kMajorRoadSide | kRailroadSide |
                                   kBridge | kBridgeBlown | kPontoon | kLesserRoadSide | kCliff;

// Most steps cross a bare hexside between two hexes of ground: half the two
// hexes' terrain costs and penalties, as landStepCost works it out for them.
bool isBareStep(const BuildRules& rules, const StepHexTraits& from, const StepHexTraits& to, uint16_t side) {
  return (side & kCrossingBits) == 0 && from.ground && to.ground && !rules.roadsOnly && !rules.railOnly;
}

int bareStepCost(const BuildRules& rules, const StepHexTraits& from, const StepHexTraits& to) {
  if (!from.terrainLegal || !to.terrainLegal) return kBlockedStep;
  return (from.terrainCost + to.terrainCost + from.penalty + to.penalty) / 2 + rules.params.extraStepCost +
         rules.params.offRoadPenalty;
}

void buildHexSteps(const BuildRules& rules, const StepRectTraits& traits, const ScenarioRect& rect, int col, int row,
                   MoveCostCell& cell) {
  const MoveSearchParams& params = rules.params;
  const StepHexTraits& fromTraits = traits.at(col, row);
  if (fromTraits.closed) return;
  const HexMap& map = rules.database.hexMap;
  const HexCell& from = map[static_cast<size_t>(col)][static_cast<size_t>(row)];
  const int freeFrom = fromTraits.held ? params.freeRoadLevel : 0;
  NeighbourList neighbours;
  listNeighbourHexes(col, row, neighbours, rect);
  for (int direction = 0; direction < kHexDirectionCount; ++direction) {
    const NeighbourHex& next = neighbours[static_cast<size_t>(direction)];
    if (next.column < 0) continue;
    const StepHexTraits& toTraits = traits.at(next.column, next.row);
    if (barredToMover(rules, toTraits.barredForAll, toTraits.held, fromTraits.onLane)) continue;
    const HexCell& to = map[static_cast<size_t>(next.column)][static_cast<size_t>(next.row)];
    int cost = kBlockedStep;
    if (fromTraits.onLane) {
      if (hexField(to, laneFlagField(params.laneLayer)) != 0) cost = params.laneSearch != 0 ? 1 : 0;
    } else if (isBareStep(rules, fromTraits, toTraits, from.words[kHexsidesWord + direction])) {
      cost = bareStepCost(rules, fromTraits, toTraits);
    } else {
      const int freeLevel = toTraits.held ? freeFrom : 0;
      cost = landStepCost(rules, from, to, direction, freeLevel, fromTraits.penalty + toTraits.penalty);
    }
    cell.stepCost[static_cast<size_t>(direction)] = storedStepCost(cost);
  }
}

size_t innerSize(const auto& columns) { return columns.empty() ? 0 : columns.front().size(); }

}  // namespace

MoveSearchParams& moveSearchParams() {
  static MoveSearchParams params;
  return params;
}

MoveSearchKey currentMoveSearchKey(const MoveSearchParams& params) {
  return MoveSearchKey{.side = params.side,
                       .penaltyScale = params.penaltyScale,
                       .offRoadPenalty = params.offRoadPenalty,
                       .moveType = params.moveType,
                       .transportMode = params.transportMode,
                       .ownHexesOnly = params.ownHexesOnly,
                       .laneLayer = params.laneLayer,
                       .areaRestriction = params.areaRestriction};
}

ScenarioRect moveSearchRect() {
  const HexMap& map = gameDatabase().hexMap;
  const MovementCostGrid& grid = movementCostGrid();
  ScenarioRect rect = playRect(activeScenario());
  rect.endColumn = static_cast<uint8_t>(std::min({static_cast<size_t>(rect.endColumn), map.size(), grid.size()}));
  rect.endRow = static_cast<uint8_t>(std::min({static_cast<size_t>(rect.endRow), innerSize(map), innerSize(grid)}));
  return rect;
}

void setMoveSearchStart(int16_t startCol, int16_t startRow, int16_t moveType, int16_t side, int16_t laneLayer,
                        int16_t maxStepCost, int16_t startOffset, int16_t transportMode, int16_t ownHexesOnly,
                        int16_t penaltyScale, int16_t offRoadPenalty) {
  MoveSearchParams& params = moveSearchParams();
  params.startCol = startCol;
  params.startRow = startRow;
  params.moveType = moveType;
  params.side = side;
  params.laneLayer = laneLayer;
  params.maxStepCost = maxStepCost;
  params.startOffset = startOffset;
  params.transportMode = transportMode;
  params.ownHexesOnly = ownHexesOnly;
  params.penaltyScale = penaltyScale;
  params.offRoadPenalty = transportMode == 0 ? offRoadPenalty : 0;
  params.roadOption = 0;
  params.freeRoadLevel = 0;
  params.extraStepCost = 0;
}

void setMoveSearchLimits(int16_t allowance) { moveSearchParams().allowance = allowance; }

void setMoveSearchFlags(int16_t mask, bool on) {
  int16_t& flags = moveSearchParams().searchFlags;
  flags = static_cast<int16_t>(on ? flags | mask : flags & ~mask);
}

void setMoveGridStale() { moveSearchParams().gridStale = 1; }

void resetMoveSearch() {
  MoveSearchParams& params = moveSearchParams();
  params.lastKey = MoveSearchKey{};
  params.lastStartCol = -1;
  params.lastStartRow = -1;
  params.lastMaxStepCost = kUnlimitedCost;
  params.extraStepCost = 0;
}

void buildMoveCostGrid() {
  MoveSearchParams& params = moveSearchParams();
  MovementCostGrid& grid = movementCostGrid();
  for (std::vector<MoveCostCell>& column : grid) {
    for (MoveCostCell& cell : column) cell.stepCost.fill(-1);
  }
  if (params.moveType >= 0 && params.moveType < kTerrainMoveClasses) {
    const BuildRules rules = deriveBuildRules(params);
    const ScenarioRect rect = moveSearchRect();
    const StepRectTraits traits(rules, rect);
    for (int col = rect.firstColumn; col < rect.endColumn; ++col) {
      for (int row = rect.firstRow; row < rect.endRow; ++row) {
        buildHexSteps(rules, traits, rect, col, row, grid[static_cast<size_t>(col)][static_cast<size_t>(row)]);
      }
    }
  }
  params.gridBuilt = 1;
  params.enemyUnitsBlock = 0;
}

uint8_t directionCostAt(int col, int row, int direction) {
  const MovementCostGrid& grid = movementCostGrid();
  if (col < 0 || static_cast<size_t>(col) >= grid.size() || direction < 0 || direction >= kHexDirectionCount) {
    return kNoStepCost;
  }
  const std::vector<MoveCostCell>& column = grid[static_cast<size_t>(col)];
  if (row < 0 || static_cast<size_t>(row) >= column.size()) return kNoStepCost;
  return static_cast<uint8_t>(column[static_cast<size_t>(row)].stepCost[static_cast<size_t>(direction)]);
}

int16_t canMoveTypeEnterHex(int unit, int col, int row) {
  GameDatabase& database = gameDatabase();
  const UnitRecord* record = recordAt(database.units, unit);
  if (record == nullptr || record->moveClass >= kTerrainMoveClasses) return 0;
  if (col == 0 && row == 0) {
    col = record->column;
    row = record->row;
  }
  const HexCell* cell = hexAt(database.hexMap, col, row);
  if (cell == nullptr) return 0;
  if (record->offRoadPenalty == kRoadsOnlyPenalty && !anyRoadOfTruckClass(*cell)) return 0;
  const bool good = groundCondition(gameState()) == kConditionGood;
  const auto costOf = [&](int type) {
    const TerrainTypeRecord& terrain = database.terrainTypes[static_cast<size_t>(type)];
    return good ? terrain.moveCostGood[record->moveClass] : terrain.moveCostBad[record->moveClass];
  };
  if ((hexField(*cell, kMajorRoad) != 0 && costOf(kTerrainMajorRoad) != 0) ||
      (hexField(*cell, kMinorRoad) != 0 && costOf(kTerrainMinorRoad) != 0) ||
      (hexField(*cell, kRailroad) != 0 && costOf(kTerrainRailway) != 0)) {
    return 1;
  }
  return costOf(hexField(*cell, kTerrain)) != 0 ? 1 : 0;
}

namespace {

constexpr std::array<int, 6> kAllDirections{0, 1, 2, 3, 4, 5};
constexpr std::array<int, 3> kUpperDirections{5, 0, 1};
constexpr std::array<int, 3> kLowerDirections{4, 3, 2};

std::string describeStepCosts(const MoveCostCell& cell, std::span<const int> directions) {
  std::string text;
  int sum = 0;
  for (const int direction : directions) {
    const int8_t cost = cell.stepCost[static_cast<size_t>(direction)];
    sum += cost;
    text += cost == -1 ? std::string("- ") : std::to_string(cost) + " ";
  }
  return sum == 0 ? std::string("-") : text;
}

}  // namespace

std::string describeMoveCell(int col, int row, int kind) {
  const MovementCostGrid& grid = movementCostGrid();
  if (col < 0 || static_cast<size_t>(col) >= grid.size()) return {};
  const std::vector<MoveCostCell>& column = grid[static_cast<size_t>(col)];
  if (row < 0 || static_cast<size_t>(row) >= column.size()) return {};
  const MoveCostCell& cell = column[static_cast<size_t>(row)];
  switch (kind) {
    case 0: return describeStepCosts(cell, kAllDirections);
    case 1: return describeStepCosts(cell, kUpperDirections);
    case 2: return describeStepCosts(cell, kLowerDirections);
    case 3:
      return cell.reachCost < kStartReachCost ? std::string("-") : std::to_string(cell.reachCost - kStartReachCost);
    default: return {};
  }
}

}  // namespace vostrel
