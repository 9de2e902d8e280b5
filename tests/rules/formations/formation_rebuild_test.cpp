/*
 * Tests how rebuildFormationLinks derives indexes from the keys stored in the records: a unit's
 * formation, a formation's headquarters, superior and entry slots, and the units' share of the
 * headquarters resupply. The tests add units with addUnit, run the rebuild and compare the slots,
 * which hold unit indexes with -1 for empty. Old values are planted beforehand in several places,
 * because the rebuild must replace them and not build on them.
 */
#include "rules/formations/formation_rebuild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "data/game_database.h"

using namespace vostrel;

namespace {

using Slots = std::array<int16_t, kEntrySlotCount>;

constexpr uint8_t kDivisionKey = 4;

// Formation 0 (key 4, command patch 5) and formation 1 (key 6) of country 0,
// which plays side 2; formation 1 answers to patch 5.
class FormationRebuildTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetGameGlobals();
    gameDatabase().countries[0].side = 2;
    FormationRecord division;
    division.formationKey = kDivisionKey;
    division.commandPatch = 5;
    FormationRecord brigade;
    brigade.formationKey = 6;
    brigade.commandPatch = 7;
    // Matches the division's commandPatch, which is how the rebuild finds formation 0 as the
    // superior.
    brigade.superiorPatch = 5;
    gameDatabase().formations = {division, brigade};
  }
  void TearDown() override { resetGameGlobals(); }

  // Returns the index, which is also what the entry slots store. Keep the index and not a
  // reference from unit(), since a later addUnit may move the whole vector.
  static int addUnit(uint8_t formationKey, uint8_t subFormation, uint8_t groupPosition,
                     uint8_t unitType = kUnitTypeCombat) {
    UnitRecord unit;
    unit.formationKey = formationKey;
    unit.subFormation = subFormation;
    unit.groupPosition = groupPosition;
    unit.unitType = unitType;
    gameDatabase().units.push_back(unit);
    return static_cast<int>(gameDatabase().units.size()) - 1;
  }
  static UnitRecord& unit(int index) { return gameDatabase().units[static_cast<size_t>(index)]; }
  static FormationRecord& formation(int index) { return gameDatabase().formations[static_cast<size_t>(index)]; }
  static Slots slots(int formationIndex, int subFormation) {
    return formation(formationIndex).entrySlots[static_cast<size_t>(subFormation)];
  }
  // Expects packed slots: the given units from slot 0 on and -1 behind them. The list must not be
  // longer than kEntrySlotCount.
  static Slots slotsWith(std::vector<int16_t> units) {
    Slots result;
    result.fill(-1);
    for (size_t slot = 0; slot < units.size(); ++slot) result[slot] = units[slot];
    return result;
  }
};

TEST_F(FormationRebuildTest, UnitsLinkToTheFirstFormationWithTheirKey) {
  // Shares the key at index 2, so a search that kept the last match would link the member there
  // and not to 0.
  FormationRecord twin;
  twin.formationKey = kDivisionKey;
  gameDatabase().formations.push_back(twin);
  const int member = addUnit(kDivisionKey, 0, 0);
  const int keyless = addUnit(0, 0, 0);
  const int stray = addUnit(9, 0, 0);
  // A leftover link: key 0 belongs to no formation, so linking has to reset this to -1 and not
  // skip the unit.
  unit(keyless).formationIndex = 1;

  linkUnitsToFormations();

  EXPECT_EQ(unit(member).formationIndex, 0);
  EXPECT_EQ(unit(keyless).formationIndex, -1);
  EXPECT_EQ(unit(stray).formationIndex, -1);
}

