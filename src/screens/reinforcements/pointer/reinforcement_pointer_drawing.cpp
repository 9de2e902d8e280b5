/*
 * Repaints the pointer picture's frames from the selected unit and the hover's mark, then sets the
 * pointer shape again so the new frames are shown. Each pass clears a frame beside the arrow,
 * draws the unit's counter there and lays the mark over it. The state is only read here, so the
 * hover must be up to date before the call. If the graphics system is not ready, nothing happens.
 */
#include "screens/reinforcements/pointer/reinforcement_pointer_drawing.h"

#include <cstddef>
#include <string>

#include "data/game_database.h"
#include "game/counters/unit_counters.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "screens/reinforcements/pointer/reinforcement_pointer_frames.h"
#include "screens/reinforcements/reinforcement_cells.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

constexpr int32_t kReinforcementPointerButtons = 13;
constexpr int32_t kReinforcementPointerNumberFont = 0;

// Draws one mark with its top left at (x, y) in the pointer picture. The number mark is written as
// text and returns at once, while the others only choose a source cell for the shared copy at the
// end.
void drawReinforcementPointerMark(GraphicsSystem& graphics, const ReinforcementHover& hover, int32_t x, int32_t y) {
  const ReinforcementCell* cell = nullptr;
  int32_t cellX = 0;
  switch (hover.mark) {
    case kReinforcementMarkNumber: {
      const UiColourTable& colours = uiColours();
      graphics.qvgsDrawBitmapTextCopy(kBitmapFontPicture, kReinforcementPointerPicture,
                                      std::to_string(hover.number).c_str(), x + 8, y + 2, colours.colourWhite.packed,
                                      colours.colourBlack.packed, kReinforcementPointerNumberFont, true, kBitmapAlignCentre,
                                      kNoBackground);
      return;
    }
    case kReinforcementMarkEntry:
      // The marker cells stand 16 apart and hover.number counts from 0, so number 2 copies from x
      // = 420 + 16 * 2 = 452.
      cell = &kReinforcementSmallMarkerCell;
      cellX = cell->x + kReinforcementSmallMarkerPitch * hover.number;
      break;
    case kReinforcementMarkNotPossible:
      cell = &kReinforcementNotPossibleCell;
      cellX = cell->x;
      break;
    case kReinforcementMarkBlocked:
      cell = &kReinforcementBlockedCell;
      cellX = cell->x;
      break;
    default: return;
  }
  graphics.qvgsTrans(kReinforcementPointerButtons, cellX, cell->y, cell->width, cell->height, kReinforcementPointerPicture,
                     x, y);
}

}  // namespace

void showReinforcementActionPointer(const ReinforcementScreenState& state) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  // A negative index or one beyond the unit list counts as no selection, so the list is not
  // indexed with it below.
  const bool unitSelected = state.selectedUnit >= 0 && static_cast<size_t>(state.selectedUnit) < units.size();
  {
    // The lock lasts to the end of this inner block and is released before the pointer shape is
    // set.
    const DisplayLock lock(graphics);
    const uint16_t key = uiColours().colourKey.packed;
    for (int32_t frame = 0; frame < kReinforcementPointerFrames; ++frame) {
      const int32_t left = kReinforcementPointerFramePitch * frame;
      // Frame 2 starts at x = 90. The clearing below covers x 102 to 133 and stops short of frame
      // 3, which starts at 135.
      const int32_t top = kReinforcementPointerFramesY;
      // The arrow keeps its strip; the rest of the frame is drawn afresh.
      graphics->qvgsFillRect(kReinforcementPointerPicture, key, left + kReinforcementPointerCounterX, top,
                             kReinforcementPointerFrameWidth - kReinforcementPointerCounterX,
                             kReinforcementPointerFrameHeight, 0);
      if (!unitSelected) continue;
      // The counter goes in before the mark, since the two overlap and the mark has to stay
      // readable.
      drawUnitCounter(units[static_cast<size_t>(state.selectedUnit)], kReinforcementPointerPicture,
                      left + kReinforcementPointerCounterX, top + kReinforcementPointerCounterY, -1, false);
      drawReinforcementPointerMark(*graphics, state.hover, left + kReinforcementPointerMarkX, top + kReinforcementPointerMarkY);
    }
  }
  // Setting the shape again shows the frames just drawn.
  graphics->qvgsSetCursor(kReinforcementPointerShape);
}

}  // namespace vostrel
