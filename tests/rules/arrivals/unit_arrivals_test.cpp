/*
 * Takes units from off the map to their entry hexes. The entry card test calls placeArrivingUnit
 * alone, where a closed card sends the unit on to another hex, often with a delay. The other tests
 * call advanceUnitArrivals, which runs the countdowns, checks the hex and puts units on the map.
 * The cases of a loop share one set-up, so each pass clears the units and restores the control it
 * relies on.
 */
#include "rules/arrivals/unit_arrivals.h"

#include <gtest/gtest.h>

#include <functional>

#include "rules/arrivals/arrivals_fixture.h"
#include "rules/arrivals/unit_arrival_fields.h"

using namespace vostrel;
using vostrel::test::ArrivalsTest;

namespace {

class UnitArrivalsTest : public ArrivalsTest {
protected:
  // An Axis unit of country 0 due to appear at (column, row) this turn.
  static int addArrivingUnit(int column, int row) {
    const int index = addUnit(kSideAxis, 0, column, row);
    // addUnit puts the unit on the map, so it is lifted off and the stacks are rebuilt; otherwise
    // it would take up room in its own entry hex.
    unit(index).onMap = 0;
    unit(index).arrivalTurn = 1;
    rebuildHexStacks(false, false, false);
    return index;
  }

  // An entry card of country 0 at (column, row) whose alternate is (altColumn, altRow).
  static ReinforcementRecord& addCard(int column, int row, int altColumn, int altRow, uint8_t jumpDelay) {
    ReinforcementRecord card;
    card.country = 0;
    card.column = static_cast<uint8_t>(column);
    card.row = static_cast<uint8_t>(row);
    card.alternateColumn = static_cast<uint8_t>(altColumn);
    card.alternateRow = static_cast<uint8_t>(altRow);
    card.jumpDelay = jumpDelay;
    gameDatabase().reinforcements.push_back(card);
    // The reference points into the vector, and adding another card may move the records. Finish
    // with one card before adding the next.
    return gameDatabase().reinforcements.back();
  }

