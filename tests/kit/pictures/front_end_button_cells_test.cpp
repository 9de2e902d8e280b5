#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "kit/art/buttons/button_frame_art.h"
#include "kit/art/editor/editor_page_buttons_art.h"
#include "kit/art/editor/start_buttons_art.h"

using namespace vostrel;
using namespace vostrel::kit;

namespace front_end_button_cells_test {
namespace {

constexpr uint32_t kCellsKey = 0xFF00FF;

struct CellRect {
  int x;
  int y;
  int width;
  int height;
};

enum class ControlKind { picture, captioned, option };

// The rectangles the control drawing copies for a control: a picture
// button's four looks from the screen's buttons picture, one below the other
// 1 pixel apart; a captioned button's hover, pressed, disabled, overlay and
// normal frames from the frames picture (rows 1 to 5 of its column, 45
// apart); an option button's looks from its lit and its unlit column, with
// the overlay always from its own column.
std::vector<CellRect> cellsOf(ControlKind kind, int cellX, int cellY, int width, int height) {
  std::vector<CellRect> cells;
  const auto frameRows = [&](int column) {
    for (int row = 1; row <= 5; ++row) cells.push_back({column, cellY + row * (height + 1), width, height});
  };
  switch (kind) {
    case ControlKind::picture:
      for (int look = 0; look < 4; ++look) cells.push_back({cellX, cellY + look * (height + 1), width, height});
      break;
    case ControlKind::captioned: frameRows(cellX); break;
    case ControlKind::option:
      frameRows(228);
      frameRows(540);
      cells.push_back({cellX, cellY + 4 * (height + 1), width, height});
      break;
  }
  return cells;
}

// Inside the picture, and drawn: more than the colour key and one colour.
void expectDrawnCell(const BmpImage& picture, const CellRect& cell) {
  ASSERT_GE(cell.x, 0);
  ASSERT_GE(cell.y, 0);
  ASSERT_LE(cell.x + cell.width, picture.width);
  ASSERT_LE(cell.y + cell.height, picture.height);
  std::set<uint32_t> colours;
  for (int y = cell.y; y < cell.y + cell.height; ++y) {
    for (int x = cell.x; x < cell.x + cell.width; ++x) {
      colours.insert(picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width) +
                                    static_cast<size_t>(x)]);
    }
  }
  colours.erase(kCellsKey);
  EXPECT_GE(colours.size(), 2u);
}

// Every control of the title, game-start, options and turn-start screens
// finds its looks: picture buttons in the screen's buttons picture
// ("ButtonsStart.bmp", the turn-start screen's "ButtonsEdMain.bmp"),
// captioned and option buttons in the frames picture. Number and list
// fields are boxes drawn by the framework and take no cell.
TEST(FrontEndButtonCells, EveryControlOfTheFrontEndScreensHasDrawnCells) {
  const BmpImage start = art::drawButtonsStartPicture();
  const BmpImage hub = art::drawButtonsEdMainPicture();
  const BmpImage frames = art::drawButtonFramePicture();
  const struct {
    const char* screen;
    const BmpImage* picture;
    ControlKind kind;
    std::vector<int> ids;
    int cellX, cellY, width, height;
  } controls[] = {
      {"title", &start, ControlKind::picture, {3}, 1, 1, 16, 14},
      {"title", &start, ControlKind::picture, {4}, 1, 61, 16, 14},
      {"title", &frames, ControlKind::captioned, {155, 156, 157, 159, 160, 161, 162}, 1, 1, 226, 44},
      {"title", &frames, ControlKind::option, {158, 354, 355, 356, 357, 358}, 228, 1, 311, 44},
      {"game-start", &start, ControlKind::picture, {3}, 1, 1, 16, 14},
      {"game-start", &start, ControlKind::picture, {4}, 1, 61, 16, 14},
      {"game-start", &frames, ControlKind::captioned, {175, 151, 153, 154}, 1, 1, 226, 44},
      {"game-start",
       &frames,
       ControlKind::option,
       {115, 116, 118, 119, 120, 121, 122, 123, 124, 126, 127, 128, 129, 130, 147, 343},
       228, 1, 311, 44},
      {"options", &start, ControlKind::picture, {3}, 1, 1, 16, 14},
      {"options", &start, ControlKind::picture, {4}, 1, 61, 16, 14},
      {"options", &frames, ControlKind::captioned, {163, 164, 165}, 1, 1, 226, 44},
      {"options", &frames, ControlKind::option, {347, 362}, 228, 1, 311, 44},
      {"turn-start", &hub, ControlKind::picture, {3}, 1, 1, 16, 14},
      {"turn-start", &hub, ControlKind::picture, {4}, 1, 61, 16, 14},
      {"turn-start", &frames, ControlKind::captioned, {300, 301, 302}, 1, 1, 226, 44},
      {"e-mail turn end", &start, ControlKind::picture, {384}, 1, 179, 58, 50},
  };
  for (const auto& control : controls) {
    SCOPED_TRACE(std::string(control.screen) + " " + std::to_string(control.ids.front()));
    for (const CellRect& cell : cellsOf(control.kind, control.cellX, control.cellY, control.width, control.height)) {
      SCOPED_TRACE(std::to_string(cell.x) + ", " + std::to_string(cell.y));
      expectDrawnCell(*control.picture, cell);
    }
  }
}

}  // namespace
}  // namespace front_end_button_cells_test
