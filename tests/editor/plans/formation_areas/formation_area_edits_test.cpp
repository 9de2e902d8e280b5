/*
 * Checks the functions that edit the global list of formation areas: cleaning, turn coverage,
 * storing hexes, copying historic areas and pasting. An area is tied to its formation by key, not
 * by position, and placed by its variant (forceOption) and slot (areaSlot). Tests fill the list
 * with makeFormations and addArea, run one edit or several in a row, then compare what is left,
 * often including its order.
 */
#include "editor/plans/formation_areas/formation_area_edits.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/game_database.h"

namespace vostrel::test {
namespace {

constexpr uint16_t kAreasFirstKey = 100;

class FormationAreaEditsTest : public ::testing::Test {
protected:
  // The lists are the program's own: they are put back as they were.
  void SetUp() override {
    savedFormations_ = gameDatabase().formations;
    savedAreas_ = gameGlobals().formationAreas;
    gameGlobals().formationAreas.clear();
  }
  void TearDown() override {
    gameDatabase().formations = savedFormations_;
    gameGlobals().formationAreas = savedAreas_;
  }

  // Formations with keys 100, 101, .., formation 0 on side 1.
  static void makeFormations(int count) {
    std::vector<FormationRecord>& formations = gameDatabase().formations;
    formations.clear();
    for (int index = 0; index < count; ++index) {
      FormationRecord formation;
      formation.name = "F" + std::to_string(index);
      formation.uniqueId = static_cast<uint16_t>(kAreasFirstKey + index);
      formation.side = 1;
      formations.push_back(formation);
    }
  }

  // The reference points into the vector, so it is good only until the next area is added. The
  // formation number needn't exist: 7 gives key 107 even when only two formations were made.
  static FormationAreaRecord& addArea(int formation, uint8_t variant, uint8_t slot,
                                      std::vector<AreaHex> hexes = {{1, 1}}) {
    FormationAreaRecord area;
    area.formationId = static_cast<uint16_t>(kAreasFirstKey + formation);
    area.forceOption = variant;
    area.areaSlot = slot;
    area.hexes = std::move(hexes);
    // The count is kept in step with the list, as the record holds both.
    area.hexCount = static_cast<int16_t>(area.hexes.size());
    gameGlobals().formationAreas.push_back(area);
    return gameGlobals().formationAreas.back();
  }

  // Pairs come in list order, so a comparison also catches areas that moved. The formation isn't
  // included.
  static std::vector<std::pair<int, int>> variantsAndSlots() {
    std::vector<std::pair<int, int>> result;
    for (const FormationAreaRecord& area : gameGlobals().formationAreas)
      result.emplace_back(area.forceOption, area.areaSlot);
    return result;
  }

