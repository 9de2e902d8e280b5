#include "game/battle/fire_display/fire_targets.h"

#include <algorithm>

#include "data/game_database.h"
#include "game/counters/counter_sheet_cells.h"
#include "game/counters/counter_sheets.h"
#include "game/counters/sheet_drawing.h"
#include "game/counters/strong_point_pictures.h"
#include "game/counters/unit_counters.h"
#include "game/view/dice_digit_cells.h"
#include "gfx/system/graphics_system.h"
#include "rules/records/bombard_record.h"

namespace vostrel {

namespace {

constexpr int kTargetsPerRow = 4;
constexpr int32_t kTargetPitchX = 145;
constexpr int32_t kTargetPitchY = 46;
// A counter with its four step tiles reaches this far right; a counter alone is a square.
constexpr int32_t kWithStepsWidth = 106;
// A strong point's step tiles follow its hex-shaped picture.
constexpr int32_t kStrongPointStepsShift = 42;
constexpr int32_t kStrongPointWidth = 108;
constexpr int32_t kFiguresGap = 2;
// The second die stands under the first, the number needed beside them.
constexpr int32_t kSecondDieDrop = 19;
constexpr int32_t kNeededShift = 18;
constexpr int32_t kNeededDrop = 9;

// The digit columns of the battle-parts sheet, as the die-roll popup uses them.
constexpr int32_t kDieReachedColumn = 372;
constexpr int32_t kDieMissedColumn = 423;
constexpr int32_t kToHitColumn = 389;
constexpr int16_t kHighestFigure = 6;

// The hit marker of the panel-parts sheet: a red cross on the colour key.
constexpr SheetPoint kLastStepCross{1, 603};
constexpr int32_t kLastStepCrossInset = 5;

bool isShownTarget(const BombardTargetEntry& entry) {
  return entry.col != 0 && entry.row != 0 && bitsOf(entry.flags, kBombardNoTarget) == 0;
}

// A figure from 1 to 6; there is no cell for anything else a record may hold.
void drawFireFigure(GraphicsSystem& graphics, int32_t column, int16_t value, int32_t x, int32_t y) {
  if (value < 1 || value > kHighestFigure) return;
  copyCell(graphics, kBattlePartsPicture, diceDigitCell(column, value), kDiceDigitWidth, kDiceDigitHeight,
           kScreenWorkPicture, x, y, true);
}

int32_t fireDieColumn(int16_t die, int16_t toHit) { return die >= toHit ? kDieReachedColumn : kDieMissedColumn; }

// Draws what the entry hit at (x, y); the width it takes, the dice go right of it.
int32_t drawHitTarget(const BombardTargetEntry& entry, bool alone, int32_t x, int32_t y) {
  GameDatabase& database = gameDatabase();
  if (bitsOf(entry.flags, kBombardIsStrongPoint) != 0) {
    const StrongPointRecord* strongPoint = recordAt(database.strongPoints, entry.target);
    if (strongPoint != nullptr) {
      drawStrongPointByIndex(entry.target, kScreenWorkPicture, x, y);
      drawStrongPointSteps(*strongPoint, kScreenWorkPicture, x + kStrongPointStepsShift, y);
    }
    return kStrongPointWidth;
  }
  const UnitRecord* unit = recordAt(database.units, entry.target);
  if (unit == nullptr) return kCounterSide;
  if (alone) {
    drawUnitWithSteps(*unit, kScreenWorkPicture, x, y);
    return kWithStepsWidth;
  }
  drawUnitCounter(*unit, kScreenWorkPicture, x, y, -1, false);
  return kCounterSide;
}

void drawTarget(GraphicsSystem& graphics, const BombardTargetEntry& entry, bool alone, int32_t x, int32_t y) {
  const int32_t width = drawHitTarget(entry, alone, x, y);
  if (!alone && entry.target != -1 && bitsOf(entry.flags, kBombardLastStep) != 0) {
    copyCell(graphics, kPanelPartsPicture, kLastStepCross, kSideTileWidth, kCounterSide, kScreenWorkPicture,
             x + kLastStepCrossInset, y, true);
  }
  const int32_t figuresX = x + width + kFiguresGap;
  drawFireFigure(graphics, fireDieColumn(entry.die1, entry.toHit), entry.die1, figuresX, y);
  if (entry.die2 != 0) {
    drawFireFigure(graphics, fireDieColumn(entry.die2, entry.toHit), entry.die2, figuresX, y + kSecondDieDrop);
  }
  drawFireFigure(graphics, kToHitColumn, entry.toHit, figuresX + kNeededShift, y + kNeededDrop);
}

}  // namespace

void drawFireTargets(GraphicsSystem& graphics, const BombardRecord& record, int32_t x, int32_t y) {
  const auto shownCount = std::count_if(record.targets.begin(), record.targets.end(), isShownTarget);
  int place = 0;
  for (const BombardTargetEntry& entry : record.targets) {
    if (!isShownTarget(entry)) continue;
    const int32_t targetX = x + (place % kTargetsPerRow) * kTargetPitchX;
    const int32_t targetY = y + (place / kTargetsPerRow) * kTargetPitchY;
    drawTarget(graphics, entry, shownCount == 1, targetX, targetY);
    ++place;
  }
}

}  // namespace vostrel
