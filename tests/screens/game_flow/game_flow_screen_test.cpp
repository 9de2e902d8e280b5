#include "screens/game_flow/game_flow_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "data/records/ladder_logon.h"
#include "gfx/system/ready_graphics.h"
#include "net/email/email_send_state.h"
#include "rules/map/display_switches.h"
#include "rules/map/game_in_play.h"
#include "rules/orders/replay/turn_script.h"
#include "rules/saved_game_services.h"
#include "screens/game_flow/game_flow_controls.h"
#include "screens/game_flow/game_flow_state.h"
#include "screens/turn_start/recording_ladder.h"
#include "shell/prompts/prompt.h"
#include "shell/shell_seams.h"
#include "support/files/temp_folder.h"
#include "support/games/demo_view_fixture.h"
#include "support/graphics/graphics_fixture.h"
#include "support/stand_ins/recording_game_services.h"
#include "ui/controls/option_buttons.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel::test {
namespace game_flow_screen_test {
namespace {

// The title's prompt and the display switch the screens ask for.
class FlowFrontEnd : public HeadlessFrontEnd {
public:
  // The object enters itself into the global seam and the destructor empties it again, so that no
  // pointer outlives the fixture. A copy would clear the seam too early, hence the deleted copy
  // operations.
  FlowFrontEnd() { installFrontEnd(this); }
  ~FlowFrontEnd() override { installFrontEnd(nullptr); }
  FlowFrontEnd(const FlowFrontEnd&) = delete;
  FlowFrontEnd& operator=(const FlowFrontEnd&) = delete;

  void setStartScreenPromptPending(int16_t flag) override { promptsPending.push_back(flag); }
  void switchDisplayMode(int32_t mode, bool) override { displayModes.push_back(mode); }

  std::vector<int16_t> promptsPending;
  std::vector<int32_t> displayModes;
};

// E-mail play whose sending answers `sendResult` and whose game is marked
// finished or not at the moment of each send.
class FlowEmailGames : public RecordingLadder {
public:
  int16_t sendEmailTurn(bool withMail) override {
    // The finished mark is noted during the call because the commands change it around the send;
    // looked at afterwards, it would not tell what the sent file contained.
    sends.push_back({withMail, gameState().allVisible != 0});
    return sendResult;
  }
  void setEmailFileErrorCode(int16_t code) override { errorCodes.push_back(code); }

  struct Send {
    bool withMail;
    bool finishedWhenSent;
    bool operator==(const Send&) const = default;
  };
  // 0 lets the send succeed, 1 makes it fail, and 2 refuses it because of an address.
  int16_t sendResult = 0;
  std::vector<Send> sends;
  std::vector<int16_t> errorCodes;
};

// The saves loaded; a load of the hand-over save puts the side that ended
// its turn back to move, as that save holds it.
class FlowSavedGames : public NoSavedGames {
public:
  FlowSavedGames() { installSavedGames(this); }
  ~FlowSavedGames() override { installSavedGames(nullptr); }
  FlowSavedGames(const FlowSavedGames&) = delete;
  FlowSavedGames& operator=(const FlowSavedGames&) = delete;

  bool loadGame(const std::string& name, int kind) override {
    loads.push_back({name, kind});
    // Stands for the effect of a real load on the game state, so a test can see that the side to
    // move came from the save.
    gameState().sideToMove = savedSideToMove;
    return true;
  }

  struct Load {
    std::string name;
    int kind;
    bool operator==(const Load&) const = default;
  };
  std::vector<Load> loads;
  int16_t savedSideToMove = 1;
};

// Keeps the starts and stops in one list, so a test can check that exactly one of them happened.
class FlowMusic : public SilentShell {
public:
  FlowMusic() { installShellSound(this); }
  ~FlowMusic() override { installShellSound(nullptr); }
  FlowMusic(const FlowMusic&) = delete;
  FlowMusic& operator=(const FlowMusic&) = delete;

  void startMusicThread() override { steps.emplace_back("start"); }
  void stopMusicThread() override { steps.emplace_back("stop"); }

