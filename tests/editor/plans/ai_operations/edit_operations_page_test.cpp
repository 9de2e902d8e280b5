/*
 * Drives the edit-operations page through its command handler and checks what ends up in side 1's
 * plan block, in the page's edit copy and on the work picture. The fixture builds plans by opening
 * and closing the operations page once, then strips side 1 of its opportunity cards so that each
 * test decides how many there are. A test seeds records or state, opens the page for a target,
 * sends numbered commands and compares. The plan record and the edit copy are separate: commands
 * write the copy back before acting, so a value set in one can be overwritten from the other.
 * Drawn control states are read after a poll.
 */
#include "editor/plans/ai_operations/edit_operations/edit_operations_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/files/ai_plan_files.h"
#include "data/game_database.h"
#include "editor/plans/ai_operations/edit_operations/edit_operation_page_lists.h"
#include "editor/plans/ai_operations/edit_operations/edit_operation_records.h"
#include "editor/plans/ai_operations/edit_operations/edit_operations_state.h"
#include "editor/plans/ai_operations/operations_page/ai_operations_page.h"
#include "editor/plans/ai_operations/operations_page/ai_operations_state.h"
#include "editor/editor_page_fixture.h"
#include "gfx/system/ready_graphics.h"
#include "support/graphics/picture_pixels.h"
#include "support/graphics/recorded_texts.h"
#include "ui/popup_menu/popup_menu.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace {

// Stands where a base index would otherwise go (other tests pass 0) and makes the page work on the
// records whose formationIndex is kOpportunityCardFormation.
constexpr int16_t kCardsTarget = 255;

class EditOperationsPageTest : public EditorPageTest {
protected:
  // The states are emptied before the operations page opens, because that opening fills the side
  // blocks; the cards can be erased only after it, once the records exist.
  void SetUp() override {
    EditorPageTest::SetUp();
    resetAiOperationsState();
    resetEditOperationsState();
    clearAiSideBlocks();
    // The plans of both sides made for the scenario's formations.
    openAiOperationsPage(kAiOperationsScreen);
    closeScreen();
    // Side 1 starts without opportunity cards.
    std::erase_if(side(1).operations, [](const AiOperationRecord& operation) {
      return operation.formationIndex == kOpportunityCardFormation;
    });
    // The bases that belong to cards go as well, so the first test can see the page add exactly
    // one base and one operation.
    std::erase_if(side(1).bases,
                  [](const AiBaseRecord& base) { return base.formationIndex == kOpportunityCardFormation; });
  }
  // These states are reached through free functions and outlive the fixture object, so they are
  // emptied again or the next test would start from this one's plans.
  void TearDown() override {
    EditorPageTest::TearDown();
    resetAiOperationsState();
    resetEditOperationsState();
    clearAiSideBlocks();
  }

  // The target has to be set before the page opens. A failed assertion in here leaves only this
  // helper, and the calling test goes on.
  static void openFor(int16_t target, int16_t side) {
    setEditOperationsTarget(target, side);
    openEditOperationsPage(kEditOperationsScreen);
    ASSERT_NE(findScreenControl(70), nullptr) << "the page did not open";
  }

  static EditOperationsState& state() { return editOperationsState(); }
  static AiSideBlock& side(int slot) { return gameGlobals().aiSideBlocks.at(static_cast<size_t>(slot)); }

  // Finds a control by the address it is bound to, not by its contents, so the argument must point
  // into the live state. The walk relies on the end marker of the table and gives null when
  // nothing matches.
  static ControlRecord* fieldBoundTo(const void* value) {
    for (ControlRecord* control = screenState().table; control->kind != kControlTableEnd; ++control) {
      if (control->value == value || control->caption == value) return control;
    }
    return nullptr;
  }

  // Cards numbered 1 .. n in side 1's list.
  static void makeCards(int count) {
    // Appending keeps the cards together at the end of the list: after makeCards(4), Card 1 is at
    // size - 4 and Card 4 is back().
    for (int card = 1; card <= count; ++card) {
      AiOperationRecord operation;
      operation.formationIndex = kOpportunityCardFormation;
      operation.operationFlags = 0;
      operation.operationName = "Card " + std::to_string(card);
      side(1).operations.push_back(operation);
    }
  }
};

