/*
 * Draws one hex through drawContents() and checks what lands on the map surface: penalty values,
 * route pieces, a bridge mark, the route end box and enemy counters. Tests that copy from pictures
 * first paint flat colours into the regions they expect to be read. Text and the end box are
 * checked by drawing the expected result at kReferenceX and comparing it with the hex through
 * hexMatchesReference(); the other tests read single pixels or count a colour. Hex fields, units
 * and options are global state and must be set before drawContents() runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/movement_cost_grid.h"
#include "game/hexes/overlays/overlay_test_fixture.h"

namespace vostrel {
namespace {

// The hex (2, 2) of a 6 x 6 map drawn at (100, 100) of the map surface, with
// the mover side 1 and the pictures of the marks filled by each test.
class HexContentsDrawingTest : public test::HexSurfaceTest {
protected:
  void SetUp() override {
    startPictures(31, {{1, 400, 330}, {2, 700, 250}, {3, 700, 250}, {4, 600, 300}, {5, 600, 300},
                       {11, 1024, 768}, {13, 860, 40}, {17, 600, 450}, {18, 880, 660}, {19, 608, 512},
                       {23, 720, 160}, {31, 720, 320}});
  }
  // The contents state and the selected stack are global, so what one test leaves in them would
  // reach the next.
  void TearDown() override {
    hexContentsState() = {};
    resetSelectedStack();
  }

  // Looks at the 40 x 40 square that starts at the hex's drawing corner, so a full count is 1600.
  // The colour goes through pixel() first because the surface holds packed 16-bit values.
  int countPixels(uint32_t rgb) const {
    int count = 0;
    for (int32_t y = 0; y < 40; ++y) {
      for (int32_t x = 0; x < 40; ++x) count += pixelAt(kSurface, kHexX + x, kHexY + y) == pixel(rgb) ? 1 : 0;
    }
    return count;
  }
};

TEST_F(HexContentsDrawingTest, PenaltiesShowTheirValueInTheColourOfItsSize) {
  struct Case {
    const char* name;
    uint16_t value;
    bool fringe;
    int enemyColumn;  // -1 none
    uint8_t enemySighting;
    const char* text;  // null: nothing drawn
    uint32_t shadowRgb;
  };
  // The rows sit on the edges of the colour bands: 7 is still yellow, 8 to 15 are light red and 16
  // is red. An enemy in the hex changes only the text, since 8 keeps its light red. A partly seen
  // one next to the hex forces both the question mark and red, although 5 lies below the yellow 7.
  const std::vector<Case> cases = {
      {"small", 7, true, -1, 0, "7", 0xFFFF00},
      {"8 is light red", 8, true, -1, 0, "8", 0xFF4040},
      {"15 is light red", 15, true, -1, 0, "15", 0xFF4040},
      {"16 is red", 16, true, -1, 0, "16", 0xFF0000},
      {"an enemy in the hex", 8, true, 2, 0, "-", 0xFF4040},
      {"an enemy around not fully seen", 5, true, 3, 1, "?", 0xFF0000},
      {"no penalty", 0, true, -1, 0, nullptr, 0},
      {"off the fringe, the other side not shown", 9, false, -1, 0, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.enemyColumn >= 0) {
      build({{.side = 2, .column = c.enemyColumn, .row = 2}});
      gameDatabase().units[0].sighting = c.enemySighting;
    } else {
      build({});
    }
    setDisplayOption(SWITCH_PENALTIES, 1);
    // Refills the whole surface, the reference square included; otherwise text from the row before
    // would stay under the new one.
    fill(kSurface, kGroundRgb);
    setHexField(cell(2, 2), kPenaltyValueS2, c.value);
    setHexField(cell(2, 2), kPenaltyValueS1, 3);  // side 1's, not shown to side 1
    setHexField(cell(2, 2), kFringeS1, c.fringe ? 1 : 0);
    drawContents();
    if (c.text != nullptr) {
      ASSERT_TRUE(graphics_.qvgsDrawBitmapText(15, kSurface, c.text, kReferenceX + 19, kHexY + 8, pixel(0),
                                               pixel(c.shadowRgb), 5, true, 2, kNoBackground));
    }
    EXPECT_TRUE(hexMatchesReference());
  }
}

// This test sets no fringe field, so it is the always-shown option that lets the value through, in
// contrast to the last row of the table above. The two values differ, so drawing side 2's own 3
// would not match the reference.
TEST_F(HexContentsDrawingTest, ThePenaltyOfSide1ShowsToSide2WhenSide1IsAlwaysShown) {
  gameState().sideToMove = 2;
  gameState().sideOptions[1][kOptionAlwaysVisible] = 1;
  setDisplayOption(SWITCH_PENALTIES, 1);
  setHexField(cell(2, 2), kPenaltyValueS1, 16);
  setHexField(cell(2, 2), kPenaltyValueS2, 3);
  drawContents();
  ASSERT_TRUE(graphics_.qvgsDrawBitmapText(15, kSurface, "16", kReferenceX + 19, kHexY + 8, pixel(0),
                                           pixel(0xFF0000), 5, true, 2, kNoBackground));
  EXPECT_TRUE(hexMatchesReference());
}

// A cell of picture 23 is 30 x 32 and a colour group is six columns, or 180 pixels, wide. Piece 7
// is 5 * 1 + 1 + 1, so column 1, row 1, at (30, 32); group 1 moves it to x = 30 + 180 = 210. Piece
// 30 is 5 * 5 + 4 + 1, and in group 3 it starts at x = 150 + 540 = 690, y = 4 * 32 = 128.
TEST_F(HexContentsDrawingTest, RoutePiecesComeFromTheirColumnAndColourGroup) {
  struct Case {
    uint16_t piece;
    uint16_t group;
    int32_t sourceX;
    int32_t sourceY;
  };
  // Piece 5b + t + 1 enters by side b: column b, row t.
  const std::vector<Case> cases = {{1, 0, 0, 0}, {7, 0, 30, 32}, {7, 1, 210, 32}, {30, 3, 690, 128}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.piece);
    fill(kSurface, kGroundRgb);
    // Only the expected cell gets the blue; the rest holds the key colour, so reading from a wrong
    // cell would lose blue pixels.
    fill(23, kKeyRgb);
    fill(23, 0x3050F0, c.sourceX, c.sourceY, 30, 32);
    setHexField(cell(2, 2), kMoveRouteArrow, c.piece);
    setHexField(cell(2, 2), kMoveRouteState, c.group);
    drawContents();
    EXPECT_EQ(pixelAt(kSurface, kHexX + 4, kHexY), pixel(0x3050F0));
    EXPECT_EQ(pixelAt(kSurface, kHexX + 33, kHexY + 31), pixel(0x3050F0));
    EXPECT_EQ(pixelAt(kSurface, kHexX + 3, kHexY), pixel(kGroundRgb));
    // The cell starts four pixels right of kHexX, so all its 960 pixels fit into the counted
    // square, and the exact number rules out a clipped copy.
    EXPECT_EQ(countPixels(0x3050F0), 30 * 32);
  }
}

TEST_F(HexContentsDrawingTest, APontoonMarkAwayFromTheStackIsReadFromTheButtonsPicture) {
  // The region is painted as a full rectangle, so the ground left at the corner must come from the
  // shape of the copy and not from the picture.
  fill(13, 0x20C0C0, 735, 1, 38, 32);
  setHexField(cell(2, 2), kBridgeActionMark, 3);
  drawContents();
  EXPECT_EQ(pixelAt(kSurface, kHexX + 19, kHexY + 16), pixel(0x20C0C0));
  EXPECT_EQ(pixelAt(kSurface, kHexX, kHexY), pixel(kGroundRgb)) << "hex-shaped";
}

TEST_F(HexContentsDrawingTest, TheRouteEndBoxShowsThePointsLeftAtTheEnd) {
  struct Case {
    const char* name;
    int16_t pointsLeft;
    int16_t pathCost;
    uint8_t neighbourSighting;  // of an enemy next to the hex
    uint32_t backgroundRgb;
    const char* text;  // null: none
  };
  // In the first two rows the text equals pointsLeft - pathCost + 10: 50 - 30 + 10 = 30 and 89 -
  // 99 + 10 = 0, padded to two characters. The third row expects another box and no text. The last
  // repeats the numbers of the first, so only the sighting turns 30 into a question mark.
  const std::vector<Case> cases = {
      {"reached", 50, 30, 0, 0x30A030, "30"},
      {"reached with nothing left", 89, 99, 0, 0x30A030, " 0"},
      {"a path cost of 200 counts as 99", 95, 200, 0, 0xC03030, nullptr},
      {"an enemy around not fully seen", 50, 30, 1, 0x30A030, "?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build({{.side = 2, .column = 3, .row = 2}});
    gameDatabase().units[0].sighting = c.neighbourSighting;
    fill(kSurface, kGroundRgb);
    // Three boxes lie 20 pixels apart in picture 17. No row expects the blue one, so it would
    // expose a wrong choice.
    fill(17, 0x30A030, 494, 422, 19, 18);
    fill(17, 0xC03030, 514, 422, 19, 18);
    fill(17, 0x3030C0, 534, 422, 19, 18);
    selectedStack().remainingOps = c.pointsLeft;
    movementCostGrid()[2][2].reachCost = c.pathCost;
    // 31 is the first value past the 30 route pieces and draws the end box.
    setHexField(cell(2, 2), kMoveRouteArrow, 31);
    drawContents();
    fill(kSurface, c.backgroundRgb, kReferenceX + 10, kHexY + 8, 19, 18);
    if (c.text != nullptr) {
      ASSERT_TRUE(graphics_.qvgsDrawBitmapText(15, kSurface, c.text, kReferenceX + 19, kHexY + 12, pixel(0),
                                               pixel(0xC0C000), 3, false, 2, kNoBackground));
    }
    EXPECT_TRUE(hexMatchesReference());
  }
}

// Country 1 fights for side 2. Its sheet (picture 5) holds the generic
// counter in green, the unit's own counter (picture 12) in blue, its type
// symbol in cyan and its size mark in yellow.
class EnemyStackDrawingTest : public HexContentsDrawingTest {
protected:
  // The base SetUp() has to run first because it starts the pictures painted here, and build() has
  // to come before the record changes because they write to the unit it creates.
  void SetUp() override {
    HexContentsDrawingTest::SetUp();
    build({{.side = 2, .country = 1, .column = 2, .row = 2}});
    CountryRecord& country = gameDatabase().countries[1];
    country.side = 2;
    country.counterSheetLoaded = 1;
    country.counterCellCount = 32;
    UnitRecord& unit = gameDatabase().units[0];
    unit.counterSymbol = 12;
    unit.unitSize = 2;
    fill(5, kGenericRgb, 33, 1, 26, 26);
    fill(5, kOwnRgb, 33, 28, 26, 26);
    fill(5, kSymbolRgb, 146, 43, 15, 11);
    fill(5, kSizeRgb, 1, 131, 8, 5);
  }

  static constexpr uint32_t kGenericRgb = 0x00FF00;
  static constexpr uint32_t kOwnRgb = 0x0000F8;
  static constexpr uint32_t kSymbolRgb = 0x00FFFF;
  static constexpr uint32_t kSizeRgb = 0xFFFF00;
};

TEST_F(EnemyStackDrawingTest, AHiddenEnemyStackDrawsNothing) {
  gameDatabase().units[0].sighting = 2;
  drawContents();
  EXPECT_EQ(countPixels(kGroundRgb), 40 * 40);
}

TEST_F(EnemyStackDrawingTest, APartlySeenEnemyShowsTheGenericCounterWithoutMarks) {
  gameDatabase().units[0].sighting = 1;
  drawContents();
  // The counter is 26 x 26 and starts at (6, 4) within the hex, so adding 13 to each reads its
  // centre.
  EXPECT_EQ(pixelAt(kSurface, kHexX + 6 + 13, kHexY + 4 + 13), pixel(kGenericRgb));
  EXPECT_EQ(countPixels(kOwnRgb), 0);
  EXPECT_EQ(countPixels(kSymbolRgb), 0);
  EXPECT_EQ(countPixels(kSizeRgb), 0);
  EXPECT_EQ(gameDatabase().units[0].genericCounter, 0) << "the flag lasts only while the stack is drawn";
}

TEST_F(EnemyStackDrawingTest, AFullySeenEnemyOrOneOfASideAlwaysShownShowsItsOwnCounter) {
  struct Case {
    const char* name;
    uint8_t sighting;
    int16_t alwaysShown;
  };
  for (const Case& c : std::vector<Case>{{"seen", 0, 0}, {"hidden, side always shown", 2, 1}}) {
    SCOPED_TRACE(c.name);
    // Without the refill, the blue counter of the first row would let the second row pass even if
    // nothing were drawn.
    fill(kSurface, kGroundRgb);
    gameDatabase().units[0].sighting = c.sighting;
    gameState().sideOptions[2][kOptionAlwaysVisible] = c.alwaysShown;
    drawContents();
    EXPECT_EQ(pixelAt(kSurface, kHexX + 6 + 13, kHexY + 4 + 13), pixel(kOwnRgb));
  }
}

// Neither side is marked as always shown here; a computer level above 0 on both sides is enough to
// show a unit whose sighting of 2 otherwise draws nothing.
TEST_F(EnemyStackDrawingTest, WithBothSidesPlayedByTheComputerEveryCounterIsIdentified) {
  gameDatabase().units[0].sighting = 2;
  gameState().sideOptions[1][kOptionComputerLevel] = 2;
  gameState().sideOptions[2][kOptionComputerLevel] = 3;
  drawContents();
  EXPECT_EQ(pixelAt(kSurface, kHexX + 6 + 13, kHexY + 4 + 13), pixel(kOwnRgb));
}

}  // namespace
}  // namespace vostrel
