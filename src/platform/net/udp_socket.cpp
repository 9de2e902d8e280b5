/*
 * Carries IPv4 datagrams over one non-blocking system socket and turns addresses between text,
 * host-order numbers and the system's structures. Text is split into host and port, and the host
 * is resolved only when it is not already numeric. The socket object owns one descriptor, with -1
 * for closed; opening fills it, moving hands it on, and closing or destruction gives it back.
 * Addresses are swapped to network order just before a system call and back just after, so callers
 * see host order only.
 */
#include "platform/net/udp_socket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/system_error.h"

namespace vostrel::platform {

namespace {

sockaddr_in socketAddressOf(UdpAddress address) {
  sockaddr_in result{};
  result.sin_family = AF_INET;
  result.sin_addr.s_addr = htonl(address.ipv4);
  result.sin_port = htons(address.port);
  return result;
}

UdpAddress udpAddressOf(const sockaddr_in& address) {
  return UdpAddress{ntohl(address.sin_addr.s_addr), ntohs(address.sin_port)};
}

// The whole text must be digits: "6112" gives 6112, while "61x" stops early, "70000" is above
// 65535, and "99999999999" overflows the parse; the last three give none.
std::optional<uint16_t> parseUdpPort(std::string_view text) {
  unsigned value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || stop != end || text.front() == '+') return std::nullopt;
  if (value == 0 || value > 65535) return std::nullopt;
  return static_cast<uint16_t>(value);
}

std::optional<uint32_t> resolveIpv4(const std::string& host) {
  in_addr numeric{};
  // A dotted address is answered here, without asking the resolver, whose lookup can block.
  if (inet_pton(AF_INET, host.c_str(), &numeric) == 1) return ntohl(numeric.s_addr);
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) return std::nullopt;
  // Only the first address found is used. It is copied out before the list that holds it is freed.
  const uint32_t result = ntohl(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr);
  freeaddrinfo(found);
  return result;
}

}  // namespace

std::optional<UdpAddress> parseUdpAddress(std::string_view text, uint16_t defaultPort) {
  std::string_view host = text;
  uint16_t port = defaultPort;
  if (const size_t colon = text.rfind(':'); colon != std::string_view::npos) {
    const std::optional<uint16_t> parsed = parseUdpPort(text.substr(colon + 1));
    if (!parsed) return std::nullopt;
    host = text.substr(0, colon);
    port = *parsed;
  }
  // The resolver takes a C string, so a NUL inside would make it look up a shorter name than the
  // one given.
  if (host.empty() || host.find('\0') != std::string_view::npos) return std::nullopt;
  const std::optional<uint32_t> ipv4 = resolveIpv4(std::string(host));
  if (!ipv4) return std::nullopt;
  return UdpAddress{*ipv4, port};
}

std::string udpAddressText(UdpAddress address) {
  return std::to_string(address.ipv4 >> 24) + "." + std::to_string((address.ipv4 >> 16) & 0xFF) + "." +
         std::to_string((address.ipv4 >> 8) & 0xFF) + "." + std::to_string(address.ipv4 & 0xFF) + ":" +
         std::to_string(address.port);
}

// The source is left at -1, so its destructor does not close the descriptor that now belongs here.
UdpSocket::UdpSocket(UdpSocket&& other) noexcept : descriptor_(other.descriptor_) { other.descriptor_ = -1; }

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
  // Without this test, moving a socket onto itself would close its own descriptor.
  if (this != &other) {
    close();
    descriptor_ = other.descriptor_;
    other.descriptor_ = -1;
  }
  return *this;
}

UdpSocket::~UdpSocket() { close(); }

bool UdpSocket::open(UdpAddress bindAddress) {
  // A socket already open is given up first, so its descriptor does not leak, even if the new one
  // then fails.
  close();
  descriptor_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (descriptor_ < 0) {
    setLastSystemError(errno);
    return false;
  }
  const sockaddr_in address = socketAddressOf(bindAddress);
  if (::bind(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    // The error is kept before closing, which may change errno.
    setLastSystemError(errno);
    close();
    return false;
  }
  return true;
}

void UdpSocket::close() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
}

std::optional<UdpAddress> UdpSocket::localAddress() const {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  if (::getsockname(descriptor_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    setLastSystemError(errno);
    return std::nullopt;
  }
  return udpAddressOf(address);
}

bool UdpSocket::setBroadcast(bool on) {
  const int value = on ? 1 : 0;
  if (::setsockopt(descriptor_, SOL_SOCKET, SO_BROADCAST, &value, sizeof value) != 0) {
    setLastSystemError(errno);
    return false;
  }
  return true;
}

UdpSendResult UdpSocket::send(UdpAddress to, std::span<const uint8_t> datagram) {
  const sockaddr_in address = socketAddressOf(to);
  const ssize_t sent = ::sendto(descriptor_, datagram.data(), datagram.size(), MSG_NOSIGNAL,
                                reinterpret_cast<const sockaddr*>(&address), sizeof address);
  if (sent == static_cast<ssize_t>(datagram.size())) return UdpSendResult::sent;
  // A short count is no system error, so 0 is recorded for it.
  setLastSystemError(sent < 0 ? errno : 0);
  if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == ENOBUFS)) return UdpSendResult::busy;
  return UdpSendResult::failed;
}

std::optional<UdpDatagram> UdpSocket::receive(std::span<uint8_t> buffer) {
  while (descriptor_ >= 0) {
    sockaddr_in address{};
    socklen_t addressLength = sizeof address;
    // MSG_TRUNC makes the call tell the datagram's whole length, so one too
    // long for the buffer is seen and skipped instead of read cut short.
    const ssize_t length = ::recvfrom(descriptor_, buffer.data(), buffer.size(), MSG_TRUNC,
                                      reinterpret_cast<sockaddr*>(&address), &addressLength);
    if (length < 0) {
      if (errno == EINTR) continue;
      // An empty queue is the normal end of reading and leaves the last error as it was.
      if (errno != EAGAIN && errno != EWOULDBLOCK) setLastSystemError(errno);
      return std::nullopt;
    }
    if (static_cast<size_t>(length) > buffer.size()) continue;
    // A datagram of no bytes is still a datagram: it comes back with length 0, unlike none.
    return UdpDatagram{udpAddressOf(address), static_cast<size_t>(length)};
  }
  return std::nullopt;
}

}  // namespace vostrel::platform
