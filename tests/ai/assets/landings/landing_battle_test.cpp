/*
 * Runs the computer player's landings on a small coastal scenario and checks the battle that
 * follows. Each test sets the steps and strengths, calls landUntilDone, and then reads the outcome
 * from the shared game state: the units, battle record 0, the hex marks, the work marks and the
 * run mode. Tests that loop over cases rebuild the scenario for each one, because that state
 * outlives a run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/assets/landing_state.h"
#include "ai/assets/landings/landings_fixture.h"
#include "ai/driver/computer_turn_driver.h"
#include "data/game_database.h"
#include "rules/battles/battle_setup.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/replay/replay_script_reader.h"
#include "rules/orders/replay/turn_script.h"
#include "rules/records/battle_record.h"
#include "support/files/temp_folder.h"

namespace vostrel::test {
namespace landing_battle_test {
namespace {

// The lander comes ashore on (3, 4), beside the enemy at (4, 4), without
// the lane's fire; the enemy defends with 10.
class LandingBattleTest : public LandingsTest {
protected:
  void SetUp() override {
    LandingsTest::SetUp();
    prepareBeach();
  }

  // Needs a built scenario to change, so the looping tests call it again after each
  // buildCoastalScenario.
  static void prepareBeach() {
    coastalLane(kCoastalLandingLane).attrition = 0;
    restrictBeachTo(kCoastalEnemyRow);
    setSteps(kCoastalEnemy, 1, 1, 10);
  }

  // The odds index of the battle last set up on its table; -1 without one.
  static int oddsOfLastBattle() {
    const BattleRecord& battle = currentBattleRecord(0);
    // crtNumber counts from 1, the list of tables from 0.
    const CrtRecord* table = recordAt(gameDatabase().crts, battle.crtNumber - 1);
    if (table == nullptr || bitsOf(battle.oddsWord, kNoAttack) != 0) return -1;
    // The odds level in the battle's word is only a column of its table; columnOdds turns it into
    // the odds index the test cases list.
    return table->columnOdds[static_cast<size_t>(bitsOf(battle.oddsWord, kOddsLevel))];
  }

  // Asks for both traces of a battle: the resolved flag in the record and the replay's combat mark
  // on the enemy's hex.
  static bool battleFought() {
    return bitsOf(currentBattleRecord(0).stateFlags, kResolved) != 0 &&
           hexField(cell(kCoastalEnemyColumn, kCoastalEnemyRow), kReplayCombatHexMark) == 1;
  }

  // Points the program folder at the temporary one, so that the script recordedBattles reads is
  // written there, and turns recording on.
  void recordTheTurn() {
    folders().programFolder = temp.path().string();
    temp.makeFolder("ReplayGame");
    turnScriptState().recording = 1;
  }

  int recordedBattles() const {
    const std::filesystem::path path = temp.path() / "ReplayGame" / "BuildScript.dat";
    if (!std::filesystem::exists(path)) return 0;
    const std::string text = readWholeFile(path);
    const std::vector<uint8_t> script(text.begin(), text.end());
    int battles = 0;
    size_t offset = 0;
    // Each record gives its own size, which leads to the next; the count ends where no further
    // record can be read. A missing script counts as no battles.
    while (const std::optional<ScriptRecord> record = readScriptRecord(script, offset)) {
      if (record->code == kOrderResolveCombat) ++battles;
      offset += record->size;
    }
    return battles;
  }

  TempFolder temp;
};

TEST_F(LandingBattleTest, TheLandingBattleIsFoughtOnlyAtTheOddsTheOperationAsksFor) {
  // Odds indexes: 4 "1 - 1", 5 "1.5 - 1", 6 "2 - 1", 7 "3 - 1", 8 "4 - 1",
  // 9 "5 - 1", 10 "6 - 1"; the attack against a defence of 10 gives them.
  struct Case {
    uint8_t invasionOdds;
    uint8_t attack;
    int odds;
    bool fought;
  };
  // The same attack of 20 against 10, odds index 6, is fought when the operation asks for 0 but
  // not when it asks for 7. With 0 the battle is still refused at index 5, so 0 does not mean any
  // odds will do.
  const Case cases[] = {
      {0, 10, 4, false}, {0, 15, 5, false}, {0, 20, 6, true},  {0, 50, 9, true},
      {7, 20, 6, false}, {7, 40, 8, true},  {10, 50, 9, false}, {10, 60, 10, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "invasion odds " << int{test.invasionOdds} << ", odds " << test.odds);
    // The order matters: prepareBeach and the operation's odds change the scenario just built, and
    // the old battle must be gone before oddsOfLastBattle reads record 0.
    buildCoastalScenario();
    prepareBeach();
    resetBattleState();
    coastalOperation().invasionOdds = test.invasionOdds;
    setSteps(kCoastalLander, 3, test.attack);
    EXPECT_LE(landUntilDone(), 10);
    // The landing and the odds are asserted first, since whether a battle was fought says nothing
    // about the threshold if the attack was not the one intended.
    ASSERT_EQ(unit(kCoastalLander).atSea, 0);
    ASSERT_EQ(oddsOfLastBattle(), test.odds);
    EXPECT_EQ(battleFought(), test.fought);
  }
}

TEST_F(LandingBattleTest, TheBattleIsResolvedOnceThenARunPausesAndTheOtherRunModesStop) {
  struct RunCase {
    int16_t mode;
    int16_t modeAfter;
    int16_t pauseAfter;
  };
  // Mode 1 keeps running and sets the pause counter to 100; modes 2 to 4 drop to 0 and leave the
  // counter at the -1 set below.
  const RunCase cases[] = {{1, 1, 100}, {2, 0, -1}, {3, 0, -1}, {4, 0, -1}};
  for (const RunCase& test : cases) {
    SCOPED_TRACE(test.mode);
    buildCoastalScenario();
    prepareBeach();
    resetBattleState();
    // An attack of 30 against the defence of 10 gives 3 to 1.
    setSteps(kCoastalLander, 3, 30);
    aiTurnState().pauseCounter = -1;
    recordTheTurn();
    setAiRunMode(test.mode);
    EXPECT_LE(landUntilDone(), 10);
    EXPECT_TRUE(battleFought());
    EXPECT_EQ(recordedBattles(), 1);
    EXPECT_EQ(aiRunMode(), test.modeAfter);
    EXPECT_EQ(aiTurnState().pauseCounter, test.pauseAfter);
    // Recording is switched off and its folder removed, so that the next mode counts only its own
    // battle.
    turnScriptState() = TurnScriptState{};
    std::filesystem::remove_all(temp.path() / "ReplayGame");
  }
}

TEST_F(LandingBattleTest, ADefensiveLandingCommitsEveryLandingUnitLandedOrNot) {
  struct Case {
    const char* name;
    uint8_t style;
    int steps;
    bool ashore;
    uint8_t committed;
  };
  // The enemy of two steps puts one step of fire on the beach, which keeps a
  // unit of one step that sailed there at sea.
  const Case cases[] = {
      {"defensive, one step", 1, 1, false, 1},
      {"defensive, three steps", 1, 3, true, 1},
      {"regular, three steps", 0, 3, true, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    buildCoastalScenario();
    // prepareBeach is not used here, as it would take away the lane's attrition and leave the
    // enemy one step instead of two.
    restrictBeachTo(kCoastalEnemyRow);
    setSteps(kCoastalEnemy, 2, 1, 10);
    coastalOperation().invasionStyle = test.style;
    setSteps(kCoastalLander, test.steps);
    EXPECT_LE(landUntilDone(), 10);
    EXPECT_EQ(unit(kCoastalLander).atSea == 0, test.ashore);
    // The first case is the telling one: the unit is still at sea and is committed all the same.
    EXPECT_EQ(aiUnitMarks(kCoastalLander).cardCommitted, test.committed);
  }
}

TEST_F(LandingBattleTest, AOneStepUnitThatSailedIntoTheFireStaysAtSeaOneAlreadyThereRollsToLand) {
  // The enemy of two steps puts one step of fire on (3, 4). A unit already
  // there is not ordered to sail: a die within the lane's "Loss on 6 Only"
  // (any die) lets it land.
  struct Case {
    const char* name;
    int column;
    bool ashore;
  };
  const Case cases[] = {{"sails to the beach", kCoastalLanderColumn, false},
                        {"at sea on the beach", kCoastalBeachColumn, true}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    buildCoastalScenario();
    restrictBeachTo(kCoastalEnemyRow);
    setSteps(kCoastalEnemy, 2, 1, 10);
    unit(kCoastalLander).formationIndex = 1;  // out of this formation
    // The added unit takes the place of the usual lander, so its starting column is the only
    // difference between the cases.
    const int lander = addCoastalLander(test.column, kCoastalEnemyRow, 1);
    EXPECT_LE(landUntilDone(), 10);
    EXPECT_EQ(unit(lander).atSea == 0, test.ashore);
    EXPECT_EQ(unit(lander).row, kCoastalEnemyRow);
  }
}

TEST_F(LandingBattleTest, AUnitLandsAndFightsItsWayInHeadlessFromStartToEnd) {
  buildCoastalScenario();
  setSteps(kCoastalLander, 3, 5);
  const int calls = landUntilDone();
  EXPECT_GE(calls, 4);  // chosen, sailed, landed, battle
  EXPECT_LE(calls, 12);

  const UnitRecord& lander = unit(kCoastalLander);
  EXPECT_EQ(lander.atSea, 0);
  EXPECT_GE(lander.column, kCoastalBeachColumn);
  // Checks the distance rather than a fixed hex, since the lander may end on any hex beside the
  // enemy.
  EXPECT_EQ(hexDistance(lander.column, lander.row, kCoastalEnemyColumn, kCoastalEnemyRow), 1)
      << "it went ashore to the enemy's side";
  EXPECT_TRUE(bitsOf(currentBattleRecord(0).stateFlags, kResolved) != 0);
  EXPECT_EQ(hexField(cell(kCoastalEnemyColumn, kCoastalEnemyRow), kReplayCombatHexMark), 1);
  // The naval gun takes no part in going ashore and must still be at sea.
  EXPECT_EQ(unit(kCoastalNavalGun).atSea, 1);
  EXPECT_EQ(landingState().landingUnit, -1);
  EXPECT_EQ(aiUnitMarks(kCoastalLander).fAiLeave, 0) << "the phase marks are cleared at the end";
}

}  // namespace
}  // namespace landing_battle_test
}  // namespace vostrel::test
