/*
 * Covers markUnitFormationArea, which looks up the area a unit's formation is held to, marks the
 * hexes outside it and remembers the area's index. For a unit with a transport mode it also marks
 * the roads or railroads that stay usable outside. A repeated call for the same area returns
 * early, and clearAreaMarks undoes marks and index together. Since these stay from call to call,
 * the fixture clears them by force before and after each test.
 */
#include "rules/formations/areas/formation_area_marks.h"

#include <gtest/gtest.h>

#include <functional>

#include "rules/map/derived_state_fixture.h"
#include "support/stand_ins/recording_game_services.h"

using namespace vostrel;
using vostrel::test::DerivedStateTest;

namespace {

constexpr int kCorpsHq = kit::kSmallUnitCorpsHq;
constexpr int kCorpsCombat = kit::kSmallUnitCorpsCombat;

// The corps (formation 0) is held to its area 0 in slot 0: the hexes (2, 3),
// (3, 3) and (3, 4); the road runs along row 4.
class FormationAreaMarksTest : public DerivedStateTest {
protected:
  void SetUp() override {
    DerivedStateTest::SetUp();
    holdCorpsToItsArea();
  }
  void TearDown() override {
    clearAreaMarks(true);
    DerivedStateTest::TearDown();
  }

  // The forced clear comes first, because a remembered index 0 would make the next marking of area
  // 0 return early and leave the map unpainted.
  static void holdCorpsToItsArea() {
    clearAreaMarks(true);
    corps().currentAreaSlot = 0;
    corps().areaIndexes[0] = 0;
  }

