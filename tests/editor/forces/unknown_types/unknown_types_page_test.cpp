/*
 * Tests the editor page for unknown unit types, from opening it through stepping, editing, copying
 * and deleting to what is drawn afterwards. The types live in gameDatabase().unknownTypes; the
 * page state holds an edit copy of the current one, and a poll stores changes made to that copy
 * and renews the totals. Units refer to a type by its id, and those of the current type feed the
 * grid and the statistics. The page opens with the country held in the units page's state, so that
 * is set beforehand.
 */
#include "editor/forces/unknown_types/unknown_types_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_database.h"
#include "editor/editor_page_fixture.h"
#include "editor/forces/units/units_page_state.h"
#include "editor/forces/unknown_types/unknown_types_state.h"
#include "support/graphics/recorded_texts.h"
#include "ui/control_table/control_record.h"
#include "ui/input/input_event.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace {

// Ids of the controls the tests press or query. Two more are used as sums: kUnknownTestNext + 1
// steps back, and 79 onwards are the slots of the type list.
constexpr int16_t kUnknownTestNext = 36;
constexpr int16_t kUnknownTestNew = 38;
constexpr int16_t kUnknownTestCopy = 39;
constexpr int16_t kUnknownTestPaste = 40;
constexpr int16_t kUnknownTestDelete = 41;
constexpr int16_t kUnknownTestNextCountry = 64;
constexpr int16_t kUnknownTestGroups = 67;
constexpr int16_t kUnknownTestStrengths = 68;
constexpr int16_t kUnknownTestFactors = 69;
constexpr int16_t kUnknownTestNextPage = 78;

class UnknownTypesPageTest : public EditorPageTest {
protected:
  void SetUp() override {
    EditorPageTest::SetUp();
    resetUnknownTypesState();
    resetUnitsPageState();
    auto& countries = gameDatabase().countries;
    // A side other than 0 puts a country in use, so after this only countries 0 and 1 are left to
    // step between.
    for (CountryRecord& country : countries) country.side = 0;
    countries[0].side = 1;
    countries[1].side = 2;
    unitsPageState().country = 0;
    gameDatabase().units.clear();
    gameDatabase().unknownTypes.clear();
  }
  void TearDown() override {
    resetUnknownTypesState();
    resetUnitsPageState();
    EditorPageTest::TearDown();
  }

  // Types named "T<id>" with ids 1, 2, .. of the country.
  static void addTypes(int count, uint8_t country) {
    std::vector<UnknownTypeRecord>& types = gameDatabase().unknownTypes;
    for (int made = 0; made < count; ++made) {
      UnknownTypeRecord type;
      // Ids follow the length of the whole list, not of the country: addTypes(2, 0) and then
      // addTypes(1, 1) gives country 1 the type "T3".
      type.typeId = static_cast<uint32_t>(types.size() + 1);
      type.typeCountry = country;
      type.name = "T" + std::to_string(type.typeId);
      types.push_back(type);
    }
  }

  static UnitRecord& addCarrier(uint16_t typeId, uint8_t unitType) {
    UnitRecord unit;
    unit.unknownTypeId = typeId;
    unit.unitType = unitType;
    unit.country = 0;
    // A mark that opening the page is expected to clear on the current country's carriers, so a 7
    // left over shows a unit that was not touched.
    unit.reserved1[0] = 7;
    unit.stepDefence = {4, 3, 0, 0};
    unit.stepAttack = {6, 2, 0, 0};
    gameDatabase().units.push_back(unit);
    return gameDatabase().units.back();
  }

  static void openPage() {
    openUnknownTypesPage(kUnknownTypesScreen);
    // In a helper a failed ASSERT ends only the helper; the calling test still goes on.
    ASSERT_NE(findScreenControl(kUnknownTestNew), nullptr) << "the page did not open";
  }

  static std::string statusText(int text) { return unknownTypesState().statusTexts[static_cast<size_t>(text)].data(); }

  // The field or status text showing the value or text.
  static const ControlRecord* fieldShowing(const void* shown) {
    // The table has no length and ends at a record of kind kControlTableEnd. Matching is by
    // address, so callers pass the very buffer or value the control is bound to, not an equal one.
    for (const ControlRecord* control = screenState().table; control->kind != kControlTableEnd; ++control) {
      if (control->value == shown || control->caption == shown) return control;
    }
    return nullptr;
  }

