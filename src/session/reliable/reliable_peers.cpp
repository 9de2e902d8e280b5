/*
 * Keeps the layer's per-player arrays lined up with the session's table when a player leaves, and
 * sends unacknowledged packets again after that or a change of host. On a departure the layer
 * closes the gap first, then the session takes the message in, and only then does the resend run,
 * using the new seats.
 */
#include <algorithm>

#include "session/reliable/reliable_layer_state.h"

namespace vostrel {

void removeReliablePeer(int32_t slot) {
  ReliableMessageLayer& layer = reliableLayer();
  const int32_t players = reliablePlayersInUse();
  // Also rules out an empty session, where `players - 1` would wrap to a huge index.
  if (slot < 0 || slot >= players) return;
  const auto removed = static_cast<size_t>(slot);
  const auto last = static_cast<size_t>(players - 1);

  // The later players move down one slot, as they do in the session's table.
  for (size_t later = removed + 1; later <= last; ++later) {
    // Going upward copies each slot before it is overwritten: when slot 1 of four leaves, 2 moves
    // to 1, then 3 to 2.
    layer.reorder[later - 1] = layer.reorder[later];
    layer.lastDelivered[later - 1] = layer.lastDelivered[later];
    layer.roundTripSamples[later - 1] = layer.roundTripSamples[later];
    layer.ringPosition[later - 1] = layer.ringPosition[later];
    layer.resendRequestsSent[later - 1] = layer.resendRequestsSent[later];
    layer.resendAsked[later - 1] = layer.resendAsked[later];
    layer.resendBudget[later - 1] = layer.resendBudget[later];
    layer.windowHold[later - 1] = layer.windowHold[later];
    layer.sendPosition[later - 1] = layer.sendPosition[later];
  }
  const bool localMovesDown = slot <= networkSession().localSlot;
  for (OutstandingPacketSlot& kept : layer.outstanding) {
    for (size_t later = removed + 1; later <= last; ++later) {
      kept.acknowledged[later - 1] = kept.acknowledged[later];
      kept.sentAt[later - 1] = kept.sentAt[later];
    }
    // No one sits in the last slot now: whoever sits there next starts
    // after every packet kept.
    kept.acknowledged[last] = true;
    if (!kept.inUse) continue;
    // Receivers drop a packet whose sender slot is not the seat of the player it came from, so
    // kept packets must carry the new one.
    if (localMovesDown) {
      NetworkMessageHeader header = *readNetworkMessageHeader(kept.packet);
      --header.senderSlot;
      writeNetworkMessageHeader(header, std::span<uint8_t>(kept.packet).first<kNetworkHeaderBytes>());
    }
    // The player that left may have been the last one owing an acknowledgement.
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
  // With the counter at 40, whoever sits here next starts at 41 and owes nothing for earlier
  // numbers.
  layer.sendPosition[last] = PlayerSendPosition{layer.sequenceCounter, layer.sequenceCounter + 1};
}

void resendAllOutstanding(PeerId departed) {
  ReliableMessageLayer& layer = reliableLayer();
  for (OutstandingPacketSlot& kept : layer.outstanding)
    if (kept.inUse && departed != kAllPeers && readNetworkMessageHeader(kept.packet)->destination == departed)
      writePacketDestination(kept.packet, -1);
  // Everything a player has not acknowledged goes to it again, as far as
  // its share of the window allows.
  const int32_t localSlot = networkSession().localSlot;
  for (int32_t player = 0; player < reliablePlayersInUse(); ++player) {
    PlayerSendPosition& position = layer.sendPosition[static_cast<size_t>(player)];
    // The minimum only moves back: with 10 acknowledged and 15 next, sending restarts at 11.
    if (player != localSlot) position.nextToSend = std::min(position.nextToSend, position.acknowledgedUpTo + 1);
  }
  sendWaitingPackets();
}

void handleSystemPacket(const PeerSystemMessage& message) {
  // The slot is looked up before the session handles the departure.
  if (message.kind == PeerSystemKind::destroyPlayer) removeReliablePeer(findPlayerSlot(message.player));
  handleDirectPlaySystemMessage(message);
  // Sent again to the players as the table now seats them.
  if (message.kind == PeerSystemKind::destroyPlayer) {
    resendAllOutstanding(message.player);
  } else if (message.kind == PeerSystemKind::becameHost) {
    resendAllOutstanding(kAllPeers);
  }
}

}  // namespace vostrel