  static FormationRecord& corps() { return gameDatabase().formations[0]; }
  static bool outside(int column, int row) { return hexField(cell(column, row), kOutsideAreaMark) != 0; }
  static bool transportAllowed(int column, int row) { return hexField(cell(column, row), kAreaTerrainMark) != 0; }
  static int markedHexes(HexField field) {
    return countHexes([field](const HexCell& hex) { return hexField(hex, field) != 0; });
  }
};

TEST_F(FormationAreaMarksTest, EveryHexOutsideTheAreaIsMarked) {
  EXPECT_TRUE(markUnitFormationArea(kCorpsCombat));
  EXPECT_EQ(markedAreaIndex(), 0);
  EXPECT_FALSE(outside(2, 3));
  EXPECT_FALSE(outside(3, 4));
  EXPECT_TRUE(outside(4, 4));
  EXPECT_TRUE(outside(0, 0));
  // The small map has 12 columns and 10 rows, so 120 hexes less the three of the area leave 117
  // marked.
  EXPECT_EQ(markedHexes(kOutsideAreaMark), 12 * 10 - 3);
  EXPECT_EQ(markedHexes(kAreaTerrainMark), 0);
  EXPECT_EQ(sharedTextBuffer(), "(0) 0 -1 -1 -1 -1 -1");
}

TEST_F(FormationAreaMarksTest, TrucksMayStillUseTheRoadsOutside) {
  unit(kCorpsCombat).transportMode = 1;
  // Mode 1 accepts this lesser road as well as the road on row 4, but not the railroad set next:
  // 11 hexes of the row and this one make 12.
  setHexField(cell(7, 7), kLesserRoad, 1);
  setHexField(cell(8, 8), kRailroad, 1);
  ASSERT_TRUE(markUnitFormationArea(kCorpsCombat));
  EXPECT_TRUE(transportAllowed(4, 4));
  EXPECT_TRUE(transportAllowed(7, 7));
  EXPECT_FALSE(transportAllowed(3, 4));  // inside the area
  EXPECT_FALSE(transportAllowed(8, 8));
  EXPECT_EQ(markedHexes(kAreaTerrainMark), 12);  // the road row less (3, 4), and (7, 7)
}

TEST_F(FormationAreaMarksTest, TrainsMayStillUseTheRailroadsOutside) {
  unit(kCorpsCombat).transportMode = 2;
  setHexField(cell(8, 8), kRailroad, 1);
  ASSERT_TRUE(markUnitFormationArea(kCorpsCombat));
  EXPECT_TRUE(transportAllowed(8, 8));
  // The road on row 4 adds nothing in mode 2, so the one railroad hex is the whole count.
  EXPECT_EQ(markedHexes(kAreaTerrainMark), 1);
}

TEST_F(FormationAreaMarksTest, MarkingTheMarkedAreaAgainChangesNothing) {
  ASSERT_TRUE(markUnitFormationArea(kCorpsCombat));
  // Serves as a tracer: a full repaint would set this mark again, while the early return leaves it
  // cleared.
  setHexField(cell(7, 7), kOutsideAreaMark, 0);
  EXPECT_TRUE(markUnitFormationArea(kCorpsCombat));
  EXPECT_FALSE(outside(7, 7));
}

TEST_F(FormationAreaMarksTest, NoAreaClearsTheMarks) {
  // Each entry breaks one condition for having an area: areas switched off for the side, no slot
  // chosen, an inactive record, a record whose slot differs from the formation's, or a unit
  // without a formation.
  const std::function<void()> noArea[] = {
      [] { gameState().sideOptions[1][8] = 12; },
      [] { corps().currentAreaSlot = 100; },
      [] { gameGlobals().formationAreas[0].active = 0; },
      [] { gameGlobals().formationAreas[0].areaSlot = 2; },
      [] { unit(kCorpsCombat).formationIndex = -1; },
  };
  for (const auto& spoil : noArea) {
    // Rebuilding undoes the damage of the previous entry, so that the first marking below succeeds
    // and there are marks to lose.
    kit::buildSmallScenario();
    holdCorpsToItsArea();
    ASSERT_TRUE(markUnitFormationArea(kCorpsCombat));
    spoil();
    EXPECT_FALSE(markUnitFormationArea(kCorpsCombat));
    EXPECT_EQ(markedAreaIndex(), -1);
    EXPECT_EQ(markedHexes(kOutsideAreaMark), 0);
  }
}

TEST_F(FormationAreaMarksTest, AnAreaThatDoesNotRestrictMarksNothingOutside) {
  // With 2 the area still counts as found and is remembered, unlike 0, which means no area at all;
  // just the painting is left out.
  gameGlobals().formationAreas[0].active = 2;
  EXPECT_TRUE(markUnitFormationArea(kCorpsCombat));
  EXPECT_EQ(markedAreaIndex(), 0);
  EXPECT_EQ(markedHexes(kOutsideAreaMark), 0);
}

TEST_F(FormationAreaMarksTest, AHeadquartersTakesTheSlotChosenOnThePanel) {
  test::RecordingGamePanels panels;
  // The formation's own slot names no area, so a success further down can come from the panel's
  // slot alone.
  corps().currentAreaSlot = 100;
  EXPECT_FALSE(markUnitFormationArea(kCorpsHq));
  panels.panelAreaSlot.slot = 0;
  EXPECT_TRUE(markUnitFormationArea(kCorpsHq));
  EXPECT_FALSE(markUnitFormationArea(kCorpsCombat));  // other units keep the formation's slot
}

TEST_F(FormationAreaMarksTest, ClearingWithoutForceWaitsForAMarkedArea) {
  // This mark is set without any area being remembered, which is the state in which an unforced
  // clear does nothing.
  setHexField(cell(7, 7), kOutsideAreaMark, 1);
  clearAreaMarks(false);
  EXPECT_TRUE(outside(7, 7));
  clearAreaMarks(true);
  EXPECT_FALSE(outside(7, 7));
  // A transport mode is needed here so that the terrain marks are also filled and their clearing
  // can be seen.
  unit(kCorpsCombat).transportMode = 1;
  ASSERT_TRUE(markUnitFormationArea(kCorpsCombat));
  clearAreaMarks(false);
  EXPECT_EQ(markedAreaIndex(), -1);
  EXPECT_EQ(markedHexes(kOutsideAreaMark), 0);
  EXPECT_EQ(markedHexes(kAreaTerrainMark), 0);
}

}  // namespace
