/*
 * Opens the computer turn and replay panels over blank pictures and checks that, when the buttons
 * picture cannot load, the main screen's control table stays current.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/panels/turn_panels/computer_turn_panel.h"
#include "game/panels/turn_panels/replay_panel.h"
#include "game/screen/main_screen.h"
#include "support/graphics/graphics_fixture.h"
#include "support/stand_ins/recording_game_services.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace {

// A graphics system whose archives lack the combat buttons picture.
class RunPanelsWithoutButtonsTest : public GraphicsTest {
protected:
  // The test writes to the shared screen state directly, so it is reset here.
  void TearDown() override { screenState() = ScreenState{}; }
};

TEST_F(RunPanelsWithoutButtonsTest, AButtonsPictureThatCannotLoadLeavesTheMainScreenCurrent) {
  ASSERT_TRUE(start(std::vector<PictureDefinition>(20, blankPicture(64, 64))));
  ScriptedComputerOpponent computer;
  const struct {
    const char* name;
    void (*open)();
    bool (*isCurrent)();
  } panels[] = {
      {"computer turn", openComputerTurnPanel, isComputerTurnPanelCurrent},
      {"replay", openReplayPanel, isReplayPanelCurrent},
  };
  for (const auto& panel : panels) {
    SCOPED_TRACE(panel.name);
    // The main screen is made current again for each panel, so the second does not depend on how
    // the first one failed.
    screenState().table = mainScreenControls();
    screenState().active = 1;
    panel.open();
    EXPECT_TRUE(isMainScreenCurrent());
    EXPECT_FALSE(panel.isCurrent());
  }
}

}  // namespace
}  // namespace vostrel::test
