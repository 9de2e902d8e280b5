/*
 * Gives the road tests a ready table, a recording handler and a clock they move by hand.
 * seatPlayers writes the players straight into the shared session, so no join messages are run or
 * sent.
 */
#include "road_test_support.h"

#include <cstdio>

namespace vostrel::road_tests {

std::vector<std::vector<uint8_t>> handled;
uint32_t clockNow = 0;

uint32_t testClock() { return clockNow; }

int16_t recordMessage(std::span<const uint8_t> message) {
  // The bytes are copied because a span does not own them.
  handled.emplace_back(message.begin(), message.end());
  return 0;
}

void seatPlayers(std::initializer_list<PeerId> ids, PeerId local, PeerId hostId) {
  handled.clear();
  // Construction comes first, as it would undo the fields set below.
  constructNetworkSession({});
  NetworkSession& session = networkSession();
  session.offline = false;
  int32_t slot = 0;
  for (const PeerId id : ids) {
    session.players[static_cast<size_t>(slot)].playerId = id;
    std::snprintf(session.players[static_cast<size_t>(slot)].name.data(), kPeerNameBytes, "p%d", id);
    // If `local` is not among the ids, the slot keeps its constructed value.
    if (id == local) session.localSlot = slot;
    if (id == hostId) session.hostSlot = slot;
    ++slot;
  }
  session.playerCount = slot;
  session.localPlayerId = local;
  session.hostPlayerId = hostId;
  session.host = local == hostId;
}

void OnlineRoadTest::SetUp() {
  clockNow = 1000;
  setNetworkClock(testClock);
  installPeerTransport(&transport);
}

void OnlineRoadTest::TearDown() {
  // The transport is a member of the fixture and dies with it, so the pointer must be withdrawn
  // first.
  installPeerTransport(nullptr);
  setNetworkClock(nullptr);
  constructNetworkSession({});
}

}  // namespace vostrel::road_tests
