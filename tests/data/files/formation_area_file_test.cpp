/*
 * Checks how formation areas are written to and read from "prescribedData.tev", in the current
 * format and in older ones. Each test fills the global area table or places file bytes in the
 * scenario folder, runs the writer or reader, and compares the table or the bytes. The reader
 * matches areas to formations, so the fixture first creates two, with ids 50 and 60. Tests of old
 * versions also set up variant formations or legacy formation fields before they read.
 */
#include "data/files/tables/formation_area_file.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "data/serializers/data_file_header.h"
#include "data/game_database.h"
#include "support/files/scenario_folder_fixture.h"
#include "support/files/table_file_cases.h"

using namespace vostrel;
using namespace vostrel::test;

namespace {

using Bytes = std::vector<uint8_t>;

// An area file as a program writing format `version` wrote it; each record's
// hex count is the one it holds, so a test can make it disagree with its hexes.
Bytes areaFileBytes(int16_t version, std::vector<FormationAreaRecord> areas) {
  return tableFileBytes(version, static_cast<int16_t>(areas.size()), [&](DataStream& out) {
    for (FormationAreaRecord& area : areas) {
      // The hexes follow the fixed fields with no count of their own, so a reader has only the
      // record's hex count to tell where the next record starts.
      serializeFormationAreaFields(area, out, version);
      for (AreaHex& hex : area.hexes) {
        out.value(hex.column);
        out.value(hex.row);
      }
    }
  });
}

FormationAreaRecord areaOf(uint16_t formationId, uint8_t areaSlot, std::vector<AreaHex> hexes) {
  FormationAreaRecord area;
  area.formationId = formationId;
  area.areaSlot = areaSlot;
  // Must come before the move below, after which the size of `hexes` can no longer be relied on.
  area.hexCount = static_cast<int16_t>(hexes.size());
  area.hexes = std::move(hexes);
  return area;
}

FormationAreaRecord oldAreaOf(int16_t formationIndex, uint8_t areaSlot, std::vector<AreaHex> hexes) {
  FormationAreaRecord area = areaOf(0, areaSlot, std::move(hexes));
  area.formationIndex = formationIndex;
  return area;
}

class FormationAreaFileTest : public ScenarioFolderTest {
protected:
  void SetUp() override {
    ScenarioFolderTest::SetUp();
    formations().resize(2);
    formations()[0].uniqueId = 50;
    formations()[1].uniqueId = 60;
  }

