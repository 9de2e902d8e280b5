#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The panel parts picture, on the colour key: the die-roll box (105 x 40 at
// (205, 364)); the step tiles, 16 x 26 in the row at y 603 - the hit mark at
// x 1 and the tile of step state s (2 and up) at x 17 s - 16, state 3 being the
// lost step; the type symbol's step dots (3 x 3 at (361, 559) full, (365, 559)
// damaged, (369, 559) worse) and its bars (15 x 4 at (361, 552) the shown unit,
// (377, 552) a unit in its hex); the 146 x 27 strength bar of a strong point
// that does not supply its hex (162, 718) - the one that does takes the unit
// report's (162, 660); a colour-key work area at (205, 34); the
// unit panel's backgrounds (unit_panel_art.h), the small cells of the
// panels and overlays (panel_icons_art.h), the unit report's cells
// (unit_report_art.h) and the computer opponent's plan cells
// (plan_overlay_art.h).
BmpImage drawPanelPartsPicture();

}  // namespace vostrel::kit::art
