#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/net/udp_socket.h"
#include "session/network_session.h"

namespace vostrel::net_trial {

// A join naming `instance` with the cookie an all-zero key gives the
// sender's address: a host with a key of its own asks for its cookie.
std::vector<uint8_t> joinWithComputableCookie(const NetworkGuid& instance, platform::UdpAddress sender);

// What became of the hostile member and of its join after the host changed.
struct MemberAttacks {
  bool seated = false;
  int slot = -1;
  int replays = 0;
  size_t memberSent = 0;
  size_t memberReceived = 0;
  std::optional<std::chrono::milliseconds> letGoAfter;
  bool hostChangeSeen = false;
  size_t joinsSent = 0;
  size_t joinsReceived = 0;
  int playersBefore = -1;
  int playersAfter = -1;
};

// Waits (while the game answers, at most 30 s) until two players sit in the
// game hosted at `host` and a seat is free, then joins it as a member made by
// hand from the service's datagrams: it keeps itself alive and never
// acknowledges, and sends the host each numbered packet it gets again,
// numbered -1 and in its own slot, from its own, a member's, address. It
// stays until the host's list no longer holds it (at most 30 s). Then,
// should the host leave and the other member host (within 20 s, and within
// 2 s of the host's going), it sends that one joins with a cookie anyone
// could compute. Prints nothing: it may run beside the strangers.
MemberAttacks playMemberAttacks(platform::UdpAddress host, const NetworkGuid& instance, uint32_t bindIpv4);

// Prints the member's lines; true when the joins after the host changed got
// no more bytes than they sent.
bool reportMemberAttacks(const MemberAttacks& attacks);

}  // namespace vostrel::net_trial
