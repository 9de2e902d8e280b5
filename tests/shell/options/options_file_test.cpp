/*
 * Checks how options.txt is turned into settings and back. applyOptionsText reads text line by
 * line into several globals: gameSettings(), folders(), webPageSettings() and the numbered display
 * switches. encodeOptionsFile builds the text from them, while readOptions and writeOptions work
 * through the file in the program folder. As that state is global, the fixture resets it and sets
 * the defaults before each test, and tests call startAfresh between passes so that old values
 * cannot pass for ones just read.
 */
#include "shell/options/options_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_database.h"
#include "loading/saved_games/save_load_state.h"
#include "rules/map/display_switches.h"
#include "shell/options/web_page_settings.h"
#include "shell/shell_seams.h"
#include "support/files/file_size_limit.h"
#include "support/files/temp_folder.h"

namespace vostrel {
namespace {

using namespace std::string_literals;

// What a first run writes: the defaults, in the file's order, with CR LF.
constexpr std::string_view kDefaultFile =
    "------------------ [ Directories ] ------------------\r\n"
    "---------------- [ Network Options ] ----------------\r\n"
    "Network Game = Game Name\r\n"
    "Network Player = Player Name\r\n"
    "Network IP Address = 192.168.1.100\r\n"
    "Network Save Game = \r\n"
    "---------------- [   Email Options ] ----------------\r\n"
    "Email Setup Player = Setup Name\r\n"
    "Email Setup Address = Setup Address\r\n"
    "Email Second Player = Second Name\r\n"
    "Email Second Address = Second Address\r\n"
    "Email File Name = File Name\r\n"
    "Email Secure Game = No\r\n"
    "---------------- [ Last Saved Game ] ----------------\r\n"
    "Last Saved Game = \r\n"
    "---------------- [    Sound Options  ] ----------------\r\n"
    "Sound is = On\r\n"
    "Sound Volume = 100\r\n"
    "Music is = On\r\n"
    "Music Volume = 100\r\n"
    "---------------- [    Map Options  ] ----------------\r\n"
    "Geographical Names = No\r\n"
    "Map Hex Grid = No\r\n"
    "Map Artillery Radius = Yes\r\n"
    "Entrench All = No\r\n"
    "Command Radius = Yes\r\n"
    "Map Moved Units = No\r\n"
    "Map Front Line = Yes\r\n"
    "Map Town Names = Important Towns\r\n"
    "Map Town Locators = Off\r\n"
    "Map Regt Radius = No\r\n"
    "Strat Map Units = No\r\n"
    "Strat Map Front Line = No\r\n"
    "Height Cliff Display = Off\r\n"
    "Fast Animation = Off\r\n"
    "Map Regt Indictors = No\r\n"
    "Combat Display = Standard\r\n"
    "---------------- [   Beginning Movies ] ----------------\r\n"
    "Movies Played = No\r\n"
    "---------------- [    Video Options  ] ----------------\r\n"
    "VideoResolution = 1024x768\r\n"
    "AO Darkness = 13\r\n"
    "AO Color = Red\r\n"
    "---------------- [   Other Options ] ----------------\r\n"
    "Maker Web Page = Docs\\News.html\r\n"
    "Publisher Web Page = Docs\\About.html\r\n"
    "---------------- [Finish of Options] ----------------\r\n"
    "TheEndOfFile\r\n";

// Notes the secure flag as it stands at each call of the hook, so a test can tell whether the
// setting was stored before the hook ran.
class SecureFlagRecorder : public NoEmailGames {
public:
  void copySecureFlagToDetailsScreen() override { copiedFlags.push_back(gameSettings().playModeWords[6]); }
  std::vector<int16_t> copiedFlags;
};

// A fresh start in a program folder of its own, with the defaults set.
class OptionsFileTest : public ::testing::Test {
protected:
  OptionsFileTest() {
    startAfresh();
    installEmailGames(&emailGames_);
  }
  ~OptionsFileTest() override {
    // The installed hook points at a member of this fixture, so it is taken out before that member
    // is destroyed.
    installEmailGames(nullptr);
    resetGameGlobals();
    clearDisplaySwitches();
    saveLoadState().lessonActive = 0;
  }

