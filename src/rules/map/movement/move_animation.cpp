/*
 * Carries one stack along its route in a single static MoveAnimation. startMoveAnimation copies
 * the order and counts the steps it can walk; the first stepMoveAnimation lifts the movers off the
 * map, and the calls shift the counter until a (0, 0) offset or a hidden step sends it into the
 * next hex. There enterNextRouteHex charges the hex being left, the position moves on, and the
 * bridge check may stop the stack. finishMoveAnimation puts the movers down, so a caller has to
 * keep stepping until animRunning is 0, or the units stay off the map.
 */
#include "rules/map/movement/move_animation.h"

#include <algorithm>
#include <array>

#include "data/game_database.h"
#include "rules/computer_opponent_services.h"
#include "rules/dice.h"
#include "rules/game_panel_services.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/marks/arrival_marks.h"
#include "rules/map/bridges/bridge_blowing.h"
#include "rules/map/fog/fog_of_war.h"
#include "rules/map/control/hex_capture.h"
#include "rules/map/hex_state/hex_penalties.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/map_view_services.h"
#include "rules/map/movement/move_cost_grid.h"
#include "rules/map/movement/move_route.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/fog/sighting_terms.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/map/movement/stack_move_order.h"
#include "rules/map/queries/unit_supply_checks.h"
#include "rules/orders/replay/replay_state.h"
#include "rules/session_services.h"
#include "rules/sound_services.h"
#include "rules/units/values/unit_readiness.h"
#include "rules/units/orders/unit_transport.h"