TEST_F(FormationRebuildTest, TheHeadquartersSuperiorAndSlotsAreRebuiltAndGapsClosed) {
  // Position 3 names slot 2, as positions count from 1 and slots from 0; both units claim it.
  const int first = addUnit(kDivisionKey, 2, 3);
  const int second = addUnit(kDivisionKey, 2, 3);
  const int hq = addUnit(kDivisionKey, 0, 0, kUnitTypeHeadquarters);
  const int fixed = addUnit(kDivisionKey, 3, 1);
  // Position 12 keeps this unit out of the slots, and the rebuild leaves the number as it is.
  const int takenOut = addUnit(kDivisionKey, 3, 12);
  formation(0).entrySlots[5][0] = 0;  // a stale slot

  rebuildFormationLinks(false);

  EXPECT_EQ(formation(0).hqUnit, hq);
  EXPECT_EQ(formation(0).side, 2);
  EXPECT_EQ(formation(1).hqUnit, -1);
  EXPECT_EQ(formation(1).superiorIndex, 0);
  // The first takes slot 2; the second, its slot taken, the first empty one;
  // closing the gap then moves the first to slot 1.
  EXPECT_EQ(slots(0, 2), slotsWith({static_cast<int16_t>(second), static_cast<int16_t>(first)}));
  // Neither unit ends in the slot that position 3 named, and both now read 0, while the fixed unit
  // stays in slot 0 and keeps its 1.
  EXPECT_EQ(unit(first).groupPosition, 0);
  EXPECT_EQ(unit(second).groupPosition, 0);
  EXPECT_EQ(slots(0, 3), slotsWith({static_cast<int16_t>(fixed)}));
  EXPECT_EQ(unit(fixed).groupPosition, 1);
  EXPECT_EQ(unit(takenOut).groupPosition, 12);
  EXPECT_EQ(slots(0, 5), slotsWith({}));
}

TEST_F(FormationRebuildTest, UnitsOfAnEvolutionOrMergeAreLinkedByTheirKindAndView) {
  struct Case {
    uint8_t evolveKind;
    uint8_t linkActive;
    bool editorView;
    uint8_t groupPosition;
    bool linked;
  };
  // Outside the editor, kinds 1 and 2 need an active link, kinds 0 and 3 do not, and kind 4
  // without a link enters at position 0 but not at 2. In the editor view kind 1 enters without a
  // link, kind 2 stays out despite one, and kind 5 enters where kind 6 does not.
  const Case cases[] = {
      {0, 0, false, 2, true},  {3, 0, false, 2, true},  {1, 0, false, 2, false}, {1, 1, false, 2, true},
      {2, 0, false, 2, false}, {2, 1, false, 2, true},  {4, 0, false, 2, false}, {4, 0, false, 0, true},
      {5, 0, false, 0, false}, {6, 1, false, 2, true},  {2, 1, true, 2, false},  {4, 0, true, 2, false},
      {4, 0, true, 0, true},   {5, 0, true, 2, true},   {6, 0, true, 0, false},  {1, 0, true, 2, true},
  };
  for (const Case& test : cases) {
    SetUp();
    // Starting from an empty list gives the placed unit index 0 and the member index 1 in each
    // case.
    gameDatabase().units.clear();
    addUnit(kDivisionKey, 1, 0);  // a placed unit, so that the first-empty placement runs
    const int member = addUnit(kDivisionKey, 1, test.groupPosition);
    unit(member).evolveKind = test.evolveKind;
    unit(member).linkActive = test.linkActive;

    rebuildFormationLinks(test.editorView);

    const Slots entry = slots(0, 1);
    // Searches the whole sub-formation, because the test asks whether the member was placed and
    // not in which slot.
    const bool linked = std::find(entry.begin(), entry.end(), member) != entry.end();
    EXPECT_EQ(linked, test.linked) << int{test.evolveKind} << " link " << int{test.linkActive} << " editor "
                                   << test.editorView << " position " << int{test.groupPosition};
  }
}

TEST_F(FormationRebuildTest, MembersGetTheirShareOfTheHeadquartersResupply) {
  const int hq = addUnit(kDivisionKey, 0, 0, kUnitTypeHeadquarters);
  const int member = addUnit(kDivisionKey, 1, 0);
  const int loose = addUnit(0, 1, 0);
  unit(hq).opsResupplyPercent = 6;  // 150 %
  unit(hq).unitOps = 10;
  // Left over from before; the headquarters does not supply itself, so the rebuild must bring this
  // back to 0.
  unit(hq).hqExtraOps = 9;
  unit(member).unitOps = 11;
  unit(loose).unitOps = 10;
  // The same leftover on a unit without a formation, which has no headquarters to draw a share
  // from.
  unit(loose).hqExtraOps = 9;

  rebuildFormationLinks(false);

  EXPECT_EQ(unit(hq).hqExtraOps, 0);
  EXPECT_EQ(unit(member).hqExtraOps, 16);  // 11 x 150 / 100, cut down
  EXPECT_EQ(unit(loose).hqExtraOps, 0);
}

}  // namespace
