/*
 * Checks how lost unit steps come back for a side played by the computer. stepGainValue ranks the
 * units; grantBonusSteps hands out free steps, their number set by computer level and defensive
 * integrity, while spendReplacements pays for steps from the country's pools. The tests add
 * damaged units, set level and pools, run a routine and compare steps, pools, supply and actions.
 * Some also check that no unit keeps its fAiLeave mark and that nothing entered the turn script.
 */
#include "ai/assets/replacements/replacements.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/phases/ai_phase_fixture.h"
#include "data/game_database.h"
#include "rules/dice.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/orders/replay/turn_script.h"

namespace vostrel::test {
namespace {

// Values for replacementClass, which decides the pool that pays for a unit's step.
constexpr uint8_t kInfantry = 1;
constexpr uint8_t kMechanized = 2;

// Side 1 of country 0 plays at a computer level; its combat units have
// four-step slots with the top steps lost, and may take replacements.
class ReplacementsTest : public AiPhaseTest {
protected:
  void SetUp() override {
    AiPhaseTest::SetUp();
    // Recording is on so that finding no records means something.
    turnScriptState().recording = 1;
  }

  // A unit of `presentSteps` present steps out of four, attack and defence
  // per slot as given; its lost steps are plainly lost (state 2).
  static int addDamagedUnit(uint8_t pool, int presentSteps, StepBytes attack = {1, 1, 1, 1},
                            StepBytes defence = {1, 1, 1, 1}) {
    // The size before the unit is added is the new unit's index.
    const int index = static_cast<int>(gameDatabase().units.size());
    UnitRecord& unit = gameDatabase().units.emplace_back();
    unit.side = 1;
    unit.unitType = kUnitTypeCombat;
    // Seven units fill a row before the next begins, so none share a hex: index 8 goes to (2, 2).
    unit.column = static_cast<uint8_t>(1 + index % 7);
    unit.row = static_cast<uint8_t>(1 + index / 7);
    unit.onMap = 1;
    unit.canAct = 1;
    unit.suppliedThisTurn = 1;
    unit.replacementAllowed = 1;
    unit.replacementClass = pool;
    unit.stepAttack = attack;
    unit.stepDefence = defence;
    // With two present steps the states become 1, 1, 2, 2.
    for (int slot = 0; slot < kUnitStepCount; ++slot) {
      unit.stepStates[static_cast<size_t>(slot)] = slot < presentSteps ? 1 : 2;
    }
    // The index counts from 0, so presentSteps must be at least 1; 0 would wrap to 255.
    unit.topStepIndex = static_cast<uint8_t>(presentSteps - 1);
    return index;
  }

  static void playAt(int16_t level, uint8_t defensiveIntegrity) {
    gameState().sideOptions[1][kOptionComputerLevel] = level;
    gameGlobals().aiSideBlocks[1].head.defensiveIntegrity = defensiveIntegrity;
  }

  static void setPools(uint8_t infantry, uint8_t mechanized) {
    countryRecord(0)->infantryPool = infantry;
    countryRecord(0)->mechanizedPool = mechanized;
  }

  static int steps(int index) { return unit(index).topStepIndex + 1; }

  static void expectNothingRecorded() {
    EXPECT_EQ(turnScriptState().recordCount, 0);
    EXPECT_EQ(turnScriptState().lastOfferNotRecorded, 0);
  }

