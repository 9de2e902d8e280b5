#include "screens/email_games/screen_email_games.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "loading/saved_games/saved_games.h"
#include "net/email/email_details.h"
#include "net/email/email_send_state.h"
#include "platform/process/random_guid.h"
#include "rules/front_end_services.h"
#include "rules/map/game_in_play.h"
#include "rules/saved_game_services.h"
#include "rules/orders/replay/turn_script.h"
#include "screens/game_flow/game_flow_controls.h"
#include "screens/game_flow/game_flow_screen.h"
#include "screens/game_flow/game_flow_state.h"
#include "support/games/demo_view_fixture.h"
#include "support/stand_ins/recording_game_services.h"
#include "support/stand_ins/recording_program.h"
#include "support/files/temp_folder.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel::test {
namespace screen_email_games_test {
namespace {

namespace fs = std::filesystem;

class EmailGamesFrontEnd : public HeadlessFrontEnd {
public:
  EmailGamesFrontEnd() { installFrontEnd(this); }
  ~EmailGamesFrontEnd() override { installFrontEnd(nullptr); }
  EmailGamesFrontEnd(const EmailGamesFrontEnd&) = delete;
  EmailGamesFrontEnd& operator=(const EmailGamesFrontEnd&) = delete;
  void setStartScreenPromptPending(int16_t flag) override { promptsPending.push_back(flag); }
  std::vector<int16_t> promptsPending;
};

// The turn saves: each writes "<name>.dat" into the Send folder and records
// whether the game was marked finished when it was written.
class EmailGamesSaves : public NoSavedGames {
public:
  explicit EmailGamesSaves(fs::path sendFolder) : sendFolder_(std::move(sendFolder)) { installSavedGames(this); }
  ~EmailGamesSaves() override { installSavedGames(nullptr); }
  EmailGamesSaves(const EmailGamesSaves&) = delete;
  EmailGamesSaves& operator=(const EmailGamesSaves&) = delete;

  bool saveGameAs(const std::string& name, int, bool) override {
    finishedWhenSaved.push_back(gameState().allVisible != 0);
    std::ofstream(sendFolder_ / (name + ".dat"), std::ios::binary) << contents;
    return true;
  }

  std::vector<bool> finishedWhenSaved;
  std::string contents = "the game at the end of the turn";

private:
  fs::path sendFolder_;
};

// The real e-mail play installed over a program folder of its own.
class EmailGamesFolder {
public:
  EmailGamesFolder() {
    game.makeFolder("SaveEmail/Send");
    game.makeFolder("SaveEmail/Play");
    keptProgramFolder_ = folders().programFolder;
    folders().programFolder = game.path().string();
    resetEmailSendState();
    installEmailGames(&screenEmailGames());
  }
  ~EmailGamesFolder() {
    emailGames().setEmailFileErrorCode(0);
    installEmailGames(nullptr);
    resetEmailSendState();
    folders().programFolder = keptProgramFolder_;
  }
  EmailGamesFolder(const EmailGamesFolder&) = delete;
  EmailGamesFolder& operator=(const EmailGamesFolder&) = delete;

  fs::path sendFolder() const { return game.path() / "SaveEmail/Send"; }

  TempFolder game;

private:
  std::string keptProgramFolder_;
};

void putEmailGameFlowBack() {
  cancelTextEntry();
  closeScreen();
  screenState() = ScreenState{};
  resetGameFlowState();
  turnScriptState() = TurnScriptState{};
}

class EmailGameFlowTest : public ::testing::Test {
protected:
  void SetUp() override {
    view_.emplace();
    ASSERT_TRUE(view_->ready()) << view_->failure();
    putEmailGameFlowBack();
    folder_.emplace();
    saves_.emplace(folder_->sendFolder());
    GameSettings& settings = gameSettings();
    settings.playModeWords[kPlayModeEmailGame] = 1;
    settings.settingsTexts[0] = "Alpha";
    settings.seatTexts2[1] = "b@x.org";
    settings.currentSeat = 0;
    gameState().turn = 9;
    gameState().sideToMove = 2;
    gameState().allVisible = 0;
  }
  void TearDown() override {
    putEmailGameFlowBack();
    saves_.reset();
    folder_.reset();
  }

