/*
 * Checks the bytes of the peer datagrams and the limits their readers enforce. Each write function
 * fills a fixed PeerDatagram buffer and returns the length used; the tests cut the buffer to that
 * length and either compare it with literal bytes or hand it to the matching read function, which
 * yields an optional. Integers are laid out low byte first behind a four-byte header whose last
 * byte is the kind. The later tests feed damaged or out-of-range datagrams and expect an empty
 * optional instead of a partly filled result.
 */
#include "session/peer/peer_wire.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

using namespace vostrel;

namespace {

// Comparing the returned vector checks the reported length as well as the content, since vectors
// of different sizes are unequal. The length must not exceed the datagram's size.
std::vector<uint8_t> writtenBytes(size_t length, const PeerDatagram& datagram) {
  return std::vector<uint8_t>(datagram.begin(), datagram.begin() + length);
}

// Reads up to the first NUL, so it relies on a PeerName always holding one. That is why the
// 32-byte field leaves room for only 31 characters.
std::string wireNameText(const PeerName& name) { return std::string(name.data()); }

// A roster the reader accepts, which the malformed cases then damage. The count has to agree with
// the entries filled in, and their ids have to differ.
PeerRoster twoPlayerRoster() {
  PeerRoster roster;
  roster.sender = 1;
  roster.secret = 0x5EC2E7u;
  roster.instanceGuid = {9, 8, 7};
  roster.maximumPlayers = 2;
  roster.closed = true;
  roster.sessionName = peerNameFrom("Ridge");
  roster.count = 2;
  roster.entries[0] = PeerRosterEntry{1, {0, 0}, peerNameFrom("Anna")};
  // The negative id checks that ids keep their sign on the wire. This entry sets a first number
  // while entry 0 leaves it out, so a reader that mixed up the two entries would show.
  roster.entries[1] = PeerRosterEntry{-3, {0x7F000001u, 40000}, peerNameFrom("Boris"), 0x01020304};
  return roster;
}

}  // namespace

TEST(PeerWire, RequestsArePaddedToSeventyTwoBytes) {
  PeerDatagram out{};
  // Filling the buffer with a nonzero byte first exposes padding the writer leaves untouched:
  // everything after the guid must come out as zero, not 0xEE.
  out.fill(0xEE);
  const size_t length = writePeerEnumerateRequest(PeerEnumerateRequest{{1, 2, 3, 4}}, out);
  std::vector<uint8_t> expected(72, 0);
  expected[0] = 0x56;
  expected[1] = 0x50;
  expected[2] = 3;
  expected[3] = 1;
  expected[4] = 1;
  expected[5] = 2;
  expected[6] = 3;
  expected[7] = 4;
  EXPECT_EQ(writtenBytes(length, out), expected);
  // The largest int32_t takes bytes 65 to 68 as FF FF FF 7F, and three zero bytes of padding bring
  // the request to 72.
  EXPECT_EQ(writePeerJoinRequest(PeerJoinRequest{{}, 5, true, peerNameFrom("Boris"), 9, 0x7FFFFFFF}, out), 72u);
  // The first number follows the cookie.
  EXPECT_EQ(std::vector<uint8_t>(out.begin() + 65, out.begin() + 72),
            std::vector<uint8_t>({0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x00, 0x00}));
}

TEST(PeerWire, JoinAnswerLayout) {
  PeerDatagram out{};
  // The fields have distinct byte patterns, so a swapped or shifted field changes the comparison.
  // The last one, 513, is 0x0201 and ends the 37 bytes as 01 02 00 00; -3 becomes FD FF FF FF.
  const size_t length = writePeerJoinAnswer(
      PeerJoinAnswer{0x01020304u, PeerJoinAnswerKind::accepted, 2, -3, 0x1122334455667788u, 0x0102030405060708u, 513},
      out);
  EXPECT_EQ(writtenBytes(length, out),
            std::vector<uint8_t>({0x56, 0x50, 0x03, 0x04, 0x04, 0x03, 0x02, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00,
                                  0xFD, 0xFF, 0xFF, 0xFF, 0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11, 0x08,
                                  0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0x01, 0x02, 0x00, 0x00}));
  EXPECT_EQ(readPeerJoinAnswer(std::span(out).first(length))->firstSequence, 513);
}

