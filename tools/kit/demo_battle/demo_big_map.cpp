#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "kit/demo_battle/demo_battle_parts.h"
#include "kit/demo_battle/demo_canvas.h"
#include "kit/demo_battle/demo_pictures.h"

namespace vostrel::kit::demo {

namespace {

// Bad ground turns every colour toward this mud.
constexpr uint32_t kMud = 0x786446;
constexpr int kMudPercent = 45;

constexpr uint32_t kTreeShadow = 0x1E3418;
constexpr uint32_t kTreeCrown = 0x2F5426;
constexpr uint32_t kTreeLight = 0x4E7A3A;
constexpr uint32_t kStreet = 0xB8B0A0;
constexpr std::array<uint32_t, 4> kRoofs = {0x9A4A38, 0x84504A, 0x6E6A66, 0xA8644A};
constexpr uint32_t kRiverBank = 0x6E7A4A;
constexpr uint32_t kRoadCasing = 0x3A3024;
constexpr uint32_t kMajorRoadFill = 0xF0E0A0;
constexpr uint32_t kMinorRoadFill = 0xE8DCC0;
constexpr uint32_t kRail = 0x282420;
constexpr uint32_t kDeck = 0x8A8680;
constexpr uint32_t kParapet = 0x2A2A28;

// Smooth noise from 0 to 255: the lattice of `cell` pixels blended across each cell.
int smoothNoise(int x, int y, int cell, uint32_t salt) {
  x = std::max(x, 0);
  y = std::max(y, 0);
  const int gx = x / cell;
  const int gy = y / cell;
  const int fx = x % cell;
  const int fy = y % cell;
  const auto at = [&](int dx, int dy) { return static_cast<int>(scramble(gx + dx, gy + dy, salt) & 0xFF); };
  // Eased weights, so that the blotches have no creases along the lattice.
  const auto ease = [cell](int f) {
    const double t = static_cast<double>(f) / cell;
    return t * t * (3 - 2 * t);
  };
  const double wx = ease(fx);
  const double wy = ease(fy);
  const double top = at(0, 0) * (1 - wx) + at(1, 0) * wx;
  const double bottom = at(0, 1) * (1 - wx) + at(1, 1) * wx;
  return static_cast<int>(top * (1 - wy) + bottom * wy);
}

// Two scales of blotches and a little grain, -20 to +20 percent of brightness.
int mottle(int x, int y) {
  const int broad = smoothNoise(x, y, 23, 1) - 128;
  const int fine = smoothNoise(x, y, 7, 2) - 128;
  const int grain = static_cast<int>(scramble(x, y, 3) & 0x0F) - 8;
  return (broad * 10 + fine * 6) / 128 + grain / 2;
}

uint32_t brighten(uint32_t colour, int percent) {
  return percent >= 0 ? mixColours(colour, kWhite, percent) : mixColours(colour, kBlack, -percent);
}

Point hexOrigin(int column, int row) { return {hexPixelX(column), hexPixelY(column, row)}; }

Point offset(Point origin, Point relative) { return {origin.x + relative.x, origin.y + relative.y}; }

Point hexCentre(int column, int row) { return offset(hexOrigin(column, row), kHexCentre); }

Point hexsideMiddle(int column, int row, int direction) {
  const Point a = hexCorner(direction);
  const Point b = hexCorner(direction + 1);
  return offset(hexOrigin(column, row), {(a.x + b.x) / 2, (a.y + b.y) / 2});
}

// The colours of the map in one ground condition.
class MapColours {
public:
  explicit MapColours(bool badGround) : badGround_(badGround) {}

  uint32_t terrain(int type) const {
    const TerrainTypeRecord& record = gameDatabase().terrainTypes[static_cast<size_t>(type)];
    return ground((uint32_t{record.red} << 16) | (uint32_t{record.green} << 8) | record.blue);
  }

