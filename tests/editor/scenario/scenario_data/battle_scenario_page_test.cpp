/*
 * Drives the battle and scenario page of the editor without a user: a test opens the page, sends
 * it command numbers and then reads the game data, the page's own state or the state it reports
 * for a control. A reported state of 0 is a usable control, 1 a disabled one and 2 one that is not
 * shown. The page keeps working copies of texts and choices and stores them when a command is
 * handled, so tests often send 36 or 37, next and previous sub-page, just to make it store. Nearly
 * everything touched is global, and the fixture saves and restores it.
 */
#include "editor/scenario/scenario_data/battle_scenario_page.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "editor/editor_page_fixture.h"
#include "editor/scenario/scenario_data/battle_scenario_state.h"
#include "editor/scenario/scenario_data/scenario_picture_lists.h"
#include "editor/scenario/text_scrambler/text_scrambler.h"
#include "gfx/system/ready_graphics.h"
#include "rules/front_end_services.h"
#include "shell/prompts/prompt.h"
#include "support/files/temp_folder.h"
#include "support/graphics/picture_pixels.h"
#include "ui/screen/screen_controls/control_drawing.h"
#include "ui/screen/screen_controls/control_kind_drawing.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel::test {
namespace {

// The game-start choices are the scenario's default options, as the
// program's front end has them.
class DefaultOptionsFrontEnd : public HeadlessFrontEnd {
public:
  // The front end is a global pointer, so the object installs itself for its lifetime and takes
  // itself out before it is gone.
  DefaultOptionsFrontEnd() { installFrontEnd(this); }
  ~DefaultOptionsFrontEnd() override { installFrontEnd(nullptr); }
  // A reference into the database, so a choice stepped on the page changes the scenario's defaults
  // directly.
  SideOptionBlocks& gameStartChoices() override { return gameDatabase().gameStrings.gameOptionDefaults; }
};

// Saves the scenario, battle, strings and folders after the base has set up, and puts them back
// before the base tears down. Other globals, such as the side rules, are left to the test that
// changes them.
class BattleScenarioPageTest : public EditorPageTest {
protected:
  void SetUp() override {
    EditorPageTest::SetUp();
    resetBattleScenarioState();
    savedScenario_ = activeScenario();
    savedBattle_ = battleInfo();
    savedStrings_ = gameDatabase().gameStrings;
    savedFolders_ = folders();
  }
  void TearDown() override {
    resetBattleScenarioState();
    activeScenario() = savedScenario_;
    battleInfo() = savedBattle_;
    gameDatabase().gameStrings = savedStrings_;
    folders() = savedFolders_;
    EditorPageTest::TearDown();
  }

  static void openPage() {
    openBattleScenarioPage(kBattleScenarioScreen);
    // Control 75, the button that leaves the page, is taken as the sign that the page's table is
    // up.
    ASSERT_NE(findScreenControl(75), nullptr) << "the page did not open";
  }

  // Sub-pages are numbered from 0 and their rows from command 79, so index 3 sends 82. The last
  // sub-page is 4, and 84 is a row without one.
  static void showSubPage(int16_t index) { handleBattleScenarioCommand(static_cast<int16_t>(79 + index), 0); }

  // The field of the shown table bound to the byte.
  static ControlRecord* fieldOf(const uint8_t* value) {
    // Compares addresses, not values, so two fields showing the same number are not mixed up. The
    // result is null when no control is bound to the byte, which callers check.
    for (ControlRecord* control = screenState().table; control->kind != kControlTableEnd; ++control) {
      if (control->value == value) return control;
    }
    return nullptr;
  }

  static void type(ControlRecord& field, const std::string& keys) {
    // Typed keys replace what the field held: "12" typed over 79 gives 12.
    beginTextEntry(field);
    for (char key : keys) handleTextEntryKey(key);
    endTextEntry();
  }

