/*
 * Feeds hand-built messages to dispatchNetworkMessage and checks what each does to the player
 * table, the last error, the local slot and the connection, and whether it reaches the handler.
 * The helpers build message bodies byte by byte, so that a test can make them too short or
 * inconsistent. Each case first calls seatPlayers with the seated ids, the local player and the
 * host, then dispatches with recordMessage as the handler, which fills `handled`. The expectations
 * need seatPlayers to start every case with `handled` empty and no error left over.
 */
#include <gtest/gtest.h>

#include <string>

#include "road_test_support.h"
#include "session/reliable/reliable_layer.h"

namespace vostrel::road_tests {

// Writes the low byte first, so 300 (0x012C) becomes 2C 01 00 00. The cast to unsigned lets a
// negative value shift cleanly: -1 becomes four FF bytes.
void appendInt32(std::vector<uint8_t>& bytes, int32_t value) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
}

// Pads with zeros to 32 bytes and cuts anything longer. A name of 32 characters or more therefore
// goes out with no terminator, which the newcomer test uses.
void appendName(std::vector<uint8_t>& bytes, const std::string& name) {
  std::vector<uint8_t> field(32, 0);
  std::copy(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(name.size(), 32)), field.begin());
  bytes.insert(bytes.end(), field.begin(), field.end());
}

// Add player: id, name[32], slot, new count (44 bytes).
std::vector<uint8_t> addPlayer(PeerId id, const std::string& name, int32_t slot, int32_t count, int16_t sender = 0) {
  std::vector<uint8_t> body;
  appendInt32(body, id);
  appendName(body, name);
  appendInt32(body, slot);
  appendInt32(body, count);
  return sessionTestMessage(0, sender, -1, -1, body);
}

// Remove player: slot, id, new count (12 bytes).
std::vector<uint8_t> removePlayer(int32_t slot, PeerId id, int32_t count) {
  std::vector<uint8_t> body;
  appendInt32(body, slot);
  appendInt32(body, id);
  appendInt32(body, count);
  return sessionTestMessage(1, 0, -1, -1, body);
}

// Player table: 8 entries of id and name[32], then the count (292 bytes).
std::vector<uint8_t> playerTable(const std::vector<std::pair<PeerId, std::string>>& entries, int32_t count,
                                 int16_t sender = 0) {
  std::vector<uint8_t> body;
  for (size_t slot = 0; slot < 8; ++slot) {
    appendInt32(body, slot < entries.size() ? entries[slot].first : 0);
    appendName(body, slot < entries.size() ? entries[slot].second : "");
  }
  appendInt32(body, count);
  return sessionTestMessage(5, sender, -1, -1, body);
}

// Lists the types in the order the handler got them. Each recorded message must hold a whole
// header, as the result of the header read is used unchecked.
std::vector<int16_t> handledTypes() {
  std::vector<int16_t> types;
  for (const std::vector<uint8_t>& message : handled) types.push_back(readNetworkMessageHeader(message)->type);
  return types;
}

using DispatchTest = OnlineRoadTest;

