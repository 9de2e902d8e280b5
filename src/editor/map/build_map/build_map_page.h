#pragma once

#include <cstdint>

namespace vostrel {

// The build map page (screen 11) works on the map work picture rather than
// on the hex data: it clears or reloads the picture, paints terrain or
// height colours, the hex grid, the scenario window's border and one kind of
// map feature from the hex data onto it.

inline constexpr int16_t kBuildMapScreen = 11;

// Kept between visits.
struct BuildMapState {
  uint8_t featureSelection = 0;  // a MapFeatureKind, bound to the page's list
  int16_t opaqueDrawing = 1;     // flipped by "Transparent"
  int16_t captionsDrawn = 0;
};
BuildMapState& buildMapState();
// As at program start (tests).
void resetBuildMapState();

// The opener of screen 11; the page does not open when its buttons picture
// cannot be loaded.
void openBuildMapPage(int16_t screen);
void drawBuildMapPage();
int16_t handleBuildMapCommand(int16_t id, int16_t modifier);
int16_t queryBuildMapControlState(int16_t id);

}  // namespace vostrel
