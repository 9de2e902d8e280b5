#pragma once

// A game against the computer played turn by turn through the program's
// window: the person's Axis ends each of its turns from the end-turn button,
// answering the end-of-turn prompt when it asks; the computer's Allies wait
// on the computer-turn panel until its run button is pressed, and then play
// their turn out. What the turns showed is kept for the test to check.

#include <cstdint>
#include <vector>

namespace vostrel::test {

struct UnitPlace {
  bool onMap = false;
  int16_t column = 0;
  int16_t row = 0;
  bool operator==(const UnitPlace&) const = default;
};

struct ComputerGame {
  enum class Step {
    awaitTurn,
    awaitEndOfTurn,
    awaitHandOff,
    awaitRunButton,
    awaitRunMode,
    watchComputerTurn,
    settle,
  } step = Step::awaitTurn;
  // The play stops, its record kept, once the person's turn of this number
  // is on the map (0 never), so that the test may act in it.
  int16_t stopAtTurn = 0;
  int16_t side = 0;
  int16_t turn = 0;
  int16_t lastTurnPlayed = 0;
  int computerTurnsEnded = 0;
  int runPresses = 0;
  // Where every unit stood when the computer's turn opened.
  std::vector<UnitPlace> placesAtTurnStart;
  // The computer's turns in which an Allied unit changed its place.
  std::vector<int16_t> computerTurnsWithMoves;
  int kalediansBeforeTheirTurn = 0;
  int kalediansLandedOnTheDropTurn = 0;
  bool endOfGameShown = false;
};

ComputerGame& computerGame();

bool isComputerTurnOpen();
// Where every unit of the game stands, in the order of the unit table.
std::vector<UnitPlace> unitPlaces();

// One tick of the game: false once it has come to its end and settled, has
// reached the turn it stops at, or has met a fault (noted in the progress).
bool playComputerGameTick();

}  // namespace vostrel::test
