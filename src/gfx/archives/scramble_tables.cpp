/*
 * Replaces bytes in place through a fixed permutation or its inverse. The result depends on
 * neither position nor neighbours, so part of an entry can be unscrambled alone.
 */
#include "gfx/archives/scramble_tables.h"

namespace vostrel {

namespace {

ScrambleTables buildScrambleTables() {
  ScrambleTables tables;
  std::array<bool, 256> given{};
  uint32_t x = kScrambleSeed;
  for (size_t i = 0; i < 256; ++i) {
    for (;;) {
      x = (kScrambleMultiplier * x + kScrambleIncrement) % kScrambleModulus;
      const uint32_t scaled = (x * 256) / (kScrambleModulus - 1);
      // Only x = 65535 scales to 256 and needs the cap.
      const uint8_t v = static_cast<uint8_t>(scaled > 255 ? 255 : scaled);
      // Skipping values already given makes the table a permutation, so it has an inverse.
      if (given[v]) continue;
      given[v] = true;
      tables.scrambleTable[i] = v;
      tables.unscrambleTable[v] = static_cast<uint8_t>(i);
      break;
    }
  }
  return tables;
}

void passThrough(std::span<uint8_t> bytes, const std::array<uint8_t, 256>& table) {
  for (uint8_t& b : bytes) b = table[b];
}

}  // namespace

const ScrambleTables& scrambleTables() {
  // A local static is initialised once, even when threads race here.
  static const ScrambleTables tables = buildScrambleTables();
  return tables;
}

void scrambleBytes(std::span<uint8_t> bytes) { passThrough(bytes, scrambleTables().scrambleTable); }

void unscrambleBytes(std::span<uint8_t> bytes) { passThrough(bytes, scrambleTables().unscrambleTable); }

}  // namespace vostrel
