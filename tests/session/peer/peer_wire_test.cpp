#include "session/peer/peer_wire.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace vostrel;

namespace {

std::vector<uint8_t> writtenBytes(size_t length, const PeerDatagram& datagram) {
  return std::vector<uint8_t>(datagram.begin(), datagram.begin() + length);
}

std::string wireNameText(const PeerName& name) { return std::string(name.data()); }

PeerRoster twoPlayerRoster() {
  PeerRoster roster;
  roster.sender = 1;
  roster.instanceGuid = {9, 8, 7};
  roster.maximumPlayers = 2;
  roster.closed = true;
  roster.sessionName = peerNameFrom("Ridge");
  roster.count = 2;
  roster.entries[0] = PeerRosterEntry{1, {0, 0}, peerNameFrom("Anna")};
  roster.entries[1] = PeerRosterEntry{-3, {0x7F000001u, 40000}, peerNameFrom("Boris")};
  return roster;
}

}  // namespace

TEST(PeerWire, RequestsArePaddedToSixtyFourBytes) {
  PeerDatagram out{};
  out.fill(0xEE);
  const size_t length = writePeerEnumerateRequest(PeerEnumerateRequest{{1, 2, 3, 4}}, out);
  std::vector<uint8_t> expected(64, 0);
  expected[0] = 0x56;
  expected[1] = 0x50;
  expected[2] = 1;
  expected[3] = 1;
  expected[4] = 1;
  expected[5] = 2;
  expected[6] = 3;
  expected[7] = 4;
  EXPECT_EQ(writtenBytes(length, out), expected);
  EXPECT_EQ(writePeerJoinRequest(PeerJoinRequest{{}, 5, true, peerNameFrom("Boris")}, out), 64u);
}

TEST(PeerWire, JoinAnswerLayout) {
  PeerDatagram out{};
  const size_t length = writePeerJoinAnswer(PeerJoinAnswer{0x01020304u, PeerJoinAnswerKind::accepted, 2, -3}, out);
  EXPECT_EQ(writtenBytes(length, out), std::vector<uint8_t>({0x56, 0x50, 0x01, 0x04, 0x04, 0x03, 0x02, 0x01, 0x00, 0x02,
                                                             0x00, 0x00, 0x00, 0xFD, 0xFF, 0xFF, 0xFF}));
}

TEST(PeerWire, EveryKindReadsBackWhatWasWritten) {
  PeerDatagram out{};
  const PeerRoster roster = twoPlayerRoster();
  const size_t rosterLength = writePeerRoster(roster, out);
  EXPECT_EQ(rosterLength, 59u + 2 * 42u);
  const std::optional<PeerRoster> readRoster = readPeerRoster(std::span(out).first(rosterLength));
  ASSERT_TRUE(readRoster.has_value());
  EXPECT_EQ(readRoster->sender, 1);
  EXPECT_EQ(readRoster->instanceGuid, roster.instanceGuid);
  EXPECT_TRUE(readRoster->closed);
  EXPECT_EQ(readRoster->maximumPlayers, 2);
  EXPECT_EQ(wireNameText(readRoster->sessionName), "Ridge");
  ASSERT_EQ(readRoster->count, 2);
  EXPECT_EQ(readRoster->entries[1].id, -3);
  EXPECT_EQ(readRoster->entries[1].address, (platform::UdpAddress{0x7F000001u, 40000}));
  EXPECT_EQ(wireNameText(readRoster->entries[1].name), "Boris");

  const size_t joinLength = writePeerJoinRequest(PeerJoinRequest{{4}, 77, true, peerNameFrom("Cid")}, out);
  const std::optional<PeerJoinRequest> join = readPeerJoinRequest(std::span(out).first(joinLength));
  ASSERT_TRUE(join.has_value());
  EXPECT_EQ(join->instanceGuid, (NetworkGuid{4}));
  EXPECT_EQ(join->nonce, 77u);
  EXPECT_TRUE(join->createPlayer);
  EXPECT_EQ(wireNameText(join->playerName), "Cid");

  const size_t answerLength =
      writePeerEnumerateAnswer(PeerEnumerateAnswer{{6}, 1, 2, true, peerNameFrom("Ridge")}, out);
  EXPECT_EQ(answerLength, 55u);
  const std::optional<PeerEnumerateAnswer> answer = readPeerEnumerateAnswer(std::span(out).first(answerLength));
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->currentPlayers, 1);
  EXPECT_EQ(answer->maximumPlayers, 2);
  EXPECT_TRUE(answer->closed);
  EXPECT_EQ(wireNameText(answer->sessionName), "Ridge");

  const std::vector<uint8_t> packet{0xCC, 0x00, 0xFF};
  const size_t dataLength = writePeerData(7, packet, out);
  EXPECT_EQ(dataLength, 11u);
  const std::optional<PeerData> data = readPeerData(std::span(out).first(dataLength));
  ASSERT_TRUE(data.has_value());
  EXPECT_EQ(data->sender, 7);
  EXPECT_EQ(std::vector<uint8_t>(data->packet.begin(), data->packet.end()), packet);

  const size_t signalLength = writePeerSignal(PeerWireKind::leaving, 7, out);
  EXPECT_EQ(readPeerSignal(PeerWireKind::leaving, std::span(out).first(signalLength)), 7);
  EXPECT_FALSE(readPeerSignal(PeerWireKind::alive, std::span(out).first(signalLength)).has_value());
}

