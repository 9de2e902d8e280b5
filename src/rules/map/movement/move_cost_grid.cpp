#include "rules/map/movement/move_cost_grid.h"

#include <algorithm>
#include <span>

#include "data/game_database.h"
#include "data/records/game_state.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/movement/grid_neighbours.h"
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
  bool bareSteps = false;  // whether a step over a bare hexside may be costed from the two hexes' weights
  int bareStepExtra = 0;   // what every such step adds to half the two hexes' weights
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
  rules.bareStepExtra = params.extraStepCost + params.offRoadPenalty;
  rules.bareSteps = !rules.roadsOnly && !rules.railOnly && rules.bareStepExtra >= 0;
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

// A hex as a step over a bare hexside sees it, packed in one word that the
// step reads with its neighbour's: twice its share of the step's cost (its
// terrain cost and penalty) and the flags that decide the step otherwise.
constexpr uint16_t kBareWeightMask = 0x3FF;
constexpr uint16_t kBareBarred = uint16_t{1} << 10;     // no step from off a lane enters it
constexpr uint16_t kBareIllegal = uint16_t{1} << 11;    // its terrain bars the mover: a bare step is blocked
constexpr uint16_t kBareWorkedOut = uint16_t{1} << 12;  // off the ground, too heavy, or a mover kept to roads
constexpr uint16_t kBareClosed = uint16_t{1} << 13;     // no step leaves it
constexpr uint16_t kBareFromLane = uint16_t{1} << 14;   // its steps follow its lane
constexpr int kMaxBareWeight = static_cast<int>(kBareWeightMask);

// Marks in the first pass's output a step that the second works out in full.
constexpr int8_t kWorkedOutStep = -128;

// What the slow steps read of a hex besides its code.
struct StepHexTraits {
  bool onLane = false;
  bool held = false;          // by the mover's side
  bool barredForAll = false;  // to every mover, from a lane or not
  int16_t penalty = 0;
};

// What lies past the rectangle's edge: no step enters it or leaves it.
constexpr StepHexTraits kOffRectTraits{.barredForAll = true};
constexpr uint16_t kOffRectCode = kBareBarred | kBareClosed;
// What a bare step adds to the weights' half. Any more than the stored
// ceiling would be cut to it anyway, and the sum then fits 16 bits.
uint16_t bareExtraOf(int extra) {
  return static_cast<uint16_t>(std::clamp(extra, 0, static_cast<int>(kMaxStoredStepCost)));
}

uint16_t bareCodeOf(const BuildRules& rules, const HexCell& cell, const StepHexTraits& traits) {
  const MoveSearchParams& params = rules.params;
  const bool barredOffLane = barredToMover(rules, traits.barredForAll, traits.held, false);
  const bool closed = (params.laneSearch != 0 && !traits.onLane) ||
                      (noGround(cell) && !traits.onLane && !roadHex(cell)) ||
                      barredToMover(rules, traits.barredForAll, traits.held, traits.onLane);
  const int flags = (barredOffLane ? kBareBarred : 0) | (closed ? kBareClosed : 0) |
                    (traits.onLane ? kBareFromLane : 0) | (hexTerrainLegal(rules, cell) ? 0 : kBareIllegal);
  const int weight = moveCostOf(rules, hexField(cell, kTerrain)) + traits.penalty;
  if (!rules.bareSteps || noGround(cell) || weight < 0 || weight > kMaxBareWeight) {
    return static_cast<uint16_t>(flags | kBareWorkedOut);
  }
  return static_cast<uint16_t>(flags | weight);
}

// Written in place: a struct built field by field and then copied whole
// would wait for each field's store to land.
void fillTraits(const BuildRules& rules, const HexCell& cell, StepHexTraits& traits) {
  traits.onLane = onLane(rules.params, cell);
  traits.held = heldBySide(cell, rules.params.side);
  traits.barredForAll = barredForEveryMover(rules, cell);
  traits.penalty = static_cast<int16_t>(penaltyOn(rules, cell));
}

// Every hexside bit a crossing reads: a side with none of them carries no
// road, river or cliff.
constexpr uint16_t kCrossingBits = kMinorRiver | kMajorRiver | kMinorRoadSide | kMajorRoadSide | kRailroadSide |
                                   kBridge | kBridgeBlown | kPontoon | kLesserRoadSide | kCliff;

