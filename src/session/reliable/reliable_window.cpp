#include "session/reliable/reliable_layer_state.h"

namespace vostrel {

// Keep-alives show that a player is there, not that it takes in what it is
// sent: one that fills its share of the window and acknowledges nothing for
// the silence limit would, unchecked, have every later packet kept for it.
// Only the host lets a player go: a member that did so on its own would no
// longer agree with the host's table.
bool giveUpPlayersHoldingTheWindow() {
  PeerTransport* transport = peerTransport();
  const int32_t players = reliablePlayersInUse();
  if (transport == nullptr || players < 2 || !networkSession().host) return false;
  ReliableMessageLayer& layer = reliableLayer();
  const int32_t share = windowShare();
  const int32_t localSlot = networkSession().localSlot;
  const uint32_t now = networkMilliseconds();
  bool gaveUp = false;
  for (int32_t slot = 0; slot < players; ++slot) {
    WindowHold& hold = layer.windowHold[static_cast<size_t>(slot)];
    if (slot == localSlot || packetsInFlight(slot) < share) {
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
