#include "net_trial/trial_relay.h"

#include <algorithm>
#include <array>
#include <utility>

#include "session/network_message.h"
#include "session/network_session.h"
#include "session/peer/peer_wire.h"

namespace vostrel::net_trial {

namespace {

// A game seats at most this many; a stranger past them is not relayed.
constexpr size_t kMostRelayedPlayers = kNetworkPlayerSlots;
// Enough for a tick's worth of a game; the rest waits for the next pump.
constexpr int kDatagramsPerPlayerAndPump = 256;

}  // namespace

bool TrialRelay::open(platform::UdpAddress listen, platform::UdpAddress host) {
  players_.clear();
  Player hosting{host, platform::UdpSocket()};
  if (!hosting.outside.open(listen)) return false;
  players_.push_back(std::move(hosting));
  return true;
}

void TrialRelay::setLossRule(LossRule rule) { loses_ = std::move(rule); }

std::optional<platform::UdpAddress> TrialRelay::listenAddress() const {
  if (players_.empty()) return std::nullopt;
  return players_[0].outside.localAddress();
}

std::optional<int> TrialRelay::playerAt(platform::UdpAddress real) {
  for (size_t index = 0; index < players_.size(); ++index)
    if (players_[index].real == real) return static_cast<int>(index);
  if (players_.size() >= kMostRelayedPlayers) return std::nullopt;
  // A joiner heard for the first time is reached at a port of its own, on
  // the interface the relay listens on.
  Player joiner{real, platform::UdpSocket()};
  const platform::UdpAddress listen = *listenAddress();
  if (!joiner.outside.open(platform::UdpAddress{listen.ipv4, 0})) return std::nullopt;
  players_.push_back(std::move(joiner));
  return static_cast<int>(players_.size() - 1);
}

void TrialRelay::forward(int from, int to, std::span<const uint8_t> bytes) {
  if (loses_ && loses_(RelayedDatagram{from, to, bytes})) {
    ++lost_;
    return;
  }
  ++forwarded_;
  players_[static_cast<size_t>(from)].outside.send(players_[static_cast<size_t>(to)].real, bytes);
}

void TrialRelay::pump() {
  std::array<uint8_t, kPeerDatagramBytes> buffer{};
  // Players heard now are pumped from the next pass on.
  const size_t players = players_.size();
  for (size_t to = 0; to < players; ++to) {
    for (int count = 0; count < kDatagramsPerPlayerAndPump; ++count) {
      const std::optional<platform::UdpDatagram> datagram = players_[to].outside.receive(buffer);
      if (!datagram) break;
      const std::optional<int> from = playerAt(datagram->from);
      if (!from || static_cast<size_t>(*from) == to) continue;
      forward(*from, static_cast<int>(to), std::span<const uint8_t>(buffer).first(datagram->length));
    }
  }
}

std::optional<int16_t> numberedPacketType(std::span<const uint8_t> datagram) {
  const std::optional<PeerData> data = readPeerData(datagram);
  if (!data) return std::nullopt;
  const std::optional<NetworkMessageHeader> header = readNetworkMessageHeader(data->packet);
  if (!header || header->sequence <= 0) return std::nullopt;
  return header->type;
}

bool ShareAndFirstLoss::operator()(const RelayedDatagram& datagram) {
  if (numberedPacketType(datagram.bytes) &&
      std::find(firstNumberedSeen_.begin(), firstNumberedSeen_.end(), datagram.from) == firstNumberedSeen_.end()) {
    firstNumberedSeen_.push_back(datagram.from);
    ++firstLost_;
    return true;
  }
  // xorshift64*: the same datagrams are lost in every run alike.
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  const uint64_t drawn = (state_ * 0x2545F4914F6CDD1Du) >> 11;
  return static_cast<double>(drawn) / static_cast<double>(uint64_t{1} << 53) * 100.0 < percent_;
}

}  // namespace vostrel::net_trial
