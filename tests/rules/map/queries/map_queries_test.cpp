/*
 * Checks the searches that measure hex distances to places, units and strong points. Place
 * searches return an index and a distance, and the describing one also writes its wording to a
 * shared text buffer. The unit searches are run from (2, 1) against a few records put at known
 * distances, so the distance alone tells which record was chosen. Flags are then changed case by
 * case to show which records a search passes over and what it answers when none remains.
 */
#include "rules/map/queries/map_queries.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rules/map/derived_state_fixture.h"
#include "rules/records/battle_record.h"

using namespace vostrel;
using vostrel::test::DerivedStateTest;

namespace {

constexpr int kAlliedCorpsCombat = kit::kSmallAlliedUnitOffset + kit::kSmallUnitCorpsCombat;
constexpr int kAlliedDivisionCombat = kit::kSmallAlliedUnitOffset + kit::kSmallUnitDivisionCombat;

class MapQueriesTest : public DerivedStateTest {
protected:
  // Units and strong points are different types that both have column and row bytes, hence the
  // template. Coordinates must fit in 0 to 255.
  template <typename Record>
  static void place(Record& placed, int column, int row) {
    placed.column = static_cast<uint8_t>(column);
    placed.row = static_cast<uint8_t>(row);
  }
  static StrongPointRecord& bunker() { return gameDatabase().strongPoints[0]; }
};

TEST_F(MapQueriesTest, PlacesAreNamedInByOrNearByDistanceAndTiesGoToTheFirstObjective) {
  struct Case {
    int column;
    int row;
    const char* text;
    int16_t place;
    int16_t distance;
  };
  // Distance 0 reads "in", 1 and 2 read "by", and 3 reads "near". From (6, 4) both Bruckstadt at
  // (4, 4) and the place at (8, 4) are 2 away, and the lower index wins.
  const std::vector<Case> cases = {
      {4, 4, "in Bruckstadt\n", 0, 0},  {4, 5, "by Bruckstadt\n", 0, 1},   {4, 6, "by Bruckstadt\n", 0, 2},
      {4, 7, "near Bruckstadt\n", 0, 3}, {4, 1, "near Bruckstadt\n", 0, 3}, {6, 4, "by Bruckstadt\n", 0, 2},
      {9, 3, "by Hill 202\n", 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.row));
    const NearestPlace nearest = describeNearestPlace(c.column, c.row);
    EXPECT_EQ(sharedTextBuffer(), c.text);
    EXPECT_EQ(nearest.index, c.place);
    EXPECT_EQ(nearest.distance, c.distance);
  }
}

TEST_F(MapQueriesTest, NoPlaceOnAHexWithoutASideLeavesTheTextEmpty) {
  // Text from an earlier call must not survive a search that finds nothing.
  sharedTextBuffer() = "left over";
  setControl(4, 4, kControlNone);
  setControl(8, 4, kControlNone);
  setControl(9, 2, kControlNone);

  const NearestPlace nearest = describeNearestPlace(4, 4);

  EXPECT_EQ(sharedTextBuffer(), "");
  EXPECT_EQ(nearest.index, -1);
  EXPECT_EQ(nearest.distance, 10000);
  // The lookup by hex ignores control, so it still finds the place that the nearest search now
  // passes over.
  EXPECT_EQ(findPlaceAtHex(4, 4), 0);
  EXPECT_EQ(findPlaceAtHex(4, 5), -1);
}

