#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "colour_contrast.h"
#include "kit/art/editor/data_page_buttons_art.h"

using namespace vostrel;
using namespace vostrel::kit;

namespace editor_data_page_buttons_test {

namespace {

constexpr uint32_t kDataKey = 0xFF00FF;

uint32_t pixelAt(const BmpImage& picture, int x, int y) {
  return picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)];
}

// A face's first look at (x, y); its four looks lie `height + 1` apart.
struct Face {
  const char* name;
  int x;
  int y;
  int width;
  int height;
};

std::vector<uint32_t> lookPixels(const BmpImage& picture, const Face& face, int look) {
  std::vector<uint32_t> pixels;
  const int top = face.y + look * (face.height + 1);
  for (int y = top; y < top + face.height; ++y) {
    for (int x = face.x; x < face.x + face.width; ++x) pixels.push_back(pixelAt(picture, x, y));
  }
  return pixels;
}

// Every look of the face is drawn to its corners inside the picture, and the
// disabled look is not the normal one.
void expectFourLooks(const BmpImage& picture, const Face& face) {
  SCOPED_TRACE(face.name);
  ASSERT_LE(face.x + face.width, picture.width);
  ASSERT_LE(face.y + 4 * (face.height + 1) - 1, picture.height);
  for (int look = 0; look < 4; ++look) {
    const int y = face.y + look * (face.height + 1);
    for (const int dx : {0, face.width - 1}) {
      for (const int dy : {0, face.height - 1}) EXPECT_NE(pixelAt(picture, face.x + dx, y + dy), kDataKey) << look;
    }
  }
  EXPECT_NE(lookPixels(picture, face, 0), lookPixels(picture, face, 3));
}

// What every data page reads: the grid's first and last button, save and
// abandon, and the record list's wells, whose looks lie 35 apart.
const std::vector<Face> kEveryDataPage = {
    {"grid 64", 20, 1, 47, 45},    {"grid 78", 692, 1, 47, 45},  {"save", 740, 1, 47, 45},
    {"abandon", 788, 1, 47, 45},   {"exit", 1, 1, 16, 14},       {"minimise", 1, 61, 16, 14},
    {"list 0", 830, 601, 40, 34},  {"list 1", 871, 601, 40, 34}, {"list 2", 1, 274, 40, 34},
    {"list 11", 370, 274, 40, 34},
};
const std::vector<Face> kSixteenthListEntry = {{"list 15", 534, 274, 40, 34}};
const std::vector<Face> kRecordButtons = {
    {"next", 20, 601, 47, 28},  {"previous", 68, 601, 47, 28}, {"new", 116, 601, 47, 28},
    {"copy", 164, 601, 47, 28}, {"paste", 212, 601, 47, 28},   {"delete", 260, 601, 47, 28},
};
const std::vector<Face> kNextCountry = {{"next country", 620, 601, 47, 45}};

struct PictureCells {
  const char* entry;
  std::function<BmpImage()> draw;
  std::vector<std::vector<Face>> faces;
};

TEST(EditorDataPageButtons, EachPictureHoldsTheCellsItsPagesRead) {
  const std::vector<PictureCells> pictures = {
      {"ButtonsEdObjective.bmp",
       art::drawButtonsEdObjectivePicture,
       {kEveryDataPage, kSixteenthListEntry, kRecordButtons}},
      {"ButtonsEdSupply.bmp", art::drawButtonsEdSupplyPicture, {kEveryDataPage, kSixteenthListEntry, kRecordButtons}},
      {"ButtonsEdStrong.bmp",
       art::drawButtonsEdStrongPicture,
       {kEveryDataPage, kSixteenthListEntry, kRecordButtons, kNextCountry}},
      {"ButtonsEdUnits.bmp",
       art::drawButtonsEdUnitsPicture,
       {kEveryDataPage, kSixteenthListEntry, kRecordButtons, kNextCountry, {{"template", 308, 601, 47, 28}}}},
      {"ButtonsEdReinforce.bmp",
       art::drawButtonsEdReinforcePicture,
       {kEveryDataPage,
        kSixteenthListEntry,
        kRecordButtons,
        kNextCountry,
        {{"variant paste", 308, 601, 47, 28},
         {"country", 356, 601, 47, 28},
         {"earlier", 404, 601, 27, 27},
         {"renumber", 432, 601, 27, 27},
         {"later", 460, 601, 27, 27}}}},
      {"ButtonsEdTerrain.bmp",
       art::drawButtonsEdTerrainPicture,
       {kEveryDataPage,
        kSixteenthListEntry,
        {{"next", 20, 601, 47, 28},
         {"previous", 68, 601, 47, 28},
         {"copy", 164, 601, 47, 28},
         {"paste", 212, 601, 47, 28}}}},
      {"ButtonsEdCRT.bmp",
       art::drawButtonsEdCrtPicture,
       {kEveryDataPage,
        kSixteenthListEntry,
        {{"next", 20, 601, 47, 28},
         {"previous", 68, 601, 47, 28},
         {"new", 116, 601, 47, 28},
         {"copy", 164, 601, 47, 28},
         {"paste", 212, 601, 47, 28},
         {"delete", 260, 601, 47, 28},
         {"side", 356, 601, 47, 28},
         {"column 0", 20, 720, 60, 20},
         {"column 12", 752, 720, 60, 20}}}},
      {"ButtonsEdRegions.bmp",
       art::drawButtonsEdRegionsPicture,
       {kEveryDataPage, kSixteenthListEntry, kRecordButtons, {{"side flag", 404, 601, 47, 28}}}},
      {"ButtonsEdOMAs.bmp", art::drawButtonsEdOmasPicture, {kEveryDataPage}},
      {"ButtonsEdCountry.bmp",
       art::drawButtonsEdCountryPicture,
       {{{"exit", 1, 1, 16, 14},
         {"minimise", 1, 61, 16, 14},
         {"list 0", 830, 601, 40, 34},
         {"list 1", 871, 601, 40, 34},
         {"list 2", 1, 274, 40, 34},
         {"list 15", 534, 274, 40, 34},
         {"next", 20, 1, 47, 28},
         {"previous", 68, 1, 47, 28},
         {"copy", 164, 1, 47, 28},
         {"paste", 212, 1, 47, 28},
         {"lock", 452, 1, 47, 28},
         {"create", 87, 132, 47, 28},
         {"country data", 620, 1, 47, 45},
         {"prev turns", 908, 1, 47, 45},
         {"trial w option", 620, 185, 47, 45},
         {"editor", 908, 185, 47, 45},
         {"next page", 529, 416, 47, 45},
         {"save", 1, 416, 47, 45},
         {"abandon", 145, 416, 47, 45}}}},
  };
  for (const PictureCells& cells : pictures) {
    SCOPED_TRACE(cells.entry);
    const BmpImage picture = cells.draw();
    for (const std::vector<Face>& group : cells.faces) {
      for (const Face& face : group) expectFourLooks(picture, face);
    }
  }
}

