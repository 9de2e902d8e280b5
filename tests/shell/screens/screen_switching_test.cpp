/*
 * Checks how a requested screen becomes the open one: requestScreen pauses presentation and keeps
 * the number pending, and the next handleMainInput call carries out the switch. The opener and the
 * map view write to one shared list, each step stamped with the background source in force, so a
 * single comparison covers the calls and their order against the background load. The fixture
 * gives screens 1 to 138 an opener, and its TearDown spends a request that a test left pending.
 * Further tests cover loadScreenBackground, clearing, the main input's set-up and what the rules
 * ask of the shell.
 */
#include "shell/screens/screen_switching.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_database.h"
#include "gfx/system/display_layout.h"
#include "gfx/system/ready_graphics.h"
#include "kit/picture_files.h"
#include "loading/saved_view_origin.h"
#include "rules/computer_opponent_services.h"
#include "rules/screen_services.h"
#include "shell/screens/screen_table.h"
#include "shell/shell_screen_services.h"
#include "support/graphics/graphics_fixture.h"
#include "shell/shell_window_fixture.h"
#include "support/stand_ins/recording_map_view.h"
#include "ui/interface/interface_encoder.h"
#include "ui/screen/screen_state.h"
#include "ui/interface/interface_manager.h"
#include "ui/interface/ui_colours.h"

namespace vostrel::screen_switching_test {
namespace {

// What happened while a screen opened, each step with the screen background
// picture's source at that moment, so that the order against the background
// load shows.
std::vector<std::string>& steps() {
  // The list outlives each test, so SetUp and TearDown both empty it; otherwise one test's steps
  // would show up in the next.
  static std::vector<std::string> made;
  return made;
}

std::string backgroundSource() {
  // Reads the definition afresh on each call, because the source changes in the middle of a
  // switch.
  const PictureDefinition* background = graphicsSystem()->getPictureDefinition(kScreenBackgroundPicture);
  return background->archiveName + ":" + background->entryName;
}

// Opening screen 7 over the plain ground gives "open 7 @ Backgrounds.qvr:PlainGround.bmp".
void noteStep(const std::string& step) { steps().push_back(step + " @ " + backgroundSource()); }

void recordOpener(int16_t screen) { noteStep("open " + std::to_string(screen)); }

// The map view's calls in order; the end of the player phase shows as its
// redraw of every visible hex.
class SequenceMapView : public test::RecordingMapView {
public:
  void requestAllPanelsRedraw() override { noteStep("all panels"); }
  void drawOverviewMap(int32_t mode, int32_t redraw) override {
    noteStep("overview " + std::to_string(mode) + " " + std::to_string(redraw));
  }
  void requestPanelRedraw(int32_t id, int32_t value) override {
    noteStep("redraw " + std::to_string(id) + " " + std::to_string(value));
  }
  void redrawMapWindow(int32_t mode, bool) override {
    // Redraws in other modes leave no step, so the expected lists say nothing about them.
    if (mode == -19) noteStep("player phase ends");
  }
  // The third argument is left out of the step, so the expected lists do not pin it.
  void scrollViewTo(int32_t column, int32_t row, int32_t) override {
    noteStep("scroll " + std::to_string(column) + " " + std::to_string(row));
  }
};

// The main game screen and the reinforcements screen as the input sees them.
class ScreenRecorder : public test::ShellServicesRecorder {
public:
  bool isMainScreenCurrent() const override { return mainScreen; }
  void placementPanelEvent(InputEvent& event) override { calls.push_back("placement " + std::to_string(event.type)); }
  void cancelPlacementSelection(int16_t redraw) override {
    calls.push_back("cancel placement " + std::to_string(redraw));
  }
  // Goes into the steps and not into calls, because screen 116 must restore the origin before its
  // background loads, and only the steps carry the background.
  void restoreSavedViewOrigin() override { noteStep("restore view origin"); }
  bool isReinforcementScreenOpen() const override { return reinforcements; }
  void clickReinforcementMap(InputEvent& event) override {
    calls.push_back("reinforcement map " + std::to_string(event.type));
  }

