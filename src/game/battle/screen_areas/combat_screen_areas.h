#pragma once

#include "ui/screen/screen_pictures.h"

namespace vostrel {

// The parts of the screen work picture that a battle or a fire shown to the
// player takes over, in the current display layout.

// The 204 x 50 strip above the combat table box, cleared before the
// computer's battle is shown there.
ScreenRect stripAboveCombatTableBox();
// The right column from that strip down to the screen's foot: 204 x 278.
ScreenRect combatTableColumn();
// The battle panel's background in the bottom strip: 591 x 142.
ScreenRect battlePanelStrip();
// The hex view panel right of it: 227 x 142.
ScreenRect hexViewPanelArea();
// The strip below the map window short of its rightmost 225 pixels, where the
// battle panel stands: 140 high from the screen's left edge.
ScreenRect battlePanelBox();

// Fills the area with the colour key under the display lock, so the screen
// background shows there again, and marks it for repaint.
void clearScreenArea(const ScreenRect& area);

}  // namespace vostrel
