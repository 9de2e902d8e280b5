/*
 * Checks the numbered display switches: their defaults, how a toggle changes each kind, and what a
 * toggle makes the map view do. The switch values live with the RecordingMapView, which also
 * records redraws and requests, so a new view gives each test zeroed switches. The second fixture
 * adds a scenario and the range marks, for switches whose toggle recomputes what is marked on the
 * map.
 */
#include "rules/map/display_switches.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "rules/map/derived_state_fixture.h"
#include "rules/map/marks/range_marks.h"
#include "rules/map/selection/selected_stack.h"
#include "support/stand_ins/recording_map_view.h"

using namespace vostrel;
using vostrel::test::RecordingMapView;

namespace {

constexpr int32_t kWholeWindow = -19;

class DisplaySwitchesTest : public ::testing::Test {
protected:
  RecordingMapView view;  // the switches start at 0 with it
};

TEST_F(DisplaySwitchesTest, ResetSetsTheDefaultsAndLeavesFiveAlone) {
  for (int32_t number = 1; number <= 36; ++number) {
    EXPECT_EQ(getDisplayOption(number), 0) << "switch " << number << " before anything is read";
    // The value 7 is none of the defaults, so a switch that still reads 7 after the reset was left
    // alone.
    setDisplayOption(number, 7);
  }
  resetDisplayOptions();

  const struct {
    std::set<int32_t> numbers;
    int16_t value;
  } groups[] = {
      {{2, 10, 14, 15}, 1},
      {{33, 34}, 100},
      {{13, 19, 20, 24, 25}, 7},  // kept
  };
  for (int32_t number = 1; number <= 36; ++number) {
    // Switches in no group must be 0. That includes 32, which has no word and so never took the 7.
    int16_t expected = 0;
    for (const auto& group : groups) {
      if (group.numbers.count(number) != 0) expected = group.value;
    }
    EXPECT_EQ(getDisplayOption(number), expected) << "switch " << number;
  }
}

// Number 32 lies inside the range of switches but has no storage; 0, 37 and -1 lie outside it. The
// inner loop shows that none of these writes lands in a neighbouring switch.
TEST_F(DisplaySwitchesTest, NumbersWithoutAWordReadZeroAndStoreNothing) {
  for (const int32_t number : {32, 0, 37, -1}) {
    SCOPED_TRACE(number);
    setDisplayOption(number, 1);
    toggleDisplayOption(number, 1);
    EXPECT_EQ(getDisplayOption(number), 0);
    for (int32_t other = 1; other <= 36; ++other) EXPECT_EQ(getDisplayOption(other), 0) << "switch " << other;
  }
}

// Each kind has its own rule: on/off switches are flipped with an exclusive or, so 2 becomes 3;
// counters go up and return to 0 past their last value, so switch 15 runs 0, 1, 2, 0; some take
// the given value; and the two volumes stay as they are but still cause a redraw.
TEST_F(DisplaySwitchesTest, ToggleStepsEachSwitchByItsKind) {
  const struct {
    const char* name;
    int32_t number;
    int16_t before;
    int16_t given;
    int16_t after;
    bool redrawn;
  } cases[] = {
      {"on/off switch on", 1, 0, 0, 1, true},
      {"on/off switch off", 35, 1, 0, 0, true},
      {"flipping is an exclusive or", 4, 2, 0, 3, true},
      {"town names count up", 15, 1, 0, 2, true},
      {"town names wrap", 15, 2, 0, 0, true},
      {"town names past the range wrap", 15, 5, 0, 0, true},
      {"town markers wrap", 16, 2, 0, 0, true},
      {"height display counts to 3", 23, 2, 0, 3, true},
      {"height display wraps", 23, 3, 0, 0, true},
      {"fast animation wraps", 25, 3, 0, 0, true},
      {"resolution counts up", 30, 0, 0, 1, true},
      {"resolution wraps", 30, 1, 0, 0, true},
      {"overlay kind takes the value", 6, 2, 10, 10, true},
      {"the same overlay kind changes nothing", 6, 4, 4, 4, false},
      {"move shading off takes the value", 3, 0, 1, 1, true},
      {"the same move shading off changes nothing", 3, 1, 1, 1, false},
      {"sound volume", 33, 40, 0, 40, true},
      {"music volume", 34, 100, 0, 100, true},
  };
  // The map must be shown for a toggle to redraw it, and every row checks the redraws.
  view.setMapShown(1);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    view.mapWindowRedraws.clear();
    // setDisplayOption prepares the old value after the redraw list is cleared, and rows that
    // expect no redraw show that it causes none itself.
    setDisplayOption(test.number, test.before);
    toggleDisplayOption(test.number, test.given);
    EXPECT_EQ(getDisplayOption(test.number), test.after);
    EXPECT_EQ(view.mapWindowRedraws, test.redrawn ? std::vector<int32_t>{kWholeWindow} : std::vector<int32_t>{});
  }
}

