#include "editor/map/map_tools/hex_tools.h"

#include "data/game_database.h"
#include "editor/map/map_tools/map_tool_area.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/pictures/map_picture_slots.h"
#include "screens/swatches/map_swatches.h"

namespace vostrel {

namespace {

constexpr int16_t kHighestHeight = 7;
constexpr uint16_t kMinefieldLaid = 3;
constexpr HexField kAxisNoGoMark = hexBits(kMarkWord23, 6, 1);
constexpr HexField kAlliedNoGoMark = hexBits(kMarkWord23, 7, 1);
// The height the editor paints is the 3-bit level of word 26.
constexpr HexField kHeight = kAreaNumber;

bool hasTerrain(const HexCell& cell) { return hexField(cell, kTerrain) != kTerrainNone; }

// Control and minefields are painted only on hexes of the map inside the window.
bool takesSide(const HexCell& cell, ToolHex hex) { return hasTerrain(cell) && isInsideToolArea(hex.column, hex.row); }

bool setControl(HexCell& cell, ToolHex hex, uint16_t side) {
  if (!takesSide(cell, hex) || hexField(cell, kControl) == side) return false;
  // Clearing a hex of taken ground (3 or 4) counts as a change too.
  setHexField(cell, kControl, side);
  return true;
}

bool placeMinefield(HexCell& cell, ToolHex hex) {
  if (!takesSide(cell, hex) || hexField(cell, kMarkerLevel) != 0) return false;
  // The side bit tells which side laid it: 0 for a field in an Axis hex.
  setHexField(cell, kMarkerSide, hexField(cell, kControl) == kControlSide1 ? 0 : 1);
  setHexField(cell, kMarkerLevel, kMinefieldLaid);
  return true;
}

bool clearMinefield(HexCell& cell) {
  if (hexField(cell, kMarkerLevel) == 0) return false;
  setHexField(cell, kMarkerSide, 0);
  setHexField(cell, kMarkerLevel, 0);
  return true;
}

bool paintTerrain(HexCell& cell, ToolHex hex, const MapToolChoice& choice) {
  if (choice.selectedEntry < kTerrainNone || choice.selectedEntry > kTerrainLastHexTerrain) return false;
  setHexField(cell, kTerrain, static_cast<uint16_t>(choice.selectedEntry));
  // In swatch mode the map surface shows swatches instead of the map
  // picture; the painted hex gets its own at once, without waiting for a rebuild.
  if (choice.terrainSwatchMode) {
    drawTerrainSwatch(choice.selectedEntry, kMapWorkPicture, hexPixelX(hex.column), hexPixelY(hex.column, hex.row),
                      true, false);
  }
  return true;
}

bool setLane(HexCell& cell, int16_t lane, uint16_t member) {
  if (lane < 1 || lane > kLaneCount || hexField(cell, laneFlagField(lane)) == member) return false;
  setHexField(cell, laneFlagField(lane), member);
  return true;
}

bool setHeight(HexCell& cell, int16_t height) {
  if (height < 0 || height > kHighestHeight) return false;
  setHexField(cell, kHeight, static_cast<uint16_t>(height));
  return true;
}

}  // namespace

bool applyHexTool(int16_t tool, ToolHex hex, const MapToolChoice& choice) {
  HexCell* found = hexAt(gameDatabase().hexMap, hex.column, hex.row);
  if (found == nullptr) return false;
  HexCell& cell = *found;
  switch (tool) {
    case kAlliedControl: return setControl(cell, hex, kControlSide2);
    case kAxisControl: return setControl(cell, hex, kControlSide1);
    case kClearControl: return setControl(cell, hex, kControlNone);
    case kPlaceMinefield: return placeMinefield(cell, hex);
    case kClearMinefield: return clearMinefield(cell);
    case kPaintTerrain: return paintTerrain(cell, hex, choice);
    case kPlaceLane: return setLane(cell, choice.laneLayer, 1);
    case kClearLane: return setLane(cell, choice.laneLayer, 0);
    case kAxisNoGo: setHexField(cell, kAxisNoGoMark, 1); return true;
    case kAlliedNoGo: setHexField(cell, kAlliedNoGoMark, 1); return true;
    case kClearNoGo: setHexField(cell, kEditorMarks, 0); return true;
    case kSetHeight: return setHeight(cell, choice.selectedHeight);
    default: return false;
  }
}

}  // namespace vostrel
