/*
 * Turns a press on a palette entry into an armed map tool or an immediate change.
 * pressPaletteEntry filters the press and passes it to the handler of the palette on show, which
 * in most cases ends in armMapTool. Arming goes through disarmMapTool first, so the previous
 * tool's forced layers and highlighted hex are cleared before the new tool sets its own.
 * MapToolChoice and the entryEnabled flags carry the result: the selected entry is the one held
 * disabled. Arming, stepping the height and switching swatches also redraw the edited map.
 */
#include "editor/map/map_editing/map_tool_arming.h"

#include <cstddef>
#include <iterator>

#include "data/game_database.h"
#include "data/records/game_state.h"
#include "editor/map/map_editing/map_edit_layers.h"
#include "editor/map/map_editing/map_editing_state.h"
#include "editor/map/map_editing/map_switch_captions.h"
#include "editor/map/map_editing/palette_captions.h"
#include "editor/map/map_editing/palette_faces.h"
#include "editor/map/map_editing/tool_palette.h"
#include "editor/map/map_editing/tool_pointer_preview.h"
#include "editor/map/map_tools/map_painting_tools.h"
#include "game/pointer/map_pointer.h"
#include "game/view/map_view_state.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/pictures/ground_map_picture.h"
#include "rules/map/pictures/map_picture_slots.h"
#include "screens/swatches/map_swatches.h"
#include "ui/input/cursor_shape.h"
#include "ui/screen/screen_controls/control_state_ops.h"

