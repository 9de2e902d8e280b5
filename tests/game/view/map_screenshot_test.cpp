#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

#include "data/game_database.h"
#include "game/panels/formation/formation_area_lookup.h"
#include "game/view/map_viewport.h"
#include "gfx/pictures/picture_surface.h"
#include "rules/map/display_switches.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/hex_state/unit_states.h"
#include "support/games/demo_view_fixture.h"

namespace vostrel::test {
namespace {

// Screenshots of the demo battle's map: probe pixels of the screen picture
// against the pictures the map is drawn from. The hexes probed are found in
// the loaded battle, so that the demo battle may change.

struct Point {
  int32_t x = 0;
  int32_t y = 0;
};

Point plus(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }

struct Hex {
  int16_t column = 0;
  int16_t row = 0;
};

struct Origin {
  int16_t column = 0;
  int16_t row = 0;
};

constexpr Origin kFirstOrigin{0, 0};
// An odd column shift, so that the even columns' lower start changes sides.
constexpr Origin kSecondOrigin{9, 6};

// Hexes inside both views, clear of the window's partly shown edges.
constexpr int16_t kFirstProbedColumn = 10;
constexpr int16_t kLastProbedColumn = 25;
constexpr int16_t kFirstProbedRow = 7;
constexpr int16_t kLastProbedRow = 17;

// Where a hex's picture box starts in the map window with the view at `origin`.
Point hexInWindow(Hex hex, Origin origin) {
  return {30 * (hex.column - origin.column), 32 * (hex.row - origin.row) + 16 + (hex.column % 2 == 0 ? 16 : 0)};
}

// Where a hex's picture box starts in the whole-map picture.
Point hexOnWholeMap(Hex hex) { return {30 * hex.column, 32 * hex.row + (hex.column % 2 == 0 ? 16 : 0)}; }

// Corners 0-5 of the 38 x 32 hex box, clockwise from the top left; side d
// runs from corner d to corner d + 1.
constexpr std::array<Point, 6> kHexCorners{{{8, 0}, {30, 0}, {38, 16}, {30, 32}, {8, 32}, {0, 16}}};
constexpr Point kHexCentre{19, 16};

const PictureSurface& surfaceOf(GraphicsSystem& graphics, int32_t picture) {
  graphics.qvgsEnsurePicture(picture);
  static const PictureSurface kNone;
  const PictureSurface* surface = graphics.qvgsGetPictureSurface(picture);
  return surface != nullptr ? *surface : kNone;
}

bool holds(const PictureSurface& surface, Point at) {
  return at.x >= 0 && at.y >= 0 && at.x < surface.width && at.y < surface.height;
}

uint16_t pixelOf(const PictureSurface& surface, Point at) {
  if (!holds(surface, at)) {
    ADD_FAILURE() << "no pixel (" << at.x << ", " << at.y << ") in a " << surface.width << " x " << surface.height
                  << " picture";
    return 0;
  }
  return surface.pixels[static_cast<size_t>(at.y) * surface.width + at.x];
}

uint16_t wholeMapPixel(GraphicsSystem& graphics, Hex hex, Point inHex) {
  return pixelOf(surfaceOf(graphics, 16), plus(hexOnWholeMap(hex), inHex));
}

HexCell* cellAt(int column, int row) { return hexAt(gameDatabase().hexMap, column, row); }
const HexCell& cellOf(Hex hex) { return *cellAt(hex.column, hex.row); }

bool isProbed(Hex hex) {
  return hex.column >= kFirstProbedColumn && hex.column <= kLastProbedColumn && hex.row >= kFirstProbedRow &&
         hex.row <= kLastProbedRow && cellAt(hex.column, hex.row) != nullptr;
}

// The first probed hex that `fits`, column by column.
template <typename Fits>
std::optional<Hex> findProbedHex(Fits fits) {
  for (int16_t column = kFirstProbedColumn; column <= kLastProbedColumn; ++column) {
    for (int16_t row = kFirstProbedRow; row <= kLastProbedRow; ++row) {
      if (isProbed({column, row}) && fits(Hex{column, row})) return Hex{column, row};
    }
  }
  return std::nullopt;
}

std::optional<Hex> neighbourOf(Hex hex, int direction) {
  int16_t column = hex.column;
  int16_t row = hex.row;
  stepHex(column, row, direction, 1, ScenarioRect{});
  if (cellAt(column, row) == nullptr) return std::nullopt;
  return Hex{column, row};
}

uint16_t hexsideWord(Hex hex, int direction) { return cellOf(hex).words[kHexsidesWord + direction]; }

constexpr uint16_t kRiverSides = kMinorRiver | kMajorRiver;
constexpr uint16_t kBridgeSides = kBridge | kBridgeBlown | kBridgeMayBlow | kPontoon;

int unitCount(const HexCell& cell) {
  int count = 0;
  for (int slot = 0; slot < kUnitSlotCount; ++slot) count += unitSlot(cell, slot) != kNoIndex ? 1 : 0;
  return count;
}

bool isAreaObjective(Hex hex) {
  int16_t side = 0;
  return isAreaObjectiveHex(hex.column, hex.row, side);
}

// No counter, strong point or flag lies over the hex.
bool isBare(Hex hex) {
  const HexCell& cell = cellOf(hex);
  return topUnit(cell) == kNoIndex && unitCount(cell) == 0 && strongPoint(cell) == kNoIndex && !isAreaObjective(hex);
}

// Nothing but the painted map: bare, no marker, river or bridge, and no
// neighbour of another side.
bool showsOnlyTheMap(Hex hex) {
  const HexCell& cell = cellOf(hex);
  if (!isBare(hex) || supplySource(cell) != kNoIndex || hexField(cell, kPlaceMarker) != 0 ||
      hexField(cell, kMarkerLevel) != 0 || hexField(cell, kPontoonHex) != 0 || hexField(cell, kOutsideAreaMark) != 0) {
    return false;
  }
  for (int direction = 0; direction < kHexDirectionCount; ++direction) {
    if ((hexsideWord(hex, direction) & (kRiverSides | kBridgeSides)) != 0) return false;
    const std::optional<Hex> across = neighbourOf(hex, direction);
    if (across && hexField(cellOf(*across), kControl) != hexField(cell, kControl)) return false;
  }
  return true;
}

struct HexSide {
  Hex hex;
  int direction = 0;
};

// The first side of a probed hex that `fits`.
template <typename Fits>
std::optional<HexSide> findSide(Fits fits) {
  std::optional<HexSide> found;
  findProbedHex([&](Hex hex) {
    for (int direction = 0; direction < kHexDirectionCount && !found; ++direction) {
      const std::optional<Hex> across = neighbourOf(hex, direction);
      if (across && fits(hex, direction, *across)) found = HexSide{hex, direction};
    }
    return found.has_value();
  });
  return found;
}

// The middle of side `direction`, one pixel toward the centre so that it
// lies in the hex's own box.
Point sideMiddle(int direction) {
  const Point from = kHexCorners[static_cast<size_t>(direction)];
  const Point to = kHexCorners[static_cast<size_t>((direction + 1) % 6)];
  const Point middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
  const auto toward = [](int32_t centre, int32_t value) { return centre > value ? 1 : centre < value ? -1 : 0; };
  return {middle.x + toward(kHexCentre.x, middle.x), middle.y + toward(kHexCentre.y, middle.y)};
}

// Twice the distance of a pixel's centre from the line of side `direction`,
// times the side's length: positive inside the hex.
int64_t sideCross(int direction, int32_t x, int32_t y) {
  const Point from = kHexCorners[static_cast<size_t>(direction)];
  const Point to = kHexCorners[static_cast<size_t>((direction + 1) % 6)];
  return static_cast<int64_t>(to.x - from.x) * (2 * (y - from.y) + 1) -
         static_cast<int64_t>(to.y - from.y) * (2 * (x - from.x) + 1);
}

// The pixels of the hex within two pixels of side `direction`.
std::vector<Point> sideBand(int direction) {
  const Point from = kHexCorners[static_cast<size_t>(direction)];
  const Point to = kHexCorners[static_cast<size_t>((direction + 1) % 6)];
  const int64_t lengthSquared = static_cast<int64_t>(to.x - from.x) * (to.x - from.x) +
                                static_cast<int64_t>(to.y - from.y) * (to.y - from.y);
  std::vector<Point> band;
  for (int32_t y = 0; y < 32; ++y) {
    for (int32_t x = 0; x < 38; ++x) {
      bool inside = true;
      for (int side = 0; side < 6; ++side) inside = inside && sideCross(side, x, y) > 0;
      const int64_t cross = sideCross(direction, x, y);
      if (inside && cross * cross <= 16 * lengthSquared) band.push_back({x, y});
    }
  }
  return band;
}

struct Channels {
  int red;
  int green;
  int blue;
};

Channels channelsOf(const GraphicsSystem& graphics, uint16_t pixel) {
  if (graphics.qvgsIsRgb555()) return {(pixel >> 10) & 31, ((pixel >> 5) & 31) * 2, pixel & 31};
  return {(pixel >> 11) & 31, (pixel >> 5) & 63, pixel & 31};
}

// Whether no channel of `drawn` lies further from `colour` than the same channel of `before`.
bool movedToward(const GraphicsSystem& graphics, uint16_t before, uint16_t drawn, uint16_t colour) {
  const Channels from = channelsOf(graphics, before);
  const Channels to = channelsOf(graphics, drawn);
  const Channels target = channelsOf(graphics, colour);
  return std::abs(to.red - target.red) <= std::abs(from.red - target.red) &&
         std::abs(to.green - target.green) <= std::abs(from.green - target.green) &&
         std::abs(to.blue - target.blue) <= std::abs(from.blue - target.blue);
}

// A pixel of a unit's counter that only the counter itself covers, and what
// the unit's counter sheet has there.
struct CounterProbe {
  Hex hex;
  Point inHex;
  uint16_t sheetPixel = 0;
};

// The cell of picture p on a counter sheet: block p / 10, 131 pixels wide
// from x = 33, and row p % 10, 27 pixels apart; both count from 1.
std::optional<Point> counterCell(int picture) {
  if (picture / 10 < 1 || picture % 10 < 1) return std::nullopt;
  return Point{33 + 131 * (picture / 10 - 1), 1 + 27 * (picture % 10 - 1)};
}

// A unit the side to move sees, alone in its hex and drawn as its plain counter.
bool showsPlainCounter(const UnitRecord& unit, int16_t index) {
  const Hex hex{unit.column, unit.row};
  const bool seen = unit.side == gameState().sideToMove || unit.sighting == kSightingSeen;
  if (!seen || !isProbed(hex)) return false;
  const HexCell& cell = cellOf(hex);
  if (topUnit(cell) != index || unitCount(cell) != 1 || strongPoint(cell) != kNoIndex || isAreaObjective(hex)) {
    return false;
  }
  return unit.entrenchClass == 0 && unit.arrivalStatus == 0 && unit.pinned == 0 && unit.alertStatus == 0;
}

std::optional<CounterProbe> findCounterProbe(GraphicsSystem& graphics) {
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& unit = units[index];
    if (!showsPlainCounter(unit, static_cast<int16_t>(index))) continue;
    // A unit always shown as the generic counter shows picture 11; the
    // country's sheet is picture 4 + country.
    const std::optional<Point> cell = counterCell(unit.alwaysGeneric != 0 ? 11 : unit.counterSymbol);
    const PictureSurface& sheet = surfaceOf(graphics, 4 + unit.country);
    if (!cell || !holds(sheet, plus(*cell, {25, 25}))) continue;
    const Hex hex{unit.column, unit.row};
    // Below the badge or type symbol and left of the size marker and the
    // status pips: the counter picture alone.
    for (int32_t y = 16; y < 26; ++y) {
      for (int32_t x = 1; x < 16; ++x) {
        const uint16_t sheetPixel = pixelOf(sheet, plus(*cell, {x, y}));
        const Point inHex{6 + x, 4 + y};
        if ((sheet.colourKeyed != 0 && sheetPixel == sheet.colourKey) ||
            sheetPixel == wholeMapPixel(graphics, hex, inHex)) {
          continue;
        }
        return CounterProbe{hex, inHex, sheetPixel};
      }
    }
  }
  return std::nullopt;
}

// The map window's pixels as drawn at one origin.
struct Screenshot {
  Origin origin;
  std::vector<uint16_t> pixels;

