#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "session/network_session.h"
#include "session/support/fake_peer_transport.h"

namespace vostrel::road_tests {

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

  FakePeerTransport transport;
};

}  // namespace vostrel::road_tests
