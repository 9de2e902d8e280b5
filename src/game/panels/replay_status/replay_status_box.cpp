/*
 * Draws the replay's status line and, below it, the losses of the side not to move, all read from
 * replayState(). drawReplayStatusBox clears both boxes, draws the text, and calls drawLosses only
 * when some count is non-zero. drawLosses gives each non-zero count a row, for which
 * drawLossPicture finds a picture belonging to that side. Everything goes to the work picture
 * under the display lock, and the two rectangles are invalidated afterwards.
 */
#include "game/panels/replay_status/replay_status_box.h"

#include <array>
#include <string>

#include "data/game_database.h"
#include "data/records/record_constants.h"
#include "game/counters/counter_sheet_cells.h"
#include "game/counters/counter_sheets.h"
#include "game/counters/sheet_drawing.h"
#include "game/counters/strong_point_pictures.h"
#include "game/counters/unit_counters.h"
#include "game/markers/side_markers.h"
#include "gfx/system/display_layout.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/orders/replay/replay_state.h"

namespace vostrel {

namespace {

constexpr int32_t kStatusBoxWidth = 201;
constexpr int32_t kStatusBoxHeight = 20;
// Both this drop and kLossesTitleDrop are measured from the status box's corner, so the title
// stands 10 rows below the top of the losses box.
constexpr int32_t kLossesBoxDrop = 120;
constexpr int32_t kLossesBoxHeight = 130;
// Texts are centred this far right of the boxes' left edge.
constexpr int32_t kTextCentre = 100;
constexpr int32_t kStatusTextDrop = 3;
constexpr int32_t kLossesTitleDrop = 130;
// Three rows fill the losses box: the last starts at drop 130 + 3 * 30 = 220 and ends at 250,
// which is 120 + 130. A fourth kind of loss would need a taller box.
constexpr int32_t kLossRowPitch = 30;
constexpr int32_t kLossPictureLeft = 64;
constexpr int32_t kLossCountLeft = 100;
constexpr int32_t kLossCountDrop = 6;
constexpr int32_t kReplayStatusFont = 1;
// The full step tile of a side's symbol sheet, and the strong-point picture that stands for any.
constexpr SheetPoint kSideStepTile{88, 1};
constexpr int16_t kFirstStrongPointPicture = 1;

struct BoxCorner {
  int32_t x = 0;
  int32_t y = 0;
};

BoxCorner statusBoxCorner() {
  return displayLayout == kDisplayLayout1280x1024 ? BoxCorner{1073, 390} : BoxCorner{823, 228};
}

enum class LossKind { kSteps, kUnits, kStrongPoints };

struct LossCount {
  LossKind kind;
  int16_t count;
};

// The side's first country in country order, -1 when it has none.
int16_t firstCountryOfSide(int side) {
  for (int16_t country = 0; country < kCountryCount; ++country) {
    if (countrySide(country) == side) return country;
  }
  return -1;
}

// A picture that can't be found, because the side has no country or its sheet can't be selected,
// is left out; the caller still draws the count.
void drawLossPicture(GraphicsSystem& graphics, LossKind kind, int side, int32_t x, int32_t y) {
  const int16_t country = firstCountryOfSide(side);
  switch (kind) {
    case LossKind::kSteps:
      if (selectSideSheet(static_cast<int16_t>(side)) != 0) {
        // The current counter cell is read only after selectSideSheet has succeeded, as its
        // picture is the sheet copied from.
        copyCell(graphics, currentCounterCell().picture, kSideStepTile, kSideTileWidth, kCounterSide,
                 kScreenWorkPicture, x, y, true);
      }
      break;
    case LossKind::kUnits:
      if (country >= 0) drawNationBlankCounter(country, kScreenWorkPicture, x, y, 0);
      break;
    case LossKind::kStrongPoints:
      if (country >= 0) {
        copyCell(graphics, kFirstStrongPointSheetPicture + country, strongPointCells(kFirstStrongPointPicture).panel,
                 kCounterSide, kCounterSide, kScreenWorkPicture, x, y, true);
      }
      break;
  }
}

void drawLosses(GraphicsSystem& graphics, const ReplayState& replay, BoxCorner corner, uint16_t edge) {
  const std::array<LossCount, 3> losses{{{LossKind::kSteps, replay.stepsLost},
                                         {LossKind::kUnits, replay.unitsEliminated},
                                         {LossKind::kStrongPoints, replay.strongPointsDestroyed}}};
  const int watchingSide = opposingSide(gameState().sideToMove);
  int32_t rowY = corner.y + kLossesTitleDrop;
  drawBlackFacedText(graphics, kScreenWorkPicture, "Losses", corner.x + kTextCentre, rowY, kReplayStatusFont, edge,
                     true, kBitmapAlignCentre);
  for (const LossCount& loss : losses) {
    // A zero count takes no row, so the rows below close up. In the 1280x1024 layout the title is
    // at y 520; with no steps lost, two units and one strong point, the units stand at 550 and the
    // strong point at 580.
    if (loss.count == 0) continue;
    rowY += kLossRowPitch;
    drawLossPicture(graphics, loss.kind, watchingSide, corner.x + kLossPictureLeft, rowY);
    drawBlackFacedText(graphics, kScreenWorkPicture, std::to_string(loss.count), corner.x + kLossCountLeft,
                       rowY + kLossCountDrop, kReplayStatusFont, edge, true, kBitmapAlignLeft);
  }
}

}  // namespace

void drawReplayStatusBox() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  const ReplayState& replay = replayState();
  if (graphics == nullptr) return;
  const BoxCorner corner = statusBoxCorner();
  const int32_t lossesY = corner.y + kLossesBoxDrop;
  {
    // The inner block ends the lock's lifetime before the rectangles are invalidated.
    const DisplayLock lock(graphics);
    clearWorkToColourKey(*graphics, corner.x, corner.y, kStatusBoxWidth, kStatusBoxHeight);
    // The losses box is cleared even when there is nothing to list, so that counts drawn earlier
    // do not stay on the screen.
    clearWorkToColourKey(*graphics, corner.x, lossesY, kStatusBoxWidth, kLossesBoxHeight);
    const uint16_t edge = displayColour(*graphics, 192, 192, 0);
    drawBlackFacedText(*graphics, kScreenWorkPicture, replay.statusText, corner.x + kTextCentre,
                       corner.y + kStatusTextDrop, kReplayStatusFont, edge, true, kBitmapAlignCentre);
    if (replay.stepsLost != 0 || replay.unitsEliminated != 0 || replay.strongPointsDestroyed != 0) {
      drawLosses(*graphics, replay, corner, edge);
    }
  }
  graphics->qvgsInvalidateRect(corner.x, corner.y, kStatusBoxWidth, kStatusBoxHeight);
  graphics->qvgsInvalidateRect(corner.x, lossesY, kStatusBoxWidth, kLossesBoxHeight);
}

}  // namespace vostrel
