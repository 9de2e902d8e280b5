/*
 * Paints the pictures the rules tables read in flat colours, one for each cell, so a single
 * foreground pixel tells which cell a table copied. startTables must succeed before anything is
 * drawn or read, because it loads the pictures and then paints them. Text is checked by shape
 * instead: textInk draws the expected words alone on the scratch picture, and inkIn turns a box of
 * either picture into a mask that no longer depends on the ground's colour.
 */
#include "screens/rules_tables/rules_table_fixture.h"

#include <array>

#include "data/game_database.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "kit/art/font_art.h"
#include "kit/picture_files.h"
#include "ui/interface/ui_colours.h"

namespace vostrel::test {

namespace {

constexpr int32_t kTablePictureCount = 48;
constexpr int32_t kTableScratchPicture = 20;
constexpr uint32_t kTableKeyRgb = 0xFF00FF;
constexpr uint32_t kTableBandRgb = 0x000000;

// No colour in these three lists repeats, nor matches the ground, the key or the other marker
// colours, so a mix-up of cells shows as a wrong pixel.
constexpr std::array<uint32_t, 6> kDieFaceColours = {0xFF0000, 0xFFFF00, 0x00FFFF, 0x0000FF, 0xFF8000, 0x808000};
constexpr std::array<uint32_t, 5> kStepTileColours = {0x800000, 0x008000, 0x000080, 0x808080, 0x008080};
constexpr std::array<uint32_t, 6> kResidueChanceColours = {0x400040, 0x404000, 0x004040, 0xC04080, 0x80C040,
                                                           0x4080C0};

}  // namespace

// Faces and chances count from 1 and tiles from 0. The index is unchecked, so face 0 would read
// outside the array.
uint32_t dieFaceRgb(int32_t face) { return kDieFaceColours[static_cast<size_t>(face - 1)]; }
uint32_t stepTileRgb(int32_t tile) { return kStepTileColours[static_cast<size_t>(tile)]; }
uint32_t residueChanceRgb(int32_t chance) { return kResidueChanceColours[static_cast<size_t>(chance - 1)]; }

void RulesTableTest::SetUp() { resetGameGlobals(); }
void RulesTableTest::TearDown() { resetGameGlobals(); }

bool RulesTableTest::startTables() {
  std::vector<PictureDefinition> pictures = blankPictures(kTablePictureCount, {{11, 800, 600},
                                                                               {12, 800, 600},
                                                                               {19, 608, 64},
                                                                               {20, 800, 600},
                                                                               {30, 656, 620},
                                                                               {48, 626, 620}});
  // Picture numbers start at 1, so picture n is entry n - 1.
  pictures[kBitmapFontPicture - 1] = kit::pictureEntry(kPictureArchive, "Fonts.bmp", 2, false, true);
  if (!start(pictures, {{"Fonts.bmp", kit::encodeBmp(kit::art::drawBitmapFontPicture())}})) return false;
  initUiColours();
  for (const int32_t picture : {11, 12, 15, 19, 20, 30, 48}) {
    if (!graphics_.qvgsEnsurePicture(picture)) return false;
  }
  paintWhole(11, kTableGroundRgb);
  paintWhole(12, kTableKeyRgb);
  paintWhole(19, kTableKeyRgb);
  paintWhole(30, kTableKeyRgb);
  paintWhole(48, kTableKeyRgb);
  // Hex cells are 38 wide and count from 0, so cell 9 starts at 9 * 38 = 342.
  paint(19, 342, 0, 38, 32, kShiftHexRgb);
  paint(30, 444, 1, 44, 220, kTableBandRgb);
  paint(30, 366, 37, 5, 5, kOverrunDotRgb);
  paint(30, 540, 30, 31, 13, kModifierLabelRgb);
  for (int32_t face = 1; face <= 6; ++face) {
    // Faces stand in two columns of three, one pixel apart: face 5 is at x 280 + 17 = 297, y 205 +
    // 19 = 224.
    paint(30, 280 + 17 * ((face - 1) / 3), 205 + 19 * ((face - 1) % 3), 16, 18, dieFaceRgb(face));
    paint(48, 435, 414 + 27 * face, 23, 26, residueChanceRgb(face));
  }
  for (int32_t tile = 0; tile < 5; ++tile) paint(30, 540 + 17 * tile, 1, 16, 26, stepTileRgb(tile));
  return true;
}

std::vector<bool> RulesTableTest::inkIn(int32_t picture, const TableBox& box) const {
  // The box must start on a pixel without ink and lie on one even ground, or the mask marks the
  // ground as ink.
  const uint16_t ground = pixelAt(picture, box.x, box.y);
  std::vector<bool> ink;
  for (int32_t y = box.y; y < box.y + box.height; ++y) {
    for (int32_t x = box.x; x < box.x + box.width; ++x) ink.push_back(pixelAt(picture, x, y) != ground);
  }
  return ink;
}

std::vector<bool> RulesTableTest::textInk(const std::string& text, int32_t x, int32_t y, int16_t font,
                                          int32_t alignment, bool shadow, const TableBox& box) {
  // Clears the text of the call before, which would otherwise join this mask.
  paintWhole(kTableScratchPicture, kTableGroundRgb);
  {
    const DisplayLock lock(&graphics_);
    const UiColourTable& colours = uiColours();
    EXPECT_TRUE(graphics_.qvgsDrawBitmapText(kBitmapFontPicture, kTableScratchPicture, text.c_str(), x, y,
                                             colours.colourWhite.packed, colours.colourBlack.packed, font, shadow,
                                             alignment, kNoBackground));
  }
  return inkIn(kTableScratchPicture, box);
}

bool RulesTableTest::foregroundIs(int32_t x, int32_t y, uint32_t rgb) const {
  return pixelAt(12, x, y) == pixel(rgb);
}

}  // namespace vostrel::test
