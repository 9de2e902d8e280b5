#pragma once

#include <cstdint>

#include <gtest/gtest.h>

#include "data/records/map/hex_cell.h"
#include "support/graphics/graphics_fixture.h"

namespace vostrel::test {

// 8-bit channels of a pixel read back from a picture.
struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
};

// A headless graphics system with the pictures the hex ground draws from,
// each blank (colour key) until a test paints the cells it expects, over an
// 8 x 8 map held by side 1. Both sides' sheets and the country pictures of
// countries 0 and 1 are present; country 0 is current and side 1 moves.
class HexGroundTest : public GraphicsTest {
protected:
  static constexpr int32_t kSide1Sheet = 2;
  static constexpr int32_t kSide2Sheet = 3;
  static constexpr int32_t kMapPicture = 16;
  static constexpr int32_t kMarkerSheet = 19;
  static constexpr int32_t kTarget = 20;
  static constexpr int32_t kFirstCountryPicture = 36;
  // Where the tests draw the hex on the target, and the target's colour before.
  static constexpr int32_t kX = 40;
  static constexpr int32_t kY = 30;
  static constexpr uint32_t kTargetRgb = 0x404040;
  // The painted map, everywhere.
  static constexpr uint32_t kGroundRgb = 0x808080;

  void SetUp() override;
  void TearDown() override;

  // A whole 38 x 32 cell.
  void paintMarkerCell(int32_t cell, uint32_t rgb);
  void paintSymbolCell(int side, int32_t cell, uint32_t rgb);
  void paintCountryCell(int country, int32_t x, int32_t y, uint32_t rgb);

  HexCell& cellAt(int column, int row);
  // Fills the target and draws the hex's ground at (kX, kY), holding the display lock.
  void draw(int column, int row, int32_t x = kX, int32_t y = kY);

  Rgb rgbAt(int32_t picture, int32_t x, int32_t y) const;
  // The middle of the hex just drawn.
  Rgb centre() const { return rgbAt(kTarget, kX + 19, kY + 16); }
};

// `top` over `under` with `topSixteenths` of its weight, as the display's
// five-bit channels mix them (rounded down).
uint32_t mixed(uint32_t top, uint32_t under, int topSixteenths);

// Whether each channel lies within the 16-bit display's rounding of the expected one.
::testing::AssertionResult near(const Rgb& actual, uint32_t expectedRgb);

}  // namespace vostrel::test
