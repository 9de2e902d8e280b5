#include "screens/turn_start/ladder_report.h"

#include <gtest/gtest.h>

#include <string>

#include "data/game_database.h"
#include "data/records/ladder_logon.h"
#include "screens/turn_start/recording_ladder.h"

namespace vostrel::test {
namespace ladder_report_test {
namespace {

constexpr const char* kLadderDigest = "0cc175b9c0f1b6a831c399e269772661";

class LadderReportTest : public ::testing::Test {
protected:
  void SetUp() override {
    putBack();
    GameSettings& settings = gameSettings();
    settings.playModeWords[kPlayModeEmailGame] = 1;
    settings.playModeWords[kPlayModeInternetPlay] = 1;
    // The bytes count up from 1, so a game identifier copied with bytes missing or out of order
    // does not compare equal.
    for (size_t byte = 0; byte < settings.gameId.size(); ++byte) settings.gameId[byte] = static_cast<uint8_t>(byte + 1);
    ladderLogon().ladderUser = "Field Marshal";
    ladderLogon().passwordDigest = kLadderDigest;
    GameState& game = gameState();
    game.turn = 7;
    game.lastTurn = 12;
    game.sideToMove = 2;
    // With nothing else on the map, the points handicaps are the totals.
    game.sideOptions[1][kOptionPointsHandicap] = 8;
    // These are option values, not points: 8 for the Axis is reported as a score of 750, and 1 for
    // the Allied side as 50.
    game.sideOptions[2][kOptionPointsHandicap] = 1;
  }
  void TearDown() override { putBack(); }

  static void putBack() {
    resetGameGlobals();
    clearLadderLogon();
  }

  // Installs itself when the fixture is built and is taken out when it is destroyed, after
  // TearDown has run.
  RecordingLadder ladder_;
};

TEST_F(LadderReportTest, TheScenarioIsReportedByTheFirst21CharactersOfItsNameAtTurn0ForTheFirstMovingSide) {
  const struct {
    const char* name;
    uint8_t firstSide;
    bool sideIsAllied;
  } cases[] = {
      {"the Axis moves first", 1, false},
      {"the Allied side moves first", 2, true},
  };
  // The name has 30 characters. The first 21 end exactly after "Brenndorf", so the comma and the
  // rest are cut off.
  activeScenario().scenarioName = "Crossing at Brenndorf, Day Two";
  ASSERT_EQ(activeScenario().scenarioName.size(), 30u);
  // The scenario report does not need an e-mail game, unlike the reports about the game itself.
  gameSettings().playModeWords[kPlayModeEmailGame] = 0;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ladder_.reports.clear();
    // The side comes from the scenario: with 1 here the report says Axis although the side to move
    // is still 2. The turn is likewise 0 and not the game's 7.
    activeScenario().firstSide = test.firstSide;
    EXPECT_EQ(sendLadderReport(kLadderReportScenario, 0, nullptr), 1);
    ASSERT_EQ(ladder_.reports.size(), 1u);
    const LadderReportRequest& report = ladder_.reports[0];
    EXPECT_EQ(report.dataId, "Scenario");
    EXPECT_EQ(report.data, "Crossing at Brenndorf");
    EXPECT_EQ(report.turn, 0);
    EXPECT_EQ(report.sideIsAllied, test.sideIsAllied);
    EXPECT_EQ(report.userName, "Field Marshal");
    EXPECT_EQ(report.passwordDigest, kLadderDigest);
    EXPECT_EQ(report.gameId, gameSettings().gameId);
    EXPECT_EQ(report.attempts, 2);
    EXPECT_EQ(report.numericAddress, 0);
  }
}

TEST_F(LadderReportTest, TheGameReportsCarryTheTurnTheSideToMoveAndTheActualTotals) {
  // The last row is a kind without a name of its own. It is still sent, with empty texts but the
  // same turn and side.
  const struct {
    int16_t kind;
    const char* dataId;
    const char* data;
  } cases[] = {
      {kLadderReportGameOpened, "Game Opened", ""},
      {kLadderReportAxisScore, "Axis Score", "750"},
      {kLadderReportAlliedScore, "Allied Score", "50"},
      {9, "", ""},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.kind);
    ladder_.reports.clear();
    EXPECT_EQ(sendLadderReport(test.kind, 0, nullptr), 1);
    ASSERT_EQ(ladder_.reports.size(), 1u);
    EXPECT_EQ(ladder_.reports[0].dataId, test.dataId);
    EXPECT_EQ(ladder_.reports[0].data, test.data);
    EXPECT_EQ(ladder_.reports[0].turn, 7);
    EXPECT_TRUE(ladder_.reports[0].sideIsAllied);
  }
}

TEST_F(LadderReportTest, NothingIsSentOffTheLadderOutsideEmailForGameReportsOrWithoutALogon) {
  // Each row takes away one condition and leaves the others met, so that one alone must stop the
  // report.
  const struct {
    const char* name;
    int16_t kind;
    int16_t emailGame;
    int16_t ladderGame;
    const char* user;
    const char* digest;
  } cases[] = {
      {"the opening outside e-mail", kLadderReportGameOpened, 0, 1, "Field Marshal", kLadderDigest},
      {"a score outside e-mail", kLadderReportAlliedScore, 0, 1, "Field Marshal", kLadderDigest},
      {"the scenario off the ladder", kLadderReportScenario, 1, 0, "Field Marshal", kLadderDigest},
      {"no user name", kLadderReportScenario, 1, 1, "", kLadderDigest},
      {"no password digest", kLadderReportAxisScore, 1, 1, "Field Marshal", ""},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    gameSettings().playModeWords[kPlayModeEmailGame] = test.emailGame;
    gameSettings().playModeWords[kPlayModeInternetPlay] = test.ladderGame;
    ladderLogon().ladderUser = test.user;
    ladderLogon().passwordDigest = test.digest;
    // Filled beforehand to show that the text is emptied even when nothing is sent. The result is
    // then still 1, so a caller cannot tell a skipped report from a successful one by the result.
    std::string status = "left from before";
    EXPECT_EQ(sendLadderReport(test.kind, 0, &status), 1);
    EXPECT_EQ(status, "");
    EXPECT_TRUE(ladder_.reports.empty());
  }
}

TEST_F(LadderReportTest, TheAnswerIsTheLogonsSuccessOrTheReportersReplyText) {
  const struct {
    int answer;
    int16_t result;
    const char* status;
  } cases[] = {
      {0, 1, "Internet Logon Successful"},
      {5, 0, "reply 5"},
      {101, 0, "reply 101"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.answer);
    ladder_.reports.clear();
    ladder_.answers = {test.answer};
    std::string status;
    EXPECT_EQ(sendLadderReport(kLadderReportGameOpened, 0, &status), test.result);
    EXPECT_EQ(status, test.status);
    // Without a place for the answer the result is the same.
    ladder_.reports.clear();
    EXPECT_EQ(sendLadderReport(kLadderReportGameOpened, 0, nullptr), test.result);
  }
}

}  // namespace
}  // namespace ladder_report_test
}  // namespace vostrel::test
