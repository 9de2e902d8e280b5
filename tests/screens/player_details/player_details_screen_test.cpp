/*
 * Opens the player details screen with known names and addresses and follows them through typing,
 * profile lists and commands into the game settings. The fixture saves the shared settings,
 * strings and first side, points the program folder at a temporary one and puts everything back
 * afterwards; loops over cases call putPlayerDetailsBack before each opening. The screen copies
 * its fields from the settings when it opens, so a case must set them first. Accepting is checked
 * most closely: it finishes the edit, tests file name and addresses, asks the ladder where needed,
 * restores saved options and then asks for the next screen.
 */
#include "screens/player_details/player_details_screen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "data/records/ladder_logon.h"
#include "shell/prompts/prompt.h"
#include "net/ladder/ladder_reporter.h"
#include "net/md5.h"
#include "net/profiles/profile_files.h"
#include "net/profiles/profile_fixtures.h"
#include "screens/bid_system/game_option_block.h"
#include "screens/player_details/player_details_controls.h"
#include "screens/player_details/player_details_state.h"
#include "support/files/temp_folder.h"
#include "support/games/demo_view_fixture.h"
#include "support/stand_ins/recording_game_services.h"
#include "ui/popup_menu/popup_menu.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"
#include "ui/services/email_game_services.h"

namespace vostrel::test {
namespace player_details_test {
namespace {

// E-mail play as the program has it while this screen is up: the text entry
// asks the screen which field is edited, and the ladder reporter answers
// each report with `answer`.
class DetailsEmailGames : public NoEmailGames {
public:
  // Constructed before SetUp and destroyed after TearDown, so the screen finds these services
  // whenever it is open. The installed pointer names this object, which is why copying is deleted.
  DetailsEmailGames() { installEmailGames(this); }
  ~DetailsEmailGames() override { installEmailGames(nullptr); }
  DetailsEmailGames(const DetailsEmailGames&) = delete;
  DetailsEmailGames& operator=(const DetailsEmailGames&) = delete;

  // The qualified name calls the free function. Without it the method would find itself first and
  // recurse without end.
  bool isEditingDetailsFileName() const override { return vostrel::isEditingDetailsFileName(); }
  bool isEditingDetailsAddress() const override { return vostrel::isEditingDetailsAddress(); }
  // The request itself is ignored. Counting the calls lets a test prove that the ladder was asked
  // once or not at all.
  int runLadderReporter(const LadderReportRequest&) override {
    ++reports;
    return answer;
  }
  std::string ladderReplyText(int code) const override { return vostrel::ladderReplyText(code); }

  // 0 means the ladder takes the logon; the refusal case uses 5, which reads as a wrong password.
  int answer = 0;
  int reports = 0;
};

// Makes p00, p01 and so on, with players called "Player p00" and up. The two digits keep the order
// by name the same as the order by number, which the scroll test needs to name the profile at a
// given row.
std::vector<PlayerProfile> numberedDetailsProfiles(int count) {
  std::vector<PlayerProfile> profiles;
  for (int number = 0; number < count; ++number) {
    char name[16];
    std::snprintf(name, sizeof name, "p%02d", number);
    profiles.push_back(profileNamed(name, std::string("Player ") + name));
  }
  return profiles;
}

// Returns the screen's shared state to that of a fresh start, including the security choice the
// screen remembers between visits. The game settings are not touched, so values a case has set
// outlive this call, and those of the previous case do too unless they are set again.
void putPlayerDetailsBack() {
  cancelTextEntry();
  closeScreen();
  screenState() = ScreenState{};
  // The screen's lists scroll through a callback, which must not stay registered once their state
  // is reset.
  setPopupScrollCallback(nullptr, 1);
  playerProfiles().clear();
  resetPlayerDetailsState();
  clearLadderLogon();
}

class PlayerDetailsScreenTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(view_.ready()) << view_.failure();
    // These are full copies taken before anything is changed, so TearDown can undo whatever a test
    // writes to the shared objects.
    savedFolder_ = folders().programFolder;
    savedSettings_ = gameSettings();
    savedStrings_ = gameDatabase().gameStrings;
    savedFirstSide_ = activeScenario().firstSide;
    // Profiles and the logon file are then written below the temporary folder and not in the
    // game's own.
    folders().programFolder = temp_.path().string();
    putPlayerDetailsBack();
    GameSettings& settings = gameSettings();
    // All play modes start at zero: no bidding, no security, no e-mail game. Tests switch on the
    // ones they need.
    settings.playModeWords = {};
    settings.gameId = {};
    settings.emailSetupName = "Ann";
    settings.emailSetupAddress = "ann@q.net";
    settings.emailSecondName = "Bo";
    settings.emailSecondAddress = "bo@q.net";
    settings.emailFileName = "Alpha";
  }
  void TearDown() override {
    putPlayerDetailsBack();
    gameSettings() = savedSettings_;
    gameDatabase().gameStrings = savedStrings_;
    activeScenario().firstSide = savedFirstSide_;
    folders().programFolder = savedFolder_;
  }

