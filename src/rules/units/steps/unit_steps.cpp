/*
 * Holds the step slot rules shared by units and strong points. A row of states runs beside the
 * step defences, where a defence of 0 means the slot has no step, and the top step index marks the
 * highest present step. Losses work down from that index, so the present steps must lie together
 * from slot 0 up. Sorting restores this order after changes made elsewhere. StepSlots gives access
 * to the owner's data, so changes made through it land in the record.
 */
#include "rules/units/steps/unit_steps.h"

#include "data/game_database.h"

namespace vostrel {

namespace {

constexpr int kLastSlot = kUnitStepCount - 1;

// The highest slot from `lowest` up that holds a step; `lowest` when none does.
int highestSlotWithStep(const StepBytes& defence, int lowest) {
  for (int slot = kLastSlot; slot > lowest; --slot) {
    if (defence[static_cast<size_t>(slot)] != 0) return slot;
  }
  return lowest;
}

// A new damaged step recovers one level later than the worst damaged or
// recovering step, so that no two come back on the same pass.
int damageLevelForLoss(const StepBytes& states, uint8_t autoRepair) {
  // With autoRepair 2 and a step already at level 2, the new loss gets level 3. Past the highest
  // level the result is 0, which makes it a plain loss.
  int level = autoRepair;
  for (const uint8_t state : states) {
    if (state <= kFirstRecoveringStep) continue;
    const int slotLevel = state >= kFirstDamagedStep ? state - kDamagedStepBase : state - kFirstRecoveringStep;
    if (level <= slotLevel) level = slotLevel + 1;
  }
  return level > kHighestDamageLevel ? 0 : level;
}

void markLost(StepSlots& slots, int slot, uint8_t state) {
  // The hit mark belongs to the slot's state and moves with it whenever slots are shifted or
  // sorted.
  slots.states[static_cast<size_t>(slot)] = state;
  if (slots.hitMarks != nullptr) (*slots.hitMarks)[static_cast<size_t>(slot)] = 1;
}

// Slot i takes slot i + 1's state and hit mark for i = first..2.
void shiftSlotsDown(StepSlots& slots, int first) {
  // Must run upward, so that each slot is read before it is overwritten.
  for (int slot = first; slot < kLastSlot; ++slot) {
    const auto to = static_cast<size_t>(slot);
    slots.states[to] = slots.states[to + 1];
    if (slots.hitMarks != nullptr) (*slots.hitMarks)[to] = (*slots.hitMarks)[to + 1];
  }
}

bool removeOneStep(StepSlots& slots, int level) {
  const int top = slots.topStepIndex;
  const bool lastStep = top == 0;
  // A plain loss can stay where it is, directly above the remaining present steps.
  if (!lastStep && level == 0) {
    markLost(slots, top, kStepLost);
  } else {
    // The damaged step moves behind the other lost ones, into the highest slot with a step.
    const int end = highestSlotWithStep(slots.defence, top);
    // With four steps, top index 1, slot 2 lost and slot 3 damaged, the shift puts lost in slot 1
    // and damaged in slot 2, and the new damaged step goes into slot 3.
    shiftSlotsDown(slots, top);
    markLost(slots, end, lastStep ? kStepLost : static_cast<uint8_t>(kDamagedStepBase + level));
  }
  // The index stays 0 when the last step goes, so it still names a slot.
  if (!lastStep) --slots.topStepIndex;
  return lastStep;
}

// Only the order of these numbers matters. A state outside the known ranges gets -1 and sorts
// last.
int sortPriority(uint8_t state) {
  if (state == kStepPresent) return 1000;
  if (state == kStepLost) return 900;
  if (state == kStepAwaitingRefit) return 800;
  if (state >= kFirstRecoveringStep && state < kFirstDamagedStep) return 87;
  if (state >= kFirstDamagedStep && state <= kDamagedStepBase + kHighestDamageLevel) return 78;
  return -1;
}

}  // namespace

void makeAllStepsPresent(StepSlots slots) {
  slots.topStepIndex = 0;
  for (int slot = kLastSlot; slot >= 0; --slot) {
    const auto at = static_cast<size_t>(slot);
    const bool hasStep = slots.defence[at] != 0;
    slots.states[at] = hasStep ? kStepPresent : kStepNone;
    // Walking down, the first slot with a step sets the index: defences 3, 2, 0, 0 give 1. It
    // stays 0 when no slot has a step.
    if (hasStep && slots.topStepIndex == 0) slots.topStepIndex = static_cast<uint8_t>(slot);
  }
}

bool removeSteps(StepSlots slots, int steps, uint8_t autoRepair, uint8_t& recoverableLosses) {
  if (!isStepSlot(slots.topStepIndex)) return false;
  bool lastStepWent = false;
  for (int loss = 0; loss < steps; ++loss) {
    // An autoRepair of 0 makes every loss plain.
    const bool damages = autoRepair != 0 && recoverableLosses != kNoRecoverableLossLeft;
    const int level = damages ? damageLevelForLoss(slots.states, autoRepair) : 0;
    // The removal stands first so that it still runs once lastStepWent is true.
    lastStepWent = removeOneStep(slots, level) || lastStepWent;
    if (recoverableLosses != 0 && recoverableLosses != kNoRecoverableLossLeft) {
      --recoverableLosses;
      // The marker is needed because 0 means no limit. A count of 2 allows two damaged steps, then
      // every further loss is plain.
      if (recoverableLosses == 0) recoverableLosses = kNoRecoverableLossLeft;
    }
  }
  return lastStepWent;
}

void writeOffSteps(StepBytes& states) {
  for (uint8_t& state : states) {
    // Damaged states are numbered above recovering ones, so they must be tested first.
    if (state == kStepPresent || state >= kFirstDamagedStep) {
      state = kStepLost;
    } else if (state >= kFirstRecoveringStep) {
      state = kStepAwaitingRefit;
    }
  }
}

void sortUnitSteps(int unitIndex) {
  UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr) return;
  // Works from copies, because the record's slots are cleared and refilled in sorted order.
  StepBytes states = unit->stepStates;
  const StepBytes hitMarks = unit->stepHitMarks;
  unit->stepStates = {};
  unit->stepHitMarks = {};
  for (size_t out = 0; out < states.size(); ++out) {
    int pick = -1;
    for (int slot = kLastSlot; slot >= 0; --slot) {
      const uint8_t state = states[static_cast<size_t>(slot)];
      if (state == kStepNone) continue;
      // The first filled slot is taken whatever its priority, so an unknown state is kept too. On
      // equal priority the higher slot goes first.
      if (pick == -1 || sortPriority(state) > sortPriority(states[static_cast<size_t>(pick)])) pick = slot;
    }
    if (pick == -1) break;
    unit->stepStates[out] = states[static_cast<size_t>(pick)];
    unit->stepHitMarks[out] = hitMarks[static_cast<size_t>(pick)];
    states[static_cast<size_t>(pick)] = kStepNone;
  }
  bool topFound = false;
  for (int slot = kLastSlot; slot >= 0; --slot) {
    const auto at = static_cast<size_t>(slot);
    // A slot without a defence cannot hold a step, so whatever the sort put there is cleared. With
    // no present step left, the top index keeps its old value.
    if (unit->stepDefence[at] == 0) {
      unit->stepStates[at] = kStepNone;
      unit->stepHitMarks[at] = 0;
    } else if (!topFound && unit->stepStates[at] == kStepPresent) {
      unit->topStepIndex = static_cast<uint8_t>(slot);
      topFound = true;
    }
  }
}

void refreshAllUnitSteps() {
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& unit = units[index];
    // Units off the map are not sorted here; rebuildThroughOma sorts its own unit.
    if (unit.column == 0 || unit.row == 0 || unit.onMap == 0 || unit.withdrawn != 0) continue;
    sortUnitSteps(static_cast<int>(index));
  }
}

int unitTopStepIndex(int unitIndex) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr) return 0;
  // Reads the defences, not the states, so losses do not lower the result.
  return highestSlotWithStep(unit->stepDefence, 0);
}

int highestDamagedStepIndex(int unitIndex) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr) return -1;
  for (int slot = kLastSlot; slot >= 0; --slot) {
    // The comparison includes plainly lost steps, not just damaged ones; unitReplacementKind takes
    // -1 to mean there is nothing to replace.
    if (unit->stepStates[static_cast<size_t>(slot)] >= kStepLost) return slot;
  }
  return -1;
}

}  // namespace vostrel