  // A mark left set would carry over into whatever runs next.
  static void expectNoUnitLeftAlone() {
    for (size_t index = 0; index < gameDatabase().units.size(); ++index) {
      EXPECT_EQ(aiUnitMarks(static_cast<int>(index)).fAiLeave, 0) << "unit " << index;
    }
  }
};

TEST_F(ReplacementsTest, StepGainWeighsTheNextStepAndTheStepsMissing) {
  struct Case {
    StepBytes attack;
    StepBytes defence;
    int top;
    int32_t gain;
  };
  // The gain is the change in attack plus the change in defence from the top step to the next,
  // plus 2 for each slot from the top one upwards: 8, 6 or 4 for tops 0, 1 and 2. Empty slots
  // count too, as the first row shows. A unit down to one step gets 4 more.
  const std::vector<Case> cases{
      {{4, 6, 0, 0}, {3, 5, 0, 0}, 0, 2 + 2 + 8 + 4},  // the last step counts 4 more
      {{4, 6, 7, 0}, {3, 5, 5, 0}, 1, 1 + 0 + 6},
      {{4, 6, 7, 9}, {3, 5, 5, 4}, 2, 2 - 1 + 4},
      {{9, 2, 0, 0}, {9, 2, 0, 0}, 0, -7 - 7 + 8 + 4},  // a weaker step gains less than nothing
      {{4, 6, 7, 9}, {3, 5, 5, 4}, 3, 0},               // no slot above the top
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.top);
    UnitRecord record;
    record.stepAttack = test.attack;
    record.stepDefence = test.defence;
    record.topStepIndex = static_cast<uint8_t>(test.top);
    EXPECT_EQ(stepGainValue(record), test.gain);
  }
}

TEST_F(ReplacementsTest, TheComputerLevelAndDefensiveIntegrityGiveTheFreeSteps) {
  struct Case {
    int16_t level;
    uint8_t integrity;
    int stepsGiven;
  };
  // Level 1 gives nothing, whatever the integrity. From level 2 the number is integrity plus level
  // minus 2, so level 4 with integrity 3 gives 5.
  const std::vector<Case> cases{{1, 10, 0}, {2, 0, 0}, {2, 2, 2}, {3, 2, 3}, {4, 0, 2}, {4, 3, 5}};
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "level " << test.level << ", integrity " << test.integrity);
    build({});
    turnScriptState().recording = 1;
    // Eight units are more than the largest number of steps given, 5, so the limit of one a unit
    // never cuts the total short.
    for (int count = 0; count < 8; ++count) addDamagedUnit(kInfantry, 2);
    setPools(0, 0);  // the free steps need no pool
    playAt(test.level, test.integrity);
    grantBonusSteps();
    int given = 0;
    for (int index = 0; index < 8; ++index) {
      EXPECT_LE(steps(index), 3) << "one free step a unit at most";
      // Each unit started with two steps, so what exceeds two was given free.
      given += steps(index) - 2;
      EXPECT_EQ(unit(index).canAct, 1) << "a free step is not the unit's action";
    }
    EXPECT_EQ(given, test.stepsGiven);
    EXPECT_EQ(countryRecord(0)->infantryPool, 0);
    expectNoUnitLeftAlone();
    expectNothingRecorded();
  }
}

TEST_F(ReplacementsTest, AFreeStepGoesToTheUnitThatGainsMostTheFirstOnTies) {
  addDamagedUnit(kInfantry, 2, {1, 2, 3, 4}, {1, 2, 3, 4});  // gains 1 + 1 + 6
  addDamagedUnit(kInfantry, 1, {1, 2, 3, 4}, {1, 2, 3, 4});  // gains 1 + 1 + 8 + 4
  addDamagedUnit(kInfantry, 1, {1, 2, 3, 4}, {1, 2, 3, 4});  // the same, later in the list
  unit(1).carriedSupply = 2;
  // Level 2 with integrity 1 gives a single step, so only one unit can win: the first of the two
  // that gain 14, ahead of the one that gains 8.
  playAt(2, 1);
  grantBonusSteps();
  EXPECT_EQ(steps(0), 2);
  EXPECT_EQ(steps(1), 2);
  EXPECT_EQ(steps(2), 1);
  EXPECT_EQ(unit(1).carriedSupply, 2) << "no supply is used";
  EXPECT_EQ(unit(1).stepStates, (StepBytes{1, 1, 2, 2}));
}

TEST_F(ReplacementsTest, AMechanizedUnitWinsAFreeStepFromInfantryOnlyOnSeventySixOrMore) {
  // Marks the dice as already seeded, so that the seeds set here decide the rolls.
  diceGenerator().diceNeedsSeed = false;
  // The first seed after which the d100 shows the roll.
  const auto seedForRoll = [](int16_t roll) {
    // A seed always yields the same rolls, so setting the one found here again makes the routine's
    // first d100 show the wanted number.
    for (uint32_t seed = 0; seed < 65536; ++seed) {
      seedDice(seed);
      if (rollDice(1, 100, 0) == roll) return seed;
    }
    // A fatal assertion cannot be used in a lambda that returns a value, hence the non-fatal
    // failure and a dummy seed.
    ADD_FAILURE() << "no seed gives " << roll;
    return uint32_t{0};
  };
  struct Case {
    int16_t roll;
    bool withInfantry;
    bool mechanizedGains;
  };
  // 75 and 76 stand on either side of the threshold. The last row shows that even a roll of 1 does
  // not stop the mechanized unit when no infantry can take the step.
  const std::vector<Case> cases{{75, true, false}, {76, true, true}, {100, true, true}, {1, false, true}};
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "roll " << test.roll << (test.withInfantry ? " with infantry" : ""));
    const uint32_t seed = seedForRoll(test.roll);
    build({});
    // Flat step values make both units gain 8 + 4 = 12, so the roll decides and not the gain.
    const int mechanized = addDamagedUnit(kMechanized, 1, {9, 9, 9, 9}, {9, 9, 9, 9});
    const int infantry = addDamagedUnit(kInfantry, 1);
    if (!test.withInfantry) unit(infantry).suppliedThisTurn = 0;  // takes no step now
    playAt(2, 1);
    // The search has used up the roll, so the seed is set again right before the routine draws.
    seedDice(seed);
    grantBonusSteps();
    EXPECT_EQ(steps(mechanized), test.mechanizedGains ? 2 : 1);
    EXPECT_EQ(steps(infantry), test.mechanizedGains ? 1 : 2);
  }
}

