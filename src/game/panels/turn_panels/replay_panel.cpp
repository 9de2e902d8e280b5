#include "game/panels/turn_panels/replay_panel.h"

#include <iterator>

#include "game/hexes/value_overlays/hex_value_overlay.h"
#include "game/panels/turn_panels/run_panel_screen.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/orders/replay/replay.h"
#include "rules/orders/replay/replay_state.h"
#include "ui/screen/screen_dispatch.h"

namespace vostrel {

namespace {

constexpr int16_t kReplayPanelRunButton = 363;
constexpr int16_t kRestartButton = 364;
constexpr int16_t kStepButton = 365;
constexpr int16_t kNextFireButton = 366;
constexpr int16_t kNextBattleButton = 367;
constexpr int16_t kEndButton = 368;

constexpr int16_t kReplayRun = 1;
constexpr int16_t kReplayStep = 2;
constexpr int16_t kReplayToNextFire = 3;
constexpr int16_t kReplayToNextBattle = 4;

constexpr ControlRecord replayButtonRecord(int16_t id, int16_t x, int16_t cellX) {
  return {.kind = kControlPictureButton, .id = id, .x = x, .y = 298, .w = 27, .h = 27, .cellX = cellX, .cellY = 1};
}

ControlRecord replayControls[] = {
    {.kind = kControlOverviewMap, .id = 210, .x = 860, .y = 66, .w = 159, .h = 106},
    replayButtonRecord(kReplayPanelRunButton, 828, 77),
    replayButtonRecord(kRestartButton, 868, 105),
    replayButtonRecord(kStepButton, 908, 133),
    replayButtonRecord(kNextFireButton, 948, 161),
    replayButtonRecord(kNextBattleButton, 988, 189),
    {.kind = kControlPictureButton, .id = kEndButton, .x = 989, .y = 269, .w = 16, .h = 14, .cellX = 1, .cellY = 1},
    ControlRecord{},
};

constexpr ControlLayoutOverride replayLargeLayout[] = {
    {210, 1109, 66},  {363, 1078, 460}, {364, 1118, 460}, {365, 1158, 460},
    {366, 1198, 460}, {367, 1238, 460}, {368, 1238, 431}, {kControlTableEnd, 0, 0},
};

static_assert(std::size(replayControls) == std::size(replayLargeLayout), "one large-layout place per control");

// Buttons 363 to 368 in the order the replay numbers them.
int16_t replayButtonOf(int16_t id) { return static_cast<int16_t>(id - kReplayPanelRunButton); }

}  // namespace

void openReplayPanel() {
  openRunPanelScreen(replayControls, replayLargeLayout, nullptr, replayPanelEvent, replayControlState);
}

bool isReplayPanelCurrent() { return isCurrentScreen(replayControls); }

void replayOpponentTurn() {
  switchOffValueOverlay();
  startReplay();
}

int16_t replayControlState(int16_t id) {
  if (replayState().replayActive == 0) return kControlStateHidden;
  if (id == kReplayPanelRunButton) return kControlStateNormal;
  if (id >= kRestartButton && id <= kEndButton) return replayControlEnabled(replayButtonOf(id));
  return kNoStateWish;
}

int16_t replayPanelEvent(int16_t id, int16_t) {
  switch (id) {
    case kReplayPanelRunButton: setReplayMode(kReplayRun); return kAnswerHandled;
    case kRestartButton: restartReplay(); return kAnswerHandled;
    case kStepButton: setReplayMode(kReplayStep); return kAnswerHandled;
    case kNextFireButton: setReplayMode(kReplayToNextFire); return kAnswerHandled;
    case kNextBattleButton: setReplayMode(kReplayToNextBattle); return kAnswerHandled;
    case kEndButton:
      setTableControlState(replayControls, kEndButton, kControlStateHidden);
      endReplay();
      // The replayed moves showed the other side's stacks in the side panels,
      // and the return save selects nothing (the replay began by deselecting):
      // the deselection is forced, so the main screen shows no stack of the
      // replay, nor its commands.
      clearSelection(false, true);
      // The main screen has replaced this one: nothing of it may be drawn now.
      return kAnswerScreenClosed;
    default: return kAnswerFrameworkAction;
  }
}

}  // namespace vostrel
