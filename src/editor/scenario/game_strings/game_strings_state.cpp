/*
 * Keeps the page's single state, made on first use and reset in place.
 */
#include "editor/scenario/game_strings/game_strings_state.h"

namespace vostrel {

GameStringsPageState& gameStringsPageState() {
  static GameStringsPageState state;
  return state;
}

void resetGameStringsPage() { gameStringsPageState() = GameStringsPageState{}; }

}  // namespace vostrel
