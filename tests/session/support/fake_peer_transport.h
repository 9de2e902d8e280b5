#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "session/peer_transport.h"

namespace vostrel {

struct SentPeerPacket {
  PeerId from = 0;
  PeerId to = 0;
  std::vector<uint8_t> bytes;
};

// Keeps what the program sends and hands it what the test queued, in memory.
// The players in `acknowledgers` (id and slot) acknowledge every numbered
// packet as soon as it is sent, so waits end.
class FakePeerTransport : public PeerTransport {
public:
  PeerSendResult send(PeerId from, PeerId to, std::span<const uint8_t> packet) override;
  std::optional<ReceivedPeerPacket> receive(PeerId local) override;
  int32_t sendQueueCount() const override { return queued; }
  // Each time a waiting caller gives way, the next packet of
  // `arrivingWhileWaiting` arrives.
  void giveWayWhileWaiting() override;
  // Noted, and told back as a transport tells of a player destroyed.
  void giveUpPlayer(PeerId player) override;
  // What `firstSequences` holds for the player; 1 for one it does not name.
  std::optional<int32_t> firstSequenceOf(PeerId player) override;

  void queuePacket(PeerId from, const std::vector<uint8_t>& bytes);
  void queueSystem(PeerSystemKind kind, PeerId player, int32_t playerCount);

  std::deque<ReceivedPeerPacket> incoming;
  std::vector<SentPeerPacket> sent;
  int busyAnswers = 0;  // sends answered busy before the next one goes out
  int sendCalls = 0;
  std::vector<std::pair<PeerId, int16_t>> acknowledgers;
  int32_t queued = 0;
  std::deque<ReceivedPeerPacket> arrivingWhileWaiting;
  int givenWay = 0;
  std::vector<PeerId> givenUp;
  std::map<PeerId, std::optional<int32_t>> firstSequences;
};

// A message: the 12-byte header, then the body.
std::vector<uint8_t> sessionTestMessage(int16_t type, int16_t senderSlot, int32_t sequence = -1,
                                        int32_t destination = -1, std::vector<uint8_t> body = {});

}  // namespace vostrel
