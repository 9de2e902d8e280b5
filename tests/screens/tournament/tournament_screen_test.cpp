/*
 * Drives the tournament screen through its commands, text entries and control state queries, and
 * checks what it shows, which files it writes and what it hands to the mailer. The fixture points
 * the program folder at a temporary folder, so base files, round files, profiles and options.txt
 * land there, and it puts the changed globals back afterwards. The usual path is to make a base
 * file, open the screen, type the players, choose the base and send a command. Typed text and
 * popup choices are picked up by a control state query, so many tests ask for the state of Go Back
 * and ignore the answer. Loops over cases first clear what the case before left: the screen, the
 * tournament folder or both.
 */
#include "screens/tournament/tournament_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "gfx/system/ready_graphics.h"
#include "loading/saved_games/saved_games.h"
#include "net/email/email_files.h"
#include "net/email/tournament_block_decoding.h"
#include "net/profiles/profile_files.h"
#include "net/profiles/profile_fixtures.h"
#include "platform/messages/message_queue.h"
#include "rules/saved_game_services.h"
#include "screens/tournament/tournament_controls.h"
#include "screens/tournament/tournament_state.h"
#include "shell/prompts/prompt.h"
#include "support/files/temp_folder.h"
#include "support/games/demo_view_fixture.h"
#include "support/stand_ins/recording_game_services.h"
#include "support/stand_ins/recording_program.h"
#include "ui/interface/interface_manager.h"
#include "ui/popup_menu/popup_menu.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel::test {
namespace tournament_screen_test {
namespace {

namespace fs = std::filesystem;

// Text entry is cancelled before the screen closes, and the screen's own state is reset last. It
// runs before and after each test and also between the cases of a loop, so names and choices of
// one case do not reach the next.
void putTournamentScreenBack() {
  cancelTextEntry();
  closeScreen();
  screenState() = ScreenState{};
  setPopupScrollCallback(nullptr, 1);
  playerProfiles().clear();
  resetTournamentScreenState();
}

// Reads the queue to its end and removes every message, not just the close message. A second call
// in a row therefore answers false, and a call whose result is ignored serves to empty the queue.
bool closeRequested() {
  platform::WindowMessage message;
  bool close = false;
  while (platform::peekMessage(message, platform::PeekMode::remove)) {
    close = close || message.message == platform::kCloseMessage;
  }
  return close;
}

class TournamentScreenTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(view_.ready()) << view_.failure();
    keptFolder_ = folders().programFolder;
    keptSettings_ = gameSettings();
    keptFirstSide_ = gameState().firstSide;
    // Set before anything is saved, because saved games, profiles and options.txt are all looked
    // for under this folder.
    folders().programFolder = game_.path().string();
    for (const char* folder : {"SaveEmail/Tournament", "SaveEmail/Send", "SaveEmail/Play", "SaveEmail/Profiles"}) {
      game_.makeFolder(folder);
    }
    putTournamentScreenBack();
    // A seed other than 0 is kept when the screen opens, so the tests can expect 4321 exactly. The
    // test of the rolled seed sets 0 itself before opening.
    GameSettings& settings = gameSettings();
    settings.tournamentNumber = 11;
    settings.tournamentRound = 5;
    settings.tournamentSeed = 4321;
  }
  void TearDown() override {
    putTournamentScreenBack();
    setInterfaceManager(nullptr);
    // Drops a close message left by the test, so that the next test does not take it for its own.
    closeRequested();
    gameSettings() = keptSettings_;
    gameState().firstSide = keptFirstSide_;
    folders().programFolder = keptFolder_;
  }

  fs::path tournamentFolder() const { return game_.path() / "SaveEmail" / "Tournament"; }