TEST(PeerWire, MemberDatagramsCarryTheSenderAndTheSecret) {
  PeerDatagram out{};
  // A signal is just the header and the stamp: 4 bytes, then 4 of sender and 8 of secret, 16 in
  // all.
  const size_t length = writePeerSignal(PeerWireKind::alive, PeerMemberStamp{5, 0xA1A2A3A4A5A6A7A8u}, out);
  EXPECT_EQ(writtenBytes(length, out), std::vector<uint8_t>({0x56, 0x50, 0x03, 0x06, 0x05, 0x00, 0x00, 0x00, 0xA8,
                                                             0xA7, 0xA6, 0xA5, 0xA4, 0xA3, 0xA2, 0xA1}));
  const std::optional<PeerMemberStamp> stamp = readPeerSignal(PeerWireKind::alive, std::span(out).first(length));
  ASSERT_TRUE(stamp.has_value());
  EXPECT_EQ(stamp->sender, 5);
  EXPECT_EQ(stamp->secret, 0xA1A2A3A4A5A6A7A8u);
}

TEST(PeerWire, EveryKindReadsBackWhatWasWritten) {
  PeerDatagram out{};
  const PeerRoster roster = twoPlayerRoster();
  const size_t rosterLength = writePeerRoster(roster, out);
  // Each entry takes 46 bytes: 4 of id, 6 of address and port, 32 of name and 4 of first number.
  // Two entries after the fixed 67 bytes make 159.
  EXPECT_EQ(rosterLength, 67u + 2 * 46u);
  const std::optional<PeerRoster> readRoster = readPeerRoster(std::span(out).first(rosterLength));
  ASSERT_TRUE(readRoster.has_value());
  EXPECT_EQ(readRoster->sender, 1);
  EXPECT_EQ(readRoster->secret, 0x5EC2E7u);
  EXPECT_EQ(readRoster->instanceGuid, roster.instanceGuid);
  EXPECT_TRUE(readRoster->closed);
  EXPECT_EQ(readRoster->maximumPlayers, 2);
  EXPECT_EQ(wireNameText(readRoster->sessionName), "Ridge");
  ASSERT_EQ(readRoster->count, 2);
  EXPECT_EQ(readRoster->entries[1].id, -3);
  EXPECT_EQ(readRoster->entries[1].address, (platform::UdpAddress{0x7F000001u, 40000}));
  EXPECT_EQ(wireNameText(readRoster->entries[1].name), "Boris");
  // Zero is accepted for a roster entry's first number, unlike in a join request that creates a
  // player.
  EXPECT_EQ(readRoster->entries[0].firstSequence, 0);
  EXPECT_EQ(readRoster->entries[1].firstSequence, 0x01020304);

  const size_t joinLength =
      writePeerJoinRequest(PeerJoinRequest{{4}, 77, true, peerNameFrom("Cid"), 0xC00C1Eu, 40}, out);
  const std::optional<PeerJoinRequest> join = readPeerJoinRequest(std::span(out).first(joinLength));
  ASSERT_TRUE(join.has_value());
  EXPECT_EQ(join->instanceGuid, (NetworkGuid{4}));
  EXPECT_EQ(join->nonce, 77u);
  EXPECT_TRUE(join->createPlayer);
  EXPECT_EQ(wireNameText(join->playerName), "Cid");
  EXPECT_EQ(join->cookie, 0xC00C1Eu);
  EXPECT_EQ(join->firstSequence, 40);

  const size_t answerLength =
      writePeerEnumerateAnswer(PeerEnumerateAnswer{{6}, 1, 2, true, peerNameFrom("Ridge")}, out);
  EXPECT_EQ(answerLength, 55u);
  const std::optional<PeerEnumerateAnswer> answer = readPeerEnumerateAnswer(std::span(out).first(answerLength));
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->currentPlayers, 1);
  EXPECT_EQ(answer->maximumPlayers, 2);
  EXPECT_TRUE(answer->closed);
  EXPECT_EQ(wireNameText(answer->sessionName), "Ridge");

  // The zero in the middle shows that a packet's end comes from the datagram's length, not from a
  // terminator: 19 bytes less the 16 of header and stamp leave 3.
  const std::vector<uint8_t> packet{0xCC, 0x00, 0xFF};
  const size_t dataLength = writePeerData(PeerMemberStamp{7, 42}, packet, out);
  EXPECT_EQ(dataLength, 19u);
  const std::optional<PeerData> data = readPeerData(std::span(out).first(dataLength));
  ASSERT_TRUE(data.has_value());
  EXPECT_EQ(data->stamp.sender, 7);
  EXPECT_EQ(data->stamp.secret, 42u);
  EXPECT_EQ(std::vector<uint8_t>(data->packet.begin(), data->packet.end()), packet);

  const size_t signalLength = writePeerSignal(PeerWireKind::leaving, PeerMemberStamp{7, 42}, out);
  EXPECT_EQ(readPeerSignal(PeerWireKind::leaving, std::span(out).first(signalLength))->sender, 7);
  // Signals of different kinds share one layout, so only the kind byte keeps a leaving signal from
  // being read as an alive one.
  EXPECT_FALSE(readPeerSignal(PeerWireKind::alive, std::span(out).first(signalLength)).has_value());
}

