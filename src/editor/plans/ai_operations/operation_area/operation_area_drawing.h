#pragma once

#include <cstdint>

namespace vostrel {

// What the operation area page draws around the map.

// The command grid's captions: "Paint [Select]" with the number of listed
// hexes; the armed tool, "Remove Elements" while removing and "Show All
// Flags" while every flag is shown lit.
void drawOperationAreaButtonLabels();

// Each class and flag of the list beside its button, with how many listed
// hexes carry it; the armed one lit.
void drawAreaFlagList();

// The side-1 flag in the looks of the page picture's flag cell.
void stampOperationAreaSideFlags();

}  // namespace vostrel