  // A base file as an e-mail game file of the demo battle, saved with the
  // side that moves first; the game in play is then left with the other.
  void makeBaseFile(const std::string& name, int16_t firstSide) {
    gameState().firstSide = firstSide;
    ASSERT_EQ(saveGame(0, 0, name, kSaveKindEmail, true), 1);
    ASSERT_EQ(compressEmailTurnFile(name), 1);
    // Compressing leaves the file in the Send folder, but the screen lists base files from the
    // Tournament folder, so it is moved there.
    fs::rename(game_.path() / "SaveEmail/Send" / (name + ".vsl"), tournamentFolder() / (name + ".vsl"));
    // With the other side left in the game state, a test that later finds firstSide knows it was
    // read from the base file and not left over from saving.
    gameState().firstSide = firstSide == kSideAxis ? kSideAllied : kSideAxis;
  }

  // The profiles are written to disk and then cleared from memory, so those the screen offers must
  // have been read from the files. Without profiles nothing is written.
  void open(const std::vector<PlayerProfile>& profiles = {}) {
    if (!profiles.empty()) {
      playerProfiles() = profiles;
      ASSERT_TRUE(saveProfileFiles());
      playerProfiles().clear();
    }
    openTournamentScreen(kTournamentScreen);
    ASSERT_NE(findScreenControl(kTournamentGoBack), nullptr) << "the screen is open";
  }

  // Goes through the real begin and end of a text entry and replaces the text between them, with
  // the caret at its end as after typing. The screen's lines and settings follow at the next state
  // query, not here.
  static void type(TournamentEntry entry, const std::string& text) {
    beginTextEntry(tournamentEntry(entry));
    textEntryState().text = text;
    textEntryState().caret = static_cast<int16_t>(text.size());
    endTextEntry();
  }

  // Allied "Cy" moves first against Axis "Dee" in "Autumn".
  void openAutumnRound() {
    makeBaseFile("Autumn", kSideAllied);
    open();
    type(kTournamentAxisNameEntry, "Dee");
    type(kTournamentAxisAddressEntry, "dee@q.net");
    type(kTournamentAlliedNameEntry, "Cy");
    type(kTournamentAlliedAddressEntry, "cy@q.net");
    chooseBase(1);
  }

  // Item 1 is the first base file of the list. The query's answer is not needed; asking is what
  // makes the screen take over the selection and build its top line.
  static void chooseBase(uint8_t item) {
    tournamentScreenState().baseSelection = item;
    stateOf(kTournamentGoBack);
  }

  static int16_t stateOf(int16_t id) { return queryTournamentControlState(id); }
  static std::string topLine() { return tournamentScreenState().topLine.data(); }
  static std::string seedLine() { return tournamentScreenState().seedLine.data(); }

  DemoView view_;
  RecordingScreen screen_;
  TempFolder game_;

private:
  std::string keptFolder_;
  GameSettings keptSettings_;
  int16_t keptFirstSide_ = 0;
};

// Follows the seed through its three sources: 0 in the settings is replaced at opening by a roll
// from 1 to 32000, typed text replaces the roll, and the random button replaces the typed text.
TEST_F(TournamentScreenTest, ASeedOfNoneIsRolledAndATypedSeedReplacesIt) {
  gameSettings().tournamentSeed = 0;
  gameSettings().tournamentNumber = 0;
  open();
  const int16_t rolled = gameSettings().tournamentSeed;
  EXPECT_GE(rolled, 1);
  EXPECT_LE(rolled, 32000);
  EXPECT_EQ(seedLine(), "[ " + std::to_string(rolled) + " ]");
  EXPECT_EQ(gameSettings().tournamentNumber, 1) << "file numbers start at 1";

  type(kTournamentSeedEntry, "123");
  stateOf(kTournamentGoBack);
  EXPECT_EQ(gameSettings().tournamentSeed, 123);
  EXPECT_EQ(seedLine(), "[ 123 ]");

  EXPECT_EQ(handleTournamentCommand(kTournamentSeedRandom, 0), kAnswerHandled);
  const int16_t drawn = gameSettings().tournamentSeed;
  EXPECT_GE(drawn, 1);
  EXPECT_LE(drawn, 32000);
  // The button also writes its number into the entry's text. Otherwise the next query would read
  // the old 123 back over the drawn seed.
  EXPECT_EQ(std::string(tournamentScreenState().seedText.data()), std::to_string(drawn));
  stateOf(kTournamentGoBack);
  EXPECT_EQ(gameSettings().tournamentSeed, drawn) << "the drawn seed is the typed one now";
}

