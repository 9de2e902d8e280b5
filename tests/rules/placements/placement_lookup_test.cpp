/*
 * Checks the search that tells which country and asset kind aims at a given hex. Each case writes
 * targets into the shared game database, asks for one hex, and compares the returned side and the
 * country and kind handed back through reference arguments.
 */
#include "rules/placements/placement_lookup.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "data/game_database.h"
#include "rules/map/derived_state_fixture.h"

namespace vostrel::test {
namespace {

using PlacementLookupTest = DerivedStateTest;

void aim(int16_t country, int16_t kind, int16_t slot, int16_t col, int16_t row) {
  gameDatabase().countries[static_cast<size_t>(country)].assetTargets[static_cast<size_t>(kind)]
                          [static_cast<size_t>(slot)] = {col, row};
}

TEST_F(PlacementLookupTest, TheCurrentCountryIsAskedFirstThenTheCountriesInOrderAndTheLastSlotWins) {
  struct Case {
    const char* name;
    int16_t col;
    int16_t row;
    std::function<void()> arrange;
    int16_t result;
    int16_t country;
    int16_t kind;
  };
  // Westria (Allied, 2) is the current country.
  const std::vector<Case> cases = {
      {"current country, last of its matches",
       2, 3,
       [] {
         // Country 0 aims here too but loses to the current country 2, whose kind 4 comes after
         // its kind 2 and so gives the answer.
         aim(0, 1, 0, 2, 3);
         aim(2, 2, 3, 2, 3);
         aim(2, 4, 0, 2, 3);
       },
       2, 2, 4},
      {"no match in the current country: the first country in order",
       2, 3,
       [] {
         aim(3, 0, 0, 2, 3);
         aim(1, 2, 0, 2, 3);
         aim(1, 3, 1, 2, 3);
         aim(1, 5, 2, 4, 4);
       },
       1, 1, 3},
      {"nothing aimed at the hex", 2, 3, [] { aim(0, 1, 0, 3, 2); }, 0, -9, -9},
      {"unused slots do not target (0, 0)", 0, 0, [] {}, 0, -9, -9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh state: the targets country 2 got in the first case would otherwise
    // answer the second.
    SetUp();
    gameState().currentCountry = 2;
    c.arrange();
    int16_t side = -9;
    int16_t country = -9;
    int16_t kind = -9;
    EXPECT_EQ(findPlacementAtHex(c.col, c.row, side, country, kind), c.result);
    // After a miss the side is left unchecked, while country and kind must still hold the -9 set
    // above.
    if (c.result != 0) {
      EXPECT_EQ(side, c.result);
    }
    EXPECT_EQ(country, c.country);
    EXPECT_EQ(kind, c.kind);
  }
}

}  // namespace
}  // namespace vostrel::test
