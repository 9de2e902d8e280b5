/*
 * Adds a strip of columns for movement classes 1 to 5 to a hex's terrain page, each with the cost
 * of entering and, where a road is cheaper, the road's cost with it. The ground condition picks
 * one of two cost tables, and that choice serves terrain and roads alike. The search for a cheaper
 * road runs once per class and gives back both the road and its cost. The caller keeps the last
 * road found and names it once after the loop.
 */
#include <array>
#include <cstddef>

#include "data/game_database.h"
#include "screens/info_popup/hex/terrain_page_parts.h"

namespace vostrel {

namespace {

constexpr int32_t kMoveCostsIconSheet = 17;
constexpr int32_t kMoveCostsCursorSheet = 1;
constexpr int kMoveCostsFirstClass = 1;
constexpr int kMoveCostsLastClass = 5;
// A cost of 0 would beat every road; it starts as this instead.
constexpr int kMoveCostsNoCost = 1000;

struct MoveCostsRoad {
  HexField inHex;
  uint8_t terrainType;
  const char* name;
};

// In the order in which a road replaces the best cost so far.
constexpr std::array<MoveCostsRoad, 4> kMoveCostsRoads = {{
    {kMajorRoad, kTerrainMajorRoad, "Major Road"},
    {kMinorRoad, kTerrainMinorRoad, "Minor Road"},
    {kLesserRoad, kTerrainLesserRoad, "Lesser Road"},
    {kRailroad, kTerrainRailway, "Railroad"},
}};

const TerrainClassBytes& moveCostsOf(const TerrainTypeRecord& terrain, bool good) {
  return good ? terrain.moveCostGood : terrain.moveCostBad;
}

// The road of the hex cheaper than the terrain for the class, or none.
const MoveCostsRoad* moveCostsBestRoad(const HexCell& cell, const TerrainTypeRecord& terrain, size_t moveClass,
                                       bool good, int& best) {
  best = moveCostsOf(terrain, good)[moveClass];
  // Zero means no usable cost, so it becomes 1000 and a road with a non-zero cost below that can
  // still win.
  if (best == 0) best = kMoveCostsNoCost;
  const MoveCostsRoad* bestRoad = nullptr;
  for (const MoveCostsRoad& road : kMoveCostsRoads) {
    if (hexField(cell, road.inHex) == 0) continue;
    const int cost = moveCostsOf(gameDatabase().terrainTypes[road.terrainType], good)[moveClass];
    // The strict comparison lets the earlier road keep a tie: terrain 4, major road 2, minor road
    // 2 and railroad 1 give 2 from the major road, then 1 from the railroad.
    if (cost != 0 && cost < best) {
      best = cost;
      bestRoad = &road;
    }
  }
  return bestRoad;
}

}  // namespace

void addTerrainMovementCosts(int16_t column, int16_t row, InfoPage& page) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell == nullptr) return;
  const bool good = groundCondition(gameState()) == kConditionGood;
  const uint16_t terrainType = hexField(*cell, kTerrain);
  const TerrainTypeRecord& terrain = gameDatabase().terrainTypes[terrainType];
  const bool enterable = terrainType != kTerrainNone && hexField(*cell, kControl) != kControlNone;
  const MoveCostsRoad* lastRoad = nullptr;
  for (int moveClass = kMoveCostsFirstClass; moveClass <= kMoveCostsLastClass; ++moveClass) {
    const auto classIndex = static_cast<size_t>(moveClass);
    // Columns are 33 apart: class 1 gives 284 and class 5 gives 416.
    const int32_t x = 284 + 33 * (moveClass - kMoveCostsFirstClass);
    addInfoCell(page, kMoveCostsIconSheet, 173, 193 + 17 * moveClass, 26, 16, x + 111, 239);
    const TerrainClassBytes& illegal = good ? terrain.moveIllegalGood : terrain.moveIllegalBad;
    // A class that may not enter gets a red star, but the road search below still runs for it, so
    // a star and a road cost can stand together.
    if (enterable && illegal[classIndex] == 0) {
      addInfoText(page, x + 124, 262, infoFormat("%d", moveCostsOf(terrain, good)[classIndex]),
                  {.align = InfoAlign::centre});
    } else {
      addInfoCell(page, kMoveCostsCursorSheet, 340, 48, 26, 26, x + 111, 234);
      addInfoText(page, x + 124, 264, "*", {.colour = kInfoRed, .align = InfoAlign::centre});
    }
    int best = 0;
    const MoveCostsRoad* road = moveCostsBestRoad(*cell, terrain, classIndex, good, best);
    if (road == nullptr) continue;
    // Each later class overwrites this: with different roads for classes 2 and 4, only the one for
    // class 4 is named below.
    lastRoad = road;
    addInfoText(page, x + 124, 224, infoFormat("%d", best), {.colour = kInfoLightGrey, .align = InfoAlign::centre});
  }
  if (lastRoad == nullptr) return;
  const bool railroad = lastRoad->terrainType == kTerrainRailway;
  addInfoCell(page, kMoveCostsIconSheet, 173, railroad ? 295 : 312, 26, 16, 395, 204);
  addInfoText(page, 435, 209, infoFormat("Using %s", lastRoad->name), {.colour = kInfoLightGrey});
}

}  // namespace vostrel
