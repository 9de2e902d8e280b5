#pragma once

namespace vostrel {

// Beside the placement panel: the current country's transport this turn and
// the units that could use it, and the button that picks the next unit able
// to use the chosen replacement or transport option.

// The handler of the transport counts' redraw request.
void drawTransportCounts();
// The handler of the replacement button's redraw request.
void updateReplacementButton();
// The press of button 263.
void selectNextPanelUnit();

}  // namespace vostrel
