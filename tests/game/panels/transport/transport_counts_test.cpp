/*
 * Checks the transport counts of the placement panel, from their text up to their pixels.
 * transportLines() is tested on plain arguments, and the choice of a unit filter both directly and
 * through a map view that records requests. The drawing tests set the chosen kind and the turn's
 * counts in the global game state, draw, and then look at the work picture and at the invalidated
 * rectangles. Kinds outside trucks, trains and ships are tried on the text and on the drawing
 * alike, because both have to cope with them.
 */
#include "game/panels/transport/transport_counts.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "game/panels/transport/next_panel_unit.h"
#include "game/panels/placement/placement_panel_view.h"
#include "game/panels/transport/transport_lines.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"
#include "game/panels/panel_labels_fixture.h"
#include "rules/map/selection/unit_finder.h"
#include "support/stand_ins/recording_map_view.h"
#include "ui/control_table/control_record.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace {

// An empty countLine means that no lines at all are expected; symbolY then keeps its 0 and is not
// compared.
struct LinesCase {
  std::string name;
  int16_t kind;
  int count;
  int total;
  std::optional<std::string> countLine;
  std::string totalLine;
  int32_t symbolY = 0;
};

// A count of 0 and a total of 0 each read as a dash, independently.
TEST(TransportLinesTest, NameTheKindWithItsCountAndTotalOrADash) {
  const std::vector<LinesCase> cases = {
      {"trucks, none this turn", 1, 0, 5, "Trucks [ - ]", "Total [ 5 ]", 57},
      {"trains, no unit to carry", 2, 3, 0, "Trains [ 3 ]", "Total [ - ]", 85},
      {"ships, both", 3, 12, 4, "Ships [ 12 ]", "Total [ 4 ]", 113},
      {"trucks, neither", 1, 0, 0, "Trucks [ - ]", "Total [ - ]", 57},
      {"no kind", 0, 3, 4, std::nullopt, ""},
      {"kind past ships", 4, 3, 4, std::nullopt, ""},
      {"negative kind", -1, 3, 4, std::nullopt, ""},
  };
  for (const LinesCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    const std::optional<TransportLines> lines = transportLines(testCase.kind, testCase.count, testCase.total);
    // Both optionals must agree before anything is read: this assertion makes the dereference of
    // countLine below valid whenever lines holds a value.
    ASSERT_EQ(lines.has_value(), testCase.countLine.has_value());
    if (!lines) continue;
    EXPECT_EQ(lines->countLine, *testCase.countLine);
    EXPECT_EQ(lines->totalLine, testCase.totalLine);
    EXPECT_EQ(lines->symbolCell.x, 1);
    // The symbol cells stand 28 apart, at 57 + 28 x (kind - 1): kind 3 gives 57 + 56 = 113.
    EXPECT_EQ(lines->symbolCell.y, testCase.symbolY);
  }
}

struct FinderCase {
  int16_t row;
  int16_t slot;
  int mode;
};

// Transport row 7 by slot: ships, trains, trucks; any other row picks the
// replacement pool by slot.
TEST(NextPanelUnitTest, TheChosenOptionPicksTheFindersFilter) {
  // In row 7 the expected mode is 6 - slot for slots 0 to 2, and 0, meaning no filter, for a slot
  // outside them. In the other rows tried, slot 0 gives 3, and slots 1 and 3 both give 2.
  const std::vector<FinderCase> cases = {
      {7, 0, 6}, {7, 1, 5}, {7, 2, 4}, {7, 3, 0}, {7, -1, 0}, {6, 0, 3}, {6, 1, 2}, {6, 3, 2}, {0, 0, 3},
  };
  for (const FinderCase& testCase : cases) {
    EXPECT_EQ(panelFinderMode(testCase.row, testCase.slot), testCase.mode)
        << "row " << testCase.row << ", slot " << testCase.slot;
  }
}

struct AskCase {
  int16_t row;
  int16_t slot;
  bool asks;
};

// With no unit of the country to find, the finder clears the selection and
// has the map redrawn: that shows it was asked.
TEST(NextPanelUnitTest, TheButtonAsksTheFinderOnlyForAnOptionWithAFilter) {
  RecordingMapView view;
  const std::vector<AskCase> cases = {{7, 3, false}, {7, 0, true}, {6, 1, true}, {0, 0, true}};
  for (const AskCase& testCase : cases) {
    // Drops what the earlier case recorded, so that a request seen below belongs to this option.
    view.requests.clear();
    placementPanelView().optionRow = testCase.row;
    placementPanelView().optionSlot = testCase.slot;
    selectNextPanelUnit();
    EXPECT_EQ(!view.requests.empty(), testCase.asks) << "row " << testCase.row << ", slot " << testCase.slot;
  }
  placementPanelView() = {};
  resetUnitFinder();
  resetGameGlobals();
}

// The placement panel's origin in layout 0 is (148, 626): the symbol lands
// at (318, 632), the lines end on x 428, and the area is 142 x 32 at
// (294, 628). Country 0 has no units, so no unit could board anything.
class TransportCountsTest : public PanelLabelsTest {
protected:
  static constexpr uint32_t kTrucksRgb = 0xC00000;
  static constexpr uint32_t kTrainsRgb = 0x00C000;
  static constexpr uint32_t kShipsRgb = 0x0000C0;
  static constexpr uint32_t kGreyRgb = 0xC0C0C0;

