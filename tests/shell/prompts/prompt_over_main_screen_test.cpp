// A prompt over the main screen holds every event until it is answered: the
// tabs, the buttons and the map's keys beneath it do nothing, and no screen
// opens over it. Once "Ok" is clicked each of them acts again.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/overview/overview_map.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_fixture.h"
#include "data/game_database.h"
#include "rules/map/display_switches.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/screen_services.h"
#include "shell/prompts/prompt.h"
#include "shell/prompts/shell_screen_prompts.h"
#include "shell/screens/game_screen_openers.h"
#include "shell/screens/screen_switching.h"
#include "shell/shell_screen_services.h"
#include "ui/control_table/control_record.h"
#include "ui/input/input_event.h"
#include "ui/screen/screen_prompt_services.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace {

constexpr int16_t kReinforcementsScreen = 138;
constexpr int16_t kTurnStatusScreen = 132;
constexpr int16_t kEndTurnButton = 209;
constexpr int16_t kExitButton = 3;
constexpr int32_t kKeyCtrlU = 21;

std::vector<int16_t>& openedScreens() {
  static std::vector<int16_t> screens;
  return screens;
}

void recordOpening(int16_t screen) { openedScreens().push_back(screen); }

void deliver(int32_t type, int32_t x, int32_t y) {
  InputEvent event{.type = type, .x = x, .y = y};
  handleMainInput(event);
}

void clickAt(int32_t x, int32_t y) {
  deliver(kEventMove, x, y);
  deliver(kEventLeftDown, x, y);
  deliver(kEventLeftUp, x, y);
}

// The tabs stand 38 pixels left of the overview map, 33 pixels square: the
// reinforcements tab at its top, the turn status tab 72 pixels below.
void clickTab(int32_t below) {
  int32_t x = 0;
  int32_t y = 0;
  overviewMapOrigin(x, y);
  clickAt(x - 38 + 16, y + below + 16);
}

void clickButton(int16_t id) {
  const ControlRecord* button = findScreenControl(id);
  ASSERT_NE(button, nullptr) << id;
  clickAt(button->x + button->w / 2, button->y + button->h / 2);
}

void pressKey(int32_t code) {
  InputEvent event{.type = kEventKey, .elementId = code};
  handleMainInput(event);
}

// "Ok" is the right one of the prompt's two buttons, 166 x 44 at (366, 220).
void clickOk() {
  const PromptState& prompt = promptState();
  clickAt(prompt.x + 366 + 83, prompt.y + 220 + 22);
}

// What the gesture changes when it acts: the screen asked for, the prompt
// that opened, a display switch or the selection.
int32_t askedScreen() { return pendingScreen(); }

// END asks first when work is left, else hands the turn on at once.
int32_t turnEnding() {
  const bool asked = isPromptOpen() && promptState().kind == kPromptEndTurn;
  return (asked ? 1 : 0) + (pendingScreen() != kNoScreen ? 2 : 0) + 4 * gameState().sideToMove;
}

std::function<int32_t()> promptOfKindOpen(int16_t kind) {
  return [kind] { return int32_t{isPromptOpen() && promptState().kind == kind}; };
}

struct GestureRow {
  const char* name;
  std::function<void()> gesture;
  std::function<int32_t()> observed;
};

std::string rowName(const testing::TestParamInfo<GestureRow>& info) { return info.param.name; }

std::function<int32_t()> switchValue(int32_t number) {
  return [number] { return int32_t{getDisplayOption(number)}; };
}

std::function<void()> key(int32_t code) {
  return [code] { pressKey(code); };
}

class PromptOverMainScreenTest : public MainScreenTest, public testing::WithParamInterface<GestureRow> {
protected:
  void SetUp() override {
    MainScreenTest::SetUp();
    resetPromptState();
    installShellScreenServices();
    installShellScreenPrompts();
    installGameScreenOpeners();
    setScreenOpener(kReinforcementsScreen, recordOpening);
    setScreenOpener(kTurnStatusScreen, recordOpening);
    openedScreens().clear();
    openMainScreen();
    ASSERT_TRUE(isMainScreenCurrent());
    // As a held unit's refused move does.
    screenPrompts().showMessage("Cannot Move", "the unit is held back");
    ASSERT_TRUE(isPromptOpen());
  }
  void TearDown() override {
    resetPromptState();
    installScreenPrompts(nullptr);
    installScreenServices(nullptr);
    clearScreenOpeners();
    MainScreenTest::TearDown();
  }
};

