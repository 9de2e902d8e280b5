#include <optional>
#include <string>

#include "data/game_database.h"
#include "game/battle/battle_setup_panel.h"
#include "game/hexes/overlays/hex_overlays.h"
#include "game/panels/drop_zones/drop_zone_placement.h"
#include "game/panels/placement/placement_panel_pointer.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "game/pointer/map_covers.h"
#include "game/pointer/map_pointer.h"
#include "game/pointer/pointer_point.h"
#include "game/pointer/stuck_move.h"
#include "rules/battles/battle_setup.h"
#include "rules/battles/bombardment/bombardment.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/movement/stack_move_order.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/map/selection/stack_selection_actions.h"
#include "rules/map/selection/stack_targets.h"
#include "rules/placements/placement_orders.h"
#include "rules/screen_services.h"
#include "ui/services/editor_screen_services.h"
#include "ui/services/front_end_screen_services.h"
#include "ui/screen/screen_prompt_services.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

// A placement redraws the map for a while: the map events that follow it
// must not place again or order anything.
constexpr int32_t kEventsSwallowedAfterPlacement = 10;
constexpr int16_t kBattleSetupScreen = 107;
constexpr int16_t kHexInfoPopup = 1;
// The location picker's mode that asks for a map pixel instead of a hex.
constexpr int16_t kPickerPixelMode = 16;

// What the handler takes from an event: presses and releases are taken from
// the type it is handed, which may differ from the event's own.
struct PointerEvent {
  InputEvent& event;
  int16_t buttonHeld;
  bool press;
  bool release;
  bool ctrl;
};

bool isPress(int32_t type) { return type == kEventLeftDown || type == kEventRightDown || type == kEventPress; }
bool isRelease(int32_t type) { return type == kEventLeftUp || type == kEventRightUp || type == kEventClick; }

bool isEditorMode() { return gameScreenMode() == kScreenModeEditor; }

void showPointerKind(const InputEvent& event, int32_t kind) {
  if (!isInPlacementPanel(event)) showPointerShape(kind);
}

void showLocationInTopBar(int16_t column, int16_t row) {
  setTopBarText("at Loc (" + std::to_string(column) + ", " + std::to_string(row) + ")");
  requestPanelRedraw(kTopBarRequest, 1);
}

void showHoverLocation(const MapPointHex& hex) {
  MapView& view = mapViewState();
  if (!isEditorMode() || view.hoverLocationDisplay == 0) return;
  if (hex.column == view.lastHoverColumn && hex.row == view.lastHoverRow) return;
  showLocationInTopBar(hex.column, hex.row);
  view.lastHoverColumn = hex.column;
  view.lastHoverRow = hex.row;
}

// The editor's pages ask for a map location by waiting for a press on the
// map; the pointer shows the mode the page asked for.
void pickMapLocation(const PointerEvent& pointer, int16_t mode) {
  const MapWindowPoint point = mapWindowPoint(pointer.event);
  // Left of or above the window too: the window starts a pixel into the screen.
  if (point.x < 0 || point.y < 0 || liesBeyondMapWindow(point)) return;
  const MapPointHex hex = mapPixelToHex(point.x, point.y, true);
  MapView& view = mapViewState();
  if (hex.column != view.lastPickerColumn || hex.row != view.lastPickerRow) {
    showLocationInTopBar(hex.column, hex.row);
    view.lastPickerColumn = hex.column;
    view.lastPickerRow = hex.row;
  }
  showPointerShape(mode);
  if (!pointer.press) return;
  if (mode == kPickerPixelMode) {
    editorScreens().deliverMapLocation(point.x + kHexColumnPitch * view.originColumn,
                                       point.y + kHexRowPitch * view.originRow - kEvenColumnDrop);
  } else {
    editorScreens().deliverMapLocation(hex.column, hex.row);
  }
}

bool isPlacementTarget(const MapPointHex& hex, const HexCell& cell) {
  return hex.outside == 0 && hexField(cell, kTerrain) != 0 && hexField(cell, kControl) != kControlNone;
}

// While the placement panel has an asset in hand, a press on a hex that can
// take it places it; elsewhere the pointer tells whether it could.
void placeOrShowAsset(const PointerEvent& pointer, const MapPointHex& hex) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, hex.column, hex.row);
  if (cell == nullptr) return;
  if (pointer.press && isPlacementTarget(hex, *cell)) {
    issuePlacement(hex.column, hex.row);
    mapViewState().placementCountdown = kEventsSwallowedAfterPlacement;
    return;
  }
  const bool refused = !isPlacementTarget(hex, *cell) || hexField(*cell, kTargetHighlight) != 0;
  showPointerKind(pointer.event, refused ? int16_t{kPointerNoPlacement} : getPointerModeValue());
}

// The stack goes as far along its route as its points take it. A route it
// cannot take one step of orders nothing, and the player is told why.
void orderMoveToTarget() {
  // Prepared first: the route is traced to the target, and a headquarters
  // held to its formation's area stops here.
  if (orderStackMove(false) == 0) return;
  if (const std::optional<std::string> reason = stuckMoveReason(selectedStack())) {
    screenPrompts().showMessage("Cannot Move", *reason);
    return;
  }
  orderStackMove(true);
}

