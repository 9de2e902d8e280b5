/*
 * Checks how a firer is picked from a fire matrix, both for a given target hex and when the target
 * is chosen too. Entries are mostly written by hand through addChoiceEntry, so number, dice, cost
 * and fire hex can be set without a build. The two small wrappers call the choosing functions and
 * collect their output arguments. Because place forgets the matrix, units go onto the map first
 * and entries are added afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/matrices/fire_matrix.h"
#include "ai/matrices/fire_matrix_fixture.h"
#include "data/game_database.h"

namespace vostrel::test {
namespace fire_matrix_choice_test {
namespace {

struct ChoiceFirer {
  int16_t unit = -1;
  uint8_t hitDie = 6;
  uint8_t twoDice = 0;
  uint8_t cost = 0;
  uint8_t fireColumn = 0;
  uint8_t fireRow = 0;
};

// Fills the slots from 0 in the given order and leaves the other fields at their defaults. The
// loop has no bound check, so the list must not be longer than the entry's slots. The best values
// are taken as given and not worked out from the firers.
FireMatrixEntry& addChoiceEntry(int column, int row, uint8_t bestDie, uint8_t bestTwoDice,
                                const std::vector<ChoiceFirer>& firers) {
  FireMatrixEntry entry;
  entry.targetColumn = static_cast<uint8_t>(column);
  entry.targetRow = static_cast<uint8_t>(row);
  entry.bestDie = bestDie;
  entry.bestTwoDice = bestTwoDice;
  for (size_t slot = 0; slot < firers.size(); ++slot) {
    entry.firers[slot] = firers[slot].unit;
    entry.hitDie[slot] = firers[slot].hitDie;
    entry.hitTwoDice[slot] = firers[slot].twoDice;
    entry.fireCost[slot] = firers[slot].cost;
    entry.fireColumn[slot] = firers[slot].fireColumn;
    entry.fireRow[slot] = firers[slot].fireRow;
  }
  fireMatrix().push_back(entry);
  return fireMatrix().back();
}

// The -7 is neither a unit nor a hex nor the -1 of an empty slot, so a test can tell an output
// that was left alone from one that was written.
struct ChosenFire {
  int16_t answer = 0;
  int16_t unit = -7;
  int16_t column = -7;
  int16_t row = -7;
};

ChosenFire chooseFor(int column, int row) {
  ChosenFire chosen;
  chosen.answer = chooseArtilleryForTarget(chosen.unit, chosen.column, chosen.row, column, row);
  return chosen;
}

struct ChosenTarget {
  ChosenFire fire;
  int16_t column = -7;
  int16_t row = -7;
};

// Here the target's column and row are outputs as well, whereas chooseFor passes them in.
ChosenTarget chooseTarget() {
  ChosenTarget chosen;
  chosen.fire.answer =
      chooseArtilleryTarget(chosen.fire.unit, chosen.fire.column, chosen.fire.row, chosen.column, chosen.row);
  return chosen;
}

using FireMatrixChoiceTest = FireMatrixTest;

struct FirerValueCase {
  std::string name;
  std::vector<FireMapUnit> guns;
  std::vector<ChoiceFirer> firers;  // best die 2
  int16_t chosen;
};

// Target (3, 2). Gun (3, 3) is next to it, (3, 7) 5 hexes away.
TEST_F(FireMatrixChoiceTest, TheBestNumberOutweighsCostRangeAndDistanceThenTheyCount) {
  // A firer off the best number scores 1 + 50 if free + 500 - 5 x range + 20 - 2 x distance. In
  // the first case gun 0 gets 564, while gun 1 has at most 61 before its bonus, so the bonus must
  // exceed 503. In the second, 9 more hexes of range cost 45, just under the 50 for standing
  // still.
  const std::vector<FirerValueCase> cases = {
      {"the best number beats a free, short, close firer",
       {fireGun(3, 3, 1), fireGun(3, 7, 90)},
       {{.unit = 0, .hitDie = 3}, {.unit = 1, .hitDie = 2, .cost = 200}},
       1},
      {"firing where it stands is worth 50", {fireGun(3, 3, 10), fireGun(3, 3, 19)},
       {{.unit = 0, .hitDie = 2, .cost = 1}, {.unit = 1, .hitDie = 2}}, 1},
      {"a hex of range is worth 5", {fireGun(3, 3, 5), fireGun(3, 3, 4)},
       {{.unit = 0, .hitDie = 2}, {.unit = 1, .hitDie = 2}}, 1},
      {"a hex nearer is worth 2", {fireGun(3, 7, 5), fireGun(3, 6, 5)},
       {{.unit = 0, .hitDie = 2}, {.unit = 1, .hitDie = 2}}, 1},
      {"equal values keep the first", {fireGun(3, 7, 5), fireGun(3, 7, 5)},
       {{.unit = 0, .hitDie = 2}, {.unit = 1, .hitDie = 2}}, 0},
  };
  for (const FirerValueCase& tested : cases) {
    place(tested.guns);
    std::vector<ChoiceFirer> firers = tested.firers;
    for (ChoiceFirer& firer : firers) {
      // The fire hexes differ for each unit and lie off the 8 x 8 map, so a correct answer can
      // only have come from the chosen firer's slot, not from the gun's position.
      firer.fireColumn = static_cast<uint8_t>(10 + firer.unit);
      firer.fireRow = static_cast<uint8_t>(20 + firer.unit);
    }
    addChoiceEntry(3, 2, 2, 0, firers);
    const ChosenFire chosen = chooseFor(3, 2);
    EXPECT_EQ(chosen.answer, 1) << tested.name;
    EXPECT_EQ(chosen.unit, tested.chosen) << tested.name;
    EXPECT_EQ(chosen.column, 10 + tested.chosen) << tested.name;
    EXPECT_EQ(chosen.row, 20 + tested.chosen) << tested.name;
  }
}

TEST_F(FireMatrixChoiceTest, NoEntryNoFirerOrNoPositiveValueChoosesNothing) {
  place({fireGun(3, 6, 120)});
  EXPECT_EQ(chooseFor(3, 2).answer, 0);

  addChoiceEntry(3, 2, 6, 1, {});
  EXPECT_EQ(chooseFor(3, 2).answer, 0);

  // 1 + 50 + 500 - 5 x 120 + 20 - 2 x 4 is below 0.
  fireMatrix().clear();
  // The matrix has to be emptied first, since only the first entry of a hex is looked at and the
  // one without firers would hide this one. The 3 also misses the best number of 2, so no bonus
  // lifts the value.
  addChoiceEntry(3, 2, 2, 0, {{.unit = 0, .hitDie = 3}});
  const ChosenFire chosen = chooseFor(3, 2);
  EXPECT_EQ(chosen.answer, 0);
  EXPECT_EQ(chosen.unit, -7);
}

TEST_F(FireMatrixChoiceTest, OnlyTheFirstEntryOfAHexIsExamined) {
  place({fireGun(3, 6, 4), fireGun(3, 5, 4)});
  addChoiceEntry(3, 2, 2, 0, {{.unit = 0, .hitDie = 4}});
  // Unit 1 has the best number and would win if the entries were merged.
  addChoiceEntry(3, 2, 2, 0, {{.unit = 1, .hitDie = 2}});
  EXPECT_EQ(chooseFor(3, 2).unit, 0);
}

TEST_F(FireMatrixChoiceTest, ABuiltMatrixGivesTheGunWithTheBestNumber) {
  // The lower number wins although gun 1 has to move. The answer names its fire hex (3, 4), not
  // the hex (3, 7) where it stands.
  place({fireGun(3, 5, 3, 4), fireGun(3, 7, 2, 2), fireEnemy(3, 2)});
  buildFireMatrix(1);
  const ChosenFire chosen = chooseFor(3, 2);
  EXPECT_EQ(chosen.answer, 1);
  EXPECT_EQ(chosen.unit, 1);
  EXPECT_EQ(chosen.column, 3);
  EXPECT_EQ(chosen.row, 4);
}

// Targets (3, 2) and (5, 2): one gun (3, 6) fires at both.
class FireMatrixCardChoiceTest : public FireMatrixTest {
protected:
  void placeTargets(int firstSteps, int secondSteps) {
    // Unit 0 fires in every entry, units 1 and 2 are the targets, and unit 3 is a second gun used
    // only by the heavy artillery test.
    place({fireGun(3, 6, 5), fireEnemy(3, 2, firstSteps), fireEnemy(5, 2, secondSteps), fireGun(4, 6, 5)});
  }
  static void addTarget(int column, uint8_t bestDie, uint8_t bestTwoDice) {
    // The only firer carries the entry's own best values, so the outcome depends on comparing
    // targets and not guns.
    addChoiceEntry(column, 2, bestDie, bestTwoDice,
                   {{.unit = 0, .hitDie = bestDie, .twoDice = bestTwoDice, .fireColumn = 3, .fireRow = 6}});
  }
};

struct CardCase {
  std::string name;
  int firstSteps;
  int secondSteps;
  std::pair<uint8_t, uint8_t> firstBest;  // die, two dice
  std::pair<uint8_t, uint8_t> secondBest;
  uint8_t dieRule;
  uint8_t targetRule;
  int chosenColumn;  // 0: none
};

TEST_F(FireMatrixCardChoiceTest, TheCardTakesTheLikeliestHitOnASingleStepWithinItsRules) {
  // Reading a number as that roll or higher, 3 against 4 is about 67 to 50 percent, and the 40 for
  // a single step turns it round. With 1 against 6, about 100 to 17, the gap is larger than 40 and
  // the better chance wins.
  const std::vector<CardCase> cases = {
      {"the better chance", 1, 1, {1, 1}, {4, 0}, 0, 0, 3},
      {"single die only passes over two-dice targets", 1, 1, {1, 1}, {4, 0}, 1, 0, 5},
      {"single die only with only two-dice targets", 1, 1, {1, 1}, {2, 1}, 1, 0, 0},
      {"a single step outweighs a better chance by 40", 2, 1, {3, 0}, {4, 0}, 0, 0, 5},
      {"the better chance on several steps", 2, 1, {1, 0}, {6, 0}, 0, 0, 3},
      {"single-step targets pass over several steps", 2, 1, {1, 0}, {6, 0}, 0, 1, 5},
  };
  for (const CardCase& tested : cases) {
    placeTargets(tested.firstSteps, tested.secondSteps);
    setArtilleryRules(1, 0, tested.dieRule, 0, tested.targetRule);
    addTarget(3, tested.firstBest.first, tested.firstBest.second);
    addTarget(5, tested.secondBest.first, tested.secondBest.second);
    const ChosenTarget chosen = chooseTarget();
    EXPECT_EQ(chosen.fire.answer, tested.chosenColumn != 0 ? 1 : 0) << tested.name;
    // Without a target only the answer is checked; the other outputs are not looked at.
    if (tested.chosenColumn == 0) continue;
    EXPECT_EQ(chosen.column, tested.chosenColumn) << tested.name;
    EXPECT_EQ(chosen.row, 2) << tested.name;
    EXPECT_EQ(chosen.fire.unit, 0) << tested.name;
    EXPECT_EQ(chosen.fire.column, 3) << tested.name;
    EXPECT_EQ(chosen.fire.row, 6) << tested.name;
  }
}

TEST_F(FireMatrixCardChoiceTest, HeavyArtilleryFiresOnlyWhereTheCardAllowsIt) {
  placeTargets(1, 1);
  unit(0).artilleryType = 1;
  // The best number belongs to the heavy gun. With the heavy rule at 0 it is passed over, and unit
  // 3 is taken despite its worse number and its cost.
  addChoiceEntry(3, 2, 1, 0,
                 {{.unit = 0, .hitDie = 1, .fireColumn = 3, .fireRow = 6},
                  {.unit = 3, .hitDie = 3, .cost = 5, .fireColumn = 4, .fireRow = 5}});

  setArtilleryRules(1, 0, 0, 0, 0);
  ChosenTarget chosen = chooseTarget();
  EXPECT_EQ(chosen.fire.answer, 1);
  EXPECT_EQ(chosen.fire.unit, 3);

  setArtilleryRules(1, 0, 0, 1, 0);
  chosen = chooseTarget();
  EXPECT_EQ(chosen.fire.unit, 0);

  // Emptying the second slot leaves the heavy gun as the only firer, so the forbidding rule now
  // leaves the card without a target.
  fireMatrix().back().firers[1] = -1;
  setArtilleryRules(1, 0, 0, 0, 0);
  EXPECT_EQ(chooseTarget().fire.answer, 0);
}

TEST_F(FireMatrixCardChoiceTest, AnEmptyMatrixOrNoFiringCountryGivesNoTarget) {
  EXPECT_EQ(chooseTarget().fire.answer, 0);

  placeTargets(1, 1);
  // Has to follow placeTargets, because placing units sets the firing country back to 0.
  gameState().currentCountry = -1;
  buildFireMatrix(1);
  EXPECT_TRUE(fireMatrix().empty());
  EXPECT_EQ(chooseTarget().fire.answer, 0);
  EXPECT_EQ(chooseFor(3, 2).answer, 0);
}

TEST_F(FireMatrixCardChoiceTest, TheCardsRulesHoldUntilSwitchedOff) {
  setArtilleryRules(1, 2, 1, 1, 1);
  const FireMatrixState& state = fireMatrixState();
  EXPECT_EQ(state.artilleryRulesActive, 1);
  EXPECT_EQ(state.artilleryRules.movementRule, 2);
  EXPECT_EQ(state.artilleryRules.dieRule, 1);
  EXPECT_EQ(state.artilleryRules.heavyRule, 1);
  EXPECT_EQ(state.artilleryRules.targetRule, 1);
  // A build leaves the card's rules active, unlike the own-area and area-fire switches, which are
  // used up by one build. Whoever sets the rules must also switch them off.
  buildFireMatrix(1);
  EXPECT_EQ(state.artilleryRulesActive, 1);

  setArtilleryRules(0, 0, 0, 0, 0);
  EXPECT_EQ(state.artilleryRulesActive, 0);
  EXPECT_EQ(state.artilleryRules.movementRule, 0);
  EXPECT_EQ(state.artilleryRules.targetRule, 0);
}

}  // namespace
}  // namespace fire_matrix_choice_test
}  // namespace vostrel::test
