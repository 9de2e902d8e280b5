#include "net_trial/hostile_member.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <thread>

#include "net_trial/hostile_stranger.h"
#include "net_trial/trial_run.h"
#include "session/network_message.h"
#include "session/peer/peer_secrets.h"
#include "session/peer/peer_wire.h"

namespace vostrel::net_trial {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kSeatWait = std::chrono::seconds(30);
// A game that has not answered for this long has ended.
constexpr auto kGameGone = std::chrono::seconds(2);
constexpr auto kMemberStay = std::chrono::seconds(30);
constexpr auto kHostChangeWait = std::chrono::seconds(20);
constexpr auto kJoinWait = std::chrono::seconds(5);
constexpr auto kJoinResend = std::chrono::milliseconds(100);
constexpr auto kAliveInterval = std::chrono::seconds(1);
constexpr auto kEnumerateInterval = std::chrono::milliseconds(5);
constexpr int kMostReplays = 200;
constexpr int kComputableJoins = 20;

// What the host's answer that seats the member hands it.
struct Seat {
  PeerId id = 0;
  PeerId hostId = 0;
  PeerSecret secret = 0;
};

// What the member saw of the game while it sat there.
struct MemberRun {
  int replays = 0;
  std::optional<Clock::duration> letGoAfter;
  std::optional<int16_t> slot;
  std::optional<platform::UdpAddress> otherMember;
};

std::vector<uint8_t> enumeration() {
  PeerDatagram out{};
  return writtenDatagram(out, writePeerEnumerateRequest({kTrialGame}, out));
}

// The game's answer to an enumeration; none in `wait`.
std::optional<PeerEnumerateAnswer> askGame(Stranger& asking, platform::UdpAddress at, Clock::duration wait) {
  asking.send(at, enumeration());
  const Clock::time_point end = Clock::now() + wait;
  while (Clock::now() < end) {
    while (const std::optional<HeardDatagram> heard = asking.take())
      if (const std::optional<PeerEnumerateAnswer> answer = readPeerEnumerateAnswer(heard->bytes);
          answer && heard->from == at)
        return answer;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return std::nullopt;
}

bool awaitFreeSeatBesideTwoPlayers(Stranger& member, platform::UdpAddress host) {
  const Clock::time_point end = Clock::now() + kSeatWait;
  Clock::time_point lastAnswer = Clock::now();
  while (Clock::now() < end && Clock::now() - lastAnswer < kGameGone) {
    const std::optional<PeerEnumerateAnswer> game = askGame(member, host, std::chrono::milliseconds(100));
    if (game) lastAnswer = Clock::now();
    if (game && game->currentPlayers >= 2 && game->currentPlayers < game->maximumPlayers && !game->closed)
      return true;
  }
  return false;
}

// Joins as the service would: asks, echoes the cookie, and is seated.
std::optional<Seat> joinByHand(Stranger& member, platform::UdpAddress host, const NetworkGuid& instance) {
  PeerDatagram out{};
  uint64_t cookie = 0;
  const Clock::time_point end = Clock::now() + kJoinWait;
  // Asked at once, and again each resend interval or once echoed.
  bool askNow = true;
  Clock::time_point lastAsked{};
  while (Clock::now() < end) {
    if (askNow || Clock::now() - lastAsked >= kJoinResend) {
      askNow = false;
      member.send(host, writtenDatagram(out, writePeerJoinRequest({instance, 7, true, peerNameFrom("Hostile"), cookie, 1}, out)));
      lastAsked = Clock::now();
    }
    while (const std::optional<HeardDatagram> heard = member.take()) {
      const std::optional<PeerJoinAnswer> answer = readPeerJoinAnswer(heard->bytes);
      if (!answer || heard->from != host) continue;
      if (answer->kind == PeerJoinAnswerKind::echoCookie && cookie != answer->cookie) {
        cookie = answer->cookie;
        askNow = true;
      } else if (answer->kind == PeerJoinAnswerKind::accepted && answer->secret != 0) {
        return Seat{answer->playerId, answer->hostId, answer->secret};
      } else if (answer->kind != PeerJoinAnswerKind::echoCookie) {
        return std::nullopt;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return std::nullopt;
}

// A list of the host's: where the member sits in it, and who else does.
// False when it no longer holds the member.
bool takeRoster(const PeerRoster& roster, const Seat& seat, MemberRun& run) {
  const auto begin = roster.entries.begin();
  const auto end = begin + roster.count;
  const auto own = std::find_if(begin, end, [&](const PeerRosterEntry& entry) { return entry.id == seat.id; });
  if (own == end) return false;
  run.slot = static_cast<int16_t>(own - begin);
  for (auto entry = begin; entry != end; ++entry)
    if (entry->id != seat.id && entry->id != seat.hostId) run.otherMember = entry->address;
  return true;
}

// The packet again, numbered -1 and in the member's slot, as a player could
// send it that wanted the host to run it twice.
void replayUnnumbered(Stranger& member, platform::UdpAddress host, const Seat& seat, std::span<const uint8_t> packet,
                      MemberRun& run) {
  const std::optional<NetworkMessageHeader> header = readNetworkMessageHeader(packet);
  if (!header || !run.slot || header->type < 0 || header->sequence < 0 || run.replays >= kMostReplays) return;
  std::vector<uint8_t> replay(packet.begin(), packet.end());
  NetworkMessageHeader unnumbered = *header;
  unnumbered.sequence = -1;
  unnumbered.senderSlot = *run.slot;
  writeNetworkMessageHeader(unnumbered, std::span<uint8_t, kNetworkHeaderBytes>(replay.data(), kNetworkHeaderBytes));
  PeerDatagram out{};
  member.send(host, writtenDatagram(out, writePeerData({seat.id, seat.secret}, replay, out)));
  ++run.replays;
}

MemberRun stayAsMember(Stranger& member, platform::UdpAddress host, const Seat& seat) {
  MemberRun run;
  PeerDatagram out{};
  const Clock::time_point seated = Clock::now();
  Clock::time_point lastAlive = seated - kAliveInterval;
  while (Clock::now() - seated < kMemberStay) {
    if (Clock::now() - lastAlive >= kAliveInterval) {
      member.send(host, writtenDatagram(out, writePeerSignal(PeerWireKind::alive, {seat.id, seat.secret}, out)));
      lastAlive = Clock::now();
    }
    while (const std::optional<HeardDatagram> heard = member.take()) {
      if (const std::optional<PeerRoster> roster = readPeerRoster(heard->bytes);
          roster && heard->from == host && roster->sender == seat.hostId && roster->secret == seat.secret &&
          !takeRoster(*roster, seat, run)) {
        run.letGoAfter = Clock::now() - seated;
        return run;
      }
      if (const std::optional<PeerData> data = readPeerData(heard->bytes); data && data->stamp.secret == seat.secret)
        replayUnnumbered(member, host, seat, data->packet, run);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return run;
}

// Once the host has left, the other member hosts: joins with a cookie
// anyone could compute go to it the moment it answers as host.
// The wait ends early once the first host has been gone a while and no one
// took over.
void joinAfterTheHostChanged(Stranger& member, platform::UdpAddress host, platform::UdpAddress newHost,
                             const NetworkGuid& instance, uint32_t bindIpv4, MemberAttacks& attacks) {
  Stranger joining("", bindIpv4);
  const Clock::time_point end = Clock::now() + kHostChangeWait;
  Clock::time_point hostHeard = Clock::now();
  std::optional<PeerEnumerateAnswer> hosting;
  while (!hosting && Clock::now() < end && Clock::now() - hostHeard < kGameGone) {
    hosting = askGame(joining, newHost, kEnumerateInterval);
    if (askGame(member, host, kEnumerateInterval)) hostHeard = Clock::now();
  }
  if (!hosting) return;
  attacks.hostChangeSeen = true;
  attacks.playersBefore = hosting->currentPlayers;
  const size_t enumerationBytes = joining.receivedBytes();
  for (int each = 0; each < kComputableJoins; ++each)
    joining.send(newHost, joinWithComputableCookie(instance, joining.address().value_or(platform::UdpAddress{})));
  joining.listen();
  attacks.joinsReceived = joining.receivedBytes() - enumerationBytes;
  attacks.joinsSent = static_cast<size_t>(kComputableJoins) * kPeerRequestBytes;
  const std::optional<PeerEnumerateAnswer> after = askGame(joining, newHost, std::chrono::milliseconds(500));
  attacks.playersAfter = after ? after->currentPlayers : -1;
}

}  // namespace

std::vector<uint8_t> joinWithComputableCookie(const NetworkGuid& instance, platform::UdpAddress sender) {
  PeerDatagram out{};
  return writtenDatagram(
      out, writePeerJoinRequest({instance, 3, true, peerNameFrom("Forged"), peerAddressCookie(PeerCookieKey{}, sender), 1},
                                out));
}

MemberAttacks playMemberAttacks(platform::UdpAddress host, const NetworkGuid& instance, uint32_t bindIpv4) {
  MemberAttacks attacks;
  Stranger member("", bindIpv4);
  const std::optional<Seat> seat =
      awaitFreeSeatBesideTwoPlayers(member, host) ? joinByHand(member, host, instance) : std::nullopt;
  const size_t beforeSeat = member.sentBytes();
  const size_t answeredBeforeSeat = member.receivedBytes();
  if (!seat) return attacks;
  attacks.seated = true;
  const MemberRun run = stayAsMember(member, host, *seat);
  attacks.memberSent = member.sentBytes() - beforeSeat;
  attacks.memberReceived = member.receivedBytes() - answeredBeforeSeat;
  attacks.slot = run.slot.value_or(-1);
  attacks.replays = run.replays;
  if (run.letGoAfter) attacks.letGoAfter = std::chrono::duration_cast<std::chrono::milliseconds>(*run.letGoAfter);
  if (run.otherMember) joinAfterTheHostChanged(member, host, *run.otherMember, instance, bindIpv4, attacks);
  return attacks;
}

bool reportMemberAttacks(const MemberAttacks& attacks) {
  if (!attacks.seated) {
    std::printf("member found no seat\n");
    std::fflush(stdout);
    return true;
  }
  // A member is sent the game's packets: its bytes are no stranger's.
  reportAttack("a member that keeps alive and never acknowledges", attacks.memberSent, attacks.memberReceived);
  std::printf("member seated in slot %d, unnumbered replays sent %d\n", attacks.slot, attacks.replays);
  if (attacks.letGoAfter) {
    std::printf("member let go after %lld ms\n", static_cast<long long>(attacks.letGoAfter->count()));
  } else {
    std::printf("member never let go\n");
  }
  if (!attacks.hostChangeSeen) {
    std::printf("no host change seen\n");
    std::fflush(stdout);
    return true;
  }
  const bool withinBounds = reportAttack("joins after the host changed, with a cookie anyone could compute",
                                         attacks.joinsSent, attacks.joinsReceived);
  std::printf("at the new host, players seen %d before, %d after\n", attacks.playersBefore, attacks.playersAfter);
  std::fflush(stdout);
  return withinBounds;
}

}  // namespace vostrel::net_trial
