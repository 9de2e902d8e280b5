#pragma once

// What the hostile tests share: a stranger's socket that counts the bytes
// both ways, and a network game this program hosts on the loopback, whose
// polls count the times the host's service is asked to give way.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/net/udp_socket.h"
#include "session/connection/connection_test_support.h"
#include "session/connection/network_connection.h"
#include "session/network_session.h"
#include "session/peer/peer_service.h"
#include "session/peer/peer_wire.h"

namespace vostrel::hostile_tests {

inline const NetworkGuid kHostileTestGame{0x40, 0x57, 0x11};

inline int16_t ignoreHostileTestMessage(std::span<const uint8_t> /*message*/) { return 0; }

inline PeerServiceSettings loopbackPeerSettings() { return PeerServiceSettings{{platform::kLoopbackIpv4, 0}}; }

inline std::vector<uint8_t> firstBytes(const PeerDatagram& datagram, size_t length) {
  return std::vector<uint8_t>(datagram.begin(), datagram.begin() + static_cast<ptrdiff_t>(length));
}

// A program on this machine that sends whatever it is given and counts the
// bytes both ways.
class Stranger {
public:
  Stranger() { EXPECT_TRUE(socket_.open(platform::UdpAddress{platform::kLoopbackIpv4, 0})); }

  void send(platform::UdpAddress to, std::span<const uint8_t> datagram) {
    if (socket_.send(to, datagram) == platform::UdpSendResult::sent) sentBytes += datagram.size();
  }
  // Reads every answer waiting; the last one stays in `lastAnswer`.
  void takeAnswers() {
    while (const std::optional<platform::UdpDatagram> answer = socket_.receive(buffer_)) {
      receivedBytes += answer->length;
      ++answers;
      lastAnswer.assign(buffer_.begin(), buffer_.begin() + static_cast<ptrdiff_t>(answer->length));
    }
  }
  platform::UdpAddress address() const { return socket_.localAddress().value(); }

  size_t sentBytes = 0;
  size_t receivedBytes = 0;
  int answers = 0;
  std::vector<uint8_t> lastAnswer;

private:
  platform::UdpSocket socket_;
  std::array<uint8_t, 2048> buffer_{};
};

// Finds the game hosted at `host` and joins it as a player named `name`,
// running `pollHost` while it waits. The game joined; none when the player
// was not seated.
inline std::optional<NetworkGuid> joinPeerGame(PeerService& player, platform::UdpAddress host,
                                               const std::string& name, const std::function<void()>& pollHost) {
  player.setWaitStep(pollHost);
  std::optional<NetworkGuid> game;
  const auto found = [&](const PeerSessionFound& each) { game = each.instanceGuid; };
  for (int ask = 0; ask < 100 && !game; ++ask) {
    player.enumerateSessions(platform::udpAddressText(host), kHostileTestGame, found);
    pollHost();
  }
  if (!game || player.joinSession(*game) != PeerJoinResult::joined || !player.createPlayer(name)) return std::nullopt;
  return game;
}

// The network session hosts a game on this machine for up to
// `maximumPlayers`, its messages going to `handler`.
class HostedGameTest : public ::testing::Test {
protected:
  void hostGame(int maximumPlayers, NetworkMessageHandler handler) {
    handler_ = handler;
    constructNetworkSession(kHostileTestGame);
    initNetworkConnection(connection_tests::connectionTo(
                              3, connection_tests::loopbackAddress(connection_tests::freeLoopbackPort())),
                          false);
    setLocalPlayerName("Host");
    ASSERT_EQ(hostNetworkSession("Ridge", maximumPlayers, handler), 0);
    host = connectionPeerService();
    ASSERT_NE(host, nullptr);
    host->setWaitStep([this] { ++hostGaveWay; });
    hostAddress = host->localAddress().value();
  }
  void TearDown() override {
    releaseNetworkConnection();
    constructNetworkSession(kHostileTestGame);
  }

  void pollHost() { pollNetworkSession(handler_); }

  // A player of another program that joins the game, the host polled while
  // it waits. It never acknowledges what the host's session sends it: only
  // the service runs there.
  std::unique_ptr<PeerService> joinAsPlayer(const std::string& name) {
    auto player = std::make_unique<PeerService>(loopbackPeerSettings());
    EXPECT_TRUE(joinPeerGame(*player, hostAddress, name, [this] { pollHost(); }).has_value());
    return player;
  }

  PeerService* host = nullptr;
  platform::UdpAddress hostAddress{};
  int hostGaveWay = 0;

private:
  NetworkMessageHandler handler_ = ignoreHostileTestMessage;
};

}  // namespace vostrel::hostile_tests
