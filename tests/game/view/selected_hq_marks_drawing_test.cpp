#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/game_database.h"
#include "game/view/map_view_state.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/map_view_services.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/supply/hq_tracing.h"
#include "support/games/demo_view_fixture.h"

namespace vostrel::test {
namespace {

// The 7th Grenadier Division's HQ, whose supply line runs west to the railhead.
constexpr int16_t kGrenadierHq = 1;
// Where a hex is drawn on the map surface for the comparison, clear of the map's own hexes.
constexpr int32_t kDrawX = 700;
constexpr int32_t kDrawY = 500;
constexpr int32_t kHexBoxWidth = 40;
constexpr int32_t kHexBoxHeight = 32;

std::vector<uint16_t> drawnHex(GraphicsSystem& graphics, int column, int row) {
  const DisplayLock lock(&graphics);
  graphics.qvgsFillRectRgb(kMapSurfacePicture, kDrawX, kDrawY, kHexBoxWidth, kHexBoxHeight, 0, 0, 0);
  mapView().drawHex(column, row, kDrawX, kDrawY, kMapSurfacePicture);
  mapView().drawHexContents(column, row, kDrawX, kDrawY, kMapSurfacePicture);
  const PictureSurface& surface = *graphics.qvgsGetPictureSurface(kMapSurfacePicture);
  std::vector<uint16_t> pixels;
  for (int32_t y = 0; y < kHexBoxHeight; ++y) {
    for (int32_t x = 0; x < kHexBoxWidth; ++x) {
      pixels.push_back(surface.pixels[static_cast<size_t>(kDrawY + y) * surface.width + kDrawX + x]);
    }
  }
  return pixels;
}

// A hex of the supply line with no unit on it and outside the HQ's command
// range, so that the arrow is all the selection changes there.
bool findArrowHexWithoutUnits(int& column, int& row) {
  const HexMap& map = gameDatabase().hexMap;
  for (size_t c = 0; c < map.size(); ++c) {
    for (size_t r = 0; r < map[c].size(); ++r) {
      const HexCell& cell = map[c][r];
      const uint16_t piece = hexField(cell, kRouteArrow);
      if (piece == 0 || piece == 31 || topUnit(cell) != kNoIndex || hexField(cell, kInHqRangeMark) != 0) continue;
      column = static_cast<int>(c);
      row = static_cast<int>(r);
      return true;
    }
  }
  return false;
}

TEST(SelectedHqMarksDrawingTest, TheSupplyLineIsDrawnWhileTheHqIsSelectedAndGoneAfter) {
  DemoView view;
  ASSERT_TRUE(view.ready()) << view.failure();
  traceHqSupply(kSideAxis);
  const UnitRecord& hq = gameDatabase().units[kGrenadierHq];
  selectStackAt(hq.column, hq.row, kGrenadierHq);
  int column = 0;
  int row = 0;
  ASSERT_TRUE(findArrowHexWithoutUnits(column, row));
  clearSelection(false, false);
  const std::vector<uint16_t> unselected = drawnHex(view.graphics(), column, row);

  selectStackAt(hq.column, hq.row, kGrenadierHq);
  EXPECT_NE(drawnHex(view.graphics(), column, row), unselected);

  clearSelection(false, false);
  EXPECT_EQ(drawnHex(view.graphics(), column, row), unselected);
}

}  // namespace
}  // namespace vostrel::test
