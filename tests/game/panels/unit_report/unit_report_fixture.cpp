/*
 * Gives unit report tests their pictures and a game on turn 1 of 20, draws the report on a freshly
 * painted page, and checks text against a drawing of it on a separate picture. pageShowsText reads
 * whatever the last drawReport left on the page, so the report has to be drawn first. Both methods
 * repaint their own picture before drawing, which lets one test draw and compare repeatedly
 * without leftovers.
 */
#include "game/panels/unit_report/unit_report_fixture.h"

#include "game/counters/sheet_drawing.h"
#include "game/panels/unit_report/unit_report.h"
#include "game/screen/main_screen_state.h"

namespace vostrel::test {

void UnitReportTest::SetUp() {
  resetGameGlobals();
  resetMainScreenState();
  // Large enough for every cell the report reads; a counter sheet of two
  // blocks is 31 + 2 x 131 pixels wide.
  const std::vector<SizedPicture> sheets = {{4, 293, 300},
                                            {kSurface, kPageWidth, kPageHeight},
                                            {17, 660, 470},
                                            {kBackdrop, kPageWidth, kPageHeight},
                                            {kReference, kPageWidth, kPageHeight},
                                            {36, 611, 200},
                                            {48, 640, 870}};
  ASSERT_NO_FATAL_FAILURE(startSheets(sheets, kPageRgb));
  paintWhole(kBackdrop, kPageRgb);
  gameState().turn = 1;
  gameState().lastTurn = 20;
  gameState().sideToMove = kSideAxis;
}

void UnitReportTest::TearDown() {
  resetMainScreenState();
  CountrySheetsTest::TearDown();
}

UnitRecord& UnitReportTest::addUnit(uint8_t type) {
  UnitRecord& unit = addCountryUnit(type, 12);
  unit.name.clear();
  return unit;
}

int16_t UnitReportTest::drawReport(int16_t unit) {
  paintWhole(kSurface, kPageRgb);
  const DisplayLock lock(&graphics_);
  return drawUnitReport(unit, kSurface, 0, 0, kBackdrop);
}

bool UnitReportTest::pageShowsText(const std::string& text, int32_t x, int32_t y, int32_t font, uint32_t edgeRgb,
                                   int32_t alignment, int32_t areaX, int32_t areaWidth, int32_t areaHeight,
                                   uint32_t backgroundRgb) {
  // The reference is as large as the page, so text and area keep the page's coordinates. Its
  // background has to be the colour that lies under the text on the page, such as a step row's
  // half, or the first bare pixel already differs.
  paintWhole(kReference, backgroundRgb);
  {
    const DisplayLock lock(&graphics_);
    drawBlackFacedText(graphics_, kReference, text, x, y, font, pixel(edgeRgb), true, alignment);
  }
  // Stays false while only background has been compared, so an empty area does not pass as text.
  bool inked = false;
  for (int32_t row = y; row < y + areaHeight; ++row) {
    for (int32_t column = areaX; column < areaX + areaWidth; ++column) {
      const uint16_t expected = pixelAt(kReference, column, row);
      if (pageAt(column, row) != expected) return false;
      inked |= expected != pixel(backgroundRgb);
    }
  }
  return inked;
}

}  // namespace vostrel::test
