/*
 * Checks the editor page for objectives, which switches between a map view with a list and a
 * details view for the selected objective. The page edits a working copy and a separate name
 * buffer, and stores them when the selection or the view changes. Picking a place on the map
 * leaves for another screen, and the result is stored when the page opens again. Records, hexes
 * and page state are global, so a test fills the records first, opens the page next and then
 * presses buttons.
 */
#include "editor/places/objectives/objectives_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "editor/editor_page_fixture.h"
#include "editor/places/objectives/objectives_drawing.h"
#include "editor/places/objectives/objectives_page_state.h"
#include "game/view/objective_labels.h"
#include "ui/screen/screen_controls/control_kind_drawing.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel::test {
namespace {

constexpr int16_t kObjectivesNextButton = 36;
constexpr int16_t kObjectivesPreviousButton = 37;
constexpr int16_t kObjectivesNewButton = 38;
constexpr int16_t kObjectivesCopyButton = 39;
constexpr int16_t kObjectivesPasteButton = 40;
constexpr int16_t kObjectivesDeleteButton = 41;
constexpr int16_t kObjectivesSetNameButton = 64;
constexpr int16_t kObjectivesMapLocationButton = 65;
constexpr int16_t kObjectivesPlaceNameButton = 66;
constexpr int16_t kObjectivesAxisOnlyButton = 67;
constexpr int16_t kObjectivesAlliedOnlyButton = 68;
// Switches between the map view and the details view, so a second press goes back.
constexpr int16_t kObjectivesEditorButton = 77;
constexpr int16_t kObjectivesFirstListEntry = 79;

class ObjectivesPageTest : public EditorPageTest {
protected:
  void SetUp() override {
    // The page state outlives a test, so it is cleared on both sides, each time with the base
    // fixture in place.
    EditorPageTest::SetUp();
    resetObjectivesPageState();
  }
  void TearDown() override {
    resetObjectivesPageState();
    EditorPageTest::TearDown();
  }

  static std::vector<ObjectiveRecord>& objectives() { return gameDatabase().objectives; }
  static ObjectivesPageState& page() { return objectivesPageState(); }

  static ObjectiveRecord objective(const std::string& name, uint8_t column, uint8_t row) {
    ObjectiveRecord record;
    record.name = name;
    record.column = column;
    record.row = row;
    return record;
  }

  // `count` objectives named "O<index>", each on its own hex.
  static void makeObjectives(int count) {
    objectives().clear();
    for (int index = 0; index < count; ++index) {
      // Counting from 1 keeps every objective off (0, 0), which stands for not placed. Index 16
      // gets (17, 1), and index 20 would start the next row at (1, 2).
      objectives().push_back(objective("O" + std::to_string(index), static_cast<uint8_t>(1 + index % 20),
                                       static_cast<uint8_t>(1 + index / 20)));
    }
  }

  static void holdHex(int column, int row, uint16_t side) {
    // The hex must lie on the map, since the result of hexAt is used at once.
    setHexField(*hexAt(gameDatabase().hexMap, column, row), kControl, side);
  }

  static void open() {
    // A failed assertion here ends only this helper, not the test that called it.
    openObjectivesPage(kObjectivesScreen);
    ASSERT_NE(screenState().table, nullptr);
  }

  static void press(int16_t id) { handleObjectivesCommand(id, 0); }
  static int16_t stateOf(int16_t id) { return queryObjectivesControlState(id); }

