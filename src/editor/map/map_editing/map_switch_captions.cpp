/*
 * Redraws the switch captions in the screen work picture, choosing green or olive from the layer,
 * palette and swatch state of the moment. Nothing here remembers what was lit before, so callers
 * run it after they have changed that state. One index picks the button id, the caption and the
 * state to test, which ties the caption table and isMapSwitchLit to the same order.
 */
#include "editor/map/map_editing/map_switch_captions.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "editor/map/map_editing/map_edit_layers.h"
#include "editor/map/map_editing/map_editing_state.h"
#include "editor/map/map_tools/map_painting_tools.h"
#include "editor/page_grid/frame/caption_fit.h"
#include "editor/page_grid/frame/command_grid.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr int16_t kFirstMapSwitchId = 64;
constexpr int32_t kSwitchCaptionFont = 1;
constexpr int32_t kSwitchCaptionGap = 4;
constexpr int32_t kSwitchCaptionDrop = 18;

// Caption n belongs to the button with id 64 + n, so "Go Back" at 11 is button 75. Moving a
// caption means moving its case in isMapSwitchLit too.
constexpr std::array<const char*, kCommandGridButtons> kSwitchCaptions = {
    "Show Major Roads", "Show Minor Roads", "Show Lesser Roads", "Map Road/Rail", "Show Height",
    "Shade Map",        "Terrain Tiles",    "Map Features",      "Map Lanes",     "Switch Ground",
    "Show Control",     "Go Back",          "Show Railroads",    "Show Hexsides", "Draw Palette",
};

// paletteMode keeps its value after a palette is put away, so testing the mode alone would leave
// the switch of a hidden palette lit.
bool isToolPaletteOnShow(int16_t mode) {
  const MapEditingState& state = mapEditingState();
  return state.paletteShown != 0 && state.paletteMode == mode;
}

// Whether the switch button (0..14 from id 64) shows its caption lit.
bool isMapSwitchLit(int16_t index) {
  switch (index) {
    case 0: return isMapEditLayerOn(kMajorRoadsLayer);
    case 1: return isMapEditLayerOn(kMinorRoadsLayer);
    case 2: return isMapEditLayerOn(kLesserRoadsLayer);
    case 3: return isToolPaletteOnShow(kRoadsPalette);
    case 4: return isMapEditLayerOn(kHeightShadingLayer);
    case 5: return isMapEditLayerOn(kTerrainShadingLayer);
    case 6: return isToolPaletteOnShow(kTerrainPalette);
    case 7: return isToolPaletteOnShow(kFeaturesPalette);
    case 8: return isToolPaletteOnShow(kLanesPalette);
    case 10: return isMapEditLayerOn(kControlLayer);
    case 12: return isMapEditLayerOn(kRailwaysLayer);
    case 13: return isMapEditLayerOn(kRiversLayer);
    case 14: return mapToolChoice().terrainSwatchMode;
    // "Switch Ground" (9) and "Go Back" (11) have no lit state and stay olive.
    default: return false;
  }
}

}  // namespace

void drawMapToggleButtons(bool invalidate) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  const UiColourTable& colours = uiColours();
  for (int16_t index = 0; index < kCommandGridButtons; ++index) {
    const ControlRecord* button = findScreenControl(static_cast<int16_t>(kFirstMapSwitchId + index));
    if (button == nullptr) continue;
    const char* caption = kSwitchCaptions.at(static_cast<size_t>(index));
    // The text ends at this x: a button at x 200 gives 196, and a caption 90 pixels wide then
    // covers 106 to 196.
    const int32_t right = button->x - kSwitchCaptionGap;
    const int32_t top = button->y + kSwitchCaptionDrop;
    const int32_t font = fittingCaptionFont(*graphics, caption, kSwitchCaptionFont, right, top);
    // Set beforehand so that the dirty rectangle below has defined values even when measuring
    // fails.
    int16_t width = 0;
    int16_t height = 0;
    // The caption's old colour goes first.
    if (graphics->qvgsMeasureBitmapText(caption, font, &width, &height)) {
      graphics->qvgsFillRect(kScreenWorkPicture, colours.colourKey.packed, right - width, top, width, height, 0);
    }
    const UiColour& colour = isMapSwitchLit(index) ? colours.colourGreen : colours.colourOlive;
    graphics->qvgsDrawBitmapTextCopy(kBitmapFontPicture, kScreenWorkPicture, caption, right, top, colour.packed,
                                     colours.colourBlack.packed, font, false, kBitmapAlignRightEdge, kNoBackground);
    // Covers the same rectangle as the fill above, so the old and the new caption are repainted
    // together.
    if (invalidate) graphics->qvgsAddDirtyRect(right - width, top, width, height);
  }
}

}  // namespace vostrel
