/*
 * Checks the value a gun puts on a hex, the hex it then picks, and the turn-taking between guns. A
 * test typically builds the units, makes an operation with its area current, changes one thing on
 * the map or the unit, and then values a hex through a prepared placement. Values are mostly
 * compared as differences between two such readings, so that the terms both share drop out and
 * only the one under test remains. The order matters: the area has to be current before a
 * placement is prepared, and changes to single hexes follow the build. The last test drives the
 * whole move, one gun a call, until it reports the end.
 */
#include "ai/moves/rear/artillery_move.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "ai/moves/rear/rear_move_fixture.h"

namespace vostrel::test {
namespace artillery_move_test {
namespace {

// Side, class, range and operation points keep the defaults of SmallMapUnit; a test that needs
// others sets them on the built unit.
constexpr SmallMapUnit gunAt(int column, int row) {
  return {.unitType = kUnitTypeArtillery, .column = column, .row = row};
}

class ArtilleryMoveTest : public RearMoveTest {
protected:
  // Prepares a new placement at each call, so changes made to the unit or the map since the last
  // reading count. A missing placement and a hex that is not valued both read -99999; tests that
  // must tell them apart call the two steps themselves.
  static int32_t valueAt(int unit, int column, int row) {
    const std::optional<ArtilleryPlacement> placement = prepareArtilleryPlacement(unit);
    if (!placement) return -99999;
    return artilleryHexValue(*placement, column, row).value_or(-99999);
  }