  // With both flags false an event reaches neither screen; a test sets the one it needs.
  bool mainScreen = false;
  bool reinforcements = false;
};

// Written in the form backgroundSource returns, archive and entry joined by a colon, so the two
// can be compared as text.
constexpr const char* kPlain = "Backgrounds.qvr:PlainGround.bmp";
constexpr const char* kMap = "Backgrounds.qvr:Background.bmp";

std::string onPlain(const char* step) { return std::string(step) + " @ " + kPlain; }
std::string onMap(const char* step) { return std::string(step) + " @ " + kMap; }

// A headless graphics system whose picture 11 starts as the plain ground, with
// the archives of the screen backgrounds and of a scenario's pictures. Every
// screen number has a recording opener.
class ScreenSwitchingTest : public test::GraphicsTest {
protected:
  void SetUp() override {
    // One small picture serves under each name, since the tests tell backgrounds apart by their
    // source and not by their pixels.
    const std::string bmp = kit::encodeBmp(kit::patternedBmp(8, 8, 24));
    // There is no Welcome.bmp here, which is what makes background 3 the missing picture in
    // BackgroundsLoadOrFallBack.
    makeArchive("Backgrounds.qvr", {{"PlainGround.bmp", bmp}, {"Background.bmp", bmp}, {"Start_4.bmp", bmp}});
    makeArchive("StandardGameViews.qvr", {{"Background.bmp", bmp}});
    makeArchive("ScenarioPicts.qvr", {{"Axis_turn.bmp", bmp}});
    for (const char* archive : {"Backgrounds.qvr", "StandardGameViews.qvr", "ScenarioPicts.qvr"}) {
      ASSERT_GE(set_.openArchive(archive, 0), 0);
    }
    std::vector<PictureDefinition> pictures(25);
    // The clearing test counts on 16 x 12 when it expects the whole work picture to be filled.
    for (PictureDefinition& picture : pictures) {
      picture.width = 16;
      picture.height = 12;
    }
    // Pictures are numbered from 1 and the vector from 0, so picture 11 sits at index 10.
    pictures[kScreenBackgroundPicture - 1] = kit::pictureEntry("Backgrounds.qvr", "PlainGround.bmp");
    ASSERT_TRUE(start(pictures));
    // Stops at 138, so screens 139 and -7 in the table of rows get no opener.
    for (int16_t screen = 1; screen <= 138; ++screen) setScreenOpener(screen, recordOpener);
    installComputerOpponent(&computer_);
    // Comes last, so that nothing noted during the set-up counts as a test's own step.
    steps().clear();
  }

  void TearDown() override {
    // Some tests end with a screen still pending. One pass through the main input spends the
    // request, and it has to run while the openers and the computer opponent are still installed.
    if (pendingScreen() != kNoScreen) {
      InputEvent flush;
      handleMainInput(flush);
    }
    clearScreenOpeners();
    installComputerOpponent(nullptr);
    setInterfaceManager(nullptr);
    setBriefingTurn(0);
    resetGameGlobals();
    steps().clear();
  }

  // Makes `side` the side to move, played by a person or the computer.
  static void setMover(int16_t side, bool human) {
    gameState().sideToMove = side;
    // Computer level 0 means that a person plays the side; 2 stands here for a computer player.
    gameState().sideOptions[static_cast<size_t>(side)][kOptionComputerLevel] = human ? 0 : 2;
  }

  // Requests the screen and then hands over one key event, because the switch happens only when
  // input arrives.
  static void switchTo(int16_t screen) {
    requestScreen(screen);
    InputEvent event{.type = kEventKey, .elementId = 'a'};
    handleMainInput(event);
  }

