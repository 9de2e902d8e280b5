/*
 * Prepares plain-coloured sheets and a surface for panel tests, and judges the panel's text by
 * drawing the expected text a second time and comparing pixels. Panel and reference share one
 * surface: the panel's 203 columns start at 20 and end before 223, clear of the reference at 300.
 * SetUp has to succeed before units are added or anything is drawn.
 */
#include "game/panels/unit_panel_fixture.h"

#include "game/counters/sheet_drawing.h"
#include "game/panels/unit_info/unit_info_panel.h"
#include "rules/records/battle_record.h"

namespace vostrel::test {

void UnitPanelTest::SetUp() {
  resetGameGlobals();
  resetBattleState();
  // Large enough for every cell the panel and the bar read; a counter sheet of
  // two blocks is 31 + 2 x 131 pixels wide.
  const std::vector<SizedPicture> sheets = {{2, 700, 240}, {3, 700, 240}, {4, 293, 300}, {12, 600, 300}, {17, 660, 470},
                               {30, 600, 460}, {36, 611, 200}, {46, 300, 300}, {48, 640, 870}};
  // A fatal failure inside a helper ends only that helper, so the macro is what stops SetUp from
  // painting on sheets that were not created.
  ASSERT_NO_FATAL_FAILURE(startSheets(sheets, kSurfaceRgb));
  // The four panel backgrounds, 110 rows apart.
  for (const int32_t row : {1, 111, 221, 331}) paint(kPanelParts, 1, row, 203, 109, kPanelRgb);
}

void UnitPanelTest::TearDown() {
  resetBattleState();
  CountrySheetsTest::TearDown();
}

UnitRecord& UnitPanelTest::addUnit(uint8_t type) {
  UnitRecord& unit = addCountryUnit(type, 12);
  unit.name.clear();
  return unit;
}

bool UnitPanelTest::drawPanel(int16_t unit, bool templateView, bool respectSighting) {
  const DisplayLock lock(&graphics_);
  return drawUnitInfoPanel(unit, kSurface, kPanelX, kPanelY, templateView, respectSighting, false);
}

bool UnitPanelTest::panelShowsText(const std::string& text, int32_t x, int32_t y, int32_t font, uint32_t edgeRgb,
                                   int32_t alignment, int32_t areaX, int32_t areaWidth, int32_t areaHeight) {
  // Wipes the text of an earlier call, which would otherwise be part of the expected pixels.
  paint(kSurface, kReferenceX, kReferenceY, 203, 109, kPanelRgb);
  {
    const DisplayLock lock(&graphics_);
    drawBlackFacedText(graphics_, kSurface, text, kReferenceX + x, kReferenceY + y, font, pixel(edgeRgb), true,
                       alignment);
  }
  // Two blank areas also match, so a match counts only if the expected text left at least one
  // pixel that differs from the background.
  bool inked = false;
  for (int32_t row = y; row < y + areaHeight; ++row) {
    for (int32_t column = areaX; column < areaX + areaWidth; ++column) {
      const uint16_t expected = pixelAt(kSurface, kReferenceX + column, kReferenceY + row);
      if (panelAt(column, row) != expected) return false;
      inked |= expected != pixel(kPanelRgb);
    }
  }
  return inked;
}

}  // namespace vostrel::test
