/*
 * Turns pointer events over the map into editor actions and pointer shapes. A left press, or a
 * Ctrl drag while drag editing is on, only records the hex; other events choose a shape from the
 * current tool. Some hexside tools refine that shape by reading a pixel of a colour-coded cell,
 * which tells the side nearest to the pointer.
 */
#include "data/game_database.h"
#include "game/pointer/map_pointer.h"
#include "game/pointer/pointer_point.h"
#include "ui/services/editor_screen_services.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

// The editor's pointer shapes: painting a hex, and a hexside with the
// nearest side of the hex marked.
constexpr int16_t kPaintHexPointer = 21;
constexpr int16_t kHexsidePointer = 17;

// Beside the hex mask, picture 17 holds a 30 x 32 cell that colours every
// point of a pitch cell by the hexside nearest to it.
constexpr int32_t kHexsideCellPicture = 17;
constexpr int32_t kHexsideCellX = 340;
constexpr int32_t kHexsideCellY = 170;

struct HexsideColour {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
  int16_t kind;
};

// Colours must match exactly. The kinds skip 21, which is the shape for painting a hex.
constexpr HexsideColour kHexsideColours[] = {
    {0, 31, 0, 18}, {31, 31, 31, 19}, {31, 31, 0, 20}, {0, 0, 31, 22}, {0, 31, 31, 23}, {31, 0, 0, 24},
};

bool isHexsideTool(int16_t tool) { return tool == 9 || tool == 10 || tool == 11 || tool == 17 || tool == 18; }

// Tools 32 to 50 keep the general hexside shape, while those in isHexsideTool have it refined
// later. A tool in no range gives 0, meaning no shape.
int16_t toolPointerKind(int16_t tool) {
  if (isHexsideTool(tool) || (tool >= 32 && tool <= 50)) return kHexsidePointer;
  if ((tool >= 1 && tool <= 8) || (tool >= 12 && tool <= 16) || (tool >= 19 && tool <= 31)) return kPaintHexPointer;
  return 0;
}

int16_t hexsideKindAt(const MapPointHex& hex) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  ColourTriple colour;
  // The position within the hex is added to the cell's corner: cellX 12 and cellY 5 read the pixel
  // at (352, 175).
  if (graphics == nullptr ||
      !graphics->qvgsGetPixelColor(kHexsideCellPicture, kHexsideCellX + hex.cellX, kHexsideCellY + hex.cellY, colour)) {
    return kHexsidePointer;
  }
  for (const HexsideColour& side : kHexsideColours) {
    if (colour.red == side.red && colour.green == side.green && colour.blue == side.blue) return side.kind;
  }
  return kHexsidePointer;
}

bool liesInsideMap(const MapPointHex& hex) {
  const ScenarioInfo& scenario = activeScenario();
  // Both ends are excluded: with mapColumns 40, columns 1 to 39 pass.
  return hex.column > 0 && hex.row > 0 && hex.column < scenario.mapColumns && hex.row < scenario.mapRows;
}

}  // namespace

void editorMapPointerEvent(InputEvent& event, int16_t, int16_t) {
  const MapWindowPoint point = mapWindowPoint(event);
  const MapPointHex hex = mapPixelToHex(point.x, point.y, true);
  // Only dragging is held to the map's inside; a left press records whatever hex the conversion
  // gave.
  const bool paintsByDrag = mapViewState().dragEditing != 0 && isCtrlHeld(event) && liesInsideMap(hex);
  if (event.type == kEventLeftDown || paintsByDrag) {
    // The page's state callback paints with its current tool.
    setPointerHex(hex.column, hex.row);
    return;
  }
  const int16_t kind = editorPointerKind(point.x, point.y, nullptr, nullptr);
  if (kind != 0) showPointerShape(kind);
}

int16_t editorPointerKind(int32_t x, int32_t y, int16_t* column, int16_t* row) {
  const int16_t tool = editorScreens().currentMapTool();
  int16_t kind = toolPointerKind(tool);
  // Returning here, or with a tool that needs no nearest side, leaves column and row unwritten, so
  // callers must not rely on them.
  if (kind == 0) return 0;
  if (isHexsideTool(tool)) {
    const MapPointHex hex = mapPixelToHex(static_cast<int16_t>(x), static_cast<int16_t>(y), true);
    if (column != nullptr) *column = hex.column;
    if (row != nullptr) *row = hex.row;
    kind = hexsideKindAt(hex);
  }
  // Compared after the refinement, so moving from one side to another within a hex still changes
  // the shape.
  return kind == currentPointerShape() ? 0 : kind;
}

}  // namespace vostrel
