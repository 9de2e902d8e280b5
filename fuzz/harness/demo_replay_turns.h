#pragma once

#include <cstdint>
#include <vector>

#include "data/game_database.h"

namespace vostrel::fuzz {

// One side turn of the demo battle as its replay pair holds it: the save
// taken when the recording began and the script of the orders played.
struct RecordedTurn {
  std::vector<uint8_t> startSave;  // "ReplaySave.sav"
  std::vector<uint8_t> script;     // "ReplayScript.dat"
};

// The demo battle in the scratch folder's game folder, as it stands right
// after loading: every save is read over it.
const GameGlobals& demoBattleLoaded();

// The side turns the headless game of the demo battle records, made once per
// process and the same in every process (fixed seed, every route seen by
// the opponent, so that every move is recorded).
const std::vector<RecordedTurn>& recordedDemoTurns();

// The demo battle as it stood when the last recorded turn began: a game in
// play, which hostile saves are read over.
const GameGlobals& demoGameInPlay();

// Puts the order road's states back at their start: the pipeline, the turn
// script, the replay, the battle and the combat-hex mark.
void resetOrderRoad();

}  // namespace vostrel::fuzz
