/*
 * Pins down the numbers by which an air strike picks its hex. The value of a hex adds up how near
 * side 1 stands, how small the visible enemy is and the best road on the hex; a spreading strike
 * also adds a term for what stands on a neighbouring hex. The last test runs the choice built on
 * such values, which takes the first best hex above 0. Units must be placed before a case changes
 * sightings, strong points or hex fields, since those changes act on the placed map.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ai/assets/strikes/air_strike_cycle.h"
#include "ai/assets/strikes/strike_fixture.h"
#include "data/game_database.h"

namespace vostrel::test {
namespace air_strike_value_test {
namespace {

// The own units of the value cases stand in the same column, so their distance is simply the
// difference in rows: row 5 is 4 hexes from row 1.
constexpr int kTargetColumn = 3;
constexpr int kTargetRow = 1;

TEST_F(AirStrikeTest, AStrikeIsWorthMoreNearTheSideLoneStepsWeakStrongPointsAndRoads) {
  struct ValueCase {
    const char* name;
    std::vector<SmallMapUnit> units;
    // Runs after the units are placed, because it reaches them by their index in the list.
    std::function<void()> arrange;
    int value;
  };
  const SmallMapUnit lone = strikeEnemyUnit(kTargetColumn, kTargetRow);
  const SmallMapUnit near = strikeOwnUnit(kTargetColumn, 5);  // 4 hexes away
  const SmallMapUnit middle = strikeOwnUnit(kTargetColumn, 6);  // 5 hexes away
  const auto none = [] {};
  const auto road = [](HexField field) {
    return [field] { setHexField(cell(kTargetColumn, kTargetRow), field, 1); };
  };
  const auto point = [](int steps, bool located) {
    return [steps, located] { addStrongPoint(2, kTargetColumn, kTargetRow, steps, located); };
  };
  // The expected values are sums. An own unit 4 hexes away gives 20, one 5 hexes away 10; a seen
  // lone step adds 10 and two steps add nothing. A lone step with a near unit is 20 + 10 = 30, and
  // a major road makes it 40. A hidden step adds nothing and does not make a seen lone step count
  // as two.
  const ValueCase cases[] = {
      {"lone step, own unit 4 hexes away", {lone, near}, none, 30},
      {"lone step, own unit 5 hexes away", {lone, middle}, none, 20},
      {"lone step, no own unit", {lone}, none, 10},
      {"two steps", {strikeEnemyUnit(kTargetColumn, kTargetRow, 2), near}, none, 20},
      {"a hidden step beside a seen one", {lone, lone, near}, [] { unit(1).sighting = 2; }, 30},
      {"only a hidden step", {lone, near}, [] { unit(0).sighting = 2; }, 20},
      {"one-step strong point without locator", {near}, point(1, false), 30},
      {"one-step strong point with locator", {near}, point(1, true), 22},
      {"two-step strong point", {near}, point(2, false), 20},
      {"major road", {lone, near}, road(kMajorRoad), 40},
      {"minor road", {lone, near}, road(kMinorRoad), 35},
      {"lesser road", {lone, near}, road(kLesserRoad), 32},
      {"railway", {lone, near}, road(kRailroad), 32},
      {"major road and railway", {lone, near}, [] {
         // Road bonuses do not add up: the better one counts, so the result is 30 + 10 and not 30
         // + 10 + 2.
         setHexField(cell(kTargetColumn, kTargetRow), kMajorRoad, 1);
         setHexField(cell(kTargetColumn, kTargetRow), kRailroad, 1);
       },
       40},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.name);
    place(c.units);
    c.arrange();
    EXPECT_EQ(airStrikeHexValue(kTargetColumn, kTargetRow, false), c.value);
  }
  // Coordinates outside the map are worth 0, even with the spread switched on.
  EXPECT_EQ(airStrikeHexValue(-1, 0, true), 0);
  EXPECT_EQ(airStrikeHexValue(8, 8, true), 0);
}

// What one neighbour (north of the target) adds to a strike that spreads.
TEST_F(AirStrikeTest, ASpreadingStrikeWeighsEachNeighbourByWhoseItIsAndItsSize) {
  constexpr int kColumn = 3;
  constexpr int kRow = 3;
  constexpr int kNorthRow = 2;
  struct TermCase {
    const char* name;
    std::vector<SmallMapUnit> neighbours;
    std::function<void()> arrange;
    int term;
    // Tells whether the neighbour counts as an enemy target, which decides if the road bonus is
    // expected on top of the term.
    bool enemyTerm;
  };
  const auto none = [] {};
  const auto point = [](uint8_t side, int steps, bool located) {
    return [=] { addStrongPoint(side, kColumn, kNorthRow, steps, located); };
  };
  // Own losses weigh far more than enemy ones: a lone own step costs 100 while a lone enemy step
  // brings 10. A second step or a locator brings either term closer to 0. A neighbour without a
  // controlling side or without terrain is left out, even with an own unit on it.
  const TermCase cases[] = {
      {"own lone step", {strikeOwnUnit(kColumn, kNorthRow)}, none, -100, false},
      {"own two steps", {strikeOwnUnit(kColumn, kNorthRow, 2)}, none, -5, false},
      {"own one-step strong point without locator", {}, point(1, 1, false), -20, false},
      {"own one-step strong point with locator", {}, point(1, 1, true), -5, false},
      {"own two-step strong point without locator", {}, point(1, 2, false), -5, false},
      {"own two-step strong point with locator", {}, point(1, 2, true), -1, false},
      {"enemy lone step", {strikeEnemyUnit(kColumn, kNorthRow)}, none, 10, true},
      {"enemy two steps", {strikeEnemyUnit(kColumn, kNorthRow, 2)}, none, 5, true},
      {"enemy seen step beside a hidden one",
       {strikeEnemyUnit(kColumn, kNorthRow), strikeEnemyUnit(kColumn, kNorthRow)},
       [] { unit(2).sighting = 2; },
       10,
       true},
      {"enemy one-step strong point without locator", {}, point(2, 1, false), 10, true},
      {"enemy one-step strong point with locator", {}, point(2, 1, true), 2, true},
      {"enemy two-step strong point without locator", {}, point(2, 2, false), 5, true},
      {"enemy two-step strong point with locator", {}, point(2, 2, true), 1, true},
      {"own lone step on a hex no side holds",
       {strikeOwnUnit(kColumn, kNorthRow)},
       [] { setHexField(cell(kColumn, kNorthRow), kControl, 0); },
       0,
       false},
      {"own lone step on a hex off the map",
       {strikeOwnUnit(kColumn, kNorthRow)},
       [] { setHexField(cell(kColumn, kNorthRow), kTerrain, 0); },
       0,
       false},
  };
  enum class Roads { none, minorOnTarget, majorOnNeighbour };
  for (const Roads roads : {Roads::none, Roads::minorOnTarget, Roads::majorOnNeighbour}) {
    for (const TermCase& c : cases) {
      SCOPED_TRACE(c.name);
      SCOPED_TRACE(static_cast<int>(roads));
      // The target goes in first as unit 0, so the neighbours start at index 1 and unit(2) is the
      // second of them.
      std::vector<SmallMapUnit> units{strikeEnemyUnit(kColumn, kRow, 2)};
      units.insert(units.end(), c.neighbours.begin(), c.neighbours.end());
      place(units);
      c.arrange();
      if (roads == Roads::minorOnTarget) setHexField(cell(kColumn, kRow), kMinorRoad, 1);
      if (roads == Roads::majorOnNeighbour) setHexField(cell(kColumn, kNorthRow), kMajorRoad, 1);
      // An enemy neighbour brings the road bonus of the strike's own hex.
      const int road = c.enemyTerm && roads == Roads::minorOnTarget ? 5 : 0;
      // Subtracting the value without spread leaves just the neighbour's term; the target's own
      // road bonus is in both values and cancels out. An enemy lone step with a minor road on the
      // target gives 10 + 5 = 15, while a major road on the neighbour changes nothing.
      EXPECT_EQ(airStrikeHexValue(kColumn, kRow, true) - airStrikeHexValue(kColumn, kRow, false), c.term + road);
    }
  }
}

TEST_F(AirStrikeTest, TheNeighbourTermsOfASpreadingStrikeAddUp) {
  // Own lone step north, enemy lone step south, the target of two steps.
  place({strikeEnemyUnit(3, 3, 2), strikeOwnUnit(3, 2), strikeEnemyUnit(3, 4)});
  EXPECT_EQ(airStrikeHexValue(3, 3, false), 20);
  // The sum is -70: a value can fall below 0, and such a hex is not chosen because a target must
  // be worth more than 0.
  EXPECT_EQ(airStrikeHexValue(3, 3, true), 20 - 100 + 10);
}

TEST_F(AirStrikeTest, AStrikeGoesToTheFirstBestHexWorthMoreThanNothing) {
  struct ChoiceCase {
    const char* name;
    std::vector<SmallMapUnit> units;
    int column;
    int row;
  };
  // Hexes are compared in map order, not in the order of the unit list: (5, 1) is listed first,
  // yet (2, 1) wins the tie. In the last case (2, 1) is worth 10 for its nearness, and the lone
  // step at (5, 1) replaces it because it is worth strictly more.
  const ChoiceCase cases[] = {
      {"only a target worth 0", {strikeEnemyUnit(kTargetColumn, kTargetRow, 2)}, -1, -1},
      {"that target worth 10",
       {strikeEnemyUnit(kTargetColumn, kTargetRow, 2), strikeOwnUnit(kTargetColumn, 6)},
       kTargetColumn,
       kTargetRow},
      {"two targets worth 10, the first column wins", {strikeEnemyUnit(5, 1), strikeEnemyUnit(2, 1)}, 2, 1},
      {"a better one later", {strikeEnemyUnit(2, 1, 2), strikeEnemyUnit(5, 1), strikeOwnUnit(2, 6)}, 5, 1},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    place(c.units);
    // Both start at 0, so a -1 afterwards shows that a failed choice writes them too.
    int16_t column = 0;
    int16_t row = 0;
    EXPECT_EQ(chooseAirStrikeTarget(4, column, row), c.column != -1 ? 1 : 0);
    EXPECT_EQ(column, c.column);
    EXPECT_EQ(row, c.row);
    EXPECT_EQ(countHexes(kTargetHighlight), 0) << "the strike's highlight is cleared";
  }
}

}  // namespace
}  // namespace air_strike_value_test
}  // namespace vostrel::test
