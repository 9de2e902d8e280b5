#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vostrel::platform {

// An IPv4 address and port, both in host order; address 0 is every interface
// when binding.
struct UdpAddress {
  uint32_t ipv4 = 0;
  uint16_t port = 0;

  friend bool operator==(const UdpAddress&, const UdpAddress&) = default;
};

inline constexpr uint32_t kLoopbackIpv4 = 0x7F000001u;
inline constexpr uint32_t kBroadcastIpv4 = 0xFFFFFFFFu;

// "host[:port]": the host a dotted IPv4 address or a name the resolver knows;
// without a port, the given one. None for an empty host, a port outside
// 1-65535 or with other characters than digits, or a name that does not
// resolve to an IPv4 address.
std::optional<UdpAddress> parseUdpAddress(std::string_view text, uint16_t defaultPort);
// "a.b.c.d:port".
std::string udpAddressText(UdpAddress address);

enum class UdpSendResult { sent, busy, failed };

struct UdpDatagram {
  UdpAddress from;
  size_t length = 0;
};

// A non-blocking datagram socket, closed when it goes; moves, never copies.
// No call throws: failures come back as results and lastSystemError() tells
// why.
class UdpSocket {
public:
  UdpSocket() = default;
  UdpSocket(UdpSocket&& other) noexcept;
  UdpSocket& operator=(UdpSocket&& other) noexcept;
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;
  ~UdpSocket();

  bool isOpen() const { return descriptor_ >= 0; }
  // Binds a new socket to the address; port 0 takes any free port. False
  // when it cannot be made or bound, the socket then closed.
  bool open(UdpAddress bindAddress);
  void close();
  // The address the socket is bound to, its port the one the system chose.
  std::optional<UdpAddress> localAddress() const;
  // Sending to the broadcast address needs this turned on; it is off until asked.
  bool setBroadcast(bool on);
  // Busy when the system has no room for it now.
  UdpSendResult send(UdpAddress to, std::span<const uint8_t> datagram);
  // The next waiting datagram, copied into the buffer; none when nothing
  // waits. A datagram longer than the buffer is thrown away whole and the
  // next one read instead.
  std::optional<UdpDatagram> receive(std::span<uint8_t> buffer);

private:
  int descriptor_ = -1;
};

}  // namespace vostrel::platform