  static void expectDrawnIn(const RecordedTexts& drawn, const void* shown, const std::string& text) {
    const ControlRecord* field = fieldShowing(shown);
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(drawn.drewWithin(text, field->x, field->y, field->w, field->h))
        << text << " in " << ::testing::PrintToString(drawn.names());
  }
};

TEST_F(UnknownTypesPageTest, ChanceTotalsReportWhatIsLeftOrOver) {
  addTypes(1, 0);
  UnknownTypeRecord& type = gameDatabase().unknownTypes[0];
  // Chances are kept in steps of 5%: 5 steps are 25% and leave 75%, 12 + 10 steps are 110% and so
  // 10% over, and 20 steps are exactly 100%, shown as "-".
  type.rowChance[0] = 5;
  type.dfAttackChance = {12, 10, 0, 0, 0, 0, 0};
  type.stepLossChance = {20, 0, 0, 0};
  openPage();
  EXPECT_EQ(statusText(kUnknownTypesRowsText), "75% chance to be left as they are");
  EXPECT_EQ(statusText(kUnknownTypesDfAttackText), "10% over");
  EXPECT_EQ(statusText(kUnknownTypesStepLossText), "-");
  EXPECT_EQ(statusText(kUnknownTypesTankAttackText), "100% left");
  EXPECT_EQ(statusText(kUnknownTypesIdText), "Id number is 1");

  // A pop-up choice is stored, and its total shown, at the next poll.
  unknownTypesState().edit.rowChance[1] = 15;
  queryUnknownTypesControlState(kUnknownTestNew);
  EXPECT_EQ(gameDatabase().unknownTypes[0].rowChance[1], 15);
  // 5 + 15 steps now make the full 100%.
  EXPECT_EQ(statusText(kUnknownTypesRowsText), "-");
}

