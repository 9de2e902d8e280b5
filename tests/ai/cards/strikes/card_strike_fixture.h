#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/cards/card_state.h"
#include "ai/matrices/fire_matrix.h"
#include "ai/matrices/fire_matrix_fixture.h"
#include "data/game_database.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/movement/move_animation.h"

namespace vostrel::test {

// The fire-matrix map (side 1, country 0, fires at side 2, country 1; a hex
// takes two bombardments of country 0 a turn) with a card of side 1 being
// acted out. Every unit of side 1 belongs to one formation whose operation's
// area is the whole map, so its guns may fire from anywhere. Country 0 has
// no air strikes this turn until `allowStrikes`, and every asset slot free.
class CardStrikeTest : public FireMatrixTest {
protected:
  void SetUp() override {
    FireMatrixTest::SetUp();
    aiCardState() = AiCardState{};
  }
  void TearDown() override {
    aiCardState() = AiCardState{};
    FireMatrixTest::TearDown();
  }

  static void placeCardMap(const std::vector<FireMapUnit>& units) {
    place(units);
    AiOperationRecord operation = defendOperation();
    for (int column = 0; column < 8; ++column) {
      for (int row = 0; row < 8; ++row) {
        operation.areaHexes.push_back(
            {.flags = kHexClassPrimary, .column = static_cast<uint8_t>(column), .row = static_cast<uint8_t>(row)});
      }
    }
    FormationRecord formation;
    formation.side = 1;
    formation.aiOperationIndex = static_cast<int16_t>(addOperation(operation));
    size_t slot = 0;
    for (size_t index = 0; index < gameDatabase().units.size(); ++index) {
      if (gameDatabase().units[index].side != 1) continue;
      formation.entrySlots[0][slot++] = static_cast<int16_t>(index);
      unit(static_cast<int>(index)).formationIndex = 0;
    }
    gameDatabase().formations = {formation};
    for (CountryRecord& country : gameDatabase().countries) {
      for (auto& slots : country.assetSlots) slots.fill(kAssetSlotAvailable);
    }
    allowStrikes(0, 0);
    // Strikes reach any hex, whoever stands near it.
    CountryRecord& country = gameDatabase().countries[0];
    country.airStrike1Range = 0;
    country.airStrike2Range = 0;
    country.airStrike1SafeZone = 0;
    country.airStrike2SafeZone = 0;
    aiCardState() = AiCardState{};
  }

  static void allowStrikes(uint8_t firstKind, uint8_t secondKind) {
    CountryRecord& country = gameDatabase().countries[0];
    country.turnTable[1][2] = firstKind;
    country.turnTable[1][3] = secondKind;
  }

  // The hex is held by side 2.
  static void holdForEnemy(int column, int row) { setHexField(cell(column, row), kControl, 2); }

  // The card acted out from here on: its number in side 1's list.
  static int startCard(AiOperationRecord card, const std::vector<std::pair<int, int>>& area) {
    card.formationIndex = 255;
    for (const auto& [column, row] : area) {
      card.areaHexes.push_back({.flags = kHexClassPrimary,
                                .column = static_cast<uint8_t>(column),
                                .row = static_cast<uint8_t>(row)});
    }
    const int number = addOperation(card);
    AiCardState& state = aiCardState();
    state.cardIndex = static_cast<int16_t>(number);
    state.cardActive = 1;
    state.cardPhase = PHASE_ACT;
    state.cardAreaPosition = -1;
    state.strikeStep = 0;
    return number;
  }

  static int16_t slotState(int kind, int slot) {
    return gameDatabase().countries[0].assetSlots[static_cast<size_t>(kind)][static_cast<size_t>(slot)];
  }

  static int placedStrikes(int kind) {
    int placed = 0;
    for (int slot = 0; slot < 4; ++slot) placed += slotState(kind, slot) == kAssetSlotPlaced ? 1 : 0;
    return placed;
  }

  static bool fired(int gun) { return unit(gun).canAct == 0; }

  static void walkTheMove() {
    for (int call = 0; call < 10000 && stepMoveAnimation() != kAnimIdle; ++call) {
    }
  }

  // The move just ordered ends before the gun takes a step.
  static void stopTheMove(int gun, int column, int row) {
    moveAnimation() = MoveAnimation{};
    unit(gun).column = static_cast<uint8_t>(column);
    unit(gun).row = static_cast<uint8_t>(row);
    rebuildHexStacks(true, false, false);
  }
};

}  // namespace vostrel::test
