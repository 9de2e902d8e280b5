/*
 * Steps the air strike cycle call by call and reads the outcome from the shared strike state, the
 * country records and the map marks. A call that answers 1 leaves more to do: it has placed a
 * strike, ended a search without a target, or moved targetPhase from 0 to 1 because no strike was
 * left. Each fixture test places its units first, then sets allowances and slots, then steps. A
 * derived fixture also turns on recording, so that the placement orders can be read back from the
 * replay script.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/assets/strikes/air_strike_cycle.h"
#include "ai/assets/strikes/strike_fixture.h"
#include "data/game_database.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/replay/replay_script_reader.h"
#include "rules/orders/replay/turn_script.h"
#include "rules/records/order_bodies.h"
#include "rules/records/order_body_codec.h"
#include "support/files/temp_folder.h"

namespace vostrel::test {
namespace air_strike_cycle_test {
namespace {

// Two seen lone enemy steps with side 1's unit close by: each worth a strike.
std::vector<SmallMapUnit> twoTargets() {
  // The own unit stands one column from each target and equally far from both. A tie goes to the
  // lower column, so (3, 1) is struck before (5, 1).
  return {strikeEnemyUnit(3, 1), strikeEnemyUnit(5, 1), strikeOwnUnit(4, 4)};
}

// A slot value of 2 counts as placed, 0 and 1 as free. The placed slots are counted first and
// compared with the allowance; the first free slot is the answer only while the count is below it.
// With {1, 1, 2, 1} one is placed: allowance 1 gives -1, allowance 2 gives slot 0.
TEST(FirstFreeAssetSlotTest, TheAllowanceCountsPlacedSlotsWhereverTheyAre) {
  struct SlotCase {
    const char* name;
    std::array<int16_t, 4> slots;
    int16_t allowance;
    int16_t slot;
  };
  const SlotCase cases[] = {
      {"one allowed, slot 2 placed", {1, 1, 2, 1}, 1, -1},
      {"two allowed, slots 0 and 1 placed", {2, 2, 1, 1}, 2, -1},
      {"two allowed, slot 0 placed", {2, 1, 1, 1}, 2, 1},
      {"two allowed, slot 2 placed", {1, 1, 2, 1}, 2, 0},
      {"none placed", {0, 0, 0, 0}, 1, 0},
      {"nothing allowed", {1, 1, 1, 1}, 0, -1},
      {"all four placed", {2, 2, 2, 2}, 4, -1},
  };
  for (const SlotCase& c : cases) {
    SCOPED_TRACE(c.name);
    resetGameGlobals();
    gameDatabase().countries[3].assetSlots[5] = c.slots;
    EXPECT_EQ(firstFreeAssetSlot(3, 5, c.allowance), c.slot);
  }
  // A country or kind index outside the tables answers -1, although an allowance of 1 with nothing
  // placed would otherwise give slot 0.
  EXPECT_EQ(firstFreeAssetSlot(7, 5, 1), -1);
  EXPECT_EQ(firstFreeAssetSlot(-1, 5, 1), -1);
  EXPECT_EQ(firstFreeAssetSlot(3, 8, 1), -1);
  // This test has no fixture to clean up after it, so it must clear the global database itself
  // before the next test runs.
  resetGameGlobals();
}

TEST_F(AirStrikeTest, ACountryOfTheOtherSideOrWithoutStrikesTakesNoCall) {
  struct SkipCase {
    const char* name;
    uint8_t side;
    uint8_t firstKind;
    uint8_t secondKind;
  };
  const SkipCase cases[] = {{"other side", 2, 1, 1}, {"no strikes this turn", 1, 0, 0}, {"no side", 0, 1, 1}};
  for (const SkipCase& c : cases) {
    SCOPED_TRACE(c.name);
    place(twoTargets());
    gameDatabase().countries[0].side = c.side;
    allowStrikes(0, c.firstKind, c.secondKind);
    // Country 2 can strike, so one call has to pass over country 0 and still place a strike.
    gameDatabase().countries[2].side = 1;
    allowStrikes(2, 1, 0);
    ASSERT_EQ(stepAirStrikeCycle(), 1);
    EXPECT_EQ(placedStrikes(2), 1) << "the first call already strikes for country 2";
    EXPECT_EQ(placedStrikes(0), 0);
    EXPECT_EQ(airStrikeState().strikeCountry, 2);
  }
}

TEST_F(AirStrikeTest, AKindWhoseAllowanceIsPlacedIsSpentThoughOtherSlotsAreFree) {
  place(twoTargets());
  allowStrikes(0, 0, 1);
  // Kind 5 may be placed once and slot 2 already holds that strike, so the three free slots must
  // not be used.
  gameDatabase().countries[0].assetSlots[5] = {1, 1, 2, 1};
  ASSERT_EQ(stepAirStrikeCycle(), 1);
  EXPECT_EQ(airStrikeState().targetPhase, 1) << "no strike was left to place";
  EXPECT_EQ(placedStrikes(0), 1);
  EXPECT_EQ(countHexes(kPlacementMark), 0);
}

TEST_F(AirStrikeTest, ACountryPlacesItsPreferredKindFirst) {
  struct KindCase {
    uint8_t firstRadius;
    uint8_t secondRadius;
    int kind;
  };
  // The second kind (5) goes first only when it has a radius and the first kind (4) has none; in
  // the other three cases kind 4 wins.
  const KindCase cases[] = {{0, 0, 4}, {1, 0, 4}, {1, 1, 4}, {0, 1, 5}};
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.firstRadius * 10 + c.secondRadius);
    place(twoTargets());
    allowStrikes(0, 1, 1);
    gameDatabase().countries[0].airStrike1Radius = c.firstRadius;
    gameDatabase().countries[0].airStrike2Radius = c.secondRadius;
    ASSERT_EQ(stepAirStrikeCycle(), 1);
    EXPECT_EQ(slotState(0, c.kind, 0), kAssetSlotPlaced);
    EXPECT_EQ(placedStrikes(0), 1);
  }
}

TEST_F(AirStrikeTest, APreferredKindWithoutTargetCostsTwoCallsAndTheOtherKindIsNotTried) {
  place(twoTargets());
  allowStrikes(0, 1, 1);
  // The first kind may not strike this close to side 1's units; the second could.
  gameDatabase().countries[0].airStrike1SafeZone = 20;
  // The first failed search keeps country 0 current, the second moves on to country 1, and the
  // third call finds no country with strikes and ends the phase.
  ASSERT_EQ(stepAirStrikeCycle(), 1);
  EXPECT_EQ(airStrikeState().strikeCountry, 0);
  ASSERT_EQ(stepAirStrikeCycle(), 1);
  EXPECT_EQ(airStrikeState().strikeCountry, 1) << "the country is given up after two calls";
  EXPECT_EQ(airStrikeState().targetPhase, 0);
  ASSERT_EQ(stepAirStrikeCycle(), 1);
  EXPECT_EQ(airStrikeState().targetPhase, 1);
  EXPECT_EQ(placedStrikes(0), 0);
}

TEST_F(AirStrikeTest, WhenTheOtherKindIsTakenOneFailedSearchGivesTheCountryUp) {
  place({strikeEnemyUnit(3, 1, 2)});  // worth nothing: no side 1 unit anywhere near
  // With no strike of the first kind allowed the country starts on kind 5, so there is no second
  // attempt: one failed search moves on to country 1.
  allowStrikes(0, 0, 1);
  ASSERT_EQ(stepAirStrikeCycle(), 1);
  EXPECT_EQ(airStrikeState().strikeKind, 5);
  EXPECT_EQ(airStrikeState().strikeCountry, 1);
  ASSERT_EQ(stepAirStrikeCycle(), 1);
  EXPECT_EQ(airStrikeState().targetPhase, 1);
  EXPECT_EQ(placedStrikes(0), 0) << "no target is worth more than 0";
}

class RecordedAirStrikeTest : public AirStrikeTest {
protected:
  void recordTheTurn() {
    folders().programFolder = temp.path().string();
    temp.makeFolder("ReplayGame");
    turnScriptState().recording = 1;
  }

  // Walks the script record by record and keeps the placement orders in the order they were
  // written. A missing script gives an empty list, so a turn that recorded nothing fails the
  // comparison, not the reading.
  std::vector<PlacementOrderBody> recordedPlacements() const {
    const std::filesystem::path path = temp.path() / "ReplayGame" / "BuildScript.dat";
    std::vector<PlacementOrderBody> placements;
    if (!std::filesystem::exists(path)) return placements;
    const std::string text = readWholeFile(path);
    const std::vector<uint8_t> script(text.begin(), text.end());
    size_t offset = 0;
    while (const std::optional<ScriptRecord> record = readScriptRecord(script, offset)) {
      offset += record->size;
      if (record->code != kOrderPlacement) continue;
      PlacementOrderBody body;
      // The body starts after the first 12 bytes of the message, so a placement message must be at
      // least that long. A body that does not decode is left out and shows up as a missing order.
      const std::span<const uint8_t> message(record->message);
      if (decodeOrderBody(message.subspan(12), body)) placements.push_back(body);
    }
    return placements;
  }

  TempFolder temp;
};

TEST_F(RecordedAirStrikeTest, EachStrikeIsAPlacementOrderRecordedForTheReplayAndTheCycleFreesEveryUnit) {
  place(twoTargets());
  allowStrikes(0, 2, 0);
  recordTheTurn();
  // Every unit is marked beforehand, so that the zeros found after the third call can only come
  // from the cycle.
  for (size_t index = 0; index < gameDatabase().units.size(); ++index) {
    aiUnitMarks(static_cast<int>(index)).fAiLeave = 1;
  }

  ASSERT_EQ(stepAirStrikeCycle(), 1);
  ASSERT_EQ(stepAirStrikeCycle(), 1);
  EXPECT_EQ(airStrikeState().targetPhase, 0);
  EXPECT_EQ(aiUnitMarks(0).fAiLeave, 1) << "the marks stay while strikes are placed";
  ASSERT_EQ(stepAirStrikeCycle(), 1);
  EXPECT_EQ(airStrikeState().targetPhase, 1);
  EXPECT_EQ(airStrikeState().pendingFireUnit, -1);
  for (size_t index = 0; index < gameDatabase().units.size(); ++index) {
    EXPECT_EQ(aiUnitMarks(static_cast<int>(index)).fAiLeave, 0);
  }

  const std::vector<PlacementOrderBody> recorded = recordedPlacements();
  // The bodies differ in hex and slot: (3, 1) takes slot 0 and (5, 1) slot 1, both with kind 4.
  const std::vector<PlacementOrderBody> expected{{3, 1, 0, 4, 0}, {5, 1, 1, 4, 0}};
  EXPECT_EQ(recorded, expected);
  EXPECT_EQ(slotState(0, 4, 0), kAssetSlotPlaced);
  EXPECT_EQ(slotState(0, 4, 1), kAssetSlotPlaced);
  EXPECT_EQ(hexField(cell(3, 1), kPlacementMark), 1);
  EXPECT_EQ(hexField(cell(5, 1), kPlacementMark), 1);
}

TEST_F(AirStrikeTest, TheSecondCycleEndsOnceItsStrikesArePlaced) {
  place(twoTargets());
  allowStrikes(0, 2, 0);
  // One of the two allowed strikes is already in slot 0. The first call places the other, the
  // second finds none left, and the third answers 0 because a second cycle has no artillery fire.
  gameDatabase().countries[0].assetSlots[4] = {2, 1, 1, 1};
  resetAirStrikeCycle(1);
  EXPECT_EQ(stepAirStrikeCycle(), 1);
  EXPECT_EQ(placedStrikes(0), 2) << "the strike the first cycle left";
  EXPECT_EQ(stepAirStrikeCycle(), 1);
  EXPECT_EQ(stepAirStrikeCycle(), 0);
  EXPECT_EQ(stepAirStrikeCycle(), 0);
}

}  // namespace
}  // namespace air_strike_cycle_test
}  // namespace vostrel::test
