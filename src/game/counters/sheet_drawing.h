#pragma once

#include <cstdint>
#include <string>

#include "game/counters/counter_sheet_cells.h"

namespace vostrel {

class GraphicsSystem;

// A cell of a picture sheet copied to (x, y) of `surface`, opaque or
// colour-keyed. Only the part inside both pictures is copied: scenario sheets
// come in many sizes, and a cell cut by a sheet's edge, or a counter drawn at
// a surface's edge, draws what it can instead of failing. False when nothing
// lies inside both.
bool copyCell(GraphicsSystem& graphics, int32_t sheet, SheetPoint cell, int32_t width, int32_t height,
              int32_t surface, int32_t x, int32_t y, bool keyed);
// The same blended over the surface at `level` (0 copies, 15 draws nothing).
bool blendCell(GraphicsSystem& graphics, int32_t sheet, SheetPoint cell, int32_t width, int32_t height,
               int32_t surface, int32_t x, int32_t y, bool keyed, int32_t level);

// Whether the whole width x height cell lies inside the loaded sheet.
bool sheetHoldsCell(GraphicsSystem& graphics, int32_t sheet, SheetPoint cell, int32_t width, int32_t height);

// Fills a rectangle of the screen work picture with the colour key, so that
// the screen background shows there again.
void clearWorkToColourKey(GraphicsSystem& graphics, int32_t x, int32_t y, int32_t width, int32_t height);

// An RGB colour as a pixel of the running display.
uint16_t displayColour(const GraphicsSystem& graphics, uint8_t red, uint8_t green, uint8_t blue);

// Bitmap text with a black face and an edge of `edge` (a display pixel);
// `alignment` as the bitmap text takes it.
void drawBlackFacedText(GraphicsSystem& graphics, int32_t surface, const std::string& text, int32_t x, int32_t y,
                        int32_t font, uint16_t edge, bool shadow, int32_t alignment);

}  // namespace vostrel
