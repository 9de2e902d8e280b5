/*
 * Drives the reinforcements screen by its commands and by pointer positions, and checks the
 * orders, info lines, pages and button states that follow. Screen state, units and OMA records are
 * global, so tests build on a fresh fixture game, and several rebuild it for each case. A press
 * takes two steps: hoverAt() finds what lies under the pointer and stores it in the state, then
 * performReinforcementAction() carries it out. The resulting order is read back from the unit with
 * omaEntryChoice().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/arrivals/unit_arrival_fields.h"
#include "screens/reinforcements/panels/reinforcement_group_panel.h"
#include "screens/reinforcements/panels/reinforcement_info_lines.h"
#include "screens/reinforcements/pointer/reinforcement_pointer.h"
#include "screens/reinforcements/reinforcement_drawing.h"
#include "screens/reinforcements/reinforcement_fixture.h"
#include "screens/reinforcements/reinforcement_screen.h"
#include "screens/reinforcements/reinforcement_units.h"
#include "support/stand_ins/recording_game_services.h"
#include "ui/control_table/control_record.h"

namespace vostrel::test {
namespace reinforcement_orders_test {

// OMA records 0 and 1 are the boxes numbered 11 and 12; record 3 is box 2 on
// the right (its markers left of it at 599, 187 + 37 per entry), record 4
// box 3 below it.
constexpr int kOmaTwelve = 1;
constexpr int kOmaTwo = 3;
// In the pointer positions below, box 2 has its top left corner at 641, 173 and box 3 at 641, 316.
// The offsets added to a corner choose the part of the box that is hit.
constexpr int kOmaThree = 4;

// Resets the game on both sides of a test, so that neither units nor the chosen view pass on to
// the next one through the globals.
class ReinforcementOrdersTest : public ::testing::Test {
protected:
  void SetUp() override { makeReinforcementGame(); }
  void TearDown() override { makeReinforcementGame(); }

  // Finds what the pointer would hit at (x, y) with the state as it now stands. The result is also
  // kept in state.hover, where performReinforcementAction() looks for it, so a press has to be
  // preceded by a call of this.
  ReinforcementHover hoverAt(int32_t x, int32_t y) {
    ReinforcementScreenState& state = reinforcementScreenState();
    // Worked out anew on each call, because the tests change links and the selected OMA directly
    // in the records and the state.
    state.linkDistance = omaLinkDistances(state.side, state.selectedOma);
    const ReinforcementPlacement placement =
        placeReinforcementUnits(state.side, state.view, state.page, state.selectedOma);
    state.hover = findReinforcementHover(state, placement, x, y);
    return state.hover;
  }

  // A unit waiting at box 2, selected in the standard view, with entries 1-3
  // at (3, 3), (4, 4) and (5, 5).
  int16_t selectWaitingUnitAtBoxTwo() {
    OmaRecord& oma = useOma(kSideAxis, kOmaTwo, "Ost");
    oma.positionColumn = {3, 4, 5};
    oma.positionRow = {3, 4, 5};
    oma.positionArrival = {1, 1, 1};
    // Each call adds one more unit and selects it; units of earlier calls stay at the box, as the
    // game is not reset here.
    const int16_t unit = addWaitingUnits(kSideAxis, kOmaTwo, 1);
    ReinforcementScreenState& state = reinforcementScreenState();
    state.view = kReinforcementViewStandard;
    state.selectedOma = kOmaTwo;
    state.selectedUnit = unit;
    return unit;
  }
};

TEST_F(ReinforcementOrdersTest, UnitsBeyondTwelveAreReportedDelayed) {
  struct Case {
    int waiting;
    std::vector<std::string> lines;
  };
  // A box has 12 slots: of 15 waiting units 15 - 12 = 3 are delayed, and of 13 just one, which
  // switches the text to the singular. Twelve fit, and then even the heading is left out.
  const Case cases[] = {
      {15, {"[ OMA Nord ]", "3 Units Delayed.", "They will attempt to", "arrive next turn."}},
      {13, {"[ OMA Nord ]", "1 Unit Delayed.", "It will attempt to", "arrive next turn."}},
      {12, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.waiting);
    makeReinforcementGame();
    useOma(kSideAxis, kOmaTwelve, "Nord");
    addWaitingUnits(kSideAxis, kOmaTwelve, c.waiting);
    EXPECT_EQ(reinforcementInfoLines(kSideAxis, kOmaTwelve, kReinforcementViewStandard), c.lines);
    const ReinforcementPlacement placement =
        placeReinforcementUnits(kSideAxis, kReinforcementViewStandard, 0, kOmaTwelve);
    const auto& slots = placement.slots[kOmaTwelve];
    // Empty slots hold -1, so this counts the units actually placed, while counts below keeps the
    // full number waiting.
    EXPECT_EQ(std::count_if(slots.begin(), slots.end(), [](int16_t unit) { return unit >= 0; }), 12);
    EXPECT_EQ(placement.counts[kOmaTwelve], c.waiting);
  }
}

TEST_F(ReinforcementOrdersTest, AlertLinesCountDownToTheCollapseAndTheNextUnit) {
  struct Case {
    int earned;
    int collapseAt;
    int perUnit;
    std::vector<std::string> lines;
  };
  // A case sets either the collapse total or the points per unit and leaves the other 0, which
  // decides the last line. Towards a collapse at 25, 20 points leave 5 and 30 are past it. At 10
  // points per unit, 27 leaves 10 - 7 = 3, and an exact 20 starts a full 10 again.
  const Case cases[] = {
      {30, 25, 0, {"[ OMA Nord ]", "Units Activated -", "Units Left 2", "Points Earned 30", "Collapse Occurred"}},
      {20, 25, 0, {"[ OMA Nord ]", "Units Activated -", "Units Left 2", "Points Earned 20", "Points To Collapse 5"}},
      // The points still missing for the next unit, also right after one.
      {27, 0, 10, {"[ OMA Nord ]", "Units Activated -", "Units Left 2", "Points Earned 27", "* Next Unit in 3 Points *"}},
      {29, 0, 10, {"[ OMA Nord ]", "Units Activated -", "Units Left 2", "Points Earned 29", "* Next Unit in 1 Point *"}},
      {20, 0, 10, {"[ OMA Nord ]", "Units Activated -", "Units Left 2", "Points Earned 20", "* Next Unit in 10 Points *"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.earned);
    makeReinforcementGame();
    OmaRecord& oma = useOma(kSideAxis, kOmaTwelve, "Nord");
    // omaWord holds the points earned so far.
    oma.omaWord = static_cast<int16_t>(c.earned);
    oma.pointsForAllUnits = static_cast<uint8_t>(c.collapseAt);
    oma.pointsPerUnit = static_cast<uint8_t>(c.perUnit);
    addAlertUnits(kSideAxis, kOmaTwelve, 2);
    EXPECT_EQ(reinforcementInfoLines(kSideAxis, kOmaTwelve, kReinforcementViewAlert), c.lines);
  }
  // Without points there is nothing to count down to.
  makeReinforcementGame();
  useOma(kSideAxis, kOmaTwelve, "Nord");
  EXPECT_TRUE(reinforcementInfoLines(kSideAxis, kOmaTwelve, kReinforcementViewAlert).empty());
}

TEST_F(ReinforcementOrdersTest, ShiftForwardOpensASecondPageForTheThirteenthUnit) {
  for (const int onAlert : {12, 13}) {
    SCOPED_TRACE(onAlert);
    makeReinforcementGame();
    useOma(kSideAxis, kOmaThree, "Sued");
    const int16_t first = addAlertUnits(kSideAxis, kOmaThree, onAlert);
    ReinforcementScreenState& state = reinforcementScreenState();
    handleReinforcementCommand(kReinforcementAlertButton, 0);
    state.selectedOma = kOmaThree;
    // The OMA was selected directly in the state, not by a press, so the screen is refreshed
    // before its buttons are queried.
    refreshReinforcementScreen();
    EXPECT_EQ(queryReinforcementControlState(kReinforcementShiftBack), kControlStateDisabled);
    EXPECT_EQ(queryReinforcementControlState(kReinforcementShiftForward),
              onAlert == 13 ? kControlStateNormal : kControlStateDisabled);
    // Twelve units fill one page exactly; there is no second page to test.
    if (onAlert != 13) continue;
    handleReinforcementCommand(kReinforcementShiftForward, 0);
    EXPECT_EQ(state.page, 1);
    const ReinforcementPlacement placement =
        placeReinforcementUnits(kSideAxis, kReinforcementViewAlert, state.page, kOmaThree);
    // A page holds 12 units in the order they were added, so the thirteenth, index first + 12,
    // opens page 1 and stands there alone.
    EXPECT_EQ(placement.slots[kOmaThree][0], first + 12);
    EXPECT_EQ(placement.slots[kOmaThree][1], -1);
    EXPECT_EQ(queryReinforcementControlState(kReinforcementShiftBack), kControlStateNormal);
    // Another OMA shows its own first page.
    useOma(kSideAxis, kOmaTwelve, "Nord");
    // The hover is written by hand in place of a pointer position, as only the effect of the
    // selection on the page matters here.
    state.hover = {.oma = kOmaTwelve, .action = kReinforcementActionSelectOma};
    EXPECT_TRUE(performReinforcementAction(state));
    EXPECT_EQ(state.page, 0);
  }
  // The standard view reports the excess instead of paging.
  handleReinforcementCommand(kReinforcementStandardButton, 0);
  // Hidden, not merely disabled as with 12 units on alert, although the 13 alert units of the last
  // round are still there.
  EXPECT_EQ(queryReinforcementControlState(kReinforcementShiftForward), kControlStateHidden);
}

TEST_F(ReinforcementOrdersTest, TheArrivingViewListsTheSoonestFirst) {
  useOma(kSideAxis, kOmaThree, "Sued");
  // Added first but due last, so listing by index would fail. The two units with countdown 1 keep
  // the order in which they were added, and the Allied one must not raise the count above 3.
  const int16_t late = addArrivingUnit(kSideAxis, kOmaThree, 5);
  const int16_t soon = addArrivingUnit(kSideAxis, kOmaThree, 1);
  const int16_t soonToo = addArrivingUnit(kSideAxis, kOmaThree, 1);
  addArrivingUnit(kSideAllied, kOmaThree, 1);
  const ReinforcementPlacement placement =
      placeReinforcementUnits(kSideAxis, kReinforcementViewArriving, 0, -1);
  EXPECT_EQ(placement.slots[kOmaThree][0], soon);
  EXPECT_EQ(placement.slots[kOmaThree][1], soonToo);
  EXPECT_EQ(placement.slots[kOmaThree][2], late);
  EXPECT_EQ(placement.counts[kOmaThree], 3);
}

TEST_F(ReinforcementOrdersTest, OutsideTheStandardViewOnlyUnitsCanBePressed) {
  const int16_t unit = selectWaitingUnitAtBoxTwo();
  useOma(kSideAxis, kOmaThree, "Sued");
  // Two units on alert and two arriving give the box a second counter in either view, which the
  // last check of the loop presses.
  const int16_t alerted = addAlertUnits(kSideAxis, kOmaTwo, 2);
  addArrivingUnit(kSideAxis, kOmaTwo, 2);
  addArrivingUnit(kSideAxis, kOmaTwo, 3);
  for (const int16_t view : {kReinforcementViewAlert, kReinforcementViewArriving}) {
    SCOPED_TRACE(view);
    ReinforcementScreenState& state = reinforcementScreenState();
    state.view = view;
    // The alert view selects the first unit on alert, so that the second counter in the box is a
    // unit not yet selected.
    state.selectedUnit = view == kReinforcementViewAlert ? alerted : unit;
    struct Target {
      int32_t x;
      int32_t y;
    };
    // Another box, the selected box's top strip, an entry marker, the map.
    for (const Target target : {Target{641 + 60, 316 + 60}, Target{641 + 60, 173 + 10}, Target{599 + 20, 187 + 17},
                                Target{400, 400}}) {
      const ReinforcementHover hover = hoverAt(target.x, target.y);
      EXPECT_EQ(hover.mark, kReinforcementMarkBlocked);
      EXPECT_EQ(hover.action, kReinforcementActionNone);
    }
    // The second unit in the box's first row can still be selected.
    EXPECT_EQ(hoverAt(641 + 39 + 5, 173 + 39 + 5).action, kReinforcementActionSelectUnit);
  }
}

TEST_F(ReinforcementOrdersTest, AnEntryHeldByTheEnemyIsRefused) {
  const int16_t unit = selectWaitingUnitAtBoxTwo();
  // Entry 2 lies at (4, 4); handing just this hex to the Allies closes that entry and leaves the
  // other two alone.
  setHexControl(4, 4, kSideAllied);
  // Entry 2's marker: 599, 187 + 37.
  const ReinforcementHover hover = hoverAt(599 + 20, 224 + 17);
  EXPECT_EQ(hover.mark, kReinforcementMarkBlocked);
  EXPECT_EQ(hover.action, kReinforcementActionNone);
  EXPECT_FALSE(performReinforcementAction(reinforcementScreenState()));
  EXPECT_EQ(omaEntryChoice(gameDatabase().units[static_cast<size_t>(unit)]), 0);

  // With the hex back in Axis hands the same position has to be looked up again, since the stored
  // hover still says blocked. Entry 2 then gives order 14, as entry 3 gives 15 in the next test.
  setHexControl(4, 4, kSideAxis);
  EXPECT_EQ(hoverAt(599 + 20, 224 + 17).action, kReinforcementActionEnter);
  EXPECT_TRUE(performReinforcementAction(reinforcementScreenState()));
  EXPECT_EQ(omaEntryChoice(gameDatabase().units[static_cast<size_t>(unit)]), 14);
}

TEST_F(ReinforcementOrdersTest, PressesGiveAndClearOrders) {
  const int16_t unit = selectWaitingUnitAtBoxTwo();
  // Links box 2 to box 3; the entry is made in the record of the OMA that is left, at the index of
  // the one that is reached.
  gameDatabase().omas[kSideAxis][kOmaTwo].reserved3[kOmaThree] = 1;
  useOma(kSideAxis, kOmaThree, "Sued");
  struct Case {
    const char* name;
    int32_t x;
    int32_t y;
    int16_t action;
    int order;
  };
  const Case cases[] = {
      // Entry 3's marker: 599, 187 + 74.
      {"entry 3", 599 + 20, 261 + 17, kReinforcementActionEnter, 15},
      // Below the top strip of the linked box numbered 3.
      {"linked box", 641 + 60, 316 + 60, kReinforcementActionMoveOn, 3},
      {"own box", 641 + 100, 173 + 20, kReinforcementActionClearOrder, 0},
  };
  // The cases share one unit and build on each other: the move to box 3 replaces the order for
  // entry 3, and the own box can clear an order only because one is still set. The move is stored
  // as 3, the box's number, not as its record index 4. The checks after the loop need the order to
  // be back at 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReinforcementHover hover = hoverAt(c.x, c.y);
    EXPECT_EQ(hover.action, c.action);
    EXPECT_TRUE(performReinforcementAction(reinforcementScreenState()));
    EXPECT_EQ(omaEntryChoice(gameDatabase().units[static_cast<size_t>(unit)]), c.order);
  }
  // The top strip of the linked box selects that OMA instead.
  EXPECT_EQ(hoverAt(641 + 60, 316 + 10).action, kReinforcementActionSelectOma);
  // Without an order the own box offers nothing.
  EXPECT_EQ(hoverAt(641 + 100, 173 + 20).mark, kReinforcementMarkNotPossible);
}

TEST_F(ReinforcementOrdersTest, OmasThatUnitsOnlyLeaveByShowNoEntries) {
  for (const uint8_t type : {uint8_t{2}, uint8_t{3}}) {
    SCOPED_TRACE(static_cast<int>(type));
    // Run before the type is set. It leaves omaType alone, and in the second round it merely adds
    // another waiting unit.
    selectWaitingUnitAtBoxTwo();
    gameDatabase().omas[kSideAxis][kOmaTwo].omaType = type;
    for (int16_t entry = 0; entry < 3; ++entry) {
      // All three entries have positions in the map and hexes held by the Axis, so the -1 comes
      // from the OMA's type alone.
      EXPECT_EQ(reinforcementMarkerState(reinforcementScreenState(), kOmaTwo, entry), -1);
    }
    EXPECT_EQ(hoverAt(599 + 20, 187 + 17).mark, kReinforcementMarkNotPossible);
  }
  // Only the type changes, and the first entry's marker is back with state 0.
  gameDatabase().omas[kSideAxis][kOmaTwo].omaType = 1;
  EXPECT_EQ(reinforcementMarkerState(reinforcementScreenState(), kOmaTwo, 0), 0);
}

TEST_F(ReinforcementOrdersTest, ResumeReturnsWhereTheScreenWasOpenedFrom) {
  RecordingScreen screen;
  // Each opening is followed by its own Resume, so the screen has to remember the number it was
  // last opened with. Of the three, 137 alone leads to screen 33.
  for (const int16_t opened : {int16_t{136}, int16_t{137}, int16_t{138}}) {
    openReinforcementsScreenNumber(opened);
    EXPECT_EQ(handleReinforcementCommand(kReinforcementResume, 0), 9);
  }
  EXPECT_EQ(screen.requestedScreens, (std::vector<int32_t>{102, 33, 102}));
}

TEST_F(ReinforcementOrdersTest, TheViewSurvivesReopening) {
  handleReinforcementCommand(kReinforcementArrivingButton, 0);
  reinforcementScreenState().selectedOma = kOmaTwo;
  // Reopening drops the selected OMA, set just above to show this, but keeps the view and with it
  // the selected button.
  openReinforcementsScreen(0);
  EXPECT_EQ(reinforcementScreenState().view, kReinforcementViewArriving);
  EXPECT_EQ(reinforcementScreenState().selectedOma, -1);
  EXPECT_EQ(queryReinforcementControlState(kReinforcementArrivingButton), kControlStateSelected);
  EXPECT_EQ(queryReinforcementControlState(kReinforcementStandardButton), kControlStateNormal);
}

TEST_F(ReinforcementOrdersTest, GroupMembersAreLabelledByWhereTheyStand) {
  struct Case {
    const char* name;
    uint8_t withdrawn;
    uint8_t onMap;
    uint8_t omaIndex;
    uint8_t countdown;
    const char* label;
  };
  // The first case sets withdrawn and onMap together to show that withdrawn wins. omaIndex is one
  // higher than the record, so 2 means record 1 and 4 means record 3; the label then shows the
  // box's number, not the index.
  const Case cases[] = {
      {"withdrawn", 1, 1, 0, 0, "*"},
      {"on the map", 0, 1, 0, 0, "M"},
      // OMA record 1 is the box numbered 12, record 3 the one numbered 2.
      {"at an OMA", 0, 0, 2, 0, "12"},
      {"at another OMA", 0, 0, 4, 0, "2"},
      {"arriving", 0, 0, 0, 3, "-"},
      // Neither on the map, withdrawn, at an OMA nor arriving: no label.
      {"elsewhere", 0, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Never added to the database: the label is worked out from the fields of the record passed
    // in.
    UnitRecord unit;
    unit.withdrawn = c.withdrawn;
    unit.onMap = c.onMap;
    unit.omaIndex = c.omaIndex;
    unit.arrivalTurn = c.countdown;
    EXPECT_EQ(reinforcementMemberLabel(unit).text, c.label);
  }
}

}  // namespace reinforcement_orders_test
}  // namespace vostrel::test
