/*
 * Keeps the page's single state object; a reset assigns into it, so its address stays the same.
 */
#include "editor/forces/formations/formation_page_state.h"

namespace vostrel {

FormationPageState& formationPageState() {
  static FormationPageState state;
  return state;
}

void resetFormationPageState() { formationPageState() = FormationPageState{}; }

}  // namespace vostrel
