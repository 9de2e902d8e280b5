#pragma once

// Three programs of one network game in this process, each with its own
// session, reliable layer and peer service on the loopback; the test runs
// them in turn on a clock it moves itself, so that the silence limit passes
// in a moment. A program can be made to hold what it is sent, to go silent
// or to hear nothing from one other player for a while.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "session/network_session.h"
#include "session/peer/peer_service.h"
#include "session/reliable/reliable_layer_state.h"

namespace vostrel::three_player_tests {

// Hands the session what the peer service receives, except what comes from
// the players it is deaf to.
class DeafeningTransport : public PeerTransport {
public:
  explicit DeafeningTransport(PeerService& service) : service_(service) {}
  PeerSendResult send(PeerId from, PeerId to, std::span<const uint8_t> packet) override;
  std::optional<ReceivedPeerPacket> receive(PeerId local) override;
  int32_t sendQueueCount() const override { return service_.sendQueueCount(); }
  void giveUpPlayer(PeerId player) override { service_.giveUpPlayer(player); }
  std::optional<int32_t> firstSequenceOf(PeerId player) override { return service_.firstSequenceOf(player); }

  std::set<PeerId> deafTo;

private:
  PeerService& service_;
};

// What a program does at each step of the clock.
enum class Bearing {
  plays,   // sends its orders and polls its session
  holds,   // keeps its place alive but takes nothing in
  silent,  // does nothing at all
};

struct ThreePlayerProgram {
  std::string name;
  std::unique_ptr<PeerService> service;
  std::unique_ptr<DeafeningTransport> transport;
  std::unique_ptr<ReliableMessageLayer> layer = std::make_unique<ReliableMessageLayer>();
  NetworkSession session;
  Bearing bearing = Bearing::plays;
  int32_t ordersToSend = 0;
  int32_t ordersSent = 0;
  // The order numbers received, by the id of their sender.
  std::map<PeerId, std::vector<int32_t>> received;
  // The leave messages (3, 6, 7) the handler was told of.
  std::vector<int16_t> endings;
  PeerId id = 0;
};

class ThreePlayerGame {
public:
  ThreePlayerGame();
  ~ThreePlayerGame();
  ThreePlayerGame(const ThreePlayerGame&) = delete;
  ThreePlayerGame& operator=(const ThreePlayerGame&) = delete;

  // Hosts with "Host", then "Boris" and "Clara" join; every table seats all
  // three before it returns. False when that does not come about.
  bool open();
  // The same in two parts: the host and Boris, each seating both; then
  // Clara, as late as the test likes.
  bool openForTwo();
  bool seatClara();

  // One step of 10 ms: each program acts as it is set to.
  void step();
  // Steps until every playing program has every order the other playing
  // programs send it, or `limitMs` of the clock has run.
  void runUntilOrdersArrive(uint32_t limitMs);

  // Makes the program the one the session's functions act on.
  void activate(size_t program);
  ThreePlayerProgram& program(size_t index) { return programs_[index]; }
  uint32_t now() const;

  // The program's service finds the hosted game and asks to join it.
  PeerJoinResult findAndJoin(size_t program);

  // Orders 0 to count - 1, as the program sent them.
  static std::vector<int32_t> ordersUpTo(int32_t count);
  // The table of the program, by player id.
  std::vector<PeerId> tableOf(size_t program);

private:
  void seatHost();
  bool joinAs(size_t program);
  bool everySeated(size_t programs, int32_t players);

  std::array<ThreePlayerProgram, 3> programs_;
  std::optional<size_t> active_;
};

}  // namespace vostrel::three_player_tests
