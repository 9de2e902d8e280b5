#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "session/peer_transport.h"

namespace vostrel {

struct SentPeerPacket {
  PeerId from = 0;
  PeerId to = 0;
  std::vector<uint8_t> bytes;
};

// Keeps what the program sends and hands it what the test queued, in memory.
class FakePeerTransport : public PeerTransport {
public:
  PeerSendResult send(PeerId from, PeerId to, std::span<const uint8_t> packet) override;
  std::optional<ReceivedPeerPacket> receive(PeerId local) override;
  int32_t sendQueueCount() const override { return 0; }
  // Each time a waiting caller gives way, the next packet of
  // `arrivingWhileWaiting` arrives.
  void giveWayWhileWaiting() override;

  void queuePacket(PeerId from, const std::vector<uint8_t>& bytes);
  void queueSystem(PeerSystemKind kind, PeerId player, int32_t playerCount);

  std::deque<ReceivedPeerPacket> incoming;
  std::vector<SentPeerPacket> sent;
  int busyAnswers = 0;  // sends answered busy before the next one goes out
  int sendCalls = 0;
  std::deque<ReceivedPeerPacket> arrivingWhileWaiting;
  int givenWay = 0;
};

// A message: the 12-byte header, then the body.
std::vector<uint8_t> reliableTestPacket(int16_t type, int16_t senderSlot, int32_t sequence, int32_t destination,
                                        std::vector<uint8_t> body = {});

}  // namespace vostrel
