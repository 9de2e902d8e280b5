/*
 * Checks how chooseUnitCommands fills the six command slots for one unit. Tests shape the unit
 * record and the program-wide state around it (turn, side to move, undo snapshot, selected stack,
 * the placement panel's option), then compare the returned slots with the expected offers; no
 * button is drawn or pressed. The fixture clears the undo snapshot and the selected stack before
 * and after each test. The call is not a pure query: for a headquarters it can also move the
 * record's range mode on.
 */
#include "game/panels/command_bar/command_bar_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

#include "rules/map/hex_state/country_sides.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "rules/units/unit_rules_fixture.h"
#include "support/stand_ins/recording_game_services.h"

namespace vostrel {

static std::ostream& operator<<(std::ostream& out, const CommandButtonChoice& choice) {
  return out << "{state " << choice.state << ", code " << choice.code << ", alt " << choice.altFace << ", undo "
             << choice.undo << "}";
}

}  // namespace vostrel

namespace vostrel::test {
namespace {

constexpr int16_t kNormal = 0;
constexpr int16_t kDisabled = 1;
constexpr int16_t kHidden = 2;
constexpr int16_t kSelected = 3;

// What a button should offer; `alt` is the face 28 pixels lower.
struct Offer {
  // The defaults describe a hidden button, so an empty {} in a table, or a vector of six default
  // offers, means that nothing is offered.
  int16_t state = kHidden;
  int16_t code = 0;
  bool alt = false;
  bool undo = false;
};

// A hidden button is matched on its state alone, so whatever code or face the rules leave in a
// hidden slot cannot fail a test. In the other states all four fields must agree.
bool offers(const CommandButtonChoice& choice, const Offer& wanted) {
  if (wanted.state == kHidden) return choice.state == kHidden;
  return choice.state == wanted.state && choice.code == wanted.code && choice.altFace == wanted.alt &&
         choice.undo == wanted.undo;
}

// The small scenario on turn 3, the Axis to move, with nothing selected, no
// undo held and the placement panel's transport option recorded.
class CommandBarRulesTest : public UnitRulesTest {
protected:
  static constexpr int kHq = kit::kSmallUnitCorpsHq;  // at (2, 3), heads formation 0

  void SetUp() override {
    UnitRulesTest::SetUp();
    forgetOrders();
    gameState().turn = 3;
    gameState().sideToMove = kSideAxis;
    for (int index : {kHq, kCombat}) unit(index).onMap = 1;
    rebuildHexStacks(false, false, false);
  }
  void TearDown() override {
    forgetOrders();
    UnitRulesTest::TearDown();
  }
  static void forgetOrders() {
    undoSnapshot() = UndoSnapshot{};
    resetSelectedStack();
  }

  // The combat unit at (4, 4) on the road, able to act, with nothing to offer
  // but what a test gives it: it cannot detach, needs no replacement, has no
  // transport and may never entrench.
  static UnitRecord& quietCombatUnit() {
    UnitRecord& record = unit(kCombat);
    record.canAct = 1;
    record.entrenchRule = 1;
    return record;
  }

  static void expectBar(const CommandBarChoices& bar, const std::vector<Offer>& wanted) {
    // Only the slots listed in wanted are compared, so a list of four leaves slots 4 and 5
    // unchecked. Messages name the screen control: slot 3 is reported as button 251.
    for (size_t button = 0; button < wanted.size(); ++button) {
      EXPECT_TRUE(offers(bar[button], wanted[button])) << "button " << 248 + button << " is " << bar[button];
    }
  }