  // The card closes: the side lost the hex it depends on.
  static void closeCard(ReinforcementRecord& card, int objectiveRow) {
    // The objectives lie in column 3, away from the entry hexes in column 1, so losing one closes
    // the card without changing who holds the entry hex.
    card.objectiveColumn = 3;
    card.objectiveRow = static_cast<uint8_t>(objectiveRow);
    setControl(3, objectiveRow, kControlSide2);
  }
};

TEST_F(UnitArrivalsTest, ClosedCardsSendTheUnitAlongTheirAlternateHexes) {
  struct Case {
    const char* what;
    std::function<void()> cards;
    int column;
    int row;
    uint8_t arrivalTurn;
    bool placed;
  };
  // A closed card moves the unit to the alternate hex, where that hex's own card is looked at in
  // turn. Delays are not added up: 3 and then 2 leave an arrivalTurn of 3, not 5. In the loop the
  // unit follows both cards once and ends back at (1, 1). With a delay of 0 it is placed at the
  // alternate hex at once.
  const Case cases[] = {
      {"an open card", [] { addCard(1, 1, 1, 3, 3); }, 1, 1, 1, true},
      {"a closed card leads to an open one",
       [] {
         closeCard(addCard(1, 1, 1, 3, 3), 1);
         addCard(1, 3, 1, 5, 2);
       },
       1, 3, 3, false},
      {"a chain of closed cards",
       [] {
         closeCard(addCard(1, 1, 1, 3, 3), 1);
         closeCard(addCard(1, 3, 1, 5, 2), 3);
         addCard(1, 5, 1, 1, 4);
       },
       1, 5, 3, false},
      {"closed cards pointing at each other are each followed once",
       [] {
         closeCard(addCard(1, 1, 1, 3, 3), 1);
         closeCard(addCard(1, 3, 1, 1, 2), 3);
       },
       1, 1, 3, false},
      {"a closed card without delay", [] { closeCard(addCard(1, 1, 1, 3, 0), 1); }, 1, 3, 1, true},
      {"a closed card of another country",
       [] {
         ReinforcementRecord& card = addCard(1, 1, 1, 3, 3);
         // The card is closed but belongs to country 1, so it has no effect on a unit of country
         // 0.
         card.country = 1;
         closeCard(card, 1);
       },
       1, 1, 1, true},
  };
  for (const Case& test : cases) {
    gameDatabase().units.clear();
    gameDatabase().reinforcements.clear();
    // Gives back the objectives lost in the case before, which would otherwise close cards that
    // should be open.
    for (int row = 0; row < 8; ++row) setControl(3, row, kControlSide1);
    const int arriving = addArrivingUnit(1, 1);
    test.cards();
    EXPECT_EQ(placeArrivingUnit(static_cast<int16_t>(arriving)), test.placed) << test.what;
    EXPECT_EQ(unit(arriving).column, test.column) << test.what;
    EXPECT_EQ(unit(arriving).row, test.row) << test.what;
    EXPECT_EQ(unit(arriving).arrivalTurn, test.arrivalTurn) << test.what;
  }
}

TEST_F(UnitArrivalsTest, AnEntryHexThatIsFullOrNotTheSidesMakesTheUnitWait) {
  struct Case {
    const char* what;
    std::function<void()> change;
    uint8_t onMap;
    uint8_t arrivalTurn;
  };
  // Joining two units makes three, the stack limit, so that still works. A refused unit stays off
  // the map with arrivalTurn 1 and is due again at the next advance. The hex must be fully the
  // side's own: one taken this turn is not enough.
  const Case cases[] = {
      {"an empty hex of its side", [] {}, 1, 0},
      {"two units there", [] { addUnit(kSideAxis, 0, 1, 1), addUnit(kSideAxis, 0, 1, 1); }, 1, 0},
      {"a full hex", [] { addUnit(kSideAxis, 0, 1, 1), addUnit(kSideAxis, 0, 1, 1), addUnit(kSideAxis, 0, 1, 1); },
       0, 1},
      {"an enemy hex", [] { setControl(1, 1, kControlSide2); }, 0, 1},
      {"a hex taken this turn", [] { setControl(1, 1, kControlTakenBySide1); }, 0, 1},
      {"a hex of no side", [] { setControl(1, 1, kControlNone); }, 0, 1},
  };
  for (const Case& test : cases) {
    gameDatabase().units.clear();
    setControl(1, 1, kControlSide1);
    const int arriving = addArrivingUnit(1, 1);
    test.change();
    advanceUnitArrivals();
    EXPECT_EQ(unit(arriving).onMap, test.onMap) << test.what;
    EXPECT_EQ(unit(arriving).arrivalTurn, test.arrivalTurn) << test.what;
  }
}

TEST_F(UnitArrivalsTest, ALaneArrivalMayComeOntoAHexOfNoSide) {
  setControl(1, 1, kControlNone);
  const int arriving = addArrivingUnit(1, 1);
  // The lane status is what lets this unit in; without it a hex of no side is refused, as in the
  // cases above.
  unit(arriving).arrivalStatus = 6;
  advanceUnitArrivals();
  EXPECT_EQ(unit(arriving).onMap, 1);
}

TEST_F(UnitArrivalsTest, CountdownsHeldUnitsAndTheUnitsAlreadyThere) {
  const int later = addArrivingUnit(1, 1);
  unit(later).arrivalTurn = 3;
  unit(later).actionBits = 4;
  const int held = addArrivingUnit(1, 2);
  // 5 is OMA record 3 plus 2, so the unit is held back: its arrivalTurn is set to 101 instead of
  // running down.
  unit(held).alertStatus = 5;
  const int closed = addArrivingUnit(1, 3);
  // 99 is left alone rather than counted down to 98.
  unit(closed).arrivalTurn = 99;
  // Column 4 belongs to side 2, so this unit begins on enemy ground.
  const int standing = addUnit(kSideAxis, 0, 4, 4);
  const int allied = addArrivingUnit(2, 2);
  // Changed after creation, as the helper makes Axis units. With the Axis to move, its countdown
  // must stay at 1.
  unit(allied).side = kSideAllied;
  advanceUnitArrivals();
  EXPECT_EQ(unit(later).arrivalTurn, 2);
  EXPECT_EQ(unit(later).unitActivated, 1);
  EXPECT_EQ(unit(later).actionBits, 0);
  EXPECT_EQ(unit(held).arrivalTurn, 101);
  EXPECT_EQ(unit(closed).arrivalTurn, 99);
  EXPECT_EQ(unit(allied).arrivalTurn, 1);
  // A unit already on the map takes the enemy hex it stands on.
  EXPECT_EQ(hexField(cell(4, 4), kControl), kControlTakenBySide1);
  EXPECT_EQ(unit(standing).onMap, 1);
}

TEST_F(UnitArrivalsTest, AnAirDropLandsOnceItsTurnHasCome) {
  const int dropping = addArrivingUnit(1, 1);
  unit(dropping).arrivalStatus = 4;
  unit(dropping).arrivalTurn = 2;
  advanceUnitArrivals();
  EXPECT_TRUE(panels.dropZoneLandings.empty());
  // The test moves the turn on by hand; the landing then shows up in the panels' list as the
  // unit's index.
  gameState().turn = 2;
  advanceUnitArrivals();
  EXPECT_EQ(panels.dropZoneLandings, std::vector<int16_t>{static_cast<int16_t>(dropping)});
}

TEST_F(UnitArrivalsTest, ARoadArrivalWaitsForItsTrucksUntilTheTurnStarts) {
  setHexField(cell(1, 1), kMinorRoad, 1);
  gameDatabase().countries[0].turnTable[1][4] = 1;
  const int byRoad = addArrivingUnit(1, 1);
  unit(byRoad).arrivalStatus = 3;
  const int byRail = addArrivingUnit(1, 1);
  unit(byRail).arrivalStatus = 2;
  advanceUnitArrivals();
  EXPECT_EQ(unit(byRoad).onMap, 1);
  // The unit is on the map but still marked as waiting for transport, although a truck is
  // available this turn. The rail arrival in the same hex gets no such mark.
  EXPECT_EQ(transportPending(unit(byRoad)), 1);
  EXPECT_EQ(unit(byRail).onMap, 1);
  EXPECT_EQ(transportPending(unit(byRail)), 0);
}

}  // namespace
