/*
 * Checks how an attack matrix entry is shown on the map and then carried out. Selecting a target
 * dims the units that take no part and gives the attackers their move targets. Executing the entry
 * orders one attacker's move at a time, and the end of that armed move calls the execution again
 * for the next one. Once the attackers stand in place, or those already there reach the odds, the
 * battle is set up in battle record 0. The overlay state, the move animation and the selected
 * stack are shared, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ai/ai_work_marks.h"
#include "ai/attacks/attack_choice_fixture.h"
#include "ai/attacks/attack_overlay.h"
#include "ai/matrices/attack_matrix.h"
#include "ai/matrices/fire_matrix.h"
#include "data/game_database.h"
#include "rules/battles/battle_setup.h"
#include "rules/computer_opponent_services.h"
#include "rules/map/display_switches.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/map_view_services.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/selection/selected_stack.h"

namespace vostrel::test {
namespace attack_overlay_test {
namespace {

// The unit numbers follow the order of the list in `SetUp`; reordering that list without changing
// these breaks the tests.
constexpr int kEnemy = 0;
constexpr int kSouthAttacker = 1;  // one hex from its attack-from hex (4, 4)
constexpr int kNorthAttacker = 2;  // one hex from its attack-from hex (4, 2)
constexpr int kBystander = 3;
constexpr int kSupport = 4;
constexpr int kTargetColumn = 4;
constexpr int kTargetRow = 3;

// The move animation hands a finished armed move back to the execution, as
// the program's computer opponent does.
class OverlayContinuation : public AbsentComputerOpponent {
public:
  // Installing and removing are tied to the object's lifetime, so no pointer to a destroyed
  // fixture member stays registered.
  OverlayContinuation() { installComputerOpponent(this); }
  ~OverlayContinuation() override { installComputerOpponent(nullptr); }
  // Destroying a copy would uninstall the opponent while the first object is still in use, so
  // copying is ruled out.
  OverlayContinuation(const OverlayContinuation&) = delete;
  OverlayContinuation& operator=(const OverlayContinuation&) = delete;
  // The qualified name reaches the free function; without it the method would call itself without
  // end.
  void executeAttackMatrixEntry(int16_t start) override { vostrel::executeAttackMatrixEntry(start); }
};

// One enemy stands on (4, 3) between two attackers, each one hex short of the place it attacks
// from, while two more units of the attackers' side take no part.
class AttackOverlayTest : public AttackChoiceTest {
protected:
  void SetUp() override {
    buildChoiceMap({.units = {{.side = 2, .country = 2, .column = kTargetColumn, .row = kTargetRow},
                              {.column = 4, .row = 5, .steps = 4},
                              {.column = 4, .row = 1, .steps = 4},
                              {.column = 1, .row = 1},
                              {.unitType = kUnitTypeSupport, .column = 1, .row = 2}}});
    gameDatabase().terrainTypes[1].crtGood = 1;
    for (UnitRecord& record : gameDatabase().units) {
      record.canAct = 2;
      // The move target (7, 7) is a marker: a later 7 means untouched, 0 means cleared, and any
      // other value was set by the overlay.
      record.moveTargetColumn = 7;
      record.moveTargetRow = 7;
    }
  }

  // The entry on the target: the south attacker from (4, 4), the north one from (4, 2).
  static AttackMatrixEntry shownEntry(int oddsLevel = 12) {
    AttackMatrixEntry entry = entryAt(kTargetColumn, kTargetRow, oddsLevel, {kSouthAttacker, kNorthAttacker});
    // `entryAt` lets units attack from where they stand, so the rows are moved one hex towards the
    // target: from 5 to 4 and from 1 to 2. The start hexes keep the units' real positions.
    entry.fromRow[0] = 4;
    entry.fromRow[1] = 2;
    return entry;
  }

  static void walkTheMove() {
    // The limit on calls ends the loop even if the animation never becomes idle, so a fault shows
    // up as a failed check and not as a hanging test.
    for (int call = 0; call < 10000 && stepMoveAnimation() != kAnimIdle; ++call) {
    }
  }

  static bool battleSetUpOnTarget() {
    const BattleRecord& battle = currentBattleRecord(0);
    return battle.targetCol == kTargetColumn && battle.targetRow == kTargetRow;
  }

  // As a member it is installed before `SetUp` runs and removed after `TearDown`, so it covers the
  // whole test.
  OverlayContinuation continuation;
};

TEST_F(AttackOverlayTest, AClickDimsTheUnitsOutsideTheEntryAndPointsItsAttackersAtTheirHexes) {
  attackMatrix() = {shownEntry()};
  unit(kNorthAttacker).row = 2;  // already where it attacks from
  // The row was written straight into the unit record, so the stacks have to be rebuilt to agree
  // with it.
  rebuildHexStacks(true, false, false);

  EXPECT_EQ(selectAttackMatrixTarget(kTargetColumn, kTargetRow), 1);
  EXPECT_EQ(aiUnitMarks(kBystander).outOfShownAttack, 1);
  EXPECT_EQ(aiUnitMarks(kSupport).outOfShownAttack, 1);
  EXPECT_EQ(hexField(cell(1, 1), kDimMark), 1);
  EXPECT_EQ(unit(kBystander).moveTargetColumn, 0) << "a combat unit loses its move target";
  EXPECT_EQ(unit(kSupport).moveTargetColumn, 7) << "other units keep theirs";
  EXPECT_EQ(aiUnitMarks(kEnemy).outOfShownAttack, 0);

  EXPECT_EQ(aiUnitMarks(kSouthAttacker).outOfShownAttack, 0);
  EXPECT_EQ(hexField(cell(4, 5), kDimMark), 0);
  EXPECT_EQ(unit(kSouthAttacker).moveTargetColumn, 4);
  EXPECT_EQ(unit(kSouthAttacker).moveTargetRow, 4);
  // An attacker already in place gets no move target; its earlier 7 is cleared to 0.
  EXPECT_EQ(unit(kNorthAttacker).moveTargetColumn, 0);

  EXPECT_EQ(getDisplayOption(SWITCH_PLACEMENT_MODE), 1);
  EXPECT_EQ(attackMatrixState().overlayShown, 1);
  EXPECT_NE(std::ranges::find(view.requests, RecordingMapView::Request{kMapRedrawRequest, kRedrawWholeMap}),
            view.requests.end());
}

TEST_F(AttackOverlayTest, TheShownTargetAnswersAtOnceAndAHexWithoutEntryChangesNoMark) {
  attackMatrix() = {shownEntry()};
  EXPECT_EQ(selectAttackMatrixTarget(kTargetColumn, kTargetRow), 1);
  // Clearing the mark by hand makes a second marking visible: it stays 0, so selecting the target
  // already shown returns 1 without doing the work again.
  aiUnitMarks(kBystander).outOfShownAttack = 0;
  EXPECT_EQ(selectAttackMatrixTarget(kTargetColumn, kTargetRow), 1);
  EXPECT_EQ(aiUnitMarks(kBystander).outOfShownAttack, 0);

  aiUnitMarks(kBystander).outOfShownAttack = 1;
  // A hex without an entry still becomes the selected target, but the marks of the earlier one
  // remain.
  EXPECT_EQ(selectAttackMatrixTarget(6, 6), 0);
  EXPECT_EQ(attackMatrixState().overlayTargetColumn, 6);
  EXPECT_EQ(attackMatrixState().overlayTargetRow, 6);
  EXPECT_EQ(aiUnitMarks(kBystander).outOfShownAttack, 1);

  // The selected target is now (6, 6), so this call can't be answered by the shortcut for a target
  // already shown and has to look the entry up. An entry flagged as no attack counts as missing.
  attackMatrix()[0].flags = kEntryNoAttack;
  EXPECT_EQ(selectAttackMatrixTarget(kTargetColumn, kTargetRow), 0);
}

TEST_F(AttackOverlayTest, TheKeyMovesOneAttackerACallAndSetsTheBattleUpOnceAllStand) {
  attackMatrix() = {shownEntry()};
  selectAttackMatrixTarget(kTargetColumn, kTargetRow);

  // The argument 1 starts the execution, and only the first attacker's move is ordered.
  executeAttackMatrixEntry(1);
  EXPECT_EQ(selectedStack().targetCol, 4);
  EXPECT_EQ(selectedStack().targetRow, 4);
  EXPECT_TRUE(moveAnimation().attackArmed);
  EXPECT_EQ(unit(kNorthAttacker).row, 1) << "one move a call";

  // Stepping stops as soon as the south attacker arrives. By then the continuation has already
  // ordered the north attacker to row 2, although that unit still stands on row 1.
  for (int call = 0; call < 10000 && unit(kSouthAttacker).row != 4; ++call) stepMoveAnimation();
  EXPECT_EQ(selectedStack().targetRow, 2) << "the end of its move orders the next attacker's";
  EXPECT_TRUE(moveAnimation().attackArmed);
  EXPECT_EQ(unit(kNorthAttacker).row, 1);
  walkTheMove();
  EXPECT_EQ(unit(kNorthAttacker).row, 2);
  EXPECT_FALSE(moveAnimation().attackArmed);
  EXPECT_EQ(isMoveAnimationRunning(), 0);
  EXPECT_TRUE(battleSetUpOnTarget());
  const BattleRecord& battle = currentBattleRecord(0);
  int committed = 0;
  for (const BattleAttackerEntry& attacker : battle.attackers) {
    // Empty battle slots hold -1 and are passed over, so the count covers real attackers that are
    // committed.
    if (attacker.unit != -1 && bitsOf(attacker.flags, kAttackerCommitted) != 0) ++committed;
  }
  EXPECT_EQ(committed, 2);
}

TEST_F(AttackOverlayTest, AttackersInPlaceOrOddsReachedMoveNobody) {
  struct Case {
    const char* what;
    int northRow;
    int oddsLevel;
  };
  // In the second case the north attacker is still on row 1, but the entry asks for odds level 0,
  // which the south attacker alone provides, so no move is ordered.
  const Case cases[] = {{"every attacker stands on its hex", 2, 12}, {"one attacker in place gives the odds", 1, 0}};
  for (const Case& test : cases) {
    // The cases share one fixture object, so the map is built again by hand to undo the unit
    // positions of the case before.
    SetUp();
    unit(kSouthAttacker).row = 4;
    unit(kNorthAttacker).row = static_cast<uint8_t>(test.northRow);
    rebuildHexStacks(true, false, false);
    attackMatrix() = {shownEntry(test.oddsLevel)};
    selectAttackMatrixTarget(kTargetColumn, kTargetRow);
    executeAttackMatrixEntry(1);
    EXPECT_TRUE(battleSetUpOnTarget()) << test.what;
    EXPECT_FALSE(moveAnimation().attackArmed) << test.what;
    EXPECT_EQ(isMoveAnimationRunning(), 0) << test.what;
    EXPECT_EQ(unit(kNorthAttacker).row, test.northRow) << test.what;
  }
}

// From row 6 the south attacker needs two hexes to reach row 4, but its single operation point
// stops it on row 5. The execution then ends: the north attacker gets no order and the animation
// is no longer armed.
TEST_F(AttackOverlayTest, AMoveStoppedShortEndsTheExecution) {
  unit(kSouthAttacker).row = 6;
  unit(kSouthAttacker).operationPoints = 1;
  rebuildHexStacks(true, false, false);
  AttackMatrixEntry entry = shownEntry();
  entry.startRow[0] = 6;
  attackMatrix() = {entry};
  selectAttackMatrixTarget(kTargetColumn, kTargetRow);
  executeAttackMatrixEntry(1);
  EXPECT_TRUE(moveAnimation().attackArmed);
  walkTheMove();
  EXPECT_EQ(unit(kSouthAttacker).row, 5) << "its one operation point took it one hex";
  EXPECT_EQ(unit(kNorthAttacker).row, 1);
  EXPECT_FALSE(moveAnimation().attackArmed);
}

TEST_F(AttackOverlayTest, AnAttackerIndexNamingNoUnitIsSkippedAndATargetWithoutEntryDoesNothing) {
  AttackMatrixEntry entry = shownEntry();
  // The first slot is passed over, so the north attacker is the first to be ordered, as its target
  // row 2 shows.
  entry.attackers[0] = 9999;
  attackMatrix() = {entry};
  EXPECT_EQ(selectAttackMatrixTarget(kTargetColumn, kTargetRow), 1);
  executeAttackMatrixEntry(1);
  EXPECT_EQ(selectedStack().targetRow, 2);
  EXPECT_TRUE(moveAnimation().attackArmed);

  // Disarming first lets the move finish without calling the execution again. The battle record is
  // then cleared, so the checks below can't mistake an earlier battle for a new one.
  setAttackAfterMove(false, 0, 0);
  walkTheMove();
  clearBattleRecord(currentBattleRecord(0));
  selectAttackMatrixTarget(6, 6);
  executeAttackMatrixEntry(1);
  EXPECT_EQ(attackMatrixState().executionEntry, -1);
  EXPECT_FALSE(battleSetUpOnTarget());
  // Continuing with 0 does no more than starting with 1 when the selected target has no entry.
  executeAttackMatrixEntry(0);
  EXPECT_FALSE(battleSetUpOnTarget());
}

TEST_F(AttackOverlayTest, ClearingTakesTheMarksOfBothOverlaysOff) {
  attackMatrix() = {shownEntry()};
  selectAttackMatrixTarget(kTargetColumn, kTargetRow);
  fireMatrixState().fireOverlayTargetColumn = 3;
  fireMatrixState().fireOverlayTargetRow = 3;
  // Both marks go on the bystander's hex and on the enemy's hex, so the checks can show that
  // clearing tells the two sides apart and doesn't wipe the whole map.
  for (const auto& [column, row] : {std::pair(1, 1), std::pair(kTargetColumn, kTargetRow)}) {
    setHexField(cell(column, row), kAiAttackTargetMark, 1);
    setHexField(cell(column, row), kBombardTarget, 1);
  }

  clearAiAttackMarks();
  EXPECT_EQ(attackMatrixState().overlayTargetColumn, -1);
  EXPECT_EQ(attackMatrixState().overlayTargetRow, -1);
  EXPECT_EQ(attackMatrixState().overlayShown, 0);
  EXPECT_EQ(fireMatrixState().fireOverlayTargetColumn, -1);
  EXPECT_EQ(aiUnitMarks(kBystander).outOfShownAttack, 0);
  EXPECT_EQ(hexField(cell(1, 1), kAiAttackTargetMark), 0);
  EXPECT_EQ(hexField(cell(1, 1), kBombardTarget), 0);
  EXPECT_EQ(hexField(cell(kTargetColumn, kTargetRow), kAiAttackTargetMark), 1) << "the enemy's hex keeps its marks";
  EXPECT_EQ(hexField(cell(kTargetColumn, kTargetRow), kBombardTarget), 1);
}

}  // namespace
}  // namespace attack_overlay_test
}  // namespace vostrel::test