TEST_F(MapQueriesTest, ASafePlaceIsHeldByTheDefenderAndFarFromEnemyCombatUnits) {
  struct Case {
    const char* name;
    int defenderSide;
    bool axisCombatOnMap;
    int16_t place;
  };
  // Bruckstadt lies on the searched hex itself but is held by the Axis, so an Allied defender gets
  // place 1 instead. An Axis combat unit within range rules that out too and leaves -1.
  const std::vector<Case> cases = {
      {"Allied defender, no enemy near", kSideAllied, false, 1},
      {"Allied defender, an enemy within 5 of both Allied places", kSideAllied, true, -1},
      {"Axis defender", kSideAxis, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The defender is read from the current battle, not passed in, so each case writes it there
    // before searching.
    setBits(battleState().currentBattle.sidesWord, kDefenderSide, static_cast<uint16_t>(c.defenderSide));
    unit(kit::kSmallUnitCorpsCombat).onMap = c.axisCombatOnMap ? 1 : 0;
    EXPECT_EQ(findNearestPlace(4, 4, true).index, c.place);
  }
  // The battle state is shared, so the side written above is cleared for later tests.
  resetBattleState();
}

TEST_F(MapQueriesTest, NearestEnemyCombatUnitSkipsUnitsNotInPlayAndPrefersUnitsOnATie) {
  struct Case {
    const char* name;
    std::function<void()> change;
    bool includeArriving;
    bool formationOnly;
    int16_t distance;
    int16_t index;
    int16_t isStrongPoint;
  };
  // From (2, 1) the corps unit is 3 away, the strong point 4 and the division unit 5. A distance
  // of 4 therefore means that the corps unit was skipped and the strong point chosen, with index 0
  // and the strong point mark 1.
  const std::vector<Case> cases = {
      {"nearest unit", [] {}, false, false, 3, kAlliedCorpsCombat, 0},
      {"alerted", [] { unit(kAlliedCorpsCombat).alertStatus = 1; }, false, false, 4, 0, 1},
      {"withdrawn", [] { unit(kAlliedCorpsCombat).withdrawn = 1; }, false, false, 4, 0, 1},
      {"at sea", [] { unit(kAlliedCorpsCombat).atSea = 1; }, false, false, 4, 0, 1},
      {"not on the map", [] { unit(kAlliedCorpsCombat).onMap = 0; }, false, false, 4, 0, 1},
      {"about to arrive, counted",
       [] {
         // A unit not yet on the map counts when arrivals are included and its arrival turn is 1;
         // with turn 2, in the next case, it does not.
         unit(kAlliedCorpsCombat).onMap = 0;
         unit(kAlliedCorpsCombat).arrivalTurn = 1;
       },
       true, false, 3, kAlliedCorpsCombat, 0},
      {"arriving later, not counted",
       [] {
         unit(kAlliedCorpsCombat).onMap = 0;
         unit(kAlliedCorpsCombat).arrivalTurn = 2;
       },
       true, false, 4, 0, 1},
      {"formations only", [] { unit(kAlliedCorpsCombat).formationKey = 0; }, false, true, 4, 0, 1},
      {"strong point as near as the unit", [] { place(bunker(), 2, 4); }, false, false, 3, kAlliedCorpsCombat, 0},
      {"strong point off the map",
       [] {
         // Both nearer records are ruled out, which leaves the division unit at distance 5.
         unit(kAlliedCorpsCombat).alertStatus = 1;
         bunker().onMap = 0;
       },
       false, false, 5, kAlliedDivisionCombat, 0},
      {"none left",
       [] {
         unit(kAlliedCorpsCombat).withdrawn = 1;
         unit(kAlliedDivisionCombat).atSea = 1;
         bunker().destroyed = 1;
       },
       false, false, 10000, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    place(unit(kAlliedCorpsCombat), 2, 4);
    place(unit(kAlliedDivisionCombat), 2, 6);
    unit(kAlliedCorpsCombat).onMap = 1;
    unit(kAlliedDivisionCombat).onMap = 1;
    place(bunker(), 2, 5);
    bunker().onMap = 1;
    c.change();
    // Starting at 99 shows whether the search writes both outputs, even when it finds nothing and
    // must give -1 and 0.
    int16_t index = 99;
    int16_t isStrongPoint = 99;
    // The side passed is the one asking, so kSideAxis finds Allied records. The unit search in the
    // next test takes the side to look for instead.
    EXPECT_EQ(distanceToNearestEnemyCombatUnit(2, 1, kSideAxis, c.includeArriving, c.formationOnly, &index,
                                               &isStrongPoint),
              c.distance);
    EXPECT_EQ(index, c.index);
    EXPECT_EQ(isStrongPoint, c.isStrongPoint);
  }
}

TEST_F(MapQueriesTest, NearestUnitOfASideCountsArrivedUnitsOffTheMapAndAnswers255WhenNone) {
  struct Case {
    const char* name;
    std::function<void(UnitRecord&)> change;
    int skipUnit;
    bool combatOnly;
    bool skipAtSea;
    int16_t distance;
  };
  const std::vector<Case> cases = {
      {"arrived, not flagged on the map", [](UnitRecord&) {}, -1, false, false, 3},
      {"the unit skipped", [](UnitRecord&) {}, kAlliedCorpsCombat, false, false, 255},
      {"still to arrive", [](UnitRecord& u) { u.arrivalTurn = 1; }, -1, false, false, 255},
      {"withdrawn", [](UnitRecord& u) { u.withdrawn = 1; }, -1, false, false, 255},
      {"at sea, counted", [](UnitRecord& u) { u.atSea = 1; }, -1, false, false, 3},
      {"at sea, skipped", [](UnitRecord& u) { u.atSea = 1; }, -1, false, true, 255},
      {"combat only, not combat-capable", [](UnitRecord&) {}, -1, true, false, 255},
      {"combat only, combat-capable", [](UnitRecord& u) { u.combatCapable = 1; }, -1, true, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // Withdrawing every Allied unit and bringing one back leaves a single candidate. That is why
    // the searches by side and by country must agree below.
    for (UnitRecord& listed : gameDatabase().units) listed.withdrawn = listed.side == kSideAllied ? 1 : 0;
    // The reference is taken after SetUp, which prepares the unit records anew for each case.
    UnitRecord& allied = unit(kAlliedCorpsCombat);
    allied.withdrawn = 0;
    place(allied, 2, 4);
    c.change(allied);
    EXPECT_EQ(distanceToNearestUnitOfSide(2, 1, kSideAllied, c.skipUnit, c.combatOnly, c.skipAtSea), c.distance);
    EXPECT_EQ(distanceToNearestUnitOfCountry(2, 1, allied.country, c.skipUnit, c.combatOnly, c.skipAtSea),
              c.distance);
  }
  // No unit of country 3 qualifies. This search answers 255 for none, while the enemy combat
  // search answers 10000, so callers cannot test both results against one value.
  EXPECT_EQ(distanceToNearestUnitOfCountry(2, 1, 3, -1, false, false), 255);
  unit(kAlliedCorpsCombat).withdrawn = 1;
  EXPECT_EQ(distanceToNearestEnemyCombatUnit(2, 1, kSideAxis, false, false), 10000);
}

TEST_F(MapQueriesTest, NearestEnemyStrongPointNeedsBothColumnAndRowButNotTheMap) {
  // The on-map flag is not set here and the strong point is still found, unlike in the enemy
  // combat search, which requires it.
  place(bunker(), 2, 5);
  EXPECT_EQ(distanceToNearestEnemyStrongPoint(2, 1, kSideAxis), 4);
  EXPECT_EQ(distanceToNearestEnemyStrongPoint(2, 1, kSideAllied), 10000);
  // Row 0 means the strong point has no position, even though its column is filled in.
  place(bunker(), 2, 0);
  EXPECT_EQ(distanceToNearestEnemyStrongPoint(2, 1, kSideAxis), 10000);
  // The valid position is restored first, so that only the destroyed flag can cause the next
  // refusal.
  place(bunker(), 2, 5);
  bunker().destroyed = 1;
  EXPECT_EQ(distanceToNearestEnemyStrongPoint(2, 1, kSideAxis), 10000);
}

}  // namespace