  ScenarioInfo savedScenario_;
  BattleInfo savedBattle_;
  GameStringTables savedStrings_;
  FolderTexts savedFolders_;
};

TEST_F(BattleScenarioPageTest, TheMainBattleSpansTheWholeMapAndTheLinesTellItsSize) {
  activeScenario().ownPictures = 1;
  // A narrower location is stored first, so the test can see the opening page overwrite it. The
  // new right and bottom are the map's size, 40 and 30, not its last column and row.
  activeScenario().areaLeft = 5;
  activeScenario().areaRight = 9;
  openPage();

  const ScenarioInfo& scenario = activeScenario();
  EXPECT_EQ(scenario.areaLeft, 0);
  EXPECT_EQ(scenario.areaTop, 0);
  EXPECT_EQ(scenario.areaRight, 40);
  EXPECT_EQ(scenario.areaBottom, 30);
  const BattleScenarioLines& lines = battleScenarioState().lines;
  EXPECT_STREQ(lines.mapSize.data(), "Game Map Size is 40 by 30 [ bitmap must be 1208 wide by 976 high ]");
  EXPECT_STREQ(lines.dataFrom.data(), "Data From    : [ Main Battle ]");
  EXPECT_STREQ(lines.scenarioMapSize.data(), "Scenario Map Size is (0, 0) to (40, 30)");
}

// The page names the battle's folder as its data keeps it, not by the
// host's path to it.
TEST_F(BattleScenarioPageTest, TheFolderLinesNameTheBattleFolderAsItIsStored) {
  // The stored path begins with the program folder. The page's lines must leave that part out and
  // join the rest with a backslash, whatever separator the host uses.
  battleInfo().battleFolderName = (std::filesystem::path(folders().programFolder) / "Scenarios" / "Brenndorf").string();
  openPage();
  const BattleScenarioLines& lines = battleScenarioState().lines;
  EXPECT_STREQ(lines.folderName.data(), "Folder Name is 'Scenarios\\Brenndorf'");
  EXPECT_STREQ(lines.battleFolder.data(), "Battle Folder: [ Scenarios\\Brenndorf ]");
}

// The side and country captions stand left of their fields at x 220: the
// kit's long "ALLIED: Western Coalition" takes the smaller font and ends there.
TEST_F(BattleScenarioPageTest, ALongSideCaptionEndsBeforeItsField) {
  openPage();
  refreshScreenControls(true);  // the sub-page's controls shown
  GraphicsSystem& graphics = view_.graphics();
  {
    // The strip around the caption is filled with one colour before drawing, so any other colour
    // found later was drawn by the controls. The braces end the display lock before
    // drawScreenControls runs.
    const DisplayLock lock(&graphics);
    ASSERT_TRUE(paintRgb(graphics, 12, 0, 240, 220, 40, 0xFF00FF));
  }
  drawScreenControls(0);
  // The fill colour in the display's own 16-bit form, since that is what surfacePixel returns.
  const uint16_t key = displayPixel(graphics, 0xFF00FF);
  int inked = 0;
  int intoTheField = 0;
  for (int32_t y = 250; y < 275; ++y) {
    for (int32_t x = 10; x < 220; ++x) {
      if (surfacePixel(graphics, 12, x, y) == key) continue;
      ++inked;
      // The last six pixels before the field, x 214 to 219, must stay empty.
      if (x >= 214) ++intoTheField;
    }
  }
  // Guards the next check, which would also pass if no caption had been drawn at all.
  EXPECT_GT(inked, 100) << "the caption is written";
  EXPECT_EQ(intoTheField, 0);
}

// The two sides' captions are read as a pair: when one side's name needs the
// smaller font to end before its field, the other takes it too, on both
// sub-pages that show them.
TEST_F(BattleScenarioPageTest, TheSidesCaptionsShareOneFont) {
  SideRulesBlock& rules = gameDatabase().sideRules;
  // The fixture does not save the side rules, so the test keeps its own copy.
  const SideRulesBlock saved = rules;
  // The long name stands once on each side, and both captions are expected in font 1, the smaller
  // one. Two short names leave both in font 0.
  const struct {
    const char* axis;
    const char* allied;
    int32_t font;
  } cases[] = {
      {"Varnian Pact", "Western Coalition", 1},
      {"Western Coalition", "Varnian Pact", 1},
      {"North", "South", 0},
  };
  GraphicsSystem& graphics = view_.graphics();
  for (const auto& test : cases) {
    SCOPED_TRACE(std::string(test.axis) + " / " + test.allied);
    rules.axisName = test.axis;
    rules.alliedName = test.allied;
    // Closed and opened again so that the page builds its captions from the names just set.
    closeScreen();
    openPage();
    const BattleScenarioLines& lines = battleScenarioState().lines;
    int captions = 0;
    for (const ControlRecord* control = screenState().table; control->kind != kControlTableEnd; ++control) {
      // Captions are matched by the address of the line they show, not by their text.
      const bool side = control->caption == lines.axis.data() || control->caption == lines.allied.data();
      if (control->kind != kControlStaticText || !side) continue;
      ++captions;
      const DisplayLock lock(&graphics);
      EXPECT_EQ(staticTextFont(graphics, *control), test.font) << control->caption << " on sub-page " << control->id;
    }
    // Without this count the loop would pass when it matched no control.
    EXPECT_EQ(captions, 4) << "two on each of two sub-pages";
  }
  rules = saved;
}

TEST_F(BattleScenarioPageTest, TheFirstOpeningShowsGameInformationAndAReopeningTheLastSubPage) {
  openPage();
  // Numbers from -99 up stand for the sub-pages themselves: -99 is the first and -97 the one with
  // index 2. Only the current one reports 0.
  EXPECT_EQ(queryBattleScenarioControlState(-99), 0);
  EXPECT_EQ(queryBattleScenarioControlState(-97), 2);
  EXPECT_EQ(queryBattleScenarioControlState(37), 1);  // nothing before the first
  EXPECT_EQ(queryBattleScenarioControlState(79), 1);  // the current sub-page's row
  EXPECT_EQ(queryBattleScenarioControlState(84), 1);  // a row without a sub-page
  EXPECT_EQ(queryBattleScenarioControlState(76), 1);
  EXPECT_EQ(queryBattleScenarioControlState(78), 1);

  showSubPage(2);
  // Leaving returns 9 and asks for screen 6. The sub-page index is not reset, which is why the
  // page opens on index 2 again.
  EXPECT_EQ(handleBattleScenarioCommand(75, 0), 9);
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{6});
  openPage();
  EXPECT_EQ(queryBattleScenarioControlState(-97), 0);
  EXPECT_EQ(queryBattleScenarioControlState(-99), 2);
  EXPECT_EQ(queryBattleScenarioControlState(36), 0);
  EXPECT_EQ(queryBattleScenarioControlState(37), 0);
  // Two steps from index 2 reach 4, the last sub-page, where the next button becomes disabled.
  handleBattleScenarioCommand(36, 0);
  handleBattleScenarioCommand(36, 0);
  EXPECT_EQ(battleScenarioState().subPageIndex, 4);
  EXPECT_EQ(queryBattleScenarioControlState(36), 1);
}

