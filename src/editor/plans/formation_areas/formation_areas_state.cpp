/*
 * Holds the page's single state object, created on first use and shared throughout.
 */
#include "editor/plans/formation_areas/formation_areas_state.h"

namespace vostrel {

FormationAreasState& formationAreasState() {
  static FormationAreasState state;
  return state;
}

void resetFormationAreasState() { formationAreasState() = FormationAreasState{}; }

}  // namespace vostrel
