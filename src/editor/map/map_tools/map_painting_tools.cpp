/*
 * Carries out painting commands on the hex cells of the game database. applyMapTool routes the
 * armed tool by its number to the road, hexside or hex code, while the two control functions sweep
 * the whole map themselves. The tool choice and the previous road hex are function-local statics,
 * so they last from click to click until resetMapPaintingTools restores them.
 */
#include "editor/map/map_tools/map_painting_tools.h"

#include "data/game_database.h"
#include "editor/map/map_tools/hex_tools.h"
#include "editor/map/map_tools/hexside_tools.h"
#include "editor/map/map_tools/road_tools.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/pointer/pointer_point.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

bool isRoadTool(int16_t tool) { return tool >= kPlaceMinorRoad && tool <= kClearRailway; }

bool isHexsideTool(int16_t tool) {
  return tool == kPlaceMinorRiver || tool == kPlaceMajorRiver || tool == kClearRiver || tool == kCliffSide ||
         tool == kClearCliff;
}

void requestWholeMapRedraw() { requestPanelRedraw(kMapWindowRequest, kMapAllHexesLevel); }

template <typename Visit>
void forEachMapHex(Visit&& visit) {
  for (std::vector<HexCell>& column : gameDatabase().hexMap) {
    for (HexCell& cell : column) visit(cell);
  }
}

}  // namespace

MapToolChoice& mapToolChoice() {
  static MapToolChoice choice;
  return choice;
}

ToolHex& previousToolHex() {
  static ToolHex hex;
  return hex;
}

void applyMapTool() {
  const MapToolChoice& choice = mapToolChoice();
  const int16_t tool = choice.armedTool;
  if (tool == kNoMapTool) return;
  ToolHex clicked;
  getPointerHex(clicked.column, clicked.row);

  bool changed = false;
  if (isRoadTool(tool)) {
    // Has to run before the chain moves on: with the two steps swapped, both ends would be the
    // same hex, at distance 0, and no road would be laid.
    applyRoadTool(tool, clicked, previousToolHex());
    // A click that joins nothing still starts the next link of the chain there.
    previousToolHex() = clicked;
    markSelectedHex(clicked.column, clicked.row);
    // applyRoadTool reports nothing back, so a road click always asks for the redraw.
    changed = true;
  } else if (isHexsideTool(tool)) {
    changed = applyHexsideTool(tool, clicked, currentPointerShape());
  } else {
    changed = applyHexTool(tool, clicked, choice);
  }
  if (changed) requestWholeMapRedraw();
}

void setMapControl(int16_t side) {
  // Only the low three bits are kept, so a side of 9 would be stored as 1.
  const auto control = static_cast<uint16_t>(side & 7);
  forEachMapHex([control](HexCell& cell) {
    if (hexField(cell, kTerrain) != kTerrainNone) setHexField(cell, kControl, control);
  });
  requestWholeMapRedraw();
}

void clearControlOfEmptyHexes() {
  forEachMapHex([](HexCell& cell) {
    if (hexField(cell, kTerrain) == kTerrainNone) setHexField(cell, kControl, kControlNone);
  });
  requestWholeMapRedraw();
}

void resetMapPaintingTools() {
  mapToolChoice() = {};
  previousToolHex() = {};
}

}  // namespace vostrel
