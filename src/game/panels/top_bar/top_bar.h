#pragma once

namespace vostrel {

// The block at the top of the right column: the scenario's name, the turn's
// ground and weather, "turn of last turn" and the current country's
// condition; "Finished" once the game is over; in the editor the page's title
// (setTopBarText, top_bar_text.h).
void drawTopBar();

}  // namespace vostrel