  // Sets or clears a one-bit field given by its word and bit number, for marks that the tests
  // address by position instead of by a named field.
  static void setBit(int column, int row, int word, int bit, bool on) {
    setHexField(cell(column, row), hexBits(static_cast<uint8_t>(word), bit, 1), on ? 1 : 0);
  }
};

// ---- the enemy distance a gun seeks ----

TEST_F(ArtilleryMoveTest, TheIdealEnemyDistanceIsTheRangeLessThreeKeptWithinTwoAndEight) {
  // The ideal is the range less 3, held between 2 and 8: 12 gives 9, cut to 8; 4 gives 1, raised
  // to 2; 9 gives 6 as it is; 1 gives -2, raised to 2.
  struct Case {
    int range;
    int ideal;
  };
  for (const Case c : {Case{12, 8}, Case{4, 2}, Case{9, 6}, Case{1, 2}}) {
    SCOPED_TRACE(c.range);
    // A combat unit keeps the gun company on (4, 4), so the exposure loss stays out of the comparison.
    buildUnits({gunAt(2, 2), {.column = 4, .row = 4}});
    unit(0).artilleryRange = static_cast<uint8_t>(c.range);
    makeCurrent(kProbe, {{0, 4, 4}}, {0});
    const std::optional<ArtilleryPlacement> placement = prepareArtilleryPlacement(0);
    ASSERT_TRUE(placement);
    // The placement stays the same while the distance on the hex changes, so the enemy distance
    // has to be read when the hex is valued and not when the placement is prepared.
    const auto at = [&](int distance) {
      setEnemyDistance(4, 4, distance);
      return artilleryHexValue(*placement, 4, 4).value_or(-99999);
    };
    const int32_t ideal = at(c.ideal);
    // One hex too near and one hex too far cost the same 4 points, so the ideal is a peak and not
    // merely a minimum distance.
    EXPECT_EQ(ideal - at(c.ideal - 1), 4);
    EXPECT_EQ(ideal - at(c.ideal + 1), 4);
  }
}

TEST_F(ArtilleryMoveTest, AGunAloneNearTheEnemyLosesValue) {
  struct Case {
    int enemyDistance;
    int32_t loss;
  };
  // The loss falls in steps as the enemy gets farther: 150 at 1 and 3, still 110 at 6 and 8,
  // nothing at 9.
  for (const Case c : {Case{1, 150}, Case{3, 150}, Case{6, 110}, Case{8, 110}, Case{9, 0}}) {
    SCOPED_TRACE(c.enemyDistance);
    int32_t values[2] = {};
    for (const bool company : {false, true}) {
      // Without company the second unit stands on (6, 6) instead of being left out, so both runs
      // have the same number of units and differ only in who is on (4, 4).
      buildUnits({gunAt(2, 2), {.column = company ? 4 : 6, .row = company ? 4 : 6}});
      unit(0).artilleryRange = 6;
      makeCurrent(kProbe, {{0, 4, 4}}, {0});
      setEnemyDistance(4, 4, c.enemyDistance);
      values[company ? 1 : 0] = valueAt(0, 4, 4);
    }
    // Both readings hold the same terms for distance, area and range; what is left of the
    // difference is the exposure loss alone.
    EXPECT_EQ(values[1] - values[0], c.loss);
  }
}

TEST_F(ArtilleryMoveTest, TheExposureLossLeavesAtLeastOne) {
  // A defending gun with 5 operation points, 6 hexes from its only area hex.
  buildUnits({gunAt(1, 1)});
  // Range 5 gives an ideal distance of 2, so the enemy distance of 3 set below is one hex off it
  // and still near enough for the full loss of 150.
  unit(0).artilleryRange = 5;
  // Five points do not cover the 6 hexes at one point each. Within reach the hex would start 200
  // higher, and 200 less 150 would never touch the lower limit of 1.
  unit(0).operationPoints = 5;
  unit(0).extraOperationPoints = 0;
  // The operation has to be a defending one, since under the others tested a hex beyond this
  // turn's move gets no value at all.
  makeCurrent(kDefend, {{0, 1, 7}}, {0});
  setEnemyDistance(1, 7, 3);
  setBit(1, 7, 27, 9, true);  // side 1's keep-away mark: no 100
  setBit(1, 7, 23, 4, true);  // side 1's avoided mark: no 20
  // 0 beyond reach, less 150 gives 1; then 40 in the middle of the area, 20
  // with no enemy adjacent, 36 one hex off the ideal distance of 2.
  EXPECT_EQ(valueAt(0, 1, 7), 97);
}

TEST_F(ArtilleryMoveTest, OnlyADefendingOperationValuesHexesBeyondThisTurnsMove) {
  struct Case {
    uint8_t activity;
    int operationPoints;
    std::optional<int32_t> less;  // than the value of the same hex within reach; none: not valued
  };
  // The hex lies 6 away at one point each: 5 points fall short and 12 are enough. The last case
  // shows that a probe loses nothing once the hex is within reach.
  for (const Case c : {Case{kDefend, 5, 200}, Case{kProbe, 5, std::nullopt}, Case{kAssault, 5, std::nullopt},
                       Case{kProbe, 12, 0}}) {
    SCOPED_TRACE(c.activity);
    buildUnits({gunAt(2, 1)});
    // The reference is taken with the points the unit was built with, before any are cut, and
    // under a defending operation for all cases.
    makeCurrent(kDefend, {{0, 2, 7}}, {0});
    const int32_t withinReach = valueAt(0, 2, 7);

    buildUnits({gunAt(2, 1)});
    unit(0).operationPoints = static_cast<uint8_t>(c.operationPoints);
    unit(0).extraOperationPoints = 0;
    makeCurrent(c.activity, {{0, 2, 7}}, {0});
    const std::optional<ArtilleryPlacement> placement = prepareArtilleryPlacement(0);
    // The placement exists even where the hex gets no value; being out of reach is decided hex by
    // hex.
    ASSERT_TRUE(placement);
    const std::optional<int32_t> value = artilleryHexValue(*placement, 2, 7);
    // Checked first so that a missing value is compared as such; the subtraction below runs only
    // where a value exists.
    ASSERT_EQ(value.has_value(), c.less.has_value());
    if (value) {
      EXPECT_EQ(withinReach - *value, *c.less);
    }
  }
}

// ---- cover ----

struct CoverUnit {
  uint8_t side;
  uint8_t unitType;
  bool finished;
  bool needsCover;
};

// One arrangement on (4, 4): the units beside the gun that seeks cover, the hex's whole mark word,
// the enemy distance and the cover value expected.
struct CoverCase {
  const char* name;
  std::vector<CoverUnit> units;
  uint16_t flags;
  int enemyDistance;
  int32_t value;
};

TEST_F(ArtilleryMoveTest, CoverIsBestNextToTheEnemyAmongFewFinishedCombatUnitsOnImportantHexes) {
  const CoverUnit finishedCombat{1, kUnitTypeCombat, true, false};
  // Beside 20000, the enemy distance adds 500 at 1, 200 at 2 or 0, 100 at 4, 50 at 7 and nothing
  // at 8. A second finished unit lowers 3 x 300 to 2 x 300. Vital and key together add 700, key
  // alone 500, a class 200. The value is 0 without a finished combat unit of the gun's side, with
  // a combat unit still to move, or with another gun there that needs cover.
  const std::vector<CoverCase> cases = {
      {"next to the enemy", {finishedCombat}, 0, 1, 21400},  // 20000 + 3 x 300 + 500
      {"two hexes off", {finishedCombat}, 0, 2, 21100},
      {"the enemy on the hex", {finishedCombat}, 0, 0, 21100},
      {"four hexes off", {finishedCombat}, 0, 4, 21000},
      {"seven hexes off", {finishedCombat}, 0, 7, 20950},
      {"eight hexes off", {finishedCombat}, 0, 8, 20900},
      {"vital", {finishedCombat}, kVitalDefensiveHex | kKeyDefensiveHex, 1, 22100},
      {"key", {finishedCombat}, kKeyDefensiveHex, 1, 21900},
      {"of a class", {finishedCombat}, kHexClassTertiary, 1, 21600},
      {"two finished units", {finishedCombat, {1, kUnitTypeSupport, true, false}}, 0, 1, 21100},
      {"a combat unit yet to move", {{1, kUnitTypeCombat, false, false}, {1, kUnitTypeSupport, true, false}}, 0, 1,
       0},
      {"another gun that needs cover", {finishedCombat, {1, kUnitTypeArtillery, true, true}}, 0, 1, 0},
      {"the enemy's units", {{2, kUnitTypeCombat, true, false}}, 0, 1, 0},
      {"nobody", {}, 0, 1, 0},
  };
  for (const CoverCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The gun is unit 0 and stands off the valued hex, so it does not count among the units there;
    // the covering units follow from index 1 in the order of the case.
    std::vector<SmallMapUnit> units = {gunAt(1, 1)};
    for (const CoverUnit& u : c.units) units.push_back({.side = u.side, .unitType = u.unitType, .column = 4, .row = 4});
    buildUnits(units);
    unit(0).needsCombatCover = 1;
    for (size_t i = 0; i < c.units.size(); ++i) {
      const int index = static_cast<int>(i) + 1;
      if (c.units[i].finished) finish(index);
      unit(index).needsCombatCover = c.units[i].needsCover ? 1 : 0;
    }
    // The whole word is assigned, so the hex carries exactly the marks of the case and no others.
    cell(4, 4).words[kAiMarkWord] = c.flags;
    setEnemyDistance(4, 4, c.enemyDistance);
    // The cover value is asked for directly by unit and hex; no operation is made current here,
    // and none of the other terms of a hex's value take part.
    EXPECT_EQ(artilleryCoverValue(0, 4, 4), c.value);
  }
}

TEST_F(ArtilleryMoveTest, AGunThatNeedsCoverKeepsTheCoverOfItsOwnHex) {
  struct Case {
    const char* name;
    bool coveredAtHome;
    bool moves;
  };
  // The gun is finished before it chooses; counted as a finished unit that
  // needs cover itself, its own hex would never cover it and it would leave
  // for an equal hex, to come back the next turn.
  for (const Case& c : {Case{"covered where it stands", true, false}, Case{"uncovered", false, true}}) {
    SCOPED_TRACE(c.name);
    buildUnits({gunAt(3, 3), {.column = 3, .row = 3}, {.column = 5, .row = 5}});
    unit(0).needsCombatCover = 1;
    unit(0).artilleryRange = 6;
    // Unit 1 shares the gun's hex in both cases; whether it is finished decides if that hex gives
    // cover.
    if (c.coveredAtHome) finish(1);
    // Unit 2 is finished in both cases, so (5, 5) offers the same cover as a covered home hex and
    // the gun should leave only when its own has none.
    finish(2);
    makeCurrent(kProbe, {{0, 3, 3}, {0, 5, 5}}, {0});
    // The whole move is called instead of chooseArtilleryPosition because the gun is marked
    // finished on this path before it chooses, which is the state under test.
    EXPECT_EQ(artilleryMove(), 0);
    EXPECT_EQ(movedTo(0, 5, 5), c.moves);
  }
}

TEST_F(ArtilleryMoveTest, ParksDrawGunsThatNeedNoCoverAndCoverDrawsThoseThatDo) {
  struct Case {
    bool needsCover;
    int column;
    int row;
  };
  for (const Case c : {Case{false, 3, 3}, Case{true, 5, 5}}) {
    SCOPED_TRACE(c.needsCover);
    buildUnits({gunAt(2, 2), {.column = 5, .row = 5}});
    unit(0).needsCombatCover = c.needsCover ? 1 : 0;
    finish(1);
    // The park on (3, 3) is empty and gives no cover, (5, 5) holds a finished combat unit but is
    // no park, and (2, 2) is where the gun stands. Which hex wins then depends on needsCombatCover
    // alone.
    makeCurrent(kProbe, {{kArtilleryPark, 3, 3}, {0, 5, 5}, {0, 2, 2}}, {0});
    EXPECT_TRUE(chooseArtilleryPosition(0));
    EXPECT_TRUE(movedTo(0, c.column, c.row));
  }
}

// ---- the hexes a gun may go to ----

TEST_F(ArtilleryMoveTest, HexesOutsideTheAreaExcludedHeldByTheEnemyOrFullAreNotValued) {
  struct Case {
    const char* name;
    // A plain function pointer takes only lambdas without captures, so each case reaches the map
    // through functions that need no test object.
    void (*prepare)();
    bool valued;
  };
  const std::vector<Case> cases = {
      {"plain", [] {}, true},
      {"outside the area", [] { setHexField(cell(4, 4), kAiWorkMark, 0); }, false},
      {"excluded from the search", [] { setHexField(cell(4, 4), kRouteExcluded, 1); }, false},
      {"held by the enemy", [] { setHexField(cell(4, 4), kControl, kControlSide2); }, false},
      {"taken by the enemy this turn", [] { setHexField(cell(4, 4), kControl, kControlTakenBySide2); }, true},
      {"full", [] { gameDatabase().sideRules.axisRules.stackLimit = 1; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The unit on (4, 4) is what makes the hex full once the limit drops to 1; the plain case
    // shows that it does no harm under the usual limit.
    buildUnits({gunAt(2, 2), {.column = 4, .row = 4}});
    makeCurrent(kProbe, {{0, 4, 4}}, {0});
    // Runs after makeCurrent, because the case that clears the work mark relies on the area having
    // been marked already.
    c.prepare();
    const std::optional<ArtilleryPlacement> placement = prepareArtilleryPlacement(0);
    ASSERT_TRUE(placement);
    EXPECT_EQ(artilleryHexValue(*placement, 4, 4).has_value(), c.valued);
  }
}

TEST_F(ArtilleryMoveTest, EachSideReadsItsOwnMarksOfTheMap) {
  struct Mark {
    int word;
    int bit;
    int32_t change;
  };
  struct Case {
    int side;
    std::vector<Mark> marks;
  };
  // The marks come in pairs of neighbouring bits, the lower one for side 1 and the higher one for
  // side 2. Each side has to lose 100 and 20 and gain 20 by its own bits and be left unmoved by
  // the other side's.
  const std::vector<Case> cases = {
      {1, {{27, 9, -100}, {27, 10, 0}, {23, 4, -20}, {23, 5, 0}, {23, 2, 20}, {23, 3, 0}}},
      {2, {{27, 10, -100}, {27, 9, 0}, {23, 5, -20}, {23, 4, 0}, {23, 3, 20}, {23, 2, 0}}},
  };
  for (const Case& c : cases) {
    for (const Mark& mark : c.marks) {
      SCOPED_TRACE(testing::Message() << "side " << c.side << " word " << mark.word << " bit " << mark.bit);
      // Built anew for each mark, so that no mark is still set when the next one is measured.
      buildUnits({{.side = static_cast<uint8_t>(c.side), .unitType = kUnitTypeArtillery, .column = 2, .row = 2}});
      gameState().sideToMove = static_cast<int16_t>(c.side);
      // Hexes held by the other side are not valued, so the whole map is given to the gun's side;
      // the side number itself serves as the control value.
      for (auto& column : gameDatabase().hexMap) {
        for (HexCell& hex : column) setHexField(hex, kControl, static_cast<uint16_t>(c.side));
      }
      // The operation is put together by hand because side 2 has to be passed on to both the
      // operation and the formation.
      AiOperationRecord operation;
      operation.activityLevel = kProbe;
      operation.areaHexes = {{0, 4, 4}};
      makeFormationOperationCurrent(addFormation(addOperation(operation, c.side), 1, {0},
                                                 static_cast<uint8_t>(c.side)));
      const int32_t plain = valueAt(0, 4, 4);
      setBit(4, 4, mark.word, mark.bit, true);
      EXPECT_EQ(valueAt(0, 4, 4) - plain, mark.change);
    }
  }
}

TEST_F(ArtilleryMoveTest, AClassOneGunOutsideAnAssaultShunsMarkedAndEnemyNeighbours) {
  struct Case {
    const char* name;
    uint8_t classCode;
    uint8_t activity;
    void (*neighbour)();  // on (4, 3), north of (4, 4)
    int32_t change;
  };
  // The neighbour's own keep-away mark costs 100 and enemy control 20. Neither counts under an
  // assault or for a class 0 gun, and an excluded neighbour is passed over even when the enemy
  // holds it.
  const std::vector<Case> cases = {
      {"keep-away mark next door", 1, kProbe, [] { setHexField(cell(4, 3), hexBits(27, 9, 1), 1); }, -100},
      {"the enemy next door", 1, kDefend, [] { setHexField(cell(4, 3), kControl, kControlSide2); }, -20},
      {"the other side's mark next door", 1, kProbe, [] { setHexField(cell(4, 3), hexBits(27, 10, 1), 1); }, 0},
      {"an excluded neighbour", 1, kProbe,
       [] {
         setHexField(cell(4, 3), kControl, kControlSide2);
         setHexField(cell(4, 3), kRouteExcluded, 1);
       },
       0},
      {"under assault", 1, kAssault, [] { setHexField(cell(4, 3), kControl, kControlSide2); }, 0},
      {"of another class", 0, kProbe, [] { setHexField(cell(4, 3), hexBits(27, 9, 1), 1); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buildUnits({gunAt(2, 2)});
    unit(0).classCode = c.classCode;
    makeCurrent(c.activity, {{0, 4, 4}}, {0});
    // Read before the neighbour changes; nothing on (4, 4) itself is touched, so the difference
    // comes from next door alone.
    const int32_t plain = valueAt(0, 4, 4);
    c.neighbour();
    EXPECT_EQ(valueAt(0, 4, 4) - plain, c.change);
  }
}

TEST_F(ArtilleryMoveTest, RoadsObjectivesStrongPointsTheOwnHexAndSupplyAddALittle) {
  struct Case {
    const char* name;
    void (*prepare)();
    int column;  // the hex valued
    int row;
    int32_t change;
  };
  const std::vector<Case> cases = {
      {"minor road", [] { setHexField(cell(4, 4), kMinorRoad, 1); }, 4, 4, 8},
      {"major road", [] { setHexField(cell(4, 4), kMajorRoad, 1); }, 4, 4, 8},
      {"objective", [] { setHexField(cell(4, 4), kPlaceMarker, 2); }, 4, 4, 5},
      {"priority objective", [] { setHexField(cell(4, 4), kPlaceNamePriority, 1); }, 4, 4, 15},
      {"own strong point", [] { setStrongPoint(cell(4, 4), 0); }, 4, 4, 10},
      {"own garrisoned strong point",
       [] {
         // A garrison lowers the gain of an own strong point from 10 to 2; the enemy's strong
         // point adds nothing with or without this step.
         setStrongPoint(cell(4, 4), 0);
         gameDatabase().strongPoints[0].garrisonUnit = 0;
       },
       4, 4, 2},
      {"the enemy's strong point", [] { setStrongPoint(cell(4, 4), 1); }, 4, 4, 0},
      {"a strong point index naming none", [] { setStrongPoint(cell(4, 4), 9); }, 4, 4, 0},
      {"out of supply on an empty hex", [] { unit(0).suppliedThisTurn = 0; }, 4, 4, 1},
      {"out of supply beside another unit", [] { unit(0).suppliedThisTurn = 0; }, 4, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The support unit makes (4, 5) an occupied hex, against the empty (4, 4), for the two supply
    // cases.
    buildUnits({gunAt(2, 2), {.unitType = kUnitTypeSupport, .column = 4, .row = 5}});
    StrongPointRecord own;
    own.side = 1;
    StrongPointRecord enemy;
    enemy.side = 2;
    // Index 0 is the own strong point and index 1 the enemy's. Index 9 of the cases lies past the
    // end of this list and has to count as no strong point.
    gameDatabase().strongPoints = {own, enemy};
    makeCurrent(kProbe, {{0, 4, 4}, {0, 4, 5}}, {0});
    const int32_t plain = valueAt(0, c.column, c.row);
    c.prepare();
    EXPECT_EQ(valueAt(0, c.column, c.row) - plain, c.change);
  }
}

TEST_F(ArtilleryMoveTest, TheMiddleOfTheAreaAndTheGunsOwnHexAreWorthMore) {
  buildUnits({gunAt(2, 2), {.column = 2, .row = 7}});
  makeCurrent(kProbe, {{0, 2, 7}, {0, 2, 2}}, {0});
  std::optional<ArtilleryPlacement> placement = prepareArtilleryPlacement(0);
  ASSERT_TRUE(placement);
  // The middle of the area moved up column 2, `distance` hexes from (2, 7).
  const auto withMiddleAt = [&](int distance) {
    placement->averageColumn = 2;
    placement->averageRow = 7 - distance;
    return artilleryHexValue(*placement, 2, 7).value_or(-99999);
  };
  // The baseline: at 8 hexes the middle adds nothing. Its row is then -1, off the map, which does
  // no harm as only the distance from it is used.
  const int32_t farFromTheMiddle = withMiddleAt(8);
  struct Case {
    int distance;
    int32_t gain;
  };
  // Both ends of each band: 40 up to 4 hexes, 20 from 5 to 7.
  for (const Case c : {Case{0, 40}, Case{4, 40}, Case{5, 20}, Case{7, 20}}) {
    SCOPED_TRACE(c.distance);
    EXPECT_EQ(withMiddleAt(c.distance) - farFromTheMiddle, c.gain);
  }

  const int32_t own = artilleryHexValue(*placement, 2, 2).value_or(-99999);
  // Moving the placement's column off 2 makes (2, 2) an ordinary hex for the gun. The middle stays
  // where the loop left it in both readings, so the 8 is the gain of the own hex.
  placement->column = 1;
  EXPECT_EQ(own - artilleryHexValue(*placement, 2, 2).value_or(-99999), 8);
}

TEST_F(ArtilleryMoveTest, AGunOutsideTheAreaWithNoAreaHexInReachHeadsForTheCheapest) {
  buildUnits({gunAt(1, 1)});
  unit(0).operationPoints = 5;
  unit(0).extraOperationPoints = 0;
  // An assault gives no value to hexes out of reach, so neither area hex can win by value. The
  // nearer (6, 6) is listed second to show that cost decides and not the order of the list.
  makeCurrent(kAssault, {{0, 6, 7}, {0, 6, 6}}, {0});
  EXPECT_TRUE(chooseArtilleryPosition(0));
  EXPECT_TRUE(movedTo(0, 6, 6));
}

TEST_F(ArtilleryMoveTest, AGunAlreadyOnItsBestHexStays) {
  buildUnits({gunAt(3, 3)});
  makeCurrent(kProbe, {{kArtilleryPark, 3, 3}, {0, 4, 4}}, {0});
  EXPECT_FALSE(chooseArtilleryPosition(0));
  // A target of (0, 0) means that no move was ordered.
  EXPECT_TRUE(movedTo(0, 0, 0));
  // 42 is the index of no unit; the answer is the same as for a gun that stays.
  EXPECT_FALSE(chooseArtilleryPosition(42));
}

TEST_F(ArtilleryMoveTest, AGunInSupplyStillGoesToABetterHexOutOfSupply) {
  // Guns stand back at their range, beyond the supplied line as often as not.
  buildUnits({gunAt(3, 3)});
  // Only the gun's own hex is raised to full supply, so going to the park means leaving it.
  setHexField(cell(3, 3), supplyLevelField(0), kSupplyFull);
  makeCurrent(kProbe, {{0, 3, 3}, {kArtilleryPark, 5, 5}}, {0});
  EXPECT_TRUE(chooseArtilleryPosition(0));
  EXPECT_TRUE(movedTo(0, 5, 5));
}

// ---- one gun a call ----

TEST_F(ArtilleryMoveTest, GunsMoveOneACallAndTheLastCallClearsTheTargetHighlight) {
  buildUnits({gunAt(2, 2), {.column = 3, .row = 3}, gunAt(2, 3), gunAt(2, 4), gunAt(2, 5)});
  unit(2).operationPoints = 4;  // too few to move
  unit(2).extraOperationPoints = 0;
  makeCurrent(kProbe, {{kArtilleryPark, 5, 5}}, {0, 1, 2, 4});  // unit 3 is of no formation
  // Left over from an earlier move; the first call has to clear it.
  pendingMove().pendingUnit = 1;
  // A mark far from the guns, to see that it outlasts the calls that still move a gun.
  setHexField(cell(6, 6), kTargetHighlight, 1);

  // 0 means that a gun was taken and the caller must call again; 1, at the end, that none was
  // left.
  EXPECT_EQ(artilleryMove(), 0);
  EXPECT_EQ(pendingMove().pendingUnit, -1);
  EXPECT_EQ(aiUnitMarks(0).aiFinished, 1);
  EXPECT_TRUE(movedTo(0, 5, 5));
  EXPECT_EQ(aiUnitMarks(4).aiFinished, 0);
  EXPECT_EQ(hexField(cell(6, 6), kTargetHighlight), 1);

  // Units 2 and 3 are passed over within this one call, so unit 4 does not have to wait for calls
  // of their own.
  EXPECT_EQ(artilleryMove(), 0);
  EXPECT_EQ(aiUnitMarks(4).aiFinished, 1);

  EXPECT_EQ(artilleryMove(), 1);
  EXPECT_EQ(hexField(cell(6, 6), kTargetHighlight), 0);
  EXPECT_EQ(aiUnitMarks(1).aiFinished, 0);  // a combat unit
  // Guns that were passed over are not marked finished, although the move has ended.
  EXPECT_EQ(aiUnitMarks(2).aiFinished, 0);
  EXPECT_EQ(aiUnitMarks(3).aiFinished, 0);
}

}  // namespace
}  // namespace artillery_move_test
}  // namespace vostrel::test
