#pragma once

#include <cstdint>
#include <span>

#include "ui/control_table/control_record.h"

namespace vostrel {

// The editor pages' grid of fifteen 47 x 45 picture buttons, five columns by
// three rows below the map, numbered down each column from the first id.
inline constexpr int16_t kCommandGridButtons = 15;
inline constexpr int16_t kCommandGridRows = 3;
inline constexpr int16_t kCommandGridColumnX[] = {248, 378, 508, 638, 768};
inline constexpr int16_t kCommandGridRowY[] = {627, 673, 719};
inline constexpr int16_t kCommandButtonWidth = 47;
inline constexpr int16_t kCommandButtonHeight = 45;

// Where the faces of the grid's buttons lie in a page's buttons picture: the
// looks of each in a column, one column 48 pixels right of the other. The
// save and abandon buttons and the hub's own continue the row.
inline constexpr int16_t kCommandCellLeft = 20;
inline constexpr int16_t kCommandCellPitch = 48;

// The grid's button `index` (0..14).
constexpr ControlRecord commandGridButton(int16_t firstId, int16_t index) {
  return {.kind = kControlPictureButton,
          .id = static_cast<int16_t>(firstId + index),
          .x = kCommandGridColumnX[index / kCommandGridRows],
          .y = kCommandGridRowY[index % kCommandGridRows],
          .w = kCommandButtonWidth,
          .h = kCommandButtonHeight,
          .cellX = static_cast<int16_t>(kCommandCellLeft + kCommandCellPitch * index),
          .cellY = 1};
}

// Save (96) and abandon (97) at x 2, whose faces continue the grid's row of
// faces from `cell` on.
constexpr ControlRecord commandGridFileButton(int16_t id, int16_t y, int16_t cell) {
  return {.kind = kControlPictureButton,
          .id = id,
          .x = 2,
          .y = y,
          .w = kCommandButtonWidth,
          .h = kCommandButtonHeight,
          .cellX = static_cast<int16_t>(kCommandCellLeft + kCommandCellPitch * cell),
          .cellY = 1};
}

// Writes each button's caption into the work picture, in the current layout:
// right-aligned to end 4 pixels left of the button, 18 pixels below its top,
// in bitmap font 1 and the text colour without shadow. Takes the display
// lock; a button the current screen lacks or an empty caption is skipped.
void drawCommandGridCaptions(int16_t firstId, std::span<const char* const> captions);

}  // namespace vostrel
