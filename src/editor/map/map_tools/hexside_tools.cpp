#include "editor/map/map_tools/hexside_tools.h"

#include "data/game_database.h"
#include "rules/map/geometry/active_map_geometry.h"

namespace vostrel {

namespace {

constexpr uint16_t kRiverBits = kMinorRiver | kMajorRiver;

// One hexside tool: what it does to the side on each hex, what it then
// clears on both (a side is a river or a cliff, never both), and the bit
// whose state tells whether the side looks different afterwards.
struct HexsideChange {
  uint16_t clear;
  uint16_t set;
  uint16_t thenClear;
  uint16_t shownBit;
  bool placing;  // changed when a side lacked the bit, else when the hex's side had it
};

bool hexsideChangeOf(int16_t tool, HexsideChange& change) {
  switch (tool) {
    case kPlaceMinorRiver: change = {kRiverBits, kMinorRiver, kCliff, kMinorRiver, true}; return true;
    case kPlaceMajorRiver: change = {kRiverBits, kMajorRiver, kCliff, kMajorRiver, true}; return true;
    case kClearRiver:
      // The blown-bridge mark goes with the river; the bridge itself belongs
      // to the bridge records and stays.
      change = {kRiverBits | kBridgeBlown, 0, kCliff, kRiverBits, false};
      return true;
    case kCliffSide: change = {0, kCliff, kRiverBits, kCliff, true}; return true;
    case kClearCliff: change = {kCliff, 0, kRiverBits, kCliff, false}; return true;
    default: return false;
  }
}

uint16_t& sideWord(HexCell& cell, int side) { return cell.words[static_cast<size_t>(kHexsidesWord + side)]; }

}  // namespace

int hexsideOfPointerShape(int32_t shape) {
  switch (shape) {
    case 18: return 0;
    case 19: return 1;
    case 20: return 2;
    case 22: return 3;
    case 23: return 4;
    case 24: return 5;
    default: return -1;
  }
}

bool applyHexsideTool(int16_t tool, ToolHex hex, int32_t pointerShape) {
  HexsideChange change;
  const int side = hexsideOfPointerShape(pointerShape);
  HexMap& map = gameDatabase().hexMap;
  HexCell* cell = hexAt(map, hex.column, hex.row);
  if (side < 0 || cell == nullptr || !hexsideChangeOf(tool, change)) return false;

  int16_t neighbourColumn = hex.column;
  int16_t neighbourRow = hex.row;
  const bool neighbourInside = stepHex(neighbourColumn, neighbourRow, side, 0) != 0;
  HexCell* neighbour = hexAt(map, neighbourColumn, neighbourRow);
  const int facingSide = (side + 3) % kHexsideCount;

  uint16_t& here = sideWord(*cell, side);
  const bool changed = change.placing
                           ? (here & change.shownBit) == 0 ||
                                 (neighbour != nullptr && (sideWord(*neighbour, facingSide) & change.shownBit) == 0)
                           : (here & change.shownBit) != 0;

  here = static_cast<uint16_t>((here & ~change.clear) | change.set);
  if (neighbour != nullptr) {
    uint16_t& there = sideWord(*neighbour, facingSide);
    if (neighbourInside) there = static_cast<uint16_t>((there & ~change.clear) | change.set);
    there = static_cast<uint16_t>(there & ~change.thenClear);
  }
  here = static_cast<uint16_t>(here & ~change.thenClear);
  return changed;
}

}  // namespace vostrel
