#include "screens/title/title_screen.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "game/view/map_viewport.h"
#include "audio/effects/sound_manager.h"
#include "audio/music/music_player.h"
#include "gfx/system/display_layout.h"
#include "gfx/system/ready_graphics.h"
#include "loading/saved_games/save_load_state.h"
#include "loading/saved_games/saved_games.h"
#include "rules/map/display_switches.h"
#include "rules/map/game_in_play.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/saved_game_services.h"
#include "screens/title/display_mode_switch.h"
#include "shell/prompts/prompt.h"
#include "shell/screens/screen_backgrounds.h"
#include "shell/screens/screen_switching.h"
#include "shell/shell_state.h"
#include "support/files/archive_fixture.h"
#include "support/games/demo_view_fixture.h"
#include "support/stand_ins/manual_audio_output.h"
#include "support/stand_ins/recording_game_services.h"
#include "support/files/temp_folder.h"
#include "kit/demo_battle/demo_battle.h"
#include "ui/interface/interface_manager.h"
#include "ui/screen/screen_state.h"
#include "ui/services/email_game_services.h"

namespace vostrel::test {
namespace title_screen_test {

namespace fs = std::filesystem;

// E-mail play as each case wants it.
class TitleEmailGames : public NoEmailGames {
public:
  bool secureGameDataExists() const override { return secure; }
  int16_t listTournamentFiles(bool) override { return tournament; }
  int16_t refreshEmailGameList() override { return listed; }
  int16_t loadSecureGame() override {
    // Counted so that a test can tell that the button reached this call, since the return value is
    // the same each time.
    ++secureLoads;
    return 0;
  }

  // Left alone, these values mean no secure data, no tournament files and no listed e-mail games,
  // so a test sets only what it needs.
  bool secure = false;
  int16_t tournament = 0;
  int16_t listed = 0;
  int secureLoads = 0;
};

// Puts the global state back to that of a fresh start, including what is told only once a run. The
// screen is closed before its state is replaced, and the global manager pointer is cleared before
// the owner destroys the manager, so the pointer never refers to a destroyed object.
void resetTitleScreen() {
  closeScreen();
  screenState() = ScreenState{};
  resetStartScreenState();
  resetPromptState();
  saveLoadState() = SaveLoadState{};
  setInterfaceManager(nullptr);
  appState().interfaceManager.reset();
}

// The title screen over the kit's game folder with the demo battle loaded;
// the screens it asks for are recorded.
class TitleScreenTest : public ::testing::Test {
protected:
  // The layout is a parameter so that a derived fixture can start in another display mode.
  explicit TitleScreenTest(int32_t layout = kDisplayLayout1024x768) : view_(layout) {}

  void SetUp() override {
    // A fatal failure here makes GoogleTest skip the test body, so no test runs on a view that did
    // not come up.
    ASSERT_TRUE(view_.ready()) << view_.failure();
    resetTitleScreen();
    // The installed pointer refers to a member of this fixture, so TearDown must take it out again
    // before the fixture is destroyed.
    installEmailGames(&email_);
  }
  void TearDown() override {
    installEmailGames(nullptr);
    resetTitleScreen();
    // Removing a file that is already gone is no error for fs::remove, so a test may delete its
    // files earlier. Folders made by placeGameFile stay.
    for (const fs::path& file : createdFiles_) fs::remove(file);
  }

  // A file of the game folder that goes again after the test.
  void placeGameFile(const std::string& relative) {
    const fs::path file = DemoView::gameFolder() / relative;
    fs::create_directories(file.parent_path());
    // The content is a mere placeholder: the button states tested with these files need no
    // loadable save. The temporary stream closes, and so writes the file out, at the end of this
    // statement.
    std::ofstream(file) << "game";
    createdFiles_.push_back(file);
  }

  static int16_t drawnState(int16_t id) {
    const ControlRecord* control = findScreenControl(id);
    // -100 marks a control that is not on the screen. It differs from the states 0, 1 and 2 and
    // from the -1 that queryStartScreenControlState gives for an unknown id.
    return control != nullptr ? control->drawnState : -100;
  }

