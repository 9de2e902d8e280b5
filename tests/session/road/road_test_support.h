#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "session/network_session.h"

namespace vostrel::road_tests {

struct SentPacket {
  PeerId to = 0;
  std::vector<uint8_t> bytes;
};

// Keeps what the session sends and hands it what the test queued. The
// players in `acknowledgers` (id and slot) acknowledge every numbered packet
// as soon as it is sent, so waits end.
class RoadTransport : public PeerTransport {
public:
  PeerSendResult send(PeerId from, PeerId to, std::span<const uint8_t> packet) override;
  std::optional<ReceivedPeerPacket> receive(PeerId local) override;
  int32_t sendQueueCount() const override { return queued; }

  std::deque<ReceivedPeerPacket> incoming;
  std::vector<SentPacket> sent;
  std::vector<std::pair<PeerId, int16_t>> acknowledgers;
  int32_t queued = 0;
};

// A message: the 12-byte header, then the body.
std::vector<uint8_t> roadMessage(int16_t type, int16_t senderSlot, int32_t sequence = -1, int32_t destination = -1,
                                 std::vector<uint8_t> body = {});

// A freshly built session whose table holds these players in this order;
// `local` and `hostId` pick whose copy it is and who hosts. Online unless
// told otherwise.
void seatPlayers(std::initializer_list<PeerId> ids, PeerId local, PeerId hostId);

// Every message handed to `recordMessage`, in order.
extern std::vector<std::vector<uint8_t>> handled;
int16_t recordMessage(std::span<const uint8_t> message);

// The clock the session reads, set by the tests.
extern uint32_t clockNow;
uint32_t testClock();

// Installs a transport and the test clock for each test and takes both away
// after it, so the offline tests around it see neither.
class OnlineRoadTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  RoadTransport transport;
};

}  // namespace vostrel::road_tests
