/*
 * Switches a scenario between its historic forces and its variants, and applies single variant
 * records. The records wait in global lists; switchVariant() lays those of the chosen variant over
 * the units and formations, and switchVariant(0) brings the historic copy back. On leaving a
 * variant, edits to its own records are stored back, while edits made under the historic data
 * become the new historic copy. The last two tests call the apply functions directly, to show what
 * each status does to a list.
 */
#include "editor/scenario_variants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "data/game_database.h"
#include "editor/editor_scenario_fixture.h"
#include "kit/scenario_builder.h"
#include "rules/map/game_in_play.h"
#include "rules/turns/start/force_options.h"

using namespace vostrel;

namespace {

// The status of a record that replaces the unit or formation with the same unique id.
constexpr uint8_t kChanged = 1;
constexpr uint16_t kAddedUnitId = 50;
constexpr uint8_t kAddedColumn = 6;  // an empty hex
constexpr uint8_t kAddedRow = 8;

std::vector<std::string> unitNames() {
  std::vector<std::string> names;
  for (const UnitRecord& unit : gameDatabase().units) names.push_back(unit.name);
  return names;
}

// Counts stored records, not units in the current list, so it shows whether storing back
// duplicated or lost any.
int variantRecordCount(uint8_t variant) {
  const std::vector<UnitRecord>& records = gameGlobals().unitVariants.variantUnits;
  return static_cast<int>(
      std::count_if(records.begin(), records.end(), [&](const UnitRecord& r) { return r.variant == variant; }));
}

// Variant 3 changes one unit, adds one and removes one; variant 5 changes
// another unit. Each variant also changes a formation.
class ScenarioVariantsTest : public test::EditorScenarioTest {
protected:
  void SetUp() override {
    EditorScenarioTest::SetUp();
    // Read before any variant is laid over the forces, so these names are the yardstick for the
    // historic state.
    historicNames = unitNames();
    addVariantUnit(variantUnit(kit::kSmallUnitCorpsCombat, 3, kChanged, "Guard Grenadiers"));
    UnitRecord added = variantUnit(kit::kSmallUnitDivisionCombat, 3, kVariantAdds, "Mountain Rifles");
    // An id and a hex of its own set the added unit apart from the division unit whose index the
    // record was made with.
    added.uniqueId = kAddedUnitId;
    added.column = kAddedColumn;
    added.row = kAddedRow;
    addVariantUnit(added);
    addVariantUnit(variantUnit(kit::kSmallUnitArtillery, 3, kVariantRemoves, "Corps Artillery (gone)"));
    addVariantUnit(variantUnit(kit::kSmallUnitDivisionCombat, 5, kChanged, "Assault Fusiliers"));
    addFormationVariant(1, 3, "12th Panzer Division");
    addFormationVariant(3, 5, "34th Armoured Division");
  }

  static void addFormationVariant(int index, uint8_t variant, const char* name) {
    // A copy of the formation keeps its unique id, by which the record later finds its target;
    // at() throws for an index outside the list.
    FormationRecord record = gameDatabase().formations.at(static_cast<size_t>(index));
    record.variant = variant;
    record.variantStatus = kChanged;
    record.name = name;
    gameGlobals().formationVariants.variantFormations.push_back(record);
  }

  static int16_t topUnitAt(int column, int row) { return topUnit(*hexAt(gameDatabase().hexMap, column, row)); }