  DemoView view_;
  RecordingScreen screen_;
  TitleEmailGames email_;
  std::vector<fs::path> createdFiles_;
};

TEST_F(TitleScreenTest, TheButtonsFollowWhatThereIsToLoad) {
  // Each row sets up one situation and names one button with its expected state: 0 is usable, 1
  // disabled and 2 hidden. With the last game "Mine" and SaveGame/Mine.sav present, button 160
  // gets 0; with "Gone" it gets 1. The name "..\x" would reach the existing x.sav above the save
  // folder, and still gets 1.
  const struct {
    const char* name;
    const char* lastGame;
    std::vector<std::string> files;
    bool secure;
    int16_t listed;
    int16_t tournament;
    int16_t button;
    int16_t state;
  } cases[] = {
      {"no last game", "", {"SaveGame/Mine.sav"}, false, 0, 0, 160, 1},
      {"last game gone", "Gone", {"SaveGame/Mine.sav"}, false, 0, 0, 160, 1},
      {"last game outside the save folder", "..\\x", {"x.sav"}, false, 0, 0, 160, 1},
      {"last game there", "Mine", {"SaveGame/Mine.sav"}, false, 0, 0, 160, 0},
      {"no saved game", "", {}, false, 0, 0, 161, 1},
      {"a saved game", "", {"SaveGame/Mine.sav"}, false, 0, 0, 161, 0},
      {"secure data hides the e-mail load", "", {"SaveEmail/Play/turn.vsl"}, true, 0, 0, 156, 2},
      {"secure data shows the secure load", "", {}, true, 0, 0, 162, 0},
      {"no secure data hides the secure load", "", {}, false, 0, 0, 162, 2},
      {"no received file", "", {}, false, 0, 0, 156, 1},
      {"a received file", "", {"SaveEmail/Play/turn.vsl"}, false, 0, 0, 156, 0},
      {"empty e-mail list", "", {}, false, 0, 0, 357, 2},
      {"e-mail games listed", "", {}, false, 1, 0, 357, 0},
      {"no tournament file", "", {}, false, 0, 0, 155, 2},
      {"a tournament file", "", {}, false, 0, 1, 155, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    for (const std::string& file : test.files) placeGameFile(file);
    gameSettings().lastSavedGame = test.lastGame;
    email_.secure = test.secure;
    email_.listed = test.listed;
    email_.tournament = test.tournament;
    ASSERT_TRUE(openStartScreen(0));
    EXPECT_EQ(drawnState(test.button), test.state);
    // The state the control was drawn with and the state computed on request have to agree.
    EXPECT_EQ(queryStartScreenControlState(test.button), test.state);
    EXPECT_EQ(drawnState(3), 0);
    // The next row must not find this row's files. Clearing the list as well keeps it to the files
    // of the current row.
    for (const fs::path& file : createdFiles_) fs::remove(file);
    createdFiles_.clear();
  }
}

TEST_F(TitleScreenTest, AMissingScreenDisablesItsButtonAndAHiddenOneStaysHidden) {
  placeGameFile("SaveGame/Mine.sav");
  placeGameFile("SaveEmail/Play/turn.vsl");
  email_.listed = 1;
  email_.tournament = 1;
  // Buttons 161, 156, 155, 357 and 354 lead to screens 114, 115, 25, 113 and 28, which are all in
  // this list. They therefore become disabled although the saves, received file, listed game and
  // tournament file set up above exist.
  screen_.missingScreens = {3, 25, 28, 113, 114, 115};
  ASSERT_TRUE(openStartScreen(0));
  for (const int16_t id : {155, 156, 161, 354, 357}) {
    EXPECT_EQ(drawnState(id), 1) << id;
    EXPECT_EQ(queryStartScreenControlState(id), 1) << id;
  }
  for (const int16_t id : {157, 158, 159, 355, 356, 358}) EXPECT_EQ(queryStartScreenControlState(id), 0) << id;
  // Screen 25 is still missing, yet without a tournament file button 155 changes from 1 to 2:
  // hidden takes precedence over disabled.
  email_.tournament = 0;
  ASSERT_TRUE(openStartScreen(0));
  EXPECT_EQ(queryStartScreenControlState(155), 2);
  EXPECT_EQ(queryStartScreenControlState(9999), -1);
}

TEST_F(TitleScreenTest, Screen29OrAPendingPromptHidesEveryButton) {
  const struct {
    const char* name;
    int16_t variant;
    int16_t promptPending;
    int16_t promptKind;
    // The kind of prompt expected to be open after the screen has opened, or -1 for none. A
    // pending prompt comes up as kind 4, while a kind set beforehand stays as it was.
    int16_t openPromptKind;
  } cases[] = {
      {"screen 29", 1, 0, 0, -1},
      {"prompt pending", 0, 1, 0, 4},
      {"e-mail start prompt", 0, 0, 3, 3},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Clears the prompt left by the row before. It has to come ahead of the setters below, because
    // it would wipe out what they set.
    resetTitleScreen();
    setStartScreenPromptPending(test.promptPending);
    if (test.promptKind != 0) setPromptKind(test.promptKind, 0);
    ASSERT_TRUE(openStartScreen(test.variant));
    for (const int16_t id : {3, 4, 155, 156, 157, 158, 159, 160, 161, 162, 354, 355, 356, 357, 358}) {
      EXPECT_EQ(drawnState(id), 2) << id;
    }
    if (test.promptKind == 0) {
      EXPECT_EQ(queryStartScreenControlState(3), 2);
    }
    // Hidden buttons do not imply a prompt: with variant 1 they are all hidden and no prompt
    // opens.
    EXPECT_EQ(isPromptOpen(), test.openPromptKind != -1);
    if (test.openPromptKind != -1) {
      EXPECT_EQ(promptState().kind, test.openPromptKind);
    }
  }
}

TEST_F(TitleScreenTest, OpeningLeavesNoGameNoLessonAndNoEditorInPlay) {
  // Each value is first set to the opposite of what opening should leave, so that a check can pass
  // only if opening really wrote it.
  saveLoadState().lessonActive = 1;
  editorActive() = 1;
  setLessonStartPending(true);
  gameSettings().playModeWords[kPlayModeEmailGame] = 1;
  setGameInPlay(true);
  gameState().sideOptions[1][1] = 0;
  gameState().sideOptions[2][1] = 0;
  ASSERT_TRUE(openStartScreen(0));
  EXPECT_EQ(saveLoadState().lessonActive, 0);
  EXPECT_EQ(editorActive(), 0);
  EXPECT_FALSE(isLessonStartPending());
  EXPECT_EQ(gameSettings().playModeWords[kPlayModeEmailGame], 0);
  EXPECT_FALSE(isGameInPlay());
  EXPECT_EQ(gameState().sideOptions[1][1], 1);
  EXPECT_EQ(gameState().sideOptions[2][1], 1);
  // Opening also moves the process into the battle's folder, so relative paths resolve there
  // afterwards. The expected path is made canonical because the current folder is reported without
  // symbolic links.
  EXPECT_EQ(fs::current_path(), fs::canonical(DemoView::gameFolder() / "Scenarios" / "Brenndorf"));
}

TEST_F(TitleScreenTest, TheMusicVolumeIsTakenFromTheSwitchesOnTheFirstOpeningOnly) {
  ManualAudioOutput output;
  mainObjects().musicPlayer = std::make_unique<MusicPlayer>(output);
  setDisplayOption(SWITCH_MUSIC_VOLUME, 40);
  ASSERT_TRUE(openStartScreen(0));
  EXPECT_EQ(mainObjects().musicPlayer->volume(), 40);
  EXPECT_EQ(startScreenState().volumesApplied, 1);
  // Player and switch now differ, 70 against 10. The second opening must keep 70, since
  // volumesApplied records that the switch was already taken over.
  mainObjects().musicPlayer->setMusicVolume(70);
  setDisplayOption(SWITCH_MUSIC_VOLUME, 10);
  ASSERT_TRUE(openStartScreen(0));
  EXPECT_EQ(mainObjects().musicPlayer->volume(), 70);
  // The player was built on the local output and lives in a global object, so it must go before
  // the output does. The switch is global too and is put back for later tests.
  mainObjects().musicPlayer.reset();
  setDisplayOption(SWITCH_MUSIC_VOLUME, 0);
}

TEST_F(TitleScreenTest, StartNewGameClearsEveryPlayModeAndSeat) {
  GameSettings& settings = gameSettings();
  // Fills the first and last seat, the game id and the mode and turn tables with values other than
  // zero, so that a partial clearing would show in the whole-array comparisons below.
  settings.seats[0].playerId.fill(7);
  settings.seats[7].seatStatus = 16;
  settings.gameId.fill(3);
  settings.currentSeat = 5;
  settings.playModeWords.fill(1);
  settings.turnWords.fill(9);
  settings.seatTexts1[0] = "Anna";
  settings.lastSavedGame = "Mine";
  saveLoadState().lessonActive = 1;
  setLessonStartPending(true);
  ASSERT_TRUE(openStartScreen(0));
  // Opening the title has just cleared both lesson marks. They are set again so that the checks
  // below test the button and not the opening.
  saveLoadState().lessonActive = 1;
  setLessonStartPending(true);

  // The handler answers 9 for a button it acted on. Screen 1 is the one that starting a new game
  // leads to.
  EXPECT_EQ(handleStartScreenCommand(157, 0), 9);
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{1});
  EXPECT_EQ(settings.seats, (std::array<SeatRecord, kSeatCount>{}));
  EXPECT_EQ(settings.gameId, (std::array<uint8_t, kGameIdBytes>{}));
  EXPECT_EQ(settings.currentSeat, 0);
  EXPECT_EQ(settings.playModeWords, (std::array<int16_t, kPlayModeWordCount>{}));
  EXPECT_EQ(settings.turnWords, (std::array<int16_t, kTurnTableEntries>{}));
  EXPECT_EQ(saveLoadState().lessonActive, 0);
  EXPECT_FALSE(isLessonStartPending());
  // Beyond the plain head the player's names and last save stay.
  EXPECT_EQ(settings.seatTexts1[0], "Anna");
  EXPECT_EQ(settings.lastSavedGame, "Mine");
}

TEST_F(TitleScreenTest, EachButtonAsksForItsScreen) {
  ASSERT_TRUE(openStartScreen(0));
  const struct {
    int16_t id;
    int32_t screen;
  } cases[] = {{161, 114}, {156, 115}, {155, 25}, {357, 113}, {158, 134}, {354, 28}, {355, 135}};
  for (const auto& test : cases) {
    // The recorder collects requests across calls, so it is emptied to compare one button's
    // request at a time.
    screen_.requestedScreens.clear();
    EXPECT_EQ(handleStartScreenCommand(test.id, 0), 9) << test.id;
    EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{test.screen}) << test.id;
  }
  // This button is checked through the e-mail services: it must call loadSecureGame exactly once.
  EXPECT_EQ(handleStartScreenCommand(162, 0), 9);
  EXPECT_EQ(email_.secureLoads, 1);
  screen_.requestedScreens.clear();
  // Ids 3 and 4 are controls of the screen too, but the handler returns 0 for them and asks for no
  // screen.
  EXPECT_EQ(handleStartScreenCommand(3, 0), 0);
  EXPECT_EQ(handleStartScreenCommand(4, 0), 0);
  EXPECT_TRUE(screen_.requestedScreens.empty());
}

TEST_F(TitleScreenTest, LoadLastGameResumesTheSaveWhereItsViewWas) {
  // The first two arguments are the view's column and row, which the save keeps. The view is moved
  // to 0, 0 further down, so the 6 and 4 read at the end can only come from the loaded file.
  ASSERT_EQ(saveGame(6, 4, "TitleLast", kSaveKindPlayer, false), 1);
  // This file was written by saveGame and not by placeGameFile, so it has to be listed by hand for
  // TearDown to remove it.
  createdFiles_.push_back(DemoView::gameFolder() / "SaveGame" / "TitleLast.sav");
  gameSettings().lastSavedGame = "TitleLast";
  ASSERT_TRUE(openStartScreen(0));
  ASSERT_EQ(queryStartScreenControlState(160), 0);
  setViewOrigin(0, 0);

  EXPECT_EQ(handleStartScreenCommand(160, 0), 9);
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{102});
  EXPECT_TRUE(isGameInPlay());
  // Starting at -1 shows that getViewOrigin really filled both values in.
  int16_t column = -1;
  int16_t row = -1;
  getViewOrigin(column, row);
  EXPECT_EQ(column, 6);
  EXPECT_EQ(row, 4);
}