  void SetUp() override {
    PanelLabelsTest::SetUp();
    // These cells are where transportLines() points for kinds 1 to 3, so a colour in the work
    // picture names the kind that was drawn.
    paint(kFirstCountryPicture, 1, 57, 41, 27, kTrucksRgb);
    paint(kFirstCountryPicture, 1, 85, 41, 27, kTrainsRgb);
    paint(kFirstCountryPicture, 1, 113, 41, 27, kShipsRgb);
    gameState().turn = 6;
    gameState().sideToMove = 1;
    gameDatabase().countries[0].side = 1;
  }

  void drawCounts() {
    const DisplayLock lock(&graphics_);
    drawTransportCounts();
  }
};

// Kind 2 reads column 5 of turn 6's row. The symbol is 41 x 27, so its last pixel is (318 + 40,
// 632 + 26) = (358, 658), and (359, 659) is background again.
TEST_F(TransportCountsTest, ShowsTheKindsSymbolCountAndTotal) {
  gameState().transportChoice = 2;
  gameDatabase().countries[0].turnTable[6][5] = 7;
  drawCounts();
  EXPECT_TRUE(workShows(318, 632, kTrainsRgb));
  EXPECT_TRUE(workShows(358, 658, kTrainsRgb));
  EXPECT_TRUE(workShows(359, 659, kBackgroundRgb));
  EXPECT_TRUE(workShowsText("Trains [ 7 ]", 428, 632, kBitmapAlignRightEdge, kGreyRgb));
  EXPECT_TRUE(workShowsText("Total [ - ]", 428, 646, kBitmapAlignRightEdge, kGreyRgb));
  EXPECT_TRUE(holdsRect(takeInvalidations(), {294, 628, 142, 32}));
}

// The kind shown reads its own column of the turn's entry.
TEST_F(TransportCountsTest, EachKindReadsItsOwnCount) {
  // Both columns are filled before either draw, with different counts, so reading the wrong one
  // would show a wrong number. The column is the kind plus 3: trucks read 4, ships 6.
  gameDatabase().countries[0].turnTable[6][4] = 2;
  gameDatabase().countries[0].turnTable[6][6] = 9;
  gameState().transportChoice = 3;
  drawCounts();
  EXPECT_TRUE(workShows(318, 632, kShipsRgb));
  EXPECT_TRUE(workShowsText("Ships [ 9 ]", 428, 632, kBitmapAlignRightEdge, kGreyRgb));
  // Wipes the ships' symbol and lines, so only the second draw can supply the pixels checked next.
  paintWhole(kWork, kBackgroundRgb);
  gameState().transportChoice = 1;
  drawCounts();
  EXPECT_TRUE(workShows(318, 632, kTrucksRgb));
  EXPECT_TRUE(workShowsText("Trucks [ 2 ]", 428, 632, kBitmapAlignRightEdge, kGreyRgb));
}

struct QuietCase {
  std::string name;
  int16_t kind;
  uint8_t pictureLoaded;
  bool invalidates;
};

// Without a kind only the area is invalidated; without the country's
// picture nothing happens at all.
TEST_F(TransportCountsTest, WithoutAKindOnlyInvalidates) {
  const std::vector<QuietCase> cases = {
      {"kind 0", 0, 1, true},
      {"kind past ships", 5, 1, true},
      {"kind far past ships", 30000, 1, true},
      {"negative kind", -2, 1, true},
      {"no picture", 2, 0, false},
  };
  for (const QuietCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    gameState().transportChoice = testCase.kind;
    gameDatabase().countries[0].countryPictureLoaded = testCase.pictureLoaded;
    drawCounts();
    EXPECT_TRUE(workUntouched(0, 0, 1024, 768));
    const std::vector<PixelRect> rects = takeInvalidations();
    EXPECT_EQ(holdsRect(rects, {294, 628, 142, 32}), testCase.invalidates);
    // The exact count also relies on the rectangles being taken away by each call: were the first
    // row's still pending, the second would find 2.
    EXPECT_EQ(rects.size(), testCase.invalidates ? 1U : 0U);
  }
}

// A screen whose only control is button 263.
TEST_F(TransportCountsTest, TheReplacementButtonIsInvalidatedAndMarkedForRedraw) {
  std::array<ControlRecord, 2> table{};
  table[0].kind = kControlPictureButton;
  table[0].id = 263;
  screenState() = ScreenState{};
  // The screen state keeps a bare pointer into the local table, so it is cleared again before the
  // table goes out of scope.
  screenState().table = table.data();
  screenState().active = 1;
  updateReplacementButton();
  screenState() = ScreenState{};
  EXPECT_TRUE(holdsRect(takeInvalidations(), {439, 628, 142, 32}));
  EXPECT_NE(table[0].flags & kControlRedraw, 0);
}

}  // namespace
}  // namespace vostrel::test
