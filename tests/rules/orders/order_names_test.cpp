/*
 * Checks the text that describes an order to the player. Most names follow from the message's code
 * alone, but placements also depend on their kind, and fires on the bombard record stored last. A
 * second argument of 2 selects the replayed form, which also updates the replay's status text and
 * counters.
 */
#include "rules/orders/order_names.h"

#include <gtest/gtest.h>

#include "rules/orders/order_codes.h"
#include "rules/orders/replay/replay.h"
#include "rules/orders/replay_fixture.h"

namespace vostrel::test {
namespace {

class OrderNamesTest : public ReplayTest {};

// The same unit body serves each code, as these names come from the code alone. Codes 199 and 221
// lie just outside the named range and 203 is a gap within it; all three give the fallback with
// the number in brackets.
TEST_F(OrderNamesTest, EachCodeHasItsListedName) {
  const UnitOrderBody unitBody{.column = 3, .row = 4, .unitIndex = 1};
  struct Case {
    int16_t code;
    const char* name;
  };
  const Case cases[] = {{200, "Network Test"},      {201, "Moving Unit"},
                        {202, "Resolving Combat"},  {203, "Unknown Message [203]"},
                        {205, "Cancel Placement"},  {206, "Initiate Combat"},
                        {207, "Replace unit step"}, {208, "Release unit"},
                        {209, "Load transport"},    {210, "Establish Delay Detachment"},
                        {211, "Create Fort"},       {212, "Dig in"},
                        {213, "Repair Bridge"},     {214, "Blow Bridge"},
                        {216, "Art Interdcition"},  {217, "Unit Lands"},
                        {218, "Lay Pontoon"},       {219, "Refit Unit"},
                        {220, "Release Pontoon"},   {199, "Unknown Message [199]"},
                        {221, "Unknown Message [221]"}};
  for (const Case& c : cases) {
    EXPECT_EQ(describeOrder(orderMessage(c.code, unitBody), 0), c.name) << c.code;
  }
}

TEST_F(OrderNamesTest, PlacementsAreNamedByTheirKind) {
  // Indexed by placement kind: 4 and 5 share a name, and 6 gets the fallback text.
  const char* names[] = {"Place Ground Interdiction", "Place Air Interdiction", "Prepare Mine Field",
                         "Prepare Strong Point",      "Targeting Air Strike",   "Targeting Air Strike",
                         "Interdiction???"};
  for (int16_t kind = 0; kind < 7; ++kind) {
    const PlacementOrderBody body{.column = 3, .row = 4, .assetSlot = 0, .placementKind = kind};
    EXPECT_EQ(describeOrder(orderMessage(kOrderPlacement, body), 0), names[kind]) << kind;
  }
}

TEST_F(OrderNamesTest, FireIsNamedAfterTheLastShownFire) {
  struct Case {
    int16_t firingUnit;
    int16_t navalFire;
    const char* name;
  };
  // A firing unit of -1 decides first: the first case is an air strike even though navalFire is 1.
  const Case cases[] = {{-1, 1, "Air Strike"}, {3, 1, "Naval Fire"}, {3, 0, "Art Fire"}};
  for (const Case& c : cases) {
    BombardRecord shown;
    shown.firingUnit = c.firingUnit;
    shown.navalFire = c.navalFire;
    storeLastBombardRecord(shown);
    // The message names unit 5 in each case, so the changing name can only come from the stored
    // record.
    EXPECT_EQ(describeOrder(fire(5), 0), c.name);
  }
}

TEST_F(OrderNamesTest, TheReplayedFormCountsAndShowsTheOrder) {
  replayState().replayActive = 1;
  replayState().total = 9;
  // The text counts the order being described, so 4 already played out of 9 reads as "5/9".
  replayState().played = 4;
  describeOrder(battle(1, 1), 2);
  EXPECT_EQ(replayState().statusText, "5/9 Resolving Combat");
  EXPECT_EQ(replayState().lastReplayedCode, kOrderResolveCombat);
  // A battle raises both counters, its own and the one it shares with fires.
  EXPECT_EQ(replayState().battlesPlayed, 1);
  EXPECT_EQ(replayState().firesAndBattlesPlayed, 1);
  EXPECT_EQ(panels.replayStatusDraws, 1);

  describeOrder(release(1), 0);
  EXPECT_EQ(replayState().statusText, "5/9 Resolving Combat") << "only the replayed form touches the status";
}

}  // namespace
}  // namespace vostrel::test
