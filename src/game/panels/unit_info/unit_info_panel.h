#pragma once

#include <cstdint>

#include "data/records/forces/unit_record.h"

namespace vostrel {

// The 203 x 109 summary of one unit, composed in the panel work picture and
// copied to (x, y) of `surface`; the caller holds the display lock and
// invalidates the area. `templateView` shows the unit with its start values
// (the editor's and data pages' view) and writes them into the record;
// `respectSighting` hides the body of a unit its enemy has not fully seen;
// `markFirst` frames the counter of the stack's first unit. False, and
// nothing drawn, for a unit without a counter picture.
bool drawUnitInfoPanel(int16_t unit, int32_t surface, int32_t x, int32_t y, bool templateView, bool respectSighting,
                       bool markFirst);

// The 203 x 35 summary of a strong point under the stack panel, doubled when
// `zoom2x`. False when nothing was copied.
bool drawStrongPointBar(int16_t strongPoint, int32_t surface, int32_t x, int32_t y, bool zoom2x);

// The unit's step tiles as the panel shows them, with (x, y) the panel's corner.
void drawPanelStepTiles(const UnitRecord& unit, int32_t surface, int32_t x, int32_t y);

}  // namespace vostrel
