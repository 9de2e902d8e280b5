/*
 * Sets up the pictures and map for the hex ground tests, paints single cells of the sheets, and
 * compares the pixels drawn with expected colours. A test paints the cells it expects, changes the
 * map or switches, calls draw, and reads the target back through rgbAt. Expected blends come from
 * mixed, which repeats the five-bit arithmetic, and near allows for the loss of 16-bit pixels.
 */
#include "hex_ground_fixture.h"

#include <cstdlib>
#include <vector>

#include "data/game_database.h"
#include "game/hexes/ground/hex_ground.h"
#include "gfx/colour_packing.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/display_switches.h"
#include "rules/map/marks/map_mark_flags.h"
#include "rules/map/pictures/side_symbols.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test {

namespace {

// The last picture needed is that of country 6, at 36 + 6 = 42.
constexpr int32_t kPictureCount = 42;
// Half the step of 8 between two five-bit levels, and one step of the six-bit green.
constexpr int kTolerance = 4;

}  // namespace

void HexGroundTest::SetUp() {
  // The map picture just holds the 8 x 8 hexes: the last column starts at 210 and is 38 wide,
  // which gives 248, and an even column's last row starts at 240 and is 32 high, which gives 272.
  std::vector<SizedPicture> sizes = {
      {kSide1Sheet, 400, 240}, {kSide2Sheet, 400, 240}, {kMapPicture, 248, 272}, {kMarkerSheet, 608, 544},
      {kTarget, 160, 120}};
  for (int32_t country = 0; country < 7; ++country) sizes.push_back({kFirstCountryPicture + country, 340, 200});
  ASSERT_TRUE(start(blankPictures(kPictureCount, sizes)));
  // rgbAt unpacks pixels as 5-6-5, so a 5-5-5 display would make each colour check meaningless.
  ASSERT_FALSE(graphics_.qvgsIsRgb555());
  for (int32_t picture = 1; picture <= kPictureCount; ++picture) ASSERT_TRUE(graphics_.qvgsEnsurePicture(picture));

  SmallMapLayout layout;
  layout.columns = 8;
  layout.rows = 8;
  layout.playArea = {0, 8, 0, 8};
  layout.defaultControl = 1;
  buildSmallMap(layout);
  gameDatabase().sideRules.axisRules.sidePictureLoaded = 1;
  gameDatabase().sideRules.alliedRules.sidePictureLoaded = 1;
  for (int country : {0, 1}) {
    gameDatabase().countries[static_cast<size_t>(country)].countryPictureLoaded = 1;
    gameDatabase().countries[static_cast<size_t>(country)].side = static_cast<uint8_t>(country + 1);
  }
  gameState().currentCountry = 0;
  gameState().sideToMove = 1;
  clearDisplaySwitches();
  mapMarkFlags() = MapMarkFlags{};
  paint(kMapPicture, 0, 0, 248, 272, kGroundRgb);
}

void HexGroundTest::TearDown() {
  clearDisplaySwitches();
  mapMarkFlags() = MapMarkFlags{};
  resetGameGlobals();
}

void HexGroundTest::paintMarkerCell(int32_t cell, uint32_t rgb) {
  paint(kMarkerSheet, (cell % 16) * 38, (cell / 16) * 32, 38, 32, rgb);
}

void HexGroundTest::paintSymbolCell(int side, int32_t cell, uint32_t rgb) {
  const SymbolCellCorner corner = symbolCellCorner(cell);
  paint(side == 1 ? kSide1Sheet : kSide2Sheet, corner.x, corner.y, 38, 32, rgb);
}

void HexGroundTest::paintCountryCell(int country, int32_t x, int32_t y, uint32_t rgb) {
  paint(kFirstCountryPicture + country, x, y, 38, 32, rgb);
}

HexCell& HexGroundTest::cellAt(int column, int row) { return *hexAt(gameDatabase().hexMap, column, row); }

void HexGroundTest::draw(int column, int row, int32_t x, int32_t y) {
  // The target is filled afresh on each call, so nothing from an earlier case can pass for the
  // result of this one.
  paint(kTarget, 0, 0, 160, 120, kTargetRgb);
  DisplayLock lock(&graphics_);
  drawHex(static_cast<int16_t>(column), static_cast<int16_t>(row), x, y, kTarget);
}

Rgb HexGroundTest::rgbAt(int32_t picture, int32_t x, int32_t y) const {
  const uint16_t value = pixelAt(picture, x, y);
  return {red565To8(value), green565To8(value), blue16To8(value)};
}

uint32_t mixed(uint32_t top, uint32_t under, int topSixteenths) {
  uint32_t result = 0;
  // Each channel is cut to five bits, weighted and shifted back. Red 0xFF0000 over 0x808080 at 11
  // gives (31 * 11 + 16 * 5) >> 4 = 26 in red, or 208, and 5 in green and blue, or 40: 0xD02828.
  for (const int shift : {16, 8, 0}) {
    const uint32_t topChannel = (top >> shift & 0xFF) >> 3;
    const uint32_t underChannel = (under >> shift & 0xFF) >> 3;
    const uint32_t channel = (topChannel * static_cast<uint32_t>(topSixteenths) +
                              underChannel * static_cast<uint32_t>(16 - topSixteenths)) >>
                             4;
    result |= channel << 3 << shift;
  }
  return result;
}

::testing::AssertionResult near(const Rgb& actual, uint32_t expectedRgb) {
  // Cut to the bits a 5-6-5 pixel keeps.
  const Rgb expected{static_cast<int>(expectedRgb >> 16 & 0xF8), static_cast<int>(expectedRgb >> 8 & 0xFC),
                     static_cast<int>(expectedRgb & 0xF8)};
  if (std::abs(actual.red - expected.red) <= kTolerance && std::abs(actual.green - expected.green) <= kTolerance &&
      std::abs(actual.blue - expected.blue) <= kTolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "got (" << actual.red << ", " << actual.green << ", " << actual.blue
                                       << "), expected (" << expected.red << ", " << expected.green << ", "
                                       << expected.blue << ")";
}

}  // namespace vostrel::test