  uint16_t at(Hex hex, Point inHex) const {
    const Point point = plus(hexInWindow(hex, origin), inHex);
    return pixels[static_cast<size_t>(point.y) * 817 + point.x];
  }
};

testing::Message described(Hex hex, const Screenshot& shot) {
  return testing::Message() << "hex (" << hex.column << ", " << hex.row << ") seen from (" << shot.origin.column
                            << ", " << shot.origin.row << ")";
}

class MapScreenshotTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(view_.ready()) << view_.failure();
    clearDisplaySwitches();
  }
  void TearDown() override { clearDisplaySwitches(); }

  // The jump to an origin as the overview map makes it, the whole map
  // window drawn; the window lies at (1, 1) of the screen picture.
  Screenshot drawnAt(Origin origin) {
    scrollViewTo(origin.column, origin.row, -1);
    int16_t column = 0;
    int16_t row = 0;
    getViewOrigin(column, row);
    EXPECT_EQ(column, origin.column);
    EXPECT_EQ(row, origin.row);
    const PictureSurface& screen = surfaceOf(graphics(), 11);
    Screenshot shot{origin, {}};
    for (int32_t y = 0; y < 623; ++y) {
      for (int32_t x = 0; x < 817; ++x) shot.pixels.push_back(pixelOf(screen, {1 + x, 1 + y}));
    }
    return shot;
  }

  GraphicsSystem& graphics() { return view_.graphics(); }

  DemoView view_;
};