// A last game the loader refuses is not silently ignored: the prompt names
// the save and the reason, and the title stays with nothing in play.
TEST_F(TitleScreenTest, ALastGameTheLoaderRefusesIsToldInWords) {
  const std::string battleFolderName = battleInfo().battleFolderName;
  // The foreign folder is in place only while the save is written, so it ends up in the file.
  // Writing still succeeds; the refusal comes on loading. The real name is restored before the
  // title opens, so the running battle itself is sound.
  battleInfo().battleFolderName = "/elsewhere/Scenarios/Brenndorf";
  ASSERT_EQ(saveGame(6, 4, "TitleElsewhere", kSaveKindPlayer, false), 1);
  battleInfo().battleFolderName = battleFolderName;
  createdFiles_.push_back(DemoView::gameFolder() / "SaveGame" / "TitleElsewhere.sav");
  gameSettings().lastSavedGame = "TitleElsewhere";
  ASSERT_TRUE(openStartScreen(0));

  handleStartScreenCommand(160, 0);
  EXPECT_TRUE(screen_.requestedScreens.empty());
  EXPECT_FALSE(isGameInPlay());
  ASSERT_TRUE(isPromptOpen());
  EXPECT_EQ(promptState().title, "Load Failed");
  // The save is named below the game folder, as the program names its folders.
  EXPECT_EQ(promptState().message,
            "SaveGame\\TitleElsewhere.sav: it names no scenario folder inside the game's Scenarios folder");
}

