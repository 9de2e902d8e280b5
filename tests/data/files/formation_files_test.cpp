/*
 * Checks reading and writing of the formation table and its variant table, "formation.tev" and
 * "varformations.tev". Round trips, damaged files and the empty variant list are left to shared
 * helpers, which get this table's files, functions and lists through one description object. The
 * remaining tests build files of older versions and check what the reader fills in for data those
 * versions lack: formation keys, and the entry at index 0.
 */
#include "data/files/tables/formation_files.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/serializers/data_file_header.h"
#include "data/serializers/formation_serializers.h"
#include "data/game_database.h"
#include "support/files/block_round_trip.h"
#include "support/files/table_file_cases.h"
#include "support/files/variant_table_files.h"

using namespace vostrel;
using namespace vostrel::test;

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int16_t kFirstEightNamesVersion = 31;

// A formation table file as a program writing format `version` wrote it.
Bytes formationFileBytes(int16_t version, std::vector<FormationRecord> formations) {
  return tableFileBytes(version, static_cast<int16_t>(formations.size()), [&](DataStream& out) {
    for (FormationRecord& formation : formations) {
      serializeFormationStatic(formation, out, version);
      serializeFormationState(formation, out, version);
      writeString(out, formation.name);
      // Entry 0 has no stored name before version 31, so older files start at entry 1 and hold one
      // text less per formation.
      for (int entry = version < kFirstEightNamesVersion ? 1 : 0; entry < kFormationEntryCount; ++entry) {
        writeString(out, formation.entryNames[entry]);
      }
    }
  });
}

// A formation whose every stored byte differs from its neighbours.
FormationRecord patternedFormation(uint8_t seed, const std::string& name) {
  FormationRecord formation;
  // Running pattern bytes through the serializers in reading direction fills whatever fields they
  // cover, so a field added to a serializer is patterned without a change here. The seed for the
  // state block is one higher, which sets it apart from the static block.
  readBlock(patternBytes(kFormationStaticBytes, seed), formation, [](FormationRecord& record, DataStream& stream) {
    serializeFormationStatic(record, stream, kFormationWriteVersion);
  });
  readBlock(patternBytes(kFormationStateBytes, static_cast<uint8_t>(seed + 1)), formation,
            [](FormationRecord& record, DataStream& stream) {
              serializeFormationState(record, stream, kFormationWriteVersion);
            });
  formation.name = name;
  for (int entry = 0; entry < kFormationEntryCount; ++entry) {
    formation.entryNames[entry] = name + " entry " + std::to_string(entry);
  }
  return formation;
}

class FormationFilesTest : public VariantTableFileTest {
protected:
  std::vector<FormationRecord>& formations() { return gameDatabase().formations; }
  std::vector<FormationRecord>& variantFormations() { return gameGlobals().formationVariants.variantFormations; }

  // The order of these members matters: the main list and its file come before the variant ones,
  // and the two list getters have the same type, so a swap would still compile. The getters look
  // the lists up at each call instead of holding a reference.
  static VariantTableFiles<FormationRecord> formationFiles() {
    return {"formation.tev",
            "varformations.tev",
            writeFormationFiles,
            readFormationFiles,
            []() -> std::vector<FormationRecord>& { return gameDatabase().formations; },
            []() -> std::vector<FormationRecord>& { return gameGlobals().formationVariants.variantFormations; },
            []() -> int16_t& { return gameGlobals().formationVariants.firstUse; },
            [](std::vector<FormationRecord> formations) {
              return formationFileBytes(kFormationFileVersion, std::move(formations));
            },
            patternedFormation};
  }
};

TEST_F(FormationFilesTest, RoundTripKeepsEveryFormationOfBothListsAndEveryByte) {
  expectRoundTrip(formationFiles());
}

TEST_F(FormationFilesTest, EmptyVariantListWritesNoVariantFileAndLeavesAStaleOneAlone) {
  expectNoVariantFileWithoutVariants(formationFiles());
}

TEST_F(FormationFilesTest, DamagedFilesFailAndLeaveBothListsEmpty) {
  expectDamagedFilesFail(formationFiles());
}

