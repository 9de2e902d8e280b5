/*
 * Drives the supply points page through its commands, control queries and map presses, and checks
 * what reaches the game database. A test fills the global record list, then opens the page, which
 * loads one record into an edit copy in the page's global state. Tests change that copy and then
 * send a command or press a hex to have it stored, so the list and the copy can differ between
 * steps. The state outlives a page opening, which is why the fixture resets it before and after
 * each test.
 */
#include "editor/places/supply_points/supply_points_page.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "editor/editor_page_fixture.h"
#include "editor/location_picker/map_location_picker.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "editor/places/supply_points/supply_points_state.h"
#include "gfx/system/ready_graphics.h"
#include "support/graphics/picture_pixels.h"
#include "support/graphics/recorded_texts.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel::test {
namespace {

// The marker hex (pictureColumn, pictureRow) starts equal to the record's own hex. A test that
// needs the two apart changes the returned record.
SupplySourceRecord supplyRecord(uint8_t kind, const std::string& name, uint8_t column, uint8_t row) {
  SupplySourceRecord record;
  record.kind = kind;
  record.name = name;
  record.column = column;
  record.row = row;
  record.pictureColumn = column;
  record.pictureRow = row;
  return record;
}

class SupplyPointsPageTest : public EditorPageTest {
protected:
  // Country 2 is put on side 2 so that tests can recognise a side derived from a country.
  void SetUp() override {
    EditorPageTest::SetUp();
    resetSupplyPointsState();
    gameDatabase().countries[2].side = 2;
  }
  void TearDown() override {
    EditorPageTest::TearDown();
    resetSupplyPointsState();
  }

  // A failed ASSERT returns from this helper but not from the calling test, which carries on.
  // Records have to be in the list before the call, since opening chooses the current one.
  void openPage() {
    openSupplyPointsPage(kSupplyPointsScreen);
    ASSERT_NE(findScreenControl(64), nullptr) << "the page did not open";
  }

  static std::vector<SupplySourceRecord>& supplies() { return gameDatabase().supplySources; }
  static SupplyPointsState& state() { return supplyPointsState(); }

  // Finds a control by the address it edits, so the argument must be the live member of the page
  // state; a copy has another address and gives null. The walk relies on the closing
  // kControlTableEnd entry.
  static ControlRecord* fieldBoundTo(const void* value) {
    for (ControlRecord* control = screenState().table; control->kind != kControlTableEnd; ++control) {
      if (control->value == value || control->caption == value) return control;
    }
    return nullptr;
  }

  // Sends the text key by key, so the field's limits apply to each digit or letter. The entry is
  // not ended here; callers do that with endTextEntry.
  static void typeInto(ControlRecord& field, const std::string& keys) {
    beginTextEntry(field);
    for (const char key : keys) handleTextEntryKey(key);
    commitTextEntry();
  }

  // Sets index, edit copy and name text together so that they describe the same record. The index
  // must be valid: the cast would turn -1 into a huge subscript.
  static void selectSupplyPointForTest(int16_t index) {
    state().current = index;
    state().editCopy = supplies()[static_cast<size_t>(index)];
    std::snprintf(state().nameField.data(), state().nameField.size(), "%s", state().editCopy.name.c_str());
  }

