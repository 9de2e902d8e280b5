// What the main input does with an event: who sees it, in which order,
// while a pop-up menu or a prompt is open, and what a pending screen switch
// clears away.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/map/display_switches.h"
#include "shell/prompts/prompt.h"
#include "shell/screens/screen_switching.h"
#include "shell/prompts/shell_screen_prompts.h"
#include "shell/shell_seams.h"
#include "support/stand_ins/recording_map_view.h"
#include "ui/services/front_end_screen_services.h"
#include "ui/services/map_screen_services.h"
#include "ui/popup_menu/popup_menu_fixture.h"
#include "ui/screen/screen_prompt_services.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {
namespace {

int16_t scrolls = 0;

int16_t countScroll(int16_t, PopupMenuItem*) {
  ++scrolls;
  return 0;
}

void openNothing(int16_t) {}

// Everyone the main input hands an event to between switches, recording who
// got which event type in order: the current screen through its open prompt,
// the reinforcements map, the placement panel and, through the Enter key's
// music command, the map's key commands.
class EventWatchers : public ScreenPromptServices,
                      public NoFrontEndScreens,
                      public HeadlessMapScreen,
                      public SilentShell {
public:
  EventWatchers() {
    installScreenPrompts(this);
    installFrontEndScreens(this);
    installMapScreen(this);
    installShellSound(this);
  }
  ~EventWatchers() override {
    installScreenPrompts(nullptr);
    installFrontEndScreens(nullptr);
    installMapScreen(nullptr);
    installShellSound(nullptr);
  }
  EventWatchers(const EventWatchers&) = delete;
  EventWatchers& operator=(const EventWatchers&) = delete;

  bool isPromptOpen() const override { return promptOpen; }
  int16_t handlePromptEvent(InputEvent& event) override {
    seen.push_back("screen " + std::to_string(event.type));
    return 0;
  }
  void showExitPrompt() override {}
  void showAbandonScenarioPrompt() override {}
  void showEndTurnPrompt(int16_t) override {}
  void showEndComputerTurnPrompt() override {}
  void showMessage(std::string_view, std::string_view) override {}
  bool isReinforcementScreenOpen() const override { return true; }
  void clickReinforcementMap(InputEvent& event) override {
    seen.push_back("reinforcements " + std::to_string(event.type));
  }
  bool isMainScreenCurrent() const override { return true; }
  void placementPanelEvent(InputEvent& event) override { seen.push_back("placement " + std::to_string(event.type)); }
  void playNextMusicTrack() override { seen.push_back("key commands"); }

  bool promptOpen = false;
  std::vector<std::string> seen;
};

class MainInputRoutingTest : public test::PopupMenuTest {
protected:
  void SetUp() override {
    PopupMenuTest::SetUp();
    resetPromptState();
    installShellScreenPrompts();
    scrolls = 0;
  }
  void TearDown() override {
    cancelTextEntry();
    closeScreen();
    installScreenPrompts(nullptr);
    resetPromptState();
    clearScreenOpeners();
    PopupMenuTest::TearDown();
  }

  // A screen without controls: the framework hands an open prompt its
  // events only while a screen is up.
  void openEmptyScreen() { openScreen(emptyTable_, 0, nullptr, nullptr, nullptr, 1); }

