#include <array>

#include "data/game_database.h"
#include "game/hexes/overlays/hex_overlays.h"
#include "game/hexes/overlays/overlay_hexes.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/unit_finder/unit_finder.h"
#include "game/screen/main_screen.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/orders/undo/undo.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "rules/units/orders/entrenchment_orders.h"
#include "ui/input/key_codes.h"

namespace vostrel {

namespace {

constexpr int32_t kCtrlZKey = 26;
constexpr int32_t kUndoKey = kKeyF1;
constexpr int32_t kEntrenchKey = kKeyF1 + 1;
constexpr int32_t kDelayDetachmentKey = kKeyF1 + 3;
constexpr int32_t kFirstOverlayKey = kKeyF1 + 4;

// The overlay of F5 to F12 in turn.
constexpr std::array<int16_t, 8> kOverlayOfKey = {
    kSupportRangeOverlay,    kAttackStrengthOverlay, kStackDefenceOverlay, kCombatStacksOverlay,
    kObjectivePointsOverlay, kRailwayOverlay,        kRoadOverlay,         kBridgeOverlay,
};

// An undo in the middle of a move would take back the order still being walked.
void undoUnlessMoving() {
  if (isMoveAnimationRunning() != 0 || isUndoAvailable() == 0) return;
  undoLastOrder();
  refreshUnitFinderAfterOrder();
}

// Digs the selection's unit in, or turns its dug-in position into a fort.
void entrenchSelectedUnit() {
  const int16_t unit = firstSelectedUnit();
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  if (record == nullptr) return;
  if (record->entrenchClass == 0) {
    issueDigIn(unit);
  } else if (record->entrenchClass == kEntrenchDugIn) {
    issueCreateFort(unit);
  }
}

void leaveDelayDetachment() {
  const int16_t unit = firstSelectedUnit();
  if (recordAt(gameDatabase().units, unit) != nullptr) issueDelayDetachment(unit);
}

// An overlay's key switches it off while it shows; otherwise it replaces
// whatever overlay was on. A closed overlay keeps its mode, so its key opens
// it again rather than only clearing that mode.
void toggleOverlay(int16_t mode) {
  HexOverlayState& state = hexOverlayState();
  if (state.on != 0 && state.mode == mode) {
    state = HexOverlayState{};
    requestPanelRedraw(kMapWindowRequest, kMapAllHexesLevel);
    return;
  }
  startHexOverlay(mode);
}

}  // namespace

void handleOverlayKey(int32_t key) {
  if (!isMainScreenCurrent()) return;
  // Every key first clears the marks: the order keys leave an overlay on but
  // blank until it is switched off or replaced.
  clearOverlayHexMarks();
  switch (key) {
    case kCtrlZKey:
    case kUndoKey:
      undoUnlessMoving();
      return;
    case kEntrenchKey:
      entrenchSelectedUnit();
      return;
    case kDelayDetachmentKey:
      leaveDelayDetachment();
      return;
    default:
      break;
  }
  const int32_t overlayKey = key - kFirstOverlayKey;
  if (overlayKey >= 0 && overlayKey < static_cast<int32_t>(kOverlayOfKey.size())) {
    toggleOverlay(kOverlayOfKey[static_cast<size_t>(overlayKey)]);
  }
}

}  // namespace vostrel
