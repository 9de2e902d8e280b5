/*
 * Chooses the start button's caption: with 10 as the last turn, turn 10 gives "Start Turn #10" and
 * turn 11 "Observe Results".
 */
#include "screens/turn_start/start_turn_caption.h"

#include <cstdio>

#include "data/game_database.h"

namespace vostrel {

void writeStartTurnCaption(std::span<char> caption) {
  if (caption.empty()) return;
  const GameState& game = gameState();
  if (game.turn > game.lastTurn) {
    std::snprintf(caption.data(), caption.size(), "Observe Results");
  } else {
    std::snprintf(caption.data(), caption.size(), "Start Turn #%d", game.turn);
  }
}

}  // namespace vostrel
