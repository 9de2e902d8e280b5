/*
 * Checks the one pending view origin that a loaded save leaves for the map view.
 * setSavedViewOrigin stores it and takeSavedViewOrigin hands it out and clears it, with -1, -1
 * meaning that there is none. The origin outlives a single test, so the fixture drops it before
 * each one.
 */
#include "loading/saved_view_origin.h"

#include <gtest/gtest.h>

#include "data/game_database.h"
#include "gfx/system/display_layout.h"

using namespace vostrel;

namespace {

class SavedViewOriginTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetGameGlobals();
    int16_t column = 0;
    int16_t row = 0;
    // With true the call forgets a pending origin instead of handing it out.
    takeSavedViewOrigin(column, row, true);
  }
  void TearDown() override {
    displayLayout = kDisplayLayout1024x768;
    resetGameGlobals();
  }

  static void useMap(uint8_t columns, uint8_t rows) {
    activeScenario().mapColumns = columns;
    activeScenario().mapRows = rows;
  }
};

TEST_F(SavedViewOriginTest, TheOriginIsHandedOutOnce) {
  useMap(60, 40);
  setSavedViewOrigin(12, 7);
  int16_t column = 0;
  int16_t row = 0;
  takeSavedViewOrigin(column, row, false);
  EXPECT_EQ(column, 12);
  EXPECT_EQ(row, 7);
  takeSavedViewOrigin(column, row, false);
  EXPECT_EQ(column, -1);
  EXPECT_EQ(row, -1);
}

TEST_F(SavedViewOriginTest, ForgettingDropsTheOrigin) {
  setSavedViewOrigin(3, 4);
  int16_t column = 99;
  int16_t row = 99;
  // The 99 shows that a forgetting call does not write to its arguments; the ordinary call after
  // it does, with -1.
  takeSavedViewOrigin(column, row, true);
  EXPECT_EQ(column, 99);
  takeSavedViewOrigin(column, row, false);
  EXPECT_EQ(column, -1);
  EXPECT_EQ(row, -1);
}

TEST_F(SavedViewOriginTest, TheLargeLayoutKeepsTheOriginInsideTheMapAndNeverBelowZero) {
  struct Case {
    int32_t layout;
    uint8_t columns;
    uint8_t rows;
    int16_t storedColumn;
    int16_t storedRow;
    int16_t column;
    int16_t row;
  };
  // On the 20 x 15 map the limits come to 20 - 35 = -15 and 15 - 27 + 1 = -11, and both are raised
  // to 0. A stored -1 must not be raised that way, as it would turn no origin into the map's
  // corner.
  const Case cases[] = {
      {kDisplayLayout1280x1024, 60, 40, 50, 30, 25, 14},  // limited to 60 - 35 and 40 - 27 + 1
      {kDisplayLayout1280x1024, 60, 40, 10, 5, 10, 5},
      {kDisplayLayout1280x1024, 20, 15, 10, 5, 0, 0},    // a map smaller than the view
      {kDisplayLayout1280x1024, 60, 40, -1, -1, -1, -1},
      {kDisplayLayout1024x768, 60, 40, 50, 30, 50, 30},  // no limit at 1024 x 768
      {kDisplayLayout1024x768, 60, 40, -7, -3, -1, -1},  // any negative is no origin
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.layout << " " << test.storedColumn << "," << test.storedRow);
    displayLayout = test.layout;
    useMap(test.columns, test.rows);
    setSavedViewOrigin(test.storedColumn, test.storedRow);
    int16_t column = 0;
    int16_t row = 0;
    takeSavedViewOrigin(column, row, false);
    EXPECT_EQ(column, test.column);
    EXPECT_EQ(row, test.row);
  }
}

}  // namespace
