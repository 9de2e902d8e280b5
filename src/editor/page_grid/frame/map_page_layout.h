#pragma once

#include <cstdint>

#include "ui/control_table/control_record.h"

namespace vostrel {

// The editor's pages that show the map stand around the map window as the
// game screen does. In the 1280 x 1024 layout the map window grows by 242 x
// 257 pixels: the column right of it, down to the screen's foot, moves right
// by 250; the strip below it moves down by 256 and spreads over the wider
// screen (x times 1.25), so
// that nothing stands over the larger map and the command grid's captions
// have room; the overview map's area stands where the overview is drawn.
// Each control's 1024 x 768 rectangle is its table's; a table laid out
// before is passed over. The current layout's rectangles are then put in
// force.
void layoutEditorMapPage(ControlRecord* table);

// How far right the column beside the map stands in the current layout, for
// what a page draws there itself beside its controls.
int32_t editorMapPageRightShift();

}  // namespace vostrel