  // The picker answers with a hex and opens the page again.
  void pickHex(uint8_t column, uint8_t row) {
    // Command 64 has to come first, because the answer is written through the pointers held in the
    // request.
    MapLocationRequest& request = mapLocationRequest();
    ASSERT_NE(request.xByte, nullptr);
    *request.xByte = column;
    *request.yByte = row;
    closeScreen();
    openPage();
  }
};

TEST_F(SupplyPointsPageTest, OpensOnTheFirstRecordOfTheShownKind) {
  supplies() = {supplyRecord(1, "Dump", 3, 3), supplyRecord(0, "First", 4, 4), supplyRecord(2, "Zone", 5, 5),
                supplyRecord(0, "Second", 6, 6)};
  openPage();
  // Indexes count over the whole list, not within a kind. The page shows kind 0, so the dump at 0
  // is passed over; next skips the zone at 2 and gives 3, and previous is -1 as no source comes
  // earlier.
  EXPECT_EQ(state().current, 1);
  EXPECT_EQ(state().editCopy.name, "First");
  EXPECT_STREQ(state().kindText.data(), "Supply Source");
  EXPECT_EQ(state().next, 3);
  EXPECT_EQ(state().previous, -1);
}

TEST_F(SupplyPointsPageTest, DumpsWithoutAnyDumpLeaveNoneCurrentAndCommandsStoreNothing) {
  supplies() = {supplyRecord(0, "Source", 4, 4), supplyRecord(2, "Zone", 5, 5)};
  openPage();
  handleSupplyPointsCommand(77, 0);
  EXPECT_EQ(handleSupplyPointsCommand(71, 0), 2);
  EXPECT_EQ(state().current, -1);
  EXPECT_EQ(state().editCopy, SupplySourceRecord{});
  const std::vector<SupplySourceRecord> before = supplies();
  // These values give the commands something to store by mistake. With no current record they
  // still answer 2, but the list must stay equal to the copy taken before.
  state().editCopy.name = "Typed";
  state().editCopy.column = 9;
  EXPECT_EQ(handleSupplyPointsCommand(37, 0), 2);
  EXPECT_EQ(handleSupplyPointsCommand(40, 0), 2);
  EXPECT_EQ(handleSupplyPointsCommand(41, 0), 2);
  EXPECT_EQ(supplies(), before);
  EXPECT_EQ(querySupplyPointsControlState(36), 1);
  EXPECT_EQ(querySupplyPointsControlState(71), 1);
}

TEST_F(SupplyPointsPageTest, TheOwnerChoiceOfASupplySourceGivesItsCountryAndSide) {
  struct Case {
    uint8_t owner;
    uint8_t country;
    uint8_t side;
  };
  // Owners 0 to 2 give that side and country 100. Owner 5 gives country 2, three less, whose side
  // is 2 by SetUp. Owner 40 leaves the stored country 6 and side 1 as they were.
  const std::vector<Case> cases{{5, 2, 2}, {1, 100, 1}, {2, 100, 2}, {0, 100, 0}, {40, 6, 1}};
  for (const Case& test : cases) {
    supplies() = {supplyRecord(0, "Source", 4, 4)};
    supplies()[0].country = 6;
    supplies()[0].side = 1;
    resetSupplyPointsState();
    openPage();
    // The choice goes into the edit copy; command 39 stores it and works out country and side on
    // the way.
    state().editCopy.sourceCountry = test.owner;
    handleSupplyPointsCommand(39, 0);
    EXPECT_EQ(supplies()[0].country, test.country) << int{test.owner};
    EXPECT_EQ(supplies()[0].side, test.side) << int{test.owner};
    EXPECT_EQ(supplies()[0].sourceCountry, test.owner);
  }
}

TEST_F(SupplyPointsPageTest, ADumpHasItsMarkerOnItsHexAndASourceKeepsItsOwn) {
  SupplySourceRecord source = supplyRecord(0, "Source", 4, 4);
  source.pictureColumn = 8;
  source.pictureRow = 9;
  supplies() = {source, supplyRecord(1, "Dump", 6, 6)};
  openPage();
  state().editCopy.column = 5;
  // Switching to dumps stores the edited source first. Its hex moves to column 5 while its marker
  // stays at 8, 9.
  handleSupplyPointsCommand(71, 0);
  EXPECT_EQ(supplies()[0].column, 5);
  EXPECT_EQ(supplies()[0].pictureColumn, 8);
  EXPECT_EQ(supplies()[0].pictureRow, 9);
  ASSERT_EQ(state().current, 1);
  state().editCopy.column = 7;
  state().editCopy.row = 3;
  state().editCopy.country = 2;
  handleSupplyPointsCommand(39, 0);
  EXPECT_EQ(supplies()[1].pictureColumn, 7);
  EXPECT_EQ(supplies()[1].pictureRow, 3);
  EXPECT_EQ(supplies()[1].side, 2);
  // The map is indexed by column, then row, and the word holds the record's index in the list.
  EXPECT_EQ(gameDatabase().hexMap[7][3].words[kSupplySourceWord], 1);
}

TEST_F(SupplyPointsPageTest, ANewDumpPlacedNearAPlaceIsNamedAfterIt) {
  ObjectiveRecord place;
  place.name = "Kirchdorf";
  place.column = 6;
  place.row = 6;
  gameDatabase().objectives = {place};
  setHexField(gameDatabase().hexMap[6][6], kControl, 1);
  supplies() = {supplyRecord(1, "Dump", 3, 3)};
  openPage();
  handleSupplyPointsCommand(71, 0);
  handleSupplyPointsCommand(38, 0);
  ASSERT_EQ(state().current, 1);
  EXPECT_EQ(state().editCopy.name, "New Dump");
  // Answer 9 goes with a request for another screen, as it does for Go Back.
  EXPECT_EQ(handleSupplyPointsCommand(64, 0), 9);
  EXPECT_EQ(screen_.requestedScreens.back(), 10);
  // Hex 6, 8 is two rows from the place at 6, 6, which is near enough to replace the default name.
  // The line break is part of the stored name.
  pickHex(6, 8);
  EXPECT_EQ(supplies()[1].name, "By Kirchdorf\n");
  EXPECT_EQ(supplies()[1].column, 6);
  EXPECT_EQ(supplies()[1].pictureRow, 8);
  // A name of the designer's own stays.
  std::snprintf(state().nameField.data(), state().nameField.size(), "Depot");
  handleSupplyPointsCommand(64, 0);
  pickHex(6, 6);
  EXPECT_EQ(supplies()[1].name, "Depot");
}

TEST_F(SupplyPointsPageTest, ADumpPastedAmongSourcesReplacesTheRecordKindIncluded) {
  SupplySourceRecord dump = supplyRecord(1, "Dump", 6, 6);
  dump.sourceCountry = 1;
  dump.dumpTurns = 4;
  supplies() = {supplyRecord(0, "Source", 4, 4), dump};
  openPage();
  handleSupplyPointsCommand(77, 0);
  handleSupplyPointsCommand(71, 0);
  // Paste is disabled until command 39 has run, since that command both stores the edit copy and
  // keeps the record for command 40.
  EXPECT_EQ(querySupplyPointsControlState(40), 1);
  handleSupplyPointsCommand(39, 0);
  handleSupplyPointsCommand(70, 0);
  ASSERT_EQ(state().current, 0);
  handleSupplyPointsCommand(40, 0);
  EXPECT_EQ(supplies()[0].kind, 1);
  EXPECT_EQ(supplies()[0].name, "Dump");
  EXPECT_EQ(supplies()[0].dumpTurns, 4);
  EXPECT_EQ(supplies()[0].side, 1);
  EXPECT_EQ(supplies()[0].country, 100);
  // The paste turned the one source into a dump, so no record of the shown kind is left to list.
  EXPECT_EQ(state().listPage.listedCount, 0);
}

TEST_F(SupplyPointsPageTest, NewRecordsGoAfterTheCurrentOneOnceThereAreThree) {
  supplies() = {supplyRecord(0, "A", 4, 4)};
  openPage();
  handleSupplyPointsCommand(38, 0);
  EXPECT_EQ(state().current, 1);
  supplies() = {supplyRecord(0, "A", 4, 4), supplyRecord(0, "B", 5, 5)};
  // The list was replaced without the page knowing, and its state still describes record 1 of the
  // old list. Selecting record 0 makes the two agree before the insertion.
  selectSupplyPointForTest(0);
  handleSupplyPointsCommand(38, 0);
  EXPECT_EQ(state().current, 1);
  ASSERT_EQ(supplies().size(), 3U);
  EXPECT_EQ(supplies()[1].name, "New Dump");
  EXPECT_EQ(supplies()[1].country, 100);
  EXPECT_EQ(supplies()[1].reserved5, 0);
  EXPECT_EQ(supplies()[2].name, "B");
  // The new record goes in at 0 + 1 = 1 and pushes B to 2. The word of B's hex must follow, or the
  // map would lead to the wrong record.
  EXPECT_EQ(gameDatabase().hexMap[5][5].words[kSupplySourceWord], 2);
}

TEST_F(SupplyPointsPageTest, DeletingTheLastOfAKindLeavesNoneAndMarkersFollowTheirRecords) {
  supplies() = {supplyRecord(1, "Dump", 4, 4), supplyRecord(0, "Source", 5, 5)};
  openPage();
  handleSupplyPointsCommand(71, 0);
  ASSERT_EQ(state().current, 0);
  handleSupplyPointsCommand(41, 0);
  // A source remains, but the page shows dumps, so nothing becomes current. The source moves from
  // index 1 to 0 and its hex word with it; 0xFFFF marks the deleted dump's hex as having no
  // record.
  EXPECT_EQ(state().current, -1);
  ASSERT_EQ(supplies().size(), 1U);
  EXPECT_EQ(gameDatabase().hexMap[5][5].words[kSupplySourceWord], 0);
  EXPECT_EQ(gameDatabase().hexMap[4][4].words[kSupplySourceWord], 0xFFFF);
}

TEST_F(SupplyPointsPageTest, AMapPressCommitsTheShownRecordThenShowsTheKindOfTheRecordPressed) {
  SupplySourceRecord source = supplyRecord(0, "Source", 4, 4);
  source.pictureColumn = 9;
  supplies() = {source, supplyRecord(1, "Dump", 7, 7)};
  openPage();
  state().editCopy.arrivalTurn = 3;
  setPointerHex(7, 7);
  // The edit has to be stored while the page still shows sources. Stored as a dump, the record
  // would change kind and its marker would move from column 9 to its own column 4.
  EXPECT_EQ(supplies()[0].arrivalTurn, 3);
  EXPECT_EQ(supplies()[0].kind, 0);
  EXPECT_EQ(supplies()[0].pictureColumn, 9);
  EXPECT_EQ(state().kind, 1);
  EXPECT_EQ(state().current, 1);
}

TEST_F(SupplyPointsPageTest, PagingTheListAnswersZeroAtItsEnds) {
  supplies().clear();
  for (int index = 0; index < 20; ++index) supplies().push_back(supplyRecord(0, "S", 0, 0));
  openPage();
  // A list page holds 16 of the 20 records, so one step forward reaches offset 16 and a second
  // would start past the end. Answer 0 means the list did not turn.
  EXPECT_EQ(handleSupplyPointsCommand(76, 0), 0);
  EXPECT_EQ(handleSupplyPointsCommand(78, 0), 2);
  EXPECT_EQ(state().listPage.offset, 16);
  EXPECT_EQ(handleSupplyPointsCommand(78, 0), 0);
  EXPECT_EQ(querySupplyPointsControlState(78), 1);
  // Command 80 picks the second slot: offset 16 plus 1 gives record 17.
  EXPECT_EQ(handleSupplyPointsCommand(80, 0), 2);
  EXPECT_EQ(state().current, 17);
}

TEST_F(SupplyPointsPageTest, ARecordOffTheMapListsWithTheBlankLook) {
  supplies() = {supplyRecord(0, "Far", 200, 200), supplyRecord(0, "Near", 0, 0)};
  openPage();
  GraphicsSystem& graphics = view_.graphics();
  const ListSlotCell far = listSlotCell(0);
  // This slot is not empty: it holds the record on hex 0, 0, whose picture is the blank look that
  // the far record must share.
  const ListSlotCell blank = listSlotCell(1);
  for (int32_t y = 0; y < 32; ++y) {
    for (int32_t x = 0; x < 38; ++x) {
      ASSERT_EQ(surfacePixel(graphics, 13, far.x + 1 + x, far.y + 1 + y),
                surfacePixel(graphics, 13, blank.x + 1 + x, blank.y + 1 + y));
    }
  }
}

TEST_F(SupplyPointsPageTest, StoredValuesBeyondTheirFieldsAreKeptUntilEdited) {
  SupplySourceRecord record = supplyRecord(0, std::string(60, 'x'), 4, 4);
  record.opType = 77;
  record.burstOps = 200;
  supplies() = {record};
  openPage();
  EXPECT_STREQ(state().nameField.data(), std::string(20, 'x').c_str());
  // Nothing was edited, so the 20 letters shown must not replace the 60 stored, nor may burstOps
  // 200 be cut to the 90 that typing allows.
  handleSupplyPointsCommand(39, 0);
  EXPECT_EQ(supplies()[0].name, std::string(60, 'x'));
  EXPECT_EQ(supplies()[0].opType, 77);
  EXPECT_EQ(supplies()[0].burstOps, 200);
  ControlRecord* name = fieldBoundTo(state().nameField.data());
  ASSERT_NE(name, nullptr);
  endTextEntry();
  name->caption[0] = '\0';
  typeInto(*name, std::string(21, 'i'));
  endTextEntry();
  handleSupplyPointsCommand(39, 0);
  EXPECT_EQ(supplies()[0].name, std::string(20, 'i'));
}

TEST_F(SupplyPointsPageTest, TypedNumbersStopAtTheirMaxima) {
  supplies() = {supplyRecord(0, "Source", 4, 4)};
  openPage();
  const std::string lastColumn = std::to_string(gameDatabase().hexMap.size() - 1);
  struct Case {
    uint8_t* value;
    std::string typed;
    int expected;
  };
  // A digit that would go past the field's maximum is refused.
  const std::vector<Case> cases{{&state().editCopy.column, lastColumn, std::stoi(lastColumn)},
                                {&state().editCopy.column, lastColumn + "0", std::stoi(lastColumn)},
                                {&state().editCopy.burstOps, "90", 90},
                                {&state().editCopy.burstOps, "91", 9},
                                {&state().editCopy.rebuildTurns, "11", 1}};
  // For "91" the 9 is taken and the 1 refused, as 91 is above 90. The field held 90 from the round
  // before, so ending at 9 also shows that a new entry replaces the old number.
  for (const Case& test : cases) {
    ControlRecord* field = fieldBoundTo(test.value);
    ASSERT_NE(field, nullptr);
    typeInto(*field, test.typed);
    endTextEntry();
    EXPECT_EQ(*test.value, test.expected) << test.typed;
  }
}

TEST_F(SupplyPointsPageTest, GoBackReturnsToTheHubAndTheEditorSwitchesTheFields) {
  supplies() = {supplyRecord(0, "Source", 4, 4)};
  openPage();
  EXPECT_EQ(querySupplyPointsControlState(-100), 2);
  EXPECT_EQ(handleSupplyPointsCommand(77, 0), 2);
  EXPECT_EQ(state().fieldMode, 1);
  EXPECT_EQ(querySupplyPointsControlState(-100), 0);
  EXPECT_EQ(querySupplyPointsControlState(-99), 0);
  EXPECT_EQ(querySupplyPointsControlState(-98), 2);
  EXPECT_EQ(querySupplyPointsControlState(65), 0);
  // Button 69 switches drop zone data, so it is disabled while a source is shown.
  EXPECT_EQ(querySupplyPointsControlState(69), 1);
  EXPECT_EQ(handleSupplyPointsCommand(75, 0), 9);
  EXPECT_EQ(screen_.requestedScreens.back(), 6);
  EXPECT_EQ(state().fieldMode, 1);
}

TEST_F(SupplyPointsPageTest, DropZoneDataSwitchesTheDropZonesFieldPage) {
  supplies() = {supplyRecord(2, "Zone", 4, 4)};
  openPage();
  handleSupplyPointsCommand(77, 0);
  handleSupplyPointsCommand(72, 0);
  ASSERT_EQ(state().current, 0);
  struct Case {
    int16_t id;
    int16_t before;
    int16_t after;
  };
  // 0 normal, 1 disabled, 2 hidden.
  const std::vector<Case> cases{{-99, 2, 2}, {-98, 2, 2}, {-97, 0, 2}, {-96, 2, 0}, {69, 0, 0}, {65, 1, 1}, {72, 1, 1}};
  for (const Case& test : cases) EXPECT_EQ(querySupplyPointsControlState(test.id), test.before) << test.id;
  // Command 69 swaps two field groups: -97 goes from normal to hidden and -96 from hidden to
  // normal. The other rows check that nothing else changes.
  EXPECT_EQ(handleSupplyPointsCommand(69, 0), 2);
  for (const Case& test : cases) EXPECT_EQ(querySupplyPointsControlState(test.id), test.after) << test.id;
}

// Each caption of the command grid stands whole in the room left of its
// button: a caption too long for it even in the narrow font ("Drop Zone Data")
// goes on two lines rather than run under the button on its left.
TEST_F(SupplyPointsPageTest, EveryGridCaptionStandsClearOfTheButtons) {
  // Recording has to start before the page opens, or the captions drawn by the opening would be
  // missed.
  const RecordedTexts drawn;
  openPage();
  // Without this check an empty recording would pass, as the loops would have nothing to compare.
  ASSERT_TRUE(drawn.drew("Go Back")) << ::testing::PrintToString(drawn.names());
  for (const DrawnText& text : drawn.texts) {
    if (text.picture != kScreenWorkPicture) continue;
    for (int16_t id = 64; id <= 78; ++id) {
      const ControlRecord* button = findScreenControl(id);
      if (button == nullptr) continue;
      // Touching edges do not count: a text that ends at x 100 is clear of a button that starts at
      // 100.
      const bool overlaps = text.x < button->x + button->w && button->x < text.x + text.width &&
                            text.y < button->y + button->h && button->y < text.y + text.height;
      EXPECT_FALSE(overlaps) << "\"" << text.text << "\" at (" << text.x << ", " << text.y << ", " << text.width
                             << " x " << text.height << ") runs under button " << id;
    }
  }
}

}  // namespace
}  // namespace vostrel::test