TEST_F(ReplacementsTest, AStepThatWasNotPlainlyLostCountsAsReturned) {
  struct Case {
    uint8_t returnedState;
    uint8_t countBefore;
    uint8_t countAfter;
  };
  // The count runs from 1 to 15 and wraps to 1 rather than 0, because 0 marks a unit that does not
  // count and has to stay 0.
  const std::vector<Case> cases{
      {2, 3, 3}, {3, 3, 3},     // lost or waiting for a refit: not counted
      {14, 3, 4}, {14, 15, 1},  // damaged: counted, 15 wraps round to 1
      {14, 0, 0},               // a unit that does not count
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "state " << int{test.returnedState} << ", count " << int{test.countBefore});
    build({});
    const int index = addDamagedUnit(kInfantry, 1);
    // With one present step, slot 1 is the next to come back.
    unit(index).stepStates[1] = test.returnedState;
    unit(index).stepReturnCount = test.countBefore;
    playAt(2, 1);
    grantBonusSteps();
    EXPECT_EQ(steps(index), 2);
    EXPECT_EQ(unit(index).stepStates[1], 1);
    EXPECT_EQ(unit(index).stepReturnCount, test.countAfter);
  }
}

TEST_F(ReplacementsTest, ThePoolsPayOneStepAUnitToThoseThatGainMost) {
  const int weak = addDamagedUnit(kInfantry, 2);                        // gains 6
  const int strong = addDamagedUnit(kInfantry, 2, {1, 1, 5, 5}, {1, 1, 5, 5});  // gains 14
  const int last = addDamagedUnit(kInfantry, 1);                        // gains 12, two steps lost
  const int otherSide = addDamagedUnit(kInfantry, 1);
  // It would gain 12, as much as the last unit, so only its side keeps it from a step.
  unit(otherSide).side = 2;
  for (const int index : {weak, strong, last}) unit(index).carriedSupply = 3;
  // Two points for three units of side 1: they go to the gains of 14 and 12, and the gain of 6 is
  // left without.
  setPools(2, 0);
  spendReplacements();
  EXPECT_EQ(steps(strong), 3);
  EXPECT_EQ(steps(last), 2);
  EXPECT_EQ(steps(weak), 2) << "the pool ran dry";
  EXPECT_EQ(steps(otherSide), 1);
  EXPECT_EQ(countryRecord(0)->infantryPool, 0);
  // Through the rule of the replacement order: the unit acted and drew supply.
  EXPECT_EQ(unit(strong).canAct, 0);
  EXPECT_EQ(unit(strong).carriedSupply, 2);
  EXPECT_EQ(unit(weak).canAct, 1);
  expectNoUnitLeftAlone();
  expectNothingRecorded();
}

TEST_F(ReplacementsTest, AUnitTakesAtMostOneStepFromEachRoutineAndNoneFromAnEmptyPool) {
  const int infantry = addDamagedUnit(kInfantry, 1);
  const int mechanized = addDamagedUnit(kMechanized, 1);
  unit(mechanized).suppliedThisTurn = 0;  // no free step for it
  setPools(9, 0);
  // Level 4 with integrity 10 offers 12 free steps, so only the limit of one a unit holds the
  // infantry to two steps here.
  playAt(4, 10);
  grantBonusSteps();
  EXPECT_EQ(steps(infantry), 2);
  // Supplied again, the mechanized unit is kept from a step by its empty pool alone. The infantry
  // can take a second one because a free step does not use up its action.
  unit(mechanized).suppliedThisTurn = 1;
  spendReplacements();
  EXPECT_EQ(steps(infantry), 3);
  EXPECT_EQ(countryRecord(0)->infantryPool, 8);
  EXPECT_EQ(steps(mechanized), 1);
  EXPECT_EQ(unit(mechanized).canAct, 1);
  expectNothingRecorded();
}

}  // namespace
}  // namespace vostrel::test