  // setDefaultOptions acts once and then not again until it is allowed to, so each fresh start
  // allows it anew. An options file already in the folder stays, which lets a test write options,
  // start afresh and read them back.
  void startAfresh() {
    resetGameGlobals();
    clearDisplaySwitches();
    saveLoadState().lessonActive = 0;
    folders().programFolder = folder_.path().string();
    allowDefaultOptionsAgain();
    setDefaultOptions();
  }

  std::filesystem::path optionsPath() const { return folder_.path() / "options.txt"; }
  void writeOptionsFile(std::string_view bytes) const { folder_.writeFile("options.txt", bytes); }
  std::string optionsFileBytes() const { return test::readWholeFile(optionsPath()); }

  // The file the defaults with one line applied over them would write.
  std::string defaultsWith(std::string_view line) {
    // Resets the globals before and after, so a caller must encode its own result before calling
    // this; afterwards the defaults are back.
    startAfresh();
    applyOptionsText(line);
    const std::string encoded = encodeOptionsFile();
    startAfresh();
    return encoded;
  }

  test::TempFolder folder_;
  SecureFlagRecorder emailGames_;
};

// In the cases below switch 1 follows the hex grid, 15 the town names, 23 the height display, 25
// the animation, 30 the resolution, 33 and 34 the sound and music volumes. Two run against their
// text: 28 is 1 while sound is off, and 11 is 0 for a command radius of Yes.
int switchValue(int32_t number) { return getDisplayOption(number); }

// observed is a function so that it looks at the globals after the text was applied, not when the
// table is built. Rows that watch two switches pack them in one number: town names 2 and cliffs 1
// give 2 * 10 + 1 = 21.
struct ReadCase {
  const char* name;
  std::string text;
  std::function<int()> observed;
  int expected;
};

TEST_F(OptionsFileTest, ReadsEachKindOfValue) {
  // Town names must match in case, though trailing blanks are dropped. A volume may carry a sign
  // and a tail: +42dB gives 42, and no digits give 0. Volumes outside 0 to 100 move to the nearer
  // end, whereas a darkness of 15 is ignored and the default 13 stays. The tournament number keeps
  // its low byte, 259 - 256 = 3, and the seed its low word, 70000 - 65536 = 4464. A key counts at
  // the start of its line, so Strat Map Front Line does not set Map Front Line. The end marker
  // must fill its line.
  const std::vector<ReadCase> cases = {
      {"town names, trailing blanks", "Map Town Names = Important Towns  \n", [] { return switchValue(15); }, 1},
      {"town names, case differs", "Map Town Names = important towns\n", [] { return switchValue(15); }, 0},
      {"height shading", "Height Cliff Display = Height And Cliffs Shading On\n", [] { return switchValue(23); }, 3},
      {"fast AI", "Fast Animation = Fast AI\n", [] { return switchValue(25); }, 3},
      {"fast animation on", "Fast Animation = On\n", [] { return switchValue(25); }, 1},
      {"second resolution", "VideoResolution = 1280x1024\n", [] { return switchValue(30); }, 1},
      {"darkness out of range", "AO Darkness = 15\n", [] { return int{gameSettings().aoDarkness}; }, 13},
      {"darkness in range", "AO Darkness = 7\n", [] { return int{gameSettings().aoDarkness}; }, 7},
      {"last line without line end", "Sound is = On\nAO Darkness = 9", [] { return int{gameSettings().aoDarkness}; }, 9},
      {"CR LF lines", "Map Town Names = No Names On\r\nHeight Cliff Display = Cliffs On\r\n",
       [] { return switchValue(15) * 10 + switchValue(23); }, 21},
      {"name on a last line without line end", "Sound is = On\nMap Town Names = No Names On",
       [] { return switchValue(15); }, 2},
      {"end marker with CR LF", "TheEndOfFile\r\nSound is = Off\r\n", [] { return switchValue(28); }, 0},
      {"end marker as a value", "Network Game = TheEndOfFile\nSound is = Off\n", [] { return switchValue(28); }, 1},
      {"line after the end", "TheEndOfFile\nSound is = Off\n", [] { return switchValue(28); }, 0},
      {"end marker with text after it", "TheEndOfFile here\nSound is = Off\n", [] { return switchValue(28); }, 1},
      {"key inside a line", "x Map Hex Grid = Yes\n", [] { return switchValue(1); }, 0},
      {"longer key first", "Strat Map Front Line = Yes\n", [] { return switchValue(19) * 10 + switchValue(14); }, 11},
      {"command radius yes", "Command Radius = Yes\n", [] { return switchValue(11); }, 0},
      {"command radius other", "Command Radius = Maybe\n", [] { return switchValue(11); }, 1},
      {"negative volume", "Sound Volume = -5\n", [] { return switchValue(33); }, 0},
      {"far below the range", "Sound Volume = -700\n", [] { return switchValue(33); }, 0},
      {"above the range", "Music Volume = 250\n", [] { return switchValue(34); }, 100},
      {"loudest", "Music Volume = 100\n", [] { return switchValue(34); }, 100},
      {"volume with sign and tail", "Music Volume =  +42dB\n", [] { return switchValue(34); }, 42},
      {"volume without digits", "Sound Volume = loud\n", [] { return switchValue(33); }, 0},
      {"tournament number low byte", "Tournament Number = 259\n", [] { return int{gameSettings().tournamentNumber}; }, 3},
      {"tournament seed low word", "Tournament Seed = 70000\n", [] { return int{gameSettings().tournamentSeed}; }, 4464},
      {"secure game", "Email Secure Game = Yes please\n", [] { return int{gameSettings().playModeWords[6]}; }, 1},
  };
  for (const ReadCase& row : cases) {
    startAfresh();
    applyOptionsText(row.text);
    EXPECT_EQ(row.observed(), row.expected) << row.name;
  }
}

TEST_F(OptionsFileTest, ReadsTextValues) {
  const std::string sixty(60, 'g');
  applyOptionsText("Network Game = " + sixty +
                   "\n"
                   "Network Player =   Bob  \n"
                   // Cut at 44 characters inside the blanks: the blanks go too.
                   "Network Save Game = " + std::string(40, 's') + "      tail\n"
                   "Email File Name = \n"
                   "Battle Directory = Scenarios\\Battles\r\n"
                   "Last Saved Game = my game \r\n");
  const GameSettings& settings = gameSettings();
  EXPECT_EQ(settings.networkGameName, sixty.substr(0, 44));
  // The key is followed by an equals sign and one blank. Of the three blanks here the other two
  // belong to the value, while those at the end are dropped.
  EXPECT_EQ(settings.networkPlayerName, "  Bob");
  EXPECT_EQ(settings.networkSaveGame, std::string(40, 's'));
  EXPECT_EQ(settings.emailFileName, "");
  EXPECT_EQ(folders().battleFolder, folders().programFolder + "\\Scenarios\\Battles");
  EXPECT_EQ(settings.lastSavedGame, "my game");
}

// The folders are kept relative to the game folder with backslashes, the
// file's own form; a path outside the game folder is not written at all.
TEST_F(OptionsFileTest, FoldersAreWrittenRelativeToTheGameFolder) {
  const std::string game = folders().programFolder;
  folders().battleFolder = game + "/Scenarios/Brenndorf";
  folders().scenarioFolder = game + "\\Scenarios\\Brenndorf\\Bridgehead";
  std::string written = encodeOptionsFile();
  EXPECT_NE(written.find("\r\nBattle Directory = Scenarios\\Brenndorf\r\n"), std::string::npos) << written;
  EXPECT_NE(written.find("\r\nScenario Directory = Scenarios\\Brenndorf\\Bridgehead\r\n"), std::string::npos);

  folders().battleFolder = "/elsewhere/Scenarios/Brenndorf";
  written = encodeOptionsFile();
  // The whole line is missing, not just its value, so reading this text would leave the folder at
  // its default.
  EXPECT_EQ(written.find("Battle Directory"), std::string::npos) << written;
}

// Whatever form a folder or the last save's name was written in, what is
// taken lies inside the game folder; anything else leaves the setting empty.
TEST_F(OptionsFileTest, StoredFoldersAndTheLastSaveAreReadOnlyInsideTheGameFolder) {
  const std::string game = folders().programFolder;
  const std::string brenndorf = game + "\\Scenarios\\Brenndorf";
  // Each row checks both settings, so a line for one must leave the other empty. In the climbing
  // path the first .. returns from Scenarios to the game folder and the second steps above it, so
  // the value is refused. The last save is a bare name: either kind of separator in it is enough
  // to refuse it.
  const struct {
    const char* name;
    std::string line;
    std::string battleFolder;
    std::string lastSavedGame;
  } cases[] = {
      {"backslashes", "Battle Directory = Scenarios\\Brenndorf\n", brenndorf, ""},
      {"slashes", "Battle Directory = Scenarios/Brenndorf\n", brenndorf, ""},
      {"an older absolute path inside", "Battle Directory = " + game + "/Scenarios/Brenndorf\n", brenndorf, ""},
      {"absolute outside", "Battle Directory = /elsewhere/Scenarios/Brenndorf\n", "", ""},
      {"climbing out", "Battle Directory = Scenarios\\..\\..\\Brenndorf\n", "", ""},
      {"a drive", "Battle Directory = C:\\Games\\Scenarios\\Brenndorf\n", "", ""},
      {"a save's name", "Last Saved Game = mygame1\n", "", "mygame1"},
      {"a save's name that leaves its folder", "Last Saved Game = ..\\mygame1\n", "", ""},
      {"a save's name with a folder", "Last Saved Game = SaveGame/mygame1\n", "", ""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    startAfresh();
    applyOptionsText(row.line);
    EXPECT_EQ(folders().battleFolder, row.battleFolder);
    EXPECT_EQ(gameSettings().lastSavedGame, row.lastSavedGame);
  }
}

TEST_F(OptionsFileTest, GarbageAndOverlongLinesLeaveTheRestIntact) {
  // With the long line read in pieces, its part from character 260 on
  // would be taken for a line of its own and turn the music off.
  std::string longLine = std::string(259, 'x') + "Music is = Off";
  longLine.resize(10000, 'y');
  // The s suffix keeps the bytes after the first NUL. The sound key and the end marker both follow
  // stray bytes on their lines, so neither may count: were the marker taken, the last Sound line
  // would not be read.
  const std::string garbage = "\x00\xff\x01Sound is = Off\n\x80\x81\r\r\n\x00TheEndOfFile\n"s;
  applyOptionsText(garbage + longLine + "\nSound is = Off\n");
  const std::string read = encodeOptionsFile();
  // Comparing whole encodings shows a change to any stored setting, not just to sound and music.
  EXPECT_EQ(read, defaultsWith("Sound is = Off\n"));
}

TEST_F(OptionsFileTest, AoColourClearsItsNoteOnly) {
  gameSettings().tournamentNumber = 5;
  gameSettings().aoColourPrepared = 1;
  applyOptionsText("AO Color = Blue\n");
  EXPECT_EQ(gameSettings().aoColour, 3);
  EXPECT_EQ(gameSettings().aoColourPrepared, 0);
  EXPECT_EQ(gameSettings().tournamentNumber, 5);
}

TEST_F(OptionsFileTest, SecureFlagIsCopiedAfterItIsStored) {
  applyOptionsText("Email Secure Game = Yes\nEmail Secure Game = no\n");
  // The default flag is 0, so a hook called before the store would record 0 and 1 instead of 1 and
  // 0.
  EXPECT_EQ(emailGames_.copiedFlags, (std::vector<int16_t>{1, 0}));
}

TEST_F(OptionsFileTest, ApplyOptionAnswersByIndex) {
  const std::string before = encodeOptionsFile();
  // The answer is 0 for index 45 and 1 for the other four, -1 and 1000 among them. None of these
  // calls may alter what the file would hold, which the last line compares in full.
  const struct {
    int16_t key;
    int16_t expected;
  } cases[] = {{45, 0}, {10, 1}, {48, 1}, {-1, 1}, {1000, 1}};
  for (const auto& row : cases) {
    EXPECT_EQ(applyOption("Yes", row.key), row.expected) << row.key;
  }
  EXPECT_EQ(encodeOptionsFile(), before);
}

TEST_F(OptionsFileTest, DefaultsAreSetOnTheFirstCallOnly) {
  gameSettings().tournamentRound = 4;
  gameSettings().tournamentNumber = 2;
  gameSettings().lastGameName = "loaded";
  // The fixture has already used the one call, so the defaults must be allowed again. They clear
  // the tournament number and the last game's name but leave the round at 4.
  allowDefaultOptionsAgain();
  setDefaultOptions();
  EXPECT_EQ(gameSettings().tournamentRound, 4);
  EXPECT_EQ(gameSettings().tournamentNumber, 0);
  EXPECT_EQ(gameSettings().lastGameName, "");
  gameSettings().networkGameName = "mine";
  // Not allowed again this time, so the call does nothing and the name set above stays.
  setDefaultOptions();
  EXPECT_EQ(gameSettings().networkGameName, "mine");
}

TEST_F(OptionsFileTest, ReadOptionsReadsTheProgramFoldersFile) {
  writeOptionsFile("Sound is = Off\r\nMap Hex Grid = Yes\r\n");
  allowDefaultOptionsAgain();
  readOptions();
  EXPECT_EQ(switchValue(28), 1);
  EXPECT_EQ(switchValue(1), 1);
  EXPECT_EQ(switchValue(15), 1);
}

// A volume outside 0 to 100 is taken at the nearer end and the file is put
// right at once; a file whose values are all in range is left as it is.
TEST_F(OptionsFileTest, AVolumeOutOfRangeIsTakenAtTheNearestEndAndWrittenBackSo) {
  // The in-range row uses the very ends, 0 and 100, which must not count as out of range. Its file
  // holds just two lines, so a rewrite would show by the headings and other settings it adds.
  const struct {
    const char* name;
    std::string file;
    int soundVolume;
    int musicVolume;
    bool rewritten;
  } cases[] = {
      {"both out of range", "Sound Volume = -700\r\nMusic Volume = 300\r\n", 0, 100, true},
      {"both in range", "Sound Volume = 0\r\nMusic Volume = 100\r\n", 0, 100, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    writeOptionsFile(test.file);
    allowDefaultOptionsAgain();
    readOptions();
    EXPECT_EQ(switchValue(33), test.soundVolume);
    EXPECT_EQ(switchValue(34), test.musicVolume);
    const std::string written = optionsFileBytes();
    if (test.rewritten) {
      EXPECT_NE(written.find("Sound Volume = " + std::to_string(test.soundVolume) + "\r\n"), std::string::npos);
      EXPECT_NE(written.find("Music Volume = " + std::to_string(test.musicVolume) + "\r\n"), std::string::npos);
      EXPECT_EQ(written.find("-700"), std::string::npos);
    } else {
      EXPECT_EQ(written, test.file);
    }
  }
}

TEST_F(OptionsFileTest, DefaultFileIsWrittenAsExpected) {
  // The folder holds no options.txt yet, so the result rests on the defaults alone. The expected
  // text has no folder lines and no tournament section, since neither is set.
  allowDefaultOptionsAgain();
  readOptions();
  writeOptions();
  EXPECT_EQ(optionsFileBytes(), kDefaultFile);
}

TEST_F(OptionsFileTest, TournamentSectionOnlyDuringATournament) {
  // The heading of the following section is part of the text searched for, so the test fixes the
  // place of the tournament data as well as its content.
  const std::string section =
      "---------------- [    Tournament Data  ] ----------------\r\n"
      "Tournament Number = 3\r\n"
      "Tournament Seed = -2\r\n"
      "Tournament Round = 4\r\n"
      "---------------- [   Other Options ] ----------------\r\n";
  gameSettings().tournamentSeed = -2;
  gameSettings().tournamentRound = 4;
  gameSettings().tournamentNumber = 3;
  EXPECT_NE(encodeOptionsFile().find(section), std::string::npos);
  // The number alone decides: the seed and the round keep their values and are still left out.
  gameSettings().tournamentNumber = 0;
  EXPECT_EQ(encodeOptionsFile(), kDefaultFile);
}

TEST_F(OptionsFileTest, NothingIsWrittenDuringALesson) {
  writeOptionsFile("old\n");
  saveLoadState().lessonActive = 1;
  writeOptions();
  EXPECT_EQ(optionsFileBytes(), "old\n");
}

TEST_F(OptionsFileTest, FailedWriteLeavesTheOldFile) {
  writeOptionsFile("old\n");
  {
    // The options text is far longer than 100 bytes, so the write cannot finish while this limit
    // holds.
    const test::FileSizeLimit limit(100);
    writeOptions();
  }
  EXPECT_EQ(optionsFileBytes(), "old\n");
  // One entry means the failed write left no partial file beside options.txt.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), 1);

  folders().programFolder = (folder_.path() / "missing").string();
  writeOptions();
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "missing"));
}

// Every value the file stores, none at its default.
void setEveryOption() {
  folders().battleFolder = folders().programFolder + "\\Scenarios\\Battle";
  folders().scenarioFolder = folders().programFolder + "\\Scenarios\\Battle\\Day 1";
  GameSettings& settings = gameSettings();
  settings.networkGameName = "Spring";
  settings.networkPlayerName = "Anna";
  settings.networkAddress = "10.0.0.7";
  settings.networkSaveGame = "net save";
  settings.emailSetupName = "Setup";
  settings.emailSetupAddress = "setup@example.org";
  settings.emailSecondName = "Second";
  settings.emailSecondAddress = "second@example.org";
  settings.emailFileName = "game.vsl";
  settings.playModeWords[6] = 1;
  settings.lastSavedGame = "last";
  settings.aoDarkness = 8;
  settings.aoColour = 4;
  // Has to be other than 0: otherwise the tournament section is not written and the seed and round
  // below would not come back.
  settings.tournamentNumber = 200;
  settings.tournamentSeed = -300;
  settings.tournamentRound = 9;
  // A setting left at its default would read back correctly even if its line were never written or
  // read, hence values such as 7 for switch 33, whose default is 100.
  const struct {
    int32_t number;
    int16_t value;
  } switches[] = {{1, 1},  {10, 0}, {11, 1}, {12, 1},  {13, 1},  {14, 0}, {15, 2},  {16, 2},
                  {18, 1}, {19, 1}, {20, 1}, {23, 2},  {25, 2},  {26, 1}, {27, 1},  {28, 1},
                  {29, 1}, {30, 1}, {33, 7}, {34, 42}, {36, 1}};
  for (const auto& entry : switches) setDisplayOption(entry.number, entry.value);
}

TEST_F(OptionsFileTest, WrittenFileReadsBackEveryValue) {
  setEveryOption();
  const GameSettings written = gameSettings();
  const FolderTexts writtenFolders = folders();
  std::vector<int16_t> writtenSwitches;
  for (int32_t number = 1; number <= 36; ++number) writtenSwitches.push_back(getDisplayOption(number));
  writeOptions();

  startAfresh();
  allowDefaultOptionsAgain();
  readOptions();
  EXPECT_EQ(gameSettings(), written);
  EXPECT_EQ(folders().battleFolder, writtenFolders.battleFolder);
  EXPECT_EQ(folders().scenarioFolder, writtenFolders.scenarioFolder);
  // All 36 switches are compared, so those that setEveryOption leaves out must come back as a
  // fresh start sets them. Switch 1 sits at index 0.
  for (int32_t number = 1; number <= 36; ++number) {
    EXPECT_EQ(getDisplayOption(number), writtenSwitches[static_cast<size_t>(number - 1)]) << "switch " << number;
  }
}

TEST_F(OptionsFileTest, AValueWithALineBreakWritesNoFurtherSetting) {
  // The value is cut at the line feed. Written whole, its second half would form a line of its own
  // and the read would set switch 30 to 1, the second resolution.
  gameSettings().lastSavedGame = "Alpha\nVideoResolution = 1280x1024";
  const std::string written = encodeOptionsFile();
  EXPECT_NE(written.find("Last Saved Game = Alpha\r\n"), std::string::npos);
  startAfresh();
  applyOptionsText(written);
  EXPECT_EQ(gameSettings().lastSavedGame, "Alpha");
  EXPECT_EQ(getDisplayOption(30), 0);

  // A carriage return inside a value starts no line: it is kept and reads back.
  gameSettings().lastSavedGame = "Al\rpha";
  const std::string withReturn = encodeOptionsFile();
  startAfresh();
  applyOptionsText(withReturn);
  EXPECT_EQ(gameSettings().lastSavedGame, "Al\rpha");
}

TEST_F(OptionsFileTest, WebPagesReadBackAndTakeTheirDefaultsAfresh) {
  webPageSettings().makerPage = "https://example.org/news?a=1";
  // An empty page is written as an empty value and read back as empty, unlike the empty email
  // address in the last test, which takes its default again.
  webPageSettings().publisherPage = "";
  const std::string written = encodeOptionsFile();
  EXPECT_NE(written.find("Maker Web Page = https://example.org/news?a=1\r\n"
                         "Publisher Web Page = \r\n"
                         "---------------- [Finish of Options] ----------------\r\n"),
            std::string::npos);
  startAfresh();
  EXPECT_EQ(webPageSettings().makerPage, "Docs\\News.html");
  EXPECT_EQ(webPageSettings().publisherPage, "Docs\\About.html");
  applyOptionsText(written);
  EXPECT_EQ(webPageSettings().makerPage, "https://example.org/news?a=1");
  EXPECT_EQ(webPageSettings().publisherPage, "");
  // Nothing after the end marker is read, whatever key it holds.
  startAfresh();
  applyOptionsText("TheEndOfFile\r\nMaker Web Page = late\r\n");
  EXPECT_EQ(webPageSettings().makerPage, "Docs\\News.html");
}

TEST_F(OptionsFileTest, EmptyEmailTextReadsBackAsItsDefault) {
  gameSettings().emailSecondAddress = "";
  const std::string written = encodeOptionsFile();
  // The line is left out, so the reader finds nothing to apply and the default stands. An empty
  // text in this field therefore does not survive a save.
  EXPECT_EQ(written.find("Email Second Address"), std::string::npos);
  startAfresh();
  applyOptionsText(written);
  EXPECT_EQ(gameSettings().emailSecondAddress, "Second Address");
}

}  // namespace
}  // namespace vostrel
