/*
 * Draws formation badges from a country's counter sheet, either by badge number or by looking up
 * the badge of a unit. The unit routes go from unit to formation to badge number, and they end,
 * like the direct one, in one helper that checks the sheet and picks the blit. They differ in how
 * a badge number past the last row is placed.
 */
#include <string>

#include "data/game_database.h"
#include "game/counters/counter_sheets.h"
#include "game/counters/sheet_drawing.h"
#include "game/counters/unit_counters.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"

namespace vostrel {

namespace {

constexpr int32_t kBadgeBlendLevel = 10;
constexpr int32_t kBadgeNumberFont = 1;
constexpr SheetPoint kBadgeNumberOffset{2, 2};

// Draws badge `badge` from `cell` of the country's sheet, when the sheet holds it.
bool drawBadgeCell(int16_t country, int16_t badge, SheetPoint cell, int32_t surface, int32_t x, int32_t y,
                   bool zoom2x, bool withNumber, bool blend) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr || !counterSheetPresent(country)) return false;
  const int32_t sheet = counterSheetPicture(country);
  // A sheet too small for this badge draws nothing at all, not even the number.
  if (!sheetHoldsCell(*graphics, sheet, cell, kBadgeWidth, kBadgeHeight)) return false;
  bool drawn = false;
  // Blending wins over zoom: with both flags set the badge is blended at its normal size.
  if (blend) {
    drawn = blendCell(*graphics, sheet, cell, kBadgeWidth, kBadgeHeight, surface, x, y, true, kBadgeBlendLevel);
  } else if (zoom2x) {
    drawn = graphics->qvgsZoomTransBlit(sheet, cell.x, cell.y, kBadgeWidth, kBadgeHeight, surface, x, y);
  } else {
    drawn = copyCell(*graphics, sheet, cell, kBadgeWidth, kBadgeHeight, surface, x, y, true);
  }
  if (withNumber) {
    drawBlackFacedText(*graphics, surface, std::to_string(badge), x + kBadgeNumberOffset.x, y + kBadgeNumberOffset.y,
                       kBadgeNumberFont, displayColour(*graphics, 0, 255, 255), true, kBitmapAlignLeft);
  }
  return drawn;
}

}  // namespace

bool drawFormationBadge(int16_t country, int16_t badge, int32_t surface, int32_t x, int32_t y, bool zoom2x,
                        bool withNumber, bool blend) {
  if (badge <= 0) return false;
  // The row is capped here: badge 245 would fall in row 4 but is taken from row 3, at (76, 261).
  // The unit route below leaves the row uncapped, so the same number gives y = 275 there, and a
  // sheet without that row draws nothing.
  return drawBadgeCell(country, badge, badgeCell(badge, true), surface, x, y, zoom2x, withNumber, blend);
}

bool drawUnitFormationBadge(const UnitRecord& unit, int32_t surface, int32_t x, int32_t y, bool zoom2x,
                            bool withNumber, bool blend) {
  if (unit.formationKey == 0) return false;
  const FormationRecord* formation = recordAt(gameDatabase().formations, unit.formationIndex);
  if (formation == nullptr) return false;
  // The subformation's own badge comes first; an entry of 0, or a subformation outside the table,
  // falls back to the formation's command badge.
  const uint8_t subGroupBadge = unit.subFormation < kFormationEntryCount ? formation->entryPatch[unit.subFormation] : 0;
  const int16_t badge = subGroupBadge != 0 ? subGroupBadge : formation->commandPatch;
  if (badge == 0) return false;
  // The sheet is that of the formation's country, not of the unit's.
  return drawBadgeCell(formation->country, badge, badgeCell(badge, false), surface, x, y, zoom2x, withNumber, blend);
}

bool drawUnitFormationBadgeByIndex(int16_t unitIndex, int32_t surface, int32_t x, int32_t y, bool zoom2x,
                                   bool withNumber, bool blend) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  return unit != nullptr && drawUnitFormationBadge(*unit, surface, x, y, zoom2x, withNumber, blend);
}

}  // namespace vostrel
