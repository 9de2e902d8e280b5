/*
 * Turns a unit's state into a status word, the word into one of seven pips, and draws up to four
 * pips beside a stack together with the stack's count picture. The movement class icon is drawn
 * separately and shares none of that path. The bits only record facts about the unit; which of
 * them wins when several are set is decided solely by the order of tests in statusPipIndex.
 */
#include <array>
#include <cstddef>

#include "data/game_database.h"
#include "game/counters/counter_sheets.h"
#include "game/counters/sheet_drawing.h"
#include "game/counters/unit_counters.h"
#include "game/markers/side_markers.h"
#include "gfx/system/ready_graphics.h"
#include "loading/scenario_pictures.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/records/word_bits.h"
#include "rules/units/values/unit_defence.h"

namespace vostrel {

namespace {

// The side sheet's stack count pictures: a stack of n units at (29 (n - 2) + 1, 1).
constexpr int32_t kStackCountPitch = 29;
constexpr int32_t kStackCountWidth = 28;
constexpr int32_t kStackCountHeight = 30;
constexpr SheetPoint kStackCountOffset{1, 2};

// The seven status pips of the counter work picture, and where a stack's
// four pips stand beside its counter.
constexpr std::array<int32_t, 7> kStatusPipColumns{397, 404, 411, 418, 425, 432, 439};
constexpr int32_t kStatusPipWidth = 6;
constexpr int32_t kStatusPipHeight = 4;
constexpr SheetPoint kStatusPipsOffset{18, 2};

// Movement class icons: 26 x 16, one row of 17 pixels per class, in three
// colour groups side by side on a wide strong-point sheet.
constexpr std::array<int32_t, 3> kMovementIconColumns{360, 387, 414};
constexpr int32_t kMovementIconRowPitch = 17;
constexpr int32_t kMovementIconWidth = 26;
constexpr int32_t kMovementIconHeight = 16;
constexpr SheetPoint kFallbackMovementIcons{173, 193};

}  // namespace

uint16_t unitStatusWord(int16_t index, const UnitRecord& unit) {
  uint16_t status = kStatusPresent;
  if (unit.atSea != 0 && unit.onNavalLane == 0) status |= kStatusEmbarked;
  if (unit.canAct == 1) status |= kStatusReady;
  const bool fires = unit.unitType == kUnitTypeCombat || unit.unitType == kUnitTypeArtillery;
  // A canAct of 2 sets the attack bit only for combat and artillery units; other types with that
  // value get neither this bit nor the ready bit.
  if (fires && unit.canAct == 2) status |= kStatusAttackReady;
  if (unit.inSupply != 0) status |= kStatusUsedSupply;
  if (isUnitOutOfSupply(index)) status |= kStatusOutOfSupply;
  return status;
}

// The first match wins, so embarked hides everything else and out of supply hides readiness. The
// tests for a state together with used supply must precede the test for attack ready alone, which
// would match them too. A word with used supply but neither readiness bit falls through to 1.
int16_t statusPipIndex(uint16_t status) {
  if (hasAllBits(status, kStatusEmbarked)) return 5;
  if (hasAllBits(status, kStatusOutOfSupply)) return 4;
  if (hasAllBits(status, kStatusAttackReady | kStatusUsedSupply)) return 0;
  if (hasAllBits(status, kStatusReady | kStatusUsedSupply)) return 6;
  if (hasAllBits(status, kStatusAttackReady)) return 2;
  if (!hasAllBits(status, kStatusUsedSupply)) return 3;
  return 1;
}

bool drawUnitStatusPip(GraphicsSystem& graphics, uint16_t status, int32_t surface, int32_t x, int32_t y) {
  // statusPipIndex returns 0 to 6, matching the seven columns, so the index needs no check.
  const SheetPoint pip{kStatusPipColumns[static_cast<size_t>(statusPipIndex(status))], 1};
  return copyCell(graphics, kCounterWorkPicture, pip, kStatusPipWidth, kStatusPipHeight, surface, x, y, false);
}

bool drawStackCountAndStatus(const UnitRecord& unit, int32_t surface, int32_t x, int32_t y, int16_t count,
                             const uint16_t* statuses) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return false;
  bool drawn = false;
  if (count >= 2) {
    const int16_t side = countrySide(unit.country);
    // A side without its sheet ends the whole call, so the pips are not drawn either.
    if (selectSideSheet(side) == 0) return false;
    // A stack of 4 takes the picture at x = 59. The sheet is the one that selectSideSheet has just
    // made current.
    drawn = copyCell(*graphics, currentCounterCell().picture, {kStackCountPitch * (count - 2) + 1, 1},
                     kStackCountWidth, kStackCountHeight, surface, x + kStackCountOffset.x, y + kStackCountOffset.y,
                     true);
  }
  // The editor shows the stack as it stands, without the turn's states.
  if (statuses == nullptr || editorActive() != 0) return drawn;
  // `statuses` must point to four words. Slot 0 stands at the top and each further slot 4 pixels
  // lower, so slot 3 is 12 pixels below it; a word of 0 leaves its place empty.
  for (int32_t slot = 3; slot >= 0; --slot) {
    const uint16_t status = statuses[slot];
    if (status == 0) continue;
    drawn |= drawUnitStatusPip(*graphics, status, surface, x + kStatusPipsOffset.x,
                               y + kStatusPipsOffset.y + kStatusPipHeight * slot);
  }
  return drawn;
}

void drawMovementClassIcon(const UnitRecord& unit, int16_t row, int32_t surface, int32_t x, int32_t y,
                           int16_t colourGroup) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr || countryRecord(unit.country) == nullptr) return;
  const int32_t iconY = kMovementIconRowPitch * row;
  // Without a wide sheet the icon comes from the counter work picture, which is read at one column
  // only, so the colour group has no effect. Row 2 is then at y = 227.
  if (wideDataPicture()[unit.country] == 0) {
    copyCell(*graphics, kCounterWorkPicture, {kFallbackMovementIcons.x, kFallbackMovementIcons.y + iconY},
             kMovementIconWidth, kMovementIconHeight, surface, x, y, true);
    return;
  }
  // -1 takes the group from the tens of the unit's movement code: 23 gives group 2, the column at
  // x = 414. A group outside the three columns draws nothing.
  const int32_t group = colourGroup == -1 ? unit.movementCode / 10 : colourGroup;
  if (group < 0 || group >= static_cast<int32_t>(kMovementIconColumns.size())) return;
  copyCell(*graphics, kFirstStrongPointSheetPicture + unit.country,
           {kMovementIconColumns[static_cast<size_t>(group)], 1 + iconY}, kMovementIconWidth, kMovementIconHeight,
           surface, x, y, true);
}

}  // namespace vostrel