  std::vector<std::string> steps;
};

// A text entry belongs to a control of the open screen, so it is cancelled before the screen
// closes. The states are reset after that, including the hand-over mark, the display switches and
// the ladder logon, which would change what the next opening shows.
void putGameFlowBack() {
  cancelTextEntry();
  closeScreen();
  screenState() = ScreenState{};
  resetGameFlowState();
  clearDisplaySwitches();
  turnScriptState() = TurnScriptState{};
  clearLadderLogon();
  resetEmailSendState();
}

// A control missing from the open screen gives -100, so that it cannot pass for one that is there
// but hidden.
int16_t drawnState(int16_t id) {
  const ControlRecord* control = findScreenControl(id);
  return control != nullptr ? control->drawnState : -100;
}

// The null caption is caught because a string must not be built from a null pointer.
std::string caption(int16_t id) {
  const ControlRecord* control = findScreenControl(id);
  return control != nullptr && control->caption != nullptr ? control->caption : "<none>";
}

class GameFlowScreenTest : public ::testing::Test {
protected:
  // The common start is turn 4 of 10 with the Allied side to move, people on both sides, and
  // neither hot seat nor e-mail. Tests then change just the settings they are about.
  void SetUp() override {
    view_.emplace();
    ASSERT_TRUE(view_->ready()) << view_->failure();
    putGameFlowBack();
    gameState().turn = 4;
    gameState().lastTurn = 10;
    gameState().sideToMove = 2;
    gameState().hotSeat = 0;
    gameState().allVisible = 0;
    gameState().sideOptions[kSideAxis][kOptionComputerLevel] = 0;
    gameState().sideOptions[kSideAllied][kOptionComputerLevel] = 0;
    gameSettings().playModeWords[kPlayModeEmailGame] = 0;
  }
  void TearDown() override { putGameFlowBack(); }

  // A screen that did not open leaves the table null, which is reported here with its number.
  void open(int16_t screen) {
    openGameFlowScreenFor(screen);
    ASSERT_NE(screenState().table, nullptr) << "screen " << screen;
  }

  std::optional<DemoView> view_;
  RecordingScreen screen_;
  FlowFrontEnd frontEnd_;
  FlowEmailGames email_;
  FlowSavedGames saves_;
  FlowMusic music_;
};

// In hot seat the side that has just ended its turn is still at the machine:
// Resume would give it the turn back.
TEST_F(GameFlowScreenTest, TheHandOverOffersResumeOnlyBetweenPeopleAndOnlyOnceATurnWasHandedOver) {
  // Two questions decide the button. Without a hand-over it is hidden, in hot seat as well; after
  // one it is shown, but disabled if the computer plays a side or the game is in hot seat or by
  // e-mail.
  const struct {
    const char* name;
    bool handedOver;
    int16_t axisLevel;
    int16_t alliedLevel;
    int16_t hotSeat;
    int16_t resume;
  } cases[] = {
      {"after a hand-over between people", true, 0, 0, 0, kControlStateNormal},
      {"after a hand-over in hot seat", true, 0, 0, 1, kControlStateDisabled},
      {"after a hand-over of an e-mail game", true, 0, 0, 2, kControlStateDisabled},
      {"after the computer's Axis turn", true, 2, 0, 0, kControlStateDisabled},
      {"after the computer's Allied turn", true, 0, 4, 0, kControlStateDisabled},
      {"no turn was handed over in hot seat", false, 0, 0, 1, kControlStateHidden},
      {"no turn was handed over", false, 0, 0, 0, kControlStateHidden},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    putGameFlowBack();
    gameState().sideOptions[kSideAxis][kOptionComputerLevel] = test.axisLevel;
    gameState().sideOptions[kSideAllied][kOptionComputerLevel] = test.alliedLevel;
    // 2 stands for a game played by e-mail.
    gameState().hotSeat = test.hotSeat == 1 ? 1 : 0;
    gameSettings().playModeWords[kPlayModeEmailGame] = test.hotSeat == 2 ? 1 : 0;
    // The mark has to be set after putGameFlowBack(), and before the opening that uses it up.
    if (test.handedOver) markTurnFlowHandover();
    open(121);
    EXPECT_EQ(gameFlowState().kind, kGameFlowHandover);
    EXPECT_EQ(drawnState(kGameFlowResume), test.resume);
    EXPECT_EQ(drawnState(kGameFlowReturnToStart), kControlStateNormal);
    // The opening took the mark back to 0, which is why the second opening, through screen 110,
    // finds no hand-over to offer.
    EXPECT_EQ(turnFlowHandoverMark(), 0);
    // The hand-over is told once: the next opening hides "Resume".
    open(110);
    EXPECT_EQ(drawnState(kGameFlowResume), kControlStateHidden);
  }
}

TEST_F(GameFlowScreenTest, AnEmailLadderGameReportsItsOpeningOnTheHandOverBeforeTheLastTurnOnly) {
  gameSettings().playModeWords[kPlayModeEmailGame] = 1;
  gameSettings().playModeWords[kPlayModeInternetPlay] = 1;
  ladderLogon().ladderUser = "Field Marshal";
  ladderLogon().passwordDigest = "0c9669ec677a29edba9daea8a68227df";
  // One answer for each of the three reports the opening makes. The text on the screen comes from
  // the first, so "reply 5" shows that the later answers did not replace it.
  email_.answers = {5, 7, 8};
  // Turn 9 of 10 is the latest that still reports. On turn 10 no report is made, and the text from
  // the opening before must be gone as well.
  gameState().turn = 9;
  open(110);
  ASSERT_EQ(email_.reports.size(), 3u);
  EXPECT_EQ(email_.reports[0].dataId, "Game Opened");
  EXPECT_EQ(gameFlowState().ladderText, "reply 5");

  email_.reports.clear();
  gameState().turn = 10;
  open(110);
  EXPECT_TRUE(email_.reports.empty());
  EXPECT_EQ(gameFlowState().ladderText, "");
}

// The turn an e-mail player has ended is the opponent's to answer: Resume
// never gives it back.
TEST_F(GameFlowScreenTest, TheEmailTurnEndHidesResumeAtTheSetUpAndOnScreen122AndOtherwiseDisablesIt) {
  gameSettings().playModeWords[kPlayModeEmailGame] = 1;
  // Turn 0 is the set-up, which hides the button on screen 120; a later turn there shows it
  // disabled. Screen 122 hides it even in turn 4. Sending stays possible in all three cases.
  const struct {
    int16_t screen;
    int16_t turn;
    int16_t resume;
  } cases[] = {{120, 4, kControlStateDisabled}, {120, 0, kControlStateHidden}, {122, 4, kControlStateHidden}};
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.screen << " in turn " << test.turn);
    gameState().turn = test.turn;
    open(test.screen);
    EXPECT_EQ(drawnState(kGameFlowResume), test.resume);
    EXPECT_EQ(drawnState(kGameFlowExitAndSend), kControlStateNormal);
  }
}

