/*
 * Drives the indirect strike card one step at a time on a small map and checks which guns fire and
 * which air strikes are placed. A test places units, aims the card at its area, adjusts the shared
 * card state and then calls stepIndirectStrike until it answers 0, walking ordered moves between
 * calls. The state's strikeStep tells where the card stands: 0 looks for the next target, 1 has
 * one for the guns, 2 waits for a gun on the move and 3 comes after the guns. Two tests skip the
 * stepper and call placeCardAirStrike directly, so they fill in the target themselves.
 */
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "ai/cards/card_state.h"
#include "ai/cards/card_steps.h"
#include "ai/cards/card_strikes.h"
#include "ai/cards/strikes/card_strike_fixture.h"
#include "data/game_database.h"

namespace vostrel::test {
namespace indirect_strike_test {
namespace {

constexpr int kTargetColumn = 4;
constexpr int kTargetRow = 3;

class IndirectStrikeTest : public CardStrikeTest {
protected:
  // Steps the card until it is over, walking each ordered move; the calls,
  // or limit + 1 when it does not end.
  static int strikeUntilOver(int limit = 30) {
    // Counting from 1 makes the answer include the closing call that returned 0. Callers ask for
    // less than 30, so a card needing exactly 30 calls fails as well.
    for (int call = 1; call <= limit; ++call) {
      const int16_t more = stepIndirectStrike();
      // A gun sent off by the step must have arrived before the next call, which judges the move
      // by where the gun stands.
      walkTheMove();
      if (more == 0) return call;
    }
    return limit + 1;
  }

