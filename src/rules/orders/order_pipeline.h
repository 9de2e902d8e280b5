#pragma once

#include <cstdint>
#include <span>

#include "rules/records/bombard_record.h"

namespace vostrel {

// The pipeline's state. `replayedOrder` and `computerOrder` are one-shot:
// set just before a single executeOrder call and cleared when it returns.
struct CurrentOrderState {
  int16_t replayedOrder = 0;    // the replay passes in an order to show
  int16_t computerOrder = 0;    // the computer opponent commits a battle
  int16_t targetHexMarked = 0;  // the previous shown order left its hex highlighted
  BombardRecord lastBombard;    // the last fire shown to the player
};

CurrentOrderState& currentOrderState();

// Executes one order message (header and body), live or replayed: offers it
// to the turn script, runs its rule and, when it is shown to the player,
// highlights and centres its hex. 1 for every code but a stack move; a
// message shorter than its code's body is dropped.
int16_t executeOrder(std::span<const uint8_t> message);

// Posts an order to every player through the network session, executed here
// before the call returns.
void postOrder(int16_t code, std::span<const uint8_t> body);

void setExecutingRecordedOrder();
void setExecutingAiOrder();

void storeLastBombardRecord(const BombardRecord& record);
void copyLastBombardRecord(BombardRecord& out);

}  // namespace vostrel