// The last turn itself still has to be played, so 10 of 10 reads "Start Turn #10". Only when the
// turn is greater than the last one, as 11 is than 10, does the same button lead to the results.
TEST_F(GameFlowScreenTest, TheStartButtonNamesTheTurnOrObservesTheResultsPastTheLastTurn) {
  const struct {
    int16_t turn;
    int16_t lastTurn;
    const char* caption;
  } cases[] = {{4, 10, "Start Turn #4"}, {10, 10, "Start Turn #10"}, {11, 10, "Observe Results"}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.caption);
    gameState().turn = test.turn;
    gameState().lastTurn = test.lastTurn;
    open(121);
    EXPECT_EQ(caption(kGameFlowStartTurn), test.caption);
    EXPECT_EQ(queryGameFlowControlState(kGameFlowStartTurn), kControlStateNormal);
  }
}

TEST_F(GameFlowScreenTest, ResumeLoadsTheHandOverSaveAndTheSideThatEndedItsTurnPlaysOn) {
  markTurnFlowHandover();
  open(121);
  // The state says that side 2 is to move and the save that side 1 is, so the 1 found afterwards
  // can only have come from the load.
  saves_.savedSideToMove = 1;
  EXPECT_EQ(handleGameFlowCommand(kGameFlowResume, 0), 9);
  EXPECT_EQ(saves_.loads, (std::vector<FlowSavedGames::Load>{{"TempSave", 3}}));
  EXPECT_EQ(gameState().sideToMove, 1);
  EXPECT_EQ(gameState().allVisible, 0);
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{102});

  // "End this Game" resumes the same way with the game marked finished.
  open(123);
  EXPECT_EQ(handleGameFlowCommand(kGameFlowEndThisGame, 0), 9);
  EXPECT_EQ(saves_.loads.size(), 2u);
  // The finished mark is what sets this command apart from "Resume", which left it at 0 after
  // loading the same way.
  EXPECT_NE(gameState().allVisible, 0);
  EXPECT_EQ(screen_.requestedScreens, (std::vector<int32_t>{102, 102}));
}