namespace vostrel {

namespace {

// Directions 0 and 3 use 11 offsets before their (0, 0) and the other four use 10, so a shown hex
// takes 12 or 11 calls.
constexpr int kPictureSteps = 12;

struct StepOffset {
  int16_t dx;
  int16_t dy;
};
using DirectionOffsets = std::array<StepOffset, kPictureSteps>;

// The counter's offset from the hex it leaves, per direction and picture
// step; (0, 0) means the stack now enters the next hex.
constexpr std::array<DirectionOffsets, kHexDirectionCount> kMoveStepOffsets{{
    {{{0, -2}, {0, -5}, {0, -8}, {0, -11}, {0, -14}, {0, -17}, {0, -20}, {0, -23}, {0, -26}, {0, -29}, {0, -32}, {0, 0}}},
    {{{3, -2}, {6, -3}, {9, -5}, {12, -6}, {15, -8}, {18, -10}, {21, -11}, {24, -13}, {27, -14}, {30, -16}, {0, 0}, {0, 0}}},
    {{{3, 2}, {6, 3}, {9, 5}, {12, 6}, {15, 8}, {18, 10}, {21, 11}, {24, 13}, {27, 14}, {30, 16}, {0, 0}, {0, 0}}},
    {{{0, 2}, {0, 5}, {0, 8}, {0, 11}, {0, 14}, {0, 17}, {0, 20}, {0, 23}, {0, 26}, {0, 29}, {0, 32}, {0, 0}}},
    {{{-3, 2}, {-6, 3}, {-9, 5}, {-12, 6}, {-15, 8}, {-18, 10}, {-21, 11}, {-24, 13}, {-27, 14}, {-30, 16}, {0, 0}, {0, 0}}},
    {{{-3, -2}, {-6, -3}, {-9, -5}, {-12, -6}, {-15, -8}, {-18, -10}, {-21, -11}, {-24, -13}, {-27, -14}, {-30, -16}, {0, 0}, {0, 0}}},
}};

// Indexes of the sound table; when movers differ the highest wins.
constexpr int16_t kNoMoveSound = 0;
constexpr int16_t kSoundHorseCart = 17;
constexpr int16_t kSoundInfantry = 18;
constexpr int16_t kSoundArmour = 19;
constexpr int16_t kSoundTruck = 20;
constexpr int16_t kSoundTrain = 21;
constexpr int16_t kSoundLandingCraft = 22;
constexpr int16_t kSoundWarship = 23;

int16_t proposedMoveSound(const UnitRecord& unit) {
  // Being at sea outranks transport, and transport outranks the unit's own class: infantry carried
  // by trucks sounds as a truck.
  if (unit.atSea != 0) return unit.onNavalLane != 0 ? kSoundWarship : kSoundLandingCraft;
  switch (unit.transportMode) {
    case kTransportByTrucks: return kSoundTruck;
    case kTransportByTrains: return kSoundTrain;
    case kTransportByShips: return kSoundLandingCraft;
    default: break;
  }
  switch (unit.moveClass) {
    case kMoveClassLeg: return kSoundInfantry;
    case kMoveClassHorse: return kSoundHorseCart;
    case kMoveClassTrack: return kSoundArmour;
    case kMoveClassWheel:
    case kMoveClassMech: return kSoundTruck;
    default: return kNoMoveSound;
  }
}

// Calls visit(slot, unit) for each moving unit, slots 3 down to 0.
template <typename Visit>
void forEachMover(const StackMoveRecord& record, Visit&& visit) {
  // The visitor gets the unit's database index, not its slot, and slots that name no unit are
  // skipped. A caller that keeps the last index seen ends up with the lowest occupied slot.
  for (int slot = static_cast<int>(record.movingUnits.size()) - 1; slot >= 0; --slot) {
    const int16_t index = record.movingUnits[static_cast<size_t>(slot)];
    UnitRecord* unit = recordAt(gameDatabase().units, index);
    if (unit != nullptr) visit(index, *unit);
  }
}

int16_t routeByteAt(const MoveAnimation& anim) {
  // Past either end the route reads as 0, the same as its end byte, so running off it ends the
  // move.
  if (anim.animRouteIndex < 0 || anim.animRouteIndex >= static_cast<int>(kStackRouteSteps)) return 0;
  return anim.record.route[static_cast<size_t>(anim.animRouteIndex)];
}

int16_t directionOf(int16_t routeByte) {
  if (routeByte == 0) return -1;
  // The hundreds of a route byte hold the sighting level: 203 is level 2 and direction 2.
  return static_cast<int16_t>(routeStepDirection(routeByte));
}

StepOffset offsetAt(int direction, int subStep) {
  // An index out of range gives (0, 0), which stepMoveAnimation takes as the moment to enter the
  // next hex.
  if (direction < 0 || direction >= kHexDirectionCount || subStep < 0 || subStep >= kPictureSteps) return {0, 0};
  return kMoveStepOffsets[static_cast<size_t>(direction)][static_cast<size_t>(subStep)];
}

// Steps through hexes the watching side cannot see are run through at once.
bool stepHiddenFromWatcher(const MoveAnimation& anim) {
  // Normal play hides no step. In a playback a byte of 0 counts as hidden.
  if (playbackState() == kNormalPlay || movingSideAlwaysVisible(anim.record)) return false;
  const int16_t routeByte = routeByteAt(anim);
  return routeByte == 0 || routeStepSighting(routeByte) == kSightingHidden;
}

int16_t pickShownUnit(const StackMoveRecord& record) {
  const HexCell* start = hexAt(gameDatabase().hexMap, record.startCol, record.startRow);
  int16_t shown = -1;
  forEachMover(record, [&](int16_t index, const UnitRecord&) {
    // The first unit visited is the fallback, and the start hex's top unit replaces it if it is
    // among the movers: with 9 visited before 7 and 7 on top, 7 is shown. The stack must still be
    // on the map, so this runs before the first step lifts it.
    if (shown == -1 || (start != nullptr && topUnit(*start) == index)) shown = index;
  });
  return shown;
}

// The movers leave the map while they are carried along the route.
void liftMovers(MoveAnimation& anim) {
  mapView().selectHex(0, 0);
  StackMoveRecord& copy = anim.record;
  for (int slot = static_cast<int>(copy.movingUnits.size()) - 1; slot >= 0; --slot) {
    UnitRecord* unit = recordAt(gameDatabase().units, copy.movingUnits[static_cast<size_t>(slot)]);
    if (unit == nullptr) {
      copy.units[static_cast<size_t>(slot)] = -1;
      continue;
    }
    copy.strongPoint = -1;
    // The panel gets the address of the animation's own copy, which outlives the record the caller
    // passed in.
    gamePanels().setPanelStackMove(&copy);
    unit->onMap = 0;
    unit->graphicSuppressed = 1;
    unit->column = 0;
    unit->row = 0;
    clearUnitClass(*unit);
  }
  // Has to follow the loop, so that the stacks are rebuilt with the movers already off the map.
  rebuildHexStacks(false, false, false);
  anim.animDirection = directionOf(routeByteAt(anim));
  anim.animSubStep = 0;
}

// The first mover from slot 3 down may find the bridge in front of it blown.
bool bridgeBlownOnEntry(const MoveAnimation& anim) {
  for (int slot = static_cast<int>(anim.record.movingUnits.size()) - 1; slot >= 0; --slot) {
    const int16_t unit = anim.record.movingUnits[static_cast<size_t>(slot)];
    if (recordAt(gameDatabase().units, unit) != nullptr) {
      return checkBridgeBlowOnEntry(unit, anim.column, anim.row) != 0;
    }
  }
  return false;
}

// Moves the stack into the next hex of its route; true when the move ended there.
bool passIntoNextHex(MoveAnimation& anim) {
  // Has to run before the position changes: it reads column, row and direction as they stand for
  // the hex being left.
  enterNextRouteHex();
  int16_t column = anim.column;
  int16_t row = anim.row;
  if (stepHex(column, row, anim.animDirection, 0) == 0) {
    // A recorded route that leaves the play area ends where it is.
    finishMoveAnimation();
    return true;
  }
  anim.column = column;
  anim.row = row;
  const bool blown = bridgeBlownOnEntry(anim);
  // crossingOf reads the blown-bridge bit of a hexside, so the remembered search key and start are
  // dropped once a bridge goes.
  if (blown) resetMoveSearch();
  if (HexCell* cell = hexAt(gameDatabase().hexMap, anim.column, anim.row)) {
    setHexField(*cell, kMoveRouteArrow, 0);
    setHexField(*cell, kMoveRouteState, 0);
  }
  ++anim.animRouteIndex;
  --anim.animStepsLeft;
  anim.animDirection = directionOf(routeByteAt(anim));
  // The position has already moved on, so a blown bridge stops the stack on the hex it entered,
  // not on the one before.
  if (blown || anim.animDirection < 0 || anim.animStepsLeft <= 0) {
    finishMoveAnimation();
    return true;
  }
  anim.animSubStep = 0;
  const StepOffset first = offsetAt(anim.animDirection, 0);
  anim.dx = first.dx;
  anim.dy = first.dy;
  return false;
}

bool besideHeading(int directionFromHex, int heading) {
  if (heading < 0) return false;
  // Adding kHexDirectionCount keeps the remainder from going negative: heading 5 and direction 0
  // give (0 - 5 + 6) % 6 = 1, one side over, so the hex counts.
  const int turn = (directionFromHex - heading + kHexDirectionCount) % kHexDirectionCount;
  return turn == 0 || turn == 1 || turn == kHexDirectionCount - 1;
}

// The stack's hex and the neighbours the counter may overlap are drawn again.
void markAnimatedHexesForRedraw(const MoveAnimation& anim) {
  HexMap& map = gameDatabase().hexMap;
  if (HexCell* cell = hexAt(map, anim.column, anim.row)) setHexField(*cell, kRedraw, 1);
  mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawDirtyHexes);
  NeighbourList neighbours;
  listNeighbourHexesOnMap(anim.column, anim.row, neighbours);
  for (int direction = 0; direction < kHexDirectionCount; ++direction) {
    const NeighbourHex& next = neighbours[static_cast<size_t>(direction)];
    HexCell* cell = hexAt(map, next.column, next.row);
    if (cell == nullptr) continue;
    // Bare neighbours are redrawn whatever the heading; with a direction of -1 they are the only
    // neighbours marked.
    const bool bare = hexField(*cell, kControl) == kControlNone || hexField(*cell, kTerrain) == 0;
    if (bare || besideHeading(direction, anim.animDirection)) setHexField(*cell, kRedraw, 1);
  }
}

bool everyMoverStandsOn(const StackMoveRecord& record, int column, int row) {
  bool all = true;
  forEachMover(record, [&](int16_t, const UnitRecord& unit) { all = all && unit.column == column && unit.row == row; });
  return all;
}

void continueArmedAttack(MoveAnimation& anim) {
  if (!anim.attackArmed) return;
  // Disarmed before the attack runs, so that an arming made during it is kept, and disarmed too
  // when the stack stopped short.
  anim.attackArmed = false;
  if (everyMoverStandsOn(anim.record, anim.attackColumn, anim.attackRow)) {
    computerOpponent().executeAttackMatrixEntry(0);
  }
}

}  // namespace