  std::vector<FormationRecord>& formations() { return gameDatabase().formations; }
  std::vector<FormationAreaRecord>& areas() { return gameGlobals().formationAreas; }
};

// The record's own hex count is never set here, so the 2 found in the file and in the table comes
// from the writer counting `hexes`.
TEST_F(FormationAreaFileTest, RecordIsStoredFieldByFieldWithItsHexCountFromItsHexes) {
  FormationAreaRecord area;
  area.forceOption = 3;
  area.formationIndex = 0x0102;
  area.areaSlot = 4;
  area.objectiveTrigger = 0;
  area.suppressed = 1;
  area.formationId = 0x0506;
  area.objectiveRefs = {7, 8, 9, 10, 11, 12};
  area.startTurn = 13;
  area.stopTurn = 14;
  area.active = 1;
  area.priority = 2;
  // Six different values expose the stored order: objectives go out from last to first, the enemy
  // one before the friendly one, which gives 0x23, 0x33, 0x22, 0x32, 0x21, 0x31.
  area.enemyObjectives = {0x21, 0x22, 0x23};
  area.friendlyObjectives = {0x31, 0x32, 0x33};
  area.hexes = {{5, 6}, {7, 8}};
  areas() = {area};
  ASSERT_TRUE(writeFormationAreaFile());
  EXPECT_EQ(areas()[0].hexCount, 2);

  const Bytes file = fileBytes("prescribedData.tev");
  ASSERT_GE(file.size(), kTableFileHeaderSize);
  // The expected header is that of a file without areas, its count then set to 1, so it is checked
  // apart from the record bytes.
  EXPECT_EQ(Bytes(file.begin(), file.begin() + kTableFileHeaderSize),
            withCount(areaFileBytes(kFormationAreaFileVersion, {}), 1));
  const Bytes expectedRecord = {
      2, 0, 3, 2, 1, 4, 0, 1, 6, 5,                            // hex count to formation id
      7, 8, 9, 10, 11, 12,                                     // objective references
      13, 14, 1, 2,                                            // turns, active, priority
      0x23, 0, 0x33, 0, 0x22, 0, 0x32, 0, 0x21, 0, 0x31, 0,  // objectives 2, 1, 0
      5, 6, 7, 8};                                             // hexes
  EXPECT_EQ(Bytes(file.begin() + kTableFileHeaderSize, file.end()), expectedRecord);
}

TEST_F(FormationAreaFileTest, RoundTripKeepsEveryAreaAndEveryByte) {
  FormationAreaRecord first = areaOf(50, 1, {{1, 2}, {3, 4}, {200, 100}});
  first.forceOption = 2;
  first.objectiveRefs = {1, 2, 3, 4, 5, 6};
  first.startTurn = 3;
  first.stopTurn = 9;
  first.active = 1;
  first.priority = 5;
  first.enemyObjectives = {4, -1, 7};
  first.friendlyObjectives = {-1, 2, -1};
  const FormationAreaRecord second = areaOf(60, 6, {});
  areas() = {first, second};
  ASSERT_TRUE(writeFormationAreaFile());
  const Bytes written = fileBytes("prescribedData.tev");

  // A different area replaces the two, so the comparison passes only if the reader drops what the
  // table held and fills it from the file.
  areas() = {areaOf(50, 2, {})};
  ASSERT_TRUE(readFormationAreaFile());
  EXPECT_EQ(areas(), (std::vector<FormationAreaRecord>{first, second}));
  ASSERT_TRUE(writeFormationAreaFile());
  EXPECT_EQ(fileBytes("prescribedData.tev"), written);
}

// In both cases the read returns false and the area already in the table is gone, so a caller
// cannot take false to mean that the table was left alone.
TEST_F(FormationAreaFileTest, OnlyAFirstExtensionFileWithRecordsIsRead) {
  const Bytes good = areaFileBytes(kFormationAreaFileVersion, {areaOf(50, 1, {{1, 1}})});
  struct UnreadCase {
    const char* name;
    const char* fileName;
    Bytes bytes;
  };
  const std::vector<UnreadCase> cases = {
      {"second extension only", "prescribedData.vts", good},
      {"no records", "prescribedData.tev", areaFileBytes(kFormationAreaFileVersion, {})},
  };
  for (const UnreadCase& c : cases) {
    SCOPED_TRACE(c.name);
    writeFileBytes(c.fileName, c.bytes);
    areas() = {areaOf(60, 3, {})};
    EXPECT_FALSE(readFormationAreaFile());
    EXPECT_TRUE(areas().empty());
    std::filesystem::remove(temp.path() / c.fileName);
  }
}

TEST_F(FormationAreaFileTest, AreaOfAnUnknownFormationIsKeptWithoutItsHexes) {
  const FormationAreaRecord orphan = areaOf(99, 2, {{1, 1}, {2, 2}, {3, 3}});
  const FormationAreaRecord known = areaOf(60, 4, {{9, 8}});
  writeFileBytes("prescribedData.tev", areaFileBytes(kFormationAreaFileVersion, {orphan, known}));

  ASSERT_TRUE(readFormationAreaFile());
  // The orphan keeps its fixed fields, including id 99, but ends with no hexes and a count of 0.
  // Its three stored hexes, six bytes, must still be stepped over, or the record for formation 60
  // would be read from the wrong place.
  FormationAreaRecord expectedOrphan = orphan;
  expectedOrphan.hexes.clear();
  expectedOrphan.hexCount = 0;
  EXPECT_EQ(areas(), (std::vector<FormationAreaRecord>{expectedOrphan, known}));
}

TEST_F(FormationAreaFileTest, Version20TiesAreasToFormationsByIndexCountingOnThroughAddedVariants) {
  FormationRecord added;
  added.variantStatus = 2;
  added.uniqueId = 70;
  FormationRecord modified;
  modified.variantStatus = 1;
  modified.uniqueId = 80;
  FormationRecord addedLater = added;
  addedLater.uniqueId = 90;
  gameGlobals().formationVariants.variantFormations = {added, modified, addedLater};

  // Indexes 0 and 1 are the main list. Counting goes on through the variant formations, where only
  // those with `variantStatus` 2 take a number: index 2 gives id 70, the status 1 formation with
  // id 80 is passed over, and index 3 gives id 90. Index 4 is past the end and -1 before the
  // start, so both areas keep the stored id 5.
  const std::vector<std::pair<int16_t, uint16_t>> indexToId = {{0, 50}, {1, 60}, {2, 70}, {3, 90}, {4, 5}, {-1, 5}};
  std::vector<FormationAreaRecord> stored;
  for (const auto& [formationIndex, id] : indexToId) {
    stored.push_back(oldAreaOf(formationIndex, 1, {{4, 4}}));
    stored.back().formationId = 5;  // what the file holds; only a found formation replaces it
    stored.back().startTurn = 6;
  }
  writeFileBytes("prescribedData.tev", areaFileBytes(20, stored));

  ASSERT_TRUE(readFormationAreaFile());
  ASSERT_EQ(areas().size(), indexToId.size());
  for (size_t i = 0; i < indexToId.size(); ++i) {
    SCOPED_TRACE(indexToId[i].first);
    EXPECT_EQ(areas()[i].formationId, indexToId[i].second);
    // At this version an area whose formation is not found keeps its hexes, unlike one with an
    // unknown id in the current format.
    EXPECT_EQ(areas()[i].hexes, (std::vector<AreaHex>{{4, 4}}));
    EXPECT_EQ(areas()[i].startTurn, 6);
  }
}

TEST_F(FormationAreaFileTest, FilesBeforeVersion20TakeTheAreaSettingsFromTheFormations) {
  FormationRecord& corps = formations()[0];
  // Area slots count from 1 and these arrays from 0, so slot 3 takes element 2. A, B, C and D
  // become start turn, stop turn, active and priority: 11, 12, 2 and 6 for slot 3, with enemy
  // objectives 6, 7, 8 from `legacyAreaWords[2]`.
  corps.legacyAreaBytesA = {1, 0, 11, 0, 0, 0};
  corps.legacyAreaBytesB = {2, 0, 12, 0, 0, 0};
  corps.legacyAreaBytesC = {1, 0, 2, 0, 0, 0};
  corps.legacyAreaBytesD = {4, 0, 6, 0, 0, 0};
  corps.legacyAreaWords[0] = {3, 4, 5};
  corps.legacyAreaWords[2] = {6, 7, 8};
  // This is the place of slot 5, which has no area here, so the 9s reach no record but must still
  // be cleared.
  corps.legacyAreaWords2[4] = {9, 9, 9};
  // Stored option and suppression are not in these files' layout until
  // version 20, so they are dropped.
  FormationAreaRecord firstSlot = oldAreaOf(0, 1, {{1, 1}});
  firstSlot.forceOption = 2;
  firstSlot.suppressed = 1;
  const FormationAreaRecord thirdSlot = oldAreaOf(0, 3, {{2, 2}});
  const FormationAreaRecord divisionSlot = oldAreaOf(1, 2, {});
  writeFileBytes("prescribedData.tev", areaFileBytes(19, {firstSlot, thirdSlot, divisionSlot}));

  ASSERT_TRUE(readFormationAreaFile());
  ASSERT_EQ(areas().size(), 3u);
  // The reader also fills the link back from formation to area: each slot's entry holds the area's
  // position in the table, or -1 for none. Slots 1 and 3 of the first formation are areas 0 and 1.
  EXPECT_EQ(formations()[0].areaIndexes, (std::array<int16_t, 6>{0, -1, 1, -1, -1, -1}));
  EXPECT_EQ(formations()[1].areaIndexes, (std::array<int16_t, 6>{-1, 2, -1, -1, -1, -1}));

  struct Moved {
    uint8_t startTurn, stopTurn, active, priority;
    std::array<int16_t, 3> enemyObjectives;
  };
  const std::vector<Moved> expected = {{1, 2, 1, 4, {3, 4, 5}}, {11, 12, 2, 6, {6, 7, 8}}, {0, 0, 0, 0, {-1, -1, -1}}};
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    const FormationAreaRecord& area = areas()[i];
    EXPECT_EQ(area.forceOption, 0);
    EXPECT_EQ(area.suppressed, 0);
    EXPECT_EQ(area.startTurn, expected[i].startTurn);
    EXPECT_EQ(area.stopTurn, expected[i].stopTurn);
    EXPECT_EQ(area.active, expected[i].active);
    EXPECT_EQ(area.priority, expected[i].priority);
    EXPECT_EQ(area.enemyObjectives, expected[i].enemyObjectives);
    EXPECT_EQ(area.friendlyObjectives, (std::array<int16_t, 3>{}));
  }
  // After the move the legacy fields are blank, so the settings live in the area records alone.
  for (const FormationRecord& formation : formations()) {
    EXPECT_EQ(formation.legacyAreaBytesA, AreaSlotBytes{});
    EXPECT_EQ(formation.legacyAreaBytesB, AreaSlotBytes{});
    EXPECT_EQ(formation.legacyAreaBytesC, AreaSlotBytes{});
    EXPECT_EQ(formation.legacyAreaBytesD, AreaSlotBytes{});
    EXPECT_EQ(formation.legacyAreaWords, LegacyAreaWords{});
    EXPECT_EQ(formation.legacyAreaWords2, LegacyAreaWords{});
  }
}