TEST_P(PromptOverMainScreenTest, NothingBeneathActsUntilOkThenItDoes) {
  const GestureRow& row = GetParam();
  const int32_t before = row.observed();
  const std::string title = promptState().title;

  row.gesture();
  EXPECT_EQ(row.observed(), before) << "acted under the prompt";
  EXPECT_TRUE(isPromptOpen());
  EXPECT_EQ(promptState().title, title);
  EXPECT_TRUE(isMainScreenCurrent());
  EXPECT_TRUE(openedScreens().empty());

  clickOk();
  ASSERT_FALSE(isPromptOpen());
  EXPECT_EQ(row.observed(), before) << "the answer itself acted";

  row.gesture();
  EXPECT_NE(row.observed(), before) << "did not act once the prompt was answered";
}

INSTANTIATE_TEST_SUITE_P(
    EveryTabButtonAndKey, PromptOverMainScreenTest,
    testing::Values(GestureRow{"ReinforcementsTab", [] { clickTab(0); }, askedScreen},
                    GestureRow{"TurnStatusTab", [] { clickTab(72); }, askedScreen},
                    GestureRow{"EndTurn", [] { clickButton(kEndTurnButton); }, turnEnding},
                    GestureRow{"Exit", [] { clickButton(kExitButton); }, promptOfKindOpen(kPromptExitGame)},
                    GestureRow{"ArtilleryRadiusKey", key('a'), switchValue(SWITCH_ARTILLERY_RADIUS)},
                    GestureRow{"TownNamesKey", key('c'), switchValue(SWITCH_TOWN_NAMES)},
                    GestureRow{"IntegrityRadiusKey", key('d'), switchValue(SWITCH_INTEGRITY_RADIUS)},
                    GestureRow{"StrongPointsKey", key('e'), switchValue(SWITCH_HIDE_STRONG_POINTS)},
                    GestureRow{"FrontLineKey", key('f'), switchValue(SWITCH_FRONT_LINE)},
                    GestureRow{"HexGridKey", key('h'), switchValue(SWITCH_HEX_GRID)},
                    GestureRow{"TownMarkersKey", key('i'), switchValue(SWITCH_TOWN_MARKERS)},
                    GestureRow{"IntegrityUnitsKey", key('j'), switchValue(SWITCH_INTEGRITY_UNITS)},
                    GestureRow{"MinesKey", key('m'), switchValue(SWITCH_HIDE_MINES)},
                    GestureRow{"PenaltiesKey", key('p'), switchValue(SWITCH_PENALTIES)},
                    GestureRow{"UnitsKey", key('u'), switchValue(SWITCH_HIDE_UNITS)},
                    GestureRow{"MovedUnitsKey", key('x'), switchValue(SWITCH_DARKEN_MOVED)},
                    GestureRow{"MarkersKey", key(kKeyCtrlU), switchValue(SWITCH_HIDE_MARKERS)},
                    GestureRow{"NextUnitKey", key('n'), [] { return int32_t{selectedStack().selected}; }}),
    rowName);

// A screen asked for while the prompt is open opens only once it is answered.
TEST_F(PromptOverMainScreenTest, AScreenAskedForUnderThePromptWaitsForItsAnswer) {
  screenServices().requestScreen(kTurnStatusScreen);
  deliver(kEventMove, 10, 10);
  EXPECT_TRUE(isPromptOpen());
  EXPECT_TRUE(isMainScreenCurrent());
  EXPECT_TRUE(openedScreens().empty());

  clickOk();
  ASSERT_FALSE(isPromptOpen());
  deliver(kEventMove, 10, 10);
  EXPECT_EQ(openedScreens(), std::vector<int16_t>{kTurnStatusScreen});
}

}  // namespace
}  // namespace vostrel::test
