/*
 * Answers which headquarters a unit's formation has and spreads a mark through the chain of
 * command. Formations are joined by patch numbers within a country: a `superiorPatch` names the
 * `commandPatch` of the formation above. The marking repeats passes over the table until one adds
 * nothing, with `spottingFlag` as both the result and the record of what has been reached.
 */
#include "rules/formations/formation_links.h"

#include "data/game_database.h"

namespace vostrel {

namespace {

bool isChainCandidate(const FormationRecord& formation, int country) {
  if (formation.commandPatch == 0) return false;
  const UnitRecord* hq = recordAt(gameDatabase().units, formation.hqUnit);
  return hq != nullptr && hq->country == country;
}

// Marks the unmarked formations of `country` whose `patchOf` equals `patch`.
template <typename PatchOf>
bool markFormationsWithPatch(int country, uint8_t patch, PatchOf patchOf) {
  bool marked = false;
  for (FormationRecord& other : gameDatabase().formations) {
    // Skipping marked formations makes the result true just for new marks, which is what lets the
    // caller's loop end even if patches form a ring.
    if (other.spottingFlag != 0 || other.country != country || other.commandPatch == 0) continue;
    if (patchOf(other) != patch) continue;
    other.spottingFlag = 1;
    marked = true;
  }
  return marked;
}

}  // namespace

int formationHqOfUnit(int unit, int16_t& hq) {
  hq = -1;
  GameDatabase& database = gameDatabase();
  const UnitRecord* record = recordAt(database.units, unit);
  const FormationRecord* formation = record != nullptr ? recordAt(database.formations, record->formationIndex) : nullptr;
  if (formation == nullptr || recordAt(database.units, formation->hqUnit) == nullptr) return 0;
  hq = formation->hqUnit;
  return 1;
}

void markFormationChainForCountry(int unit, bool onlyDirect) {
  GameDatabase& database = gameDatabase();
  for (FormationRecord& formation : database.formations) formation.spottingFlag = 0;
  const UnitRecord* record = recordAt(database.units, unit);
  if (record == nullptr) return;
  bool markedAny = true;
  while (markedAny) {
    markedAny = false;
    for (FormationRecord& formation : database.formations) {
      // A marked formation whose headquarters is missing or of another country keeps its mark but
      // passes none on.
      if (!isChainCandidate(formation, record->country)) continue;
      if (formation.spottingFlag == 0) {
        if (formation.formationKey != record->formationKey) continue;
        formation.spottingFlag = 1;
        markedAny = true;
        if (!onlyDirect && formation.superiorPatch != 0) {
          markedAny |= markFormationsWithPatch(formation.country, formation.superiorPatch,
                                               [](const FormationRecord& other) { return other.commandPatch; });
        }
      } else {
        // For a unit in A, with B below A and C below B, the first pass marks A; later visits to A
        // and B then mark B and C.
        markedAny |= markFormationsWithPatch(formation.country, formation.commandPatch,
                                             [](const FormationRecord& other) { return other.superiorPatch; });
      }
    }
  }
}

}  // namespace vostrel