  std::optional<DemoView> view_;
  RecordingScreen screen_;
  EmailGamesFrontEnd frontEnd_;
  std::optional<EmailGamesFolder> folder_;
  std::optional<EmailGamesSaves> saves_;
};

// "Exit and Send" at the end of the game mails a file that carries the
// finished mark; "Return to Start" writes its file before the mark and
// starts no sender, which would have been reported missing.
TEST_F(EmailGameFlowTest, ExitAndSendMailsTheFinishedGameReturnToStartKeepsItsFileUnsent) {
  writeRecordingProgram(folder_->game, "AutoEmailer/EmailSender");
  openGameFlowScreenFor(123);
  ASSERT_NE(screenState().table, nullptr);
  EXPECT_EQ(handleGameFlowCommand(kGameFlowExitAndSend, 0), 2);
  EXPECT_EQ(saves_->finishedWhenSaved, std::vector<bool>{true});
  const std::optional<ProgramRecord> record = awaitProgramRecord(folder_->game.path());
  ASSERT_TRUE(record.has_value());
  ASSERT_EQ(record->arguments.size(), 8u);
  EXPECT_EQ(fs::path(record->arguments[1]), fs::canonical(folder_->sendFolder() / "Alpha_Ald_09.vsl"));
  EXPECT_EQ(record->arguments[3], "b@x.org");

  fs::remove_all(folder_->game.path() / "AutoEmailer");
  saves_->finishedWhenSaved.clear();
  gameState().allVisible = 0;
  gameState().turn = 10;
  openGameFlowScreenFor(123);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(handleGameFlowCommand(kGameFlowEmailReturnToStart, 0), 9);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(saves_->finishedWhenSaved, std::vector<bool>{false});
  EXPECT_NE(gameState().allVisible, 0);
  EXPECT_TRUE(fs::exists(folder_->sendFolder() / "Alpha_Ald_10.vsl"));
}

TEST_F(EmailGameFlowTest, AFailedCompressionKeepsTheDatAndTheTitleTellsWhy) {
  saves_->contents.clear();
  for (const int16_t id : {kGameFlowExitAndSend, kGameFlowEmailReturnToStart}) {
    SCOPED_TRACE(id);
    emailGames().setEmailFileErrorCode(0);
    openGameFlowScreenFor(120);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(handleGameFlowCommand(id, 0), 9);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(emailGames().getEmailFileErrorText(0), "Play By Email Creation Failure [24]");
    EXPECT_EQ(emailGames().getEmailFileErrorText(1), "Compression of PBEM file failed");
    EXPECT_TRUE(fs::exists(folder_->sendFolder() / "Alpha_Ald_09.dat"));
    EXPECT_FALSE(fs::exists(folder_->sendFolder() / "Alpha_Ald_09.vsl"));
  }
  EXPECT_EQ(frontEnd_.promptsPending, (std::vector<int16_t>{1, 1}));
}

// A received save names the game's scenario folder by the seat that plays
// here; one that would climb out of the scenario root is refused before any
// folder is used, as is a file name that is no single name.
TEST_F(EmailGameFlowTest, AReceivedSaveNamingFoldersOutsideTheGameFolderIsRefused) {
  GameSettings& settings = gameSettings();
  settings.seatScenarioFolder[0] = "..\\..\\Outside";
  ASSERT_EQ(saveGame(0, 0, "Climbing", kSaveKindEmail, true), 1);
  fs::rename(folder_->sendFolder() / "Climbing.dat", folder_->game.path() / "SaveEmail/Play/Climbing.dat");
  const fs::path parent = folder_->game.path().parent_path();
  gameState().turn = 3;
  for (const char* name : {"Climbing", "../Play/Climbing", "..\\Climbing"}) {
    SCOPED_TRACE(name);
    screen_.requestedScreens.clear();
    EXPECT_EQ(emailGames().loadEmailGameFile(name), 1);
    EXPECT_EQ(gameState().turn, 3);
    EXPECT_TRUE(screen_.requestedScreens.empty());
  }
  EXPECT_FALSE(fs::exists(parent / "Outside"));
  EXPECT_FALSE(fs::exists(parent.parent_path() / "Outside"));
  // The refused file's unpacked copy is gone: nothing of it is left to load.
  EXPECT_FALSE(fs::exists(folder_->game.path() / "SaveEmail/Play/Climbing.dat"));
}

TEST(ScreenEmailGames, OnlyPlainTurnFilesArePlain) {
  const EmailGamesFolder folder;
  const struct {
    const char* name;
    bool plain;
  } cases[] = {
      {"", false},
      {"Alpha_Axs_12", true},
      {"Alpha_Secure_Setup", true},
      {"Alpha_Bidding_Setup", false},
      {"Alpha_Bidding_Reject", false},
      {"Cup_TOURNAMENT_03", false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    emailGames().setEmailGameFile("Inbox", test.name);
    EXPECT_EQ(emailGames().isPlainEmailTurnFile(), test.plain);
  }
}

// A received file that fails its check raises the title's prompt with the
// reason; one that passes is unpacked into the Play folder.
TEST(ScreenEmailGames, AReceivedGameOpensOnlyWhenItsFilePassesItsCheck) {
  resetGameGlobals();
  const EmailGamesFolder folder;
  const EmailGamesFrontEnd frontEnd;
  // The opponent's turn, as its program sent it.
  EmailGamesSaves saves(folder.sendFolder());
  saves.contents = "a received turn";
  gameSettings().settingsTexts[0] = "Good";
  gameState().turn = 2;
  ASSERT_EQ(emailGames().sendEmailTurn(false), 0);
  const fs::path sent = folder.sendFolder() / "Good_Axs_02.vsl";
  fs::copy_file(sent, folder.game.path() / "Good.vsl");
  fs::copy_file(sent, folder.game.path() / "Cut.vsl");
  fs::resize_file(folder.game.path() / "Cut.vsl", fs::file_size(sent) - 1);

  emailGames().setEmailGameFile(folder.game.path().string(), "Cut");
  emailGames().openReceivedEmailGame();
  EXPECT_EQ(frontEnd.promptsPending, std::vector<int16_t>{1});
  EXPECT_NE(emailGames().getEmailFileErrorText(0), "");

  emailGames().setEmailGameFile(folder.game.path().string(), "Good");
  emailGames().openReceivedEmailGame();
  EXPECT_EQ(frontEnd.promptsPending.size(), 1u);
  EXPECT_EQ(emailGames().getEmailFileErrorText(0), "") << "the file passed its check";
  // Its contents are no game: the load that follows fails, and the unpacked
  // copy goes with the refusal.
  EXPECT_FALSE(fs::exists(folder.game.path() / "SaveEmail/Play/Good.dat"));
  setGameInPlay(false);
  resetGameGlobals();
}

// A new game is given a random identifier when it is first registered and
// keeps it; its record names the seat the turn goes to.
TEST(ScreenEmailGames, RegisteringGivesANewGameItsIdentifierOnce) {
  resetGameGlobals();
  const EmailGamesFolder folder;
  setEmailDetailsCalendar([] { return CalendarDay{9, 0, 2025}; });
  GameSettings& settings = gameSettings();
  settings.currentSeat = 1;
  settings.seatTexts1[0] = "Guderian";
  settings.seatTexts2[0] = "g@x.org";
  gameState().turn = 3;
  activeScenario().scenarioName = "Crossing at Brenndorf";

  ASSERT_TRUE(emailGames().registerEmailGame());
  const std::array<uint8_t, kGameIdBytes> id = settings.gameId;
  EXPECT_TRUE(std::regex_match(platform::guidText(id), std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4.*")));
  gameState().turn = 4;
  ASSERT_TRUE(emailGames().registerEmailGame());
  EXPECT_EQ(settings.gameId, id);

  std::vector<EmailGameRecord> records;
  ASSERT_TRUE(loadEmailGameRecords(records));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].gameId, id);
  EXPECT_EQ(records[0].turn, 4);
  EXPECT_EQ(records[0].opponentName, "Guderian");
  EXPECT_EQ(records[0].opponentAddress, "g@x.org");
  EXPECT_EQ(records[0].lastPlayed, "09-Jan-2025");
  setEmailDetailsCalendar(nullptr);
  resetGameGlobals();
}

}  // namespace
}  // namespace screen_email_games_test
}  // namespace vostrel::test
