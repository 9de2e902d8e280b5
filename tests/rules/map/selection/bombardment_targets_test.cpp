/*
 * Checks how markBombardmentTargets() marks the hex map for one firing unit: which hexes get
 * kBombardTarget, and which of those also get kBombardOutOfReach. Every test starts from the same
 * small scenario, which prepare() rebuilds, then edits unit, country, strong point or hex fields,
 * runs the marking and reads the two hex fields back. The marking depends on indexes derived from
 * unit and strong point positions, so a test that moves a unit does it through moveUnit(), which
 * rebuilds them. The two marks are independent answers: a hex can be a target and still be out of
 * reach.
 */
#include "rules/map/selection/bombardment_targets.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rules/map/derived_state_fixture.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/geometry/object_indexes.h"

using namespace vostrel;
using vostrel::test::DerivedStateTest;

namespace {

constexpr int kFirer = kit::kSmallUnitArtillery;                                            // side 1 at (2, 5)
constexpr int kAlliedArmour = kit::kSmallAlliedUnitOffset + kit::kSmallUnitCorpsCombat;     // (7, 4)
constexpr int kAlliedRifles = kit::kSmallAlliedUnitOffset + kit::kSmallUnitDivisionCombat;  // (7, 6)
constexpr int kAxisFusiliers = kit::kSmallUnitDivisionCombat;                               // (4, 6)
// Hexes holding seen Allied units in the prepared scenario. The strong point's hex is not among
// them, so a full marking gives 7 + 1 = 8 targets.
constexpr int kAlliedUnitHexes = 7;
constexpr int kBunkerColumn = 8;  // the Allied strong point
constexpr int kBunkerRow = 4;
constexpr uint8_t kArtilleryMaximum = 2;

// The preparation is a static function of its own, apart from SetUp(), so that a test looping over
// cases can rebuild the scenario before each one and no change leaks into the next.
class BombardmentTargetsTest : public DerivedStateTest {
protected:
  void SetUp() override {
    DerivedStateTest::SetUp();
    prepare();
  }

  // Side 1 moves on turn 1; its artillery reaches the whole map and may fire
  // twice at a hex this turn.
  static void prepare() {
    kit::buildSmallScenario();
    // Units that are not on the map are never targets, so all are put on it before the indexes are
    // built.
    for (UnitRecord& each : gameDatabase().units) each.onMap = 1;
    gameState().sideToMove = kSideAxis;
    gameState().turn = 1;
    UnitRecord& firer = unit(kFirer);
    firer.ifAttackRating = 3;
    firer.artilleryRange = 20;
    // The last column of the turn's row holds how often artillery may bombard one hex. Only turn 1
    // is filled in here, which is why the cases that switch to another turn expect no bombardment
    // to be possible.
    gameDatabase().countries[firer.country].turnTable[1][kTurnTableColumns - 1] = kArtilleryMaximum;
    rebuildMapIndexes();
  }
  // Brings the per-hex unit stacks and strong point indexes into line with the records. It must
  // run after positions change, or the hexes would still describe the old places.
  static void rebuildMapIndexes() {
    rebuildHexStacks(false, false, false);
    recomputeHexStrongPointIndex(false);
  }

