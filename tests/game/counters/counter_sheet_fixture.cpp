#include "game/counters/counter_sheet_fixture.h"

#include <vector>

#include "kit/picture_files.h"
#include "loading/scenario_pictures.h"
#include "rules/map/pictures/side_symbols.h"
#include "support/font_fixtures.h"

namespace vostrel::test {

namespace {

constexpr int32_t kPictureCount = 48;

struct SheetSize {
  int32_t picture;
  int32_t width;
  int32_t height;
};

// Large enough for every cell the drawing reads; a counter sheet of two
// blocks is 31 + 2 x 131 pixels wide.
constexpr SheetSize kSheetSizes[] = {
    {2, 700, 240},  {3, 700, 240},  {4, 293, 300},  {5, 293, 300},  {12, 300, 200},
    {17, 540, 470}, {19, 608, 160}, {30, 600, 460}, {36, 611, 180}, {48, 400, 640},
};

}  // namespace

void CounterSheetTest::SetUp() {
  resetGameGlobals();
  std::vector<PictureDefinition> pictures(kPictureCount, blankPicture(8, 8));
  for (const SheetSize& size : kSheetSizes) {
    pictures[static_cast<size_t>(size.picture - 1)] = blankPicture(size.width, size.height);
  }
  pictures[kFontPicture - 1] = kit::pictureEntry(kPictureArchive, "Fonts.bmp", 2, false, true);
  ASSERT_TRUE(start(pictures, {EntrySource{.fileName = "Fonts.bmp", .bytes = kit::encodeBmp(bitmapFontPicture())}}));
  for (const SheetSize& size : kSheetSizes) {
    ASSERT_TRUE(graphics_.qvgsEnsurePicture(size.picture));
    paint(size.picture, 0, 0, size.width, size.height, kMagentaRgb);
  }
  ASSERT_TRUE(graphics_.qvgsEnsurePicture(kFontPicture));
  paint(kSurface, 0, 0, kSurfaceWidth, kSurfaceHeight, kBackgroundRgb);

  CountryRecord& country = gameDatabase().countries[0];
  country.side = kSideAxis;
  country.counterSheetLoaded = 1;
  country.counterCellCount = counterCellCountForWidth(293);
  country.countryPictureLoaded = 1;
  country.dataPictureSlots = dataPictureSlotsForWidth(611);
  wideDataPicture()[0] = 1;
  gameDatabase().countries[1].side = kSideAllied;
  gameDatabase().sideRules.axisRules.sidePictureLoaded = 1;
  gameDatabase().sideRules.alliedRules.sidePictureLoaded = 1;
}

void CounterSheetTest::TearDown() {
  wideDataPicture().fill(0);
  resetGameGlobals();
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

bool CounterSheetTest::anyPixelOf(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t rgb) const {
  for (int32_t row = y; row < y + height; ++row) {
    for (int32_t column = x; column < x + width; ++column) {
      if (at(column, row) == pixel(rgb)) return true;
    }
  }
  return false;
}

UnitRecord& CounterSheetTest::addUnit(uint8_t counterSymbol) {
  UnitRecord& unit = gameDatabase().units.emplace_back();
  unit.country = 0;
  unit.side = kSideAxis;
  unit.unitType = kUnitTypeCombat;
  unit.counterSymbol = counterSymbol;
  return unit;
}

}  // namespace vostrel::test