// Starting a turn in hot seat copies the recorded save and script to the names that the replay
// reads. The other ways of playing leave those files absent, and an e-mail game makes one
// registration instead.
TEST_F(GameFlowScreenTest, StartingTheTurnInHotSeatHandsTheRecordedTurnToTheNextSideAndGoesToTheMap) {
  TempFolder program;
  program.writeFile("ReplayGame/BuildSave.sav", "turn start save");
  program.writeFile("ReplayGame/BuildScript.dat", "turn orders");
  const struct {
    const char* name;
    int16_t hotSeat;
    int16_t email;
    const char* replaySave;
    int registrations;
  } cases[] = {
      {"hot seat", 1, 0, "turn start save", 0},
      {"against the computer", 0, 0, "<missing>", 0},
      {"by e-mail", 0, 1, "<missing>", 1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Without this the copies made by the hot seat case would still be there, and the later cases
    // would find a save they never made.
    std::filesystem::remove(program.path() / "ReplayGame" / "ReplaySave.sav");
    std::filesystem::remove(program.path() / "ReplayGame" / "ReplayScript.dat");
    screen_.requestedScreens.clear();
    email_.registrations = 0;
    gameState().hotSeat = test.hotSeat;
    gameSettings().playModeWords[kPlayModeEmailGame] = test.email;
    open(121);
    // Both are set on purpose, so that the zeros checked below show the command clearing them and
    // not a value they had anyway.
    armBidReturn(0);
    setDisplayOption(SWITCH_PENALTIES, 1);
    const std::string gameFolder = folders().programFolder;
    // The folder is exchanged just for the command: the screen is opened with the fixture's own
    // folder, while the copies are made in the temporary one.
    folders().programFolder = program.path().string();
    EXPECT_EQ(handleGameFlowCommand(kGameFlowStartTurn, 0), 9);
    folders().programFolder = gameFolder;

    const std::filesystem::path replaySave = program.path() / "ReplayGame" / "ReplaySave.sav";
    EXPECT_EQ(std::filesystem::exists(replaySave) ? readWholeFile(replaySave) : "<missing>", test.replaySave);
    // The script is read for hot seat alone, since the other cases have no such file.
    if (test.hotSeat != 0) {
      EXPECT_EQ(readWholeFile(program.path() / "ReplayGame" / "ReplayScript.dat"), "turn orders");
    }
    EXPECT_EQ(email_.registrations, test.registrations);
    EXPECT_EQ(getDisplayOption(SWITCH_PENALTIES), 0);
    EXPECT_EQ(emailSendState().bidReturnArmed, 0);
    EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{102});
  }
}

