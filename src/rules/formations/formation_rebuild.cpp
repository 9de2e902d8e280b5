/*
 * Derives the links between formations and units from the stored keys and positions. Units first
 * get their formation index, then formations are emptied and filled in two rounds: fixed
 * positions, and after that the first empty slot for units the first round left over.
 * `groupPosition` carries the state between the rounds, where 0 means no fixed position.
 * Compacting comes after both, so that fixed positions are honoured before slots move, and
 * headquarters support comes last because it needs `hqUnit`.
 */
#include "rules/formations/formation_rebuild.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/formations/areas/formation_area_marks.h"
#include "rules/formations/formation_links.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/units/orders/unit_evolution.h"

namespace vostrel {

namespace {

using EntrySlots = std::array<int16_t, kEntrySlotCount>;

constexpr uint8_t kNoGroupPosition = 0;
constexpr uint8_t kTakenOutOfFormation = 12;
constexpr int kResupplyPercentStep = 25;

// Whether the unit takes part in the first, positional placement.
bool passesLinkFilter(const UnitRecord& unit, bool editorView) {
  const uint8_t kind = unit.evolveKind;
  // The editor leaves out these kinds whatever their link; in play, below, a waiting kind joins
  // once `linkActive` is set.
  if (editorView) return kind != kEvolveMember && kind != kMergeTarget && kind != kPartialMember;
  const bool waitsForLink = kind == kEvolveStart || kind == kEvolveMember || kind == kMergeTarget ||
                            kind == kPartialStart || kind == kPartialMember;
  return !waitsForLink || unit.linkActive != 0;
}

// Whether the unit takes part in the placement into the first empty slot.
bool passesPlacementFilter(const UnitRecord& unit, bool editorView) {
  const uint8_t kind = unit.evolveKind;
  if (editorView) return kind != kEvolveMember && kind != kPartialMember;
  // Here `linkActive` plays no part. A unit of kind kEvolveStart can thus take a fixed slot in
  // play but isn't given an empty one.
  return kind == 0 || kind == kMergeStart || kind == kMergeTarget;
}

// The slots of the unit's sub-formation; nullptr for a sub-formation byte past the entries.
EntrySlots* subFormationSlots(FormationRecord& formation, const UnitRecord& unit) {
  if (unit.subFormation >= kFormationEntryCount) return nullptr;
  return &formation.entrySlots[unit.subFormation];
}

void resetFormation(FormationRecord& formation) {
  formation.hqUnit = -1;
  formation.superiorIndex = -1;
  const std::vector<FormationRecord>& formations = gameDatabase().formations;
  for (size_t index = 0; index < formations.size(); ++index) {
    const FormationRecord& other = formations[index];
    // The first formation that matches becomes the superior; without one the index stays -1.
    if (other.commandPatch != formation.superiorPatch || other.country != formation.country) continue;
    formation.superiorIndex = static_cast<int16_t>(index);
    break;
  }
  // -1 is the empty value that both placement rounds and the compaction test for.
  for (EntrySlots& slots : formation.entrySlots) slots.fill(-1);
}

// Headquarters and units with a free fixed slot; true when a unit is left to place.
bool placeByPosition(bool editorView) {
  GameDatabase& database = gameDatabase();
  bool leftToPlace = false;
  for (size_t index = 0; index < database.units.size(); ++index) {
    UnitRecord& unit = database.units[index];
    FormationRecord* formation = recordAt(database.formations, unit.formationIndex);
    if (formation == nullptr) continue;
    // Positions above 12 are treated as having none, while 12 itself keeps the unit out of every
    // slot.
    if (unit.groupPosition > kTakenOutOfFormation) unit.groupPosition = kNoGroupPosition;
    if (unit.groupPosition == kTakenOutOfFormation || !passesLinkFilter(unit, editorView)) continue;
    if (unit.unitType == kUnitTypeHeadquarters) {
      // If several headquarters share a formation, the last in unit order is kept, and the side
      // follows its country.
      formation->hqUnit = static_cast<int16_t>(index);
      formation->side = countrySide(unit.country);
      continue;
    }
    EntrySlots* slots = subFormationSlots(*formation, unit);
    const int slot = unit.groupPosition - 1;
    // Position 3 asks for slot index 2, and position 0 gives -1, which fails the test. If two
    // units claim the same slot, the earlier index keeps it and the other loses its position and
    // waits for the second round.
    if (slots != nullptr && slot >= 0 && (*slots)[static_cast<size_t>(slot)] == -1) {
      (*slots)[static_cast<size_t>(slot)] = static_cast<int16_t>(index);
      continue;
    }
    unit.groupPosition = kNoGroupPosition;
    leftToPlace = true;
  }
  return leftToPlace;
}

void placeInFirstEmptySlots(bool editorView) {
  GameDatabase& database = gameDatabase();
  for (size_t index = 0; index < database.units.size(); ++index) {
    const UnitRecord& unit = database.units[index];
    FormationRecord* formation = recordAt(database.formations, unit.formationIndex);
    // A position other than 0 means the unit is seated, taken out or held back by the first
    // filter.
    if (formation == nullptr || unit.groupPosition != kNoGroupPosition || unit.unitType == kUnitTypeHeadquarters ||
        !passesPlacementFilter(unit, editorView)) {
      continue;
    }
    EntrySlots* slots = subFormationSlots(*formation, unit);
    if (slots == nullptr) continue;
    const auto empty = std::find(slots->begin(), slots->end(), -1);
    if (empty != slots->end()) *empty = static_cast<int16_t>(index);  // a full sub-formation leaves it out
  }
}

// Moves the used slots of a sub-formation together from slot 0; a unit that
// changes slot loses its fixed position.
void compactSlots(EntrySlots& slots) {
  // Slots {7, -1, 9} become {7, 9, -1}: unit 9 moves from index 2 to 1 and its position is reset
  // to 0, while unit 7 keeps its own.
  size_t next = 0;
  for (size_t slot = 0; slot < slots.size(); ++slot) {
    const int16_t unit = slots[slot];
    if (unit == -1) continue;
    if (slot != next) {
      slots[next] = unit;
      slots[slot] = -1;
      if (UnitRecord* record = recordAt(gameDatabase().units, unit)) record->groupPosition = kNoGroupPosition;
    }
    ++next;
  }
}

}  // namespace

void linkUnitsToFormations() {
  const std::vector<FormationRecord>& formations = gameDatabase().formations;
  for (UnitRecord& unit : gameDatabase().units) {
    unit.formationIndex = -1;
    if (unit.formationKey == 0) continue;
    const auto match = std::find_if(formations.begin(), formations.end(), [&](const FormationRecord& formation) {
      return formation.formationKey == unit.formationKey;
    });
    if (match != formations.end()) unit.formationIndex = static_cast<int16_t>(match - formations.begin());
  }
}

void computeUnitHqSupport() {
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    UnitRecord& unit = units[index];
    unit.hqExtraOps = 0;
    int16_t hq = -1;
    if (unit.unitType == kUnitTypeHeadquarters || formationHqOfUnit(static_cast<int>(index), hq) == 0) continue;
    // With 3 steps the share is 75 %, so 10 `unitOps` give 7 extra points after rounding down.
    const int percent = units[static_cast<size_t>(hq)].opsResupplyPercent * kResupplyPercentStep;
    // A large resupply share can give more points than the byte holds.
    unit.hqExtraOps = static_cast<uint8_t>(std::min(unit.unitOps * percent / 100, 255));
  }
}

void rebuildFormationLinks(bool editorView) {
  clearAreaMarks(true);
  linkUnitsToFormations();
  for (FormationRecord& formation : gameDatabase().formations) resetFormation(formation);
  if (placeByPosition(editorView)) placeInFirstEmptySlots(editorView);
  for (FormationRecord& formation : gameDatabase().formations) {
    for (EntrySlots& slots : formation.entrySlots) compactSlots(slots);
  }
  computeUnitHqSupport();
}

}  // namespace vostrel
