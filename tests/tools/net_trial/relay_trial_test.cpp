/*
 * Runs host, relay and guest as separate programs on loopback and compares the lines they print,
 * so that what one player sent can be matched with what the other received. The start order
 * matters: the host must be hosting before the relay starts, and the relay must have printed
 * something before the guest joins through it. A second test checks the parsing of the relay's
 * arguments without starting a program.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "net_trial/relay_run.h"
#include "session/connection/connection_test_support.h"
#include "support/files/temp_folder.h"
#include "trial_program.h"

namespace {

using vostrel::connection_tests::freeLoopbackPort;
using vostrel::connection_tests::loopbackAddress;
using vostrel::net_trial::parseRelayCommandLine;
using vostrel::net_trial_tests::readUntil;
using vostrel::net_trial_tests::TrialProgram;

class RelayTrialTest : public ::testing::Test {
protected:
  // Runs even when a failed ASSERT leaves the test early, so the three programs are stopped on
  // that path as well.
  void TearDown() override {
    for (TrialProgram* program : {&host, &guest, &relay}) program->stop();
  }

  vostrel::test::TempFolder folder;
  TrialProgram host;
  TrialProgram guest;
  TrialProgram relay;
};

// Through a relay that loses a share of the datagrams and the first
// numbered packet of each side, the table, the seats and every order still
// arrive, once and in order.
TEST_F(RelayTrialTest, EveryOrderArrivesThroughARelayLosingOnePercentAndEachSidesFirstPacket) {
  const std::string hostAddress = loopbackAddress(freeLoopbackPort());
  const std::string relayAddress = loopbackAddress(freeLoopbackPort());
  host.start(folder.path() / "host", {"host", hostAddress, "--orders", "2000", "--name", "Ridge"});
  ASSERT_TRUE(
      readUntil(host, host, std::chrono::seconds(20), [&] { return host.printed("hosting at " + hostAddress); }));
  relay.start(folder.path() / "relay", {"relay", relayAddress, hostAddress, "--lose", "1"});
  ASSERT_TRUE(readUntil(relay, relay, std::chrono::seconds(20), [&] { return !relay.lines.empty() || relay.ended; }));
  // The guest gets the relay's address, not the host's, which puts the lossy relay between the
  // two.
  guest.start(folder.path() / "guest", {"join", relayAddress, "--orders", "2000", "--name", "Anna"});

  ASSERT_TRUE(readUntil(host, guest, std::chrono::seconds(110), [&] { return host.ended && guest.ended; }));
  ASSERT_TRUE(readUntil(relay, relay, std::chrono::seconds(30), [&] { return relay.ended; }));
  EXPECT_TRUE(host.printed("playing with Anna in slot 0"));
  EXPECT_TRUE(guest.printed("playing with Ridge in slot 1"));
  // The counts are checked first because two equally short or empty lists would also compare equal
  // below. Comparing the lists then covers missing, repeated and reordered orders.
  EXPECT_EQ(host.linesOf("sent").size(), 2000u);
  EXPECT_EQ(guest.linesOf("sent").size(), 2000u);
  EXPECT_EQ(guest.linesOf("received"), host.linesOf("sent"));
  EXPECT_EQ(host.linesOf("received"), guest.linesOf("sent"));
  for (const TrialProgram* program : {&host, &guest, &relay}) EXPECT_TRUE(program->endedWithStatusZero());

  const std::vector<std::string> figures = relay.linesOf("relayed");
  ASSERT_EQ(figures.size(), 1u);
  // One first numbered packet is lost for each of the two sides.
  EXPECT_TRUE(figures[0].ends_with(", 2 of them first numbered packets")) << figures[0];
  const size_t lostAt = figures[0].find("lost ");
  ASSERT_NE(lostAt, std::string::npos);
  // The offset 5 skips "lost ", and the number is read up to the first character that is not a
  // digit. More than 2 means that the one percent share cost datagrams beyond the two first
  // packets.
  EXPECT_GT(std::stoll(figures[0].substr(lostAt + 5)), 2) << figures[0];
}

TEST(RelayCommandLine, TakesTwoAddressesAndAShareToLose) {
  struct Case {
    std::vector<std::string> arguments;
    bool read;
    double percent;
  };
  // The percentage of a refused list is a filler that is not compared. Without "--lose" the share
  // is 0; 100 is still accepted, while 101, -1 and "1%" are not.
  for (const Case& c : std::vector<Case>{{{"127.0.0.1:47101", "127.0.0.1:47100"}, true, 0.0},
                                         {{"127.0.0.1:47101", "127.0.0.1:47100", "--lose", "1"}, true, 1.0},
                                         {{"127.0.0.1:47101", "127.0.0.1:47100", "--lose", "0.5"}, true, 0.5},
                                         {{"127.0.0.1:47101", "127.0.0.1:47100", "--lose", "100"}, true, 100.0},
                                         {{"127.0.0.1:47101", "127.0.0.1:47100", "--lose", "101"}, false, 0.0},
                                         {{"127.0.0.1:47101", "127.0.0.1:47100", "--lose", "-1"}, false, 0.0},
                                         {{"127.0.0.1:47101", "127.0.0.1:47100", "--lose", "1%"}, false, 0.0},
                                         {{"127.0.0.1:47101", "127.0.0.1:47100", "--lose"}, false, 0.0},
                                         {{"127.0.0.1:47101", "127.0.0.1:47100", "--keep", "1"}, false, 0.0},
                                         {{"127.0.0.1:47101"}, false, 0.0},
                                         {{"127.0.0.1:notaport", "127.0.0.1:47100"}, false, 0.0}}) {
    // Names the case by its option and value, such as "--lose 101", or by the first address when
    // there is no option.
    SCOPED_TRACE(c.arguments.size() > 2 ? c.arguments[2] + " " + (c.arguments.size() > 3 ? c.arguments[3] : "")
                                        : c.arguments[0]);
    const auto line = parseRelayCommandLine(c.arguments);
    ASSERT_EQ(line.has_value(), c.read);
    if (line) {
      // Exact comparison works because 0, 0.5, 1 and 100 have exact binary forms.
      EXPECT_EQ(line->losePercent, c.percent);
    }
  }
}

}  // namespace
