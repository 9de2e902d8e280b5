/*
 * Checks the static and state blocks of a formation record in the written layout and in the
 * shorter layouts of older file versions. A serializer bound to one version is used both to fill a
 * record from pattern bytes and to write it back, and the result is compared with the input. Two
 * things do not survive that trip unchanged: filler words come out as 0, and the first reserved
 * word is stored twice, with the later copy kept. Older blocks are also read into a filled record
 * and written in the current layout, which shows which fields they leave alone.
 */
#include "data/serializers/formation_serializers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/files/block_round_trip.h"

using namespace vostrel;
using namespace vostrel::test;

namespace {

using FormationSerializer = std::function<void(FormationRecord&, DataStream&)>;

// Binds the version so that the serializer fits the two-argument form the block helpers take. The
// lambda holds its own copy of the version, so it stays valid after this function returns.
FormationSerializer formationStaticAt(int16_t version) {
  return [version](FormationRecord& formation, DataStream& stream) {
    serializeFormationStatic(formation, stream, version);
  };
}

// Same binding for the state block, whose size changes at version 30 rather than at the versions
// that matter to the static block.
FormationSerializer formationStateAt(int16_t version) {
  return [version](FormationRecord& formation, DataStream& stream) {
    serializeFormationState(formation, stream, version);
  };
}

const FormationSerializer kWriteStatic = formationStaticAt(kFormationWriteVersion);
const FormationSerializer kWriteState = formationStateAt(kFormationWriteVersion);

// Bytes of one stored entry; files before version 31 lack entry 0.
constexpr size_t kEntryBytes = 27;
// Where the first reserved word and its later copy sit in the current layout.
constexpr size_t kFirstReservedWordOffset = 236;
// 236 is eight entries of 27 bytes (216) plus the 20 bytes of fields before the word. 476 is the
// last two bytes of the 478-byte block.
constexpr size_t kFirstReservedWordCopyOffset = 476;

// One version's block together with what the tests need to predict its bytes; the loops below run
// over lists of these.
struct FormationBlockLayout {
  std::string name;
  FormationSerializer serialize;
  // Exact byte count of the block: what a write must produce, and one byte less must make a read
  // fail.
  size_t size;
  size_t areaTablesOffset;  // 0: the layout holds no legacy area tables
};

// Static blocks of files older than the written version.
std::vector<FormationBlockLayout> olderStaticLayouts() {
  // 451 is the written 478 bytes less one 27-byte entry, which also moves the area tables from 244
  // to 217. Versions 24 and below stop right where those tables would begin, at 217. Version 21 is
  // 4 bytes shorter still because it stores two reserved words instead of four; version 20 has all
  // four again.
  return {
      {"static of version 30", formationStaticAt(30), 451, 217},
      {"static of version 25", formationStaticAt(25), 451, 217},
      {"static of version 24", formationStaticAt(24), 217, 0},
      {"static of version 22", formationStaticAt(22), 217, 0},
      {"static of version 21", formationStaticAt(21), 213, 0},
      {"static of version 20", formationStaticAt(20), 217, 0},
  };
}

// Every layout the size, round-trip and short-read tests run over. A layout added to the older
// static list is picked up here as well.
std::vector<FormationBlockLayout> formationBlockLayouts() {
  std::vector<FormationBlockLayout> layouts = {
      {"static as written", kWriteStatic, kFormationStaticBytes, 244},
      {"state as written", kWriteState, kFormationStateBytes, 0},
      {"state of version 30", formationStateAt(30), kFormationStateBytes, 0},
      {"state of version 29", formationStateAt(29), 40, 0},
  };
  const std::vector<FormationBlockLayout> older = olderStaticLayouts();
  layouts.insert(layouts.end(), older.begin(), older.end());
  return layouts;
}

// What writing a read block back gives: the filler words around the legacy
// area words come out as 0, and the first reserved word holds its later copy.
std::vector<uint8_t> rewrittenBytes(std::vector<uint8_t> bytes, size_t areaTablesOffset) {
  // Without area tables there are no filler words and no second copy of the reserved word, so the
  // bytes come back as they were.
  if (areaTablesOffset == 0) return bytes;
  for (size_t slot = 0; slot < kFormationAreaSlotCount; ++slot) {
    for (size_t option = 0; option < kLegacyForceOptionCount; ++option) {
      for (size_t filler : {1, 3, 7, 9}) {
        // A slot takes 37 bytes: one single byte, then three options of 12. An option is two
        // filler words, a kept word, two filler words and a second kept word, so the fillers start
        // at 1, 3, 7 and 9 from the slot start plus 12 per option. Slot 1, option 2, filler 7 in
        // the written layout: 244 + 37 + 24 + 7 = 312.
        const size_t at = areaTablesOffset + 37 * slot + 12 * option + filler;
        bytes[at] = 0;
        bytes[at + 1] = 0;
      }
    }
  }
  // The copy is the last word of the block and overrides the first one on reading. The first sits
  // 8 bytes before the tables, ahead of the other three reserved words: 244 - 8 = 236 as written,
  // 217 - 8 = 209 in version 30.
  std::copy(bytes.end() - 2, bytes.end(), bytes.begin() + static_cast<long>(areaTablesOffset - 8));
  return bytes;
}

// Low byte first. The cast back to 16 bits restores the sign, so FE FF gives -2 and not 65534.
int16_t wordAt(const std::vector<uint8_t>& bytes, size_t offset) {
  return static_cast<int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

// A formation whose every stored field differs from the defaults.
FormationRecord patternFormation() {
  FormationRecord formation;
  const std::vector<uint8_t> staticBytes = patternBytes(kFormationStaticBytes, 200);
  const std::vector<uint8_t> stateBytes = patternBytes(kFormationStateBytes, 100);
  // Two reads into the same record, since each serializer fills just its own part. These are
  // EXPECT checks because the fatal ASSERT forms of GoogleTest need a function returning void.
  EXPECT_TRUE(readBlock(staticBytes, formation, kWriteStatic));
  EXPECT_TRUE(readBlock(stateBytes, formation, kWriteState));
  return formation;
}

}  // namespace

// The same serializer also writes the old layouts, so the sizes in the table can be checked
// without any input file.
TEST(FormationSerializersTest, DefaultFormationWritesWholeBlock) {
  for (const FormationBlockLayout& layout : formationBlockLayouts()) {
    SCOPED_TRACE(layout.name);
    EXPECT_EQ(writeBlock(FormationRecord{}, layout.serialize).size(), layout.size);
  }
}

TEST(FormationSerializersTest, ReadingAndWritingBackKeepsEveryStoredByte) {
  for (const FormationBlockLayout& layout : formationBlockLayouts()) {
    SCOPED_TRACE(layout.name);
    const std::vector<uint8_t> bytes = patternBytes(layout.size);
    FormationRecord formation;
    ASSERT_TRUE(readBlock(bytes, formation, layout.serialize));
    // Compared with the adjusted bytes, not the input: the pattern puts values in the filler words
    // that the record has no field for.
    EXPECT_EQ(writeBlock(formation, layout.serialize), rewrittenBytes(bytes, layout.areaTablesOffset));
  }
}

// One missing byte cuts into the last field of each layout, so this fails if a serializer reads
// less than its full block.
TEST(FormationSerializersTest, BlockOneByteShortFailsTheStream) {
  for (const FormationBlockLayout& layout : formationBlockLayouts()) {
    SCOPED_TRACE(layout.name);
    const std::vector<uint8_t> bytes = patternBytes(layout.size - 1);
    FormationRecord formation;
    EXPECT_FALSE(readBlock(bytes, formation, layout.serialize));
  }
}

TEST(FormationSerializersTest, StaticFieldsLandAtTheirOffsets) {
  using F = FormationRecord;
  // The sums follow the layout. An entry is 27 bytes: three single bytes, then twelve slot words,
  // so entrySlots[1][0] is at 27 + 3. An area slot is 37 bytes and an option 12, so
  // legacyAreaWords[1][2] is at 249 + 37 + 24 = 310.
  expectFieldsAtOffsets<FormationRecord>(
      kWriteStatic,
      {
          {"entrySupport[0]", [](F& f) { f.entrySupport[0] = 0xA1; }, 0, {0xA1}},
          {"entryRange[0]", [](F& f) { f.entryRange[0] = 0xA1; }, 1, {0xA1}},
          {"entryPatch[0]", [](F& f) { f.entryPatch[0] = 0xA1; }, 2, {0xA1}},
          {"entrySlots[0][11]", [](F& f) { f.entrySlots[0][11] = 0x1234; }, 25, {0x34, 0x12}},
          {"entrySlots[1][0]", [](F& f) { f.entrySlots[1][0] = 0x1234; }, 27 + 3, {0x34, 0x12}},
          {"entryPatch[7]", [](F& f) { f.entryPatch[7] = 0xA1; }, 7 * 27 + 2, {0xA1}},
          {"hqUnit", [](F& f) { f.hqUnit = 0x1234; }, 216, {0x34, 0x12}},
          {"reserved1[1]", [](F& f) { f.reserved1[1] = 0xA1; }, 223, {0xA1}},
          {"uniqueId", [](F& f) { f.uniqueId = 0x1234; }, 224, {0x34, 0x12}},
          {"superiorIndex", [](F& f) { f.superiorIndex = 0x1234; }, 228, {0x34, 0x12}},
          {"reserved2[3]", [](F& f) { f.reserved2[3] = 0xA1; }, 235, {0xA1}},
          {"cohesionSteps[1]", [](F& f) { f.cohesionSteps[1] = 0x1234; }, 238, {0x34, 0x12}},
          {"cohesionSteps[3]", [](F& f) { f.cohesionSteps[3] = 0x1234; }, 242, {0x34, 0x12}},
          {"legacyAreaBytesD[0]", [](F& f) { f.legacyAreaBytesD[0] = 0xA1; }, 244, {0xA1}},
          {"legacyAreaBytesD[5]", [](F& f) { f.legacyAreaBytesD[5] = 0xA1; }, 244 + 5 * 37, {0xA1}},
          {"legacyAreaWords[0][0]", [](F& f) { f.legacyAreaWords[0][0] = 0x1234; }, 249, {0x34, 0x12}},
          {"legacyAreaWords[1][2]", [](F& f) { f.legacyAreaWords[1][2] = 0x1234; }, 249 + 37 + 24, {0x34, 0x12}},
          {"legacyAreaWords2[5][2]",
           [](F& f) { f.legacyAreaWords2[5][2] = 0x1234; },
           255 + 5 * 37 + 24,
           {0x34, 0x12}},
          {"timedReplacements", [](F& f) { f.timedReplacements = 0xA1; }, 466, {0xA1}},
          {"reserved4[8]", [](F& f) { f.reserved4[8] = 0xA1; }, 475, {0xA1}},
      });
}

TEST(FormationSerializersTest, StateFieldsLandAtTheirOffsets) {
  using F = FormationRecord;
  // The three legacy byte arrays are stored interleaved, one byte of A, B and C per slot from 15
  // on, so legacyAreaBytesC[5] is at 15 + 3 * 5 + 2 = 32.
  expectFieldsAtOffsets<FormationRecord>(kWriteState,
                        {
                            {"hqRow", [](F& f) { f.hqRow = 0xA1; }, 1, {0xA1}},
                            {"stateWord", [](F& f) { f.stateWord = 0x1234; }, 2, {0x34, 0x12}},
                            {"aiOperationIndex", [](F& f) { f.aiOperationIndex = 0x1234; }, 7, {0x34, 0x12}},
                            {"reserved5[5]", [](F& f) { f.reserved5[5] = 0xA1; }, 14, {0xA1}},
                            {"legacyAreaBytesA[0]", [](F& f) { f.legacyAreaBytesA[0] = 0xA1; }, 15, {0xA1}},
                            {"legacyAreaBytesB[0]", [](F& f) { f.legacyAreaBytesB[0] = 0xA1; }, 16, {0xA1}},
                            {"legacyAreaBytesC[5]", [](F& f) { f.legacyAreaBytesC[5] = 0xA1; }, 32, {0xA1}},
                            {"formationKey", [](F& f) { f.formationKey = 0xA1; }, 33, {0xA1}},
                            {"currentAreaSlot", [](F& f) { f.currentAreaSlot = 0xA1; }, 34, {0xA1}},
                            {"usedAreaSlots", [](F& f) { f.usedAreaSlots = 0xA1; }, 35, {0xA1}},
                            {"refitSuccesses", [](F& f) { f.refitSuccesses = 0x1234; }, 38, {0x34, 0x12}},
                            {"areaIndexes[0]", [](F& f) { f.areaIndexes[0] = 0x1234; }, 40, {0x34, 0x12}},
                            {"areaIndexes[5]", [](F& f) { f.areaIndexes[5] = 0x1234; }, 50, {0x34, 0x12}},
                        });
}

TEST(FormationSerializersTest, FirstReservedWordIsStoredTwiceAndTheLaterCopyIsKept) {
  FormationRecord formation;
  formation.cohesionSteps[0] = 0x1234;
  const std::vector<uint8_t> written = writeBlock(formation, kWriteStatic);
  EXPECT_EQ(wordAt(written, kFirstReservedWordOffset), 0x1234);
  EXPECT_EQ(wordAt(written, kFirstReservedWordCopyOffset), 0x1234);

  std::vector<uint8_t> bytes = written;
  // Only the copy changes; the word at 236 still says 0x1234, so the value read shows which of the
  // two wins.
  bytes[kFirstReservedWordCopyOffset] = 0x78;
  bytes[kFirstReservedWordCopyOffset + 1] = 0x56;
  FormationRecord read;
  ASSERT_TRUE(readBlock(bytes, read, kWriteStatic));
  EXPECT_EQ(read.cohesionSteps[0], 0x5678);
}

TEST(FormationSerializersTest, Version30FileFillsEntriesOneToSevenOfANewFormation) {
  const std::vector<uint8_t> bytes = patternBytes(451);
  FormationRecord formation;
  ASSERT_TRUE(readBlock(bytes, formation, formationStaticAt(30)));

  // An untouched record to compare entry 0 with: the file has no bytes for it, so reading must
  // leave it alone.
  const FormationRecord defaults;
  EXPECT_EQ(formation.entrySupport[0], defaults.entrySupport[0]);
  EXPECT_EQ(formation.entryRange[0], defaults.entryRange[0]);
  EXPECT_EQ(formation.entryPatch[0], defaults.entryPatch[0]);
  EXPECT_EQ(formation.entrySlots[0], defaults.entrySlots[0]);
  for (int entry = 1; entry < kFormationEntryCount; ++entry) {
    SCOPED_TRACE(entry);
    // Entry 1 is first in the file, so entry 7 starts at 27 * 6 = 162 and ends at 188, just before
    // hqUnit at 189.
    const size_t start = kEntryBytes * static_cast<size_t>(entry - 1);
    EXPECT_EQ(formation.entrySupport[entry], bytes[start]);
    EXPECT_EQ(formation.entryRange[entry], bytes[start + 1]);
    EXPECT_EQ(formation.entryPatch[entry], bytes[start + 2]);
    for (int slot = 0; slot < kEntrySlotCount; ++slot) {
      EXPECT_EQ(formation.entrySlots[entry][slot], wordAt(bytes, start + 3 + 2 * static_cast<size_t>(slot)));
    }
  }
  EXPECT_EQ(formation.hqUnit, wordAt(bytes, 189));
}

// An older file holds the current layout from entry 1 on, cut short where its
// version ends; everything it lacks keeps the value the formation had.
TEST(FormationSerializersTest, OlderStaticBlocksFillTheCurrentLayoutFromEntryOne) {
  for (const FormationBlockLayout& layout : olderStaticLayouts()) {
    SCOPED_TRACE(layout.name);
    const FormationRecord before = patternFormation();
    const std::vector<uint8_t> bytes = patternBytes(layout.size);
    FormationRecord formation = before;
    ASSERT_TRUE(readBlock(bytes, formation, layout.serialize));

    // Start from the record as it was, written in the current layout, and lay the old block over
    // it from byte 27. For version 21 that covers bytes 27 to 239, so the last two reserved words
    // at 240 and 242 keep their earlier values.
    std::vector<uint8_t> expected = writeBlock(before, kWriteStatic);
    const std::vector<uint8_t> stored = rewrittenBytes(bytes, layout.areaTablesOffset);
    std::copy(stored.begin(), stored.end(), expected.begin() + kEntryBytes);
    // A short block changes the first reserved word but does not reach its copy at 476. Both are
    // written from one field, so the copy has to follow.
    std::copy_n(expected.begin() + kFirstReservedWordOffset, 2, expected.begin() + kFirstReservedWordCopyOffset);
    EXPECT_EQ(writeBlock(formation, kWriteStatic), expected);
  }
}

TEST(FormationSerializersTest, StateBeforeVersion30KeepsTheAreaIndexes) {
  const FormationRecord before = patternFormation();
  const std::vector<uint8_t> bytes = patternBytes(40);
  FormationRecord formation = before;
  ASSERT_TRUE(readBlock(bytes, formation, formationStateAt(29)));

  std::vector<uint8_t> expected = writeBlock(before, kWriteState);
  // The 40 old bytes are the start of the current block; the 12 bytes after them, six area index
  // words, must stay as they were.
  std::copy(bytes.begin(), bytes.end(), expected.begin());
  EXPECT_EQ(writeBlock(formation, kWriteState), expected);
  EXPECT_EQ(formation.areaIndexes, before.areaIndexes);
}
