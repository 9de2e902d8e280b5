#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/counters/counter_sheet_fixture.h"

namespace vostrel::test {

// The sheets the unit information panel and the strong-point bar draw from
// and a grey 600 x 300 surface; the panel backgrounds are one plain colour.
class UnitPanelTest : public CountrySheetsTest {
protected:
  static constexpr int32_t kSurfaceWidth = 600;
  static constexpr int32_t kSurfaceHeight = 300;
  static constexpr uint32_t kSurfaceRgb = 0x404040;
  static constexpr uint32_t kPanelRgb = 0x205020;
  static constexpr int32_t kPanelWork = 46;
  // Where the tests put the panel, and where they draw the texts they expect.
  static constexpr int32_t kPanelX = 20;
  static constexpr int32_t kPanelY = 10;
  static constexpr int32_t kReferenceX = 300;
  static constexpr int32_t kReferenceY = 10;

  void SetUp() override;
  void TearDown() override;

  // A unit of country 0 with counter picture 12 and no name.
  UnitRecord& addUnit(uint8_t type);
  bool drawPanel(int16_t unit, bool templateView = false, bool respectSighting = false);

  // A pixel of the surface, relative to the panel's corner.
  uint16_t panelAt(int32_t x, int32_t y) const { return pixelAt(kSurface, kPanelX + x, kPanelY + y); }
  // Whether any pixel of the panel's area has the colour.
  bool panelHas(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t rgb) const {
    return surfaceHas(kPanelX + x, kPanelY + y, width, height, rgb);
  }
  // Whether the panel's area shows exactly `text` as the panel draws it
  // (black face, shadowed, on the plain background): the text is drawn on
  // the same background beside the panel and the two areas compared.
  bool panelShowsText(const std::string& text, int32_t x, int32_t y, int32_t font, uint32_t edgeRgb,
                      int32_t alignment, int32_t areaX, int32_t areaWidth, int32_t areaHeight);
};

}  // namespace vostrel::test
