/*
 * Reads the relay's arguments and then drives a TrialRelay in a polling loop, with a loss rule
 * that also notes which players announced they are leaving. Every datagram the relay forwards or
 * loses passes through that rule first, so the rule feeds the loop's test for the end of the game.
 * The run ends a moment after that point, or at the time limit, and prints its totals.
 */
#include "net_trial/relay_run.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <thread>

#include "net_trial/trial_relay.h"
#include "net_trial/trial_run.h"
#include "session/peer/peer_service.h"
#include "session/peer/peer_wire.h"

namespace vostrel::net_trial {

namespace {

using Clock = std::chrono::steady_clock;

// As long as a trial may take, and a little more.
constexpr auto kRelayTimeLimit = std::chrono::seconds(150);
// Once the game is over the relay forwards a moment more, for the last
// word of the player that stays.
constexpr auto kRelayAfterTheGame = std::chrono::seconds(1);
constexpr auto kRelayPause = std::chrono::milliseconds(1);

// The whole text must be the number, so "5%" is refused. The range test is written as a negation
// because from_chars also reads "nan", which fails both comparisons and so is refused too.
std::optional<double> percentText(const std::string& text) {
  double percent = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), percent);
  if (error != std::errc{} || end != text.data() + text.size() || !(percent >= 0.0 && percent <= 100.0))
    return std::nullopt;
  return percent;
}

}  // namespace

std::optional<RelayCommandLine> parseRelayCommandLine(const std::vector<std::string>& arguments) {
  if (arguments.size() != 2 && arguments.size() != 4) return std::nullopt;
  RelayCommandLine line{arguments[0], arguments[1]};
  if (!platform::parseUdpAddress(line.listen, kDefaultPeerPort) || !platform::parseUdpAddress(line.host, kDefaultPeerPort))
    return std::nullopt;
  if (arguments.size() == 4) {
    const std::optional<double> percent = arguments[2] == "--lose" ? percentText(arguments[3]) : std::nullopt;
    if (!percent) return std::nullopt;
    line.losePercent = *percent;
  }
  return line;
}

int runRelay(const RelayCommandLine& line) {
  TrialRelay relay;
  // Both addresses are dereferenced unchecked: parseRelayCommandLine has already read the same
  // texts with the same default port.
  if (!relay.open(*platform::parseUdpAddress(line.listen, kDefaultPeerPort),
                  *platform::parseUdpAddress(line.host, kDefaultPeerPort))) {
    std::fprintf(stderr, "vostrel-net-trial: cannot listen at %s\n", line.listen.c_str());
    return kTrialFailed;
  }
  ShareAndFirstLoss loss(line.losePercent);
  std::vector<int> left;
  // The rule holds loss and left by reference, so the counts read after the loop are those the
  // relay changed.
  relay.setLossRule([&](const RelayedDatagram& datagram) {
    // A player's leaving counts whether or not it is lost.
    if (readPeerWireKind(datagram.bytes) == PeerWireKind::leaving &&
        std::find(left.begin(), left.end(), datagram.from) == left.end())
      left.push_back(datagram.from);
    return loss(datagram);
  });
  std::printf("relaying at %s for the host at %s\n", line.listen.c_str(), line.host.c_str());
  std::fflush(stdout);

  const Clock::time_point deadline = Clock::now() + kRelayTimeLimit;
  std::optional<Clock::time_point> over;
  while (Clock::now() < deadline && !(over && Clock::now() >= *over)) {
    relay.pump();
    // players() includes the host. With three players, two different leavers end the game; a
    // repeated leaving message adds nothing. Before a joiner is heard there is one player, and 0
    // >= 0 would end the run at once but for the first test.
    if (!over && relay.players() >= 2 && static_cast<int>(left.size()) >= relay.players() - 1)
      over = Clock::now() + kRelayAfterTheGame;
    std::this_thread::sleep_for(kRelayPause);
  }
  std::printf("relayed %lld datagrams, lost %lld, %lld of them first numbered packets\n",
              static_cast<long long>(relay.forwarded()), static_cast<long long>(relay.lost()),
              static_cast<long long>(loss.firstLost()));
  return kTrialSucceeded;
}

}  // namespace vostrel::net_trial
