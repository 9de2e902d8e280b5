/*
 * Caches one findFormationArea result per formation and slot, so that later code can index the
 * area records directly; the sides and force options must be settled first, because the lookup
 * depends on them.
 */
#include "rules/formations/areas/formation_area_links.h"

#include <string>

#include "data/formation_lookup.h"
#include "data/game_database.h"
#include "rules/formations/areas/formation_area_marks.h"

namespace vostrel {

void linkFormationAreas() {
  std::vector<FormationRecord>& formations = gameDatabase().formations;
  const GameState& state = gameState();
  sharedTextBuffer() = std::to_string(formations.size()) + " - " + std::to_string(state.axisForceOption) + " - " +
                       std::to_string(state.alliedForceOption);
  for (size_t index = 0; index < formations.size(); ++index) {
    FormationRecord& formation = formations[index];
    const int option = sideForceOption(formation.side);
    for (int slot = 0; slot < kFormationAreaSlotCount; ++slot) {
      // The lookup counts slots from 1 and the array from 0.
      formation.areaIndexes[static_cast<size_t>(slot)] = findFormationArea(static_cast<int>(index), slot + 1, option, true);
    }
  }
}

}  // namespace vostrel
