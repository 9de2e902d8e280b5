/*
 * Checks the formation slots for a unit still in play and, where none is found, eliminates the
 * headquarters; slots and `hqUnit` must be linked beforehand.
 */
#include "rules/formations/headquarters/empty_formation_hqs.h"

#include "data/game_database.h"
#include "rules/units/steps/unit_elimination.h"

namespace vostrel {

namespace {

bool hasUnitInPlay(const FormationRecord& formation) {
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (const auto& slots : formation.entrySlots) {
    for (const int16_t slot : slots) {
      const UnitRecord* unit = recordAt(units, slot);
      if (unit != nullptr && unit->withdrawn == 0) return true;
    }
  }
  return false;
}

}  // namespace

void withdrawHqsOfEmptyFormations(int side) {
  std::vector<FormationRecord>& formations = gameDatabase().formations;
  for (size_t index = 0; index < formations.size(); ++index) {
    const FormationRecord& formation = formations[index];
    if (formation.side != side) continue;
    const UnitRecord* hq = recordAt(gameDatabase().units, formation.hqUnit);
    // The headquarters is held in `hqUnit` and not in a slot, so it doesn't count as its
    // formation's last unit. One already withdrawn is passed over.
    if (hq == nullptr || hq->withdrawn != 0 || hasUnitInPlay(formation)) continue;
    eliminateUnit(formation.hqUnit, true, false);
  }
}

}  // namespace vostrel
