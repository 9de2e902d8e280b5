#pragma once

#include <cstdint>
#include <string_view>

namespace vostrel::fuzz {

// The received e-mail file target's first byte (modulo 2): the name the file
// arrives under, which decides whether a tournament block is looked for.
inline constexpr uint8_t kReceivedTurnFileInput = 0;
inline constexpr uint8_t kReceivedTournamentFileInput = 1;
inline constexpr std::string_view kReceivedTurnFileName = "Fuzz_Axs_03";
inline constexpr std::string_view kReceivedTournamentFileName = "Cup_Tournament_01";

}  // namespace vostrel::fuzz
