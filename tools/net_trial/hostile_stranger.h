#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/net/udp_socket.h"
#include "session/peer/peer_wire.h"

namespace vostrel::net_trial {

// The first `length` bytes of a datagram written.
std::vector<uint8_t> writtenDatagram(const PeerDatagram& datagram, size_t length);

// Prints "WHAT: sent S bytes, got R bytes, ratio X"; true when it got no
// more than it sent.
bool reportAttack(const std::string& what, size_t sent, size_t received);

// A datagram that came in, and where from.
struct HeardDatagram {
  platform::UdpAddress from{};
  std::vector<uint8_t> bytes;
};

// One attacker of the hostile trial: a socket of its own that counts the
// bytes it sends and gets back.
class Stranger {
public:
  Stranger(std::string what, uint32_t bindIpv4);

  void send(platform::UdpAddress to, std::span<const uint8_t> datagram);
  // The next datagram waiting, counted; none when none waits.
  std::optional<HeardDatagram> take();
  // Takes what comes in for half a second; `each` sees every datagram.
  void listen(const std::function<void(std::span<const uint8_t>)>& each = nullptr);
  // The attack's line, as reportAttack prints it; false also when the
  // socket could not be opened.
  bool report() const;
  std::optional<platform::UdpAddress> address() const;
  size_t sentBytes() const { return sent_; }
  size_t receivedBytes() const { return received_; }

private:
  std::string what_;
  platform::UdpSocket socket_;
  bool open_ = false;
  size_t sent_ = 0;
  size_t received_ = 0;
  std::array<uint8_t, 2048> buffer_{};
};

}  // namespace vostrel::net_trial
