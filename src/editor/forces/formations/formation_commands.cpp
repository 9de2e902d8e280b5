/*
 * Changes the formation list and repairs what refers to it by position. A unit names its formation
 * twice, by a key that stays with the record and by an index that goes stale when records move, so
 * inserting and deleting renew the links before the page is loaded again. Within a formation,
 * units stand in the slots of its entries, and each unit's groupPosition is its one-based place
 * there. The commands change the stored records, then reload the page's edit copy and redraw the
 * list.
 */
#include "editor/forces/formations/formation_commands.h"

#include <algorithm>
#include <array>
#include <vector>

#include "data/game_database.h"
#include "editor/forces/formations/formation_page_state.h"
#include "editor/forces/formations/formation_records.h"
#include "editor/page_grid/fields/paused_text_entry.h"
#include "rules/formations/formation_rebuild.h"

namespace vostrel {

namespace {

constexpr uint8_t kFormationLastKey = 254;
constexpr uint8_t kFormationAddedStatus = 2;

// Where a unit stands in its formation: the entry and slot.
struct RosterPlace {
  // A null formation means that the unit has no place. The pointer goes into the formation list
  // itself, so it must not be kept across an insertion or deletion.
  FormationRecord* formation = nullptr;
  size_t entry = 0;
  size_t slot = 0;
};

// Follows the unit's formationIndex to one formation and searches only that one's entries. An
// unknown unit, a missing formation or a unit absent from the slots all give the empty place.
RosterPlace findRosterPlace(int16_t unit) {
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  if (record == nullptr) return {};
  FormationRecord* formation = recordAt(gameDatabase().formations, record->formationIndex);
  if (formation == nullptr) return {};
  for (size_t entry = 0; entry < formation->entrySlots.size(); ++entry) {
    const auto& slots = formation->entrySlots[entry];
    const auto found = std::find(slots.begin(), slots.end(), unit);
    if (found != slots.end()) return {formation, entry, static_cast<size_t>(found - slots.begin())};
  }
  return {};
}

void setRosterSlotNumber(int16_t unit, size_t slot) {
  // Slots count from 0 and positions from 1, so slot 2 is written as 3.
  if (UnitRecord* record = recordAt(gameDatabase().units, unit)) record->groupPosition = static_cast<uint8_t>(slot + 1);
}

// Combat before support before artillery; better supplied and stronger first.
// Supply units and headquarters rank by their supply class and steps alone.
int formationStrengthKey(const UnitRecord& unit) {
  // The key is a sum. A combat unit of quality 3 starts at 2000 + 200; a filled step 0 with attack
  // 4 and defence 3 adds 7, and a filled step 1 with 2 and 2 adds 100 + 4, which gives 2311.
  int key = 0;
  switch (unit.unitType) {
    case kUnitTypeCombat: key = 2000; break;
    case kUnitTypeSupport: key = 1000; break;
    // The 1 hardly affects the order but keeps the key above zero, so artillery with quality 1 and
    // no filled steps is still numbered.
    case kUnitTypeArtillery: key = 1; break;
    default: break;
  }
  // Quality 3 adds 200, quality 1 adds nothing, and every other value adds 100.
  if (unit.troopQuality == 3) {
    key += 200;
  } else if (unit.troopQuality != 1) {
    key += 100;
  }
  for (size_t step = 0; step < kUnitStepCount; ++step) {
    if (unit.stepStates[step] == 0) continue;
    key += 100 * static_cast<int>(step) + unit.stepAttack[step] + unit.stepDefence[step];
  }
  return key;
}

// Numbers the units of one entry by falling key. Only groupPosition is written; the slots keep
// their order here, and the caller rebuilds the links once all entries are done.
void renumberEntry(const std::array<int16_t, kEntrySlotCount>& slots) {
  struct Ranked {
    int key;
    size_t slot;
    UnitRecord* unit;
  };
  std::vector<Ranked> ranked;
  for (size_t slot = 0; slot < slots.size(); ++slot) {
    UnitRecord* unit = recordAt(gameDatabase().units, slots[slot]);
    if (unit == nullptr) continue;
    const int key = formationStrengthKey(*unit);
    // A unit with key 0 is left out and keeps the position it has, which the caller has just set
    // to 0.
    if (key != 0) ranked.push_back({key, slot, unit});
  }
  // The sort is stable, so units of equal strength keep their slot order: keys 1100, 2300, 1100
  // become positions 2, 1, 3.
  std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.key > b.key; });
  for (size_t place = 0; place < ranked.size(); ++place)
    ranked[place].unit->groupPosition = static_cast<uint8_t>(place + 1);
}

void reloadCurrentFormation() {
  loadFormation(formationPageState().current, false);
  drawFormationDataList(-1);
}

}  // namespace

uint8_t lowestFreeFormationKey() {
  const std::vector<FormationRecord>& formations = gameDatabase().formations;
  // With keys 1, 2 and 4 in use the answer is 3. Key 0 is not tried, since in a unit it means no
  // formation.
  for (int key = 1; key <= kFormationLastKey; ++key) {
    const bool used = std::any_of(formations.begin(), formations.end(),
                                  [key](const FormationRecord& formation) { return formation.formationKey == key; });
    if (!used) return static_cast<uint8_t>(key);
  }
  return 0;
}

