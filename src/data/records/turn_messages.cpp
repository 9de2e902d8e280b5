/*
 * Looks up a turn message by linear scan; the side and turn tables run in parallel, so one index
 * describes one message.
 */
#include "data/records/turn_messages.h"

namespace vostrel {

int16_t findTurnMessage(const GameStringTables& texts, int16_t side, int16_t turn) {
  for (int16_t message = 0; message < kTurnMessages; ++message) {
    const auto index = static_cast<size_t>(message);
    if (texts.messageSide[index] == side && texts.messageTurn[index] == turn) return message;
  }
  return -1;
}

}  // namespace vostrel
