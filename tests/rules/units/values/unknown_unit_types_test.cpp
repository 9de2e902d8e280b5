/*
 * Checks how units of an unknown type receive their real values from dice rolls on the chance
 * tables of that type. The fixture builds a map with one such unit and one type record, and each
 * test alters either of them before calling applyUnknownUnitTypes. The position of the chosen
 * table entry decides the result: a strength row, a combat value, a shock code or a number of
 * steps lost. Tests with several cases call SetUp again for each, because resolving a unit changes
 * it for good.
 */
#include "rules/units/values/unknown_unit_types.h"

#include <gtest/gtest.h>

#include "data/game_database.h"
#include "rules/dice.h"
#include "support/games/small_map_builder.h"

using namespace vostrel;
using namespace vostrel::test;

namespace {

constexpr int16_t kTypeId = 7;

// One 4-step combat unit of side 1, which plays with unknown units, of the
// unknown type kTypeId. Every table of the type starts with a chance of 1,
// which the d20 + 1 always passes over.
class UnknownUnitTypesTest : public ::testing::Test {
protected:
  void SetUp() override {
    SmallMapLayout layout;
    layout.units = {{.side = 1, .column = 3, .row = 3, .steps = 4}};
    buildSmallMap(layout);
    gameState().sideOptions[1][kOptionUnknownUnits] = 1;
    unit().unknownTypeId = kTypeId;

    UnknownTypeRecord type;
    type.typeId = kTypeId;
    for (size_t step = 0; step < kUnknownTypeSteps; ++step) {
      // Row 0 holds 9 and row 1 holds 3 or 2, so a wrongly chosen first row shows up at once in
      // the step strengths.
      type.attackStrengths[step] = {9, 3};
      type.defenceStrengths[step] = {9, 2};
    }
    // The entries of each table add up to 21, the highest result of d20 + 1. The slot of the 20 is
    // the expected value: slot 1 for the attack, slot 3 for the defence, slot 2 for the tank
    // attack and the step loss.
    type.rowChance = {1, 20};
    type.dfAttackChance = {1, 20};
    type.dfDefenseChance = {1, 0, 0, 20};
    type.tankAttackChance = {1, 0, 20};
    type.stepLossChance = {1, 0, 20};
    gameDatabase().unknownTypes = {type};

    resetDice();
    setDiceClock([] { return 1000; });
    rollDice(0, 6, 0);  // takes the clock seeding out of the way of seedDice
  }
  void TearDown() override {
    resetDice();
    resetGameGlobals();
  }

  // Fetched anew on each call, since SetUp rebuilds the records and a reference kept from before
  // it could dangle.
  static UnitRecord& unit() { return gameDatabase().units[0]; }
  static UnknownTypeRecord& type() { return gameDatabase().unknownTypes[0]; }
};

TEST_F(UnknownUnitTypesTest, ARollOfAtLeastTwoNeverChoosesAFirstChanceOfOne) {
  for (uint32_t seed = 1; seed <= 300; seed += 7) {
    SetUp();
    // The seed has to follow SetUp, which resets the dice and would discard it.
    seedDice(seed);

    applyUnknownUnitTypes();

    EXPECT_EQ(unit().unknownTypeActive, 1) << seed;
    EXPECT_EQ(unit().stepAttack, (StepBytes{3, 3, 3, 3})) << seed;
    EXPECT_EQ(unit().stepDefence, (StepBytes{2, 2, 2, 2})) << seed;
    EXPECT_EQ(unit().dfAttack, 1) << seed;
    EXPECT_EQ(unit().dfDefense, 3) << seed;
    // Two of the four steps are lost at the start.
    EXPECT_EQ(unit().topStepIndex, 1) << seed;
  }
}

// The table chooses slot 2. A unit whose code is 1 to 4 takes 2 as it is, while codes 0 and 5 lead
// to 2 + 4 = 6. Codes 4 and 5 mark the upper edge of that range.
TEST_F(UnknownUnitTypesTest, ADrawnShockCodeMovesUpByFourUnlessTheUnitHasACodeOfOneToFour) {
  struct Case {
    uint8_t code;
    uint8_t expected;
  };
  for (const Case& test : {Case{0, 6}, Case{1, 2}, Case{3, 2}, Case{4, 2}, Case{5, 6}}) {
    SetUp();
    unit().tankAttack = test.code;
    unit().antiTankShock = test.code;
    type().antiTankShockChance = {1, 0, 20};

    applyUnknownUnitTypes();

    EXPECT_EQ(unit().tankAttack, test.expected) << int{test.code};
    EXPECT_EQ(unit().antiTankShock, test.expected) << int{test.code};
    EXPECT_EQ(unit().sapperShock, 0);  // an empty table chooses nothing
  }
}

// Empty tables choose nothing, yet the unit still counts as resolved. Its one start loss takes the
// place of a drawn one: three of four steps remain, so the top index is 2.
TEST_F(UnknownUnitTypesTest, WithoutAChoiceTheValuesStayAndTheUnitLosesItsOwnStartSteps) {
  type().rowChance = {};
  type().dfAttackChance = {};
  type().tankAttackChance = {};
  type().stepLossChance = {};
  unit().dfAttack = 5;
  unit().tankAttack = 3;
  unit().startKias = 1;

  applyUnknownUnitTypes();

  EXPECT_EQ(unit().unknownTypeActive, 1);
  EXPECT_EQ(unit().stepAttack, (StepBytes{1, 1, 1, 1}));
  EXPECT_EQ(unit().dfAttack, 5);
  EXPECT_EQ(unit().tankAttack, 3);
  EXPECT_EQ(unit().topStepIndex, 2);
}

TEST_F(UnknownUnitTypesTest, OnlyCombatUnitsOfASideWithUnknownUnitsAndAMatchingTypeAreResolved) {
  struct Case {
    const char* name;
    uint8_t unitType;
    uint8_t side;
    int16_t typeId;
    uint8_t resolved;
  };
  // Each failing case breaks a single condition of the first one. Side 2 lacks the option because
  // SetUp sets it for side 1 only, and type 8 has no record.
  for (const Case& test : {Case{"resolved", kUnitTypeCombat, 1, kTypeId, 1},
                           Case{"artillery", kUnitTypeArtillery, 1, kTypeId, 0},
                           Case{"side without unknown units", kUnitTypeCombat, 2, kTypeId, 0},
                           Case{"no type", kUnitTypeCombat, 1, 0, 0},
                           Case{"no such type", kUnitTypeCombat, 1, 8, 0}}) {
    SetUp();
    unit().unitType = test.unitType;
    unit().side = test.side;
    unit().unknownTypeId = test.typeId;

    applyUnknownUnitTypes();

    EXPECT_EQ(unit().unknownTypeActive, test.resolved) << test.name;
    // The chosen attack slot is 1 and an unresolved unit keeps 0, so the resolved flag doubles as
    // the expected attack value.
    EXPECT_EQ(unit().dfAttack, test.resolved) << test.name;
  }
}

}  // namespace
