#include "data/game_database.h"
#include "data/records/game_state.h"
#include "game/panels/phase_panels/phase_panel_state.h"
#include "game/pointer/map_pointer.h"
#include "game/pointer/pointer_point.h"
#include "game/screen/main_screen_state.h"
#include "rules/battles/attack_legality.h"
#include "rules/battles/battle_setup.h"
#include "rules/computer_opponent_services.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/display_switches.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/movement/move_search.h"
#include "rules/map/movement/route_arrows.h"
#include "rules/map/selection/selected_stack.h"

namespace vostrel {

namespace {

// A stack that may act on enemy-held hexes within the distance of its reach
// byte; no rule of this program sets it, but a received record may carry it.
constexpr WordBits kActsWithinReach = wordBits(8, 1);

constexpr uint8_t kHiddenSighting = 2;
// What the developer overlay of display switch 6 shows.
constexpr int16_t kAiAttackOverlay = 3;
constexpr int16_t kAiFireOverlay = 4;

// The path-cost grid counts 10 for the start hex.
constexpr int16_t kPathCostBase = 10;

// What enemyHexMoveKind answers.
constexpr int16_t kMayTarget = 0;
constexpr int16_t kNoMove = 1;
constexpr int16_t kEnemyInReach = 3;

struct HexOccupants {
  bool ownStack = false;
  bool enemy = false;
};

bool isLeftPress(int32_t type) { return type == kEventLeftDown || type == kEventPress; }

// The reach byte of the stack record (its byte 37).
uint8_t stackReach(const StackMoveRecord& stack) { return stack.reserved37; }

// An enemy hex shows at least one of its units to the side to move; an own
// stack that a battle set-up has dimmed (not able to join) is not offered.
HexOccupants occupantsOf(const HexCell& cell) {
  HexOccupants occupants;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  const UnitRecord* top = recordAt(units, topUnit(cell));
  if (top == nullptr) return occupants;
  if (top->side != gameState().sideToMove) {
    for (int slot = 0; slot < kUnitSlotCount; ++slot) {
      const UnitRecord* unit = recordAt(units, unitSlot(cell, slot));
      if (unit != nullptr && unit->sighting != kHiddenSighting) occupants.enemy = true;
    }
  } else {
    occupants.ownStack = isBattlePanelOpen() == 0 || hexField(cell, kDimMark) == 0;
  }
  return occupants;
}

// The developer views of the computer opponent's plans take a press as the
// choice of the target they show.
void selectAiOverlayTarget(int16_t column, int16_t row) {
  if (getDisplayOption(SWITCH_VALUE_OVERLAY) == 0) return;
  const int16_t overlay = getDisplayOption(SWITCH_VALUE_OVERLAY_KIND);
  if (overlay == kAiAttackOverlay) computerOpponent().selectAttackMatrixTarget(column, row);
  if (overlay == kAiFireOverlay) computerOpponent().selectFireMatrixTarget(column, row);
}

int16_t moveTargetKind(int16_t column, int16_t row) {
  switch (enemyHexMoveKind(column, row)) {
    case kNoMove:
      return kPointerNoMoveNoFire;
    case kEnemyInReach:
      return kPointerEnemyInReach;
    default:
      break;
  }
  const EnterHexCheck check = canSelectionEnterHex(column, row);
  if (check.allowed) return kPointerMove;
  return check.code != 0 ? kPointerMoveRefused : kPointerMoveUnreasoned;
}

}  // namespace

int16_t pointerKindAt(const InputEvent& event, int32_t type) {
  const MapPointHex hex = hexUnderEvent(event, false);
  const HexCell* cell = hexAt(gameDatabase().hexMap, hex.column, hex.row);
  if (cell == nullptr) return -1;
  if (hex.outside != 0 || mapViewState().ordersLock != 0) return kPointerNothing;
  if (isDropZonePanelOpen() != 0) {
    return hexField(*cell, kValidTargetMark) != 0 ? kPointerDropZone : kPointerNoDropZone;
  }
  if (mainScreenState().eliminatedUnitsViewOn != 0) return kPointerNothing;

  const StackMoveRecord& stack = selectedStack();
  const bool somethingSelected = selectedUnitCount() != 0;
  HexOccupants occupants = occupantsOf(*cell);
  if (isLeftPress(type) && !somethingSelected) selectAiOverlayTarget(hex.column, hex.row);
  if (isBattlePanelOpen() != 0) return occupants.ownStack ? kPointerSelect : kPointerNothing;

  const bool holdsStrongPoint = strongPoint(*cell) != kNoIndex;
  const StrongPointRecord* point = recordAt(gameDatabase().strongPoints, strongPoint(*cell));
  if (point != nullptr && point->side != countrySide(stack.country)) occupants.enemy = true;

  const UnitRecord* mover = recordAt(gameDatabase().units, firstSelectedUnit());
  const bool artillery = mover != nullptr && mover->unitType == kUnitTypeArtillery;
  bool adjacent = false;
  if (mover != nullptr && mover->unitType == kUnitTypeCombat && somethingSelected && occupants.enemy) {
    adjacent = hexDistance(stack.startCol, stack.startRow, hex.column, hex.row) == 1;
  }
  if (bitsOf(stack.stackFlags, kActsWithinReach) != 0 && occupants.enemy) {
    occupants.enemy = adjacent || holdsStrongPoint;
  }

  if (occupants.ownStack && (!somethingSelected || isCtrlHeld(event))) return kPointerSelect;
  if (!somethingSelected) return kPointerNothing;
  if (hex.column == stack.startCol && hex.row == stack.startRow) return kPointerDeselect;
  if (!occupants.enemy) return moveTargetKind(hex.column, hex.row);
  if (adjacent) return canAttackHex(hex.column, hex.row) != 0 ? kPointerAttack : kPointerCannotAttack;
  if (artillery) return artilleryPointerKind(hex.column, hex.row);
  return kPointerNothing;
}

int16_t enemyHexMoveKind(int16_t column, int16_t row) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell == nullptr) return kNoMove;
  const StackMoveRecord& stack = selectedStack();
  const uint16_t enemySide = gameState().sideToMove == kControlSide1 ? kControlSide2 : kControlSide1;
  const uint16_t control = hexField(*cell, kControl);
  const bool mapped = hexField(*cell, kTerrain) != 0 && control != kControlNone;

  bool reach = bitsOf(stack.stackFlags, kActsWithinReach) != 0;
  if (hexField(*cell, kPlacementMark) != 0 || hexDistance(stack.startCol, stack.startRow, column, row) > stackReach(stack) ||
      !mapped || control != enemySide) {
    reach = false;
  }
  const int16_t refused = reach ? kEnemyInReach : kNoMove;

  // A move by lane follows the path-cost grid alone.
  if (bitsOf(stack.stackFlags, kLaneLayer) != 0) return pathCostAt(column, row) - kPathCostBase >= 0 ? kMayTarget : refused;
  if (hexField(*cell, kOutsideAreaMark) != 0 || !mapped) return kNoMove;
  if (control == enemySide && !canSelectionEnterHex(column, row).allowed) return refused;
  return kMayTarget;
}

}  // namespace vostrel
