#include "game/panels/phase_panels/phase_panel_state.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_ids.h"
#include "game/screen/main_screen_state.h"
#include "gfx/system/ready_graphics.h"
#include "rules/battles/battle_setup.h"
#include "rules/map/hex_state/history_stacks.h"
#include "rules/map/selection/selected_stack.h"
#include "ui/control_table/control_record.h"
#include "ui/screen/screen_controls/control_state_ops.h"

namespace vostrel {

namespace {

// The icons of the undo kinds stand in a column of the buttons picture, one
// every 28 pixels; the indicator shows the one copied into its selected face.
constexpr int32_t kIconColumnX = 214;
constexpr int32_t kIconPitch = 28;
constexpr int32_t kIconSize = 27;
constexpr int32_t kIndicatorFaceX = 412;
constexpr int32_t kIndicatorFaceY = 197;

// A battle set-up or a phase panel has the bottom of the screen to itself.
bool isMainScreenCovered() {
  return isBattlePanelOpen() != 0 || isDropZonePanelOpen() != 0 || isCapturePanelOpen() != 0 ||
         !isMainScreenCurrent();
}

void setSelectionButtons(int16_t state) {
  changeControlState(kSelectionDoneButton, state, 1, 0, 0);
  changeControlState(kDeselectButton, state, 1, 0, 0);
}

}  // namespace

int16_t showActionIndicator(int16_t action, bool force) {
  MainScreenState& screen = mainScreenState();
  if (!force) {
    if (action == screen.indicatedAction) return 1;
    screen.indicatedAction = action;
  }
  if (isMainScreenCovered()) return 0;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics != nullptr) {
    const DisplayLock lock(graphics);
    graphics->qvgsBlit(kMainButtonsPicture, kIconColumnX, kIconPitch * screen.indicatedAction + 1, kIconSize,
                       kIconSize, kMainButtonsPicture, kIndicatorFaceX, kIndicatorFaceY);
  }
  markControlDirty(kActionIndicatorButton);
  return 1;
}

int16_t updateSelectionButtons() {
  if (isMainScreenCovered()) return 0;
  MainScreenState& screen = mainScreenState();
  screen.noUnitHistory = static_cast<int16_t>(!historyHasUnitPositions());
  if (selectedStack().selected == 0) {
    if (screen.noSelectionLatch == 0) {
      setSelectionButtons(kControlStateDisabled);
      screen.noSelectionLatch = 1;
    }
  } else {
    setSelectionButtons(kControlStateNormal);
    screen.noSelectionLatch = 0;
  }
  return 1;
}

}  // namespace vostrel
