#include "net/email_recipient.h"

#include "data/game_database.h"

namespace vostrel {

namespace {

constexpr int16_t kTwoPlayerLastSeat = 1;

}  // namespace

int16_t nextEmailRecipientIndex(int16_t seat, int16_t* wrapsAllSeats) {
  const bool allSeats = gameSettings().playModeWords[kPlayModeMultiRecipient] != 0;
  if (wrapsAllSeats != nullptr) *wrapsAllSeats = allSeats ? 1 : 0;
  const int16_t next = static_cast<int16_t>(seat + 1);
  const int16_t lastSeat = allSeats ? static_cast<int16_t>(kSeatCount - 1) : kTwoPlayerLastSeat;
  // A seat out of range (a corrupt save) starts the round again.
  return next > lastSeat || next < 0 ? int16_t{0} : next;
}

}  // namespace vostrel
