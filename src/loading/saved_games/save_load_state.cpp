/*
 * Keeps one shared state, built on first use, for all callers.
 */
#include "loading/saved_games/save_load_state.h"

namespace vostrel {

SaveLoadState& saveLoadState() {
  static SaveLoadState state;
  return state;
}

}  // namespace vostrel
