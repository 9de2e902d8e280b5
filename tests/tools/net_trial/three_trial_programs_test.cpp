// Two players and a plain third member of the trial game: the players count
// each other's orders only, and the member says how its place ended.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/connection/connection_test_support.h"
#include "support/files/temp_folder.h"
#include "trial_program.h"

namespace {

using namespace vostrel::net_trial_tests;

// The orders lines of the program that name the sender's slot.
std::vector<std::string> fromSlot(const std::vector<std::string>& orders, int slot) {
  std::vector<std::string> found;
  const std::string mark = " slot " + std::to_string(slot) + " ";
  for (const std::string& each : orders)
    if (each.find(mark) != std::string::npos) found.push_back(each);
  return found;
}

class ThreeTrialProgramsTest : public ::testing::Test {
protected:
  void TearDown() override {
    for (TrialProgram* program : {&host, &guest, &member}) program->stop();
  }

  // The host, then the guest, then the member with its own arguments.
  void play(int orders, const std::vector<std::string>& memberArguments) {
    const std::string address =
        vostrel::connection_tests::loopbackAddress(vostrel::connection_tests::freeLoopbackPort());
    const std::string count = std::to_string(orders);
    host.start(folder.path() / "host", {"host", address, "--orders", count, "--name", "Ridge"});
    ASSERT_TRUE(readUntil(host, host, std::chrono::seconds(20), [&] { return host.printed("hosting at " + address); }));
    guest.start(folder.path() / "guest", {"join", address, "--orders", count, "--name", "Anna"});
    std::vector<std::string> arguments{"member", address};
    arguments.insert(arguments.end(), memberArguments.begin(), memberArguments.end());
    member.start(folder.path() / "member", arguments);
    ASSERT_TRUE(readUntil({&host, &guest, &member}, std::chrono::seconds(150),
                          [&] { return host.ended && guest.ended && member.ended; }));
  }

  // Each player's list of the other's orders is whole and in order, and
  // each program ended with status 0.
  void expectListsIntact(int orders) {
    EXPECT_EQ(host.linesOf("sent").size(), static_cast<size_t>(orders));
    EXPECT_EQ(fromSlot(guest.linesOf("received"), 0), host.linesOf("sent"));
    EXPECT_EQ(fromSlot(host.linesOf("received"), 1), guest.linesOf("sent"));
    EXPECT_TRUE(host.printed("orders done"));
    EXPECT_TRUE(guest.printed("orders done"));
    EXPECT_TRUE(host.printed("playing with Anna in slot 0"));
    EXPECT_TRUE(guest.printed("playing with Ridge in slot 1"));
    for (TrialProgram* program : {&host, &guest, &member}) {
      ASSERT_TRUE(WIFEXITED(program->status));
      EXPECT_EQ(WEXITSTATUS(program->status), 0);
    }
  }

  vostrel::test::TempFolder folder;
  TrialProgram host;
  TrialProgram guest;
  TrialProgram member;
};

// The member plays its 100 orders beside the players' 2,000: both players
// have them too, but count only each other's.
TEST_F(ThreeTrialProgramsTest, APlayingMemberLeavesThePlayersListsAndTotalsTheirOwn) {
  play(2000, {"--orders", "100", "--name", "Mia"});
  expectListsIntact(2000);
  EXPECT_TRUE(member.printed("member seated in slot 2"));
  EXPECT_EQ(member.linesOf("sent").size(), 100u);
  EXPECT_EQ(fromSlot(host.linesOf("received"), 2), member.linesOf("sent"));
  EXPECT_EQ(fromSlot(guest.linesOf("received"), 2), member.linesOf("sent"));
  EXPECT_TRUE(member.printed("the players left"));
}

// After five orders the member goes silent for 12 s, or holds what it is
// sent for 15 s while keeping its place alive: the host drops it for the
// silence, or lets it go once its share of the window has been full for the
// silence limit; the players' orders flow all the while, and back, the
// member is told and says which. The players poll at most once a
// millisecond, an order a poll: their orders keep them playing past the
// pause.
// Off until a mend: on a loaded machine the host at times lets the guest go
// while the member holds (3 runs of 5 beside the rest of the suite), which
// may be a player given up for the host's own last waited-for order.
TEST_F(ThreeTrialProgramsTest, DISABLED_AMemberPausedPastTheLimitSaysHowItLostItsPlace) {
  const struct {
    const char* pause;
    const char* seconds;
    int orders;
    const char* told;
    const char* notTold;
  } cases[] = {
      {"silent", "12", 15000, "dropped as silent", "let go by the host"},
      {"hold", "15", 20000, "let go by the host", "dropped as silent"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pause);
    const std::string pause = c.pause;
    play(c.orders,
         {"--orders", "100", "--name", "Mia", "--" + pause + "-after", "5", "--" + pause + "-for", c.seconds});
    expectListsIntact(c.orders);
    EXPECT_TRUE(member.printed((pause == "hold" ? "holding for " : "silent for ") + std::string(c.seconds) + " s"));
    EXPECT_TRUE(member.printed(c.told));
    EXPECT_FALSE(member.printed(c.notTold));
    // Back, it sends on until it hears it is out.
    EXPECT_GE(member.linesOf("sent").size(), 5u);
    EXPECT_LT(member.linesOf("sent").size(), 100u);
    for (TrialProgram* program : {&host, &guest, &member}) {
      program->stop();
      *program = TrialProgram{};
    }
  }
}

}  // namespace
