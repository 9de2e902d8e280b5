#pragma once

#include <cstdint>

namespace vostrel {

// A palette button (Map Road/Rail, Terrain Tiles, Map Features, Map Lanes):
// the armed tool goes; the button of the palette on show hides it, another
// palette's button shows that palette.
void choosePalette(int16_t mode);

// Shows the palette of the mode (or clears its area when the palette is
// hidden): its entries' enabled flags and faces, its captions and the
// switch captions.
void showToolPalette(int16_t mode);

// Each entry's caption right-aligned against its button: the selected entry
// in the highlight colour, an unused one dimmed. Nothing while no palette
// is shown.
void drawPaletteCaptions();

// The terrain shading is forced on while the terrain palette is shown,
// unless the terrain swatches are painted into the map itself.
void followTerrainPalette();

// Whether the palette entry (0-15) can be pressed now.
bool isPaletteEntryPressable(int16_t entry);

}  // namespace vostrel