void moveOrTarget(const PointerEvent& pointer, const MapPointHex& hex) {
  const StackMoveRecord& stack = selectedStack();
  if (pointer.release && !pointer.ctrl) {
    if (selectedUnitCount() != 0 && stack.targetCol == hex.column && stack.targetRow == hex.row) {
      closeHexOverlay();
      orderMoveToTarget();
    }
    return;
  }
  if (pointer.press || pointer.buttonHeld != 0 || pointer.release) {
    closeHexOverlay();
    setSelectionTarget(hex.column, hex.row, false);
  }
}

// A program without the battle set-up screen starts no attack from the map.
void startBattle(const MapPointHex& hex) {
  if (!screenServices().isScreenAvailable(kBattleSetupScreen)) return;
  closeHexOverlay();
  selectBattleHex(hex.column, hex.row, selectedStack().country);
  screenServices().requestScreen(kBattleSetupScreen);
}

void actOnKind(const PointerEvent& pointer, const MapPointHex& hex, int16_t kind) {
  switch (kind) {
    case kPointerSelect:
      if (!pointer.release) break;
      // During a battle set-up the stack column follows the attackers, not the selection.
      if (isBattlePanelOpen() != 0) {
        showBattleAttackersInHex(hex.column, hex.row);
        break;
      }
      closeHexOverlay();
      clickStackHex(hex.column, hex.row, true);
      break;
    case kPointerMove:
    case kPointerMoveUnreasoned:
      moveOrTarget(pointer, hex);
      break;
    case kPointerAttack:
      if (pointer.press) startBattle(hex);
      break;
    case kPointerDeselect:
      if (pointer.release) {
        closeHexOverlay();
        clearSelectionTargetBytes();
        clearSelection(false, false);
        requestPanelRedraw(kMapWindowRequest, kMapAllHexesLevel);
      }
      break;
    case kPointerEnemyInReach:
      if (pointer.press) closeHexOverlay();
      break;
    case kPointerBombard:
      if (pointer.press) {
        closeHexOverlay();
        bombardHex(hex.column, hex.row);
        stackMoveCostTo(selectedStack(), hex.column, hex.row);
      }
      break;
    case kPointerDropZone:
      if (pointer.press) placeDropZoneAt(hex.column, hex.row, 0);
      break;
    default:
      break;
  }
}

bool repeatsLastEvent(const MapPointHex& hex, int32_t type, bool ctrl) {
  const MapView& view = mapViewState();
  return hex.column == view.lastPointerColumn && hex.row == view.lastPointerRow && type == view.lastPointerType &&
         (ctrl ? 1 : 0) == view.lastPointerCtrl;
}

void rememberEvent(const MapPointHex& hex, int32_t type, bool ctrl) {
  MapView& view = mapViewState();
  view.lastPointerColumn = hex.column;
  view.lastPointerRow = hex.row;
  view.lastPointerType = type;
  view.lastPointerCtrl = ctrl ? 1 : 0;
}

}  // namespace

void mapPointerEvent(InputEvent& event, int32_t type, int16_t buttonHeld, int16_t force) {
  PointerEvent pointer{event, buttonHeld, isPress(type), isRelease(type), isCtrlHeld(event)};
  MapView& view = mapViewState();
  if (view.placementCountdown > 0) {
    --view.placementCountdown;
    pointer.press = false;
    pointer.release = false;
  }
  if (isMapViewActive() == 0 || screenPrompts().isPromptOpen()) return;

  const MapWindowPoint point = mapWindowPoint(event);
  const MapPointHex hex = mapPixelToHex(point.x, point.y, false);
  // What stands over the map takes the pointer there, as a place off the map does.
  if (liesBeyondMapWindow(point) || isMapCoveredAt(event.x, event.y) ||
      hexAt(gameDatabase().hexMap, hex.column, hex.row) == nullptr) {
    // The placement panel below the map keeps the shape its buttons chose:
    // a click there reads it.
    if (getPointerMode() == 0 && !isInPlacementPanel(event)) showPointerKind(event, kPointerNothing);
    return;
  }
  if (isMoveAnimationRunning() != 0) {
    showPointerShape(kPointerNothing);
    return;
  }
  if (force == 0 && repeatsLastEvent(hex, type, pointer.ctrl)) return;
  if (frontEndScreens().isInfoPopupOpen()) return;

  showHoverLocation(hex);
  int16_t pickerMode = 0;
  if (editorScreens().isMapLocationPickerActive(pickerMode) && type != kEventRightDown) {
    pickMapLocation(pointer, pickerMode);
    return;
  }
  if (isEditorMode() && type != kEventRightDown) {
    editorMapPointerEvent(event, buttonHeld, force);
    return;
  }

  rememberEvent(hex, type, pointer.ctrl);
  const int16_t kind = pointerKindAt(event, type);
  if (type == kEventRightDown) {
    const bool onArea = hex.outside == 0;
    frontEndScreens().openInfoPopup(onArea ? hex.column : hex.rawColumn, onArea ? hex.row : hex.rawRow,
                                    kHexInfoPopup, 0);
    return;
  }
  if (getPointerMode() != 0) {
    placeOrShowAsset(pointer, hex);
    return;
  }
  actOnKind(pointer, hex, kind);
  // Worked out again for what the action changed, as a plain move so that
  // the press is not taken a second time as a choice on the computer's views.
  showPointerKind(event, pointerKindAt(event, kEventMove));
}

void setMapOrdersUnlocked(int16_t flag) { mapViewState().ordersLock = flag == 0 ? 1 : 0; }

void setMapDragEditing(int16_t flag) { mapViewState().dragEditing = flag; }

void setHoverLocationDisplay(int16_t flag) { mapViewState().hoverLocationDisplay = flag; }

}  // namespace vostrel