  SequenceMapView view_;
  ScreenRecorder screens_;
  // A computer turn opened by a test ends with it.
  AbsentComputerOpponent computer_;
};

TEST_F(ScreenSwitchingTest, OnlyTheLastRequestOpensAndTheEventIsUsedUp) {
  // With the main screen current, a key that got through would be recorded as "placement 5". The
  // only call expected below is the cancelled placement, which shows that the switch used the key
  // up.
  screens_.mainScreen = true;
  requestScreen(6);
  // Replaces the pending 6, so screen 6 is never opened.
  requestScreen(7);
  EXPECT_TRUE(graphics_.qvgsIsPresentationPaused());
  EXPECT_EQ(pendingScreen(), 7);

  InputEvent event{.type = kEventKey, .elementId = 'a'};
  EXPECT_EQ(handleMainInput(event), 0);

  EXPECT_EQ(steps(), (std::vector<std::string>{onPlain("open 7")}));
  EXPECT_EQ(pendingScreen(), kNoScreen);
  EXPECT_FALSE(graphics_.qvgsIsPresentationPaused());
  EXPECT_EQ(screens_.calls, (std::vector<std::string>{"cancel placement 1"}));
}

TEST_F(ScreenSwitchingTest, RepeatingThePendingRequestDoesNotPauseAgain) {
  requestScreen(6);
  // Lifts the pause by hand, so that a second pause would show. Asking for 6 again leaves
  // presentation running, while asking for 7, a change of the pending screen, pauses it once more.
  graphics_.qvgsPausePresentation(false);
  requestScreen(6);
  EXPECT_FALSE(graphics_.qvgsIsPresentationPaused());
  requestScreen(7);
  EXPECT_TRUE(graphics_.qvgsIsPresentationPaused());
}

// Each row gives the full list of steps for one screen. The source in a step tells whether it ran
// before or after the background load: for 116 the view origin is restored on the plain ground,
// and the opener then runs on the map frame. An empty list means that the switch did nothing
// visible to the recorders.
TEST_F(ScreenSwitchingTest, EachScreenRunsItsRowInOrder) {
  const std::string briefing = "ScenarioPicts.qvr:Axis_turn.bmp";
  const std::string centre = "Backgrounds.qvr:Start_4.bmp";
  const struct {
    const char* name;
    int16_t screen;
    bool humanToMove;
    // A column of -1 means that no view origin was saved. The row is 9 in each case, so the column
    // alone decides whether screen 126 ends with a scroll.
    int16_t savedColumn;
    std::vector<std::string> expected;
  } cases[] = {
      {"closing only", 104, true, -1, {}},
      {"no such screen", 139, true, -1, {}},
      {"negative number", -7, true, -1, {}},
      {"computer to move after the battle", 103, false, -1,
       {onMap("redraw 6 1"), onMap("redraw 2 1"), onMap("redraw 3 1"), onMap("redraw 4 1"), onMap("player phase ends"),
        onMap("all panels"), onMap("overview 0 1")}},
      {"person to move after the battle", 103, true, -1, {"open 103 @ " + briefing}},
      {"turn start", 111, true, -1, {"open 111 @ " + centre, "redraw 13 2 @ " + centre}},
      {"back to the map", 102, true, -1, {onMap("overview 0 0"), onMap("player phase ends"), onMap("all panels")}},
      {"main screen again", 116, true, -1,
       {onPlain("restore view origin"), onMap("open 116"), onMap("all panels")}},
      {"loaded game without a view origin", 126, true, -1,
       {onPlain("overview 0 0"), onMap("player phase ends"), onMap("all panels")}},
      {"loaded game with a view origin", 126, true, 12,
       {onPlain("overview 0 0"), onMap("player phase ends"), onMap("all panels"), onMap("scroll 12 9")}},
      {"operational data page on the editor's ground", 33, true, -1, {onMap("open 33"), onMap("overview 0 1")}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The case before leaves its own background behind, so the plain ground is put back; steps
    // marked with it are those that ran before a load.
    graphics_.qvgsSetPictureSource(kScreenBackgroundPicture, "PlainGround.bmp", "Backgrounds.qvr");
    setMover(1, test.humanToMove);
    setSavedViewOrigin(test.savedColumn, 9);
    steps().clear();

    switchTo(test.screen);

    EXPECT_EQ(steps(), test.expected);
    // Holds for numbers without a screen as well: 139 and -7 open nothing, yet the request is
    // spent and the pause lifted, so the display does not stay frozen.
    EXPECT_EQ(pendingScreen(), kNoScreen);
    EXPECT_FALSE(graphics_.qvgsIsPresentationPaused());
  }
}

// With no request pending, handleMainInput passes the event on to whichever screen reports itself
// open. The 5 in the expected calls is the type number of a key event.
TEST_F(ScreenSwitchingTest, EventsBetweenSwitchesReachTheScreensThatWatchThem) {
  const struct {
    const char* name;
    bool mainScreen;
    bool reinforcements;
    std::vector<std::string> expected;
  } cases[] = {
      {"main game screen", true, false, {"placement 5"}},
      {"reinforcements screen", false, true, {"reinforcement map 5"}},
      {"other screen", false, false, {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    screens_.mainScreen = test.mainScreen;
    screens_.reinforcements = test.reinforcements;
    screens_.calls.clear();
    InputEvent key{.type = kEventKey, .elementId = 'g'};
    handleMainInput(key);
    EXPECT_EQ(screens_.calls, test.expected);
    EXPECT_TRUE(steps().empty());
  }
}

// The result alone does not reveal a fallback: background 3 gives 1 both when its picture is
// missing and when only the source is set. The source tells them apart, as the fallback names
// StandardGameViews.qvr and the unloaded case keeps Welcome.bmp. Number 105 leaves the source as
// it was.
TEST_F(ScreenSwitchingTest, BackgroundsLoadOrFallBack) {
  const struct {
    const char* name;
    int16_t background;
    bool loadNow;
    int16_t result;
    const char* source;
    bool mapShown;
  } cases[] = {
      {"plain ground", 1, true, 0, kPlain, false},
      {"map frame", 104, true, 0, kMap, true},
      {"missing picture", 3, true, 1, "StandardGameViews.qvr:Background.bmp", false},
      {"source only", 3, false, 1, "Backgrounds.qvr:Welcome.bmp", false},
      {"no such background", 105, true, 0, kPlain, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    graphics_.qvgsSetPictureSource(kScreenBackgroundPicture, "PlainGround.bmp", "Backgrounds.qvr");
    // Switched off before each case, so that the map shown by background 104 does not carry over
    // into the next one.
    view_.setMapShown(0);
    EXPECT_EQ(loadScreenBackground(test.background, test.loadNow), test.result);
    EXPECT_EQ(backgroundSource(), test.source);
    EXPECT_EQ(view_.isMapViewActive(), test.mapShown);
  }
}

// In the larger layout the editor's map pages take the game screen's larger
// map frame, as the game screen does.
TEST_F(ScreenSwitchingTest, TheMapFramesFollowTheLayout) {
  const struct {
    int32_t layout;
    int16_t background;
    const char* source;
  } cases[] = {
      {kDisplayLayout1024x768, 2, "Backgrounds.qvr:Background.bmp"},
      {kDisplayLayout1024x768, 104, "Backgrounds.qvr:Background.bmp"},
      {kDisplayLayout1280x1024, 2, "Backgrounds.qvr:Background_hi.bmp"},
      {kDisplayLayout1280x1024, 104, "Backgrounds.qvr:Background_hi.bmp"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.background);
    displayLayout = test.layout;
    // Sets the source without loading, which is enough here, as the archives of the fixture hold
    // no Background_hi.bmp.
    loadScreenBackground(test.background, false);
    EXPECT_EQ(backgroundSource(), test.source);
  }
  // The layout is a global, so it is put back for the tests that follow.
  displayLayout = kDisplayLayout1024x768;
}

// The name is built from the Axis turn name, or "Axis_turn" when that is empty, and the turn in
// two digits: turn 7 with "Panzer" gives Panzer_07.bmp. Turn 8 has no entry, so the scenario's
// general picture is taken. Side 2 ignores the Axis name.
TEST_F(ScreenSwitchingTest, BriefingPictureOfTheChosenTurn) {
  // The entries hold no real picture; that does no harm, because the backgrounds below are
  // requested without loading.
  makeArchive("BriefingPicts.qvr", {{"Axis_turn_07.bmp", "x"}, {"Panzer_07.bmp", "x"}});
  folders().scenarioFolder = ".";
  const struct {
    const char* name;
    int16_t side;
    const char* axisName;
    int16_t turn;
    const char* source;
  } cases[] = {
      {"standard name", 1, "", 7, "BriefingPicts.qvr:Axis_turn_07.bmp"},
      {"scenario's name", 1, "Panzer", 7, "BriefingPicts.qvr:Panzer_07.bmp"},
      {"turn not in the archive", 1, "", 8, "ScenarioPicts.qvr:Axis_turn.bmp"},
      {"other side", 2, "Panzer", 7, "ScenarioPicts.qvr:Allied_turn.bmp"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    gameState().sideToMove = test.side;
    activeScenario().axisTurnName = test.axisName;
    setBriefingTurn(test.turn);
    EXPECT_EQ(loadScreenBackground(110, false), 1);
    EXPECT_EQ(backgroundSource(), test.source);
  }
}

// A zero corner with zero width means the whole picture, even though the height passed is 40.
// Otherwise the rectangle is taken as given: 2, 3, 4, 5 clears columns 2 to 5 and rows 3 to 7.
TEST_F(ScreenSwitchingTest, ClearingFillsThePictureOrTheRectangleWithTheKey) {
  // A copy of the whole table, because initUiColours below changes the shared one.
  const UiColourTable savedColours = uiColours();
  initUiColours();
  const uint16_t key = uiColours().colourKey.packed;
  const struct {
    const char* name;
    int32_t x, y, width, height;
    int32_t clearedX, clearedY, clearedWidth, clearedHeight;
  } cases[] = {
      {"zero corner and width", 0, 0, 0, 40, 0, 0, 16, 12},
      {"rectangle", 2, 3, 4, 5, 2, 3, 4, 5},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const DisplayLock lock(&graphics_);
    ASSERT_TRUE(graphics_.qvgsEnsurePicture(kScreenWorkPicture));
    // Fills the picture with a value other than the key, so that pixels the clearing missed or
    // wrongly touched both show.
    graphics_.qvgsFillRect(kScreenWorkPicture, 0x1234, -1, -1, -1, -1, 0);
    clearScreenRect(test.x, test.y, test.width, test.height, true);
    for (int32_t y = 0; y < 12; ++y) {
      for (int32_t x = 0; x < 16; ++x) {
        const bool inside = x >= test.clearedX && x < test.clearedX + test.clearedWidth && y >= test.clearedY &&
                            y < test.clearedY + test.clearedHeight;
        ASSERT_EQ(pixelAt(kScreenWorkPicture, x, y), inside ? key : 0x1234) << x << ", " << y;
      }
    }
  }
  uiColours() = savedColours;
}

TEST_F(ScreenSwitchingTest, MainInputTakesStyleZeroAndShowsPanelZero) {
  QviStyle style;
  style.kind = 4;
  InterfaceDefinitionSource source;
  source.styles = {style};
  // One empty panel is enough, since installMainInput is expected to open panel 0.
  source.panels = {QviPanel{}};
  const std::string path = writeFile("TEVI_Editor.qvi", encodeInterfaceDefinition(source));
  InterfaceManager manager;
  ASSERT_TRUE(manager.uiInit(path.c_str(), &graphics_, nullptr));
  setInterfaceManager(&manager);

  installMainInput(0);

  EXPECT_EQ(manager.inputCallback, &handleMainInput);
  ASSERT_TRUE(manager.uiIsPanelOpen(0));
  EXPECT_EQ(manager.openPanel(0)->callback, &ignorePanelEvent);
  EXPECT_TRUE(manager.openPanel(0)->visible);
}

TEST_F(ScreenSwitchingTest, RestartLoadsTheNamedEmailGame) {
  // Without a name nothing is loaded; with one, the name reaches the email game loader unchanged.
  restartMainInput(nullptr);
  EXPECT_TRUE(screens_.calls.empty());
  restartMainInput("duel.vsl");
  EXPECT_EQ(screens_.calls, (std::vector<std::string>{"load duel.vsl"}));
}

TEST_F(ScreenSwitchingTest, RulesRequestScreensThroughTheShell) {
  installShellScreenServices();
  screenServices().requestScreen(121);
  // Taken out before the checks, so the rules do not keep the shell's services after this test.
  // Screen 121 stays pending until TearDown.
  installScreenServices(nullptr);
  EXPECT_EQ(pendingScreen(), 121);
  EXPECT_TRUE(graphics_.qvgsIsPresentationPaused());
}

// The placement rules end the map pointer's mode once an asset is placed.
TEST_F(ScreenSwitchingTest, RulesSetTheMapPointerModeThroughTheShell) {
  installShellScreenServices();
  // Starts from a mode other than 0, so that the change to 0 can be seen.
  setPointerMode(1, 5);
  screenServices().setPointerMode(0, 0);
  const int16_t afterPlacing = getPointerMode();
  screenServices().setPointerMode(2, 7);
  const int16_t mode = getPointerMode();
  const int16_t value = getPointerModeValue();
  installScreenServices(nullptr);
  // The pointer mode is shared, so it is put back to 0 here; the values to check were copied out
  // beforehand.
  setPointerMode(0, 0);
  EXPECT_EQ(afterPlacing, 0);
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(value, 7);
}

// A button that opens a screen asks first whether the program has it: a
// screen whose row runs an opener needs one installed.
TEST_F(ScreenSwitchingTest, AScreenIsAvailableOnlyWithWhatOpensIt) {
  // SetUp has given screen 111 an opener, which would hide the case without one.
  clearScreenOpeners();
  EXPECT_FALSE(hasScreen(111));  // background and opener: no opener yet
  EXPECT_TRUE(hasScreen(102));   // back to the map: the rules' calls only
  EXPECT_FALSE(hasScreen(21));   // no row at all
  setScreenOpener(111, recordOpener);
  EXPECT_TRUE(hasScreen(111));
}

}  // namespace
}  // namespace vostrel::screen_switching_test