  PopupMenuItem items_[3] = {test::textItem(4, "Alpha"), test::textItem(7, "Beta"), test::listEnd()};
  ControlRecord emptyTable_[1];
};

TEST_F(MainInputRoutingTest, AnOpenMenuTakesPressesAndTheWheelAndNothingElseReachesThePrompt) {
  value_ = 4;
  ControlRecord field = listField(items_, 200, 150);
  setPopupScrollCallback(countScroll, 0);
  ASSERT_TRUE(openPopupMenu(field));
  promptState().open = 1;  // under the menu, it must not see the events

  InputEvent wheel = eventAt(kEventWheelToward, items_[1], 1, 1);
  handleMainInput(wheel);
  EXPECT_EQ(scrolls, 1);
  EXPECT_TRUE(isPopupMenuOpen());

  InputEvent move = eventAt(kEventMove, items_[1], 1, 1);
  manager_.uiMouseMove(move.x, move.y, 0);
  InputEvent press = eventAt(kEventLeftDown, items_[1], 1, 1);
  handleMainInput(press);
  EXPECT_FALSE(isPopupMenuOpen());
  EXPECT_EQ(value_, 7);
  EXPECT_EQ(promptState().hovered, -1);
}

TEST_F(MainInputRoutingTest, ASwitchClosesTheMenuWithoutChoosing) {
  value_ = 4;
  ControlRecord field = listField(items_, 200, 150);
  ASSERT_TRUE(openPopupMenu(field));
  InputEvent move = eventAt(kEventMove, items_[1], 1, 1);
  manager_.uiMouseMove(move.x, move.y, 0);
  setScreenOpener(5, openNothing);

  requestScreen(5);
  InputEvent press = eventAt(kEventLeftDown, items_[1], 1, 1);
  handleMainInput(press);

  EXPECT_FALSE(isPopupMenuOpen());
  EXPECT_EQ(value_, 4);
  EXPECT_EQ(pendingScreen(), kNoScreen);
}

TEST_F(MainInputRoutingTest, WithoutAMenuAnOpenPromptOverTheScreenGetsTheEvent) {
  openEmptyScreen();
  PromptState& prompt = promptState();
  prompt.open = 1;
  prompt.x = 202;
  prompt.y = 235;
  // Over the right button: 166 x 44 at (366, 220) from the prompt's corner.
  InputEvent move{.type = kEventMove, .x = 202 + 366 + 10, .y = 235 + 220 + 10};
  handleMainInput(move);
  EXPECT_EQ(prompt.hovered, 1);
}

// An open prompt is answered first: nothing beneath it sees its events.
TEST_F(MainInputRoutingTest, EveryoneGetsTheEventInOrderAndKeysGoOnToTheKeyCommandsUnlessAPromptIsOpen) {
  struct Case {
    const char* name;
    int32_t type;
    bool promptOpen;
    std::vector<std::string> seen;
  };
  const std::vector<Case> cases = {
      {"Enter", 5, false, {"reinforcements 5", "placement 5", "key commands"}},
      {"a pointer move", 10, false, {"reinforcements 10", "placement 10"}},
      {"Enter under a prompt", 5, true, {"screen 5"}},
      {"a pointer move under a prompt", 10, true, {"screen 10"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openEmptyScreen();
    EventWatchers watchers;
    watchers.promptOpen = c.promptOpen;
    InputEvent event{.type = c.type, .elementId = 13};
    EXPECT_EQ(handleMainInput(event), 0);
    EXPECT_EQ(watchers.seen, c.seen);
  }
}

TEST_F(MainInputRoutingTest, UnderAnOpenMenuTheScreenMissesTheKeyButTheOthersStillGetIt) {
  ControlRecord field = listField(items_, 200, 150);
  openEmptyScreen();
  ASSERT_TRUE(openPopupMenu(field));
  EventWatchers watchers;
  InputEvent enter{.type = 5, .elementId = 13};
  handleMainInput(enter);
  EXPECT_TRUE(isPopupMenuOpen());
  EXPECT_EQ(watchers.seen, (std::vector<std::string>{"reinforcements 5", "placement 5", "key commands"}));
}

TEST_F(MainInputRoutingTest, ASwitchDropsTheFieldBeingTypedIntoAndTheScreenAndEatsTheEvent) {
  test::RecordingMapView view;
  char text[8] = "";
  ControlRecord table[2];
  table[0].kind = kControlTextEntry;
  table[0].id = 20;
  table[0].caption = text;
  table[0].maxLength = 6;
  openScreen(table, 0, nullptr, nullptr, nullptr, 1);
  beginTextEntry(table[0]);
  ASSERT_TRUE(isTextEntryActive());
  setScreenOpener(5, openNothing);

  requestScreen(5);
  InputEvent key{.type = 5, .elementId = 'a'};
  handleMainInput(key);

  EXPECT_FALSE(isTextEntryActive());
  EXPECT_FALSE(isCurrentScreen(table));
  EXPECT_EQ(screenState().table, nullptr);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(getDisplayOption(10), 0);  // the key the switch used up toggled nothing
  EXPECT_EQ(pendingScreen(), kNoScreen);
}

}  // namespace
}  // namespace vostrel