TEST_F(GameFlowScreenTest, TheEndOfTheGameShowsOneOfEachPairByHowTheGameIsPlayedAndWhetherItIsFinished) {
  // Two pairs of buttons share their places. An unfinished game offers "End this Game" or, by
  // e-mail, the sending button; a finished one offers neither. The way back to the start is the
  // e-mail one only while an e-mail game is unfinished. The emailEnd flag follows the play mode
  // and stays 1 in a finished e-mail game.
  const struct {
    const char* name;
    int16_t email;
    uint8_t finished;
    int16_t endThisGame;
    int16_t exitAndSend;
    int16_t returnToStart;
    int16_t emailReturnToStart;
    int16_t emailEnd;
  } cases[] = {
      {"hot seat", 0, 0, kControlStateNormal, kControlStateHidden, kControlStateNormal, kControlStateHidden, 0},
      {"an unfinished e-mail game", 1, 0, kControlStateHidden, kControlStateNormal, kControlStateHidden,
       kControlStateNormal, 1},
      {"a finished e-mail game", 1, 1, kControlStateHidden, kControlStateHidden, kControlStateNormal,
       kControlStateHidden, 1},
      {"a finished game", 0, 1, kControlStateHidden, kControlStateHidden, kControlStateNormal, kControlStateHidden,
       0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    putGameFlowBack();
    gameSettings().playModeWords[kPlayModeEmailGame] = test.email;
    gameState().allVisible = test.finished;
    open(130);
    EXPECT_EQ(drawnState(kGameFlowEndThisGame), test.endThisGame);
    EXPECT_EQ(drawnState(kGameFlowExitAndSend), test.exitAndSend);
    EXPECT_EQ(drawnState(kGameFlowReturnToStart), test.returnToStart);
    EXPECT_EQ(drawnState(kGameFlowEmailReturnToStart), test.emailReturnToStart);
    EXPECT_EQ(gameFlowState().emailEnd, test.emailEnd);
  }
}

// Against the computer the second side's person may take the last turn up
// again; where a person plays the other side (hot seat, e-mail) that turn
// is ended for good.
TEST_F(GameFlowScreenTest, TheEndOfTheGameNamesWhoTheComputerPlaysAndLetsOnlyTheSecondSidesPersonResume) {
  const struct {
    const char* name;
    int16_t axisLevel;
    int16_t alliedLevel;
    uint8_t firstSide;
    // 0 means that people play both sides, 1 that the computer plays both, 2 that it plays the
    // Axis and 3 the Allies.
    int16_t code;
    // With the computer as the Axis and the Axis first, the Allied person moved last and may
    // resume. With the Allies first the computer moved last, so there is no turn for a person to
    // take up again.
    int16_t resume;
    int16_t hotSeat = 0;
    int16_t email = 0;
  } cases[] = {
      {"people on both sides", 0, 0, 1, 0, kControlStateNormal},
      {"people on both sides in hot seat", 0, 0, 1, 0, kControlStateDisabled, 1, 0},
      {"people on both sides by e-mail", 0, 0, 1, 0, kControlStateDisabled, 0, 1},
      {"the computer on both sides", 1, 3, 1, 1, kControlStateDisabled},
      {"the Axis computer, Axis first", 2, 0, 1, 2, kControlStateNormal},
      {"the Axis computer, Allied first", 2, 0, 2, 2, kControlStateDisabled},
      {"the Allied computer, Axis first", 0, 2, 1, 3, kControlStateDisabled},
      {"the Allied computer, Allied first", 0, 2, 2, 3, kControlStateNormal},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    putGameFlowBack();
    gameState().hotSeat = test.hotSeat;
    gameSettings().playModeWords[kPlayModeEmailGame] = test.email;
    // A value that is not among the codes, so that even the expected 0 has to be written by the
    // opening.
    gameState().resultWord = -1;
    gameState().sideOptions[kSideAxis][kOptionComputerLevel] = test.axisLevel;
    gameState().sideOptions[kSideAllied][kOptionComputerLevel] = test.alliedLevel;
    activeScenario().firstSide = test.firstSide;
    open(123);
    EXPECT_EQ(gameState().resultWord, test.code);
    EXPECT_EQ(drawnState(kGameFlowResume), test.resume);
  }
  // A finished game keeps the word it ended with.
  gameState().allVisible = 1;
  gameState().resultWord = 7;
  // The code is worked out while a game is unfinished; with the finished mark set the call must
  // leave the 7 alone, or the stored result would be lost.
  setComputerSidesCode();
  EXPECT_EQ(gameState().resultWord, 7);
}

TEST_F(GameFlowScreenTest, TheAtSignIsOfferedOnlyWhileTheOpponentsAddressIsEditedAndTypesIntoIt) {
  gameSettings().playModeWords[kPlayModeEmailGame] = 1;
  // With the current seat at 0 the opponent is seat 1, whose name stands in the first texts and
  // whose address stands in the second.
  gameSettings().currentSeat = 0;
  gameSettings().seatTexts1[1] = "Rommel";
  gameSettings().seatTexts2[1] = "rommel";
  open(120);
  EXPECT_STREQ(gameFlowOpponentName(), "Rommel");
  EXPECT_EQ(queryGameFlowControlState(kGameFlowAtSign), kControlStateDisabled);

  ControlRecord* name = findScreenControl(kGameFlowOpponentNameField);
  ControlRecord* address = findScreenControl(kGameFlowOpponentAddressField);
  ASSERT_NE(name, nullptr);
  ASSERT_NE(address, nullptr);
  // Editing some field is not enough: with the name field in use the button stays disabled.
  beginTextEntry(*name);
  EXPECT_EQ(queryGameFlowControlState(kGameFlowAtSign), kControlStateDisabled);
  // The first entry is ended before the next begins, as the text entry state is shared by all
  // fields.
  endTextEntry();

  beginTextEntry(*address);
  EXPECT_EQ(queryGameFlowControlState(kGameFlowAtSign), kControlStateNormal);
  // The caret goes behind the sixth letter, so the sign is added at the end and "rommel" becomes
  // "rommel@". The address is read after the entry has ended and the button must then be disabled
  // again.
  textEntryState().caret = static_cast<int16_t>(textEntryState().text.size());
  EXPECT_EQ(handleGameFlowCommand(kGameFlowAtSign, 0), 2);
  endTextEntry();
  EXPECT_STREQ(gameFlowOpponentAddress(), "rommel@");
  EXPECT_EQ(queryGameFlowControlState(kGameFlowAtSign), kControlStateDisabled);
}

// A turn whose file the other side would refuse is neither sent nor kept
// for later: the screen stays and says which address is at fault.
TEST_F(GameFlowScreenTest, ARefusedAddressIsNamedAndTheScreenStays) {
  gameSettings().playModeWords[kPlayModeEmailGame] = 1;
  gameSettings().seatTexts2[0] = "Setup Address";
  // 2 is the answer for a refused address, as opposed to 1 for a send that failed.
  email_.sendResult = 2;
  // Both commands that send have to treat a refusal alike, though they differ after a successful
  // send.
  for (const int16_t id : {kGameFlowExitAndSend, kGameFlowEmailReturnToStart}) {
    SCOPED_TRACE(id);
    screen_.requestedScreens.clear();
    gameState().allVisible = 0;
    open(120);
    EXPECT_EQ(handleGameFlowCommand(id, 0), 2);
    ASSERT_TRUE(isPromptOpen());
    EXPECT_EQ(promptState().title, "Turn Not Sent");
    EXPECT_EQ(promptState().message, "\"Setup Address\": not a plain e-mail address such as name@example.org");
    // The prompt is closed so that the next round's check sees the prompt raised by its own
    // command.
    closePrompt();
    EXPECT_TRUE(screen_.requestedScreens.empty());
    // A refusal must not leave the game marked as finished, or the player could not correct the
    // address and send the turn again as an unfinished game.
    EXPECT_EQ(gameState().allVisible, 0);
  }
}

TEST_F(GameFlowScreenTest, AFailedSendStoresCode24RaisesTheTitlesPromptAndOpensTheTitle) {
  gameSettings().playModeWords[kPlayModeEmailGame] = 1;
  // A plain failure, unlike a refusal, does leave the screen: the title is opened and the message
  // is left for it to show.
  email_.sendResult = 1;
  for (const int16_t id : {kGameFlowExitAndSend, kGameFlowEmailReturnToStart}) {
    SCOPED_TRACE(id);
    // The recorders and the finished mark are cleared for each command, so the single entries
    // expected below belong to that command alone.
    email_.sends.clear();
    email_.errorCodes.clear();
    frontEnd_.promptsPending.clear();
    screen_.requestedScreens.clear();
    gameState().allVisible = 0;
    open(120);
    armBidReturn(0);
    EXPECT_EQ(handleGameFlowCommand(id, 0), 9);
    EXPECT_EQ(email_.sends.size(), 1u);
    EXPECT_EQ(email_.errorCodes, std::vector<int16_t>{24});
    EXPECT_EQ(frontEnd_.promptsPending, std::vector<int16_t>{1});
    EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{2});
    // The bid return was disarmed before the command and is armed by the failure; after a
    // successful send it stays at 0.
    EXPECT_EQ(emailSendState().bidReturnArmed, 1);
  }
}

