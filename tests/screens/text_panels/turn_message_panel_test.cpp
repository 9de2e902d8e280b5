/*
 * Checks which turn message is chosen by comparing whole screens. The expected screen comes from
 * drawTextPanel with a known message number, the actual one from showTurnMessagePanel, which is
 * given only the side to move and the turn through the game state. Both start from the same fresh
 * paint, so equal pixels mean the same message.
 */
#include "screens/text_panels/turn_message_panel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/game_database.h"
#include "screens/screen_drawing_fixture.h"
#include "screens/text_panels/text_panel.h"

namespace vostrel::test {
namespace turn_message_panel_test {
namespace {

constexpr int32_t kBackground = 11;
constexpr int32_t kPanelX = 20;
constexpr int32_t kPanelY = 10;

class TurnMessagePanelTest : public ScreenDrawingTest {
protected:
  void SetUp() override { resetGameGlobals(); }
  void TearDown() override { resetGameGlobals(); }

  // Needed before each drawing: the panel is blended over the background, so a second one would
  // mix with what the first left.
  void paintPanelAndScreen() {
    paintWhole(kBackground, 0x000080);
    paint(27, 0, 0, 486, 163, 0xC0C0C0);
  }

  // Takes in all 600 x 200 pixels, so a mark left outside the panel fails the comparison too.
  std::vector<uint16_t> screen() const {
    std::vector<uint16_t> pixels;
    for (int32_t y = 0; y < 200; ++y) {
      for (int32_t x = 0; x < 600; ++x) pixels.push_back(pixelAt(kBackground, x, y));
    }
    return pixels;
  }

  // The screen with turn message `message` drawn in the panel, or with no
  // panel for -1.
  std::vector<uint16_t> screenShowing(int16_t message) {
    paintPanelAndScreen();
    if (message >= 0) drawTextPanel(kPanelX, kPanelY, kTurnMessagePanel, message);
    return screen();
  }
};

// Messages 2 and 6 are both the Axis's in turn 3; 4 is the Allies' in turn
// 3, and 5 the Axis's in turn 4. Each has a first line of its own.
TEST_F(TurnMessagePanelTest, ThePanelShowsTheFirstMessageForTheSideToMoveAndTheTurn) {
  ASSERT_TRUE(startDrawing());
  GameStringTables& strings = gameDatabase().gameStrings;
  struct Message {
    int16_t index;
    uint8_t side;
    uint8_t turn;
    const char* line;
  };
  // Messages 2 and 6 differ only in their line, so choosing the later one would show "W W W" in
  // place of "WWWW".
  for (const Message& message : {Message{2, 1, 3, "WWWW"}, Message{6, 1, 3, "W W W"}, Message{4, 2, 3, "WW"},
                                 Message{5, 1, 4, "WWWWWW"}}) {
    const auto index = static_cast<size_t>(message.index);
    strings.messageSide[index] = message.side;
    strings.messageTurn[index] = message.turn;
    strings.messageLines[index][0] = message.line;
  }
  struct Case {
    const char* name;
    int16_t side;
    int16_t turn;
    int16_t shown;  // -1 none
  };
  // The last case shares its side with message 4 and its turn with message 5, so a match on one of
  // the two alone would draw a panel.
  const std::vector<Case> cases{
      {"the first of two", 1, 3, 2},
      {"the other side's", 2, 3, 4},
      {"a later turn's", 1, 4, 5},
      {"no message for the turn", 2, 4, -1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Copied out before the repaint below, because both drawings use the same background picture.
    const std::vector<uint16_t> expected = screenShowing(test.shown);
    paintPanelAndScreen();
    gameState().sideToMove = test.side;
    gameState().turn = test.turn;
    showTurnMessagePanel(kPanelX, kPanelY);
    EXPECT_TRUE(screen() == expected);
  }
}

}  // namespace
}  // namespace turn_message_panel_test
}  // namespace vostrel::test
