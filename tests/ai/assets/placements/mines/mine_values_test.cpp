/*
 * Pins the exact scores minefieldHexValue and strongPointHexValue give one hex, so that a changed
 * weight shows up as a changed number. Rows of a table each make a change to a fresh map and then
 * ask both functions, starting from the 100 that an unchanged hex is worth. The tables cover the
 * hex's own features, what its neighbours add, and the loss under an enemy naval gun, where
 * isClearOfNavalGuns is checked alongside the scores.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "ai/assets/placements/mines/mines_fixture.h"
#include "ai/assets/placements/mines_and_strong_points.h"
#include "data/records/ai/ai_operation_record.h"

namespace vostrel::test {
namespace {

// The hex valued, and one of its neighbours (direction 1).
constexpr MineHex kValued{3, 4};
constexpr MineHex kNeighbour{4, 3};
// Needed to show that neighbours add up: one key defensive hex brings 3 and 5, two bring 6 and 10.
constexpr MineHex kOtherNeighbour{2, 4};

// The two numbers are whole scores, base of 100 included, not what the change adds.
struct ValueCase {
  const char* name;
  std::function<void()> change;
  int32_t minefield;
  int32_t strongPoint;
};

class MineValuesTest : public MinesTest {};

// Distance falls off in bands: a minefield gains 81 at 2 hexes, 31 at 3 and 4, 6 at 6, 3 at 7 and
// 8, and nothing at 9. A strong point gains 8 at 2 hexes, 3 from there up to 7, and nothing at 8.
TEST_F(MineValuesTest, TheHexOwnTerms) {
  const std::vector<ValueCase> cases{
      {"nothing", [] {}, 100, 100},
      {"2 hexes from the enemy", [] { setEnemyDistance(kValued, 2); }, 181, 108},
      {"3 hexes from the enemy", [] { setEnemyDistance(kValued, 3); }, 131, 103},
      {"4 hexes from the enemy", [] { setEnemyDistance(kValued, 4); }, 131, 103},
      {"6 hexes from the enemy", [] { setEnemyDistance(kValued, 6); }, 106, 103},
      {"7 hexes from the enemy", [] { setEnemyDistance(kValued, 7); }, 103, 103},
      {"8 hexes from the enemy", [] { setEnemyDistance(kValued, 8); }, 103, 100},
      {"9 hexes from the enemy", [] { setEnemyDistance(kValued, 9); }, 100, 100},
      {"a major road", [] { setHexField(at(kValued), kMajorRoad, 1); }, 108, 102},
      {"a minor road", [] { setHexField(at(kValued), kMinorRoad, 1); }, 104, 102},
      {"a major and a minor road",
       [] {
         // Roads do not add up: the minefield gets 8 for the major road, not 8 + 4, and the strong
         // point gets its 2 once.
         setHexField(at(kValued), kMajorRoad, 1);
         setHexField(at(kValued), kMinorRoad, 1);
       },
       108, 102},
      {"a lesser road", [] { setHexField(at(kValued), kLesserRoad, 1); }, 102, 100},
      {"a railway", [] { setHexField(at(kValued), kRailroad, 1); }, 101, 100},
      {"a lesser road and a railway",
       [] {
         // Again the better one counts alone: 2 for the road, not 2 + 1.
         setHexField(at(kValued), kLesserRoad, 1);
         setHexField(at(kValued), kRailroad, 1);
       },
       102, 100},
      {"a key defensive hex", [] { markArea(kValued, kKeyDefensiveHex); }, 100, 110},
      {"class 1", [] { markArea(kValued, kHexClassPrimary); }, 100, 108},
      {"class 2", [] { markArea(kValued, kHexClassSecondary); }, 100, 106},
      {"class 3", [] { markArea(kValued, kHexClassTertiary); }, 100, 104},
      {"an objective", [] { setHexField(at(kValued), kPlaceMarker, 1); }, 100, 103},
      {"a priority objective", [] { setHexField(at(kValued), kPlaceNamePriority, 1); }, 100, 108},
      {"an HQ park", [] { markArea(kValued, kHqPark); }, 100, 105},
  };
  for (const ValueCase& test : cases) {
    SCOPED_TRACE(test.name);
    // The expected scores hold only on an untouched map, so the fixture is set up again before
    // each row.
    SetUp();
    test.change();
    EXPECT_EQ(minefieldHexValue(kValued.first, kValued.second), test.minefield);
    EXPECT_EQ(strongPointHexValue(kValued.first, kValued.second), test.strongPoint);
  }
}

TEST_F(MineValuesTest, WhatTheNeighboursInTheAreaAdd) {
  // The inner lambda copies the flags, because the row runs long after this call's parameter is
  // gone.
  const auto areaNeighbour = [](uint16_t flags) { return [flags] { markArea(kNeighbour, flags); }; };
  const auto areaNeighbourWith = [](HexField field) {
    return [field] {
      markArea(kNeighbour);
      setHexField(at(kNeighbour), field, 1);
    };
  };
  const std::vector<ValueCase> cases{
      {"a key defensive hex", areaNeighbour(kKeyDefensiveHex), 103, 105},
      {"two key defensive hexes",
       [] {
         markArea(kNeighbour, kKeyDefensiveHex);
         markArea(kOtherNeighbour, kKeyDefensiveHex);
       },
       106, 110},
      {"class 1", areaNeighbour(kHexClassPrimary), 103, 103},
      {"class 2", areaNeighbour(kHexClassSecondary), 101, 100},
      {"class 3", areaNeighbour(kHexClassTertiary), 101, 100},
      {"an HQ park", areaNeighbour(kHqPark), 105, 100},
      {"an objective", areaNeighbourWith(kPlaceMarker), 103, 103},
      {"a priority objective", areaNeighbourWith(kPlaceNamePriority), 113, 105},
      {"a major road", areaNeighbourWith(kMajorRoad), 101, 101},
      {"a minor road", areaNeighbourWith(kMinorRoad), 100, 101},
      {"a major and a minor road",
       [] {
         markArea(kNeighbour);
         setHexField(at(kNeighbour), kMajorRoad, 1);
         setHexField(at(kNeighbour), kMinorRoad, 1);
       },
       101, 101},
      {"as far from the enemy",
       [] {
         // At 9 hexes the valued hex earns nothing for its own distance, so the 3 and 5 come from
         // the neighbour alone.
         setEnemyDistance(kValued, 9);
         setEnemyDistance(kNeighbour, 9);
         markArea(kNeighbour, kKeyDefensiveHex);
       },
       103, 105},
      {"farther from the enemy",
       [] {
         // One hex farther than the valued hex's 20 is enough to drop the neighbour.
         setEnemyDistance(kNeighbour, 21);
         markArea(kNeighbour, kKeyDefensiveHex);
       },
       100, 100},
      {"outside the areas",
       [] {
         // Writes the flags directly because markArea would also set kAiWorkMark and so put the
         // hex into the areas.
         at(kNeighbour).words[kAiMarkWord] = kKeyDefensiveHex;
         setHexField(at(kNeighbour), kPlaceNamePriority, 1);
       },
       100, 100},
      {"held by nobody",
       [] {
         markArea(kNeighbour, kKeyDefensiveHex);
         setHexField(at(kNeighbour), kControl, 0);
       },
       100, 100},
      {"held by the enemy",
       [] {
         // Enemy control still counts in full; in the row above, control by nobody does not.
         markArea(kNeighbour, kKeyDefensiveHex);
         setHexField(at(kNeighbour), kControl, 2);
       },
       103, 105},
  };
  for (const ValueCase& test : cases) {
    SCOPED_TRACE(test.name);
    SetUp();
    test.change();
    EXPECT_EQ(minefieldHexValue(kValued.first, kValued.second), test.minefield);
    EXPECT_EQ(strongPointHexValue(kValued.first, kValued.second), test.strongPoint);
  }
}

// The first row meets every condition with a range exactly equal to the distance; each later row
// breaks one of them and must leave the hex clear.
TEST_F(MineValuesTest, AHexUnderAnEnemyNavalGunLoses20) {
  struct Case {
    const char* name;
    uint8_t range;
    std::function<void(UnitRecord&)> change;
    int16_t clear;
  };
  // The gun stands 3 hexes north of the hex valued.
  const std::vector<Case> cases{
      {"in range", 3, [](UnitRecord&) {}, 0},
      {"out of range", 2, [](UnitRecord&) {}, 1},
      {"of the side to move", 3, [](UnitRecord& gun) { gun.side = 1; }, 1},
      {"not at sea on a naval lane", 3, [](UnitRecord& gun) { gun.onNavalLane = 0; }, 1},
      {"not artillery", 3, [](UnitRecord& gun) { gun.unitType = 5; }, 1},
      {"withdrawn", 3, [](UnitRecord& gun) { gun.withdrawn = 1; }, 1},
      {"still to arrive", 3, [](UnitRecord& gun) { gun.arrivalTurn = 1; }, 1},
      {"off the map", 3, [](UnitRecord& gun) { gun.column = 0; }, 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SetUp();
    // addEnemyGun returns a reference to the stored unit, so the row's change alters the gun that
    // the functions will see.
    test.change(addEnemyGun({3, 1}, test.range));
    EXPECT_EQ(isClearOfNavalGuns(kValued.first, kValued.second), test.clear);
    // Both scores drop alike, from 100 to 80, when the hex is not clear.
    const int32_t loss = test.clear == 0 ? 20 : 0;
    EXPECT_EQ(minefieldHexValue(kValued.first, kValued.second), 100 - loss);
    EXPECT_EQ(strongPointHexValue(kValued.first, kValued.second), 100 - loss);
  }
}

}  // namespace
}  // namespace vostrel::test
