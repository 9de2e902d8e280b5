/*
 * Edits the scenario's shared list of formation areas: cleaning it, copying areas between variants
 * or formations, and storing painted hexes. An area is matched to its formation by key, while the
 * formation index it also carries is only written here. Formations hold positions into this list,
 * so adding or removing areas can make those links stale. Storing hexes rebuilds the links itself;
 * after the other edits that is left to the caller.
 */
#include "editor/plans/formation_areas/formation_area_edits.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "data/formation_lookup.h"
#include "data/game_database.h"
#include "rules/formations/areas/formation_area_links.h"

namespace vostrel {

namespace {

std::vector<FormationAreaRecord>& formationAreaList() { return gameGlobals().formationAreas; }

const FormationRecord* areaFormationAt(int16_t formation) { return recordAt(gameDatabase().formations, formation); }

bool isAreaOfFormation(const FormationAreaRecord& area, const FormationRecord& formation) {
  return area.formationId == formation.uniqueId;
}

bool areasHaveFormationWithKey(uint16_t key) {
  const std::vector<FormationRecord>& formations = gameDatabase().formations;
  return std::any_of(formations.begin(), formations.end(),
                     [key](const FormationRecord& formation) { return formation.uniqueId == key; });
}

// Slots 1 to 6 and variants 0 to 10 pass, so slot 0, slot 7 or variant 11 does not.
bool isPossibleFormationArea(const FormationAreaRecord& area) {
  return area.areaSlot >= 1 && area.areaSlot <= kFormationAreaSlots && area.forceOption <= kLastAreaVariant;
}

// Removes the formation's areas of the variant (every variant for kEveryAreaVariant).
void removeAreasOfFormation(const FormationRecord& formation, int16_t variant) {
  std::erase_if(formationAreaList(), [&](const FormationAreaRecord& area) {
    // The "every" value is -1, which an unsigned variant can never equal, so it needs its own
    // test.
    return isAreaOfFormation(area, formation) && (variant == kEveryAreaVariant || area.forceOption == variant);
  });
}

// Copies of the formation's areas of the variant, their hexes with them.
std::vector<FormationAreaRecord> copiesOfFormationAreas(const FormationRecord& formation, int16_t variant) {
  std::vector<FormationAreaRecord> copies;
  for (const FormationAreaRecord& area : formationAreaList()) {
    if (isAreaOfFormation(area, formation) && (variant == kEveryAreaVariant || area.forceOption == variant)) {
      copies.push_back(area);
    }
  }
  return copies;
}

// Growing the list may move its storage, so no reference to an area may be kept across this call.
void appendFormationAreas(const std::vector<FormationAreaRecord>& copies) {
  std::vector<FormationAreaRecord>& areas = formationAreaList();
  areas.insert(areas.end(), copies.begin(), copies.end());
}

// Hexes and their count are left for the caller to fill in. Objective entries start at -1, which
// stands for no objective.
FormationAreaRecord newPaintedFormationArea(int16_t formation, uint16_t key, int slot, uint8_t variant,
                                            const AreaPageValues& values) {
  FormationAreaRecord area;
  area.forceOption = variant;
  area.formationIndex = formation;
  area.areaSlot = static_cast<uint8_t>(slot);
  area.objectiveTrigger = values.objectiveType;
  area.formationId = key;
  area.suppressed = values.suppression;
  area.startTurn = values.startTurn;
  area.stopTurn = values.stopTurn;
  area.active = values.type;
  area.priority = values.priority;
  area.enemyObjectives.fill(-1);
  area.friendlyObjectives.fill(-1);
  return area;
}

// Goes by list order and closes gaps: slots 1, 3 and 4 in that order become 1, 2 and 3. Other
// variants keep their numbers.
void renumberFormationAreaSlots(const FormationRecord& formation, uint8_t variant) {
  uint8_t slot = 1;
  for (FormationAreaRecord& area : formationAreaList()) {
    if (isAreaOfFormation(area, formation) && area.forceOption == variant) area.areaSlot = slot++;
  }
}

}  // namespace

int removeInvalidFormationAreas() {
  std::vector<FormationAreaRecord>& areas = formationAreaList();
  const size_t before = areas.size();
  std::erase_if(areas, [](const FormationAreaRecord& area) { return !isPossibleFormationArea(area); });
  // The first area of a formation, variant and slot is the one the game reads.
  std::set<std::tuple<uint16_t, uint8_t, uint8_t>> seen;
  std::erase_if(areas, [&seen](const FormationAreaRecord& area) {
    // Areas whose key matches no formation are kept, even when they repeat one another.
    if (!areasHaveFormationWithKey(area.formationId)) return false;
    // The insertion fails for a combination already seen. Of two areas with key 12, variant 0 and
    // slot 3, the first stays and the second goes.
    return !seen.insert({area.formationId, area.forceOption, area.areaSlot}).second;
  });
  return static_cast<int>(before - areas.size());
}

// Looks at the hexes themselves, not the stored count. The remaining areas keep their slot
// numbers, so gaps may be left.
void removeEmptyFormationAreas() {
  std::erase_if(formationAreaList(), [](const FormationAreaRecord& area) { return area.hexes.empty(); });
}

void linkFormationAreasOfVariant(uint8_t variant) {
  std::vector<FormationRecord>& formations = gameDatabase().formations;
  for (size_t index = 0; index < formations.size(); ++index) {
    for (int slot = 1; slot <= kFormationAreaSlots; ++slot) {
      // Slots count from 1 and links from 0, so slot 1 is kept in link 0.
      formations[index].areaIndexes[static_cast<size_t>(slot - 1)] =
          findFormationArea(static_cast<int>(index), slot, variant, false);
    }
  }
}

bool formationHasAreaInVariant(int16_t formation, uint8_t variant) {
  const FormationRecord* owner = areaFormationAt(formation);
  if (owner == nullptr) return false;
  const std::vector<FormationAreaRecord>& areas = formationAreaList();
  return std::any_of(areas.begin(), areas.end(), [&](const FormationAreaRecord& area) {
    return isAreaOfFormation(area, *owner) && area.forceOption == variant && isPossibleFormationArea(area);
  });
}

// Each variant is checked by itself, and a gap in one of them is enough to fail. An unknown
// formation counts as covered.
bool formationAreasCoverTurns(int16_t formation, int turnCount) {
  const FormationRecord* owner = areaFormationAt(formation);
  if (owner == nullptr) return true;
  for (uint8_t variant = 0; variant <= kLastAreaVariant; ++variant) {
    // Entry 0 is unused so that turns index directly. The lower bound of 0 keeps a negative turn
    // count from turning into a huge size.
    std::vector<bool> covered(static_cast<size_t>(std::max(turnCount, 0)) + 1, false);
    bool anyActive = false;
    for (const FormationAreaRecord& area : formationAreaList()) {
      if (!isAreaOfFormation(area, *owner) || area.forceOption != variant || !isPossibleFormationArea(area)) continue;
      if (area.active == 0) continue;
      anyActive = true;
      // Besides being a failure of its own, this keeps the marking loop below within the vector.
      if (area.stopTurn > turnCount) return false;
      // A start of 0 means turn 1 and a stop of 0 the last turn. In a 10-turn scenario, areas 0 to
      // 4 and 6 to 0 cover 1 to 4 and 6 to 10, so turn 5 is missing and the check fails.
      const int start = area.startTurn == 0 ? 1 : area.startTurn;
      const int stop = area.stopTurn == 0 ? turnCount : area.stopTurn;
      for (int turn = start; turn <= stop; ++turn) covered[static_cast<size_t>(turn)] = true;
    }
    if (anyActive && std::find(covered.begin() + 1, covered.end(), false) != covered.end()) return false;
  }
  return true;
}

void copyHistoricAreasToVariant(int16_t formation, uint8_t variant) {
  const FormationRecord* owner = areaFormationAt(formation);
  // Variant 0 is the historic set itself, so there is nothing to copy onto it.
  if (owner == nullptr || variant == 0) return;
  std::vector<FormationAreaRecord> copies = copiesOfFormationAreas(*owner, 0);
  for (FormationAreaRecord& copy : copies) copy.forceOption = variant;
  // Has to come before the append, or the new copies would be removed along with the old areas.
  removeAreasOfFormation(*owner, variant);
  appendFormationAreas(copies);
}

void pasteFormationAreas(int16_t source, int16_t sourceVariant, int16_t target, uint8_t targetVariant) {
  const FormationRecord* from = areaFormationAt(source);
  const FormationRecord* to = areaFormationAt(target);
  if (from == nullptr || to == nullptr) return;
  const bool every = sourceVariant == kEveryAreaVariant;
  // Copied before anything is removed, because source and target may be the same formation and the
  // removal would then take the originals.
  std::vector<FormationAreaRecord> copies = copiesOfFormationAreas(*from, sourceVariant);
  for (FormationAreaRecord& copy : copies) {
    copy.formationIndex = target;
    // The key decides ownership; without this the copies would still belong to the source. When
    // all variants are pasted, each copy keeps its own.
    copy.formationId = to->uniqueId;
    if (!every) copy.forceOption = targetVariant;
  }
  removeAreasOfFormation(*to, every ? kEveryAreaVariant : targetVariant);
  appendFormationAreas(copies);
}

void storeFormationAreaHexes(int16_t formation, int slot, uint8_t variant, const std::vector<AreaHex>& hexes,
                             const AreaPageValues& values) {
  const FormationRecord* owner = areaFormationAt(formation);
  if (owner == nullptr) return;
  int16_t found = findFormationArea(formation, slot, variant, false);
  if (found == -1) {
    formationAreaList().push_back(newPaintedFormationArea(formation, owner->uniqueId, slot, variant, values));
    // Looked up again because the position of the new area is needed below.
    found = findFormationArea(formation, slot, variant, false);
    if (found == -1) return;
  }
  FormationAreaRecord& area = formationAreaList()[static_cast<size_t>(found)];
  // The count has to fit 16 bits, so of 40000 hexes the first 32767 are stored.
  const size_t kept = std::min(hexes.size(), kAreaHexLimit);
  area.hexCount = static_cast<int16_t>(kept);
  if (kept != 0) {
    area.hexes.assign(hexes.begin(), hexes.begin() + static_cast<std::ptrdiff_t>(kept));
  } else {
    // With no hexes the area goes, even one just added above. The reference taken earlier is no
    // longer valid after this.
    formationAreaList().erase(formationAreaList().begin() + found);
    renumberFormationAreaSlots(*owner, variant);
  }
  // Adding or erasing an area shifts positions in the list, so the formations' links are rebuilt.
  linkFormationAreas();
}

}  // namespace vostrel
