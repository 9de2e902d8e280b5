#pragma once

#include <cstdint>

namespace vostrel {

// The rows of the data pages' lists, drawn at their slots into the screen
// work picture; the caller holds the display lock.

// A terrain, hexside, road, railroad or feature row: its box (lit when
// selected), hex frame, sample hex and name, and on the CRT page the two
// ground-condition banners, the one whose table is shown lit.
void drawDataRow(int16_t slot, bool selected);

// A strong point group or the non-combat row of the strong point page.
void drawStrongPointRow(int16_t slot, bool selected);

// The row as its page draws it.
void drawPageRow(int16_t slot, bool selected);

}  // namespace vostrel