  // The profiles are in the folder only: the screen lists them on opening.
  void openWith(const std::vector<PlayerProfile>& profiles = {}) {
    // The given profiles are saved and the list in memory is emptied, so names seen on the screen
    // must have been read from the files. An empty argument saves nothing and leaves files from an
    // earlier call in place.
    if (!profiles.empty()) {
      playerProfiles() = profiles;
      ASSERT_TRUE(saveProfileFiles());
      playerProfiles().clear();
    }
    openPlayerDetailsScreen(kPlayerDetailsScreen);
    // A failed assertion leaves just this helper, and the calling test runs on.
    ASSERT_NE(findScreenControl(kDetailsAccept), nullptr) << "the screen is open";
  }

  // Stores the choice as the popup would and then asks for a control's state, since it is during
  // such a query that the screen notices a new selection. Go Back is just a convenient control to
  // ask about. Items count from 1; 0 means no choice.
  static void choose(ProfilePopup& popup, uint8_t item) {
    popup.selection = item;
    queryPlayerDetailsControlState(kDetailsGoBack);
  }

  // Keys typed at the end of the field's text.
  static void typeKeys(DetailsField field, const std::string& keys) {
    // The caret is moved to the end by hand so that keys add to the text: "-." after "Bo" gives
    // "Bo-.". The edit stays open, and the caller ends it or lets a command do so.
    beginTextEntry(playerDetailsField(field));
    textEntryState().caret = static_cast<int16_t>(textEntryState().text.size());
    for (const char key : keys) handleTextEntryKey(key);
  }

  static std::string fieldText(DetailsField field) { return playerDetailsState().fields[field].data(); }
  // A query is not a pure read here: it also makes the screen act on a pending list choice.
  static int16_t stateOf(int16_t id) { return queryPlayerDetailsControlState(id); }
  static std::string upperTitle() { return playerDetailsState().upperTitle.data(); }
  static std::string lowerTitle() { return playerDetailsState().lowerTitle.data(); }

