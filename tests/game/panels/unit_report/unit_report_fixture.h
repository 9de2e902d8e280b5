#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/counters/counter_sheet_fixture.h"

namespace vostrel::test {

// The sheets the unit report draws from, the page it is drawn on (picture 12,
// as large as the information pop-up's work picture, in one plain colour) and
// its clean backdrop (picture 21); country 0's side is to move on turn 1.
class UnitReportTest : public CountrySheetsTest {
protected:
  static constexpr int32_t kPageWidth = 619;
  static constexpr int32_t kPageHeight = 298;
  static constexpr uint32_t kPageRgb = 0x304030;
  static constexpr int32_t kBackdrop = 21;
  static constexpr int32_t kReference = 22;

  void SetUp() override;
  void TearDown() override;

  // A unit of country 0 with counter picture 12 and no name.
  UnitRecord& addUnit(uint8_t type);
  // The report of `unit` drawn at the page's origin on a clean page.
  int16_t drawReport(int16_t unit);

  uint16_t pageAt(int32_t x, int32_t y) const { return pixelAt(kSurface, x, y); }
  // Whether the page's area shows exactly `text` as the report draws it
  // (black face, shadowed, on a plain background): the text is drawn on a
  // page of its own in that background and the two areas compared.
  bool pageShowsText(const std::string& text, int32_t x, int32_t y, int32_t font, uint32_t edgeRgb,
                     int32_t alignment, int32_t areaX, int32_t areaWidth, int32_t areaHeight,
                     uint32_t backgroundRgb = kPageRgb);
};

}  // namespace vostrel::test
