#include "screens/turn_status/turn_row_texts.h"

#include <cstdlib>

#include "data/game_database.h"

namespace vostrel {

namespace {

int32_t turnTableWord(const TurnWords& table, int32_t turn) {
  if (turn < 0 || turn >= static_cast<int32_t>(table.size())) return 0;
  return table[static_cast<size_t>(turn)];
}

int32_t turnPointsMargin(int32_t turn) {
  const GameState& game = gameState();
  return turnTableWord(game.alliedScoreByTurn, turn) - turnTableWord(game.axisScoreByTurn, turn);
}

TurnLead leadOf(int32_t margin) {
  if (margin > 0) return TurnLead::kAllies;
  if (margin < 0) return TurnLead::kAxis;
  return TurnLead::kEven;
}

std::string eliminatedText(int32_t count) { return count == 0 ? "-" : "[ " + std::to_string(count) + " ]"; }

}  // namespace

TurnRowTexts turnRowTexts(int16_t turn) {
  const GameState& game = gameState();
  TurnRowTexts texts;
  texts.alliedPoints = std::to_string(turnTableWord(game.alliedScoreByTurn, turn));
  texts.axisPoints = std::to_string(turnTableWord(game.axisScoreByTurn, turn));
  const int32_t margin = turnPointsMargin(turn);
  texts.differenceLead = leadOf(margin);
  texts.difference = margin == 0 ? "-" : std::to_string(std::abs(margin));
  // The change is coloured by the side it moved towards.
  const int32_t change = margin - turnPointsMargin(turn - 1);
  texts.changeLead = leadOf(change);
  texts.change = change == 0 ? "( - )" : "( +" + std::to_string(std::abs(change)) + " )";
  texts.axisUnitsEliminated = eliminatedText(turnTableWord(game.axisUnitsLostByTurn, turn));
  texts.alliedUnitsEliminated = eliminatedText(turnTableWord(game.alliedUnitsLostByTurn, turn));
  return texts;
}

}  // namespace vostrel