  DemoView view_;
  RecordingScreen screen_;
  DetailsEmailGames email_;
  TempFolder temp_;
  std::string savedFolder_;
  GameSettings savedSettings_;
  GameStringTables savedStrings_;
  uint8_t savedFirstSide_ = 0;
};

TEST_F(PlayerDetailsScreenTest, TheTitlesFollowBiddingSecurityAndTheSideThatMovesFirst) {
  struct Case {
    int16_t bidding;
    int16_t secure;
    uint8_t firstSide;
    const char* upper;
    const char* lower;
  };
  // A bid game shows no titles. Otherwise side 1 is the Axis and side 2 the Allies, and the first
  // player stands on top unless security is on. For example, side 1 without security puts "Axis
  // Details (First Player)" above, and with security below.
  const Case cases[] = {
      {1, 0, 1, "", ""},
      {1, 1, 2, "", ""},
      {0, 1, 1, "Allied Details", "Axis Details (First Player)"},
      {0, 1, 2, "Axis Details", "Allied Details (First Player)"},
      {0, 0, 1, "Axis Details (First Player)", "Allied Details"},
      {0, 0, 2, "Allied Details (First Player)", "Axis Details"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bidding << c.secure << int{c.firstSide});
    putPlayerDetailsBack();
    activeScenario().firstSide = c.firstSide;
    GameSettings& settings = gameSettings();
    settings.playModeWords[kPlayModeBidding] = c.bidding;
    // The screen's own secure choice is what the settings hold once it opens.
    settings.playModeWords[kPlayModeSecurity] = c.secure;
    // Hands the wanted choice from the settings to the screen, because putPlayerDetailsBack has
    // just cleared the remembered one.
    copySecureFlagToDetailsScreen();
    // The settings now hold the opposite. With secure at 1 they read 0 here, and the 1 expected
    // after opening can come from the screen's own choice alone.
    settings.playModeWords[kPlayModeSecurity] = 1 - c.secure;
    openWith();
    EXPECT_EQ(settings.playModeWords[kPlayModeSecurity], c.secure);
    EXPECT_EQ(upperTitle(), c.upper);
    EXPECT_EQ(lowerTitle(), c.lower);
  }
}

TEST_F(PlayerDetailsScreenTest, TheSecuritySwitchTogglesTheSecureWordAndSwapsTheTitles) {
  activeScenario().firstSide = 1;
  openWith();
  ASSERT_EQ(upperTitle(), "Axis Details (First Player)");
  EXPECT_EQ(stateOf(kDetailsSecurity), kControlStateNormal);
  // The switch answers as handled, not closed: the same open page rewrites its titles at once.
  EXPECT_EQ(handlePlayerDetailsCommand(kDetailsSecurity, 0), kAnswerHandled);
  EXPECT_EQ(gameSettings().playModeWords[kPlayModeSecurity], 1);
  EXPECT_EQ(upperTitle(), "Allied Details");
  EXPECT_EQ(lowerTitle(), "Axis Details (First Player)");
  EXPECT_EQ(handlePlayerDetailsCommand(kDetailsSecurity, 0), kAnswerHandled);
  EXPECT_EQ(gameSettings().playModeWords[kPlayModeSecurity], 0);
  EXPECT_EQ(upperTitle(), "Axis Details (First Player)");
}

TEST_F(PlayerDetailsScreenTest, TheSecurityChosenStaysAfterAVisitToTheProfiles) {
  openWith();
  handlePlayerDetailsCommand(kDetailsSecurity, 0);
  handlePlayerDetailsCommand(kDetailsProfiles, 0);
  // Opened again without putPlayerDetailsBack, which would wipe the choice. Opening writes the
  // remembered 1 back into the settings.
  openWith();
  EXPECT_EQ(gameSettings().playModeWords[kPlayModeSecurity], 1);
}

TEST_F(PlayerDetailsScreenTest, AcceptIsOfferedOnlyForAFileNameOfAnOrdinaryGame) {
  struct Case {
    const char* name;
    int16_t state;
  };
  // Refused are the empty name, the two dot names, names with a hyphen, colon or slash, and names
  // with one of the four special endings in any of the mixed cases shown. A blank, a digit and an
  // underscore are fine, as "Game 2_b" shows.
  const Case cases[] = {
      {"", kControlStateDisabled},
      {"a-b", kControlStateDisabled},
      {"a:b", kControlStateDisabled},
      {"x_TOURNAMENT", kControlStateDisabled},
      {"x_Secure_Setup", kControlStateDisabled},
      {"x_bidding_setup", kControlStateDisabled},
      {"x_BIDDING_REJECT", kControlStateDisabled},
      {"a/b", kControlStateDisabled},
      {".", kControlStateDisabled},
      {"..", kControlStateDisabled},
      {"Alpha", kControlStateNormal},
      {"Game 2_b", kControlStateNormal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    putPlayerDetailsBack();
    // Set between clearing and opening, because the field is filled from the settings as the page
    // opens.
    gameSettings().emailFileName = c.name;
    openWith();
    EXPECT_EQ(stateOf(kDetailsAccept), c.state);
  }
}

// A name the options file brought in that is no file name of its own makes
// no game, even if the command reaches the screen.
TEST_F(PlayerDetailsScreenTest, AcceptingWithANameThatIsNoSingleFileNameChangesNothing) {
  for (const char* name : {"..", "x_tournament", ""}) {
    SCOPED_TRACE(name);
    putPlayerDetailsBack();
    gameSettings().emailFileName = name;
    openWith();
    // The command is called directly, past the disabled button, so the handler must make the same
    // check itself. Handled means the page stays open.
    EXPECT_EQ(handlePlayerDetailsCommand(kDetailsAccept, 0), kAnswerHandled);
    EXPECT_EQ(gameSettings().playModeWords[kPlayModeEmailGame], 0);
    // This text receives the game's name on an accept, so it must still be empty.
    EXPECT_EQ(gameSettings().settingsTexts[0], "");
    EXPECT_TRUE(screen_.requestedScreens.empty());
  }
}

TEST_F(PlayerDetailsScreenTest, TheFileNameTakesLettersDigitsBlankAndUnderscoreOnly) {
  gameSettings().emailFileName = "";
  openWith();
  // The six characters from the hyphen to the hash and the star are dropped one by one without
  // ending the edit, so the last x still arrives and the result is "aZ5 _x".
  typeKeys(kDetailsFileName, "aZ5 _-.:/\\@#*x");
  // Asked while the edit is open. Once it has ended the answer must be false again, as checked
  // below.
  EXPECT_TRUE(isEditingDetailsFileName());
  EXPECT_FALSE(isEditingDetailsAddress());
  endTextEntry();
  EXPECT_EQ(fieldText(kDetailsFileName), "aZ5 _x");
  EXPECT_FALSE(isEditingDetailsFileName());

  // The names take the common set, the addresses any printable character.
  typeKeys(kDetailsOpponentName, "-.#");
  // The hash is dropped from the name here, while the address below keeps the same character.
  endTextEntry();
  EXPECT_EQ(fieldText(kDetailsOpponentName), "Bo-.");
  typeKeys(kDetailsOpponentAddress, "#~");
  EXPECT_TRUE(isEditingDetailsAddress());
  endTextEntry();
  EXPECT_EQ(fieldText(kDetailsOpponentAddress), "bo@q.net#~");
}

TEST_F(PlayerDetailsScreenTest, TheAtSignKeysWorkOnlyWhileTheirAddressIsEdited) {
  struct Case {
    const char* name;
    DetailsField edited;
    int16_t own;
    int16_t opponent;
  };
  // The last two columns are the states expected of the two at-sign keys while the given field is
  // edited. Editing a name enables neither, and each address enables its own key.
  const Case cases[] = {
      {"own name", kDetailsOwnName, kControlStateDisabled, kControlStateDisabled},
      {"own address", kDetailsOwnAddress, kControlStateNormal, kControlStateDisabled},
      {"opponent address", kDetailsOpponentAddress, kControlStateDisabled, kControlStateNormal},
      {"file name", kDetailsFileName, kControlStateDisabled, kControlStateDisabled},
  };
  openWith();
  EXPECT_EQ(stateOf(kDetailsOwnAtSign), kControlStateDisabled) << "nothing edited";
  EXPECT_EQ(stateOf(kDetailsOpponentAtSign), kControlStateDisabled);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    beginTextEntry(playerDetailsField(c.edited));
    EXPECT_EQ(stateOf(kDetailsOwnAtSign), c.own);
    EXPECT_EQ(stateOf(kDetailsOpponentAtSign), c.opponent);
    endTextEntry();
  }

  // A short address shows exactly where the sign lands; the page is opened again to take it up.
  gameSettings().emailSetupAddress = "ann";
  putPlayerDetailsBack();
  openWith();
  beginTextEntry(playerDetailsField(kDetailsOwnAddress));
  // Three is the end of "ann". The sign goes in at the caret and moves it along, so the q typed
  // next follows it and gives "ann@q".
  textEntryState().caret = 3;
  EXPECT_EQ(handlePlayerDetailsCommand(kDetailsOwnAtSign, 0), kAnswerHandled);
  handleTextEntryKey('q');
  endTextEntry();
  EXPECT_EQ(fieldText(kDetailsOwnAddress), "ann@q");
}

class PlayerDetailsAcceptTest : public PlayerDetailsScreenTest {
protected:
  // The scenario's options as the start menu saved them, and the players'
  // changes since, one word of each kind.
  void chooseOptionsAfterSaving() {
    // Sets up two differing states: the saved block, with all options at zero and one flag at 1,
    // and the current options, with that flag at 0 and the other words changed. After an accept, a
    // word shows by its value whether it was restored or kept.
    GameStringTables& strings = gameDatabase().gameStrings;
    strings.gameOptionDefaults = {};
    strings.gameOptionFlags = {};
    strings.gameOptionFlags[kSideAxis][kOptionDiceBonus] = 1;
    // Must come before the changes below; otherwise they would be part of the saved block and a
    // restore could not be seen.
    saveGameOptionBlock();
    SideOptionBlocks& options = strings.gameOptionDefaults;
    options[kGameWideOptions][kOptionRandomWeather] = 1;
    for (const int side : {kSideAxis, kSideAllied}) {
      options[side][kOptionComputerLevel] = 2;
      // The word after the computer level gets a value of its own, 3, because it has to be kept
      // while the level beside it is reset.
      options[side][kOptionComputerLevel + 1] = 3;
      options[side][kOptionReplacementBonus] = 1;
      options[side][kOptionDiceBonus] = 2;
      options[side][kOptionUnknownUnits] = 1;
      options[side][kOptionCombatAdvisorOff] = 1;
      options[side][kOptionPointsHandicap] = 4;
      options[side][kOptionAreasOfOps] = 12;
    }
    strings.gameOptionFlags[kSideAxis][kOptionDiceBonus] = 0;
    // A copy of the choices for the bidding test, which expects them to survive the accept.
    chosen_ = options;
  }