TEST_F(FormationAreaFileTest, WindowOffsetMovesEveryHex) {
  activeScenario().windowOffsetColumn = 4;
  activeScenario().windowOffsetRow = 2;
  writeFileBytes("prescribedData.tev", areaFileBytes(kFormationAreaFileVersion, {areaOf(50, 1, {{3, 10}, {10, 3}})}));
  ASSERT_TRUE(readFormationAreaFile());
  ASSERT_EQ(areas().size(), 1u);
  // The offsets are subtracted, so (10, 3) becomes (6, 1). For (3, 10) the column would be 3 - 4 =
  // -1 but stops at 0, which gives (0, 8).
  EXPECT_EQ(areas()[0].hexes, (std::vector<AreaHex>{{0, 8}, {6, 1}}));
}

TEST_F(FormationAreaFileTest, DamagedFilesFailAndLeaveNoAreas) {
  const Bytes good = areaFileBytes(kFormationAreaFileVersion, {areaOf(50, 1, {{1, 1}, {2, 2}}), areaOf(60, 2, {})});
  // The first record's hex count comes right after the count word.
  const auto withFirstHexCount = [&good](int16_t hexCount, uint16_t formationId) {
    Bytes bytes = good;
    bytes[kTableFileHeaderSize] = static_cast<uint8_t>(hexCount & 0xFF);
    bytes[kTableFileHeaderSize + 1] = static_cast<uint8_t>((hexCount >> 8) & 0xFF);
    bytes[kTableFileHeaderSize + 9] = static_cast<uint8_t>(formationId & 0xFF);
    bytes[kTableFileHeaderSize + 10] = static_cast<uint8_t>(formationId >> 8);
    return bytes;
  };
  // `good` holds two records, so a count of 3 asks for one too many. The second record has no
  // hexes, so cutting 3 bytes ends the file inside its fixed fields.
  const std::vector<std::pair<const char*, Bytes>> cases = {
      {"count beyond the data", withCount(good, 3)},
      {"negative count", withCount(good, -1)},
      {"truncated", Bytes(good.begin(), good.end() - 3)},
      {"hex count beyond the data", withFirstHexCount(100, 50)},
      {"skipped hexes beyond the data", withFirstHexCount(100, 99)},
      {"negative hex count", withFirstHexCount(-2, 50)},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    writeFileBytes("prescribedData.tev", bytes);
    areas() = {areaOf(60, 3, {})};
    EXPECT_FALSE(readFormationAreaFile());
    EXPECT_TRUE(areas().empty());
  }
}

}  // namespace
