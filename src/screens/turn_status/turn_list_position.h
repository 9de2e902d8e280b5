#pragma once

#include <cstdint>

namespace vostrel {

// Which twelve turns the turn status list shows and which of them is
// selected. The selected row always equals selectedTurn - firstListedTurn.
inline constexpr int16_t kTurnListRows = 12;

struct TurnListPosition {
  int16_t firstListedTurn = -1;  // -1 until the list is first placed
  int16_t selectedTurn = 0;
  int16_t selectedRow = 0;
};

// The list ends on the current turn (from turn 12 on), else starts at turn 1;
// the current turn is selected.
void placeTurnListAtTurn(TurnListPosition& list, int16_t turn);

// Whether an opening keeps the list where it was: only when asked to and the
// list was placed before and its selection still lies within the game.
bool keepsTurnList(const TurnListPosition& list, bool keepWanted, int16_t lastTurn);

// Moves the selection one turn (step -1 or +1), not below turn 1 nor past
// the last turn; at the top or bottom row the list scrolls with it. False
// when the selection stays.
bool stepSelectedTurn(TurnListPosition& list, int16_t step, int16_t lastTurn);

// Selects a row of the list; false when the row is outside 0-11, lists no
// turn of the game (past the last turn) or is already selected.
bool selectTurnRow(TurnListPosition& list, int32_t row, int16_t lastTurn);

}  // namespace vostrel
