/*
 * Plays one short network game per case, in real child processes on loopback, while a relay drops
 * one chosen datagram, and checks that the players still end up seated, named and holding complete
 * order lists. The parent test forks the host, then the joiners one at a time, and must keep
 * pumping the relay whenever it waits, since the joiners reach the game through it. The children
 * report by printed lines such as "seated", "table ..." and "done", which the parent reads both to
 * decide when to go on and to judge the result. A file written at the end lets the children leave.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "net_trial/trial_relay.h"
#include "session/connection/connection_test_support.h"
#include "session/connection/network_connection.h"
#include "session/network_session.h"
#include "session/peer/peer_wire.h"
#include "support/files/temp_folder.h"
#include "trial_program.h"

namespace {

using vostrel::NetworkGuid;
using vostrel::PeerId;
using vostrel::net_trial::RelayedDatagram;
using vostrel::net_trial::TrialRelay;
using vostrel::net_trial_tests::Clock;
using vostrel::net_trial_tests::TrialProgram;

const NetworkGuid kLostDatagramGame{0x4C, 0x6F, 0x73, 0x74};
// Each player sends the numbers 0 to 39, so a complete list from one sender is exactly that run.
constexpr int32_t kOrdersEach = 40;
constexpr int16_t kOrderType = 201;
// Counted from the child's start and shared by all its waits. It is shorter than the parent's
// 60-second waits, so a child that gives up can still print what it holds.
constexpr auto kPlayerTimeLimit = std::chrono::seconds(30);

// What one player received: each sender's order numbers, in arrival order.
std::map<PeerId, std::vector<int32_t>> ordersReceived;

// Expects the sender's id and then the order number, four bytes each, right behind the network
// header. Messages of another type, or too short for both, are passed over. Arrival order is kept
// and repeats are not filtered, so that the later comparison can see them.
int16_t recordOrder(std::span<const uint8_t> message) {
  const std::optional<vostrel::NetworkMessageHeader> header = vostrel::readNetworkMessageHeader(message);
  if (!header || header->type != kOrderType || message.size() < vostrel::kNetworkHeaderBytes + 8) return 0;
  PeerId sender = 0;
  int32_t order = 0;
  std::memcpy(&sender, message.data() + vostrel::kNetworkHeaderBytes, 4);
  std::memcpy(&order, message.data() + vostrel::kNetworkHeaderBytes + 4, 4);
  ordersReceived[sender].push_back(order);
  return 0;
}

// Flushed line by line because the parent acts on these lines while the child is still running. A
// "seated" left in the buffer would hold up the next joiner.
void say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// Sleeps a millisecond after each poll, so a span of one millisecond usually means a single poll.
void pollFor(std::chrono::milliseconds span) {
  const Clock::time_point end = Clock::now() + span;
  while (Clock::now() < end) {
    vostrel::pollNetworkSession(recordOrder);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Goes by count alone; the contents are compared afterwards. A player nothing has come from yet
// gets an empty list from the map lookup, and its size of 0 keeps the wait going.
bool hasEveryOrderOfTheOthers() {
  const vostrel::NetworkSession& session = vostrel::networkSession();
  for (int32_t slot = 0; slot < session.playerCount; ++slot) {
    const PeerId id = session.players[static_cast<size_t>(slot)].playerId;
    if (id != session.localPlayerId && ordersReceived[id].size() < kOrdersEach) return false;
  }
  return true;
}

// One player, in a child process: hosts or joins the game at the address,
// waits until all `players` sit, sends its orders, waits for everyone
// else's, then says what its table holds and what it received of whom, and
// stays until the test releases it, when the file appears, so that no
// player leaves while another still waits for something of it.
void playTheGame(bool hosting, const std::string& address, const std::string& name, int32_t players,
                 const std::filesystem::path& released) {
  const Clock::time_point deadline = Clock::now() + kPlayerTimeLimit;
  vostrel::constructNetworkSession(kLostDatagramGame);
  vostrel::initNetworkConnection(vostrel::connection_tests::connectionTo(vostrel::kTcpIpConnection, address), false);
  vostrel::setLocalPlayerName(name);
  if (hosting) {
    if (vostrel::hostNetworkSession("Lost", 3, recordOrder) != 0) return say("cannot host");
  } else {
    std::optional<NetworkGuid> game;
    // Asks again every 5 ms until some game is listed. If several entries are listed in one round,
    // the last one is taken.
    while (!game && Clock::now() < deadline) {
      vostrel::enumerateNetworkSessions([&](const vostrel::SessionListEntry& entry) { game = entry.instanceGuid; });
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Here -1 is the result that counts as joined. Any other ends the child's part without a table
    // line, which the parent's expectations then report.
    if (!game || vostrel::joinNetworkSession(*game) != -1) return say("cannot join");
  }
  bool toldSeated = false;
  while (!(vostrel::getLocalPlayerSlot() >= 0 && vostrel::getNetworkPlayerCount() == players) &&
         Clock::now() < deadline) {
    // Said once this player has a slot, not once everyone sits: the parent starts Boris only after
    // Anna's line, so waiting for the full count first would leave both waiting for each other.
    if (!toldSeated && vostrel::getLocalPlayerSlot() >= 0) {
      say("seated");
      toldSeated = true;
    }
    pollFor(std::chrono::milliseconds(1));
  }
  // The loop ends without the line if the slot and the full player count came in the same poll, or
  // if time ran out. Saying it here keeps the parent from waiting for nothing.
  if (!toldSeated) say("seated");
  // The last order waits until every other player has it, and so all
  // before it.
  for (int32_t order = 0; order < kOrdersEach && Clock::now() < deadline; ++order) {
    const std::array<int32_t, 2> body{vostrel::getLocalPlayerId(), order};
    // A refused send is tried again with the same number, polling in between; skipping it would
    // leave a gap in the others' lists. The flag computed from the order is true for order 39
    // alone.
    while (!vostrel::sendNetworkMessage(vostrel::kAllPlayers, kOrderType, body.data(), 8, recordOrder, true,
                                        order + 1 == kOrdersEach, false) &&
           Clock::now() < deadline)
      pollFor(std::chrono::milliseconds(1));
    pollFor(std::chrono::milliseconds(1));
  }
  while (!hasEveryOrderOfTheOthers() && Clock::now() < deadline) pollFor(std::chrono::milliseconds(1));

  const vostrel::NetworkSession& session = vostrel::networkSession();
  // Names are listed by slot, so the line shows a wrong order as well as a missing name. With
  // three players the parent expects "table Host Anna Boris".
  std::string table = "table";
  for (int32_t slot = 0; slot < session.playerCount; ++slot)
    table += " " + std::string(session.players[static_cast<size_t>(slot)].name.data());
  say(table);
  // Equality with 0 to 39 rules out gaps, repeats and swaps. If Anna's order 0 were missing, the
  // line would read "from Anna 39" instead of "from Anna whole".
  std::vector<int32_t> whole(kOrdersEach);
  std::iota(whole.begin(), whole.end(), 0);
  for (int32_t slot = 0; slot < session.playerCount; ++slot) {
    const vostrel::NetworkPlayerEntry& player = session.players[static_cast<size_t>(slot)];
    if (player.playerId == session.localPlayerId) continue;
    const std::vector<int32_t>& got = ordersReceived[player.playerId];
    say("from " + std::string(player.name.data()) + " " + (got == whole ? "whole" : std::to_string(got.size())));
  }
  say("done");
  while (!std::filesystem::exists(released) && Clock::now() < deadline) pollFor(std::chrono::milliseconds(5));
  vostrel::leaveNetworkSession();
  vostrel::releaseNetworkConnection();
}

// Loses the first datagram the test names, and only that one.
struct FirstMatchLost {
  std::function<bool(const RelayedDatagram&)> matches;
  bool lost = false;

  // Returning true drops the datagram. Once one is lost the predicate is no longer asked, so a
  // repeat of the same datagram gets through.
  bool operator()(const RelayedDatagram& datagram) {
    if (lost || !matches(datagram)) return false;
    lost = true;
    return true;
  }
};

// Without a type, a numbered packet of whatever type matches; with one, the types must agree as
// well.
bool isNumbered(const RelayedDatagram& datagram, std::optional<int16_t> type = std::nullopt) {
  const std::optional<int16_t> numbered = vostrel::net_trial::numberedPacketType(datagram.bytes);
  return numbered && (!type || numbered == type);
}

bool isOfKind(const RelayedDatagram& datagram, vostrel::PeerWireKind kind) {
  return vostrel::readPeerWireKind(datagram.bytes) == kind;
}

// An accepted answer that carries the all-peers id does not count: it gives no seat to a single
// player.
bool isSeatAnswer(const RelayedDatagram& datagram) {
  const std::optional<vostrel::PeerJoinAnswer> answer = vostrel::readPeerJoinAnswer(datagram.bytes);
  return answer && answer->kind == vostrel::PeerJoinAnswerKind::accepted && answer->playerId != vostrel::kAllPeers;
}

struct LostDatagramCase {
  const char* what;
  int32_t players;
  // The relay numbers the host 0, then the joiners as it hears them.
  std::function<bool(const RelayedDatagram&)> matches;
};

// Host, Anna and, for three, Boris, who joins once Anna sits, each through
// the relay; the named datagram is lost on the way.
TEST(FirstDatagramLost, EveryListIsWholeAndEveryPlayerSeatedAndNamed) {
  vostrel::test::TempFolder folder;
  const std::vector<LostDatagramCase> cases = {
      {"the joiner's first order", 2,
       [](const RelayedDatagram& d) { return d.from == 1 && isNumbered(d, kOrderType); }},
      {"the host's first order", 2,
       [](const RelayedDatagram& d) { return d.from == 0 && d.to == 1 && isNumbered(d, kOrderType); }},
      {"the host's first packet, the table", 2,
       [](const RelayedDatagram& d) { return d.from == 0 && d.to == 1 && isNumbered(d); }},
      {"the host's seat answer", 2, [](const RelayedDatagram& d) { return d.from == 0 && isSeatAnswer(d); }},
      {"the newcomer's roster", 3,
       [](const RelayedDatagram& d) { return d.from == 0 && d.to == 2 && isOfKind(d, vostrel::PeerWireKind::roster); }},
      {"the host's first packet to the newcomer", 3,
       [](const RelayedDatagram& d) { return d.from == 0 && d.to == 2 && isNumbered(d); }},
      {"the member's first packet to the newcomer", 3,
       [](const RelayedDatagram& d) { return d.from == 1 && d.to == 2 && isNumbered(d); }},
  };
  const std::vector<std::string> names = {"Host", "Anna", "Boris"};
  for (const LostDatagramCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string hostAddress =
        vostrel::connection_tests::loopbackAddress(vostrel::connection_tests::freeLoopbackPort());
    TrialRelay relay;
    ASSERT_TRUE(relay.open(vostrel::platform::UdpAddress{vostrel::platform::kLoopbackIpv4, 0},
                           *vostrel::platform::parseUdpAddress(hostAddress, 0)));
    // The relay's rule and the test share one object. If the rule held a copy, the test's own flag
    // would stay false.
    auto lost = std::make_shared<FirstMatchLost>(FirstMatchLost{c.matches});
    relay.setLossRule([lost](const RelayedDatagram& datagram) { return (*lost)(datagram); });
    // The relay was opened on port 0, which lets the system choose, so the real address can be
    // asked for only now.
    const std::string relayAddress = vostrel::platform::udpAddressText(*relay.listenAddress());

    std::vector<TrialProgram> players(static_cast<size_t>(c.players));
    // The case's text doubles as its release file's name in a folder shared by all cases. Two
    // cases with the same text would let the later one's players leave at once.
    const std::filesystem::path released = folder.path() / c.what;
    players[0].runForked([&] { playTheGame(true, hostAddress, names[0], c.players, released); });
    // Datagrams move only while this loop pumps the relay. Reaching the limit is no failure in
    // itself; the expectations at the end catch what did not happen.
    const auto relayUntil = [&](Clock::duration limit, const std::function<bool()>& done) {
      const Clock::time_point end = Clock::now() + limit;
      while (!done() && Clock::now() < end) {
        relay.pump();
        // Players not started yet have no process to read from.
        for (TrialProgram& player : players)
          if (player.pid > 0) player.read();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    };
    // Joiners start one after another so that the relay hears Anna first and numbers her 1 and
    // Boris 2, as the cases assume.
    for (size_t joiner = 1; joiner < players.size(); ++joiner) {
      players[joiner].runForked([&] { playTheGame(false, relayAddress, names[joiner], c.players, released); });
      TrialProgram& seating = players[joiner];
      relayUntil(std::chrono::seconds(20), [&] { return seating.printed("seated") || seating.ended; });
    }
    relayUntil(std::chrono::seconds(60), [&] {
      return std::all_of(players.begin(), players.end(),
                         [](const TrialProgram& each) { return each.printed("done") || each.ended; });
    });
    // Written only after the wait for "done" is over, then pumping goes on while the players
    // leave.
    folder.writeFile(c.what, "");
    relayUntil(std::chrono::seconds(60), [&] {
      return std::all_of(players.begin(), players.end(), [](const TrialProgram& each) { return each.ended; });
    });
    for (TrialProgram& player : players) player.stop();

    // Without this check, a case whose datagram never came by would pass as an undisturbed game.
    EXPECT_TRUE(lost->lost);
    std::string table = "table";
    for (int32_t player = 0; player < c.players; ++player) table += " " + names[static_cast<size_t>(player)];
    for (int32_t player = 0; player < c.players; ++player) {
      const TrialProgram& program = players[static_cast<size_t>(player)];
      SCOPED_TRACE(names[static_cast<size_t>(player)]);
      EXPECT_TRUE(program.endedWithStatusZero());
      EXPECT_TRUE(program.printed(table)) << ::testing::PrintToString(program.lines);
      for (int32_t other = 0; other < c.players; ++other)
        if (other != player) {
          EXPECT_TRUE(program.printed("from " + names[static_cast<size_t>(other)] + " whole"));
        }
    }
  }
}

}  // namespace