// The step from a hex of code `from` over a hexside `side` into a hex of code
// `to`, when the two codes decide it: most steps cross a bare hexside between
// two hexes of ground, and cost half the two weights, as landStepCost works it
// out for them. Free of branches, so that a column's steps are costed side by
// side in vector registers.
int8_t bareStepOf(uint16_t from, uint16_t to, uint16_t side, uint16_t extra) {
  const auto both = static_cast<uint16_t>(from | to);
  const auto sum = static_cast<uint16_t>(((from & kBareWeightMask) + (to & kBareWeightMask)) / 2 + extra);
  const auto cost = static_cast<int8_t>(std::min<uint16_t>(sum, kMaxStoredStepCost));
  const bool workedOut = (side & kCrossingBits) != 0 || (both & kBareWorkedOut) != 0;
  const int8_t landStep = workedOut ? kWorkedOutStep : (both & kBareIllegal) != 0 ? int8_t{-1} : cost;
  const int8_t enteredStep = (to & kBareBarred) != 0 ? int8_t{-1} : landStep;
  const int8_t leftStep = (from & kBareFromLane) != 0 ? kWorkedOutStep : enteredStep;
  return (from & kBareClosed) != 0 ? int8_t{-1} : leftStep;
}

// The rectangle's hexes as the rebuild reads them, columns outer, framed all
// round by hexes no step enters or leaves (a column either side, a row above,
// and below rows enough to fill the first pass's vectors), so that a
// neighbour is found by adding an offset, never by testing the bounds. The hex codes
// and hexsides sit in arrays of their own for the first pass to read in
// vector registers. The buffers are kept between rebuilds so that a rebuild
// allocates nothing.
class StepRect {
public:
  StepRect(const BuildRules& rules, const ScenarioRect& rect)
      : rect_(rect), columnSteps_(columnStepsFor(rect)), rows_(columnSteps_ + 2), buffers_(buffers()) {
    const auto size = static_cast<size_t>((std::max(rect.endColumn - rect.firstColumn, 0) + 2) * rows_);
    buffers_.traits.assign(size, kOffRectTraits);
    buffers_.codes.assign(size, kOffRectCode);
    // Entries off the rectangle are read only beside a closed code, which
    // decides the step alone, so they keep whatever they held.
    for (std::vector<uint16_t>& sides : buffers_.sides) sides.resize(size);
    for (std::vector<int8_t>& steps : buffers_.steps) steps.resize(size);
    const HexMap& map = rules.database.hexMap;
    for (int col = rect.firstColumn; col < rect.endColumn; ++col) {
      const std::vector<HexCell>& column = map[static_cast<size_t>(col)];
      for (int row = rect.firstRow; row < rect.endRow; ++row) {
        const HexCell& cell = column[static_cast<size_t>(row)];
        const size_t index = indexOf(col, row);
        fillTraits(rules, cell, buffers_.traits[index]);
        buffers_.codes[index] = bareCodeOf(rules, cell, buffers_.traits[index]);
        for (size_t direction = 0; direction < kHexDirectionCount; ++direction) {
          buffers_.sides[direction][index] = cell.words[kHexsidesWord + direction];
        }
      }
    }
  }

  const ScenarioRect& rect() const { return rect_; }
  size_t indexOf(int col, int row) const {
    return static_cast<size_t>((col - rect_.firstColumn + 1) * rows_ + row - rect_.firstRow + 1);
  }
  const StepHexTraits& traitsAt(size_t index) const { return buffers_.traits[index]; }
  // What to add to a hex's index for its neighbour in `direction`.
  ptrdiff_t neighbourOffset(int col, size_t direction) const {
    return kColumnChange[direction] * rows_ + rowChangeOf(col, direction);
  }

