/*
 * Drives the operational data page by command numbers and simulated presses, then checks the edit
 * copy, the OMA records in the database, the button states and the screens asked for. Opening the
 * page loads one slot of one side into the edit copy; a side switch or a reopening after a pick
 * writes that copy back, while a box press changes copy and record together. The tests of list
 * names, popup texts and box positions need no open page. Page state is global, so the fixture
 * resets it on both sides of each test.
 */
#include "editor/places/oma_data/oma_data_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_database.h"
#include "editor/editor_page_fixture.h"
#include "editor/location_picker/map_location_picker.h"
#include "editor/places/oma_data/oma_data_state.h"
#include "editor/places/oma_data/oma_field_lists.h"
#include "editor/places/oma_data/oma_slot_boxes.h"
#include "editor/places/oma_data/oma_slot_list.h"
#include "rules/arrivals/unit_arrival_fields.h"
#include "ui/popup_menu/popup_menu.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace {

constexpr int16_t kOmaTestAlliedSide = 67;
constexpr int16_t kOmaTestAxisSide = 70;
constexpr int16_t kOmaTestScreenButtonId = 73;
// The slot buttons are numbered in a row from here, so slot 3 is command 82 and slot 11, the last,
// is command 90.
constexpr int16_t kOmaTestFirstSlot = 79;

class OmaDataPageTest : public EditorPageTest {
protected:
  void SetUp() override {
    EditorPageTest::SetUp();
    resetOmaDataPage();
  }
  void TearDown() override {
    resetOmaDataPage();
    EditorPageTest::TearDown();
  }

  // A control with id 64 in the table is the sign that the page opened. A failed assertion leaves
  // only this helper, so the calling test still runs on.
  static void openPage() {
    openOperationalDataPage(kOperationalDataScreen);
    ASSERT_NE(findScreenControl(64), nullptr) << "the page did not open";
  }
  static OmaDataPageState& page() { return omaDataPageState(); }
  // The side comes first: 1 is the Axis and 2 the Allies. Slots run from 0 to 11, and neither
  // index is checked.
  static OmaRecord& oma(int side, int slot) {
    return gameDatabase().omas[static_cast<size_t>(side)][static_cast<size_t>(slot)];
  }
  static void command(int16_t id) { handleOperationalDataCommand(id, 0); }

  // A press in the middle of the slot's box, where the page's area stands.
  static void pressSlotBox(int16_t slot) {
    // These are the boxes' left and top edges when the area's corner is at (600, 55). Subtracting
    // that corner makes them offsets, so the press hits wherever the area stands: slot 0 gives
    // area x plus 37 plus 18. Boxes are 36 pixels wide, hence 18 for the middle. The slot must be
    // 0 to 11.
    constexpr int kBoxX[] = {637, 674, 711, 748, 748, 748, 711, 674, 637, 600, 600, 600};
    constexpr int kBoxY[] = {55, 55, 55, 87, 124, 161, 193, 193, 193, 161, 124, 87};
    const ControlRecord* area = findScreenControl(kOmaSlotBoxArea);
    ASSERT_NE(area, nullptr);
    InputEvent event;
    event.type = kEventPress;
    event.x = area->x - 600 + kBoxX[slot] + 18;
    event.y = area->y - 55 + kBoxY[slot] + 18;
    clickOmaSlot(kOmaSlotBoxArea, event);
  }

  // Finds the first control bound to exactly this byte. It compares addresses, not contents, so
  // two fields holding equal numbers are not mixed up; null means that no control edits the byte.
  static const ControlRecord* fieldBoundTo(const uint8_t* value) {
    const ControlRecord* found = nullptr;
    forEachControl(screenState().table, [&](ControlRecord& control) {
      if (control.value == value && found == nullptr) found = &control;
    });
    return found;
  }
};

// Slot 0 stands at eleven o'clock, so the clock number runs 11, 12, 1 and on to 10 for slot 11. A
// record with a name shows that name instead.
TEST_F(OmaDataPageTest, SlotsWithoutANameListByTheirClockNumber) {
  OmaRecord named;
  named.name = "Kalt Pass";
  EXPECT_EQ(omaSlotListName(OmaRecord{}, 0), "OMA 11");
  EXPECT_EQ(omaSlotListName(OmaRecord{}, 1), "OMA 12");
  EXPECT_EQ(omaSlotListName(OmaRecord{}, 2), "OMA 1");
  EXPECT_EQ(omaSlotListName(OmaRecord{}, 11), "OMA 10");
  EXPECT_EQ(omaSlotListName(named, 11), "Kalt Pass");
}

