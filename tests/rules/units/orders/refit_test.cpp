/*
 * Checks the refit of a single unit and the run that refits or digs in the units of the side to
 * move. A refit can roll against the headquarters' revival to bring back a lost step, hands out
 * ammunition, and then spends the unit's action and movement. The base fixture keeps a copy of the
 * units and the formation so that table cases can start afresh through restore(); the derived one
 * adds a unit that can only dig in and an enemy. Dice are predicted from a seed, and comparing the
 * generator's state afterwards shows how many were rolled.
 */
#include "rules/units/orders/refit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "rules/arrivals/arrivals_fixture.h"
#include "rules/dice.h"

using namespace vostrel;
using vostrel::test::ArrivalsTest;

namespace {

// An Axis formation whose headquarters at (1, 2) revives steps at 50 percent
// and hands out 2 bullets; its combat unit at (1, 4), deep in Axis ground,
// supplied and in range, has three steps of which the third is lost, and
// lacks no ammunition.
class RefitTest : public ArrivalsTest {
protected:
  void SetUp() override {
    ArrivalsTest::SetUp();
    diceGenerator().diceNeedsSeed = false;
    headquarters = addUnit(kSideAxis, 0, 1, 2);
    unit(headquarters).unitType = kUnitTypeHeadquarters;
    // Held in tenths: 5 stands for 50 percent, so a die of 50 still succeeds and 51 fails.
    unit(headquarters).hqStepRevival = 5;
    unit(headquarters).hqRefitAttack = 2;
    FormationRecord led;
    led.hqUnit = static_cast<int16_t>(headquarters);
    led.side = kSideAxis;
    gameDatabase().formations.push_back(led);
    refitter = addUnit(kSideAxis, 0, 1, 4);
    UnitRecord& record = unit(refitter);
    record.formationIndex = 0;
    record.canAct = 2;
    record.inSupply = 1;
    record.inHqRange = 1;
    record.bullets = 1;
    record.bulletsMax = 1;
    record.operationPoints = 6;
    record.extraOperationPoints = 2;
    // State 1 is a step in strength, 2 a lost one and 0 none at all. The top index 1 below points
    // at the last step in strength, not at the lost third one.
    record.stepStates = {1, 1, 2, 0};
    record.stepDefence = {1, 1, 1, 0};
    record.topStepIndex = 1;
    // Copied before a derived fixture adds its own units, so calling restore() there would remove
    // those units again.
    startUnits = gameDatabase().units;
    startFormation = formation();
  }

  // Back to the units and formation as set up, for the next case of a table.
  void restore() {
    // Replacing the vector's contents can invalidate references obtained from unit(), so fetch
    // them again after this call.
    gameDatabase().units = startUnits;
    formation() = startFormation;
    session.turnEndSaves = 0;
  }

  static FormationRecord& formation() { return gameDatabase().formations[0]; }

  int16_t refitterIndex() const { return static_cast<int16_t>(refitter); }

