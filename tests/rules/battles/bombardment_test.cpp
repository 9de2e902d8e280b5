/*
 * Checks the road from choosing a target hex to the applied fire. setupBombardment rolls the dice,
 * leaves the outcome in the shared currentBombard record and applies it to the map, so the tests
 * seed the dice first and then read both. Further tests call rollBombardment and
 * strongestUnitInHex directly to look at the dice drawn and the choice of target without applying
 * a result.
 */
#include "rules/battles/bombardment/bombardment.h"

#include <gtest/gtest.h>

#include <vector>

#include "rules/battles/bombard_fixture.h"
#include "rules/battles/bombardment/bombard_result.h"

namespace vostrel::test {
namespace {

// Refers to the shared record, so it shows the latest fire and must be read before another one is
// set up.
const BombardTargetEntry& firstEntry() { return currentBombard().targets[0]; }

TEST_F(BombardTest, HeavyGunsNeedOneDieAgainstADugInStackOtherGunsBoth) {
  struct Case {
    const char* name;
    uint8_t artilleryType;
    int16_t die2;
    int16_t target;
    int16_t hitCount;
    uint8_t topStepAfter;
  };
  // The dice are 5 and 2 against a to-hit number of 4. Heavy guns use only the 5 and hit, while
  // field guns need both dice and fail on the 2.
  const std::vector<Case> cases = {
      {"heavy guns", 1, 0, kStrongEnemy, 1, 0},
      {"field guns", 0, 2, -1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    sound.bombardSounds.clear();
    panels.dieRollPopups.clear();
    unit(kGun).artilleryType = c.artilleryType;
    unit(kStrongEnemy).entrenchClass = kEntrenchDugIn;
    // Seeding comes last before the fire, since any number drawn in between would shift the two
    // dice.
    seedNextTwoDice(5, 2);
    setupBombardment(kStackCol, kStackRow, kGun);
    EXPECT_EQ(firstEntry().die1, 5);
    EXPECT_EQ(firstEntry().die2, c.die2);
    EXPECT_EQ(firstEntry().toHit, 4);
    EXPECT_EQ(firstEntry().target, c.target);
    EXPECT_EQ(currentBombard().hitCount, c.hitCount);
    EXPECT_EQ(unit(kStrongEnemy).topStepIndex, c.topStepAfter);
    EXPECT_EQ(sound.bombardSounds, std::vector<int16_t>{c.hitCount});
    ASSERT_EQ(panels.dieRollPopups.size(), 1u);
    EXPECT_EQ(panels.dieRollPopups[0], currentBombard());
  }
}

TEST_F(BombardTest, ResidueRollsOneD10ForEveryDieValueFromTheToHitNumber) {
  struct Case {
    int16_t toHit;
    uint8_t residueChance;
    int draws;
  };
  // One d10 is drawn for each die value from the to-hit number up to 6: 4 gives three draws, 1
  // gives six and 6 gives one. With a chance of 0 nothing is drawn at all.
  for (const Case c : {Case{4, 3, 3}, Case{4, 10, 3}, Case{1, 10, 6}, Case{6, 10, 1}, Case{4, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << "to hit " << c.toHit << ", chance " << int{c.residueChance});
    gameDatabase().terrainTypes[1].residueChance = c.residueChance;
    seedDice(777);
    // Stands for the two fire dice, which are drawn before the residue, so that the d10s below
    // match those of the real call.
    rollDice(2, 6, 0);
    int expectedHits = 0;
    for (int draw = 0; draw < c.draws; ++draw) expectedHits += rollDice(1, 10, 0) <= c.residueChance ? 1 : 0;
    const int nextAfterResidue = nextDiceRandom();

    seedDice(777);
    BombardTargetEntry entry;
    rollBombardment(entry, kStackCol, kStackRow, c.toHit, 0, 1);
    EXPECT_EQ(entry.terrainHits, expectedHits);
    // The same next number on both sides shows that exactly the expected count of dice was drawn,
    // not just that the hits agree.
    EXPECT_EQ(nextDiceRandom(), nextAfterResidue);
    // A d10 cannot exceed 10, so here each draw must be a hit.
    if (c.residueChance == 10) {
      EXPECT_EQ(entry.terrainHits, c.draws);
    }
  }
}

TEST_F(BombardTest, AHitOnAOneStepUnitEliminatesItAndMarksTheLastStep) {
  // This target is not dug in by the test, so the 6 is enough and the 1 on the second die does not
  // spoil the hit.
  seedNextTwoDice(6, 1);
  setupBombardment(kLoneCol, kLoneRow, kGun);
  EXPECT_EQ(firstEntry().target, kLoneEnemy);
  EXPECT_NE(bitsOf(firstEntry().flags, kBombardLastStep), 0);
  EXPECT_EQ(currentBombard().hitCount, 1);
  EXPECT_EQ(unit(kLoneEnemy).onMap, 0);
  EXPECT_EQ(topUnit(cell(kLoneCol, kLoneRow)), kNoIndex);
}

TEST_F(BombardTest, AStrongPointHitCostsAStepAndIsNotCountedAsAHit) {
  // Two steps at the start are needed for the check below that a hit costs one step without being
  // the last.
  ASSERT_EQ(gameDatabase().strongPoints[kBunker].topStepIndex, 1);
  seedNextTwoDice(6, 5);
  setupBombardment(kBunkerCol, kBunkerRow, kGun);
  EXPECT_EQ(firstEntry().die2, 5);  // a strong point holds still for the guns
  EXPECT_EQ(firstEntry().target, kBunker);
  EXPECT_NE(bitsOf(firstEntry().flags, kBombardIsStrongPoint), 0);
  EXPECT_EQ(bitsOf(firstEntry().flags, kBombardLastStep), 0);
  EXPECT_EQ(currentBombard().hitCount, 0);
  EXPECT_EQ(gameDatabase().strongPoints[kBunker].topStepIndex, 0);
  // The hex counter does go up, although the hit count of the record stays at 0.
  EXPECT_EQ(hexField(cell(kBunkerCol, kBunkerRow), kUnitHitCount), 1);
}

TEST_F(BombardTest, AMissLeavesTheTargetWholeAndPlaysTheMissSound) {
  // The first die decides: 3 stays below 4, and the 6 on the second die does not help.
  seedNextTwoDice(3, 6);
  setupBombardment(kStackCol, kStackRow, kGun);
  EXPECT_EQ(firstEntry().target, -1);
  // The target is -1 for a miss as well as for an empty hex. Only this flag tells the two apart.
  EXPECT_EQ(bitsOf(firstEntry().flags, kBombardNoTarget), 0);
  EXPECT_EQ(unit(kStrongEnemy).topStepIndex, 1);
  EXPECT_EQ(sound.bombardSounds, std::vector<int16_t>{0});
  EXPECT_EQ(hexField(cell(kStackCol, kStackRow), kBombardCount), 1);
  EXPECT_EQ(hexField(cell(kStackCol, kStackRow), kUnitHitCount), 0);
}

TEST_F(BombardTest, OnlyAnArtilleryUnitAtAValidTargetSendsAFire) {
  struct Case {
    const char* name;
    int16_t firer;
    int col;
    int row;
  };
  const std::vector<Case> cases = {
      {"a combat unit", kLoneEnemy, kStackCol, kStackRow},
      {"no unit", -1, kStackCol, kStackRow},
      {"an index beyond the units", 40, kStackCol, kStackRow},
      {"an empty hex", kGun, 5, 5},
      {"a hex off the map", kGun, 30, 3},
  };
  unit(kLoneEnemy).ifAttackRating = 4;  // a combat unit with fire values still does not fire
  // The empty hex is marked as within reach, so it is refused for being empty and not for the
  // missing mark.
  setHexField(cell(5, 5), kBombardTarget, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setupBombardment(static_cast<int16_t>(c.col), static_cast<int16_t>(c.row), c.firer);
    EXPECT_TRUE(panels.dieRollPopups.empty());
    EXPECT_TRUE(sound.bombardSounds.empty());
    EXPECT_EQ(hexField(cell(kStackCol, kStackRow), kBombardCount), 0);
  }
}

TEST_F(BombardTest, TheStrongestUnitIsHitAndPassesOverUnseenUnitsBesideRevealedGuns) {
  // Both outputs start at -1, a value the call does not give here, so the checks prove that they
  // were written.
  int16_t isStrongPoint = -1;
  int16_t visible = -1;
  EXPECT_EQ(strongestUnitInHex(kStackCol, kStackRow, isStrongPoint, visible), kStrongEnemy);
  EXPECT_EQ(isStrongPoint, 0);
  EXPECT_EQ(visible, 1);

  // A headquarters is the last choice.
  unit(kStrongEnemy).unitType = kUnitTypeHeadquarters;
  EXPECT_EQ(strongestUnitInHex(kStackCol, kStackRow, isStrongPoint, visible), kWeakEnemy);
  // Equal units: the lower slot.
  unit(kStrongEnemy).unitType = kUnitTypeCombat;
  // Cut down to one step of defence 1, this unit equals the weak enemy, and only its place in the
  // stack decides.
  unit(kStrongEnemy).topStepIndex = 0;
  unit(kStrongEnemy).stepStates[1] = 0;
  unit(kStrongEnemy).stepDefence[0] = 1;
  EXPECT_EQ(strongestUnitInHex(kStackCol, kStackRow, isStrongPoint, visible), kStrongEnemy);

  // An unseen enemy beside artillery that gave itself away is passed over.
  unit(kWeakEnemy).unitType = kUnitTypeArtillery;
  unit(kWeakEnemy).revealedByFire = 1;
  unit(kStrongEnemy).sighting = 2;
  EXPECT_EQ(strongestUnitInHex(kStackCol, kStackRow, isStrongPoint, visible), kWeakEnemy);
  // Now neither unit is seen well enough, and being revealed by fire does not help the gun, so no
  // target is left.
  unit(kWeakEnemy).sighting = 1;
  EXPECT_EQ(strongestUnitInHex(kStackCol, kStackRow, isStrongPoint, visible), -1);

  EXPECT_EQ(strongestUnitInHex(kBunkerCol, kBunkerRow, isStrongPoint, visible), kBunker);
  // The index alone is ambiguous, since strong points and units are numbered separately and both
  // start at 0. This output says which list it belongs to.
  EXPECT_EQ(isStrongPoint, 1);
  EXPECT_EQ(visible, 1);
  EXPECT_EQ(strongestUnitInHex(5, 5, isStrongPoint, visible), -1);
  EXPECT_EQ(strongestUnitInHex(-3, 50, isStrongPoint, visible), -1);
}

TEST_F(BombardTest, FireAtAnOwnUnitIsNotCountedAsAHit) {
  BombardTargetEntry entry;
  seedNextTwoDice(6, 6);
  // The last argument is the firing side, here the stack's own side 2. The target is still
  // entered, but the returned hit count is 0.
  EXPECT_EQ(rollBombardment(entry, kStackCol, kStackRow, 4, 0, 2), 0);
  EXPECT_EQ(entry.target, kStrongEnemy);
  EXPECT_NE(bitsOf(entry.flags, kBombardOwnSide), 0);
}

TEST_F(BombardTest, AStrikeAtAnEmptyHexRollsButFindsNothing) {
  BombardTargetEntry entry;
  seedNextTwoDice(6, 6);
  EXPECT_EQ(rollBombardment(entry, 5, 5, 4, 1, 1), 0);
  // Both dice are recorded although there is nothing to hit.
  EXPECT_EQ(entry.die1, 6);
  EXPECT_EQ(entry.die2, 6);
  EXPECT_NE(bitsOf(entry.flags, kBombardNoTarget), 0);
  EXPECT_EQ(entry.target, -1);
}

}  // namespace
}  // namespace vostrel::test
