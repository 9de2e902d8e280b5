/*
 * Drives the start menu as its screen would: open it, walk through folders, query the buttons,
 * press one, and look at the folders, captions, prompt and next screen that result. The menu
 * follows the current folder of the process, and querying a button works out its state and caption
 * from the game found there, so the tests query before they press. A command's answer of 9 goes
 * with leaving for another screen, 2 with staying on the menu, and 0 with nothing done. Folders,
 * the active scenario and the editor flag are global, so tests reset them or put them back.
 */
#include "editor/start_menu/start_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "ai/overlays/plan_overlays.h"
#include "data/files/scenario_data_file.h"
#include "editor/editor_screen_services.h"
#include "editor/map/map_tools/map_painting_tools.h"
#include "game/panels/top_bar/top_bar_content.h"
#include "gfx/pictures/picture_surface.h"
#include "gfx/system/display_layout.h"
#include "gfx/system/ready_graphics.h"
#include "ui/interface/ui_colours.h"
#include "editor/editor_page_fixture.h"
#include "loading/scenario_loading.h"
#include "platform/clock/millisecond_clock.h"
#include "platform/files/file_system.h"
#include "screens/bid_system/game_option_block.h"
#include "ui/file_list/file_list_entry.h"
#include "ui/file_list/file_list_state.h"
#include "ui/services/editor_screen_services.h"

namespace vostrel::test {
namespace {

namespace fs = std::filesystem;

// The ids of the two buttons, used alike for querying a state and for sending a command.
constexpr int16_t kPlay = 180;
constexpr int16_t kEdit = 173;

class StartMenuTest : public EditorPageTest {
protected:
  void SetUp() override {
    EditorPageTest::SetUp();
    // The pointer handed over is to a member of this fixture, so TearDown() has to withdraw it
    // before the fixture is destroyed.
    installEditorScreens(&editor_);
  }
  void TearDown() override {
    installEditorScreens(nullptr);
    EditorPageTest::TearDown();
  }

  // Rows as the player reads them, the prefix for the row's type and then the name, such as "B .."
  // or "F Brenndorf"; hidden rows are left out.
  static std::vector<std::string> listedRows() {
    std::vector<std::string> rows;
    for (const FileListEntry& row : fileListState().rows) {
      if (row.shown != 0) rows.push_back(std::string(fileListPrefix(row.type)) + row.name);
    }
    return rows;
  }

  static bool listsParent() {
    for (const std::string& row : listedRows()) {
      // The row starts with its type prefix, so only the end of the text can be compared.
      if (row.ends_with("..")) return true;
    }
    return false;
  }

  // The designer walks into the folder: the list reloads, as a click does.
  static void walkInto(const fs::path& folder) {
    ASSERT_TRUE(platform::changeFolder(folder.string()));
    refreshFileList();
  }

  // A game description of its own in a new folder below "Scenarios".
  static fs::path writeGame(const std::string& name, int16_t mainBattle, int16_t editOnly) {
    const fs::path folder = scenariosFolder() / name;
    fs::create_directories(folder);
    // writeScenarioData() writes the active scenario into the current scenario folder. Both are
    // borrowed for the new game and put back below, so the calling test finds its own state
    // unchanged.
    const ScenarioInfo kept = activeScenario();
    const std::string keptFolder = folders().scenarioFolder;
    activeScenario().scenarioName = name;
    activeScenario().ownPictures = mainBattle;
    // Any value but 0 makes the game edit only: its play button stays disabled with the caption
    // "Edit Only".
    activeScenario().scenarioWords[1] = editOnly;
    folders().scenarioFolder = folder.string();
    EXPECT_TRUE(writeScenarioData());
    // A battle of its own is one with pictures of its own.
    if (mainBattle != 0) std::ofstream(folder / "ScenarioPicts.qvr") << "pictures";
    activeScenario() = kept;
    folders().scenarioFolder = keptFolder;
    return folder;
  }

  // The caption is a fixed array of characters; the conversion stops at its terminating zero.
  static std::string caption(const std::array<char, kStartMenuCaptionBytes>& text) { return text.data(); }

