#pragma once

#include <cstdint>

namespace vostrel {

// A press on palette entry 0-15 of the palette on show: arms the entry's
// tool, or steps the selected height, or sets the whole map's control.
void pressPaletteEntry(int16_t entry);

// Arms the tool as the palette entry's: forces the layer it paints, turns
// sweep painting on for the tools that paint by dragging, and disables the
// entry while armed. The first entry pressed while "Set Height" is armed
// only disarms it.
void armMapTool(int16_t tool, int16_t entry);
// No tool armed, the arrow pointer, no tool layer forced, no hex highlighted.
void disarmMapTool();

// The height the "Set Height" tool paints steps on, 7 wrapping to 0.
void cycleSelectedHeight();

// Between the terrain swatches painted into the map picture and the map
// picture as drawn.
void toggleTerrainSwatchMode();

}  // namespace vostrel
