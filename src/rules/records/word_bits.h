#pragma once

#include <bit>
#include <cstdint>

namespace vostrel {

// A run of bits inside a 16-bit record word. The words travel byte for byte in
// orders and the turn script, so they stay plain integers and their named
// parts are these constants rather than bit-fields.
struct WordBits {
  uint16_t mask;
  uint8_t shift;
};

constexpr WordBits wordBits(int firstBit, int bitCount) {
  return {static_cast<uint16_t>(((1u << bitCount) - 1u) << firstBit), static_cast<uint8_t>(firstBit)};
}

constexpr uint16_t bitsOf(uint16_t word, WordBits field) {
  return static_cast<uint16_t>((word & field.mask) >> field.shift);
}

// Stores `value` cut to the field's width; the other bits keep their values.
constexpr void setBits(uint16_t& word, WordBits field, uint16_t value) {
  word = static_cast<uint16_t>((word & ~field.mask) | ((value << field.shift) & field.mask));
}

// Whether every one of `bits` is set in `word`.
constexpr bool hasAllBits(uint16_t word, uint16_t bits) { return (word & bits) == bits; }

// Reads a two's-complement field, sign-extended from its own width.
constexpr int16_t signedBitsOf(uint16_t word, WordBits field) {
  const int width = std::popcount(field.mask);
  const int value = bitsOf(word, field);
  const int signBit = 1 << (width - 1);
  return static_cast<int16_t>((value ^ signBit) - signBit);
}

}  // namespace vostrel