MoveAnimation& moveAnimation() {
  static MoveAnimation animation;
  return animation;
}

void startMoveAnimation(const StackMoveRecord& record, int16_t mode) {
  MoveAnimation& anim = moveAnimation();
  anim.record = record;
  // A recorded order may claim more usable steps than its route holds.
  const auto routeLength = std::ranges::find(record.route, uint8_t{0}) - record.route.begin();
  // With 5 usable steps and a route of 3, 4, 0 the walk takes 2.
  anim.animStepsLeft = static_cast<int16_t>(std::min<ptrdiff_t>(record.routeStepsUsable, routeLength));
  anim.animMode = mode;
  anim.column = record.startCol;
  anim.row = record.startRow;
  anim.animStepCount = 0;
  anim.animRouteIndex = 0;
  mapView().clearHexsideMarks();
  anim.animShownUnit = pickShownUnit(record);
  int16_t sound = kNoMoveSound;
  // Infantry (18) and trucks (20) in one stack give 20.
  forEachMover(record, [&](int16_t, const UnitRecord& unit) { sound = std::max(sound, proposedMoveSound(unit)); });
  if (anim.animStepsLeft == 0) return;
  if (mode != kAnimAllHidden && sound != kNoMoveSound) soundServices().startMoveSound(sound);
  anim.animRunning = 1;
}