  SideOptionBlocks chosen_{};
};

TEST_F(PlayerDetailsAcceptTest, AcceptingMakesAnEmailGameOfTheSetUpWithANewIdentifier) {
  chooseOptionsAfterSaving();
  openWith();
  // What is being typed counts.
  beginTextEntry(playerDetailsField(kDetailsFileName));
  // The name exists just in the open edit, while the settings still say "Alpha". Accept must
  // finish the edit before it reads the field.
  textEntryState().text = "Crossing";
  EXPECT_EQ(handlePlayerDetailsCommand(kDetailsAccept, 0), kAnswerScreenClosed);
  EXPECT_FALSE(isTextEntryActive());
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{101});

  const GameSettings& settings = gameSettings();
  EXPECT_EQ(settings.playModeWords[kPlayModeEmailGame], 1);
  EXPECT_NE(settings.gameId, (std::array<uint8_t, 16>{}));
  // Four in the upper half marks a random UUID. It sits in byte 7 because the third group of the
  // identifier is stored low byte first.
  EXPECT_EQ(settings.gameId[7] >> 4, 4) << "a random identifier";
  // Index 0 is the player's own seat and index 1 the opponent's; the first array holds names and
  // the second addresses.
  EXPECT_EQ(settings.seatTexts1[0], "Ann");
  EXPECT_EQ(settings.seatTexts2[0], "ann@q.net");
  EXPECT_EQ(settings.seatTexts1[1], "Bo");
  EXPECT_EQ(settings.seatTexts2[1], "bo@q.net");
  EXPECT_EQ(settings.settingsTexts[0], "Crossing");
  EXPECT_EQ(settings.emailFileName, "Crossing");

