#pragma once

#include <cstdint>

namespace vostrel {

// The per-hex value layer the value-overlay switch selects (fire range, the
// computer opponent's matrices, operation areas, developer views), drawn at
// (x, y) of `picture` while the switch is on.
// The kind whose marks the editor draws for the operation being painted.
inline constexpr int16_t kOperationAreaOverlayKind = 11;

void drawHexValueOverlay(int16_t column, int16_t row, int32_t picture, int32_t x, int32_t y);

// Takes a shown value layer off the map, with the computer's attack marks
// that it shows: when a turn ends and when the opponent's turn is replayed.
void switchOffValueOverlay();

// The scenario editor's map layers on one hex, each while its display word is on.
void drawEditorHexMarks(int16_t column, int16_t row, int32_t picture, int32_t x, int32_t y);
// The one editor layer outside the scenario's play area: the area pages tint
// every hex drawn, the ring beyond the play (held by no side) among them.
void drawEditorMarksOutsidePlay(int16_t column, int16_t row, int32_t picture, int32_t x, int32_t y);

}  // namespace vostrel
