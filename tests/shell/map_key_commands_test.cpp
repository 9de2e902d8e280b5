// The map's keyboard commands: which key does what, and when a key is held
// back (a computer turn or replay, a field being typed into, a condition of
// its row).

#include "shell/map_key_commands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "kit/demo_battle/demo_battle.h"
#include "rules/map/display_switches.h"
#include "rules/map/marks/map_mark_flags.h"
#include "rules/map/movement/stack_move_fixture.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/records/battle_record.h"
#include "shell/prompts/prompt.h"
#include "shell/shell_seams.h"
#include "support/files/archive_fixture.h"
#include "support/files/temp_folder.h"
#include "ui/services/map_screen_services.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {
namespace {

using Calls = std::vector<std::string>;
using Request = test::RecordingMapView::Request;

// The main game screen and the music as the keys reach them, recorded.
class KeyTargets : public HeadlessMapScreen, public SilentShell {
public:
  // From here on, the map screen and sound calls that a key causes land in this object and are
  // noted in calls, in the order they happen.
  KeyTargets() {
    installMapScreen(this);
    installShellSound(this);
  }
  // Both seams are emptied again, since they would otherwise point at a destroyed object when the
  // next test begins.
  ~KeyTargets() override {
    installMapScreen(nullptr);
    installShellSound(nullptr);
  }
  // A copy would also run the destructor and so uninstall the original while that one is still in
  // use.
  KeyTargets(const KeyTargets&) = delete;
  KeyTargets& operator=(const KeyTargets&) = delete;

  bool isMainScreenCurrent() const override { return mainScreen; }
  void toggleSelectedStackInBattle() override { calls.push_back("battle stack"); }
  void selectNextUnitInStack() override { calls.push_back("next in stack"); }
  void toggleAiFireOverlay() override { calls.push_back("ai fire"); }
  void toggleAiAttackOverlay() override { calls.push_back("ai attack"); }
  void handleOverlayKey(int32_t key) override { calls.push_back("overlay " + std::to_string(key)); }
  void playNextMusicTrack() override { calls.push_back("next track"); }

  bool mainScreen = true;
  Calls calls;
};

// A 9 x 9 map with two stacks of side 1, whose turn it is, shown on the main
// game screen; the current folder is a fresh one, without the developer
// marker file until a test writes it.
class MapKeyCommandsTest : public test::StackMoveTest {
protected:
  // The base fixture comes first, as the map is built on what it sets up. The mark flags and
  // display switches are global, so they are reset here to give a test known zeros to compare
  // with.
  void SetUp() override {
    StackMoveTest::SetUp();
    buildMap({{.side = 1, .column = 3, .row = 3}, {.side = 1, .column = 6, .row = 6}});
    mapMarkFlags() = MapMarkFlags{};
    view.mapShown = 1;
    clearDisplaySwitches();
  }
  // An entry left open by a test that stopped at a failed assertion is dropped here, before its
  // text buffer can be used again.
  void TearDown() override {
    cancelTextEntry();
    mapMarkFlags() = MapMarkFlags{};
    StackMoveTest::TearDown();
  }

  // Hands the event straight to mapKeyCommands. Letters, control codes (1 for Ctrl+A) and function
  // keys (266 for F1) all travel as the code in elementId; Shift and Ctrl are bits of flags.
  static void press(int32_t code, int32_t flags = 0) {
    InputEvent event{.type = 5, .elementId = code, .flags = flags};
    mapKeyCommands(event);
  }
  // The file may be empty, as its presence is what counts. It lands in the test's own folder,
  // which inFolder_ has made the current one.
  void placeDeveloperMarker() { folder_.writeFile("Marker_One", ""); }
  // Scans switches 1 to 36, so a test can show that a key touched none besides the one it expects.
  static bool anySwitchOn() {
    for (int32_t number = 1; number <= 36; ++number) {
      if (getDisplayOption(number) != 0) return true;
    }
    return false;
  }

