/*
 * Shows, hides and switches the tool palette, keeping its captions, faces and pressable entries in
 * step. choosePalette settles whether a palette is shown, and showToolPalette then compares the
 * new mode with the stored one, stores it and draws. Both work on mapEditingState, which the
 * arming and caption code reads as well. followTerrainPalette derives the forced terrain shading
 * from that state, so it runs after the state has settled.
 */
#include "editor/map/map_editing/tool_palette.h"

#include <cstddef>
#include <string>

#include "editor/map/map_editing/map_edit_layers.h"
#include "editor/map/map_editing/map_editing_state.h"
#include "editor/map/map_editing/map_switch_captions.h"
#include "editor/map/map_editing/map_tool_arming.h"
#include "editor/map/map_editing/palette_captions.h"
#include "editor/map/map_editing/palette_faces.h"
#include "editor/map/map_tools/map_painting_tools.h"
#include "editor/page_grid/frame/caption_fit.h"
#include "game/hexes/value_overlays/editor_display_words.h"
#include "game/pointer/map_pointer.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

// The palette's area reaches this far left of the entry buttons.
constexpr int32_t kPaletteAreaWidth = 163;
constexpr int32_t kEntryCaptionFont = 1;
constexpr int32_t kEntryCaptionGap = 4;
constexpr int32_t kEntryCaptionDrop = 12;

struct ToolPaletteArea {
  int32_t x = 0;
  int32_t y = 0;
  int32_t w = 0;
  int32_t h = 0;
};

// From the entry buttons in the current layout; empty when the page is not open.
ToolPaletteArea toolPaletteArea() {
  const ControlRecord* first = findScreenControl(kFirstPaletteEntryId);
  const ControlRecord* last = findScreenControl(kLastPaletteEntryId);
  // The zero-sized rectangle goes on to the fill and repaint calls as it is.
  if (first == nullptr || last == nullptr) return {};
  // Runs from the top of the first button to the bottom of the last: tops at 100 and 400 with a
  // height of 40 give 400 + 40 - 100 = 340. The right edge stops where the first button begins, so
  // captions are covered but that button isn't.
  return {first->x - kPaletteAreaWidth, first->y, kPaletteAreaWidth, last->y + last->h - first->y};
}

void clearToolPaletteArea(GraphicsSystem& graphics) {
  const ToolPaletteArea area = toolPaletteArea();
  graphics.qvgsFillRect(kScreenWorkPicture, uiColours().colourKey.packed, area.x, area.y, area.w, area.h, 0);
}

void repaintToolPaletteArea(GraphicsSystem& graphics) {
  const ToolPaletteArea area = toolPaletteArea();
  graphics.qvgsInvalidateRect(area.x, area.y, area.w, area.h);
}

void offerToolPaletteEntries(int16_t mode) {
  MapEditingState& state = mapEditingState();
  // Covers the full set of buttons even for the roads palette, so those past its eight entries are
  // disabled. It also lifts the disabling left by a tool armed earlier.
  for (int16_t entry = 0; entry < kPaletteEntryCount; ++entry) {
    state.entryEnabled.at(static_cast<size_t>(entry)) = isPaletteEntryOffered(mode, entry) ? 1 : 0;
    markControlDirty(static_cast<int16_t>(kFirstPaletteEntryId + entry));
  }
}

const UiColour& paletteCaptionColour(int16_t entry) {
  const MapEditingState& state = mapEditingState();
  const UiColourTable& colours = uiColours();
  // Tested first, so the selected entry's green wins over the other colours.
  if (entry == mapToolChoice().selectedEntry) return colours.colourMidGreen;
  if (isUnusedPaletteEntry(state.paletteMode, entry)) return colours.colourGrey;
  return colours.colourOlive;
}

}  // namespace

