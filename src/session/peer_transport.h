#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "session/network_message.h"

namespace vostrel {

// The service that carries the session's packets between the programs of a
// network game and tells them who joined, who left and who hosts. Each
// player of a session has an id of the service; 0 addresses every player.
using PeerId = int32_t;
inline constexpr PeerId kAllPeers = 0;
inline constexpr size_t kPeerNameBytes = 32;

enum class PeerSystemKind : int16_t {
  createPlayer,   // a player joined; `playerCount` counts it
  destroyPlayer,  // a player left or was lost
  becameHost,     // this program hosts the session from now on
};

struct PeerSystemMessage {
  PeerSystemKind kind = PeerSystemKind::createPlayer;
  PeerId player = 0;
  std::array<char, kPeerNameBytes> name{};  // the player's short name, NUL-terminated
  int32_t playerCount = 0;                  // players in the session now
};

// One thing received for the local player: a packet of a peer, or a message
// of the service itself.
struct ReceivedPeerPacket {
  PeerId from = 0;
  bool isSystem = false;
  PeerSystemMessage system{};
  std::array<uint8_t, kNetworkMessageBytes> bytes{};
  size_t length = 0;
};

enum class PeerSendResult { sent, busy, failed };

// A player not heard from for this long is destroyed; so is one that leaves
// what it is sent unacknowledged for this long.
inline constexpr uint32_t kPeerSilenceLimitMs = 10'000;

class PeerTransport {
public:
  virtual ~PeerTransport() = default;
  // Sends a packet of at most 512 bytes from the local player to one player
  // or, with kAllPeers, to every other player.
  virtual PeerSendResult send(PeerId from, PeerId to, std::span<const uint8_t> packet) = 0;
  // The next packet or service message waiting for the local player; none
  // when nothing waits.
  virtual std::optional<ReceivedPeerPacket> receive(PeerId local) = 0;
  // Packets handed to `send` that have not gone out yet.
  virtual int32_t sendQueueCount() const = 0;
  // A caller that waits for the other players gives way here between its
  // looks, so that waiting does not keep a processor busy. A transport that
  // delivers as it sends has nothing to wait for.
  virtual void giveWayWhileWaiting() {}
  // The player holds back what the local player sends: the transport
  // destroys it as if it had gone silent, and tells so as it would then. A
  // transport that keeps no players has no one to give up.
  virtual void giveUpPlayer(PeerId /*player*/) {}
  // The number of the first packet of the player's stream that this program
  // is to deliver, as the player's own request to be seated, the answer that
  // seated this program or the host's player list told it; none while not
  // told, when only the player's own sync to this program can fix it.
  virtual std::optional<int32_t> firstSequenceOf(PeerId player) = 0;
};

// The transport the session sends through; none while the program has no
// network connection, which is how every game is played.
PeerTransport* peerTransport();
void installPeerTransport(PeerTransport* transport);

// Milliseconds of a clock that wraps; the tests put their own in.
using NetworkClock = uint32_t (*)();
uint32_t networkMilliseconds();
// None puts the system's millisecond clock back.
void setNetworkClock(NetworkClock clock);

}  // namespace vostrel
