#pragma once

#include <cstdint>

namespace vostrel::fuzz {

// The replay target's first byte (modulo 2): what the rest of the input is.
inline constexpr uint8_t kReplayScriptInput = 0;  // "ReplayScript.dat", counted and replayed
inline constexpr uint8_t kSecureDataInput = 1;    // "Data.sav" of the secure folder, restored

}  // namespace vostrel::fuzz
