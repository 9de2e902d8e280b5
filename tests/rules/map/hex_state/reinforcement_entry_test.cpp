/*
 * Checks when a reinforcement entry counts as blocked and which reason is given. The tests change
 * control or terrain of single hexes in the small scenario, then ask isReinforcementEntryBlocked
 * about its first entry or about an altered copy. Two causes are covered: a lost objective hex,
 * and a hostile hex within the closing range.
 */
#include "rules/map/hex_state/reinforcement_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/map/derived_state_fixture.h"

using namespace vostrel;
using vostrel::test::DerivedStateTest;

namespace {

using ReinforcementEntryTest = DerivedStateTest;

}  // namespace

// West Road: a side 1 entry at (1, 4), closing range 2, depending on (4, 4);
// the play area starts at column 1.
TEST_F(ReinforcementEntryTest, AnEntryClosesWhenItsObjectiveIsLostOrTheEnemyIsNear) {
  // The range is a box of columns and rows, not a hex distance. From (1, 4) with range 2, the hex
  // (3, 6) is the corner and closes the entry, while (4, 5) is three columns away and does not.
  struct Case {
    std::string name;
    int column;
    int row;
    uint16_t control;
    uint16_t terrain;
    EntryBlock expected;
  };
  const std::vector<Case> cases = {
      {"all held", 3, 6, kControlSide1, 1, EntryBlock::open},
      {"objective hex lost", 4, 4, kControlSide2, 1, EntryBlock::objectiveLost},
      {"objective hex taken this turn", 4, 4, kControlTakenBySide2, 1, EntryBlock::objectiveLost},
      {"objective hex held by nobody", 4, 4, kControlNone, 1, EntryBlock::objectiveLost},
      {"enemy at the corner of the range", 3, 6, kControlSide2, 1, EntryBlock::enemyInRange},
      {"hex taken this turn in range", 2, 2, kControlTakenBySide2, 1, EntryBlock::enemyInRange},
      {"enemy beyond the range", 4, 5, kControlSide2, 1, EntryBlock::open},
      {"enemy outside the play area", 0, 4, kControlSide2, 1, EntryBlock::open},
      {"enemy on a hex without terrain", 2, 2, kControlSide2, 0, EntryBlock::open},
      {"nobody's hex in range", 2, 2, kControlNone, 1, EntryBlock::open},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A hex changed by the previous case would otherwise still close the entry in this one.
    kit::buildSmallScenario();
    setControl(c.column, c.row, c.control);
    setHexField(cell(c.column, c.row), kTerrain, c.terrain);
    EXPECT_EQ(isReinforcementEntryBlocked(gameDatabase().reinforcements[0]), c.expected);
  }
}

TEST_F(ReinforcementEntryTest, WithoutARangeOnlyTheObjectiveCloses) {
  ReinforcementRecord entry = gameDatabase().reinforcements[0];
  entry.terminateRange = 0;
  // Next to the entry, where a range of 2 would have closed it.
  setControl(2, 4, kControlSide2);
  EXPECT_EQ(isReinforcementEntryBlocked(entry), EntryBlock::open);
}

TEST_F(ReinforcementEntryTest, HostileEntriesStayInsideTheMap) {
  setControl(3, 6, kControlSide2);
  ReinforcementRecord entry = gameDatabase().reinforcements[0];
  // An entry of no country is open even though side 2 holds (3, 6), inside the range.
  entry.country = kNoCountry;
  EXPECT_EQ(isReinforcementEntryBlocked(entry), EntryBlock::open);

  entry = gameDatabase().reinforcements[0];
  entry.column = 250;
  // An objective off the map does not count as lost, and a range of 2 around column 250 meets no
  // hex of the map.
  entry.objectiveColumn = 250;
  EXPECT_EQ(isReinforcementEntryBlocked(entry), EntryBlock::open);

  // The widest range reaches over the whole play area, side 2's half included.
  entry.terminateRange = 255;
  EXPECT_EQ(isReinforcementEntryBlocked(entry), EntryBlock::enemyInRange);
}