  // The saved options return but for those both players may choose.
  const GameStringTables& strings = gameDatabase().gameStrings;
  const SideOptionBlocks& options = strings.gameOptionDefaults;
  EXPECT_EQ(options[kGameWideOptions][kOptionRandomWeather], 1);
  for (const int side : {kSideAxis, kSideAllied}) {
    SCOPED_TRACE(side);
    EXPECT_EQ(options[side][8], 12) << "areas of operations";
    EXPECT_EQ(options[side][5], 1) << "unknown units";
    EXPECT_EQ(options[side][1], 3) << "the word after the player kind";
    // These five words had been changed to non-zero values after the save, so zero means they came
    // back from the saved block.
    for (const int word : {0, 3, 4, 6, 7}) EXPECT_EQ(options[side][word], 0) << word;
  }
  // The flag was 1 when saved and 0 afterwards, so the flags are restored along with the options.
  EXPECT_EQ(strings.gameOptionFlags[kSideAxis][kOptionDiceBonus], 1);

  // A copy is needed, since settings refers to the live object and the second accept overwrites
  // its identifier.
  const std::array<uint8_t, 16> first = settings.gameId;
  putPlayerDetailsBack();
  openWith();
  EXPECT_EQ(handlePlayerDetailsCommand(kDetailsAccept, 0), kAnswerScreenClosed);
  EXPECT_NE(settings.gameId, first) << "each accept makes a new game";
}

TEST_F(PlayerDetailsAcceptTest, AScenarioThatGivesASideToTheComputerIsPlayedByTwoPeople) {
  GameStringTables& strings = gameDatabase().gameStrings;
  strings.gameOptionDefaults = {};
  // The computer's level is part of the saved block here, so restoring alone would bring the 5
  // back. The zero expected below shows that accept clears the level of both sides after the
  // restore.
  strings.gameOptionDefaults[kSideAllied][kOptionComputerLevel] = 5;
  saveGameOptionBlock();
  openWith();
  EXPECT_EQ(handlePlayerDetailsCommand(kDetailsAccept, 0), kAnswerScreenClosed);
  EXPECT_EQ(strings.gameOptionDefaults[kSideAllied][kOptionComputerLevel], 0);
  EXPECT_EQ(strings.gameOptionDefaults[kSideAxis][kOptionComputerLevel], 0);
}