// A start without a sound device says so once, on the first title shown,
// and never again in that run; with a device nothing is said.
TEST_F(TitleScreenTest, WithoutASoundDeviceTheFirstTitleSaysSoOnce) {
  for (const bool device : {false, true}) {
    SCOPED_TRACE(device ? "a device" : "no device");
    // Starts a new run as far as the notice is concerned; without it the prompt of an earlier
    // title would count as already shown.
    resetTitleScreen();
    const ManualAudioOutput output(AudioDeviceFormat{}, device);
    // The manager is set up before the title opens, because the title reports on the device found
    // at this point.
    getSoundManager().initSoundManager(5, 2, 22050, 16);
    ASSERT_TRUE(openStartScreen(0));
    EXPECT_EQ(isPromptOpen(), !device);
    if (!device) {
      EXPECT_EQ(promptState().title, "No Sound Device");
      EXPECT_NE(promptState().message.find("sound and music are unavailable"), std::string::npos);
      closePrompt();
      // Opened again without a reset, so this is the second title of the same run and must stay
      // silent.
      ASSERT_TRUE(openStartScreen(0));
      EXPECT_FALSE(isPromptOpen()) << "told a second time";
    }
    // The manager leaves this output's mixer before the output goes.
    getSoundManager().shutdownSoundManager();
  }
}

