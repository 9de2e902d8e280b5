#include "editor/map/map_tools/road_tools.h"

#include <array>

#include "data/game_database.h"
#include "editor/map/map_tools/map_tool_area.h"
#include "rules/map/geometry/hex_geometry.h"

namespace vostrel {

namespace {

// What marks a road of one kind: the bit on the hexside words of both hexes
// it crosses, and the hex's own bit while any of its sides carries it.
struct RoadMarks {
  uint16_t sideBit;
  HexField hexBit;
};

// By tool pair: 1-2 minor roads, 3-4 lesser roads, 5-6 major roads, 7-8 railways.
constexpr std::array<RoadMarks, 4> kRoadMarks{{
    {kMinorRoadSide, kMinorRoad},
    {kLesserRoadSide, kLesserRoad},
    {kMajorRoadSide, kMajorRoad},
    {kRailroadSide, kRailroad},
}};

bool anySideCarries(const HexCell& cell, uint16_t sideBit) {
  for (int direction = 0; direction < kHexsideCount; ++direction) {
    if ((hexsideBits(cell, direction) & sideBit) != 0) return true;
  }
  return false;
}

void markRoadEnd(HexCell& cell, int direction, const RoadMarks& marks, bool place) {
  setHexField(cell, hexsideField(direction, marks.sideBit), place ? 1 : 0);
  if (place) {
    setHexField(cell, marks.hexBit, 1);
  } else if (!anySideCarries(cell, marks.sideBit)) {
    setHexField(cell, marks.hexBit, 0);
  }
}

}  // namespace

void applyRoadTool(int16_t tool, ToolHex clicked, ToolHex previous) {
  if (tool < kPlaceMinorRoad || tool > kClearRailway || previous.column == -1) return;
  if (hexDistance(previous.column, previous.row, clicked.column, clicked.row) != 1) return;
  const int16_t direction = hexDirection(previous.column, previous.row, clicked.column, clicked.row);
  if (direction < 0 || direction >= kHexDirectionCount) return;

  const RoadMarks& marks = kRoadMarks[static_cast<size_t>((tool - kPlaceMinorRoad) / 2)];
  const bool place = (tool - kPlaceMinorRoad) % 2 == 0;
  HexMap& map = gameDatabase().hexMap;
  HexCell* clickedCell = hexAt(map, clicked.column, clicked.row);
  if (clickedCell != nullptr && isInsideToolArea(clicked.column, clicked.row)) {
    markRoadEnd(*clickedCell, oppositeDirection(direction), marks, place);
  }
  HexCell* previousCell = hexAt(map, previous.column, previous.row);
  if (previousCell != nullptr && previousHexTakesPart(previous.column, previous.row)) {
    markRoadEnd(*previousCell, direction, marks, place);
  }
}

}  // namespace vostrel