  std::vector<std::string> historicNames;
};

TEST_F(ScenarioVariantsTest, LaysTheVariantOverTheHistoricForces) {
  switchVariant(3);

  EXPECT_EQ(currentScenarioVariant(), 3);
  std::vector<std::string> expected = historicNames;
  // A changed unit keeps its index, a removed one stays in the list, and an added one goes to the
  // end, so indexes of historic units remain valid.
  expected[kit::kSmallUnitCorpsCombat] = "Guard Grenadiers";
  expected[kit::kSmallUnitArtillery] = "Corps Artillery (gone)";  // kept out of play, to be stored back
  expected.push_back("Mountain Rifles");
  EXPECT_EQ(unitNames(), expected);
  EXPECT_EQ(gameDatabase().formations[1].name, "12th Panzer Division");
  // Its record belongs to variant 5, so variant 3 must leave this formation alone.
  EXPECT_EQ(gameDatabase().formations[3].name, "34th Division");
  // The derived hex state follows the new lists, and the map window is redrawn.
  EXPECT_EQ(topUnitAt(kAddedColumn, kAddedRow), static_cast<int16_t>(gameDatabase().units.size() - 1));
  // Comparing the whole list of requests shows that one switch asks for exactly one redraw.
  EXPECT_EQ(view.requests, (std::vector<test::RecordingMapView::Request>{{13, 2}}));

  switchVariant(0);
  EXPECT_EQ(currentScenarioVariant(), 0);
  EXPECT_EQ(unitNames(), historicNames);
  EXPECT_EQ(gameDatabase().formations[1].name, "12th Division");
  EXPECT_EQ(topUnitAt(kAddedColumn, kAddedRow), kNoIndex);
}

TEST_F(ScenarioVariantsTest, KeepsEditsOfVariantRecordsAndDropsOtherEditsUnderAVariant) {
  switchVariant(3);
  unit(kit::kSmallUnitCorpsCombat).name = "Old Guard";
  // Variant 3 has no record for this unit, so there is nowhere to store the edit and it is lost on
  // leaving the variant.
  unit(kit::kSmallUnitCorpsHq).name = "Edited under the variant";
  const int variantRecords = variantRecordCount(3);

  switchVariant(0);
  EXPECT_EQ(unitNames(), historicNames);
  EXPECT_EQ(variantRecordCount(3), variantRecords);  // stored back once, not added again
  // Storing variant 3 back must not touch the records of variant 5.
  EXPECT_EQ(variantRecordCount(5), 1);

  switchVariant(3);
  EXPECT_EQ(unit(kit::kSmallUnitCorpsCombat).name, "Old Guard");
  EXPECT_EQ(unit(kit::kSmallUnitCorpsHq).name, historicNames[kit::kSmallUnitCorpsHq]);
}

TEST_F(ScenarioVariantsTest, EditsUnderTheHistoricDataBecomeTheHistoricCopy) {
  unit(kit::kSmallUnitCorpsHq).name = "Renamed HQ";
  switchVariant(5);
  EXPECT_EQ(unit(kit::kSmallUnitCorpsHq).name, "Renamed HQ");
  EXPECT_EQ(gameGlobals().unitVariants.historicUnits[kit::kSmallUnitCorpsHq].name, "Renamed HQ");
}

TEST_F(ScenarioVariantsTest, SwitchesStraightFromOneVariantToAnother) {
  switchVariant(3);
  // The historic forces have to come back in between: laid straight over variant 3, the result
  // would still show the Guard Grenadiers and the added Mountain Rifles.
  switchVariant(5);
  std::vector<std::string> expected = historicNames;
  expected[kit::kSmallUnitDivisionCombat] = "Assault Fusiliers";
  EXPECT_EQ(unitNames(), expected);
  EXPECT_EQ(gameDatabase().formations[1].name, "12th Division");
  EXPECT_EQ(gameDatabase().formations[3].name, "34th Armoured Division");
  // The changed, the added and the removed record are all still stored.
  EXPECT_EQ(variantRecordCount(3), 3);
}

// What one variant record does to a unit list holding two units with id 1.
TEST_F(ScenarioVariantsTest, AppliesOneVariantUnitByItsStatus) {
  struct ApplyCase {
    const char* name;
    uint8_t status;
    uint16_t id;
    bool inPlay;
    std::vector<std::string> expected;
  };
  // Of the two units with id 1, only the first is affected. A removal erases it in play, but in
  // the editor the record takes its place in the list. Adding ignores the id: id 1 exists already,
  // and the unit is still appended.
  const std::vector<ApplyCase> cases = {
      {"changed", kChanged, 1, false, {"Variant", "Second", "Other"}},
      {"added", kVariantAdds, 1, false, {"First", "Second", "Other", "Variant"}},
      {"removed in play", kVariantRemoves, 1, true, {"Second", "Other"}},
      {"removed in the editor", kVariantRemoves, 1, false, {"Variant", "Second", "Other"}},
      {"changed in play", kChanged, 1, true, {"Variant", "Second", "Other"}},
      {"matching no unit", kChanged, 99, false, {"First", "Second", "Other"}},
      {"removing no unit", kVariantRemoves, 99, true, {"First", "Second", "Other"}},
  };
  for (const ApplyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh list for each case, since the case before may have replaced, added or removed units.
    gameDatabase().units.assign(3, UnitRecord{});
    for (const auto& [index, id, name] : {std::tuple{0, 1, "First"}, {1, 1, "Second"}, {2, 2, "Other"}}) {
      unit(index).uniqueId = static_cast<uint16_t>(id);
      unit(index).name = name;
    }
    UnitRecord record;
    record.uniqueId = c.id;
    record.variantStatus = c.status;
    record.name = "Variant";
    setGameInPlay(c.inPlay);
    applyVariantUnit(record);
    EXPECT_EQ(unitNames(), c.expected);
  }
  // The flag is global, so it is put back for the tests that run later.
  setGameInPlay(false);
}

TEST_F(ScenarioVariantsTest, AppliesOneVariantFormationByItsStatus) {
  const uint16_t corpsId = gameDatabase().formations[0].uniqueId;
  // The change is applied first and the removal second, to the same formation; the status found at
  // the end is therefore the removal's.
  for (const uint8_t status : {kChanged, kVariantRemoves}) {
    FormationRecord record;
    record.uniqueId = corpsId;
    record.variantStatus = status;
    record.name = "Replacing";
    applyVariantFormation(record);
  }
  FormationRecord added;
  added.uniqueId = corpsId;
  added.variantStatus = kVariantAdds;
  added.name = "Added";
  applyVariantFormation(added);
  FormationRecord unmatched;
  // No formation has this id, so the record changes nothing: the count of 5 is the four historic
  // formations plus the added one.
  unmatched.uniqueId = 999;
  unmatched.variantStatus = kChanged;
  applyVariantFormation(unmatched);

  const std::vector<FormationRecord>& formations = gameDatabase().formations;
  ASSERT_EQ(formations.size(), 5u);
  EXPECT_EQ(formations[0].name, "Replacing");  // a formation is never removed
  EXPECT_EQ(formations[0].variantStatus, kVariantRemoves);
  EXPECT_EQ(formations[1].name, "12th Division");
  EXPECT_EQ(formations[4].name, "Added");
}

}  // namespace
