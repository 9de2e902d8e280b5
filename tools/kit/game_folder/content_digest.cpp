/*
 * Computes a digest of a byte range in a single call, with no state kept between calls. Whole
 * blocks are compressed straight from the input, the remainder goes through a padded copy, and the
 * final eight state words are turned into text. Each compression builds on the state left by the
 * one before, so blocks must be fed in message order.
 */
#include "kit/game_folder/content_digest.h"

#include <array>
#include <bit>

namespace vostrel::kit {

namespace {

// Plain arrays in the rounds: through std::array they run several times
// slower in the sanitizer builds the tests use.
constexpr uint32_t kRoundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

constexpr std::array<uint32_t, 8> kInitialState = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                                   0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

constexpr size_t kBlockBytes = 64;
// The padding's length field: the message length in bits, big-endian.
constexpr size_t kLengthBytes = 8;

using DigestState = std::array<uint32_t, 8>;

// Reads exactly 64 bytes from `block`, so the caller must supply a full block, and updates `state`
// in place.
void compressBlock(DigestState& state, const uint8_t* block) {
  uint32_t schedule[64];
  for (size_t i = 0; i < 16; ++i) {
    // Bytes are assembled high byte first whatever the host's byte order: 61 62 63 80 becomes
    // 0x61626380. Widening before the shift keeps a high byte from being shifted into the sign bit
    // of an int.
    schedule[i] = (uint32_t{block[4 * i]} << 24) | (uint32_t{block[4 * i + 1]} << 16) |
                  (uint32_t{block[4 * i + 2]} << 8) | uint32_t{block[4 * i + 3]};
  }
  // Each word needs those 2, 7, 15 and 16 places back, so the loop must run upwards. Sums wrap
  // modulo 2^32, as the algorithm requires.
  for (size_t i = 16; i < 64; ++i) {
    const uint32_t s0 = std::rotr(schedule[i - 15], 7) ^ std::rotr(schedule[i - 15], 18) ^ (schedule[i - 15] >> 3);
    const uint32_t s1 = std::rotr(schedule[i - 2], 17) ^ std::rotr(schedule[i - 2], 19) ^ (schedule[i - 2] >> 10);
    schedule[i] = schedule[i - 16] + s0 + schedule[i - 7] + s1;
  }
  uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
  uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
  for (size_t i = 0; i < 64; ++i) {
    const uint32_t sum1 = std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25);
    const uint32_t choice = (e & f) ^ (~e & g);
    const uint32_t first = h + sum1 + choice + kRoundConstants[i] + schedule[i];
    const uint32_t sum0 = std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22);
    const uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
    const uint32_t second = sum0 + majority;
    // The order matters: each variable is copied onward before it is overwritten, and `e` takes
    // the old `d` before `d` changes.
    h = g;
    g = f;
    f = e;
    e = d + first;
    d = c;
    c = b;
    b = a;
    a = first + second;
  }
  // Adding the incoming state back is essential, since the rounds alone could be run in reverse.
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
  state[4] += e;
  state[5] += f;
  state[6] += g;
  state[7] += h;
}

std::string hexOf(const DigestState& state) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(64);
  for (const uint32_t word : state) {
    // Digits are taken from the highest four bits down and leading zeros are kept, so each word
    // gives eight characters and the text is always 64 long.
    for (int shift = 28; shift >= 0; shift -= 4) text.push_back(kDigits[(word >> shift) & 0xF]);
  }
  return text;
}

}  // namespace

std::string contentDigest(std::span<const uint8_t> bytes) {
  DigestState state = kInitialState;
  const size_t wholeBlocks = bytes.size() / kBlockBytes;
  for (size_t i = 0; i < wholeBlocks; ++i) compressBlock(state, bytes.data() + i * kBlockBytes);

  // The rest, a 1 bit, zeros and the length fill one block, or two when the
  // rest leaves no room for the length.
  std::array<uint8_t, 2 * kBlockBytes> tail{};
  const size_t rest = bytes.size() - wholeBlocks * kBlockBytes;
  for (size_t i = 0; i < rest; ++i) tail[i] = bytes[wholeBlocks * kBlockBytes + i];
  // `rest` is at most 63, so the marker byte always fits. For empty input it is the first byte of
  // the tail.
  tail[rest] = 0x80;
  // With 55 bytes left, 55 + 1 + 8 = 64 fits one block; with 56 the sum is 65 and a second block
  // is needed.
  const size_t tailBytes = rest + 1 + kLengthBytes <= kBlockBytes ? kBlockBytes : 2 * kBlockBytes;
  const uint64_t bitLength = uint64_t{bytes.size()} * 8;
  for (size_t i = 0; i < kLengthBytes; ++i) {
    // The lowest byte goes last: a 3-byte message has 24 bits, so the block ends in 0x18 after
    // seven zero bytes.
    tail[tailBytes - 1 - i] = static_cast<uint8_t>(bitLength >> (8 * i));
  }
  for (size_t offset = 0; offset < tailBytes; offset += kBlockBytes) compressBlock(state, tail.data() + offset);
  return hexOf(state);
}

}  // namespace vostrel::kit
