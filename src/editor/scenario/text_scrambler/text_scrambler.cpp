#include "editor/scenario/text_scrambler/text_scrambler.h"

#include <algorithm>
#include <cstdint>

#include "rules/dice.h"

namespace vostrel {

namespace {

// The first byte of a pair carries these bits of its value, the second byte
// the rest; together they cover the whole byte.
constexpr uint8_t kScramblerFirstMask = 0x5C;
constexpr uint8_t kScramblerSecondMask = 0xA3;
static_assert((kScramblerFirstMask | kScramblerSecondMask) == 0xFF &&
              (kScramblerFirstMask & kScramblerSecondMask) == 0);

uint8_t scramblerFiller() { return static_cast<uint8_t>(rollDice(1, 256, -1)); }

// The value's bits inside the mask over a random filler outside it. A byte
// that comes out 0 takes a new filler: the mask never covers the whole byte,
// and the dice's generator passes through every state, so one comes.
char scrambledByte(uint8_t value, uint8_t mask) {
  uint8_t stored = 0;
  while (stored == 0) stored = static_cast<uint8_t>((scramblerFiller() & ~mask) | (value & mask));
  return static_cast<char>(stored);
}

void appendScrambledPair(std::string& stored, uint8_t value) {
  stored += scrambledByte(value, kScramblerFirstMask);
  stored += scrambledByte(value, kScramblerSecondMask);
}

uint8_t unscrambledPair(const std::string& stored, std::size_t pair) {
  const auto first = static_cast<uint8_t>(stored[pair * 2]);
  const auto second = static_cast<uint8_t>(stored[pair * 2 + 1]);
  return static_cast<uint8_t>((first & kScramblerFirstMask) | (second & kScramblerSecondMask));
}

}  // namespace

void scrambleText(std::string& text) {
  if (text.empty()) return;
  const std::size_t count = std::min(text.size(), kScrambledTextLongest);
  std::string stored;
  stored.reserve((count + 2) * 2);
  appendScrambledPair(stored, static_cast<uint8_t>(count));
  for (std::size_t i = 0; i < count; ++i) appendScrambledPair(stored, static_cast<uint8_t>(text[i]));
  // The closing pair carries no value: filler only.
  appendScrambledPair(stored, 0);
  text = std::move(stored);
}

void unscrambleText(std::string& text) {
  const std::size_t pairs = text.size() / 2;
  if (pairs == 0) return;
  const std::size_t count = std::min<std::size_t>(unscrambledPair(text, 0), pairs - 1);
  std::string plain;
  plain.reserve(count);
  for (std::size_t pair = 1; pair <= count; ++pair) {
    const uint8_t character = unscrambledPair(text, pair);
    if (character == 0) break;
    plain += static_cast<char>(character);
  }
  text = std::move(plain);
}

}  // namespace vostrel
