// E-mail games set up through the program's window, each run of the program
// a process of its own on a game folder and configuration folder of its
// own: a player makes two profiles, takes them as both players, names the
// game "Alpha", makes it secure and sends its set-up; an organiser makes a
// tournament's first round from a base file and the two profiles and sends
// it, and two other installations load the round alike; a bid offered from
// the bid system screen is rejected by the opponent and comes back.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "editor/editor_installer.h"
#include "email_play_runs.h"
#include "net/secure/registry_keys.h"
#include "platform/registry/registry.h"
#include "rules/dice.h"
#include "rules/screen_services.h"
#include "shell/play_support/demo_play_steps.h"
#include "shell/play_support/scripted_runs.h"
#include "shell/screens/screen_switching.h"
#include "support/files/scoped_environment.h"
#include "support/games/kit_game_folder.h"
#include "ui/screen/screen_state.h"
#include "ui/services/editor_screen_services.h"

namespace vostrel::email_setup_play_test {
namespace {

namespace fs = std::filesystem;

using test::EmailPlayer;
using test::Script;
using test::ScriptReport;

// The title, the start menu and the game-start screen.
constexpr int16_t kStartNewGame = 157;
constexpr int16_t kSetupTournament = 155;
constexpr int16_t kPlayBattle = 180;
constexpr int16_t kSetupEmailGame = 151;
constexpr int16_t kStartGame = 175;
// The player details and the profile editor.
constexpr int16_t kProfiles = 383;
constexpr int16_t kAcceptEmailGame = 389;
constexpr int16_t kSecurity = 396;
constexpr int16_t kNewProfile = 387;
constexpr int16_t kSaveProfile = 386;
constexpr int16_t kGoBack = 154;
// The turn's end, the bid screens and the tournament screen.
constexpr int16_t kExitAndSend = 308;
constexpr int16_t kAlliedHandicap = 122;
constexpr int16_t kAcceptBidSystem = 404;
constexpr int16_t kRejectThisBid = 408;
// The tournament test's last milestone, "clicked 410", spells out this number, as "clicked 308"
// does for the exit-and-send control, so a changed number has to be changed in those texts too.
constexpr int16_t kMakeExitAndSend = 410;
// Control states as the screen's state function reports them. Most waits ask for the enabled
// value, while the secure set-up only asks that its accept button is no longer disabled, so
// another value would do there.
constexpr int16_t kEnabled = 0;
constexpr int16_t kDisabled = 1;

// Size of the block at the end of a sent round file, and where in it the game id begins. The 16 id
// bytes start 1572 - 1544 = 28 bytes before the end of the file.
constexpr size_t kBlockBytes = 1572;
constexpr size_t kBlockGameIdAt = 1544;

// Writes two lowercase hex digits a byte, leading zero kept, so a 16-byte id gives 32 characters.
// That fixed width lets the test compare an id with a text of 32 zeros.
std::string hexOf(const uint8_t* bytes, size_t count) {
  std::string text;
  // Two digits and the terminating null that snprintf writes.
  char pair[3];
  for (size_t at = 0; at < count; ++at) {
    std::snprintf(pair, sizeof pair, "%02x", bytes[at]);
    text += pair;
  }
  return text;
}

// Reads the settings at the moment of the call. The scripts therefore call it inside a note's
// function, which runs when the step is reached; called while the script is being built, it would
// tell the settings from before the first step.
std::string seatOf(int seat) {
  const GameSettings& settings = gameSettings();
  return settings.seatTexts1[static_cast<size_t>(seat)] + " <" + settings.seatTexts2[static_cast<size_t>(seat)] + ">";
}

// From the title through the start menu to the game-start screen of the battle.
void appendToTheGameStart(Script& script) {
  // The steps are only queued here and run later in order. A wait for a control of the next screen
  // follows each change of screen, so that no click is aimed at a screen that is not up yet.
  script.push_back(test::awaitControl(kStartNewGame, "the title"));
  script.push_back(test::clickControl(kStartNewGame));
  script.push_back(test::awaitControl(kPlayBattle, "the start menu"));
  script.push_back(test::clickListRow("Brenndorf"));
  // Choosing the row is what makes the battle playable, so the button's state is awaited and not
  // just its presence. The state function is tested for null before it is called, as this wait may
  // be polled while no screen has set one.
  script.push_back(test::awaitThat("the battle offered", [] {
    const ControlRecord* play = findScreenControl(kPlayBattle);
    return play != nullptr && screenState().state != nullptr && screenState().state(kPlayBattle) == kEnabled;
  }));
  script.push_back(test::clickControl(kPlayBattle));
  script.push_back(test::awaitControl(kSetupEmailGame, "the game-start screen"));
}

// Needs the profile editor open. `file` becomes the stem of the saved profile, "ann" giving
// ann.pro. The button pressed at the end adds one profile; the caller presses save once, after the
// last.
void appendProfile(Script& script, const std::string& file, const std::string& name, const std::string& address) {
  script.push_back(test::typeBesideLabel("File Name", file));
  script.push_back(test::typeBesideLabel("Proper Name", name));
  script.push_back(test::typeBesideLabel("Email Address", address));
  // The button is enabled only once the screen accepts what was typed, and a click before that
  // would add no profile.
  script.push_back(
      test::awaitThat("profile " + file + " ready", [] { return screenState().state(kNewProfile) == kEnabled; }));
  script.push_back(test::clickControl(kNewProfile));
}

// The game-start screen's start, then "Exit and Send" of the set-up's hand-off.
void appendStartAndSend(Script& script) {
  // Expects the player details to have been accepted just before. The notes are taken ahead of the
  // start button, so they show what the accepted details put in the settings, and the program is
  // gone after the hand-off.
  script.push_back(test::awaitControl(kSetupEmailGame, "back on the game-start screen"));
  script.push_back(test::note("seat 0", [] { return seatOf(0); }));
  script.push_back(test::note("seat 1", [] { return seatOf(1); }));
  script.push_back(test::note("game", [] { return gameSettings().settingsTexts[0]; }));
  // Three digits in the order e-mail, security, bidding: the secure set-up gives "110" and the bid
  // "111".
  script.push_back(test::note("modes", [] {
    const auto& words = gameSettings().playModeWords;
    return std::to_string(words[kPlayModeEmailGame]) + std::to_string(words[kPlayModeSecurity]) +
           std::to_string(words[kPlayModeBidding]);
  }));
  script.push_back(test::note("game id", [] { return hexOf(gameSettings().gameId.data(), 16); }));
  script.push_back(test::clickControl(kStartGame));
  script.push_back(test::awaitControl(kExitAndSend, "the set-up's hand-off"));
  script.push_back(test::clickControl(kExitAndSend));
  script.push_back(test::awaitClose("the program closed"));
}

// Makes both profiles before choosing any, because the player details can only offer profiles that
// are already saved.
Script secureSetUpScript() {
  Script script;
  appendToTheGameStart(script);
  script.push_back(test::clickControl(kSetupEmailGame));
  script.push_back(test::awaitControl(kAcceptEmailGame, "the player details"));
  script.push_back(test::clickControl(kProfiles));
  script.push_back(test::awaitControl(kSaveProfile, "the profile editor"));
  appendProfile(script, "ann", "Ann", "ann@one.example");
  appendProfile(script, "bob", "Bob", "bob@two.example");
  script.push_back(test::clickControl(kSaveProfile));
  script.push_back(test::clickControl(kGoBack));
  script.push_back(test::awaitControl(kAcceptEmailGame, "the player details again"));
  // The first number is the list and the second its row. Row 1 of list 0 puts Ann in seat 0, and
  // row 2 of list 1 puts Bob in seat 1, which the test checks through the seat notes.
  script.push_back(test::chooseFromPopup(0, 1));
  script.push_back(test::chooseFromPopup(1, 2));
  script.push_back(test::typeBesideLabel("Email File Name", "Alpha"));
  script.push_back(test::clickControl(kSecurity));
  script.push_back(
      test::awaitThat("the game can be accepted", [] { return screenState().state(kAcceptEmailGame) != kDisabled; }));
  script.push_back(test::clickControl(kAcceptEmailGame));
  appendStartAndSend(script);
  return script;
}

// Relies on the base file and both profiles lying in the organiser's folder before the program
// starts, since the lists are filled from there.
Script tournamentRoundScript() {
  Script script;
  script.push_back(test::awaitControl(kSetupTournament, "the title offers a tournament"));
  script.push_back(test::clickControl(kSetupTournament));
  script.push_back(test::awaitControl(kMakeExitAndSend, "the tournament screen"));
  // List 0 takes the base file, list 1 the Axis player and list 2 the Allied player. With rows 1,
  // 1 and 2 that is Autumn, Ann and Bob, so the round goes out as "Bob (Allies) vs Ann (Axis)".
  script.push_back(test::chooseFromPopup(0, 1));
  script.push_back(test::chooseFromPopup(1, 1));
  script.push_back(test::chooseFromPopup(2, 2));
  script.push_back(test::typeBesideLabel("Round Number", "1"));
  script.push_back(
      test::awaitThat("the round can be made", [] { return screenState().state(kMakeExitAndSend) == kEnabled; }));
  // One press makes the round, sends it and ends the program, so unlike the other set-ups there is
  // no hand-off screen to wait for.
  script.push_back(test::clickControl(kMakeExitAndSend));
  script.push_back(test::awaitClose("the program closed"));
  return script;
}

// Clicks nothing: the round file is given to the program at its start, and the script only waits
// for the load and notes what came of it.
Script roundLoadScript() {
  Script script;
  // The tournament word alone could be set while a change of screen is still pending, so the wait
  // also asks that none is.
  script.push_back(test::awaitThat("the round loaded", [] {
    return gameSettings().playModeWords[kPlayModeTournament] == 1 && pendingScreen() == kNoScreen;
  }));
  script.push_back(test::note("seat 0", [] { return seatOf(0); }));
  script.push_back(test::note("seat 1", [] { return seatOf(1); }));
  script.push_back(test::note("game id", [] { return hexOf(gameSettings().gameId.data(), 16); }));
  // Six rolls drawn straight after the load, joined as text. They match between two installations
  // only if both start from the same dice state, and since drawing moves that state on, they are
  // the last step.
  script.push_back(test::note("dice", [] {
    std::string rolls;
    for (int roll = 0; roll < 6; ++roll) rolls += std::to_string(rollDice(1, 6, 0));
    return rolls;
  }));
  return script;
}

Script bidOfferScript() {
  Script script;
  appendToTheGameStart(script);
  // Nothing a player reaches leads to the bid system screen.
  script.push_back(test::doNow("the bid system asked for", [] { screenServices().requestScreen(23); }));
  script.push_back(test::awaitControl(kAcceptBidSystem, "the bid system"));
  // The untouched bid cannot be accepted. The click on the Allied handicap below is what enables
  // the button, and it raises the handicap to the 1 that the opponent's run reads back.
  script.push_back(test::expectControlState(kAcceptBidSystem, kDisabled));
  script.push_back(test::clickControl(kAlliedHandicap));
  script.push_back(
      test::awaitThat("the bid can be accepted", [] { return screenState().state(kAcceptBidSystem) == kEnabled; }));
  script.push_back(test::clickControl(kAcceptBidSystem));
  script.push_back(test::awaitControl(kAcceptEmailGame, "the player details"));
  // A game is accepted only with plain addresses, not the options' placeholders.
  script.push_back(test::typeBesideLabel("Your Address", "cy@three.example"));
  script.push_back(test::typeBesideLabel("Opponents Address", "bob@two.example"));
  script.push_back(test::typeBesideLabel("Email File Name", "Alpha"));
  script.push_back(test::clickControl(kAcceptEmailGame));
  appendStartAndSend(script);
  return script;
}

// Started with the bid file, the program opens on the answer screen. The handicap is noted before
// the rejection, while the offered value is still the one loaded.
Script bidRejectScript() {
  Script script;
  script.push_back(test::awaitControl(kRejectThisBid, "the bid answer"));
  script.push_back(test::note("allied handicap", [] {
    return std::to_string(gameDatabase().gameStrings.gameOptionDefaults[kSideAllied][kOptionPointsHandicap]);
  }));
  script.push_back(test::clickControl(kRejectThisBid));
  script.push_back(test::awaitControl(kExitAndSend, "the bid's return"));
  script.push_back(test::clickControl(kExitAndSend));
  script.push_back(test::awaitClose("the program closed"));
  return script;
}

class EmailSetupPlayTest : public test::DemoPlayTest {
protected:
  void SetUp() override {
    DemoPlayTest::SetUp();
    installEditorScreenOpeners();
    // The first machine is left out because it plays in the base fixture's game folder; the others
    // need a copy of their own.
    for (EmailPlayer* machine : {&b_, &c_, &organiser_, &p_, &q_}) {
      ASSERT_EQ(test::copyKitGameFolder(machine->folder), "");
    }
    for (EmailPlayer* machine : {&a_, &b_, &c_, &organiser_, &p_, &q_}) {
      fs::create_directories(machine->inbox);
      // The key is made under the configuration folder named here, so the variable has to be set
      // first. Its scope is one pass of the loop, which gives each machine its own key and keeps
      // the setting from leaking into the next.
      const test::ScopedEnvironment config("XDG_CONFIG_HOME", machine->configFolder.string());
      ASSERT_TRUE(platform::createRegistryKey(kEmgKey));
    }
    // A sender drops into one fixed inbox whatever address it is given, so a file's arrival does
    // not prove its address; the test reads that separately. The last machine has no sender and
    // gets its round by copy.
    test::installStandInSender(a_, b_);
    test::installStandInSender(c_, b_);
    test::installStandInSender(b_, c_);
    test::installStandInSender(organiser_, p_);
  }
  void TearDown() override {
    installEditorScreens(nullptr);
    DemoPlayTest::TearDown();
  }

