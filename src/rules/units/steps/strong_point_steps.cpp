/*
 * Keeps the step states of strong points, using the same slot routines as units, and takes
 * destroyed ones off the map. A rebuild derives the states from the step defences and then applies
 * the start losses through the ordinary loss path. A loss that removes the last step leads on to
 * destruction and a recomputation of the hex penalties.
 */
#include "rules/units/steps/strong_point_steps.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/history/history_log_events.h"
#include "rules/map/geometry/hex_map_passes.h"
#include "rules/map/hex_state/hex_penalties.h"
#include "rules/map/geometry/object_indexes.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/units/steps/unit_steps.h"

namespace vostrel {

namespace {

// A strong point made without a first step still holds one of this strength.
constexpr uint8_t kDefaultFirstStepDefence = 4;

// Null stands for the hit marks, which strong points do not keep; the shared slot code tests for
// it.
StepSlots stepSlotsOf(StrongPointRecord& strongPoint) {
  return {strongPoint.stepStates, nullptr, strongPoint.stepDefence, strongPoint.topStepIndex};
}

int stepDefenceOf(const StrongPointRecord& strongPoint, int slot) {
  const uint8_t defence = strongPoint.stepDefence[static_cast<size_t>(slot)];
  return slot == 0 && defence == 0 ? kDefaultFirstStepDefence : defence;
}

void rebuildStrongPointSteps(int index, StrongPointRecord& strongPoint) {
  const int startLosses = strongPoint.startKias;
  strongPoint.placedLater = strongPoint.placeOnTurn != 0 ? 1 : 0;
  // Must precede makeAllStepsPresent, which would otherwise treat slot 0 as holding no step.
  if (strongPoint.stepDefence[0] == 0) strongPoint.stepDefence[0] = kDefaultFirstStepDefence;
  makeAllStepsPresent(stepSlotsOf(strongPoint));
  // The cap keeps slot 0 present: with a top index of 2, start losses of 5 take only 2 steps. A
  // rebuild therefore never destroys the strong point.
  if (startLosses != 0) applyStrongPointStepLosses(index, std::min(startLosses, int{strongPoint.topStepIndex}), false);
}

}  // namespace

StepValues updateStrongPointSteps(int index, bool recompute) {
  StrongPointRecord* strongPoint = recordAt(gameDatabase().strongPoints, index);
  if (strongPoint == nullptr) return {};
  if (recompute) rebuildStrongPointSteps(index, *strongPoint);
  for (int slot = kStrongPointSteps - 1; slot >= 0; --slot) {
    if (strongPoint->stepStates[static_cast<size_t>(slot)] != kStepPresent) continue;
    return {.present = true, .attack = 0, .defence = stepDefenceOf(*strongPoint, slot)};
  }
  return {};
}

bool applyStrongPointStepLosses(int index, int steps, bool destroyAll) {
  StrongPointRecord* strongPoint = recordAt(gameDatabase().strongPoints, index);
  if (strongPoint == nullptr) return false;
  // Strong points have no recoverable-loss count: every loss may be damaged.
  uint8_t noLimit = 0;
  // With destroyAll the step removal is skipped, since destroyStrongPoint writes off the whole row
  // itself.
  if (!destroyAll && !removeSteps(stepSlotsOf(*strongPoint), steps, strongPoint->autoRepair, noLimit)) return false;
  destroyStrongPoint(index);
  recomputeHexPenaltyValues();
  return true;
}

void destroyStrongPoint(int index) {
  StrongPointRecord* strongPoint = recordAt(gameDatabase().strongPoints, index);
  if (strongPoint == nullptr) return;
  writeOffSteps(strongPoint->stepStates);
  if (HexCell* cell = hexUnlessUnplaced(strongPoint->column, strongPoint->row)) setHexField(*cell, kRedraw, 1);
  strongPoint->onMap = 0;
  strongPoint->destroyed = 1;
  strongPoint->inactiveMark = 1;
  log_history_event(kHistoryEventStrongPointDestroyed, strongPoint->column, strongPoint->row, index);
  // Runs last, when the record is already marked destroyed and off the map.
  recomputeHexStrongPointIndex(false);
}

void refreshAllStrongPoints() {
  std::vector<StrongPointRecord>& strongPoints = gameDatabase().strongPoints;
  for (size_t index = 0; index < strongPoints.size(); ++index) {
    // Recomputing starts again from the defences and start losses, so any other losses in the
    // states are overwritten.
    updateStrongPointSteps(static_cast<int>(index), true);
    StrongPointRecord& strongPoint = strongPoints[index];
    strongPoint.garrisonUnit = static_cast<int16_t>(findUnitInStateOneAt(strongPoint.column, strongPoint.row));
  }
}

int findUnitInStateOneAt(int column, int row) {
  // Column or row 0 means unplaced; without this check an unplaced strong point could match a unit
  // that is off the map at (0, 0).
  if (column == 0 || row == 0) return -1;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& unit = units[index];
    if (unit.column == column && unit.row == row && unit.arrivalStatus == kArrivalFixedInStrongPoint) {
      return static_cast<int>(index);
    }
  }
  return -1;
}

}  // namespace vostrel
