#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/game_database.h"

namespace vostrel::test {

// An empty 6 x 6 map held by nobody on turn 2 of 10, with no units, strong
// points or objectives; objectives are added on it as a test needs them.
class ScoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetGameGlobals();
    gameDatabase().hexMap.assign(6, std::vector<HexCell>(6));
    gameState().turn = 2;
    gameState().lastTurn = 10;
  }
  void TearDown() override { resetGameGlobals(); }

  static void setControl(int column, int row, uint16_t control) {
    setHexField(*hexAt(gameDatabase().hexMap, column, row), kControl, control);
  }

  // An objective at (column, row) owned at the start by `owner`, its hex held
  // by `control`; both sides score in one period. Returns its index.
  static int16_t addObjective(uint8_t column, uint8_t row, uint8_t owner, uint16_t control,
                              uint8_t pointsPerTurn = 2) {
    ObjectiveRecord objective;
    objective.column = column;
    objective.row = row;
    objective.owner = owner;
    for (ScoringSchedule* schedule : {&objective.axisSchedule, &objective.alliedSchedule}) {
      (*schedule)[0][0] = 1;
      (*schedule)[1][0] = 10;
      (*schedule)[2][0] = pointsPerTurn;
    }
    gameDatabase().objectives.push_back(objective);
    setControl(column, row, control);
    return static_cast<int16_t>(gameDatabase().objectives.size() - 1);
  }

  static ObjectiveRecord& objective(int16_t index) { return gameDatabase().objectives[static_cast<size_t>(index)]; }
};

}  // namespace vostrel::test