  static bool target(int column, int row) { return hexField(cell(column, row), kBombardTarget) != 0; }
  static bool outOfReach(int column, int row) { return hexField(cell(column, row), kBombardOutOfReach) != 0; }
  static int targets() {
    return countHexes([](const HexCell& hex) { return hexField(hex, kBombardTarget) != 0; });
  }
  static int targetsOutOfReach() {
    return countHexes([](const HexCell& hex) { return hexField(hex, kBombardOutOfReach) != 0; });
  }
  // Takes positions off the map too, such as column 200 or (0, 0), because the tests need units
  // that the marking has to pass over. The values must fit in a byte.
  static void moveUnit(int index, int column, int row) {
    unit(index).column = static_cast<uint8_t>(column);
    unit(index).row = static_cast<uint8_t>(row);
    rebuildMapIndexes();
  }
};

TEST_F(BombardmentTargetsTest, EverySeenEnemyUnitAndStrongPointIsATargetInReach) {
  markBombardmentTargets(kFirer);
  EXPECT_EQ(targets(), kAlliedUnitHexes + 1);
  EXPECT_EQ(targetsOutOfReach(), 0);
  EXPECT_TRUE(target(7, 4));
  EXPECT_TRUE(target(kBunkerColumn, kBunkerRow));
  EXPECT_FALSE(target(4, 6));  // a unit of the side to move
}

TEST_F(BombardmentTargetsTest, TheOldMarksAreClearedAndAUnitWithoutIndirectFireOnlyClears) {
  struct Case {
    std::string name;
    int firer;
    uint8_t ifAttackRating;
  };
  // The first case names a real unit that cannot fire indirectly. The other two keep a valid
  // rating of 3 on kFirer, so what stops them is the index alone: -1 and 500 must not be used to
  // look up a unit.
  const std::vector<Case> cases = {
      {"no indirect fire", kFirer, 0}, {"no unit", -1, 3}, {"an index past the units", 500, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prepare();
    unit(kFirer).ifAttackRating = c.ifAttackRating;
    // Old marks, bits 10-11 among them, also outside the firer's reach.
    for (const int column : {2, 7}) {
      // The marks are written after prepare(), directly into the hexes, so they can have come from
      // nothing but an earlier marking. The count over the whole map must then drop to 0.
      HexCell& hex = cell(column, 3);
      setHexField(hex, kBombardTarget, 1);
      setHexField(hex, kBombardOutOfReach, 1);
      setHexField(hex, kBombardClearedBits, 3);
    }
    markBombardmentTargets(c.firer);
    EXPECT_EQ(countHexes([](const HexCell& hex) {
                return hexField(hex, kBombardTarget) != 0 || hexField(hex, kBombardOutOfReach) != 0 ||
                       hexField(hex, kBombardClearedBits) != 0;
              }),
              0);
  }
}

TEST_F(BombardmentTargetsTest, ATargetIsOutOfReachUnlessEveryConditionHolds) {
  struct Case {
    std::string name;
    std::function<void()> change;
    bool outOfReach;
  };
  // The target is the Allied rifles at (7, 6), 5 hexes from the firer; the nearest Axis units are 3 hexes away.
  const std::vector<Case> cases = {
      {"range exactly to the hex", [] { unit(kFirer).artilleryRange = 5; }, false},
      {"range one short", [] { unit(kFirer).artilleryRange = 4; }, true},
      {"a battle fought there", [] { setHexField(cell(7, 6), kBattleFoughtMark, 1); }, true},
      {"bombarded once of twice", [] { setHexField(cell(7, 6), kBombardCount, 1); }, false},
      {"bombarded up to the maximum", [] { setHexField(cell(7, 6), kBombardCount, kArtilleryMaximum); }, true},
      {"no maximum this turn", [] { gameState().turn = 2; }, true},
      {"a turn past the turn table", [] { gameState().turn = 80; }, true},
      {"a firer of no country", [] { unit(kFirer).country = kNoCountry; }, true},
      {"own units outside the safe zone", [] { unit(kFirer).friendlySafeZone = 2; }, false},
      {"an own unit at the safe zone's edge", [] { unit(kFirer).friendlySafeZone = 3; }, true},
      {"an own unit next to the hex",
       [] {
         // Row 6 of column 6 is one hex from the target, and 1 is within the safe zone of 2.
         // Without the move the nearest own unit is 3 hexes away and the same zone does not
         // interfere.
         unit(kFirer).friendlySafeZone = 2;
         moveUnit(kAxisFusiliers, 6, 6);
       },
       true},
      {"the own unit next to the hex is at sea",
       [] {
         unit(kFirer).friendlySafeZone = 2;
         moveUnit(kAxisFusiliers, 6, 6);
         // Same position and zone as the case before, so the sea flag alone turns the result
         // round: units at sea do not count for the safe zone.
         unit(kAxisFusiliers).atSea = 1;
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prepare();
    c.change();
    markBombardmentTargets(kFirer);
    // Holds for all the cases: a failed condition adds the out of reach mark but leaves the hex a
    // target.
    EXPECT_TRUE(target(7, 6));
    EXPECT_EQ(outOfReach(7, 6), c.outOfReach);
  }
}

TEST_F(BombardmentTargetsTest, OnlySeenPlacedEnemyUnitsOnTheMapAreTargets) {
  struct Case {
    std::string name;
    std::function<void()> change;
  };
  const std::vector<Case> cases = {
      {"partly seen", [] { unit(kAlliedRifles).sighting = 1; }},
      {"hidden", [] { unit(kAlliedRifles).sighting = 2; }},
      {"not on the map", [] { unit(kAlliedRifles).onMap = 0; }},
      {"not placed", [] { moveUnit(kAlliedRifles, 0, 0); }},
      {"placed off the map", [] { moveUnit(kAlliedRifles, 200, 6); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prepare();
    c.change();
    markBombardmentTargets(kFirer);
    EXPECT_FALSE(target(7, 6));
    // Losing the rifles as a target leaves six unit hexes and the strong point, which is 7 again.
    // The exact count also shows that no other hex was marked or lost.
    EXPECT_EQ(targets(), kAlliedUnitHexes);
  }
}

TEST_F(BombardmentTargetsTest, AnEntrenchmentThatIndirectFireCannotHitShieldsTheWholeHex) {
  struct Case {
    std::string name;
    uint8_t entrenchClass;
    uint8_t dugInBonus;
    uint8_t fortBonus;
    bool marked;
  };
  // Class 1 reads the dug-in bonus and class 2 the fort bonus; a value of 6 rules out indirect
  // fire, while 5 still allows it. Where a hex stays marked, the bonus of the other class is 6, so
  // reading the wrong one would fail the case.
  const std::vector<Case> cases = {{"dug in, no indirect fire", 1, 6, 0, false},
                                   {"dug in, a bonus of 5", 1, 5, 6, true},
                                   {"fort, no indirect fire", 2, 0, 6, false},
                                   {"fort, a bonus of 5", 2, 6, 5, true},
                                   {"not entrenched", 0, 6, 6, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prepare();
    // A hidden unit shares the seen armour's hex; its entrenchment counts all the same.
    moveUnit(kAlliedRifles, 7, 4);
    UnitRecord& hidden = unit(kAlliedRifles);
    hidden.sighting = 2;
    hidden.entrenchClass = c.entrenchClass;
    // The bonuses belong to the country of the entrenched unit, not to that of the firer.
    CountryRecord& country = gameDatabase().countries[hidden.country];
    country.dugInIndirectFireBonus = c.dugInBonus;
    country.fortIndirectFireBonus = c.fortBonus;
    markBombardmentTargets(kFirer);
    EXPECT_EQ(target(7, 4), c.marked);
    EXPECT_FALSE(outOfReach(7, 4));
  }
}

TEST_F(BombardmentTargetsTest, OnlyStandingEnemyStrongPointsAreTargets) {
  struct Case {
    std::string name;
    uint8_t side;
    uint8_t destroyed;
    uint8_t column;
    bool marked;
  };
  const std::vector<Case> cases = {{"an enemy strong point", kSideAllied, 0, kBunkerColumn, true},
                                   {"a destroyed one", kSideAllied, 1, kBunkerColumn, false},
                                   {"one of the side to move", kSideAxis, 0, kBunkerColumn, false},
                                   {"one placed off the map", kSideAllied, 0, 250, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prepare();
    // The record is changed after prepare() has built the indexes, and the test does not rebuild
    // them. The expected results therefore need side, destroyed and column to be read from the
    // record when the marking runs.
    StrongPointRecord& bunker = gameDatabase().strongPoints[0];
    bunker.side = c.side;
    bunker.destroyed = c.destroyed;
    bunker.column = c.column;
    markBombardmentTargets(kFirer);
    EXPECT_EQ(target(kBunkerColumn, kBunkerRow), c.marked);
    EXPECT_EQ(targets(), kAlliedUnitHexes + (c.marked ? 1 : 0));
  }
}

TEST_F(BombardmentTargetsTest, ANavalLaneFirerIgnoresTheHexMaximumOnlyAgainstStrongPoints) {
  struct Case {
    std::string name;
    uint8_t onNavalLane;
    bool strongPointOutOfReach;
    bool unitOutOfReach;
  };
  const std::vector<Case> cases = {{"a firer on land", 0, true, true}, {"a firer on a naval lane", 1, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prepare();
    unit(kFirer).onNavalLane = c.onNavalLane;
    // Both hexes have used up their 2 bombardments, so the land firer reaches neither. From a
    // naval lane the strong point comes back into reach while the rifles' hex stays out.
    setHexField(cell(kBunkerColumn, kBunkerRow), kBombardCount, kArtilleryMaximum);
    setHexField(cell(7, 6), kBombardCount, kArtilleryMaximum);
    markBombardmentTargets(kFirer);
    EXPECT_EQ(outOfReach(kBunkerColumn, kBunkerRow), c.strongPointOutOfReach);
    EXPECT_EQ(outOfReach(7, 6), c.unitOutOfReach);
  }
}

// With the count at its maximum, a unit target would be out of reach even for a naval lane firer.
// The hex staying in reach shows that the strong point's exemption wins when both stand there.
TEST_F(BombardmentTargetsTest, AnEnemyUnitOnAStrongPointHexIsTargetedAsTheStrongPoint) {
  moveUnit(kAlliedArmour, kBunkerColumn, kBunkerRow);
  unit(kFirer).onNavalLane = 1;
  setHexField(cell(kBunkerColumn, kBunkerRow), kBombardCount, kArtilleryMaximum);
  markBombardmentTargets(kFirer);
  EXPECT_TRUE(target(kBunkerColumn, kBunkerRow));
  EXPECT_FALSE(outOfReach(kBunkerColumn, kBunkerRow));
}

}  // namespace
