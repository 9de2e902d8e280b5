/*
 * Linear searches that turn a stored unique id into a list index, and an area of operations into a
 * side or a record index. The side is reached in steps: area to formation, formation to
 * headquarters unit, unit to side.
 */
#include "data/formation_lookup.h"

#include "data/game_database.h"

namespace vostrel {

bool findFormationByKey(uint16_t id, int16_t& formation, int16_t& hq) {
  const std::vector<FormationRecord>& formations = gameDatabase().formations;
  for (size_t i = 0; i < formations.size(); ++i) {
    // With duplicate ids the lowest index wins.
    if (formations[i].uniqueId == id) {
      formation = static_cast<int16_t>(i);
      hq = formations[i].hqUnit;
      return true;
    }
  }
  formation = -1;
  hq = -1;
  return false;
}

std::optional<uint8_t> formationAreaSide(const FormationAreaRecord& area) {
  int16_t formation = -1;
  int16_t hq = -1;
  if (!findFormationByKey(area.formationId, formation, hq)) return std::nullopt;
  // An hq of -1 gives nullptr here, which ends the search without a side.
  const UnitRecord* hqUnit = recordAt(gameDatabase().units, hq);
  if (hqUnit == nullptr || hqUnit->side >= kSideSlots) return std::nullopt;
  return hqUnit->side;
}

int16_t findFormationArea(int formationIndex, int slot, int option, bool allowDefault) {
  const std::vector<FormationAreaRecord>& areas = gameGlobals().formationAreas;
  const FormationRecord* formation = recordAt(gameDatabase().formations, formationIndex);
  if (areas.empty() || formation == nullptr) return -1;
  int16_t fallback = -1;
  for (size_t i = 0; i < areas.size(); ++i) {
    const FormationAreaRecord& area = areas[i];
    if (area.formationId != formation->uniqueId || area.areaSlot != slot) continue;
    if (area.forceOption == option) return static_cast<int16_t>(i);
    // The scan goes on because an exact match may follow: for option 2, records with options 0
    // then 2 give the second.
    if (area.forceOption == 0) fallback = static_cast<int16_t>(i);
  }
  return allowDefault ? fallback : -1;
}

}  // namespace vostrel
