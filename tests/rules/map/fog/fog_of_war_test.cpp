/*
 * Checks how well the enemy sees a unit: 0 is fully seen, 1 partly seen and 2 hidden. Most tests
 * place a watched unit and one spotter at a given distance, change one condition, recompute and
 * read the sighting. The level comes from the best spotter's distance, adjusted for cover and
 * recon and compared with thresholds. The later tests cover what builds on it: the recorded
 * spotter, the update of all units, the estimate for spotting formations, a trial evaluation at
 * another hex and the contact marks.
 */
#include "rules/map/fog/fog_of_war.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rules/map/fog/sighting_fixture.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "support/stand_ins/recording_game_services.h"

using namespace vostrel;

namespace {

using FogOfWarTest = vostrel::test::SightingTest;

// The base rows set the scale for a combat unit: an enemy at 2 gives 0, at 3 gives 1 and at 4
// gives 2. Most other rows shift it. Woods make an enemy at 2 count like one at 3, and a supplied
// recon bonus of 2 makes an enemy at 4 count like one at 2.
TEST_F(FogOfWarTest, TheSightingLevelFollowsSpottingDistanceCoverAndThresholds) {
  struct Case {
    std::string name;
    uint8_t watchedType;
    int distance;
    std::function<void()> change;
    uint8_t sighting;
  };
  const auto none = [] {};
  const auto inWoods = [] { setTerrain(kColumn, kRow, kWoods); };
  const std::vector<Case> cases = {
      {"enemy at 2", kUnitTypeCombat, 2, none, 0},
      {"enemy at 3", kUnitTypeCombat, 3, none, 1},
      {"enemy at 4", kUnitTypeCombat, 4, none, 2},
      {"no enemy", kUnitTypeCombat, 0, none, 2},
      {"woods, enemy at 2", kUnitTypeCombat, 2, inWoods, 1},
      {"woods, enemy adjacent", kUnitTypeCombat, 1, inWoods, 0},
      {"HQ, enemy at 3", kUnitTypeHeadquarters, 3, none, 2},
      {"HQ, enemy at 2", kUnitTypeHeadquarters, 2, none, 1},
      {"HQ, enemy adjacent", kUnitTypeHeadquarters, 1, none, 0},
      {"cover 19, enemy adjacent", kUnitTypeCombat, 1,
       [] {
         setTerrain(kColumn, kRow, kWoods);
         gameDatabase().countries[0].fortHiddenBonus = 17;
         unit(kWatched).entrenchClass = 2;
       },
       2},
      {"cover 18, enemy adjacent", kUnitTypeCombat, 1,
       [] {
         setTerrain(kColumn, kRow, kWoods);
         gameDatabase().countries[0].dugInHiddenBonus = 16;
         unit(kWatched).entrenchClass = 1;
       },
       0},
      {"dug in, enemy at 3", kUnitTypeCombat, 3,
       [] {
         gameDatabase().countries[0].dugInHiddenBonus = 1;
         unit(kWatched).entrenchClass = 1;
       },
       2},
      {"spotter at sea at 3", kUnitTypeCombat, 3, [] { unit(kSpotter).atSea = 1; }, 2},
      {"spotter on a naval lane at 3", kUnitTypeCombat, 3, [] { unit(kSpotter).onNavalLane = 1; }, 2},
      // At sea the spotter sees by plain distance: the woods do not hide the unit.
      {"woods, spotter at sea at 2", kUnitTypeCombat, 2,
       [] {
         setTerrain(kColumn, kRow, kWoods);
         unit(kSpotter).atSea = 1;
       },
       0},
      {"hidden threshold 0, enemy at 3", kUnitTypeCombat, 3, [] { setThresholds(kSideAxis, kUnitTypeCombat, 0, 0); }, 2},
      {"hidden threshold 0, enemy at 2", kUnitTypeCombat, 2, [] { setThresholds(kSideAxis, kUnitTypeCombat, 0, 0); }, 1},
      {"hidden threshold 0, enemy adjacent", kUnitTypeCombat, 1,
       [] { setThresholds(kSideAxis, kUnitTypeCombat, 0, 0); }, 0},
      {"supplied recon 2, enemy at 4", kUnitTypeCombat, 4,
       [] {
         unit(kSpotter).reconBonus = 2;
         unit(kSpotter).suppliedThisTurn = 1;
       },
       0},
      {"recon out of supply, enemy at 4", kUnitTypeCombat, 4, [] { unit(kSpotter).reconBonus = 2; }, 2},
      {"bad air, its own thresholds", kUnitTypeCombat, 4,
       [] {
         setAirCondition(gameState(), 2);
         gameDatabase().sideRules.axisRules.hiddenThresholds[kHiddenInBadAir][kUnitTypeCombat] = 6;
         gameDatabase().sideRules.axisRules.hiddenThresholds[kPartlySeenInBadAir][kUnitTypeCombat] = 5;
       },
       0},
      {"strong point at 3", kUnitTypeCombat, 0, [] { addStrongPoint(kSideAllied, kColumn, kRow + 3); }, 1},
      {"destroyed strong point at 3", kUnitTypeCombat, 0,
       [] { gameDatabase().strongPoints[static_cast<size_t>(addStrongPoint(kSideAllied, kColumn, kRow + 3))].destroyed = 1; },
       2},
      {"spotter withdrawn", kUnitTypeCombat, 2, [] { unit(kSpotter).withdrawn = 1; }, 2},
      {"spotter of its own side", kUnitTypeCombat, 2, [] { unit(kSpotter).side = kSideAxis; }, 2},
      {"always visible", kUnitTypeCombat, 4,
       [] { gameState().sideOptions[kSideAxis][kOptionAlwaysVisible] = 1; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build(c.watchedType, c.distance);
    // Runs after the build, since the lambdas change the freshly built units, and before the
    // computation that has to read the change.
    c.change();
    computeUnitSighting(kWatched);
    EXPECT_EQ(unit(kWatched).sighting, c.sighting);
  }
}

// At 5 hexes, with low thresholds, distance would hide the units, so the zeros come from the
// options of the two sides.
TEST_F(FogOfWarTest, BothSidesPlayedByTheComputerSeeEverything) {
  build(kUnitTypeCombat, 5);
  setThresholds(kSideAllied, kUnitTypeCombat, 1, 1);
  for (const int side : {kSideAxis, kSideAllied}) {
    gameState().sideOptions[side][kOptionComputerLevel] = 1;
    gameState().sideOptions[side][kOptionAlwaysVisible] = 1;
  }
  updateAllSighting();
  EXPECT_EQ(unit(kWatched).sighting, 0);
  EXPECT_EQ(unit(kSpotter).sighting, 0);
}

// The unit stands at 3 and the strong point at 2, so the strong point is recorded. spotterIndex
// then counts in the strong point list, and spotterIsStrongPoint tells which list is meant. Only
// the lowest bit of fullySpotted is set or cleared; the 0x80 stays, giving 0x81.
TEST_F(FogOfWarTest, TheSpotterWithTheSmallestValueIsRecordedWithTheFullySpottedBit) {
  build(kUnitTypeCombat, 3);
  const int strongPoint = addStrongPoint(kSideAllied, kColumn, kRow + 2);
  unit(kWatched).fullySpotted = 0x80;
  computeUnitSighting(kWatched);
  EXPECT_EQ(unit(kWatched).spotterIndex, strongPoint);
  EXPECT_EQ(unit(kWatched).spotterIsStrongPoint, 1);
  EXPECT_EQ(unit(kWatched).sighting, 0);
  EXPECT_EQ(unit(kWatched).fullySpotted, 0x81);

  // A unit gives the same value as a strong point at its place, and units come first.
  const int adjacent = addUnit(kSideAllied, kUnitTypeSupply, kColumn, kRow + 1);
  gameDatabase().strongPoints[static_cast<size_t>(strongPoint)].column = kColumn;
  gameDatabase().strongPoints[static_cast<size_t>(strongPoint)].row = kRow + 1;
  computeUnitSighting(kWatched);
  EXPECT_EQ(unit(kWatched).spotterIndex, adjacent);
  EXPECT_EQ(unit(kWatched).spotterIsStrongPoint, 0);

  // At 4 hexes the unit is hidden. The nearest spotter is recorded all the same, and only the
  // spotted bit goes.
  build(kUnitTypeCombat, 4);
  unit(kWatched).fullySpotted = 1;
  computeUnitSighting(kWatched);
  EXPECT_EQ(unit(kWatched).sighting, 2);
  EXPECT_EQ(unit(kWatched).spotterIndex, kSpotter);
  EXPECT_EQ(unit(kWatched).fullySpotted, 0);
}

// The supply unit at 1 is nearer than kSpotter at 5, so getting kSpotter's index shows that other
// types are passed over when the spotter is named.
TEST_F(FogOfWarTest, AUnitRevealedByItsFireIsSeenAndNamesTheNearestEnemyCombatUnit) {
  build(kUnitTypeCombat, 5);
  addUnit(kSideAllied, kUnitTypeSupply, kColumn, kRow + 1);  // not a combat unit
  unit(kWatched).revealedByFire = 1;
  computeUnitSighting(kWatched);
  EXPECT_EQ(unit(kWatched).sighting, 0);
  EXPECT_EQ(unit(kWatched).spotterIndex, kSpotter);
  EXPECT_EQ(unit(kWatched).fullySpotted, 1);
}

// At 2 hexes the unit is seen, but its type stays unknown and the undo stays available. Only at 1
// is the type revealed, and the snapshot goes with it, as undoing would take back a move that gave
// information.
TEST_F(FogOfWarTest, AnUnknownTypeNextToAnEnemyIsIdentifiedAndTheUndoIsDropped) {
  build(kUnitTypeCombat, 2);
  unit(kWatched).unknownTypeActive = 1;
  holdUndoSnapshot(kUndoStackMove);
  computeUnitSighting(kWatched);
  EXPECT_EQ(unit(kWatched).unknownTypeActive, 1);
  EXPECT_EQ(isUndoAvailable(), 1);

  unit(kSpotter).row = kRow + 1;
  computeUnitSighting(kWatched);
  EXPECT_EQ(unit(kWatched).unknownTypeActive, 0);
  EXPECT_EQ(isUndoAvailable(), 0);
  undoSnapshot() = {};
}

// The sighting starts at 1, which no row expects, so each result must have been written by the
// update. The withdrawn unit is off the map too, yet it is shown, so withdrawal is decided ahead
// of being off the map.
TEST_F(FogOfWarTest, UpdatingAllHidesUnitsOffTheMapAndShowsWithdrawnOnes) {
  struct Case {
    const char* name;
    std::function<void(UnitRecord&)> change;
    uint8_t sighting;
  };
  const std::vector<Case> cases = {
      {"on the map, enemy adjacent", [](UnitRecord&) {}, 0},
      {"not placed",
       [](UnitRecord& u) {
         u.column = 0;
         u.row = 0;
       },
       2},
      {"still to arrive", [](UnitRecord& u) { u.arrivalTurn = 3; }, 2},
      {"withdrawn", [](UnitRecord& u) { u.withdrawn = 1; u.onMap = 0; }, 0},
      {"off the map", [](UnitRecord& u) { u.onMap = 0; }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build(kUnitTypeCombat, 1);
    unit(kWatched).sighting = 1;
    c.change(unit(kWatched));
    updateAllSighting();
    EXPECT_EQ(unit(kWatched).sighting, c.sighting);
  }

  build(kUnitTypeCombat, 6);
  // At 6 hexes the unit would be hidden; the global option overrides the distance.
  gameState().allVisible = 1;
  updateAllSighting();
  EXPECT_EQ(unit(kWatched).sighting, 0);
}

// Without a spotting formation the spotter counts for nothing, even at 2. With one, a combat unit
// is still partly seen at 6, where computeUnitSighting already hides it at 4. An HQ can be hidden
// by distance: at 3 the estimate is 2.
TEST_F(FogOfWarTest, TheEstimateCountsOnlySpottersOfSpottingFormationsAndNeverHidesByThreshold) {
  struct Case {
    const char* name;
    uint8_t watchedType;
    int distance;
    bool spottingFormation;
    uint8_t estimate;
  };
  const std::vector<Case> cases = {
      {"spotter without the flag at 2", kUnitTypeCombat, 2, false, 2},
      {"spotter at 2", kUnitTypeCombat, 2, true, 0},
      {"spotter at 3", kUnitTypeCombat, 3, true, 1},
      {"spotter at 6", kUnitTypeCombat, 6, true, 1},
      {"HQ, spotter at 3", kUnitTypeHeadquarters, 3, true, 2},
      {"HQ, spotter at 2", kUnitTypeHeadquarters, 2, true, 1},
      {"HQ, spotter adjacent", kUnitTypeHeadquarters, 1, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build(c.watchedType, c.distance);
    unit(kSpotter).formationIndex = addFormation(kSideAllied, c.spottingFormation);
    EXPECT_EQ(estimateSighting(kWatched), c.estimate);
  }
  // An HQ gets its terrain's cover here too.
  build(kUnitTypeHeadquarters, 1);
  unit(kSpotter).formationIndex = addFormation(kSideAllied, true);
  setTerrain(kColumn, kRow, kWoods);
  // The same adjacent spotter gives 0 in the open, so the 2 below comes from the woods' bonus
  // alone.
  gameDatabase().terrainTypes[kWoods].hiddenBonus = 19;
  EXPECT_EQ(estimateSighting(kWatched), 2);
}

// The trial hex is three rows nearer, one hex from the spotter, so the watched unit counts as
// fully seen there. Its position is then put back before the enemy's own sighting is computed.
TEST_F(FogOfWarTest, ReevaluatingAtAHexKeepsTheUnitInPlaceAndRecomputesTheEnemy) {
  build(kUnitTypeCombat, 4);
  setThresholds(kSideAllied, kUnitTypeCombat, 3, 2);
  unit(kSpotter).sighting = 0;
  unit(kSpotter).spotterIsStrongPoint = 0;

  EXPECT_EQ(reevaluateSightingAt(kWatched, kColumn, kRow + 3), 1);

  EXPECT_EQ(unit(kWatched).sighting, 0);
  EXPECT_EQ(unit(kWatched).column, kColumn);
  EXPECT_EQ(unit(kWatched).row, kRow);
  // The enemy is judged from where the unit really stands, 4 hexes away.
  EXPECT_EQ(unit(kSpotter).sighting, 2);

  // An enemy seen through a strong point is left as it is.
  unit(kSpotter).sighting = 0;
  unit(kSpotter).spotterIsStrongPoint = 1;
  reevaluateSightingAt(kWatched, kColumn, kRow);
  EXPECT_EQ(unit(kSpotter).sighting, 0);

  EXPECT_EQ(reevaluateSightingAt(-1, kColumn, kRow), 0);
}

// A unit that is seen gets a mark when its recorded spotter belongs to no spotting formation. When
// no unit is recorded as spotter, the estimate decides: hidden gives a mark, seen gives none.
// Units already hidden or not yet arrived get none.
TEST_F(FogOfWarTest, ContactMarksGoOnUnitsWhoseSpottersDoNotSpotForTheirSide) {
  struct Case {
    const char* name;
    std::function<void()> change;
    uint8_t mark;
  };
  const std::vector<Case> cases = {
      {"spotter without formation", [] {}, 1},
      {"spotter of a spotting formation", [] { unit(kSpotter).formationIndex = addFormation(kSideAllied, true); }, 0},
      {"spotter of a formation without the flag",
       [] { unit(kSpotter).formationIndex = addFormation(kSideAllied, false); }, 1},
      {"no spotter, estimate hidden", [] { unit(kWatched).spotterIndex = -1; }, 1},
      {"strong point spotter, estimate seen",
       [] {
         unit(kWatched).spotterIsStrongPoint = 1;
         unit(kSpotter).formationIndex = addFormation(kSideAllied, true);
       },
       0},
      {"already hidden", [] { unit(kWatched).sighting = 2; }, 0},
      {"not yet arrived", [] { unit(kWatched).arrivalTurn = 1; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build(kUnitTypeCombat, 2);
    unit(kWatched).sighting = 0;
    unit(kWatched).spotterIndex = kSpotter;
    // A stale mark on the side's own unit, to show that every call clears it.
    unit(kSpotter).contactLostMark = 1;
    c.change();
    // A new recorder for each row, so the count of one fill belongs to this call alone.
    test::RecordingGamePanels panels;
    markUnitsLosingContact(kSideAllied, false);
    EXPECT_EQ(unit(kWatched).contactLostMark, c.mark);
    EXPECT_EQ(unit(kSpotter).contactLostMark, 0);
    EXPECT_EQ(panels.contactBoxFills, 1);
  }

  // The spotter has no formation, which gives a mark when the second argument is false. With true,
  // the old mark is cleared and no new one is set.
  build(kUnitTypeCombat, 2);
  unit(kWatched).contactLostMark = 1;
  unit(kWatched).spotterIndex = kSpotter;
  markUnitsLosingContact(kSideAllied, true);
  EXPECT_EQ(unit(kWatched).contactLostMark, 0);
}

}  // namespace
