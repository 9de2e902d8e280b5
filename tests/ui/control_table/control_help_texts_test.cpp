/*
 * Looks up help texts by control id and checks the text and the kind handed back through the
 * reference. Ids fall into three groups: those with a fixed text, those with none, which give null
 * and kind 1, and side bar buttons, whose text comes from the installed map screen. In the checks
 * of the kind, it starts at a value other than the expected one, so a lookup that left it alone
 * would fail.
 */
#include "ui/control_table/control_help_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/services/map_screen_services.h"

namespace vostrel {
namespace {

class TooltipMapScreen : public HeadlessMapScreen {
public:
  // The id is part of the answer, so the test sees that the lookup passed on the id it was asked
  // for.
  std::string mainButtonTooltip(int16_t id) const override { return "Tooltip " + std::to_string(id); }
};

TEST(ControlHelpTextsTest, KnownControlsGiveTheirTextAndHowItIsShown) {
  struct HelpCase {
    int16_t id;
    const char* text;
    int16_t kind;
  };
  const std::vector<HelpCase> cases = {
      {205, "Move Names Up", 0},
      {118, "Enhanced Repalcements", 0},
      {3, "Exit the Game", 0},
      {216, "Toggle Units, Mines and StrongPoints on/off map (w)", 0},
      {433, "Good Weather CRT's", 0},
      {265, "Interdiction area", 1},
      {271, "Unit Select area", 1},
      {440, "Switch between Ship and Ground Units", 1},
      {30, "Get Next PBEM Record", 0},
      {45, "Paste Limited Areas (max 6)", 0},
      {97, "Get Another Scenario", 0},
  };
  for (const HelpCase& c : cases) {
    int16_t kind = -1;
    const char* text = getControlHelpText(c.id, kind);
    ASSERT_NE(text, nullptr) << c.id;
    // The match is letter for letter, so a change of spelling in a help text has to be made here
    // too.
    EXPECT_STREQ(text, c.text) << c.id;
    EXPECT_EQ(kind, c.kind) << c.id;
  }
}

TEST(ControlHelpTextsTest, ControlsWithoutHelpGiveNoTextAsTextOnly) {
  // 117 and 441 lie right beside 118 and 440, which do have a text.
  for (const int16_t id : {0, -1, 117, 262, 441, 9999}) {
    int16_t kind = 0;
    EXPECT_EQ(getControlHelpText(id, kind), nullptr) << id;
    EXPECT_EQ(kind, 1) << id;
  }
}

TEST(ControlHelpTextsTest, SideBarButtonsShowTheMainScreensTooltip) {
  TooltipMapScreen screen;
  installMapScreen(&screen);
  for (const int16_t id : {248, 250, 253}) {
    int16_t kind = 1;
    const char* text = getControlHelpText(id, kind);
    ASSERT_NE(text, nullptr) << id;
    // The screen returns its tooltip by value while the lookup gives a bare pointer, so the text
    // has to be kept somewhere beyond the call.
    EXPECT_EQ(std::string(text), "Tooltip " + std::to_string(id));
    EXPECT_EQ(kind, 0) << id;
  }
  int16_t kind = 1;
  // 247 lies just below the side bar ids tried here and keeps its fixed text with a screen
  // installed.
  EXPECT_STREQ(getControlHelpText(247, kind), "Add / Subtract this unit");
  // The screen is a local object, so it must be taken out before it goes out of scope.
  installMapScreen(nullptr);
  // Without a main screen the buttons have an empty tooltip.
  const char* text = getControlHelpText(249, kind);
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "");
}

}  // namespace
}  // namespace vostrel
