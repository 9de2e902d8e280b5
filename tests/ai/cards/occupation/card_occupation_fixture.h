#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ai/cards/card_occupation.h"
#include "ai/cards/card_state.h"
#include "ai/cards/card_steps.h"
#include "ai/phases/ai_phase_fixture.h"
#include "data/game_database.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/selection/selected_stack.h"
#include "session/network_session.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test {

// A 20 x 8 map of clear hexes held by side 1 at one operation point a step,
// side 1 to move on turn 1, every unit ready with 20 operation points; a card
// of side 1 is being acted out.
class CardOccupationTest : public AiPhaseTest {
protected:
  using Hex = std::pair<int, int>;

  void SetUp() override {
    aiCardState() = AiCardState{};
    AiPhaseTest::SetUp();
  }
  void TearDown() override {
    aiCardState() = AiCardState{};
    AiPhaseTest::TearDown();
  }

  static void buildMap(const std::vector<SmallMapUnit>& units, const std::vector<SmallMapHexside>& hexsides = {}) {
    SmallMapLayout layout;
    layout.columns = 20;
    layout.rows = 8;
    layout.playArea = {0, 20, 0, 8};
    layout.terrainCosts = {{.terrainType = 1, .goodCost = 1, .badCost = 1}};
    layout.hexsides = hexsides;
    layout.units = units;
    buildSmallMap(layout);
    gameState().turn = 1;
    gameState().sideToMove = 1;
    for (UnitRecord& record : gameDatabase().units) {
      record.canAct = 1;
      record.operationPoints = 20;
      record.unitOps = 20;
    }
    constructNetworkSession({});
    forgetComputerState();
    aiCardState() = AiCardState{};
  }

  // Makes the card the one acted out, its type its operation type, with no
  // unit sent yet.
  static void startCard(const AiOperationRecord& card) {
    AiOperationRecord record = card;
    record.formationIndex = kOpportunityCardFormation;
    AiCardState& state = aiCardState();
    state.cardIndex = static_cast<int16_t>(addOperation(record));
    state.cardType = record.operationType;
    state.cardActive = 1;
    state.cardPhase = PHASE_ACT;
  }

  static AiOperationRecord cardOver(const std::vector<Hex>& hexes) {
    AiOperationRecord card;
    for (const auto& [column, row] : hexes) {
      card.areaHexes.push_back({.column = static_cast<uint8_t>(column), .row = static_cast<uint8_t>(row)});
    }
    return card;
  }

  static Hex target() { return {aiCardState().cardTargetColumn, aiCardState().cardTargetRow}; }
  // The unit whose move the last call ordered and where to; -1 when none.
  static std::pair<int, Hex> orderedMove() {
    const MoveAnimation& move = moveAnimation();
    if (move.animRunning == 0) return {-1, {0, 0}};
    return {move.record.units[0], {move.record.targetCol, move.record.targetRow}};
  }
  // The ordered move is dropped where it stands, as the next tick would find it.
  static void forgetTheMove() {
    moveAnimation() = MoveAnimation{};
    resetSelectedStack();
  }
  static void walkTheMove() {
    for (int call = 0; call < 10000 && stepMoveAnimation() != kAnimIdle; ++call) {
    }
  }
};

}  // namespace vostrel::test
