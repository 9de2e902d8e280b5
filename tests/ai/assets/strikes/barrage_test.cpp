/*
 * Checks the barrage of side 1's guns at sea against enemy strong points, one call at a time. A
 * first call picks a gun and marks it, then picks a strong point and a hex to fire from; the next
 * call fires or sends the gun sailing, and a later one fires after the move. The landing state
 * holds the gun, the strong point, the firing hex and the best value between calls, with -1 for no
 * gun. The marks keep a gun from being taken twice and are cleared when the phase ends with the
 * answer 0.
 */
#include "ai/assets/strikes/barrage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/assets/landing_state.h"
#include "data/game_database.h"
#include "rules/map/display_switches.h"
#include "rules/map/movement/move_animation.h"
#include "rules/battles/bombardment/bombardment.h"
#include "support/games/coastal_scenario.h"

namespace vostrel::test {
namespace {

// The coast's naval gun (range 5) at (1, 3) has the enemy strong point at
// (5, 2), 4 hexes away, in range from where it stands.
class BarrageTest : public CoastalTest {
protected:
  void SetUp() override {
    CoastalTest::SetUp();
    // Normal speed is set because the pause between two guns depends on this switch; the switches
    // are shared, so they are cleared again after the test.
    setDisplayOption(SWITCH_FAST_ANIMATION, 0);
  }
  void TearDown() override {
    clearDisplaySwitches();
    CoastalTest::TearDown();
  }

  // A second gun of side 1 at sea: on the naval lane, or on the landing lane
  // for one that is not a naval unit.
  static int addGun(int column, int row, uint8_t range, bool naval) {
    const int index = addCoastalUnit(1, kUnitTypeArtillery, column, row, 2);
    // The reference is taken after the unit was added, as adding one may move the unit list.
    UnitRecord& gun = unit(index);
    gun.atSea = 1;
    gun.onNavalLane = naval ? 1 : 0;
    gun.arrivalStatus = static_cast<uint8_t>(naval ? 6 : 5);
    gun.shipLane = naval ? 1 : 0;
    gun.operationPoints = 4;
    gun.artilleryRange = range;
    gun.ifAttackRating = 3;
    gun.bullets = 1;
    return index;
  }

  static StrongPointRecord& point(int index) { return gameDatabase().strongPoints[static_cast<size_t>(index)]; }

  static void movePoint(int index, int column, int row) {
    StrongPointRecord& record = point(index);
    // The old hex has to be cleared while the record still holds its position; otherwise the map
    // would show the strong point twice.
    setStrongPoint(cell(record.column, record.row), kNoIndex);
    record.column = static_cast<uint8_t>(column);
    record.row = static_cast<uint8_t>(row);
    setStrongPoint(cell(column, row), static_cast<int16_t>(index));
  }

  // A copy of the coast's strong point at another hex; its index.
  static int addPoint(int column, int row) {
    std::vector<StrongPointRecord>& points = gameDatabase().strongPoints;
    // Copies the strong point as it is at this moment, including changes a test has already made.
    // Growing the list can also invalidate references obtained from point() earlier.
    points.push_back(points[kCoastalStrongPoint]);
    const int index = static_cast<int>(points.size()) - 1;
    setStrongPoint(cell(column, row), static_cast<int16_t>(index));
    points.back().column = static_cast<uint8_t>(column);
    points.back().row = static_cast<uint8_t>(row);
    return index;
  }

  static void walkTheMove() {
    for (int call = 0; call < 10000 && stepMoveAnimation() != kAnimIdle; ++call) {
    }
  }