TEST_F(OmaDataPageTest, ListFieldsNameTheirValues) {
  const OmaFieldLists& lists = omaFieldLists();
  struct Case {
    const PopupMenuItem* items;
    int16_t value;
    const char* text;
  };
  // In moveUnitsTo, 0 means no target and a slot is stored as its index plus 11: value 11 is slot
  // 0 and value 22 is slot 11. The padding spaces are part of the item texts and are compared too.
  const std::vector<Case> cases{
      {lists.moveUnitsTo, 0, "-            "},
      {lists.moveUnitsTo, 11, "OMA 11"},
      {lists.moveUnitsTo, 13, "OMA  1"},
      {lists.moveUnitsTo, 22, "OMA 10"},
      {lists.exitFormation, 0, "Not defined"},
      {lists.exitFormation, 1, "Div  1"},
      {lists.exitFormation, 100, "Div100"},
      {lists.exitFormation, 239, "Div239"},
      {lists.picture, 0, "No Pict"},
      {lists.picture, 1, "Pict  1"},
      {lists.picture, 24, "Pict 24"},
      {lists.termination, 1, "Enemy within 1 Hex"},
      {lists.termination, 8, "Enemy within 8 Hexes"},
      {lists.lossDelay, 1, "Delay by 1 turn     "},
      {lists.lossDelay, 5, "Delay by 5 turns"},
      {lists.omaType, 3, "Exit Only"},
      {lists.route, 2, "By Rail"},
      {lists.omaStatus, 1, "Active"},
  };
  for (const Case& test : cases) EXPECT_STREQ(getPopupItemText(test.items, test.value), test.text) << test.text;
  // "Move units to" 13 is the OMA with clock number 1: slot index 2.
  EXPECT_EQ(omaRecordIndex(1), 13 - 11);
  // 22 is the last slot's value, so 23 has no item and yields the asterisks.
  EXPECT_STREQ(getPopupItemText(lists.moveUnitsTo, 23), "*****");
}

// Both edges of a box count as inside: slot 0 covers x 37 to 72, x 73 is a gap that belongs to no
// box, and slot 1 begins at 74. The middle of the ring also answers -1.
TEST_F(OmaDataPageTest, TheBoxesStandOnAClockFace) {
  struct Case {
    int32_t x;
    int32_t y;
    int16_t slot;
  };
  // Relative to the area's corner at (600, 55).
  for (const Case test : {Case{37, 0, 0}, Case{72, 35, 0}, Case{73, 10, -1}, Case{74, 0, 1}, Case{148, 32, 3},
                          Case{111, 138, 6}, Case{0, 32, 11}, Case{0, 69, 10}, Case{90, 90, -1}}) {
    EXPECT_EQ(omaSlotBoxAt(test.x, test.y), test.slot) << test.x << ", " << test.y;
  }
}

// The pressed box is an entry in the current slot's flags, not a change of slot. With slot 3
// current, pressing box 7 sets entry 7 of slot 3 in both the record and the edit copy, a second
// press clears it, and slot 7's own record stays untouched.
TEST_F(OmaDataPageTest, ABoxTogglesItsFlagInTheCurrentSlot) {
  openPage();
  command(static_cast<int16_t>(kOmaTestFirstSlot + 3));
  ASSERT_EQ(page().slot, 3);
  pressSlotBox(7);
  EXPECT_EQ(oma(2, 3).reserved3[7], 1);
  EXPECT_EQ(page().editCopy.reserved3[7], 1);
  pressSlotBox(3);
  EXPECT_EQ(oma(2, 3).reserved3[3], 1);
  pressSlotBox(7);
  EXPECT_EQ(oma(2, 3).reserved3[7], 0);
  EXPECT_EQ(oma(2, 7).reserved3[7], 0);
}

TEST_F(OmaDataPageTest, ASideSwitchCommitsToTheSideShownBefore) {
  const OmaRecord axisBefore = oma(1, 0);
  openPage();
  ASSERT_EQ(page().side, 2);
  EXPECT_EQ(queryOperationalDataControlState(kOmaTestAlliedSide), kControlStateSelected);
  // The name is edited in a character buffer beside the edit copy, so a commit has to gather both.
  // It must also happen before the side changes, or turn 9 and the name would land in the Axis
  // slot, which is compared with its earlier content below.
  page().editCopy.startTurn = 9;
  page().name = {'K', 'e', 's', 's', 'e', 'l'};
  command(kOmaTestAxisSide);
  EXPECT_EQ(oma(2, 0).startTurn, 9);
  EXPECT_EQ(oma(2, 0).name, "Kessel");
  EXPECT_EQ(oma(1, 0), axisBefore);
  EXPECT_EQ(page().side, 1);
  EXPECT_EQ(page().editCopy, axisBefore);
  EXPECT_EQ(queryOperationalDataControlState(kOmaTestAxisSide), kControlStateSelected);
  EXPECT_EQ(queryOperationalDataControlState(kOmaTestAlliedSide), kControlStateNormal);
}