TEST_F(TournamentScreenTest, AKeptSeedAndFileNumberStay) {
  open();
  EXPECT_EQ(gameSettings().tournamentSeed, 4321);
  EXPECT_EQ(gameSettings().tournamentNumber, 11);
  EXPECT_EQ(seedLine(), "[ 4321 ]");
}

// A base file is chosen in each case, so the missing name alone disables the two buttons. One
// empty name is enough, whichever side it belongs to.
TEST_F(TournamentScreenTest, WithAPlayerNameMissingNoFileCanBeMade) {
  makeBaseFile("Autumn", kSideAllied);
  struct Case {
    const char* axis;
    const char* allied;
  };
  for (const Case& test : {Case{"", "Cy"}, Case{"Dee", ""}, Case{"", ""}}) {
    SCOPED_TRACE(std::string(test.axis) + "/" + test.allied);
    putTournamentScreenBack();
    open();
    type(kTournamentAxisNameEntry, test.axis);
    type(kTournamentAlliedNameEntry, test.allied);
    chooseBase(1);
    EXPECT_EQ(topLine(), "Set Player Names");
    EXPECT_EQ(stateOf(kTournamentMakeFile), kControlStateDisabled);
    EXPECT_EQ(stateOf(kTournamentMakeAndSend), kControlStateDisabled);
  }
}

TEST_F(TournamentScreenTest, NoFileCanBeMadeBeforeABaseFileIsChosen) {
  makeBaseFile("Autumn", kSideAllied);
  open();
  // Both names are set first, so the only thing still lacking is the base file; choosing it turns
  // both buttons on.
  type(kTournamentAxisNameEntry, "Dee");
  type(kTournamentAlliedNameEntry, "Cy");
  EXPECT_EQ(stateOf(kTournamentMakeFile), kControlStateDisabled);
  chooseBase(1);
  EXPECT_EQ(stateOf(kTournamentMakeFile), kControlStateNormal);
  EXPECT_EQ(stateOf(kTournamentMakeAndSend), kControlStateNormal);
}

// The base file's game says who moves first: its player's name ends the
// round file's name.
TEST_F(TournamentScreenTest, TheRoundFileIsTheBaseFileWithTheBlockAndTheNumberGoesUp) {
  openAutumnRound();
  EXPECT_EQ(gameState().firstSide, kSideAllied) << "the base file was peeked at";
  const TournamentScreenState& state = tournamentScreenState();
  EXPECT_EQ(std::string(state.alliedFirstLine.data()), "Allied - First Player");
  EXPECT_EQ(std::string(state.axisFirstLine.data()), "");
  EXPECT_EQ(topLine(), "Autumn_Tournament_11_Cy");
  {
    // The page as the framework asks and draws it.
    const DisplayLock lock(&view_.graphics());
    pollControlStates();
  }
  EXPECT_EQ(findScreenControl(kTournamentMakeFile)->requestedState, kControlStateNormal);
  ASSERT_EQ(stateOf(kTournamentMakeFile), kControlStateNormal);

  EXPECT_EQ(handleTournamentCommand(kTournamentMakeFile, 0), kAnswerHandled);
  const std::string base = readWholeFile(tournamentFolder() / "Autumn.vsl");
  const std::string made = readWholeFile(tournamentFolder() / "Autumn_Tournament_11_Cy.vsl");
  // The round file is the base file byte for byte with a block of 1572 bytes behind it, so the
  // block is read from the end whatever the size of the saved game.
  ASSERT_EQ(made.size(), base.size() + 1572);
  EXPECT_EQ(made.substr(0, base.size()), base);
  TournamentBlockBytes stored;
  std::copy(made.end() - 1572, made.end(), stored.bytes.begin());
  EXPECT_EQ(stored.bytes[1536], 11);
  const TournamentBlock block = decodeTournamentBlock(stored);
  // The texts run Axis name, Axis address, Allied name, Allied address and an empty fifth. The
  // decoder gives back only five, so the sixth is checked in the raw bytes: at 256 bytes for each
  // text it begins at 5 * 256 = 1280.
  EXPECT_EQ(block.texts, (std::array<std::string, 5>{"Dee", "dee@q.net", "Cy", "cy@q.net", ""}));
  EXPECT_EQ(stored.bytes[1280], 0) << "the sixth text is empty";
  EXPECT_EQ(block.diceSeed, 4321);
  EXPECT_EQ(block.round, 5);
  EXPECT_NE(block.gameId, (std::array<uint8_t, 16>{})) << "a new identifier";

  EXPECT_EQ(gameSettings().tournamentNumber, 12);
  // The raised number is written to the options file at once, so it also holds for the next run of
  // the program.
  EXPECT_NE(readWholeFile(game_.path() / "options.txt").find("Tournament Number = 12"), std::string::npos);
  EXPECT_EQ(topLine(), "Autumn_Tournament_12_Cy");
  // The top line already offers number 12, yet the button is off: the check goes by base name and
  // first player and disregards the number, so file 11 blocks it.
  EXPECT_EQ(stateOf(kTournamentMakeFile), kControlStateDisabled) << "Cy has a file of this tournament now";
  // Making the file alone leaves the program open; only the command that also sends it asks for
  // the close.
  EXPECT_FALSE(closeRequested());
}

