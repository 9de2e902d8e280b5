/*
 * Runs the trial program in separate processes over loopback and judges it by its printed lines
 * and exit status. Each program gets a home under the fixture's temporary folder; the game tests
 * then call readUntil until the awaited lines or ends are seen. The main check sets one player's
 * `sent` lines against the other's `received` lines, which shows loss, repeats and wrong order at
 * once. The output has to be read while the programs run, since a full pipe would block the
 * writer.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <vector>

#include "session/connection/connection_test_support.h"
#include "support/files/temp_folder.h"
#include "trial_program.h"

namespace {

using namespace vostrel::net_trial_tests;

class TwoTrialProgramsTest : public ::testing::Test {
protected:
  // Runs after a failed ASSERT as well, so neither player outlives its test. stop() sends no
  // signal to a program that was never started or has already ended.
  void TearDown() override {
    host.stop();
    guest.stop();
  }

  vostrel::test::TempFolder folder;
  TrialProgram host;
  TrialProgram guest;
};

TEST_F(TwoTrialProgramsTest, EachReceivesTheOthersOrdersInOrderAndSeesAKilledPlayerLeave) {
  const std::string address = vostrel::connection_tests::loopbackAddress(vostrel::connection_tests::freeLoopbackPort());
  // The kill further down needs a guest that is still running once its orders are done, hence
  // `--stay`.
  host.start(folder.path() / "host", {"host", address, "--orders", "500", "--name", "Ridge", "--stay"});
  guest.start(folder.path() / "guest", {"join", address, "--orders", "500", "--name", "Anna", "--stay"});

  // An ended program also satisfies the wait, so an early exit shows at once instead of after 20
  // s; the two asserts that follow then fail for it.
  ASSERT_TRUE(readUntil(host, guest, std::chrono::seconds(20), [&] {
    return (host.printed("orders done") || host.ended) && (guest.printed("orders done") || guest.ended);
  }));
  ASSERT_TRUE(host.printed("orders done"));
  ASSERT_TRUE(guest.printed("orders done"));
  EXPECT_TRUE(host.printed("playing with Anna in slot 0"));
  EXPECT_TRUE(guest.printed("playing with Ridge in slot 1"));

  const std::vector<std::string> hostSent = host.linesOf("sent");
  const std::vector<std::string> guestSent = guest.linesOf("sent");
  // The sizes are asserted because the lines are indexed below, up to 499.
  ASSERT_EQ(hostSent.size(), 500u);
  ASSERT_EQ(guestSent.size(), 500u);
  EXPECT_EQ(guest.linesOf("received"), hostSent);
  EXPECT_EQ(host.linesOf("received"), guestSent);
  // Stack moves and battles are among them, each sender's own.
  EXPECT_TRUE(hostSent[0].starts_with("201 slot 0 order 0 "));
  EXPECT_TRUE(hostSent[1].starts_with("202 slot 0 order 1 "));
  // 499 = 27 x 18 + 13, and index 13 of the cycle is code 215.
  EXPECT_TRUE(guestSent[499].starts_with("215 slot 1 order 499 "));

  // The guest is killed: the host hears nothing more from it and, after
  // the keep-alive limit, gives it up.
  kill(guest.pid, SIGKILL);
  const Clock::time_point killed = Clock::now();
  // The guest is read too, which reaps the killed process and sets its `ended`, so TearDown does
  // not signal that process id again.
  ASSERT_TRUE(readUntil(host, guest, std::chrono::seconds(20), [&] { return host.ended; }));
  // The host must have waited out the silence: an end right after the kill would fail here, and
  // one later than 20 s fails the wait above.
  EXPECT_GE(Clock::now() - killed, std::chrono::seconds(9));
  EXPECT_TRUE(host.printed("player left Anna"));
  ASSERT_TRUE(WIFEXITED(host.status));
  EXPECT_EQ(WEXITSTATUS(host.status), 0);
}

// Strangers send the host all they like while the two play, and a third
// program joins as a member that keeps alive, never acknowledges and sends
// the host's packets back unnumbered: the orders all arrive, once and in
// order, the member is let go, and no stranger gets back more bytes than it
// sent.
TEST_F(TwoTrialProgramsTest, StrangersAndAHostileMemberChangeNothingOfAGameInPlay) {
  const std::string address = vostrel::connection_tests::loopbackAddress(vostrel::connection_tests::freeLoopbackPort());
  host.start(folder.path() / "host", {"host", address, "--orders", "2000", "--name", "Ridge"});
  TrialProgram hostile;
  // The others start once the host says it is up, so there is a listener for the first packets.
  // The host fills both places of the two-program readUntil; its second read just finds less or
  // nothing.
  ASSERT_TRUE(readUntil(host, host, std::chrono::seconds(20), [&] { return host.printed("hosting at " + address); }));
  hostile.start(folder.path() / "hostile", {"hostile", address});
  guest.start(folder.path() / "guest", {"join", address, "--orders", "2000", "--name", "Anna"});

  ASSERT_TRUE(readUntil(host, guest, std::chrono::seconds(90), [&] { return host.ended && guest.ended; }));
  ASSERT_TRUE(readUntil(hostile, hostile, std::chrono::seconds(60), [&] { return hostile.ended; }));
  // The program has ended, so this just closes its pipe; its lines and status stay for the checks
  // below.
  hostile.stop();
  EXPECT_EQ(guest.linesOf("received"), host.linesOf("sent"));
  EXPECT_EQ(host.linesOf("received"), guest.linesOf("sent"));
  EXPECT_EQ(host.linesOf("sent").size(), 2000u);
  EXPECT_TRUE(host.printed("playing with Anna in slot 0"));
  for (TrialProgram* program : {&host, &guest, &hostile}) {
    // The exit status has a meaning only after a normal exit; a program ended by a signal fails
    // here.
    ASSERT_TRUE(WIFEXITED(program->status));
    EXPECT_EQ(WEXITSTATUS(program->status), 0);
  }
  EXPECT_EQ(hostile.linesOf("players").size(), 1u);
  // linesOf strips the leading word, so a printed `member seated in slot 2...` is compared from
  // `seated` on. Slots 0 and 1 belong to the players.
  const std::vector<std::string> seated = hostile.linesOf("member");
  ASSERT_EQ(seated.size(), 2u) << "seated, then let go";
  EXPECT_TRUE(seated[0].starts_with("seated in slot 2, unnumbered replays sent ")) << seated[0];
  EXPECT_TRUE(seated[1].starts_with("let go after ")) << seated[1];
}

// A refused command line must end with status 2 and leave standard output empty. The pipe carries
// standard output alone, so text on standard error would not show in `lines`. Status 127 would
// mean that the program could not be run at all.
TEST_F(TwoTrialProgramsTest, HostileCommandLinesGetTheUsage) {
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"serve", "127.0.0.1"}, {"join", "127.0.0.1:notaport"}, {"host"}}) {
    TrialProgram program;
    program.start(folder.path() / "refused", arguments);
    const Clock::time_point end = Clock::now() + std::chrono::seconds(5);
    // The poll waits at most 20 ms, so read() notices the end of a program that writes nothing.
    while (!program.ended && Clock::now() < end) {
      pollfd one{program.output, POLLIN, 0};
      poll(&one, 1, 20);
      program.read();
    }
    ASSERT_TRUE(program.ended);
    ASSERT_TRUE(WIFEXITED(program.status));
    EXPECT_EQ(WEXITSTATUS(program.status), 2);
    EXPECT_TRUE(program.lines.empty());
    program.stop();
  }
}

}  // namespace