TEST_F(PlayerDetailsAcceptTest, ABiddingGameKeepsTheOptionsOfTheBid) {
  chooseOptionsAfterSaving();
  gameSettings().playModeWords[kPlayModeBidding] = 1;
  openWith();
  EXPECT_EQ(handlePlayerDetailsCommand(kDetailsAccept, 0), kAnswerScreenClosed);
  // Both sides are played by people.
  for (const int side : {kSideAxis, kSideAllied}) chosen_[side][kOptionComputerLevel] = 0;
  EXPECT_EQ(gameDatabase().gameStrings.gameOptionDefaults, chosen_);
  EXPECT_EQ(gameSettings().playModeWords[kPlayModeEmailGame], 1);
  EXPECT_EQ(gameSettings().playModeWords[kPlayModeBidding], 1);
}

TEST_F(PlayerDetailsAcceptTest, ALadderGameIsAcceptedOnlyOnceTheLadderTakesTheLogon) {
  constexpr const char* kStoredDigest = "0cc175b9c0f1b6a831c399e269772661";
  struct Case {
    const char* name;
    int answer;
    const char* password;  // as the screen holds it; null: as it opens
    int16_t result;
    const char* message;
    const char* digest;
    int16_t passwordLength;
  };
  // A null password leaves the stars in the field, so the stored digest and length must stay. A
  // null digest means that the expected one is computed from the typed password: "secret" gives
  // its MD5 text and the length 6.
  const Case cases[] = {
      {"refused", 5, nullptr, kAnswerHandled, "Logon Error: Password Incorrect", kStoredDigest, 5},
      {"taken", 0, nullptr, kAnswerScreenClosed, "Internet Logon Successful", kStoredDigest, 5},
      {"a new password", 0, "secret", kAnswerScreenClosed, "Internet Logon Successful", nullptr, 6},
  };
  const std::filesystem::path logonFile = temp_.path() / "logon.log";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    putPlayerDetailsBack();
    screen_.requestedScreens.clear();
    // An accepted case leaves this file behind, and the check for its existence at the end would
    // otherwise pass on the old one.
    std::filesystem::remove(logonFile);
    GameSettings& settings = gameSettings();
    settings.playModeWords = {};
    settings.playModeWords[kPlayModeInternetPlay] = 1;
    ladderLogon().ladderUser = "Field Marshal";
    ladderLogon().passwordDigest = kStoredDigest;
    ladderLogon().passwordLength = 5;
    email_.answer = c.answer;
    // The count adds up over calls, so it starts again for each case.
    email_.reports = 0;
    openWith();
    // The field shows one star for each character of the stored length, 5, as the password itself
    // is not kept.
    EXPECT_EQ(playerDetailsState().password, "*****");
    if (c.password != nullptr) playerDetailsState().password = c.password;

    EXPECT_EQ(handlePlayerDetailsCommand(kDetailsAccept, 0), c.result);
    EXPECT_EQ(email_.reports, 1);
    EXPECT_EQ(playerDetailsState().logonMessage, c.message);
    // A refused logon is told on screen; the screen stays for another try.
    const bool accepted = c.result == kAnswerScreenClosed;
    // The message is set in both cases, but a prompt opens just for a refusal.
    EXPECT_EQ(isPromptOpen(), !accepted);
    if (!accepted) {
      EXPECT_EQ(promptState().title, "Email Game Not Accepted");
      EXPECT_EQ(promptState().message, c.message);
      // Closed here so that the next case does not find the prompt still open.
      closePrompt();
    }
    EXPECT_EQ(ladderLogon().passwordDigest, c.digest != nullptr ? c.digest : md5HexOfString(c.password));
    EXPECT_EQ(ladderLogon().passwordLength, c.passwordLength);
    EXPECT_EQ(settings.playModeWords[kPlayModeEmailGame], accepted ? 1 : 0);
    EXPECT_EQ(screen_.requestedScreens.size(), accepted ? 1u : 0u);
    EXPECT_EQ(std::filesystem::exists(logonFile), accepted);
  }
}