// The mirror of the Allied case: the base file was saved with the Axis first, so Dee ends the
// name. No addresses are typed, and the name is built all the same.
TEST_F(TournamentScreenTest, TheAxisPlayerMovingFirstNamesTheFile) {
  makeBaseFile("Spring", kSideAxis);
  open();
  type(kTournamentAxisNameEntry, "Dee");
  type(kTournamentAlliedNameEntry, "Cy");
  chooseBase(1);
  EXPECT_EQ(std::string(tournamentScreenState().axisFirstLine.data()), "Axis - First Player");
  EXPECT_EQ(std::string(tournamentScreenState().alliedFirstLine.data()), "");
  EXPECT_EQ(topLine(), "Spring_Tournament_11_Dee");
}

TEST_F(TournamentScreenTest, AnEarlierRoundFileOfTheFirstPlayerStopsANewOne) {
  struct Case {
    const char* present;
    int16_t state;
  };
  // A file counts when both its base name and its last part, the first player, match, in any
  // letter case and with any number. A file ending in the second player's name or belonging to
  // another base does not count.
  const Case cases[] = {
      {"Autumn_Tournament_02_Cy.vsl", kControlStateDisabled},
      {"autumn_tournament_07_CY.vsl", kControlStateDisabled},
      {"Autumn_Tournament_02_Dee.vsl", kControlStateNormal},
      {"Winter_Tournament_02_Cy.vsl", kControlStateNormal},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.present);
    putTournamentScreenBack();
    // The folder is emptied so that the round file of the case before cannot disable the buttons,
    // and made again because both the round file and the base file are put into it.
    fs::remove_all(tournamentFolder());
    game_.makeFolder("SaveEmail/Tournament");
    game_.writeFile(fs::path("SaveEmail/Tournament").append(test.present).string(), "a round file");
    openAutumnRound();
    EXPECT_EQ(stateOf(kTournamentMakeFile), test.state);
    EXPECT_EQ(stateOf(kTournamentMakeAndSend), test.state);
  }
}

