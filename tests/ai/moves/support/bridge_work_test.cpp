/*
 * Checks how the computer's side picks a bridge to blow and rolls for it, lays and takes up
 * pontoons, and chooses the hex where a repairer should go. Each case builds its map afresh, adds
 * rivers and bridges, makes an operation current and then adjusts single fields before calling the
 * function under test. That order matters: building resets the enemy distance of the work hex, and
 * making an operation current resets its area mark, so adjustments made earlier would be lost.
 * Results are read back from the game database, the recorded view centrings and the return values.
 */
#include "ai/moves/support/bridge_work.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "ai/phases/action_cycle.h"
#include "ai/phases/ai_phase_fixture.h"
#include "data/game_database.h"
#include "rules/dice.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/map/movement/move_search.h"
#include "rules/orders/replay/turn_script.h"

namespace vostrel::test {
namespace {

using Hex = RecordingMapView::Hex;

// The blow and pontoon tests put their rivers and bridges around this hex, and the blown bridge of
// the phase map touches it too.
constexpr int kWorkColumn = 3;
constexpr int kWorkRow = 3;

// Unit 0 works from (3, 3), in the current operation's area with the enemy
// 3 hexes away; the operation's formation holds every side-1 unit.
class BridgeWorkAiTest : public AiPhaseTest {
protected:
  // Without the phase map's own blown bridge the list is emptied, so the first bridge a test adds
  // becomes bridges[0], the record the blow tests look at.
  void buildWork(std::vector<SmallMapUnit> units, bool blownBridge = false) {
    build({.units = std::move(units), .bridge = blownBridge});
    if (!blownBridge) gameDatabase().bridges.clear();
    setEnemyDistance(kWorkColumn, kWorkRow, 3);
    diceGenerator().diceNeedsSeed = false;
  }

  // Rivers across the listed sides of (3, 3), each with an intact bridge
  // blown on 1..6 at `blowChance`.
  static void addIntactBridges(const std::vector<HexDirection>& directions, int16_t blowChance = 3) {
    // A bridge record and a river belong together here: the river bit goes into both hexes, the
    // record into the bridge list.
    for (const HexDirection direction : directions) {
      addRiver(kWorkColumn, kWorkRow, direction);
      BridgeRecord bridge = bridgeAcross(kWorkColumn, kWorkRow, direction);
      bridge.blowChance = static_cast<uint8_t>(blowChance);
      gameDatabase().bridges.push_back(bridge);
    }
    // Runs once the list is complete, so the hexside bits agree with all the bridges just added.
    recomputeBridgeHexsides(false);
  }

  // A hexside is stored twice, once in each hex it separates, so the bit is set here for the
  // direction and in the hex across for the opposite direction. The bits are or-ed in, which keeps
  // whatever else the hexside already carries. The direction must lead to a hex on the 8 x 8 map.
  static void addRiver(int column, int row, HexDirection direction) {
    NeighbourList neighbours;
    listNeighbourHexesWithin(column, row, neighbours, 8, 8);
    const NeighbourHex across = neighbours[static_cast<size_t>(direction)];
    cell(column, row).words[static_cast<size_t>(kHexsidesWord + direction)] |= kMinorRiver;
    cell(across.column, across.row).words[static_cast<size_t>(kHexsidesWord + oppositeDirection(direction))] |=
        kMinorRiver;
  }

  // Writes the stored distance alone. It need not agree with where the enemy unit stands, so a
  // test can vary the distance without moving anybody.
  static void setEnemyDistance(int column, int row, int distance) {
    setHexField(cell(column, row), kNearestEnemyDistance, static_cast<uint16_t>(distance));
  }

