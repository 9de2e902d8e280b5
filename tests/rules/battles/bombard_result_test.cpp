#include "rules/battles/bombardment/bombard_result.h"

#include <gtest/gtest.h>

#include <vector>

#include "rules/battles/bombard_fixture.h"
#include "rules/battles/resolution/battle_statistics.h"
#include "rules/orders/order_codes.h"
#include "rules/units/values/unit_readiness.h"

namespace vostrel::test {
namespace {

// A fire of the gun at the stack, rolled as a hit on the strong enemy.
BombardRecord hitOnTheStack() {
  BombardRecord record;
  initBombardRecord(record, kStackCol, kStackRow);
  record.firingSide = 1;
  record.firingUnit = kGun;
  record.hitCount = 1;
  BombardTargetEntry& entry = record.targets[0];
  entry.col = kStackCol;
  entry.row = kStackRow;
  entry.toHit = 4;
  // The outcome is written in by hand: a 6 reaches the to-hit number of 4, and the target and hit
  // count are set to match.
  entry.die1 = 6;
  entry.target = kStrongEnemy;
  return record;
}

class BombardResultTest : public BombardTest {};

TEST_F(BombardResultTest, TheFirerSpendsItsAttackAndTheTargetLosesAStep) {
  applyBombardResult(hitOnTheStack(), 1, 0);
  const UnitRecord& gun = unit(kGun);
  EXPECT_NE(gun.actionBits & kActedFired, 0);
  // The gun starts with 3 bullets of which 1 is used up by a fire, leaving 2.
  EXPECT_EQ(gun.bullets, 2);
  EXPECT_EQ(unit(kStrongEnemy).topStepIndex, 0);
  const HexCell& hex = cell(kStackCol, kStackRow);
  EXPECT_EQ(hexField(hex, kBombardCount), 1);
  EXPECT_EQ(hexField(hex, kUnitHitCount), 1);
  // Side 1, kind 3 for artillery, value 6 at index 5: applying the result also books its dice.
  EXPECT_EQ(diceTotals()[1][3][5], 1);
  EXPECT_EQ(panels.battleResolvedMarks, 1);
  EXPECT_EQ(panels.dieRollPopups.size(), 1u);
  EXPECT_EQ(session.turnEndSaves, 1);
  EXPECT_TRUE(view.centredOn.empty());
}

TEST_F(BombardResultTest, TheHexCountersWrapAfterSeven) {
  HexCell& hex = cell(kStackCol, kStackRow);
  // Both counters hold 0 to 7. The first fire takes 7 to 0 and 6 to 7, the second takes 0 to 1 and
  // 7 to 0.
  setHexField(hex, kBombardCount, 7);
  setHexField(hex, kUnitHitCount, 6);
  applyBombardResult(hitOnTheStack(), 1, 0);
  EXPECT_EQ(hexField(hex, kBombardCount), 0);
  EXPECT_EQ(hexField(hex, kUnitHitCount), 7);
  applyBombardResult(hitOnTheStack(), 1, 0);
  EXPECT_EQ(hexField(hex, kBombardCount), 1);
  EXPECT_EQ(hexField(hex, kUnitHitCount), 0);
}

TEST_F(BombardResultTest, StrikesWithoutAFirerAndShipsAtAStrongPointLeaveNoCounts) {
  struct Case {
    const char* name;
    int16_t firingUnit;
    int16_t navalFire;
    int col;
    int row;
    int expectedCount;
  };
  const std::vector<Case> cases = {
      {"air strike", -1, 0, kStackCol, kStackRow, 0},
      {"ships at a strong point", kGun, 1, kBunkerCol, kBunkerRow, 0},
      {"ships at units", kGun, 1, kStackCol, kStackRow, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp is run again by hand so that each case starts with hex counters of 0 and an unused
    // gun.
    SetUp();
    BombardRecord record;
    initBombardRecord(record, static_cast<int16_t>(c.col), static_cast<int16_t>(c.row));
    record.firingUnit = c.firingUnit;
    record.navalFire = c.navalFire;
    // A 1 misses against 4, yet ships firing at units still raise the count: it counts fires, not
    // hits.
    record.targets[0] = {.col = static_cast<int16_t>(c.col), .row = static_cast<int16_t>(c.row), .toHit = 4, .die1 = 1};
    applyBombardResult(record, 1, 0);
    EXPECT_EQ(hexField(cell(c.col, c.row), kBombardCount), c.expectedCount);
    // The hex is marked for redrawing even when no count was made.
    EXPECT_NE(hexField(cell(c.col, c.row), kRedraw), 0);
  }
}

TEST_F(BombardResultTest, ResidueMarksGrowWithTheTerrainHits) {
  struct Case {
    uint8_t terrainHits;
    bool lightBefore;
    bool light;
    bool heavy;
  };
  // One hit leaves a light mark and two leave both marks. One hit on a hex that already has the
  // light mark adds the heavy one.
  for (const Case c : {Case{0, false, false, false}, Case{1, false, true, false}, Case{2, false, true, true},
                       Case{1, true, true, true}}) {
    SCOPED_TRACE(testing::Message() << int{c.terrainHits} << " hits, light before " << c.lightBefore);
    HexCell& hex = cell(5, 5);
    setHexField(hex, kLightResidueMark, c.lightBefore ? 1 : 0);
    setHexField(hex, kHeavyResidueMark, 0);
    BombardRecord record;
    initBombardRecord(record, 5, 5);
    record.targets[0] = {.col = 5, .row = 5, .toHit = 4, .die1 = 5, .terrainHits = c.terrainHits};
    applyBombardResult(record, 1, 0);
    EXPECT_EQ(hexField(hex, kLightResidueMark) != 0, c.light);
    EXPECT_EQ(hexField(hex, kHeavyResidueMark) != 0, c.heavy);
  }
}

TEST_F(BombardResultTest, CounterBatteryRevealsOnARollOfOneToTenUpToItsValue) {
  struct Case {
    int counterBattery;
    int roll;
    bool reveals;
  };
  // A roll reveals when it is at least 1 and at most the gun's value. The die gives 0 to 10, so a
  // value of 10 reveals on ten of its eleven faces, and a 0 never does.
  for (const Case c : {Case{10, 0, false}, Case{10, 1, true}, Case{10, 10, true}, Case{3, 3, true},
                       Case{3, 4, false}, Case{0, 0, false}, Case{0, 1, false}}) {
    EXPECT_EQ(counterBatteryReveals(c.counterBattery, c.roll), c.reveals) << c.counterBattery << " " << c.roll;
  }

  BombardRecord record;
  initBombardRecord(record, 5, 5);
  record.firingUnit = kGun;
  unit(kGun).counterBattery = 10;
  // The roll that fails comes first, because the mark set by a successful one would still be
  // there. The seed is set right before each call, as the next number drawn has to be this roll.
  seedNextCounterBatteryRoll(0);
  applyBombardResult(record, 1, 0);
  EXPECT_EQ(unit(kGun).revealedByFire, 0);
  seedNextCounterBatteryRoll(1);
  applyBombardResult(record, 1, 0);
  EXPECT_EQ(unit(kGun).revealedByFire, 1);
}

TEST_F(BombardResultTest, ShipsAreNeverRevealedAndDrawNoCounterBatteryDie) {
  BombardRecord record;
  initBombardRecord(record, 5, 5);
  record.firingUnit = kGun;
  record.navalFire = 1;
  unit(kGun).counterBattery = 10;
  seedDice(4321);
  applyBombardResult(record, 1, 0);
  EXPECT_EQ(unit(kGun).revealedByFire, 0);
  // If the fire drew no die, the next number is the first one after the seed. Seeding again and
  // comparing proves it.
  const int next = nextDiceRandom();
  seedDice(4321);
  EXPECT_EQ(nextDiceRandom(), next);
}

TEST_F(BombardResultTest, TheComputerStopsAtAFireWhenRunToItAndPausesOtherwise) {
  computer.moving = 1;
  // Run mode 3 ends at the fire: it drops to 0 and no delay is asked for. Mode 1 stays as it is
  // and asks for a delay of 100.
  computer.runMode = 3;
  applyBombardResult(hitOnTheStack(), 1, 0);
  EXPECT_EQ(computer.runMode, 0);
  EXPECT_TRUE(computer.delays.empty());
  computer.runMode = 1;
  applyBombardResult(hitOnTheStack(), 1, 0);
  EXPECT_EQ(computer.runMode, 1);
  EXPECT_EQ(computer.delays, std::vector<int16_t>{100});
}

TEST_F(BombardResultTest, AComputerMatrixOnTheMapIsSwitchedOff) {
  for (int16_t matrix : {3, 4, 2}) {
    SCOPED_TRACE(matrix);
    setDisplayOption(6, matrix);
    // Option 5 is set anew for each case, because a matrix that is switched off clears it too.
    // Matrix 2 is the counter-example that leaves both options alone.
    setDisplayOption(5, 1);
    const int clearsBefore = computer.aiAttackMarkClears;
    applyBombardResult(hitOnTheStack(), 1, 0);
    const bool off = matrix != 2;
    EXPECT_EQ(getDisplayOption(6), off ? 0 : matrix);
    EXPECT_EQ(getDisplayOption(5), off ? 0 : 1);
    EXPECT_EQ(computer.aiAttackMarkClears, clearsBefore + (off ? 1 : 0));
  }
}

TEST_F(BombardResultTest, AQuietResultIsReturnedWithoutTheStackRedraw) {
  BombardRecord record = hitOnTheStack();
  record.quietResult = 5;
  EXPECT_EQ(applyBombardResult(record, 1, 0), 5);
  // Counts over everything requested so far, so the later 1 belongs to the second, ordinary fire
  // alone.
  const auto stackRedraws = [this] {
    int count = 0;
    for (const auto& request : view.requests) count += request.id == kStackSlotsRedraw ? 1 : 0;
    return count;
  };
  EXPECT_EQ(stackRedraws(), 0);
  EXPECT_EQ(applyBombardResult(hitOnTheStack(), 1, 0), 0);
  EXPECT_EQ(stackRedraws(), 1);
}

TEST_F(BombardResultTest, AReplayedOrComputerFireIsShownAndDrawnInTheFireDisplay) {
  executeReplayed(orderMessage(kOrderBombard, hitOnTheStack()));
  EXPECT_EQ(unit(kStrongEnemy).topStepIndex, 0);
  ASSERT_EQ(panels.fireDisplays.size(), 1u);
  EXPECT_EQ(panels.fireDisplays[0], hitOnTheStack());
  EXPECT_FALSE(view.centredOn.empty());

  // The player's own fire is applied but not shown.
  execute(orderMessage(kOrderBombard, hitOnTheStack()));
  EXPECT_EQ(panels.fireDisplays.size(), 1u);
  EXPECT_EQ(panels.dieRollPopups.size(), 2u);

  // The computer's fire is shown and kept as the last shown fire.
  computer.moving = 1;
  BombardRecord computerFire = hitOnTheStack();
  // A different target sets this record apart from the replayed one, so the last shown fire cannot
  // match by being left over.
  computerFire.targets[0].target = kWeakEnemy;
  execute(orderMessage(kOrderBombard, computerFire));
  EXPECT_EQ(panels.fireDisplays.size(), 2u);
  BombardRecord lastShown;
  copyLastBombardRecord(lastShown);
  EXPECT_EQ(lastShown, computerFire);
}

TEST_F(BombardResultTest, AFireWhoseIndexesNameNothingIsDropped) {
  struct Case {
    const char* name;
    void (*spoil)(BombardRecord&);
  };
  // A firer of -1 is a valid strike without a unit, so the negative case has to use -2. The map
  // holds four units and one strong point, which puts 40 and 3 out of range.
  const std::vector<Case> cases = {
      {"firer", [](BombardRecord& r) { r.firingUnit = 40; }},
      {"negative firer", [](BombardRecord& r) { r.firingUnit = -2; }},
      {"target unit", [](BombardRecord& r) { r.targets[0].target = 40; }},
      {"strong point", [](BombardRecord& r) { setBits(r.targets[0].flags, kBombardIsStrongPoint, 1); r.targets[0].target = 3; }},
      {"hex off the map", [](BombardRecord& r) { r.targets[1] = {.col = 90, .row = 2, .target = -1}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BombardRecord record = hitOnTheStack();
    c.spoil(record);
    EXPECT_FALSE(isBombardRecordUsable(record));
    for (const bool replayed : {false, true}) {
      if (replayed) {
        executeReplayed(orderMessage(kOrderBombard, record));
      } else {
        execute(orderMessage(kOrderBombard, record));
      }
    }
    // A dropped order changes nothing on either road, so the cases can share one map without a
    // reset.
    EXPECT_TRUE(panels.dieRollPopups.empty());
    EXPECT_EQ(hexField(cell(kStackCol, kStackRow), kBombardCount), 0);
    EXPECT_EQ(unit(kStrongEnemy).topStepIndex, 1);
  }
  // The unspoiled record passes, so each refusal above is due to the one field that was changed.
  EXPECT_TRUE(isBombardRecordUsable(hitOnTheStack()));
}

}  // namespace
}  // namespace vostrel::test