// The map is not shown here, so the toggle stores the new value and skips the redraw.
TEST_F(DisplaySwitchesTest, AHiddenMapIsNotRedrawn) {
  toggleDisplayOption(1, 0);
  toggleDisplayOption(33, 0);
  EXPECT_EQ(getDisplayOption(1), 1);
  EXPECT_TRUE(view.mapWindowRedraws.empty());
}

TEST_F(DisplaySwitchesTest, TownNamesAreDrawnAgainWithoutForcing) {
  toggleDisplayOption(15, 0);
  toggleDisplayOption(16, 0);
  // Two toggles leave one entry, so only one of the two switches draws the names, and with false
  // for forcing.
  EXPECT_EQ(view.objectiveNameDraws, std::vector<bool>{false});
}

// Clears the selection and the marks before each test, because both are global, and drops the
// marks again before the base class resets the game data.
class SwitchMarksTest : public test::DerivedStateTest {
protected:
  void SetUp() override {
    DerivedStateTest::SetUp();
    resetSelectedStack();
    forgetRangeMarks();
  }
  void TearDown() override {
    forgetRangeMarks();
    DerivedStateTest::TearDown();
  }

  RecordingMapView view;
};

// Nothing is selected, so marks set by hand stay only when the toggle does not recompute. Switch 1
// is the counterexample: it turns on, but leaves the marks and sends no request.
TEST_F(SwitchMarksTest, RangeSwitchesRecomputeTheSelectionsMarks) {
  const struct {
    int32_t number;
    bool recomputed;
  } cases[] = {{10, true}, {18, true}, {26, true}, {1, false}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.number);
    view.requests.clear();
    // Set anew for each row, since a recomputing toggle has just removed them.
    markHexesWithinRadius(4, 4, 1);
    toggleDisplayOption(test.number, 0);
    EXPECT_EQ(getDisplayOption(test.number), 1);
    // With nothing selected, recomputing takes the old marks off the map.
    EXPECT_EQ(rangeMarksShown(), !test.recomputed);
    const std::vector<RecordingMapView::Request> wholeMap{{13, 2}};
    EXPECT_EQ(view.requests, test.recomputed ? wholeMap : std::vector<RecordingMapView::Request>{});
  }
}

// The borders are computed from the value after the toggle: going to 1 outlines the hex with an
// area number, and going back to 0 clears the outline and the marks.
TEST_F(SwitchMarksTest, AreaBordersFollowTheNewValue) {
  setHexField(cell(4, 4), kAreaNumber, 2);
  toggleDisplayOption(17, 0);
  EXPECT_EQ(getDisplayOption(17), 1);
  EXPECT_TRUE(hexField(cell(4, 4), kOverlayOutline) != 0);
  EXPECT_EQ(view.rangeMarkKind, 3);

  toggleDisplayOption(17, 0);
  EXPECT_EQ(getDisplayOption(17), 0);
  EXPECT_EQ(hexField(cell(4, 4), kOverlayOutline), 0);
  EXPECT_FALSE(rangeMarksShown());
}

}  // namespace
