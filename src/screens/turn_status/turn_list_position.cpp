/*
 * Moves a window of twelve rows over the game's turns, changing the first listed turn, the
 * selected turn and its row together so that they keep agreeing.
 */
#include "screens/turn_status/turn_list_position.h"

namespace vostrel {

void placeTurnListAtTurn(TurnListPosition& list, int16_t turn) {
  // Turn 15 gives 15 - 11 = 4, so turn 15 lands on row 11; turn 12 still gives 1.
  list.firstListedTurn = turn > kTurnListRows ? static_cast<int16_t>(turn - (kTurnListRows - 1)) : int16_t{1};
  list.selectedTurn = turn;
  list.selectedRow = static_cast<int16_t>(turn - list.firstListedTurn);
}

bool keepsTurnList(const TurnListPosition& list, bool keepWanted, int16_t lastTurn) {
  return keepWanted && list.firstListedTurn >= 1 && list.selectedTurn <= lastTurn;
}

bool stepSelectedTurn(TurnListPosition& list, int16_t step, int16_t lastTurn) {
  const int32_t turn = list.selectedTurn + step;
  if (turn < 1 || turn > lastTurn) return false;
  list.selectedTurn = static_cast<int16_t>(turn);
  const int32_t row = list.selectedRow + step;
  if (row >= 0 && row < kTurnListRows) {
    list.selectedRow = static_cast<int16_t>(row);
  } else {
    // With turns 4-15 listed and 15 selected, a step of +1 lists 5-16 and the row stays 11.
    list.firstListedTurn = static_cast<int16_t>(list.firstListedTurn + step);
  }
  return true;
}

bool selectTurnRow(TurnListPosition& list, int32_t row, int16_t lastTurn) {
  if (row < 0 || row >= kTurnListRows || row == list.selectedRow) return false;
  if (list.firstListedTurn + row > lastTurn) return false;
  list.selectedRow = static_cast<int16_t>(row);
  list.selectedTurn = static_cast<int16_t>(list.firstListedTurn + row);
  return true;
}

}  // namespace vostrel
