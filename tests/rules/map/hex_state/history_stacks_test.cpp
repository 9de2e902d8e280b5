/*
 * Checks how unit positions recorded in the history events become the hex stacks on the map. The
 * tests fill the event list of the game database, run rebuildHexStacksFromHistory and read the
 * stacks back from the hexes. The rebuild can also write to its input: when a unit cannot stay on
 * its recorded hex, the event's own column and row are changed. The order of the events therefore
 * decides which unit stays and which one moves.
 */
#include "rules/map/hex_state/history_stacks.h"

#include <gtest/gtest.h>

#include <vector>

#include "rules/map/derived_state_fixture.h"
#include "rules/map/hex_state/hex_stacks.h"

using namespace vostrel;
using vostrel::test::DerivedStateTest;

namespace {

using HistoryStacksTest = DerivedStateTest;

constexpr int kAxisCombat = kit::kSmallUnitCorpsCombat;                                // country 0
constexpr int kAlliedCombat = kit::kSmallAlliedUnitOffset + kit::kSmallUnitCorpsCombat;  // country 2

HistoryEvent unitEvent(int unit, int16_t turn, int column, int row, uint8_t kind = kHistoryEventUnit) {
  HistoryEvent event;
  event.turn = turn;
  event.eventType = kind;
  event.column = static_cast<uint8_t>(column);
  event.row = static_cast<uint8_t>(row);
  event.unitIndex = static_cast<int16_t>(unit);
  return event;
}

void setEvents(std::vector<HistoryEvent> events) { gameDatabase().history.events = std::move(events); }

}  // namespace

TEST_F(HistoryStacksTest, OnlyUnitEventsNamingAListedUnitCount) {
  // Each event fails for its own reason: the first has a listed unit but the combat kind, the
  // second an index beyond the unit list, the third the index -1.
  setEvents({unitEvent(kAxisCombat, 1, 4, 4, kHistoryEventCombat), unitEvent(900, 1, 4, 4),
             unitEvent(-1, 1, 4, 4, kHistoryEventUnitUncounted)});
  EXPECT_FALSE(historyHasUnitPositions());
  rebuildHexStacksFromHistory();
  EXPECT_EQ(topUnit(cell(4, 4)), kNoIndex);

  // With a listed unit the uncounted kind does give a position, so the -1 event above was refused
  // for its index and not for its kind.
  gameDatabase().history.events.push_back(unitEvent(kAxisCombat, 1, 4, 4, kHistoryEventUnitUncounted));
  EXPECT_TRUE(historyHasUnitPositions());
  rebuildHexStacksFromHistory();
  EXPECT_EQ(topUnit(cell(4, 4)), kAxisCombat);
}

TEST_F(HistoryStacksTest, TheViewReplacesTheLiveStacksAndListsAUnitOncePerTurn) {
  rebuildHexStacks(true, false, true);
  // The two equal events of turn 2 give one entry and the event of turn 3 a second, so slots 0 and
  // 1 name the same unit and slot 2 stays empty.
  setEvents({unitEvent(kAxisCombat, 2, 3, 3), unitEvent(kAxisCombat, 2, 3, 3), unitEvent(kAxisCombat, 3, 3, 3)});
  rebuildHexStacksFromHistory();
  EXPECT_EQ(topUnit(cell(4, 4)), kNoIndex);
  EXPECT_EQ(unitSlot(cell(3, 3), 0), kAxisCombat);
  EXPECT_EQ(unitSlot(cell(3, 3), 1), kAxisCombat);
  EXPECT_EQ(unitSlot(cell(3, 3), 2), kNoIndex);
}

TEST_F(HistoryStacksTest, AUnitOfAnotherCountryMovesToTheNearestFreeHex) {
  setEvents({unitEvent(kAxisCombat, 1, 4, 4), unitEvent(kAlliedCombat, 1, 4, 4)});
  rebuildHexStacksFromHistory();
  // (3, 4) is the first of the six neighbours of (4, 4) in column-then-row order.
  const HistoryEvent& moved = gameDatabase().history.events[1];
  EXPECT_EQ(moved.column, 3);
  EXPECT_EQ(moved.row, 4);
  EXPECT_EQ(topUnit(cell(3, 4)), kAlliedCombat);
  EXPECT_EQ(listedUnitCount(cell(4, 4)), 1);
}

TEST_F(HistoryStacksTest, AFifthUnitOfTheSameCountryMovesToTheNearestHex) {
  std::vector<HistoryEvent> events;
  // The bound is inclusive, so the artillery unit comes last and finds four units already on the
  // hex.
  for (int unit = 0; unit <= kit::kSmallUnitArtillery; ++unit) events.push_back(unitEvent(unit, 1, 4, 4));
  setEvents(events);
  rebuildHexStacksFromHistory();
  EXPECT_EQ(listedUnitCount(cell(4, 4)), 4);
  EXPECT_EQ(topUnit(cell(3, 4)), kit::kSmallUnitArtillery);
}

TEST_F(HistoryStacksTest, RelocationNeedsTerrainAndASideWithinFiveHexes) {
  // Control is removed everywhere first, so that the hexes set below are the only candidates.
  for (std::vector<HexCell>& column : gameDatabase().hexMap) {
    for (HexCell& hex : column) setHexField(hex, kControl, kControlNone);
  }
  setControl(4, 4, kControlSide1);
  setControl(9, 1, kControlSide2);  // inside the box of five columns and rows, but six hexes away
  setEvents({unitEvent(kAxisCombat, 1, 4, 4), unitEvent(kAlliedCombat, 1, 4, 4)});
  rebuildHexStacksFromHistory();
  // With no hex to go to, the event keeps its recorded position.
  EXPECT_EQ(gameDatabase().history.events[1].column, 4);
  EXPECT_EQ(topUnit(cell(4, 4)), kAxisCombat);
  EXPECT_EQ(topUnit(cell(9, 1)), kNoIndex);

  // Four columns away in the same row, so within the limit of five hexes.
  setControl(8, 4, kControlSide2);
  HistoryEvent event = unitEvent(kAlliedCombat, 1, 4, 4);
  EXPECT_TRUE(relocateHistoryEvent(event, 2));
  EXPECT_EQ(event.column, 8);
  EXPECT_EQ(event.row, 4);
}

TEST_F(HistoryStacksTest, EventsOffTheMapAreSkipped) {
  setEvents({unitEvent(kAxisCombat, 1, 250, 4), unitEvent(kAlliedCombat, 1, 4, 200)});
  rebuildHexStacksFromHistory();
  EXPECT_EQ(countHexes([](const HexCell& hex) { return topUnit(hex) != kNoIndex; }), 0);
  HistoryEvent event = unitEvent(kAlliedCombat, 1, 250, 200);
  EXPECT_FALSE(relocateHistoryEvent(event, 2));
}