// A sound or tune file the game folder lacks would only be silence where it
// plays: the first title names it, once a run.
TEST_F(TitleScreenTest, AMissingSoundOrTuneFileIsNamedOnceByTheFirstTitle) {
  const struct {
    const char* name;
    const char* file;  // below the game folder; none for a whole folder
    const char* shown;  // as the program names it: below the game folder
  } cases[] = {{"a sound", "Sound/tshot.wav", "Sound\\tshot.wav"},
               {"a tune", "Music/victory.ogg", "Music\\victory.ogg"},
               {"nothing missing", nullptr, nullptr}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Makes the next opening a first one again, since a missing file is named only once a run.
    resetTitleScreen();
    const ManualAudioOutput output;
    getSoundManager().initSoundManager(5, 2, 22050, 16);
    const fs::path file = test.file != nullptr ? DemoView::gameFolder() / test.file : fs::path();
    const fs::path aside = file.string() + ".aside";
    // The file is moved aside under another name, not deleted, so that the game folder can be made
    // whole again below. The last row has no file and leaves the folder as it is.
    if (test.file != nullptr) fs::rename(file, aside);
    ASSERT_TRUE(openStartScreen(0));
    EXPECT_EQ(isPromptOpen(), test.file != nullptr);
    if (test.file != nullptr) {
      EXPECT_EQ(promptState().title, "Sound File Missing");
      EXPECT_EQ(promptState().message, std::string(test.shown) + ": missing");
      closePrompt();
      ASSERT_TRUE(openStartScreen(0));
      EXPECT_FALSE(isPromptOpen()) << "named a second time";
      // The next row has to find this file again, or its prompt would name the wrong one.
      fs::rename(aside, file);
    }
    // The manager leaves this output's mixer before the output goes.
    getSoundManager().shutdownSoundManager();
  }
}

TEST_F(TitleScreenTest, TheVersionIsDrawnUnderTheLeftColumn) {
  ASSERT_TRUE(openStartScreen(0));
  // Held until the end of the test, while the pixels of the work picture are read directly.
  const DisplayLock lock(&view_.graphics());
  const PictureSurface* work = view_.graphics().qvgsGetPictureSurface(kScreenWorkPicture);
  ASSERT_NE(work, nullptr);
  // The corner pixel stands for the empty background. The loop counts differing pixels in an area
  // of 120 by 16, that is 1920 pixels, and more than 20 of them must differ. This shows that
  // something is drawn there, not what it says.
  const uint16_t key = work->pixels[0];
  int drawn = 0;
  for (int y = 690; y < 706; ++y) {
    for (int x = 40; x < 160; ++x) drawn += work->pixels[static_cast<size_t>(y * work->width + x)] != key ? 1 : 0;
  }
  EXPECT_GT(drawn, 20);
}

