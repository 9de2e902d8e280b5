/*
 * Checks what executeAirStrike leaves in the bombardment record: the to-hit number of the struck
 * hex after anti-aircraft fire, the hex where a scattered strike lands, and the neighbours a
 * radius strike adds. SetUp() puts a striking country and one objective in place, a case then
 * changes the global game state, runs the strike and reads the result back through strike(). The
 * table tests call SetUp() again for each case, because a change made by one case would otherwise
 * carry over into the next. The scatter test also works out the expected hex by rolling the same
 * dice beforehand.
 */
#include "rules/placements/air_strike.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "rules/battles/bombard_fixture.h"
#include "rules/map/geometry/hex_geometry.h"

namespace vostrel::test {
namespace {

// The bombardment map with Nordmark (Axis) striking in good air. Westria's
// AA radius is 2. Objective 0 at (5, 4), next to the enemy stack, has AA 2
// and AA range 1, but defends nobody until a case says so.
constexpr int kNordmark = 0;
constexpr int kWestria = 2;

class AirStrikeTest : public BombardTest {
protected:
  void SetUp() override {
    BombardTest::SetUp();
    gameState().currentCountry = kNordmark;
    setAirCondition(gameState(), 1);
    CountryRecord& nordmark = country(kNordmark);
    nordmark.airStrike1Active = 1;
    nordmark.airStrike1RatingGood = 3;
    nordmark.airStrike1RatingBad = 1;
    nordmark.aaRadius = 2;
    country(kWestria).aaRadius = 2;
    ObjectiveRecord objective;
    objective.column = 5;
    objective.row = 4;
    objective.aaFire = 2;
    objective.aaRange = 1;
    objective.aaActive = 1;
    // Replaces the whole list, so this is the one objective whose AA can enter a to-hit number,
    // and objective() can rely on index 0.
    gameDatabase().objectives = {objective};
  }

  static CountryRecord& country(int index) { return gameDatabase().countries[static_cast<size_t>(index)]; }
  static ObjectiveRecord& objective() { return gameDatabase().objectives[0]; }

  // An anti-aircraft unit off the stacks: only its record is read.
  static UnitRecord& addAntiAircraft(int side, int countryIndex, int col, int row, uint8_t aaFire) {
    UnitRecord gun;
    gun.side = static_cast<uint8_t>(side);
    gun.country = static_cast<uint8_t>(countryIndex);
    gun.unitType = kUnitTypeSupport;
    gun.column = static_cast<uint8_t>(col);
    gun.row = static_cast<uint8_t>(row);
    gun.onMap = 1;
    gun.aaFire = aaFire;
    gameDatabase().units.push_back(gun);
    // The reference points into the units vector and holds only until the next unit is added, so a
    // case that changes a field does so at once.
    return gameDatabase().units.back();
  }