  uint32_t ground(uint32_t colour) const { return badGround_ ? mixColours(colour, kMud, kMudPercent) : colour; }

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

// Calls visit(x, y) for each pixel of the hex.
template <typename Visit>
void forEachHexPixel(int column, int row, Visit&& visit) {
  const Point origin = hexOrigin(column, row);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 38; ++x) {
      if (insideHex(x, y)) visit(origin.x + x, origin.y + y);
    }
  }
}

// Hills are a rolling relief lit from the north-west: the slopes facing the
// light are brighter. The relief runs on across hexes, so a range of hills
// reads as one.
int hillShade(int x, int y) {
  const auto height = [](int px, int py) { return smoothNoise(px, py, 17, 6) + smoothNoise(px, py, 37, 7); };
  return (height(x - 2, y - 2) - height(x + 2, y + 2)) / 2;
}

// The margins that no hex covers get the open ground's mottle too.
void paintGround(BmpImage& map, const MapColours& colours) {
  const uint32_t open = colours.terrain(kTerrainClear);
  for (int y = 0; y < map.height; ++y) {
    for (int x = 0; x < map.width; ++x) setPixel(map, x, y, brighten(open, mottle(x, y)));
  }
  forEachMapHex([&](int column, int row, const HexCell& cell) {
    const int type = hexField(cell, kTerrain);
    const uint32_t base = colours.terrain(type);
    forEachHexPixel(column, row, [&](int x, int y) {
      int light = mottle(x, y);
      if (type == kTerrainHills) light += hillShade(x, y);
      setPixel(map, x, y, brighten(base, light));
    });
  });
}

// Crowns on a jittered lattice inside each wooded hex; crowns of neighbouring
// hexes run together into one mass.
void paintTrees(BmpImage& map, const MapColours& colours) {
  forEachMapHex([&](int column, int row, const HexCell& cell) {
    if (hexField(cell, kTerrain) != kTerrainWoods) return;
    const Point origin = hexOrigin(column, row);
    for (int y = 2; y < 32; y += 6) {
      for (int x = 2; x < 38; x += 6) {
        const uint32_t roll = scramble(origin.x + x, origin.y + y, 4);
        const Point crown{x + static_cast<int>(roll % 5) - 2, y + static_cast<int>(roll / 5 % 5) - 2};
        if (!insideHex(crown.x, crown.y)) continue;
        const Point at = offset(origin, crown);
        const int radius = 3 + static_cast<int>(roll / 25 % 2);
        fillDisc(map, {at.x + 1, at.y + 1}, radius, colours.ground(kTreeShadow));
        fillDisc(map, at, radius, colours.ground(kTreeCrown));
        fillDisc(map, {at.x - 1, at.y - 1}, radius - 2, colours.ground(kTreeLight));
      }
    }
  });
}

// Blocks of houses between streets; a block is left out where it would cross the hex's edge.
void paintTowns(BmpImage& map, const MapColours& colours) {
  forEachMapHex([&](int column, int row, const HexCell& cell) {
    if (hexField(cell, kTerrain) != kTerrainTown) return;
    const Point origin = hexOrigin(column, row);
    forEachHexPixel(column, row, [&](int x, int y) { setPixel(map, x, y, colours.ground(kStreet)); });
    for (int y = 3; y + 6 <= 30; y += 8) {
      for (int x = 4; x + 7 <= 36; x += 9) {
        if (!insideHex(x, y) || !insideHex(x + 6, y) || !insideHex(x, y + 5) || !insideHex(x + 6, y + 5)) continue;
        const uint32_t roof = kRoofs[scramble(origin.x + x, origin.y + y, 5) % kRoofs.size()];
        fillRect(map, origin.x + x + 1, origin.y + y + 1, 7, 6, colours.ground(mixColours(roof, kBlack, 45)));
        fillRect(map, origin.x + x, origin.y + y, 7, 6, colours.ground(roof));
      }
    }
  });
}

// Each hexside is drawn from the hex it lies north-east, south-east or south of.
template <typename Draw>
void forEachRiverSide(Draw&& draw) {
  forEachMapHex([&](int column, int row, const HexCell& cell) {
    const Point origin = hexOrigin(column, row);
    for (const int direction : {kDirectionNorthEast, kDirectionSouthEast, kDirectionSouth}) {
      const Point a = offset(origin, hexCorner(direction));
      const Point b = offset(origin, hexCorner(direction + 1));
      if (hasHexside(cell, direction, kMajorRiver)) draw(a, b, 4);
      if (hasHexside(cell, direction, kMinorRiver)) draw(a, b, 2);
    }
  });
}

// Green banks first under the whole river, then the water, then a glint down the middle.
void paintRivers(BmpImage& map, const MapColours& colours) {
  const uint32_t majorWater = colours.terrain(kTerrainMajorRiver);
  const uint32_t minorWater = colours.terrain(kTerrainMinorRiver);
  const uint32_t bank = colours.ground(kRiverBank);
  forEachRiverSide([&](Point a, Point b, int width) { drawLine(map, a, b, 2 * width + 3, bank); });
  forEachRiverSide([&](Point a, Point b, int width) {
    drawLine(map, a, b, 2 * width - 1, width > 2 ? majorWater : minorWater);
  });
  forEachRiverSide([&](Point a, Point b, int width) {
    if (width > 2) drawLine(map, a, b, 1, mixColours(majorWater, kWhite, 30));
  });
}

struct RouteKind {
  uint16_t bit;
  int width;
  uint32_t fill;
};

template <typename Draw>
void forEachRouteLeg(uint16_t bit, Draw&& draw) {
  forEachMapHex([&](int column, int row, const HexCell& cell) {
    for (int direction = 0; direction < kHexDirectionCount; ++direction) {
      if (hasHexside(cell, direction, bit)) draw(hexCentre(column, row), hexsideMiddle(column, row, direction));
    }
  });
}

// Roads run from each hex's centre to the middle of the hexsides they cross,
// in a dark casing laid under every leg before the fill so that junctions join.
void paintRoads(BmpImage& map, const MapColours& colours) {
  const std::array<RouteKind, 2> roads{{{kMinorRoadSide, 3, kMinorRoadFill}, {kMajorRoadSide, 4, kMajorRoadFill}}};
  for (const RouteKind& road : roads) {
    forEachRouteLeg(road.bit, [&](Point from, Point to) { drawLine(map, from, to, road.width + 2, kRoadCasing); });
  }
  for (const RouteKind& road : roads) {
    const uint32_t fill = colours.ground(road.fill);
    forEachRouteLeg(road.bit, [&](Point from, Point to) { drawLine(map, from, to, road.width, fill); });
  }
}

// A track with a tie across it every four pixels.
void paintRailway(BmpImage& map) {
  forEachRouteLeg(kRailroadSide, [&](Point from, Point to) {
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    if (length < 1) return;
    const double ux = (to.x - from.x) / length;
    const double uy = (to.y - from.y) / length;
    for (int step = 0; step <= static_cast<int>(length); step += 4) {
      const Point at{from.x + static_cast<int>(std::lround(ux * step)),
                     from.y + static_cast<int>(std::lround(uy * step))};
      const Point across{static_cast<int>(std::lround(-uy * 3)), static_cast<int>(std::lround(ux * 3))};
      drawLine(map, {at.x - across.x, at.y - across.y}, {at.x + across.x, at.y + across.y}, 1, kRail);
    }
    drawLine(map, from, to, 2, kRail);
  });
}

// A deck across the river between the middle of one end and the middle of the
// other, with dark parapets along both sides.
void paintBridges(BmpImage& map) {
  for (const BridgeRecord& bridge : gameDatabase().bridges) {
    const Point from = hexCentre(bridge.endColumn, bridge.endRow);
    const Point to = hexCentre(bridge.endColumn2, bridge.endRow2);
    const Point start{from.x + (to.x - from.x) / 4, from.y + (to.y - from.y) / 4};
    const Point end{to.x - (to.x - from.x) / 4, to.y - (to.y - from.y) / 4};
    drawLine(map, start, end, 10, kParapet);
    drawLine(map, start, end, 7, kDeck);
  }
}

}  // namespace

BmpImage drawBigMap(bool badGround) {
  const MapColours colours(badGround);
  BmpImage map = blankPicture(kDemoBigMapWidth, kDemoBigMapHeight, colours.terrain(kTerrainClear));
  paintGround(map, colours);
  paintTrees(map, colours);
  paintTowns(map, colours);
  paintRivers(map, colours);
  paintRoads(map, colours);
  paintRailway(map);
  paintBridges(map);
  return map;
}

}  // namespace vostrel::kit::demo
