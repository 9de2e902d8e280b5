#pragma once

#include <cstdint>

namespace vostrel {

// The editor's map layers the map editing page switches, each one word of
// the map drawer's editor display words. Bit 0 is the page's switch, bit 7
// is set while an armed tool (or the shown terrain palette) needs the layer;
// the drawer shows a layer while its word is not 0.
enum MapEditLayer : int16_t {
  kMajorRoadsLayer,
  kMinorRoadsLayer,
  kLesserRoadsLayer,
  kRailwaysLayer,
  kRiversLayer,
  kCliffsLayer,
  kHeightShadingLayer,
  kHeightNumbersLayer,
  kTerrainShadingLayer,
  kControlLayer,
};

inline constexpr int16_t kLayerSwitchBit = 0x01;
inline constexpr int16_t kLayerForcedBit = 0x80;

int16_t& mapEditLayerWord(MapEditLayer layer);
bool isMapEditLayerOn(MapEditLayer layer);
void flipMapEditLayerSwitch(MapEditLayer layer);
void setMapEditLayerForced(MapEditLayer layer, bool forced);

// Forces the layer the tool changes, so that the designer sees what it paints.
void forceToolLayer(int16_t tool);
// Every layer loses its forced bit but the terrain shading, which follows
// the terrain palette instead of the armed tool.
void clearToolForcedLayers();

// Every layer, the lane overlay and the operation-area marks off; the whole
// map window is drawn again.
void resetMapEditLayers();

// The whole map window is drawn again at the next tick.
void redrawEditedMap();

}  // namespace vostrel