// With 100 and 200 seated, the one add that fits names an unseated player, slot 2 and count 3. A
// message that disagrees with the table sets error 18, while one from a sender who is not the
// host, or with a short body, is dropped with the error still at -1.
TEST_F(DispatchTest, AnAddPlayerOutOfStepWithTheTableIsRefused) {
  struct Case {
    const char* what;
    std::vector<uint8_t> message;
    int32_t error;
  };
  // One byte off the end leaves 43 of the 44 bytes, so the new count is incomplete although the
  // fields before it are whole.
  std::vector<uint8_t> shortBody = addPlayer(300, "x", 2, 3);
  shortBody.pop_back();
  const Case cases[] = {{"slot not the count", addPlayer(300, "x", 1, 3), 18},
                        {"count not one more", addPlayer(300, "x", 2, 4), 18},
                        {"count unchanged", addPlayer(300, "x", 3, 3), 18},
                        // No one sits twice: the program would wait for
                        // answers from a second seat that never come.
                        {"a seated player again", addPlayer(100, "x", 2, 3), 18},
                        // Only the host seats players.
                        {"from a player who does not host", addPlayer(300, "x", 2, 3, 1), -1},
                        {"body too short", shortBody, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    seatPlayers({100, 200}, 200, 100);
    dispatchNetworkMessage(c.message, recordMessage);
    EXPECT_TRUE(handled.empty());
    EXPECT_EQ(getNetworkLastError(), c.error);
    EXPECT_EQ(getNetworkPlayerCount(), 2);
    EXPECT_EQ(networkSession().players[2].playerId, 0);
  }

  // A full table has no ninth slot.
  seatPlayers({1, 2, 3, 4, 5, 6, 7, 8}, 1, 1);
  // Slot 8 equals the present count and 9 is one more, so the message is in step and only the
  // limit of eight seats can refuse it.
  dispatchNetworkMessage(addPlayer(9, "x", 8, 9), recordMessage);
  EXPECT_TRUE(handled.empty());
  EXPECT_EQ(getNetworkPlayerCount(), 8);
}

// The local player 200 starts unseated. Its own add gives it slot 1 and sends nothing; each later
// add is for someone else, which is when the sequence sync goes out.
TEST_F(DispatchTest, AnAddPlayerSeatsThePlayerAndTellsANewcomerWhereNumbersStand) {
  seatPlayers({100}, 200, 100);
  transport.acknowledgers = {{100, 0}, {300, 2}, {400, 3}};

  dispatchNetworkMessage(addPlayer(200, "Me", 1, 2), recordMessage);
  EXPECT_EQ(getLocalPlayerSlot(), 1);
  EXPECT_TRUE(transport.sent.empty());  // nothing to tell oneself

  // The bytes after the terminator stand for leftovers in the fixed field. The stored name must
  // read as "Bea" alone.
  std::string name = "Bea";
  name += '\0';
  name += "junk";
  dispatchNetworkMessage(addPlayer(300, name, 2, 3), recordMessage);
  EXPECT_EQ(getNetworkPlayerCount(), 3);
  EXPECT_EQ(getPlayerIdAtSlot(2), 300);
  EXPECT_EQ(std::string(networkSession().players[2].name.data()), "Bea");
  EXPECT_EQ(handledTypes(), (std::vector<int16_t>{0, 0}));

  // The sequence sync went alone to the newcomer: nothing sent before, -1.
  ASSERT_EQ(transport.sent.size(), 1u);
  // The 12-byte header starts with type 9 and sender slot 1, the local slot, and ends with the
  // newcomer's id 300 as 2C 01 00 00. The body is the four FF bytes of -1.
  const std::vector<uint8_t> sync = {0x09, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00,
                                     0x2C, 0x01, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(transport.sent[0].bytes, sync);

  // A name filling all 32 bytes keeps 31 of them.
  dispatchNetworkMessage(addPlayer(400, std::string(32, 'n'), 3, 4), recordMessage);
  EXPECT_EQ(std::string(networkSession().players[3].name.data()), std::string(31, 'n'));
}

// The table starts as 100, 200, 300 with 300 local in slot 2, so a removal in step must carry a
// new count of 2. Only the wrong count sets error 15; a slot outside 0 to 2 is dropped without an
// error. If the slot holds another id, the table stays as it is but the handler still gets the
// message.
TEST_F(DispatchTest, ARemovePlayerOutOfStepSetsError15) {
  struct Case {
    const char* what;
    std::vector<uint8_t> message;
    bool handled;
    int32_t error;
    std::vector<PeerId> table;
    int32_t localSlot;
  };
  // Taking out slot 1 moves 300 down, so the local slot goes from 2 to 1. In the last case the
  // removed slot is the local one itself, not a lower one, and the local slot stays at 2.
  const Case cases[] = {
      {"count out of step", removePlayer(1, 200, 1), false, 15, {100, 200, 300}, 2},
      {"in step", removePlayer(1, 200, 2), true, -1, {100, 300}, 1},
      {"another id in the slot", removePlayer(1, 999, 2), true, -1, {100, 200, 300}, 2},
      {"slot past the count", removePlayer(3, 200, 2), false, -1, {100, 200, 300}, 2},
      {"negative slot", removePlayer(-1, 200, 2), false, -1, {100, 200, 300}, 2},
      {"below the local slot", removePlayer(2, 300, 2), true, -1, {100, 200}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    seatPlayers({100, 200, 300}, 300, 100);
    dispatchNetworkMessage(c.message, recordMessage);
    EXPECT_EQ(handled.size(), c.handled ? 1u : 0u);
    EXPECT_EQ(getNetworkLastError(), c.error);
    std::vector<PeerId> table;
    for (int32_t slot = 0; slot < getNetworkPlayerCount(); ++slot) table.push_back(getPlayerIdAtSlot(slot));
    EXPECT_EQ(table, c.table);
    EXPECT_EQ(getLocalPlayerSlot(), c.localSlot);
  }

  // The host's table follows the transport: the message only reaches the handler.
  seatPlayers({100, 200, 300}, 100, 100);
  // A count of 7 would be out of step for a member, yet here it sets no error and removes no one.
  dispatchNetworkMessage(removePlayer(1, 200, 7), recordMessage);
  EXPECT_EQ(handled.size(), 1u);
  EXPECT_EQ(getNetworkPlayerCount(), 3);
  EXPECT_EQ(getNetworkLastError(), -1);
}

TEST_F(DispatchTest, APlayerTableMakesItsFirstEntryTheHost) {
  seatPlayers({}, 200, 0);
  // The table message below comes from slot 3, so the host slot has to be 3 for it to count as the
  // host's. Taking the table then moves the host slot to 0, where entry 555 sits.
  networkSession().hostSlot = 3;
  dispatchNetworkMessage(playerTable({{555, "Host"}, {200, "Me"}}, 2, 3), recordMessage);
  EXPECT_EQ(getNetworkPlayerCount(), 2);
  EXPECT_EQ(networkSession().hostPlayerId, 555);
  EXPECT_EQ(networkSession().hostSlot, 0);
  EXPECT_EQ(findPlayerSlot(200), 1);
  EXPECT_EQ(std::string(networkSession().players[0].name.data()), "Host");
  EXPECT_EQ(handledTypes(), (std::vector<int16_t>{5}));

  struct Case {
    int32_t count;
  };
  // One past the eight entries, a negative count and the largest 32-bit value: each must leave the
  // table empty and keep the message from the handler.
  for (const Case c : {Case{9}, Case{-1}, Case{0x7FFFFFFF}}) {
    SCOPED_TRACE(c.count);
    seatPlayers({}, 200, 0);
    dispatchNetworkMessage(playerTable({{555, "Host"}}, c.count), recordMessage);
    EXPECT_EQ(getNetworkPlayerCount(), 0);
    EXPECT_TRUE(handled.empty());
  }

  // The host keeps its own table.
  seatPlayers({100, 200}, 100, 100);
  dispatchNetworkMessage(playerTable({{555, "Host"}}, 1), recordMessage);
  EXPECT_EQ(getNetworkPlayerCount(), 2);
  EXPECT_EQ(networkSession().hostPlayerId, 100);
  EXPECT_EQ(handled.size(), 1u);
}

// Only the sequence sync (9) and the batch (13) are used up by the session. The batch here counts
// zero messages, so opening it yields nothing to handle. Negative types down to the lowest 16-bit
// value go through like the others.
TEST_F(DispatchTest, OnlyTheSessionsOwnTypesStayFromTheHandler) {
  struct Case {
    int16_t type;
    std::vector<uint8_t> body;
    bool reachesHandler;
  };
  const Case cases[] = {
      {9, {5, 0, 0, 0}, false}, {13, {0, 0}, false}, {-1, {}, true}, {-9, {}, true},     {-10, {}, true},
      {-32768, {}, true},       {2, {}, true},       {4, {}, true},  {8, {}, true},      {10, {}, true},
      {11, {}, true},           {12, {}, true},      {14, {}, true}, {204, {1, 2}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    seatPlayers({100, 200}, 200, 100);
    dispatchNetworkMessage(sessionTestMessage(c.type, 0, -1, -1, c.body), recordMessage);
    EXPECT_EQ(handled.size(), c.reachesHandler ? 1u : 0u);
  }
}

// The body carries the last number the sender used, and the stored value becomes one more: 41
// gives 42. The second message has three body bytes instead of four, so its 90 is ignored and 42
// stays.
TEST_F(DispatchTest, ASequenceSyncMovesTheSendersNextNumber) {
  seatPlayers({100, 200}, 200, 100);
  dispatchNetworkMessage(sessionTestMessage(9, 0, -1, -1, {41, 0, 0, 0}), recordMessage);
  EXPECT_EQ(getLastDeliveredSequence(0), 42);
  dispatchNetworkMessage(sessionTestMessage(9, 0, -1, -1, {90, 0, 0}), recordMessage);  // short
  EXPECT_EQ(getLastDeliveredSequence(0), 42);
}

// Leaving shows as a count of 0, a local slot of -1 and connectionReady cleared. Types 3 and 6
// make a member leave but do nothing at the host. Type 7 depends on the sender: from the host's
// slot it ends the session for members and host alike, though at the host it doesn't reach the
// handler; from slot 1 it affects only player 200, who sits there.
TEST_F(DispatchTest, RefusedDismissedOrToldToLeaveTheProgramLeaves) {
  // Three players: the host 100 in slot 0, members 200 and 300.
  struct Case {
    int16_t type;
    PeerId local;
    int16_t sender;
    bool leaves;
    bool handled;
  };
  const Case cases[] = {
      {3, 200, 0, true, true},
      {3, 100, 0, false, false},
      {6, 200, 0, true, true},
      {6, 100, 0, false, false},
      {7, 200, 0, true, true},
      {7, 100, 0, true, false},
      // A member's leave ends its own place alone: the host and the other
      // members play on.
      {7, 100, 1, false, false},
      {7, 300, 1, false, false},
      {7, 200, 1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " from slot " << c.sender << " at " << c.local);
    seatPlayers({100, 200, 300}, c.local, 100);
    networkSession().connectionReady = true;
    // Read before the dispatch, because a program that stays must keep its own slot, which is 0, 1
    // or 2 depending on the case.
    const int32_t slotBefore = getLocalPlayerSlot();
    dispatchNetworkMessage(sessionTestMessage(c.type, c.sender), recordMessage);
    EXPECT_EQ(handled.size(), c.handled ? 1u : 0u);
    EXPECT_EQ(getNetworkPlayerCount(), c.leaves ? 0 : 3);
    EXPECT_EQ(getLocalPlayerSlot(), c.leaves ? -1 : slotBefore);
    EXPECT_EQ(networkSession().connectionReady, !c.leaves);
  }

  // Without a transport there is no session to leave.
  seatPlayers({100, 200}, 200, 100);
  installPeerTransport(nullptr);
  // The same message made member 200 leave in the first case above; now it changes nothing and
  // isn't handled.
  dispatchNetworkMessage(sessionTestMessage(3, 0), recordMessage);
  EXPECT_TRUE(handled.empty());
  EXPECT_EQ(getNetworkPlayerCount(), 2);
}

// A batch from sender slot 1: the head, then each message with its length.
std::vector<uint8_t> batchOf(const std::vector<std::vector<uint8_t>>& messages, int16_t count) {
  // The 12-byte header and the 2-byte count make a 14-byte head, so the first message's length
  // sits at bytes 14 and 15, low byte first. The count is passed apart from the messages so that a
  // test can make the two disagree.
  std::vector<uint8_t> batch = sessionTestMessage(13, 1);
  batch.push_back(static_cast<uint8_t>(count));
  batch.push_back(static_cast<uint8_t>(static_cast<uint16_t>(count) >> 8));
  for (const std::vector<uint8_t>& message : messages) {
    batch.push_back(static_cast<uint8_t>(message.size()));
    batch.push_back(static_cast<uint8_t>(message.size() >> 8));
    batch.insert(batch.end(), message.begin(), message.end());
  }
  return batch;
}

TEST_F(DispatchTest, ABatchRunsWholeInOrderOrNotAtAll) {
  const std::vector<uint8_t> first = sessionTestMessage(204, 1, -1, -1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  const std::vector<uint8_t> second = sessionTestMessage(206, 1, -1, -1, {5, 0, 7, 0});
  seatPlayers({100, 200}, 100, 100);
  dispatchNetworkMessage(batchOf({first, second}, 2), recordMessage);
  // The handler sees the inner messages byte for byte and never the batch around them.
  EXPECT_EQ(handled, (std::vector<std::vector<uint8_t>>{first, second}));

  // The second message still claims 16 bytes but only 15 are left. The first one is whole, so an
  // empty `handled` shows that the batch is checked to its end before any message runs.
  std::vector<uint8_t> pastTheEnd = batchOf({first, second}, 2);
  pastTheEnd.pop_back();
  std::vector<uint8_t> lengthTooLong = batchOf({first}, 1);
  // Only 22 bytes follow the length, so a claim of 40 runs past the end.
  lengthTooLong[14] = 40;
  std::vector<uint8_t> headerless = batchOf({first}, 1);
  headerless[14] = 3;
  // Keeps the head, the length and three message bytes. The length now agrees with what is held,
  // so only the check for a full header can refuse it.
  headerless.resize(14 + 2 + 3);
  std::vector<uint8_t> truncatedHead = batchOf({}, 0);
  // An empty batch is just the 14-byte head, and losing one byte cuts its count in half.
  truncatedHead.pop_back();
  struct Case {
    const char* what;
    std::vector<uint8_t> batch;
  };
  // The batch comes from slot 1, so an inner message from slot 0 spoils it. In that case and in
  // the nested batch a good message stands first and must not run either.
  const Case cases[] = {{"last message cut", pastTheEnd},
                        {"length past the end", lengthTooLong},
                        {"more messages counted than held", batchOf({first}, 2)},
                        {"negative count", batchOf({first}, -1)},
                        {"message shorter than a header", headerless},
                        {"batch in a batch", batchOf({first, batchOf({second}, 1)}, 2)},
                        {"message of another sender", batchOf({first, sessionTestMessage(206, 0, -1, -1, {})}, 2)},
                        {"head cut", truncatedHead}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    seatPlayers({100, 200}, 100, 100);
    dispatchNetworkMessage(c.batch, recordMessage);
    EXPECT_TRUE(handled.empty());
  }

  // Without a transport no batch is opened.
  seatPlayers({100, 200}, 100, 100);
  installPeerTransport(nullptr);
  // This batch is well formed, so the missing transport is what keeps it shut.
  dispatchNetworkMessage(batchOf({first}, 1), recordMessage);
  EXPECT_TRUE(handled.empty());
}

}  // namespace vostrel::road_tests