  // Inbox and configuration folder lie beside the game folder, not in it: "b" gives b-inbox and
  // b-config under the root. It is called while the members are being initialised, so it may use
  // only what the base class has already built.
  EmailPlayer machine(const std::string& name, fs::path folder) const {
    return {std::move(folder), root_.path() / (name + "-inbox"), root_.path() / (name + "-config")};
  }
  EmailPlayer machine(const std::string& name) const { return machine(name, root_.path() / name / "build" / "game"); }

  // A plain e-mail game's first turn, the base of the organiser's tournament.
  void makeTournamentBase() {
    // The organiser's sender delivers to the first tournament player, so the base turns up in that
    // inbox and is moved back from there.
    const test::RunReport base = test::runProgram({&organiser_, test::RunKind::startTheBattle});
    test::expectRunReached(base, "exit and send pressed");
    const fs::path sent = p_.inbox / "Crossing_Ald_01.vsl";
    ASSERT_TRUE(test::arrives(sent));
    fs::create_directories(organiser_.folder / "SaveEmail" / "Tournament");
    // Moving rather than copying leaves the player's inbox without the base. The new stem, Autumn,
    // is what the round's file name later begins with.
    fs::rename(sent, organiser_.folder / "SaveEmail" / "Tournament" / "Autumn.vsl");
  }

