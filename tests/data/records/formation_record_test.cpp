/*
 * Fixes the values of a newly made formation and formation area, and the rule for handing out the
 * next formation id. Defaults are listed field by field in tables that a shared helper compares
 * with a fresh record. Names are compared separately because they are strings. The id tests build
 * small lists of records from bare ids.
 */
#include "data/records/forces/formation_record.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "data/records/forces/formation_area_record.h"
#include "support/files/record_test_tables.h"

using namespace vostrel;
using vostrel::test::FieldDefault;
using vostrel::test::IdAllocationCase;
using vostrel::test::recordsWithIds;

namespace {

TEST(FormationRecordTest, NewFormationTakesTheDefaultOfEveryField) {
  // Most fields start at zero. The ones to watch are those that start at -1 and currentAreaSlot,
  // which starts at 100: zeroing a record is not the same as creating a new one.
  const std::vector<FieldDefault<FormationRecord>> table = {
      {RECORD_FIELD(entrySupport), 0},
      {RECORD_FIELD(entryRange), 0},
      {RECORD_FIELD(entrySlots), -1},
      {RECORD_FIELD(entryPatch), 0},
      {RECORD_FIELD(hqUnit), -1},
      {RECORD_FIELD(side), 0},
      {RECORD_FIELD(country), 0},
      {RECORD_FIELD(commandPatch), 0},
      {RECORD_FIELD(superiorPatch), 0},
      {RECORD_FIELD(reserved1), 0},
      {RECORD_FIELD(uniqueId), 0},
      {RECORD_FIELD(variantStatus), 0},
      {RECORD_FIELD(variant), 0},
      {RECORD_FIELD(superiorIndex), -1},
      {RECORD_FIELD(spottingFlag), 0},
      {RECORD_FIELD(reserveOma), 0},
      {RECORD_FIELD(reserved2), 0},
      {RECORD_FIELD(cohesionSteps), 0},
      {RECORD_FIELD(legacyAreaBytesD), 0},
      {RECORD_FIELD(legacyAreaWords), -1},
      {RECORD_FIELD(legacyAreaWords2), 0},
      {RECORD_FIELD(timedReplacements), 0},
      {RECORD_FIELD(reserved4), 0},
      {RECORD_FIELD(hqColumn), 0},
      {RECORD_FIELD(hqRow), 0},
      {RECORD_FIELD(stateWord), -1},
      {RECORD_FIELD(hqRange), 0},
      {RECORD_FIELD(hqRangeReduced), 0},
      {RECORD_FIELD(hqMoved), 0},
      {RECORD_FIELD(aiOperationIndex), 0},
      {RECORD_FIELD(reserved5), 0},
      {RECORD_FIELD(legacyAreaBytesA), 0},
      {RECORD_FIELD(legacyAreaBytesB), 0},
      {RECORD_FIELD(legacyAreaBytesC), 0},
      {RECORD_FIELD(formationKey), 0},
      {RECORD_FIELD(currentAreaSlot), 100},
      {RECORD_FIELD(areaIndexes), -1},
      {RECORD_FIELD(usedAreaSlots), 0},
      {RECORD_FIELD(refitAttempts), 0},
      {RECORD_FIELD(refitSuccesses), 0},
  };
  const FormationRecord formation;
  vostrel::test::expectFieldDefaults(formation, table);
  EXPECT_EQ(formation.name, "Div Name");
  // The eight names must fit kFormationEntryCount. A smaller count would not compile, and a larger
  // one would leave the added names expected as empty strings.
  const std::array<std::string, kFormationEntryCount> entryNames = {
      "Asset 1",         "Asset 2",         "Sub Formation 1", "Sub Formation 2",
      "Sub Formation 3", "Sub Formation 4", "Sub Formation 5", "Sub Formation 6"};
  EXPECT_EQ(formation.entryNames, entryNames);
}

TEST(FormationRecordTest, NewFormationAreaTakesTheDefaultOfEveryField) {
  // Two fields differ from zero: formationIndex starts at -1 and objectiveTrigger at 1. The hex
  // list is checked apart from the table.
  const std::vector<FieldDefault<FormationAreaRecord>> table = {
      {RECORD_FIELD(hexCount), 0},
      {RECORD_FIELD(forceOption), 0},
      {RECORD_FIELD(formationIndex), -1},
      {RECORD_FIELD(areaSlot), 0},
      {RECORD_FIELD(objectiveTrigger), 1},
      {RECORD_FIELD(formationId), 0},
      {RECORD_FIELD(objectiveRefs), 0},
      {RECORD_FIELD(suppressed), 0},
      {RECORD_FIELD(startTurn), 0},
      {RECORD_FIELD(stopTurn), 0},
      {RECORD_FIELD(active), 0},
      {RECORD_FIELD(priority), 0},
      {RECORD_FIELD(enemyObjectives), 0},
      {RECORD_FIELD(friendlyObjectives), 0},
  };
  const FormationAreaRecord area;
  vostrel::test::expectFieldDefaults(area, table);
  EXPECT_TRUE(area.hexes.empty());
}

TEST(FormationRecordTest, NextFreeIdIsOneAboveTheLargestBelowTheLimit) {
  // Each row gives the ids of the plain, variant and historic formations, then the expected
  // result. Ids of 60000 and above are ignored, so {7, 60000} gives 8. The limit applies to the
  // ids searched and not to the result: 59999 gives 60000. When no id counts, the answer is 0.
  const std::vector<IdAllocationCase> cases = {
      {"no formations at all", {}, {}, {}, 0},
      {"a single formation of id 0", {0}, {}, {}, 1},
      {"ids at the limit are passed over", {7, 60000}, {}, {}, 8},
      {"the largest id below the limit", {59999, 65535}, {}, {}, 60000},
      {"variant formation holds the largest id", {2}, {9}, {}, 10},
      {"variant formation above the limit is passed over", {2}, {60001}, {}, 3},
      {"historic formations are not counted", {2}, {}, {40}, 3},
      {"only ids at or above the limit", {60000, 65535}, {60000}, {}, 0},
  };
  for (const IdAllocationCase& c : cases) {
    // The variant set supplies two lists, but only variantFormations takes part in the search.
    // With plain id 2, a variant id 9 leads to 10, while a historic id 40 still leads to 3.
    FormationVariantSet variants;
    variants.variantFormations = recordsWithIds<FormationRecord>(c.variantIds);
    variants.historicFormations = recordsWithIds<FormationRecord>(c.historicIds);
    const auto formations = recordsWithIds<FormationRecord>(c.recordIds);
    EXPECT_EQ(nextFreeFormationId(formations, variants), c.expected) << c.description;
  }
}

}  // namespace
