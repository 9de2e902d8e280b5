#include "gfx/drawing/simd/index_rows.h"

#include <cstring>

#include "gfx/drawing/simd/avx512_support.h"

namespace vostrel {

namespace {

// Whether any of the eight bytes of `block` is 0.
bool hasZeroByte(uint64_t block) {
  return ((block - 0x0101010101010101u) & ~block & 0x8080808080808080u) != 0;
}

// A keyed row eight indices at a time, so that blocks with no key are written
// whole, blocks all key are skipped, and only a key's edges test pixel by pixel.
void drawKeyedIndices(const uint8_t* indices, int32_t count, const IndexColours& colours, uint16_t* d) {
  constexpr int32_t kBlock = 8;
  const auto drawSome = [&](int32_t from, int32_t to) {
    for (int32_t i = from; i < to; ++i) {
      if (indices[i] != 0) d[i] = colours[indices[i]];
    }
  };
  int32_t i = 0;
  for (; i + kBlock <= count; i += kBlock) {
    uint64_t block = 0;
    std::memcpy(&block, indices + i, sizeof block);
    if (block == 0) continue;
    if (hasZeroByte(block)) {
      drawSome(i, i + kBlock);
      continue;
    }
    for (int32_t k = i; k < i + kBlock; ++k) d[k] = colours[indices[k]];
  }
  drawSome(i, count);
}

}  // namespace

void drawIndexRow(const uint8_t* indices, int32_t count, const IndexColours& colours, bool keyed, uint16_t* d) {
  if (keyed) {
    drawKeyedIndices(indices, count, colours, d);
    return;
  }
  for (int32_t i = 0; i < count; ++i) d[i] = colours[indices[i]];
}

IndexRowDrawer fastestIndexRowDrawer() {
  static const IndexRowDrawer fastest = processorHasAvx512Words() ? drawIndexRowAvx512 : drawIndexRow;
  return fastest;
}

}  // namespace vostrel
