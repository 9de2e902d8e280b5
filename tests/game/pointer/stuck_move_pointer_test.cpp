/*
 * Checks what happens when a selected stack is sent to a hex its units cannot reach, or can reach
 * only in part. The first test goes the whole way: unit fields are set, the selection takes them
 * over, the press traces the route, and the release either starts the move with an undo snapshot
 * or shows one message. The second hands a stack record built by hand straight to stuckMoveReason,
 * with no pointer events. Messages are compared in full, so a change of wording has to be made
 * here too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/pointer/map_pointer.h"
#include "game/pointer/pointer_fixture.h"
#include "game/pointer/stuck_move.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "ui/screen/screen_prompt_services.h"

namespace vostrel::test {
namespace {

// The messages the shell's prompt would show.
class RecordingMessages : public NoScreenPrompts {
public:
  // Installed for the object's lifetime only, so the messages of one case cannot run into the
  // next.
  RecordingMessages() { installScreenPrompts(this); }
  ~RecordingMessages() override { installScreenPrompts(nullptr); }
  // A copy's destructor would uninstall the prompts while the first object still records.
  RecordingMessages(const RecordingMessages&) = delete;
  RecordingMessages& operator=(const RecordingMessages&) = delete;

  // Title and text are joined, so comparing one string checks both.
  void showMessage(std::string_view title, std::string_view message) override {
    shown.push_back(std::string(title) + " | " + std::string(message));
  }
  std::vector<std::string> shown;
};

using StuckMovePointerTest = PointerTest;

// A stack's route is traced and drawn on the press whatever its points; the
// release goes as far as they take it, or, when they take it nowhere, orders
// nothing and says why.
TEST_F(StuckMovePointerTest, AReleaseThatCanMoveTheStackNowhereSaysWhyInsteadOfOrdering) {
  // Kind 10 stands both for a way the points cover in part and for one they cannot begin, so the
  // pointer alone does not tell whether the release will move the stack. A null message means that
  // nothing may be shown.
  const struct {
    const char* name;
    uint8_t operationPoints;
    uint8_t holdPosition;
    uint8_t pinned;
    int column;
    int row;
    int16_t kind;
    bool moves;
    const char* message;
  } cases[] = {
      {"points for the way", 18, 0, 0, 15, 14, 3, true, nullptr},
      {"points for part of the way", 4, 0, 0, 17, 13, 10, true, nullptr},
      {"no points left", 0, 0, 0, 15, 14, 10, false,
       "Cannot Move | 6th Armoured Regt: no operation points left this turn"},
      {"too few points for the first hex", 1, 0, 0, 15, 14, 10, false,
       "Cannot Move | 6th Armoured Regt: too few operation points left for the first hex of the way"},
      {"held in position", 18, 1, 0, 15, 14, 10, false,
       "Cannot Move | 6th Armoured Regt: ordered to hold its position"},
      {"surprised at the turn start", 0, 0, 1, 15, 14, 10, false,
       "Cannot Move | 6th Armoured Regt: surprised, active once an enemy controlled hex is within 2 hexes or on "
       "turn 3"},
  };
  // Leaves room for the turn 3 named in the last case; a turn after the game's end would be left
  // out of the message.
  gameState().lastTurn = 14;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The first two cases leave a running move, an undo snapshot and a selection behind, which
    // would falsify the checks of the next case.
    resetMoveState();
    RecordingMessages messages;
    unit(kArmour).operationPoints = test.operationPoints;
    unit(kArmour).extraOperationPoints = 0;
    unit(kArmour).holdPosition = test.holdPosition;
    unit(kArmour).pinned = test.pinned;
    // Selecting reads the unit's points into remainingOps, so the fields above have to be set
    // first.
    selectStackAt(12, 13, unitIndex(kArmour));
    // Holding position counts as no points at all: 18 points with the flag set give 0.
    ASSERT_EQ(selectedStack().remainingOps, test.holdPosition != 0 ? 0 : test.operationPoints);
    ASSERT_EQ(kindAt(test.column, test.row), test.kind);

    send(kEventLeftDown, test.column, test.row, 0, 1);
    ASSERT_EQ(selectedStack().targetCol, test.column);
    ASSERT_EQ(selectedStack().targetRow, test.row);
    EXPECT_NE(selectedStack().route[0], 0) << "the press traces the way";

    send(kEventLeftUp, test.column, test.row);
    EXPECT_EQ(isMoveAnimationRunning() != 0, test.moves);
    // An ordered move can be taken back; a move not ordered leaves nothing to undo.
    EXPECT_EQ(undoSnapshot().kind, test.moves ? kUndoStackMove : kUndoNone);
    const std::vector<std::string> expected =
        test.message != nullptr ? std::vector<std::string>{test.message} : std::vector<std::string>{};
    EXPECT_EQ(messages.shown, expected);
    // Position is checked only for refused moves; an ordered one is still being animated at this
    // point.
    if (!test.moves) {
      EXPECT_EQ(unit(kArmour).column, 12);
      EXPECT_EQ(unit(kArmour).row, 13);
      EXPECT_EQ(selectedUnitCount(), 1) << "the stack stays selected";
    }
  }
}

// A unit the turn start left without points is named with what holds it back,
// not as one that has spent its points; in a stack, the first mover so held.
TEST_F(StuckMovePointerTest, AUnitHeldBackAtTheTurnStartIsNamedWithWhatHoldsIt) {
  // 2 hexes from the Allied bank; it moves second in the armour's stack.
  constexpr std::string_view kGrenadiers = "19th Grenadier Regt";
  // Pinned alone gives the "surprised" text; the inactive case sets alertStatus as well and gets
  // another one.
  const auto pin = [](UnitRecord& held) { held.pinned = 1; };
  // The texts come without the "Cannot Move" title, which the reason itself does not contain. With
  // lastTurn 2 the release on turn 3 would come after the end of the game, so that message names
  // only the distance.
  const struct {
    const char* name;
    std::string_view held;
    int16_t lastTurn;
    std::function<void(UnitRecord&)> holdBack;
    const char* message;
  } cases[] = {
      {"surprised far from the enemy", kArmour, 14, pin,
       "6th Armoured Regt: surprised, active once an enemy controlled hex is within 2 hexes or on turn 3"},
      {"surprised to the game's end", kArmour, 2, pin,
       "6th Armoured Regt: surprised, active once an enemy controlled hex is within 2 hexes"},
      {"surprised with the enemy near, behind a mover with points", kGrenadiers, 14, pin,
       "19th Grenadier Regt: surprised, active next turn as an enemy controlled hex is within 2 hexes"},
      {"inactive", kArmour, 14,
       [](UnitRecord& held) {
         held.pinned = 1;
         held.alertStatus = 1;
       },
       "6th Armoured Regt: inactive until released by Alert Warning or on turn 6"},
      {"a strong point's garrison", kArmour, 14, [](UnitRecord& held) { held.arrivalStatus = 1; },
       "6th Armoured Regt: fixed in its strong point until released"},
      {"spent its points", kArmour, 14, [](UnitRecord&) {}, "6th Armoured Regt: no operation points left this turn"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const bool armourHeld = test.held == kArmour;
    // The units keep their fields from case to case, so both are cleared each time. Only the held
    // one starts with 0 points; the other has its full allowance.
    for (const std::string_view mover : {kArmour, kGrenadiers}) {
      UnitRecord& record = unit(mover);
      record.pinned = 0;
      record.alertStatus = 0;
      record.arrivalStatus = 0;
      record.operationPoints = mover == test.held ? 0 : record.unitOps;
      record.extraOperationPoints = 0;
    }
    // Has to follow the loop above, which would wipe the fields it sets.
    test.holdBack(unit(test.held));
    gameState().lastTurn = test.lastTurn;
    StackMoveRecord stack;
    // Unused places hold -1. In the grenadiers' case the armour stays first with its points, so
    // the reason has to pass over it and name the second mover.
    stack.movingUnits = {unitIndex(kArmour), armourHeld ? int16_t{-1} : unitIndex(kGrenadiers), -1, -1};
    // No usable step and no points left: a stack that goes nowhere, made without a selection or a
    // press.
    stack.routeStepsUsable = 0;
    stack.remainingOps = 0;

    EXPECT_EQ(stuckMoveReason(stack), std::optional<std::string>(test.message));
  }
}

}  // namespace
}  // namespace vostrel::test
