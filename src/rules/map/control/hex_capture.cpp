/*
 * Gives control of hexes to the side of a unit that enters them, and rolls for bridges that may
 * blow when a unit of another side reaches them. captureHexForUnit takes the entered hex, then
 * spreads control to neighbours where the hexside between, the units, a strong point and the
 * balance of steps allow it. checkBridgeBlowOnEntry works apart from it: it rolls for a bridge
 * once, remembers that in captureTested and leaves the blowing itself to a posted order.
 */
#include "rules/map/control/hex_capture.h"

#include "data/game_database.h"
#include "rules/computer_opponent_services.h"
#include "rules/dice.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/bridges/bridge_blowing.h"
#include "rules/map/bridges/bridge_hexsides.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/control/held_neighbours.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/order_pipeline.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "rules/records/order_body_codec.h"

namespace vostrel {

namespace {

// A hex taken this turn shows which side took it until the change of side.
uint16_t takenThisTurnBy(int side) { return side == kControlSide2 ? kControlTakenBySide2 : kControlTakenBySide1; }

// Whether the terrain of a river or cliff stops control spreading across it
// in the current ground condition.
bool terrainStopsSpread(uint8_t terrainType) {
  const TerrainTypeRecord& terrain = gameDatabase().terrainTypes[terrainType];
  switch (groundCondition(gameState())) {
    case 1:
      return terrain.noZocGood != 0;
    case 2:
      return terrain.noZocBad != 0;
    default:
      return false;
  }
}

bool hexsideStopsSpread(const HexCell& cell, int direction) {
  const uint16_t hexside = cell.words[static_cast<size_t>(kHexsidesWord + direction)];
  // The first feature found decides alone: a side with both a major river and a cliff is judged by
  // the river, even if only the cliff would stop the spread.
  if ((hexside & kMajorRiver) != 0) return terrainStopsSpread(kTerrainMajorRiver);
  if ((hexside & kMinorRiver) != 0) return terrainStopsSpread(kTerrainMinorRiver);
  if ((hexside & kCliff) != 0) return terrainStopsSpread(kTerrainCliffSide);
  return false;
}

struct StepsAround {
  int friendly = 0;
  int enemy = 0;
};

// The steps of every unit listed in the hexes around (column, row) that have
// a top unit, terrain and a side.
StepsAround countStepsAround(int column, int row, int side) {
  StepsAround steps;
  forEachHeldNeighbour(column, row, [&](const HexCell& cell) {
    if (topUnit(cell) == kNoIndex) return;
    // A unit adds topStepIndex + 1 steps, so one whose top index is 2 counts as 3.
    for (int slot = 0; slot < kUnitSlotCount; ++slot) {
      const UnitRecord* unit = recordAt(gameDatabase().units, unitSlot(cell, slot));
      if (unit == nullptr) continue;
      (unit->side == side ? steps.friendly : steps.enemy) += unit->topStepIndex + 1;
    }
  });
  return steps;
}

// A hex without a unit or strong point raises no objection, as both helpers give false when the
// index finds no record.
bool mayTakeNeighbour(const HexCell& cell, int side) {
  return !isUnitOfOtherSide(topUnit(cell), side) && hasTerrainAndSide(cell) && hexField(cell, kControl) != side &&
         !isStrongPointOfOtherSide(strongPoint(cell), side);
}

void markForRedrawWithNeighbours(int column, int row, HexCell& cell) {
  setHexField(cell, kRedraw, 1);
  NeighbourList neighbours;
  listNeighbourHexes(column, row, neighbours);
  for (const NeighbourHex& neighbour : neighbours) {
    HexCell* around = hexAt(gameDatabase().hexMap, neighbour.column, neighbour.row);
    if (around != nullptr && hexField(*around, kControl) != kControlNone) setHexField(*around, kRedraw, 1);
  }
}

// Takes the hex for `side`; only a hex the enemy held makes the move final.
void takeHex(HexCell& cell, int side, bool interactive) {
  if (interactive && hexField(cell, kControl) == opposingSide(side)) dropUndoSnapshot();
  setHexField(cell, kControl, takenThisTurnBy(side));
}

bool hasIntactBridgeInside(int column, int row, const HexCell& cell) {
  NeighbourList neighbours;
  listNeighbourHexes(column, row, neighbours);
  for (int direction = 0; direction < kHexsideCount; ++direction) {
    const uint16_t hexside = cell.words[static_cast<size_t>(kHexsidesWord + direction)];
    // A column of -1 stands for no neighbour, so a bridge that leads off the map does not count.
    if ((hexside & kBridge) != 0 && (hexside & kBridgeBlown) == 0 && neighbours[direction].column != -1) return true;
  }
  return false;
}

// Either end may be the hex reached, but the first end must be placed even when the second one
// matches.
bool mayBlowOnCapture(const BridgeRecord& bridge, int side, int column, int row) {
  const bool firstEndPlaced = bridge.endColumn != 0 || bridge.endRow != 0;
  const bool hasEndAtHex = (bridge.endColumn == column && bridge.endRow == row) ||
                           (bridge.endColumn2 == column && bridge.endRow2 == row);
  return firstEndPlaced && bridge.captureTested == 0 && bridge.ownerSide != side && bridge.onCapture != 0 &&
         hasEndAtHex;
}

void postBlowBridge(const BridgeRecord& bridge, int unit) {
  UnitOrderBody body;
  // The order names the first end even when the unit reached the second, since findBridgeAtHexside
  // finds the bridge from either. The value is already the success one because the roll came
  // before this call.
  body.column = bridge.endColumn;
  body.row = bridge.endRow;
  body.unitIndex = static_cast<int16_t>(unit);
  body.hexside = bridge.hexside;
  body.value = kBlowBridgeSucceeded;
  postOrder(kOrderBlowBridge, encodeOrderBody(body));
}

}  // namespace

bool isUnitOfOtherSide(int16_t unit, int side) {
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  return record != nullptr && record->side != side;
}

bool isStrongPointOfOtherSide(int16_t index, int side) {
  const StrongPointRecord* record = recordAt(gameDatabase().strongPoints, index);
  return record != nullptr && record->side != side;
}

// The entered hex is taken without looking at steps; only the neighbours need the three to one
// balance. A unit at sea takes nothing.
void captureHexForUnit(int unit, int column, int row, bool interactive) {
  const UnitRecord* mover = recordAt(gameDatabase().units, unit);
  HexCell* entered = hexAt(gameDatabase().hexMap, column, row);
  if (mover == nullptr || mover->atSea != 0 || entered == nullptr || !hasTerrainAndSide(*entered)) return;
  const int side = mover->side;
  if (opposingSide(side) == 0) return;  // a unit of no side takes nothing

  if (hexField(*entered, kControl) != side) takeHex(*entered, side, interactive);

  NeighbourList neighbours;
  listNeighbourHexes(column, row, neighbours);
  for (int direction = kHexDirectionCount - 1; direction >= 0; --direction) {
    const NeighbourHex& next = neighbours[direction];
    HexCell* cell = hexAt(gameDatabase().hexMap, next.column, next.row);
    if (cell == nullptr || hexsideStopsSpread(*entered, direction) || !mayTakeNeighbour(*cell, side)) continue;
    // The count is made around the neighbour, so the entered hex is one of those looked at.
    const StepsAround steps = countStepsAround(next.column, next.row, side);
    // With 2 enemy steps around it the hex needs 6 friendly ones, so 5 leave it alone; with no
    // enemy steps it passes even if no friendly steps are counted.
    if (steps.friendly < 3 * steps.enemy) continue;
    takeHex(*cell, side, interactive);
    markForRedrawWithNeighbours(next.column, next.row, *cell);
  }
}

int checkBridgeBlowOnEntry(int unit, int column, int row) {
  const UnitRecord* mover = recordAt(gameDatabase().units, unit);
  const HexCell* reached = hexAt(gameDatabase().hexMap, column, row);
  // The test on the hexside bits spares a walk through the whole bridge list when no intact bridge
  // is here.
  if (mover == nullptr || reached == nullptr || !hasIntactBridgeInside(column, row, *reached)) return 0;

  bool tested = false;
  bool blown = false;
  std::vector<BridgeRecord>& bridges = gameDatabase().bridges;
  for (size_t index = 0; index < bridges.size(); ++index) {
    BridgeRecord& bridge = bridges[index];
    if (!mayBlowOnCapture(bridge, mover->side, column, row)) continue;
    // Set before the roll, so a bridge that survives is not rolled for again.
    bridge.captureTested = 1;
    tested = true;
    // An onCapture of 2 blows the bridge on a 1 or 2, and 6 on any roll.
    if (rollDice(1, 6, 0) > bridge.onCapture) continue;
    postBlowBridge(bridge, unit);
    computerOpponent().setBridgeBlownFlag(1);
    blown = true;
  }
  // A bridge that survived needs this too: captureTested has changed, and kBridgeMayBlow is
  // derived from it.
  if (tested) recomputeBridgeHexsides(false);
  return blown ? 1 : 0;
}

}  // namespace vostrel