  static const BombardRecord& strike() { return currentBombard(); }
};

// The to-hit number is the strike's rating for the current air plus the highest AA in range, at
// most 6: rating 3 with AA 2 gives 5. A gun that is too far away, on the striking side, not yet
// arrived or off the map adds nothing and leaves the 3.
TEST_F(AirStrikeTest, TheStruckSidesAntiAircraftRaisesTheToHitNumberUpToSix) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    int16_t kind;
    int16_t toHit;
  };
  const std::vector<Case> cases = {
      {"no AA", [] {}, 4, 3},
      {"AA 2 nearby", [] { addAntiAircraft(2, kWestria, 5, 3, 2); }, 4, 5},
      {"to-hit 5 with AA 2 nearby is capped at 6",
       [] {
         // 5 + 2 would be 7, so this case reaches the cap.
         country(kNordmark).airStrike1RatingGood = 5;
         addAntiAircraft(2, kWestria, 5, 3, 2);
       },
       4, 6},
      {"the highest AA counts",
       [] {
         // Taking the highest gives 3 + 2 = 5, while adding both guns would give 3 + 1 + 2 = 6.
         addAntiAircraft(2, kWestria, 5, 3, 1);
         addAntiAircraft(2, kWestria, 3, 3, 2);
       },
       4, 5},
      {"AA beyond its country's radius", [] { addAntiAircraft(2, kWestria, 1, 3, 2); }, 4, 3},
      {"AA of the striking side", [] { addAntiAircraft(1, kNordmark, 5, 3, 2); }, 4, 3},
      {"AA still to arrive", [] { addAntiAircraft(2, kWestria, 5, 3, 2).arrivalTurn = 1; }, 4, 3},
      {"AA off the map", [] { addAntiAircraft(2, kWestria, 5, 3, 2).onMap = 0; }, 4, 3},
      {"bad air takes the bad rating", [] { setAirCondition(gameState(), 2); }, 4, 1},
      {"the second strike set",
       [] {
         // Kind 5 takes its rating from strike set 2: 4 + 1 = 5. Set 1 with its rating of 3 would
         // give 4, so the result tells the two sets apart.
         country(kNordmark).airStrike2RatingGood = 4;
         addAntiAircraft(2, kWestria, 5, 3, 1);
       },
       5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.arrange();
    executeAirStrike(kStackCol, kStackRow, c.kind);
    EXPECT_EQ(strike().targets[0].col, kStackCol);
    EXPECT_EQ(strike().targets[0].toHit, c.toHit);
  }
}

// The objective adds its AA (3 + 2 = 5) only if it is active, not captured, in range, assigned to
// the struck side and on a hex that side holds. Each of the other cases breaks one or more of
// these conditions and must fall back to the bare rating of 3.
TEST_F(AirStrikeTest, AnObjectivesAntiAircraftCountsOnlyWhenItDefendsTheStruckSide) {
  struct Case {
    const char* name;
    uint8_t defends;
    uint16_t hexControl;
    std::function<void()> arrange;
    int16_t toHit;
  };
  const std::vector<Case> cases = {
      {"defends the struck side", 2, 2, [] {}, 5},
      {"defends the striking side", 1, 1, [] {}, 3},
      {"not active", 2, 2, [] { objective().aaActive = 0; }, 3},
      {"captured", 2, 2, [] { objective().captured = 1; }, 3},
      {"its hex held by the striking side", 2, 1, [] {}, 3},
      {"out of range",
       2, 2,
       [] {
         objective().column = 6;
         objective().row = 6;
       },
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    objective().aaDefenseSide = c.defends;
    c.arrange();
    // Has to follow arrange(): the out of range case moves the objective to (6, 6), and the
    // control must go to the hex it ends up on, so that distance alone keeps its AA out.
    setControl(objective().column, objective().row, c.hexControl);
    executeAirStrike(kStackCol, kStackRow, 4);
    EXPECT_EQ(strike().targets[0].toHit, c.toHit);
  }
}

// Seeds the dice so that the next d20 comes up `value`.
void seedNextD20(int value) {
  // Trying a seed uses up the roll, so the matching seed is set once more before returning and the
  // caller's next d20 is the wanted one.
  for (uint32_t seed = 0; seed <= 0xFFFF; ++seed) {
    seedDice(seed);
    if (rollDice(1, 20, 0) == value) {
      seedDice(seed);
      return;
    }
  }
  // FAIL() needs a function returning void and leaves only this helper; the calling test would run
  // on with the failure recorded.
  FAIL() << "no seed gives " << value;
}

// The neighbours that exist, in direction order.
std::vector<NeighbourHex> existingNeighbours(int col, int row) {
  NeighbourList list;
  listNeighbourHexes(col, row, list, playRect(activeScenario()));
  std::vector<NeighbourHex> result;
  for (const NeighbourHex& hex : list) {
    // Column -1 marks a direction with no hex. Dropping those entries makes the size of the result
    // the number of faces on the scatter die.
    if (hex.column != -1) result.push_back(hex);
  }
  return result;
}

// The d20 is fixed at 10, so chances 10 and 9 lie on either side of the limit: 10 scatters because
// the roll may equal the chance, 9 does not.
TEST_F(AirStrikeTest, AStrikeScattersToANeighbourWhenTheD20IsAtOrBelowTheScatterChance) {
  struct Case {
    const char* name;
    int col;
    int row;
    uint8_t scatterChance;
    bool scatters;
  };
  const std::vector<Case> cases = {
      {"d20 equal to the chance", kStackCol, kStackRow, 10, true},
      {"d20 above the chance", kStackCol, kStackRow, 9, false},
      {"at the map edge only existing neighbours are picked", 0, 3, 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    country(kNordmark).airStrike1ScatterChance = c.scatterChance;
    const std::vector<NeighbourHex> neighbours = existingNeighbours(c.col, c.row);
    seedNextD20(10);
    // Rehearses the strike's two rolls in the order it makes them, the d20 and then one die with a
    // face per existing neighbour. The state is saved first and seeded again afterwards, so the
    // strike meets the same two numbers; an extra roll in between would spoil the prediction.
    const uint32_t seed = diceGenerator().diceState;
    rollDice(1, 20, 0);
    const int pick = rollDice(1, static_cast<int16_t>(neighbours.size()), 0);
    seedDice(seed);

    executeAirStrike(static_cast<int16_t>(c.col), static_cast<int16_t>(c.row), 4);

    const BombardTargetEntry& landing = strike().targets[0];
    // The record keeps the hex aimed at, even when targets[0] shows that the bombs fell elsewhere.
    EXPECT_EQ(strike().targetCol, c.col);
    EXPECT_EQ(strike().targetRow, c.row);
    if (c.scatters) {
      // Dice count from 1 and the vector from 0, hence pick - 1.
      EXPECT_EQ(landing.col, neighbours[static_cast<size_t>(pick - 1)].column);
      EXPECT_EQ(landing.row, neighbours[static_cast<size_t>(pick - 1)].row);
    } else {
      EXPECT_EQ(landing.col, c.col);
      EXPECT_EQ(landing.row, c.row);
    }
  }
}

TEST_F(AirStrikeTest, ARadiusStrikeRollsEachNeighbourWithTheRadiusEffectAdded) {
  struct Case {
    const char* name;
    int col;
    int row;
    uint8_t rating;
    uint8_t radiusEffect;
    int16_t neighbourToHit;
  };
  // A neighbour's number is the rating plus the radius effect: 3 + 1 = 4, while 5 + 3 = 8 is cut
  // to 6.
  const std::vector<Case> cases = {
      {"effect 1", kStackCol, kStackRow, 3, 1, 4},
      {"capped at 6", kStackCol, kStackRow, 5, 3, 6},
      {"at the map edge", 0, 3, 3, 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    CountryRecord& nordmark = country(kNordmark);
    nordmark.airStrike1RatingGood = c.rating;
    nordmark.airStrike1Radius = 1;
    nordmark.airStrike1RadiusEffect = c.radiusEffect;
    executeAirStrike(static_cast<int16_t>(c.col), static_cast<int16_t>(c.row), 4);

    EXPECT_EQ(strike().targets[0].col, c.col);
    // The struck hex itself is rolled at the plain rating, without the radius effect.
    EXPECT_EQ(strike().targets[0].toHit, c.rating);
    const std::vector<NeighbourHex> neighbours = existingNeighbours(c.col, c.row);
    for (size_t entry = 1; entry < kBombardTargets; ++entry) {
      SCOPED_TRACE(entry);
      const BombardTargetEntry& target = strike().targets[entry];
      // Entry 0 is the struck hex and entry n the nth existing neighbour, without gaps for missing
      // directions. What remains after the last neighbour must still be a default entry.
      if (entry > neighbours.size()) {
        EXPECT_EQ(target, BombardTargetEntry{});
        continue;
      }
      EXPECT_EQ(target.col, neighbours[entry - 1].column);
      EXPECT_EQ(target.row, neighbours[entry - 1].row);
      EXPECT_EQ(target.toHit, c.neighbourToHit);
    }
  }
}

TEST_F(AirStrikeTest, TheStrikeIsSentAsAFireWithoutAFiringUnitAndItsHitsAreSounded) {
  CountryRecord& nordmark = country(kNordmark);
  nordmark.airStrike1RatingGood = 1;
  nordmark.airStrike1DoubleDie = 1;
  nordmark.airStrike1Radius = 1;
  seedDice(4242);

  executeAirStrike(kStackCol, kStackRow, 4);

  const BombardRecord& sent = strike();
  EXPECT_EQ(sent.firingSide, 1);
  EXPECT_EQ(sent.firingUnit, -1);
  EXPECT_NE(sent.navalFire, 0);
  EXPECT_NE(sent.targets[0].die2, 0);
  // To-hit 1 always hits: the stack counts, its empty neighbours do not.
  EXPECT_EQ(sent.hitCount, 1);
  // Stops the test here if no popup was recorded, since the next check reads element 0.
  ASSERT_EQ(panels.dieRollPopups.size(), 1u);
  EXPECT_EQ(panels.dieRollPopups[0], sent);
  EXPECT_EQ(sound.bombardSounds, std::vector<int16_t>{1});
}

// Kinds 4 and 5 are the two air strikes; kind 3 must end without a popup or a sound.
TEST_F(AirStrikeTest, AKindThatIsNoStrikeSendsNothing) {
  executeAirStrike(kStackCol, kStackRow, 3);
  EXPECT_TRUE(panels.dieRollPopups.empty());
  EXPECT_TRUE(sound.bombardSounds.empty());
}

}  // namespace
}  // namespace vostrel::test
