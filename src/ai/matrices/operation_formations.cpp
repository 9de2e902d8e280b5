#include "ai/matrices/operation_formations.h"

#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/matrices/attack_matrix.h"
#include "data/game_database.h"

namespace vostrel {

namespace {

enum class FormationChain { kSuperiors, kSubordinates };

// Whether `other` is the next link of the chain from `formation`.
bool isNextChainLink(const FormationRecord& formation, const FormationRecord& other, FormationChain chain) {
  if (chain == FormationChain::kSuperiors) return other.commandPatch == formation.superiorPatch;
  return other.commandPatch != 0 && other.superiorPatch == formation.commandPatch;
}

// A formation in use whose headquarters belongs to the side.
bool takesPartInChain(const FormationRecord& formation, int side) {
  if (formation.commandPatch == 0) return false;
  const UnitRecord* headquarters = recordAt(gameDatabase().units, formation.hqUnit);
  return headquarters != nullptr && headquarters->side == side;
}

// Marks the chain outwards from the matrix's formation, pass after pass until
// a pass finds nothing new, and answers the mark of the unit's formation. The
// marks are work state of this one question, so they live here.
int16_t isUnitInFormationChain(int unitIndex, FormationChain chain) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr) return 0;
  const std::vector<FormationRecord>& formations = gameDatabase().formations;
  const size_t count = formations.size();
  std::vector<uint8_t> marked(count, 0);
  std::vector<uint8_t> visited(count, 0);
  const int matrixFormation = attackMatrixState().matrixFormation;
  bool changed = true;
  while (changed) {
    changed = false;
    for (size_t index = 0; index < count; ++index) {
      const FormationRecord& formation = formations[index];
      if (visited[index] != 0 || !takesPartInChain(formation, unit->side)) continue;
      if (static_cast<int>(index) == matrixFormation && marked[index] == 0) {
        marked[index] = 1;
        changed = true;
      }
      if (marked[index] == 0) continue;
      visited[index] = 1;
      changed = true;
      for (size_t other = 0; other < count; ++other) {
        const FormationRecord& link = formations[other];
        if (marked[other] != 0 || link.side != formation.side) continue;
        if (isNextChainLink(formation, link, chain)) marked[other] = 1;
      }
    }
  }
  if (unit->formationIndex < 0 || static_cast<size_t>(unit->formationIndex) >= count) return 0;
  return marked[static_cast<size_t>(unit->formationIndex)];
}

}  // namespace

int16_t isUnitInSuperiorChain(int unit) { return isUnitInFormationChain(unit, FormationChain::kSuperiors); }

int16_t isUnitInSubordinateChain(int unit) { return isUnitInFormationChain(unit, FormationChain::kSubordinates); }

int16_t isUnitInOperationFormation(int unitIndex, int supportRule) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr || unit->unitType != kUnitTypeCombat || aiUnitMarks(unitIndex).cardCommitted != 0) return 0;
  if (unit->formationIndex == attackMatrixState().matrixFormation) return 1;
  switch (supportRule) {
    case kSupportAllSuperior: return isUnitInSuperiorChain(unitIndex);
    case kSupportAllSubordinate: return isUnitInSubordinateChain(unitIndex);
    case kSupportSuperiorAndSubordinate:
      return isUnitInSuperiorChain(unitIndex) != 0 || isUnitInSubordinateChain(unitIndex) != 0 ? 1 : 0;
    case kSupportEveryone: return 1;
    default: return 0;
  }
}

}  // namespace vostrel
