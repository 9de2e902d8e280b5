/*
 * Runs two ends of the reliable message layer against each other over a simulated bad link and
 * checks that 2000 numbered orders cross in each direction exactly once and in order. Both ends
 * share one process, so each turn first swaps that end's session and layer into the globals, then
 * sends and pumps. Packets wait in the link's queues until their tick is due; the test loop moves
 * the tick and the fake clock on after both ends have run. The exchange runs twice, the second
 * time with a forced early loss.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include "session/support/fake_peer_transport.h"
#include "session/reliable/reliable_layer.h"
#include "session/reliable/reliable_layer_state.h"

namespace vostrel {
namespace {

constexpr PeerId kLinkEndIds[] = {11, 22};
constexpr int32_t kOrdersEachWay = 2000;

int endOfPlayer(PeerId id) { return id == kLinkEndIds[0] ? 0 : 1; }

// A link between two ends that drops a fifth of the packets, duplicates some
// and holds others back so that they overtake each other. With
// `loseFirstNumbered`, the first numbered packet each end sends is lost
// too. Both ends' streams start at 1, as seating them would have told.
class LossyLink : public PeerTransport {
public:
  PeerSendResult send(PeerId from, PeerId /*to*/, std::span<const uint8_t> packet) override {
    const int end = endOfPlayer(from);
    // Queues are indexed by the receiving end: a packet from player 11 (end 0) goes into
    // inFlight[1], which player 22 reads.
    std::deque<InFlight>& toward = inFlight[1 - end];
    const std::vector<uint8_t> bytes(packet.begin(), packet.end());
    const bool numbered = readNetworkMessageHeader(packet)->sequence > 0;
    // Tested before the random drop, so this loss happens once per end whatever the dice say. It
    // reports `sent`, as the random drop does, so the sender can't learn of the loss from the
    // result.
    if (numbered && loseFirstNumbered && !firstLost[end]) {
      firstLost[end] = true;
      ++dropped;
      return PeerSendResult::sent;
    }
    if (chance(20)) {
      ++dropped;
      return PeerSendResult::sent;
    }
    const int copies = chance(10) ? 2 : 1;
    duplicated += copies - 1;
    // Each copy draws its own delay of 0 to 3 ticks, so two copies can arrive rounds apart.
    for (int copy = 0; copy < copies; ++copy)
      toward.push_back({tick + std::uniform_int_distribution<int64_t>(0, 3)(random), from, bytes});
    return PeerSendResult::sent;
  }

  std::optional<ReceivedPeerPacket> receive(PeerId local) override {
    std::deque<InFlight>& toward = inFlight[endOfPlayer(local)];
    // Takes the first queued packet that is due. One that is not yet due is passed over but keeps
    // its place for a later call.
    for (auto next = toward.begin(); next != toward.end(); ++next) {
      if (next->dueTick > tick) {
        overtaken = true;
        continue;
      }
      ReceivedPeerPacket packet;
      packet.from = next->from;
      packet.length = next->bytes.size();
      std::copy(next->bytes.begin(), next->bytes.end(), packet.bytes.begin());
      toward.erase(next);
      return packet;
    }
    return std::nullopt;
  }

  int32_t sendQueueCount() const override { return 0; }
  std::optional<int32_t> firstSequenceOf(PeerId /*player*/) override { return 1; }

  bool loseFirstNumbered = false;
  int64_t tick = 0;
  int dropped = 0;
  int duplicated = 0;
  bool overtaken = false;

private:
  struct InFlight {
    int64_t dueTick;
    PeerId from;
    std::vector<uint8_t> bytes;
  };

  bool chance(int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; }

  std::array<std::deque<InFlight>, 2> inFlight;
  std::array<bool, 2> firstLost{};
  // The seed is fixed, so assigning a fresh LossyLink restarts the same series of draws for each
  // pass.
  std::mt19937 random{20261217};
};

// One program of the two: its session and layer wait here while the other
// end runs.
struct LinkEnd {
  NetworkSession session;
  std::unique_ptr<ReliableMessageLayer> layer = std::make_unique<ReliableMessageLayer>();
  std::vector<int32_t> received;
  int32_t sent = 0;
};

