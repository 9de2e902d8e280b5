// Datagrams to the peer service itself, as they come off the socket: joins,
// player lists, keep-alives, leaving and data. Each input plays against a
// host and a player seated in it over loopback. The first byte chooses who
// receives (bit 0: the player, else the host) and whether the member
// datagrams carry the session's real secret (bit 1), which no input could
// guess, so that the paths behind it are reached too; the rest is a run of
// datagrams, each after a 16-bit little-endian length, all of them from the
// other end's address.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "session/peer/peer_service.h"
#include "session/peer/peer_wire.h"

namespace {

using namespace vostrel;

const NetworkGuid kFuzzGame{0x50, 0x53};
// Where the member datagrams carry the secret: after the header and the id.
constexpr size_t kSecretOffset = kPeerWireHeaderBytes + 4;

uint32_t steppingNow = 0;
// Every look moves the clock on, so that no wait can outlast its time.
uint32_t steppingClock() { return steppingNow += 7; }

bool isMemberKind(std::span<const uint8_t> datagram) {
  const std::optional<PeerWireKind> kind = readPeerWireKind(datagram);
  return kind == PeerWireKind::roster || kind == PeerWireKind::alive || kind == PeerWireKind::leaving ||
         kind == PeerWireKind::data;
}

void withSecret(std::vector<uint8_t>& datagram, uint64_t secret) {
  if (datagram.size() < kSecretOffset + 8 || !isMemberKind(datagram)) return;
  for (size_t i = 0; i < 8; ++i) datagram[kSecretOffset + i] = static_cast<uint8_t>(secret >> (8 * i));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  setNetworkClock(steppingClock);
  const PeerServiceSettings loopback{platform::UdpAddress{platform::kLoopbackIpv4, 0}};
  PeerService host(loopback);
  PeerService player(loopback);
  player.setWaitStep([&] { host.pump(); });
  std::optional<NetworkGuid> game;
  if (host.hostSession("Fuzz", 3, kFuzzGame, 0) && host.createPlayer("Host")) {
    const std::string address = platform::udpAddressText(*host.localAddress());
    for (int ask = 0; ask < 20 && !game; ++ask) {
      player.enumerateSessions(address, kFuzzGame, [&](const PeerSessionFound& found) { game = found.instanceGuid; });
      host.pump();
    }
  }
  if (game && player.joinSession(*game) == PeerJoinResult::joined && player.createPlayer("Player")) {
    const bool toPlayer = (data[0] & 1) != 0;
    PeerService& receiver = toPlayer ? player : host;
    const platform::UdpAddress from = *(toPlayer ? host : player).localAddress();
    size_t at = 1;
    while (at + 2 <= size) {
      const size_t length = std::min<size_t>(data[at] | size_t{data[at + 1]} << 8, size - at - 2);
      std::vector<uint8_t> datagram(data + at + 2, data + at + 2 + length);
      at += 2 + length;
      if ((data[0] & 2) != 0) withSecret(datagram, receiver.sessionSecret());
      receiver.takeDatagram(datagram, from);
      while (receiver.receive(receiver.localPlayer())) {
      }
      if (receiver.playerCount() < 0 || receiver.playerCount() > kMaxPeerPlayers) __builtin_trap();
    }
    receiver.pump();
  }
  setNetworkClock(nullptr);
  return 0;
}
