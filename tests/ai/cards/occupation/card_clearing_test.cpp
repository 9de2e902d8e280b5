/*
 * Drives stepClearArea, the step that sends units of side 1 into enemy-held hexes of a card's
 * area. Each test builds the map first, then hands hexes to side 2, then starts the card, because
 * building resets both the map and the card state. An answer of 1 means a hex was served, and the
 * target, the list position and the ordered move are then read back from the shared card and
 * animation state.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ai/cards/card_state.h"
#include "ai/cards/card_steps.h"
#include "ai/cards/occupation/card_occupation_fixture.h"
#include "data/game_database.h"

namespace vostrel::test {
namespace {

class CardClearingTest : public CardOccupationTest {
protected:
  // Changes control alone and places no unit, which makes a hex enemy-held yet empty. Call it
  // after buildMap, which gives the whole map to side 1.
  static void holdByEnemy(const std::vector<Hex>& hexes) {
    for (const auto& [column, row] : hexes) setHexField(cell(column, row), kControl, kControlSide2);
  }
};

TEST_F(CardClearingTest, ServesTheEnemyHeldEmptyHexesInListOrderEachOnce) {
  // (6, 2) holds an enemy strong point and (8, 2) an enemy unit; (2, 2) is held by the side itself.
  buildMap({{.side = 2, .column = 8, .row = 2},
            {.column = 3, .row = 5},
            {.column = 5, .row = 5},
            {.column = 7, .row = 5},
            {.column = 9, .row = 5}});
  holdByEnemy({{4, 2}, {6, 2}, {8, 2}, {10, 2}, {12, 2}});
  gameDatabase().strongPoints.resize(1);
  setStrongPoint(cell(6, 2), 0);
  AiOperationRecord card = cardOver({{2, 2}, {4, 2}, {6, 2}, {8, 2}, {10, 2}, {12, 2}});
  card.operationType = 2;
  startCard(card);

  std::vector<std::pair<Hex, int16_t>> served;
  // The cap of 10 ends the loop if a hex were served again and again; forgetTheMove clears the
  // ordered move so that the next call can choose afresh.
  while (stepClearArea(0) == 1 && served.size() < 10) {
    served.emplace_back(target(), aiCardState().cardAreaPosition);
    forgetTheMove();
  }
  // The second number is the index in the area list: (4, 2) is entry 1, (10, 2) entry 4 and (12,
  // 2) entry 5. Entries 0, 2 and 3 were passed over.
  EXPECT_EQ(served, (std::vector<std::pair<Hex, int16_t>>{{{4, 2}, 1}, {{10, 2}, 4}, {{12, 2}, 5}}));
}

TEST_F(CardClearingTest, WhenNoUnitCanReachTheCurrentHexTheCardIsOver) {
  buildMap({{.column = 5, .row = 5}});
  holdByEnemy({{4, 2}, {10, 2}});
  // At one point a step, a single point cannot carry the unit from (5, 5) to either hex.
  unit(0).operationPoints = 1;
  startCard(cardOver({{4, 2}, {10, 2}}));

  EXPECT_EQ(stepClearArea(0), 0);
  // The position stays at entry 0: the card ends there and does not try (10, 2) instead.
  EXPECT_EQ(aiCardState().cardAreaPosition, 0);
  EXPECT_EQ(orderedMove().first, -1);
}

TEST_F(CardClearingTest, SupportAndArtilleryClearForAttackCardsWithinTheUnitsRule) {
  struct Case {
    const char* name;
    uint8_t rule;
    uint8_t unitType;
    int16_t answer;
  };
  const std::vector<Case> cases{
      {"any unit: support", 0, kUnitTypeSupport, 1},
      {"any unit: artillery", 0, kUnitTypeArtillery, 1},
      {"support units: artillery", 1, kUnitTypeArtillery, 0},
      {"artillery units: artillery", 2, kUnitTypeArtillery, 1},
      {"any unit: headquarters", 0, kUnitTypeHeadquarters, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    buildMap({{.unitType = test.unitType, .column = 7, .row = 2}});
    holdByEnemy({{4, 2}});
    AiOperationRecord card = cardOver({{4, 2}});
    card.operationType = 2;
    card.attackingUnitsRule = test.rule;
    startCard(card);

    EXPECT_EQ(stepClearArea(0), test.answer);
  }
}

TEST_F(CardClearingTest, TheRegionalCardSendsOnlyUnitsStandingInItsArea) {
  struct Case {
    int16_t regional;
    int sent;
  };
  for (const Case& test : {Case{0, 0}, Case{1, 1}}) {
    SCOPED_TRACE(test.regional);
    buildMap({{.column = 6, .row = 2}, {.column = 10, .row = 2}});
    holdByEnemy({{4, 2}});
    // The work mark is what puts a hex in the card's area on the map. Unit 0 at (6, 2) is nearer
    // to the target but stands on an unmarked hex, so the regional call sends unit 1.
    setHexField(cell(10, 2), kAiWorkMark, 1);
    AiOperationRecord card = cardOver({{4, 2}, {10, 2}});
    card.operationType = 7;
    startCard(card);

    EXPECT_EQ(stepClearArea(test.regional), 1);
    EXPECT_EQ(orderedMove(), (std::pair<int, Hex>{test.sent, {4, 2}}));
  }
}

TEST_F(CardClearingTest, AnAreaHexOffTheMapIsSkipped) {
  buildMap({{.column = 9, .row = 2}});
  holdByEnemy({{5, 2}});
  startCard(cardOver({{40, 40}, {5, 0}, {5, 2}}));

  EXPECT_EQ(stepClearArea(0), 1);
  EXPECT_EQ(target(), (Hex{5, 2}));
  // Position 2 is the third entry, so the first two were passed over within the same call.
  EXPECT_EQ(aiCardState().cardAreaPosition, 2);
}

}  // namespace
}  // namespace vostrel::test
