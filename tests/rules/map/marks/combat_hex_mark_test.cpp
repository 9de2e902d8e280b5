/*
 * Checks the single mark that shows the hex of a replayed combat. markCombatHex takes the mark off
 * its old hex, puts it on the new one if that is on the map, flags both for redrawing and sends
 * the map view one request. The tests follow this through the hex fields, combatHexShown and the
 * requests held by the recording view. The remembered mark has to be forgotten between tests.
 */
#include "rules/map/marks/combat_hex_mark.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/map/derived_state_fixture.h"
#include "support/stand_ins/recording_map_view.h"

using namespace vostrel;
using vostrel::test::DerivedStateTest;
using vostrel::test::RecordingMapView;
using Request = RecordingMapView::Request;

namespace combat_hex_mark_test {

namespace {

// The tests compare the whole request list with this one entry, so a second request would fail
// them too.
const Request kDirtyHexRedraw{13, 1};

class CombatHexMarkTest : public DerivedStateTest {
protected:
  void SetUp() override {
    DerivedStateTest::SetUp();
    // Runs after the base set-up, and in TearDown before the base tear-down, so that no test
    // inherits a mark from another.
    forgetCombatHexMark();
  }
  void TearDown() override {
    forgetCombatHexMark();
    DerivedStateTest::TearDown();
  }

  static int markedHexes() {
    return countHexes([](const HexCell& hex) { return hexField(hex, kReplayCombatHexMark) != 0; });
  }
  // Called between two marks, so that the flags counted afterwards come from the second one alone.
  static void clearRedrawBits() {
    for (auto& column : gameDatabase().hexMap) {
      for (HexCell& hex : column) setHexField(hex, kRedraw, 0);
    }
  }

  RecordingMapView view_;
};

TEST_F(CombatHexMarkTest, TheMarkMovesToTheNewHexAndBothAreRedrawn) {
  markCombatHex(3, 4, false);
  EXPECT_EQ(markedHexes(), 1);
  EXPECT_EQ(hexField(cell(3, 4), kReplayCombatHexMark), 1);
  EXPECT_TRUE(combatHexShown());
  EXPECT_EQ(view_.requests, std::vector<Request>{kDirtyHexRedraw});

  clearRedrawBits();
  view_.requests.clear();
  markCombatHex(7, 2, false);
  EXPECT_EQ(markedHexes(), 1);
  EXPECT_EQ(hexField(cell(7, 2), kReplayCombatHexMark), 1);
  EXPECT_EQ(hexField(cell(3, 4), kRedraw), 1);
  EXPECT_EQ(hexField(cell(7, 2), kRedraw), 1);
  // Exactly the old and the new hex are flagged, not the rest of the map.
  EXPECT_EQ(countHexes([](const HexCell& hex) { return hexField(hex, kRedraw) != 0; }), 2);
  EXPECT_EQ(view_.requests, std::vector<Request>{kDirtyHexRedraw});
}

TEST_F(CombatHexMarkTest, AHexThatIsNoneOnlyClears) {
  struct Case {
    std::string name;
    int column;
    int row;
  };
  // One bad coordinate is enough: with column -1 the valid row 4 does not save the position, and
  // values past the edge are treated like -1.
  const std::vector<Case> cases = {{"column -1", -1, 4},       {"row -1", 3, -1},
                                   {"both -1", -1, -1},        {"column off the map", 12, 4},
                                   {"row off the map", 3, 10}, {"column far off", 300, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    markCombatHex(3, 4, false);
    clearRedrawBits();
    view_.requests.clear();
    markCombatHex(c.column, c.row, false);
    EXPECT_EQ(markedHexes(), 0);
    EXPECT_FALSE(combatHexShown());
    EXPECT_EQ(hexField(cell(3, 4), kRedraw), 1);
    EXPECT_EQ(view_.requests, std::vector<Request>{kDirtyHexRedraw});
  }
}

TEST_F(CombatHexMarkTest, OnlyIfShownDoesNothingWhileNoHexIsMarked) {
  markCombatHex(3, 4, false);
  // A mark is shown at this point, so the condition holds and the call clears it.
  markCombatHex(-1, -1, true);
  EXPECT_EQ(markedHexes(), 0);

  view_.requests.clear();
  markCombatHex(-1, -1, true);
  // The position is valid, but with no mark shown the call must neither set one nor ask for a
  // redraw.
  markCombatHex(5, 5, true);
  EXPECT_EQ(markedHexes(), 0);
  EXPECT_FALSE(combatHexShown());
  EXPECT_TRUE(view_.requests.empty());
}

TEST_F(CombatHexMarkTest, OnlyIfShownMovesAShownMark) {
  markCombatHex(3, 4, false);
  markCombatHex(5, 5, true);
  EXPECT_EQ(markedHexes(), 1);
  EXPECT_EQ(hexField(cell(5, 5), kReplayCombatHexMark), 1);
}

}  // namespace

}  // namespace combat_hex_mark_test
