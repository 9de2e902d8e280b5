#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "capture_panel_fixture.h"
#include "rules/map/hex_state/country_sides.h"

namespace vostrel::test {
namespace {

TEST_F(CapturePanelTest, TheDemoCountriesCarryTheNamesTheCaptionsUse) {
  EXPECT_EQ(countryName(kVarnia), "Varnia");
  EXPECT_EQ(countryName(kOstrelia), "Ostrelia");
}

// "All Held Surrender ": nothing is listed while one of the country's
// objectives is still the enemy's; once all are held, every one not yet
// carried out is listed and the captions count them.
TEST_F(CapturePanelTest, AllHeldObjectivesAreListedOnlyOnceEveryOneIsHeld) {
  const int16_t first = addObjective("Kessel", 12, 10, kVarnia, kSurrenderWhenAllHeld);
  const int16_t second = addObjective("Eisenfeld", 13, 11, kVarnia, kSurrenderWhenAllHeld);
  const int16_t third = addObjective("Hill 312", 14, 12, kVarnia, kSurrenderWhenAllHeld);

  capture(first);
  capture(third);
  EXPECT_EQ(collectSurrenderCaptures(), 0);
  EXPECT_FALSE(listed(first));
  EXPECT_FALSE(listed(third));
  EXPECT_EQ(country(kVarnia).surrenderObjectiveHeld, 0);
  EXPECT_EQ(capturePanelState().current, -1);

  capture(second);
  EXPECT_EQ(collectSurrenderCaptures(), 1);
  EXPECT_TRUE(listed(first));
  EXPECT_TRUE(listed(second));
  EXPECT_TRUE(listed(third));
  EXPECT_EQ(country(kVarnia).surrenderObjectiveHeld, 1);
  EXPECT_EQ(capturePanelState().current, first);
  EXPECT_EQ(captionOf(first), "1 of 3: Capturing Kessel causes Varnia to Surrender");
  EXPECT_EQ(captionOf(second), "2 of 3: Capturing Eisenfeld causes Varnia to Surrender");
  EXPECT_EQ(captionOf(third), "3 of 3: Capturing Hill 312 causes Varnia to Surrender");
}

TEST_F(CapturePanelTest, AnObjectiveCarriedOutIsNotListedAgainButStillCounts) {
  const int16_t first = addObjective("Kessel", 12, 10, kVarnia, kSurrenderWhenAllHeld);
  const int16_t second = addObjective("Eisenfeld", 13, 11, kVarnia, kSurrenderWhenAllHeld);
  capture(first);
  capture(second);
  surrenderCarriedOut(objective(first)) = 1;
  surrenderListed(objective(first)) = 1;  // from an earlier phase

  EXPECT_EQ(collectSurrenderCaptures(), 1);
  EXPECT_FALSE(listed(first));
  EXPECT_TRUE(listed(second));
  EXPECT_EQ(capturePanelState().current, second);
  EXPECT_EQ(captureCaptionText(), "2 of 2: Capturing Eisenfeld causes Varnia to Surrender");
}

// A "Will Surrender" objective is listed on its own; its caption counts only
// when the side to move holds every surrender objective of the country.
TEST_F(CapturePanelTest, AWillSurrenderCaptionCountsOnlyWhenEveryObjectiveOfTheCountryIsHeld) {
  struct Case {
    const char* name;
    bool otherHeld;
    const char* caption;
  };
  const std::vector<Case> cases = {
      {"other objective still the enemy's", false, "Capturing Ostbruck causes Ostrelia to Surrender"},
      {"every objective held", true, "1 of 2: Capturing Ostbruck causes Ostrelia to Surrender"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    gameDatabase().objectives.clear();
    const int16_t town = addObjective("Ostbruck", 16, 6, kOstrelia, kSurrenderOnCapture);
    const int16_t other = addObjective("Hagen", 17, 7, kOstrelia, kSurrenderWhenAllHeld);
    capture(town);
    if (test.otherHeld) capture(other);

    EXPECT_EQ(collectSurrenderCaptures(), 1);
    EXPECT_TRUE(listed(town));
    EXPECT_EQ(listed(other), test.otherHeld);
    EXPECT_EQ(country(kOstrelia).surrenderObjectiveHeld, 1);
    EXPECT_EQ(captionOf(town), test.caption);
  }
}

// Only the side that takes an objective from its owner counts: an Allied
// objective the Allies hold, or an Axis objective the Axis still holds, is
// no capture; nor is a hex taken this turn and not yet settled.
TEST_F(CapturePanelTest, OnlyTheCapturingSideHoldingTheHexCounts) {
  struct Case {
    const char* name;
    uint8_t owner;
    uint16_t control;
    int16_t expected;
  };
  const std::vector<Case> cases = {
      {"taken by the Allies", kAxis, kControlSide2, 1},
      {"still Axis", kAxis, kControlSide1, 0},
      {"taken this turn", kAxis, kControlTakenBySide2, 0},
      {"the Allies' own objective", kAllies, kControlSide2, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    gameDatabase().objectives.clear();
    const int16_t town = addObjective("Ostbruck", 16, 6, kOstrelia, kSurrenderOnCapture);
    objective(town).owner = test.owner;
    hold(16, 6, test.control);
    EXPECT_EQ(collectSurrenderCaptures(), test.expected);
    EXPECT_EQ(listed(town), test.expected == 1);
  }
}

// A country byte that names no country, a rule the program does not know and
// a hex off the map all make an objective decide no surrender.
TEST_F(CapturePanelTest, ObjectivesThatNameNoCountryOrLieOffTheMapAreSkipped) {
  struct Case {
    const char* name;
    uint8_t countryByte;
    uint8_t rule;
    uint8_t column;
  };
  const std::vector<Case> cases = {
      {"no country", 0, kSurrenderOnCapture, 16},
      {"country byte past the seventh", 8, kSurrenderOnCapture, 16},
      {"no rule", 2, 0, 16},
      {"unknown rule", 2, 3, 16},
      {"hex off the map", 2, kSurrenderOnCapture, 200},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    gameDatabase().objectives.clear();
    const int16_t town = addObjective("Ostbruck", 16, 6, kOstrelia, kSurrenderOnCapture);
    capture(town);
    objective(town).capturedCountry = test.countryByte;
    objective(town).capturedAction = test.rule;
    objective(town).column = test.column;
    EXPECT_EQ(collectSurrenderCaptures(), 0);
    EXPECT_FALSE(listed(town));
    EXPECT_EQ(country(kOstrelia).surrenderObjectiveHeld, 0);
  }
}

TEST_F(CapturePanelTest, NeighboursAreTheNearestListedCapturesEitherSide) {
  const int16_t first = addObjective("Kessel", 12, 10, kVarnia, kSurrenderOnCapture);
  const int16_t notTaken = addObjective("Eisenfeld", 13, 11, kVarnia, kSurrenderOnCapture);
  const int16_t second = addObjective("Ostbruck", 16, 6, kOstrelia, kSurrenderOnCapture);
  const int16_t third = addObjective("Hagen", 17, 7, kOstrelia, kSurrenderOnCapture);
  capture(first);
  capture(second);
  capture(third);
  ASSERT_EQ(collectSurrenderCaptures(), 1);
  EXPECT_FALSE(listed(notTaken));

  struct Case {
    int16_t current;
    int16_t previous;
    int16_t next;
  };
  for (const Case& test : std::vector<Case>{{first, -1, second}, {second, first, third}, {third, second, -1}}) {
    SCOPED_TRACE(test.current);
    capturePanelState().current = test.current;
    findNeighbourCaptures();
    EXPECT_EQ(capturePanelState().previous, test.previous);
    EXPECT_EQ(capturePanelState().next, test.next);
  }
}

// The flag that ends the game is set only when no enemy country in play is
// left neither surrendered nor about to surrender.
TEST_F(CapturePanelTest, AllEnemiesSurrenderOnlyWhenNoEnemyCountryIsLeftStanding) {
  struct Case {
    const char* name;
    bool ostreliaSurrendered;
    int16_t expected;
  };
  const std::vector<Case> cases = {
      {"Ostrelia still stands", false, 0},
      {"Ostrelia surrendered before", true, 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    gameDatabase().objectives.clear();
    country(kOstrelia).countrySurrendered = test.ostreliaSurrendered ? 1 : 0;
    capture(addObjective("Kessel", 12, 10, kVarnia, kSurrenderOnCapture));
    ASSERT_EQ(collectSurrenderCaptures(), 1);
    EXPECT_EQ(capturePanelState().allEnemiesSurrender, test.expected);
  }
}

TEST_F(CapturePanelTest, PendingMarksOfAnEarlierPhaseAreCleared) {
  country(kVarnia).surrenderObjectiveHeld = 1;
  country(kOstrelia).surrenderObjectiveHeld = 1;
  EXPECT_EQ(collectSurrenderCaptures(), 0);
  EXPECT_EQ(country(kVarnia).surrenderObjectiveHeld, 0);
  EXPECT_EQ(country(kOstrelia).surrenderObjectiveHeld, 0);
  EXPECT_EQ(capturePanelState().allEnemiesSurrender, 0);
}

}  // namespace
}  // namespace vostrel::test
