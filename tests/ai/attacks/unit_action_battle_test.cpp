/*
 * Fights planned battles through the unit action step and checks what they leave behind: cleared
 * attack marks, the run mode and pause of the turn, and one battle order in the turn script.
 * buildReadyAttack puts the attackers on their attack hexes so that the plan reaches its battle
 * quickly; recordTheTurn sends the script to a temporary folder and has to run before the battle.
 * recordedBattles reads it back, and the replay test feeds that order into executeOrder to compare
 * both outcomes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/attacks/unit_action.h"
#include "ai/attacks/unit_action_fixture.h"
#include "ai/driver/computer_turn_driver.h"
#include "data/game_database.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/order_pipeline.h"
#include "rules/orders/replay/replay_script_reader.h"
#include "rules/orders/replay/replay_state.h"
#include "rules/orders/replay/turn_script.h"
#include "support/files/temp_folder.h"

namespace vostrel::test {
namespace unit_action_battle_test {
namespace {

constexpr uint8_t kLowestColumnOdds = 2;

// What a battle does to a unit: where it stands and what steps it has left.
struct UnitOutcome {
  uint8_t column;
  uint8_t row;
  StepBytes stepStates;
  uint8_t topStepIndex;
  uint8_t withdrawn;
  bool operator==(const UnitOutcome&) const = default;
};

// Entries follow the order of the unit list, so two results compare unit by unit.
std::vector<UnitOutcome> unitOutcomes() {
  std::vector<UnitOutcome> outcomes;
  for (const UnitRecord& unit : gameDatabase().units) {
    outcomes.push_back({unit.column, unit.row, unit.stepStates, unit.topStepIndex, unit.withdrawn});
  }
  return outcomes;
}

// Two attackers of two steps stand on their hexes north and south of the
// target; the tables' optimum is their lowest column, so the battle is
// fought at the first evaluation.
class UnitActionBattleTest : public UnitActionTest {
protected:
  void buildReadyAttack() {
    buildAttack({attacker(kTargetColumn, kNorthRow), attacker(kTargetColumn, kSouthRow), defender()});
    setTableOdds(kLowestColumnOdds, kLowestColumnOdds);
    beginPlannedAttack(plan({{0, kTargetColumn, kNorthRow}, {1, kTargetColumn, kSouthRow}}), 0);
    // Set by hand so that the battle has marks to clear.
    unit(0).aiAttackMark = 1;
    unit(1).aiAttackMark = 1;
  }

  void recordTheTurn() {
    folders().programFolder = temp.path().string();
    temp.makeFolder("ReplayGame");
    turnScriptState().recording = 1;
  }

  // The battle orders of the turn script.
  std::vector<ScriptRecord> recordedBattles() const {
    const std::filesystem::path path = temp.path() / "ReplayGame" / "BuildScript.dat";
    std::vector<ScriptRecord> battles;
    // No script file means that nothing was recorded, and the list is empty.
    if (!std::filesystem::exists(path)) return battles;
    const std::string text = readWholeFile(path);
    const std::vector<uint8_t> script(text.begin(), text.end());
    size_t offset = 0;
    while (const std::optional<ScriptRecord> record = readScriptRecord(script, offset)) {
      if (record->code == kOrderResolveCombat) battles.push_back(*record);
      // Each record is stepped over by its own size, also those of other orders, or the next read
      // would start inside one.
      offset += record->size;
    }
    return battles;
  }

  TempFolder temp;
};

TEST_F(UnitActionBattleTest, TheBattleIsFoughtOnceThroughTheOrderRoadAndTheAttackEndsAfterIt) {
  buildReadyAttack();
  recordTheTurn();
  ASSERT_TRUE(stepUntilFought());
  EXPECT_TRUE(battleResolved());
  EXPECT_EQ(unit(0).aiAttackMark, 0);
  EXPECT_EQ(unit(1).aiAttackMark, 0);
  EXPECT_EQ(hexField(cell(kTargetColumn, kTargetRow), kReplayCombatHexMark), 1);

  EXPECT_EQ(stepAiUnitAction(0), 0) << "no defender got away to be fired at";
  EXPECT_EQ(aiAttackState().attackStage, kAttackFinished);
  // A finished attack answers 0 again and fights nothing: the script still holds one battle.
  EXPECT_EQ(stepAiUnitAction(0), 0);
  EXPECT_EQ(recordedBattles().size(), 1u);
}

TEST_F(UnitActionBattleTest, AfterTheBattleTheRunsToABattleAndTheSingleStepStopAndAPlainRunPauses) {
  struct RunCase {
    int16_t mode;
    int16_t modeAfter;
    int16_t pauseAfter;
  };
  // Each build puts the pause back to -1, so 100 comes from the plain run alone and the stopped
  // modes leave it untouched.
  const RunCase cases[] = {{kAiRun, kAiRun, 100},
                           {kAiRunSingleStep, kAiRunWait, -1},
                           {kAiRunToBattleOrFire, kAiRunWait, -1},
                           {kAiRunToBattle, kAiRunWait, -1}};
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.mode);
    buildReadyAttack();
    setAiRunMode(c.mode);
    ASSERT_TRUE(stepUntilFought());
    EXPECT_EQ(aiRunMode(), c.modeAfter);
    EXPECT_EQ(aiTurnState().pauseCounter, c.pauseAfter);
  }
}

TEST_F(UnitActionBattleTest, ReplayingTheRecordedBattleGivesTheSameResult) {
  buildReadyAttack();
  recordTheTurn();
  // The first call moves the first attacker (already in place); the second fights.
  ASSERT_EQ(stepAiUnitAction(0), 1);
  walkTheMove();
  ASSERT_EQ(isPlannedBattleFought(), 0);
  // The copies are taken after the move and before the battle, so putting them back undoes the
  // battle alone.
  const std::vector<UnitRecord> before = gameDatabase().units;
  const auto mapBefore = gameDatabase().hexMap;
  ASSERT_EQ(stepAiUnitAction(0), 1);
  ASSERT_EQ(isPlannedBattleFought(), 1);
  const std::vector<UnitOutcome> after = unitOutcomes();

  const std::vector<ScriptRecord> battles = recordedBattles();
  ASSERT_EQ(battles.size(), 1u);
  gameDatabase().units = before;
  gameDatabase().hexMap = mapBefore;
  ASSERT_NE(unitOutcomes(), after) << "the battle changed something to replay";
  // Recording goes off so that the replayed order is not written to the script again. The dice are
  // not seeded anew, so an equal outcome has to come from the recorded message.
  turnScriptState().recording = 0;
  computer.moving = 0;
  replayState().replayActive = 1;
  setExecutingRecordedOrder();
  executeOrder(battles[0].message);
  replayState().replayActive = 0;
  EXPECT_EQ(unitOutcomes(), after);
}

}  // namespace
}  // namespace unit_action_battle_test
}  // namespace vostrel::test
