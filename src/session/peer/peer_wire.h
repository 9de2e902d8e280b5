#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/net/udp_socket.h"
#include "session/network_session.h"
#include "session/peer_transport.h"

namespace vostrel {

// The peer service's datagrams. Each starts with 'V', 'P', the version and
// the kind; numbers are little-endian. Requests a stranger may send are
// padded to kPeerRequestBytes so that no answer is longer than its request.
// What members send each other (player lists, keep-alives, leaving, data)
// carries the sender's id and the session's secret, which a player learns
// only in the answer that seats it.
inline constexpr uint8_t kPeerWireVersion = 3;
inline constexpr size_t kPeerWireHeaderBytes = 4;
inline constexpr size_t kPeerRequestBytes = 72;
inline constexpr size_t kPeerMemberStampBytes = 4 + 8;
inline constexpr size_t kPeerDatagramBytes = kPeerWireHeaderBytes + kPeerMemberStampBytes + kNetworkMessageBytes;

enum class PeerWireKind : uint8_t {
  enumerate = 1,
  enumerateAnswer = 2,
  join = 3,
  joinAnswer = 4,
  roster = 5,
  alive = 6,
  leaving = 7,
  data = 8,
};

using PeerName = std::array<char, kPeerNameBytes>;
using PeerSecret = uint64_t;
using PeerDatagram = std::array<uint8_t, kPeerDatagramBytes>;

struct PeerEnumerateRequest {
  NetworkGuid applicationGuid{};
};

struct PeerEnumerateAnswer {
  NetworkGuid instanceGuid{};
  uint8_t currentPlayers = 0;
  uint8_t maximumPlayers = 0;
  bool closed = false;  // closed to new players
  PeerName sessionName{};
};

// Opening a session (`createPlayer` false) asks whether the host would take
// a player; creating the player then asks for its id, and names the number
// of the joiner's first packet, where every other player starts its stream.
// The host takes a request only with the cookie it sent to the request's
// address echoed.
struct PeerJoinRequest {
  NetworkGuid instanceGuid{};
  uint32_t nonce = 0;
  bool createPlayer = false;
  PeerName playerName{};
  uint64_t cookie = 0;
  int32_t firstSequence = 0;  // 1 or more when creating a player
};

enum class PeerJoinAnswerKind : uint8_t { accepted = 0, noSuchSession = 1, noNewPlayers = 2, echoCookie = 3 };

// An accepted creation carries the session's secret and the number of the
// host's first packet the new player is to deliver; echoCookie carries the
// cookie to ask again with.
struct PeerJoinAnswer {
  uint32_t nonce = 0;
  PeerJoinAnswerKind kind = PeerJoinAnswerKind::accepted;
  PeerId playerId = 0;
  PeerId hostId = 0;
  PeerSecret secret = 0;
  uint64_t cookie = 0;
  int32_t firstSequence = 0;  // 1 or more in an accepted creation
};

// A member's first number is where the players seated before it start its
// stream; 0 when the host was not told it.
struct PeerRosterEntry {
  PeerId id = 0;
  platform::UdpAddress address{};
  PeerName name{};
  int32_t firstSequence = 0;
};

// The host's player list, which every peer follows, and what a peer needs
// of the session to host it after the host.
struct PeerRoster {
  PeerId sender = 0;
  PeerSecret secret = 0;
  NetworkGuid instanceGuid{};
  uint8_t maximumPlayers = 0;
  bool closed = false;
  PeerName sessionName{};
  uint8_t count = 0;
  std::array<PeerRosterEntry, kNetworkPlayerSlots> entries{};
};

// The kind of a datagram whose header is the service's; none otherwise.
std::optional<PeerWireKind> readPeerWireKind(std::span<const uint8_t> datagram);

// Each writer returns the datagram's length.
size_t writePeerEnumerateRequest(const PeerEnumerateRequest& request, PeerDatagram& out);
size_t writePeerEnumerateAnswer(const PeerEnumerateAnswer& answer, PeerDatagram& out);
size_t writePeerJoinRequest(const PeerJoinRequest& request, PeerDatagram& out);
size_t writePeerJoinAnswer(const PeerJoinAnswer& answer, PeerDatagram& out);
size_t writePeerRoster(const PeerRoster& roster, PeerDatagram& out);
// Who a member's datagram comes from, by its own word.
struct PeerMemberStamp {
  PeerId sender = 0;
  PeerSecret secret = 0;
};

// Alive and leaving carry only the stamp.
size_t writePeerSignal(PeerWireKind kind, PeerMemberStamp stamp, PeerDatagram& out);
// A packet of at most kNetworkMessageBytes.
size_t writePeerData(PeerMemberStamp stamp, std::span<const uint8_t> packet, PeerDatagram& out);

// Each reader takes a whole datagram of its kind and gives none for a wrong
// kind or length, a count above 8, an id of 0 or a first number below 1
// where one is needed (negative anywhere); names end at the first NUL and at
// 31 characters.
std::optional<PeerEnumerateRequest> readPeerEnumerateRequest(std::span<const uint8_t> datagram);
std::optional<PeerEnumerateAnswer> readPeerEnumerateAnswer(std::span<const uint8_t> datagram);
std::optional<PeerJoinRequest> readPeerJoinRequest(std::span<const uint8_t> datagram);
std::optional<PeerJoinAnswer> readPeerJoinAnswer(std::span<const uint8_t> datagram);
std::optional<PeerRoster> readPeerRoster(std::span<const uint8_t> datagram);
std::optional<PeerMemberStamp> readPeerSignal(PeerWireKind kind, std::span<const uint8_t> datagram);
struct PeerData {
  PeerMemberStamp stamp;
  std::span<const uint8_t> packet;
};
std::optional<PeerData> readPeerData(std::span<const uint8_t> datagram);

// A name from text: at most 31 characters, cut at a NUL, the rest zeros.
PeerName peerNameFrom(std::string_view text);

}  // namespace vostrel
