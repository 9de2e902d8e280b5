#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <ctime>
#include <random>

#include "session/network_message.h"
#include "session/network_session.h"
#include "session/peer/peer_service.h"
#include "session/peer/peer_wire.h"
#include "session/peer_transport.h"
#include "session/reliable/reliable_layer.h"

using namespace vostrel;

namespace {

constexpr double kTickSeconds = 0.025;
constexpr PeerId kLocalId = 10;
constexpr PeerId kSenderId = 20;
constexpr int16_t kSenderSlot = 1;
constexpr int32_t kHeldPackets = 256;

// Hands the layer the packets queued in memory and drops what it sends, so
// that only the layer's own work is timed.
class QueuedPeerTransport final : public PeerTransport {
public:
  PeerSendResult send(PeerId, PeerId, std::span<const uint8_t>) override { return PeerSendResult::sent; }
  std::optional<ReceivedPeerPacket> receive(PeerId) override {
    if (next_ == queued_.size()) return std::nullopt;
    return queued_[next_++];
  }
  int32_t sendQueueCount() const override { return 0; }
  // The sender's stream starts at 1, as seating it would have told.
  std::optional<int32_t> firstSequenceOf(PeerId) override { return 1; }

  void queueOrder(int32_t sequence) {
    ReceivedPeerPacket& packet = queued_.emplace_back();
    packet.from = kSenderId;
    writeNetworkMessageHeader({.type = 201, .senderSlot = kSenderSlot, .sequence = sequence, .destination = -1},
                              std::span(packet.bytes).first<kNetworkHeaderBytes>());
    packet.length = kNetworkHeaderBytes + 14;
  }
  void clear() {
    queued_.clear();
    next_ = 0;
  }

private:
  std::vector<ReceivedPeerPacket> queued_;
  size_t next_ = 0;
};

int32_t delivered = 0;
int16_t countDelivery(std::span<const uint8_t>) {
  ++delivered;
  return 0;
}

void joinTwoPlayerSession() {
  constructNetworkSession({});
  NetworkSession& session = networkSession();
  session.offline = false;
  session.playerCount = 2;
  session.players[0].playerId = kLocalId;
  session.players[1].playerId = kSenderId;
  session.localSlot = 0;
  session.localPlayerId = kLocalId;
}

// One sender's packets 2 to 257 wait in the reorder slots, all of them, for
// the missing 1; its arrival delivers them in one pump. tick_share is that
// pump's time over the 25 ms tick (goal: 0.01 or less). Filling the slots
// takes far longer than the pump timed, so the iterations are counted out
// rather than left to run until the timed pumps add up.
void BM_ReliablePumpDeliversHeldPackets(benchmark::State& state) {
  QueuedPeerTransport transport;
  installPeerTransport(&transport);
  joinTwoPlayerSession();
  double seconds = 0;
  for (auto _ : state) {
    resetReliableLayer();
    setReliableHandler(countDelivery);
    transport.clear();
    for (int32_t sequence = 2; sequence < 2 + kHeldPackets; ++sequence) transport.queueOrder(sequence);
    pumpReliableLayer();
    delivered = 0;
    transport.queueOrder(1);

    const auto start = std::chrono::steady_clock::now();
    pumpReliableLayer();
    const double pump = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(pump);
    seconds += pump;
    if (delivered != kHeldPackets + 1) {
      state.SkipWithError("the held packets were not all delivered");
      break;
    }
  }
  installPeerTransport(nullptr);
  resetReliableLayer();
  constructNetworkSession({});
  if (state.iterations() > 0)
    state.counters["tick_share"] = seconds / static_cast<double>(state.iterations()) / kTickSeconds;
}
BENCHMARK(BM_ReliablePumpDeliversHeldPackets)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);


constexpr int kFloodDatagrams = 10'000;
const NetworkGuid kFloodGame{0xF1, 0x00, 0xD0};

double threadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Strangers' datagrams as a flood brings them: joins that never echo the
// cookie, forged players' keep-alives and orders, and random bytes, each
// from an address of its own.
std::vector<std::vector<uint8_t>> floodDatagrams() {
  std::mt19937 random(10'000);
  PeerDatagram out{};
  const auto written = [&](size_t length) {
    return std::vector<uint8_t>(out.begin(), out.begin() + static_cast<ptrdiff_t>(length));
  };
  const std::vector<uint8_t> order(14, 0xC9);
  std::vector<std::vector<uint8_t>> flood;
  for (int each = 0; each < kFloodDatagrams; ++each) {
    switch (each % 4) {
      case 0: flood.push_back(written(writePeerJoinRequest({{}, 1, true, peerNameFrom("Eve"), 0}, out))); break;
      case 1: flood.push_back(written(writePeerSignal(PeerWireKind::alive, {1, 0}, out))); break;
      case 2: flood.push_back(written(writePeerData({1, 0}, order, out))); break;
      default: {
        std::vector<uint8_t> bytes(std::uniform_int_distribution<size_t>(0, 600)(random));
        for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
        flood.push_back(bytes);
      }
    }
  }
  return flood;
}

// A host over loopback takes 10,000 strangers' datagrams as its pumps read
// them. tick_share_per_1000 is the host's processor time for 1,000 of them
// over the 25 ms tick: what a flood costs the tick that reads it.
void BM_HostTakesAStrangersFlood(benchmark::State& state) {
  PeerService host(PeerServiceSettings{platform::UdpAddress{platform::kLoopbackIpv4, 0}});
  if (!host.hostSession("Flood", 2, kFloodGame, 0) || !host.createPlayer("Host")) {
    state.SkipWithError("no session could be hosted on the loopback");
    return;
  }
  const std::vector<std::vector<uint8_t>> flood = floodDatagrams();
  double seconds = 0;
  for (auto _ : state) {
    const double start = threadCpuSeconds();
    for (size_t each = 0; each < flood.size(); ++each) {
      // Strangers on this machine, at ports no one listens on.
      const platform::UdpAddress from{platform::kLoopbackIpv4, static_cast<uint16_t>(40'000 + each % 20'000)};
      host.takeDatagram(flood[each], from);
    }
    host.pump();
    const double taken = threadCpuSeconds() - start;
    state.SetIterationTime(taken);
    seconds += taken;
  }
  if (host.playerCount() != 1) state.SkipWithError("the flood seated a stranger");
  if (state.iterations() > 0)
    state.counters["tick_share_per_1000"] =
        seconds / static_cast<double>(state.iterations()) / (kFloodDatagrams / 1000.0) / kTickSeconds;
}
BENCHMARK(BM_HostTakesAStrangersFlood)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