// The opening alone has to create the records, as no command is sent. Both counts are taken
// beforehand, so the old operation count is also the index of the new card.
TEST_F(EditOperationsPageTest, ASideWithoutCardsGetsACardBaseAndAnOpportunityCard) {
  const size_t bases = side(1).bases.size();
  const size_t operations = side(1).operations.size();
  openFor(kCardsTarget, 1);
  ASSERT_EQ(side(1).bases.size(), bases + 1);
  ASSERT_EQ(side(1).operations.size(), operations + 1);
  EXPECT_EQ(side(1).bases.back().formationIndex, kOpportunityCardFormation);
  EXPECT_EQ(side(1).bases.back().formationId, 0);
  EXPECT_EQ(side(1).operations.back().operationName, "Opportunity Card");
  EXPECT_EQ(side(1).operations.back().operationFlags, 0);
  EXPECT_EQ(state().current, static_cast<int16_t>(operations));
  EXPECT_EQ(state().subPage, 4);
}

// With Card 1 at index F, the current card is F + 1. The new record goes in at F + 2, Card 3 moves
// from F + 2 to F + 3, and the list grows to F + 5 entries.
TEST_F(EditOperationsPageTest, NewInAListOfFourLandsAfterTheCurrentOne) {
  makeCards(4);
  const auto firstCard = static_cast<int16_t>(side(1).operations.size() - 4);
  // Set before the opening, which has to keep a current index that already points at one of the
  // target's records.
  state().current = static_cast<int16_t>(firstCard + 1);
  openFor(kCardsTarget, 1);
  EXPECT_EQ(handleEditOperationsCommand(38, 0), kAnswerHandled);
  const std::vector<AiOperationRecord>& operations = side(1).operations;
  ASSERT_EQ(operations.size(), static_cast<size_t>(firstCard + 5));
  // The number in the name equals the count of cards before the insertion, not the new record's
  // place among them.
  EXPECT_EQ(operations[static_cast<size_t>(firstCard + 2)].operationName, "New Operation# 4");
  EXPECT_EQ(operations[static_cast<size_t>(firstCard + 2)].formationIndex, kOpportunityCardFormation);
  EXPECT_EQ(operations[static_cast<size_t>(firstCard + 3)].operationName, "Card 3");
  EXPECT_EQ(state().current, firstCard + 2);
  for (const AiOperationRecord& operation : operations)
    EXPECT_EQ(operation.operationFlags & kOperationNewlyInserted, 0);
}

// Pastes a clipboard that differs from the target in its text, its value, its first byte and its
// formation link; the first two must arrive and the others must stay as they were.
TEST_F(EditOperationsPageTest, PasteKeepsTheTargetsFirstByteAndFormationLink) {
  openFor(0, 1);
  const int16_t first = state().current;
  handleEditOperationsCommand(38, 0);  // a second operation of the base, not its default
  const int16_t target = state().current;
  ASSERT_NE(target, first);
  AiOperationRecord& stored = side(1).operations.at(static_cast<size_t>(target));
  stored.spare1 = 7;
  // The copy needs the same byte as the record, since the paste command writes the copy back first
  // and would otherwise replace the 7 before pasting.
  state().editCopy.spare1 = 7;
  const AiOperationRecord kept = stored;
  state().clipboard = kept;
  state().clipboard.spare1 = 99;
  state().clipboard.formationIndex = 200;
  state().clipboard.formationId = 1234;
  state().clipboard.operationName = "Pasted";
  state().clipboard.crisisValue = 42;
  state().clipboardFull = true;
  handleEditOperationsCommand(40, 0);
  // Looked up again by index, because a reference into the vector would not survive a reallocation
  // during the command.
  const AiOperationRecord& pasted = side(1).operations.at(static_cast<size_t>(target));
  EXPECT_EQ(pasted.operationName, "Pasted");
  EXPECT_EQ(pasted.crisisValue, 42);
  EXPECT_EQ(pasted.spare1, 7);
  EXPECT_EQ(pasted.formationIndex, kept.formationIndex);
  EXPECT_EQ(pasted.formationId, kept.formationId);
}

// The stored value counts from 0 and the map position from 1. Position 20 shows as window start 7
// plus entry 13, and writing it back gives 7 + 13 - 1 = 19, the value it began with.
TEST_F(EditOperationsPageTest, AFarObjectiveChoiceShowsAsEntryThirteenOfItsWindow) {
  std::vector<ObjectiveRecord>& objectives = gameDatabase().objectives;
  objectives.resize(30);
  for (ObjectiveRecord& objective : objectives) objective.aiAdvice = 1;
  makeCards(1);
  side(1).operations.back().enemyObjectives[0] = 19;  // map position 20
  openFor(kCardsTarget, 1);
  EXPECT_EQ(state().objectiveStarts[0], 7);
  EXPECT_EQ(state().objectiveChoices[0], 13);
  // Any command writes the form back, so this one checks that the window start and the entry turn
  // into the same objective again.
  handleEditOperationsCommand(70, 0);
  EXPECT_EQ(side(1).operations.back().enemyObjectives[0], 19);
}

