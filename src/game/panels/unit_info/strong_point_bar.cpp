/*
 * Composes the information bar of one strong point in the panel work picture, then copies it to
 * the caller's surface at single or double size. The background goes down first, followed by the
 * counter picture, step tiles, figures and icons, so later parts lie over earlier ones. The work
 * picture is shared with the unit panel's sections, so each bar overwrites what they left in its
 * area.
 */
#include <cstddef>
#include <string>

#include "data/game_database.h"
#include "game/counters/counter_sheets.h"
#include "game/counters/sheet_drawing.h"
#include "game/counters/strong_point_pictures.h"
#include "game/panels/unit_info/unit_info_panel.h"
#include "game/panels/unit_info/unit_info_sections.h"
#include "game/view/dice_digit_cells.h"
#include "gfx/system/graphics_system.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/units/steps/strong_point_steps.h"

namespace vostrel {

namespace {

// Points such as this one say where a part is cut from its source picture; those ending in Place
// or Centre are positions within the bar.
constexpr SheetPoint kBarBackground{205, 441};
constexpr int32_t kBarWidth = 203;
constexpr int32_t kBarHeight = 35;

constexpr SheetPoint kPanelPicturePlace{7, 5};
// The column of the battle parts' digits that shows the defensive-fire number.
constexpr int32_t kDefensiveFireDigits = 389;
constexpr SheetPoint kBarDefensiveFirePlace{12, 9};

constexpr SheetPoint kBarStepTilesOffset{1, 5};
constexpr SheetPoint kValueCentre{145, 14};
constexpr int32_t kTextFont = 3;

constexpr SheetPoint kRepairIcon{361, 491};
constexpr SheetPoint kRepairIconPlace{111, 7};

// Supply given out: combat supply, and with replacements a second icon.
constexpr uint8_t kSuppliesCombat = 1;
constexpr uint8_t kSuppliesReplacements = 2;
constexpr SheetPoint kSupplyIcon{361, 512};
constexpr int32_t kSupplyIconWidth = 20;
constexpr SheetPoint kReplacementsIcon{361, 531};
constexpr int32_t kReplacementsIconWidth = 13;
constexpr int32_t kStateIconHeight = 18;
constexpr SheetPoint kSupplyIconPlace{173, 10};
constexpr SheetPoint kReplacementsIconPlace{156, 10};

bool hasPictureOnSheet(const StrongPointRecord& strongPoint) {
  const CountryRecord* country = countryRecord(strongPoint.country);
  // Picture numbers run from 1 to dataPictureSlots, and 0 stands for no picture. The country's
  // sheet must also be loaded.
  return country != nullptr && strongPoint.picture != 0 && country->counterSheetLoaded != 0 &&
         strongPoint.picture <= country->dataPictureSlots;
}

void copyPart(GraphicsSystem& graphics, int32_t sheet, SheetPoint cell, int32_t width, int32_t height,
              SheetPoint place, bool keyed) {
  copyCell(graphics, sheet, cell, width, height, kPanelWorkPicture, place.x, place.y, keyed);
}

void drawSteps(GraphicsSystem& graphics, const StrongPointRecord& strongPoint) {
  for (size_t step = 0; step < strongPoint.stepStates.size(); ++step) {
    const uint8_t state = strongPoint.stepStates[step];
    if (state == 0) continue;
    // The x comes from the step's number, not from a count of tiles drawn, so a step in state 0
    // leaves a gap.
    const int32_t x = kBarStepTilesOffset.x + kStepTileOffsets[step];
    // State 1 shows the strong point's own tile; each other nonzero state has a tile in the parts
    // picture.
    if (state == 1) {
      drawStrongPointTile(strongPoint, kPanelWorkPicture, x, kBarStepTilesOffset.y, false);
    } else {
      copyPart(graphics, kPanelPartsPicture, stepStateTile(state), kSideTileWidth, kCounterSide,
               {x, kBarStepTilesOffset.y}, false);
    }
  }
}

void drawBarText(GraphicsSystem& graphics, int value, SheetPoint centre) {
  drawBlackFacedText(graphics, kPanelWorkPicture, std::to_string(value), centre.x, centre.y, kTextFont,
                     displayColour(graphics, 255, 255, 255), true, kBitmapAlignCentre);
}

// Expects hasPictureOnSheet to have passed, because the country and picture numbers are used here
// without a test to choose the sheet and the cell.
void composeBar(GraphicsSystem& graphics, int16_t index, const StrongPointRecord& strongPoint) {
  copyPart(graphics, kFirstStrongPointSheetPicture + strongPoint.country, strongPointCells(strongPoint.picture).panel,
           kCounterSide, kCounterSide, kPanelPicturePlace, true);
  if (strongPoint.dfDefense != 0) {
    copyPart(graphics, kBattlePartsPicture, diceDigitCell(kDefensiveFireDigits, strongPoint.dfDefense), kDiceDigitWidth,
             kDiceDigitHeight, kBarDefensiveFirePlace, true);
  }
  drawSteps(graphics, strongPoint);
  // The figure comes from the result of the step update, not from a field of the record.
  drawBarText(graphics, updateStrongPointSteps(index, false).defence, kValueCentre);
  if (strongPoint.autoRepair != 0) {
    drawCountedIcon(graphics, kRepairIcon, kRepairIconPlace, strongPoint.autoRepair);
  }
  // Source 2 shows both icons, source 1 the supply icon alone, and any other value neither.
  if (strongPoint.supplySource == kSuppliesCombat || strongPoint.supplySource == kSuppliesReplacements) {
    copyPart(graphics, kPanelPartsPicture, kSupplyIcon, kSupplyIconWidth, kStateIconHeight, kSupplyIconPlace, true);
  }
  if (strongPoint.supplySource == kSuppliesReplacements) {
    copyPart(graphics, kPanelPartsPicture, kReplacementsIcon, kReplacementsIconWidth, kStateIconHeight,
             kReplacementsIconPlace, true);
  }
}

// Doubling needs the whole doubled bar inside the surface.
bool copyBarOut(GraphicsSystem& graphics, int32_t surface, int32_t x, int32_t y, bool zoom2x) {
  // At single size there is no bounds test here; the result of copyCell is passed on.
  if (!zoom2x) return copyCell(graphics, kPanelWorkPicture, {0, 0}, kBarWidth, kBarHeight, surface, x, y, false);
  int32_t width = 0;
  int32_t height = 0;
  // The doubled bar measures 406 by 70, so on a surface 800 wide x may be at most 394. Negative
  // positions are refused, as is a surface whose size can't be read.
  if (!graphics.qvgsGetPictureDims(surface, width, height) || x < 0 || y < 0 || x + 2 * kBarWidth > width ||
      y + 2 * kBarHeight > height) {
    return false;
  }
  return graphics.qvgsStretchBlit(kPanelWorkPicture, 0, 0, kBarWidth, kBarHeight, surface, x, y, 2 * kBarWidth,
                                  2 * kBarHeight);
}

}  // namespace

// Returns false when graphics are not ready, the index has no record, the picture is not available
// or the final copy fails. The target surface is written to in that last step alone.
bool drawStrongPointBar(int16_t strongPoint, int32_t surface, int32_t x, int32_t y, bool zoom2x) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  const StrongPointRecord* record = recordAt(gameDatabase().strongPoints, strongPoint);
  if (graphics == nullptr || record == nullptr) return false;
  // This also clears the previous bar or panel from the work picture, so it has to come before
  // composeBar.
  copyCell(*graphics, kPanelPartsPicture, kBarBackground, kBarWidth, kBarHeight, kPanelWorkPicture, 0, 0, false);
  if (!hasPictureOnSheet(*record)) return false;
  composeBar(*graphics, strongPoint, *record);
  return copyBarOut(*graphics, surface, x, y, zoom2x);
}

}  // namespace vostrel
