/*
 * Checks the unit tables: the main list in "newunits" and the variant list in "varunits", which
 * are read and written together. The tests build files in a chosen format version, read them into
 * the global lists and compare whole records, so an unintended change to another field is noticed
 * too. Reading may upgrade older versions, convert files with the second extension and shift units
 * into the map window. Some of these conversions use formations that must already be loaded, so
 * those tests size the formation list first.
 */
#include "data/files/tables/unit_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/serializers/data_file_header.h"
#include "data/game_database.h"
#include "data/serializers/unit_serializers.h"
#include "support/files/block_round_trip.h"
#include "support/files/table_file_cases.h"
#include "support/files/variant_table_files.h"

using namespace vostrel;
using namespace vostrel::test;

namespace {

using Bytes = std::vector<uint8_t>;

// A unit table file as a program writing format `version` wrote it.
Bytes unitFileBytes(int16_t version, std::vector<UnitRecord> units) {
  // Only the state part is given the version; the static part and the two texts are written alike
  // for each format. The record count goes into the header as an int16_t.
  return tableFileBytes(version, static_cast<int16_t>(units.size()), [&](DataStream& out) {
    for (UnitRecord& unit : units) {
      serializeUnitStatic(unit, out);
      serializeUnitState(unit, out, version);
      writeString(out, unit.name);
      writeString(out, unit.equipment);
    }
  });
}

// A unit whose every stored byte differs from its neighbours.
UnitRecord patternedUnit(uint8_t seed, const std::string& name) {
  UnitRecord unit;
  // The fields are filled by reading a byte pattern through the serializers, so a stored field
  // need not be named here to get a value. The state block starts from the next seed, which keeps
  // it different from the static block.
  readBlock(patternBytes(kUnitStaticBytes, seed), unit, serializeUnitStatic);
  // The lambda supplies the version, because readBlock passes only a record and a stream.
  readBlock(patternBytes(kUnitStateBytes, static_cast<uint8_t>(seed + 1)), unit,
            [](UnitRecord& record, DataStream& stream) { serializeUnitState(record, stream, kUnitStateWriteVersion); });
  unit.name = name;
  unit.equipment = name + " kit";
  return unit;
}

// canHedgehog is set to 1 so that a test can see whether reading cleared it.
UnitRecord unitOfType(uint8_t unitType, int16_t formationIndex) {
  UnitRecord unit;
  unit.unitType = unitType;
  unit.formationIndex = formationIndex;
  unit.canHedgehog = 1;
  return unit;
}

class UnitFilesTest : public VariantTableFileTest {
protected:
  std::vector<UnitRecord>& units() { return gameDatabase().units; }
  std::vector<UnitRecord>& variantUnits() { return gameGlobals().unitVariants.variantUnits; }

