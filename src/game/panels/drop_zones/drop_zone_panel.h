#pragma once

#include <cstdint>

namespace vostrel {

// The drop-zone panel over the foot of the map window: the player places the
// due drop zones of the side to move one after the other, by clicking a
// marked hex near each zone's home hex, and ends the phase with done.

// Opens the panel on the current zone; it stays closed when its pictures
// cannot be loaded.
void openDropZonePanel();
bool isDropZoneScreenCurrent();

// Marks where the current zone may go, centres the map on its home hex and
// captions it.
void showCurrentDropZone();

// The screen's callbacks; the draw callback draws the caption.
void drawDropZoneCaption();
int16_t dropZoneScreenEvent(int16_t id, int16_t modifier);
int16_t dropZoneControlState(int16_t id);

// Done: the placed zones land their units, the panel closes and the end of
// the player's phase runs again through its screen.
void finishDropZonePlacement();

}  // namespace vostrel
