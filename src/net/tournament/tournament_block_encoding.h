#pragma once

#include <cstdint>
#include <vector>

#include "rules/session_services.h"

namespace vostrel {

// Appends the 1,572-byte block of a tournament game to the bytes of its
// first file: the five texts (each cut to 255 characters), an empty sixth
// text, the tournament's file number, the dice seed, the round and the
// game's identifier, laid out as the game loader reads them.
void appendTournamentBlock(std::vector<uint8_t>& file, const TournamentBlock& block, uint8_t fileNumber);

}  // namespace vostrel
