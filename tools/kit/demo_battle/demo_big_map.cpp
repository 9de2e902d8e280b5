#include "kit/demo_battle/demo_pictures.h"

#include <array>

#include "kit/demo_battle/demo_battle_parts.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::demo {

namespace {

// Bad ground turns every colour toward this mud.
constexpr uint32_t kMud = 0x786446;
constexpr int kMudPercent = 45;
constexpr uint32_t kBridgeDeck = 0x606060;

// The corners of the hex shape, clockwise from the top left; hexside d runs
// from corner d to corner d + 1.
constexpr std::array<Point, 6> kHexCorners{{{8, 0}, {30, 0}, {38, 16}, {30, 32}, {8, 32}, {0, 16}}};

Point hexOrigin(int column, int row) { return {hexPixelX(column), hexPixelY(column, row)}; }

Point offset(Point origin, Point relative) { return {origin.x + relative.x, origin.y + relative.y}; }

Point hexCentre(int column, int row) { return offset(hexOrigin(column, row), kHexCentre); }

Point hexsideMiddle(int column, int row, int direction) {
  const Point a = kHexCorners[static_cast<size_t>(direction)];
  const Point b = kHexCorners[static_cast<size_t>((direction + 1) % kHexDirectionCount)];
  return offset(hexOrigin(column, row), {(a.x + b.x) / 2, (a.y + b.y) / 2});
}

// The colours of the map in one ground condition.
class MapColours {
public:
  explicit MapColours(bool badGround) : badGround_(badGround) {}

  uint32_t terrain(int type) const {
    const TerrainTypeRecord& record = gameDatabase().terrainTypes[static_cast<size_t>(type)];
    const uint32_t colour = (uint32_t{record.red} << 16) | (uint32_t{record.green} << 8) | record.blue;
    return badGround_ ? mixColours(colour, kMud, kMudPercent) : colour;
  }

private:
  bool badGround_;
};

bool hasHexside(const HexCell& cell, int direction, uint16_t bit) {
  return hexField(cell, hexsideField(direction, bit)) != 0;
}

template <typename Visit>
void forEachMapHex(Visit&& visit) {
  forEachHexIn(0, kDemoMapColumns - 1, 0, kDemoMapRows - 1,
               [&](int column, int row) { visit(column, row, demoCell(column, row)); });
}

void drawTerrain(BmpImage& map, const MapColours& colours) {
  forEachMapHex([&](int column, int row, const HexCell& cell) {
    const uint32_t colour = colours.terrain(hexField(cell, kTerrain));
    const Point origin = hexOrigin(column, row);
    fillHex(map, origin.x, origin.y, colour);
    outlineHex(map, origin.x, origin.y, mixColours(colour, kBlack, 15));
  });
}

// Each hexside is drawn from the hex it lies north-east, south-east or south of.
void drawRivers(BmpImage& map, const MapColours& colours) {
  forEachMapHex([&](int column, int row, const HexCell& cell) {
    const Point origin = hexOrigin(column, row);
    for (const int direction : {kDirectionNorthEast, kDirectionSouthEast, kDirectionSouth}) {
      const Point a = offset(origin, kHexCorners[static_cast<size_t>(direction)]);
      const Point b = offset(origin, kHexCorners[static_cast<size_t>(direction + 1)]);
      if (hasHexside(cell, direction, kMajorRiver)) drawLine(map, a, b, 5, colours.terrain(kTerrainMajorRiver));
      if (hasHexside(cell, direction, kMinorRiver)) drawLine(map, a, b, 3, colours.terrain(kTerrainMinorRiver));
    }
  });
}

// A deck across the river between the middle of one end and the middle of the other.
void drawBridges(BmpImage& map) {
  for (const BridgeRecord& bridge : gameDatabase().bridges) {
    const Point from = hexCentre(bridge.endColumn, bridge.endRow);
    const Point to = hexCentre(bridge.endColumn2, bridge.endRow2);
    const Point start{from.x + (to.x - from.x) / 4, from.y + (to.y - from.y) / 4};
    const Point end{to.x - (to.x - from.x) / 4, to.y - (to.y - from.y) / 4};
    drawLine(map, start, end, 8, kBridgeDeck);
  }
}

// Roads and railways run from each hex's centre to the middle of the hexsides they cross.
void drawRoutes(BmpImage& map, const MapColours& colours) {
  struct Route {
    uint16_t bit;
    int width;
    uint8_t terrain;
  };
  const std::array<Route, 3> routes{{{kRailroadSide, 2, kTerrainRailway},
                                     {kMinorRoadSide, 2, kTerrainMinorRoad},
                                     {kMajorRoadSide, 3, kTerrainMajorRoad}}};
  for (const Route& route : routes) {
    forEachMapHex([&](int column, int row, const HexCell& cell) {
      for (int direction = 0; direction < kHexDirectionCount; ++direction) {
        if (!hasHexside(cell, direction, route.bit)) continue;
        drawLine(map, hexCentre(column, row), hexsideMiddle(column, row, direction), route.width,
                 colours.terrain(route.terrain));
      }
    });
  }
}

}  // namespace

BmpImage drawBigMap(bool badGround) {
  const MapColours colours(badGround);
  BmpImage map = blankPicture(kDemoBigMapWidth, kDemoBigMapHeight, colours.terrain(kTerrainClear));
  drawTerrain(map, colours);
  drawRivers(map, colours);
  drawBridges(map);
  drawRoutes(map, colours);
  return map;
}

}  // namespace vostrel::kit::demo
