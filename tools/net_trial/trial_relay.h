#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/net/udp_socket.h"

namespace vostrel::net_trial {

// A datagram passing the relay, between two of the players it stands for:
// 0 is the host, the others are numbered in the order they were first heard.
struct RelayedDatagram {
  int from = 0;
  int to = 0;
  std::span<const uint8_t> bytes;
};

// Stands between the players of a game on this machine, so that every
// datagram between two of them passes through it and may be lost on the
// way. Each player is reached at an address of the relay's own: the host's
// is the one the relay listens at, where joiners look for the game; a
// joiner's is a port opened when it is first heard, from which the others'
// datagrams reach it and at which they reach the others. So each player
// sees the others at the relay's addresses, and the host's player list
// names those.
class TrialRelay {
public:
  // Decides, for each datagram, whether it is lost.
  using LossRule = std::function<bool(const RelayedDatagram&)>;

  // Listens at `listen` for the host at `host`. False when the port cannot
  // be bound.
  bool open(platform::UdpAddress listen, platform::UdpAddress host);
  void setLossRule(LossRule rule);
  std::optional<platform::UdpAddress> listenAddress() const;
  // Forwards, or loses, every datagram waiting.
  void pump();

  int64_t forwarded() const { return forwarded_; }
  int64_t lost() const { return lost_; }
  // How many players the relay stands for, the host among them.
  int players() const { return static_cast<int>(players_.size()); }

private:
  struct Player {
    platform::UdpAddress real{};
    platform::UdpSocket outside;
  };

  std::optional<int> playerAt(platform::UdpAddress real);
  void forward(int from, int to, std::span<const uint8_t> bytes);

  std::vector<Player> players_;
  LossRule loses_;
  int64_t forwarded_ = 0;
  int64_t lost_ = 0;
};

// Whether the datagram is a member's carrying a numbered packet of the
// session: its type when it does.
std::optional<int16_t> numberedPacketType(std::span<const uint8_t> datagram);

// Loses the given share of datagrams, drawn from a fixed seed, and the
// first numbered packet each player sends.
class ShareAndFirstLoss {
public:
  explicit ShareAndFirstLoss(double percent) : percent_(percent) {}
  bool operator()(const RelayedDatagram& datagram);

  int64_t firstLost() const { return firstLost_; }

private:
  double percent_;
  std::vector<int> firstNumberedSeen_;
  uint64_t state_ = 0x9E3779B97F4A7C15u;
  int64_t firstLost_ = 0;
};

}  // namespace vostrel::net_trial