// The pages restore "Next Country" from its clean copy at (956, 1) before
// they paint a flag at (628, 615 + 46 n) into each look: the copy is the
// plain face, and each flag place lies on the face.
TEST(EditorDataPageButtons, NextCountryHasItsCleanCopyBeside) {
  for (const auto& draw :
       {art::drawButtonsEdStrongPicture, art::drawButtonsEdUnitsPicture, art::drawButtonsEdReinforcePicture}) {
    const BmpImage picture = draw();
    for (int row = 0; row < 183; ++row) {
      for (int column = 0; column < 45; ++column) {
        ASSERT_EQ(pixelAt(picture, 956 + column, 1 + row), pixelAt(picture, 620 + column, 601 + row))
            << column << ", " << row;
      }
    }
    for (int look = 0; look < 4; ++look) EXPECT_NE(pixelAt(picture, 628 + 29, 615 + 46 * look + 17), kDataKey);
  }
}

// The slot boxes, plain, current and flagged, are copied 36 x 36 from x 239:
// each is drawn and unlike the others.
TEST(EditorDataPageButtons, OmaSlotBoxesAreThreeDifferentBoxes) {
  const BmpImage picture = art::drawButtonsEdOmasPicture();
  const Face boxes[] = {{"plain", 239, 601, 36, 36}, {"current", 239, 638, 36, 36}, {"flagged", 239, 675, 36, 36}};
  for (const Face& box : boxes) {
    SCOPED_TRACE(box.name);
    EXPECT_NE(pixelAt(picture, box.x, box.y), kDataKey);
    EXPECT_NE(pixelAt(picture, box.x + 35, box.y + 35), kDataKey);
    EXPECT_NE(pixelAt(picture, box.x + 18, box.y + 18), kDataKey);
  }
  EXPECT_NE(lookPixels(picture, boxes[0], 0), lookPixels(picture, boxes[1], 0));
  EXPECT_NE(lookPixels(picture, boxes[1], 0), lookPixels(picture, boxes[2], 0));
}

// The operational data page writes each slot's clock number, without shadow,
// on the middle of its box: on the plain box in grey, on the current one in
// yellow or light grey, on a flagged one in light grey or red. Each reads at
// 3 : 1 or better.
TEST(EditorDataPageButtons, OmaSlotNumbersStandOutFromTheirBoxes) {
  const BmpImage picture = art::drawButtonsEdOmasPicture();
  const struct {
    const char* box;
    int y;
    uint32_t number;
  } cases[] = {
      {"plain", 601, 0x808080},   {"current", 638, 0xFFFF00}, {"current", 638, 0xC0C0C0},
      {"flagged", 675, 0xC0C0C0}, {"flagged", 675, 0xFF0000},
  };
  for (const auto& given : cases) {
    SCOPED_TRACE(given.box);
    EXPECT_GE(test::contrastRatio(pixelAt(picture, 239 + 18, given.y + 18), given.number), 3.0)
        << std::hex << given.number;
  }
}

}  // namespace

}  // namespace editor_data_page_buttons_test
