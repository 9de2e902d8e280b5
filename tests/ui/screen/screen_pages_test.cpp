/*
 * Checks how a screen's controls are divided into pages by their ids, and how modal mode shows and
 * hides them with the map. The tests share one table layout, where the field of page n has id -100
 * + n. Calls that take no table work on the screen set by makeCurrentScreen and change nothing
 * before it. The first tests look at states and flag bits, the later ones also at pixels of a work
 * surface filled with one colour beforehand.
 */
#include "ui/screen/screen_pages.h"

#include <gtest/gtest.h>

#include <vector>

#include "screen_table_fixture.h"
#include "support/stand_ins/recording_map_view.h"
#include "ui/screen/screen_controls/control_state_ops.h"

namespace vostrel {
namespace {

using test::makeCurrentScreen;
using test::screenControl;
using test::controlTable;

// One field on each of the six pages (ids -99 to -94), one on every page
// (-100), a record button (36) and a plain button (50).
std::vector<ControlRecord> pagedTable() {
  std::vector<ControlRecord> table = controlTable({});
  // The builder closes its table with a blank record. It is taken off here so that controls can be
  // added, and a new one is put back last. Two records stay ahead of the controls, which is why
  // the field of page 1 is at index 2.
  table.pop_back();
  for (int16_t page = 1; page <= 6; ++page) {
    table.push_back(screenControl(kControlTextEntry, static_cast<int16_t>(-100 + page), 100,
                                  static_cast<int16_t>(100 * page), 60, 20));
  }
  table.push_back(screenControl(kControlStatusText, -100, 400, 100, 80, 20));
  table.push_back(screenControl(kControlPictureButton, 36, 400, 200, 20, 20));
  table.push_back(screenControl(kControlPictureButton, 50, 400, 300, 20, 20));
  table.push_back(ControlRecord{});
  return table;
}

ControlRecord& pageField(std::vector<ControlRecord>& table, int page) { return table[static_cast<size_t>(1 + page)]; }
constexpr size_t kEveryPage = 8;
constexpr size_t kRecordButton = 9;
constexpr size_t kPlainButton = 10;

class PageTableTest : public test::ScreenTableTest {};

TEST_F(PageTableTest, ResettingPagesHidesPageControlsAndRecordButtonsOnly) {
  std::vector<ControlRecord> table = pagedTable();
  // Two bits are set so that the result shows which one goes: hiding clears 0x0008 and leaves
  // 0x0100.
  for (ControlRecord& control : table) control.flags = 0x0008 | 0x0100;
  table.back().flags = 0;
  resetPageControls(table.data());
  for (size_t index = 2; index < kPlainButton; ++index) {
    SCOPED_TRACE(index);
    EXPECT_EQ(table[index].requestedState, 2);
    EXPECT_EQ(table[index].drawnState, 2);
    EXPECT_EQ(table[index].flags, 0x0100);
  }
  for (const size_t index : {size_t{0}, size_t{1}, kPlainButton}) {
    EXPECT_EQ(table[index].requestedState, 0);
    EXPECT_EQ(table[index].flags, 0x0008 | 0x0100);
  }

  // The current screen's table, and nothing without one.
  std::vector<ControlRecord> other = pagedTable();
  // The second table is not the current screen yet, so this call must leave it at 0; the same call
  // hides its fields after makeCurrentScreen.
  resetScreenPageControls();
  EXPECT_EQ(other[2].requestedState, 0);
  makeCurrentScreen(other);
  resetScreenPageControls();
  EXPECT_EQ(other[2].requestedState, 2);
}

TEST_F(PageTableTest, PageFieldsTakeTheEraseBitFromBitZero) {
  std::vector<ControlRecord> table = pagedTable();
  table.insert(table.end() - 1, screenControl(kControlPictureButton, -97, 500, 500, 20, 20));
  // Has to come after the insert, which may move the records to new memory.
  makeCurrentScreen(table);
  // The first argument is the value, the second the page. Bit 0 of the value decides: 3 sets
  // 0x0040 and the 2 used below clears it, while 0x0008 is present both times.
  setPageFieldsErase(3, 3);
  for (int page = 1; page <= 6; ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(pageField(table, page).flags, page == 3 ? 0x0008 | 0x0040 : 0);
  }
  EXPECT_EQ(table[kEveryPage].flags, 0x0008 | 0x0040);
  // Not an entry field nor a status text.
  EXPECT_EQ(table[table.size() - 2].flags, 0);

  setPageFieldsErase(2, 3);
  EXPECT_EQ(pageField(table, 3).flags, 0x0008);
  EXPECT_EQ(table[kEveryPage].flags, 0x0008);
}

class ScreenPagesTest : public test::ScreenPictureTest {};

TEST_F(ScreenPagesTest, ShowingPageThreeHidesAndErasesTheOthersAndLeavesEveryPageControls) {
  std::vector<ControlRecord> table = pagedTable();
  for (ControlRecord& control : table) control.flags = 0x0008;
  table.back().flags = 0;
  table[kEveryPage].requestedState = 1;
  table[kEveryPage].drawnState = 1;
  pageField(table, 3).requestedState = 2;
  pageField(table, 3).drawnState = 2;
  makeCurrentScreen(table);
  const uint16_t old = uiColours().colourBlue.packed;
  fillWork(old);

  showControlPage(3);

  for (int page = 1; page <= 6; ++page) {
    SCOPED_TRACE(page);
    const ControlRecord& field = pageField(table, page);
    const int16_t expected = page == 3 ? 0 : 2;
    EXPECT_EQ(field.requestedState, expected);
    EXPECT_EQ(field.drawnState, expected);
    if (page == 3) continue;
    EXPECT_EQ(field.flags, 0);
    // The erased area: (x, y), w + 10 wide and 24 high.
    const int32_t y = 100 * page;
    // For page 1 the field at (100, 100), 60 wide, is erased from x 100 to 169 and from y 100 to
    // 123; the pixels just past those edges keep the old colour.
    EXPECT_EQ(work(100, y), key());
    EXPECT_EQ(work(100 + 60 + 9, y + 23), key());
    EXPECT_EQ(work(100 + 60 + 10, y), old);
    EXPECT_EQ(work(100, y + 24), old);
    EXPECT_EQ(work(99, y), old);
  }
  // A control on every page is left alone by a page change, so its state 1 survives instead of
  // becoming 0 or 2.
  EXPECT_EQ(table[kEveryPage].requestedState, 1);
  EXPECT_EQ(table[kEveryPage].drawnState, 1);
  EXPECT_EQ(table[kEveryPage].flags, 0x0008);
  EXPECT_EQ(table[kRecordButton].requestedState, 0);
}

TEST_F(ScreenPagesTest, AnUnknownPageOrNoScreenShowsNothing) {
  std::vector<ControlRecord> table = pagedTable();
  const uint16_t old = uiColours().colourBlue.packed;
  fillWork(old);
  // Page 2 exists, but no screen is current yet. The next two calls have a screen and miss the
  // range 1 to 6 on either side.
  showControlPage(2);
  makeCurrentScreen(table);
  showControlPage(0);
  showControlPage(7);
  for (int page = 1; page <= 6; ++page) EXPECT_EQ(pageField(table, page).requestedState, 0);
  EXPECT_EQ(work(100, 100), old);
}

TEST_F(ScreenPagesTest, HidingAControlLeavesItsPixels) {
  std::vector<ControlRecord> table = pagedTable();
  makeCurrentScreen(table);
  const uint16_t old = uiColours().colourBlue.packed;
  fillWork(old);
  EXPECT_EQ(hideControl(50), 1);
  EXPECT_EQ(work(400, 300), old);
  EXPECT_EQ(work(419, 319), old);
}

TEST_F(ScreenPagesTest, ModalModeHidesTheMapAndGivesItBackCleared) {
  test::RecordingMapView map;
  map.mapShown = 1;
  std::vector<ControlRecord> table = pagedTable();
  char name[11] = "old";
  ControlRecord& field = pageField(table, 1);
  field.caption = name;
  field.maxLength = 10;
  makeCurrentScreen(table);
  const uint16_t old = uiColours().colourBlue.packed;
  fillWork(old);

  EXPECT_EQ(isModalMode(), 0);
  setModalMode(1);
  EXPECT_EQ(isModalMode(), 1);
  EXPECT_EQ(map.mapShown, 0);
  EXPECT_EQ(work(400, 300), old);

  beginTextEntry(field);
  handleTextEntryKey('n');
  setModalMode(5);  // already on: nothing
  EXPECT_TRUE(isTextEntryActive());

  // Leaving ends the text entry and keeps what was typed: the first key replaced the old text, so
  // the buffer holds just the n. It also shows the map again and hides page fields and record
  // buttons, while the plain button stays at 0.
  setModalMode(0);
  EXPECT_EQ(isModalMode(), 0);
  EXPECT_FALSE(isTextEntryActive());
  EXPECT_STREQ(name, "n");
  EXPECT_EQ(map.mapShown, 1);
  // The map window of 817 x 623 from (1, 1) is cleared, and no more.
  EXPECT_EQ(work(1, 1), key());
  EXPECT_EQ(work(817, 623), key());
  EXPECT_EQ(work(818, 300), old);
  EXPECT_EQ(work(400, 624), old);
  EXPECT_EQ(work(0, 0), old);
  EXPECT_EQ(field.requestedState, 2);
  EXPECT_EQ(table[kRecordButton].drawnState, 2);
  EXPECT_EQ(table[kPlainButton].drawnState, 0);
  EXPECT_EQ(map.requests, (std::vector<test::RecordingMapView::Request>{{13, 2}}));

  // Modal mode is already off, so leaving it again must not send the map a second request.
  map.requests.clear();
  setModalMode(0);
  EXPECT_TRUE(map.requests.empty());
}

}  // namespace
}  // namespace vostrel