  std::vector<FormationRecord> savedFormations_;
  std::vector<FormationAreaRecord> savedAreas_;
};

TEST_F(FormationAreaEditsTest, CleaningKeepsTheFirstAreaOfASlotAndDropsImpossibleOnes) {
  makeFormations(2);
  // The two priorities tell the twins apart, so the test can see which one stayed.
  addArea(0, 2, 6).priority = 1;
  addArea(0, 2, 6).priority = 2;
  addArea(0, 0, 0);
  addArea(0, 11, 1);
  // Same variant and slot as the first area but another formation, so it is no duplicate.
  addArea(1, 2, 6);
  addArea(7, 2, 6);  // no formation holds key 107: kept as it is
  addArea(7, 2, 6);
  // Seven areas go in and three are dropped: the second twin, the one with slot 0 and the one with
  // variant 11.
  EXPECT_EQ(removeInvalidFormationAreas(), 3);
  const std::vector<FormationAreaRecord>& areas = gameGlobals().formationAreas;
  ASSERT_EQ(areas.size(), 4u);
  EXPECT_EQ(areas[0].priority, 1);
  EXPECT_EQ(areas[1].formationId, kAreasFirstKey + 1);
}

TEST_F(FormationAreaEditsTest, TurnsAreCoveredByTheActiveAreasOfEachVariant) {
  struct Case {
    std::vector<std::pair<int, int>> turns;  // start, stop of active areas in variant 0
    bool covered;
  };
  // Start 0 means from the beginning and stop 0 means to the end. {3, 0} leaves the first turns
  // open, {1, 5} with {6, 0} joins up without a gap, {1, 4} with {6, 10} misses turn 5, and a stop
  // of 11, past the 10 asked for, doesn't count as cover.
  const std::vector<Case> cases = {
      {{{0, 0}}, true}, {{{3, 0}}, false}, {{{1, 5}, {6, 0}}, true}, {{{1, 11}}, false}, {{{1, 4}, {6, 10}}, false}};
  for (const Case& test : cases) {
    makeFormations(1);
    gameGlobals().formationAreas.clear();
    uint8_t slot = 1;
    for (const auto& [start, stop] : test.turns) {
      FormationAreaRecord& area = addArea(0, 0, slot++);
      area.active = 1;
      area.startTurn = static_cast<uint8_t>(start);
      area.stopTurn = static_cast<uint8_t>(stop);
    }
    EXPECT_EQ(formationAreasCoverTurns(0, 10), test.covered) << test.turns.size() << " " << test.turns[0].first;
  }
  gameGlobals().formationAreas.clear();
  addArea(0, 3, 1).startTurn = 5;  // not active: nothing to cover
  EXPECT_TRUE(formationAreasCoverTurns(0, 10));
}

TEST_F(FormationAreaEditsTest, StoringNoHexesDropsTheAreaAndNumbersTheOthersAgain) {
  makeFormations(2);
  addArea(0, 1, 1);
  addArea(0, 1, 3);
  addArea(0, 2, 4);
  addArea(1, 1, 5);
  addArea(0, 1, 5);
  // The arguments are formation, slot and variant. Slot 3 goes, and formation 0's remaining
  // variant 1 areas, slots 1 and 5, become 1 and 2. Variant 2 and formation 1 keep their numbers.
  storeFormationAreaHexes(0, 3, 1, {}, {});
  EXPECT_EQ(variantsAndSlots(), (std::vector<std::pair<int, int>>{{1, 1}, {2, 4}, {1, 5}, {1, 2}}));
}

TEST_F(FormationAreaEditsTest, StoringHexesMakesANewAreaWithThePageValues) {
  makeFormations(1);
  const AreaPageValues values{
      .suppression = 1, .startTurn = 2, .stopTurn = 7, .type = 1, .priority = 3, .objectiveType = 0};
  storeFormationAreaHexes(0, 4, 2, {{3, 4}, {5, 6}}, values);
  ASSERT_EQ(gameGlobals().formationAreas.size(), 1u);
  const FormationAreaRecord& area = gameGlobals().formationAreas[0];
  EXPECT_EQ(area.formationId, kAreasFirstKey);
  EXPECT_EQ(area.formationIndex, 0);
  EXPECT_EQ(area.forceOption, 2);
  EXPECT_EQ(area.areaSlot, 4);
  EXPECT_EQ(area.hexCount, 2);
  EXPECT_EQ(area.hexes, (std::vector<AreaHex>{{3, 4}, {5, 6}}));
  EXPECT_EQ(area.suppressed, 1);
  EXPECT_EQ(area.startTurn, 2);
  EXPECT_EQ(area.stopTurn, 7);
  EXPECT_EQ(area.active, 1);
  EXPECT_EQ(area.priority, 3);
  EXPECT_EQ(area.objectiveTrigger, 0);
  // A new area starts with -1 in all three entries of both objective lists.
  EXPECT_EQ(area.enemyObjectives, (std::array<int16_t, 3>{-1, -1, -1}));
  EXPECT_EQ(area.friendlyObjectives, (std::array<int16_t, 3>{-1, -1, -1}));
  // The slot and variant already have an area, so its hexes are replaced and no second one is
  // added. Its priority stays 3 although default page values are passed.
  storeFormationAreaHexes(0, 4, 2, {{9, 9}}, {});
  ASSERT_EQ(gameGlobals().formationAreas.size(), 1u);
  EXPECT_EQ(gameGlobals().formationAreas[0].hexes, (std::vector<AreaHex>{{9, 9}}));
  EXPECT_EQ(gameGlobals().formationAreas[0].priority, 3);
}

TEST_F(FormationAreaEditsTest, HistoricAreasReplaceAVariantsAreas) {
  makeFormations(2);
  addArea(0, 0, 1, {{1, 2}});
  addArea(0, 0, 2, {{3, 4}});
  addArea(0, 3, 5);
  addArea(1, 0, 1);
  // Variant 0 holds the historic areas. Formation 0's old variant 3 area is removed, then copies
  // of its two historic ones go to the end of the list; formation 1's historic area is not copied.
  copyHistoricAreasToVariant(0, 3);
  EXPECT_EQ(variantsAndSlots(), (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {0, 1}, {3, 1}, {3, 2}}));
  EXPECT_EQ(gameGlobals().formationAreas[4].hexes, (std::vector<AreaHex>{{3, 4}}));
}

TEST_F(FormationAreaEditsTest, PastingCopiesTheSourcesAreasUnderTheTargetsKey) {
  makeFormations(3);
  addArea(0, 1, 1, {{1, 2}});
  addArea(0, 2, 2);
  addArea(1, 4, 3);
  addArea(1, 0, 6);
  // The arguments are source formation and variant, then target formation and variant. Formation
  // 1's variant 4 area is replaced, while its variant 0 area stays, so the size is still four.
  pasteFormationAreas(0, 1, 1, 4);
  ASSERT_EQ(gameGlobals().formationAreas.size(), 4u);
  const FormationAreaRecord& pasted = gameGlobals().formationAreas.back();
  EXPECT_EQ(pasted.formationId, kAreasFirstKey + 1);
  EXPECT_EQ(pasted.formationIndex, 1);
  EXPECT_EQ(pasted.forceOption, 4);
  EXPECT_EQ(pasted.hexes, (std::vector<AreaHex>{{1, 2}}));
  // With every variant pasted, the copies keep their own variants, 1 and 2, and the target variant
  // 0 isn't used.
  pasteFormationAreas(0, kEveryAreaVariant, 2, 0);
  EXPECT_EQ(variantsAndSlots(), (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {0, 6}, {4, 1}, {1, 1}, {2, 2}}));
  // Pasting every variant first clears all the target's areas: {0, 6} and {4, 1} vanish and the
  // copies go to the end.
  pasteFormationAreas(0, kEveryAreaVariant, 1, 0);
  EXPECT_EQ(variantsAndSlots(), (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {1, 1}, {2, 2}, {1, 1}, {2, 2}}));
}

}  // namespace
}  // namespace vostrel::test
