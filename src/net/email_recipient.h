#pragma once

#include <cstdint>

namespace vostrel {

// The seat that receives the turn after `seat` in an e-mail game: the two
// players' seats 0 and 1 take turns, or with the multi-recipient word all
// eight seats in order. `wrapsAllSeats`, when given, tells which of the two
// rules applied.
int16_t nextEmailRecipientIndex(int16_t seat, int16_t* wrapsAllSeats = nullptr);

}  // namespace vostrel