  // Makes current an operation with the bridge rule and area hexes, for a
  // formation of all side-1 units.
  static void makeOperation(uint8_t bridgeAction, std::vector<AiAreaHex> area = {}, uint8_t activity = 2) {
    // An activity of 0 is the assault case in the target tests below; the default 2 is a case
    // without assault.
    AiOperationRecord operation;
    operation.activityLevel = activity;
    operation.bridgeAction = bridgeAction;
    operation.areaHexes = std::move(area);
    std::vector<int> members;
    // Members are gathered from the units already built, so buildWork has to come first.
    for (size_t index = 0; index < gameDatabase().units.size(); ++index) {
      if (gameDatabase().units[index].side == 1) members.push_back(static_cast<int>(index));
    }
    const int number = addOperation(operation);
    FormationRecord formation;
    formation.side = 1;
    formation.aiOperationIndex = static_cast<int16_t>(number);
    gameDatabase().formations.push_back(formation);
    // The index 0 is right only while the formation just added is the first in the list, so this
    // is called once after each build.
    for (const int member : members) unit(member).formationIndex = 0;
    makeFormationOperationCurrent(0);
    // Making the operation current marks its own area afresh.
    setHexField(cell(kWorkColumn, kWorkRow), kAiWorkMark, 1);
  }

  static SmallMapUnit worker(uint8_t type = kUnitTypeSupport, int column = kWorkColumn, int row = kWorkRow) {
    return {.unitType = type, .column = column, .row = row};
  }
  static SmallMapUnit farEnemy() { return {.side = 2, .column = 7, .row = 7}; }

