#include <algorithm>

#include "data/game_database.h"
#include "game/view/map_view_state.h"
#include "game/view/map_viewport.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/geometry/hex_geometry.h"

namespace vostrel {

namespace {

// The hex-mask cell: a 30 x 32 pitch cell whose colours tell which
// neighbour owns the points outside the hex's outline.
constexpr int32_t kHexMaskPicture = 17;
constexpr int32_t kHexMaskX = 300;
constexpr int32_t kHexMaskY = 170;

struct MaskColour {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
  HexDirection direction;
};

constexpr MaskColour kMaskColours[] = {
    {0, 31, 0, kDirectionNorthWest},
    {31, 0, 0, kDirectionSouthWest},
    {0, 0, 31, kDirectionSouthEast},
    {0, 31, 31, kDirectionNorthEast},
};

// Division and remainder rounding down, so that the partly shown top row
// and the column left of the origin give their own hexes.
int floorDivide(int value, int divisor) { return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor); }
int floorRemainder(int value, int divisor) { return value - floorDivide(value, divisor) * divisor; }

int16_t limited(int value, int low, int high) {
  return static_cast<int16_t>(std::clamp(value, low, std::max(low, high)));
}

// The direction of the neighbour that owns the point (mx, my) of the pitch
// cell, or -1 when the hex itself does.
HexDirection maskedNeighbour(int mx, int my) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return -1;
  ColourTriple colour;
  if (!graphics->qvgsGetPixelColor(kHexMaskPicture, kHexMaskX + mx, kHexMaskY + my, colour)) return -1;
  for (const MaskColour& mask : kMaskColours) {
    if (colour.red == mask.red && colour.green == mask.green && colour.blue == mask.blue) return mask.direction;
  }
  return -1;
}

// A supply source may show its marker on a neutral hex beside its own: a
// point on the marker stands for the source's hex.
void followSupplyMarker(MapPointHex& hex) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, hex.column, hex.row);
  if (cell == nullptr || supplySource(*cell) == kNoIndex || hexField(*cell, kControl) != kControlNone) return;
  for (const SupplySourceRecord& source : gameDatabase().supplySources) {
    if (source.pictureColumn == hex.column && source.pictureRow == hex.row) {
      hex.column = source.column;
      hex.row = source.row;
      return;
    }
  }
}

}  // namespace

MapPointHex mapPixelToHex(int16_t x, int16_t y, bool unclamped) {
  const MapView& view = mapViewState();
  const ScenarioInfo& scenario = activeScenario();
  const ScenarioRect area = playRect(scenario);
  MapPointHex hex;
  const int column = view.originColumn + floorDivide(x, kHexColumnPitch);
  const int cellY = y - kEvenColumnDrop - ((column & 1) == 0 ? kEvenColumnDrop : 0);
  const int row = view.originRow + floorDivide(cellY, kHexRowPitch);
  hex.column = static_cast<int16_t>(column);
  hex.row = static_cast<int16_t>(row);
  hex.rawColumn = hex.column;
  hex.rawRow = hex.row;
  if (scenario.ownPictures == 0 && !containsHex(area, column, row)) hex.outside = 1;

  if (unclamped) {
    hex.column = limited(column, area.firstColumn - 1, area.endColumn);
    hex.row = limited(row, area.firstRow - 1, area.endRow);
  } else {
    hex.rawColumn = limited(column, area.firstColumn, std::min<int>(area.endColumn, scenario.mapColumns - 1));
    hex.rawRow = limited(row, area.firstRow, std::min<int>(area.endRow, scenario.mapRows - 1));
    hex.column = limited(column, area.firstColumn, area.endColumn - 1);
    hex.row = limited(row, area.firstRow, area.endRow - 1);
    followSupplyMarker(hex);
    hex.column = limited(hex.column, area.firstColumn, area.endColumn - 1);
    hex.row = limited(hex.row, area.firstRow, area.endRow - 1);
  }

  hex.cellX = static_cast<int16_t>(floorRemainder(x, kHexColumnPitch));
  hex.cellY = static_cast<int16_t>(floorRemainder(cellY, kHexRowPitch));
  const HexDirection owner = maskedNeighbour(hex.cellX, hex.cellY);
  if (owner >= 0) {
    int16_t neighbourColumn = hex.column;
    int16_t neighbourRow = hex.row;
    const ScenarioRect wholeMap{.firstColumn = 0,
                                .endColumn = scenario.mapColumns,
                                .firstRow = 0,
                                .endRow = scenario.mapRows};
    if (stepHex(neighbourColumn, neighbourRow, owner, 0, wholeMap) != 0) {
      hex.column = neighbourColumn;
      hex.row = neighbourRow;
    }
  }
  return hex;
}

}  // namespace vostrel
