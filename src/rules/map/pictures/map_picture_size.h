#pragma once

#include <cstdint>

#include "rules/map/geometry/hex_geometry.h"

namespace vostrel {

struct PictureSize {
  int32_t width = 0;
  int32_t height = 0;

  bool operator==(const PictureSize&) const = default;
};

// The size of a picture of a whole map of `columns` x `rows` hexes: each hex
// cell 30 pixels further right and 32 lower, even columns half a hex lower,
// the width rounded up to a multiple of 8.
constexpr PictureSize mapPictureSize(int32_t columns, int32_t rows) {
  return {mapPictureWidth(columns), mapPictureHeight(rows)};
}

}  // namespace vostrel
