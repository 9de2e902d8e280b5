#include "road_test_support.h"

#include <cstdio>

namespace vostrel::road_tests {

std::vector<std::vector<uint8_t>> handled;
uint32_t clockNow = 0;

uint32_t testClock() { return clockNow; }

int16_t recordMessage(std::span<const uint8_t> message) {
  handled.emplace_back(message.begin(), message.end());
  return 0;
}

std::vector<uint8_t> roadMessage(int16_t type, int16_t senderSlot, int32_t sequence, int32_t destination,
                                 std::vector<uint8_t> body) {
  std::vector<uint8_t> message(kNetworkHeaderBytes);
  writeNetworkMessageHeader({.type = type, .senderSlot = senderSlot, .sequence = sequence, .destination = destination},
                            std::span<uint8_t, kNetworkHeaderBytes>(message.data(), kNetworkHeaderBytes));
  message.insert(message.end(), body.begin(), body.end());
  return message;
}

PeerSendResult RoadTransport::send(PeerId /*from*/, PeerId to, std::span<const uint8_t> packet) {
  sent.push_back({to, std::vector<uint8_t>(packet.begin(), packet.end())});
  const NetworkMessageHeader header = *readNetworkMessageHeader(packet);
  if (header.sequence >= 0 && header.type != -9 && header.type != -10) {
    for (const auto& [id, slot] : acknowledgers) {
      const std::vector<uint8_t> acknowledgement = roadMessage(-9, slot, header.sequence);
      ReceivedPeerPacket received{.from = id};
      std::copy(acknowledgement.begin(), acknowledgement.end(), received.bytes.begin());
      received.length = acknowledgement.size();
      incoming.push_back(received);
    }
  }
  return PeerSendResult::sent;
}

std::optional<ReceivedPeerPacket> RoadTransport::receive(PeerId /*local*/) {
  if (incoming.empty()) return std::nullopt;
  ReceivedPeerPacket next = incoming.front();
  incoming.pop_front();
  return next;
}

void seatPlayers(std::initializer_list<PeerId> ids, PeerId local, PeerId hostId) {
  handled.clear();
  constructNetworkSession({});
  NetworkSession& session = networkSession();
  session.offline = false;
  int32_t slot = 0;
  for (const PeerId id : ids) {
    session.players[static_cast<size_t>(slot)].playerId = id;
    std::snprintf(session.players[static_cast<size_t>(slot)].name.data(), kPeerNameBytes, "p%d", id);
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
  installPeerTransport(nullptr);
  setNetworkClock(nullptr);
  constructNetworkSession({});
}

}  // namespace vostrel::road_tests
