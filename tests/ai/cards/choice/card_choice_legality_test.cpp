// When a card may be played: its turns, objectives, score limits, main line
// and, for the cards that attack, an enemy to attack in its area.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ai/cards/card_choice.h"
#include "ai/cards/choice/card_choice_fixture.h"
#include "ai/cards/card_state.h"
#include "data/game_database.h"
#include "rules/victory/score.h"

namespace vostrel::test {
namespace card_choice_legality_test {
namespace {

// Each test gives side 1 a single card record and asks whether the first card phase would choose
// it. The tables vary what lies in the card's area, which objectives it names and its turn, score
// and main-line limits. All tests work on the shared global map, database and card state, so a
// map, its hex control and its objectives have to be in place before a card is tried. Hex (5, 3)
// is the one handed to side 2 when a case needs enemy ground.
constexpr int kAreaColumn = 5;
constexpr int kAreaRow = 3;

class CardLegalityTest : public CardPlayTest {
protected:
  // Uses the real choice as the answer: with one record on side 1, a result of 1 means that this
  // record was chosen. The record needs a script type that the first phase plays without a dice
  // roll, such as the default 1; with type 0 the answer would hang on the roll.
  static bool playable(const AiOperationRecord& record) {
    gameGlobals().aiSideBlocks[1].operations = {record};
    // Clears what the previous try left behind, so that an earlier choice cannot bar this one.
    aiCardState() = AiCardState{};
    return selectOpportunity(0) == 1;
  }
};

TEST_F(CardLegalityTest, TheAttackingCardsNeedAnOccupiedEnemyHexInTheirAreaAndTheOthersDoNot) {
  enum class Area { kOwnEmpty, kEnemyEmpty, kEnemyUnit, kEnemyStrongPoint, kEnemyUnitOnOwnHex };
  struct Case {
    Area area;
    bool enemyToAttack;
  };
  // Side 2 must control the hex and also have a unit or strong point on it. Control alone fails,
  // and so does a side 2 unit standing on a hex of side 1.
  const Case cases[] = {{Area::kOwnEmpty, false},
                        {Area::kEnemyEmpty, false},
                        {Area::kEnemyUnit, true},
                        {Area::kEnemyStrongPoint, true},
                        {Area::kEnemyUnitOnOwnHex, false}};
  // "Attack", "Attack and Clear", "Indirect Strike", "Attack (no forts)",
  // "A & C (Regional)", "Probe Attack".
  const std::vector<uint8_t> attacking{1, 2, 5, 6, 7, 9};
  for (const Case& test : cases) {
    const bool unitThere = test.area == Area::kEnemyUnit || test.area == Area::kEnemyUnitOnOwnHex;
    AiPhaseMap map;
    if (unitThere) map.units = {{.side = 2, .country = 1, .column = kAreaColumn, .row = kAreaRow}};
    buildCardMap(map);
    if (test.area != Area::kOwnEmpty && test.area != Area::kEnemyUnitOnOwnHex) setCardHexControl(kAreaColumn, kAreaRow, 2);
    if (test.area == Area::kEnemyStrongPoint) {
      StrongPointRecord strongPoint;
      strongPoint.side = 2;
      strongPoint.column = kAreaColumn;
      strongPoint.row = kAreaRow;
      gameDatabase().strongPoints = {strongPoint};
      setStrongPoint(cell(kAreaColumn, kAreaRow), 0);
    }
    // Types 0, 3, 4 and 8 must be playable in all five areas, the six attacking types in just two
    // of them. The off-map hex is listed first, so the search has to carry on past it to reach (5,
    // 3).
    for (uint8_t type = 0; type <= 9; ++type) {
      // An area hex off the map is passed over.
      const AiOperationRecord record =
          testCard({.operationType = type, .area = {{.column = 200, .row = 200}, {.column = kAreaColumn, .row = kAreaRow}}});
      const bool needsEnemy = std::find(attacking.begin(), attacking.end(), type) != attacking.end();
      EXPECT_EQ(playable(record), !needsEnemy || test.enemyToAttack)
          << "type " << int{type} << " area case " << static_cast<int>(test.area);
    }
  }
}

// Trigger 0 asks that every filled slot meets its condition, trigger 1 that at least one does.
// Friendly slots want the objective held by side 1, enemy slots want it held by side 2.
TEST_F(CardLegalityTest, ObjectiveSlotsDecideByTheirTriggerAndSlotsNamingNoObjectiveAreEmpty) {
  ObjectiveRecord enemyHeld;
  enemyHeld.column = kAreaColumn;
  enemyHeld.row = kAreaRow;
  ObjectiveRecord ownHeld;
  ownHeld.column = 2;
  ownHeld.row = 2;
  // Slots name objectives by their index in this list: 0 is held by side 2, 1 by side 1. Index 9
  // is past the end and counts as empty, like -1.
  gameDatabase().objectives = {enemyHeld, ownHeld};
  setCardHexControl(kAreaColumn, kAreaRow, 2);

  struct Case {
    AiObjectiveSlots friendly;
    uint8_t friendlyTrigger;
    AiObjectiveSlots enemy;
    uint8_t enemyTrigger;
    bool legal;
  };
  const AiObjectiveSlots none{-1, -1, -1};
  // Friendly slots {0, 1} pass with trigger 1 because objective 1 is held, but fail with trigger 0
  // because objective 0 is not. With no slot filled there is no condition, so even trigger 1
  // passes. In {-1, -1, 0} the last slot still decides, so empty slots do not end the search.
  const Case cases[] = {
      {none, 0, none, 0, true},
      {none, 1, none, 1, true},
      {{0, -1, -1}, 0, none, 0, false},
      {{0, 1, -1}, 1, none, 0, true},
      {{0, 1, -1}, 0, none, 0, false},
      {{9, -1, -1}, 0, none, 0, true},
      {{9, -1, -1}, 1, none, 0, true},
      {{1, 9, -1}, 0, none, 0, true},
      {{-1, -1, 0}, 0, none, 0, false},
      {none, 0, {0, -1, -1}, 0, true},
      {none, 0, {1, -1, -1}, 0, false},
      {none, 0, {0, 1, -1}, 1, true},
      {none, 0, {0, 1, -1}, 0, false},
      {none, 0, {-1, 9, -1}, 0, true},
      {none, 0, {0, 9, -1}, 0, true},
      {none, 0, {1, 9, -1}, 1, false},
  };
  for (const Case& test : cases) {
    // The default card needs no enemy in its area and no roll, which leaves the objectives alone
    // to decide.
    AiOperationRecord record = testCard({});
    record.friendlyObjectives = test.friendly;
    record.friendlyObjectiveTrigger = test.friendlyTrigger;
    record.enemyObjectives = test.enemy;
    record.enemyObjectiveTrigger = test.enemyTrigger;
    EXPECT_EQ(playable(record), test.legal)
        << "friendly " << test.friendly[0] << "," << test.friendly[1] << "," << test.friendly[2] << " trigger "
        << int{test.friendlyTrigger} << "; enemy " << test.enemy[0] << "," << test.enemy[1] << "," << test.enemy[2]
        << " trigger " << int{test.enemyTrigger};
  }
}

TEST_F(CardLegalityTest, TurnsScoreLimitsAndTheMainLineBoundTheCard) {
  gameState().turn = 3;
  ASSERT_EQ(computeScore().actualMargin, 0);
  setCardHexControl(kAreaColumn, kAreaRow, 2);
  struct Case {
    const char* what;
    void (*set)(AiOperationRecord&);
    bool legal;
  };
  // Turn limits are inclusive: on turn 3 a start or stop of 3 is legal, a start of 4 or a stop of
  // 2 is not. With a margin of 0, aboveVp blocks the card when the margin is greater (0 > -1), and
  // belowVp when it is smaller (0 < 1); a margin equal to belowVp passes.
  const Case cases[] = {
      {"starts this turn", [](AiOperationRecord& r) { r.startTurn = 3; }, true},
      {"starts next turn", [](AiOperationRecord& r) { r.startTurn = 4; }, false},
      {"stops this turn", [](AiOperationRecord& r) { r.stopTurn = 3; }, true},
      {"stopped last turn", [](AiOperationRecord& r) { r.stopTurn = 2; }, false},
      {"score not above 1", [](AiOperationRecord& r) { r.aboveVp = 1; }, true},
      {"score above -1", [](AiOperationRecord& r) { r.aboveVp = -1; }, false},
      {"score not below 0", [](AiOperationRecord& r) { r.belowVp = 0; }, true},
      {"score not below -1", [](AiOperationRecord& r) { r.belowVp = -1; }, true},
      {"score below 1", [](AiOperationRecord& r) { r.belowVp = 1; }, false},
      {"one main-line hex lost of one allowed",
       [](AiOperationRecord& r) {
         // Side 2 controls (5, 3), so this flagged hex counts as lost. One loss does not exceed a
         // limit of 1, while the next case keeps the default limit and fails with the same hex.
         r.areaHexes = {{.flags = kMainLineOfResistance, .column = kAreaColumn, .row = kAreaRow}};
         r.mlrLimit = 1;
       },
       true},
      {"one main-line hex lost of none allowed",
       [](AiOperationRecord& r) { r.areaHexes = {{.flags = kMainLineOfResistance, .column = kAreaColumn, .row = kAreaRow}}; },
       false},
      {"the main line held", [](AiOperationRecord& r) { r.areaHexes = {{.flags = kMainLineOfResistance, .column = 2, .row = 2}}; },
       true},
  };
  for (const Case& test : cases) {
    AiOperationRecord record = testCard({});
    test.set(record);
    EXPECT_EQ(playable(record), test.legal) << test.what;
  }
}

}  // namespace
}  // namespace card_choice_legality_test
}  // namespace vostrel::test