  // An enemy of side 2 on the target hex, which side 2 holds, and the card
  // of the table aimed at that hex alone.
  static void aimAtTarget(const AiOperationRecord& card) {
    // Only the holder is set here; the units come from the placeCardMap call that each caller
    // makes first. Without this the hex would be passed over, since a hex held by side 1 is no
    // target even with side 2 standing on it.
    holdForEnemy(kTargetColumn, kTargetRow);
    startCard(card, {{kTargetColumn, kTargetRow}});
  }
};

// With every rule at zero the card still visits its targets. Call 1 finds (4, 3), call 2 leaves
// it, call 3 finds (6, 3), call 4 leaves it, and call 5 finds nothing more and answers 0.
TEST_F(IndirectStrikeTest, AnAllZeroTableWalksTheAreaWithoutFiringAndEnds) {
  // A gun that reaches every hex, a country with strikes to spare.
  placeCardMap({fireGun(4, 6, 5), fireEnemy(4, 3), fireEnemy(2, 2)});
  allowStrikes(1, 1);
  // No unit stands on (6, 3), so this strong point alone has to make the hex a target.
  const int point = addEnemyStrongPoint(6, 3);
  gameDatabase().strongPoints[static_cast<size_t>(point)].topStepIndex = 2;
  for (const auto& [column, row] : std::array<std::pair<int, int>, 3>{{{4, 3}, {5, 3}, {6, 3}}}) {
    holdForEnemy(column, row);
  }
  // Side 1 holds (2, 2) though side 2 stands there; (5, 3) is empty; (20, 20) is off the map.
  startCard(AiOperationRecord{}, {{2, 2}, {5, 3}, {4, 3}, {20, 20}, {6, 3}});
  // Air strikes need a selected country. With the whole side selected none would be placed
  // whatever the table said, and the last check would prove nothing.
  aiCardState().cardCountry = 0;

  std::vector<std::pair<int, int>> targets;
  int16_t more = 1;
  int calls = 0;
  // The bound turns a card that never ends into a failed check instead of a hang.
  while (more != 0 && calls < 20) {
    more = stepIndirectStrike();
    ++calls;
    // Step 1 is the state right after a target is found. As nothing fires here, each target is
    // seen in it once and the list gets no duplicates.
    if (more != 0 && aiCardState().strikeStep == 1) {
      targets.emplace_back(aiCardState().cardTargetColumn, aiCardState().cardTargetRow);
    }
  }
  EXPECT_EQ(more, 0);
  EXPECT_EQ(calls, 5) << "each target is found in one step and left in the next";
  EXPECT_EQ(targets, (std::vector<std::pair<int, int>>{{4, 3}, {6, 3}}));
  // The position counts from 0 and stays on the last target, (6, 3), the fifth hex of the area.
  EXPECT_EQ(aiCardState().cardAreaPosition, 4);
  EXPECT_FALSE(fired(0));
  EXPECT_EQ(hexField(cell(4, 3), kBombardCount), 0);
  EXPECT_EQ(placedStrikes(4) + placedStrikes(5), 0);
}

// A cardCountry of -1 stands for the whole side and places nothing, leaving the current country
// alone. A selected country places the strike and is made current.
TEST_F(IndirectStrikeTest, OnlyASelectedCountryPlacesAirStrikesAndBecomesThePlacingCountry) {
  struct CountryCase {
    const char* name;
    int16_t cardCountry;
    int strikes;
    int16_t placingCountry;
  };
  const CountryCase cases[] = {
      {"the whole side", -1, 0, 3},
      {"country 0 selected", 0, 1, 0},
  };
  for (const CountryCase& c : cases) {
    SCOPED_TRACE(c.name);
    placeCardMap({fireEnemy(kTargetColumn, kTargetRow)});
    allowStrikes(1, 0);
    AiOperationRecord card;
    // Rule 1 accepts a unit of any size, so the target's steps cannot be what stops the strike.
    card.airStrike1Units = 1;
    aimAtTarget(card);
    aiCardState().cardCountry = c.cardCountry;
    // Country 3 differs from the selected one, so a change of the current country is visible.
    gameState().currentCountry = 3;

    EXPECT_LT(strikeUntilOver(), 30);
    EXPECT_EQ(placedStrikes(4), c.strikes);
    EXPECT_EQ(gameState().currentCountry, c.placingCountry);
  }
}

// A rule of n asks for at least n steps on the hex, added up over its units: two units of one step
// pass 2 Step+. A strong point has one step more than its level, so level 1 passes 2 Step+ and
// level 0 does not. Where one stands, its own rule decides: in the last case three unit steps
// would satisfy the units' rule, yet no strike comes.
TEST_F(IndirectStrikeTest, AnAirStrikeNeedsTheTargetToHoldItsLeastNumberOfSteps) {
  struct SizeCase {
    const char* name;
    std::vector<int> unitSteps;
    int strongPointLevel;  // -1 none
    uint8_t unitsRule;
    uint8_t strongPointsRule;
    int strikes;
  };
  const SizeCase cases[] = {
      {"one step against 2 Step+", {1}, -1, 2, 0, 0},
      {"two steps against 2 Step+", {2}, -1, 2, 0, 1},
      {"two units of one step against 2 Step+", {1, 1}, -1, 2, 0, 1},
      {"one step against Anyone", {1}, -1, 1, 0, 1},
      {"two steps against 3 Step+", {2}, -1, 3, 0, 0},
      {"a strong point of level 1 against 2 Step+", {}, 1, 0, 2, 1},
      {"a strong point of level 0 against 2 Step+", {}, 0, 2, 2, 0},
      {"a strong point counts its own steps, not its units'", {3}, 0, 1, 2, 0},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<FireMapUnit> units;
    for (const int steps : c.unitSteps) units.push_back(fireEnemy(kTargetColumn, kTargetRow, steps));
    placeCardMap(units);
    allowStrikes(1, 0);
    if (c.strongPointLevel >= 0) {
      const int point = addEnemyStrongPoint(kTargetColumn, kTargetRow);
      gameDatabase().strongPoints[static_cast<size_t>(point)].topStepIndex = static_cast<uint8_t>(c.strongPointLevel);
    }
    AiOperationRecord card;
    card.airStrike1Units = c.unitsRule;
    card.airStrike1StrongPoints = c.strongPointsRule;
    aimAtTarget(card);
    aiCardState().cardCountry = 0;

    EXPECT_LT(strikeUntilOver(), 30);
    EXPECT_EQ(placedStrikes(4), c.strikes);
  }
}

TEST_F(IndirectStrikeTest, AStrikeIsPlacedOnlyWithinTheAllowanceAndTheFreeSlots) {
  struct SlotCase {
    const char* name;
    int16_t wanted;
    std::array<int16_t, 4> slots;
    int16_t answer;
    int placedSlot;  // -1 none
  };
  // The wanted number is a total for the asset kind, not a number to add. With one wanted and slot
  // 2 already placed the answer is 0 although three slots are free. With two wanted and slot 0
  // placed, the next free slot, 1, is taken.
  const SlotCase cases[] = {
      {"one allowed, none placed", 1, {1, 1, 1, 1}, 1, 0},
      {"one allowed, one placed already", 1, {1, 1, 2, 1}, 0, -1},
      {"two allowed, slot 0 placed", 2, {2, 1, 1, 1}, 1, 1},
      {"five allowed, all four placed", 5, {2, 2, 2, 2}, 0, -1},
      {"none allowed", 0, {1, 1, 1, 1}, 0, -1},
  };
  for (const SlotCase& c : cases) {
    SCOPED_TRACE(c.name);
    placeCardMap({fireEnemy(kTargetColumn, kTargetRow)});
    aimAtTarget(AiOperationRecord{});
    // The stepper would normally store the target it found; the direct call needs it set by hand.
    aiCardState().cardTargetColumn = kTargetColumn;
    aiCardState().cardTargetRow = kTargetRow;
    CountryRecord& country = gameDatabase().countries[0];
    country.assetSlots[4] = c.slots;

    EXPECT_EQ(placeCardAirStrike(c.wanted, 4), c.answer);
    if (c.placedSlot >= 0) {
      EXPECT_EQ(slotState(4, c.placedSlot), kAssetSlotPlaced);
      EXPECT_EQ(country.assetTargets[4][static_cast<size_t>(c.placedSlot)], (AssetTarget{kTargetColumn, kTargetRow}));
    } else {
      // Comparing the whole array shows that a refusal moves no slot, not merely that none was
      // added.
      EXPECT_EQ(country.assetSlots[4], c.slots);
    }
    EXPECT_EQ(countHexes(kTargetHighlight), 0) << "no placement marks are left on the map";
  }
}

TEST_F(IndirectStrikeTest, AHexTheRulesRefuseGetsNoStrike) {
  placeCardMap({fireEnemy(kTargetColumn, kTargetRow)});
  aimAtTarget(AiOperationRecord{});
  aiCardState().cardTargetColumn = kTargetColumn;
  aiCardState().cardTargetRow = kTargetRow;
  setHexField(cell(kTargetColumn, kTargetRow), kBattleFoughtMark, 1);

  EXPECT_EQ(placeCardAirStrike(1, 4), 0);
  EXPECT_EQ(placedStrikes(4), 0);
  // A refused placement must take its highlights away again, just as a successful one does.
  EXPECT_EQ(countHexes(kTargetHighlight), 0);
}

TEST_F(IndirectStrikeTest, TheGunsFireUntilNoneIsLeftForTheTargetThenTheAirStrikesFollow) {
  // Three guns in range of a hex that takes two bombardments a turn.
  placeCardMap({fireGun(3, 6, 4), fireGun(4, 6, 4), fireGun(5, 6, 4), fireEnemy(kTargetColumn, kTargetRow, 4)});
  allowStrikes(1, 0);
  AiOperationRecord card;
  card.artilleryUnits = 1;
  card.airStrike1Units = 1;
  aimAtTarget(card);
  aiCardState().cardCountry = 0;

  EXPECT_LT(strikeUntilOver(), 30);
  EXPECT_EQ(hexField(cell(kTargetColumn, kTargetRow), kBombardCount), 2);
  // The test leaves open which two guns fire; the sum only says that the third was held back once
  // the hex had its two bombardments.
  EXPECT_EQ(static_cast<int>(fired(0)) + static_cast<int>(fired(1)) + static_cast<int>(fired(2)), 2);
  EXPECT_EQ(placedStrikes(4), 1);
}

// Call 1 finds the target and call 2 sends the gun, four hexes off with a range of 2, towards it.
// Call 3 looks at where the gun ended up, and call 4 either fires it or, with no gun left, goes on
// to step 3.
TEST_F(IndirectStrikeTest, AGunOutOfRangeFiresAfterItsMoveAndOneLeftWhereItStoodIsLeftOut) {
  for (const bool stopped : {false, true}) {
    SCOPED_TRACE(stopped ? "the move left it where it stood" : "the move took it into range");
    // The friend next to the target keeps it in sight while the gun moves.
    placeCardMap({fireGun(kTargetColumn, 7, 2), fireEnemy(kTargetColumn, kTargetRow, 4),
                  fireFriend(kTargetColumn, kTargetRow - 1)});
    AiOperationRecord card;
    card.artilleryUnits = 1;
    aimAtTarget(card);

    ASSERT_EQ(stepIndirectStrike(), 1);
    ASSERT_EQ(stepIndirectStrike(), 1);
    ASSERT_EQ(aiCardState().strikeStep, 2) << "the gun is on its way";
    EXPECT_EQ(aiCardState().strikeUnit, 0);
    if (stopped) {
      // Ends the move on the gun's starting hex, which the next step takes as a sign that it
      // cannot get closer.
      stopTheMove(0, kTargetColumn, 7);
    } else {
      walkTheMove();
    }
    EXPECT_EQ(stepIndirectStrike(), 1);
    EXPECT_EQ(aiCardState().strikeStep, 1);
    EXPECT_EQ(isUnavailableToCard(0), stopped);

    EXPECT_EQ(stepIndirectStrike(), 1);
    // After a shot the card stays in step 1, so that the next call can look for another gun.
    EXPECT_EQ(fired(0), !stopped);
    EXPECT_EQ(aiCardState().strikeStep, stopped ? 3 : 1) << "a gun left out is not asked again";
    EXPECT_LT(strikeUntilOver(), 30);
    EXPECT_EQ(isUnavailableToCard(0), stopped) << "the mark outlasts the fire matrix's builds";
  }
}

TEST_F(IndirectStrikeTest, AHexFoughtOverTakesNoFurtherFire) {
  placeCardMap({fireGun(kTargetColumn, 5, 3), fireEnemy(kTargetColumn, kTargetRow, 4)});
  AiOperationRecord card;
  card.artilleryUnits = 1;
  aimAtTarget(card);
  ASSERT_EQ(stepIndirectStrike(), 1);
  // The mark is set after call 1 has chosen the target, so call 2 must check the hex again before
  // firing. The gun is two hexes away with a range of 3 and could have fired.
  setHexField(cell(kTargetColumn, kTargetRow), kBattleFoughtMark, 1);

  EXPECT_EQ(stepIndirectStrike(), 1);
  EXPECT_EQ(aiCardState().strikeStep, 0);
  EXPECT_EQ(stepIndirectStrike(), 0) << "the area has no further target";
  EXPECT_FALSE(fired(0));
}

}  // namespace
}  // namespace indirect_strike_test
}  // namespace vostrel::test