void insertFormation() {
  FormationPageState& state = formationPageState();
  std::vector<FormationRecord>& formations = gameDatabase().formations;
  FormationRecord made;
  made.uniqueId = nextFreeFormationId(formations, gameGlobals().formationVariants);
  made.formationKey = lowestFreeFormationKey();
  // With no current formation the new record stays at the end, where it moves no other index and
  // needs no relinking. Otherwise it goes right after the current one: with 4 current it becomes
  // 5.
  int16_t at = static_cast<int16_t>(formations.size());
  formations.push_back(made);
  if (state.current != -1) {
    formations.pop_back();
    at = static_cast<int16_t>(state.current + 1);
    formations.insert(formations.begin() + at, made);
    // The later formations moved down a place: their units and subordinates follow them.
    rebuildFormationLinks(true);
  }
  loadFormation(at, false);
  drawFormationDataList(-1);
}

void copyFormation() {
  FormationPageState& state = formationPageState();
  // Taken by value from the edit copy, so later edits do not reach the clipboard.
  state.clipboard = state.edit;
  state.copied = true;
}

void pasteFormation() {
  FormationPageState& state = formationPageState();
  FormationRecord* formation = recordAt(gameDatabase().formations, state.current);
  if (!state.copied || formation == nullptr) return;
  // Typing is paused while the fields are loaded again, and resumed on the pasted values.
  ControlRecord* typing = pauseTextEntry();
  // The formation keeps what ties its units and areas to it.
  FormationRecord pasted = state.clipboard;
  pasted.uniqueId = formation->uniqueId;
  pasted.formationKey = formation->formationKey;
  *formation = pasted;
  reloadCurrentFormation();
  resumeTextEntry(typing);
}

void deleteFormation() {
  FormationPageState& state = formationPageState();
  std::vector<FormationRecord>& formations = gameDatabase().formations;
  if (recordAt(formations, state.current) == nullptr) return;
  // The key must be read before the erase, because it is how the deleted formation's units are
  // found.
  const uint8_t key = formations[static_cast<size_t>(state.current)].formationKey;
  ControlRecord* typing = pauseTextEntry();
  const int16_t index = state.current;
  formations.erase(formations.begin() + index);
  for (UnitRecord& unit : gameDatabase().units) {
    // Units with key 0 belong to no formation, so a deleted formation without a key must not claim
    // them.
    if (key == 0 || unit.formationKey != key) continue;
    unit.formationKey = 0;
    unit.formationIndex = -1;
  }
  // The units above have lost their key by now, so this renews only the others, whose formations
  // may have moved down a place.
  relinkUnitsByFormationKey();
  const auto size = static_cast<int16_t>(formations.size());
  // The next formation has moved into the deleted one's index and is shown. After deleting the
  // last of 5, size is 4 and index 3 is loaded; after deleting the only one, -1 is loaded and
  // typing is not resumed.
  loadFormation(index < size ? index : static_cast<int16_t>(size - 1), false);
  drawFormationDataList(-1);
  if (state.current != -1) resumeTextEntry(typing);
}

void relinkUnitsByFormationKey() {
  const std::vector<FormationRecord>& formations = gameDatabase().formations;
  const std::vector<FormationRecord>& variants = gameGlobals().formationVariants.variantFormations;
  for (UnitRecord& unit : gameDatabase().units) {
    if (unit.formationKey == 0) continue;
    // This stands if neither the list nor the variants' added formations have the key.
    unit.formationIndex = -1;
    const auto listed = std::find_if(formations.begin(), formations.end(), [&](const FormationRecord& formation) {
      return formation.formationKey == unit.formationKey;
    });
    if (listed != formations.end()) {
      unit.formationIndex = static_cast<int16_t>(listed - formations.begin());
      continue;
    }
    // Only added formations are counted. With 10 in the list and variant statuses 1, 2, 2, the two
    // added ones get indexes 10 and 11.
    size_t number = formations.size();
    for (const FormationRecord& added : variants) {
      if (added.variantStatus != kFormationAddedStatus) continue;
      if (added.formationKey == unit.formationKey) {
        unit.formationIndex = static_cast<int16_t>(number);
        break;
      }
      ++number;
    }
  }
}

bool canMoveSelectedRosterUnit(bool later) {
  const RosterPlace place = findRosterPlace(formationPageState().selectedUnit);
  if (place.formation == nullptr) return false;
  if (!later) return place.slot > 0;
  // A unit moves later only onto another unit: -1 marks an empty slot, and the last slot has no
  // neighbour after it.
  return place.slot + 1 < kEntrySlotCount && place.formation->entrySlots[place.entry][place.slot + 1] != -1;
}

void moveSelectedRosterUnit(bool later) {
  if (!canMoveSelectedRosterUnit(later)) return;
  const RosterPlace place = findRosterPlace(formationPageState().selectedUnit);
  auto& slots = place.formation->entrySlots[place.entry];
  // The lower slot of the pair: from slot 2, later swaps 2 with 3 and earlier swaps 1 with 2. The
  // check above ensures that slot - 1 does not go below 0.
  const size_t first = later ? place.slot : place.slot - 1;
  std::swap(slots[first], slots[first + 1]);
  // Both units get new numbers, so that groupPosition still agrees with the slots.
  setRosterSlotNumber(slots[first], first);
  setRosterSlotNumber(slots[first + 1], first + 1);
  reloadCurrentFormation();
}

void renumberFormationsByStrength() {
  // Clearing every unit first leaves no old number on those that renumbering skips.
  for (UnitRecord& unit : gameDatabase().units) unit.groupPosition = 0;
  for (const FormationRecord& formation : gameDatabase().formations) {
    for (const auto& slots : formation.entrySlots) renumberEntry(slots);
  }
  rebuildFormationLinks(true);
  reloadCurrentFormation();
}

}  // namespace vostrel
