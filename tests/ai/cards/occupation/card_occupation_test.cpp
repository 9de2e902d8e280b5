/*
 * Drives stepOccupation, which acts out the part of a card that fills its area hexes with units. A
 * call first finishes with the unit sent last (digging in, blowing a bridge), then looks for the
 * first area hex that still needs a unit, and orders the best unit there. It answers 1 while there
 * was something to do and 0 when the card is over. Tests set up the map, start the card, adjust
 * units or marks, and then read the outcome from the shared card state, the unit marks and the
 * move animation.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/cards/card_occupation.h"
#include "ai/cards/card_state.h"
#include "ai/cards/card_steps.h"
#include "ai/cards/occupation/card_occupation_fixture.h"
#include "data/game_database.h"
#include "data/records/map/hex_cell.h"
#include "rules/map/bridges/bridge_hexsides.h"

namespace vostrel::test {
namespace {

// The occupationRule value under which the card fills no hexes at all.
constexpr uint8_t kIgnoreOccupy = 5;

TEST_F(CardOccupationTest, IgnoreOccupyEndsAtOnceButTheLastUnitDigsInFirst) {
  buildMap({{.column = 3, .row = 3}, {.column = 9, .row = 3}});
  AiOperationRecord card = cardOver({{3, 3}, {6, 3}});
  card.occupationRule = kIgnoreOccupy;
  card.diggingRule = 1;
  startCard(card);
  // Stands for a unit sent by an earlier call. It is already on its area hex (3, 3), so the next
  // call has its digging in to settle before the card ends.
  aiCardState().cardUnit = 0;

  EXPECT_EQ(stepOccupation(), 0);
  EXPECT_EQ(unit(0).entrenchClass, 1);
  EXPECT_EQ(unit(0).canAct, 0);  // digging in was its action
  EXPECT_EQ(orderedMove().first, -1);
  EXPECT_EQ(aiCardState().cardUnit, -1);
}

TEST_F(CardOccupationTest, IgnoreOccupyEndsAtOnceButTheLastUnitBlowsItsBridgeFirst) {
  // An intact bridge over the river north of (3, 3), which a charge always blows.
  buildMap({{.column = 3, .row = 3}, {.column = 9, .row = 3}},
           {{3, 3, kDirectionNorth, SmallMapSide::kMinorRiver}, {3, 3, kDirectionNorth, SmallMapSide::kBridge}});
  BridgeRecord bridge = bridgeAcross(3, 3, kDirectionNorth);
  bridge.blowChance = 6;
  gameDatabase().bridges = {bridge};
  // The bridge list was replaced after the map was built, so the bridge hexsides are worked out
  // again to match it.
  recomputeBridgeHexsides(false);
  AiOperationRecord card = cardOver({{6, 3}});
  // Only this entry carries the flag for the bridge action; (6, 3) is a plain area hex.
  card.areaHexes.push_back({.flags = kBridgeActionHere, .column = 3, .row = 3});
  card.occupationRule = kIgnoreOccupy;
  card.bridgeAction = 3;
  startCard(card);
  aiCardState().cardUnit = 0;

  // Blowing the bridge uses up this call, hence the answer 1. It also clears cardUnit, so the
  // following call finds nothing left to settle and answers 0.
  EXPECT_EQ(stepOccupation(), 1);
  EXPECT_EQ(gameDatabase().bridges[0].blown, 1);
  EXPECT_EQ(aiCardState().cardUnit, -1);
  EXPECT_EQ(stepOccupation(), 0);
  EXPECT_EQ(orderedMove().first, -1);
}

TEST_F(CardOccupationTest, AHexHoldingAnyEnemyUnitIsNeverATarget) {
  struct Case {
    const char* name;
    std::vector<SmallMapUnit> onFirstHex;
  };
  const std::vector<Case> cases{
      {"an enemy alone", {{.side = 2, .column = 2, .row = 2}}},
      {"an enemy under an own unit", {{.side = 2, .column = 2, .row = 2}, {.side = 1, .column = 2, .row = 2}}},
      {"an own unit under an enemy", {{.side = 1, .column = 2, .row = 2}, {.side = 2, .column = 2, .row = 2}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    std::vector<SmallMapUnit> units = test.onFirstHex;
    units.push_back({.column = 9, .row = 2});
    buildMap(units);
    AiOperationRecord card = cardOver({{2, 2}, {5, 2}});
    card.occupationRule = 4;
    startCard(card);

    EXPECT_EQ(stepOccupation(), 1);
    // (2, 2) comes first in the list, so reaching (5, 2) shows that the enemy was found wherever
    // it lies in the stack.
    EXPECT_EQ(target(), (Hex{5, 2}));
  }
}

TEST_F(CardOccupationTest, WithTerminateTurnTheUnitsStandingThereHoldTheHex) {
  struct Case {
    const char* name;
    uint8_t occupationRule;
    int16_t answer;
    int sent;
  };
  // The occupation rule is the number of units wanted here. Two units stand on the hex: rule 2 is
  // met and the card is over, rule 3 leaves one place, which unit 2 is ordered to fill.
  const std::vector<Case> cases{
      {"two units fill a hex of two: nobody is called", 2, 0, -1},
      {"a hex of three still draws the free unit", 3, 1, 2},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    buildMap({{.column = 2, .row = 2}, {.column = 2, .row = 2}, {.column = 9, .row = 2}});
    AiOperationRecord card = cardOver({{2, 2}});
    card.occupationRule = test.occupationRule;
    card.endRule = 1;
    startCard(card);

    EXPECT_EQ(stepOccupation(), test.answer);
    EXPECT_EQ(orderedMove(), (std::pair<int, Hex>{test.sent, test.sent == -1 ? Hex{0, 0} : Hex{2, 2}}));
    EXPECT_TRUE(isDoneForTheTurn(0));
    EXPECT_TRUE(isDoneForTheTurn(1));
    // Holding the hex is what makes units 0 and 1 done. Unit 2 is not done, even in the case where
    // it has just been ordered to move.
    EXPECT_FALSE(isDoneForTheTurn(2));
  }
}

TEST_F(CardOccupationTest, WithTerminateTurnAUnitKeptOnItsHexIsNotSentElsewhere) {
  // Unit 0 is the nearest to the second hex, but the first needs it.
  buildMap({{.column = 2, .row = 2}, {.column = 9, .row = 2}});
  AiOperationRecord card = cardOver({{2, 2}, {5, 2}});
  card.occupationRule = 1;
  card.endRule = 1;
  startCard(card);

  EXPECT_EQ(stepOccupation(), 1);
  // Unit 0 is 3 hexes from (5, 2) and unit 1 is 4, so by distance alone unit 0 would go and leave
  // (2, 2) empty.
  EXPECT_EQ(orderedMove(), (std::pair<int, Hex>{1, {5, 2}}));
  EXPECT_EQ(unit(0).column, 2);
}

TEST_F(CardOccupationTest, WithoutTerminateTurnOnlyServingUnitsCountAsHoldingTheHex) {
  struct Case {
    const char* name;
    uint8_t operationType;
    uint8_t unitType;
    Hex expected;
  };
  // An expected (5, 2) means the unit on (2, 2) counts and the card goes on to its next hex; an
  // expected (2, 2) means the hex still needs someone.
  const std::vector<Case> cases{
      {"a combat unit holds an occupy card's hex", 0, kUnitTypeCombat, {5, 2}},
      {"a support unit holds an occupy card's hex", 0, kUnitTypeSupport, {5, 2}},
      {"a support unit holds no attack card's hex", 1, kUnitTypeSupport, {2, 2}},
      {"a headquarters holds no hex", 0, kUnitTypeHeadquarters, {2, 2}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    buildMap({{.unitType = test.unitType, .column = 2, .row = 2}, {.column = 9, .row = 2}});
    AiOperationRecord card = cardOver({{2, 2}, {5, 2}});
    card.occupationRule = 1;
    card.operationType = test.operationType;
    startCard(card);

    EXPECT_EQ(stepOccupation(), 1);
    EXPECT_EQ(target(), test.expected);
  }
}

TEST_F(CardOccupationTest, AUnitSixteenHexesAwayNeverServes) {
  struct Case {
    int column;
    int16_t answer;
  };
  // The target is (2, 2); along a row the distance is the column difference.
  for (const Case& test : {Case{17, 1}, Case{18, 0}}) {
    SCOPED_TRACE(test.column);
    buildMap({{.column = test.column, .row = 2}});
    startCard(cardOver({{2, 2}}));

    EXPECT_EQ(stepOccupation(), test.answer);
    EXPECT_EQ(orderedMove().first, test.answer == 1 ? 0 : -1);
  }
}

TEST_F(CardOccupationTest, AUnitThatCannotReachIsPassedOverForTheNextNearest) {
  buildMap({{.column = 4, .row = 2}, {.column = 6, .row = 2}, {.column = 8, .row = 2}});
  unit(0).operationPoints = 1;  // two hexes away
  startCard(cardOver({{2, 2}}));

  EXPECT_EQ(stepOccupation(), 1);
  EXPECT_EQ(orderedMove(), (std::pair<int, Hex>{1, {2, 2}}));
  EXPECT_EQ(aiCardState().cardUnit, 1);
  // The failed unit is marked so that the card does not choose it again. Unit 2 was not needed and
  // keeps its mark clear.
  EXPECT_TRUE(isUnavailableToCard(0));
  EXPECT_FALSE(isUnavailableToCard(2));

  walkTheMove();
  EXPECT_EQ(unit(1).column, 2);
  EXPECT_EQ(unit(1).row, 2);
}

TEST_F(CardOccupationTest, AUnitInSupplyIsSentOutOfItOnlyByAnAttackingCard) {
  struct Case {
    const char* name;
    uint8_t operationType;
    bool targetSupplied;
    int sent;
  };
  // Unit 0, the nearer, stands in supply; unit 1 does not. Out of supply on
  // the card's hex, unit 0 would be taken back at its next turn and sent out
  // again; unit 1 has no supply to keep.
  const std::vector<Case> cases{
      {"an occupy card passes over a unit it would take out of supply", 0, false, 1},
      {"an occupy card sends the nearer unit to a supplied hex", 0, true, 0},
      {"an attack card's unit fights from the hex now", 1, false, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    buildMap({{.column = 4, .row = 2}, {.column = 6, .row = 2}});
    setHexField(cell(4, 2), supplyLevelField(0), kSupplyFull);
    if (test.targetSupplied) setHexField(cell(2, 2), supplyLevelField(0), kSupplyFull);
    AiOperationRecord card = cardOver({{2, 2}});
    card.occupationRule = 1;
    card.operationType = test.operationType;
    startCard(card);

    EXPECT_EQ(stepOccupation(), 1);
    EXPECT_EQ(orderedMove(), (std::pair<int, Hex>{test.sent, {2, 2}}));
    forgetTheMove();
  }
}

TEST_F(CardOccupationTest, TheStepRulesWeighStepsAgainstDistance) {
  struct Case {
    const char* name;
    uint8_t rule;
    int nearDistance;
    int nearSteps;
    int farDistance;
    int farSteps;
    int32_t nearKey;
    int32_t farKey;
    int winner;
  };
  // The lowest key wins, and the top step is the step count less one. Low step adds 4 per top step
  // to the distance: 2 + 4 * 3 = 14 loses to 6 + 4 * 1 = 10. High step adds 4 for each step below
  // 5: 2 + 4 * 2 = 10 beats 6 + 4 * 4 = 22. With any unit the key is the distance itself.
  const std::vector<Case> cases{
      {"low step: 2 at top step 3 against 6 at top step 1", 4, 2, 4, 6, 2, 14, 10, 1},
      {"low step: 3 at top step 2 against 5 at top step 0", 4, 3, 3, 5, 1, 11, 5, 1},
      {"high step: 2 at top step 3 against 6 at top step 1", 5, 2, 4, 6, 2, 10, 22, 0},
      {"any unit: the nearer", 0, 3, 3, 5, 1, 3, 5, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    buildMap({{.column = 2 + test.nearDistance, .row = 2, .steps = test.nearSteps},
              {.column = 2 + test.farDistance, .row = 2, .steps = test.farSteps}});
    AiOperationRecord card = cardOver({{2, 2}});
    card.attackingUnitsRule = test.rule;
    startCard(card);

    EXPECT_EQ(cardUnitKey(card, unit(0), static_cast<int16_t>(test.nearDistance)), test.nearKey);
    EXPECT_EQ(cardUnitKey(card, unit(1), static_cast<int16_t>(test.farDistance)), test.farKey);
    EXPECT_EQ(stepOccupation(), 1);
    EXPECT_EQ(aiCardState().cardUnit, test.winner);
  }
}

TEST_F(CardOccupationTest, EqualKeysGoToTheEarlierUnit) {
  // Both stand three hexes from (2, 2), one along the row, one down the column.
  const std::vector<std::vector<SmallMapUnit>> layouts{{{.column = 5, .row = 2}, {.column = 2, .row = 5}},
                                                       {{.column = 2, .row = 5}, {.column = 5, .row = 2}}};
  // Swapping the two units keeps the distances equal and changes just their order in the unit
  // list, so index 0 must win both times.
  for (const std::vector<SmallMapUnit>& units : layouts) {
    buildMap(units);
    startCard(cardOver({{2, 2}}));
    EXPECT_EQ(stepOccupation(), 1);
    EXPECT_EQ(aiCardState().cardUnit, 0);
  }
}

TEST_F(CardOccupationTest, WhichUnitsTheCardMaySend) {
  struct Case {
    const char* name;
    uint8_t operationType;
    uint8_t rule;
    uint8_t unitType;
    bool sent;
  };
  // An occupy card (type 0) follows the units rule, and even "any unit" leaves out headquarters.
  // The attack, interdict and probe attack cards refuse support and artillery units, whatever the
  // rule names.
  const std::vector<Case> cases{
      {"occupy, any unit: support", 0, 0, kUnitTypeSupport, true},
      {"occupy, any unit: artillery", 0, 0, kUnitTypeArtillery, true},
      {"occupy, any unit: headquarters", 0, 0, kUnitTypeHeadquarters, false},
      {"occupy, support units: support", 0, 1, kUnitTypeSupport, true},
      {"occupy, support units: artillery", 0, 1, kUnitTypeArtillery, false},
      {"occupy, support units: combat", 0, 1, kUnitTypeCombat, false},
      {"occupy, artillery units: artillery", 0, 2, kUnitTypeArtillery, true},
      {"occupy, artillery units: supply", 0, 2, kUnitTypeSupply, true},
      {"occupy, combat units: support", 0, 3, kUnitTypeSupport, false},
      {"occupy, low step: combat", 0, 4, kUnitTypeCombat, true},
      {"attack, any unit: support", 1, 0, kUnitTypeSupport, false},
      {"probe attack, artillery units: artillery", 9, 2, kUnitTypeArtillery, false},
      {"interdict, any unit: artillery", 8, 0, kUnitTypeArtillery, false},
      {"attack, any unit: combat", 1, 0, kUnitTypeCombat, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    buildMap({{.unitType = test.unitType, .column = 5, .row = 2}});
    AiOperationRecord card = cardOver({{2, 2}});
    card.operationType = test.operationType;
    card.attackingUnitsRule = test.rule;
    startCard(card);

    // The map holds a single unit, so an answer of 0 means that this unit was refused.
    EXPECT_EQ(stepOccupation(), test.sent ? 1 : 0);
  }
}

TEST_F(CardOccupationTest, UnitsOutOfPlayOrLeftOutAreNotSent) {
  // Each change spoils one condition on an otherwise usable unit. An arrival on turn 2 is still
  // ahead because buildMap sets turn 1.
  const std::vector<std::pair<const char*, void (*)(UnitRecord&)>> cases{
      {"the other side", [](UnitRecord& u) { u.side = 2; }},
      {"not on the map", [](UnitRecord& u) { u.onMap = 0; }},
      {"still to arrive", [](UnitRecord& u) { u.arrivalTurn = 2; }},
  };
  for (const auto& [name, change] : cases) {
    SCOPED_TRACE(name);
    buildMap({{.column = 5, .row = 2}});
    startCard(cardOver({{2, 2}}));
    // The change comes after buildMap, which creates the units anew for each case.
    change(unit(0));
    EXPECT_EQ(stepOccupation(), 0);
  }
  buildMap({{.column = 5, .row = 2}});
  startCard(cardOver({{2, 2}}));
  // This mark is kept beside the unit record, not in it, so it is tested apart from the table
  // above.
  aiUnitMarks(0).fAiLeave = 1;
  EXPECT_EQ(stepOccupation(), 0);
}

TEST_F(CardOccupationTest, BlowingCardsOccupyOnlyHexesBesideAnIntactBridgeWithUnitsThatCanAct) {
  // An intact bridge north of (3, 3); (6, 3) has none.
  const std::vector<SmallMapHexside> bridge{{3, 3, kDirectionNorth, SmallMapSide::kMinorRiver},
                                            {3, 3, kDirectionNorth, SmallMapSide::kBridge}};
  buildMap({{.column = 7, .row = 3}, {.column = 9, .row = 3}}, bridge);
  unit(0).canAct = 0;
  // (6, 3) is listed first and is closer to both units, yet it is passed over because no bridge
  // touches it. Unit 0 is nearer than unit 1 but cannot act, so unit 1 goes to (3, 3).
  AiOperationRecord card = cardOver({{6, 3}, {3, 3}});
  card.bridgeAction = 4;
  startCard(card);

  EXPECT_EQ(stepOccupation(), 1);
  EXPECT_EQ(orderedMove(), (std::pair<int, Hex>{1, {3, 3}}));
}

TEST_F(CardOccupationTest, AUnitAlreadyOnTheTargetIsKeptThereWithoutAMove) {
  // A supply unit does not hold an attack card's hex with "Terminate Turn",
  // yet it may be chosen for it.
  buildMap({{.unitType = kUnitTypeSupply, .column = 2, .row = 2}, {.column = 9, .row = 2}});
  AiOperationRecord card = cardOver({{2, 2}});
  card.operationType = 1;
  card.endRule = 1;
  startCard(card);

  // Choosing the unit that already stands there counts as a step, although no move is ordered.
  EXPECT_EQ(stepOccupation(), 1);
  EXPECT_EQ(aiCardState().cardUnit, 0);
  EXPECT_EQ(orderedMove().first, -1);
  EXPECT_TRUE(isUnavailableToCard(0));

  // Being marked unavailable keeps unit 0 from being chosen a second time, so this call turns to
  // unit 1.
  EXPECT_EQ(stepOccupation(), 1);  // the hex still needs a unit
  EXPECT_EQ(orderedMove(), (std::pair<int, Hex>{1, {2, 2}}));
}

TEST_F(CardOccupationTest, HostilePlansNameNoHexUnitOrCard) {
  buildMap({{.column = 9, .row = 2}});
  AiOperationRecord card = cardOver({{40, 40}, {0, 3}, {5, 0}, {5, 2}});
  card.diggingRule = 1;
  startCard(card);
  // There is one unit on the map, so 300 is no valid index. The digging rule would act on the last
  // unit, so the index has to be checked before that.
  aiCardState().cardUnit = 300;
  EXPECT_EQ(stepOccupation(), 1);
  // (40, 40) lies outside the 20 x 8 map, and the entries in column 0 and row 0 are no targets
  // either, which leaves the last hex.
  EXPECT_EQ(target(), (Hex{5, 2}));

  forgetTheMove();
  // No card with this number was added, so the step must answer 0 without reading a record.
  aiCardState().cardIndex = 7;
  EXPECT_EQ(stepOccupation(), 0);
}

}  // namespace
}  // namespace vostrel::test
