#pragma once

#include <cstdint>

namespace vostrel {

struct BombardRecord;

// The dice of a bombardment, shown for a while in a small box beside its
// first target, while the map marks the aimed hex, the hexes hit and the
// direction the fire drifted.
void showDieRollPopup(const BombardRecord& record);
// The tick's countdown: the box goes and the map is redrawn when it ends,
// or at once when the map has left the screen.
void tickDieRollPopup();
// Takes the box's pixels off the map layer; the countdown goes on.
void eraseDieRollPopup();
// Whether the shown box stands at the screen point.
bool isOnDieRollPopup(int32_t x, int32_t y);
// Clears the whole map-window layer of the work picture.
void clearDieRollPopupArea();
// The shown bombardment's marks on one hex, drawn at (x, y) of `picture`.
void drawBombardMarks(int16_t column, int16_t row, int32_t picture, int32_t x, int32_t y);

}  // namespace vostrel
