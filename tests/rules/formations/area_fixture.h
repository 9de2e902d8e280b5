#pragma once

#include <vector>

#include "data/game_database.h"
#include "rules/formations/areas/formation_area_marks.h"
#include "rules/map/derived_state_fixture.h"

namespace vostrel::test {

// Areas of operations on the small scenario (kit::buildSmallScenario) for the
// two corps: I Corps (formation 0, side 1, headquarters at (2, 3)) and
// III Corps (formation 2, side 2). The kit's own area records are replaced.
// Objectives of the scenario: 0 Bruckstadt (4, 4), held by side 1; 1 Eastford
// (8, 4) and 2 Hill 202 (9, 2), held by side 2.
//
// index  formation slot option window  priority conditions
//   0    I Corps    1    0     1-6       2     none                    (2, 3) (3, 3) (3, 4)
//   1    I Corps    1    1     1-6       2     none                    (1, 3) (1, 4) (2, 4) (3, 4)
//   2    I Corps    2    0     3-open    5     all: enemy holds Eastford,  (6, 4) (7, 4) (8, 4)
//                                              Bruckstadt not enemy held
//   3    I Corps    3    0     open-2    9     none                    (1, 1) (1, 2)
//   4    I Corps    4    1     1-6       2     none                    (1, 5)
//   5    III Corps  1    0     1-6       1     any: enemy holds Bruckstadt,  (8, 3) (8, 5) (9, 4) (9, 5)
//                                              Hill 202 not enemy held
// Every area restricts moves (`active` 1).
inline constexpr int kCorpsHistoricArea = 0;
inline constexpr int kCorpsVariantArea = 1;
inline constexpr int kCorpsLateArea = 2;
inline constexpr int kCorpsEarlyArea = 3;
inline constexpr int kCorpsVariantOnlyArea = 4;
inline constexpr int kAlliedCorpsArea = 5;
inline constexpr int kAxisCorps = 0;
inline constexpr int kAlliedCorps = 2;
inline constexpr int kBruckstadt = 0;
inline constexpr int kEastford = 1;
inline constexpr int kHill202 = 2;

struct AreaFixtureRow {
  int formation;
  uint8_t slot;
  uint8_t option;
  uint8_t startTurn;
  uint8_t stopTurn;
  uint8_t priority;
  uint8_t trigger;
  std::array<int16_t, kAreaObjectiveCount> enemyObjectives;
  std::array<int16_t, kAreaObjectiveCount> friendlyObjectives;
  std::vector<AreaHex> hexes;
};

// Puts the areas above into the global area list, on top of the small
// scenario already in the data set. Links no formation.
inline void addFixtureAreas() {
  const std::vector<AreaFixtureRow> rows = {
      {kAxisCorps, 1, 0, 1, 6, 2, 0, {-1, -1, -1}, {-1, -1, -1}, {{2, 3}, {3, 3}, {3, 4}}},
      {kAxisCorps, 1, 1, 1, 6, 2, 0, {-1, -1, -1}, {-1, -1, -1}, {{1, 3}, {1, 4}, {2, 4}, {3, 4}}},
      {kAxisCorps, 2, 0, 3, 0, 5, 0, {kEastford, -1, -1}, {-1, kBruckstadt, -1}, {{6, 4}, {7, 4}, {8, 4}}},
      {kAxisCorps, 3, 0, 0, 2, 9, 0, {-1, -1, -1}, {-1, -1, -1}, {{1, 1}, {1, 2}}},
      {kAxisCorps, 4, 1, 1, 6, 2, 0, {-1, -1, -1}, {-1, -1, -1}, {{1, 5}}},
      {kAlliedCorps, 1, 0, 1, 6, 1, 1, {kBruckstadt, -1, -1}, {kHill202, -1, -1}, {{8, 3}, {8, 5}, {9, 4}, {9, 5}}},
  };
  std::vector<FormationAreaRecord>& areas = gameGlobals().formationAreas;
  areas.clear();
  for (const AreaFixtureRow& row : rows) {
    FormationAreaRecord area;
    area.formationId = gameDatabase().formations[static_cast<size_t>(row.formation)].uniqueId;
    area.areaSlot = row.slot;
    area.forceOption = row.option;
    area.startTurn = row.startTurn;
    area.stopTurn = row.stopTurn;
    area.priority = row.priority;
    area.objectiveTrigger = row.trigger;
    area.active = kAreaRestricts;
    area.enemyObjectives = row.enemyObjectives;
    area.friendlyObjectives = row.friendlyObjectives;
    area.hexes = row.hexes;
    area.hexCount = static_cast<int16_t>(row.hexes.size());
    areas.push_back(area);
  }
}

// The small scenario with the areas above, side 1 to move on turn 1; the area
// marks are cleared before and after each test.
class FormationAreaTest : public DerivedStateTest {
protected:
  void SetUp() override {
    DerivedStateTest::SetUp();
    addFixtureAreas();
    gameState().turn = 1;
    gameState().sideToMove = 1;
    clearAreaMarks(true);
  }
  void TearDown() override {
    clearAreaMarks(true);
    DerivedStateTest::TearDown();
  }

  static FormationRecord& formation(int index) { return gameDatabase().formations[static_cast<size_t>(index)]; }
};

}  // namespace vostrel::test