TEST_F(OmaDataPageTest, TheLocationFieldsStopAtTheMapsEdge) {
  HexMap& map = gameDatabase().hexMap;
  map.resize(40, std::vector<HexCell>(30));
  // Resizing the outer vector gives only the added columns 30 rows; columns that were already
  // there need this loop. The highest indexes are then 39 and 29, which the fields must take as
  // maximum.
  for (auto& column : map) column.resize(30);
  openPage();
  for (size_t position = 0; position < 3; ++position) {
    const ControlRecord* column = fieldBoundTo(&page().editCopy.positionColumn[position]);
    const ControlRecord* row = fieldBoundTo(&page().editCopy.positionRow[position]);
    ASSERT_NE(column, nullptr);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(column->maximum, 39);
    EXPECT_EQ(row->maximum, 29);
  }
}

TEST_F(OmaDataPageTest, APickedHexReachesTheSlotWhenThePageOpensAgain) {
  openPage();
  command(static_cast<int16_t>(kOmaTestFirstSlot + 5));
  // Command 65 asks for the second of the three positions, index 1. The request holds pointers to
  // the bytes to fill, so writing through them plays the picker's part. The value reaches slot 5
  // once the page opens again, so the page state must survive in between.
  command(65);
  EXPECT_EQ(screen_.requestedScreens.back(), kMapLocationPickerScreen);
  EXPECT_EQ(isModalMode(), 0);
  const MapLocationRequest& request = mapLocationRequest();
  ASSERT_NE(request.xByte, nullptr);
  EXPECT_EQ(request.returnScreen, kOperationalDataScreen);
  *request.xByte = 17;
  *request.yByte = 9;
  openPage();
  EXPECT_EQ(oma(2, 5).positionColumn[1], 17);
  EXPECT_EQ(oma(2, 5).positionRow[1], 9);
  EXPECT_EQ(isModalMode(), 1);
  EXPECT_FALSE(page().pickerReturn);
}

// Going to the test screen clears the unit's stored entry choice, here 14, and makes the side
// shown on the page the side to move. If screen 137 does not exist, the button is disabled.
TEST_F(OmaDataPageTest, TheTestScreenShowsTheSideWithoutEntryOrders) {
  ASSERT_FALSE(gameDatabase().units.empty());
  omaEntryChoice(gameDatabase().units.front()) = 14;
  openPage();
  command(kOmaTestAxisSide);
  command(kOmaTestScreenButtonId);
  EXPECT_EQ(omaEntryChoice(gameDatabase().units.front()), 0);
  EXPECT_EQ(gameState().sideToMove, 1);
  EXPECT_EQ(screen_.requestedScreens.back(), 137);
  screen_.missingScreens = {137};
  EXPECT_EQ(queryOperationalDataControlState(kOmaTestScreenButtonId), kControlStateDisabled);
}

TEST_F(OmaDataPageTest, ButtonStates) {
  openPage();
  struct Case {
    int16_t id;
    int16_t state;
  };
  // Slot 0 is current after opening, so its button 79 answers 1 while the other slot buttons
  // tried, 80 and 90, answer 0. The ids -100 and 96 show that a query can also give 0 or -1.
  const std::vector<Case> cases{{64, -1}, {68, 1}, {69, 1}, {71, 1}, {72, 1}, {74, 1},   {75, -1}, {76, 1},
                                {77, 1},  {78, 1}, {79, 1}, {80, 0}, {90, 0}, {-100, 0}, {96, -1}};
  for (const Case& test : cases) EXPECT_EQ(queryOperationalDataControlState(test.id), test.state) << test.id;
  EXPECT_EQ(handleOperationalDataCommand(75, 0), kAnswerScreenClosed);
  EXPECT_EQ(screen_.requestedScreens.back(), 6);
  EXPECT_EQ(isModalMode(), 0);
}

TEST_F(EditorPageWithoutPicturesTest, TheOperationalDataPageNeedsItsButtons) {
  // This test runs on another fixture, which does not reset the page, so it clears the state
  // itself. Without button pictures the open call must leave no page controls behind.
  resetOmaDataPage();
  openOperationalDataPage(kOperationalDataScreen);
  EXPECT_EQ(findScreenControl(64), nullptr);
}

}  // namespace
}  // namespace vostrel::test
