/*
 * Checks the session's player table: lookups by slot and id, removal, the choice of a new host and
 * the local name. These are plain tests with no transport or clock installed, so each starts by
 * rebuilding the shared session through seatPlayers or constructNetworkSession. Players fill the
 * table from slot 0 without gaps. When one leaves, the later entries move down, and the local and
 * host slots have to follow the players they belong to.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "road_test_support.h"
#include "session/network_session.h"

namespace vostrel::road_tests {

TEST(PlayerTableTest, LooksPlayersUpBySlotAndById) {
  seatPlayers({7, 40, -3}, 40, 7);
  EXPECT_EQ(getPlayerIdAtSlot(0), 7);
  EXPECT_EQ(getPlayerIdAtSlot(2), -3);
  EXPECT_EQ(findPlayerSlot(-3), 2);
  EXPECT_EQ(findPlayerSlot(40), 1);
  EXPECT_EQ(getNetworkPlayerCount(), 3);
  EXPECT_EQ(getLocalPlayerId(), 40);
  EXPECT_EQ(getLocalPlayerSlot(), 1);
  EXPECT_FALSE(isSessionHost());

  struct Case {
    int32_t slot;
  };
  // Slot 3 is the first one past the three seated, -1 lies below the table and 8 is just past its
  // last slot, 7.
  for (const Case c : {Case{3}, Case{-1}, Case{8}}) {
    SCOPED_TRACE(c.slot);
    // Without this reset the 9 left by the case before would satisfy the check below.
    networkSession().lastError = -1;
    EXPECT_EQ(getPlayerIdAtSlot(c.slot), -1);
    EXPECT_EQ(getNetworkLastError(), 9);
  }
  // A cleared entry past the count holds id 0, which nobody has.
  EXPECT_EQ(findPlayerSlot(0), -1);
  EXPECT_EQ(getNetworkLastError(), 8);
}

TEST(PlayerTableTest, WhenTheHostLeavesTheSmallestUnsignedIdHostsOnEveryPeer) {
  // 12 comes before -3, whose bits read unsigned are the largest.
  struct Case {
    PeerId local;
    bool becomesHost;
    int32_t localSlotAfter;
  };
  // Read unsigned, -3 is 4294967293, so 12 wins over 40 and -3. Once 5 leaves slot 0, -3 moves to
  // slot 0, 12 to 1 and 40 to 2, whichever copy is local.
  for (const Case c : {Case{12, true, 1}, Case{-3, false, 0}, Case{40, false, 2}}) {
    SCOPED_TRACE(c.local);
    seatPlayers({5, -3, 12, 40}, c.local, 5);
    handleDirectPlaySystemMessage({.kind = PeerSystemKind::destroyPlayer, .player = 5});

    EXPECT_EQ(getNetworkPlayerCount(), 3);
    EXPECT_EQ(networkSession().hostPlayerId, 12);
    EXPECT_EQ(networkSession().hostSlot, 1);
    EXPECT_EQ(isSessionHost(), c.becomesHost);
    EXPECT_EQ(getLocalPlayerSlot(), c.localSlotAfter);
    EXPECT_EQ(getPlayerIdAtSlot(0), -3);
    EXPECT_EQ(getPlayerIdAtSlot(2), 40);
    // The name has to move along with its id.
    EXPECT_STREQ(networkSession().players[2].name.data(), "p40");
    // The last entry is cleared after the move, so 40 is not left in the table twice.
    EXPECT_EQ(networkSession().players[3].playerId, 0);
  }
}

TEST(PlayerTableTest, APlayerLeavingBelowTheHostMovesTheHostSlotDown) {
  seatPlayers({9, 4, 6}, 9, 6);
  // Player 4 leaves slot 1, so host 6 moves from slot 2 to 1, while local player 9 stays at 0.
  removeNetworkPlayer(4);
  EXPECT_EQ(networkSession().hostSlot, 1);
  EXPECT_EQ(networkSession().hostPlayerId, 6);
  EXPECT_EQ(getLocalPlayerSlot(), 0);
  EXPECT_FALSE(isSessionHost());

  // Leaving above the host and the local player moves neither.
  seatPlayers({9, 4, 6}, 9, 4);
  removeNetworkPlayer(6);
  EXPECT_EQ(networkSession().hostSlot, 1);
  EXPECT_EQ(getLocalPlayerSlot(), 0);
  EXPECT_EQ(getNetworkPlayerCount(), 2);
}

TEST(PlayerTableTest, AnUnknownPlayerLeavingChangesNothing) {
  seatPlayers({9, 4}, 4, 9);
  // A copy of the whole session lets the table be compared byte for byte, names and empty entries
  // included.
  const NetworkSession before = networkSession();
  removeNetworkPlayer(77);
  // Id 0 equals the cleared entries, so a search running past the two seated players would wrongly
  // find slot 2.
  removeNetworkPlayer(0);
  EXPECT_EQ(std::memcmp(&before.players, &networkSession().players, sizeof(before.players)), 0);
  EXPECT_EQ(getNetworkPlayerCount(), 2);
  EXPECT_EQ(getLocalPlayerSlot(), 1);
  EXPECT_EQ(networkSession().hostSlot, 0);
}

TEST(PlayerTableTest, TheTransportCanMakeThisProgramHost) {
  seatPlayers({9, 4}, 4, 9);
  // This message names no player and removes none; only the hosting changes hands.
  handleDirectPlaySystemMessage({.kind = PeerSystemKind::becameHost});
  EXPECT_TRUE(isSessionHost());
  EXPECT_EQ(getNetworkPlayerCount(), 2);
}

TEST(PlayerTableTest, TheLocalNameKeepsAtMost31Characters) {
  constructNetworkSession({});
  struct Case {
    std::string given;
    std::string kept;
  };
  const std::string longName(40, 'x');
  // The field holds 32 bytes, so 40 characters are cut to 31 and a closing zero. The explicit
  // length of 5 keeps the zero inside the given string, and the stored name ends there.
  for (const Case& c : {Case{"Anna", "Anna"}, Case{longName, longName.substr(0, 31)}, Case{"", ""},
                        Case{std::string("ab\0cd", 5), "ab"}}) {
    SCOPED_TRACE(c.given);
    setLocalPlayerName(c.given);
    EXPECT_EQ(std::string(networkSession().localPlayerName.data()), c.kept);
    EXPECT_EQ(networkSession().localPlayerName[31], '\0');
  }
}

}  // namespace vostrel::road_tests