namespace vostrel {

namespace {

constexpr int16_t kDisarmedPointer = 1;
constexpr int16_t kSelectableHeights = 8;
constexpr int16_t kEntryWithoutLane = 0;
constexpr int16_t kEntriesWithLanes = 12;
constexpr int16_t kAlliedControlSide = 2;
constexpr int16_t kAxisControlSide = 1;
// The features palette's "Set map to Allied Control" and "Set map to Axis Control".
constexpr int16_t kAlliedMapEntry = 12;
constexpr int16_t kAxisMapEntry = 13;

bool toolPaintsBySweeping(int16_t tool) {
  switch (tool) {
    case kAlliedControl:
    case kAxisControl:
    case kPaintTerrain:
    case kPlaceLane:
    case kClearLane:
    case kSetHeight: return true;
    default: return false;
  }
}

// Entries 0-11 pair up on lanes 1-6; the others name no lane.
int16_t paletteEntryLane(int16_t entry) {
  // Integer division joins a place entry with its clear entry: 4 and 5 both give 4 / 2 + 1 = 3,
  // matching the 3 and -3 of laneEntryValue.
  return entry >= 0 && entry < kEntriesWithLanes ? static_cast<int16_t>(entry / 2 + 1) : kEntryWithoutLane;
}

// Changes the flag and marks the button dirty together, so that the button on screen follows the
// flag. Entries out of range are ignored before at() could throw.
void setPaletteEntryEnabled(int16_t entry, bool enabled) {
  if (entry < 0 || entry >= kPaletteEntryCount) return;
  mapEditingState().entryEnabled.at(static_cast<size_t>(entry)) = enabled ? 1 : 0;
  markControlDirty(static_cast<int16_t>(kFirstPaletteEntryId + entry));
}

void pressTerrainPaletteEntry(int16_t entry) { armMapTool(kPaintTerrain, entry); }

void pressFeaturesPaletteEntry(int16_t entry) {
  // Entries 1, 12 and 13 act at once; 2 and 3 offer nothing.
  constexpr int16_t kFeatureTools[kPaletteEntryCount] = {
      kSetHeight,       kNoMapTool,       kNoMapTool,  kNoMapTool,     kCliffSide,   kClearCliff,
      kPlaceMinorRiver, kPlaceMajorRiver, kClearRiver, kAlliedControl, kAxisControl, kClearControl,
      kNoMapTool,       kNoMapTool,       kPlaceMinefield, kClearMinefield};
  switch (entry) {
    case kHeightEntry: cycleSelectedHeight(); return;
    case kAlliedMapEntry: setMapControl(kAlliedControlSide); return;
    case kAxisMapEntry: setMapControl(kAxisControlSide); return;
    default: break;
  }
  // Indexed without a check, because isPaletteEntryPressable has already confined the entry to the
  // table's range.
  const int16_t tool = kFeatureTools[entry];
  if (tool != kNoMapTool) armMapTool(tool, entry);
}

// The no-go entries arm their tool as entry 0, so that lane 1 is shown.
void pressLanesPaletteEntry(int16_t entry) {
  const int16_t value = laneEntryValue(entry);
  switch (value) {
    case 0: return;
    case kAlliedNoGoEntry: armMapTool(kAlliedNoGo, 0); return;
    case kAxisNoGoEntry: armMapTool(kAxisNoGo, 0); return;
    case kClearNoGoEntry: armMapTool(kClearNoGo, 0); return;
    // Lanes 1-6 end here. Entry 5 has the value -3, so kClearLane is armed, and armMapTool works
    // out lane 3 from the entry again.
    default: armMapTool(value > 0 ? kPlaceLane : kClearLane, entry); return;
  }
}

void pressRoadsPaletteEntry(int16_t entry) {
  constexpr int16_t kRoadTools[] = {kPlaceMajorRoad,  kClearMajorRoad,  kPlaceMinorRoad, kClearMinorRoad,
                                    kPlaceLesserRoad, kClearLesserRoad, kPlaceRailway,   kClearRailway};
  // The roads palette has eight entries, so a higher one arms nothing.
  if (entry < static_cast<int16_t>(std::size(kRoadTools))) armMapTool(kRoadTools[entry], entry);
}

void paintTerrainSwatchesIntoMap() {
  const ScenarioRect rect = playRect(activeScenario());
  HexMap& map = gameDatabase().hexMap;
  for (int column = rect.firstColumn; column < rect.endColumn; ++column) {
    for (int row = rect.firstRow; row < rect.endRow; ++row) {
      const HexCell* cell = hexAt(map, column, row);
      if (cell == nullptr) continue;
      const int32_t x = column * kHexColumnPitch;
      // Even columns sit lower by kEvenColumnDrop. drawTerrainEntryFace finds its sample hexes
      // with the same formula, so the two have to change together.
      const int32_t y = row * kHexRowPitch + (column % 2 == 0 ? kEvenColumnDrop : 0);
      drawTerrainSwatch(static_cast<int16_t>(hexField(*cell, kTerrain)), kMapWorkPicture, x, y, false, false);
    }
  }
}

}  // namespace

void pressPaletteEntry(int16_t entry) {
  // Also turns away the entry that is already armed, since armMapTool disabled it. "Set Height" is
  // let through so that its second press can disarm it.
  if (!isPaletteEntryPressable(entry)) return;
  switch (mapEditingState().paletteMode) {
    case kTerrainPalette: pressTerrainPaletteEntry(entry); break;
    case kFeaturesPalette: pressFeaturesPaletteEntry(entry); break;
    case kLanesPalette: pressLanesPaletteEntry(entry); break;
    case kRoadsPalette: pressRoadsPaletteEntry(entry); break;
    default: break;
  }
}

void armMapTool(int16_t tool, int16_t entry) {
  // drawPaletteCaptions and drawMapToggleButtons take the display lock again while this one is
  // held, so the lock has to nest.
  const DisplayLock lock(readyGraphicsSystem());
  MapToolChoice& choice = mapToolChoice();
  // Has to run before selectedEntry is overwritten, or the entry armed before would stay disabled.
  if (choice.selectedEntry != kNoPaletteEntry) setPaletteEntryEnabled(choice.selectedEntry, true);
  // The height numbers layer stands for an armed "Set Height". It is tested before disarmMapTool
  // clears the forced layers. The press ends with nothing selected, and the tool asked for needs
  // another press.
  if (isMapEditLayerOn(kHeightNumbersLayer)) {
    disarmMapTool();
    choice.selectedEntry = kNoPaletteEntry;
    drawPaletteCaptions();
    drawMapToggleButtons(true);
    redrawEditedMap();
    return;
  }
  disarmMapTool();
  choice.armedTool = tool;
  // disarmMapTool leaves drag editing as it was, so it is turned off here. Otherwise a tool that
  // paints by single clicks would inherit sweeping from the one before.
  setMapDragEditing(0);
  forceToolLayer(tool);
  if (toolPaintsBySweeping(tool)) setMapDragEditing(1);
  choice.selectedEntry = entry;
  // Follows the re-enabling above for a reason: going from Allied No Go to Axis No Go selects
  // entry 0 twice, and the reverse order would leave it enabled.
  setPaletteEntryEnabled(entry, false);
  choice.laneLayer = paletteEntryLane(entry);
  drawToolPointerPreview(tool, entry);
  drawPaletteCaptions();
  drawMapToggleButtons(true);
  redrawEditedMap();
}

// Leaves selectedEntry and its disabled flag alone. A caller that wants no entry selected resets
// selectedEntry itself, as choosePalette does.
void disarmMapTool() {
  mapToolChoice().armedTool = kNoMapTool;
  setCursorShape(kDisarmedPointer);
  clearToolForcedLayers();
  markSelectedHex(-1, -1);
}

void cycleSelectedHeight() {
  // A reference, so the new height is already stored when rebuildHeightFace reads it from the tool
  // choice.
  int16_t& height = mapToolChoice().selectedHeight;
  height = static_cast<int16_t>((height + 1) % kSelectableHeights);
  {
    const DisplayLock lock(readyGraphicsSystem());
    rebuildHeightFace();
  }
  markControlDirty(static_cast<int16_t>(kFirstPaletteEntryId + kHeightEntry));
  redrawEditedMap();
}

void toggleTerrainSwatchMode() {
  MapToolChoice& choice = mapToolChoice();
  {
    const DisplayLock lock(readyGraphicsSystem());
    if (choice.terrainSwatchMode) {
      choice.terrainSwatchMode = false;
      // Needs the swatch flag cleared first: followTerrainPalette would otherwise leave the
      // terrain shading unforced even with the terrain palette shown.
      followTerrainPalette();
      loadGroundMapPicture(groundCondition(gameState()), true, false);
    } else {
      setMapEditLayerForced(kTerrainShadingLayer, false);
      choice.terrainSwatchMode = true;
      paintTerrainSwatchesIntoMap();
    }
  }
  redrawEditedMap();
  drawMapToggleButtons(true);
}

}  // namespace vostrel