  // The order of these members matters: inFolder_ is built from the path of folder_, and as
  // members are destroyed in reverse, it goes before the folder does.
  test::TempFolder folder_;
  test::CurrentFolderSwitch inFolder_{folder_.path()};
  KeyTargets targets_;
};

// Codes 8, 9 and 21 are the control characters of h, i and u and have switches of their own: 'h'
// turns on switch 1, while 8 turns on switch 23.
TEST_F(MapKeyCommandsTest, SwitchKeysToggleTheirSwitchWhateverTheLetterCase) {
  struct Case {
    int32_t code;
    int32_t number;
  };
  const std::vector<Case> cases = {
      {'a', 10}, {'A', 10}, {'c', 15}, {'d', 18}, {'E', 22}, {'f', 14}, {'h', 1},  {'i', 16}, {'j', 26},
      {'m', 24}, {'p', 7},  {'u', 4},  {'X', 13}, {8, 23},   {9, 35},   {21, 31},  {'s', 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    clearDisplaySwitches();
    press(c.code);
    EXPECT_EQ(getDisplayOption(c.number), 1);
    // With the expected switch put back to 0 by hand, any switch still on must have been turned on
    // by the same key.
    setDisplayOption(c.number, 0);
    EXPECT_FALSE(anySwitchOn());
    EXPECT_EQ(mapMarkFlags().aiScriptMarksShown, 0);
  }
}

// Ctrl+A arrives as code 1, not as a letter with a flag. That keeps it apart from plain 'a', whose
// switch 10 must stay at 0.
TEST_F(MapKeyCommandsTest, CtrlAFlipsTheScriptMarksAndAsksForTheMapAgain) {
  press(1);
  EXPECT_EQ(mapMarkFlags().aiScriptMarksShown, 1);
  EXPECT_EQ(getDisplayOption(10), 0);
  press(1);
  EXPECT_EQ(mapMarkFlags().aiScriptMarksShown, 0);
  // The requests of both presses have piled up here: one for turning the marks on, one for turning
  // them off.
  EXPECT_EQ(view.requests, (std::vector<Request>{{13, 2}, {13, 2}}));
}

// Code 16 is ambiguous: it is the control character of Ctrl+P and also the key code of Shift. The
// flags settle it. With the Shift bit 0x08 set nothing is drawn, even when Ctrl is held too
// (0x0C); with 0x04 or no flags the map is drawn.
TEST_F(MapKeyCommandsTest, CtrlPRendersTheWholeMapButShiftAloneDoesNot) {
  struct Case {
    const char* name;
    int32_t flags;
    bool drawn;
  };
  const std::vector<Case> cases = {
      {"Shift alone", 0x08, false}, {"Ctrl+P", 0x04, true}, {"code 16 without flags", 0, true}, {"Ctrl+Shift", 0x0C, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view.drawings.clear();
    press(16, c.flags);
    EXPECT_EQ(!view.drawings.empty(), c.drawn);
  }
}

TEST_F(MapKeyCommandsTest, CtrlSSavesUnderTheLastNameOutsideAnEmailGame) {
  struct Case {
    const char* name;
    int16_t emailGame;
    std::string lastSaved;
    bool saved;
  };
  const std::vector<Case> cases = {
      {"a saved game", 0, "Alpha", true}, {"an e-mail game", 1, "Alpha", false}, {"nothing saved yet", 0, "", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh program folder for each case, so that files saved by the first case cannot be
    // mistaken for a save in a later one.
    test::TempFolder program;
    folders().programFolder = kit::programPath(program.path());
    gameSettings().playModeWords[7] = c.emailGame;
    gameSettings().lastSavedGame = c.lastSaved;
    press(19);
    // The quick save writes the options file as every save by name does.
    EXPECT_EQ(std::filesystem::exists(program.path() / "options.txt"), c.saved);
    EXPECT_EQ(std::filesystem::exists(program.path() / "SaveGame" / "Alpha.sav"), c.saved);
    // The remembered name is the same after the key in all three cases; an empty one is not filled
    // in.
    EXPECT_EQ(gameSettings().lastSavedGame, c.lastSaved);
  }
}

// A quick save that cannot be written says so: the file and the reason, and
// the options file is left alone.
TEST_F(MapKeyCommandsTest, ACtrlSThatCannotBeWrittenIsToldInAPrompt) {
  test::TempFolder program;
  folders().programFolder = kit::programPath(program.path());
  // A file where the saves' folder should be.
  std::ofstream(program.path() / "SaveGame") << "not a folder";
  // No e-mail game and a name to save under: both conditions for a quick save hold, so the key
  // does get as far as writing.
  gameSettings().playModeWords[7] = 0;
  gameSettings().lastSavedGame = "Alpha";
  // Clears any prompt from before, so the one found open below was raised by this key press.
  resetPromptState();
  press(19);
  ASSERT_TRUE(isPromptOpen());
  EXPECT_EQ(promptState().title, "Save Failed");
  // Searching backwards from position 0 makes this a test of the beginning. The reason after the
  // colon comes from the system and differs between platforms, so it is not compared.
  EXPECT_EQ(promptState().message.rfind("SaveGame\\Alpha.sav: ", 0), 0u)
      << promptState().message;
  EXPECT_FALSE(std::filesystem::exists(program.path() / "options.txt"));
  resetPromptState();
}

TEST_F(MapKeyCommandsTest, DuringAComputerTurnOrAReplayOnlyADeveloperIsHeard) {
  struct Case {
    const char* name;
    int16_t computerTurn;
    int16_t replay;
    bool marker;
    bool heard;
  };
  const std::vector<Case> cases = {
      {"the player's turn", 0, 0, false, true},
      {"a computer turn", 1, 0, false, false},
      {"a replay", 0, 1, false, false},
      {"a computer turn, with the marker", 1, 0, true, true},
      {"a replay, with the marker", 0, 1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Takes away the marker of an earlier case; removing a file that does not exist is no error.
    std::filesystem::remove(folder_.path() / "Marker_One");
    if (c.marker) placeDeveloperMarker();
    computer.turnOpen = c.computerTurn;
    replayState().replayActive = c.replay;
    clearDisplaySwitches();
    targets_.calls.clear();
    // Two keys with different effects, a display switch and a call to the main screen, show that
    // the hold covers both kinds.
    press('a');
    press(266);
    EXPECT_EQ(getDisplayOption(10), c.heard ? 1 : 0);
    EXPECT_EQ(targets_.calls, c.heard ? Calls{"overlay 266"} : Calls{});
  }
}

// The entry keeps a pointer to the local buffer, so it has to be ended before the test returns.
TEST_F(MapKeyCommandsTest, AKeyTypedIntoAFieldNeverReachesTheMap) {
  char text[16] = "";
  ControlRecord field;
  field.kind = kControlTextEntry;
  field.caption = text;
  field.maxLength = 10;
  beginTextEntry(field);
  ASSERT_TRUE(isTextEntryActive());

  press('a');
  // Ctrl+A is held back as well: the script marks stay as they are, the entry stays open and the
  // text gains no character from it.
  press(1);

  EXPECT_EQ(getDisplayOption(10), 0);
  EXPECT_EQ(mapMarkFlags().aiScriptMarksShown, 0);
  EXPECT_TRUE(isTextEntryActive());
  endTextEntry();
  EXPECT_STREQ(text, "a");
}

TEST_F(MapKeyCommandsTest, DeveloperKeysNeedTheMarkerFile) {
  struct Case {
    const char* name;
    bool marker;
    int32_t code;
    // A digit stores its value less one: '1' gives 0 and '9' gives 8. Starting from 7 lets the 0
    // of '1' be told from a key that was ignored.
    int16_t kindAfter;  // switch 6, 7 before the key
    int16_t overlayAfter;
  };
  const std::vector<Case> cases = {
      {"1 without the marker", false, '1', 7, 0}, {"y without the marker", false, 'y', 7, 0},
      {"1", true, '1', 0, 0},                     {"9", true, '9', 8, 0},
      {"y", true, 'Y', 7, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(folder_.path() / "Marker_One");
    if (c.marker) placeDeveloperMarker();
    clearDisplaySwitches();
    setDisplayOption(6, 7);
    press(c.code);
    EXPECT_EQ(getDisplayOption(6), c.kindAfter);
    EXPECT_EQ(getDisplayOption(5), c.overlayAfter);
  }
}

// An open battle panel takes the key whatever screen is current. Without it, the key needs both
// the main screen and a shown map. The eliminated units view and a running move animation hold it
// back even with the battle panel open.
TEST_F(MapKeyCommandsTest, SpaceWorksOnTheBattleFromAnyScreenElseOnTheShownMap) {
  struct Case {
    const char* name;
    int16_t battlePanel;
    bool mainScreen;
    int16_t mapShown;
    bool eliminatedView;
    int16_t moving;
    Calls calls;
  };
  const std::vector<Case> cases = {
      {"battle panel, another screen", 1, false, 0, false, 0, {"battle stack"}},
      {"battle panel, the map", 1, true, 1, false, 0, {"battle stack"}},
      {"the map", 0, true, 1, false, 0, {"next in stack"}},
      {"the main screen without the map", 0, true, 0, false, 0, {}},
      {"another screen over the map", 0, false, 1, false, 0, {}},
      {"the eliminated units shown", 1, true, 1, true, 0, {}},
      {"a move being animated", 1, true, 1, false, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    battleState().battlePanelOpen = c.battlePanel;
    targets_.mainScreen = c.mainScreen;
    view.mapShown = c.mapShown;
    view.eliminatedUnitsView = c.eliminatedView;
    moveAnimation().animRunning = c.moving;
    targets_.calls.clear();
    press(' ');
    EXPECT_EQ(targets_.calls, c.calls);
  }
}

// Enter and the overlay keys work off the main screen too. The b and o keys need the main screen,
// the advisor on and the battle panel closed. Function keys end at 277, so 278 reaches nothing.
TEST_F(MapKeyCommandsTest, KeysThatCallTheScreenTheMusicOrTheComputer) {
  struct Case {
    const char* name;
    int32_t code;
    bool mainScreen;
    int16_t advisorOff;  // word 6 of the side to move's block
    int16_t battlePanel;
    Calls calls;
  };
  const std::vector<Case> cases = {
      {"Enter", 13, false, 0, 0, {"next track"}},
      {"Ctrl+Z", 26, false, 0, 0, {"overlay 26"}},
      {"F1", 266, false, 0, 0, {"overlay 266"}},
      {"F12", 277, false, 0, 0, {"overlay 277"}},
      {"past F12", 278, true, 0, 0, {}},
      {"b", 'b', true, 0, 0, {"ai fire"}},
      {"O", 'O', true, 0, 0, {"ai attack"}},
      {"b off the main screen", 'b', false, 0, 0, {}},
      {"b with the advisor off", 'b', true, 1, 0, {}},
      {"o with the battle panel open", 'o', true, 0, 1, {}},
      {"g", 'g', true, 0, 0, {}},
      {"t", 't', true, 0, 0, {}},
      {"v", 'V', true, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    targets_.mainScreen = c.mainScreen;
    // Side 1 is the side to move, so its block is the one the b and o keys consult.
    gameState().sideOptions[1][6] = c.advisorOff;
    battleState().battlePanelOpen = c.battlePanel;
    targets_.calls.clear();
    press(c.code);
    EXPECT_EQ(targets_.calls, c.calls);
    // Catches g, t and v too: they make no call, and must not flip a switch either.
    EXPECT_FALSE(anySwitchOn());
  }
  // Code 15 is Ctrl+O, which enters the attacks for side 1. The single entry also shows that
  // neither 'O' nor 'o' in the loop above did so.
  press(15);
  EXPECT_EQ(computer.attackEntries, (std::vector<int16_t>{1}));
}

// Without a computer opponent that works out its targets the views would
// show nothing: their keys wait for one.
TEST_F(MapKeyCommandsTest, TheComputerViewKeysWaitForAComputerThatWorksOutItsTargets) {
  // Every other condition of the two keys is met, so the missing computer opponent is all that can
  // hold them back.
  targets_.mainScreen = true;
  gameState().sideOptions[1][6] = 0;
  installComputerOpponent(nullptr);
  press('b');
  press('o');
  // Once the computer is back, the same key works with nothing else changed.
  installComputerOpponent(&computer);
  EXPECT_TRUE(targets_.calls.empty());
  press('b');
  EXPECT_EQ(targets_.calls, Calls{"ai fire"});
}

TEST_F(MapKeyCommandsTest, SelectionKeysWorkOnTheSelectedStack) {
  selectStackAt(3, 3, -1);
  ASSERT_NE(selectedUnitCount(), 0);
  press(4);
  EXPECT_EQ(getDisplayOption(2), 1);
  view.requests.clear();
  press('l');
  EXPECT_EQ(selectedUnitCount(), 0);
  ASSERT_FALSE(view.requests.empty());
  // Just the last request is compared, as deselecting may ask for more than one redraw.
  EXPECT_EQ(view.requests.back(), (Request{13, 2}));

  // Without a selection neither key does anything.
  view.requests.clear();
  press('l');
  press(4);
  EXPECT_TRUE(view.requests.empty());
  // Still the 1 from the first Ctrl+D: without a selection the key left the switch alone.
  EXPECT_EQ(getDisplayOption(2), 1);
}

TEST_F(MapKeyCommandsTest, NextUnitAndHexMarkersNeedTheMainScreen) {
  targets_.mainScreen = false;
  press('n');
  press('w');
  EXPECT_EQ(selectedUnitCount(), 0);
  EXPECT_EQ(mapMarkFlags().hexMarkersHidden, 0);

  targets_.mainScreen = true;
  press('n');
  EXPECT_NE(selectedUnitCount(), 0);
  // Selecting a unit may have asked for the map itself; clearing leaves the one request made by
  // the marker key.
  view.requests.clear();
  press('W');
  EXPECT_EQ(mapMarkFlags().hexMarkersHidden, 1);
  EXPECT_EQ(view.requests, (std::vector<Request>{{13, 2}}));
}

}  // namespace
}  // namespace vostrel
