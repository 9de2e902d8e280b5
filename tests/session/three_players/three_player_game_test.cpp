// Three players of one game: a member that leaves, holds what it is sent,
// falls silent or hears nothing from another member for a while. Every
// order of the players still in the game arrives once and in order, and no
// one but the host lets a player go. Times are the test's own clock's.

#include <gtest/gtest.h>

#include "session/road/system_bodies.h"
#include "session/three_players/three_player_game.h"

namespace vostrel::three_player_tests {
namespace {

constexpr size_t kHost = 0;
constexpr size_t kBoris = 1;
constexpr size_t kClara = 2;

// The host and Boris each send 500 orders while Clara bears herself as
// given; the clock's time when they started.
uint32_t exchangeWhileClara(ThreePlayerGame& game, Bearing bearing, uint32_t limitMs) {
  game.program(kHost).ordersToSend = 500;
  game.program(kBoris).ordersToSend = 500;
  game.program(kClara).bearing = bearing;
  const uint32_t start = game.now();
  game.runUntilOrdersArrive(limitMs);
  EXPECT_LT(game.now() - start, 9'000u) << "the others' orders waited on Clara";
  return start;
}

void expectOrdersBetweenHostAndBoris(ThreePlayerGame& game, int32_t orders) {
  const std::vector<int32_t> all = ThreePlayerGame::ordersUpTo(orders);
  EXPECT_EQ(game.program(kHost).received[game.program(kBoris).id], all);
  EXPECT_EQ(game.program(kBoris).received[game.program(kHost).id], all);
}

TEST(ThreePlayerGameTest, AMembersLeaveEndsItsOwnPlaceAloneAndTheHostsEndsEveryone) {
  ThreePlayerGame game;
  ASSERT_TRUE(game.open());
  game.activate(kClara);
  ASSERT_TRUE(sendNetworkMessage(kAllPlayers, kLeaveType, nullptr, 0, nullptr, true, false, true));
  EXPECT_EQ(getLocalPlayerSlot(), -1);
  game.program(kClara).service->leaveSession();
  game.program(kClara).bearing = Bearing::silent;

  game.program(kHost).ordersToSend = 50;
  game.program(kBoris).ordersToSend = 50;
  game.runUntilOrdersArrive(5'000);
  expectOrdersBetweenHostAndBoris(game, 50);
  const std::vector<PeerId> hostAndBoris{game.program(kHost).id, game.program(kBoris).id};
  EXPECT_EQ(game.tableOf(kHost), hostAndBoris);
  EXPECT_EQ(game.tableOf(kBoris), hostAndBoris);
  EXPECT_TRUE(game.program(kHost).endings.empty());
  EXPECT_TRUE(game.program(kBoris).endings.empty());

  game.activate(kHost);
  ASSERT_TRUE(sendNetworkMessage(kAllPlayers, kLeaveType, nullptr, 0, nullptr, true, false, true));
  EXPECT_EQ(getLocalPlayerSlot(), -1);
  game.program(kHost).bearing = Bearing::silent;
  for (int settle = 0; settle < 20; ++settle) game.step();
  game.activate(kBoris);
  EXPECT_EQ(getLocalPlayerSlot(), -1);
  EXPECT_EQ(game.program(kBoris).endings, std::vector<int16_t>{kLeaveType});
}

// Clara joins once the host and Boris have each numbered hundreds of
// packets: each stream she takes in starts where its sender starts it for
// her, neither before (a number no one keeps for her) nor after (an order
// lost), and hers starts where the others look for it.
TEST(ThreePlayerGameTest, ALateNewcomerTakesEveryStreamFromWhereItStartsForIt) {
  ThreePlayerGame game;
  ASSERT_TRUE(game.openForTwo());
  game.program(kHost).ordersToSend = 300;
  game.program(kBoris).ordersToSend = 300;
  game.runUntilOrdersArrive(20'000);
  expectOrdersBetweenHostAndBoris(game, 300);
  ASSERT_TRUE(game.seatClara());

  game.program(kHost).ordersToSend = 500;
  game.program(kBoris).ordersToSend = 500;
  game.program(kClara).ordersToSend = 200;
  const auto countFrom = [&](size_t to, size_t from) {
    return game.program(to).received[game.program(from).id].size();
  };
  for (uint32_t end = game.now() + 20'000; game.now() < end;) {
    if (countFrom(kClara, kHost) >= 200 && countFrom(kClara, kBoris) >= 200 && countFrom(kHost, kClara) >= 200 &&
        countFrom(kBoris, kClara) >= 200 && countFrom(kHost, kBoris) >= 500 && countFrom(kBoris, kHost) >= 500)
      break;
    game.step();
  }
  expectOrdersBetweenHostAndBoris(game, 500);
  std::vector<int32_t> sentSinceClaraSat;
  for (int32_t order = 300; order < 500; ++order) sentSinceClaraSat.push_back(order);
  EXPECT_EQ(game.program(kClara).received[game.program(kHost).id], sentSinceClaraSat);
  EXPECT_EQ(game.program(kClara).received[game.program(kBoris).id], sentSinceClaraSat);
  EXPECT_EQ(game.program(kHost).received[game.program(kClara).id], ThreePlayerGame::ordersUpTo(200));
  EXPECT_EQ(game.program(kBoris).received[game.program(kClara).id], ThreePlayerGame::ordersUpTo(200));
}

// Clara keeps her place alive but takes in nothing for 9 s: her share of
// each window fills, the host's and Boris's 500 orders each still reach the
// other as they are sent, and once she takes in again she has them all too.
TEST(ThreePlayerGameTest, AMemberHoldingTheWindowNineSecondsHoldsBackNoOneElse) {
  ThreePlayerGame game;
  ASSERT_TRUE(game.open());
  const uint32_t start = exchangeWhileClara(game, Bearing::holds, 9'000);
  expectOrdersBetweenHostAndBoris(game, 500);
  while (game.now() - start < 9'000) game.step();

  game.program(kClara).bearing = Bearing::plays;
  const std::vector<int32_t> all = ThreePlayerGame::ordersUpTo(500);
  for (int step = 0; step < 2'000 && (game.program(kClara).received[game.program(kHost).id] != all ||
                                      game.program(kClara).received[game.program(kBoris).id] != all);
       ++step)
    game.step();
  EXPECT_EQ(game.program(kClara).received[game.program(kHost).id], all);
  EXPECT_EQ(game.program(kClara).received[game.program(kBoris).id], all);
  const std::vector<PeerId> everyone{game.program(kHost).id, game.program(kBoris).id, game.program(kClara).id};
  for (const size_t each : {kHost, kBoris, kClara}) EXPECT_EQ(game.tableOf(each), everyone);
}

// Clara holds what she is sent, or falls silent, for 12 s: the host drops
// her once, the others' orders flow all the while, and she is told she is
// out (at once while she keeps alive, else when heard from again) and may
// not join again.
TEST(ThreePlayerGameTest, AMemberHoldingOrSilentTwelveSecondsIsDroppedOnceAndMayNotJoinAgain) {
  for (const Bearing bearing : {Bearing::holds, Bearing::silent}) {
    SCOPED_TRACE(bearing == Bearing::holds ? "holding" : "silent");
    ThreePlayerGame game;
    ASSERT_TRUE(game.open());
    const uint32_t start = exchangeWhileClara(game, bearing, 12'000);
    while (game.now() - start < 12'000) game.step();
    expectOrdersBetweenHostAndBoris(game, 500);
    const std::vector<PeerId> hostAndBoris{game.program(kHost).id, game.program(kBoris).id};
    EXPECT_EQ(game.tableOf(kHost), hostAndBoris);
    EXPECT_EQ(game.tableOf(kBoris), hostAndBoris);

    game.program(kClara).bearing = Bearing::plays;
    for (int settle = 0; settle < 200; ++settle) game.step();
    game.activate(kClara);
    EXPECT_EQ(getLocalPlayerSlot(), -1);
    EXPECT_EQ(game.program(kClara).endings, std::vector<int16_t>{kLeaveType}) << "told once that she is out";
    EXPECT_FALSE(game.program(kClara).service->inSession());

    EXPECT_EQ(game.findAndJoin(kClara), PeerJoinResult::noNewPlayers);
    for (int settle = 0; settle < 20; ++settle) game.step();
    EXPECT_EQ(game.tableOf(kHost), hostAndBoris);
    EXPECT_EQ(game.program(kHost).service->playerCount(), 2);
  }
}

// Clara hears nothing from Boris for 11 s while she answers the host: Boris
// keeps what she has not taken in, gives no one up, and every table stays
// the host's.
TEST(ThreePlayerGameTest, AMemberNotAcknowledgingAnotherIsDroppedByNoOne) {
  ThreePlayerGame game;
  ASSERT_TRUE(game.open());
  game.program(kHost).ordersToSend = 500;
  game.program(kBoris).ordersToSend = 500;
  game.program(kClara).transport->deafTo = {game.program(kBoris).id};
  const uint32_t start = game.now();
  while (game.now() - start < 11'000) game.step();
  game.program(kClara).transport->deafTo.clear();
  game.runUntilOrdersArrive(20'000);

  const std::vector<int32_t> all = ThreePlayerGame::ordersUpTo(500);
  expectOrdersBetweenHostAndBoris(game, 500);
  EXPECT_EQ(game.program(kClara).received[game.program(kHost).id], all);
  EXPECT_EQ(game.program(kClara).received[game.program(kBoris).id], all);
  const std::vector<PeerId> everyone{game.program(kHost).id, game.program(kBoris).id, game.program(kClara).id};
  for (const size_t each : {kHost, kBoris, kClara}) EXPECT_EQ(game.tableOf(each), everyone);
}

}  // namespace
}  // namespace vostrel::three_player_tests