  int headquarters = -1;
  int refitter = -1;
  std::vector<UnitRecord> startUnits;
  FormationRecord startFormation;
  test::RecordingSession session;
};

// The refit die from `seed`: one of 100, the lower of two for elite troops.
struct RefitRoll {
  int16_t die = 0;
  uint32_t stateAfter = 0;
};

// Elite troops use up two dice whichever is lower, so stateAfter also tells one roll from two. The
// generator is left advanced and needs seeding again.
RefitRoll predictRefitDie(uint32_t seed, bool elite) {
  seedDice(seed);
  RefitRoll roll;
  roll.die = rollDice(1, 100, 0);
  if (elite) roll.die = std::min(roll.die, rollDice(1, 100, 0));
  roll.stateAfter = diceGenerator().diceState;
  return roll;
}

TEST_F(RefitTest, ARollAtMostTheRevivalBringsTheLostStepBack) {
  // A seed whose die is a whole number of tenths, so the revival can equal it.
  uint32_t seed = 1;
  while (predictRefitDie(seed, false).die % 10 != 0) ++seed;
  // An elite seed where the second die decides: the first alone would fail.
  uint32_t eliteSeed = 1;
  // (die + 9) / 10 rounds a die up to the revival it needs: 41 to 50 need 5. The search stops when
  // the lower of two dice needs less than the first, for instance 63 and then 28, which need 7 and
  // 3.
  while ((predictRefitDie(eliteSeed, false).die + 9) / 10 == (predictRefitDie(eliteSeed, true).die + 9) / 10) {
    ++eliteSeed;
  }
  struct Case {
    const char* name;
    uint32_t seed;
    uint8_t troopQuality;
    int revivalAboveDie;  // the revival in tenths against the die's own tenth: 0 at it, -1 below
    bool revived;
  };
  const Case cases[] = {
      {"die at the revival", seed, 0, 0, true},
      {"die above the revival", seed, 0, -1, false},
      {"elite troops keep the lower die", eliteSeed, 3, 0, true},
  };
  for (const Case& test : cases) {
    restore();
    const RefitRoll roll = predictRefitDie(test.seed, test.troopQuality == 3);
    // For a die of 40 this gives 4 at offset 0, a limit of exactly 40, which succeeds, and 3 at
    // offset -1, a limit of 30, which fails. The die being a multiple of ten is what makes the
    // first case test equality.
    unit(headquarters).hqStepRevival = static_cast<uint8_t>((roll.die + 9) / 10 + test.revivalAboveDie);
    unit(refitter).troopQuality = test.troopQuality;
    unit(refitter).bullets = 0;  // a refit is due even when the revival is 0
    seedDice(test.seed);

    refitUnit(refitterIndex(), false);

    const UnitRecord& record = unit(refitter);
    EXPECT_EQ(diceGenerator().diceState, roll.stateAfter) << test.name;
    // The attempt is counted even when the roll fails; the success counter and the unit's
    // refitCount move only with a revived step.
    EXPECT_EQ(formation().refitAttempts, 1) << test.name;
    EXPECT_EQ(formation().refitSuccesses, test.revived ? 1 : 0) << test.name;
    EXPECT_EQ(record.refitCount, test.revived ? 1 : 0) << test.name;
    // Reviving the third step moves the top index from 1 to 2 and turns its state from lost to 1.
    EXPECT_EQ(record.topStepIndex, test.revived ? 2 : 1) << test.name;
    EXPECT_EQ(record.stepStates[2], test.revived ? 1 : 2) << test.name;
  }
}

TEST_F(RefitTest, NoRollOnceRefitsRestoredAsManyStepsAsTheUnitHas) {
  // Three equals the unit's number of steps, the lost one included, so no further revival is
  // allowed. The empty ammunition keeps a refit due all the same.
  unit(refitter).refitCount = 3;
  unit(refitter).bullets = 0;
  unit(refitter).bulletsMax = 3;
  seedDice(5);

  refitUnit(refitterIndex(), false);

  EXPECT_EQ(diceGenerator().diceState, 5u);
  EXPECT_EQ(formation().refitAttempts, 0);
  EXPECT_EQ(unit(refitter).stepStates[2], 2);
  EXPECT_EQ(unit(refitter).bullets, 2) << "the refit still hands out ammunition";
}

TEST_F(RefitTest, NoRollWhileAStepIsStillRecovering) {
  // The lost third step would earn a roll by itself. The fourth step, in state 6, is the
  // difference from the set-up that holds the roll back.
  unit(refitter).stepStates = {1, 1, 2, 6};
  unit(refitter).stepDefence = {1, 1, 1, 1};
  seedDice(5);
  refitUnit(refitterIndex(), false);
  EXPECT_EQ(diceGenerator().diceState, 5u);
  EXPECT_EQ(formation().refitAttempts, 0);
}

TEST_F(RefitTest, AmmunitionIsRefilledUpToTheMaximum) {
  struct Case {
    uint8_t bullets;
    uint8_t bulletsMax;
    uint8_t unitType;
    uint8_t after;
  };
  // The headquarters hands out 2 bullets: 0 becomes 2, while 2 + 2 = 4 is cut to the maximum of 3.
  const Case cases[] = {
      {0, 3, kUnitTypeCombat, 2},
      {2, 3, kUnitTypeCombat, 3},
      {0, 3, kUnitTypeArtillery, 2},
  };
  for (const Case& test : cases) {
    UnitRecord& record = unit(refitter);
    record.unitType = test.unitType;
    record.bullets = test.bullets;
    record.bulletsMax = test.bulletsMax;
    // The refit of the case before cleared canAct, and a unit that cannot act is not refitted.
    record.canAct = 2;
    // Keeps the step roll out of this test, so ammunition is the only thing a refit can restore
    // here.
    record.refitCount = 3;
    refitUnit(refitterIndex(), true);
    EXPECT_EQ(record.bullets, test.after) << int{test.bullets} << " " << int{test.unitType};
  }
}

TEST_F(RefitTest, TheRefittedUnitDigsInAndHasActed) {
  struct Case {
    uint8_t entrenchClass;
    bool quiet;
    uint8_t entrenchAfter;
    int turnEndSaves;
  };
  // Digging in raises class 0 to 1 but leaves an existing 2 as it is. A quiet refit does not save
  // at the end, an ordinary one saves once.
  for (const Case test : {Case{0, false, 1, 1}, Case{2, true, 2, 0}}) {
    UnitRecord& record = unit(refitter);
    record.entrenchClass = test.entrenchClass;
    record.canAct = 2;
    record.bullets = 0;  // a refit stays due after the first
    record.operationPoints = 6;
    record.extraOperationPoints = 2;
    session.turnEndSaves = 0;
    // Fixes the roll so the run is repeatable; the checks below hold whether or not the step comes
    // back.
    seedDice(3);
    refitUnit(refitterIndex(), test.quiet);
    EXPECT_EQ(record.entrenchClass, test.entrenchAfter);
    EXPECT_EQ(record.canAct, 0);
    EXPECT_EQ(record.actedMark, 1);
    EXPECT_EQ(record.operationPoints, 0);
    EXPECT_EQ(record.extraOperationPoints, 0);
    EXPECT_EQ(session.turnEndSaves, test.turnEndSaves);
  }
}

TEST_F(RefitTest, AUnitThatMayNotRefitIsLeftAlone) {
  std::vector<std::function<void()>> blockers = {
      [] { formation().hqUnit = -1; },
      [this] { unit(refitter).formationIndex = -1; },
      [this] { unit(refitter).canAct = 0; },
      [this] { unit(refitter).inHqRange = 0; },
  };
  for (const auto& block : blockers) {
    // Undoes the previous blocker, so that each condition is shown to stop the refit by itself.
    restore();
    block();
    // Copied after the blocker has run, since the blocker's own change is not an effect of the
    // refit.
    const std::vector<UnitRecord> before = gameDatabase().units;
    refitUnit(refitterIndex(), false);
    EXPECT_EQ(gameDatabase().units, before);
    EXPECT_EQ(session.turnEndSaves, 0);
  }
}

// Besides the refit candidate, an Axis unit outside any formation stands on a
// supplied hex at (2, 5) and could dig in; an Allied unit could too but is not
// the side to move.
class RefitEligibleTest : public RefitTest {
protected:
  void SetUp() override {
    RefitTest::SetUp();
    digger = addUnit(kSideAxis, 0, 2, 5);
    unit(digger).canAct = 2;
    setHexField(cell(2, 5), supplyLevelField(0), 1);
    enemy = addUnit(kSideAllied, 2, 5, 5);
    unit(enemy).canAct = 2;
    // The enemy's hex is supplied as well, so its side is what must keep it from digging in.
    setHexField(cell(5, 5), supplyLevelField(2), 1);
    // With this option at 0 units are not dug in by the run, and the digger stops being a
    // candidate.
    setDisplayOption(12, 1);
    seedDice(9);
  }