TEST_F(FormationFilesTest, OldFilesKeyFormationsAndTheirUnitsByIndex) {
  struct KeyCase {
    int16_t version;
    std::vector<uint8_t> formationKeys;
    std::vector<uint8_t> unitKeys;
  };
  // Units of formations 1 and 0, of none, and of an index beyond the list.
  const std::vector<int16_t> unitFormations = {1, 0, -1, 5};
  // Versions 21 and 22 replace the stored keys 40 and 41 with index plus one, and a unit takes the
  // key of the formation its index names: index 1 gives 2, index 0 gives 1. Units with index -1 or
  // 5 keep their 77. From version 23 the stored keys stand and the units are not touched.
  const std::vector<KeyCase> cases = {
      {21, {1, 2}, {2, 1, 77, 77}},
      {22, {1, 2}, {2, 1, 77, 77}},
      {23, {40, 41}, {77, 77, 77, 77}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.version);
    // Units are appended below and checked by position, so each case has to start from an empty
    // unit list.
    resetKeepingFolder();
    for (int16_t formationIndex : unitFormations) {
      UnitRecord unit;
      unit.formationIndex = formationIndex;
      unit.formationKey = 77;
      gameDatabase().units.push_back(unit);
    }
    // Bare records with empty texts: the shortest a file can hold.
    std::vector<FormationRecord> stored(2);
    for (size_t i = 0; i < stored.size(); ++i) {
      stored[i].formationKey = static_cast<uint8_t>(40 + i);
      stored[i].name.clear();
      for (std::string& entryName : stored[i].entryNames) entryName.clear();
    }
    writeFileBytes("formation.tev", formationFileBytes(c.version, stored));

    ASSERT_TRUE(readFormationFiles());
    ASSERT_EQ(formations().size(), c.formationKeys.size());
    for (size_t i = 0; i < c.formationKeys.size(); ++i) EXPECT_EQ(formations()[i].formationKey, c.formationKeys[i]);
    for (size_t i = 0; i < c.unitKeys.size(); ++i) EXPECT_EQ(gameDatabase().units[i].formationKey, c.unitKeys[i]);
  }
}

TEST_F(FormationFilesTest, FilesBeforeVersion31GetAnEmptyAssetsEntryInTheMainList) {
  FormationRecord stored = patternedFormation(20, "Corps");
  stored.entrySupport[0] = 5;
  stored.entryRange[0] = 6;
  stored.entryPatch[0] = 7;
  stored.entrySlots[0].fill(3);

  // What a file without entry 0 leaves there: the new record's entry.
  FormationRecord unstoredEntry = stored;
  const FormationRecord fresh;
  unstoredEntry.entryNames[0] = fresh.entryNames[0];
  unstoredEntry.entrySupport[0] = 0;
  unstoredEntry.entryRange[0] = 0;
  unstoredEntry.entryPatch[0] = 0;
  unstoredEntry.entrySlots[0] = fresh.entrySlots[0];
  FormationRecord assets = unstoredEntry;
  assets.entryNames[0] = "Assets";

  struct AssetsCase {
    const char* name;
    int16_t formationVersion;
    std::optional<int16_t> variantsVersion;
    FormationRecord expectedMain;
    FormationRecord expectedVariant;
  };
  // The version of the variant file, when there is one, decides whether the main list gets the
  // "Assets" entry. In the last case the main file did store entry 0, with support 5, range 6 and
  // patch 7, yet the reader blanks that entry as well as naming it. The variant formation itself
  // is never given the name.
  const std::vector<AssetsCase> cases = {
      {"version 30", 30, std::nullopt, assets, {}},
      {"version 31 keeps its eight entries", 31, std::nullopt, stored, {}},
      {"a version-31 variant file decides", 30, 31, unstoredEntry, stored},
      {"a version-30 variant file decides for the main list only", 31, 30, assets, unstoredEntry},
  };
  for (const AssetsCase& c : cases) {
    SCOPED_TRACE(c.name);
    resetKeepingFolder();
    // The reset keeps the folder, so a variant file from an earlier case would otherwise be read
    // in a case that expects none.
    removeFile("varformations.tev");
    writeFileBytes("formation.tev", formationFileBytes(c.formationVersion, {stored}));
    if (c.variantsVersion) writeFileBytes("varformations.tev", formationFileBytes(*c.variantsVersion, {stored}));

    ASSERT_TRUE(readFormationFiles());
    EXPECT_EQ(formations(), std::vector<FormationRecord>{c.expectedMain});
    const std::vector<FormationRecord> expectedVariants =
        c.variantsVersion ? std::vector<FormationRecord>{c.expectedVariant} : std::vector<FormationRecord>{};
    EXPECT_EQ(variantFormations(), expectedVariants);
  }
}

}  // namespace