TEST(PeerWire, NamesEndAtTheFirstNulAndAtThirtyOneCharacters) {
  EXPECT_EQ(wireNameText(peerNameFrom(std::string("Ab\0cd", 5))), "Ab");
  EXPECT_EQ(wireNameText(peerNameFrom(std::string(40, 'x'))), std::string(31, 'x'));
  // A name field of 32 bytes with no NUL in it.
  PeerDatagram out{};
  const size_t length = writePeerJoinRequest(PeerJoinRequest{{}, 1, true, {}}, out);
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
  std::vector<Case> cases = {
      {"empty", {}},
      {"header only", {0x56, 0x50, 0x01}},
      {"wrong magic", {0x56, 0x51, 0x01, 0x06, 1, 0, 0, 0}},
      {"wrong version", {0x56, 0x50, 0x02, 0x06, 1, 0, 0, 0}},
      {"kind 0", {0x56, 0x50, 0x01, 0x00, 1, 0, 0, 0}},
      {"kind 9", {0x56, 0x50, 0x01, 0x09, 1, 0, 0, 0}},
      {"alive from id 0", {0x56, 0x50, 0x01, 0x06, 0, 0, 0, 0}},
      {"alive too long", {0x56, 0x50, 0x01, 0x06, 1, 0, 0, 0, 0}},
      {"data with no packet", {0x56, 0x50, 0x01, 0x08, 1, 0, 0, 0}},
      {"join answer of kind 3", {0x56, 0x50, 0x01, 0x04, 1, 0, 0, 0, 3, 1, 0, 0, 0, 1, 0, 0, 0}},
      {"roster cut short", std::vector<uint8_t>(roster.begin(), roster.begin() + rosterLength - 1)},
      {"roster with a byte more", std::vector<uint8_t>(roster.begin(), roster.begin() + rosterLength + 1)},
      {"request of 63 bytes", std::vector<uint8_t>(request.begin(), request.begin() + 63)},
      {"request of 65 bytes", std::vector<uint8_t>(request.begin(), request.begin() + 65)},
  };
  std::vector<uint8_t> countNine(roster.begin(), roster.begin() + rosterLength);
  countNine[58] = 9;
  cases.push_back({"roster counting 9", countNine});
  std::vector<uint8_t> twice(roster.begin(), roster.begin() + rosterLength);
  std::memcpy(twice.data() + 59 + 42, twice.data() + 59, 4);
  cases.push_back({"roster naming an id twice", twice});
  std::vector<uint8_t> bigData(4 + 4 + 513, 0);
  writePeerData(1, std::vector<uint8_t>(1, 0), data);
  std::copy_n(data.begin(), 8, bigData.begin());
  cases.push_back({"data of 513 bytes", bigData});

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