TEST_F(GameFlowScreenTest, OnlyTheFileSentFromTheEndOfAnEmailGameCarriesTheFinishedMark) {
  gameSettings().playModeWords[kPlayModeEmailGame] = 1;
  open(123);
  armBidReturn(0);
  EXPECT_EQ(handleGameFlowCommand(kGameFlowExitAndSend, 0), 2);
  // The first flag says that mail goes out, the second that the game was already marked finished.
  // This command therefore sets the mark before it sends, and it stays on the screen afterwards.
  EXPECT_EQ(email_.sends, (std::vector<FlowEmailGames::Send>{{true, true}}));
  EXPECT_TRUE(screen_.requestedScreens.empty());
  EXPECT_EQ(emailSendState().bidReturnArmed, 0);

  email_.sends.clear();
  // The first command left the game finished, which would hide the order of marking and sending in
  // the second.
  gameState().allVisible = 0;
  open(123);
  armBidReturn(0);
  EXPECT_EQ(handleGameFlowCommand(kGameFlowEmailReturnToStart, 0), 9);
  // Here the order is the other way round: the file is written unmarked and without mail, and the
  // game is marked finished only after that, before the title opens.
  EXPECT_EQ(email_.sends, (std::vector<FlowEmailGames::Send>{{false, false}}));
  EXPECT_NE(gameState().allVisible, 0);
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{2});
  EXPECT_EQ(emailSendState().bidReturnArmed, 0);
  EXPECT_TRUE(email_.errorCodes.empty());
}

