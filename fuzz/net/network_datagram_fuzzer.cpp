// A datagram from another player of a network game, received by the session
// and taken through the reliable layer into the session's dispatch: batches,
// system messages and orders alike. The first byte chooses whether this
// program hosts and whether the other player's stream is told to start at 1
// or left for its own sync to fix; the rest is the datagram. The other players acknowledge
// every numbered packet at once, so a wait for them ends.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <optional>
#include <span>

#include "session/network_session.h"
#include "session/reliable/reliable_layer.h"

namespace {

using namespace vostrel;

constexpr PeerId kLocalId = 7;
constexpr PeerId kOtherId = 9;
constexpr size_t kWaitingLimit = 64;

ReceivedPeerPacket packetFrom(PeerId from, std::span<const uint8_t> bytes) {
  ReceivedPeerPacket packet;
  packet.from = from;
  packet.length = std::min(bytes.size(), packet.bytes.size());
  std::memcpy(packet.bytes.data(), bytes.data(), packet.length);
  return packet;
}

class AcknowledgingTransport : public PeerTransport {
public:
  PeerSendResult send(PeerId /*from*/, PeerId /*to*/, std::span<const uint8_t> packet) override {
    const std::optional<NetworkMessageHeader> header = readNetworkMessageHeader(packet);
    if (!header || header->sequence < 0 || header->type == kAcknowledgementType || header->type == kResendRequestType ||
        waiting.size() >= kWaitingLimit) {
      return PeerSendResult::sent;
    }
    // Every other player the table holds now answers, newcomers included.
    const NetworkSession& session = networkSession();
    for (int32_t slot = 0; slot < session.playerCount && slot < kNetworkPlayerSlots; ++slot) {
      const PeerId id = session.players[static_cast<size_t>(slot)].playerId;
      if (id == session.localPlayerId) continue;
      std::array<uint8_t, kNetworkHeaderBytes> acknowledgement{};
      writeNetworkMessageHeader(
          {.type = kAcknowledgementType, .senderSlot = static_cast<int16_t>(slot), .sequence = header->sequence},
          acknowledgement);
      waiting.push_back(packetFrom(id, acknowledgement));
    }
    return PeerSendResult::sent;
  }
  std::optional<ReceivedPeerPacket> receive(PeerId /*local*/) override {
    if (waiting.empty()) return std::nullopt;
    ReceivedPeerPacket packet = waiting.front();
    waiting.pop_front();
    return packet;
  }
  int32_t sendQueueCount() const override { return 0; }
  std::optional<int32_t> firstSequenceOf(PeerId /*player*/) override { return firstSequence; }

  std::deque<ReceivedPeerPacket> waiting;
  std::optional<int32_t> firstSequence;
};

int16_t ignoreMessage(std::span<const uint8_t> /*message*/) { return 0; }

uint32_t fixedClock() { return 5000; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  AcknowledgingTransport transport;
  installPeerTransport(&transport);
  setNetworkClock(fixedClock);
  constructNetworkSession({});
  NetworkSession& session = networkSession();
  session.offline = false;
  const bool hosting = (data[0] & 1) != 0;
  if ((data[0] & 2) != 0) transport.firstSequence = 1;
  session.players[0].playerId = hosting ? kLocalId : kOtherId;
  session.players[1].playerId = hosting ? kOtherId : kLocalId;
  session.playerCount = 2;
  session.localPlayerId = kLocalId;
  session.localSlot = hosting ? 0 : 1;
  session.host = hosting;
  session.hostPlayerId = session.players[0].playerId;

  transport.waiting.push_back(packetFrom(kOtherId, std::span<const uint8_t>(data + 1, size - 1)));
  pollNetworkSession(ignoreMessage);
  if (session.playerCount < 0 || session.playerCount > kNetworkPlayerSlots) __builtin_trap();

  installPeerTransport(nullptr);
  setNetworkClock(nullptr);
  resetReliableLayer();
  return 0;
}