TEST_F(BattleScenarioPageTest, ALockedOptionsButtonIsDisabledAndTheButtonsStepTheScenarioDefaults) {
  // Must be installed before the buttons are used, because they step the choices that the front
  // end hands out.
  DefaultOptionsFrontEnd frontEnd;
  GameStringTables& strings = gameDatabase().gameStrings;
  // The default holds the option's value and the flag its lock. Button 126 steps the value and 142
  // switches the lock, so the value can move from 0 to 1 only after 142 has cleared the flag.
  strings.gameOptionDefaults[kSideAxis][kOptionReplacementBonus] = 0;
  strings.gameOptionFlags[kSideAxis][kOptionReplacementBonus] = 1;
  openPage();
  EXPECT_EQ(queryBattleScenarioControlState(126), 2);  // only on "Scenario Information"
  showSubPage(1);

  EXPECT_EQ(queryBattleScenarioControlState(126), 1);
  EXPECT_EQ(queryBattleScenarioControlState(118), 0);
  EXPECT_EQ(queryBattleScenarioControlState(142), 0);
  EXPECT_EQ(handleBattleScenarioCommand(142, 0), 3);  // the lock released
  EXPECT_EQ(strings.gameOptionFlags[kSideAxis][kOptionReplacementBonus], 0);
  EXPECT_EQ(queryBattleScenarioControlState(126), 0);
  EXPECT_EQ(handleBattleScenarioCommand(126, 0), 3);
  EXPECT_EQ(strings.gameOptionDefaults[kSideAxis][kOptionReplacementBonus], 1);
  // The same switch in the other direction: 148 locks the weather option, and its button, 147,
  // becomes disabled.
  handleBattleScenarioCommand(148, 0);
  EXPECT_EQ(strings.gameOptionFlags[kGameWideOptions][kOptionRandomWeather], 1);
  EXPECT_EQ(queryBattleScenarioControlState(147), 1);
}

TEST_F(BattleScenarioPageTest, EachCommandStoresTheTextScrambledOnceAndKeepsThePlainCopy) {
  std::string stored = "Designer's note";
  scrambleText(stored);
  activeScenario().scenarioText4 = stored;
  openPage();

  std::string previous = activeScenario().scenarioText4;
  // Both commands store the text anew. It must differ each time, as scrambling uses new masks, yet
  // one unscrambling must give the plain text; a text scrambled twice would not come back.
  for (int16_t id : {36, 37}) {
    handleBattleScenarioCommand(id, 0);
    std::string now = activeScenario().scenarioText4;
    EXPECT_NE(now, previous);
    // Kept before the next line turns the local copy into plain text, so that the next round
    // compares stored forms.
    previous = now;
    unscrambleText(now);
    EXPECT_EQ(now, "Designer's note");
    EXPECT_EQ(battleScenarioState().plainScenarioText4, "Designer's note");
  }
}

