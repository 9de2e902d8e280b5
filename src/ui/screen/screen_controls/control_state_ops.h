#pragma once

#include <cstdint>

namespace vostrel {

// What screens change on the current screen's controls. Each returns 0 when
// no screen is open or no control has the id (the first control with it is
// taken), else 1; the control is drawn at the next state poll.

// A state other than -1 becomes the requested one, and the drawn one too
// with `setDrawn`; the redraw bit is set with `redraw`, the dimmed bit
// follows `dimmed`.
int16_t setControlState(int16_t id, int16_t state, int16_t redraw, int16_t dimmed, int16_t setDrawn);
// The same, but 0 and nothing changed when `state` is the drawn state.
int16_t changeControlState(int16_t id, int16_t state, int16_t redraw, int16_t dimmed, int16_t setDrawn);
// Hidden at once, without erasing or drawing anything.
int16_t hideControl(int16_t id);
// A file list's scroll bar is never the one marked.
int16_t markControlDirty(int16_t id);
int16_t highlightControl(int16_t id);
// With `clearAll` every control loses its mark (result 0); else the control
// with the id is marked.
int16_t setControlMarked(int16_t id, int16_t clearAll);
int16_t moveControl(int16_t id, int16_t x, int16_t y, int16_t redraw);
int16_t setControlPictureCell(int16_t id, int16_t cellX, int16_t cellY, int16_t redraw);
// Every status text that is not hidden is drawn again at the next poll.
void markStatusTextsDirty();

}  // namespace vostrel