TEST(PeerWire, NamesEndAtTheFirstNulAndAtThirtyOneCharacters) {
  // The explicit length of 5 is needed to get the NUL and what follows into the string; built from
  // the literal alone, it would already stop at "Ab".
  EXPECT_EQ(wireNameText(peerNameFrom(std::string("Ab\0cd", 5))), "Ab");
  EXPECT_EQ(wireNameText(peerNameFrom(std::string(40, 'x'))), std::string(31, 'x'));
  // A name field of 32 bytes with no NUL in it.
  PeerDatagram out{};
  // The first number is 1 because a request that creates a player is refused with 0, which would
  // hide what the name does.
  const size_t length = writePeerJoinRequest(PeerJoinRequest{{}, 1, true, {}, 0, 1}, out);
  // Overwrites the whole name field, bytes 25 to 56, and stops short of the cookie at byte 57. The
  // reader must still end the name itself, keeping 31 of the 32 characters.
  std::memset(out.data() + 25, 'z', 32);
  const std::optional<PeerJoinRequest> request = readPeerJoinRequest(std::span(out).first(length));
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(wireNameText(request->playerName), std::string(31, 'z'));
}

TEST(PeerWire, MalformedDatagramsReadAsNothing) {
  PeerDatagram roster{};
  const size_t rosterLength = writePeerRoster(twoPlayerRoster(), roster);
  PeerDatagram request{};
  writePeerEnumerateRequest(PeerEnumerateRequest{}, request);
  PeerDatagram data{};

  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // The join answer case has the full 37 bytes with a 4 at byte 8, where the answer's kind stands.
  // The cut and lengthened cases show that a roster or request must match its expected length
  // exactly, with trailing bytes refused too.
  std::vector<Case> cases = {
      {"empty", {}},
      {"header only", {0x56, 0x50, 0x03}},
      {"wrong magic", {0x56, 0x51, 0x02, 0x06, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
      {"the first version", {0x56, 0x50, 0x01, 0x06, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
      {"the second version", {0x56, 0x50, 0x02, 0x06, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
      {"kind 0", {0x56, 0x50, 0x03, 0x00, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
      {"kind 9", {0x56, 0x50, 0x03, 0x09, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
      {"alive from id 0", {0x56, 0x50, 0x03, 0x06, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
      {"alive without the secret", {0x56, 0x50, 0x03, 0x06, 1, 0, 0, 0}},
      {"alive too long", {0x56, 0x50, 0x03, 0x06, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"data with no packet", {0x56, 0x50, 0x03, 0x08, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
      {"join answer of kind 4", {0x56, 0x50, 0x03, 0x04, 1, 0, 0, 0, 4, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0,
                                 0,    0,    0,    0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
      {"roster cut short", std::vector<uint8_t>(roster.begin(), roster.begin() + rosterLength - 1)},
      {"roster with a byte more", std::vector<uint8_t>(roster.begin(), roster.begin() + rosterLength + 1)},
      {"request of 71 bytes", std::vector<uint8_t>(request.begin(), request.begin() + 71)},
      {"request of 73 bytes", std::vector<uint8_t>(request.begin(), request.begin() + 73)},
  };
  std::vector<uint8_t> countNine(roster.begin(), roster.begin() + rosterLength);
  // Byte 66 is the player count, the last byte before the entries. The datagram still carries only
  // two of them.
  countNine[66] = 9;
  cases.push_back({"roster counting 9", countNine});
  std::vector<uint8_t> twice(roster.begin(), roster.begin() + rosterLength);
  // Entry 1 starts at 67 + 46 = 113, and the id is its first 4 bytes, so both entries now carry id
  // 1.
  std::memcpy(twice.data() + 67 + 46, twice.data() + 67, 4);
  cases.push_back({"roster naming an id twice", twice});
  std::vector<uint8_t> bigData(16 + 513, 0);
  // Written with a one-byte packet only to obtain a valid 16-byte front. Joined to 513 zero bytes,
  // it goes one past the 512 a packet may have.
  writePeerData(PeerMemberStamp{1, 1}, std::vector<uint8_t>(1, 0), data);
  std::copy_n(data.begin(), 16, bigData.begin());
  cases.push_back({"data of 513 bytes", bigData});

  // Every reader gets every case, so bytes damaged for one kind must not pass as another kind
  // either.
  for (const Case& each : cases) {
    const std::span<const uint8_t> bytes(each.bytes);
    EXPECT_FALSE(readPeerSignal(PeerWireKind::alive, bytes).has_value()) << each.what;
    EXPECT_FALSE(readPeerData(bytes).has_value()) << each.what;
    EXPECT_FALSE(readPeerJoinAnswer(bytes).has_value()) << each.what;
    EXPECT_FALSE(readPeerRoster(bytes).has_value()) << each.what;
    EXPECT_FALSE(readPeerEnumerateRequest(bytes).has_value()) << each.what;
    EXPECT_FALSE(readPeerJoinRequest(bytes).has_value()) << each.what;
    EXPECT_FALSE(readPeerEnumerateAnswer(bytes).has_value()) << each.what;
  }
}

TEST(PeerWire, FirstNumbersOutOfRangeReadAsNothing) {
  PeerDatagram out{};
  struct Case {
    const char* what;
    bool createPlayer;
    int32_t first;
    bool read;
  };
  // A request that creates a player needs a first number of at least 1. One that only opens may
  // say 0, but a negative number is refused in both.
  for (const Case c : {Case{"creating, 0", true, 0, false}, Case{"creating, negative", true, -5, false},
                       Case{"creating, 1", true, 1, true}, Case{"opening, 0", false, 0, true},
                       Case{"opening, negative", false, INT32_MIN, false}}) {
    SCOPED_TRACE(c.what);
    const size_t length = writePeerJoinRequest(PeerJoinRequest{{}, 1, c.createPlayer, {}, 0, c.first}, out);
    EXPECT_EQ(readPeerJoinRequest(std::span(out).first(length)).has_value(), c.read);
  }

  struct AnswerCase {
    const char* what;
    PeerId playerId;
    int32_t first;
    bool read;
  };
  // The player id decides here: an answer that seats a player, with a nonzero id, needs at least
  // 1, while id 0 goes with a first number of 0.
  for (const AnswerCase c : {AnswerCase{"seating, 0", 2, 0, false}, AnswerCase{"seating, negative", 2, -1, false},
                             AnswerCase{"seating, 1", 2, 1, true}, AnswerCase{"opening, 0", 0, 0, true}}) {
    SCOPED_TRACE(c.what);
    const size_t length =
        writePeerJoinAnswer(PeerJoinAnswer{1, PeerJoinAnswerKind::accepted, c.playerId, 1, 7, 0, c.first}, out);
    EXPECT_EQ(readPeerJoinAnswer(std::span(out).first(length)).has_value(), c.read);
  }

  PeerRoster roster = twoPlayerRoster();
  roster.entries[1].firstSequence = -1;
  // The span only views the buffer, so it shows the bytes written while its length argument is
  // evaluated; the reader runs after both.
  EXPECT_FALSE(readPeerRoster(std::span(out).first(writePeerRoster(roster, out))).has_value());
}
