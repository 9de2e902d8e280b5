/*
 * Holds the one shared MainScreenState, created at its first use.
 */
#include "game/screen/main_screen_state.h"

namespace vostrel {

MainScreenState& mainScreenState() {
  static MainScreenState state;
  return state;
}

void resetMainScreenState() { mainScreenState() = MainScreenState{}; }

}  // namespace vostrel
