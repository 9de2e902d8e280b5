#include "game/panels/placement/placement_cursor_frames.h"

#include "game/counters/counter_sheets.h"
#include "game/counters/sheet_drawing.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/hex_state/country_sides.h"

namespace vostrel {

namespace {

constexpr int32_t kSymbolWidth = 40;
constexpr int32_t kSymbolHeight = 34;
// The two frame rows that carry the symbol, one pixel inside each frame.
constexpr int32_t kUpperSymbolY = 44;
constexpr int32_t kLowerSymbolY = 81;
// The outline of one frame, laid over the symbol in the upper row.
constexpr SheetPoint kFrameOutline{332, 43};
constexpr int32_t kFrameOutlineWidth = 41;
constexpr int32_t kFrameOutlineHeight = 36;
constexpr int32_t kUpperFrameY = 43;
// The height of the outline of a whole row of frames, laid over the lower rows.
constexpr int32_t kRowOutlineHeight = 36;

}  // namespace

void buildPlacementCursorFrames(int16_t country, SheetPoint symbol) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  // A country byte that names none would address a picture of another kind.
  if (graphics == nullptr || countryRecord(country) == nullptr) return;
  const DisplayLock lock(graphics);
  const int32_t sheet = kFirstStrongPointSheetPicture + country;
  for (int32_t frame = kPlacementCursorFrameCount - 1; frame >= 0; --frame) {
    const int32_t x = frame * kPlacementCursorFrameStep;
    copyCell(*graphics, sheet, symbol, kSymbolWidth, kSymbolHeight, kPlacementCursorPicture, x + 1, kLowerSymbolY,
             false);
    copyCell(*graphics, sheet, symbol, kSymbolWidth, kSymbolHeight, kPlacementCursorPicture, x + 1, kUpperSymbolY,
             false);
    copyCell(*graphics, kPlacementCursorPicture, kFrameOutline, kFrameOutlineWidth, kFrameOutlineHeight,
             kPlacementCursorPicture, x, kUpperFrameY, true);
  }
  copyCell(*graphics, kPlacementCursorPicture, kPlacementCursorRowOutline, kPlacementCursorRowOutlineWidth,
           kRowOutlineHeight, kPlacementCursorPicture, 0, kPlacementCursorMiddleRowY, true);
  copyCell(*graphics, kPlacementCursorPicture, kPlacementCursorRowOutline, kPlacementCursorRowOutlineWidth,
           kRowOutlineHeight, kPlacementCursorPicture, 0, kPlacementCursorLowerRowY, true);
}

}  // namespace vostrel
