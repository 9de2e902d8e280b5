#include "ai/assets/placements/mines_and_strong_points.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "ai/assets/hex_road_class.h"
#include "ai/moves/move_hex_terms.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"
#include "data/records/ai/ai_operation_record.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/placements/asset_rolls.h"
#include "rules/placements/placement_orders.h"
#include "rules/placements/placement_targets.h"
#include "rules/records/order_bodies.h"

namespace vostrel {

namespace {

constexpr int kMineBaseValue = 100;
constexpr int kMineUnderNavalGuns = -20;

// A hex's own terms: where it closes a road and how near the enemy it lies.
struct MineHexTerms {
  int majorRoad = 0;
  int minorRoad = 0;
  int lesserRoad = 0;
  int railway = 0;
  // Enemy distances with the value each adds to a hex no farther away;
  // every one reached counts.
  std::array<int, 4> nearLimits{};
  std::array<int, 4> nearValues{};
  // What the hex's own area flags bring (strong points only).
  int key = 0;
  std::array<int, 3> classValues{};
  int objective = 0;
  int priority = 0;
  int hqPark = 0;
  int eitherRoad = 0;  // a major or minor road
};

// What each neighbour inside the operation areas, no farther from the
// enemy, adds for what the area makes of it.
struct MineNeighbourTerms {
  int key = 0;
  std::array<int, 3> classValues{};
  int objective = 0;
  int priority = 0;
  int hqPark = 0;
  int majorRoad = 0;
  int eitherRoad = 0;  // a major or minor road
};

// A minefield wants to close the best road close to the enemy.
constexpr MineHexTerms kMinefieldHex{.majorRoad = 8,
                                     .minorRoad = 4,
                                     .lesserRoad = 2,
                                     .railway = 1,
                                     .nearLimits = {2, 4, 6, 8},
                                     .nearValues = {50, 25, 3, 3}};
constexpr MineNeighbourTerms kMinefieldNeighbour{
    .key = 3, .classValues = {3, 1, 1}, .objective = 3, .priority = 13, .hqPark = 5, .majorRoad = 1};

// A strong point wants the area's key hexes, objectives and roads.
constexpr MineHexTerms kStrongPointHex{.nearLimits = {2, 7},
                                       .nearValues = {5, 3},
                                       .key = 10,
                                       .classValues = {8, 6, 4},
                                       .objective = 3,
                                       .priority = 8,
                                       .hqPark = 5,
                                       .eitherRoad = 2};
constexpr MineNeighbourTerms kStrongPointNeighbour{
    .key = 5, .classValues = {3, 0, 0}, .objective = 3, .priority = 5, .eitherRoad = 1};

struct MinePlacementKind {
  int16_t kind = 0;
  bool areaOnly = false;  // candidates must lie in a marked operation area
  MineHexTerms hex;
  MineNeighbourTerms neighbour;
};

constexpr MinePlacementKind kMinefieldPlacement{kAssetMinefield, false, kMinefieldHex, kMinefieldNeighbour};
constexpr MinePlacementKind kStrongPointPlacement{kAssetStrongPoint, true, kStrongPointHex, kStrongPointNeighbour};

bool mineHasMajorOrMinorRoad(const HexCell& cell) {
  return hexField(cell, kMajorRoad) != 0 || hexField(cell, kMinorRoad) != 0;
}

int mineClassValue(const std::array<int, 3>& values, uint16_t flags) {
  const int hexClass = flags & kHexClassMask;
  return hexClass == 0 ? 0 : values[static_cast<size_t>(hexClass - 1)];
}

// The area terms that a hex's own flags or a neighbour's flags bring.
template <typename Terms>
int mineAreaTerms(const Terms& terms, const HexCell& cell) {
  const uint16_t flags = areaFlagsOf(cell);
  int value = mineClassValue(terms.classValues, flags);
  if ((flags & kKeyDefensiveHex) != 0) value += terms.key;
  if ((flags & kHqPark) != 0) value += terms.hqPark;
  if (hexField(cell, kPlaceMarker) != 0) value += terms.objective;
  if (hexField(cell, kPlaceNamePriority) != 0) value += terms.priority;
  return value;
}

int mineHexValue(const MineHexTerms& terms, const HexCell& cell) {
  // Only a hex without a lesser road counts its railway.
  int value = hexRoadBonus(cell, terms.majorRoad, terms.minorRoad,
                           hexField(cell, kLesserRoad) != 0 ? terms.lesserRoad : terms.railway);
  if (mineHasMajorOrMinorRoad(cell)) value += terms.eitherRoad;
  const int enemyDistance = hexEnemyDistance(cell);
  for (size_t limit = 0; limit < terms.nearLimits.size(); ++limit) {
    if (enemyDistance <= terms.nearLimits[limit]) value += terms.nearValues[limit];
  }
  return value + mineAreaTerms(terms, cell);
}

int mineNeighbourValue(const MineNeighbourTerms& terms, int column, int row, int enemyDistance) {
  NeighbourList neighbours;
  listNeighbourHexes(column, row, neighbours);
  int value = 0;
  for (const NeighbourHex& neighbour : neighbours) {
    const HexCell* cell = hexAt(gameDatabase().hexMap, neighbour.column, neighbour.row);
    if (cell == nullptr || !isOperationAreaHex(*cell) || !hasTerrainAndSide(*cell) ||
        hexEnemyDistance(*cell) > enemyDistance) {
      continue;
    }
    value += mineAreaTerms(terms, *cell);
    if (hexField(*cell, kMajorRoad) != 0) value += terms.majorRoad;
    if (mineHasMajorOrMinorRoad(*cell)) value += terms.eitherRoad;
  }
  return value;
}

int32_t minePlacementValue(const MinePlacementKind& placement, int column, int row, const HexCell& cell) {
  int32_t value = kMineBaseValue + mineHexValue(placement.hex, cell) +
                  mineNeighbourValue(placement.neighbour, column, row, hexEnemyDistance(cell));
  if (isClearOfNavalGuns(static_cast<int16_t>(column), static_cast<int16_t>(row)) == 0) value += kMineUnderNavalGuns;
  return value;
}

int32_t minePlacementValue(const MinePlacementKind& placement, int column, int row) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell == nullptr) return 0;
  return minePlacementValue(placement, column, row, *cell);
}

