/*
 * Checks how steps and combat units are tallied for a formation and for its chain of command, and
 * when a single unit counts as unavailable. The fixture rebuilds eight units and three formations
 * in the global game database before each test. A test then alters a record in place and calls the
 * functions with indexes into those global lists, so the order in which the fixture adds records
 * fixes the numbers the tests use.
 */
#include "ai/selection/formation_tally.h"

#include <gtest/gtest.h>

#include "data/game_database.h"
#include "support/games/small_map_builder.h"

namespace vostrel {
namespace {

// Formation A (units 0, 1 and the support unit 2 under HQ 3), B below A (unit 4
// under HQ 5) and C on its own (unit 6 under HQ 7), all of one country.
class FormationTallyTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetGameGlobals();
    test::SmallMapLayout layout;
    layout.columns = 6;
    layout.rows = 5;
    layout.playArea = {0, 6, 0, 5};
    layout.units = {
        {.unitType = kUnitTypeCombat, .column = 1, .row = 1, .steps = 2},
        {.unitType = kUnitTypeCombat, .column = 1, .row = 1, .steps = 3},
        {.unitType = kUnitTypeSupport, .column = 1, .row = 1, .steps = 1},
        {.unitType = kUnitTypeHeadquarters, .column = 1, .row = 2, .steps = 1},
        {.unitType = kUnitTypeCombat, .column = 2, .row = 1, .steps = 4},
        {.unitType = kUnitTypeHeadquarters, .column = 2, .row = 2, .steps = 1},
        {.unitType = kUnitTypeCombat, .column = 3, .row = 1, .steps = 1},
        {.unitType = kUnitTypeHeadquarters, .column = 3, .row = 2, .steps = 1},
    };
    test::buildSmallMap(layout);
    // B's superior patch 1 equals A's command patch 1, which links the two; C's patches match
    // neither. The map must be built first, since addFormation looks up the headquarters by index
    // in the unit list.
    addFormation(1, 1, 0, 3, {{0, 0, 0}, {0, 1, 1}, {1, 0, 2}});
    addFormation(2, 2, 1, 5, {{2, 0, 4}});
    addFormation(3, 3, 0, 7, {{0, 0, 6}});
  }
  void TearDown() override { resetGameGlobals(); }

  struct Slot {
    int entry;
    int slot;
    int16_t unit;
  };

  void addFormation(uint8_t key, uint8_t commandPatch, uint8_t superiorPatch, int16_t hq,
                    std::initializer_list<Slot> slots) {
    FormationRecord formation;
    formation.side = 1;
    formation.formationKey = key;
    formation.commandPatch = commandPatch;
    formation.superiorPatch = superiorPatch;
    formation.hqUnit = hq;
    for (const Slot& slot : slots) formation.entrySlots[slot.entry][slot.slot] = slot.unit;
    // The headquarters unit carries its formation's key as well, so the link can be followed from
    // both ends.
    gameDatabase().units[static_cast<size_t>(hq)].formationKey = key;
    gameDatabase().formations.push_back(formation);
  }

  UnitRecord& unit(int index) { return gameDatabase().units[static_cast<size_t>(index)]; }
};

TEST_F(FormationTallyTest, CountsOwnAndChainCombatUnitsAvailableOrNot) {
  unit(1).arrivalTurn = 2;
  struct Case {
    int formation;
    bool skipTest;
    FormationTally expected;
  };
  // Each group of four holds available steps and units, then unavailable steps and units; the
  // second group covers the chain. For A, unit 0 gives 2 steps and the absent unit 1 gives 3; B's
  // 4 steps raise the chain to 6. Skipping the test moves the 3 over: 5 own steps and 9 in the
  // chain.
  const Case cases[] = {
      // Unit 1 is still to arrive; the support unit never counts; C is no part of A's chain.
      {0, false, {2, 1, 3, 1, 6, 2, 3, 1}},
      {0, true, {5, 2, 0, 0, 9, 3, 0, 0}},
      // B's chain reaches up to its superior A.
      {1, false, {4, 1, 0, 0, 6, 2, 3, 1}},
      {2, false, {1, 1, 0, 0, 1, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tallyFormationUnits(c.formation, c.skipTest), c.expected) << c.formation << " " << c.skipTest;
  }
}

TEST_F(FormationTallyTest, FormationWithoutHeadquartersCountsNoChain) {
  gameDatabase().formations[0].hqUnit = -1;
  EXPECT_EQ(tallyFormationUnits(0, false), (FormationTally{5, 2, 0, 0, 0, 0, 0, 0}));
  // Index 400 lies past the eight units and is treated like -1: the formation's own 5 steps still
  // count.
  gameDatabase().formations[0].hqUnit = 400;
  EXPECT_EQ(tallyFormationUnits(0, false), (FormationTally{5, 2, 0, 0, 0, 0, 0, 0}));
}

TEST_F(FormationTallyTest, IndexesOutsideTheirListsCountNothing) {
  gameDatabase().formations[2].entrySlots[0][1] = 500;
  gameDatabase().formations[2].entrySlots[0][2] = -7;
  EXPECT_EQ(tallyFormationUnits(2, false), (FormationTally{1, 1, 0, 0, 1, 1, 0, 0}));
  for (const int formation : {-1, 3, 99})
    EXPECT_EQ(tallyFormationUnits(formation, true), FormationTally{}) << formation;
}

TEST_F(FormationTallyTest, UnitIsUnavailableWhileAwayButNotOnceWithdrawn) {
  struct Case {
    const char* name;
    void (*set)(UnitRecord&);
    int16_t expected;
  };
  // States 2 and 13 are unavailable while their neighbours 1 and 14 are not. Withdrawal overrides
  // both an arrival turn and an OMA index.
  const Case cases[] = {
      {"at hand", [](UnitRecord&) {}, 0},
      {"in an OMA", [](UnitRecord& u) { u.omaIndex = 2; }, 1},
      {"still to arrive", [](UnitRecord& u) { u.arrivalTurn = 1; }, 1},
      {"state 1", [](UnitRecord& u) { u.alertStatus = 1; }, 0},
      {"state 2", [](UnitRecord& u) { u.alertStatus = 2; }, 1},
      {"state 13", [](UnitRecord& u) { u.alertStatus = 13; }, 1},
      {"state 14", [](UnitRecord& u) { u.alertStatus = 14; }, 0},
      {"withdrawn while arriving",
       [](UnitRecord& u) {
         u.withdrawn = 1;
         u.arrivalTurn = 3;
         u.omaIndex = 1;
       },
       0},
  };
  for (const Case& c : cases) {
    // The copy restores the unit after each case, so conditions do not add up.
    UnitRecord saved = unit(0);
    c.set(unit(0));
    EXPECT_EQ(isUnitUnavailable(0), c.expected) << c.name;
    unit(0) = saved;
  }
  EXPECT_EQ(isUnitUnavailable(-1), 0);
  // Index 8 is the first one past the units 0 to 7.
  EXPECT_EQ(isUnitUnavailable(8), 0);
}

}  // namespace
}  // namespace vostrel
