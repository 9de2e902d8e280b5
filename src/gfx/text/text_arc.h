#pragma once

#include <array>
#include <cstdint>

namespace vostrel {

// Arc effects lift or lower each character of a short text by a hump-shaped
// offset: the table holds, for every text length n from 1 to 32, n offsets
// in pixels starting at entry n(n-1)/2, 0 at both ends and highest in the
// middle.

inline constexpr int32_t kLongestArcText = 32;
inline constexpr int32_t kTextArcTableSize = kLongestArcText * (kLongestArcText + 1) / 2;

using TextArcTable = std::array<int8_t, kTextArcTableSize>;

extern const TextArcTable kBuiltInTextArc;

// The first entry for a text of `length` characters.
constexpr int32_t textArcStart(int32_t length) { return length * (length - 1) / 2; }

// Arc kinds: 1 and 2 lift by the built-in offset, -1 lowers by it, -2 by
// twice it; 3 lifts and -3 lowers by the caller's table. Any other kind draws
// the text flat.
inline constexpr int32_t kArcFlat = 0;

// How far a character at arc entry `entry` moves down (negative: up); none
// for a kind that has no arc.
struct ArcShift {
  bool arced = false;
  int32_t down = 0;
};

ArcShift arcShift(int32_t kind, int32_t entry, const TextArcTable& callerTable);

}  // namespace vostrel
