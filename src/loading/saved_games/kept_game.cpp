/*
 * Copies the globals, the saved window bounds and the in-play flag when constructed; putBack
 * restores all three together.
 */
#include "loading/saved_games/kept_game.h"

#include "rules/map/game_in_play.h"

namespace vostrel {

KeptGame::KeptGame() : globals_(gameGlobals()), windowBounds_(savedWindowBounds()), inPlay_(isGameInPlay()) {}

void KeptGame::putBack() const {
  gameGlobals() = globals_;
  savedWindowBounds() = windowBounds_;
  setGameInPlay(inPlay_);
}

}  // namespace vostrel
