#include "game/panels/command_bar/hexside_buttons.h"

#include "data/game_database.h"
#include "game/panels/command_bar/hexside_marks.h"
#include "game/panels/phase_panels/phase_panel_state.h"
#include "game/panels/stack/shown_stack.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_ids.h"
#include "gfx/system/ready_graphics.h"
#include "rules/battles/battle_setup.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/bridges/bridge_actions.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/movement/move_cost_grid.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/selection/stack_selection.h"
#include "ui/screen/screen_controls/control_state_ops.h"

namespace vostrel {

namespace {

constexpr int16_t kButtonNormal = 0;
constexpr int16_t kButtonDisabled = 1;
constexpr int16_t kButtonHidden = 2;

struct FaceCell {
  int16_t x = 0;
  int16_t y = 0;
};

// The blow face's four looks (normal, hover, pressed, disabled) are 33
// pixels apart. A blow's chance differs per hexside, so each direction gets
// its own copy of the face with its die drawn on every look.
constexpr FaceCell kBlowFace{657, 1};
constexpr int32_t kFaceWidth = 38;
constexpr int32_t kBlowFaceHeight = 131;
constexpr int32_t kFaceLookPitch = 33;
constexpr int kFaceLooks = 4;
constexpr std::array<FaceCell, kHexDirectionCount> kBlowFaceCopies{
    FaceCell{500, 333}, FaceCell{539, 333}, FaceCell{578, 333},
    FaceCell{500, 465}, FaceCell{539, 465}, FaceCell{578, 465}};
constexpr FaceCell kRepairFace{696, 1};
// The pontoon's face shows the span across the hexside: opposite sides share one.
constexpr std::array<FaceCell, kHexDirectionCount> kPontoonFaces{
    FaceCell{735, 1}, FaceCell{774, 1}, FaceCell{813, 1}, FaceCell{735, 1}, FaceCell{774, 1}, FaceCell{813, 1}};

// Picture 30's die faces run from six pips at the top to one at the bottom.
constexpr int32_t kDicePicture = 30;
constexpr int32_t kDieX = 389;
constexpr int32_t kSixPipsY = 330;
constexpr int32_t kDiePitch = 19;
constexpr int32_t kDieWidth = 16;
constexpr int32_t kDieHeight = 18;
constexpr int32_t kDieOffsetX = 18;
constexpr int32_t kDieOffsetY = 2;

bool buttonsAreIdle(const StackMoveRecord* shown) {
  if (isBattlePanelOpen() != 0 || isDropZonePanelOpen() != 0 || isCapturePanelOpen() != 0) return false;
  if (isMoveAnimationRunning() != 0) return false;
  return shown != nullptr && countStackUnits(*shown) != 0;
}

int16_t buttonOf(int direction) { return static_cast<int16_t>(kFirstHexsideButton + direction); }

void showFace(int direction, FaceCell face) { setControlPictureCell(buttonOf(direction), face.x, face.y, 1); }

// Marks the neighbour across the hexside for the map to draw the action on it.
bool markNeighbour(const StackMoveRecord& shown, int direction, int16_t mark) {
  int16_t column = shown.startCol;
  int16_t row = shown.startRow;
  if (stepHex(column, row, direction, 0) == 0) return false;
  HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell == nullptr) return false;
  setHexField(*cell, kBridgeActionMark, static_cast<uint16_t>(hexField(*cell, kBridgeActionMark) | mark));
  setHexField(*cell, kRedraw, 1);
  return true;
}

void composeBlowFace(int direction, int16_t chance) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const FaceCell copy = kBlowFaceCopies[static_cast<size_t>(direction)];
  const DisplayLock lock(graphics);
  graphics->qvgsBlit(kMainButtonsPicture, kBlowFace.x, kBlowFace.y, kFaceWidth, kBlowFaceHeight, kMainButtonsPicture,
                     copy.x, copy.y);
  if (chance == 0) return;
  const int32_t dieY = kSixPipsY + kDiePitch * (6 - chance);
  for (int look = 0; look < kFaceLooks; ++look) {
    graphics->qvgsTrans(kDicePicture, kDieX, dieY, kDieWidth, kDieHeight, kMainButtonsPicture, copy.x + kDieOffsetX,
                        copy.y + kFaceLookPitch * look + kDieOffsetY);
  }
}

int16_t stateFor(bool now) { return now ? kButtonNormal : kButtonDisabled; }

// Sets up one button; true when its neighbour was marked.
bool offerBridgeAction(const StackMoveRecord& shown, int direction) {
  int16_t chance = 0;
  const int16_t action = stackBridgeAction(shown.movingUnits, shown.startCol, shown.startRow, direction, chance);
  int16_t& state = hexsideButtonsState().hexsideButtonState[static_cast<size_t>(direction)];
  switch (action) {
    case kBridgeActionRepairNow:
    case kBridgeActionRepairLater:
      showFace(direction, kRepairFace);
      state = stateFor(action == kBridgeActionRepairNow);
      return markNeighbour(shown, direction, kBridgeMarkRepair);
    case kBridgeActionBlowNow:
    case kBridgeActionIntactIdle:
      composeBlowFace(direction, chance);
      showFace(direction, kBlowFaceCopies[static_cast<size_t>(direction)]);
      state = stateFor(action == kBridgeActionBlowNow);
      return markNeighbour(shown, direction, kBridgeMarkBlow);
    case kBridgeActionLayPontoon:
    case kBridgeActionPontoonLater: {
      // A stack already on a pontoon's hex lays no second one from it.
      const HexCell* own = hexAt(gameDatabase().hexMap, shown.startCol, shown.startRow);
      if (own != nullptr && hexField(*own, kPontoonHex) != 0) return false;
      showFace(direction, kPontoonFaces[static_cast<size_t>(direction)]);
      state = stateFor(action == kBridgeActionLayPontoon);
      return markNeighbour(shown, direction, kBridgeMarkPontoon);
    }
    default:
      hideControl(buttonOf(direction));
      return false;
  }
}

}  // namespace

HexsideButtonsState& hexsideButtonsState() {
  static HexsideButtonsState state;
  return state;
}

bool updateHexsideButtons(const StackMoveRecord* shown) {
  hexsideButtonsState().hexsideButtonState.fill(kButtonHidden);
  if (!buttonsAreIdle(shown)) return false;
  bool marked = false;
  for (int direction = kHexDirectionCount - 1; direction >= 0; --direction) {
    marked = offerBridgeAction(*shown, direction) || marked;
  }
  return marked;
}

void runHexsideButton(int16_t direction) {
  StackMoveRecord& stack = selectedStack();
  if (stack.selected == 0) return;
  attemptBridgeAction(stack, direction);
  // The workers spent their points: the stack's reach and panels are worked
  // out again by selecting it anew.
  setMoveGridStale();
  const int16_t unit = firstSelectedUnit();
  if (unit != -1) selectStackAt(0, 0, unit);
}

}  // namespace vostrel