  int digger = -1;
  int enemy = -1;
};

TEST_F(RefitEligibleTest, AQueryOrACountChangesNothing) {
  struct Case {
    bool queryOnly;
    bool countOnly;
    bool entrenchAll;
    int16_t result;
    int16_t entrenchCount;
  };
  // A query answers 1 and leaves the count unwritten at -1. A count reports the one digger, or 0
  // with the option off, where the result stays 1 because the refit is still due.
  const Case cases[] = {
      {true, false, true, 1, -1},
      {false, true, true, 1, 1},
      {false, true, false, 1, 0},
  };
  for (const Case& test : cases) {
    setDisplayOption(12, test.entrenchAll ? 1 : 0);
    const std::vector<UnitRecord> before = gameDatabase().units;
    int16_t entrenchCount = -1;
    EXPECT_EQ(refitEligibleUnits(entrenchCount, test.queryOnly, test.countOnly), test.result);
    EXPECT_EQ(entrenchCount, test.entrenchCount);
    EXPECT_EQ(gameDatabase().units, before);
    EXPECT_EQ(formation().refitAttempts, 0);
    EXPECT_EQ(session.turnEndSaves, 0);
  }
}

TEST_F(RefitEligibleTest, EveryCandidateRefitsOrDigsIn) {
  int16_t entrenchCount = -1;
  EXPECT_EQ(refitEligibleUnits(entrenchCount, false, false), 0);

  // Counts the digger alone: the refitted unit also digs in, but as part of its refit.
  EXPECT_EQ(entrenchCount, 1);
  EXPECT_EQ(formation().refitAttempts, 1);
  EXPECT_EQ(unit(refitter).canAct, 0);
  EXPECT_EQ(unit(refitter).entrenchClass, 1);
  EXPECT_EQ(unit(digger).entrenchClass, 1);
  EXPECT_EQ(unit(digger).actionBits & 2, 2);
  EXPECT_EQ(unit(digger).canAct, 0);
  EXPECT_EQ(unit(enemy).entrenchClass, 0) << "the other side waits for its own turn";
  // A single refit that is not quiet saves by itself, so the run must not let its refits do so in
  // addition to its own save.
  EXPECT_EQ(session.turnEndSaves, 1) << "once, at the end";
  EXPECT_EQ(view.requests.back(), (test::RecordingMapView::Request{13, 2}));
}

TEST_F(RefitEligibleTest, UnitsNotInPlayAreLeftOut) {
  // Rules out the digger, so that the refit candidate alone decides the result.
  setDisplayOption(12, 0);
  struct Case {
    const char* name;
    void (*leaveOut)(UnitRecord&);
  };
  const Case cases[] = {
      {"withdrawn", [](UnitRecord& record) { record.withdrawn = 1; }},
      {"off the map", [](UnitRecord& record) { record.onMap = 0; }},
      {"still to arrive", [](UnitRecord& record) { record.arrivalTurn = 3; }},
      {"travelling", [](UnitRecord& record) { record.arrivalStatus = 11; }},
      {"held back by an alert", [](UnitRecord& record) { record.alertStatus = 2; }},
  };
  for (const Case& test : cases) {
    const UnitRecord kept = unit(refitter);
    test.leaveOut(unit(refitter));
    int16_t entrenchCount = -1;
    EXPECT_EQ(refitEligibleUnits(entrenchCount, true, false), 0) << test.name;
    unit(refitter) = kept;
  }
  // The control: with its record put back the unit is a candidate again, so the zeros above came
  // from the changed fields.
  int16_t entrenchCount = -1;
  EXPECT_EQ(refitEligibleUnits(entrenchCount, true, false), 1);
}

}  // namespace