  EditorScreens editor_;
};

TEST_F(StartMenuTest, AScenarioFolderEmptyMissingOrOutsideOpensTheListAtScenariosWithoutParent) {
  const std::string game = DemoView::gameFolder().string();
  // The menu accepts a folder inside "Scenarios" and falls back to "Scenarios" otherwise. The
  // "above" case begins with the right path but climbs out through "..", so comparing the start of
  // the text would not be enough to refuse it.
  const struct {
    const char* name;
    std::string scenarioFolder;
    std::string battleFolder;
    fs::path opensAt;
    bool parentListed;
    std::string battleAfter;
  } cases[] = {
      {"empty", "", "B", scenariosFolder(), false, "B"},
      {"missing", game + "/Nowhere", "B", scenariosFolder(), false, "B"},
      {"outside", game, "B", scenariosFolder(), false, "B"},
      {"above", game + "/Scenarios/..", "B", scenariosFolder(), false, "B"},
      {"the battle", battleFolder().string(), "B", battleFolder(), true, "B"},
      {"no battle yet", scenariosFolder().string(), "", scenariosFolder(), false,
       scenariosFolder().string() + "/Vostrel"},
      {"no folders at all", "", "", scenariosFolder(), false, "/Vostrel"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    resetEditorPages();
    folders().scenarioFolder = test.scenarioFolder;
    folders().battleFolder = test.battleFolder;
    // Rivers, an armed tool and two overlays stand for what an earlier session left behind;
    // opening the menu has to clear all of them.
    editorDisplayWords().rivers = 1;
    mapToolChoice().armedTool = kPlaceMajorRoad;
    clearAiPlanOverlays();
    toggleAiPlanOverlay(2);
    toggleAiPlanOverlay(5);
    openStartMenu(1);
    EXPECT_EQ(editorDisplayWords().rivers, 0);
    EXPECT_EQ(mapToolChoice().armedTool, kNoMapTool);
    EXPECT_EQ(isAiPlanOverlayOn(2), 0);
    EXPECT_EQ(isAiPlanOverlayOn(5), 0);
    ASSERT_NE(screenState().table, nullptr);
    // The system reports the current folder with links and ".." resolved, so the expected path is
    // resolved the same way.
    EXPECT_EQ(fs::current_path(), fs::canonical(test.opensAt));
    EXPECT_EQ(listsParent(), test.parentListed);
    // A battle folder that is already set stays. An empty one becomes the scenario folder plus
    // "/Vostrel", which is just "/Vostrel" when the scenario folder is empty too.
    EXPECT_EQ(folders().battleFolder, test.battleAfter);
    // State 1 means disabled. Both buttons are drawn so on opening, even in the case that opens on
    // a battle.
    EXPECT_EQ(drawnState(kPlay), 1);
    EXPECT_EQ(drawnState(kEdit), 1);
  }
}

TEST_F(StartMenuTest, TheButtonsAndTheListFollowTheFolderWalkedInto) {
  // Has pictures of its own and so counts as a battle, but is marked edit only: editing is offered
  // and playing is not.
  const fs::path editOnly = writeGame("EditOnly", 1, 1);
  folders().scenarioFolder = scenariosFolder().string();
  openStartMenu(1);
  // State 0 is enabled and 1 disabled. A game with its own pictures is called a battle and marked
  // "*" in the list, one without is a scenario marked "+"; the last case differs from the first in
  // its play button alone.
  const struct {
    const char* name;
    fs::path folder;
    int16_t edit;
    const char* editCaption;
    int16_t play;
    const char* playCaption;
    const char* gameRow;
  } cases[] = {
      {"battle", battleFolder(), 0, "Edit Battle", 0, "Play Battle", "* Forcing the Vessa"},
      {"scenario", battleFolder() / "Bridgehead", 0, "Edit Scenario", 0, "Play Scenario", "+ Brenndorf Bridgehead"},
      {"no game", scenariosFolder(), 1, "Select Game", 1, "Select Game", nullptr},
      {"edit only", editOnly, 0, "Edit Battle", 1, "Edit Only", "* EditOnly"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    walkInto(test.folder);
    EXPECT_EQ(queryStartMenuControlState(kEdit), test.edit);
    EXPECT_EQ(queryStartMenuControlState(kPlay), test.play);
    EXPECT_EQ(caption(startMenuState().editCaption), test.editCaption);
    EXPECT_EQ(caption(startMenuState().playCaption), test.playCaption);
    const std::vector<std::string> rows = listedRows();
    // The game's row is expected last in the list. Where no game is expected, the last row is
    // compared with an empty text and must differ from it; an empty list passes as well.
    EXPECT_EQ(!rows.empty() && rows.back() == (test.gameRow != nullptr ? test.gameRow : ""), test.gameRow != nullptr);
  }
}

// Opened on the folder a played game left in the options, in the game and in
// the editor, the menu marks no row of the list: each first press on a folder
// row opens it, the climb to "Scenarios" and the way back into the
// remembered battle alike.
TEST_F(StartMenuTest, OnItsRememberedFolderTheFirstPressOnAFolderRowOpensIt) {
  // Static, because the clock function below captures nothing and could not read an ordinary local
  // variable. The time also runs on from the game pass into the editor pass.
  static uint32_t now = 0;
  platform::setMillisecondSource([] { return now; });
  for (const int16_t editor : {0, 1}) {
    SCOPED_TRACE(editor != 0 ? "editor" : "game");
    editorActive() = editor;
    folders().battleFolder = battleFolder().string();
    folders().scenarioFolder = battleFolder().string();
    openStartMenu(1);
    ASSERT_EQ(platform::currentFolder(), battleFolder().string());
    // -1 means that no row is selected.
    EXPECT_EQ(fileListState().selected, -1);
    const struct {
      const char* row;
      fs::path opens;
    } presses[] = {{"B ..", scenariosFolder()}, {"F Brenndorf", battleFolder()}};
    // The order matters: the first press climbs to "Scenarios", and only there does the battle's
    // folder head the list for the second press.
    for (const auto& press : presses) {
      SCOPED_TRACE(press.row);
      // The press below lands on the first row whatever it holds, so that row has to be the wanted
      // one beforehand.
      ASSERT_EQ(listedRows().front(), press.row);
      // The first row of the list, placed at (61, 271), 150 ms after the last press.
      now += 150;
      InputEvent event;
      event.x = 61 + 100;
      event.y = 271 + 33 + 15;
      handleFileListMouse(event, kEventPress, 1, 1);
      EXPECT_EQ(platform::currentFolder(), press.opens.string());
    }
    // Closed so that the second pass opens the menu anew and not over the first one.
    closeScreen();
  }
  // Withdraws the test's clock, so that later tests do not read a counter that stands still.
  platform::setMillisecondSource(nullptr);
}

// The description (486 x 163) stands on the title picture's landscape: above
// its left panel, whose top edge is at y 196, and left of the name at x 556.
TEST_F(StartMenuTest, TheDescriptionStandsClearOfTheTitlePicturesPanelAndName) {
  folders().scenarioFolder = battleFolder().string();
  openStartMenu(1);
  const StartMenuPanelPlace place = startMenuDescriptionPlace();
  EXPECT_EQ(place.x, 61);
  // With a height of 163 and the panel's edge at 196, y may be at most 33; with the next check it
  // lies between 20 and 33.
  EXPECT_LE(place.y + 163, 196);
  EXPECT_GE(place.y, 20) << "below the window buttons";
  // The right edge is at 61 + 486 = 547, which leaves 9 pixels before the name.
  EXPECT_LE(place.x + 486, 556);
}

TEST_F(StartMenuTest, AFolderWithoutAGameBlanksTheDescription) {
  // The description panel goes into the screen's background.
  const auto backgroundPixel = [this] {
    const DisplayLock lock(&view_.graphics());
    // Pixels lie row by row, 1024 to a row. The point is 40 right of and 40 below the panel's
    // corner at (61, 30), so the index is 70 * 1024 + 101 = 71781.
    return view_.graphics().qvgsGetPictureSurface(11)->pixels[(30 + 40) * 1024 + 61 + 40];
  };
  // Read before the menu opens, so this is the background without a description.
  const uint16_t plain = backgroundPixel();
  folders().scenarioFolder = battleFolder().string();
  openStartMenu(1);
  // Querying the edit button brings the description up to date with the current folder, so the
  // test does it after opening and again after walking on.
  queryEditButtonState();
  EXPECT_EQ(gameDatabase().gameStrings.scenarioDescription[0].substr(0, 8), "The Varn");
  // Shows that the description really was drawn at this point; without it, the final comparison
  // would pass on a panel that stayed blank throughout.
  EXPECT_NE(backgroundPixel(), plain);
  walkInto(scenariosFolder());
  queryEditButtonState();
  EXPECT_EQ(backgroundPixel(), plain);
}

// The list's frame and darkened ground stand in the background, which taking
// the description away loads afresh: they are there after it as before.
TEST_F(StartMenuTest, TheFileListKeepsItsFrameAndGroundWhenTheDescriptionGoes) {
  const auto listPixels = [this] {
    const DisplayLock lock(&view_.graphics());
    const PictureSurface* background = view_.graphics().qvgsGetPictureSurface(11);
    std::vector<uint16_t> pixels;
    // The frame's left edge, and the ground right of the rows' texts.
    for (const auto& [x, y] : {std::pair{61, 371}, std::pair{61 + 460, 271 + 330}, std::pair{61 + 300, 271 + 360}}) {
      // The row is widened to size_t before the multiplication, and the lock above is held until
      // all three points have been read.
      pixels.push_back(background->pixels[static_cast<size_t>(y) * 1024 + static_cast<size_t>(x)]);
    }
    return pixels;
  };
  folders().scenarioFolder = battleFolder().string();
  openStartMenu(1);
  queryEditButtonState();
  // Taken while the description stands; walking into "Scenarios" then takes it away, and the
  // list's pixels have to be the same as here.
  const std::vector<uint16_t> shown = listPixels();
  walkInto(scenariosFolder());
  queryEditButtonState();
  EXPECT_EQ(listPixels(), shown);
}

TEST_F(StartMenuTest, AnotherGamesDescriptionReplacesTheLastOneWithoutATrace) {
  const auto panelPixels = [this] {
    const DisplayLock lock(&view_.graphics());
    const PictureSurface* background = view_.graphics().qvgsGetPictureSurface(11);
    std::vector<uint16_t> pixels;
    // Collects the whole panel, 163 rows from y 30, because leftovers of an old text could stand
    // anywhere in it.
    for (int y = 30; y < 30 + 163; ++y) {
      const uint16_t* row = background->pixels.data() + static_cast<size_t>(y) * 1024;
      // The end is exclusive: columns 61 to 546, which makes 486 pixels for each row.
      pixels.insert(pixels.end(), row + 61, row + 61 + 486);
    }
    return pixels;
  };
  // A game without description lines: its panel is the plain panel.
  const fs::path quiet = writeGame("Quiet", 1, 0);
  folders().scenarioFolder = quiet.string();
  openStartMenu(1);
  queryEditButtonState();
  const std::vector<uint16_t> plainPanel = panelPixels();
  walkInto(battleFolder());
  queryEditButtonState();
  ASSERT_EQ(gameDatabase().gameStrings.scenarioDescription[0].substr(0, 8), "The Varn");
  // Makes sure the battle's description changed the panel; otherwise the last comparison would
  // prove nothing.
  ASSERT_NE(panelPixels(), plainPanel);
  walkInto(quiet);
  queryEditButtonState();
  EXPECT_EQ(panelPixels(), plainPanel);
}

TEST_F(StartMenuTest, ThePlayButtonStaysDisabledWhileTheGameStartScreenIsMissing) {
  // 101 is the screen that the play button asks for, as the test of entering a game shows.
  screen_.missingScreens = {101};
  folders().scenarioFolder = battleFolder().string();
  openStartMenu(1);
  EXPECT_EQ(queryStartMenuControlState(kPlay), 1);
  // The caption still names the battle, so it is the absent screen that disables the button and
  // not the folder.
  EXPECT_EQ(caption(startMenuState().playCaption), "Play Battle");
  screen_.missingScreens.clear();
  // The state is worked out anew by each query: once the screen exists, the button is enabled
  // without opening the menu again.
  EXPECT_EQ(queryStartMenuControlState(kPlay), 0);
}

TEST_F(StartMenuTest, EnteringAGameSetsItsFoldersAndOpensItsScreen) {
  // Resolved beforehand, because the folder settings are compared as exact text further down.
  const std::string battle = fs::canonical(battleFolder()).string();
  // A scenario lies inside its battle, so entering ".../Brenndorf/Bridgehead" has to set
  // ".../Brenndorf" as the battle folder. Entering the battle itself sets both settings to the
  // same folder.
  const std::string scenario = battle + "/Bridgehead";
  const struct {
    const char* name;
    std::string folder;
    int16_t button;
    std::string battleAfter;
    const char* loaded;
    int32_t screen;
  } cases[] = {
      {"a scenario to edit", scenario, kEdit, battle, "Brenndorf Bridgehead", 5},
      {"the battle to edit", battle, kEdit, battle, "Forcing the Vessa", 5},
      {"a scenario to play", scenario, kPlay, battle, "Brenndorf Bridgehead", 101},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    resetEditorPages();
    // The recorder keeps adding to its list, so it is emptied for each case to hold that case's
    // request alone.
    screen_.requestedScreens.clear();
    folders().scenarioFolder = test.folder;
    openStartMenu(1);
    queryStartMenuControlState(kEdit);
    queryStartMenuControlState(kPlay);
    EXPECT_EQ(handleStartMenuCommand(test.button, 0), 9);
    EXPECT_EQ(folders().scenarioFolder, test.folder);
    EXPECT_EQ(folders().battleFolder, test.battleAfter);
    EXPECT_EQ(activeScenario().scenarioName, test.loaded);
    EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{test.screen});
    // The menu had moved the current folder into the game's; entering a game moves it back to the
    // program's own folder.
    EXPECT_EQ(fs::current_path(), fs::canonical(DemoView::gameFolder()));
  }
}

TEST_F(StartMenuTest, PlayOffersNoBidAndKeepsTheLoadedScenariosOptions) {
  folders().scenarioFolder = fs::canonical(battleFolder()).string() + "/Bridgehead";
  // Switched on first, so that the 0 at the end is the work of the play button.
  gameSettings().playModeWords[kPlayModeBidding] = 1;
  // What the last scenario left behind must not be what is kept.
  gameDatabase().gameStrings.gameOptionDefaults[kSideAxis][kOptionPointsHandicap] = 1234;
  // Puts 1234 into the saved block as well. If the block were not saved again after loading, it
  // would still hold this value and differ from the scenario's options.
  saveGameOptionBlock();
  resetEditorPages();
  openStartMenu(1);
  queryStartMenuControlState(kEdit);
  queryStartMenuControlState(kPlay);
  ASSERT_EQ(handleStartMenuCommand(kPlay, 0), 9);
  const GameStringTables& strings = gameDatabase().gameStrings;
  EXPECT_NE(strings.gameOptionDefaults[kSideAxis][kOptionPointsHandicap], 1234);
  // All four parts are compared with the scenario just loaded, so a block only partly renewed
  // would show.
  EXPECT_EQ(savedGameOptionBlock(), (GameOptionBlock{strings.messageTurn, strings.messageSide,
                                                     strings.gameOptionDefaults, strings.gameOptionFlags}));
  EXPECT_EQ(gameSettings().playModeWords[kPlayModeBidding], 0);
}

TEST_F(StartMenuTest, TheEditorOpensInItsOwnModeAndTheTopBarNamesTheMapItEdits) {
  editorActive() = 0;
  requestEditorStartMenu();
  // The request switches the editor on at once, before the menu itself is opened.
  EXPECT_EQ(editorActive(), 1);
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{1});
  folders().scenarioFolder = battleFolder().string();
  openStartMenu(1);
  queryStartMenuControlState(kEdit);
  ASSERT_EQ(handleStartMenuCommand(kEdit, 0), 9);
  // The screen recorder only notes requests, so the test opens the editor's screen 5 itself, as
  // the request would have done.
  openEditorHub(5);
  const TopBarContent bar = topBarContent();
  EXPECT_EQ(bar.form, TopBarForm::Editor);
  EXPECT_EQ(bar.heading, "Forcing the Vessa");
  EXPECT_EQ(bar.label, "Editing (40, 30)");
  // The flag is global and would otherwise stay on for the tests that follow.
  editorActive() = 0;
}

// The game's own title opens the menu with the editor off, the editor's
// program with it on: what the menu enters decides, not who opened it.
TEST_F(StartMenuTest, WhatTheMenuEntersDecidesWhetherTheEditorIsOn) {
  // Each case starts with the flag opposite to what it expects afterwards, so a command that left
  // the flag alone would fail.
  const struct {
    const char* what;
    int16_t before;
    int16_t command;
    int16_t after;
  } cases[] = {
      {"edited from the game's title", 0, kEdit, 1},
      {"played from the editor", 1, kPlay, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    resetEditorPages();
    folders().scenarioFolder = battleFolder().string();
    editorActive() = test.before;
    openStartMenu(1);
    queryStartMenuControlState(kEdit);
    queryStartMenuControlState(kPlay);
    ASSERT_EQ(handleStartMenuCommand(test.command, 0), 9);
    EXPECT_EQ(editorActive(), test.after);
    // The top bar's editor form is checked after editing alone; playing does not lead to the
    // editor's screen.
    if (test.command != kEdit) continue;
    openEditorHub(5);
    const TopBarContent bar = topBarContent();
    EXPECT_EQ(bar.form, TopBarForm::Editor);
    EXPECT_EQ(bar.label, "Editing (40, 30)");
  }
  editorActive() = 0;
}

TEST_F(StartMenuTest, ALoadThatFailsStaysOnTheMenuAndTellsWhy) {
  const fs::path broken = scenariosFolder() / "Broken";
  // Overwriting is allowed in case a folder of this name is still there.
  fs::copy(battleFolder() / "Bridgehead", broken, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  // Cuts the unit table to 5 bytes and leaves the description whole, so the edit button is still
  // enabled and the failure comes up only during the load.
  fs::resize_file(broken / "newunits.tev", 5);
  folders().scenarioFolder = broken.string();
  folders().battleFolder = "Before";
  openStartMenu(1);
  ASSERT_EQ(queryStartMenuControlState(kEdit), 0);
  const std::string scenarioBefore = folders().scenarioFolder;

  EXPECT_EQ(handleStartMenuCommand(kEdit, 0), 2);
  EXPECT_TRUE(screen_.requestedScreens.empty());
  EXPECT_EQ(folders().scenarioFolder, scenarioBefore);
  // A failed load must leave both folder settings as they were; "Before" is a value that no load
  // would set.
  EXPECT_EQ(folders().battleFolder, "Before");
  EXPECT_EQ(fs::current_path(), fs::canonical(broken));
  ASSERT_TRUE(isPromptOpen());
  EXPECT_EQ(promptState().kind, kPromptMessage);
  EXPECT_EQ(promptState().title, "Cannot Open Scenario");
  EXPECT_EQ(promptState().message, lastScenarioLoadFailure());
  // The message has to lead to the damaged table, so its name must appear in the text.
  EXPECT_NE(lastScenarioLoadFailure().find("newunits"), std::string::npos);
  fs::remove_all(broken);
}

// A battle that lacks one of its tables would be played on an empty map or
// without its units: the start is refused with the file named, before any of
// its pictures, and another battle still starts.
TEST_F(StartMenuTest, ABattleMissingATableIsRefusedNamingItAndAnotherStillStarts) {
  const fs::path broken = scenariosFolder() / "Broken";
  for (const char* table : {"terrain", "countryData", "terrainData", "stringData", "region", "objectives", "unknown",
                            "newunits", "strong", "operation", "bridges", "crtData", "reinforce", "formation",
                            "supply", "prescribedData"}) {
    SCOPED_TRACE(table);
    // Starts from a full copy for each table, so that exactly one file is missing in every pass.
    fs::remove_all(broken);
    fs::copy(battleFolder() / "Bridgehead", broken, fs::copy_options::recursive);
    const std::string missing = std::string(table) + ".tev";
    fs::remove(broken / missing);
    screen_.requestedScreens.clear();
    folders().scenarioFolder = broken.string();
    openStartMenu(1);
    queryStartMenuControlState(kEdit);
    // The button is enabled in spite of the missing table: its state does not depend on the
    // tables, and the press is what finds the gap.
    ASSERT_EQ(queryStartMenuControlState(kPlay), 0);

    EXPECT_EQ(handleStartMenuCommand(kPlay, 0), 2);
    EXPECT_TRUE(screen_.requestedScreens.empty());
    ASSERT_TRUE(isPromptOpen());
    EXPECT_EQ(promptState().title, "Cannot Open Scenario");
    // Named below the game folder, as the editor's pages name its folders.
    EXPECT_EQ(promptState().message, "Scenarios\\Broken\\" + missing + ": missing");
    // Closed here so that the check for an open prompt in the next pass cannot be met by this one.
    closePrompt();
  }
  fs::remove_all(broken);

  screen_.requestedScreens.clear();
  // A complete scenario after sixteen refusals shows that a failed start leaves nothing behind
  // that would block the next one.
  folders().scenarioFolder = fs::canonical(battleFolder()).string() + "/Bridgehead";
  openStartMenu(1);
  queryStartMenuControlState(kEdit);
  ASSERT_EQ(queryStartMenuControlState(kPlay), 0);
  EXPECT_EQ(handleStartMenuCommand(kPlay, 0), 9);
  EXPECT_EQ(activeScenario().scenarioName, "Brenndorf Bridgehead");
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{101});
}

TEST_F(StartMenuTest, AFolderWithoutAGameEntersNothing) {
  folders().scenarioFolder = scenariosFolder().string();
  openStartMenu(1);
  queryStartMenuControlState(kEdit);
  // The command is sent although the button is disabled, so the handler has to refuse by itself.
  // Unlike a failed load, this opens no prompt.
  EXPECT_EQ(handleStartMenuCommand(kEdit, 0), 2);
  EXPECT_TRUE(screen_.requestedScreens.empty());
  EXPECT_FALSE(isPromptOpen());
}

TEST_F(StartMenuTest, ADisabledScrollArrowChangesNothingAndGoBackLeadsToTheTitle) {
  folders().scenarioFolder = scenariosFolder().string();
  openStartMenu(1);
  EXPECT_EQ(queryStartMenuControlState(205), 1);
  EXPECT_EQ(queryStartMenuControlState(206), 1);
  // A press on a disabled arrow is answered with 0, and the list's first row stays 0.
  EXPECT_EQ(handleStartMenuCommand(205, 0), 0);
  EXPECT_EQ(handleStartMenuCommand(206, 0), 0);
  EXPECT_EQ(fileListState().first, 0);
  // Going back works without a game in the folder, and asks for screen 2.
  EXPECT_EQ(handleStartMenuCommand(154, 0), 9);
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{2});
  EXPECT_EQ(handleStartMenuCommand(3, 0), 0);
}

// In the 1280 x 1024 layout the file list moves down and right; the
// description keeps its place above it instead of covering the title.
class StartMenuLargeLayoutTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A fatal failure in SetUp() makes GoogleTest skip the test body, so the tests can rely on a
    // working view.
    ASSERT_TRUE(view_.ready()) << view_.failure();
    resetEditorPages();
  }
  void TearDown() override { resetEditorPages(); }