  static std::vector<int16_t> listed() {
    std::vector<int16_t> records;
    // Gives the records of the page on show in slot order, so at most sixteen, leaving out slots
    // that hold -1.
    for (int16_t record : page().list.slotRecords) {
      if (record != -1) records.push_back(record);
    }
    return records;
  }
};

TEST_F(ObjectivesPageTest, TheSideFiltersListOnlyPlacedObjectivesOfTheirSideAndExcludeEachOther) {
  objectives() = {objective("Unplaced", 0, 0), objective("Axis", 3, 3), objective("Allied", 5, 5),
                  objective("Free", 7, 7)};
  // The unplaced objective's hex is given to side 1 on purpose: the Axis filter must leave it out
  // for its missing place, not for its side.
  holdHex(0, 0, kControlSide1);
  holdHex(3, 3, kControlSide1);
  holdHex(5, 5, kControlSide2);
  holdHex(7, 7, kControlNone);
  open();
  EXPECT_EQ(listed(), (std::vector<int16_t>{0, 1, 2, 3}));

  press(kObjectivesAlliedOnlyButton);
  EXPECT_EQ(listed(), std::vector<int16_t>{2});
  // The selected objective must be one the filter lists, so the selection moves along with the
  // filter.
  EXPECT_EQ(page().selected, 2);

  press(kObjectivesAxisOnlyButton);
  // Pressing one filter releases the other; both together would list nothing.
  EXPECT_EQ(page().alliedOnly, 0);
  EXPECT_EQ(page().axisOnly, 1);
  EXPECT_EQ(listed(), std::vector<int16_t>{1});
  EXPECT_EQ(page().selected, 1);

  press(kObjectivesAxisOnlyButton);
  EXPECT_EQ(listed(), (std::vector<int16_t>{0, 1, 2, 3}));
}

TEST_F(ObjectivesPageTest, OnlyAPlacedObjectiveOutsideACutOutScenarioIsOffMap) {
  ScenarioInfo& scenario = activeScenario();
  // With ownPictures at 0 the scenario shows only columns and rows 5 to 20 of the map, and the
  // area decides what is off it.
  scenario.ownPictures = 0;
  scenario.areaLeft = 5;
  scenario.areaRight = 20;
  scenario.areaTop = 5;
  scenario.areaBottom = 20;
  const struct {
    ObjectiveRecord record;
    const char* shown;
  } cases[] = {
      {objective("Origin", 0, 0), "Origin"}, {objective("Edge", 0, 3), "Edge"}, {objective("Outside", 2, 2), "Off Map"},
      {objective("Inside", 6, 6), "Inside"}, {objective("", 6, 6), "No Name"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.shown);
    EXPECT_EQ(objectiveListText(test.record), test.shown);
  }
  // With pictures of its own the scenario is not cut out, so the same place shows its name again.
  scenario.ownPictures = 1;
  EXPECT_EQ(objectiveListText(objective("Outside", 2, 2)), "Outside");
}

TEST_F(ObjectivesPageTest, DeleteNeedsTwoObjectivesAndFromTheSecondPageFallsBackToThePreviousOne) {
  makeObjectives(1);
  open();
  press(kObjectivesEditorButton);
  EXPECT_EQ(stateOf(kObjectivesDeleteButton), kControlStateDisabled);
  // The command is sent although the button is disabled: the handler has to refuse by itself.
  press(kObjectivesDeleteButton);
  EXPECT_EQ(objectives().size(), 1u);
  // Back to the map view, so that the same press after the next opening turns the details on and
  // not off.
  press(kObjectivesEditorButton);

  makeObjectives(17);
  // The seventeenth objective stands alone on the second page. Deleting it leaves sixteen, which
  // fill one page, so the offset must fall from 16 to 0 and the selection to 15.
  page().selected = 16;
  open();
  press(kObjectivesEditorButton);
  ASSERT_EQ(page().list.offset, 16);
  EXPECT_EQ(stateOf(kObjectivesDeleteButton), kControlStateNormal);
  press(kObjectivesDeleteButton);
  EXPECT_EQ(objectives().size(), 16u);
  EXPECT_EQ(page().selected, 15);
  EXPECT_EQ(page().working.name, "O15");
  EXPECT_EQ(page().list.offset, 0);
}

TEST_F(ObjectivesPageTest, ADeleteLeavingNothingTheFilterListsSelectsNone) {
  objectives() = {objective("Axis", 3, 3), objective("Allied", 5, 5)};
  holdHex(3, 3, kControlSide1);
  holdHex(5, 5, kControlSide2);
  open();
  press(kObjectivesAxisOnlyButton);
  press(kObjectivesEditorButton);
  ASSERT_EQ(page().selected, 0);
  // Allowed although the filter lists a single objective, because the two needed are counted over
  // all objectives.
  press(kObjectivesDeleteButton);
  EXPECT_EQ(page().selected, -1);
  EXPECT_EQ(objectives().size(), 1u);
  EXPECT_EQ(objectives()[0].name, "Allied");
}

TEST_F(ObjectivesPageTest, NewAfterTheFirstOfFiveLandsRightBehindItSelected) {
  makeObjectives(5);
  open();
  press(kObjectivesEditorButton);
  ASSERT_EQ(page().selected, 0);
  press(kObjectivesNewButton);
  ASSERT_EQ(objectives().size(), 6u);
  EXPECT_EQ(page().selected, 1);
  EXPECT_EQ(objectives()[1].name, "New Object");
  EXPECT_EQ(objectives()[1].replacementCountry, (std::array<uint8_t, 3>{kNoCountry, kNoCountry, kNoCountry}));
  // The old second objective has moved up by one and was not overwritten.
  EXPECT_EQ(objectives()[2].name, "O1");
  EXPECT_EQ(page().working.name, "New Object");
}

TEST_F(ObjectivesPageTest, PasteOverwritesTheSelectedObjectiveNameAndLocationIncluded) {
  makeObjectives(3);
  objectives()[0].aaRange = 4;
  open();
  press(kObjectivesEditorButton);
  // Nothing has been copied yet, so there is nothing to paste.
  EXPECT_EQ(stateOf(kObjectivesPasteButton), kControlStateDisabled);
  press(kObjectivesCopyButton);
  press(kObjectivesNextButton);
  ASSERT_EQ(page().selected, 1);
  press(kObjectivesPasteButton);
  EXPECT_EQ(objectives()[1].name, "O0");
  // Unlike a bridge, which keeps its own ends, an objective takes over the place as well: (1, 1)
  // instead of (2, 1).
  EXPECT_EQ(objectives()[1].column, objectives()[0].column);
  EXPECT_EQ(objectives()[1].row, objectives()[0].row);
  EXPECT_EQ(objectives()[1].aaRange, 4);
  // The name buffer is filled anew too, or the next store would bring the old name back.
  EXPECT_EQ(std::string(page().nameField.data()), "O0");
}

TEST_F(ObjectivesPageTest, SetNameIsOfferedInTheDetailsViewWhileTheLabelIsNotBesideItsHex) {
  makeObjectives(1);
  // The reference stays valid because this test neither adds nor deletes objectives.
  ObjectiveRecord& record = objectives()[0];
  record.column = 6;  // an even column: the hex stands 16 pixels lower
  record.row = 4;
  // The place beside the hex, at column * 30 + 38 and row * 32 + 24, plus 16 in an even column:
  // (218, 168) here.
  record.pixelX = static_cast<int16_t>(6 * 30 + 38);
  record.pixelY = static_cast<int16_t>(4 * 32 + 24 + 16);
  open();
  // Disabled by the map view alone; the next check finds it disabled in the details view because
  // the label already stands beside its hex.
  EXPECT_EQ(stateOf(kObjectivesSetNameButton), kControlStateDisabled);
  press(kObjectivesEditorButton);
  EXPECT_EQ(stateOf(kObjectivesSetNameButton), kControlStateDisabled);

  // Only the working copy is moved, which shows that the button's state is taken from there and
  // not from the record.
  page().working.pixelX = 5;
  EXPECT_EQ(stateOf(kObjectivesSetNameButton), kControlStateNormal);
  press(kObjectivesSetNameButton);
  // The press writes straight through to the record, without waiting for a change of selection or
  // view.
  EXPECT_EQ(record.pixelX, 6 * 30 + 38);
  EXPECT_EQ(record.pixelY, 4 * 32 + 24 + 16);
  EXPECT_EQ(stateOf(kObjectivesSetNameButton), kControlStateDisabled);
}

TEST_F(ObjectivesPageTest, APickedHexIsStoredWhenThePickerReturns) {
  makeObjectives(2);
  open();
  press(kObjectivesEditorButton);
  press(kObjectivesNextButton);
  press(kObjectivesMapLocationButton);
  EXPECT_EQ(screen_.requestedScreens.back(), kMapLocationPickerScreen);
  // Modal mode must be off while the picker is up, and it is on again once the page has come back
  // in its details view.
  EXPECT_EQ(isModalMode(), 0);
  deliverMapLocation(7, 8);
  EXPECT_EQ(screen_.requestedScreens.back(), kObjectivesScreen);
  // The fixture only notes the requested screen, so the test opens the page itself, and this
  // opening stores the delivered hex.
  open();
  EXPECT_EQ(objectives()[1].column, 7);
  EXPECT_EQ(objectives()[1].row, 8);
  EXPECT_EQ(page().selected, 1);
  EXPECT_EQ(isModalMode(), 1);
}

TEST_F(ObjectivesPageTest, APickedNamePlaceIsStoredAsTheLabelsMapPixel) {
  makeObjectives(2);
  open();
  press(kObjectivesEditorButton);
  press(kObjectivesPlaceNameButton);
  EXPECT_EQ(screen_.requestedScreens.back(), kMapLocationPickerScreen);
  EXPECT_EQ(mapLocationRequest().pointerMode, kPickMapPixel);
  EXPECT_EQ(mapLocationRequest().shortMode, 1);
  // The same delivery call carries map pixels here, as the request's pointer mode asked for them,
  // so values far beyond the hex columns are fine.
  deliverMapLocation(700, 321);
  open();
  EXPECT_EQ(objectives()[0].pixelX, 700);
  EXPECT_EQ(objectives()[0].pixelY, 321);
  // The objective's own hex must not change when only its label is placed.
  EXPECT_EQ(objectives()[0].column, 1);
  // The request is over once its place has been stored.
  EXPECT_EQ(page().locationRequest, kNoObjectiveLocationRequest);
}

TEST_F(ObjectivesPageTest, APressOnTheMapSelectsTheObjectiveOnThatHexOnlyInTheMapView) {
  makeObjectives(3);
  open();
  setPointerHex(objectives()[2].column, objectives()[2].row);
  EXPECT_EQ(page().selected, 2);
  press(kObjectivesEditorButton);
  // This hex belongs to objective 1, so a selection that stays at 2 shows that the details view
  // ignores the map.
  setPointerHex(objectives()[1].column, objectives()[1].row);
  EXPECT_EQ(page().selected, 2);
}

TEST_F(ObjectivesPageTest, StoredValuesTheFormCannotShowAreKeptUntilEdited) {
  makeObjectives(2);
  ObjectiveRecord& record = objectives()[0];
  record.name = std::string(60, 'x');
  record.aaRange = 9;             // no name in its list
  record.capturePoints[1] = 250;  // above the field's maximum
  record.column = 200;            // beyond the map
  record.row = 200;
  open();
  press(kObjectivesEditorButton);
  // The buffer shows the first 20 of the 60 characters.
  EXPECT_EQ(std::string(page().nameField.data()), std::string(20, 'x'));
  // Going away and back makes the page store and reload the record, and the last press stores it
  // once more by leaving the details view.
  press(kObjectivesNextButton);
  press(kObjectivesPreviousButton);
  press(kObjectivesEditorButton);
  // An untouched field must not cut the stored name down to what it can show.
  EXPECT_EQ(record.name, std::string(60, 'x'));
  EXPECT_EQ(record.aaRange, 9);
  EXPECT_EQ(record.capturePoints[1], 250);
  EXPECT_EQ(record.column, 200);

  // Writes into the buffer in place of typing; the next change of view then stores the new name.
  std::snprintf(page().nameField.data(), page().nameField.size(), "Renamed");
  press(kObjectivesEditorButton);
  EXPECT_EQ(record.name, "Renamed");
}

TEST_F(ObjectivesPageTest, ATwentyFirstTypedCharacterOfTheNameIsRefused) {
  makeObjectives(1);
  open();
  press(kObjectivesEditorButton);
  ControlRecord* name = nullptr;
  // Finds the name field by its kind. The pointer leads into the live table, so the page must not
  // be opened again before the typing is done.
  forEachControl(screenState().table, [&](ControlRecord& control) {
    if (control.kind == kControlTextEntry) name = &control;
  });
  ASSERT_NE(name, nullptr);
  beginTextEntry(*name);
  // Types the letters a to u. The result ends at t, and the old name O0 is gone from it, so typing
  // replaces the field's text.
  for (int typed = 0; typed < 21; ++typed) handleTextEntryKey('a' + typed % 26);
  endTextEntry();
  press(kObjectivesEditorButton);
  EXPECT_EQ(objectives()[0].name, "abcdefghijklmnopqrst");
}

TEST_F(ObjectivesPageTest, SetNameMovesALabelAtTheMapsRightEdgeInsideTheMap) {
  makeObjectives(1);
  ObjectiveRecord& record = objectives()[0];
  // In the last column the usual place, 38 pixels right of column * 30, leaves no room for a label
  // this long.
  record.column = static_cast<uint8_t>(gameDatabase().hexMap.size() - 1);
  record.row = 3;
  record.name = "A Rather Long Town Name";
  open();
  press(kObjectivesEditorButton);
  ASSERT_EQ(stateOf(kObjectivesSetNameButton), kControlStateNormal);
  press(kObjectivesSetNameButton);
  EXPECT_LT(record.pixelX, record.column * 30 + 38);
  EXPECT_GE(record.pixelX, 0);
  // The moved place has to count as the label's right one, or the button would be offered again
  // without end.
  EXPECT_EQ(stateOf(kObjectivesSetNameButton), kControlStateDisabled);
}

TEST_F(ObjectivesPageTest, TheFieldsStopAtTheirMaxima) {
  makeObjectives(1);
  open();
  const HexMap& map = gameDatabase().hexMap;
  std::vector<int16_t> locationMaxima;
  forEachControl(screenState().table, [&](ControlRecord& control) {
    // Controls are recognised by the working field they are bound to, so the test does not depend
    // on their ids.
    if (control.value == &page().working.column || control.value == &page().working.row) {
      locationMaxima.push_back(control.maximum);
    }
    if (control.value == &page().working.reserveBurst) {
      EXPECT_EQ(control.maximum, 200);
    }
  });
  // Column first, then row, in table order; each maximum is the last valid index into the map, one
  // less than its size.
  EXPECT_EQ(locationMaxima,
            (std::vector<int16_t>{static_cast<int16_t>(map.size() - 1), static_cast<int16_t>(map.front().size() - 1)}));
}

// The side marker (38 x 32 at (444, 6)) is cleared and drawn whenever it
// changes: no field or caption of the details view may stand in its place.
TEST_F(ObjectivesPageTest, NoControlOfTheDetailsViewStandsWhereTheSideMarkerGoes) {
  open();
  press(kObjectivesEditorButton);
  ASSERT_EQ(page().detailsView, 1);
  GraphicsSystem& graphics = view_.graphics();
  forEachControl(screenState().table, [&](const ControlRecord& control) {
    // Neither the map view nor the table's end entry is a field or caption. The return leaves only
    // the lambda, so the walk goes on with the next control.
    if (control.kind == kControlMapView || control.kind == kControlTableEnd) return;
    SCOPED_TRACE(control.caption != nullptr ? control.caption : std::to_string(control.id));
    // A caption not drawn yet has no size: it takes its text's, 4 pixels in.
    int16_t width = control.w;
    int16_t height = control.h;
    if (control.kind == kControlStaticText && width == 0) {
      ASSERT_TRUE(graphics.qvgsMeasureBitmapText(control.caption, staticTextFont(graphics, control), &width, &height));
      width = static_cast<int16_t>(width + 4);
      height = static_cast<int16_t>(height + 4);
    }
    // Two boxes are apart when one ends before the other starts on either axis. The marker covers
    // x 444 to 481 and y 6 to 37, so a control at x 482 passes. A size of 0 counts as 1, so that
    // the control's own corner is still tested.
    const bool apart = control.x >= 444 + 38 || control.x + std::max<int>(width, 1) <= 444 || control.y >= 6 + 32 ||
                       control.y + std::max<int>(height, 1) <= 6;
    EXPECT_TRUE(apart) << "(" << control.x << ", " << control.y << ", " << width << " x " << height << ")";
  });
}

TEST_F(ObjectivesPageTest, ListEntriesOfAPlaceBeyondTheMapShowWithoutFault) {
  makeObjectives(2);
  objectives()[1].column = 200;
  objectives()[1].row = 200;
  holdHex(objectives()[0].column, objectives()[0].row, kControlSide2);
  open();
  drawObjectivesPage();
  EXPECT_EQ(listed(), (std::vector<int16_t>{0, 1}));
  // Entry 0 is the selected objective and entry 2 is an empty slot; both are disabled, each for
  // its own reason.
  EXPECT_EQ(stateOf(kObjectivesFirstListEntry), kControlStateDisabled);
  EXPECT_EQ(stateOf(kObjectivesFirstListEntry + 1), kControlStateNormal);
  EXPECT_EQ(stateOf(kObjectivesFirstListEntry + 2), kControlStateDisabled);
  // An entry whose place is beyond the map can still be selected, so that its place can be
  // corrected.
  press(kObjectivesFirstListEntry + 1);
  EXPECT_EQ(page().selected, 1);
}

}  // namespace
}  // namespace vostrel::test
