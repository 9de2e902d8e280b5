/*
 * Switches map layers by changing bits in the editor display words, reached through a table of
 * member pointers indexed by MapEditLayer. The page's switch and the armed tool own separate bits
 * of the same word, so neither undoes the other. Changing a bit does not redraw the map; the
 * caller does that, except in the full reset.
 */
#include "editor/map/map_editing/map_edit_layers.h"

#include <array>
#include <cstddef>

#include "editor/map/map_tools/map_painting_tools.h"
#include "game/hexes/value_overlays/editor_display_words.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"

namespace vostrel {

namespace {

// By MapEditLayer.
constexpr std::array<int16_t EditorDisplayWords::*, 10> kMapEditLayerWords = {
    &EditorDisplayWords::roadLayerC,    &EditorDisplayWords::roadLayerB,    &EditorDisplayWords::roadLayerA,
    &EditorDisplayWords::roadLayerD,    &EditorDisplayWords::rivers,        &EditorDisplayWords::cliffs,
    &EditorDisplayWords::heightShading, &EditorDisplayWords::heightNumbers, &EditorDisplayWords::terrainSwatches,
    &EditorDisplayWords::controlFlags,
};

struct ToolLayer {
  int16_t tool;
  MapEditLayer layer;
};

// A tool that is not listed forces no layer. Setting heights forces the numbers, not the shading.
constexpr ToolLayer kToolForcedLayers[] = {
    {kPlaceMajorRoad, kMajorRoadsLayer},   {kClearMajorRoad, kMajorRoadsLayer},
    {kPlaceMinorRoad, kMinorRoadsLayer},   {kClearMinorRoad, kMinorRoadsLayer},
    {kPlaceLesserRoad, kLesserRoadsLayer}, {kClearLesserRoad, kLesserRoadsLayer},
    {kPlaceRailway, kRailwaysLayer},       {kClearRailway, kRailwaysLayer},
    {kPlaceMinorRiver, kRiversLayer},      {kPlaceMajorRiver, kRiversLayer},
    {kClearRiver, kRiversLayer},           {kCliffSide, kCliffsLayer},
    {kClearCliff, kCliffsLayer},           {kSetHeight, kHeightNumbersLayer},
    {kAlliedControl, kControlLayer},       {kAxisControl, kControlLayer},
    {kClearControl, kControlLayer},
};

}  // namespace

// The reference is to the live word, so a write through it takes effect directly; at() throws for
// a layer outside the table.
int16_t& mapEditLayerWord(MapEditLayer layer) { return editorDisplayWords().*kMapEditLayerWords.at(layer); }

bool isMapEditLayerOn(MapEditLayer layer) { return mapEditLayerWord(layer) != 0; }

// Flipping a forced layer, 0x80, gives 0x81: it stays on now and also after the tool lets go of
// it.
void flipMapEditLayerSwitch(MapEditLayer layer) { mapEditLayerWord(layer) ^= kLayerSwitchBit; }

void setMapEditLayerForced(MapEditLayer layer, bool forced) {
  int16_t& word = mapEditLayerWord(layer);
  word = static_cast<int16_t>(forced ? word | kLayerForcedBit : word & ~kLayerForcedBit);
}

// This only adds a forced bit; an earlier tool's layer stays forced until clearToolForcedLayers
// runs.
void forceToolLayer(int16_t tool) {
  for (const ToolLayer& entry : kToolForcedLayers) {
    if (entry.tool == tool) setMapEditLayerForced(entry.layer, true);
  }
}

void clearToolForcedLayers() {
  for (std::size_t layer = 0; layer < kMapEditLayerWords.size(); ++layer) {
    if (layer != kTerrainShadingLayer) setMapEditLayerForced(static_cast<MapEditLayer>(layer), false);
  }
}

void resetMapEditLayers() {
  EditorDisplayWords& words = editorDisplayWords();
  // Whole words are zeroed, so switch and forced bits go together, the terrain shading's included.
  for (int16_t EditorDisplayWords::*word : kMapEditLayerWords) words.*word = 0;
  words.flagOverlay = 0;
  words.operationAreaMarker = 0;
  redrawEditedMap();
}

void redrawEditedMap() { requestPanelRedraw(kMapWindowRequest, kMapAllHexesLevel); }

}  // namespace vostrel