// The handler takes no context argument, so activate() points this at the running end's list.
std::vector<int32_t>* lossyLinkReceived = nullptr;
uint32_t lossyLinkNow = 0;

int16_t recordLinkOrder(std::span<const uint8_t> message) {
  int32_t order = 0;
  std::memcpy(&order, message.data() + kNetworkHeaderBytes, sizeof order);
  lossyLinkReceived->push_back(order);
  return 1;
}

uint32_t lossyLinkClock() { return lossyLinkNow; }

class LossyLinkTest : public ::testing::Test {
protected:
  void SetUp() override {
    installPeerTransport(&link);
    setNetworkClock(lossyLinkClock);
    for (int end = 0; end < 2; ++end) {
      // Making a session resets the selected layer: the process's own here.
      selectReliableLayer(nullptr);
      constructNetworkSession({});
      NetworkSession& session = networkSession();
      session.offline = false;
      session.playerCount = 2;
      session.players[0].playerId = kLinkEndIds[0];
      session.players[1].playerId = kLinkEndIds[1];
      session.localSlot = end;
      session.localPlayerId = kLinkEndIds[end];
      ends[end].session = session;
      selectReliableLayer(ends[end].layer.get());
      setReliableHandler(recordLinkOrder);
    }
    // The loop above leaves end 1's session in the global. Were this 0, the first activate(0)
    // would save end 1's session over end 0's.
    active = 1;
  }

  void TearDown() override {
    selectReliableLayer(nullptr);
    installPeerTransport(nullptr);
    setNetworkClock(nullptr);
    constructNetworkSession({});
  }

  void activate(int end) {
    ends[active].session = networkSession();
    networkSession() = ends[end].session;
    selectReliableLayer(ends[end].layer.get());
    lossyLinkReceived = &ends[end].received;
    active = end;
  }

  static int32_t keptPackets() {
    int32_t kept = 0;
    for (const OutstandingPacketSlot& slot : reliableLayer().outstanding) kept += slot.inUse ? 1 : 0;
    return kept;
  }

  // Sends a few orders, while the store has room for them, then takes what
  // arrived.
  void runEnd(int end) {
    activate(end);
    LinkEnd& self = ends[end];
    // The store is checked again before each order, so sending stops while a slot is still free.
    // At six orders a turn, 2000 orders take at least 334 turns.
    for (int order = 0; order < 6 && self.sent < kOrdersEachWay && keptPackets() < kOutstandingPackets - 1; ++order) {
      std::vector<uint8_t> body(4);
      std::memcpy(body.data(), &self.sent, sizeof self.sent);
      sendReliablePacket(sessionTestMessage(201, 0, 0, 0, body), false, kAllPeers);
      ++self.sent;
    }
    pumpReliableLayer();
  }

  bool finished() const {
    return ends[0].received.size() >= kOrdersEachWay && ends[1].received.size() >= kOrdersEachWay;
  }

  LossyLink link;
  std::array<LinkEnd, 2> ends;
  int active = 0;
};

TEST_F(LossyLinkTest, EveryOrderArrivesOnceAndInOrderBothWays) {
  for (const bool loseFirst : {false, true}) {
    SCOPED_TRACE(loseFirst);
    // This destroys the layers an earlier SetUp selected, so nothing may use the selected layer
    // until the SetUp below has replaced it.
    ends = {};
    link = LossyLink{};
    link.loseFirstNumbered = loseFirst;
    SetUp();
    // The cap turns a stalled exchange into a failed comparison instead of an endless loop. End 1
    // runs second, so it can take an undelayed packet from end 0 in the same round, while its own
    // packets wait for the next one.
    for (int round = 0; round < 50000 && !finished(); ++round) {
      runEnd(0);
      runEnd(1);
      ++link.tick;
      lossyLinkNow += 400;
    }
    std::vector<int32_t> expected(kOrdersEachWay);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(ends[0].received, expected);
    EXPECT_EQ(ends[1].received, expected);
    EXPECT_GT(link.dropped, 0);
    EXPECT_GT(link.duplicated, 0);
    EXPECT_TRUE(link.overtaken);
  }
}

}  // namespace
}  // namespace vostrel
