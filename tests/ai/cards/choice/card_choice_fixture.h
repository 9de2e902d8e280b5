#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ai/cards/card_state.h"
#include "ai/phases/action_cycle.h"
#include "ai/phases/ai_phase_fixture.h"
#include "data/game_database.h"
#include "rules/dice.h"

namespace vostrel::test {

// A card of side 1 with the given settings: what it does, when it is played
// and what it is worth; the rest of its record at its defaults.
struct TestCardSetting {
  uint8_t operationType = 8;  // "Interdiction": needs nothing of its area
  uint8_t scriptType = 1;
  uint8_t opportunityValue = 0;
  std::vector<AiAreaHex> area{};
};

inline AiOperationRecord testCard(const TestCardSetting& setting) {
  AiOperationRecord record;
  record.formationIndex = kOpportunityCardFormation;
  record.operationType = setting.operationType;
  record.scriptType = setting.scriptType;
  record.opportunityValue = setting.opportunityValue;
  record.areaHexes = setting.area;
  return record;
}

// No card in play; countries 0 and 3 fight for side 1, the others for side 2.
inline void prepareCardGame() {
  aiCardState() = AiCardState{};
  for (int country = 0; country < kCountryCount; ++country) {
    gameDatabase().countries[static_cast<size_t>(country)].side = country == 0 || country == 3 ? 1 : 2;
  }
  diceGenerator().diceNeedsSeed = false;
}

// The card of side 1 at the index acts as if just chosen, with its type.
inline void startTestCard(int index, int16_t cardType) {
  AiCardState& state = aiCardState();
  state.cardIndex = static_cast<int16_t>(index);
  state.cardType = cardType;
  state.cardActive = 1;
  state.cardPhase = PHASE_INIT;
  state.cardAttackCount = 0;
  makeCardOperationCurrent(index);
}

inline void setCardHexControl(int column, int row, int side) {
  setHexField(*hexAt(gameDatabase().hexMap, column, row), kControl, side);
}

// The small computer-side map with the side to move's cards.
class CardPlayTest : public AiPhaseTest {
protected:
  void SetUp() override { buildCardMap({}); }
  void TearDown() override {
    aiCardState() = AiCardState{};
    AiPhaseTest::TearDown();
  }

  static void buildCardMap(const AiPhaseMap& map) {
    build(map);
    prepareCardGame();
  }

  static int addCard(const TestCardSetting& setting, int side = 1) { return addOperation(testCard(setting), side); }

  static AiOperationRecord& cardRecord(int index, int side = 1) {
    return gameGlobals().aiSideBlocks[static_cast<size_t>(side)].operations[static_cast<size_t>(index)];
  }

  // The first seed from which the dice roll as `fits` wants.
  template <typename Fits>
  static uint32_t seedWhere(Fits fits) {
    for (uint32_t seed = 0; seed <= 0xFFFF; ++seed) {
      seedDice(seed);
      if (fits()) return seed;
    }
    ADD_FAILURE() << "no seed rolls as wanted";
    return 0;
  }

  // A seed from which the first d100 rolls come out as listed.
  static uint32_t seedForRolls(const std::vector<int>& rolls) {
    return seedWhere([&rolls] {
      for (const int roll : rolls) {
        if (rollDice(1, 100, 0) != roll) return false;
      }
      return true;
    });
  }
};

}  // namespace vostrel::test
