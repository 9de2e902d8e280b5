#pragma once

#include <cstdint>

namespace vostrel {

// Country byte meaning "no country".
inline constexpr uint8_t kNoCountry = 100;

inline constexpr uint8_t kSideAxis = 1;
inline constexpr uint8_t kSideAllied = 2;

inline constexpr int kCountryCount = 7;

// Per-side tables have a slot for each side number 0..2; slot 0 is unused.
inline constexpr int kSideSlots = 3;

}  // namespace vostrel