  // Describes the unit files to the shared checks, with values that must follow the member order
  // of VariantTableFiles. The lists are passed as functions, so a check reaches the live globals
  // at the moment it asks for them.
  static VariantTableFiles<UnitRecord> unitFiles() {
    return {"newunits.tev",
            "varunits.tev",
            writeUnitFiles,
            readUnitFiles,
            []() -> std::vector<UnitRecord>& { return gameDatabase().units; },
            []() -> std::vector<UnitRecord>& { return gameGlobals().unitVariants.variantUnits; },
            []() -> int16_t& { return gameGlobals().unitVariants.firstUse; },
            [](std::vector<UnitRecord> units) { return unitFileBytes(kUnitFileVersion, std::move(units)); },
            patternedUnit};
  }
};

TEST_F(UnitFilesTest, RoundTripKeepsEveryUnitOfBothListsAndEveryByte) {
  expectRoundTrip(unitFiles());
}

TEST_F(UnitFilesTest, EmptyVariantListWritesNoVariantFileAndLeavesAStaleOneAlone) {
  expectNoVariantFileWithoutVariants(unitFiles());
}

TEST_F(UnitFilesTest, DamagedFilesFailAndLeaveBothListsEmpty) {
  expectDamagedFilesFail(unitFiles());
}

TEST_F(UnitFilesTest, OlderFormatsAreUpgraded) {
  // The values are picked so that each upgrade step leaves a visible mark. The two move bonuses
  // differ, for example, which tells a copied bonus from one that was read.
  UnitRecord stored;
  stored.oldDfAttack = 4;
  stored.oldDfDefense = 3;
  stored.subFormation = 2;
  stored.opsResupplyPercent = 6;
  stored.mechMoveBonus = 1;
  stored.legMoveBonus = 4;

  using Change = std::function<void(UnitRecord&)>;
  const Change unchanged = [](UnitRecord&) {};
  const Change nextEntry = [](UnitRecord& u) { u.subFormation = 3; };
  // Two steps in a row: the leg bonus takes the mech bonus of 1, then the refinement turns both
  // into 3. The variant list gets only the copy, so there the leg bonus ends at 1.
  const Change legFromMechRefined = [](UnitRecord& u) { u.mechMoveBonus = 3; u.legMoveBonus = 3; };
  const Change legFromMech = [](UnitRecord& u) { u.legMoveBonus = 1; };
  struct UpgradeCase {
    const char* name;
    int16_t unitsVersion;
    std::optional<int16_t> variantsVersion;
    std::vector<Change> mainChanges;
    std::vector<Change> variantChanges;
  };
  // When there is a variant file, its version decides the upgrade of both lists: a main file of
  // version 25 beside a variant file of version 26 stays unchanged, while 26 beside 23 is
  // upgraded. The steps are not simply cumulative, as the resupply is doubled from 6 to 12 for
  // version 22 but stays 6 for version 21.
  const std::vector<UpgradeCase> cases = {
      {"version 21 takes direct fire from the old fields", 21, std::nullopt,
       {[](UnitRecord& u) { u.dfAttack = 4; u.dfDefense = 3; }, nextEntry, legFromMechRefined}, {}},
      {"version 22 doubles the resupply", 22, std::nullopt,
       {[](UnitRecord& u) { u.opsResupplyPercent = 12; }, nextEntry, legFromMechRefined}, {}},
      {"version 23 moves the entry in both lists", 23, 23, {nextEntry, legFromMechRefined}, {nextEntry, legFromMech}},
      {"version 24 copies the move bonus", 24, std::nullopt, {legFromMechRefined}, {}},
      {"version 25 refines both bonuses of the main list", 25, std::nullopt,
       {[](UnitRecord& u) { u.mechMoveBonus = 3; u.legMoveBonus = 10; }}, {}},
      {"version 26 is read as stored", 26, std::nullopt, {unchanged}, {}},
      {"the variant file's version decides", 25, 26, {unchanged}, {unchanged}},
      {"an older variant file upgrades both lists", 26, 23, {nextEntry, legFromMechRefined},
       {nextEntry, legFromMech}},
  };
  for (const UpgradeCase& c : cases) {
    SCOPED_TRACE(c.name);
    resetKeepingFolder();
    // The cases share one folder, and a variant file left from the case before would decide the
    // version of this one.
    removeFile("varunits.tev");
    writeFileBytes("newunits.tev", unitFileBytes(c.unitsVersion, {stored}));
    if (c.variantsVersion) writeFileBytes("varunits.tev", unitFileBytes(*c.variantsVersion, {stored}));

    ASSERT_TRUE(readUnitFiles());
    UnitRecord expectedMain = stored;
    // The changes are applied in turn to a copy of the stored unit; fields they do not name must
    // come back as written.
    for (const Change& change : c.mainChanges) change(expectedMain);
    EXPECT_EQ(units(), std::vector<UnitRecord>{expectedMain});
    std::vector<UnitRecord> expectedVariants;
    if (c.variantsVersion) {
      expectedVariants.push_back(stored);
      for (const Change& change : c.variantChanges) change(expectedVariants.back());
    }
    EXPECT_EQ(variantUnits(), expectedVariants);
  }
}

TEST_F(UnitFilesTest, Version25MapsEachCoarseMoveBonus) {
  // Only 1 to 4 are translated; 0, 5 and 10 come back as they are. The step must run just once,
  // since a refined 3 would turn into 7 the second time.
  const std::vector<std::pair<uint8_t, uint8_t>> mapping = {{0, 0}, {1, 3}, {2, 5}, {3, 7}, {4, 10}, {5, 5}, {10, 10}};
  std::vector<UnitRecord> stored;
  for (const auto& [coarse, fine] : mapping) {
    stored.emplace_back();
    stored.back().mechMoveBonus = coarse;
    stored.back().legMoveBonus = coarse;
  }
  writeFileBytes("newunits.tev", unitFileBytes(25, stored));
  ASSERT_TRUE(readUnitFiles());
  ASSERT_EQ(units().size(), mapping.size());
  for (size_t i = 0; i < mapping.size(); ++i) {
    EXPECT_EQ(units()[i].mechMoveBonus, mapping[i].second) << int(mapping[i].first);
    EXPECT_EQ(units()[i].legMoveBonus, mapping[i].second) << int(mapping[i].first);
  }
}

TEST_F(UnitFilesTest, SecondExtensionFileWithoutSupplyUnitsOnlyLosesItsHedgehogs) {
  const std::vector<UnitRecord> stored = {unitOfType(kUnitTypeHeadquarters, 0), unitOfType(kUnitTypeCombat, 0)};
  writeFileBytes("newunits.vts", unitFileBytes(kUnitFileVersion, stored));
  ASSERT_TRUE(readUnitFiles());
  std::vector<UnitRecord> expected = stored;
  // Reading the second extension clears canHedgehog in both units, while the first extension keeps
  // it.
  for (UnitRecord& unit : expected) unit.canHedgehog = 0;
  EXPECT_EQ(units(), expected);
}

TEST_F(UnitFilesTest, SecondExtensionSupplyUnitsGiveTheFirstOnesValuesToTheirHqAndGo) {
  // Formation index 1 is used below, so two formations have to be there before the units are read.
  gameDatabase().formations.resize(2);
  UnitRecord hq = unitOfType(kUnitTypeHeadquarters, 1);
  UnitRecord first = unitOfType(kUnitTypeSupply, 1);
  first.traceRestrictions = 3;
  first.traceMoveType = 4;
  first.seaLane = 1;
  first.burstOps = 7;
  first.burstMoveType = 2;
  // A second supply unit of the same formation with other values: if it overrode the first, the
  // headquarters would show 9 for traceRestrictions and burstOps.
  UnitRecord second = unitOfType(kUnitTypeSupply, 1);
  second.traceRestrictions = 9;
  second.burstOps = 9;
  const UnitRecord combat = unitOfType(kUnitTypeCombat, 1);
  const UnitRecord otherHq = unitOfType(kUnitTypeHeadquarters, 0);
  writeFileBytes("newunits.vts", unitFileBytes(kUnitFileVersion, {hq, first, combat, second, otherHq}));

  ASSERT_TRUE(readUnitFiles());
  UnitRecord expectedHq = hq;
  expectedHq.traceRestrictions = 3;
  expectedHq.traceMoveType = 4;
  expectedHq.seaLane = 1;
  expectedHq.burstOps = 7;
  expectedHq.burstMoveType = 2;
  // Both supply units are gone and the others keep their order. The headquarters of formation 0
  // receives nothing, as the supply units belong to formation 1.
  std::vector<UnitRecord> expected = {expectedHq, combat, otherHq};
  for (UnitRecord& unit : expected) unit.canHedgehog = 0;
  EXPECT_EQ(units(), expected);
}

TEST_F(UnitFilesTest, FirstExtensionFileIsReadUnchangedBesideASecondExtensionOne) {
  gameDatabase().formations.resize(2);
  // The supply unit and both canHedgehog values survive, because the conversion depends on the
  // extension and not on what the units are. The other file holds one combat unit, so reading it
  // by mistake would be noticed.
  const std::vector<UnitRecord> stored = {unitOfType(kUnitTypeHeadquarters, 1), unitOfType(kUnitTypeSupply, 1)};
  writeFileBytes("newunits.tev", unitFileBytes(kUnitFileVersion, stored));
  writeFileBytes("newunits.vts", unitFileBytes(kUnitFileVersion, {unitOfType(kUnitTypeCombat, 0)}));
  ASSERT_TRUE(readUnitFiles());
  EXPECT_EQ(units(), stored);
}

TEST_F(UnitFilesTest, OldSecondExtensionFileKeysUnitsByTheFormationsAlreadyLoaded) {
  gameDatabase().formations.resize(3);
  std::vector<UnitRecord> stored;
  for (int16_t formationIndex : {0, 1, 2, -1}) {
    stored.push_back(unitOfType(kUnitTypeCombat, formationIndex));
    // A key of 9 matches none of the expected keys, so each one must have been replaced on
    // reading.
    stored.back().formationKey = 9;
  }
  writeFileBytes("newunits.vts", unitFileBytes(20, stored));
  ASSERT_TRUE(readUnitFiles());
  // A key must stay below the number of formations.
  const std::vector<uint8_t> expectedKeys = {1, 2, 0, 0};
  ASSERT_EQ(units().size(), expectedKeys.size());
  for (size_t i = 0; i < expectedKeys.size(); ++i) EXPECT_EQ(units()[i].formationKey, expectedKeys[i]) << i;
}

TEST_F(UnitFilesTest, WindowOffsetMovesTheUnitsOfBothLists) {
  activeScenario().windowOffsetColumn = 4;
  activeScenario().windowOffsetRow = 2;
  UnitRecord unit;
  unit.column = 3;
  unit.row = 10;
  UnitRecord variant;
  variant.column = 6;
  variant.row = 5;
  writeFileBytes("newunits.tev", unitFileBytes(kUnitFileVersion, {unit}));
  writeFileBytes("varunits.tev", unitFileBytes(kUnitFileVersion, {variant}));

  ASSERT_TRUE(readUnitFiles());
  ASSERT_EQ(units().size(), 1u);
  // Column 3 less 4 stops at 0 and row 10 less 2 is 8. The variant at column 6, row 5 moves by the
  // same offset to 2 and 3, without reaching the limit.
  EXPECT_EQ(units()[0].column, 0);
  EXPECT_EQ(units()[0].row, 8);
  ASSERT_EQ(variantUnits().size(), 1u);
  EXPECT_EQ(variantUnits()[0].column, 2);
  EXPECT_EQ(variantUnits()[0].row, 3);
}

}  // namespace
