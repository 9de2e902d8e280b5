#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/game_database.h"
#include "gfx/system/ready_graphics.h"
#include "support/graphics/graphics_fixture.h"
#include "support/stand_ins/recording_map_view.h"

namespace vostrel::test {

// A headless graphics system with the sheets a test declares, each filled with
// the colour key, the bitmap font, and a surface (picture 12) in one plain
// colour to draw on. Country 0 (side 1) has a two-block counter sheet and a
// wide strong-point sheet; country 1 is on side 2. Tests paint the cells they
// read in colours of their own.
class CountrySheetsTest : public GraphicsTest {
protected:
  static constexpr int32_t kSurface = 12;
  static constexpr int32_t kCountrySheet = 4;
  static constexpr int32_t kWorkPicture = 17;
  static constexpr int32_t kBattleParts = 30;
  static constexpr int32_t kStrongPointSheet = 36;
  static constexpr int32_t kPanelParts = 48;

  void TearDown() override;

  // Starts on 48 pictures, 8 x 8 but for `sheets`, and sets the countries up.
  void startSheets(const std::vector<SizedPicture>& sheets, uint32_t surfaceRgb);
  // Whether any pixel of the surface's area has the colour.
  bool surfaceHas(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t rgb) const;
  // A unit of country 0 on side 1.
  UnitRecord& addCountryUnit(uint8_t type, uint8_t counterSymbol);

  RecordingMapView view_;
};

// The sheets the counters and markers are drawn from and a 300 x 200 grey
// surface; both side sheets are present.
class CounterSheetTest : public CountrySheetsTest {
protected:
  static constexpr int32_t kSurfaceWidth = 300;
  static constexpr int32_t kSurfaceHeight = 200;
  static constexpr uint32_t kBackgroundRgb = 0x404040;
  static constexpr int32_t kSideOneSheet = 2;
  static constexpr int32_t kSideTwoSheet = 3;
  static constexpr int32_t kTerrainMarkers = 19;

  void SetUp() override;

  // Paints the 38 x 32 box of a side sheet's hex cell.
  void paintSymbolCell(int32_t sheet, int32_t cell, uint32_t rgb);
  uint16_t at(int32_t x, int32_t y) const { return pixelAt(kSurface, x, y); }
  uint16_t background() const { return pixel(kBackgroundRgb); }
  // Whether any pixel of the area differs from the background.
  bool anyDrawn(int32_t x, int32_t y, int32_t width, int32_t height) const;
  // Whether any pixel of the area has the colour.
  bool anyPixelOf(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t rgb) const {
    return surfaceHas(x, y, width, height, rgb);
  }

  UnitRecord& addUnit(uint8_t counterSymbol) { return addCountryUnit(kUnitTypeCombat, counterSymbol); }
};

}  // namespace vostrel::test