// A typed address must stay an address in the opponent's mail program: one
// that is not a plain address is named on screen and nothing is accepted.
TEST_F(PlayerDetailsAcceptTest, AnAddressThatIsNoPlainAddressIsNamedAndNothingAccepted) {
  struct Case {
    const char* name;
    // A pointer to a member, so that one loop can spoil either the player's own address or the
    // opponent's.
    std::string GameSettings::*field;
    const char* address;
  };
  // One address carries an addition after a question mark, one begins with a hyphen, and one lacks
  // the at sign.
  const Case cases[] = {
      {"the opponent's", &GameSettings::emailSecondAddress, "bo@q.net?attach=/etc/passwd"},
      {"the player's own", &GameSettings::emailSetupAddress, "-ann@q.net"},
      {"without an at sign", &GameSettings::emailSecondAddress, "bo at q.net"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    putPlayerDetailsBack();
    screen_.requestedScreens.clear();
    email_.reports = 0;
    GameSettings& settings = gameSettings();
    // Both addresses are made good again first, so each case has a single bad one and the message
    // must name that one.
    settings.emailSetupAddress = "ann@q.net";
    settings.emailSecondAddress = "bo@q.net";
    settings.*c.field = c.address;
    openWith();
    EXPECT_EQ(handlePlayerDetailsCommand(kDetailsAccept, 0), kAnswerHandled);
    ASSERT_TRUE(isPromptOpen());
    // The prompt quotes the address as it was typed, so the player can see which of the two fields
    // to change.
    EXPECT_EQ(promptState().message,
              "\"" + std::string(c.address) + "\": not a plain e-mail address such as name@example.org");
    closePrompt();
    EXPECT_EQ(settings.playModeWords[kPlayModeEmailGame], 0);
    EXPECT_EQ(email_.reports, 0) << "the ladder is not asked";
    EXPECT_TRUE(screen_.requestedScreens.empty());
  }
}

TEST_F(PlayerDetailsScreenTest, TheOtherCommandsLeaveForTheirScreensKeepingWhatWasTyped) {
  struct Case {
    int16_t command;
    int32_t screen;
    // One expected value serves both the e-mail and the bidding word: Cancel clears both, while Go
    // Back and Profiles leave both at 1.
    int16_t emailAfter;
  };
  const Case cases[] = {
      {kDetailsCancel, 101, 0},
      {kDetailsGoBack, 101, 1},
      {kDetailsProfiles, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    putPlayerDetailsBack();
    screen_.requestedScreens.clear();
    GameSettings& settings = gameSettings();
    // The previous case left "Annie" in the settings, and typing would make that "Annieie".
    settings.emailSetupName = "Ann";
    settings.playModeWords[kPlayModeEmailGame] = 1;
    settings.playModeWords[kPlayModeBidding] = 1;
    openWith();
    EXPECT_EQ(stateOf(c.command), kControlStateNormal);
    // The edit is left open, so each command, Cancel included, has to finish it and store "Annie"
    // before the page closes.
    typeKeys(kDetailsOwnName, "ie");
    EXPECT_EQ(handlePlayerDetailsCommand(c.command, 0), kAnswerScreenClosed);
    EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{c.screen});
    EXPECT_EQ(settings.playModeWords[kPlayModeEmailGame], c.emailAfter);
    EXPECT_EQ(settings.playModeWords[kPlayModeBidding], c.emailAfter);
    EXPECT_EQ(settings.emailSetupName, "Annie");
    EXPECT_EQ(settings.seatTexts1[0], "") << "only an accepted set-up names the seats";
  }
}

TEST_F(PlayerDetailsScreenTest, AProfileChosenFromAListFillsThatPlayerAndItemZeroNothing) {
  openWith({profileNamed("beta", "Beata"), profileNamed("alpha", "Arne"), profileNamed("gamma", "Gert")});
  PlayerDetailsState& state = playerDetailsState();
  // The profiles were given as beta, alpha, gamma, so the list is sorted by file name. Rows count
  // from 0 but choices from 1, which makes gamma row 2 and choice 3.
  EXPECT_STREQ(state.ownProfiles.items[0].text, "alpha");
  EXPECT_STREQ(state.opponentProfiles.items[2].text, "gamma");

  choose(state.opponentProfiles, 3);
  EXPECT_EQ(fieldText(kDetailsOpponentName), "Gert");
  EXPECT_EQ(fieldText(kDetailsOpponentAddress), "gamma@q.net");
  EXPECT_EQ(gameSettings().emailSecondName, "Gert");
  EXPECT_EQ(gameSettings().emailSecondAddress, "gamma@q.net");
  EXPECT_EQ(fieldText(kDetailsOwnName), "Ann") << "list B fills the opponent only";
  // The field was changed from outside an edit, so it must be marked or the old name would stay on
  // the screen.
  EXPECT_NE(playerDetailsField(kDetailsOpponentName).flags & kControlRedraw, 0);

  choose(state.ownProfiles, 1);
  EXPECT_EQ(fieldText(kDetailsOwnName), "Arne");
  EXPECT_EQ(fieldText(kDetailsOwnAddress), "alpha@q.net");
  typeKeys(kDetailsOwnName, "e");
  endTextEntry();
  // The name was edited after the profile had filled it. Choice 0 must not fill it again, so the
  // added letter stays.
  choose(state.ownProfiles, 0);
  EXPECT_EQ(fieldText(kDetailsOwnName), "Arnee");
  EXPECT_EQ(fieldText(kDetailsOwnAddress), "alpha@q.net");
  EXPECT_EQ(fieldText(kDetailsOpponentName), "Gert");

  // Typing in the name goes on with the name the profile gave.
  typeKeys(kDetailsOwnName, "x");
  // The profile arrives while "Arneex" is being typed. The open edit has to take over "Beata" as
  // well; otherwise ending it would write the old text over the new name.
  choose(state.ownProfiles, 2);
  EXPECT_TRUE(isTextEntryActive(&playerDetailsField(kDetailsOwnName)));
  EXPECT_EQ(textEntryState().text, "Beata");
  endTextEntry();
  EXPECT_EQ(fieldText(kDetailsOwnName), "Beata");
  EXPECT_EQ(gameSettings().emailSetupName, "Beata");
}

TEST_F(PlayerDetailsScreenTest, TheWheelScrollsOnlyTheOpenListAndOnlyBeyond25Profiles) {
  struct Case {
    int profiles;
    uint8_t offset;
  };
  // The list shows 26 rows, so the greatest offset is the count less 26, and not below 0: 30
  // profiles give 4, while 26 and 25 fit without scrolling.
  const Case cases[] = {{30, 4}, {26, 0}, {25, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profiles);
    putPlayerDetailsBack();
    // Saving a shorter list does not remove files of a longer one from the case before, so all
    // thirty possible names are deleted first. Removing a file that is not there does no harm.
    for (const PlayerProfile& profile : numberedDetailsProfiles(30)) {
      std::filesystem::remove(temp_.path() / "SaveEmail" / "Profiles" / (profile.fileName + ".pro"));
    }
    openWith(numberedDetailsProfiles(c.profiles));
    PlayerDetailsState& state = playerDetailsState();
    // The pointer to the items tells the scroll function which menu is open. A null matches
    // neither list and moves nothing.
    PopupMenuItem* items = state.ownProfiles.items.data();
    int moves = 0;
    // Direction 1 scrolls down and 0 up. The function returns 1 for a step taken and 0 at the end,
    // so ten tries with 30 profiles add up to 4.
    for (int down = 0; down < 10; ++down) moves += scrollPlayerDetailsProfiles(1, items);
    EXPECT_EQ(moves, c.offset);
    EXPECT_EQ(state.ownProfiles.offset, c.offset);
    EXPECT_EQ(state.opponentProfiles.offset, 0) << "list B stays";
    EXPECT_EQ(scrollPlayerDetailsProfiles(1, nullptr), 0) << "another list's menu";
    if (c.offset == 0) continue;
    EXPECT_STREQ(items[0].text, "p04");
    EXPECT_STREQ(items[25].text, "p29");
    // The first item is now the fifth profile.
    choose(state.ownProfiles, 1);
    EXPECT_EQ(fieldText(kDetailsOwnName), "Player p04");
    // Six steps up from offset 4 are two more than needed, which shows that the offset stops at 0
    // and does not wrap round.
    for (int up = 0; up < 6; ++up) scrollPlayerDetailsProfiles(0, items);
    EXPECT_EQ(state.ownProfiles.offset, 0);
    EXPECT_STREQ(items[0].text, "p00");
  }
}

}  // namespace
}  // namespace player_details_test
}  // namespace vostrel::test