TEST_F(TitleScreenTest, TheTutorialsFirstLessonOpensTheMapAndAsksForItsStart) {
  // Stops the test early if the game folder has no lesson, which would otherwise look like a fault
  // of the button.
  ASSERT_TRUE(fs::exists(DemoView::gameFolder() / "Tutorial" / "Lesson 1.les"));
  ASSERT_TRUE(openStartScreen(0));
  // The button opens the map, screen 102, and leaves the lesson's start pending; the lesson is
  // already marked active and the game in play.
  EXPECT_EQ(handleStartScreenCommand(159, 0), 9);
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{102});
  EXPECT_TRUE(isLessonStartPending());
  EXPECT_EQ(saveLoadState().lessonActive, 1);
  EXPECT_TRUE(isGameInPlay());
  // Battle and scenario folder are the same here, because the tutorial's scenario lies directly in
  // the Tutorial folder.
  EXPECT_EQ(folders().scenarioFolder, kit::programPath(DemoView::gameFolder()) + "\\Tutorial");
  EXPECT_EQ(folders().battleFolder, folders().scenarioFolder);
  // The lesson plays on from its first turn with the Axis to move, and its
  // counters and country panels draw from the pictures the scenario loaded.
  const GameState& state = gameState();
  EXPECT_EQ(state.turn, 1);
  EXPECT_EQ(state.sideToMove, kSideAxis);
  const CountryRecord* current = countryRecord(state.currentCountry);
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->counterSheetLoaded, 1);
  EXPECT_EQ(current->countryPictureLoaded, 1);
}

TEST_F(TitleScreenTest, WithoutItsLessonTheTutorialLeavesTheTitleScreen) {
  // A tutorial folder with its scenario but no lesson.
  const TempFolder program;
  // Works on a copy, so that the lesson can be removed without touching the game folder that other
  // tests use.
  fs::copy(DemoView::gameFolder() / "Tutorial", program.path() / "Tutorial", fs::copy_options::recursive);
  fs::remove(program.path() / "Tutorial" / "Lesson 1.les");
  folders().programFolder = kit::programPath(program.path());
  ASSERT_TRUE(openStartScreen(0));
  EXPECT_EQ(handleStartScreenCommand(159, 0), 9);
  // The missing lesson stops the step to the map, not the loading before it: no screen is
  // requested and no start is pending, yet the game counts as in play and the lesson as active.
  // The title's table is still there.
  EXPECT_TRUE(screen_.requestedScreens.empty());
  EXPECT_FALSE(isLessonStartPending());
  EXPECT_EQ(saveLoadState().lessonActive, 1);
  EXPECT_TRUE(isGameInPlay());
  EXPECT_NE(screenState().table, nullptr);
}

// Starts in the 1280x1024 layout, so that opening the title, which runs at 1024x768, has to switch
// the display mode.
class TitleScreenLargeLayoutTest : public TitleScreenTest {
protected:
  TitleScreenLargeLayoutTest() : TitleScreenTest(kDisplayLayout1280x1024) {}

  // Returns a copy, so that the pixels can be compared after the lock is released and the picture
  // reloaded. A background that is not loaded gives an empty vector.
  std::vector<uint16_t> backgroundPixels() {
    const DisplayLock lock(&view_.graphics());
    const PictureSurface* background = view_.graphics().qvgsGetPictureSurface(kScreenBackgroundPicture);
    if (background == nullptr) return {};
    return {background->pixels.begin(), background->pixels.end()};
  }
};

