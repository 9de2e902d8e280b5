#pragma once

#include <cstdint>

namespace vostrel {

// The tools of the map editing page, by number; 22-28 do nothing.
enum MapTool : int16_t {
  kNoMapTool = 0,
  kPlaceMinorRoad = 1,
  kClearMinorRoad = 2,
  kPlaceLesserRoad = 3,
  kClearLesserRoad = 4,
  kPlaceMajorRoad = 5,
  kClearMajorRoad = 6,
  kPlaceRailway = 7,
  kClearRailway = 8,
  kPlaceMinorRiver = 9,  // not kMinorRiver: that is the hexside bit
  kPlaceMajorRiver = 10,
  kClearRiver = 11,
  kAlliedControl = 12,
  kAxisControl = 13,
  kClearControl = 14,
  kPlaceMinefield = 15,
  kClearMinefield = 16,
  kCliffSide = 17,
  kClearCliff = 18,
  kPaintTerrain = 19,
  kPlaceLane = 20,
  kClearLane = 21,
  kAxisNoGo = 29,
  kAlliedNoGo = 30,
  kClearNoGo = 31,
  kSetHeight = 32,
};

// What the map editing page has chosen; the tools only read it.
struct MapToolChoice {
  int16_t armedTool = kNoMapTool;
  int16_t selectedEntry = -1;  // the terrain type for the terrain tool
  int16_t laneLayer = 1;       // 1-6
  int16_t selectedHeight = 0;  // 0-7
  bool terrainSwatchMode = false;
};
MapToolChoice& mapToolChoice();

// The hex the last road or railway tool was applied to; (-1, -1) at start.
// It outlives the page and the armed tool, so that a click next to the last
// road hex continues its chain.
struct ToolHex {
  int16_t column = -1;
  int16_t row = -1;
};
ToolHex& previousToolHex();

// Applies the armed tool to the hex under the pointer (and, for the hexside
// tools, to the hexside the pointer shape names); asks for the whole map
// window's redraw when anything changed.
void applyMapTool();

// Every hex of the map that has terrain goes to `side` (masked to 3 bits).
void setMapControl(int16_t side);
// Every hex of the map without terrain loses its controlling side.
void clearControlOfEmptyHexes();

// Program start: no tool, no chain, the page's choices as at start (tests).
void resetMapPaintingTools();

}  // namespace vostrel
