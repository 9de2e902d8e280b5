#include <algorithm>

#include "session/reliable/reliable_layer_state.h"

namespace vostrel {

void removeReliablePeer(int32_t slot) {
  ReliableMessageLayer& layer = reliableLayer();
  const int32_t players = reliablePlayersInUse();
  if (slot < 0 || slot >= players) return;
  const auto removed = static_cast<size_t>(slot);
  const auto last = static_cast<size_t>(players - 1);

  // The later players move down one slot, as they do in the session's table.
  for (size_t later = removed + 1; later <= last; ++later) {
    layer.reorder[later - 1] = layer.reorder[later];
    layer.lastDelivered[later - 1] = layer.lastDelivered[later];
    layer.roundTripSamples[later - 1] = layer.roundTripSamples[later];
    layer.ringPosition[later - 1] = layer.ringPosition[later];
    layer.resendRequestsSent[later - 1] = layer.resendRequestsSent[later];
    layer.resendAsked[later - 1] = layer.resendAsked[later];
    layer.resendBudget[later - 1] = layer.resendBudget[later];
    layer.windowHold[later - 1] = layer.windowHold[later];
  }
  const bool localMovesDown = slot <= networkSession().localSlot;
  for (OutstandingPacketSlot& kept : layer.outstanding) {
    for (size_t later = removed + 1; later <= last; ++later) kept.acknowledged[later - 1] = kept.acknowledged[later];
    // The seat that frees up is the next newcomer's, which has acknowledged
    // nothing: what the kept packets owe it is owed from the start.
    kept.acknowledged[last] = false;
    if (!kept.inUse) continue;
    if (localMovesDown) {
      NetworkMessageHeader header = *readNetworkMessageHeader(kept.packet);
      --header.senderSlot;
      writeNetworkMessageHeader(header, std::span<uint8_t>(kept.packet).first<kNetworkHeaderBytes>());
    }
    if (isAcknowledgedByAll(kept, players - 1)) kept.inUse = false;
  }

  layer.lastDelivered[last] = -1;
  for (ReorderSlot& held : layer.reorder[last]) held.used = false;
  layer.ringPosition[last] = 0;
  layer.resendRequestsSent[last] = 0;
  layer.roundTripSamples[last].fill(0);
  layer.resendAsked[last].fill(ResendAsk{});
  layer.resendBudget[last] = ResendBudget{};
  layer.windowHold[last] = WindowHold{};
}

void resendAllOutstanding(PeerId departed) {
  const uint32_t now = networkMilliseconds();
  for (OutstandingPacketSlot& kept : reliableLayer().outstanding) {
    if (!kept.inUse) continue;
    kept.sentAt = now;
    if (departed != kAllPeers && readNetworkMessageHeader(kept.packet)->destination == departed)
      writePacketDestination(kept.packet, -1);
    sendPeerPacket(kAllPeers, std::span<const uint8_t>(kept.packet.data(), static_cast<size_t>(kept.length)),
                   kPersistentSendTries);
  }
}

void handleSystemPacket(const PeerSystemMessage& message) {
  if (message.kind == PeerSystemKind::destroyPlayer) {
    removeReliablePeer(findPlayerSlot(message.player));
    resendAllOutstanding(message.player);
  } else if (message.kind == PeerSystemKind::becameHost) {
    resendAllOutstanding(kAllPeers);
  }
  handleDirectPlaySystemMessage(message);
}

}  // namespace vostrel
