#pragma once

#include <array>
#include <cstdint>

namespace vostrel {

// The map editing page's palettes, by the switch button that shows them.
enum ToolPaletteMode : int16_t {
  kTerrainPalette = 0,
  kFeaturesPalette = 1,
  kLanesPalette = 2,
  kRoadsPalette = 3,
};

inline constexpr int16_t kPaletteEntryCount = 16;
// The palette's entry buttons, entry k the control 79 + k.
inline constexpr int16_t kFirstPaletteEntryId = 79;
inline constexpr int16_t kLastPaletteEntryId = kFirstPaletteEntryId + kPaletteEntryCount - 1;
inline constexpr int16_t kNoPaletteEntry = -1;

// What the page keeps between its visits, besides the choices the painting
// tools read (mapToolChoice) and the map layers (editorDisplayWords).
struct MapEditingState {
  int16_t paletteMode = kTerrainPalette;  // kept when the page closes
  int16_t paletteShown = 0;               // cleared when the page opens
  std::array<uint8_t, kPaletteEntryCount> entryEnabled{};
  int16_t switchCaptionsDrawn = 0;  // the first draw after an opening writes them
};

MapEditingState& mapEditingState();
// As at program start (tests).
void resetMapEditingState();

}  // namespace vostrel
