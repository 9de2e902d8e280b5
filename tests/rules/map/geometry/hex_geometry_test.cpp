/*
 * Fixes the arithmetic of the hex grid: neighbours, single steps, distances, headings and pixel
 * positions. One table for an odd and an even column feeds the list, step, step-back and direction
 * checks, so all of them must agree on the direction numbers. The neighbour list then drives a
 * search that checks the distance formula. Listing and stepping treat the edge differently: a
 * listed neighbour outside the bounds becomes -1, -1, while a step still moves and reports 0.
 */
#include "rules/map/geometry/hex_geometry.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

using namespace vostrel;

namespace {

// The order is first and end column, then first and end row. The ends are exclusive, so this
// covers columns and rows 1 to 19 and keeps the table's hexes away from an edge.
constexpr ScenarioRect kWideRect{1, 20, 1, 20};

struct NeighbourCase {
  int16_t column;
  int16_t row;
  int direction;
  int16_t expectedColumn;
  int16_t expectedRow;
};

// Even columns sit half a hex lower than odd ones.
const std::vector<NeighbourCase> kNeighbourCases = {
    {5, 5, kDirectionNorth, 5, 4}, {5, 5, kDirectionNorthEast, 6, 4}, {5, 5, kDirectionSouthEast, 6, 5},
    {5, 5, kDirectionSouth, 5, 6}, {5, 5, kDirectionSouthWest, 4, 5}, {5, 5, kDirectionNorthWest, 4, 4},
    {4, 5, kDirectionNorth, 4, 4}, {4, 5, kDirectionNorthEast, 5, 5}, {4, 5, kDirectionSouthEast, 5, 6},
    {4, 5, kDirectionSouth, 4, 6}, {4, 5, kDirectionSouthWest, 3, 6}, {4, 5, kDirectionNorthWest, 3, 5},
};

std::string describe(const NeighbourCase& c) {
  return "(" + std::to_string(c.column) + "," + std::to_string(c.row) + ") dir " + std::to_string(c.direction);
}

TEST(HexGeometryTest, NeighboursOfOddAndEvenColumns) {
  for (const auto& c : kNeighbourCases) {
    SCOPED_TRACE(describe(c));
    NeighbourList neighbours;
    listNeighbourHexes(c.column, c.row, neighbours, kWideRect);
    EXPECT_EQ(neighbours[c.direction].column, c.expectedColumn);
    EXPECT_EQ(neighbours[c.direction].row, c.expectedRow);

    int16_t column = c.column;
    int16_t row = c.row;
    // A fourth argument of 0 keeps the bounds check on, and 1 is returned when the new hex lies
    // inside the rect.
    EXPECT_EQ(stepHex(column, row, c.direction, 0, kWideRect), 1);
    EXPECT_EQ(column, c.expectedColumn);
    EXPECT_EQ(row, c.expectedRow);
  }
}

// A step that changes column also changes parity, so the way back uses the other parity's row
// shifts. Northeast from (5, 5) is (6, 4), and southwest from even column 6 adds a row to return
// to (5, 5).
TEST(HexGeometryTest, OppositeDirectionStepsBack) {
  for (const auto& c : kNeighbourCases) {
    SCOPED_TRACE(describe(c));
    int16_t column = c.expectedColumn;
    int16_t row = c.expectedRow;
    stepHex(column, row, oppositeDirection(static_cast<HexDirection>(c.direction)), 0, kWideRect);
    EXPECT_EQ(column, c.column);
    EXPECT_EQ(row, c.row);
  }
}

struct EdgeCase {
  int32_t column;
  int32_t row;
  // Indexed by direction, clockwise from north: north, northeast, southeast, south, southwest,
  // northwest.
  NeighbourList expected;
};

// When either coordinate falls outside, both are set to -1. Southeast of (9, 7) would be (10, 7),
// whose row is valid, yet the entry is -1, -1.
TEST(HexGeometryTest, NeighboursOutsideTheRectAreMinusOne) {
  const ScenarioRect rect{1, 10, 1, 8};
  const std::vector<EdgeCase> cases = {
      // Odd first column: the column before it is outside.
      {1, 4, {{{1, 3}, {2, 3}, {2, 4}, {1, 5}, {-1, -1}, {-1, -1}}}},
      // Even column next to it: neighbours on the first column are inside.
      {2, 4, {{{2, 3}, {3, 4}, {3, 5}, {2, 5}, {1, 5}, {1, 4}}}},
      // First row of an odd column: everything above is outside.
      {3, 1, {{{-1, -1}, {-1, -1}, {4, 1}, {3, 2}, {2, 1}, {-1, -1}}}},
      // Last column and row: the end column and end row are outside.
      {9, 7, {{{9, 6}, {-1, -1}, {-1, -1}, {-1, -1}, {8, 7}, {8, 6}}}},
      {8, 7, {{{8, 6}, {9, 7}, {-1, -1}, {-1, -1}, {-1, -1}, {7, 7}}}},
  };
  for (const auto& c : cases) {
    NeighbourList neighbours;
    listNeighbourHexes(c.column, c.row, neighbours, rect);
    for (int d = 0; d < kHexDirectionCount; ++d) {
      EXPECT_EQ(neighbours[d].column, c.expected[d].column) << c.column << "," << c.row << " dir " << d;
      EXPECT_EQ(neighbours[d].row, c.expected[d].row) << c.column << "," << c.row << " dir " << d;
    }
  }
}

// The three forms must agree on a grid of 10 columns and 8 rows. Zero is a valid column and row
// here, so a test for an outside neighbour has to compare with -1 and not with 0.
TEST(HexGeometryTest, WholeGridFormsIncludeColumnAndRowZero) {
  using ListForm = std::function<void(int32_t, int32_t, NeighbourList&)>;
  const std::vector<std::pair<std::string, ListForm>> forms = {
      {"within", [](int32_t c, int32_t r, NeighbourList& out) { listNeighbourHexesWithin(c, r, out, 10, 8); }},
      {"on map", [](int32_t c, int32_t r, NeighbourList& out) { listNeighbourHexesOnMap(c, r, out, 10, 8); }},
      {"rect",
       [](int32_t c, int32_t r, NeighbourList& out) {
         listNeighbourHexes(c, r, out, ScenarioRect{0, 10, 0, 8});
       }},
  };
  const std::vector<EdgeCase> cases = {
      {0, 0, {{{-1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, -1}, {-1, -1}}}},
      {9, 7, {{{9, 6}, {-1, -1}, {-1, -1}, {-1, -1}, {8, 7}, {8, 6}}}},
  };
  for (const auto& [name, list] : forms) {
    for (const auto& c : cases) {
      NeighbourList neighbours;
      list(c.column, c.row, neighbours);
      for (int d = 0; d < kHexDirectionCount; ++d) {
        EXPECT_EQ(neighbours[d].column, c.expected[d].column)
            << name << " " << c.column << "," << c.row << " dir " << d;
        EXPECT_EQ(neighbours[d].row, c.expected[d].row) << name << " " << c.column << "," << c.row << " dir " << d;
      }
    }
  }
}

TEST(HexGeometryTest, StepOffTheRectStillMoves) {
  const ScenarioRect rect{1, 10, 1, 8};
  int16_t column = 1;
  int16_t row = 4;
  // The coordinates are changed even though the result is 0, so a caller that needs the old hex
  // must keep its own copy.
  EXPECT_EQ(stepHex(column, row, kDirectionNorthWest, 0, rect), 0);
  EXPECT_EQ(column, 0);
  EXPECT_EQ(row, 3);

  // Without bounds a step off the whole map still counts as made.
  column = 0;
  row = 0;
  EXPECT_EQ(stepHex(column, row, kDirectionNorth, 1, rect), 1);
  EXPECT_EQ(column, 0);
  EXPECT_EQ(row, -1);
  // Column 0 is even, so southwest lowers the column and raises the row, from (0, -1) to (-1, 0).
  EXPECT_EQ(stepHex(column, row, kDirectionSouthWest, 1, rect), 1);
  EXPECT_EQ(column, -1);
  EXPECT_EQ(row, 0);
}

// Bounds are off here, so the 0 can only come from the direction. Unlike a step off the rect,
// which also returns 0, the coordinates stay as they were.
TEST(HexGeometryTest, StepInAnUnknownDirectionDoesNothing) {
  for (const int direction : {-1, 6, 1000}) {
    int16_t column = 5;
    int16_t row = 5;
    EXPECT_EQ(stepHex(column, row, direction, 1, kWideRect), 0);
    EXPECT_EQ(column, 5);
    EXPECT_EQ(row, 5);
  }
}

TEST(HexGeometryTest, DistanceExamples) {
  struct Case {
    int16_t c1, r1, c2, r2, distance;
  };
  // Each pair of columns crossed gives one row for free. From (0, 0) to (254, 254) the 254 column
  // steps cover 127 rows and the other 127 rows are added, which makes 381. From (3, 10) to (9, 7)
  // six column steps already cover the 3 rows, so the distance is 6.
  const std::vector<Case> cases = {
      {4, 5, 4, 5, 0}, {4, 5, 5, 6, 1}, {4, 5, 5, 5, 1}, {4, 5, 5, 4, 2},       {5, 5, 6, 4, 1},
      {5, 5, 6, 5, 1}, {5, 5, 6, 6, 2}, {5, 5, 5, 9, 4}, {0, 0, 254, 254, 381}, {3, 10, 9, 7, 6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(hexDistance(c.c1, c.r1, c.c2, c.r2), c.distance) << c.c1 << "," << c.r1 << " to " << c.c2 << "," << c.r2;
  }
}

// Breadth-first distances on a padded grid, so that no shortest path is cut
// short by the edge; the padding is even to keep column parities.
TEST(HexGeometryTest, DistanceEqualsBreadthFirstStepsAndIsSymmetric) {
  constexpr int kColumns = 12;
  constexpr int kRows = 11;
  constexpr int kPad = 12;
  constexpr int kGridColumns = kColumns + 2 * kPad;
  constexpr int kGridRows = kRows + 2 * kPad;
  for (int16_t c1 = 0; c1 < kColumns; ++c1) {
    for (int16_t r1 = 0; r1 < kRows; ++r1) {
      std::vector<std::vector<int>> steps(kGridColumns, std::vector<int>(kGridRows, -1));
      std::deque<NeighbourHex> queue{{c1 + kPad, r1 + kPad}};
      steps[c1 + kPad][r1 + kPad] = 0;
      while (!queue.empty()) {
        const NeighbourHex hex = queue.front();
        queue.pop_front();
        NeighbourList neighbours;
        listNeighbourHexesWithin(hex.column, hex.row, neighbours, kGridColumns, kGridRows);
        for (const NeighbourHex& next : neighbours) {
          // The test for -1 must come first, because the coordinates are used as indexes right
          // after it. In steps, -1 means not reached yet.
          if (next.column == -1 || steps[next.column][next.row] != -1) continue;
          // Marking a hex when it is queued, not when it is taken out, queues it just once and
          // keeps its first and therefore shortest count.
          steps[next.column][next.row] = steps[hex.column][hex.row] + 1;
          queue.push_back(next);
        }
      }
      for (int16_t c2 = 0; c2 < kColumns; ++c2) {
        for (int16_t r2 = 0; r2 < kRows; ++r2) {
          const int16_t distance = hexDistance(c1, r1, c2, r2);
          // ASSERT ends the test at the first mismatch; 132 start hexes times 132 targets could
          // otherwise flood the output.
          ASSERT_EQ(distance, steps[c2 + kPad][r2 + kPad]) << c1 << "," << r1 << " to " << c2 << "," << r2;
          ASSERT_EQ(distance, hexDistance(c2, r2, c1, r1)) << c1 << "," << r1 << " to " << c2 << "," << r2;
        }
      }
    }
  }
}

TEST(HexGeometryTest, DirectionToEachNeighbourAndBack) {
  for (const auto& c : kNeighbourCases) {
    SCOPED_TRACE(describe(c));
    EXPECT_EQ(hexDirection(c.column, c.row, c.expectedColumn, c.expectedRow), c.direction);
    EXPECT_EQ(hexDirection(c.expectedColumn, c.expectedRow, c.column, c.row),
              oppositeDirection(static_cast<HexDirection>(c.direction)));
  }
}

// Only for adjacent hexes does the direction name the exact step. Farther away it is a heading:
// (4, 5) to (5, 200) is southeast although the way is almost straight down. A hex to itself gives
// -1, which must not be used as an index.
TEST(HexGeometryTest, DirectionToDistantHexesIsARoughHeading) {
  struct Case {
    int16_t c1, r1, c2, r2, direction;
  };
  // In the same-row cases the start column decides. From odd column 5 the row counts as lower,
  // giving 2 or 4; from even column 4 it counts as upper, giving 1 or 5, just as for adjacent
  // hexes.
  const std::vector<Case> cases = {
      {5, 5, 5, 5, -1}, {4, 5, 4, 5, -1},                                       // itself
      {5, 10, 5, 8, 0}, {4, 10, 4, 8, 0},                                       // two rows up, same column
      {5, 5, 6, 7, 2},  {4, 5, 6, 6, 2},  {5, 5, 30, 6, 2}, {4, 5, 5, 200, 2},  // anywhere to the lower right
      {5, 5, 9, 5, 2},  {4, 5, 9, 5, 1},                                        // same row, to the right
      {5, 5, 1, 5, 4},  {4, 5, 1, 5, 5},                                        // same row, to the left
      {5, 9, 2, 1, 5},  {4, 1, 2, 9, 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(hexDirection(c.c1, c.r1, c.c2, c.r2), c.direction)
        << c.c1 << "," << c.r1 << " to " << c.c2 << "," << c.r2;
  }
}

TEST(HexGeometryTest, PixelPositionOfAHex) {
  struct Case {
    int32_t column, row, x, y;
  };
  // A column is 30 pixels wide and a row 32 high, with 16 more for even columns: (4, 2) gives x =
  // 120 and y = 64 + 16 = 80.
  const std::vector<Case> cases = {
      {0, 0, 0, 16}, {1, 0, 30, 0}, {3, 2, 90, 64}, {4, 2, 120, 80}, {254, 254, 7620, 8144}};
  for (const auto& c : cases) {
    EXPECT_EQ(hexPixelX(c.column), c.x) << c.column << "," << c.row;
    EXPECT_EQ(hexPixelY(c.column, c.row), c.y) << c.column << "," << c.row;
  }
}

TEST(HexGeometryTest, WholeMapPictureSize) {
  // The widths are all multiples of 8, so one more column does not always add 30: going from 40 to
  // 41 adds 32.
  EXPECT_EQ(mapPictureWidth(40), 1208);
  EXPECT_EQ(mapPictureWidth(41), 1240);
  EXPECT_EQ(mapPictureWidth(1), 40);
  EXPECT_EQ(mapPictureWidth(255), 7664);
  // Height is 32 per row plus 16 for the half-hex drop of the even columns: 40 x 32 + 16 = 1296.
  EXPECT_EQ(mapPictureHeight(40), 1296);
  EXPECT_EQ(mapPictureHeight(1), 48);
}

}  // namespace
