#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vostrel {

// The base name (no folder, no extension) of the turn file an e-mail game
// sends: "<game>_Ald_07" or "<game>_Axs_12" for a turn (Allied or Axis to
// move, the turn in at least two digits), and before the first turn
// "<game>_Bidding_Setup" in a bidding game, else "<game>_Secure_Setup".
std::string emailTurnFileBase(std::string_view gameName, int16_t turn, int16_t sideToMove, bool bidding);

// The file a rejected bid goes back in, with its extension:
// "<game>_Tournament_Bidding_Reject.vsl" in a tournament, else
// "<game>_Bidding_Reject.vsl".
std::string bidReturnFileName(std::string_view gameName, bool tournament);

}  // namespace vostrel