  RecordingGamePanels panels;
};

TEST_F(CommandBarRulesTest, ASupplyUnitOrAnIndexNamingNoUnitGetsNoCommand) {
  for (int16_t index : {int16_t{kit::kSmallUnitSupply}, int16_t{-1}, int16_t{500}}) {
    unit(kit::kSmallUnitSupply).transport = 7;
    expectBar(chooseUnitCommands(index), std::vector<Offer>(6));
  }
}

TEST_F(CommandBarRulesTest, TheFirstStateThatAppliesDecidesAlone) {
  struct Case {
    const char* what;
    std::function<void(UnitRecord&)> shape;
    std::vector<Offer> wanted;
  };
  const Offer hidden;
  const std::vector<Case> cases = {
      {"marked to exit", [](UnitRecord& u) { u.holdPosition = 1; },
       {hidden, hidden, hidden, hidden, hidden, {kNormal, 21}}},
      {"a strong point's garrison", [](UnitRecord& u) { u.arrivalStatus = 1; },
       {hidden, hidden, hidden, hidden, {kNormal, 9}, hidden}},
      {"a garrison that drew supply", [](UnitRecord& u) { u.arrivalStatus = 1, u.drewSupply = 1; },
       {hidden, hidden, hidden, hidden, {kDisabled, 9, true}, hidden}},
      {"a laid pontoon", [](UnitRecord& u) { u.pontoonLaid = 1; },
       {hidden, hidden, hidden, hidden, {kNormal, 14}, hidden}},
      {"a pontoon that moved", [](UnitRecord& u) { u.pontoonLaid = 1, u.movedThisTurn = 1; },
       {hidden, hidden, hidden, hidden, {kDisabled, 14}, hidden}},
      {"at sea over a held hex", [](UnitRecord& u) { u.atSea = 1; },
       {hidden, hidden, hidden, hidden, {kNormal, 8}, hidden}},
      {"at sea off the map", [](UnitRecord& u) { u.atSea = 1, u.column = 0, u.row = 0; },
       {hidden, hidden, hidden, hidden, {kDisabled, 8}, hidden}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    // Copied before the shape is applied and put back at the end of the pass. quietCombatUnit sets
    // only canAct and entrenchRule, so a mark such as atSea would otherwise carry over into the
    // next case.
    const UnitRecord kept = quietCombatUnit();
    // Every rule further down would offer something.
    unit(kCombat).entrenchRule = 0;
    unit(kCombat).transport = 7;
    test.shape(unit(kCombat));
    expectBar(chooseUnitCommands(kCombat), test.wanted);
    unit(kCombat) = kept;
  }
}

TEST_F(CommandBarRulesTest, AUnitAtSeaOnALaneThatForbidsLandingGetsNoLandingCommand) {
  UnitRecord& record = quietCombatUnit();
  record.atSea = 1;
  record.arrivalStatus = 5;  // embarked on lane 1
  // Lane 1 takes its landing rule from terrain record 21. The unit stays the same for both checks,
  // and this one value decides: 6 hides slot 4, 5 offers the landing as code 8.
  gameDatabase().terrainTypes[21].landingChoice = 6;
  EXPECT_EQ(chooseUnitCommands(kCombat)[4].state, kHidden);
  gameDatabase().terrainTypes[21].landingChoice = 5;
  EXPECT_TRUE(offers(chooseUnitCommands(kCombat)[4], {kNormal, 8}));
}

TEST_F(CommandBarRulesTest, AHeadquartersRangeModeMovesOnPastModesThatCannotBeShown) {
  struct Case {
    uint8_t attached;  // byte 221: 2 inside its own range
    uint8_t moved;
    uint8_t mobilePower;
    uint8_t mode;
    uint8_t modeAfter;
    std::vector<Offer> wanted;
  };
  // Codes 11, 12 and 13 stand for modes 0, 1 and 2, and the mode in use shows as selected. Mode 0
  // needs attached 2; mode 1 is closed to a unit that moved and has no mobile power. In the third
  // row mode 0 fails, then mode 1, so the mode ends at 2. The fifth row starts at the closed mode
  // 1 and goes forward to 2, though mode 0 is open. Mode 7 is out of range and ends at 0.
  const std::vector<Case> cases = {
      {2, 0, 0, 0, 0, {{kSelected, 11}, {kNormal, 12}, {kNormal, 13}, {kNormal, 15}}},
      {0, 0, 0, 0, 1, {{kDisabled, 11, true}, {kSelected, 12}, {kNormal, 13}, {kNormal, 15}}},
      {0, 1, 0, 0, 2, {{kDisabled, 11, true}, {kDisabled, 12, true}, {kSelected, 13}, {kNormal, 15}}},
      {0, 1, 3, 0, 1, {{kDisabled, 11, true}, {kSelected, 12}, {kNormal, 13}, {kNormal, 15}}},
      {2, 1, 0, 1, 2, {{kNormal, 11}, {kDisabled, 12, true}, {kSelected, 13}, {kNormal, 15}}},
      {2, 0, 0, 7, 0, {{kSelected, 11}, {kNormal, 12}, {kNormal, 13}, {kNormal, 15}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "attached " << int{test.attached} << " moved " << int{test.moved}
                                    << " power " << int{test.mobilePower} << " mode " << int{test.mode});
    UnitRecord& hq = unit(kHq);
    hq.attachedToHq = test.attached;
    hq.movedThisTurn = test.moved;
    hq.hqMobilePower = test.mobilePower;
    hq.rangeDisplayMode = test.mode;
    expectBar(chooseUnitCommands(kHq), test.wanted);
    EXPECT_EQ(hq.rangeDisplayMode, test.modeAfter);
    // The mode is kept: building the bar again leaves it where it went.
    expectBar(chooseUnitCommands(kHq), test.wanted);
    EXPECT_EQ(hq.rangeDisplayMode, test.modeAfter);
  }
}

TEST_F(CommandBarRulesTest, AHeadquartersOnAnOmaOffersToExitElseTheFormationsLeave) {
  UnitRecord& hq = unit(kHq);
  EXPECT_TRUE(offers(chooseUnitCommands(kHq)[5], {kNormal, 22}));
  // The flag turns the leave command from code 22 to 23 and stays set below. So the 16 on the exit
  // hex shows that the exit comes before the leave, and the last check falls back to 23.
  hq.doneFlag = 1;
  EXPECT_TRUE(offers(chooseUnitCommands(kHq)[5], {kNormal, 23}));
  hq.column = 1;  // the Axis exit in force on turn 3
  hq.row = 1;
  EXPECT_TRUE(offers(chooseUnitCommands(kHq)[5], {kNormal, 16}));
  gameState().turn = 12;  // no longer in force
  EXPECT_TRUE(offers(chooseUnitCommands(kHq)[5], {kNormal, 23}));
}

TEST_F(CommandBarRulesTest, OnlyAnHqAsksAboutTheFormationsLeave) {
  quietCombatUnit();
  EXPECT_EQ(chooseUnitCommands(kCombat)[5].state, kHidden);
  unit(kCombat).column = 1;
  unit(kCombat).row = 1;
  EXPECT_TRUE(offers(chooseUnitCommands(kCombat)[5], {kNormal, 16}));
}

TEST_F(CommandBarRulesTest, TheTransportOfferedFollowsWhatTheUnitMayBoardNow) {
  // Unit at (4, 4): a road, no railroad, no lane.
  struct Case {
    uint8_t classes;     // 1 trucks, 2 trains, 4 trucks and trains, 7 all
    int16_t chosen;      // the placement panel's option, -1 none
    uint8_t trucksLeft;  // the country's trucks this turn
    Offer wanted;
  };
  // Code 0 is the truck command and code 1 the train command. The hex has no railroad, so trains
  // alone give a disabled button, and classes 4 and 7 give trucks under each option tried. With no
  // trucks left the truck button stays visible but disabled, on its lower face.
  const std::vector<Case> cases = {
      {0, 1, 5, {}},
      {2, 1, 5, {kDisabled, 1, true}},
      {4, 1, 5, {kNormal, 0}},
      {4, 2, 5, {kNormal, 0}},
      {7, 3, 5, {kNormal, 0}},
      {4, -1, 0, {kDisabled, 0, true}},
      {4, 2, 0, {kDisabled, 0, true}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "classes " << int{test.classes} << " chosen " << test.chosen);
    quietCombatUnit().transport = test.classes;
    panels.useOption = test.chosen;
    // The table is indexed by turn, and 3 is the turn set in SetUp; the two must change together.
    countryRecord(unit(kCombat).country)->turnTable[3][kTurnEntryTrucks] = test.trucksLeft;
    EXPECT_TRUE(offers(chooseUnitCommands(kCombat)[4], test.wanted)) << chooseUnitCommands(kCombat)[4];
  }
}

TEST_F(CommandBarRulesTest, ABoardingJustOrderedIsTakenBackFromItsButton) {
  UnitRecord& record = quietCombatUnit();
  record.transport = 1;
  record.movedThisTurn = 1;
  // The mark says that the held snapshot concerns this unit. With it set, the snapshot's kind
  // decides: a boarding snapshot gives the undo, a dig-in snapshot leaves the moved unit's button
  // disabled.
  record.undoMark = 1;
  undoSnapshot().kind = kUndoLoadTransport;
  EXPECT_TRUE(offers(chooseUnitCommands(kCombat)[4], {kNormal, 0, true, true}));
  undoSnapshot().kind = kUndoDigIn;
  EXPECT_TRUE(offers(chooseUnitCommands(kCombat)[4], {kDisabled, 0, true}));
}

TEST_F(CommandBarRulesTest, EntrenchingFollowsTheUnitsLevelAndItsLastOrder) {
  struct Case {
    const char* what;
    uint8_t type;
    uint8_t level;
    uint8_t canAct;
    uint8_t canHedgehog;
    int16_t undoKind;  // the held snapshot; the unit carries the undo mark
    Offer refit;       // button 250
    Offer entrench;    // button 251
  };
  // In these rows an undo is offered when the snapshot's kind fits the level reached: kind 6 with
  // level 1, kind 7 with level 2. The last hedgehog row holds kind 6 at level 2, so its button is
  // disabled instead. Level 1 with canHedgehog moves on to code 7, and the unknown level 5 hides
  // the button.
  const std::vector<Case> cases = {
      {"may dig in", 5, 0, 1, 0, 0, {kDisabled, 24, true}, {kNormal, 6}},
      {"has acted", 5, 0, 0, 0, 0, {kDisabled, 24, true}, {kDisabled, 6, true}},
      {"dug in just now", 5, 1, 0, 0, 6, {kDisabled, 24, true}, {kNormal, 6, true, true}},
      {"dug in earlier", 5, 1, 0, 0, 0, {kDisabled, 24, true}, {kDisabled, 6, true}},
      {"dug in, may form a hedgehog", 5, 1, 1, 1, 0, {kDisabled, 24, true}, {kNormal, 7, true}},
      {"hedgehog just now", 5, 2, 0, 1, 7, {kDisabled, 24, true}, {kNormal, 7, true, true}},
      {"hedgehog earlier", 5, 2, 0, 1, 6, {kDisabled, 24, true}, {kDisabled, 7, true}},
      {"support may dig in", 2, 0, 1, 0, 0, {}, {kNormal, 6}},
      {"artillery, unknown level", 3, 5, 1, 0, 0, {kDisabled, 24, true}, {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    UnitRecord& record = quietCombatUnit();
    record.entrenchRule = 0;
    record.unitType = test.type;
    record.entrenchClass = test.level;
    record.canAct = test.canAct;
    record.canHedgehog = test.canHedgehog;
    record.undoMark = test.undoKind != 0 ? 1 : 0;
    undoSnapshot().kind = test.undoKind;
    const CommandBarChoices bar = chooseUnitCommands(kCombat);
    EXPECT_TRUE(offers(bar[2], test.refit)) << bar[2];
    EXPECT_TRUE(offers(bar[3], test.entrench)) << bar[3];
  }
}

TEST_F(CommandBarRulesTest, AUnitThatNeverEntrenchesKeepsOnlyTheRefitWithItsOwnFace) {
  quietCombatUnit();
  const CommandBarChoices bar = chooseUnitCommands(kCombat);
  // The refit is disabled here too, but on its upper face; the rows above, where entrenchRule is
  // 0, expect the lower one.
  EXPECT_TRUE(offers(bar[2], {kDisabled, 24}));
  EXPECT_EQ(bar[3].state, kHidden);
}

TEST_F(CommandBarRulesTest, ADetachmentIsOfferedWhereTheSelectedUnitMayLeaveOne) {
  UnitRecord& record = quietCombatUnit();
  record.canDetach = 1;
  EXPECT_EQ(chooseUnitCommands(kCombat)[0].state, kHidden) << "nothing selected";
  // canDetach alone leaves the slot hidden: the unit must also be the one selected.
  selectStackAt(4, 4, kCombat);
  EXPECT_TRUE(offers(chooseUnitCommands(kCombat)[0], {kNormal, 5}));
  record.canAct = 0;
  EXPECT_TRUE(offers(chooseUnitCommands(kCombat)[0], {kDisabled, 5, true}));
  // canAct stays 0, so this shows that an undo of the detachment outranks the disabled state. The
  // lower face is kept, now with the undo set.
  record.undoMark = 1;
  undoSnapshot().kind = kUndoDelayDetachment;
  EXPECT_TRUE(offers(chooseUnitCommands(kCombat)[0], {kNormal, 5, true, true}));
}

}  // namespace
}  // namespace vostrel::test
