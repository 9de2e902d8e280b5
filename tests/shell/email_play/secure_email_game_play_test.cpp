// A secure e-mail game of the demo battle's cut scenario between two
// machines, each a configuration folder and a game folder of its own, each
// run of the program a process of its own: A sets the game up and sends it;
// B plays, stops dead in the middle of the turn, starts again on the same
// file and resumes the turn through "Play Previous", then sends; A plays on.
// B given A's old set-up file is refused, and so is a third machine given
// the game's latest file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "email_play_runs.h"
#include "shell/play_support/demo_play_steps.h"
#include "support/games/kit_game_folder.h"

namespace vostrel::secure_email_game_play_test {
namespace {

namespace fs = std::filesystem;

using test::Arrival;
using test::arrives;
using test::bytesOf;
using test::EmailPlayer;
using test::expectRunReached;
using test::RunKind;
using test::runProgram;
using test::RunReport;

const std::string kHeading = "[ Cannot Start Email Game ]";
const std::string kUnderline = "---------------------------";

class SecureEmailGamePlayTest : public test::DemoPlayTest {
protected:
  void SetUp() override {
    DemoPlayTest::SetUp();
    for (EmailPlayer* machine : {&b_, &c_}) {
      ASSERT_EQ(test::copyKitGameFolder(machine->folder), "");
      std::ofstream(machine->folder / "Marker_Two");
    }
    for (const EmailPlayer* machine : {&a_, &b_, &c_}) ASSERT_TRUE(test::installEmailMachine(*machine));
    test::installStandInSender(a_, b_);
    test::installStandInSender(b_, a_);
  }

  EmailPlayer a_ = test::emailMachine(root_.path(), "a", gameFolder());
  EmailPlayer b_ = test::emailMachine(root_.path(), "b", root_.path() / "b" / "build" / "game");
  EmailPlayer c_ = test::emailMachine(root_.path(), "c", root_.path() / "c" / "build" / "game");
};

TEST_F(SecureEmailGamePlayTest, BoundToTwoMachinesAnUnfinishedTurnResumesAndOtherFilesAreRefused) {
  // A sets the game up: the set-up goes to B, who plays the first side.
  const RunReport setUp = runProgram({&a_, RunKind::startTheSecureBattle});
  expectRunReached(setUp, "exit and send pressed");
  const fs::path setUpFile = b_.inbox / "Crossing_Secure_Setup.vsl";
  ASSERT_TRUE(arrives(setUpFile));

  // B's machine stops in the middle of the first turn, after one order.
  const RunReport stopped = runProgram({&b_, RunKind::stopMidTurn, setUpFile});
  expectRunReached(stopped, "stopped");
  EXPECT_EQ(stopped.opened, "turn 1 side 1");
  ASSERT_TRUE(stopped.moved.has_value());

  // Started again on the same file, the program offers the unfinished turn,
  // which resumes where the order left it.
  const RunReport resumed = runProgram({&b_, RunKind::resumeThePreviousTurn, setUpFile, stopped.moved});
  expectRunReached(resumed, "exit and send pressed");
  EXPECT_EQ(resumed.promptLines,
            (std::vector<std::string>{kHeading, kUnderline,
                                      "You are trying to load a PBEM turn while a turn from a previous game",
                                      "is unfinished.  Hit 'Play Previous' to finish the previous PBEM turn",
                                      " or 'Cancel' to return to the Start Screen"}));
  EXPECT_EQ(resumed.opened, "turn 1 side 1");
  EXPECT_EQ(resumed.arrivalFound, true);
  const fs::path firstTurn = a_.inbox / "Crossing_Ald_01.vsl";
  ASSERT_TRUE(arrives(firstTurn));

  // A plays on.
  const RunReport answered = runProgram({&a_, RunKind::playTheReceivedTurn, firstTurn, resumed.moved});
  expectRunReached(answered, "exit and send pressed");
  EXPECT_TRUE(answered.promptLines.empty()) << ::testing::PrintToString(answered.promptLines);
  EXPECT_EQ(answered.opened, "turn 1 side 2");
  EXPECT_EQ(answered.arrivalFound, true);
  const fs::path secondTurn = b_.inbox / "Crossing_Axs_02.vsl";
  ASSERT_TRUE(arrives(secondTurn));

  // A's old file, played again on B, and the latest file on a third machine.
  struct Refusal {
    const char* name;
    const EmailPlayer* machine;
    fs::path file;
    std::vector<std::string> promptLines;
  };
  const Refusal refusals[] = {
      {"an old file", &b_, setUpFile, {kHeading, kUnderline, "Not current turn", "Expecting turn 2"}},
      {"a third machine", &c_, secondTurn, {kHeading, kUnderline, "Game must be played", "on registered machine"}},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    const std::optional<std::vector<uint8_t>> before = bytesOf(refusal.file);
    const RunReport run = runProgram({refusal.machine, RunKind::expectTheFileRefused, refusal.file});
    expectRunReached(run, "refused");
    EXPECT_EQ(run.promptLines, refusal.promptLines);
    EXPECT_EQ(bytesOf(refusal.file), before);
  }

  // B's own machine still takes the game's latest turn.
  const RunReport next = runProgram({&b_, RunKind::openTheReceivedTurn, secondTurn, answered.moved});
  expectRunReached(next, "turn opened");
  EXPECT_EQ(next.opened, "turn 2 side 1");
  EXPECT_EQ(next.arrivalFound, true);
}

}  // namespace
}  // namespace vostrel::secure_email_game_play_test