void choosePalette(int16_t mode) {
  MapEditingState& state = mapEditingState();
  disarmMapTool();
  // Flipped first, then overruled when the mode differs. With the terrain palette shown, choosing
  // terrain again gives 0 and hides it, while choosing lanes gives 0 and then 1. From hidden,
  // either choice shows the palette.
  state.paletteShown = state.paletteShown != 0 ? 0 : 1;
  if (mode != state.paletteMode) state.paletteShown = 1;
  // Reset before showToolPalette, whose caption colours depend on it.
  mapToolChoice().selectedEntry = kNoPaletteEntry;
  // Choosing another palette doesn't take the overlay off again; setHexFlagOverlay(0) does.
  if (mode == kLanesPalette) editorDisplayWords().flagOverlay = 1;
  showToolPalette(mode);
  // Reads the paletteMode that showToolPalette has just stored, so it can't come earlier.
  followTerrainPalette();
  redrawEditedMap();
}

void showToolPalette(int16_t mode) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  // buildPaletteFaces expects its caller to hold this lock.
  const DisplayLock lock(graphics);
  MapEditingState& state = mapEditingState();
  const bool shown = state.paletteShown != 0;
  // Compares with the palette drawn last, so it has to come before paletteMode is overwritten.
  if (!shown || mode != state.paletteMode) {
    setHoverLocationDisplay(0);
    // drawPaletteCaptions returns at once for a hidden palette, so the old captions have to be
    // erased here.
    if (graphics != nullptr) clearToolPaletteArea(*graphics);
  }
  state.paletteMode = mode;
  if (shown) {
    setHoverLocationDisplay(1);
    offerToolPaletteEntries(mode);
    buildPaletteFaces(mode);
  }
  drawPaletteCaptions();
  drawMapToggleButtons(false);
  if (graphics != nullptr) repaintToolPaletteArea(*graphics);
}

// Draws into the work picture without asking for a repaint. showToolPalette does that afterwards
// with repaintToolPaletteArea.
void drawPaletteCaptions() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  const MapEditingState& state = mapEditingState();
  if (graphics == nullptr || state.paletteShown == 0) return;
  const DisplayLock lock(graphics);
  // The captions are drawn without a background, so the old text goes first. Otherwise a longer
  // caption of another palette would show beside the new one.
  clearToolPaletteArea(*graphics);
  for (int16_t entry = 0; entry < paletteEntryCount(state.paletteMode); ++entry) {
    const ControlRecord* button = findScreenControl(static_cast<int16_t>(kFirstPaletteEntryId + entry));
    if (button == nullptr) continue;
    const std::string caption = paletteEntryCaption(state.paletteMode, entry);
    const int32_t right = button->x - kEntryCaptionGap;
    const int32_t top = button->y + kEntryCaptionDrop;
    const int32_t font = fittingCaptionFont(*graphics, caption.c_str(), kEntryCaptionFont, right, top);
    graphics->qvgsDrawBitmapTextCopy(kBitmapFontPicture, kScreenWorkPicture, caption.c_str(), right, top,
                                     paletteCaptionColour(entry).packed, uiColours().colourBlack.packed, font, false,
                                     kBitmapAlignRightEdge, kNoBackground);
  }
}

// To be called after a change of the shown flag, the mode or the swatch flag, as choosePalette and
// toggleTerrainSwatchMode do.
void followTerrainPalette() {
  const MapEditingState& state = mapEditingState();
  const bool forced =
      state.paletteShown != 0 && state.paletteMode == kTerrainPalette && !mapToolChoice().terrainSwatchMode;
  setMapEditLayerForced(kTerrainShadingLayer, forced);
}

bool isPaletteEntryPressable(int16_t entry) {
  const MapEditingState& state = mapEditingState();
  // Hiding a palette leaves its entryEnabled flags as they were, so the shown flag is needed as
  // well.
  if (state.paletteShown == 0 || entry < 0 || entry >= kPaletteEntryCount) return false;
  // "Set Height" stays pressable while armed: its second press disarms it.
  if (state.paletteMode == kFeaturesPalette && entry == 0) return true;
  // Zero for an entry that offers nothing and for the one held disabled while its tool is armed.
  return state.entryEnabled.at(static_cast<size_t>(entry)) != 0;
}

}  // namespace vostrel
