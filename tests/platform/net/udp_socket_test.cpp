/*
 * Checks UDP addresses as text and datagram sockets over the loopback. The address tests call
 * plain functions; the socket tests open real sockets on port 0, ask which port the system gave
 * them and send between those addresses. A datagram is read by a single call soon after it is
 * sent, so the tests rely on the loopback having queued it by the time send returns.
 */
#include "platform/net/udp_socket.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string_view>
#include <vector>

using namespace vostrel::platform;

namespace {

// Port 0 lets the system pick a free port, so tests running side by side do not collide. EXPECT is
// used because ASSERT returns without a value and does not compile here.
UdpSocket openLoopbackSocket() {
  UdpSocket socket;
  EXPECT_TRUE(socket.open(UdpAddress{kLoopbackIpv4, 0}));
  return socket;
}

UdpAddress boundAddress(const UdpSocket& socket) {
  const std::optional<UdpAddress> address = socket.localAddress();
  EXPECT_TRUE(address.has_value());
  return address.value_or(UdpAddress{});
}

}  // namespace

TEST(UdpAddressText, ParsesHostAndPort) {
  struct Case {
    std::string_view text;
    std::optional<UdpAddress> expected;
  };
  const Case cases[] = {
      {"127.0.0.1:5000", UdpAddress{0x7F000001u, 5000}},
      {"127.0.0.1", UdpAddress{0x7F000001u, 28800}},
      {"192.168.1.100", UdpAddress{0xC0A80164u, 28800}},
      {"10.1.2.3:65535", UdpAddress{0x0A010203u, 65535}},
      {"localhost:7", UdpAddress{0x7F000001u, 7}},
      {"", std::nullopt},
      {":5000", std::nullopt},
      {"127.0.0.1:", std::nullopt},
      {"127.0.0.1:0", std::nullopt},
      {"127.0.0.1:65536", std::nullopt},
      {"127.0.0.1:12x", std::nullopt},
      {"127.0.0.1:-1", std::nullopt},
      {"127.0.0.1:+5", std::nullopt},
      {"127.0.0.1:99999999999", std::nullopt},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(parseUdpAddress(each.text, 28800), each.expected) << each.text;
  }
}

TEST(UdpAddressText, WritesDottedAddressAndPort) {
  EXPECT_EQ(udpAddressText(UdpAddress{0xC0A80164u, 28800}), "192.168.1.100:28800");
  EXPECT_EQ(udpAddressText(UdpAddress{0, 1}), "0.0.0.0:1");
}

TEST(UdpSocket, PortZeroTakesAFreePortOnTheLoopback) {
  UdpSocket socket = openLoopbackSocket();
  const UdpAddress address = boundAddress(socket);
  EXPECT_EQ(address.ipv4, 0x7F000001u);
  EXPECT_NE(address.port, 0);
  // The port is taken now: a second socket cannot bind it.
  UdpSocket second;
  EXPECT_FALSE(second.open(address));
  EXPECT_FALSE(second.isOpen());
}

TEST(UdpSocket, DatagramsArriveWithTheSendersAddress) {
  UdpSocket first = openLoopbackSocket();
  UdpSocket second = openLoopbackSocket();
  const std::array<uint8_t, 3> hello{1, 2, 3};
  EXPECT_EQ(first.send(boundAddress(second), hello), UdpSendResult::sent);
  // One byte goes back against three going out, so a socket reading its own datagram would show in
  // the length.
  EXPECT_EQ(second.send(boundAddress(first), std::span<const uint8_t>(hello).first(1)), UdpSendResult::sent);

  std::array<uint8_t, 16> buffer{};
  const std::optional<UdpDatagram> atSecond = second.receive(buffer);
  ASSERT_TRUE(atSecond.has_value());
  EXPECT_EQ(atSecond->from, boundAddress(first));
  EXPECT_EQ(std::vector<uint8_t>(buffer.begin(), buffer.begin() + atSecond->length), std::vector<uint8_t>({1, 2, 3}));
  const std::optional<UdpDatagram> atFirst = first.receive(buffer);
  ASSERT_TRUE(atFirst.has_value());
  EXPECT_EQ(atFirst->length, 1u);
  EXPECT_EQ(atFirst->from, boundAddress(second));
}

TEST(UdpSocket, ReceivingWithNothingWaitingReturnsAtOnce) {
  UdpSocket socket = openLoopbackSocket();
  std::array<uint8_t, 16> buffer{};
  // An empty queue gives no datagram instead of blocking, and a closed socket below answers the
  // same way.
  EXPECT_FALSE(socket.receive(buffer).has_value());
  UdpSocket closed;
  EXPECT_FALSE(closed.receive(buffer).has_value());
}

TEST(UdpSocket, ADatagramLongerThanTheBufferIsSkippedWhole) {
  UdpSocket sender = openLoopbackSocket();
  UdpSocket receiver = openLoopbackSocket();
  const std::array<uint8_t, 9> tooLong{};
  const std::array<uint8_t, 4> fits{7, 7, 7, 7};
  ASSERT_EQ(sender.send(boundAddress(receiver), tooLong), UdpSendResult::sent);
  ASSERT_EQ(sender.send(boundAddress(receiver), fits), UdpSendResult::sent);
  std::array<uint8_t, 8> buffer{};
  // The nine-byte datagram is one over this buffer, so this single call must pass it by and return
  // the four-byte one behind it.
  const std::optional<UdpDatagram> datagram = receiver.receive(buffer);
  ASSERT_TRUE(datagram.has_value());
  EXPECT_EQ(datagram->length, 4u);
  EXPECT_EQ(buffer[0], 7);
  EXPECT_FALSE(receiver.receive(buffer).has_value());
}

TEST(UdpSocket, MovingHandsTheSocketOverAndClosingEndsIt) {
  UdpSocket first = openLoopbackSocket();
  // Taken before the move, as the moved-from socket is closed afterwards.
  const UdpAddress address = boundAddress(first);
  UdpSocket moved = std::move(first);
  EXPECT_FALSE(first.isOpen());
  EXPECT_EQ(boundAddress(moved), address);
  moved.close();
  EXPECT_FALSE(moved.isOpen());
  // Closed, its port is free again.
  UdpSocket again;
  EXPECT_TRUE(again.open(address));
  const std::array<uint8_t, 1> one{1};
  // Fails although another socket is now bound at that address: the sender itself is closed.
  EXPECT_EQ(moved.send(address, one), UdpSendResult::failed);
}

TEST(UdpSocket, BroadcastCanBeTurnedOnAndOff) {
  UdpSocket socket = openLoopbackSocket();
  EXPECT_TRUE(socket.setBroadcast(true));
  EXPECT_TRUE(socket.setBroadcast(false));
  UdpSocket closed;
  EXPECT_FALSE(closed.setBroadcast(true));
}