TEST_F(TournamentScreenTest, MakeExitAndSendMailsTheFileToTheFirstPlayerAndCloses) {
  writeRecordingProgram(game_, "AutoEmailer/EmailSender");
  InterfaceManager manager;
  setInterfaceManager(&manager);
  // Empties the queue first, so a close message found at the end can only have come after this
  // point.
  closeRequested();
  openAutumnRound();
  EXPECT_EQ(handleTournamentCommand(kTournamentMakeAndSend, 0), kAnswerHandled);
  // The mailer is a program of its own, so the test has to wait for its record; an empty result
  // means that none came.
  const std::optional<ProgramRecord> record = awaitProgramRecord(game_.path());
  ASSERT_TRUE(record.has_value());
  // The mailer is given the resolved path, which can differ from the temporary folder's own path
  // where that contains a symbolic link.
  const std::string file = (fs::canonical(tournamentFolder()) / "Autumn_Tournament_11_Cy.vsl").string();
  // The mail goes to Cy's address because the Allied side moves first in this base file. The 5 in
  // the message is the tournament round set in SetUp.
  EXPECT_EQ(record->arguments, (std::vector<std::string>{"-f", file, "-e", "cy@q.net", "-s", "Start Tournament Game",
                                                         "-m", "Round 5 Between Cy (Allies) vs Dee (Axis)"}));
  EXPECT_TRUE(closeRequested());
  EXPECT_EQ(gameSettings().tournamentNumber, 12);
}

// A file that cannot be made leaves nothing behind and the number as it was.
TEST_F(TournamentScreenTest, AFailedRoundFileLeavesNoFileAndTheNumber) {
  struct Case {
    const char* what;
    const char* alliedName;
    bool removeBase;
  };
  const Case cases[] = {
      {"a first player's name with a folder", "../Cy", false},
      {"a first player's name with a backslash", "x\\Cy", false},
      {"the base file gone", "Cy", true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    putTournamentScreenBack();
    fs::remove_all(tournamentFolder());
    game_.makeFolder("SaveEmail/Tournament");
    openAutumnRound();
    type(kTournamentAlliedNameEntry, test.alliedName);
    stateOf(kTournamentGoBack);
    // The base is removed only after it has been chosen, so the button is still live and the
    // failure has to be met while the file is being made. The two bad names likewise do not
    // disable the button.
    if (test.removeBase) fs::remove(tournamentFolder() / "Autumn.vsl");
    ASSERT_EQ(stateOf(kTournamentMakeFile), kControlStateNormal);
    EXPECT_EQ(handleTournamentCommand(kTournamentMakeFile, 0), kAnswerHandled);
    std::vector<std::string> left;
    // A name with a folder in it could put the file elsewhere, so the parent folder is searched as
    // well as the tournament folder, and the program folder is checked for Cy.vsl below.
    for (const fs::path& folder : {game_.path() / "SaveEmail", tournamentFolder()}) {
      for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) left.push_back(entry.path().filename().string());
      }
    }
    EXPECT_EQ(left, test.removeBase ? std::vector<std::string>{} : std::vector<std::string>{"Autumn.vsl"});
    EXPECT_FALSE(fs::exists(game_.path() / "Cy.vsl"));
    EXPECT_EQ(gameSettings().tournamentNumber, 11);
    EXPECT_FALSE(fs::exists(game_.path() / "options.txt"));
  }
}

// A typed address that is not a plain address makes no round file and is
// named on screen.
TEST_F(TournamentScreenTest, AnAddressThatIsNoPlainAddressMakesNoRound) {
  openAutumnRound();
  type(kTournamentAxisAddressEntry, "dee@q.net?cc=x@y.org");
  EXPECT_EQ(handleTournamentCommand(kTournamentMakeFile, 0), kAnswerHandled);
  ASSERT_TRUE(isPromptOpen());
  EXPECT_EQ(promptState().title, "Round Not Made");
  EXPECT_EQ(promptState().message, "\"dee@q.net?cc=x@y.org\": not a plain e-mail address such as name@example.org");
  // The common reset has no step for prompts, so the test closes the one it caused.
  closePrompt();
  EXPECT_FALSE(fs::exists(tournamentFolder() / "Autumn_Tournament_11_Cy.vsl"));
  EXPECT_EQ(gameSettings().tournamentNumber, 11);
}