  // The first pass: every step the two codes decide, one direction and one
  // column at a time; the rest marked kWorkedOutStep.
  void costBareSteps(uint16_t extra) {
    const uint16_t* codes = buffers_.codes.data();
    for (int col = rect_.firstColumn; col < rect_.endColumn; ++col) {
      const size_t first = indexOf(col, rect_.firstRow);
      const size_t end = first + static_cast<size_t>(columnSteps_);
      for (size_t direction = 0; direction < kHexDirectionCount; ++direction) {
        const uint16_t* toCodes = codes + neighbourOffset(col, direction);
        const uint16_t* sides = buffers_.sides[direction].data();
        int8_t* steps = buffers_.steps[direction].data();
        for (size_t index = first; index < end; ++index) {
          steps[index] = bareStepOf(codes[index], toCodes[index], sides[index], extra);
        }
      }
    }
  }
  // The first pass's output, a row of steps for each direction.
  std::array<const int8_t*, kHexDirectionCount> bareStepRows() const {
    std::array<const int8_t*, kHexDirectionCount> rows{};
    for (size_t direction = 0; direction < rows.size(); ++direction) rows[direction] = buffers_.steps[direction].data();
    return rows;
  }

private:
  struct Buffers {
    std::vector<StepHexTraits> traits;
    std::vector<uint16_t> codes;
    std::array<std::vector<uint16_t>, kHexDirectionCount> sides;
    std::array<std::vector<int8_t>, kHexDirectionCount> steps;
  };
  static Buffers& buffers() {
    static Buffers kept;
    return kept;
  }

  // The rows of a column the first pass costs: the rectangle's, and past
  // them frame rows enough to make a whole number of vector widths, so that
  // no column ends in a tail of single steps.
  static int columnStepsFor(const ScenarioRect& rect) {
    constexpr int kVectorSteps = 16;
    const int rows = std::max(rect.endRow - rect.firstRow, 0);
    return (rows + kVectorSteps - 1) / kVectorSteps * kVectorSteps;
  }

  ScenarioRect rect_;
  int columnSteps_;
  int rows_;  // of the buffer's columns: the steps costed and a frame row either end
  Buffers& buffers_;
};

// A step the codes left to be worked out: along a lane, or over a hexside
// that carries something, or touching a hex off the ground.
int workedOutStepCost(const BuildRules& rules, const StepRect& steps, int col, int row, size_t direction) {
  const size_t index = steps.indexOf(col, row);
  const StepHexTraits& fromTraits = steps.traitsAt(index);
  const StepHexTraits& toTraits = steps.traitsAt(index + static_cast<size_t>(steps.neighbourOffset(col, direction)));
  if (fromTraits.onLane) {
    if (toTraits.barredForAll || !toTraits.onLane) return kBlockedStep;
    return rules.params.laneSearch != 0 ? 1 : 0;
  }
  const HexMap& map = rules.database.hexMap;
  const HexCell& from = map[static_cast<size_t>(col)][static_cast<size_t>(row)];
  const HexCell& to =
      map[static_cast<size_t>(col + kColumnChange[direction])][static_cast<size_t>(row + rowChangeOf(col, direction))];
  const int freeLevel = fromTraits.held && toTraits.held ? rules.params.freeRoadLevel : 0;
  return landStepCost(rules, from, to, static_cast<int>(direction), freeLevel, fromTraits.penalty + toTraits.penalty);
}

// The second pass, for one column: each hex's six steps into its cell, those
// the first pass left worked out in full. The rows are held locally: a store
// through a byte may alias anything the compiler would otherwise read again.
void storeColumnSteps(const BuildRules& rules, const StepRect& steps, int col, std::vector<MoveCostCell>& column) {
  const std::array<const int8_t*, kHexDirectionCount> bareSteps = steps.bareStepRows();
  const ScenarioRect& rect = steps.rect();
  for (int row = rect.firstRow; row < rect.endRow; ++row) {
    const size_t index = steps.indexOf(col, row);
    MoveCostCell& cell = column[static_cast<size_t>(row)];
    for (size_t direction = 0; direction < kHexDirectionCount; ++direction) {
      const int8_t bare = bareSteps[direction][index];
      cell.stepCost[direction] =
          bare == kWorkedOutStep ? storedStepCost(workedOutStepCost(rules, steps, col, row, direction)) : bare;
    }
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
    StepRect steps(rules, rect);
    steps.costBareSteps(bareExtraOf(rules.bareStepExtra));
    for (int col = rect.firstColumn; col < rect.endColumn; ++col) {
      storeColumnSteps(rules, steps, col, grid[static_cast<size_t>(col)]);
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
