// Two players play the demo battle's cut scenario by e-mail, each in a game
// folder of their own, each run of the program a process of its own, as a
// player starts it: the Axis player starts the battle, moves and sends; a
// stand-in for the mail program drops the turn file into the other player's
// inbox; that player's program starts on the file, opens the hand-over
// screen, starts the turn, replays the opponent's orders, moves and sends
// back; four turn files in all. A file with a byte flipped, one cut short and
// one whose address is a mail link or longer than a save holds, and one whose
// game's name would climb out of its folder or holds a command are refused at
// the title with their causes, leaving nothing behind, and the good file
// still opens afterwards.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "email_play_runs.h"
#include "net/email/email_files.h"
#include "shell/play_support/demo_play_steps.h"

namespace vostrel::email_game_play_test {
namespace {

namespace fs = std::filesystem;

using test::addressBeside;
using test::Arrival;
using test::arrives;
using test::bytesOf;
using test::EmailPlayer;
using test::expectRunReached;
using test::kAlliedAddress;
using test::kAxisAddress;
using test::RunKind;
using test::runProgram;
using test::RunReport;
using test::withSavedText;
using test::writeBytes;

std::vector<std::string> filesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class EmailGamePlayTest : public test::DemoPlayTest {
protected:
  void SetUp() override {
    DemoPlayTest::SetUp();
    ASSERT_EQ(test::copyKitGameFolder(allied_.folder), "");
    root_.writeFile("allied/build/game/Marker_Two", "");
    fs::create_directories(axis_.inbox);
    fs::create_directories(allied_.inbox);
    test::installStandInSender(axis_, allied_);
    test::installStandInSender(allied_, axis_);
  }

  EmailPlayer axis_{gameFolder(), root_.path() / "axis-inbox"};
  EmailPlayer allied_{root_.path() / "allied" / "build" / "game", root_.path() / "allied-inbox"};
};

TEST_F(EmailGamePlayTest, FourTurnsGoBetweenTwoGameFoldersAndDamagedFilesAreRefused) {
  const RunReport first = runProgram({&axis_, RunKind::startTheBattle});
  expectRunReached(first, "exit and send pressed");
  EXPECT_EQ(first.opening, "turn start");
  EXPECT_EQ(first.opened, "turn 1 side 1");
  ASSERT_TRUE(first.moved.has_value());

  struct Turn {
    const EmailPlayer* receiver;
    const char* received;
    const char* opened;
    const char* sent;
    const char* sentTo;
  };
  const Turn turns[] = {
      {&allied_, "Crossing_Ald_01.vsl", "turn 1 side 2", "Crossing_Axs_02.vsl", kAxisAddress},
      {&axis_, "Crossing_Axs_02.vsl", "turn 2 side 1", "Crossing_Ald_02.vsl", kAlliedAddress},
      {&allied_, "Crossing_Ald_02.vsl", "turn 2 side 2", "Crossing_Axs_03.vsl", kAxisAddress},
  };
  std::optional<Arrival> lastMove = first.moved;
  int ordersReplayed = 0;
  fs::path received = allied_.inbox / "Crossing_Ald_01.vsl";
  ASSERT_TRUE(arrives(received));
  EXPECT_EQ(addressBeside(received), kAlliedAddress);
  for (const Turn& turn : turns) {
    SCOPED_TRACE(turn.received);
    received = turn.receiver->inbox / turn.received;
    ASSERT_TRUE(arrives(received));
    const std::optional<std::vector<uint8_t>> asReceived = bytesOf(received);
    const RunReport run = runProgram({turn.receiver, RunKind::playTheReceivedTurn, received, lastMove});
    expectRunReached(run, "exit and send pressed");
    EXPECT_EQ(run.opening, "hand-over");
    EXPECT_EQ(run.opened, turn.opened);
    EXPECT_EQ(run.arrivalFound, true);
    // Every order the replay counted was played; a move out of this side's
    // sight is not counted.
    ASSERT_TRUE(run.replayed.has_value());
    EXPECT_EQ(run.replayed->first, run.replayed->second);
    ordersReplayed += run.replayed->second;
    ASSERT_TRUE(run.moved.has_value());
    lastMove = run.moved;
    // The received file stays as it came; the sent one stays with its sender.
    EXPECT_EQ(bytesOf(received), asReceived);
    const EmailPlayer& opponent = turn.receiver == &axis_ ? allied_ : axis_;
    const fs::path sent = opponent.inbox / turn.sent;
    ASSERT_TRUE(arrives(sent));
    EXPECT_EQ(addressBeside(sent), turn.sentTo);
    EXPECT_EQ(bytesOf(turn.receiver->folder / "SaveEmail" / "Send" / turn.sent), bytesOf(sent));
  }

  EXPECT_GT(ordersReplayed, 0);

  // The last turn file, damaged on its way, is refused with its cause.
  const fs::path good = axis_.inbox / "Crossing_Axs_03.vsl";
  const std::optional<std::vector<uint8_t>> goodBytes = bytesOf(good);
  ASSERT_TRUE(goodBytes.has_value());
  std::vector<uint8_t> flipped = *goodBytes;
  flipped[flipped.size() / 2] ^= 0x10;
  const std::vector<uint8_t> cut(goodBytes->begin(), goodBytes->end() - 100);
  const std::vector<uint8_t> mailLink = withSavedText(*goodBytes, kAlliedAddress, "mailto:x@y?attach=/etc/passwd");
  // Longer than a save holds: the header cannot be read.
  const std::vector<uint8_t> longAddress =
      withSavedText(*goodBytes, kAlliedAddress, std::string(290, 'a') + "@two.example.org");
  // A game's name becomes part of the names of the files its turns are sent in.
  const std::vector<uint8_t> climbingName = withSavedText(*goodBytes, "Crossing", "../../../../../../outside/x");
  const std::vector<uint8_t> commandName = withSavedText(*goodBytes, "Crossing", "$(id)`id`");
  for (const std::vector<uint8_t>* made : {&mailLink, &longAddress, &climbingName, &commandName}) {
    ASSERT_FALSE(made->empty());
  }
  const std::vector<std::string> badHeader = {"[ Play By Email Error ]", "---------------------------",
                                              "Play By Email File Failure [21]", "Bad Header File",
                                              "Do you wish to exit the Game?"};
  struct Damage {
    const char* name;
    std::vector<uint8_t> bytes;
    std::vector<std::string> promptLines;
  };
  const Damage damages[] = {
      {"flipped",
       flipped,
       {"[ Play By Email Error ]", "---------------------------", "Play By Email File Failure [23]", "Security failed",
        "Do you wish to exit the Game?"}},
      {"cut",
       cut,
       {"[ Play By Email Error ]", "---------------------------", "Play By Email File Failure [21]", "Bad Header File",
        "Do you wish to exit the Game?"}},
      {"mail-link", mailLink, badHeader},
      {"long-address", longAddress, badHeader},
      {"climbing-name", climbingName, badHeader},
      {"command-name", commandName, badHeader},
  };
  const fs::path playFolder = axis_.folder / "SaveEmail" / "Play";
  const std::vector<std::string> playFiles = filesIn(playFolder);
  // The program starts with its replay folder empty; a received turn lays
  // its replay there only once it is accepted.
  const fs::path replayFolder = axis_.folder / "ReplayGame";
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    const fs::path file = root_.path() / damage.name / "Crossing_Axs_03.vsl";
    writeBytes(file, damage.bytes);
    const RunReport run = runProgram({&axis_, RunKind::expectTheFileRefused, file});
    expectRunReached(run, "refused");
    EXPECT_EQ(run.promptLines, damage.promptLines);
    EXPECT_EQ(bytesOf(file), damage.bytes);
    // Nothing of the refused file stays behind, and nothing was sent.
    EXPECT_EQ(filesIn(playFolder), playFiles);
    EXPECT_EQ(filesIn(replayFolder), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(allied_.inbox / "Crossing_Ald_03.vsl"));
  }

  // Nothing was lost: the good file opens the Axis player's third turn.
  const RunReport last = runProgram({&axis_, RunKind::openTheReceivedTurn, good, lastMove});
  expectRunReached(last, "turn opened");
  EXPECT_EQ(last.opening, "hand-over");
  EXPECT_EQ(last.opened, "turn 3 side 1");
  EXPECT_EQ(last.arrivalFound, true);
  EXPECT_EQ(bytesOf(good), goodBytes);
}

}  // namespace
}  // namespace vostrel::email_game_play_test