TEST_F(BattleScenarioPageTest, TheCreateButtonWaitsForANewNameAndANewFolder) {
  openPage();
  // Not shown until sub-page 3 is open, and then disabled until both lines have been changed.
  EXPECT_EQ(queryBattleScenarioControlState(99), 2);
  showSubPage(3);
  EXPECT_EQ(queryBattleScenarioControlState(99), 1);
  BattleScenarioState& state = battleScenarioState();
  setScenarioPageLine(state.newScenarioName, "Ridge");
  EXPECT_EQ(queryBattleScenarioControlState(99), 1);
  setScenarioPageLine(state.newScenarioFolder, "Ridge");
  EXPECT_EQ(queryBattleScenarioControlState(99), 0);
  // "New Name" is the text the page starts with, so it counts as no name and disables the button
  // again.
  setScenarioPageLine(state.newScenarioName, "New Name");
  EXPECT_EQ(queryBattleScenarioControlState(99), 1);
}

TEST_F(BattleScenarioPageTest, TheCreateButtonMakesTheTypedScenarioInTheTypedFolder) {
  const TempFolder battle;
  openPage();
  // Set after opening and before the button is pressed, so the new scenario is written to the
  // temporary folder.
  folders().battleFolder = battle.path().string();
  showSubPage(3);
  ControlRecord* minColumn = fieldOf(&activeScenario().areaLeft);
  ControlRecord* maxColumn = fieldOf(&activeScenario().areaRight);
  ASSERT_NE(minColumn, nullptr);
  ASSERT_NE(maxColumn, nullptr);
  // Only the columns are typed. The rows keep the whole-map values that opening the page has
  // stored.
  type(*minColumn, "9");
  type(*maxColumn, "28");
  BattleScenarioState& state = battleScenarioState();
  setScenarioPageLine(state.newScenarioName, "Ridge");
  setScenarioPageLine(state.newScenarioFolder, "Ridge");

  EXPECT_EQ(handleBattleScenarioCommand(99, 0), 2);

  // No open prompt means the creation reported no failure; its message is printed otherwise.
  EXPECT_EQ(promptState().open, 0) << promptState().message;
  EXPECT_EQ(folders().scenarioFolder, (battle.path() / "Ridge").string());
  EXPECT_EQ(activeScenario().scenarioName, "Ridge");
  EXPECT_EQ(activeScenario().playFirstColumn, 9);
  // The play rectangle ends one past the typed maximum: 28 becomes 29.
  EXPECT_EQ(activeScenario().playEndColumn, 29);
  EXPECT_TRUE(std::filesystem::exists(battle.path() / "Ridge" / "ScenarioData.tev"));
}

TEST_F(BattleScenarioPageTest, TypedTurnsStopAtTheLastTurnOfTheTables) {
  openPage();
  showSubPage(1);
  ControlRecord* turns = fieldOf(&activeScenario().turnCount);
  ASSERT_NE(turns, nullptr);
  // One above the limit: 80 comes back as 79 after the next command, while 12 below is stored
  // unchanged.
  type(*turns, "80");
  handleBattleScenarioCommand(36, 0);
  EXPECT_EQ(activeScenario().turnCount, 79);
  type(*turns, "12");
  handleBattleScenarioCommand(37, 0);
  EXPECT_EQ(activeScenario().turnCount, 12);
}

TEST_F(BattleScenarioPageTest, ALongStoredTextIsKeptUntilItsFieldIsEdited) {
  battleInfo().gameName = "A Battle Name Longer Than Twenty";
  openPage();
  handleBattleScenarioCommand(36, 0);
  // The field holds only 20 of the name's 32 characters. A command therefore stores the field only
  // when its text was edited; otherwise just looking at the page would shorten the name.
  EXPECT_EQ(battleInfo().gameName, "A Battle Name Longer Than Twenty");

  BoundTextField& field = battleScenarioState().texts.gameName;
  EXPECT_STREQ(field.buffer.data(), "A Battle Name Longer");
  // Now the field differs from what was loaded into it, so the next command replaces the whole
  // stored name.
  setScenarioPageLine(field.buffer, "Short");
  handleBattleScenarioCommand(36, 0);
  EXPECT_EQ(battleInfo().gameName, "Short");
}

