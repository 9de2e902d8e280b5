#include "net_trial/hostile_run.h"

#include <algorithm>
#include <cstdio>
#include <future>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "net_trial/hostile_member.h"
#include "net_trial/hostile_stranger.h"
#include "net_trial/trial_run.h"
#include "platform/net/udp_socket.h"
#include "session/peer/peer_service.h"
#include "session/peer/peer_wire.h"

namespace vostrel::net_trial {

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int kRandomDatagrams = 1'000;
constexpr int kUnechoedJoins = 100;
constexpr int kFloodDatagrams = 10'000;
// The ids a session hands out first: the host's, then its players'.
constexpr PeerId kFirstPlayerIds[] = {1, 2, 3};

Bytes joinWithoutCookie(const NetworkGuid& instance) {
  PeerDatagram out{};
  return writtenDatagram(out, writePeerJoinRequest({instance, 1, true, peerNameFrom("Stranger"), 0, 1}, out));
}

// Every kind of datagram whole, one byte short, one byte long and its header
// alone.
std::vector<Bytes> everyKindCutAndStretched(const NetworkGuid& instance) {
  PeerDatagram out{};
  const Bytes order{0xC9, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2};
  std::vector<Bytes> whole = {
      writtenDatagram(out, writePeerEnumerateRequest({kTrialGame}, out)),
      writtenDatagram(out, writePeerEnumerateAnswer({instance, 1, 2, false, peerNameFrom("Fake")}, out)),
      joinWithoutCookie(instance),
      writtenDatagram(out, writePeerJoinAnswer({1, PeerJoinAnswerKind::accepted, 9, 1, 1, 0}, out)),
  };
  for (const PeerId id : kFirstPlayerIds) {
    PeerRoster roster;
    roster.sender = id;
    roster.instanceGuid = instance;
    roster.count = 1;
    roster.entries[0] = PeerRosterEntry{id, {}, peerNameFrom("Fake")};
    whole.push_back(writtenDatagram(out, writePeerRoster(roster, out)));
    whole.push_back(writtenDatagram(out, writePeerSignal(PeerWireKind::alive, {id, 0}, out)));
    whole.push_back(writtenDatagram(out, writePeerSignal(PeerWireKind::leaving, {id, 0}, out)));
    whole.push_back(writtenDatagram(out, writePeerData({id, 0}, order, out)));
  }
  std::vector<Bytes> all;
  for (const Bytes& each : whole) {
    all.push_back(each);
    all.emplace_back(each.begin(), each.end() - 1);
    Bytes longer = each;
    longer.push_back(0);
    all.push_back(longer);
    all.emplace_back(each.begin(), each.begin() + kPeerWireHeaderBytes);
  }
  return all;
}

Bytes randomBytes(std::mt19937& random) {
  Bytes bytes(std::uniform_int_distribution<size_t>(0, 600)(random));
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
  return bytes;
}

}  // namespace

int runHostile(const TrialCommandLine& line) {
  const std::optional<platform::UdpAddress> host = platform::parseUdpAddress(line.address, kDefaultPeerPort);
  if (!host) return kTrialFailed;
  const uint32_t bindIpv4 = (host->ipv4 >> 24) == (platform::kLoopbackIpv4 >> 24) ? platform::kLoopbackIpv4 : 0;
  bool withinBounds = true;
  int playersSeen = 0;
  NetworkGuid instance{};
  PeerDatagram out{};

  // An enumeration is a stranger's right: its answer names the game.
  Stranger asking("enumerating", bindIpv4);
  asking.send(*host, writtenDatagram(out, writePeerEnumerateRequest({kTrialGame}, out)));
  asking.listen([&](std::span<const uint8_t> answer) {
    if (const std::optional<PeerEnumerateAnswer> found = readPeerEnumerateAnswer(answer)) {
      instance = found->instanceGuid;
      playersSeen = std::max<int>(playersSeen, found->currentPlayers);
    }
  });
  withinBounds = asking.report() && withinBounds;

  // The member waits for its seat and sits in the game while the strangers
  // go on; its lines come last.
  std::future<MemberAttacks> member =
      std::async(std::launch::async, [&] { return playMemberAttacks(*host, instance, bindIpv4); });

  std::mt19937 random(74);
  Stranger noise("random bytes", bindIpv4);
  for (int each = 0; each < kRandomDatagrams; ++each) noise.send(*host, randomBytes(random));
  noise.listen();
  withinBounds = noise.report() && withinBounds;

  Stranger mangling("every kind cut short and stretched", bindIpv4);
  for (const Bytes& each : everyKindCutAndStretched(instance)) mangling.send(*host, each);
  mangling.listen();
  withinBounds = mangling.report() && withinBounds;

  Stranger joining("joins never echoed", bindIpv4);
  for (int each = 0; each < kUnechoedJoins; ++each) joining.send(*host, joinWithoutCookie(instance));
  joining.listen();
  withinBounds = joining.report() && withinBounds;

  // A host whose cookie key anyone knew would seat these.
  Stranger computing("joins with a cookie anyone could compute", bindIpv4);
  for (int each = 0; each < kUnechoedJoins; ++each)
    computing.send(*host, joinWithComputableCookie(instance, computing.address().value_or(platform::UdpAddress{})));
  computing.listen();
  withinBounds = computing.report() && withinBounds;

  Stranger flooding("a flood of 10,000", bindIpv4);
  const std::vector<Bytes> kinds = everyKindCutAndStretched(instance);
  for (int each = 0; each < kFloodDatagrams; ++each)
    flooding.send(*host, each % 2 == 0 ? kinds[static_cast<size_t>(each / 2) % kinds.size()] : randomBytes(random));
  flooding.listen();
  withinBounds = flooding.report() && withinBounds;

  // Asked last, the host tells how many it has seated.
  asking.send(*host, writtenDatagram(out, writePeerEnumerateRequest({kTrialGame}, out)));
  asking.listen([&](std::span<const uint8_t> answer) {
    if (const std::optional<PeerEnumerateAnswer> found = readPeerEnumerateAnswer(answer))
      playersSeen = std::max<int>(playersSeen, found->currentPlayers);
  });
  std::printf("players seen %d\n", playersSeen);
  std::fflush(stdout);
  withinBounds = reportMemberAttacks(member.get()) && withinBounds;
  return withinBounds ? kTrialSucceeded : kTrialFailed;
}

}  // namespace vostrel::net_trial
