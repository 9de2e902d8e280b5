#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace vostrel {

// The byte permutation that scrambled entries are stored through. Archives
// written with one table can be read only with the same one, so the
// generator's constants below are part of the file format: never change them.
struct ScrambleTables {
  std::array<uint8_t, 256> scrambleTable{};
  // The inverse: unscrambleTable[scrambleTable[b]] == b.
  std::array<uint8_t, 256> unscrambleTable{};
};

// A full-period linear congruential generator modulo 2^16 (multiplier - 1 a
// multiple of 4, odd increment), so it reaches every byte value.
inline constexpr uint32_t kScrambleSeed = 0x5A17;
inline constexpr uint32_t kScrambleMultiplier = 25173;
inline constexpr uint32_t kScrambleIncrement = 13849;
inline constexpr uint32_t kScrambleModulus = 65536;

// Built on first use, shared by every archive set.
const ScrambleTables& scrambleTables();

// Passes every byte through the table.
void scrambleBytes(std::span<uint8_t> bytes);
void unscrambleBytes(std::span<uint8_t> bytes);

}  // namespace vostrel
