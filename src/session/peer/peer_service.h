#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/net/udp_socket.h"
#include "session/network_session.h"
#include "session/peer_transport.h"

namespace vostrel {

// The port a host listens on when the network address names none, and the
// port enumeration and joining ask at.
inline constexpr uint16_t kDefaultPeerPort = 28800;
inline constexpr int kMaxPeerPlayers = kNetworkPlayerSlots;
// Every peer tells the others it is alive this often; the host sends its
// player list instead.
inline constexpr uint32_t kPeerAliveIntervalMs = 1'000;

struct PeerServiceSettings {
  // The interface to bind: ipv4 0 is every interface, kLoopbackIpv4 keeps
  // the program on this machine.
  platform::UdpAddress bindAddress{};
  // Enumeration at an empty address asks the whole LAN; off unless set.
  bool lanBroadcast = false;
};

// A session an enumeration found, as the host answered.
struct PeerSessionFound {
  std::array<char, kPeerNameBytes> name{};  // NUL-terminated
  NetworkGuid instanceGuid{};
  int16_t currentPlayers = 0;
  int16_t maximumPlayers = 0;
  platform::UdpAddress hostAddress{};
};

enum class PeerJoinResult { joined, noSuchSession, noNewPlayers, timedOut, failed };

// The program's peer-to-peer session service over UDP, the transport the
// network session installs. One program hosts: it hands out the player ids,
// holds the player list every peer follows and answers enumeration and
// joining; every peer sends its packets straight to the others. A peer not
// heard from for 10 s is destroyed; when the host goes, the player with the
// smallest id (compared unsigned) hosts on every peer.
//
// Nothing runs in the background: the socket is read, and the keep-alive
// kept, by `pump`, which `receive` runs first. Calls that wait for the host
// (joining, creating a player) pump in a loop, running the wait step between
// passes, for at most 5 s of the network clock. Every datagram is read as
// hostile: a stranger is answered only when it enumerates or joins, never at
// more length than it asked with, and anything else from it is dropped. A
// join seats no one until the joiner has echoed the cookie the host sent to
// its address; the answer that seats a player hands it the session's random
// secret, which every member's datagram must carry. A member the host drops
// for silence is sent the player list without it when heard from again, at
// most once a second, and a join from its address and port is refused as a
// full game refuses, for the rest of the session. The service's state lives
// in fixed arrays that no datagram can grow.
class PeerService final : public PeerTransport {
public:
  explicit PeerService(PeerServiceSettings settings = {});
  ~PeerService() override;
  PeerService(const PeerService&) = delete;
  PeerService& operator=(const PeerService&) = delete;

  // Opens a session of the application for at most `maximumPlayers` (1-8)
  // and listens for enumeration and joining on `port` (0: any free port,
  // which `localAddress` then tells). The host's own player comes from
  // `createPlayer` next. False when the socket cannot be bound or the
  // arguments are out of range; a session already open is left first.
  bool hostSession(std::string_view name, int maximumPlayers, const NetworkGuid& applicationGuid, uint16_t port);

  // Asks the host at "host[:port]" (kDefaultPeerPort when it names none),
  // or with an empty address and LAN broadcast on, every host of the LAN,
  // for its sessions of the application, then hands each session whose
  // answer has come in so far and that still takes players to `found`.
  // Answers arrive while the service is pumped, so the caller asks again to
  // see them. False when the address cannot be read or nothing can be sent.
  bool enumerateSessions(std::string_view address, const NetworkGuid& applicationGuid,
                         const std::function<void(const PeerSessionFound&)>& found);

  // Joins a session the last enumerations found, waiting for the host's
  // answer. Joined, the local player comes from `createPlayer` next.
  PeerJoinResult joinSession(const NetworkGuid& instanceGuid);

  // The local player of the session hosted or joined, with its short name
  // (cut at 31 characters); its id is never kAllPeers. None when no session
  // is open, the host refuses (closed, full) or does not answer.
  std::optional<PeerId> createPlayer(std::string_view name);

  // Tells the other peers the local player leaves and ends the session.
  void leaveSession();

  // A host takes no more players: joining then answers noNewPlayers and
  // enumeration no longer lists the session. Until the next session.
  void closeToNewPlayers();

  // Reads every waiting datagram, keeps the keep-alive and destroys the
  // peers silent too long.
  void pump();
  // What `pump` does with each datagram it reads, as if it came from
  // `from`: the way in for a test or fuzzer that plays another address.
  void takeDatagram(std::span<const uint8_t> datagram, platform::UdpAddress from);

  // What each pass of a waiting call runs; by default it sleeps 1 ms. A
  // test with both ends in one program pumps the other end here.
  void setWaitStep(std::function<void()> step);

  // Where the local player's numbered packets stand: the number its next
  // one will carry. A joiner names it in its request to be seated, and a
  // host in each answer that seats a player, so that both start each
  // other's stream there. Without a source, streams start at 1.
  void setSequenceSource(std::function<int32_t()> nextLocalSequence);

  bool isHost() const;
  bool inSession() const;
  PeerId localPlayer() const;
  // The player hosting the session joined or hosted; kAllPeers outside one.
  PeerId hostPlayer() const;
  int playerCount() const;
  // What every member's datagram carries in the session hosted or joined; 0
  // outside one. Only this program's members learn it from the service.
  uint64_t sessionSecret() const;
  std::optional<platform::UdpAddress> localAddress() const;

  PeerSendResult send(PeerId from, PeerId to, std::span<const uint8_t> packet) override;
  std::optional<ReceivedPeerPacket> receive(PeerId local) override;
  // Datagrams go to the system as they are sent: nothing waits here.
  int32_t sendQueueCount() const override;
  // One pass of a waiting call.
  void giveWayWhileWaiting() override;
  // On the host, destroys the player as a silent one: the player list that
  // goes out next no longer holds it, which ends its session. Any other
  // player gives up no one.
  void giveUpPlayer(PeerId player) override;
  // A joiner's own first number reaches the host in its request and every
  // member through the host's list; the host's reaches a joiner in the
  // answer that seats it. A member seated before this program is not told
  // here: where its stream starts for this program is its own to say.
  std::optional<int32_t> firstSequenceOf(PeerId player) override;

  struct State;

private:
  std::unique_ptr<State> state_;
};

}  // namespace vostrel
