/*
 * Colours one hex as the map is drawn. Away from the operation area page the call is handed on to
 * the region marker. On the page, a hex held by neither side comes first, then a listed hex by the
 * armed key, and what remains is darkened. The symbols of "Show All Flags" are drawn after the
 * tint so that they lie over it.
 */
#include "editor/plans/ai_operations/operation_area/operation_area_hex_marker.h"

#include <array>

#include "data/game_database.h"
#include "data/records/map/hex_cell.h"
#include "editor/plans/ai_operations/operation_area/operation_area_hexes.h"
#include "editor/plans/ai_operations/operation_area/operation_area_page.h"
#include "editor/plans/ai_operations/operation_area/operation_area_state.h"
#include "editor/plans/area_painter/region_hex_marker.h"
#include "editor/map/map_editing/tool_sheet_cells.h"
#include "editor/map/map_tools/map_painting_tools.h"
#include "gfx/system/ready_graphics.h"

namespace vostrel {

namespace {

constexpr int32_t kOperationMarkerLevel = 8;
constexpr int32_t kOperationSymbolLevel = 4;
// 0xBBGGRR
constexpr uint32_t kOperationMarkerNoSide = 0x0000FF;
constexpr uint32_t kOperationMarkerOutside = 0x000000;  // a darkening
// With blue in the high byte, this is cyan and the flag colour below is magenta.
constexpr uint32_t kOperationMarkerMember = 0xFFFF00;
constexpr uint32_t kOperationMarkerFlag = 0xFF00FF;
// Primary green, secondary yellow, tertiary orange.
constexpr std::array<uint32_t, 3> kOperationMarkerClasses = {0x00FF00, 0x00FFFF, 0x0080FF};

// The parks and deployments, each with its small mark in a column of four
// beside the hex's middle.
struct OperationFlagMark {
  AiAreaHexFlags flag;
  int32_t mark;
  int32_t dx;
  int32_t dy;
};
// The offsets form two columns, 8 and 19 to the right, with rows 8 apart. The last entry repeats
// both mark and place of the anti-partisan one, so a hex with both flags shows a single mark.
constexpr std::array<OperationFlagMark, 9> kOperationFlagMarks = {{
    {kHqPark, 0, 8, 0},
    {kSubStandardPark, 1, 8, 8},
    {kArtilleryPark, 2, 8, 16},
    {kAaDeploymentArea, 3, 8, 24},
    {kBridgeActionHere, 4, 19, 0},
    {kPontoonDeployment, 5, 19, 8},
    {kAntiPartisan, 6, 19, 16},
    {kExitUnitsHere, 7, 19, 24},
    // A political park shows the anti-partisan mark in its place.
    {kPoliticalPark, 6, 19, 16},
}};

struct OperationFlagSymbol {
  AiAreaHexFlags flag;
  AreaSymbol symbol;
};
constexpr std::array<OperationFlagSymbol, 3> kOperationFlagSymbols = {{
    {kKeyDefensiveHex, AreaSymbol::keyDefensive},
    {kVitalDefensiveHex, AreaSymbol::vitalDefensive},
    {kMainLineOfResistance, AreaSymbol::mainLine},
}};

uint32_t listedHexColour(const AiAreaHex& hex) {
  const int16_t key = mapToolChoice().armedTool;
  const int entry = key - kOperationAreaFirstListKey;
  if (entry >= 0 && entry < kOperationAreaFirstFlagEntry) {
    // With any class key armed, each listed hex shows its own class, not just the armed one: while
    // primary is armed, a hex of class 2 takes index 1 and is yellow.
    const int hexClass = hex.flags & kHexClassMask;
    return hexClass == 0 ? kOperationMarkerMember : kOperationMarkerClasses.at(static_cast<size_t>(hexClass - 1));
  }
  if (entry >= kOperationAreaFirstFlagEntry && entry < kOperationAreaListEntries) {
    // With a flag key armed, classes are ignored: the hex is magenta if it carries that flag and
    // cyan if not.
    return (hex.flags & operationAreaEntryFlag(entry)) != 0 ? kOperationMarkerFlag : kOperationMarkerMember;
  }
  return kOperationMarkerMember;
}

void blendAreaSymbol(GraphicsSystem& graphics, AreaSymbol symbol, int32_t picture, int32_t x, int32_t y) {
  graphics.qvgsBlendHex(kToolSheetPicture, toolSheetAreaSymbolX(symbol), kToolSheetAreaSymbolsY, picture, x, y,
                        kOperationSymbolLevel);
}

void drawListedHexSymbols(GraphicsSystem& graphics, const AiAreaHex& hex, int32_t picture, int32_t x, int32_t y) {
  // Without the tool sheet the hex keeps its tint and shows no symbols.
  if (!graphics.qvgsEnsurePicture(kToolSheetPicture)) return;
  const int hexClass = hex.flags & kHexClassMask;
  if (hexClass != 0) {
    // The class less one is used directly as the symbol, so the first AreaSymbol values must keep
    // the order of the classes. A class also hides the no-go symbol, which is drawn for hexes
    // without one.
    blendAreaSymbol(graphics, static_cast<AreaSymbol>(hexClass - 1), picture, x, y);
  } else if ((hex.flags & kNoGoArea) != 0) {
    blendAreaSymbol(graphics, AreaSymbol::noGo, picture, x, y);
  }
  for (const OperationFlagMark& mark : kOperationFlagMarks) {
    if ((hex.flags & mark.flag) == 0) continue;
    graphics.qvgsTransFast(kToolSheetPicture, toolSheetAreaMarkX(mark.mark), kToolSheetAreaSymbolsY,
                           kToolSheetAreaMarkWidth, kToolSheetAreaMarkHeight, picture, x + mark.dx, y + mark.dy);
  }
  // These symbols cover the hex from its corner and come last, so they blend over the class symbol
  // and the small marks.
  for (const OperationFlagSymbol& symbol : kOperationFlagSymbols) {
    if ((hex.flags & symbol.flag) != 0) blendAreaSymbol(graphics, symbol.symbol, picture, x, y);
  }
}

}  // namespace

void drawOperationAreaHexMarker(int16_t column, int16_t row, int32_t picture, int32_t x, int32_t y) {
  if (!isOperationAreaPageCurrent()) {
    drawRegionHexMarker(column, row, picture, x, y);
    return;
  }
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (cell == nullptr || graphics == nullptr) return;
  const AiAreaHex* listed = listedOperationAreaHex(column, row);
  uint32_t colour = kOperationMarkerOutside;
  // Tested before the list, so a listed hex that no longer has a holder still shows red. The
  // page's keys pass over such hexes as well.
  if (hexField(*cell, kControl) == kControlNone) {
    colour = kOperationMarkerNoSide;
  } else if (listed != nullptr) {
    colour = listedHexColour(*listed);
  }
  graphics->qvgsTintHex(picture, x, y, picture, x, y, kOperationMarkerLevel, colour);
  if (listed != nullptr && operationAreaState().showAll != 0) drawListedHexSymbols(*graphics, *listed, picture, x, y);
}

}  // namespace vostrel