TEST_F(EditOperationsPageTest, MoveEntriesAreMarkedByTheirTargetCardsByte) {
  makeCards(1);
  const size_t slot = 4;
  OmaRecord& card = gameDatabase().omas[1][slot];
  card.active = 1;
  // With all bytes set no move entry is marked, so clearing a single byte shows which entry
  // depends on it.
  card.reserved3.fill(1);
  openFor(kCardsTarget, 1);
  ControlRecord* row = fieldBoundTo(&state().editCopy.omaInstructions[slot]);
  ASSERT_NE(row, nullptr);
  // The check is given no card slot, so the menu of the row for slot 4 is opened before asking.
  ASSERT_TRUE(openPopupMenu(*row));
  struct MoveCase {
    int16_t value;  // "Move to #n" has the value n + 2
    size_t byte;    // of reserved3, which starts at byte 38
  };
  // The bytes do not follow the card numbers: value 3 is card #1 at byte 40 of the record, while
  // 13 and 14 are cards #11 and #12 at bytes 38 and 39.
  for (const MoveCase& move : {MoveCase{3, 2}, MoveCase{13, 0}, MoveCase{14, 1}}) {
    SCOPED_TRACE(move.value);
    EXPECT_EQ(checkOpportunityCardEntry(1, move.value), 0);
    card.reserved3[move.byte] = 0;
    EXPECT_EQ(checkOpportunityCardEntry(1, move.value), 1);
    // Set again so that the next case starts with no entry marked.
    card.reserved3[move.byte] = 1;
  }
  // An inactive card marks even the entry with value 0, whatever its bytes hold.
  card.active = 0;
  EXPECT_EQ(checkOpportunityCardEntry(1, 0), 1);
  closePopupMenu(nullptr);
}

TEST_F(EditOperationsPageTest, AnArtilleryScriptTurnsTheCardIntoAnArtilleryCard) {
  makeCards(1);
  // The reference stays valid through the opening: side 1 already has a card, so no operation is
  // added and the vector does not move.
  AiOperationRecord& card = side(1).operations.back();
  card.scriptType = 5;
  card.artilleryMovementRule = 10;
  card.artilleryDieRule = 1;
  card.heavyArtilleryRule = 10;
  card.artilleryTargetRule = 10;
  openFor(kCardsTarget, 1);
  handleEditOperationsCommand(70, 0);  // to the card's rules
  EXPECT_EQ(state().subPage, 5);
  // Refers to the live copy, so the expectations after the second command see its new values.
  const AiOperationRecord& copy = state().editCopy;
  // Entering the rules with script 5 sets the type to 10 and turns the rules holding 10 into 0,
  // while the die rule's 1 is kept. With script 0 the type returns to 0 and the die rule becomes
  // 10.
  EXPECT_EQ(copy.operationType, 10);
  EXPECT_EQ(copy.artilleryMovementRule, 0);
  EXPECT_EQ(copy.artilleryDieRule, 1);
  EXPECT_EQ(copy.heavyArtilleryRule, 0);
  EXPECT_EQ(copy.artilleryTargetRule, 0);
  // Changed in the copy and not in the card, because the next command would write the old copy
  // over a change made to the card.
  state().editCopy.scriptType = 0;
  handleEditOperationsCommand(70, 0);
  EXPECT_EQ(copy.operationType, 0);
  EXPECT_EQ(copy.artilleryDieRule, 10);
  handleEditOperationsCommand(36, 0);  // every command first writes the copy back
  EXPECT_EQ(card.artilleryDieRule, 10);
}

// The fields of the sub-page in view show the operation chosen, not the one
// before: from a formation's default operation to a new one, and from that
// one to the next.
TEST_F(EditOperationsPageTest, ChoosingAnotherOperationRedrawsTheFieldsInView) {
  openFor(0, 1);
  ASSERT_EQ(state().subPage, kEditSubPageDefault);
  for (int made = 1; made <= 2; ++made) {
    SCOPED_TRACE(made);
    // Made anew in each pass, so a text drawn for the first new operation cannot satisfy the check
    // for the second.
    const RecordedTexts drawn;
    ASSERT_EQ(handleEditOperationsCommand(38, 0), kAnswerHandled);
    // The poll brings drawnState up to date; without it the field's state could still be the one
    // from before the command.
    pollControlStates();
    const std::string name = side(1).operations.at(static_cast<size_t>(state().current)).operationName;
    ASSERT_TRUE(name.starts_with("New Operation"));
    EXPECT_EQ(state().subPage, 1);
    const ControlRecord* field = fieldBoundTo(state().nameField.data());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->drawnState, kControlStateNormal);
    // The list on the right writes the name too; the field's is the one inside the field.
    EXPECT_TRUE(drawn.drewWithin(name, field->x, field->y, field->w, field->h))
        << ::testing::PrintToString(drawn.names());
  }
}

