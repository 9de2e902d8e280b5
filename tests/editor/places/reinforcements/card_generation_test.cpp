/*
 * Checks which reinforcement cards are generated from the units' arrival fields: a countdown above
 * 0 or an alert status of 2 earns a card on the unit's hex, if its country has a side. Locked
 * cards stay and unlocked ones are built anew. Each test first clears both fields in all loaded
 * units, so only those set through arriveAt count.
 */
#include "editor/places/reinforcements/card_generation.h"

#include <gtest/gtest.h>

#include "data/game_database.h"
#include "editor/editor_scenario_fixture.h"

namespace vostrel::test {
namespace {

using CardGenerationTest = EditorScenarioTest;

ReinforcementRecord cardOf(uint8_t country, uint8_t column, uint8_t row, uint8_t locked) {
  ReinforcementRecord card;
  card.country = country;
  card.column = column;
  card.row = row;
  card.locked = locked;
  return card;
}

void arriveAt(int index, uint8_t column, uint8_t row, uint8_t countdown, uint8_t alert) {
  // The checked access throws if the loaded scenario has fewer units than the index needs.
  UnitRecord& unit = gameDatabase().units.at(static_cast<size_t>(index));
  unit.column = column;
  unit.row = row;
  unit.arrivalTurn = countdown;
  unit.alertStatus = alert;
}

TEST_F(CardGenerationTest, LockedCardsStayAndNoCountryGetsASecondCardOnAHex) {
  for (UnitRecord& unit : gameDatabase().units) {
    unit.arrivalTurn = 0;
    unit.alertStatus = 0;
  }
  const uint8_t country = unit(0).country;
  gameDatabase().reinforcements = {cardOf(country, 4, 4, 1), cardOf(country, 9, 9, 0)};
  arriveAt(0, 4, 4, 3, 0);  // on the locked card's hex
  arriveAt(1, 2, 7, 2, 0);
  arriveAt(2, 2, 7, 5, 0);  // the same hex again
  arriveAt(3, 3, 8, 0, 2);  // waits for an OMA
  arriveAt(4, 1, 1, 0, 1);  // neither

  generateReinforcementCardsFromUnits();
  // The second run must give the same three cards, so the unlocked cards of the first are
  // replaced, not added to. The unlocked card at (9, 9) is gone because no arriving unit stands
  // there.
  generateReinforcementCardsFromUnits();

  const std::vector<ReinforcementRecord>& cards = gameDatabase().reinforcements;
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(cards[0], cardOf(country, 4, 4, 1));
  EXPECT_EQ(cards[1], cardOf(unit(1).country, 2, 7, 0));
  EXPECT_EQ(cards[2], cardOf(unit(3).country, 3, 8, 0));
}

TEST_F(CardGenerationTest, ACountryWithoutSideGetsNoCard) {
  for (UnitRecord& unit : gameDatabase().units) {
    unit.arrivalTurn = 0;
    unit.alertStatus = 0;
  }
  gameDatabase().reinforcements.clear();
  arriveAt(0, 4, 4, 3, 0);
  gameDatabase().countries.at(unit(0).country).side = 0;
  generateReinforcementCardsFromUnits();
  EXPECT_TRUE(gameDatabase().reinforcements.empty());
}

TEST_F(CardGenerationTest, AUnitWithoutAHexGetsNoCard) {
  for (UnitRecord& unit : gameDatabase().units) {
    unit.arrivalTurn = 0;
    unit.alertStatus = 0;
  }
  gameDatabase().reinforcements.clear();
  const uint8_t country = unit(1).country;
  // With one country for all four units, only the hex can make the difference. A zero in either
  // coordinate means no hex: (0, 0), (0, 6) and (6, 0) give nothing, and (6, 6) gives the single
  // card.
  for (int index = 0; index < 4; ++index) unit(index).country = country;
  arriveAt(0, 0, 0, 3, 0);
  arriveAt(1, 0, 6, 0, 2);
  arriveAt(2, 6, 0, 2, 0);
  arriveAt(3, 6, 6, 2, 0);
  generateReinforcementCardsFromUnits();
  ASSERT_EQ(gameDatabase().reinforcements.size(), 1u);
  EXPECT_EQ(gameDatabase().reinforcements[0], cardOf(country, 6, 6, 0));
}

}  // namespace
}  // namespace vostrel::test