  // Counts fires by the bombardment sounds recorded so far.
  size_t fires() const { return sound.bombardSounds.size(); }
  static std::pair<int, int> firedAt() {
    // There is one current record, so this tells the target of the latest fire and not of earlier
    // ones.
    const BombardRecord& record = currentBombard();
    return {record.targetCol, record.targetRow};
  }
};

TEST_F(BarrageTest, WhichUnitsFireABarrage) {
  struct Case {
    const char* name;
    std::function<void(UnitRecord&)> change;
    int16_t firstAnswer;
  };
  // Each case changes one thing on a gun that is otherwise ready, so a 0 can be traced to that
  // condition. The range has to be at least 4, and a canAct of 1 is not enough to fire.
  const std::vector<Case> cases{
      {"ready naval gun", [](UnitRecord&) {}, 1},
      {"range 4 is enough", [](UnitRecord& u) { u.artilleryRange = 4; }, 1},
      {"range 3 is too short", [](UnitRecord& u) { u.artilleryRange = 3; }, 0},
      {"ready, but not to fire", [](UnitRecord& u) { u.canAct = 1; }, 0},
      {"no fire number", [](UnitRecord& u) { u.ifAttackRating = 0; }, 0},
      {"not at sea", [](UnitRecord& u) { u.atSea = 0; }, 0},
      {"a combat unit", [](UnitRecord& u) { u.unitType = kUnitTypeCombat; }, 0},
      {"the other side's", [](UnitRecord& u) { u.side = 2; }, 0},
      {"still to arrive", [](UnitRecord& u) { u.arrivalTurn = 2; }, 0},
      {"withdrawn", [](UnitRecord& u) { u.withdrawn = 1; }, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    buildCoastalScenario();
    test.change(unit(kCoastalNavalGun));
    EXPECT_EQ(stepBarrage(), test.firstAnswer);
    // Since no other gun can fire, refusing this one ends the phase at once and no gun is held.
    EXPECT_EQ(landingState().landingUnit, test.firstAnswer == 1 ? kCoastalNavalGun : -1);
  }
}

TEST_F(BarrageTest, ANavalGunGoesFirstThenTheShorterRangeThenTheListOrder) {
  struct Case {
    uint8_t firstRange;
    bool firstNaval;
    uint8_t secondRange;
    bool secondNaval;
    int chosen;  // 0 the coast's gun, 1 the second gun
  };
  // The ranking is 50 less the range, plus 50 for a naval gun: range 4 gives 46 or 96, range 5 on
  // the naval lane 95. Equal values leave the gun that comes first in the list.
  const std::vector<Case> cases{
      {4, false, 4, true, 1},  // 46 against 96
      {4, true, 4, false, 0},
      {5, true, 4, true, 1},  // 95 against 96
      {4, true, 4, true, 0},
  };
  for (const Case& test : cases) {
    // The ranges are turned into int because a uint8_t would be printed as a character.
    SCOPED_TRACE(testing::Message() << int{test.firstRange} << test.firstNaval << int{test.secondRange}
                                    << test.secondNaval);
    buildCoastalScenario();
    unit(kCoastalNavalGun).artilleryRange = test.firstRange;
    unit(kCoastalNavalGun).onNavalLane = test.firstNaval ? 1 : 0;
    const int second = addGun(2, 3, test.secondRange, test.secondNaval);
    EXPECT_EQ(stepBarrage(), 1);
    const int chosen = test.chosen == 0 ? kCoastalNavalGun : second;
    // The chosen gun is recognised by its mark, which is set as soon as it is taken and before it
    // has fired.
    EXPECT_EQ(aiUnitMarks(chosen).fAiLeave, 1);
    EXPECT_EQ(aiUnitMarks(test.chosen == 0 ? second : kCoastalNavalGun).fAiLeave, 0);
  }
}

TEST_F(BarrageTest, AStrongPointIsWorthItsPointsAdviceAndState) {
  // 5 victory points, + 30 open to the search, + 50 - 2 x 4 hexes from the gun.
  constexpr int16_t kBase = 77;
  struct Case {
    const char* name;
    std::function<void(StrongPointRecord&, HexCell&)> change;
    int16_t value;
  };
  // Each case states its difference from 77. Advice 1 to 3 adds 200 for each level, so vital
  // importance gives 677 and outweighs the other bonuses tested here. A strong point shut to the
  // search loses the 30 for being open and comes to 47.
  const std::vector<Case> cases{
      {"as placed", [](StrongPointRecord&, HexCell&) {}, kBase},
      {"important", [](StrongPointRecord& p, HexCell&) { p.aiAdvice = 1; }, kBase + 200},
      {"high importance", [](StrongPointRecord& p, HexCell&) { p.aiAdvice = 2; }, kBase + 400},
      {"vital importance", [](StrongPointRecord& p, HexCell&) { p.aiAdvice = 3; }, kBase + 600},
      {"on a sea lane", [](StrongPointRecord&, HexCell& c) { setHexField(c, laneFlagField(3), 1); }, kBase + 50},
      {"a supply source", [](StrongPointRecord& p, HexCell&) { p.supplySource = 1; }, kBase + 20},
      {"a shifting combat table",
       [](StrongPointRecord& p, HexCell&) {
         // A combatCrt of 1 stands for the first table, which is crts[0]. The table alone brings
         // nothing; its shift has to be above 0.
         p.combatCrt = 1;
         gameDatabase().crts[0].tacticalShift = 2;
       },
       kBase + 20},
      {"a combat table without shift",
       [](StrongPointRecord& p, HexCell&) {
         p.combatCrt = 1;
         gameDatabase().crts[0].tacticalShift = 0;
       },
       kBase},
      {"an objective", [](StrongPointRecord&, HexCell& c) { setHexField(c, kPlaceMarker, 1); }, kBase + 5},
      {"a priority objective", [](StrongPointRecord&, HexCell& c) { setHexField(c, kPlaceNamePriority, 1); },
       kBase + 10},
      {"shut to the search", [](StrongPointRecord&, HexCell& c) { setHexField(c, kRouteExcluded, 1); }, kBase - 30},
      {"damaged, lost and recovering steps",
       [](StrongPointRecord& p, HexCell&) { p.stepStates = {1, 14, 2, 4}; },
       kBase + 60},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    buildCoastalScenario();
    test.change(point(kCoastalStrongPoint), cell(kCoastalStrongPointColumn, kCoastalStrongPointRow));
    EXPECT_EQ(stepBarrage(), 1);
    EXPECT_EQ(landingState().barrageStrongPoint, kCoastalStrongPoint);
    EXPECT_EQ(landingState().bestValue, test.value);
  }

  buildCoastalScenario();
  // A single enemy unit on the same hex adds 50, giving 127.
  addCoastalUnit(2, kUnitTypeCombat, kCoastalStrongPointColumn, kCoastalStrongPointRow, 1);
  EXPECT_EQ(stepBarrage(), 1);
  EXPECT_EQ(landingState().bestValue, kBase + 50) << "a unit on the strong point";
}

TEST_F(BarrageTest, TheGunFiresFromWhereItStandsAndWaitsThirtyCallsAtNormalSpeed) {
  // The second gun keeps the phase going after the first has fired, so that the pause can be seen
  // at all.
  const int next = addGun(2, 6, 5, true);
  EXPECT_EQ(stepBarrage(), 1);
  EXPECT_EQ(landingState().landingUnit, kCoastalNavalGun);
  EXPECT_EQ(fires(), 0u);

  // Picking and firing take separate calls. After the fire both the gun and the strong point are
  // back at -1.
  EXPECT_EQ(stepBarrage(), 1);
  EXPECT_EQ(fires(), 1u);
  EXPECT_EQ(firedAt(), (std::pair{kCoastalStrongPointColumn, kCoastalStrongPointRow}));
  EXPECT_EQ(landingState().landingUnit, -1);
  EXPECT_EQ(landingState().barrageStrongPoint, -1);

  // These thirty calls answer 1 but take no gun; the one after them does.
  for (int call = 0; call < 30; ++call) {
    EXPECT_EQ(stepBarrage(), 1);
    EXPECT_EQ(landingState().landingUnit, -1) << "call " << call;
  }
  EXPECT_EQ(aiUnitMarks(next).fAiLeave, 0);
  EXPECT_EQ(fires(), 1u);

  EXPECT_EQ(stepBarrage(), 1);
  EXPECT_EQ(aiUnitMarks(next).fAiLeave, 1) << "the next gun is taken after the pause";
}

TEST_F(BarrageTest, FastAnimationTakesTheNextGunAtOnceAndTheLastEndsThePhase) {
  setDisplayOption(SWITCH_FAST_ANIMATION, 1);
  const int next = addGun(2, 6, 5, true);
  EXPECT_EQ(stepBarrage(), 1);
  EXPECT_EQ(stepBarrage(), 1);
  EXPECT_EQ(fires(), 1u);
  // With fast animation the third call already takes the next gun: pick, fire, pick.
  EXPECT_EQ(stepBarrage(), 1);
  EXPECT_EQ(landingState().landingUnit, next);
  // The move is walked to its end after each call, in case the second gun has to sail before it
  // can fire.
  for (int call = 0; call < 10 && stepBarrage() != 0; ++call) walkTheMove();
  EXPECT_EQ(fires(), 2u);
  EXPECT_EQ(aiUnitMarks(kCoastalNavalGun).fAiLeave, 0) << "the phase clears its marks";
  EXPECT_EQ(aiUnitMarks(next).fAiLeave, 0);
}

TEST_F(BarrageTest, AStrongPointNotToBeAttackedIsNeverBombarded) {
  point(kCoastalStrongPoint).victoryPoints = 200;
  point(kCoastalStrongPoint).aiAdvice = 4;
  // The gun is given up within this call, which still answers 1; the next call finds no gun left
  // and ends the phase.
  EXPECT_EQ(stepBarrage(), 1);
  EXPECT_EQ(landingState().landingUnit, -1) << "no target: the gun is given up";
  EXPECT_EQ(stepBarrage(), 0);
  EXPECT_EQ(fires(), 0u);

  buildCoastalScenario();
  // The copy must be made before the changes below, or it would inherit advice 4 and could not be
  // fired at either.
  addPoint(4, 1);
  point(kCoastalStrongPoint).victoryPoints = 200;
  point(kCoastalStrongPoint).aiAdvice = 4;
  // Fifty calls leave room for picking, firing and the thirty calls of pause. The 200 victory
  // points must not draw the fire away from (4, 1).
  for (int call = 0; call < 50 && stepBarrage() != 0; ++call) walkTheMove();
  EXPECT_EQ(fires(), 1u);
  EXPECT_EQ(firedAt(), (std::pair{4, 1}));
}

TEST_F(BarrageTest, AGunSailsToTheCheapestHexWithTheTargetInRange) {
  // From (7, 5) only column 2 lies within 5 hexes; (2, 2) and (2, 3) are one
  // hex away from the gun, and (2, 2) is looked at first.
  movePoint(kCoastalStrongPoint, 7, 5);
  EXPECT_EQ(stepBarrage(), 1);
  // These fields hold the hex the gun will fire from, not the strong point, which is at (7, 5).
  EXPECT_EQ(landingState().targetColumn, 2);
  EXPECT_EQ(landingState().targetRow, 2);
  // This call starts the voyage and does not fire; the shot comes with the next call, once the gun
  // has arrived.
  EXPECT_EQ(stepBarrage(), 1);
  EXPECT_EQ(fires(), 0u);
  walkTheMove();
  EXPECT_EQ(unit(kCoastalNavalGun).column, 2);
  EXPECT_EQ(unit(kCoastalNavalGun).row, 2);
  EXPECT_EQ(stepBarrage(), 1);
  EXPECT_EQ(fires(), 1u);
  EXPECT_EQ(firedAt(), (std::pair{7, 5}));
}

TEST_F(BarrageTest, AGunWhoseMoveLeftItWhereItStoodIsGivenUp) {
  movePoint(kCoastalStrongPoint, 7, 5);
  EXPECT_EQ(stepBarrage(), 1);
  // Taken away after the firing hex was chosen, so the gun passes the selection and fails on the
  // move.
  unit(kCoastalNavalGun).operationPoints = 0;  // it cannot sail after all
  EXPECT_EQ(stepBarrage(), 1);
  walkTheMove();
  EXPECT_EQ(unit(kCoastalNavalGun).column, kCoastalGunColumn);
  // The gun is not on the chosen hex, so it is dropped instead of being sent again, which would
  // repeat without end.
  EXPECT_EQ(stepBarrage(), 1);
  EXPECT_EQ(landingState().landingUnit, -1);
  EXPECT_EQ(stepBarrage(), 0);
  EXPECT_EQ(fires(), 0u);
}

TEST_F(BarrageTest, AGunWithNothingInReachIsGivenUpForThePhase) {
  movePoint(kCoastalStrongPoint, 7, 1);
  // The strong point is six columns from the gun, and with range 4 no hex the gun can sail to is
  // close enough.
  unit(kCoastalNavalGun).artilleryRange = 4;
  EXPECT_EQ(stepBarrage(), 1);
  EXPECT_EQ(landingState().landingUnit, -1);
  EXPECT_EQ(landingState().targetColumn, 0);
  // The mark stays on the gun that was given up, which is why the next call does not take it again
  // and answers 0.
  EXPECT_EQ(aiUnitMarks(kCoastalNavalGun).fAiLeave, 1);
  EXPECT_EQ(stepBarrage(), 0);
}

}  // namespace
}  // namespace vostrel::test
