#include "session/reliable/reliable_layer_state.h"

namespace vostrel {

namespace {

int32_t unacknowledgedBy(int32_t slot) {
  int32_t count = 0;
  for (const OutstandingPacketSlot& kept : reliableLayer().outstanding)
    if (kept.inUse && !kept.acknowledged[static_cast<size_t>(slot)]) ++count;
  return count;
}

}  // namespace

// Keep-alives show that a player is there, not that it takes in what it is
// sent: one that fills its share of the slots and acknowledges nothing for
// the silence limit would, unchecked, leave every later send without a slot.
bool giveUpPlayersHoldingTheWindow() {
  PeerTransport* transport = peerTransport();
  const int32_t players = reliablePlayersInUse();
  if (transport == nullptr || players < 2) return false;
  ReliableMessageLayer& layer = reliableLayer();
  const int32_t share = kOutstandingPackets / (players - 1);
  const int32_t localSlot = networkSession().localSlot;
  const uint32_t now = networkMilliseconds();
  bool gaveUp = false;
  for (int32_t slot = 0; slot < players; ++slot) {
    WindowHold& hold = layer.windowHold[static_cast<size_t>(slot)];
    if (slot == localSlot || unacknowledgedBy(slot) < share) {
      hold = WindowHold{};
    } else if (!hold.full) {
      hold = WindowHold{.full = true, .since = now};
    } else if (now - hold.since >= kPeerSilenceLimitMs) {  // unsigned: the clock wraps
      hold = WindowHold{};
      transport->giveUpPlayer(getPlayerIdAtSlot(slot));
      gaveUp = true;
    }
  }
  return gaveUp;
}

}  // namespace vostrel