TEST_F(GameFlowScreenTest, ReturnToStartGoesBackTo1024x768AndTheTitle) {
  markTurnFlowHandover();
  open(121);
  armBidReturn(0);
  EXPECT_EQ(handleGameFlowCommand(kGameFlowReturnToStart, 0), 9);
  // Display mode 0 is requested before the title is shown; both requests are made once.
  EXPECT_EQ(frontEnd_.displayModes, std::vector<int32_t>{0});
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{2});
  EXPECT_EQ(emailSendState().bidReturnArmed, 0);
  EXPECT_EQ(handleGameFlowCommand(kExitControlId, 0), 0);
}

TEST_F(GameFlowScreenTest, TheTownNamesButtonStepsItsSwitchThroughThreeTexts) {
  open(124);
  EXPECT_STREQ(caption(kGameFlowOptionsResume).c_str(), "Resume");
  EXPECT_EQ(std::string(getOptionButtonText(332)), "Town Names are On (c)");
  // The button goes round in a circle of three, so the third press brings back the first text and
  // the switch returns to 0.
  const char* expected[] = {"Important Towns Only (c)", "Town Names are Off (c)", "Town Names are On (c)"};
  for (const char* text : expected) {
    SCOPED_TRACE(text);
    EXPECT_EQ(handleGameFlowCommand(332, 0), 2);
    EXPECT_EQ(std::string(getOptionButtonText(332)), text);
  }
  EXPECT_EQ(getDisplayOption(SWITCH_TOWN_NAMES), 0);
  // Every switch button steps its own switch.
  EXPECT_EQ(handleGameFlowCommand(362, 0), 2);
  // The switch means "names off", so one press on a fresh state takes it from 0 to 1.
  EXPECT_EQ(getDisplayOption(SWITCH_GEOGRAPHICAL_NAMES_OFF), 1);
}

TEST_F(GameFlowScreenTest, LeavingTheDisplayOptionsReloadsTheMapOnlyForChangedNamesSetsTheMusicAndWritesTheOptions) {
  // Three results are checked apart from each other: the map is reloaded for changed names, the
  // music follows its own switch, and the next screen depends on whether a game is in play. The
  // options file is written in all three cases.
  const struct {
    const char* name;
    bool namesChanged;
    int16_t musicOff;
    bool editing;
    bool mapReloaded;
    const char* music;
    int32_t screen;
  } cases[] = {
      {"names changed, music on", true, 0, false, true, "start", 102},
      {"nothing changed, music off", false, 1, false, false, "stop", 102},
      {"in the editor", false, 0, true, false, "start", 5},
  };
  TempFolder program;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    putGameFlowBack();
    music_.steps.clear();
    screen_.requestedScreens.clear();
    // The folder is shared by the cases, so a file from the one before would hide that the options
    // were not written.
    std::filesystem::remove(program.path() / "options.txt");
    setDisplayOption(SWITCH_MUSIC_OFF, test.musicOff);
    open(124);
    // The names have to change after the opening, because leaving compares them with how they
    // stood when the screen was opened.
    if (test.namesChanged) handleGameFlowCommand(362, 0);
    // The whole map is painted over: a reload draws it afresh.
    GraphicsSystem& graphics = view_->graphics();
    {
      // The block ends the lock before the command runs and draws for itself.
      const DisplayLock lock(&graphics);
      graphics.qvgsFillRect(16, 0x1234, 0, 0, 64, 64, 0);
    }
    // A game that is not in play stands for the editor, which leads back to screen 5 instead of
    // the map at 102. The flag is set to true again after the command so that the next case is not
    // affected.
    setGameInPlay(!test.editing);
    const std::string gameFolder = folders().programFolder;
    folders().programFolder = program.path().string();
    EXPECT_EQ(handleGameFlowCommand(kGameFlowOptionsResume, 0), 9);
    folders().programFolder = gameFolder;
    setGameInPlay(true);
    {
      const DisplayLock lock(&graphics);
      const PictureSurface* map = graphics.qvgsGetPictureSurface(16);
      ASSERT_NE(map, nullptr);
      // Pixel 0 lies inside the painted corner. If it still holds 0x1234, the map was not drawn
      // again.
      EXPECT_EQ(map->pixels[0] != 0x1234, test.mapReloaded);
    }
    EXPECT_EQ(music_.steps, std::vector<std::string>{test.music});
    EXPECT_TRUE(std::filesystem::exists(program.path() / "options.txt"));
    EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{test.screen});
  }
}