  uint16_t backgroundPixel(int32_t x, int32_t y) {
    const DisplayLock lock(&view_.graphics());
    const PictureSurface* background = view_.graphics().qvgsGetPictureSurface(11);
    // Uses the picture's own width instead of 1024, because the background is wider in this
    // layout.
    return background->pixels[static_cast<size_t>(y * background->width + x)];
  }

  DemoView view_{kDisplayLayout1280x1024};
  RecordingScreen screen_;
};

TEST_F(StartMenuLargeLayoutTest, TheDescriptionStandsAboveTheFileList) {
  folders().scenarioFolder = (DemoView::gameFolder() / "Scenarios" / "Brenndorf").string();
  // List and description both move by (200, 200): the list from (61, 271) to (261, 471), the
  // description from (61, 30) to (261, 230). The second point lies where the smaller layout would
  // draw and has to stay untouched.
  const struct {
    const char* name;
    int32_t x;
    int32_t y;
    bool drawn;
  } places[] = {
      {"above the list, which stands at (261, 471)", 261 + 40, 230 + 40, true},
      {"the smaller layout's place", 61 + 10, 30 + 10, false},
  };
  std::vector<uint16_t> before;
  // Has to run before the menu opens, since these pixels are the state that drawing is measured
  // against.
  for (const auto& place : places) before.push_back(backgroundPixel(place.x, place.y));
  openStartMenu(1);
  const ControlRecord* list = findScreenControl(kFileListFolders);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->x, 261);
  EXPECT_EQ(list->y, 471);
  queryEditButtonState();
  for (size_t index = 0; index < std::size(places); ++index) {
    SCOPED_TRACE(places[index].name);
    // A changed pixel counts as drawn, so one comparison serves both the place that must change
    // and the place that must not.
    EXPECT_EQ(backgroundPixel(places[index].x, places[index].y) != before[index], places[index].drawn);
  }
}

using StartMenuWithoutPicturesTest = EditorPageWithoutPicturesTest;

TEST_F(StartMenuWithoutPicturesTest, WithoutItsButtonsTheMenuDoesNotOpen) {
  clearAiPlanOverlays();
  // Switched on so that the last check can tell whether the overlay was cleared even though the
  // menu did not open.
  toggleAiPlanOverlay(2);
  openStartMenu(1);
  // No control table means that no screen was opened.
  EXPECT_EQ(screenState().table, nullptr);
  EXPECT_EQ(isFileListShown(), 0);
  // The overlays of the game that was open go before the pictures are asked for.
  EXPECT_EQ(isAiPlanOverlayOn(2), 0);
}

}  // namespace
}  // namespace vostrel::test
