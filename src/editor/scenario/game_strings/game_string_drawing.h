#pragma once

#include <cstdint>

namespace vostrel {

// What the game strings page draws besides its controls.

// The list of the mode's items from its page of 16: with an item, the page
// that holds it (a new page clears the area first); `clear` clears it in
// any case. Rows without an item get blank, disabled buttons. The preview is
// then drawn again.
void drawGameStringList(bool clear, int16_t item);
// The command grid's captions, the current mode's lit; with `invalidate`
// the whole screen is drawn again.
void drawGameStringsButtonLabels(bool invalidate);
// The item's ten lines on the text panel below the fields, unless the mode
// is the turn strings'. Unless forced, the edit lines are first written
// through and the preview drawn only when something changed.
void refreshGameStringPreview(bool force);

}  // namespace vostrel