// The sub-page in view shows the type stepped to, not the one before, and
// the sub-pages out of view stay hidden.
TEST_F(UnknownTypesPageTest, SteppingToTheNextTypeRedrawsTheFieldsOfTheSubPageInViewOnly) {
  addTypes(2, 0);
  UnknownTypeRecord& second = gameDatabase().unknownTypes[1];
  // Only the second type gets these values, so "37" or "10% over" among the drawn texts can only
  // come from the type stepped to.
  second.attackStrengths[0][0] = 37;
  second.dfAttackChance = {12, 10, 0, 0, 0, 0, 0};
  UnknownTypesState& state = unknownTypesState();
  const struct {
    int16_t subPageButton;
    const void* shown;
    const char* text;
    std::vector<std::string> outOfView;
  } cases[] = {
      {kUnknownTestGroups, state.name.data(), "T2", {"37", "10% over"}},
      {kUnknownTestStrengths, &state.edit.attackStrengths[0][0], "37", {"10% over"}},
      {kUnknownTestFactors, state.statusTexts[kUnknownTypesDfAttackText].data(), "10% over", {"37"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.subPageButton);
    // Each case starts again at the first type. The addresses in the cases were taken before the
    // loop, so they rely on the state being reset in place.
    resetUnknownTypesState();
    openPage();
    ASSERT_EQ(state.current, 0);
    ASSERT_EQ(handleUnknownTypesCommand(test.subPageButton, 0), 2);
    // The press shows the sub-page itself, before the next poll.
    ASSERT_NE(fieldShowing(test.shown), nullptr);
    EXPECT_EQ(fieldShowing(test.shown)->drawnState, kControlStateNormal);
    pollControlStates();

    // Created after the poll, so the drawing of the first type is not recorded.
    const RecordedTexts drawn;
    ASSERT_EQ(handleUnknownTypesCommand(kUnknownTestNext, 0), 2);
    pollControlStates();
    ASSERT_EQ(state.current, 1);
    expectDrawnIn(drawn, test.shown, test.text);
    for (const std::string& hidden : test.outOfView) EXPECT_FALSE(drawn.drew(hidden)) << hidden;
  }
}

// Back on a type whose grid was drawn last, the "Strengths" page shows that
// type's unit count, not the one stepped from.
TEST_F(UnknownTypesPageTest, SteppingBackOnStrengthsRedrawsTheStatistics) {
  addTypes(2, 0);
  // One carrier for the first type and two for the second, so the count drawn tells which type it
  // belongs to.
  addCarrier(1, kUnitTypeCombat);
  addCarrier(2, kUnitTypeCombat);
  addCarrier(2, kUnitTypeCombat);
  openPage();
  ASSERT_EQ(handleUnknownTypesCommand(kUnknownTestStrengths, 0), 2);
  ASSERT_EQ(handleUnknownTypesCommand(kUnknownTestNext, 0), 2);
  ASSERT_EQ(unknownTypesState().current, 1);

  const RecordedTexts drawn;
  ASSERT_EQ(handleUnknownTypesCommand(kUnknownTestNext + 1, 0), 2);
  ASSERT_EQ(unknownTypesState().current, 0);
  // Checked without a poll in between: the command itself has to redraw the statistics.
  EXPECT_TRUE(drawn.drew("[ 1 Unit ]")) << ::testing::PrintToString(drawn.names());
}

// A chance chosen on the "Factors" page shows its group's new total.
TEST_F(UnknownTypesPageTest, AChosenChanceRedrawsItsTotal) {
  addTypes(1, 0);
  openPage();
  ASSERT_EQ(handleUnknownTypesCommand(kUnknownTestFactors, 0), 2);
  pollControlStates();

  const RecordedTexts drawn;
  unknownTypesState().edit.stepLossChance[1] = 4;  // as the pop-up list stores a choice
  pollControlStates();
  EXPECT_EQ(gameDatabase().unknownTypes[0].stepLossChance[1], 4);
  // 4 steps of 5% are 20%, which leaves 80%.
  expectDrawnIn(drawn, unknownTypesState().statusTexts[kUnknownTypesStepLossText].data(), "80% left");
}

TEST_F(UnknownTypesPageTest, TheGridShows180OfTheCarryingCombatUnitsAndTheStatisticsCountAll) {
  addTypes(1, 0);
  // 200 carriers are more than the 180 cells, so the grid is cut off while the statistics still
  // count every one.
  for (int made = 0; made < 200; ++made) addCarrier(1, kUnitTypeCombat);
  UnitRecord& support = addCarrier(1, kUnitTypeSupport);
  UnitRecord& otherCountry = addCarrier(1, kUnitTypeSupport);
  otherCountry.country = 1;
  openPage();

  const UnknownTypesState& state = unknownTypesState();
  EXPECT_EQ(state.statistics.units, 200);
  EXPECT_EQ(state.grid[179], 179);
  EXPECT_EQ(state.statistics.maxAttack[0], 6);
  // Each carrier defends with 3 in step 1, so 200 of them add up to 600; in step 2 their defence
  // is 0 and none is counted.
  EXPECT_EQ(state.statistics.sumDefence[1], 600);
  EXPECT_EQ(state.statistics.defendingInStep[2], 0);
  EXPECT_EQ(state.selectedGridUnit, 0);
  // The support unit is left out of the count, yet its mark is cleared like that of the combat
  // units; the other country's unit keeps its 7.
  EXPECT_EQ(support.reserved1[0], 0);
  EXPECT_EQ(otherCountry.reserved1[0], 7);

  // A press shows the pressed cell's unit; below the ninth row nothing.
  InputEvent press;
  // Cells are 34 pixels apart from 72, 128 on, 20 to a row: column 3 of row 1 is cell 20 + 3 = 23.
  press.x = 72 + 34 * 3 + 5;
  press.y = 128 + 34 + 5;
  pressUnknownTypesGrid(press);
  EXPECT_EQ(state.selectedGridUnit, 23);
  // Nine rows end at 128 + 9 * 34 = 434, so this is the first pixel below the grid and the
  // selection stays.
  press.y = 434;
  pressUnknownTypesGrid(press);
  EXPECT_EQ(state.selectedGridUnit, 23);
}

TEST_F(UnknownTypesPageTest, NewLandsAfterTheCurrentTypeWithTheNextId) {
  addTypes(10, 0);
  // The highest id now sits in the middle of the list, so the new id has to come from the largest
  // one, 40 + 1, and not from the last record or the count.
  gameDatabase().unknownTypes[7].typeId = 40;
  openPage();
  // Slot 5 makes type 5 current; the new type then takes index 6 and pushes "T7" on to 7.
  handleUnknownTypesCommand(79 + 5, 0);
  EXPECT_EQ(handleUnknownTypesCommand(kUnknownTestNew, 0), 2);
  const UnknownTypesState& state = unknownTypesState();
  EXPECT_EQ(state.current, 6);
  EXPECT_EQ(gameDatabase().unknownTypes[6].typeId, 41u);
  EXPECT_EQ(gameDatabase().unknownTypes[6].typeCountry, 0);
  EXPECT_EQ(gameDatabase().unknownTypes[7].name, "T7");
}

TEST_F(UnknownTypesPageTest, APasteFromAnotherCountrysTypeMovesItThereKeepingIdAndName) {
  addTypes(2, 0);
  addTypes(1, 1);
  gameDatabase().unknownTypes[2].rowChance[3] = 9;
  // Country 1 owns only the third type, so the page opens on index 2, the one to be copied.
  unitsPageState().country = 1;
  openPage();
  EXPECT_EQ(unknownTypesState().current, 2);
  handleUnknownTypesCommand(kUnknownTestCopy, 0);
  // With two countries in use, the one after country 1 is country 0 again.
  handleUnknownTypesCommand(kUnknownTestNextCountry, 0);
  EXPECT_EQ(unknownTypesState().country, 0);
  handleUnknownTypesCommand(kUnknownTestNext, 0);
  ASSERT_EQ(unknownTypesState().current, 1);

  // The paste brings the copied type's country along, so the target leaves the country in view;
  // the answer is 3 here, not the 2 that stepping gives.
  EXPECT_EQ(handleUnknownTypesCommand(kUnknownTestPaste, 0), 3);

  const UnknownTypeRecord& pasted = gameDatabase().unknownTypes[1];
  EXPECT_EQ(pasted.typeId, 2u);
  EXPECT_EQ(pasted.name, "T2");
  EXPECT_EQ(pasted.typeCountry, 1);
  EXPECT_EQ(pasted.rowChance[3], 9);
  // The page stays with its country's remaining type.
  EXPECT_EQ(unknownTypesState().current, 0);
}

TEST_F(UnknownTypesPageTest, DeletingACountrysOnlyTypeLeavesTheDefaultType) {
  addTypes(1, 0);
  addTypes(1, 1);
  openPage();
  EXPECT_EQ(handleUnknownTypesCommand(kUnknownTestDelete, 0), 2);
  const UnknownTypesState& state = unknownTypesState();
  EXPECT_EQ(state.current, -1);
  EXPECT_EQ(statusText(kUnknownTypesRowsText), "Must Create New Item");
  // The type left over is the one of country 1, which the page does not show while it stands on
  // country 0.
  EXPECT_EQ(gameDatabase().unknownTypes.size(), 1u);
  EXPECT_EQ(queryUnknownTypesControlState(kUnknownTestDelete), 1);
}

TEST_F(UnknownTypesPageTest, SeventeenTypesFillAPageAndTheNextShowsTheLast) {
  addTypes(17, 0);
  openPage();
  const UnknownTypesState& state = unknownTypesState();
  // A page has 16 slots, so slot 15 holds the last type of the first page and the seventeenth,
  // index 16, moves to the next.
  EXPECT_EQ(recordInListSlot(state.list, 15), 15);
  EXPECT_EQ(queryUnknownTypesControlState(kUnknownTestNextPage), 0);
  EXPECT_EQ(handleUnknownTypesCommand(kUnknownTestNextPage, 0), 2);
  EXPECT_EQ(recordInListSlot(state.list, 0), 16);
  EXPECT_EQ(recordInListSlot(state.list, 1), -1);
  // Slots count from the page's offset: slot 0 with offset 16 selects type 16, and the list stays
  // on that page.
  handleUnknownTypesCommand(79, 0);
  EXPECT_EQ(state.current, 16);
  EXPECT_EQ(state.list.offset, 16);
}

TEST_F(UnknownTypesPageTest, OneCountryInUseDisablesNextCountry) {
  // Takes back the second country SetUp put in use; it has to happen before the page opens and
  // looks for a next one.
  gameDatabase().countries[1].side = 0;
  addTypes(1, 0);
  openPage();
  EXPECT_EQ(queryUnknownTypesControlState(kUnknownTestNextCountry), 1);
  EXPECT_EQ(handleUnknownTypesCommand(75, 0), 9);
  EXPECT_EQ(screen_.requestedScreens.back(), 12);
}

}  // namespace
}  // namespace vostrel::test