// Places the kind's slots 0 .. count - 1 in turn on the best hex left for
// each; the first slot without a hex ends the kind.
void placeMineKind(const MinePlacementKind& placement, int count, int16_t country) {
  for (int slot = 0; slot < std::min(count, kAssetSlots); ++slot) {
    markPlacementTargets(placement.kind, true);
    int32_t best = 0;
    int bestColumn = 0;
    int bestRow = 0;
    forEachPlayAreaHex([&](int column, int row, const HexCell& cell) {
      if (hexField(cell, kValidTargetMark) == 0) return;
      if (placement.areaOnly && !isOperationAreaHex(cell)) return;
      const int32_t value = minePlacementValue(placement, column, row, cell);
      if (value <= best) return;
      best = value;
      bestColumn = column;
      bestRow = row;
    });
    if (bestColumn == 0 || bestRow == 0) return;
    executePlacement(PlacementOrderBody{static_cast<int16_t>(bestColumn), static_cast<int16_t>(bestRow),
                                        static_cast<int16_t>(slot), placement.kind, country},
                     false, false);
  }
}

int mineAllowanceThisTurn(const CountryRecord& country) {
  return countryTurnEntry(country, gameState().turn, kTurnEntryMinefields);
}

}  // namespace

int32_t minefieldHexValue(int column, int row) { return minePlacementValue(kMinefieldPlacement, column, row); }

int32_t strongPointHexValue(int column, int row) { return minePlacementValue(kStrongPointPlacement, column, row); }

int16_t isClearOfNavalGuns(int16_t column, int16_t row) {
  const int16_t side = gameState().sideToMove;
  for (const UnitRecord& unit : gameDatabase().units) {
    if (unit.column == 0 || unit.row == 0 || unit.withdrawn != 0 || unit.arrivalTurn != 0) continue;
    if (unit.side == side || unit.unitType != kUnitTypeArtillery || unit.onNavalLane == 0) continue;
    if (hexDistance(unit.column, unit.row, column, row) <= unit.artilleryRange) return 0;
  }
  return 1;
}

void allocateMineAndSPs() {
  const int16_t country = aiPhaseState().actingCountry;
  const CountryRecord* record = countryRecord(country);
  if (record == nullptr) return;
  const int minefields = mineAllowanceThisTurn(*record);
  const int strongPoints = countStrongPointsOfKind(country, gameState().turn);
  if (minefields == 0 && strongPoints == 0) return;
  gameState().currentCountry = country;
  placeMineKind(kMinefieldPlacement, minefields, country);
  placeMineKind(kStrongPointPlacement, strongPoints, country);
}

}  // namespace vostrel
