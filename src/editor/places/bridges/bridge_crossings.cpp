/*
 * Derives bridges from the map's hexsides and keeps the records' hexsides and blown state in line
 * with their ends. Generation first drops the records that are neither locked nor start-blown,
 * then scans the map twice, for roads and for railways, adding a record for a qualifying river
 * hexside. New records go straight into the shared bridge list, and the same list is searched
 * before each addition, so kept bridges and earlier finds block duplicates from either side of the
 * river.
 */
#include "editor/places/bridges/bridge_crossings.h"

#include <cstdint>
#include <vector>

#include "data/game_database.h"
#include "rules/map/geometry/active_map_geometry.h"

namespace vostrel {

namespace {

enum class BridgeCrossingPass { kRoads, kRailways };

constexpr uint16_t kBridgeAnyRiver = kMinorRiver | kMajorRiver;
constexpr uint16_t kBridgeAnyRoadSide = kMinorRoadSide | kMajorRoadSide | kLesserRoadSide;

bool bridgeHexCarriesPass(const HexCell& cell, BridgeCrossingPass pass) {
  if (pass == BridgeCrossingPass::kRailways) return hexField(cell, kRailroad) != 0;
  return hexField(cell, kMinorRoad) != 0 || hexField(cell, kMajorRoad) != 0 || hexField(cell, kLesserRoad) != 0;
}

uint16_t bridgePassCrossingBits(BridgeCrossingPass pass) {
  return pass == BridgeCrossingPass::kRailways ? kRailroadSide : kBridgeAnyRoadSide;
}

// Both ends are compared, since one crossing can be named from either hex: a bridge leaving one
// hex in direction 1 is the same as one leaving its neighbour in direction 4.
bool bridgeHoldsCrossing(const BridgeRecord& bridge, int column, int row, int direction) {
  return (bridge.endColumn == column && bridge.endRow == row && bridge.hexside == direction) ||
         (bridge.endColumn2 == column && bridge.endRow2 == row && bridge.hexside2 == direction);
}

bool bridgeCrossingHeld(int column, int row, int direction) {
  for (const BridgeRecord& bridge : gameDatabase().bridges) {
    if (bridgeHoldsCrossing(bridge, column, row, direction)) return true;
  }
  return false;
}

uint8_t bridgeSideBit(uint16_t word, uint16_t bit) { return (word & bit) != 0 ? 1 : 0; }

void addBridgeCrossingsOfHex(int column, int row, BridgeCrossingPass pass, BridgeRecord& bridge) {
  // A bridge records its ends in bytes; a map read wider than that has no
  // crossing a bridge could name.
  if (column > UINT8_MAX || row > UINT8_MAX) return;
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell == nullptr || hexField(*cell, kTerrain) == 0 || !bridgeHexCarriesPass(*cell, pass)) return;
  for (int direction = 0; direction < kHexsideCount; ++direction) {
    const uint16_t side = hexsideBits(*cell, direction);
    if ((side & kBridgeAnyRiver) == 0) continue;
    // The blown mark alone also qualifies, so a blown crossing without a road or railway bit on
    // the hexside still gets its bridge.
    if ((side & (bridgePassCrossingBits(pass) | kBridgeBlown)) == 0) continue;
    int16_t acrossColumn = static_cast<int16_t>(column);
    int16_t acrossRow = static_cast<int16_t>(row);
    if (stepHex(acrossColumn, acrossRow, direction, 0) == 0) continue;
    if (bridgeCrossingHeld(column, row, direction)) continue;
    bridge.endColumn = static_cast<uint8_t>(column);
    bridge.endRow = static_cast<uint8_t>(row);
    bridge.hexside = static_cast<uint8_t>(direction);
    bridge.endColumn2 = static_cast<uint8_t>(acrossColumn);
    bridge.endRow2 = static_cast<uint8_t>(acrossRow);
    // Opposite hexsides lie three apart: direction 1 gives 4, and direction 4 gives 7 % 6 = 1.
    bridge.hexside2 = static_cast<uint8_t>((direction + 3) % kHexsideCount);
    bridge.reserved3[kBridgeMajorRoadByte] = bridgeSideBit(side, kMajorRoadSide);
    bridge.reserved3[kBridgeMinorRoadByte] = bridgeSideBit(side, kMinorRoadSide);
    bridge.reserved3[kBridgeLesserRoadByte] = bridgeSideBit(side, kLesserRoadSide);
    // The railway bit is recorded in the road pass too, because the railway pass will find a
    // hexside bridged there already held and will not add to it.
    bridge.reserved3[kBridgeRailwayByte] = bridgeSideBit(side, kRailroadSide);
    bridge.reserved3[kBridgeMajorRiverByte] = bridgeSideBit(side, kMajorRiver);
    bridge.startsBlown = bridgeSideBit(side, kBridgeBlown);
    bridge.blown = bridge.startsBlown;
    gameDatabase().bridges.push_back(bridge);
  }
}

// The hexes are visited from the last column to the first and, in each,
// from the last row up, so a crossing goes to the hex on its higher side.
void generateBridgeCrossings(BridgeCrossingPass pass) {
  // One record serves the whole pass: the fields an addition sets are overwritten each time, and
  // the others keep their defaults.
  BridgeRecord bridge;
  const HexMap& map = gameDatabase().hexMap;
  // Testing before the decrement lets the unsigned index reach 0 and stop: size 3 visits 2, 1, 0.
  for (size_t column = map.size(); column-- > 0;) {
    for (size_t row = map[column].size(); row-- > 0;) {
      addBridgeCrossingsOfHex(static_cast<int>(column), static_cast<int>(row), pass, bridge);
    }
  }
}

}  // namespace

void fixBridgeCrossings() {
  for (BridgeRecord& bridge : gameDatabase().bridges) {
    NeighbourList neighbours;
    listNeighbourHexes(bridge.endColumn, bridge.endRow, neighbours);
    for (int direction = kHexsideCount - 1; direction >= 0; --direction) {
      const NeighbourHex& hex = neighbours[static_cast<size_t>(direction)];
      if (hex.column != bridge.endColumn2 || hex.row != bridge.endRow2) continue;
      bridge.hexside = static_cast<uint8_t>(direction);
      bridge.hexside2 = static_cast<uint8_t>((direction + 3) % kHexsideCount);
      break;
    }
    const HexCell* firstEnd = hexAt(gameDatabase().hexMap, bridge.endColumn, bridge.endRow);
    // When the ends are not neighbours the stored hexside was left as it stood, so its range is
    // checked before it selects the hexside bits.
    if (firstEnd == nullptr || !isHexsideDirection(bridge.hexside)) continue;
    if ((hexsideBits(*firstEnd, bridge.hexside) & kBridgeAnyRiver) != 0) bridge.blown = bridge.startsBlown == 1 ? 1 : 0;
  }
}

void generateBridges() {
  std::erase_if(gameDatabase().bridges,
                [](const BridgeRecord& bridge) { return bridge.locked == 0 && bridge.startsBlown != 1; });
  generateBridgeCrossings(BridgeCrossingPass::kRoads);
  generateBridgeCrossings(BridgeCrossingPass::kRailways);
}

}  // namespace vostrel
