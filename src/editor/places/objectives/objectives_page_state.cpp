/*
 * Keeps the page's one state object, built on first use and reset by assignment.
 */
#include "editor/places/objectives/objectives_page_state.h"

namespace vostrel {

ObjectivesPageState& objectivesPageState() {
  static ObjectivesPageState state;
  return state;
}

void resetObjectivesPageState() { objectivesPageState() = ObjectivesPageState{}; }

}  // namespace vostrel
