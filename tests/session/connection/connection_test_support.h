#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "platform/net/udp_socket.h"
#include "session/connection/network_connection.h"

namespace vostrel::connection_tests {

inline NetworkConnection connectionTo(int32_t kind, const std::string& address) {
  NetworkConnection connection;
  connection.kind = kind;
  connection.addressLength = static_cast<int32_t>(address.size());
  std::copy(address.begin(), address.end(), connection.address.begin());
  return connection;
}

// A port no one listens on: the system picks a free one, which is let go.
inline uint16_t freeLoopbackPort() {
  platform::UdpSocket probe;
  EXPECT_TRUE(probe.open(platform::UdpAddress{platform::kLoopbackIpv4, 0}));
  return probe.localAddress().value_or(platform::UdpAddress{}).port;
}

inline std::string loopbackAddress(uint16_t port) { return "127.0.0.1:" + std::to_string(port); }

}  // namespace vostrel::connection_tests
