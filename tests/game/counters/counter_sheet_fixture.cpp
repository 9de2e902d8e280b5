/*
 * Sets up the graphics and the shared game records that the counter drawing tests run on, and
 * gives them helpers to paint sheet cells and probe the surface. SetUp clears the global records,
 * then startSheets loads each declared sheet, fills it with the colour key and marks country 0 as
 * having its sheets. TearDown clears the globals again, so that no test inherits another's
 * records.
 */
#include "game/counters/counter_sheet_fixture.h"

#include "kit/picture_files.h"
#include "loading/scenario_pictures.h"
#include "rules/map/pictures/side_symbols.h"
#include "support/graphics/font_fixtures.h"

namespace vostrel::test {

void CountrySheetsTest::startSheets(const std::vector<SizedPicture>& sheets, uint32_t surfaceRgb) {
  std::vector<PictureDefinition> pictures = blankPictures(48, sheets);
  // Pictures are numbered from 1 but the vector is indexed from 0, hence the - 1.
  pictures[kFontPicture - 1] = kit::pictureEntry(kPictureArchive, "Fonts.bmp", 2, false, true);
  ASSERT_TRUE(start(pictures, {EntrySource{.fileName = "Fonts.bmp", .bytes = kit::encodeBmp(bitmapFontPicture())}}));
  for (const SizedPicture& sheet : sheets) {
    ASSERT_TRUE(graphics_.qvgsEnsurePicture(sheet.picture));
    paintWhole(sheet.picture, kMagentaRgb);
  }
  ASSERT_TRUE(graphics_.qvgsEnsurePicture(kFontPicture));
  // Comes after the loop because CounterSheetTest lists the surface among its sheets, and it would
  // otherwise stay in the colour key.
  paintWhole(kSurface, surfaceRgb);

  CountryRecord& country = gameDatabase().countries[0];
  country.side = kSideAxis;
  country.counterSheetLoaded = 1;
  // The widths given here, 293 and 611, must match those declared for pictures 4 and 36, or the
  // counts would not fit the loaded sheets.
  country.counterCellCount = counterCellCountForWidth(293);
  country.countryPictureLoaded = 1;
  country.dataPictureSlots = dataPictureSlotsForWidth(611);
  wideDataPicture()[0] = 1;
  gameDatabase().countries[1].side = kSideAllied;
}

void CountrySheetsTest::TearDown() {
  wideDataPicture().fill(0);
  resetGameGlobals();
}

bool CountrySheetsTest::surfaceHas(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t rgb) const {
  for (int32_t row = y; row < y + height; ++row) {
    for (int32_t column = x; column < x + width; ++column) {
      if (pixelAt(kSurface, column, row) == pixel(rgb)) return true;
    }
  }
  return false;
}

UnitRecord& CountrySheetsTest::addCountryUnit(uint8_t type, uint8_t counterSymbol) {
  UnitRecord& unit = gameDatabase().units.emplace_back();
  unit.country = 0;
  unit.side = kSideAxis;
  unit.unitType = type;
  unit.counterSymbol = counterSymbol;
  return unit;
}

void CounterSheetTest::SetUp() {
  resetGameGlobals();
  // Large enough for every cell the drawing reads; a counter sheet of two
  // blocks is 31 + 2 x 131 pixels wide.
  const std::vector<SizedPicture> sheets = {{2, 700, 240}, {3, 700, 240}, {4, 293, 300}, {5, 293, 300}, {12, 300, 200},
                               {17, 540, 470}, {19, 608, 160}, {30, 600, 460}, {36, 611, 180}, {48, 400, 640}};
  // An ASSERT inside startSheets only returns from startSheets, so this check is what stops SetUp
  // after a failed start.
  ASSERT_NO_FATAL_FAILURE(startSheets(sheets, kBackgroundRgb));
  gameDatabase().sideRules.axisRules.sidePictureLoaded = 1;
  gameDatabase().sideRules.alliedRules.sidePictureLoaded = 1;
}

void CounterSheetTest::paintSymbolCell(int32_t sheet, int32_t cell, uint32_t rgb) {
  const SymbolCellCorner corner = symbolCellCorner(cell);
  paint(sheet, corner.x, corner.y, kSymbolCellWidth, kSymbolCellHeight, rgb);
}

bool CounterSheetTest::anyDrawn(int32_t x, int32_t y, int32_t width, int32_t height) const {
  for (int32_t row = y; row < y + height; ++row) {
    for (int32_t column = x; column < x + width; ++column) {
      if (at(column, row) != background()) return true;
    }
  }
  return false;
}

}  // namespace vostrel::test
