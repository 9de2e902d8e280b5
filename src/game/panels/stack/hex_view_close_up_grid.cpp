#include "game/panels/stack/hex_view_close_up_grid.h"

#include "data/game_database.h"
#include "game/hexes/contents/hex_contents.h"
#include "game/hexes/ground/hex_ground.h"
#include "rules/map/geometry/active_map_geometry.h"

namespace vostrel {

namespace {

constexpr int32_t kColumnPitch = 30;
constexpr int32_t kRowPitch = 32;

// Each column of the grid starts two steps away from the centre hex; the
// outer columns hold fewer hexes and start lower, so that the grid is the
// ring of radius two.
struct GridColumn {
  HexDirection firstStep;
  HexDirection secondStep;
  int16_t hexes;
  int32_t top;
};

constexpr std::array<GridColumn, 5> kGridColumns = {{
    {kDirectionNorthWest, kDirectionNorthWest, 3, 32},
    {kDirectionNorthWest, kDirectionNorth, 4, 16},
    {kDirectionNorth, kDirectionNorth, 5, 0},
    {kDirectionNorthEast, kDirectionNorth, 4, 16},
    {kDirectionNorthEast, kDirectionNorthEast, 3, 32},
}};

bool holdsUnits(const CloseUpHex& hex) {
  if (!containsHex(playRect(activeScenario()), hex.column, hex.row)) return false;
  const HexCell* cell = hexAt(gameDatabase().hexMap, hex.column, hex.row);
  return cell != nullptr && topUnit(*cell) != kNoIndex;
}

}  // namespace

std::array<CloseUpHex, kCloseUpHexCount> hexViewCloseUpHexes(int16_t column, int16_t row) {
  std::array<CloseUpHex, kCloseUpHexCount> hexes{};
  size_t next = 0;
  for (size_t index = 0; index < kGridColumns.size(); ++index) {
    const GridColumn& gridColumn = kGridColumns[index];
    int16_t firstColumn = column;
    int16_t firstRow = row;
    // Past the map's edge the grid goes on with the off-map ground.
    stepHex(firstColumn, firstRow, gridColumn.firstStep, 1);
    stepHex(firstColumn, firstRow, gridColumn.secondStep, 1);
    for (int16_t hex = 0; hex < gridColumn.hexes; ++hex) {
      hexes[next++] = {firstColumn, static_cast<int16_t>(firstRow + hex), kColumnPitch * static_cast<int32_t>(index),
                       gridColumn.top + kRowPitch * hex};
    }
  }
  return hexes;
}

void drawHexViewCloseUpGrid(int16_t column, int16_t row, int32_t picture) {
  const std::array<CloseUpHex, kCloseUpHexCount> hexes = hexViewCloseUpHexes(column, row);
  // All the ground first, as on the map: a hex's ground would otherwise cut
  // into the counter of the hex beside it.
  for (const CloseUpHex& hex : hexes) drawHex(hex.column, hex.row, hex.x, hex.y, picture);
  for (const CloseUpHex& hex : hexes) {
    if (holdsUnits(hex)) drawHexContents(hex.column, hex.row, hex.x, hex.y, picture);
  }
}

}  // namespace vostrel
