#include "net_trial/hostile_stranger.h"

#include <chrono>
#include <cstdio>
#include <thread>
#include <utility>

namespace vostrel::net_trial {

namespace {

// Long enough for the host's answers to what was sent to arrive.
constexpr auto kHostileAnswerWait = std::chrono::milliseconds(500);

}  // namespace

std::vector<uint8_t> writtenDatagram(const PeerDatagram& datagram, size_t length) {
  return std::vector<uint8_t>(datagram.begin(), datagram.begin() + static_cast<ptrdiff_t>(length));
}

Stranger::Stranger(std::string what, uint32_t bindIpv4) : what_(std::move(what)) {
  open_ = socket_.open(platform::UdpAddress{bindIpv4, 0});
}

void Stranger::send(platform::UdpAddress to, std::span<const uint8_t> datagram) {
  if (open_ && socket_.send(to, datagram) == platform::UdpSendResult::sent) sent_ += datagram.size();
}

std::optional<HeardDatagram> Stranger::take() {
  const std::optional<platform::UdpDatagram> datagram = open_ ? socket_.receive(buffer_) : std::nullopt;
  if (!datagram) return std::nullopt;
  received_ += datagram->length;
  return HeardDatagram{datagram->from, std::vector<uint8_t>(buffer_.begin(), buffer_.begin() + datagram->length)};
}

void Stranger::listen(const std::function<void(std::span<const uint8_t>)>& each) {
  const auto end = std::chrono::steady_clock::now() + kHostileAnswerWait;
  while (std::chrono::steady_clock::now() < end) {
    const std::optional<HeardDatagram> heard = take();
    if (!heard) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    if (each) each(heard->bytes);
  }
}

bool reportAttack(const std::string& what, size_t sent, size_t received) {
  const double ratio = sent == 0 ? 0.0 : static_cast<double>(received) / static_cast<double>(sent);
  std::printf("%s: sent %zu bytes, got %zu bytes, ratio %.3f\n", what.c_str(), sent, received, ratio);
  std::fflush(stdout);
  return received <= sent;
}

bool Stranger::report() const { return reportAttack(what_, sent_, received_) && open_; }

std::optional<platform::UdpAddress> Stranger::address() const {
  return open_ ? socket_.localAddress() : std::nullopt;
}

}  // namespace vostrel::net_trial
