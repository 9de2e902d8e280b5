/*
 * Draws strong points in three forms: a side tile, a map hex and a row of step tiles. The tile and
 * hex forms first ask countryShowing whether the picture can be shown, then take its place on the
 * sheet from strongPointCells; the step form works from the side's sheet and skips that check.
 * Selecting a sheet leaves its result in the shared current counter cell, so the cell has to be
 * read before another selection replaces it.
 */
#include "game/counters/strong_point_pictures.h"

#include <cstddef>

#include "data/game_database.h"
#include "game/counters/counter_marks.h"
#include "game/counters/counter_sheets.h"
#include "game/counters/sheet_drawing.h"
#include "game/counters/side_tile_shade.h"
#include "game/markers/side_markers.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/hex_state/country_sides.h"

namespace vostrel {

namespace {

constexpr SheetPoint kGarrisonSymbolOffset{13, 10};
// The step tiles beside a strong point's panel picture; a full step's tile
// is the side sheet's.
constexpr int32_t kStrongPointStepTileShift = 43;
constexpr SheetPoint kFullStepTile{88, 1};

// The strong point's sheet, when its country has one holding its picture.
const CountryRecord* countryShowing(const StrongPointRecord& strongPoint) {
  const CountryRecord* country = countryRecord(strongPoint.country);
  // Picture numbers start at 1, so 0 stands for no picture. The upper limit below is inclusive:
  // with 10 slots, picture 10 is accepted and 11 is not.
  if (country == nullptr || strongPoint.picture == 0 || country->counterSheetLoaded == 0) return nullptr;
  return strongPoint.picture <= country->dataPictureSlots ? country : nullptr;
}

int32_t strongPointSheet(const StrongPointRecord& strongPoint) {
  // The country number is added unchecked, so callers go through countryShowing first.
  return kFirstStrongPointSheetPicture + strongPoint.country;
}

void drawGarrisonSymbol(GraphicsSystem& graphics, int16_t unitIndex, int32_t surface, int32_t x, int32_t y) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  // Besides testing for a sheet, this call sets the current counter cell from which the symbol's
  // place is worked out below. An index without a unit leaves the hex without a symbol.
  if (unit == nullptr || selectCounterSheet(unit->country, unit->counterSymbol, false) == 0) return;
  copyCell(graphics, counterSheetPicture(unit->country),
           typeSymbolCell({currentCounterCell().x, currentCounterCell().y}), kTypeSymbolWidth, kTypeSymbolHeight,
           surface, x + kGarrisonSymbolOffset.x, y + kGarrisonSymbolOffset.y, true);
}

}  // namespace

StrongPointCells strongPointCells(int16_t picture) {
  // Picture 7 gives column 6 / 5 = 1 and row 6 % 5 = 1, so its tile starts at (527, 36), its panel
  // picture at (544, 36) and its map hex at (572, 37).
  const int32_t column = (picture - 1) / 5;
  const int32_t row = (picture - 1) % 5;
  const int32_t columnX = 85 * column;
  const int32_t rowY = 35 * row;
  return {{442 + columnX, 1 + rowY}, {459 + columnX, 1 + rowY}, {487 + columnX, 2 + rowY}};
}

void drawStrongPointTile(const StrongPointRecord& strongPoint, int32_t surface, int32_t x, int32_t y, bool shaded) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr || countryShowing(strongPoint) == nullptr) return;
  const SheetPoint tile = strongPointCells(strongPoint.picture).tile;
  copyCell(*graphics, strongPointSheet(strongPoint), tile, kSideTileWidth, kCounterSide, surface, x, y, false);
  if (shaded) shadeSideTile(*graphics, surface, x, y);
}

bool drawStrongPointOnMap(const StrongPointRecord& strongPoint, int32_t surface, int32_t x, int32_t y) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr || countryShowing(strongPoint) == nullptr) return false;
  const int32_t sheet = strongPointSheet(strongPoint);
  // The hex copies do not load pictures themselves.
  if (!graphics->qvgsEnsurePicture(sheet)) return false;
  const SheetPoint map = strongPointCells(strongPoint.picture).map;
  if (!graphics->qvgsCopyHexTransparent(sheet, map.x, map.y, surface, x, y)) return false;
  // The symbol goes on after the hex so that it lies on top; whether it could be drawn does not
  // affect the result.
  drawGarrisonSymbol(*graphics, strongPoint.garrisonUnit, surface, x, y);
  return true;
}

bool drawStrongPointByIndex(int16_t index, int32_t surface, int32_t x, int32_t y) {
  const StrongPointRecord* strongPoint = recordAt(gameDatabase().strongPoints, index);
  return strongPoint != nullptr && drawStrongPointOnMap(*strongPoint, surface, x, y);
}

void drawStrongPointSteps(const StrongPointRecord& strongPoint, int32_t surface, int32_t x, int32_t y) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr || selectSideSheet(strongPoint.side) == 0) return;
  const int32_t sideSheet = currentCounterCell().picture;
  for (size_t step = 0; step < strongPoint.stepStates.size(); ++step) {
    const uint8_t state = strongPoint.stepStates[step];
    if (state == 0) continue;
    // The place follows the step's index, so an empty step leaves a gap and the later tiles do not
    // move up.
    const int32_t tileX = x + kStepTileOffsets[step] - kStrongPointStepTileShift;
    if (state == 1) {
      copyCell(*graphics, sideSheet, kFullStepTile, kSideTileWidth, kCounterSide, surface, tileX, y, false);
    } else {
      copyCell(*graphics, kPanelPartsPicture, stepStateTile(state), kSideTileWidth, kCounterSide, surface,
               tileX, y, false);
    }
  }
}

}  // namespace vostrel