// A formation's default operation shows the roster without the first
// sub-page's fields; its other operations show those fields. Choosing one,
// then the other, then the first again leaves each form as it was shown the
// first time: the fields of the last one are taken away, not drawn over.
TEST_F(EditOperationsPageTest, EachOperationChosenInTurnShowsOnlyItsOwnForm) {
  // The page, the first sub-page's fields at its top and the roster below
  // them: its pixels as they end up on the screen's work picture.
  const auto formArea = [this] {
    pollControlStates();
    std::vector<uint16_t> pixels;
    // Held over the whole loop, so all 800 by 590 pixels are read under one lock.
    const DisplayLock lock(&view_.graphics());
    for (int32_t y = 0; y < 590; ++y) {
      for (int32_t x = 0; x < 800; ++x) pixels.push_back(surfacePixel(view_.graphics(), kScreenWorkPicture, x, y));
    }
    return pixels;
  };
  openFor(0, 1);
  const int16_t defaultOperation = state().current;
  ASSERT_EQ(state().subPage, kEditSubPageDefault);
  const std::vector<uint16_t> defaultForm = formArea();
  ASSERT_EQ(handleEditOperationsCommand(38, 0), kAnswerHandled);
  const int16_t other = state().current;
  ASSERT_NE(other, defaultOperation);
  // As a press on a row of the list does: the form written back, then the row chosen.
  const auto choose = [](int16_t operation) {
    commitEditedOperation();
    stepOperation(operation);
  };
  // Found once and used through all the rounds, as the page stays open and its control table stays
  // in place.
  const ControlRecord* name = fieldBoundTo(state().nameField.data());
  const ControlRecord* line = fieldBoundTo(state().line1Field.data());
  ASSERT_NE(name, nullptr);
  ASSERT_NE(line, nullptr);
  choose(defaultOperation);
  EXPECT_TRUE(formArea() == defaultForm);
  // Written straight into the record while the default operation is the one being edited. The
  // commit in the next choose() stores the default's copy, so it does not overwrite these texts.
  side(1).operations.at(static_cast<size_t>(other)).operationName = "Corps Fire Plan";
  side(1).operations.at(static_cast<size_t>(other)).operationLine1 = "Take the objective";
  const RecordedTexts drawn;
  choose(other);
  const std::vector<uint16_t> otherForm = formArea();
  // The two forms must differ, or the comparisons in the rounds below would prove nothing.
  ASSERT_NE(otherForm, defaultForm);
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    choose(defaultOperation);
    EXPECT_EQ(state().subPage, kEditSubPageDefault);
    EXPECT_EQ(name->drawnState, kControlStateHidden);
    EXPECT_TRUE(formArea() == defaultForm);
    choose(other);
    EXPECT_EQ(state().subPage, 1);
    EXPECT_EQ(name->drawnState, kControlStateNormal);
    EXPECT_TRUE(formArea() == otherForm);
  }
  EXPECT_TRUE(drawn.drewWithin("Corps Fire Plan", name->x, name->y, name->w, name->h));
  EXPECT_TRUE(drawn.drewWithin("Take the objective", line->x, line->y, line->w, line->h));
}

TEST_F(EditOperationsPageTest, TheLastCardCannotBeDeletedNorADefaultOperationCopied) {
  // Side 1 has no cards here, so the opening makes one, and that single card is the one whose
  // delete button must be disabled.
  openFor(kCardsTarget, 1);
  pollControlStates();
  EXPECT_EQ(drawnState(41), kControlStateDisabled);
  closeScreen();
  // Drops the index of the card, so that the opening for base 0 has to choose an operation itself;
  // the next assertion requires that to be the formation's default.
  state().current = -1;
  openFor(0, 1);
  ASSERT_NE(state().editCopy.operationFlags & kOperationIsFormationDefault, 0);
  EXPECT_EQ(state().subPage, kEditSubPageDefault);
  pollControlStates();
  EXPECT_EQ(drawnState(39), kControlStateDisabled);
  EXPECT_EQ(drawnState(41), kControlStateDisabled);
}

}  // namespace
}  // namespace vostrel::test
