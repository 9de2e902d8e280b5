#include "game/panels/turn_panels/computer_turn_panel.h"

#include <iterator>
#include <string>

#include "data/game_database.h"
#include "data/records/game_state.h"
#include "data/records/record_constants.h"
#include "game/counters/sheet_drawing.h"
#include "game/overview/overview_map.h"
#include "game/panels/turn_panels/computer_turn_status.h"
#include "game/panels/turn_panels/run_panel_screen.h"
#include "gfx/system/display_layout.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"
#include "rules/computer_opponent_services.h"
#include "rules/map/hex_state/derived_hex_state.h"
#include "rules/map/fog/sighting_terms.h"
#include "rules/turns/ai_test_games.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_prompt_services.h"

namespace vostrel {

namespace {

constexpr int16_t kComputerTurnRunButton = 369;
constexpr int16_t kRunToNextBattleButton = 372;
constexpr int16_t kComputerTurnEndButton = 373;
constexpr int16_t kComputerTurnStopButton = 374;

constexpr ControlRecord button(int16_t id, int16_t x, int16_t y, int16_t w, int16_t h, int16_t cellX,
                               int16_t cellY) {
  return {.kind = kControlPictureButton, .id = id, .x = x, .y = y, .w = w, .h = h, .cellX = cellX, .cellY = cellY};
}

constexpr ControlRecord runButton(int16_t id, int16_t x, int16_t cellX) { return button(id, x, 298, 27, 27, cellX, 1); }

// Run, single step, run to the next battle or fire, run to the next battle:
// the run modes 1 to 4 in the order of their ids.
ControlRecord controls[] = {
    button(4, 981, 3, 16, 14, 1, 61),
    button(3, 1001, 3, 16, 14, 1, 1),
    {.kind = kControlOverviewMap, .id = 210, .x = 860, .y = 66, .w = 159, .h = 106},
    runButton(kComputerTurnRunButton, 828, 77),
    runButton(370, 881, 133),
    runButton(371, 934, 161),
    runButton(kRunToNextBattleButton, 987, 189),
    button(kComputerTurnEndButton, 987, 256, 16, 14, 1, 1),
    button(kComputerTurnStopButton, 828, 256, 27, 27, 217, 1),
    ControlRecord{},
};

constexpr ControlLayoutOverride largeLayout[] = {
    {4, 1231, 7},     {3, 1251, 7},     {210, 1109, 66},  {369, 1078, 460}, {370, 1131, 460},
    {371, 1184, 460}, {372, 1237, 460}, {373, 1237, 418}, {374, 1078, 418}, {kControlTableEnd, 0, 0},
};

static_assert(std::size(controls) == std::size(largeLayout), "one large-layout place per control");

// The test-game line stands beside the run buttons, which the larger layout moves by this much.
constexpr int32_t kLargeLayoutShiftX = 250;
constexpr int32_t kLargeLayoutShiftY = 162;
constexpr int32_t kTestLineX = 841;
constexpr int32_t kTestLineY = 224;
constexpr int32_t kTestLineFont = 1;

struct ComputerTurnPanelState {
  bool drawn = false;  // the draw callback has run since the panel opened
  bool bothSidesComputerPlayed = false;
};

ComputerTurnPanelState panel;

bool isRunButton(int16_t id) { return id >= kComputerTurnRunButton && id <= kRunToNextBattleButton; }

void drawTestGameLine(GraphicsSystem& graphics) {
  const bool large = displayLayout == kDisplayLayout1280x1024;
  const int32_t dx = large ? kLargeLayoutShiftX : 0;
  const int32_t dy = large ? kLargeLayoutShiftY : 0;
  int16_t average = 0;
  const int16_t game = aiTestAverage(average);
  const std::string text = "[ Repeating #" + std::to_string(game) + " ( " + std::to_string(average) + ")]";
  drawBlackFacedText(graphics, kScreenWorkPicture, text, kTestLineX + dx, kTestLineY + dy, kTestLineFont,
                     displayColour(graphics, 192, 192, 0), true, kTextAlignLeft);
}

// The stop button hands both sides to people: the running turn plays on to
// its end and then waits, so that the player can leave through the exit.
void stopBothComputerSides() {
  for (const int side : {kSideAxis, kSideAllied}) {
    gameState().sideOptions[static_cast<size_t>(side)][kOptionComputerLevel] = 0;
  }
}

}  // namespace

void openComputerTurnPanel() {
  panel.drawn = false;
  forgetComputerTurnStatus();
  refreshMapState(false, false);
  // It comes back at the first state poll, once the screen stands.
  setTableControlState(controls, kComputerTurnRunButton, kControlStateHidden);
  panel.bothSidesComputerPlayed = areBothSidesComputerPlayed();
  openRunPanelScreen(controls, largeLayout, drawComputerTurnPanel, computerTurnPanelEvent, computerTurnControlState);
}

bool isComputerTurnPanelCurrent() { return isCurrentScreen(controls); }

void drawComputerTurnPanel() {
  if (panel.drawn) return;
  drawOverviewMap(0, 1);
  drawComputerTurnStatus();
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics != nullptr) {
    if (isAiTestMode()) {
      const DisplayLock lock(graphics);
      drawTestGameLine(*graphics);
    }
    graphics->qvgsInvalidateScreen(0);
  }
  panel.drawn = true;
}

int16_t computerTurnControlState(int16_t id) {
  // The poll of the buttons is the panel's one regular call while the
  // computer plays: the status box follows its steps from here.
  if (id == kComputerTurnEndButton) refreshComputerTurnStatus();
  if (isRunButton(id)) return panel.bothSidesComputerPlayed ? kControlStateDisabled : kControlStateNormal;
  if (id == kComputerTurnStopButton) return areBothSidesComputerPlayed() ? kControlStateNormal : kControlStateHidden;
  if (id == kComputerTurnEndButton)
    return computerOpponent().isAiRunning() != 0 ? kControlStateDisabled : kControlStateNormal;
  return kNoStateWish;
}

int16_t computerTurnPanelEvent(int16_t id, int16_t) {
  if (isRunButton(id)) {
    ComputerOpponentServices& computer = computerOpponent();
    computer.setAiDelay(0);
    computer.setAiRunMode(static_cast<int16_t>(id - kComputerTurnRunButton + 1));
    return kAnswerHandled;
  }
  if (id == kComputerTurnEndButton) {
    screenPrompts().showEndComputerTurnPrompt();
    return kAnswerScreenClosed;
  }
  if (id == kComputerTurnStopButton) {
    stopBothComputerSides();
    return kAnswerHandled;
  }
  return kAnswerFrameworkAction;
}

}  // namespace vostrel