int16_t stepMoveAnimation() {
  MoveAnimation& anim = moveAnimation();
  if (anim.animRunning == 0) return kAnimIdle;
  // Taken before the step, since passing into the next hex moves the route index on and the return
  // value has to describe the step just made.
  const bool hidden = stepHiddenFromWatcher(anim);
  if (!hidden) mapView().makeHexVisible(anim.column, anim.row);
  // Sets the direction and picture step that offsetAt reads next, so it has to come first.
  if (anim.animStepCount == 0) liftMovers(anim);
  const StepOffset offset = offsetAt(anim.animDirection, anim.animSubStep);
  anim.dx = offset.dx;
  anim.dy = offset.dy;
  bool finished = false;
  if (hidden || anim.animMode == kAnimAllHidden || (offset.dx == 0 && offset.dy == 0)) {
    finished = passIntoNextHex(anim);
  } else {
    ++anim.animSubStep;
  }
  markAnimatedHexesForRedraw(anim);
  ++anim.animStepCount;
  // Waits until the finish has put the units down, as the attack check compares their positions.
  if (finished) continueArmedAttack(anim);
  return hidden ? kAnimStepHidden : kAnimStepShown;
}

void enterNextRouteHex() {
  MoveAnimation& anim = moveAnimation();
  const int cost = directionCostAt(anim.column, anim.row, anim.animDirection);
  int16_t representative = -1;
  forEachMover(anim.record, [&](int16_t index, UnitRecord& unit) {
    unit.movedThisTurn = 1;
    // One roll per mover and hex; only a 4 clears the mark.
    if (rollDice(1, 4, 0) == 4) unit.revealedByFire = 0;
    checkUnitSupplyAtHex(index, anim.column, anim.row);
    reduceUnitOperationPoints(index, cost);
    representative = index;
  });
  reevaluateSightingAt(representative, anim.column, anim.row);
  // A blocked step is stored as -1 and reads as a cost of 255; the floor keeps the remainder from
  // going below 0.
  anim.record.remainingOps = static_cast<int16_t>(std::max(0, anim.record.remainingOps - cost));
  if (representative != -1) captureHexForUnit(representative, anim.column, anim.row, true);
  mapView().requestPanelRedraw(kStackSlotsRedraw, kRedrawDirtyHexes);
}

void finishMoveAnimation() {
  MoveAnimation& anim = moveAnimation();
  int16_t representative = -1;
  forEachMover(anim.record, [&](int16_t index, UnitRecord& unit) {
    unit.onMap = 1;
    unit.graphicSuppressed = 0;
    unit.column = static_cast<uint8_t>(anim.column);
    unit.row = static_cast<uint8_t>(anim.row);
    unit.movedThisTurn = 1;
    checkUnitSupplyAtHex(index, anim.column, anim.row);
    representative = index;
  });
  anim.animRouteIndex = 0;
  // A recorded move without movers still ends, so that a replay does not wait on it.
  if (representative == -1) {
    anim.animRunning = 0;
    return;
  }
  reevaluateSightingAt(representative, anim.column, anim.row);
  // The movers are back on the map by now, so the rebuild can take them in.
  rebuildHexStacks(false, false, false);
  captureHexForUnit(representative, anim.column, anim.row, true);
  markReinforcementHexes();
  gamePanels().markRefitButtonStale();
  if (HexCell* cell = hexAt(gameDatabase().hexMap, anim.column, anim.row)) setTopUnit(*cell, representative);
  soundServices().stopMoveSound();
  // A playback leaves the selection and the unit finder alone.
  if (playbackState() == kNormalPlay) {
    selectStackAt(anim.column, anim.row, representative);
    gamePanels().refreshOpenUnitFinder();
  }
  markTerritoryFringe(true);
  // Cleared before the save, so that the state is saved with no move running.
  anim.animRunning = 0;
  sessionServices().saveTurnEndState();
  clearHighlightedUnit();
}

int16_t isMoveAnimationRunning() { return moveAnimation().animRunning; }

void setAttackAfterMove(bool armed, int16_t column, int16_t row) {
  MoveAnimation& anim = moveAnimation();
  anim.attackArmed = armed;
  anim.attackColumn = column;
  anim.attackRow = row;
}

}  // namespace vostrel
