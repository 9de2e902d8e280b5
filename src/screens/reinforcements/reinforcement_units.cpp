/*
 * Sorts one side's units into the boxes of its OMAs and measures how far OMAs lie from a selected
 * one along their links. Placement filters units by view, orders them if they are arriving, then
 * fills slots and counts; reinforcementUnitOma decides both the filter and the box. The link
 * search is separate and works on the OMA records.
 */
#include "screens/reinforcements/reinforcement_units.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "data/game_database.h"
#include "rules/arrivals/oma_entry.h"
#include "rules/map/hex_state/unit_states.h"

namespace vostrel {

namespace {

bool isReinforcementOnAlert(const UnitRecord& unit) {
  return unit.alertStatus >= kFirstHeldAlertStatus && unit.alertStatus <= kLastHeldAlertStatus;
}

void placeReinforcementUnit(ReinforcementPlacement& placement, int16_t unitIndex, int16_t oma, int16_t page,
                            int16_t selectedOma) {
  // Counted before the page test, so this is the unit's 1-based rank in its OMA and ends as the
  // total, including units that get no slot.
  int16_t& count = placement.counts[static_cast<size_t>(oma)];
  ++count;
  // On page 1 the selected OMA's first kReinforcementSlots units are only counted, and the next
  // one takes slot 0. Other OMAs ignore the page.
  if (page > 0 && oma == selectedOma && count <= page * kReinforcementSlots) return;
  std::array<int16_t, kReinforcementSlots>& slots = placement.slots[static_cast<size_t>(oma)];
  const auto freeSlot = std::find(slots.begin(), slots.end(), -1);
  if (freeSlot != slots.end()) *freeSlot = unitIndex;
}

}  // namespace

int16_t reinforcementUnitOma(const UnitRecord& unit, int16_t view) {
  switch (view) {
    case kReinforcementViewAlert:
      return isReinforcementOnAlert(unit) ? static_cast<int16_t>(unit.alertStatus - kFirstHeldAlertStatus) : -1;
    case kReinforcementViewStandard:
      return unit.omaIndex >= 1 && unit.omaIndex <= kOmasPerSide && unit.arrivalTurn == 0
                 ? static_cast<int16_t>(unit.omaIndex - 1)
                 : -1;
    case kReinforcementViewArriving:
      return unit.arrivalTurn != 0 && !isReinforcementOnAlert(unit) && unit.arrivalStatus >= kFirstTravelStatus &&
                     unit.arrivalStatus <= kLastTravelStatus
                 ? static_cast<int16_t>(unit.arrivalStatus - kFirstTravelStatus)
                 : -1;
    default: return -1;
  }
}

ReinforcementPlacement placeReinforcementUnits(int16_t side, int16_t view, int16_t page, int16_t selectedOma) {
  ReinforcementPlacement placement;
  for (auto& slots : placement.slots) slots.fill(-1);
  const std::vector<UnitRecord>& units = gameDatabase().units;
  std::vector<int16_t> order;
  for (size_t index = 0; index < units.size(); ++index) {
    // The -1 units must go here: placeReinforcementUnit uses the OMA as an array index untested.
    if (units[index].side == side && reinforcementUnitOma(units[index], view) >= 0) {
      order.push_back(static_cast<int16_t>(index));
    }
  }
  // The arriving view lists the units due soonest first, each countdown in
  // list order.
  if (view == kReinforcementViewArriving) {
    std::stable_sort(order.begin(), order.end(), [&](int16_t a, int16_t b) {
      return units[static_cast<size_t>(a)].arrivalTurn < units[static_cast<size_t>(b)].arrivalTurn;
    });
  }
  for (const int16_t index : order) {
    placeReinforcementUnit(placement, index, reinforcementUnitOma(units[static_cast<size_t>(index)], view), page,
                           selectedOma);
  }
  return placement;
}

// The twelve bytes after the OMA's pictures name the side's OMAs that units
// may move on to from it.
bool isOmaLinkedTo(const OmaRecord& oma, int other) {
  return other >= 0 && other < kOmasPerSide && oma.reserved3[static_cast<size_t>(other)] != 0;
}

// Breadth-first search, one link further per round, so the first distance written is the shortest.
// If 0 links to 3 and 3 to 5, selecting 0 gives 3 the value 1 and 5 the value 2.
std::array<int16_t, kOmasPerSide> omaLinkDistances(int16_t side, int16_t selectedOma) {
  std::array<int16_t, kOmasPerSide> distance{};
  if (sideOmaRecord(side, selectedOma) == nullptr) return distance;
  std::vector<int> reached = {selectedOma};
  for (int16_t step = 1; !reached.empty(); ++step) {
    std::vector<int> next;
    for (const int from : reached) {
      const OmaRecord* record = sideOmaRecord(side, from);
      for (int other = 0; other < kOmasPerSide; ++other) {
        // A non-zero distance marks an OMA as visited, which ends the search on circular links.
        // The selected OMA keeps 0, so it needs its own test.
        if (other == selectedOma || distance[static_cast<size_t>(other)] != 0 || !isOmaLinkedTo(*record, other)) {
          continue;
        }
        distance[static_cast<size_t>(other)] = step;
        next.push_back(other);
      }
    }
    reached = std::move(next);
  }
  return distance;
}

}  // namespace vostrel
