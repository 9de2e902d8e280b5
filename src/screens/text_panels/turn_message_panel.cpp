/*
 * Picks the message by the side to move and the turn, then leaves the drawing to drawTextPanel; a
 * negative index draws nothing.
 */
#include "screens/text_panels/turn_message_panel.h"

#include "data/game_database.h"
#include "data/records/turn_messages.h"
#include "screens/text_panels/text_panel.h"

namespace vostrel {

void showTurnMessagePanel(int32_t x, int32_t y) {
  const GameState& state = gameState();
  const int16_t message = findTurnMessage(gameDatabase().gameStrings, state.sideToMove, state.turn);
  if (message >= 0) drawTextPanel(x, y, kTurnMessagePanel, message);
}

}  // namespace vostrel
