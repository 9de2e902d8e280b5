/*
 * Holds the page's single state, created on first use and shared by reference.
 */
#include "editor/forces/units/units_page_state.h"

namespace vostrel {

UnitsPageState& unitsPageState() {
  static UnitsPageState state;
  return state;
}

void resetUnitsPageState() { unitsPageState() = UnitsPageState{}; }

}  // namespace vostrel
