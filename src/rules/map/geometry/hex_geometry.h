#pragma once

#include <array>
#include <cstdint>

#include "data/records/scenario_rect.h"

namespace vostrel {

// The six neighbours of a hex, clockwise from the top. Even columns sit half a
// hex lower than odd ones.
using HexDirection = int16_t;
constexpr HexDirection kDirectionNorth = 0;
constexpr HexDirection kDirectionNorthEast = 1;
constexpr HexDirection kDirectionSouthEast = 2;
constexpr HexDirection kDirectionSouth = 3;
constexpr HexDirection kDirectionSouthWest = 4;
constexpr HexDirection kDirectionNorthWest = 5;
constexpr int kHexDirectionCount = 6;

constexpr HexDirection oppositeDirection(HexDirection direction) {
  return static_cast<HexDirection>((direction + 3) % kHexDirectionCount);
}

// Step offsets by direction; the row change depends on the parity of the column stepped from.
constexpr std::array<int16_t, kHexDirectionCount> kColumnChange{0, 1, 1, 0, -1, -1};
constexpr std::array<int16_t, kHexDirectionCount> kRowChangeEvenColumn{-1, 0, 1, 1, 1, 0};
constexpr std::array<int16_t, kHexDirectionCount> kRowChangeOddColumn{-1, -1, 0, 1, 0, -1};

// Moves (column, row) one hex in `direction` and writes the result back even
// when it lies outside. Returns 1 when `noBounds` is non-zero or the new hex is
// inside `rect`, else 0. A direction outside 0..5 moves nothing and returns 0.
int16_t stepHex(int16_t& column, int16_t& row, int direction, int noBounds, const ScenarioRect& rect);

struct NeighbourHex {
  int32_t column = -1;
  int32_t row = -1;
};

// Entry d is the neighbour in direction d, or (-1, -1) when it is out of bounds.
using NeighbourList = std::array<NeighbourHex, kHexDirectionCount>;

// Bounded by `rect`.
void listNeighbourHexes(int32_t column, int32_t row, NeighbourList& out, const ScenarioRect& rect);
// Bounded by 0 <= column < columns and 0 <= row < rows, for a grid that is not the current map.
void listNeighbourHexesWithin(int32_t column, int32_t row, NeighbourList& out, int32_t columns, int32_t rows);
// Bounded by the whole map up to the battle's end column and end row (exclusive).
void listNeighbourHexesOnMap(int32_t column, int32_t row, NeighbourList& out, int32_t endColumn, int32_t endRow);

// Number of hex steps between two hexes.
int16_t hexDistance(int16_t column1, int16_t row1, int16_t column2, int16_t row2);

// Direction from the first hex toward the second, -1 when they are the same hex.
// Exact for neighbours, a rough heading for distant hexes.
int16_t hexDirection(int16_t column1, int16_t row1, int16_t column2, int16_t row2);

// Top-left pixel of a hex's picture cell on a map picture.
constexpr int32_t hexPixelX(int32_t column) { return column * 30; }
constexpr int32_t hexPixelY(int32_t column, int32_t row) { return row * 32 + ((column & 1) == 0 ? 16 : 0); }

// Size of a picture of the whole map; the width is rounded up to a multiple of 8.
constexpr int32_t mapPictureWidth(int32_t columns) { return (columns * 30 + 8 + 7) / 8 * 8; }
constexpr int32_t mapPictureHeight(int32_t rows) { return rows * 32 + 16; }

}  // namespace vostrel
