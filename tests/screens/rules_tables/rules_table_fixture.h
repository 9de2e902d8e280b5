#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/graphics/graphics_fixture.h"

namespace vostrel::test {

// A rectangle of a picture that a test reads.
struct TableBox {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// The rules tables' pictures, small but at the places the tables read: the
// screen background (11, filled with kTableGroundRgb) and foreground (12,
// the colour key) at 800 x 600, the kit's bitmap fonts (15), the marker
// sheet (19) with hex cell 9 filled, the battle parts (30) and panel parts
// (48) pictures with each table cell a colour of its own, and a scratch
// picture (20) for the texts a test draws to compare.
class RulesTableTest : public GraphicsTest {
protected:
  void SetUp() override;
  void TearDown() override;

  bool startTables();

  // Which pixels of the box differ from its top-left pixel, row by row.
  std::vector<bool> inkIn(int32_t picture, const TableBox& box) const;
  // The same for `text` drawn alone on a plain ground, as the tables draw
  // it: the font, the alignment and the shadow decide its pixels.
  std::vector<bool> textInk(const std::string& text, int32_t x, int32_t y, int16_t font, int32_t alignment,
                            bool shadow, const TableBox& box);
  // Whether the foreground pixel is the display form of `rgb`.
  bool foregroundIs(int32_t x, int32_t y, uint32_t rgb) const;
};

inline constexpr uint32_t kTableGroundRgb = 0x6080A0;
inline constexpr uint32_t kOverrunDotRgb = 0x00FF00;
inline constexpr uint32_t kModifierLabelRgb = 0x804000;
inline constexpr uint32_t kShiftHexRgb = 0x00C0C0;
// Die face n (1 to 6), double-dice step tile k (0 to 4), residue chance c (1 to 6).
uint32_t dieFaceRgb(int32_t face);
uint32_t stepTileRgb(int32_t tile);
uint32_t residueChanceRgb(int32_t chance);

}  // namespace vostrel::test
