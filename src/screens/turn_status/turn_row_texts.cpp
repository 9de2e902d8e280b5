/*
 * Turns the per-turn score and loss tables into the texts and colour sides of one list row. The
 * margin is Allied minus Axis points and its sign picks the side, while the printed numbers carry
 * just the size.
 */
#include "screens/turn_status/turn_row_texts.h"

#include <cstdlib>

#include "data/game_database.h"

namespace vostrel {

namespace {

int32_t turnRowTableWord(const TurnWords& table, int32_t turn) {
  // Answers 0 instead of reading outside the table, so a turn without an entry counts as an even
  // score.
  if (turn < 0 || turn >= static_cast<int32_t>(table.size())) return 0;
  return table[static_cast<size_t>(turn)];
}

int32_t turnRowPointsMargin(int32_t turn) {
  const GameState& game = gameState();
  return turnRowTableWord(game.alliedScoreByTurn, turn) - turnRowTableWord(game.axisScoreByTurn, turn);
}

TurnLead turnRowLeadOf(int32_t margin) {
  if (margin > 0) return TurnLead::kAllies;
  if (margin < 0) return TurnLead::kAxis;
  return TurnLead::kEven;
}

std::string turnRowEliminatedText(int32_t count) { return count == 0 ? "-" : "[ " + std::to_string(count) + " ]"; }

}  // namespace

TurnRowTexts turnRowTexts(int16_t turn) {
  const GameState& game = gameState();
  TurnRowTexts texts;
  texts.alliedPoints = std::to_string(turnRowTableWord(game.alliedScoreByTurn, turn));
  texts.axisPoints = std::to_string(turnRowTableWord(game.axisScoreByTurn, turn));
  const int32_t margin = turnRowPointsMargin(turn);
  texts.differenceLead = turnRowLeadOf(margin);
  texts.difference = margin == 0 ? "-" : std::to_string(std::abs(margin));
  // The change is coloured by the side it moved towards.
  const int32_t change = margin - turnRowPointsMargin(turn - 1);
  // A margin going from -8 to -5 changes by +3: the text is "( +3 )" in the Allied colour though
  // the Axis still leads.
  texts.changeLead = turnRowLeadOf(change);
  texts.change = change == 0 ? "( - )" : "( +" + std::to_string(std::abs(change)) + " )";
  texts.axisUnitsEliminated = turnRowEliminatedText(turnRowTableWord(game.axisUnitsLostByTurn, turn));
  texts.alliedUnitsEliminated = turnRowEliminatedText(turnRowTableWord(game.alliedUnitsLostByTurn, turn));
  return texts;
}

}  // namespace vostrel
