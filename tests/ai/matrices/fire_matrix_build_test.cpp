/*
 * Checks which guns a build of the fire matrix collects for a target hex, from where they fire, at
 * what cost and in what order. Each test places units, then changes single records, hex marks or
 * switches, runs buildFireMatrix and reads the entry of the target at (3, 2). Changes have to
 * follow place, which sets the map and its rule values up anew. Some switches last for one build
 * only, which the tests show by building a second time without touching anything else.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/matrices/fire_matrix.h"
#include "ai/matrices/fire_matrix_fixture.h"
#include "data/game_database.h"

namespace vostrel::test {
namespace fire_matrix_build_test {
namespace {

// The enemy at (3, 2) lies 4 hexes up the column from (3, 6); the map costs
// one operation point a hex.
constexpr int kTargetColumn = 3;
constexpr int kTargetRow = 2;

class FireMatrixBuildTest : public FireMatrixTest {
protected:
  // Looks the entry up afresh on every call. A build starts the matrix over, so a pointer fetched
  // before a build must not be used after it.
  static const FireMatrixEntry* targetEntry() { return findFireMatrixEntry(kTargetColumn, kTargetRow); }
};

TEST_F(FireMatrixBuildTest, AGunWithTheTargetInRangeFiresFromWhereItStandsAtNoCost) {
  // The gun is exactly 3 hexes from the target and has range 3, so it needs no move: fire hex and
  // start hex are both (3, 5).
  place({fireGun(3, 5, 3, 3), fireEnemy(kTargetColumn, kTargetRow)});
  EXPECT_EQ(buildFireMatrix(1), 1);

  ASSERT_EQ(fireMatrix().size(), 1u);
  const FireMatrixEntry* entry = targetEntry();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->firingCountry, 0);
  EXPECT_EQ(firersOf(*entry), std::vector<int16_t>{0});
  EXPECT_EQ(entry->fireCost[0], 0);
  EXPECT_EQ(entry->fireColumn[0], 3);
  EXPECT_EQ(entry->fireRow[0], 5);
  EXPECT_EQ(entry->startColumn[0], 3);
  EXPECT_EQ(entry->startRow[0], 5);
  EXPECT_EQ(entry->hitDie[0], 3);
  EXPECT_EQ(entry->hitTwoDice[0], 0);
  EXPECT_EQ(entry->bestDie, 3);
  EXPECT_EQ(entry->bestTwoDice, 0);
  EXPECT_EQ(hexField(cell(kTargetColumn, kTargetRow), kAiMark7), 1);
}

TEST_F(FireMatrixBuildTest, AGunOutOfRangeMovesToTheCheapestHexInRange) {
  // From (3, 7) the target is 5 hexes away and the range is 2. The gun has to close 3 hexes to (3,
  // 4), which at one point a hex costs 3.
  place({fireGun(3, 7, 2), fireEnemy(kTargetColumn, kTargetRow)});
  buildFireMatrix(1);

  const FireMatrixEntry* entry = targetEntry();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->fireColumn[0], 3);
  EXPECT_EQ(entry->fireRow[0], 4);
  EXPECT_EQ(entry->fireCost[0], 3);
  EXPECT_EQ(entry->startColumn[0], 3);
  EXPECT_EQ(entry->startRow[0], 7);
}

TEST_F(FireMatrixBuildTest, AnArtilleryCardsNoMovementRuleKeepsAGunOutOfRangeFromFiring) {
  place({fireGun(3, 7, 2), fireEnemy(kTargetColumn, kTargetRow)});
  // While a card's rules are active the target must carry this mark. Without it the matrix would
  // be empty for that reason, and the test would say nothing about the movement rule.
  setHexField(cell(kTargetColumn, kTargetRow), kAiWorkMark, 1);
  setArtilleryRules(1, 2, 0, 0, 0);
  buildFireMatrix(1);
  EXPECT_TRUE(fireMatrix().empty());

  // Movement rule 1 still lets the gun move and pay 3 points; only the 2 used above holds it in
  // place.
  setArtilleryRules(1, 1, 0, 0, 0);
  buildFireMatrix(1);
  ASSERT_NE(targetEntry(), nullptr);
  EXPECT_EQ(targetEntry()->fireCost[0], 3);
}

TEST_F(FireMatrixBuildTest, AGunWithoutOperationPointsFiresOnlyFromWhereItStands) {
  place({fireGun(3, 7, 2), fireEnemy(kTargetColumn, kTargetRow)});
  unit(0).operationPoints = 0;
  buildFireMatrix(1);
  EXPECT_TRUE(fireMatrix().empty());
}

struct RefusalCase {
  std::string name;
  std::vector<FireMapUnit> units;  // unit 0 is the gun, unit 1 the target
  // Runs between place and the build. It takes no arguments and works through the global records,
  // which exist only once the units are placed.
  std::function<void()> arrange;
  bool targeted;
};

TEST_F(FireMatrixBuildTest, WhatKeepsAGunOffAHex) {
  // Range 4 equals the distance from (3, 6) to (3, 2), so the gun can fire without moving and each
  // refusal below is due to its own arrangement.
  const FireMapUnit gun = fireGun(3, 6, 4);
  const FireMapUnit target = fireEnemy(kTargetColumn, kTargetRow);
  const std::vector<RefusalCase> cases = {
      {"a seen enemy in range", {gun, target}, [] {}, true},
      {"danger close covers an own unit next to the target",
       {gun, target, fireFriend(3, 3)},
       [] { unit(0).friendlySafeZone = 1; },
       false},
      {"danger close falls short of the own unit", {gun, target, fireFriend(3, 4)},
       [] { unit(0).friendlySafeZone = 1; }, true},
      {"a battle was fought on the target", {gun, target},
       [] { setHexField(cell(kTargetColumn, kTargetRow), kBattleFoughtMark, 1); }, false},
      {"the target was bombarded up to the turn's limit", {gun, target},
       [] { setHexField(cell(kTargetColumn, kTargetRow), kBombardCount, 2); }, false},
      {"the target was bombarded below the turn's limit", {gun, target},
       [] { setHexField(cell(kTargetColumn, kTargetRow), kBombardCount, 1); }, true},
      {"the enemy is partly seen", {gun, target}, [] { unit(1).sighting = 1; }, false},
      {"the enemy is hidden", {gun, target}, [] { unit(1).sighting = 2; }, false},
      {"the ground has no combat table for the side to move", {gun, target},
       [] { gameDatabase().terrainTypes[1].crtGood = 0; }, false},
      {"no side holds the target hex", {gun, target},
       [] { setHexField(cell(kTargetColumn, kTargetRow), kControl, 0); }, false},
      {"the gun has not the supply to fire", {gun, target}, [] { unit(0).canAct = 1; }, false},
      {"the gun has yet to arrive", {gun, target}, [] { unit(0).arrivalTurn = 2; }, false},
      {"the gun has no indirect fire", {gun, target}, [] { unit(0).ifAttackRating = 0; }, false},
      {"the gun is of another country and the side cannot mix", {gun, target},
       [] {
         // The firing country stays 0 while the gun now belongs to country 2 of the same side.
         // Since place clears majorCountry everywhere, the two cannot mix.
         unit(0).country = 2;
         gameDatabase().countries[2].side = 1;
       },
       false},
      {"the gun is of another country and the side can mix", {gun, target},
       [] {
         unit(0).country = 2;
         gameDatabase().countries[2].side = 1;
         gameDatabase().countries[2].majorCountry = 1;
         // This table cell is the country's bombardment limit for turn 1. The fixture fills it
         // only for country 0, so country 2 needs a value of its own before it may fire.
         gameDatabase().countries[2].turnTable[1][12] = 1;
       },
       true},
      {"the gun's own country has bombarded the target up to its limit", {gun, target},
       [] {
         unit(0).country = 2;
         gameDatabase().countries[2].side = 1;
         gameDatabase().countries[2].majorCountry = 1;
         gameDatabase().countries[2].turnTable[1][12] = 1;
         // One earlier bombardment is below country 0's limit of 2 but reaches country 2's limit
         // of 1, so the gun's own country decides.
         setHexField(cell(kTargetColumn, kTargetRow), kBombardCount, 1);
       },
       false},
      {"no country fires", {gun, target}, [] { gameState().currentCountry = -1; }, false},
      {"a card's rules and the target outside the operation's area", {gun, target},
       [] { setArtilleryRules(1, 0, 0, 0, 0); }, false},
      {"a card's rules and the target inside the operation's area", {gun, target},
       [] {
         setArtilleryRules(1, 0, 0, 0, 0);
         setHexField(cell(kTargetColumn, kTargetRow), kAiWorkMark, 1);
       },
       true},
  };
  for (const RefusalCase& tested : cases) {
    place(tested.units);
    tested.arrange();
    buildFireMatrix(1);
    EXPECT_EQ(targetEntry() != nullptr, tested.targeted) << tested.name;
    // The hex mark has to agree with the matrix: 1 when the enemy became a target and 0 when it
    // was refused.
    EXPECT_EQ(hexField(cell(kTargetColumn, kTargetRow), kAiMark7), tested.targeted ? 1 : 0) << tested.name;
    // A card's rules outlast a build, so they are switched off here before the next case.
    setArtilleryRules(0, 0, 0, 0, 0);
  }
}

TEST_F(FireMatrixBuildTest, StrongPointsAreTargetsWhateverIsSeenOfTheirHex) {
  place({fireGun(3, 6, 4), fireEnemy(kTargetColumn, kTargetRow)});
  // Sighting 2 rules the enemy unit out as a target, so the entry found below can only come from
  // the strong point. That is also why kAiMark7 stays 0 although the entry exists.
  unit(1).sighting = 2;
  const int point = addEnemyStrongPoint(kTargetColumn, kTargetRow);
  buildFireMatrix(1);

  const FireMatrixEntry* entry = targetEntry();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(firersOf(*entry), std::vector<int16_t>{0});
  EXPECT_EQ(entry->hitTwoDice[0], 1);
  EXPECT_EQ(hexField(cell(kTargetColumn, kTargetRow), kAiMark7), 0);

  gameDatabase().strongPoints[static_cast<size_t>(point)].aiAdvice = 4;  // "Do Not Attack"
  buildFireMatrix(1);
  EXPECT_EQ(targetEntry(), nullptr);

  // The advice is moved off 4 first, which leaves the destroyed flag as the only reason for the
  // missing entry.
  gameDatabase().strongPoints[static_cast<size_t>(point)].aiAdvice = 3;
  gameDatabase().strongPoints[static_cast<size_t>(point)].destroyed = 1;
  buildFireMatrix(1);
  EXPECT_EQ(targetEntry(), nullptr);
}

TEST_F(FireMatrixBuildTest, AShipIgnoresTheBombardmentLimitAtStrongPointsOnly) {
  place({fireGun(3, 6, 4), fireEnemy(kTargetColumn, kTargetRow), fireEnemy(5, 4)});
  // This field is what makes the gun count as a ship. Both target hexes then stand at the limit of
  // 2, and only the one with the strong point is still taken.
  unit(0).onNavalLane = 1;
  addEnemyStrongPoint(kTargetColumn, kTargetRow);
  setHexField(cell(kTargetColumn, kTargetRow), kBombardCount, 2);
  setHexField(cell(5, 4), kBombardCount, 2);
  buildFireMatrix(1);

  EXPECT_NE(targetEntry(), nullptr);
  EXPECT_EQ(findFireMatrixEntry(5, 4), nullptr);
}

struct BestFirerCase {
  std::string name;
  // In the order the guns are taken (shortest range first).
  std::vector<std::pair<uint8_t, uint8_t>> ratingAndHeavy;
  // The expected best of the entry. A new entry starts at a 6 on two dice, not heavy, and a gun
  // has to beat that to change it.
  uint8_t bestDie;
  uint8_t bestTwoDice;
  uint8_t bestHeavy;
};

// At a strong point every gun but a heavy one needs two dice.
TEST_F(FireMatrixBuildTest, TheEntrysBestChangesOnlyForABetterHitChance) {
  // The cases fit a hit on the number or higher with every die. A 3 on two dice is then 4/6 x 4/6
  // = 16/36 and loses to a heavy gun's 4 on one die, 18/36. A 1 succeeds with one die or two, so
  // those chances are equal and the first gun stays.
  const std::vector<BestFirerCase> cases = {
      {"a six on two dice leaves the best as it was made", {{6, 0}}, 6, 1, 0},
      {"a heavy gun's single die beats it", {{6, 1}}, 6, 0, 1},
      {"an equal chance does not replace a heavy gun's", {{1, 1}, {1, 0}}, 1, 0, 1},
      {"a lower chance does not replace", {{1, 0}, {2, 1}}, 1, 1, 0},
      {"a higher chance replaces", {{3, 0}, {4, 1}}, 4, 0, 1},
  };
  for (const BestFirerCase& tested : cases) {
    std::vector<FireMapUnit> guns;
    for (size_t gun = 0; gun < tested.ratingAndHeavy.size(); ++gun) {
      // Ranges grow by one from 4, so the shortest-range-first order is the order of the list.
      guns.push_back(fireGun(3, 6, static_cast<uint8_t>(4 + gun), tested.ratingAndHeavy[gun].first));
    }
    place(guns);
    for (size_t gun = 0; gun < guns.size(); ++gun) {
      // FireMapUnit has no field for the artillery type, so it is written into the unit records
      // after placing.
      unit(static_cast<int>(gun)).artilleryType = tested.ratingAndHeavy[gun].second;
    }
    addEnemyStrongPoint(kTargetColumn, kTargetRow);
    buildFireMatrix(1);

    const FireMatrixEntry* entry = targetEntry();
    ASSERT_NE(entry, nullptr) << tested.name;
    EXPECT_EQ(firersOf(*entry).size(), guns.size()) << tested.name;
    EXPECT_EQ(entry->bestDie, tested.bestDie) << tested.name;
    EXPECT_EQ(entry->bestTwoDice, tested.bestTwoDice) << tested.name;
    EXPECT_EQ(entry->bestHeavy, tested.bestHeavy) << tested.name;
  }
}

TEST_F(FireMatrixBuildTest, AnEntryTakesFiftyFirersAtMostAndEachGunOnce) {
  // Two enemies share the target hex, yet they must lead to one entry that lists each gun once.
  std::vector<FireMapUnit> units = {fireEnemy(kTargetColumn, kTargetRow), fireEnemy(kTargetColumn, kTargetRow)};
  // The guns spread over columns 1 to 7 and rows 4 to 7, which is 28 hexes. No hex gets more than
  // 2 of the 51 guns, so the stack limit of 4 plays no part, and range 10 reaches the target from
  // everywhere.
  for (int gun = 0; gun < 51; ++gun) units.push_back(fireGun(1 + gun % 7, 4 + gun / 7 % 4, 10));
  place(units);
  buildFireMatrix(1);

  const FireMatrixEntry* entry = targetEntry();
  ASSERT_NE(entry, nullptr);
  std::vector<int16_t> firers = firersOf(*entry);
  EXPECT_EQ(firers.size(), 50u);
  // Firers are stored in the order they were taken, so they are sorted first; adjacent_find sees
  // only neighbouring duplicates.
  std::sort(firers.begin(), firers.end());
  EXPECT_EQ(std::adjacent_find(firers.begin(), firers.end()), firers.end());
}

TEST_F(FireMatrixBuildTest, GunsAreTakenShortestRangeFirstAndAGunBesideThePreviousBeforeAll) {
  // Gun 1 shares gun 0's hex and supply; gun 2 and gun 3 have equal ranges elsewhere.
  place({fireGun(3, 4, 2), fireGun(3, 4, 8), fireGun(5, 3, 4), fireGun(2, 5, 4), fireEnemy(kTargetColumn, kTargetRow)});
  buildFireMatrix(1);
  ASSERT_NE(targetEntry(), nullptr);
  EXPECT_EQ(firersOf(*targetEntry()), (std::vector<int16_t>{0, 1, 3, 2}));

  // With its supply no longer equal to gun 0's, gun 1 loses its place beside it and is sorted by
  // its own range of 8, which puts it last.
  unit(1).inSupply = 1;
  buildFireMatrix(1);
  EXPECT_EQ(firersOf(*targetEntry()), (std::vector<int16_t>{0, 3, 2, 1}));
}

TEST_F(FireMatrixBuildTest, AFullOrForeignStackIsNoFireHex) {
  place({fireGun(3, 7, 2), fireEnemy(kTargetColumn, kTargetRow), fireFriend(3, 4), fireFriend(3, 4),
         fireFriend(3, 4), fireFriend(3, 4)});
  buildFireMatrix(1);
  ASSERT_NE(targetEntry(), nullptr);
  // (3, 4) would be the cheapest fire hex, but four friends fill it to the limit. The test leaves
  // open which other hex the gun takes.
  EXPECT_FALSE(targetEntry()->fireColumn[0] == 3 && targetEntry()->fireRow[0] == 4);

  FireMapUnit foreign = fireFriend(3, 4);
  foreign.country = 2;
  place({fireGun(3, 7, 2), fireEnemy(kTargetColumn, kTargetRow), foreign});
  gameDatabase().countries[2].side = 1;
  buildFireMatrix(1);
  ASSERT_NE(targetEntry(), nullptr);
  EXPECT_FALSE(targetEntry()->fireColumn[0] == 3 && targetEntry()->fireRow[0] == 4);

  // Nothing is placed again, so this one change explains why (3, 4) becomes usable.
  gameDatabase().countries[2].majorCountry = 1;
  buildFireMatrix(1);
  ASSERT_NE(targetEntry(), nullptr);
  EXPECT_EQ(targetEntry()->fireColumn[0], 3);
  EXPECT_EQ(targetEntry()->fireRow[0], 4);
}

TEST_F(FireMatrixBuildTest, UnderFireFromOwnAreaAGunFiresOnlyFromItsOperationsArea) {
  place({fireGun(3, 5, 3), fireGun(3, 6, 4), fireEnemy(kTargetColumn, kTargetRow)});
  unit(1).onNavalLane = 1;
  AiOperationRecord operation = defendOperation();
  // The area is a single hex. Gun 0 already reaches the target from (3, 5), yet it must move one
  // hex into the area and pay 1 point.
  operation.areaHexes = {{.column = 3, .row = 4}};
  addFormation(addOperation(operation), 1, {0});

  setFireFromOwnArea(1);
  buildFireMatrix(1);
  const FireMatrixEntry* entry = targetEntry();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(firersOf(*entry), (std::vector<int16_t>{0, 1}));
  EXPECT_EQ(entry->fireRow[0], 4);
  EXPECT_EQ(entry->fireCost[0], 1);
  EXPECT_EQ(entry->fireRow[1], 6);  // a ship keeps to its lane
  EXPECT_EQ(fireMatrixState().fireFromOwnArea, 0);

  // The build above has used up the switch, so the same gun now fires from where it stands at no
  // cost.
  buildFireMatrix(1);
  EXPECT_EQ(targetEntry()->fireRow[0], 5);
  EXPECT_EQ(targetEntry()->fireCost[0], 0);
}

TEST_F(FireMatrixBuildTest, UnderFireFromOwnAreaAGunWithoutAnOperationDoesNotFire) {
  place({fireGun(3, 5, 3), fireEnemy(kTargetColumn, kTargetRow)});
  setFireFromOwnArea(1);
  buildFireMatrix(1);
  EXPECT_TRUE(fireMatrix().empty());
}

TEST_F(FireMatrixBuildTest, AreaFireOnlyTakesTheGunsOfAreaFireOperationsForOneBuild) {
  place({fireGun(3, 5, 3), fireGun(3, 6, 4), fireGun(4, 6, 4), fireEnemy(kTargetColumn, kTargetRow)});
  AiOperationRecord areaFire = defendOperation();
  // Only the gun whose operation has option 2 is kept. Gun 2 with option 1 and gun 0 without any
  // operation are both left out, until the second build takes all three.
  areaFire.ifOption = 2;
  AiOperationRecord other = defendOperation();
  other.ifOption = 1;
  addFormation(addOperation(areaFire), 1, {1});
  addFormation(addOperation(other), 2, {2});

  restrictFireToAreaFireOperations();
  buildFireMatrix(1);
  ASSERT_NE(targetEntry(), nullptr);
  EXPECT_EQ(firersOf(*targetEntry()), std::vector<int16_t>{1});
  EXPECT_EQ(fireMatrixState().areaFireOnly, 0);

  buildFireMatrix(1);
  EXPECT_EQ(firersOf(*targetEntry()).size(), 3u);
}

TEST_F(FireMatrixBuildTest, ABuildStartsFromCleanMarksAndLeavesTheTargetMarksAsItFoundThem) {
  place({fireGun(3, 5, 3), fireEnemy(kTargetColumn, kTargetRow), fireFriend(6, 6)});
  // Leftovers are planted from here on: a mark on an unrelated hex, marks on every unit and an
  // empty matrix entry. Each would survive into the results if the build did not clear it.
  setHexField(cell(6, 1), kAiMark7, 1);
  setHexField(cell(kTargetColumn, kTargetRow), kBombardOutOfReach, 1);
  for (int index = 0; index < 3; ++index) {
    unit(index).aiAttackMark = 1;
    aiUnitMarks(index).nearAreaOnly = 1;
    aiUnitMarks(index).fAiLeave = 1;
  }
  fireMatrix().push_back(FireMatrixEntry{});
  buildFireMatrix(1);

  ASSERT_EQ(fireMatrix().size(), 1u);
  EXPECT_NE(targetEntry(), nullptr);
  EXPECT_EQ(hexField(cell(6, 1), kAiMark7), 0);
  EXPECT_EQ(hexField(cell(kTargetColumn, kTargetRow), kBombardTarget), 0);
  EXPECT_EQ(hexField(cell(kTargetColumn, kTargetRow), kBombardOutOfReach), 0);
  for (int index = 0; index < 3; ++index) {
    EXPECT_EQ(unit(index).aiAttackMark, 0) << index;
    EXPECT_EQ(aiUnitMarks(index).nearAreaOnly, 0) << index;
  }
  // All three units started with 1. Unit 2 is back at 0, so the 1 on the gun was set again during
  // this build.
  EXPECT_EQ(aiUnitMarks(0).fAiLeave, 1);  // taken by the collection
  EXPECT_EQ(aiUnitMarks(2).fAiLeave, 0);
  EXPECT_EQ(aiUnitMarks(0).attackPermission, 1);
  EXPECT_EQ(aiUnitMarks(2).attackPermission, 1);
  EXPECT_EQ(aiUnitMarks(1).attackPermission, 0);
}

}  // namespace
}  // namespace fire_matrix_build_test
}  // namespace vostrel::test