  EmailPlayer a_ = machine("a", gameFolder());
  EmailPlayer b_ = machine("b");
  EmailPlayer c_ = machine("c");
  EmailPlayer organiser_ = machine("o");
  EmailPlayer p_ = machine("p");
  EmailPlayer q_ = machine("q");
};

// The order of the runs matters: the first makes the profiles the tournament copies, and the base
// game must be sent before the round can be made from it.
TEST_F(EmailSetupPlayTest, ProfilesMakeASecureGameARoundLoadsAlikeEverywhereAndARejectedBidComesBack) {
  // The secure set-up goes to the opponent chosen from the second list.
  const ScriptReport setUp = test::runScript(a_, {}, secureSetUpScript());
  test::expectScriptReached(setUp, "clicked 308");
  EXPECT_EQ(test::factOf(setUp, "seat 0"), "Ann <ann@one.example>");
  EXPECT_EQ(test::factOf(setUp, "seat 1"), "Bob <bob@two.example>");
  EXPECT_EQ(test::factOf(setUp, "game"), "Alpha");
  EXPECT_EQ(test::factOf(setUp, "modes"), "110");
  EXPECT_NE(test::factOf(setUp, "game id"), std::string(32, '0'));
  EXPECT_TRUE(fs::exists(a_.folder / "SaveEmail" / "Profiles" / "ann.pro"));
  EXPECT_TRUE(fs::exists(a_.folder / "SaveEmail" / "Profiles" / "bob.pro"));
  const fs::path secureSetUp = b_.inbox / "Alpha_Secure_Setup.vsl";
  ASSERT_TRUE(test::arrives(secureSetUp));
  EXPECT_EQ(test::addressBeside(secureSetUp), "bob@two.example");

  // The organiser takes the two profiles for the first round, the Axis
  // player first.
  makeTournamentBase();
  // The parent folder exists because making the base created it; a recursive copy makes only the
  // last folder of its target.
  fs::copy(a_.folder / "SaveEmail" / "Profiles", organiser_.folder / "SaveEmail" / "Profiles",
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  const ScriptReport organised = test::runScript(organiser_, {}, tournamentRoundScript());
  test::expectScriptReached(organised, "clicked 410");
  const fs::path round = p_.inbox / "Autumn_Tournament_01_Ann.vsl";
  ASSERT_TRUE(test::arrives(round));
  EXPECT_EQ(test::addressBeside(round), "ann@one.example");
  EXPECT_EQ(
      test::subjectAndMessageBeside(round),
      (std::pair<std::string, std::string>{"Start Tournament Game", "Round 1 Between Bob (Allies) vs Ann (Axis)"}));
  const std::optional<std::vector<uint8_t>> roundBytes = test::bytesOf(round);
  // The size check keeps the offset below from falling before the start of the data.
  ASSERT_TRUE(roundBytes && roundBytes->size() > kBlockBytes);
  // For a file of 5000 bytes the id would be read from 5000 - 1572 + 1544 = 4972 up to 4987.
  const std::string blockId = hexOf(roundBytes->data() + roundBytes->size() - kBlockBytes + kBlockGameIdAt, 16);

  // Two installations load the round alike.
  fs::copy_file(round, q_.inbox / round.filename());
  const ScriptReport atP = test::runScript(p_, round, roundLoadScript());
  const ScriptReport atQ = test::runScript(q_, q_.inbox / round.filename(), roundLoadScript());
  for (const ScriptReport* load : {&atP, &atQ}) {
    test::expectScriptReached(*load, "noted dice");
    EXPECT_EQ(test::factOf(*load, "seat 0"), "Ann <ann@one.example>");
    EXPECT_EQ(test::factOf(*load, "seat 1"), "Bob <bob@two.example>");
    EXPECT_EQ(test::factOf(*load, "game id"), blockId);
  }
  // The rolls are compared with each other and not with fixed values, as the test cannot know
  // which dice a new round will bring.
  EXPECT_EQ(test::factOf(atP, "dice"), test::factOf(atQ, "dice"));

  // A bid from another installation: the Allied handicap raised, sent,
  // rejected and returned.
  const ScriptReport offered = test::runScript(c_, {}, bidOfferScript());
  test::expectScriptReached(offered, "clicked 308");
  // The security digit is set here too, though the bid script never presses the security control.
  EXPECT_EQ(test::factOf(offered, "modes"), "111");
  // This inbox still holds the secure set-up of the other "Alpha"; the kind of game in the file
  // name keeps the two apart.
  const fs::path bid = b_.inbox / "Alpha_Bidding_Setup.vsl";
  ASSERT_TRUE(test::arrives(bid));
  const ScriptReport rejected = test::runScript(b_, bid, bidRejectScript());
  test::expectScriptReached(rejected, "clicked 308");
  EXPECT_EQ(test::factOf(rejected, "allied handicap"), "1");
  const fs::path returned = c_.inbox / "Alpha_Bidding_Reject.vsl";
  ASSERT_TRUE(test::arrives(returned));
  EXPECT_EQ(test::subjectAndMessageBeside(returned).first, "Returning Bid Game");
  EXPECT_EQ(test::bytesOf(returned), test::bytesOf(bid)) << "the bid goes back as it came";
}

}  // namespace
}  // namespace vostrel::email_setup_play_test
