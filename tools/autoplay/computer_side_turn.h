#pragma once

#include <cstdint>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/autoplay_game.h"
#include "data/records/forces/country_record.h"

namespace vostrel::autoplay {

// A computer side's turn played as the program's main loop plays it.

// The computer's turn state as a fresh process has it: a game played in
// process after another starts as the program would.
void forgetEarlierComputerTurns();

// Presses the computer-turn panel's run button, as a person would, when the
// computer's turn waits for it.
void pressRunWhenTheTurnWaits();

// Ticks the computer's open turn until `handedOver` answers true, the turn
// closes or kMaxComputerTurnTicks ticks have passed: the run button is
// pressed whenever the turn waits for it, and each move animation runs to
// its end between ticks. `tickTimed`, when set, is given the seconds each
// tick's step took, the walk of a move it ordered left out; not the tick
// that hands the turn over, whose time is the save's and the turn rules'.
// The ticks taken and the cards the computer played, each as its name and,
// in brackets, its type.
struct ComputerTurnRun {
  int ticks = 0;
  std::vector<std::string> cards;
};
ComputerTurnRun tickComputerTurn(const std::function<bool()>& handedOver,
                                 const std::function<void(double seconds)>& tickTimed = nullptr);

// Each formation of `side` whose operation names one of its side's list, in
// formation order, with that operation.
std::vector<FormationOperation> formationOperations(int16_t side);

// Where a side stands: each unit's hex and top step, the objectives it holds
// or has taken this turn, its countries' placed assets by kind and its delay
// detachments on the map.
struct SidePosition {
  std::vector<std::pair<uint8_t, uint8_t>> unitHexes;
  std::vector<uint8_t> topSteps;
  std::vector<bool> objectivesHeld;
  std::array<int, kAssetKinds> assetsPlaced{};
  int detachments = 0;
};

SidePosition sidePosition(int16_t side);

// The side holding each objective, 0 where neither does.
std::vector<int16_t> objectiveHolders();

// The units that stand elsewhere now than in `before`.
int countMovedUnits(const SidePosition& before);

// The names of the objectives the side holds now and did not in `before`.
std::vector<std::string> objectivesTakenSince(const SidePosition& before, int16_t side);

// What the side spent of its assets since `before`.
ComputerAssetsSpent assetsSpentSince(const SidePosition& before, int16_t side);

}  // namespace vostrel::autoplay