TEST_F(MapScreenshotTest, TheMapWindowShowsGroundRiversCountersAndTheFrontLineAtTwoOrigins) {
  // [0] and [1] without the front line, [2] and [3] with it.
  std::vector<Screenshot> shots;
  for (const int16_t frontLine : {0, 1}) {
    setDisplayOption(SWITCH_FRONT_LINE, frontLine);
    for (const Origin origin : {kFirstOrigin, kSecondOrigin}) shots.push_back(drawnAt(origin));
  }
  const std::array<const Screenshot*, 2> withoutFront{&shots[0], &shots[1]};
  const std::array<const Screenshot*, 2> withFront{&shots[2], &shots[3]};

  // Bare ground: the centre of the hex is the whole map's pixel there.
  const std::optional<Hex> plain = findProbedHex(showsOnlyTheMap);
  ASSERT_TRUE(plain) << "no hex shows only the map";
  for (const Screenshot& shot : shots) {
    EXPECT_EQ(shot.at(*plain, kHexCentre), wholeMapPixel(graphics(), *plain, kHexCentre)) << described(*plain, shot);
  }

  // A river between two bare hexes shows on its side as the whole map paints
  // it; the front line may run along it, so it is read where that is off.
  const std::optional<HexSide> river = findSide([](Hex hex, int direction, Hex across) {
    const uint16_t side = hexsideWord(hex, direction);
    return (side & kRiverSides) != 0 && (side & kBridgeSides) == 0 && isBare(hex) && isBare(across);
  });
  ASSERT_TRUE(river) << "no river side between bare hexes";
  const Point onRiver = sideMiddle(river->direction);
  const uint16_t water = wholeMapPixel(graphics(), river->hex, onRiver);
  ASSERT_NE(water, wholeMapPixel(graphics(), river->hex, kHexCentre)) << "no river painted on side "
                                                                      << river->direction;
  for (const Screenshot* shot : withoutFront) {
    EXPECT_EQ(shot->at(river->hex, onRiver), water) << described(river->hex, *shot) << " side " << river->direction;
  }

  // A counter the side to move sees: its sheet's pixel over the map's.
  const std::optional<CounterProbe> counter = findCounterProbe(graphics());
  ASSERT_TRUE(counter) << "no unit seen by the side to move stands alone in the probed hexes";
  for (const Screenshot& shot : shots) {
    EXPECT_EQ(shot.at(counter->hex, counter->inHex), counter->sheetPixel) << described(counter->hex, shot);
  }

  // The front line: the side toward a hex of the other side takes the colour
  // of the side that holds this one.
  const std::optional<HexSide> front = findSide([](Hex hex, int direction, Hex across) {
    const uint16_t control = hexField(cellOf(hex), kControl);
    const uint16_t acrossControl = hexField(cellOf(across), kControl);
    return (control == 1 || control == 2) && acrossControl != 0 && acrossControl != control && isBare(hex) &&
           (hexsideWord(hex, direction) & kBridgeSides) == 0;
  });
  ASSERT_TRUE(front) << "no bare hex borders the other side";
  ASSERT_NE(gameGlobals().axisColour, gameGlobals().alliedColour);
  const bool axisHex = hexField(cellOf(front->hex), kControl) == 1;
  const uint16_t sideColour = axisHex ? gameGlobals().axisColour : gameGlobals().alliedColour;
  const uint16_t otherColour = axisHex ? gameGlobals().alliedColour : gameGlobals().axisColour;
  for (size_t origin = 0; origin < 2; ++origin) {
    int changed = 0;
    int towardOwn = 0;
    int towardOther = 0;
    for (const Point inHex : sideBand(front->direction)) {
      const uint16_t before = withoutFront[origin]->at(front->hex, inHex);
      const uint16_t drawn = withFront[origin]->at(front->hex, inHex);
      if (before == drawn) continue;
      ++changed;
      towardOwn += movedToward(graphics(), before, drawn, sideColour);
      towardOther += movedToward(graphics(), before, drawn, otherColour);
    }
    EXPECT_GT(changed, 0) << described(front->hex, *withFront[origin]) << " side " << front->direction;
    EXPECT_GT(towardOwn, towardOther) << described(front->hex, *withFront[origin]) << " side " << front->direction;
  }

  // Each probed hex shows the same at both origins, moved by their difference.
  for (const Hex hex : {*plain, river->hex, counter->hex, front->hex}) {
    for (size_t first = 0; first < shots.size(); first += 2) {
      int differing = 0;
      for (int32_t y = 0; y < 32; ++y) {
        for (int32_t x = 0; x < 38; ++x) differing += shots[first].at(hex, {x, y}) != shots[first + 1].at(hex, {x, y});
      }
      EXPECT_EQ(differing, 0) << described(hex, shots[first + 1]);
    }
  }
}

}  // namespace
}  // namespace vostrel::test