TEST_F(TournamentScreenTest, AProfileFillsItsSideAndTheFirstItemEmptiesIt) {
  open({profileNamed("cy", "Cy"), profileNamed("dee", "Dee")});
  TournamentScreenState& state = tournamentScreenState();
  // Selection 0 is the empty item and profiles count from 1, so 2 is Dee and 1 is Cy. The popups
  // are set directly, and the query then copies name and address into the side's entries.
  state.axisPopup.selection = 2;
  state.alliedPopup.selection = 1;
  stateOf(kTournamentGoBack);
  EXPECT_EQ(std::string(state.axisName.data()), "Dee");
  EXPECT_EQ(std::string(state.axisAddress.data()), "dee@q.net");
  EXPECT_EQ(std::string(state.alliedName.data()), "Cy");
  EXPECT_EQ(std::string(state.alliedAddress.data()), "cy@q.net");
  EXPECT_FALSE(state.namesMissing);

  state.axisPopup.selection = 0;
  stateOf(kTournamentGoBack);
  EXPECT_EQ(std::string(state.axisName.data()), "");
  EXPECT_EQ(std::string(state.axisAddress.data()), "");
  EXPECT_EQ(std::string(state.alliedName.data()), "Cy") << "the other side stays";
  EXPECT_EQ(topLine(), "Set Player Names");
}

// The wheel moves the list that is open, and only with more profiles than
// it shows.
TEST_F(TournamentScreenTest, TheWheelScrollsTheOpenProfileList) {
  std::vector<PlayerProfile> profiles;
  // Adding 10 gives p10 to p39, all with two digits, so their order as text is their order as
  // numbers. After one step down the first row shown is p11.
  for (int number = 0; number < 30; ++number) profiles.push_back(profileNamed("p" + std::to_string(10 + number)));
  open(profiles);
  TournamentScreenState& state = tournamentScreenState();
  // The list is recognised by the address of its item array. The answer is 1 when a profile list
  // moved and 0 for the base file list, which this callback does not scroll.
  EXPECT_EQ(scrollTournamentProfiles(1, state.alliedPopup.items.data()), 1);
  EXPECT_EQ(state.alliedPopup.offset, 1);
  EXPECT_EQ(state.axisPopup.offset, 0);
  EXPECT_STREQ(state.alliedPopup.items[0].text, "p11");
  EXPECT_EQ(scrollTournamentProfiles(1, state.baseItems.data()), 0);
}

TEST_F(TournamentScreenTest, TheFolderListsUpTo26BaseFiles) {
  struct Case {
    const char* what;
    std::vector<std::string> files;
    int16_t any;
    int16_t rows;
  };
  std::vector<std::string> many;
  // A to Z gives 26 names and ZZ makes 27, one more than the list takes.
  for (char letter = 'A'; letter <= 'Z'; ++letter) many.push_back(std::string(1, letter) + ".vsl");
  many.push_back("ZZ.vsl");
  const Case cases[] = {
      {"none", {}, 0, 0},
      {"a base file", {"Autumn.vsl"}, 1, 1},
      {"a round file only", {"Autumn_Tournament_01_Cy.vsl"}, 1, 0},
      {"27 base files", many, 1, 26},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    fs::remove_all(tournamentFolder());
    game_.makeFolder("SaveEmail/Tournament");
    for (const std::string& name : test.files) game_.writeFile("SaveEmail/Tournament/" + name, "a file");
    // With true the answer is 1 if the folder holds any file, round files included. With false it
    // is the number of base files listed: a lone round file gives 1 and then 0.
    EXPECT_EQ(listTournamentFiles(true), test.any);
    EXPECT_EQ(listTournamentFiles(false), test.rows);
    const TournamentScreenState& state = tournamentScreenState();
    if (test.rows > 0) {
      EXPECT_STREQ(state.baseItems[0].text, test.files[0].c_str());
    }
    // The end mark follows the last row directly. With the full 26 rows it stands at index 26, so
    // the array needs 27 places.
    EXPECT_EQ(state.baseItems[static_cast<size_t>(test.rows)].type, kPopupListEnd);
  }
}

TEST_F(TournamentScreenTest, GoBackReturnsToTheTitleScreen) {
  open();
  EXPECT_EQ(handleTournamentCommand(kTournamentGoBack, 0), kAnswerScreenClosed);
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{2});
}

}  // namespace
}  // namespace tournament_screen_test
}  // namespace vostrel::test
