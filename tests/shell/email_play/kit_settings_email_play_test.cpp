// E-mail games as the kit's settings set them up, each player in a kit game
// folder of their own with nothing changed: the turn file one side sends,
// plain or secure, is accepted by the other side, who plays the turn and
// sends back. A refused file on a machine without a sound device is told,
// and so is the missing device, one after the other.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "email_play_runs.h"
#include "shell/play_support/demo_play_steps.h"
#include "support/games/kit_game_folder.h"
#include "support/wait_until.h"

namespace vostrel::kit_settings_email_play_test {
namespace {

namespace fs = std::filesystem;

using namespace test;

// The one turn file that has come into an inbox, beside the stand-in
// sender's notes; none until one has.
std::optional<fs::path> arrivedFile(const fs::path& inbox) {
  std::optional<fs::path> found;
  const bool came = test::waitUntil([&] {
    for (const fs::directory_entry& entry : fs::directory_iterator(inbox)) {
      if (entry.path().extension() == ".vsl") found = entry.path();
    }
    return found.has_value();
  });
  return came && arrives(*found) ? found : std::nullopt;
}

// The kit's two kinds of e-mail game, each started by its first side.
struct KitGame {
  const char* name;
  RunKind start;
};
constexpr KitGame kKitGames[] = {{"plain", RunKind::startTheBattle}, {"secure", RunKind::startTheSecureBattle}};

class KitSettingsEmailPlayTest : public test::DemoPlayTest {
protected:
  void SetUp() override {
    DemoPlayTest::SetUp();
    ASSERT_EQ(test::copyKitGameFolder(second_.folder), "");
    root_.writeFile("second/build/game/Marker_Two", "");
    for (const EmailPlayer* machine : {&setup_, &second_}) ASSERT_TRUE(test::installEmailMachine(*machine));
    test::installStandInSender(setup_, second_);
    test::installStandInSender(second_, setup_);
  }

  EmailPlayer setup_ = test::emailMachine(root_.path(), "setup", gameFolder());
  EmailPlayer second_ = test::emailMachine(root_.path(), "second", root_.path() / "second" / "build" / "game");
};

TEST_F(KitSettingsEmailPlayTest, TheOtherSideAcceptsThePlainAndTheSecureGamesFileAndPlaysItsTurn) {
  for (const KitGame& game : kKitGames) {
    SCOPED_TRACE(game.name);
    for (const EmailPlayer* machine : {&setup_, &second_}) {
      for (const fs::directory_entry& entry : fs::directory_iterator(machine->inbox)) fs::remove(entry.path());
    }
    RunRequest start{&setup_, game.start};
    start.folderSettings = true;
    const RunReport sent = runProgram(start);
    expectRunReached(sent, "exit and send pressed");
    const std::optional<fs::path> file = arrivedFile(second_.inbox);
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(addressBeside(*file), "second@example.org");

    const RunReport played = runProgram({&second_, RunKind::playTheReceivedTurn, *file});
    expectRunReached(played, "exit and send pressed");
    EXPECT_TRUE(played.promptLines.empty()) << ::testing::PrintToString(played.promptLines);
    const std::optional<fs::path> answer = arrivedFile(setup_.inbox);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(addressBeside(*answer), "setup@example.org");
  }
}

const std::vector<std::string> kNoSoundDeviceLines = {"[ No Sound Device ]", "---------------------------",
                                                      "no sound device could be opened",
                                                      "sound and music are unavailable"};

// On a machine with no sound device the notice of it is told as the
// received file opens, and once it is answered the file's turn opens.
TEST_F(KitSettingsEmailPlayTest, WithoutASoundDeviceTheReceivedFilesTurnOpensAfterTheNotice) {
  for (const KitGame& game : kKitGames) {
    SCOPED_TRACE(game.name);
    for (const fs::directory_entry& entry : fs::directory_iterator(second_.inbox)) fs::remove(entry.path());
    RunRequest start{&setup_, game.start};
    start.folderSettings = true;
    expectRunReached(runProgram(start), "exit and send pressed");
    const std::optional<fs::path> file = arrivedFile(second_.inbox);
    ASSERT_TRUE(file.has_value());

    RunRequest received{&second_, RunKind::openTheReceivedTurn, *file};
    received.noSoundDevice = true;
    const RunReport run = runProgram(received);
    expectRunReached(run, "turn opened");
    EXPECT_EQ(run.promptLines, kNoSoundDeviceLines);
  }
}

// The lines of each prompt a run showed, one text a prompt: a heading in
// brackets starts the next.
std::vector<std::string> promptsOf(const std::vector<std::string>& lines) {
  std::vector<std::string> prompts;
  for (const std::string& line : lines) {
    if (line.starts_with("[ ") || prompts.empty()) prompts.emplace_back();
    prompts.back() += line + "|";
  }
  std::sort(prompts.begin(), prompts.end());
  return prompts;
}

// A file refused at the start (cut short) and one refused once its game has
// loaded behind the e-mail title (an address the old settings gave): on a
// machine with no sound device each refusal and the notice of the missing
// device are both told, one after the other.
TEST_F(KitSettingsEmailPlayTest, WithoutASoundDeviceARefusedFileAndTheMissingDeviceAreBothTold) {
  RunRequest start{&setup_, RunKind::startTheBattle};
  start.folderSettings = true;
  expectRunReached(runProgram(start), "exit and send pressed");
  const std::optional<fs::path> file = arrivedFile(second_.inbox);
  ASSERT_TRUE(file.has_value());
  const std::optional<std::vector<uint8_t>> good = bytesOf(*file);
  ASSERT_TRUE(good.has_value());
  const std::vector<uint8_t> cut(good->begin(), good->end() - 100);
  const std::vector<uint8_t> oldAddress = test::withSavedText(*good, "setup@example.org", "Setup Address");
  ASSERT_FALSE(oldAddress.empty());
  const std::string notice =
      "[ No Sound Device ]|---------------------------|"
      "no sound device could be opened|sound and music are unavailable|";
  const std::string badHeader =
      "[ Play By Email Error ]|---------------------------|Play By Email File Failure [21]|Bad Header File|"
      "Do you wish to exit the Game?|";
  const std::string notOpened =
      "[ Play By Email Error ]|---------------------------|Play By Email File Failure [16]|Could not open file|"
      "Do you wish to exit the Game?|";
  const fs::path renamed = fs::path(*file).replace_extension();
  const struct {
    const char* name;
    const std::vector<uint8_t>& bytes;
    const fs::path& path;
    const std::string& refusal;
  } files[] = {{"cut short", cut, *file, badHeader},
               {"an old address", oldAddress, *file, badHeader},
               {"renamed without its ending", *good, renamed, notOpened}};
  for (const auto& refusedFile : files) {
    SCOPED_TRACE(refusedFile.name);
    fs::remove(*file);
    writeBytes(refusedFile.path, refusedFile.bytes);
    RunRequest refused{&second_, RunKind::expectTheFileRefused, refusedFile.path};
    refused.noSoundDevice = true;
    const RunReport run = runProgram(refused);
    expectRunReached(run, "refused");
    EXPECT_EQ(promptsOf(run.promptLines), (std::vector<std::string>{notice, refusedFile.refusal}))
        << ::testing::PrintToString(run.promptLines);
  }
}

}  // namespace
}  // namespace vostrel::kit_settings_email_play_test