TEST_F(GameFlowScreenTest, TheDialogsScreensOpenItsTableByWhereTheyWereReachedFromAndPassItTheirCommands) {
  // Screen 111 is reached from a game and offers "Resume" through control 198. Screens 114 and 115
  // are reached from the title and offer control 154 instead, which leads back there.
  const struct {
    int16_t screen;
    int16_t kind;
    int16_t resume;
    int16_t goBack;
  } cases[] = {
      {111, kGameFlowSaveDialog, kControlStateNormal, kControlStateHidden},
      {114, kGameFlowSaveDialog, kControlStateHidden, kControlStateNormal},
      {115, kGameFlowEmailFileDialog, kControlStateHidden, kControlStateNormal},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.screen);
    screen_.requestedScreens.clear();
    open(test.screen);
    EXPECT_EQ(gameFlowState().kind, test.kind);
    EXPECT_EQ(drawnState(198), test.resume);
    EXPECT_EQ(drawnState(154), test.goBack);
    // The start button belongs to the hand-over, not to the dialogs, so asking for it gives -1, no
    // state at all.
    EXPECT_EQ(queryGameFlowControlState(kGameFlowStartTurn), -1);
    if (test.goBack == kControlStateNormal) {
      EXPECT_EQ(handleGameFlowCommand(154, 0), 9);
      EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{2});
    }
  }
}

class GameFlowLargeScreenTest : public GameFlowScreenTest {
protected:
  // Replaces the base set-up without calling it, since that would build the view in the smaller
  // size. The turn and the sides stay as the demo view leaves them, which is enough for checking
  // positions.
  void SetUp() override {
    view_.emplace(kDisplayLayout1280x1024);
    ASSERT_TRUE(view_->ready()) << view_->failure();
    putGameFlowBack();
  }
};

TEST_F(GameFlowLargeScreenTest, TheHandOverStandsInTheMiddleOf1280x1024) {
  open(121);
  const ControlRecord* button = findScreenControl(kGameFlowStartTurn);
  ASSERT_NE(button, nullptr);
  // The screen is laid out for 1024x768 and centred: (1280 - 1024) / 2 and (1024 - 768) / 2 are
  // both 128. The button therefore moves from 798, 193 to 926, 321.
  EXPECT_EQ(button->x, 798 + 128);
  EXPECT_EQ(button->y, 193 + 128);
}

// Without the buttons picture no screen opens, and the hand-over waits.
class GameFlowWithoutPicturesTest : public GraphicsTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(start(blankPictures(48, {{12, 1024, 768}})));
    putGameFlowBack();
  }
  // There is no demo view here, so the game's globals are reset by hand along with the screens.
  void TearDown() override {
    putGameFlowBack();
    resetGameGlobals();
  }
};

TEST_F(GameFlowWithoutPicturesTest, NoScreenOpensAndTheHandOverIsKeptForTheNextOpening) {
  markTurnFlowHandover();
  EXPECT_EQ(openGameFlowScreen(kGameFlowHandover, 0), 0);
  EXPECT_EQ(screenState().table, nullptr);
  // The mark is used up by a screen that opens, not by the attempt. Taking it earlier would lose
  // the hand-over, and the next opening would hide "Resume".
  EXPECT_EQ(turnFlowHandoverMark(), 1);
  // A kind outside the known ones is turned down with the same 0.
  EXPECT_EQ(openGameFlowScreen(kGameFlowSaveDialog + 100, 0), 0);
}

}  // namespace
}  // namespace game_flow_screen_test
}  // namespace vostrel::test
