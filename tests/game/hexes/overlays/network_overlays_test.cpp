/*
 * Tests the railway, road and bridge overlays painted over a single hex. The tests paint small
 * squares into the source sheets, set the bits of the hex's sides, run one painter under the
 * display lock and read pixels of the surface. The side bits form a direction mask that picks the
 * network pattern, while bridges come from marker cells and, for the bridge overlay, from the
 * bridge records too. Rings are checked pixel by pixel leftwards from the square's edge.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/hexes/painter_test_fixture.h"

namespace vostrel {
namespace {

constexpr uint32_t kShapeRgb = 0xE0E0E0;
constexpr uint32_t kYellowRgb = 0xFFFF00;
constexpr uint32_t kRedRgb = 0xFF0000;
constexpr uint32_t kBlackRgb = 0x000000;

// Each drawing's shape is an 8 x 8 square at (15, 12) of its hex cell, so the
// rings drawn around it lie left of (15, 15).
constexpr int32_t kShapeX = 15;
// The square covers 15 to 22 across and 12 to 19 down, so it holds both the hex's middle (19, 16)
// and row 15, where the rings are probed.
constexpr int32_t kShapeY = 12;
constexpr int32_t kShapeSide = 8;

class NetworkOverlayTest : public test::OverlayPainterTest {
protected:
  // The pattern of `mask` in the network sheet's block at `base`.
  void paintPattern(int32_t base, int mask, int32_t dx, int32_t dy, int32_t side, uint32_t rgb) {
    // Patterns lie eight to a row, 40 apart across and 35 down, below a first line of one pixel.
    // Mask 10 at base 641 is column 2, row 1: its corner is (641 + 80, 35 + 1) = (721, 36).
    paint(kNetworkSheet, (mask % 8) * 40 + base + dx, (mask / 8) * 35 + 1 + dy, side, side, rgb);
  }
  void paintShapePattern(int32_t base, int mask, uint32_t rgb) {
    paintPattern(base, mask, kShapeX, kShapeY, kShapeSide, rgb);
  }
  void setSide(int direction, uint16_t bits) { cell().words[static_cast<size_t>(8 + direction)] = bits; }
  void clearSides() {
    for (int direction = 0; direction < 6; ++direction) setSide(direction, 0);
  }
  // The painters share one signature, so the caller passes the overlay to test. The lock is held
  // until the painter returns.
  void paintHex(void (*painter)(int16_t, int16_t, int32_t, int32_t, int32_t)) {
    DisplayLock lock(&graphics_);
    painter(2, 2, kHexX, kHexY, kSurface);
  }
};

TEST_F(NetworkOverlayTest, RailwayPatternOfTheDirectionMaskLandsHexShaped) {
  struct Case {
    std::vector<int> directions;
    uint32_t rgb;  // the colour of that mask's pattern
  };
  const std::vector<Case> cases = {{{0}, 0x2040C0}, {{1, 3}, 0x40C020}, {{0, 1, 2, 3, 4, 5}, 0xC02040}};
  for (const Case& c : cases) {
    int mask = 0;
    for (int direction : c.directions) mask |= 1 << direction;
    paintShapePattern(641, mask, c.rgb);
    // If the whole box were copied, this corner would show at (0, 0).
    paintPattern(641, mask, 0, 0, 2, c.rgb);  // a box corner outside the hex shape
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rgb);
    clearSides();
    // The minor road bit is set as well and must not disturb the railway's mask.
    for (int direction : c.directions) setSide(direction, kRailroadSide | kMinorRoadSide);
    clearSurface();
    paintHex(paintRailwayOverlay);
    EXPECT_EQ(hexPixel(19, 16), pixel(c.rgb));
    EXPECT_EQ(hexPixel(0, 0), pixel(kGroundRgb));
    EXPECT_EQ(hexPixel(1, 30), pixel(kGroundRgb));
  }
}

TEST_F(NetworkOverlayTest, NetworkOutlineIsYellowOrRedOnTheOtherSidesHexThenBlack) {
  struct Case {
    int16_t sideToMove;
    uint16_t control;
    uint32_t ring;
  };
  // Red needs a hex held by the side not moving. Control 3 with side 1 to move still gives yellow.
  const std::vector<Case> cases = {{1, 1, kYellowRgb}, {1, 2, kRedRgb}, {2, 1, kRedRgb}, {1, 3, kYellowRgb}};
  paintShapePattern(641, 1, kShapeRgb);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sideToMove << " " << c.control);
    clearSides();
    setSide(0, kRailroadSide);
    gameState().sideToMove = c.sideToMove;
    setHexField(cell(), kControl, c.control);
    clearSurface();
    paintHex(paintRailwayOverlay);
    EXPECT_EQ(hexPixel(kShapeX, 15), pixel(kShapeRgb));
    // One pixel of the ring's colour, then one of black, then bare ground: the outline is two
    // pixels wide.
    EXPECT_EQ(hexPixel(kShapeX - 1, 15), pixel(c.ring));
    EXPECT_EQ(hexPixel(kShapeX - 2, 15), pixel(kBlackRgb));
    EXPECT_EQ(hexPixel(kShapeX - 3, 15), pixel(kGroundRgb));
  }
}

TEST_F(NetworkOverlayTest, BlownOrIntactBridgeCellsLieOverTheNetwork) {
  struct Case {
    const char* name;
    int direction;
    uint16_t networkBit;
    uint16_t bridgeBits;
    uint32_t expected;  // at the bridge cells' place
  };
  constexpr uint32_t kIntact0 = 0x30A0A0;
  constexpr uint32_t kBlown0 = 0xA030A0;
  constexpr uint32_t kIntact3 = 0xA0A030;
  constexpr uint32_t kBlown3 = 0x3030A0;
  // In both directions the intact cell is 16 after the blown one: 44 and 28, 41 and 25. The patch
  // lies at 26 to 29 across, clear of the shape's place, and is probed at (27, 9).
  paintMarkerCell(44, 26, 8, 4, kIntact0);
  paintMarkerCell(28, 26, 8, 4, kBlown0);
  paintMarkerCell(41, 26, 8, 4, kIntact3);
  paintMarkerCell(25, 26, 8, 4, kBlown3);
  const std::vector<Case> cases = {
      {"railway, intact", 0, kRailroadSide, kBridge, kIntact0},
      {"railway, blown", 0, kRailroadSide, kBridge | kBridgeBlown, kBlown0},
      {"railway, direction 3", 3, kRailroadSide, kBridge, kIntact3},
      {"railway, no bridge", 3, kRailroadSide, 0, kGroundRgb},
      {"major road, blown", 3, kMajorRoadSide, kBridge | kBridgeBlown, kBlown3},
      {"minor road, intact", 0, kMinorRoadSide, kBridge, kIntact0},
      {"lesser road has no bridges", 0, kLesserRoadSide, kBridge, kGroundRgb},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearSides();
    setSide(c.direction, c.networkBit | c.bridgeBits);
    // The hex's own fields must agree with the bits on its side, so they are set anew for each
    // case.
    setHexField(cell(), kRailroad, c.networkBit == kRailroadSide);
    setHexField(cell(), kMajorRoad, c.networkBit == kMajorRoadSide);
    setHexField(cell(), kMinorRoad, c.networkBit == kMinorRoadSide);
    setHexField(cell(), kLesserRoad, 0);
    clearSurface();
    paintHex(c.networkBit == kRailroadSide ? paintRailwayOverlay : paintRoadOverlay);
    EXPECT_EQ(hexPixel(27, 9), pixel(c.expected));
  }
}

TEST_F(NetworkOverlayTest, LesserRoadsAloneAreBlendedOtherRoadsCopied) {
  struct Case {
    const char* name;
    bool lesser;
    bool minor;
    bool major;
    uint32_t shape;  // the colour at the shape's centre; 0 for a blend
  };
  constexpr uint32_t kLesser = 0xF0F0F0;
  constexpr uint32_t kMinor = 0x20C0F0;
  constexpr uint32_t kMajor = 0xF0C020;
  // Each kind of road has its own block and its own direction: bit 0 for lesser, bit 1 for minor,
  // bit 2 for major. A painter that mixed the kinds' sides would pick a mask with no painted
  // pattern.
  paintShapePattern(961, 1, kLesser);
  paintShapePattern(1, 2, kMinor);
  paintShapePattern(321, 4, kMajor);
  const std::vector<Case> cases = {
      {"lesser alone", true, false, false, 0},
      {"lesser and minor", true, true, false, kMinor},
      {"minor alone", false, true, false, kMinor},
      {"major over minor", false, true, true, kMajor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearSides();
    // The side bits are the same in each case; only the hex's fields below decide which roads are
    // drawn.
    setSide(0, kLesserRoadSide);
    setSide(1, kMinorRoadSide);
    setSide(2, kMajorRoadSide);
    setHexField(cell(), kLesserRoad, c.lesser);
    setHexField(cell(), kMinorRoad, c.minor);
    setHexField(cell(), kMajorRoad, c.major);
    clearSurface();
    paintHex(paintRoadOverlay);
    const uint16_t centre = hexPixel(19, 16);
    if (c.shape != 0) {
      EXPECT_EQ(centre, pixel(c.shape));
    } else {
      // The exact blend is left open: it only has to differ from both the pattern and the ground.
      EXPECT_NE(centre, pixel(kLesser));
      EXPECT_NE(centre, pixel(kGroundRgb));
    }
  }
}

class BridgeOverlayTest : public NetworkOverlayTest {
protected:
  void addBridge(int direction, uint8_t blowChance) {
    BridgeRecord bridge;
    bridge.endColumn = 2;
    bridge.endRow = 2;
    bridge.hexside = static_cast<uint8_t>(direction);
    bridge.endColumn2 = 3;
    bridge.endRow2 = 2;
    // The far end sees the bridge from the opposite direction: 0 becomes 3, and 4 becomes (4 + 3)
    // % 6 = 1.
    bridge.hexside2 = static_cast<uint8_t>((direction + 3) % 6);
    bridge.blowChance = blowChance;
    gameDatabase().bridges.push_back(bridge);
  }
};

TEST_F(BridgeOverlayTest, IntactBridgeIsRingedInTheColourOfItsBlowChance) {
  struct Case {
    uint8_t blowChance;
    uint32_t ring;
    bool washed;  // red over the bridge
  };
  // Chances 1 and 2 share red, 3 is yellow, and 4 and 6 are green. Chance 0 has a darker ring and
  // is the one case with a wash over the bridge itself.
  const std::vector<Case> cases = {{0, 0x8C230F, true},  {1, kRedRgb, false},   {2, kRedRgb, false},
                                   {3, kYellowRgb, false}, {4, 0x00FF00, false}, {6, 0x00FF00, false}};
  paintMarkerCell(44, kShapeX, kShapeY, kShapeSide, kShapeRgb);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.blowChance));
    // A record left from the case before would still match this hexside with its old chance.
    gameDatabase().bridges.clear();
    addBridge(0, c.blowChance);
    clearSides();
    setSide(0, kBridge);
    clearSurface();
    paintHex(paintBridgeOverlay);
    const uint16_t bridge = hexPixel(kShapeX + 4, 15);
    if (c.washed) {
      EXPECT_NE(bridge, pixel(kShapeRgb));
      EXPECT_NE(bridge, pixel(kGroundRgb));
    } else {
      EXPECT_EQ(bridge, pixel(kShapeRgb));
    }
    // The coloured ring lies between two black ones, so this outline is three pixels wide, one
    // more than the network's.
    EXPECT_EQ(hexPixel(kShapeX - 1, 15), pixel(kBlackRgb));
    EXPECT_EQ(hexPixel(kShapeX - 2, 15), pixel(c.ring));
    EXPECT_EQ(hexPixel(kShapeX - 3, 15), pixel(kBlackRgb));
    EXPECT_EQ(hexPixel(kShapeX - 4, 15), pixel(kGroundRgb));
  }
}

TEST_F(BridgeOverlayTest, BlownBridgesAndSidesWithoutARecordShowNothing) {
  struct Case {
    const char* name;
    uint16_t side;
    int recordDirection;
  };
  // A bridge is shown only if the side has an intact bridge and a record for the hex names that
  // direction. Each case breaks one of these conditions.
  const std::vector<Case> cases = {
      {"blown", kBridge | kBridgeBlown, 0},
      {"the record faces another direction", kBridge, 1},
      {"no bridge on the side", 0, 0},
  };
  paintMarkerCell(44, kShapeX, kShapeY, kShapeSide, kShapeRgb);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gameDatabase().bridges.clear();
    // Chance 3 would give a yellow ring, so a bridge drawn by mistake could not pass for untouched
    // ground.
    addBridge(c.recordDirection, 3);
    clearSides();
    setSide(0, c.side);
    clearSurface();
    paintHex(paintBridgeOverlay);
    EXPECT_TRUE(hexUntouched());
  }
}

}  // namespace
}  // namespace vostrel
