#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "kit/art/panels/panel_parts_art.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit {
namespace {

struct PlanCellBox {
  int x, y, width, height;
};

uint32_t planCellPixel(const BmpImage& picture, int x, int y) {
  return picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)];
}

std::vector<uint32_t> planCellPixels(const BmpImage& picture, const PlanCellBox& box) {
  std::vector<uint32_t> pixels;
  for (int row = 0; row < box.height; ++row) {
    for (int column = 0; column < box.width; ++column) pixels.push_back(planCellPixel(picture, box.x + column, box.y + row));
  }
  return pixels;
}

const std::vector<PlanCellBox> kPlanHexCells = {{572, 207, 38, 32}, {572, 242, 38, 32}, {572, 277, 38, 32},
                                                {572, 347, 38, 32}, {572, 382, 38, 32}, {531, 241, 38, 32},
                                                {532, 207, 38, 32}};

// Each overlay and each plate looks unlike every other, so that the map tells
// every class and marker apart.
TEST(PlanOverlayCells, EveryOverlayAndMarkerPlateHasALookOfItsOwn) {
  const BmpImage picture = art::drawPanelPartsPicture();
  std::set<std::vector<uint32_t>> hexes;
  for (const PlanCellBox& box : kPlanHexCells) hexes.insert(planCellPixels(picture, box));
  EXPECT_EQ(hexes.size(), kPlanHexCells.size());
  std::set<std::vector<uint32_t>> plates;
  for (int k = 0; k < 8; ++k) plates.insert(planCellPixels(picture, {613, 206 + 9 * k, 11, 8}));
  EXPECT_EQ(plates.size(), 8u);
}

// The overlays are copied over the hex: its middle, where the counters and
// the plan's tint show, stays colour key.
TEST(PlanOverlayCells, TheOverlaysLeaveTheMiddleOfTheHexOpen) {
  const BmpImage picture = art::drawPanelPartsPicture();
  for (const PlanCellBox& box : kPlanHexCells) {
    if (box.x == 572 && box.y == 347) continue;  // the no-go stroke crosses the middle
    for (int row = 12; row < 20; ++row) {
      for (int column = 15; column < 23; ++column) {
        EXPECT_EQ(planCellPixel(picture, box.x + column, box.y + row), demo::kColourKey) << box.x << ", " << box.y;
      }
    }
  }
}

}  // namespace
}  // namespace vostrel::kit
