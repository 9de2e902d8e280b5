/*
 * Checks the status line and the findable flag that unitInfoStatusText derives from database
 * records, without opening a screen. The fixture resets the globals around each test and leaves
 * one unit at index 0, with the Axis to move on turn 3. The tests rewrite that one record and ask
 * again, so whatever a case depends on must be set before the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_database.h"
#include "game/info/unit_info_screen_parts.h"

namespace vostrel::test {
namespace {

// These values serve both as a unit's side and as the first index into the OMA table.
constexpr uint8_t kAxis = 1;
constexpr uint8_t kAllies = 2;

// The status line from the unit record alone: one own unit and one enemy,
// the Axis to move on turn 3, an OMA of each side named.
class UnitInfoStatusTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetGameGlobals();
    GameState& state = gameState();
    state.turn = 3;
    state.lastTurn = 12;
    state.sideToMove = kAxis;
    // The second index counts from 0, while a unit's omaIndex counts from 1: omaIndex 5 names
    // entry 4, North Road, and 3 names entry 2, Harbour.
    gameDatabase().omas[kAxis][4].name = "North Road";
    gameDatabase().omas[kAllies][2].name = "Harbour";
    gameDatabase().units.resize(1);
  }
  void TearDown() override { resetGameGlobals(); }

  static UnitRecord& unit() { return gameDatabase().units.front(); }
  // Sets only side, country and hex. Other fields keep their earlier values, so a caller that
  // reuses the record must write those itself.
  static UnitRecord& placed(uint8_t side) {
    UnitRecord& record = unit();
    record.side = side;
    record.country = 0;
    record.column = 5;
    record.row = 6;
    return record;
  }
  static std::string status(bool& findable) { return unitInfoStatusText(0, findable); }
};

TEST_F(UnitInfoStatusTest, EachStateHasItsLineAndOnlyAnOwnUnitsHexMayBeFound) {
  // The flag is true where the line gives the hex in which the unit now stands, which includes an
  // enemy with sighting 0. An arriving unit's hex is named but not findable. The arrival turn is
  // the current turn plus the countdown, 3 + 5 = 8. An alert of 6 and a held state of 15 both lead
  // to entry 4, North Road, and the held state wins over its countdown of 99.
  const struct Case {
    const char* name;
    uint8_t side;
    bool placed;
    uint8_t alert;
    uint8_t countdown;
    uint8_t heldState;
    uint8_t omaSlot;
    uint8_t sighting;
    uint8_t releaseTurn;
    const char* text;
    bool findable;
  } cases[] = {
      {"own on the map", kAxis, true, 0, 0, 0, 0, 0, 0, "Unit on map at (5, 6)", true},
      {"enemy seen", kAllies, true, 0, 0, 0, 0, 0, 0, "Unit on map at (5, 6)", true},
      {"enemy partly seen", kAllies, true, 0, 0, 0, 0, 1, 0, "Unit position unknown", false},
      {"own inactive", kAxis, true, 1, 0, 0, 0, 0, 0, "In hex (5, 6)", true},
      {"own inactive with a release turn", kAxis, true, 1, 0, 0, 0, 0, 9, "In hex (5, 6), activate turn 9 or earlier",
       true},
      {"enemy inactive unseen", kAllies, true, 1, 0, 0, 0, 2, 0, "Unit position unknown", false},
      {"arriving", kAxis, true, 0, 5, 0, 0, 0, 0, "Unit arriving on turn 8 at (5, 6)", false},
      {"alerted by an OMA", kAxis, true, 6, 0, 0, 0, 0, 0, "Alert unit in 'North Road'", false},
      {"own waiting in an OMA slot", kAxis, false, 0, 0, 0, 5, 0, 0, "In OMA 'North Road'", false},
      {"own waiting by its held state", kAxis, false, 0, 99, 15, 0, 0, 0, "In OMA 'North Road'", false},
      {"enemy waiting in an OMA", kAllies, false, 0, 0, 0, 3, 0, 0, "Unit position unknown", false},
      {"enemy arriving through an OMA", kAllies, false, 0, 4, 0, 3, 0, 0, "In OMA 'Harbour'", false},
      {"never placed", kAxis, false, 0, 0, 0, 0, 0, 0, "Not used in this scenario", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UnitRecord& record = placed(c.side);
    // Column 0 and row 0 together stand for a unit that is not on the map.
    if (!c.placed) {
      record.column = 0;
      record.row = 0;
    }
    record.alertStatus = c.alert;
    record.arrivalTurn = c.countdown;
    record.arrivalStatus = c.heldState;
    record.omaIndex = c.omaSlot;
    record.sighting = c.sighting;
    // The release turn belongs to the country, not the unit; placed() gives the unit country 0.
    gameDatabase().countries[0].reservesActivateTurn = c.releaseTurn;
    // Starting from the opposite value proves that the call writes the flag in every case.
    bool findable = !c.findable;
    EXPECT_EQ(status(findable), c.text);
    EXPECT_EQ(findable, c.findable);
  }
}

TEST_F(UnitInfoStatusTest, ALostUnitNamesTheTurnItsHexAndTheObjectiveThere) {
  UnitRecord& record = placed(kAxis);
  record.withdrawn = 1;
  record.removalTurn = 7;
  bool findable = true;
  EXPECT_EQ(status(findable), "Unit Kia'd on turn 7 at (5, 6)");
  EXPECT_FALSE(findable);

  // This objective differs only in its row and comes first in the list, so the search must compare
  // both coordinates and go on past a mismatch.
  ObjectiveRecord elsewhere;
  elsewhere.name = "Kessel";
  elsewhere.column = 5;
  elsewhere.row = 7;
  ObjectiveRecord there;
  there.name = "Brennwald Crossing";
  there.column = 5;
  there.row = 6;
  gameDatabase().objectives = {elsewhere, there};
  EXPECT_EQ(status(findable), "Unit Kia'd on turn 7 at (5, 6) - Brennwald Crossing");
}

// Only index 0 exists here, so 1 is just past the end and -1 lies before the start. Both give an
// empty line, and the flag ends up false.
TEST_F(UnitInfoStatusTest, AnIndexThatNamesNoUnitSaysNothing) {
  bool findable = true;
  EXPECT_EQ(unitInfoStatusText(1, findable), "");
  EXPECT_EQ(unitInfoStatusText(-1, findable), "");
  EXPECT_FALSE(findable);
}

}  // namespace
}  // namespace vostrel::test