TEST_F(TitleScreenLargeLayoutTest, OpeningSwitchesTo1024x768WithTheWelcomePicture) {
  loadScreenBackground(kWelcomeBackground, true);
  ASSERT_TRUE(openStartScreen(0));
  GraphicsSystem& graphics = view_.graphics();
  EXPECT_EQ(displayLayout, kDisplayLayout1024x768);
  EXPECT_EQ(graphics.qvgsGetScreenWidth(), 1024);
  EXPECT_EQ(graphics.qvgsGetScreenHeight(), 768);
  // Pictures 11 and 12 take the size of the screen, while picture 18 is a square of 880 in this
  // layout and of 1120 in the large one.
  const struct {
    int32_t picture;
    int32_t width;
    int32_t height;
  } sizes[] = {{11, 1024, 768}, {12, 1024, 768}, {18, 880, 880}};
  for (const auto& size : sizes) {
    int32_t width = 0;
    int32_t height = 0;
    ASSERT_TRUE(graphics.qvgsGetPictureDims(size.picture, width, height)) << size.picture;
    EXPECT_EQ(width, size.width) << size.picture;
    EXPECT_EQ(height, size.height) << size.picture;
  }
  // The background is the welcome picture at the small size, not black.
  const std::vector<uint16_t> shown = backgroundPixels();
  // Loads the welcome picture afresh at the present size to get the pixels to expect. The shown
  // pixels had to be copied first, because this replaces them.
  graphics.qvgsUnloadPicture(kScreenBackgroundPicture);
  graphics.qvgsSetPictureSource(kScreenBackgroundPicture, "Welcome.bmp", kBackgroundArchive);
  graphics.qvgsEnsurePicture(kScreenBackgroundPicture);
  EXPECT_EQ(shown, backgroundPixels());
  // A new interface manager reads the definition of the program folder.
  ASSERT_NE(appState().interfaceManager, nullptr);
  EXPECT_EQ(interfaceManager(), appState().interfaceManager.get());
  EXPECT_NE(interfaceManager()->uiGetPanel(0), nullptr);
}

TEST_F(TitleScreenLargeLayoutTest, SwitchingToTheCurrentModeChangesNothing) {
  loadScreenBackground(kWelcomeBackground, true);
  const std::vector<uint16_t> before = backgroundPixels();
  // 0 means that no switch took place. The manager is still null afterwards, so the interface was
  // not built either; a real switch returns 1.
  EXPECT_EQ(switchDisplayMode(kDisplayLayout1280x1024, true), 0);
  EXPECT_EQ(displayLayout, kDisplayLayout1280x1024);
  EXPECT_EQ(view_.graphics().qvgsGetScreenWidth(), 1280);
  EXPECT_EQ(appState().interfaceManager, nullptr);
  EXPECT_EQ(backgroundPixels(), before);

  {
    // The definition is read from the program folder wherever the process is.
    const TempFolder elsewhere;
    // Declared after the folder and so destroyed before it: the process is moved back before the
    // folder is removed.
    const CurrentFolderSwitch away(elsewhere.path());
    EXPECT_EQ(switchDisplayMode(kDisplayLayout1024x768, false), 1);
  }
  // A switch runs inside the manager's input callback: the manager the
  // callback came from lives on, rebuilt.
  const InterfaceManager* manager = appState().interfaceManager.get();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(switchDisplayMode(kDisplayLayout1280x1024, false), 1);
  EXPECT_EQ(appState().interfaceManager.get(), manager);
  EXPECT_EQ(interfaceManager(), manager);
  EXPECT_NE(interfaceManager()->uiGetPanel(0), nullptr);
  int32_t side = 0;
  int32_t height = 0;
  // Picture 18 follows the layout: back at 1280x1024 its sides are 1120 again, not the 880 of the
  // small layout.
  ASSERT_TRUE(view_.graphics().qvgsGetPictureDims(18, side, height));
  EXPECT_EQ(side, 1120);
  EXPECT_EQ(height, 1120);
}

using TitleScreenDeathTest = TitleScreenTest;

// GoogleTest runs suites whose names end in DeathTest before the others, which is why the fixture
// has an alias for this test.
TEST_F(TitleScreenDeathTest, AnInterfaceDefinitionThatCannotBeReadEndsTheProgramWithItsReason) {
  const TempFolder empty;
  folders().programFolder = kit::programPath(empty.path());
  // The statement runs in a child process, so its exit with code 1 does not end the test program.
  // The last argument is a pattern searched for in the child's error output, hence the escaped
  // dot. The fixture starts at 1024x768, so this is a real switch; one to the current mode would
  // return without reading the definition.
  EXPECT_EXIT(switchDisplayMode(kDisplayLayout1280x1024, true), ::testing::ExitedWithCode(1), "TEVI_Editor\\.qvi");
}

}  // namespace title_screen_test
}  // namespace vostrel::test
