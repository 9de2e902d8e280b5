/*
 * Plays the network for a session under test, entirely in memory. What the code sends is kept in a
 * list for the test to inspect, and what it receives comes from one first-in, first-out queue.
 * Queued packets, system notices, automatic acknowledgements and packets released during a wait
 * all join the back of that queue, so they arrive in the order they were added.
 */
#include "session/support/fake_peer_transport.h"

#include <algorithm>

#include "session/network_message.h"
#include "session/network_session.h"

namespace vostrel {

PeerSendResult FakePeerTransport::send(PeerId from, PeerId to, std::span<const uint8_t> packet) {
  ++sendCalls;
  // A busy answer counts as a call but is neither recorded nor acknowledged: with busyAnswers at
  // 2, the third call is the first to reach `sent`.
  if (busyAnswers > 0) {
    --busyAnswers;
    return PeerSendResult::busy;
  }
  sent.push_back({from, to, std::vector<uint8_t>(packet.begin(), packet.end())});
  const std::optional<NetworkMessageHeader> header = readNetworkMessageHeader(packet);
  // Types -9 and -10 get no acknowledgement even when numbered, since the answer queued here is
  // itself a -9 carrying the sequence it answers.
  if (header && header->sequence >= 0 && header->type != -9 && header->type != -10) {
    for (const auto& [id, slot] : acknowledgers) queuePacket(id, sessionTestMessage(-9, slot, header->sequence));
  }
  return PeerSendResult::sent;
}

std::optional<ReceivedPeerPacket> FakePeerTransport::receive(PeerId /*local*/) {
  if (incoming.empty()) return std::nullopt;
  ReceivedPeerPacket next = incoming.front();
  incoming.pop_front();
  return next;
}

void FakePeerTransport::queuePacket(PeerId from, const std::vector<uint8_t>& bytes) {
  ReceivedPeerPacket packet;
  packet.from = from;
  // Bytes beyond the packet's fixed capacity are cut off, and length says how many are valid.
  packet.length = std::min(bytes.size(), packet.bytes.size());
  std::copy_n(bytes.begin(), packet.length, packet.bytes.begin());
  incoming.push_back(packet);
}

void FakePeerTransport::giveWayWhileWaiting() {
  ++givenWay;
  if (arrivingWhileWaiting.empty()) return;
  incoming.push_back(arrivingWhileWaiting.front());
  arrivingWhileWaiting.pop_front();
}

void FakePeerTransport::giveUpPlayer(PeerId player) {
  givenUp.push_back(player);
  // The notice carries the count without this player, 2 when the session has 3; the session's own
  // count is left for the receiver to change.
  queueSystem(PeerSystemKind::destroyPlayer, player, networkSession().playerCount - 1);
}

std::optional<int32_t> FakePeerTransport::firstSequenceOf(PeerId player) {
  const auto told = firstSequences.find(player);
  // A player mapped to nullopt is answered with nullopt, which differs from a player missing from
  // the map.
  return told != firstSequences.end() ? told->second : std::optional<int32_t>(1);
}

void FakePeerTransport::queueSystem(PeerSystemKind kind, PeerId player, int32_t playerCount) {
  ReceivedPeerPacket packet;
  packet.isSystem = true;
  packet.system.kind = kind;
  packet.system.player = player;
  packet.system.playerCount = playerCount;
  incoming.push_back(packet);
}

std::vector<uint8_t> sessionTestMessage(int16_t type, int16_t senderSlot, int32_t sequence, int32_t destination,
                                        std::vector<uint8_t> body) {
  std::vector<uint8_t> packet(kNetworkHeaderBytes);
  writeNetworkMessageHeader({type, senderSlot, sequence, destination},
                            std::span<uint8_t, kNetworkHeaderBytes>(packet.data(), kNetworkHeaderBytes));
  packet.insert(packet.end(), body.begin(), body.end());
  return packet;
}

}  // namespace vostrel
