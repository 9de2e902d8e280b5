#include "net/md5.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace vostrel {

namespace {

constexpr size_t kBlockBytes = 64;
// Where the message length goes in the last block.
constexpr size_t kLengthOffset = 56;

using Block = std::array<uint32_t, 16>;
using State = std::array<uint32_t, 4>;

// Shift amounts per round, each used for four steps in turn.
constexpr std::array<std::array<int, 4>, 4> kShifts{{{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}}};

// The sine table: entry i is the integer part of 2^32 * |sin(i + 1)|, with i + 1 in radians.
const std::array<uint32_t, 64>& sineTable() {
  static const std::array<uint32_t, 64> table = [] {
    std::array<uint32_t, 64> values{};
    for (size_t i = 0; i < values.size(); ++i) {
      values[i] = static_cast<uint32_t>(std::floor(std::fabs(std::sin(static_cast<double>(i + 1))) * 4294967296.0));
    }
    return values;
  }();
  return table;
}

// The round function of step `i` and the index of the message word it takes.
uint32_t roundFunction(size_t i, uint32_t b, uint32_t c, uint32_t d, size_t& word) {
  switch (i / 16) {
    case 0:
      word = i;
      return (b & c) | (~b & d);
    case 1:
      word = (5 * i + 1) % 16;
      return (b & d) | (c & ~d);
    case 2:
      word = (3 * i + 5) % 16;
      return b ^ c ^ d;
    default:
      word = (7 * i) % 16;
      return c ^ (b | ~d);
  }
}

void processBlock(State& state, const uint8_t* bytes) {
  Block words{};
  for (size_t k = 0; k < words.size(); ++k) {
    words[k] = static_cast<uint32_t>(bytes[4 * k]) | static_cast<uint32_t>(bytes[4 * k + 1]) << 8 |
               static_cast<uint32_t>(bytes[4 * k + 2]) << 16 | static_cast<uint32_t>(bytes[4 * k + 3]) << 24;
  }
  uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
  for (size_t i = 0; i < 64; ++i) {
    size_t word = 0;
    const uint32_t mixed = roundFunction(i, b, c, d, word);
    const uint32_t sum = a + mixed + sineTable()[i] + words[word];
    a = d;
    d = c;
    c = b;
    b += std::rotl(sum, kShifts[i / 16][i % 4]);
  }
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
}

// The last one or two blocks: the text after its whole blocks, the 0x80 byte,
// zeros and the text's length in bits, low byte first.
void processTail(State& state, std::string_view text) {
  // Less than a block is left, as the tail's size is worked out from.
  const size_t restBytes = text.size() % kBlockBytes;
  const std::string_view rest = text.substr(text.size() - restBytes);
  std::array<uint8_t, 2 * kBlockBytes> tail{};
  for (size_t k = 0; k < restBytes; ++k) tail[k] = static_cast<uint8_t>(rest[k]);
  tail[restBytes] = 0x80;
  const size_t tailBytes = restBytes < kLengthOffset ? kBlockBytes : 2 * kBlockBytes;
  const uint64_t bits = uint64_t{text.size()} * 8;
  for (size_t k = 0; k < 8; ++k) tail[tailBytes - 8 + k] = static_cast<uint8_t>(bits >> (8 * k));
  for (size_t offset = 0; offset < tailBytes; offset += kBlockBytes) processBlock(state, tail.data() + offset);
}

}  // namespace

std::string md5HexOfString(std::string_view text) {
  State state{0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};
  const size_t wholeBlocks = text.size() / kBlockBytes;
  for (size_t k = 0; k < wholeBlocks; ++k) {
    processBlock(state, reinterpret_cast<const uint8_t*>(text.data()) + k * kBlockBytes);
  }
  processTail(state, text);

  static constexpr char kHexDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(32);
  for (const uint32_t word : state) {
    for (int shift = 0; shift < 32; shift += 8) {
      const auto byte = static_cast<uint8_t>(word >> shift);
      hex += kHexDigits[byte >> 4];
      hex += kHexDigits[byte & 0x0F];
    }
  }
  return hex;
}

}  // namespace vostrel