  // Asks for unit 0 on the work hex. The result is the direction index of the side to blow, or -1,
  // and `number` receives the chance that goes with it.
  static int16_t blowableHexside(int16_t& number) { return findBlowableHexside(0, kWorkColumn, kWorkRow, number); }
};

// Crosses the operation's bridge rule with unit type, enemy distance and area. Rule 3 lets both
// unit types blow, rule 4 support units but not combat units, and rules 0 to 2 nobody. The enemy
// may be at most 4 hexes away: 4 still gives hexside 0, 5 gives -1. The case outside the area puts
// the enemy at distance 1, so the distance cannot be what refuses it.
TEST_F(BridgeWorkAiTest, WhoMayBlowUnderWhichRuleAndHowNearTheEnemy) {
  struct Case {
    const char* name;
    uint8_t bridgeAction;
    uint8_t unitType;
    int enemyDistance;
    bool inArea;
    int16_t hexside;
  };
  const std::vector<Case> cases{
      {"everyone blows: a combat unit", 3, kUnitTypeCombat, 3, true, 0},
      {"everyone blows: a support unit", 3, kUnitTypeSupport, 3, true, 0},
      {"blow with support: a support unit", 4, kUnitTypeSupport, 3, true, 0},
      {"blow with support: never a combat unit", 4, kUnitTypeCombat, 3, true, -1},
      {"everyone repairs", 1, kUnitTypeSupport, 3, true, -1},
      {"repair with support", 2, kUnitTypeSupport, 3, true, -1},
      {"no bridge rule", 0, kUnitTypeSupport, 3, true, -1},
      {"enemy 4 hexes away", 3, kUnitTypeSupport, 4, true, 0},
      {"enemy 5 hexes away", 3, kUnitTypeSupport, 5, true, -1},
      {"outside the operation's area", 3, kUnitTypeSupport, 1, false, -1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    buildWork({worker(test.unitType), farEnemy()});
    addIntactBridges({kDirectionNorth});
    makeOperation(test.bridgeAction);
    // Replaces the distance of 3 that buildWork wrote.
    setEnemyDistance(kWorkColumn, kWorkRow, test.enemyDistance);
    // Has to follow makeOperation, which sets this mark to 1 and would undo the case outside the
    // area.
    setHexField(cell(kWorkColumn, kWorkRow), kAiWorkMark, test.inArea ? 1 : 0);
    // A start value that no case expects shows that the number is written on refusal as well, as
    // 0.
    int16_t number = -7;
    EXPECT_EQ(blowableHexside(number), test.hexside);
    // The 3 is the default blowChance of addIntactBridges, with no bonus from the unit.
    EXPECT_EQ(number, test.hexside == -1 ? 0 : 3);
  }
}

// The choice goes by direction index, not by the order of the bridge list: north-west (5) is added
// before south-east (2), yet 2 is chosen. The number is blowChance plus the unit's blowBonus, held
// to 6: 3 + 2 gives 5, while 5 + 3 would be 8 and gives 6. A chance of 0 stays unblowable whatever
// the bonus, so 0 with a bonus of 2 gives no hexside and the number 0.
TEST_F(BridgeWorkAiTest, TheLowestBlowableHexsideIsChosenWithTheBlowBonusInItsNumber) {
  struct Case {
    std::vector<HexDirection> bridges;
    int16_t blowChance;
    uint8_t blowBonus;
    int16_t hexside;
    int16_t number;
  };
  const std::vector<Case> cases{
      {{kDirectionNorthWest, kDirectionSouthEast}, 3, 0, 2, 3},
      {{kDirectionNorthWest}, 2, 0, 5, 2},
      {{kDirectionSouth}, 3, 2, 3, 5},
      {{kDirectionSouth}, 5, 3, 3, 6},
      {{kDirectionSouth}, 0, 2, -1, 0},  // a bridge that cannot be blown
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.hexside);
    buildWork({worker(), farEnemy()});
    addIntactBridges(test.bridges, test.blowChance);
    makeOperation(3);
    unit(0).blowBonus = test.blowBonus;
    int16_t number = 0;
    EXPECT_EQ(blowableHexside(number), test.hexside);
    EXPECT_EQ(number, test.number);
  }
}

// The two dice the generator gives after seeding.
std::pair<int16_t, int16_t> diceAfterSeed(uint32_t seed) {
  // Seeding restarts the sequence, so a later seedDice with the same seed gives the same two dice
  // again, provided nothing else rolls in between.
  seedDice(seed);
  const int16_t first = rollDice(1, 6, 0);
  const int16_t second = rollDice(1, 6, 0);
  return {first, second};
}

// The first seed whose two dice match.
uint32_t seedWhere(const std::function<bool(int16_t, int16_t)>& match) {
  // Trying seeds in order gives the same answer on each run and spares the tests any fixed seed
  // that would depend on the generator's inner workings.
  for (uint32_t seed = 0; seed < 65536; ++seed) {
    const auto [first, second] = diceAfterSeed(seed);
    if (match(first, second)) return seed;
  }
  // The failure is recorded but does not stop the test, so a seed still has to be returned.
  ADD_FAILURE() << "no seed gives such dice";
  return 0;
}

// With a chance c the bridge goes when the better die is at least 7 - c. Chance 1 needs a six,
// chance 2 a five, chance 3 a four, and chance 6 is met by two ones. Four at best therefore
// succeeds at chance 3 and fails at chance 2, which pins the limit from both sides. A six on
// either die alone is tried to show that both dice count.
TEST_F(BridgeWorkAiTest, TheHigherOfTwoDiceMustReachSevenLessTheChance) {
  // Needed here as well, because the seed search rolls dice before the first buildWork of this
  // test.
  diceGenerator().diceNeedsSeed = false;
  // The other die is kept below six, so the success can come from this die alone.
  const uint32_t firstSix = seedWhere([](int16_t a, int16_t b) { return a == 6 && b < 6; });
  const uint32_t secondSix = seedWhere([](int16_t a, int16_t b) { return a < 6 && b == 6; });
  const uint32_t bestFive = seedWhere([](int16_t a, int16_t b) { return std::max(a, b) == 5; });
  const uint32_t bothLow = seedWhere([](int16_t a, int16_t b) { return a == 1 && b == 1; });
  const uint32_t bestFour = seedWhere([](int16_t a, int16_t b) { return a < 4 && b == 4; });
  struct Case {
    const char* name;
    int16_t blowChance;
    uint32_t seed;
    bool blown;
  };
  const std::vector<Case> cases{
      {"chance 1, a six on the first die", 1, firstSix, true},
      {"chance 1, a six on the second die", 1, secondSix, true},
      {"chance 1, five at best", 1, bestFive, false},
      {"chance 6, two ones", 6, bothLow, true},
      {"chance 3, four at best", 3, bestFour, true},
      {"chance 2, four at best", 2, bestFour, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    buildWork({worker(), farEnemy()});
    addIntactBridges({kDirectionNorth}, test.blowChance);
    // Rule 4 with a support unit permits the attempt, which leaves the dice alone to decide the
    // outcome.
    makeOperation(4);
    // Recording is switched on so that the record count of 0 below means something: the attempt
    // adds no entry to the turn script.
    turnScriptState().recording = 1;
    // Seeded last, after all the building, so the attempt gets exactly the two dice the search
    // found.
    seedDice(test.seed);

    // The result says that an attempt was made, not that it succeeded; it is 1 for the failing
    // cases too.
    EXPECT_EQ(tryBlowBridge(0), 1);
    EXPECT_EQ(gameDatabase().bridges[0].blown, test.blown ? 1 : 0);
    // The map's hexside bit must change together with the bridge record.
    EXPECT_EQ((hexsideBits(cell(kWorkColumn, kWorkRow), kDirectionNorth) & kBridgeBlown) != 0, test.blown);
    EXPECT_EQ(unit(0).canAct, 0);  // a failed charge is an action too
    EXPECT_EQ(view.centredOn, (std::vector<Hex>{{kWorkColumn, kWorkRow}}));
    EXPECT_EQ(turnScriptState().recordCount, 0);
    EXPECT_EQ(turnScriptState().lastOfferNotRecorded, 0);
    // The view outlives the single case, so its list is emptied to let the next case expect one
    // entry again.
    view.centredOn.clear();
  }
}

// A combat unit under rule 4 may not blow, and the indices -1 and 9 name no unit on this map of
// two. A chance of 6 would succeed with any dice, so an intact bridge proves that no attempt took
// place. The unit keeps its action and the view does not move.
TEST_F(BridgeWorkAiTest, NoAttemptWithoutABlowableBridge) {
  buildWork({worker(kUnitTypeCombat), farEnemy()});
  addIntactBridges({kDirectionNorth}, 6);
  makeOperation(4);
  EXPECT_EQ(tryBlowBridge(0), 0);
  EXPECT_EQ(tryBlowBridge(-1), 0);
  EXPECT_EQ(tryBlowBridge(9), 0);
  EXPECT_EQ(gameDatabase().bridges[0].blown, 0);
  EXPECT_EQ(unit(0).canAct, 1);
  EXPECT_TRUE(view.centredOn.empty());
}

// Adds to the work hex two rivers without bridges, which are the open sides a pontoon can cross.
class PontoonWorkTest : public BridgeWorkAiTest {
protected:
  void buildPontoonSite() {
    // Units 0 and 1 share the work hex on side 1; unit 2 is the enemy on (7, 7).
    buildWork({worker(), worker(), {.side = 2, .column = 7, .row = 7}});
    addRiver(kWorkColumn, kWorkRow, kDirectionSouthEast);
    addRiver(kWorkColumn, kWorkRow, kDirectionSouthWest);
    // The enemy unit gets the pontoon role too, so that in the test of free sites nothing but its
    // side sets it apart.
    for (const int index : {0, 1, 2}) unit(index).supportAction = kSupportActionPontoons;
  }
};

// South-east comes before south-west in direction order, so it is the side taken. The operation's
// bridge rule is 0, which does not stand in the way of a pontoon.
TEST_F(PontoonWorkTest, APontoonIsLaidAcrossTheLowestOpenRiverSide) {
  buildPontoonSite();
  makeOperation(0);
  EXPECT_EQ(layPontoonHere(0), 1);
  EXPECT_EQ(unit(0).pontoonLaid, 1);
  EXPECT_EQ(unit(0).pontoonHexside, kDirectionSouthEast);
  EXPECT_EQ(view.centredOn, (std::vector<Hex>{{kWorkColumn, kWorkRow}}));
  EXPECT_EQ(layPontoonHere(0), 0);  // one pontoon a unit

  // The second unit has laid nothing yet. First its action is taken away, then the action is given
  // back and the role removed, so each refusal has its own cause.
  unit(1).canAct = 0;
  EXPECT_EQ(layPontoonHere(1), 0);
  unit(1).canAct = 1;
  unit(1).supportAction = 0;
  EXPECT_EQ(layPontoonHere(1), 0);
}

// A laid pontoon stays while the operation's first area entry for the unit's hex carries the
// pontoon flag. In the last case the hex is listed twice, first with another flag: that entry
// decides, and the pontoon is released although a matching entry follows.
TEST_F(PontoonWorkTest, APontoonOutsideAPontoonSiteIsReleasedOneInsideIsKept) {
  const AiAreaHex site{.flags = kPontoonDeployment, .column = kWorkColumn, .row = kWorkRow};
  const AiAreaHex plain{.flags = kBridgeActionHere, .column = kWorkColumn, .row = kWorkRow};
  const AiAreaHex elsewhere{.flags = kPontoonDeployment, .column = 5, .row = 5};
  struct Case {
    const char* name;
    std::vector<AiAreaHex> area;
    int16_t released;
  };
  const std::vector<Case> cases{
      {"a pontoon site", {elsewhere, site}, 0},
      {"not in the area", {elsewhere}, 1},
      {"the hex's first entry is no site", {plain, site}, 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    buildPontoonSite();
    makeOperation(0, test.area);
    // Without a laid pontoon the release would return 0 for a different reason, so the case ends
    // here if laying fails.
    ASSERT_EQ(layPontoonHere(0), 1);
    // Laying centres the view as well; clearing the list leaves only the centring of the release
    // to be counted.
    view.centredOn.clear();

    EXPECT_EQ(releasePontoonIfIdle(0), test.released);
    EXPECT_EQ(unit(0).pontoonLaid, test.released == 1 ? 0 : 1);
    EXPECT_EQ(view.centredOn.size(), static_cast<size_t>(test.released));
  }
}

TEST_F(PontoonWorkTest, AUnitWithoutALaidPontoonReleasesNothingAndKeepsItsTurn) {
  buildPontoonSite();
  makeOperation(0);
  // Points of 0 before and after show that a call with nothing to release gives the unit none
  // back.
  unit(0).operationPoints = 0;
  EXPECT_EQ(releasePontoonIfIdle(0), 0);
  EXPECT_EQ(unit(0).operationPoints, 0);
  EXPECT_EQ(releasePontoonIfIdle(-1), 0);
  EXPECT_TRUE(view.centredOn.empty());
}

// A site counts as taken when a different unit of the same side stands there with a laid pontoon
// and still has the pontoon role. The marks are set directly on the units, so the test does not
// depend on the laying code.
TEST_F(PontoonWorkTest, APontoonSiteIsTakenOnlyByAnotherLaidPontoonOfTheSide) {
  struct Case {
    const char* name;
    std::function<void()> change;
    bool free;
  };
  const std::vector<Case> cases{
      {"nobody has laid one", [] {}, true},
      {"another unit of the side has", [] { unit(1).pontoonLaid = 1; }, false},
      {"only the asking unit has", [] { unit(0).pontoonLaid = 1; }, true},
      {"a laid pontoon of a unit that bridges no more",
       [] {
         unit(1).pontoonLaid = 1;
         unit(1).supportAction = 0;
       },
       true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    buildPontoonSite();
    test.change();
    EXPECT_EQ(isPontoonSiteFree(0, kWorkColumn, kWorkRow), test.free);
  }
  // The enemy's pontoon is no concern of the side.
  buildPontoonSite();
  unit(2).pontoonLaid = 1;
  EXPECT_TRUE(isPontoonSiteFree(0, 7, 7));
  // A hex off the map holds no unit, so it counts as free.
  EXPECT_TRUE(isPontoonSiteFree(0, 99, 99));
}

// The blown bridge of the phase map runs north from (3, 3) to (3, 2).
TEST_F(BridgeWorkAiTest, ARepairableBridgeBeatsEveryOtherBridgeActionHex) {
  // The repair hex must win with and without assault, so its rival on (6, 5) gets the advantages:
  // it is next to the unit, listed first, at enemy distance 0 and held by the other side.
  for (const bool assault : {false, true}) {
    SCOPED_TRACE(assault);
    buildWork({worker(kUnitTypeSupport, 6, 6), farEnemy()}, true);
    unit(0).canRepairBridge = 1;
    // Near the unit, near the enemy, not held, reached: everything but a
    // repair.
    setEnemyDistance(6, 5, 0);
    setHexField(cell(6, 5), kControl, kControlSide2);
    setEnemyDistance(kWorkColumn, kWorkRow, 30);
    makeOperation(1,
                  {{.flags = kBridgeActionHere, .column = 6, .row = 5},
                   {.flags = kBridgeActionHere, .column = kWorkColumn, .row = kWorkRow}},
                  assault ? 0 : 2);
    // Run before the choice, so that the unit's reach from (6, 6) is known when the hexes are
    // weighed.
    searchUnitMoveRange(0, false, 0, false);
    const BridgeRepairTarget target = chooseBridgeRepairTarget(0, assault);
    EXPECT_EQ(target.column, kWorkColumn);
    EXPECT_EQ(target.row, kWorkRow);
  }
}

// Each change must turn the choice to (4, 6); a rule without effect would leave the tie, and with
// it (4, 2). Distance 7 beats 50 because it is within 8, and it also beats 1, since an enemy
// within 2 makes a hex worth less. In an assault 20 beats 21. Moving the unit to row 5 puts (4, 6)
// at 1 hex and (4, 2) at 3.
TEST_F(BridgeWorkAiTest, WithoutARepairTheHexIsWeighedByEnemyReachHoldingAndDistance) {
  struct Case {
    const char* name;
    bool assault;
    std::function<void()> change;
    Hex target;
  };
  // Both candidates lie 2 hexes from the unit on (4, 4); alike they tie and
  // the earlier, (4, 2), stays.
  const std::vector<Case> cases{
      {"alike", false, [] {}, {4, 2}},
      {"enemy within 8", false, [] { setEnemyDistance(4, 6, 7); }, {4, 6}},
      {"enemy within 2 counts less than within 8",
       false,
       [] {
         setEnemyDistance(4, 6, 7);
         setEnemyDistance(4, 2, 1);
       },
       {4, 6}},
      {"assault: not held by the side", true, [] { setHexField(cell(4, 6), kControl, kControlSide2); }, {4, 6}},
      {"assault: the nearer enemy",
       true,
       [] {
         setEnemyDistance(4, 6, 20);
         setEnemyDistance(4, 2, 21);
       },
       {4, 6}},
      {"nearer to the unit", false, [] { unit(0).row = 5; }, {4, 6}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    buildWork({worker(kUnitTypeSupport, 4, 4), farEnemy()});
    // Equal distances well beyond 8 keep the enemy out of the comparison until a case changes one
    // of them.
    setEnemyDistance(4, 2, 50);
    setEnemyDistance(4, 6, 50);
    makeOperation(1,
                  {{.flags = kBridgeActionHere, .column = 4, .row = 2},
                   {.flags = kBridgeActionHere, .column = 4, .row = 6},
                   {.flags = kPontoonDeployment, .column = 4, .row = 4}},
                  test.assault ? 0 : 2);
    // Applied after the common distances and the operation, which would otherwise overwrite it.
    test.change();
    const BridgeRepairTarget target = chooseBridgeRepairTarget(0, test.assault);
    EXPECT_EQ((Hex{target.column, target.row}), test.target);
  }
}

// Neither entry has the bridge action flag, and the second lies off the map as well. The answer
// for no target is (0, 0), so callers cannot tell it from that hex.
TEST_F(BridgeWorkAiTest, NoBridgeActionHexNoTarget) {
  buildWork({worker(kUnitTypeSupport, 4, 4), farEnemy()});
  makeOperation(1, {{.flags = kPontoonDeployment, .column = 4, .row = 2}, {.column = 200, .row = 200}});
  const BridgeRepairTarget target = chooseBridgeRepairTarget(0, false);
  EXPECT_EQ(target.column, 0);
  EXPECT_EQ(target.row, 0);
}

}  // namespace
}  // namespace vostrel::test