TEST_F(BattleScenarioPageTest, TheSnapshotRestoreBringsBackTheDescriptionAndItsTypes) {
  activeScenario().scenarioWords = {1, 0};
  openPage();
  // Restoring, 40, is disabled until 39 has taken a snapshot.
  EXPECT_EQ(queryBattleScenarioControlState(40), 1);
  handleBattleScenarioCommand(39, 0);
  EXPECT_EQ(queryBattleScenarioControlState(40), 0);
  activeScenario().scenarioName = "Changed";
  activeScenario().scenarioWords = {0, 1};
  // The page's working copy is changed as well. The command after the restore stores the page's
  // values, so a restore that forgot the copy could undo itself there.
  battleScenarioState().mapTypeCopy = 0;

  handleBattleScenarioCommand(40, 0);
  handleBattleScenarioCommand(36, 0);

  EXPECT_EQ(activeScenario().scenarioName, savedScenario_.scenarioName);
  EXPECT_EQ(activeScenario().scenarioWords[0], 1);
  EXPECT_EQ(activeScenario().scenarioWords[1], 0);
}

TEST_F(BattleScenarioPageTest, DataPicturesAreListedNowhereAndTurnPicturesNotAsSidePictures) {
  struct Case {
    const char* entry;
    bool side;
    bool map;
    bool turn;
  };
  const std::vector<Case> cases{
      {"Varnia.bmp", true, true, true},
      {"Varnia_DATA.bmp", false, false, false},
      {"Axis_Turn.bmp", false, true, true},
      {"Axis_turn_data.bmp", false, false, false},
  };
  for (const Case& test : cases) {
    // Each filter gets its own copy, because it may rewrite the entry it is given, as the
    // lower-casing in the next test shows.
    std::string side = test.entry;
    std::string map = test.entry;
    std::string turn = test.entry;
    EXPECT_EQ(acceptSideOrCountryPicture(side, 0), test.side) << test.entry;
    EXPECT_EQ(acceptWeatherPicture(map, 0), test.map) << test.entry;
    EXPECT_EQ(acceptTurnPicture(turn, 0), test.turn) << test.entry;
  }

  openPage();
  const ScenarioPictureLists& lists = scenarioPictureLists();
  // Keeps the loops below from passing on an empty turn list.
  EXPECT_FALSE(lists.turnPictures.empty());
  for (const auto* list : {&lists.sidePictures, &lists.mapPictures, &lists.turnPictures}) {
    for (const std::string& name : *list) EXPECT_EQ(name.find("_data"), std::string::npos) << name;
  }
  // Searching for the lower-case form is enough, since accepted side pictures are listed in lower
  // case.
  for (const std::string& name : lists.sidePictures) EXPECT_EQ(name.find("_turn"), std::string::npos) << name;
}

TEST_F(BattleScenarioPageTest, AStoredPictureNameChoosesItsEntryAndTheChoiceStoresItsName) {
  battleInfo().axisPictureName = "AxisFlag";
  // Matches the stored "AxisFlag" although the case differs and the name has no extension.
  std::string entry = "AXISFLAG.BMP";
  EXPECT_TRUE(acceptSideOrCountryPicture(entry, 3));
  EXPECT_EQ(entry, "axisflag.bmp");
  // Choices count from 1 and entries from 0, so entry 3 is stored as 4.
  EXPECT_EQ(battleInfo().flagPictures[0], 4);

  openPage();
  const ScenarioPictureLists& lists = scenarioPictureLists();
  ASSERT_FALSE(lists.sidePictures.empty());
  // Chooses the first listed picture. The next command must store its name without ".bmp".
  battleInfo().flagPictures[0] = 1;
  handleBattleScenarioCommand(36, 0);
  const std::string& first = lists.sidePictures.front();
  EXPECT_EQ(battleInfo().axisPictureName, first.substr(0, first.find(".bmp")));

  // A name that already names the chosen picture keeps its spelling.
  const std::string chosen = first.substr(0, first.find(".bmp"));
  std::string spelled = chosen;
  // std::toupper is defined only for unsigned char values and EOF, so a char that may be negative
  // is converted first.
  spelled[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(spelled[0])));
  battleInfo().axisPictureName = spelled;
  handleBattleScenarioCommand(36, 0);
  EXPECT_EQ(battleInfo().axisPictureName, spelled);
}

}  // namespace
}  // namespace vostrel::test
