// Every record block as the file format lays it out. Each case writes a record
// whose chosen fields hold values distinct from each other and from their
// neighbours, then checks the size of the block and the bytes at the field
// offsets, all taken from the format's byte tables and written here as
// literals, never from the code's own constants: a read-then-write round trip
// cannot see two fields that trade places, these offsets can.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/serializers/ai_region_serializer.h"
#include "data/serializers/country_serializers.h"
#include "data/serializers/data_stream.h"
#include "data/serializers/formation_serializers.h"
#include "data/serializers/map_object_serializers.h"
#include "data/serializers/rule_table_serializers.h"
#include "data/serializers/string_index_serializer.h"
#include "data/serializers/unit_serializers.h"

using namespace vostrel;

namespace {

// A field as the format's table places it: its offset in the block and the
// bytes the value the case gave it must take there (little-endian).
struct LaidOutField {
  // Shown only when a check fails, so it may be free text. Several rows use it to describe a run
  // of fields or to say what a reserved byte follows.
  const char* field;
  size_t offset;
  // May cover several neighbouring fields in one run, and may hold zeros for bytes that the case
  // leaves unset.
  std::vector<uint8_t> bytes;
};

struct LaidOutBlock {
  const char* block;  // the block and, where it differs, the file version
  // Called once per run of the test. It builds its own record and stream, so the cases do not
  // depend on each other or on their order.
  std::function<std::vector<uint8_t>()> write;
  // Catches what the field rows cannot: bytes missing or added after the last listed field.
  size_t size;
  // May be empty, as for a region block that an old file version does not store at all; then only
  // the size is checked.
  std::vector<LaidOutField> fields;
};

// The bytes `serialize` writes for a record of type Record after `set`.
template <typename Record, typename Serialize, typename Set>
std::function<std::vector<uint8_t>()> written(Serialize serialize, Set set) {
  // Record has to be named by the caller, because neither a lambda nor a function taking a version
  // gives it away; the other two types are deduced. Both callables are copied into the result, so
  // it can outlive this call.
  return [serialize, set] {
    // Fields that the setter leaves alone keep their defaults. The field rows may only expect a
    // byte of such a field where its default is known, as with the zeros in the region and side
    // rows.
    Record record{};
    set(record);
    DataStream out = DataStream::writer();
    serialize(record, out);
    return out.written();
  };
}

// Turns a serializer with a version argument into the two-argument form that written() calls. The
// version is fixed when the table is built, so one setter can serve several versions of the same
// block.
template <typename Record, typename Serialize>
auto atVersion(Serialize serialize, int16_t version) {
  return [serialize, version](Record& record, DataStream& stream) { serialize(record, stream, version); };
}

// The single-byte values run from 0x11 to 0x3B without repeating, so a wrong byte in a failure
// message usually names the field it came from. They broadly follow the block's order; the ones
// from 0x36 up are scattered among the earlier fields.
void setUnitStatic(UnitRecord& u) {
  u.formationKey = 0x11;
  u.subFormation = 0x12;
  u.counterSymbol = 0x13;
  u.unitType = 0x14;
  u.oldDfAttack = 0x36;
  u.oldDfDefense = 0x37;
  u.bulletsMax = 0x38;
  u.bulletsStart = 0x39;
  // Stored as one run at 18 to 21. The two middle values make a reversed or shifted run visible as
  // well as a swapped end.
  u.stepHitMarks = {0x15, 0x3A, 0x3B, 0x16};
  // The byte at 22, which the table lists as reserved. It is stored between the hit marks and
  // traceRestrictions.
  u.groupCode = 0x17;
  u.traceRestrictions = 0x18;
  // The one word in this block: 0x1234 must appear as 34 12 at 24 and 25.
  u.formationIndex = 0x1234;
  u.bulletsUsed = 0x19;
  u.aaFire = 0x1A;
  // One array in the record, but not one run in the block: its bytes go to 30, 32 and 34, with
  // burstOps at 31 and armored at 33 in between. That is why the values skip 0x1C and 0x1E.
  u.reserved3 = {0x1B, 0x1D, 0x1F};
  u.burstOps = 0x1C;
  u.armored = 0x1E;
  u.battleCommitMark = 0x20;
  u.ifAttackRating = 0x21;
  u.unitOps = 0x22;
  u.hqExtraOps = 0x23;
  u.dropZoneNumber = 0x24;
  u.blowBonus = 0x25;
  u.variantStatus = 0x26;
  // Stored at 58 and listed in the table as a reserved byte whose default is 1. Setting it to 0x27
  // shows that the field is written and not a constant.
  u.newUnitMark = 0x27;
  u.aiAttackMark = 0x28;
  u.combatCapable = 0x29;
  u.kiaStatus = 0x2A;
  u.hqPower = 0x2B;
  u.attackBonus = 0x2C;
  u.supplyMax = 0x2D;
  u.supplyStart = 0x2E;
  u.moveClass = 0x2F;
  u.reconBonus = 0x30;
  u.variant = 0x31;
  u.startTerrain = 0x32;
  u.legMoveBonus = 0x33;
  u.ifBonus = 0x34;
  u.dfBonus = 0x35;
}

// Used for both the current block and the version-21 block. The setter fills every field in either
// case; the version alone decides how much of it is written.
void setUnitState(UnitRecord& u) {
  u.column = 0x11;
  u.row = 0x12;
  // States, attacks and defences are three arrays in the record but are stored step by step, three
  // bytes per step from offset 2. Element 1 of the states is therefore at 5, and the last attack
  // and defence are at 2 + 3 * 3 + 1 = 12 and at 13.
  u.stepStates = {0x13, 0x16, 0x3A, 0x3B};
  u.stepAttack = {0x14, 0x3C, 0x3D, 0x17};
  u.stepDefence = {0x15, 0x3E, 0x3F, 0x18};
  u.alertStatus = 0x19;
  u.refitCount = 0x1A;
  u.sapperShock = 0x1B;
  u.operationPoints = 0x1C;
  u.extraOperationPoints = 0x1D;
  u.arrivalTurn = 0x1E;
  u.moveTargetColumn = 0x1F;
  u.moveTargetRow = 0x20;
  // Stored as 34 12 at offset 34. Fields have no alignment, so a word can follow any number of
  // single bytes.
  u.spotterIndex = 0x1234;
  u.topStepIndex = 0x21;
  u.transportMode = 0x22;
  u.autoRepair = 0x23;
  u.autoPool = 0x24;
  u.arrivalStatus = 0x25;
  u.onMap = 0x26;
  u.doneFlag = 0x27;
  u.drewSupply = 0x28;
  u.suppliedThisTurn = 0x29;
  u.pinned = 0x2A;
  u.linkActive = 0x2B;
  u.omaIndex = 0x2C;
  u.turnsOutOfSupply = 0x2D;
  u.groupPosition = 0x2E;
  u.inHqRange = 0x2F;
  u.reserved27 = 0x30;
  // From here on the fields exist only in the longer block: two single bytes and three pairs of
  // bytes, which account for 99 - 91 = 8.
  u.dfAttack = 0x31;
  u.dfDefense = 0x32;
  // Has the top bit set, so a mistake that widens a signed value or swaps the bytes would show;
  // stored as EF BE at the odd offset 93.
  u.uniqueId = 0xBEEF;
  u.unknownTypeId = 0x0102;
  u.reserved28 = {0x33, 0x34};
}

// The unit state fields up to the end of a version-21 block.
std::vector<LaidOutField> unitStateFieldsBeforeVersion22() {
  // Shared by both unit state cases, since the newer layout only adds bytes at the end. The last
  // row is the byte at 90, which makes the old block 91 bytes long.
  return {
      {"column", 0, {0x11}},
      {"row", 1, {0x12}},
      {"stepStates[0]", 2, {0x13}},
      {"stepAttack[0]", 3, {0x14}},
      {"stepDefence[0]", 4, {0x15}},
      {"stepStates[1]", 5, {0x16}},
      {"stepAttack[3]", 12, {0x17}},
      {"stepDefence[3]", 13, {0x18}},
      {"alertStatus", 14, {0x19}},
      {"refitCount", 15, {0x1A}},
      {"sapperShock", 22, {0x1B}},
      {"operationPoints", 26, {0x1C}},
      {"extraOperationPoints", 27, {0x1D}},
      {"arrivalTurn", 29, {0x1E}},
      {"moveTargetColumn", 32, {0x1F}},
      {"moveTargetRow", 33, {0x20}},
      {"spotterIndex", 34, {0x34, 0x12}},
      {"topStepIndex", 36, {0x21}},
      {"transportMode", 38, {0x22}},
      {"autoRepair", 39, {0x23}},
      {"autoPool", 40, {0x24}},
      {"arrivalStatus", 41, {0x25}},
      {"onMap", 50, {0x26}},
      {"doneFlag", 51, {0x27}},
      {"drewSupply", 63, {0x28}},
      {"suppliedThisTurn", 66, {0x29}},
      {"pinned", 67, {0x2A}},
      {"linkActive", 77, {0x2B}},
      {"omaIndex", 85, {0x2C}},
      {"turnsOutOfSupply", 87, {0x2D}},
      {"groupPosition", 88, {0x2E}},
      {"inHqRange", 89, {0x2F}},
      {"reserved byte before dfAttack", 90, {0x30}},
  };
}

std::vector<LaidOutField> unitStateFields() {
  std::vector<LaidOutField> fields = unitStateFieldsBeforeVersion22();
  // Appended after the common part, from 91 to 98. Nothing before it moves, so the old rows hold
  // for both versions.
  fields.insert(fields.end(), {
                                  {"dfAttack", 91, {0x31}},
                                  {"dfDefense", 92, {0x32}},
                                  {"uniqueId", 93, {0xEF, 0xBE}},
                                  {"unknownTypeId", 95, {0x02, 0x01}},
                                  {"reserved after unknownTypeId", 97, {0x33, 0x34}},
                              });
  return fields;
}

// Serves the written layout and both older ones. Entry 0 is set in each case, but the older blocks
// have no room for it; if it were written there, every later offset would be off by 27.
void setFormationStatic(FormationRecord& f) {
  f.entrySupport[0] = 0x11;
  f.entryRange[0] = 0x12;
  f.entryPatch[0] = 0x13;
  // The first and last slot of an entry mark both ends of its run of twelve words: 3 and 3 + 2 *
  // 11 = 25 for entry 0.
  f.entrySlots[0][0] = 0x0102;
  f.entrySlots[0][11] = 0x0304;
  // A second entry shows that the block is stored entry by entry and not array by array: this byte
  // belongs at 27, not at 1.
  f.entrySupport[1] = 0x14;
  f.entryRange[1] = 0x15;
  f.entryPatch[1] = 0x16;
  f.entrySlots[1][0] = 0x0506;
  // The last entry fixes the distance over the whole run, at 7 * 27 = 189. An entry of the wrong
  // size would move it by seven times the error.
  f.entrySupport[7] = 0x17;
  f.entryPatch[7] = 0x18;
  f.entrySlots[7][11] = 0x0708;
  f.hqUnit = 0x090A;
  f.side = 0x19;
  f.country = 0x1A;
  f.commandPatch = 0x1B;
  f.superiorPatch = 0x1C;
  f.reserved1[0] = 0x1D;
  f.uniqueId = 0x0B0C;
  f.variantStatus = 0x1E;
  f.variant = 0x1F;
  f.superiorIndex = 0x0D0E;
  f.spottingFlag = 0x20;
  f.reserveOma = 0x21;
  f.reserved2[0] = 0x22;
  // The first of these words goes out twice, at 236 and again at 476 in the written layout.
  // Version 21 stores just the first two words.
  f.cohesionSteps = {0x2345, 0x2456, 0x2567, 0x2678};
  // The first byte of each 37-byte area slot, so element 1 is at 244 + 37 = 281.
  f.legacyAreaBytesD[0] = 0x23;
  f.legacyAreaBytesD[1] = 0x24;
  // Within an area slot the two word arrays alternate, option by option, with filler words before
  // each of them. Word [a][o] is at 249 + 37 * a + 12 * o, which gives 261 for [0][1] and 249 +
  // 185 + 24 = 458 for [5][2].
  f.legacyAreaWords[0][0] = 0x3132;
  f.legacyAreaWords[0][1] = 0x3536;
  f.legacyAreaWords[5][2] = 0x3738;
  // Lies 6 bytes after its partner in the first word array: 255 for [0][0] and 464 for [5][2], the
  // last word before timedReplacements.
  f.legacyAreaWords2[0][0] = 0x3334;
  f.legacyAreaWords2[5][2] = 0x393A;
  f.timedReplacements = 0x25;
  f.reserved4[0] = 0x26;
  // Together with element 0 this pins the nine reserved bytes at 467 to 475, right before the
  // repeated word.
  f.reserved4[8] = 0x27;
}

// The fields after the entries, from `start` on (216 with eight entries,
// 189 in the files of seven).
std::vector<LaidOutField> formationFieldsAfterEntries(size_t start, bool fourWords) {
  // Offsets are relative, so the same rows describe the fields whether eight entries come before
  // them or seven. The part is 20 bytes of fields followed by two or four reserved words.
  std::vector<LaidOutField> fields = {
      {"hqUnit", start + 0, {0x0A, 0x09}},
      {"side", start + 2, {0x19}},
      {"country", start + 3, {0x1A}},
      {"commandPatch", start + 4, {0x1B}},
      {"superiorPatch", start + 5, {0x1C}},
      {"reserved after superiorPatch", start + 6, {0x1D}},
      {"uniqueId", start + 8, {0x0C, 0x0B}},
      {"variantStatus", start + 10, {0x1E}},
      {"variant", start + 11, {0x1F}},
      {"superiorIndex", start + 12, {0x0E, 0x0D}},
      {"spottingFlag", start + 14, {0x20}},
      {"reserveOma", start + 15, {0x21}},
      {"reserved bytes", start + 16, {0x22}},
      {"first reserved word", start + 20, {0x45, 0x23}},
      {"second reserved word", start + 22, {0x56, 0x24}},
  };
  // False for version 21, where the block ends after the second word at 189 + 24 = 213. With all
  // four words it ends at 189 + 28 = 217.
  if (fourWords) {
    fields.push_back({"third reserved word", start + 24, {0x67, 0x25}});
    fields.push_back({"fourth reserved word", start + 26, {0x78, 0x26}});
  }
  return fields;
}

std::vector<LaidOutField> formationStaticFields() {
  // Entry e starts at 27 * e, so entry 1 is at 27 and entry 7 at 189. The last slot word of entry
  // 7 ends at 215, one byte before the fields that follow.
  std::vector<LaidOutField> fields = {
      {"entrySupport[0]", 0, {0x11}},
      {"entryRange[0]", 1, {0x12}},
      {"entryPatch[0]", 2, {0x13}},
      {"entrySlots[0][0]", 3, {0x02, 0x01}},
      {"entrySlots[0][11]", 25, {0x04, 0x03}},
      {"entrySupport[1]", 27, {0x14}},
      {"entryRange[1]", 28, {0x15}},
      {"entryPatch[1]", 29, {0x16}},
      {"entrySlots[1][0]", 30, {0x06, 0x05}},
      {"entrySupport[7]", 189, {0x17}},
      {"entryPatch[7]", 191, {0x18}},
      {"entrySlots[7][11]", 214, {0x08, 0x07}},
  };
  // 216 is eight entries of 27 bytes. The four words are there, which puts the area tables at 216
  // + 28 = 244.
  const std::vector<LaidOutField> after = formationFieldsAfterEntries(216, true);
  fields.insert(fields.end(), after.begin(), after.end());
  // The filler rows check for zeros: the record has no field behind these words, so they must be
  // written as 0. The last row expects the bytes of the first reserved word a second time, which
  // brings the block to 478.
  fields.insert(fields.end(), {
                                  {"legacyAreaBytesD[0]", 244, {0x23}},
                                  {"filler words of area 0, option 0", 245, {0, 0, 0, 0}},
                                  {"legacyAreaWords[0][0]", 249, {0x32, 0x31}},
                                  {"filler words after it", 251, {0, 0, 0, 0}},
                                  {"legacyAreaWords2[0][0]", 255, {0x34, 0x33}},
                                  {"legacyAreaWords[0][1]", 261, {0x36, 0x35}},
                                  {"legacyAreaBytesD[1]", 281, {0x24}},
                                  {"legacyAreaWords[5][2]", 458, {0x38, 0x37}},
                                  {"legacyAreaWords2[5][2]", 464, {0x3A, 0x39}},
                                  {"timedReplacements", 466, {0x25}},
                                  {"reserved after timedReplacements", 467, {0x26}},
                                  {"last of those reserved bytes", 475, {0x27}},
                                  {"first reserved word again", 476, {0x45, 0x23}},
                              });
  return fields;
}

// The fields of a formation file with seven entries (version 30 and older):
// entries 1..7 from offset 0.
std::vector<LaidOutField> sevenEntryFormationFields(bool fourWords) {
  // Here entry e starts at 27 * (e - 1), so the values set for entry 1 must be at the very start
  // and entry 7 at 162. Its last slot word is at 162 + 3 + 22 = 187.
  std::vector<LaidOutField> fields = {
      {"entrySupport[1]", 0, {0x14}},
      {"entryRange[1]", 1, {0x15}},
      {"entryPatch[1]", 2, {0x16}},
      {"entrySlots[1][0]", 3, {0x06, 0x05}},
      {"entrySupport[7]", 162, {0x17}},
      {"entrySlots[7][11]", 187, {0x08, 0x07}},
  };
  // 189 is seven entries of 27 bytes. The words are the end of these blocks; area tables and
  // timedReplacements are not stored.
  const std::vector<LaidOutField> after = formationFieldsAfterEntries(189, fourWords);
  fields.insert(fields.end(), after.begin(), after.end());
  return fields;
}

// Also used for version 29, which stops after refitSuccesses. The area indexes set at the end must
// then not show up in the block.
void setFormationState(FormationRecord& f) {
  f.hqColumn = 0x11;
  f.hqRow = 0x12;
  f.stateWord = 0x0102;
  f.hqRange = 0x13;
  f.hqRangeReduced = 0x14;
  f.hqMoved = 0x15;
  f.aiOperationIndex = 0x0304;
  f.reserved5[0] = 0x16;
  // The arrays A, B and C are stored as one triple per area slot from offset 15. A[1] is therefore
  // at 18, after C[0], and C[5] closes the run at 32.
  f.legacyAreaBytesA[0] = 0x17;
  f.legacyAreaBytesB[0] = 0x18;
  f.legacyAreaBytesC[0] = 0x19;
  f.legacyAreaBytesA[1] = 0x1A;
  f.legacyAreaBytesC[5] = 0x1B;
  f.formationKey = 0x1C;
  f.currentAreaSlot = 0x1D;
  f.usedAreaSlots = 0x1E;
  // Two words side by side with different bytes in each, so swapping the two counters changes the
  // block at 36 to 39.
  f.refitAttempts = 0x0506;
  f.refitSuccesses = 0x0708;
  // First and last of the six words that version 30 added, at 40 and 40 + 2 * 5 = 50.
  f.areaIndexes[0] = 0x090A;
  f.areaIndexes[5] = 0x0B0C;
}

std::vector<LaidOutField> formationStateFieldsBeforeVersion30() {
  // The byte at 9 is the first of six reserved bytes; the triples begin at 15. The last word
  // starts at 38, so this part is 40 bytes long.
  return {
      {"hqColumn", 0, {0x11}},
      {"hqRow", 1, {0x12}},
      {"stateWord", 2, {0x02, 0x01}},
      {"hqRange", 4, {0x13}},
      {"hqRangeReduced", 5, {0x14}},
      {"hqMoved", 6, {0x15}},
      {"aiOperationIndex", 7, {0x04, 0x03}},
      {"reserved after aiOperationIndex", 9, {0x16}},
      {"legacyAreaBytesA[0]", 15, {0x17}},
      {"legacyAreaBytesB[0]", 16, {0x18}},
      {"legacyAreaBytesC[0]", 17, {0x19}},
      {"legacyAreaBytesA[1]", 18, {0x1A}},
      {"legacyAreaBytesC[5]", 32, {0x1B}},
      {"formationKey", 33, {0x1C}},
      {"currentAreaSlot", 34, {0x1D}},
      {"usedAreaSlots", 35, {0x1E}},
      {"refitAttempts", 36, {0x06, 0x05}},
      {"refitSuccesses", 38, {0x08, 0x07}},
  };
}

std::vector<LaidOutField> formationStateFields() {
  // The newer block keeps the old one unchanged and adds six words, 40 + 12 = 52 bytes.
  std::vector<LaidOutField> fields = formationStateFieldsBeforeVersion30();
  fields.push_back({"areaIndexes[0]", 40, {0x0A, 0x09}});
  fields.push_back({"areaIndexes[5]", 50, {0x0C, 0x0B}});
  return fields;
}

// The short arrays are set in full because the table checks each as one run of three bytes, where
// a reversed or interleaved order would show.
void setObjectiveStatic(ObjectiveRecord& o) {
  o.sendToOma = {0x11, 0x3A, 0x12};
  // The two reserve fields are not neighbours: sendToSide is stored between them, so they are at 3
  // and 5.
  o.axisReserves = 0x13;
  o.sendToSide = 0x14;
  o.alliedReserves = 0x15;
  o.reserveBurst = 0x16;
  o.aaFire = 0x17;
  o.reserved1[0] = 0x18;
  o.captureRule = 0x19;
  o.nameFont = 0x1A;
  o.townMarker = 0x1B;
  o.capturedCountry = 0x1C;
  o.capturedAction = 0x1D;
  o.aiAdvice = 0x1E;
  o.capturePoints = {0x1F, 0x3B, 0x20};
  o.sendToUnits = {0x21, 0x3C, 0x22};
  o.replacementPoints = {0x23, 0x3D, 0x24};
  o.replacementCountry = {0x25, 0x3E, 0x26};
  // The record index and the stored order run opposite ways: the block holds six rows for one
  // period, then the next period. Element [row][period] is at 33 + 6 * period + row, so [1][0] is
  // at 34 and [0][1] at 39. Setting both tells the two orders apart.
  o.alliedSchedule[0][0] = 0x27;  // [row][period]
  o.alliedSchedule[1][0] = 0x28;
  o.alliedSchedule[0][1] = 0x29;
  // The far corner, at 33 + 12 + 5 = 50, is the last byte before the other schedule begins.
  o.alliedSchedule[5][2] = 0x2A;
  // Same order, starting at 51. Its last element is at 51 + 12 + 5 = 68 and ends the 69-byte
  // block.
  o.axisSchedule[0][0] = 0x2B;
  o.axisSchedule[1][0] = 0x2C;
  o.axisSchedule[0][1] = 0x2D;
  o.axisSchedule[5][2] = 0x2E;
}

// Position is stored twice in different units of size: two words for the pixel position at 17 and
// 19, then single bytes for column and row at 21 and 22.
void setObjectiveState(ObjectiveRecord& o) {
  o.objectiveState = 0x11;
  o.captured = 0x12;
  o.reserved2 = 0x13;
  o.aaActive = 0x14;
  o.aiTarget = 0x15;
  // First of a run of reserved bytes that lasts up to pixelX at 17.
  o.reserved3[0] = 0x3D;
  o.pixelX = 0x0102;
  o.pixelY = 0x0304;
  o.column = 0x16;
  o.row = 0x17;
  // Again only the start of a reserved run, from 23 to the owner at 35.
  o.reserved4[0] = 0x18;
  o.owner = 0x19;
  o.captureResult = {0x1A, 0x3A, 0x1B};
  o.captureTurn = 0x1C;
  // These two single counters are stored Axis first, at 40 and 41, while the period counters after
  // them are stored Allied first, at 42 and 45. A change that tidies the order would break the
  // format.
  o.turnsHeldAxis = 0x1D;
  o.turnsHeldAllied = 0x1E;
  o.alliedPeriodTurns = {0x1F, 0x3B, 0x20};
  o.axisPeriodTurns = {0x21, 0x3C, 0x22};
}

// The rows leave gaps, such as bytes 6 to 9 and 24 to 27, that are not checked themselves. A gap
// of the wrong length still moves the next listed field and so fails there.
void setSupplyStatic(SupplySourceRecord& s) {
  s.whenCaptured = 0x11;
  s.sourceCountry = 0x12;
  s.country = 0x13;
  s.side = 0x14;
  s.kind = 0x15;
  s.arrivalTurn = 0x16;
  s.opType = 0x17;
  s.freeBurst = 0x18;
  s.dropTerrain = 0x19;
  s.scatterRadius = 0x1A;
  s.unitRadius = 0x1B;
  // The picture fields are spread over the block: three in a row at 19 to 21, then 28 and 30, with
  // detachOnRoads at 23 between them.
  s.picture = 0x1C;
  s.pictureNotWorking = 0x1D;
  s.pictureAsDump = 0x1E;
  s.detachOnRoads = 0x1F;
  s.pictureNormal = 0x20;
  s.pictureCaptured = 0x21;
  s.attrition = 0x22;
  s.detachNumber = 0x23;
  s.detachRadius = 0x24;
  s.landingArea = 0x25;
  // The last of ten reserved bytes that follow landingArea at 37. Its place at 47 fixes the length
  // of the run and the end of the block.
  s.reserved4[9] = 0x26;
}

// Only one reserved byte at the start and one at the end are set; the unlisted bytes between the
// flags are covered by the offsets of the fields after them.
void setSupplyState(SupplySourceRecord& s) {
  s.reserved5 = 0x11;
  s.activated = 0x12;
  s.scenarioStartFlag = 0x13;
  s.destroyed = 0x14;
  s.stoppedCaptured = 0x15;
  s.stoppedByEnemy = 0x16;
  s.operating = 0x17;
  s.dumpTurns = 0x18;
  s.rebuildTurns = 0x19;
  // Three column and row pairs follow each other at 15, 17 and 19. Six different values are needed
  // to see two whole pairs trade places.
  s.dropColumn = 0x1A;
  s.dropRow = 0x1B;
  s.pictureColumn = 0x1C;
  s.pictureRow = 0x1D;
  s.column = 0x1E;
  s.row = 0x1F;
  // Byte 33, the end of thirteen reserved bytes that start right after the row at 20.
  s.reserved8[12] = 0x20;
}

// The current position has the lowest values but is not first in the block: the range and the two
// other positions come before it, so 0x11 belongs at 5 and 0x12 at 6.
void setReinforcementState(ReinforcementRecord& r) {
  r.column = 0x11;
  r.row = 0x12;
  r.terminateRange = 0x13;
  r.alternateColumn = 0x14;
  r.alternateRow = 0x15;
  r.objectiveColumn = 0x16;
  r.objectiveRow = 0x17;
  r.reserved2[0] = 0x18;
  // With element 0 at 7, the twelfth reserved byte is at 18, the last of the 19 bytes.
  r.reserved2[11] = 0x19;
}

// Unlike the unit blocks, this static block also holds the step defences; the step states are in
// the state block.
void setStrongPointStatic(StrongPointRecord& p) {
  p.side = 0x11;
  p.legacyFlag = 0x12;
  p.supplySource = 0x13;
  p.country = 0x14;
  p.placeOnTurn = 0x15;
  // A word at the odd offset 5, directly after the turn byte. Padding to an even offset would move
  // everything after it.
  p.garrisonUnit = 0x0102;
  // A plain run of four at 7 to 10, not mixed with the states as in the unit state block.
  p.stepDefence = {0x16, 0x3A, 0x3B, 0x17};
  p.victoryPoints = 0x18;
  p.autoRepair = 0x19;
  p.combatCrt = 0x1A;
  p.reserved1 = 0x1B;
  p.startKias = 0x1C;
  p.combatCrt2 = 0x1D;
  p.picture = 0x1E;
  p.dfDefense = 0x1F;
  // The seventh reserved byte, at 25, closes the run that starts after dfDefense at 18.
  p.reserved2[6] = 0x20;
}

// The single reserved byte at the end makes the block 24 bytes long, so it is set to show that it
// is written.
void setStrongPointState(StrongPointRecord& p) {
  p.stepStates = {0x11, 0x3A, 0x3B, 0x12};
  p.topStepIndex = 0x13;
  p.column = 0x14;
  p.row = 0x15;
  p.releaseColumn = 0x16;
  p.releaseRow = 0x17;
  // Starts a reserved run at 9 that lasts up to onMap at 17, eight bytes in all.
  p.reserved3[0] = 0x18;
  p.onMap = 0x19;
  p.destroyed = 0x1A;
  p.inactiveMark = 0x1B;
  p.released = 0x1C;
  p.placedLater = 0x1D;
  p.placementCounted = 0x1E;
  p.reserved4 = 0x1F;
}

// The fields take up just the first 12 bytes; the other 19 of the 31 are one reserved run.
void setBridgeStatic(BridgeRecord& b) {
  b.startsBlown = 0x11;
  b.hexside = 0x12;
  b.hexside2 = 0x13;
  b.reserved1 = {0x14, 0x15};
  b.locked = 0x16;
  b.reserved2 = 0x17;
  b.blowChance = 0x18;
  b.cannotRepair = 0x19;
  b.suppressGraphic = 0x1A;
  b.onCapture = 0x1B;
  b.bridgeCombat = 0x1C;
  // Index 18 is at 12 + 18 = 30. Setting the far end of the run checks its length, which the size
  // alone could not separate from extra bytes elsewhere.
  b.reserved3[18] = 0x1D;
}

// The two ends of the bridge are stored as column and row pairs at 1 and 3; swapping columns with
// rows or one end with the other changes the bytes.
void setBridgeState(BridgeRecord& b) {
  b.blown = 0x11;
  b.endColumn = 0x12;
  b.endRow = 0x13;
  b.endColumn2 = 0x14;
  b.endRow2 = 0x15;
  b.captureTested = 0x16;
  b.ownerSide = 0x17;
  // The fourth of four reserved bytes after ownerSide, at 10.
  b.reserved4[3] = 0x18;
}

// The values are chosen so that correct interleaving gives rising bytes: columns and rows
// alternate as 0x11 to 0x16 at the start of the block. Stored array by array, they would come out
// as 11 13 15 12 14 16.
void setOmaStatic(OmaRecord& m) {
  m.positionColumn = {0x11, 0x13, 0x15};
  m.positionRow = {0x12, 0x14, 0x16};
  m.omaType = 0x17;
  m.active = 0x18;
  m.startTurn = 0x19;
  m.stopTurn = 0x1A;
  m.moveUnitsTo = 0x1B;
  // Stored row by row as start, stop, points from offset 11, so the nine values must read 0x1C to
  // 0x24 in order. Start of row 1 is at 14 and points of row 2 at 19.
  m.scheduleStart = {0x1C, 0x1F, 0x22};
  m.scheduleStop = {0x1D, 0x20, 0x23};
  m.schedulePoints = {0x1E, 0x21, 0x24};
  m.maxExitSteps = 0x25;
  m.exitFormation = 0x26;
  // Not part of the interleaved rows: a run of its own at 22 to 24, in index order.
  m.positionArrival = {0x27, 0x3A, 0x28};
  m.hqKiaDelay = 0x29;
  m.pointsPerUnit = 0x2A;
  m.pointsForAllUnits = 0x2B;
  m.unitKiaDelay = 0x2C;
  m.pictureActive = 0x2D;
  m.pictureNotWorking = 0x2E;
  m.terminateRange = 0x2F;
  // Reserved byte 8 of 8, at 54. The run starts after terminateRange at 46.
  m.reserved4[7] = 0x30;
}

void setOmaState(OmaRecord& m) {
  m.omaWord = 0x0102;
  // In index order at 2 to 4, while the arrays after it are stored backwards. The table labels say
  // which is which.
  m.omaBytes = {0x11, 0x12, 0x13};
  // Stored last element first, so the bytes at 5 to 7 are 16 15 14.
  m.positionFlag = {0x14, 0x15, 0x16};
  m.omaBytes2 = {0x17, 0x18, 0x19};
  // Element i of this table of 61 is at 71 - i: the last element comes first, at 11, and element 0
  // ends the 72-byte block. Element 1 next to it, at 70, confirms the direction.
  m.omaTable[0] = 0x1A;
  m.omaTable[1] = 0x1B;
  m.omaTable[60] = 0x1C;
}

// After a short header the block is two result tables of 13 by 10 bytes, three arrays of 13 and a
// few single bytes: 11 + 260 + 39 + 3 = 313.
void setCrt(CrtRecord& c) {
  c.tableId = 0x0102;
  c.twoDiceSteps = 0x11;
  c.reserved1 = 0x12;
  c.optimumOdds = 0x13;
  c.reserved2[0] = 0x14;
  c.tacticalShift = 0x15;
  c.tableType = 0x16;
  c.minimumOdds = 0x17;
  c.firstOddsColumn = 0x18;
  c.attackerResults[0][0] = 0x19;  // [odds level][row]
  // [0][1] and [1][0] together decide the storage order. One odds level with its ten rows is
  // stored before the next, so they are at 12 and 21.
  c.attackerResults[0][1] = 0x1A;
  c.attackerResults[1][0] = 0x1B;
  // The far corner, at 11 + 10 * 12 + 9 = 140. The defender table follows at once and ends at 270
  // in the same way.
  c.attackerResults[12][9] = 0x1C;
  c.defenderResults[0][0] = 0x1D;
  c.defenderResults[12][9] = 0x1E;
  c.overrunThreshold[0] = 0x1F;
  // Thirteen values from 271 to 283, one per odds level; retreatLikelihood starts right after at
  // 284.
  c.overrunThreshold[12] = 0x20;
  c.retreatLikelihood[0] = 0x21;
  // The two residue bytes at 297 and 298 are stored between the arrays, so columnOdds begins at
  // 299 and not directly after retreatLikelihood.
  c.residueStandard = 0x22;
  c.residueOnOverrun = 0x23;
  c.columnOdds[0] = 0x24;
  c.columnOdds[12] = 0x25;
  c.reserved3 = 0x26;
}

// Good and bad weather values are two separate groups with different gaps, so both groups are
// sampled; the offsets of one cannot be derived from the other by a fixed distance.
void setTerrain(TerrainTypeRecord& t) {
  t.moveCostGood[0] = 0x11;
  // Six costs at 0 to 5, followed by reserved bytes up to moveIllegalGood at 10.
  t.moveCostGood[5] = 0x12;
  t.reserved1[0] = 0x13;
  t.moveIllegalGood[0] = 0x14;
  t.combatResultGood = 0x15;
  t.noZocGood = 0x16;
  t.antiTankGood = 0x17;
  // The side 2 field is stored ahead of the plain one, at 23 and 24, and likewise at 57 and 58 in
  // the other group. The setter keeps that order.
  t.crtGoodSide2 = 0x18;
  t.crtGood = 0x19;
  t.moveCostBad[0] = 0x1A;
  // Set at the last index, so the row at 49 also fixes the start of the array at 44, ten bytes
  // after moveCostBad.
  t.moveIllegalBad[5] = 0x1B;
  t.combatResultBad = 0x1C;
  t.crtBadSide2 = 0x1D;
  t.crtBad = 0x1E;
  t.enemyControlPenalty = 0x1F;
  t.enemyControlPenalty2 = 0x20;
  t.residueChance = 0x21;
  t.aiDesirability = 0x22;
  t.laneRule = 0x23;
  // Stored green, red, blue at 80 to 82. Putting them in the usual red, green, blue order would
  // swap the first two.
  t.green = 0x24;
  t.red = 0x25;
  t.blue = 0x26;
  t.noHedgehog = 0x27;
  t.noSpecialAttacks = 0x28;
  t.indirectFireModifier = 0x29;
  // The ninth reserved byte, at 91 + 8 = 99, ends the block.
  t.reserved9[8] = 0x2A;
}

// Nearly all of this block is stored with the highest index first. The setters therefore mark both
// ends of each array, with the lower value at the end stored first.
void setUnknownType(UnknownTypeRecord& u) {
  // Four different bytes, so the stored 04 03 02 01 shows the full 32-bit order and not just
  // swapped halves.
  u.typeId = 0x01020304;
  u.typeCountry = 0x11;
  // The table rows use A and D for two arrays of 50 that are stored as pairs from index 49 down to
  // 0. A[i] is at 5 + 2 * (49 - i) and D[i] one byte later. Indexes 40 to 49 are the row chances,
  // so element 9 comes first, at 5.
  u.rowChance[9] = 0x12;
  u.defenceRowChance[9] = 0x13;
  u.rowChance[0] = 0x14;
  u.defenceRowChance[0] = 0x15;
  // Strengths fill indexes 0 to 39 as 10 * step + row. [3][9] is index 39, at 5 + 2 * 10 = 25,
  // directly after the row chances.
  u.attackStrengths[3][9] = 0x16;  // [step][row]
  u.defenceStrengths[3][9] = 0x17;
  // Row 1 of step 0 is index 1 and goes to 101; step 1 of row 0 is index 10 and goes to 83. Mixing
  // up step and row would exchange these two.
  u.attackStrengths[0][1] = 0x18;
  u.attackStrengths[0][0] = 0x19;
  u.defenceStrengths[0][0] = 0x1A;
  u.attackStrengths[1][0] = 0x1B;
  // Seven pairs of attack and defence, again from the last index down: [6] at 105 and [0] at 117.
  u.dfAttackChance[6] = 0x1C;
  u.dfDefenseChance[6] = 0x1D;
  u.dfAttackChance[0] = 0x1E;
  u.dfDefenseChance[0] = 0x1F;
  // Three arrays of five stored as triples from index 4 down to 0. Triple i starts at 119 + 3 * (4
  // - i), so the tank value of index 0 is at 131 and its sapper value at 133.
  u.tankAttackChance[4] = 0x20;
  u.antiTankShockChance[4] = 0x21;
  u.sapperShockChance[4] = 0x22;
  u.tankAttackChance[0] = 0x23;
  u.sapperShockChance[0] = 0x24;
  // Four single bytes, 134 for index 3 to 137 for index 0.
  u.stepLossChance[3] = 0x25;
  u.stepLossChance[0] = 0x26;
  // Even the reserved bytes are reversed: index 39 is at 138 and index 0 is the last byte of the
  // block, at 177.
  u.reserved2[39] = 0x27;
  u.reserved2[0] = 0x28;
}

// Used for a version-20 file as well, where nothing is stored for a region: the record is filled
// but the block must stay empty.
void setAiRegion(AiRegionRecord& r) {
  r.regionColumn = 0x11;
  r.regionRow = 0x12;
  r.regionNumber = 0x13;
  r.regionFlags[0] = 0x14;
  r.regionFlags[9] = 0x15;
  r.regionBytes[0] = 0x16;
  // Index 1 is left unset, so the table expects a 0 between the two values at 13 to 15.
  r.regionBytes[2] = 0x17;
  // Eighty entries of two words from offset 16, so entry i is at 16 + 4 * i. Entry 1 at 20 shows
  // that the words are stored in pairs and not as two arrays; entry 79 is at 332 and ends the
  // block at 336.
  r.regionHexEntries[0] = {0x0102, 0x0304};
  r.regionHexEntries[1] = {0x0506, 0x0708};
  r.regionHexEntries[79] = {0x090A, 0x0B0C};
}

// Shared by two versions. The newer block stores 64 messages, the version-21 block 16, so
// everything after the messages moves from 128 to 32.
void setStringIndex(GameStringTables& s) {
  s.messageTurn[0] = 0x11;
  s.messageSide[0] = 0x12;
  // Turn and side alternate, two bytes per message: message 1 starts at 2. Stored as two arrays,
  // this value would follow directly at 1.
  s.messageTurn[1] = 0x13;
  s.messageSide[15] = 0x14;
  // The first message that the older block does not have. There the byte at 32 is already the
  // first game option.
  s.messageTurn[16] = 0x15;
  s.messageSide[63] = 0x16;
  // Needs more than one byte, unlike the other values here. The 0x01 must not appear in the block:
  // the next byte has to be the flag 0x18.
  s.gameOptionDefaults[0][0] = 0x0117;  // only the low byte is stored
  s.gameOptionFlags[0][0] = 0x18;
  s.gameOptionDefaults[0][1] = 0x19;
  // Each option is a default and a flag, ten options to a row, so row 1 starts 20 bytes after row
  // 0: 148 in the newer block and 52 in the older one.
  s.gameOptionDefaults[1][0] = 0x1A;
  // The last option's flag, 59 bytes after the first default: 128 + 59 = 187, or 32 + 59 = 91 in
  // version 21.
  s.gameOptionFlags[2][9] = 0x1B;
}

// One record of this layout is stored per side, so its 296 bytes also fix where the Allied rules
// and the countries start in the combined block.
void setSideRecord(SideRecord& s) {
  s.sidePictureLoaded = 0x11;
  s.reserved1[0] = 0x12;
  // The far end of five reserved bytes. The three in between stay 0 and are checked as such, in
  // one run with this one.
  s.reserved1[4] = 0x13;
  // Indexed by row first but stored by unit type, four rows each, from offset 6. [row][type] is at
  // 6 + 4 * type + row: [1][0] is at 7, [0][1] at 10 and [3][5] at 29. Row 2 of type 0 is left at
  // 0.
  s.hiddenThresholds[0][0] = 0x14;  // [row][unit type]
  s.hiddenThresholds[1][0] = 0x15;
  s.hiddenThresholds[3][0] = 0x16;
  s.hiddenThresholds[0][1] = 0x17;
  s.hiddenThresholds[3][5] = 0x18;
  s.minePenalty = 0x19;
  s.mineDuration = 0x1A;
  s.detachDuration = 0x1B;
  // A negative value in one byte: -3 is stored as 256 - 3 = 253, or 0xFD.
  s.mineCombatShift = -3;
  s.groundPenalty = {0x1D, 0x1E};
  s.goodAirPenalty = {0x1F, 0x2A};
  // Three bytes per turn from offset 40, so turn 1 starts at 43 and the last value of turn 79 is
  // at 40 + 237 + 2 = 279.
  s.turnDistances[0][0] = 0x20;
  s.turnDistances[1][0] = 0x21;
  s.turnDistances[79][2] = 0x22;
  s.reserved4[0] = 0x23;
  // Not next to the other two penalties at 35 and 37: this pair is stored after the distances, at
  // 283.
  s.badAirPenalty = {0x24, 0x25};
  s.stackLimit = 0x26;
  s.pointsPerUnitReinforcement = 0x27;
  s.pointsForAllUnits = 0x28;
  // The eighth reserved byte, at 295, marks the end of the record.
  s.reserved5[7] = 0x29;
}

// Covers the first and last field of the block and samples from the long stretch between them; the
// unlisted bytes are pinned by the offsets of the fields that follow.
void setCountryRules(CountryRecord& c) {
  c.side = 0x11;
  // A word at the odd offset 1, so it must be stored without padding after the side byte.
  c.counterCellCount = 0x0102;
  c.reserved6 = 0x12;
  c.artilleryMaxPending = 0x13;
  c.moveRoad = 0x14;
  c.moveRail = 0x15;
  c.airInterdictChanceGood = 0x16;
  c.partisanChanceBad = 0x17;
  c.pointsPerInfReplacement = 0x18;
  c.pointsPerArmReplacement = 0x19;
  c.srInfRate = 0x1A;
  c.reservesActivateTurn = 0x1B;
  c.aaRadius = 0x1C;
  c.apRadius = 0x1D;
  c.dugInCombatShift = 0x1E;
  c.srMechRate = 0x1F;
  c.dugInHiddenBonus = 0x20;
  // Written twice from this one field, at 34 and again at 46. The table expects 0x21 in both
  // places; leaving out the second would move majorCountry and all that follows by one byte.
  c.dugInIndirectFireBonus = 0x21;
  c.detachPenalty = 0x22;
  c.dugInRetreatBonus = 0x23;
  c.tacticalShifts[0] = 0x24;
  // The last of seven values at 37 to 43, right before surrenderChance.
  c.tacticalShifts[6] = 0x25;
  c.surrenderChance = 0x26;
  c.surrenderIsolatedChance = 0x27;
  c.majorCountry = 0x28;
  c.dataPictureSlots = 0x29;
  c.qualityChance = {0x2A, 0x3A, 0x2B};
  c.reserved11[0] = 0x2C;
  c.specialAttackActive = 0x2D;
  c.specialOverrunEffect = 0x2E;
  c.fortCombatShift = 0x2F;
  c.fortRetreatBonus = 0x30;
  c.opPenaltyBonus = 0x31;
  c.reserved12[0] = 0x32;
  // The two air strikes have the same kind of fields but are stored 14 bytes apart, with reserved
  // bytes between them: active at 72 and 86, range at 80 and 94.
  c.airStrike1Active = 0x33;
  c.airStrike1RatingGood = 0x34;
  c.airStrike1Range = 0x35;
  c.reserved13[0] = 0x36;
  c.airStrike2Active = 0x37;
  c.airStrike2Range = 0x38;
  // The fifth reserved byte, at 99. In the combined block it is also the byte before the next
  // country's side.
  c.reserved14[4] = 0x39;
}

// By far the largest single record here. Most of its 1281 bytes are two tables: 208 for the assets
// and 80 * 13 = 1040 for the turns.
void setCountryTableEntry(CountryRecord& c) {
  c.infantryReplacementFlag = 0x11;
  c.reserved1 = 0x12;
  c.infReplacementsReceived = 0x13;
  c.mechReplacementsReceived = 0x14;
  c.mechanizedReplacementFlag = 0x15;
  // Each asset kind takes 26 bytes from offset 5: its count, then four slots of 6 bytes. The count
  // of kind 1 is therefore at 5 + 26 = 31, after all the slots of kind 0.
  c.assetCounts[0] = 0x0102;
  c.assetSlots[0][0] = 0x0304;  // [kind][slot]
  // Stored with its slot and not in an array of its own: slot word, target column, target row.
  // Slot 0 of kind 0 fills bytes 7 to 12 and slot 1 begins at 13.
  c.assetTargets[0][0] = {0x0506, 0x0708};
  c.assetSlots[0][1] = 0x090A;
  c.assetCounts[1] = 0x0B0C;
  // The last target of the last kind: 7 + 26 * 7 + 6 * 3 + 2 = 209. It ends at 212, so the next
  // field is at 213.
  c.assetTargets[7][3] = {0x0D0E, 0x0F10};
  c.reserved2 = 0x16;
  c.infantryPool = 0x17;
  c.mechanizedPool = 0x18;
  c.capturePointsAccumulated = 0x19;
  c.reserved3 = 0x1A;
  c.turnTable[0][0] = 0x1B;  // [turn][column]
  // The last column of a turn and the first of the next are neighbours, at 230 and 231, which
  // confirms thirteen columns per turn.
  c.turnTable[0][12] = 0x1C;
  c.turnTable[1][0] = 0x1D;
  // At 218 + 13 * 79 + 12 = 1257, the byte before lastSelectedUnit.
  c.turnTable[79][12] = 0x1E;
  c.lastSelectedUnit = 0x1112;
  c.finderUnit = 0x1314;
  c.finderMode = 0x1F;
  c.mechLossAccumulator = 0x20;
  c.airInterdictRadiusBad = 0x21;
  c.countryPictureLoaded = 0x22;
  c.noAirInterdiction = 0x23;
  c.hasShips = 0x24;
  c.countrySurrendered = 0x25;
  c.surrenderObjectiveHeld = 0x26;
  // Two bytes in the record, but the block ends after the first, at 1280. The 0x3A must not be
  // written; if it were, the size would be 1282 and each later country would move.
  c.reserved5 = {0x27, 0x3A};
}

// Written by its own function because the serializer takes two objects, which written() cannot
// supply. The single records are covered by their own cases, so only the ends of each part are
// marked here, to show where the parts begin and in which order they come.
std::vector<uint8_t> writtenSideAndCountryRules() {
  SideRulesBlock sideRules;
  CountryRecords countries{};
  WeatherRecord& weather = sideRules.weather;
  // The weather values fill the first 14 bytes, with gaps at 2 and at 7 to 9.
  weather.heavyCongestion = 0x11;
  weather.lightCongestion = 0x12;
  weather.lightResidue = 0x13;
  weather.reserved3 = 0x14;
  weather.goodAirChance = 0x15;
  weather.badAirChance = 0x16;
  weather.badGroundBadAirChance = 0x17;
  weather.randomWeatherStartTurn = 0x18;
  weather.badAirStormPercent = 0x19;
  weather.reserved4 = 0x1A;
  // Axis comes first, at 14, and Allied 296 bytes later at 310. Both get a value in the same first
  // field, so exchanging the sides is noticed.
  sideRules.axisRules.sidePictureLoaded = 0x1B;
  sideRules.axisRules.reserved5[7] = 0x1C;
  sideRules.alliedRules.sidePictureLoaded = 0x1D;
  // Near the end of the second side record: 310 + 287 = 597.
  sideRules.alliedRules.pointsForAllUnits = 0x1E;
  // Countries follow the two side records at 14 + 2 * 296 = 606, 100 bytes each.
  countries[0].side = 0x1F;
  countries[0].reserved14[4] = 0x20;
  countries[1].side = 0x21;
  // The last of seven countries, at 606 + 600 = 1206. Its final byte is at 1305, so the block has
  // 1306 bytes.
  countries[6].side = 0x22;
  countries[6].reserved14[4] = 0x23;
  DataStream out = DataStream::writer();
  serializeSideAndCountryRules(sideRules, countries, out, kSideAndCountryRulesWriteVersion);
  return out.written();
}

// Holds other parts of the same two objects: the weather by turn and the country tables. As above,
// only the edges of the parts are marked.
std::vector<uint8_t> writtenWeatherAndCountryTables() {
  SideRulesBlock sideRules;
  CountryRecords countries{};
  WeatherRecord& weather = sideRules.weather;
  // Four bytes per turn for 80 turns, so turn 1 starts at 4 and the table ends at 319.
  weather.turnWeather[0] = {0x11, 0x12, 0x3A, 0x3B};
  weather.turnWeather[1][0] = 0x13;
  weather.turnWeather[79][3] = 0x14;
  // Allied is stored before Axis here, at 320 and 321, whereas the side rules in the other block
  // come Axis first.
  weather.alliedDeactivationPoints = 0x15;
  weather.axisDeactivationPoints = 0x16;
  weather.reserved1 = 0x17;
  // Two words from the odd offset 323. They end at 326, so the first country starts at 327.
  weather.reserved2 = {0x0102, 0x0304};
  countries[0].infantryReplacementFlag = 0x18;
  // The last stored byte of a country entry, 327 + 1280 = 1607. Country 1 must begin on the very
  // next byte; this is the place where storing the second reserved byte would show.
  countries[0].reserved5[0] = 0x19;
  countries[1].infantryReplacementFlag = 0x1A;
  // At 327 + 1281 * 6 + 1280 = 9293, the last byte of the block.
  countries[6].reserved5[0] = 0x1B;
  DataStream out = DataStream::writer();
  serializeWeatherAndCountryTables(sideRules, countries, out);
  return out.written();
}

// One row per block and, where the layout depends on it, per file version. Versions are given as
// numbers, except for the country rules, which use the writer's own constant. To add a version,
// give it a row with its size and bind it with atVersion(); the setter can stay the same.
std::vector<LaidOutBlock> recordBlockLayouts() {
  return {
      {"unit static block",
       written<UnitRecord>(serializeUnitStatic, setUnitStatic),
       104,
       {
           {"formationKey", 0, {0x11}},
           {"subFormation", 1, {0x12}},
           {"counterSymbol", 2, {0x13}},
           {"unitType", 5, {0x14}},
           {"oldDfAttack", 12, {0x36}},
           {"oldDfDefense", 13, {0x37}},
           {"bulletsMax", 15, {0x38}},
           {"bulletsStart", 16, {0x39}},
           {"stepHitMarks", 18, {0x15, 0x3A, 0x3B, 0x16}},
           {"reserved after stepHitMarks", 22, {0x17}},
           {"traceRestrictions", 23, {0x18}},
           {"formationIndex", 24, {0x34, 0x12}},
           {"bulletsUsed", 26, {0x19}},
           {"aaFire", 29, {0x1A}},
           {"first reserved byte after aaFire", 30, {0x1B}},
           {"burstOps", 31, {0x1C}},
           {"second reserved byte after aaFire", 32, {0x1D}},
           {"armored", 33, {0x1E}},
           {"third reserved byte after aaFire", 34, {0x1F}},
           {"battleCommitMark", 35, {0x20}},
           {"ifAttackRating", 36, {0x21}},
           {"unitOps", 38, {0x22}},
           {"hqExtraOps", 39, {0x23}},
           {"dropZoneNumber", 44, {0x24}},
           {"blowBonus", 46, {0x25}},
           {"variantStatus", 49, {0x26}},
           {"reserved byte of default 1", 58, {0x27}},
           {"aiAttackMark", 59, {0x28}},
           {"combatCapable", 62, {0x29}},
           {"kiaStatus", 66, {0x2A}},
           {"hqPower", 71, {0x2B}},
           {"attackBonus", 78, {0x2C}},
           {"supplyMax", 83, {0x2D}},
           {"supplyStart", 84, {0x2E}},
           {"moveClass", 86, {0x2F}},
           {"reconBonus", 87, {0x30}},
           {"variant", 96, {0x31}},
           {"startTerrain", 99, {0x32}},
           {"legMoveBonus", 101, {0x33}},
           {"ifBonus", 102, {0x34}},
           {"dfBonus", 103, {0x35}},
       }},
      {"unit state block as written",
       written<UnitRecord>(atVersion<UnitRecord>(serializeUnitState, 26), setUnitState), 99, unitStateFields()},
      {"unit state block of a version-21 file",
       written<UnitRecord>(atVersion<UnitRecord>(serializeUnitState, 21), setUnitState), 91,
       unitStateFieldsBeforeVersion22()},
      {"formation static block as written",
       written<FormationRecord>(atVersion<FormationRecord>(serializeFormationStatic, 31), setFormationStatic), 478,
       formationStaticFields()},
      {"formation static block of version 24: seven entries, four words",
       written<FormationRecord>(atVersion<FormationRecord>(serializeFormationStatic, 24), setFormationStatic), 217,
       sevenEntryFormationFields(true)},
      {"formation static block of version 21: seven entries, two words",
       written<FormationRecord>(atVersion<FormationRecord>(serializeFormationStatic, 21), setFormationStatic), 213,
       sevenEntryFormationFields(false)},
      {"formation state block as written",
       written<FormationRecord>(atVersion<FormationRecord>(serializeFormationState, 31), setFormationState), 52,
       formationStateFields()},
      {"formation state block of version 29",
       written<FormationRecord>(atVersion<FormationRecord>(serializeFormationState, 29), setFormationState), 40,
       formationStateFieldsBeforeVersion30()},
      {"objective static block",
       written<ObjectiveRecord>(serializeObjectiveStatic, setObjectiveStatic),
       69,
       {
           {"sendToOma", 0, {0x11, 0x3A, 0x12}},
           {"axisReserves", 3, {0x13}},
           {"sendToSide", 4, {0x14}},
           {"alliedReserves", 5, {0x15}},
           {"reserveBurst", 6, {0x16}},
           {"aaFire", 7, {0x17}},
           {"reserved after aaFire", 8, {0x18}},
           {"captureRule", 12, {0x19}},
           {"nameFont", 13, {0x1A}},
           {"townMarker", 14, {0x1B}},
           {"capturedCountry", 18, {0x1C}},
           {"capturedAction", 19, {0x1D}},
           {"aiAdvice", 20, {0x1E}},
           {"capturePoints", 21, {0x1F, 0x3B, 0x20}},
           {"sendToUnits", 24, {0x21, 0x3C, 0x22}},
           {"replacementPoints", 27, {0x23, 0x3D, 0x24}},
           {"replacementCountry", 30, {0x25, 0x3E, 0x26}},
           {"alliedSchedule row 0, row 1 of period 1", 33, {0x27, 0x28}},
           {"alliedSchedule row 0 of period 2", 39, {0x29}},
           {"alliedSchedule row 5 of period 3", 50, {0x2A}},
           {"axisSchedule row 0, row 1 of period 1", 51, {0x2B, 0x2C}},
           {"axisSchedule row 0 of period 2", 57, {0x2D}},
           {"axisSchedule row 5 of period 3", 68, {0x2E}},
       }},
      {"objective state block",
       written<ObjectiveRecord>(serializeObjectiveState, setObjectiveState),
       48,
       {
           {"objectiveState", 0, {0x11}},
           {"captured", 1, {0x12}},
           {"reserved after captured", 2, {0x13}},
           {"aaActive", 3, {0x14}},
           {"aiTarget", 4, {0x15}},
           {"reserved after aiTarget", 5, {0x3D}},
           {"pixelX", 17, {0x02, 0x01}},
           {"pixelY", 19, {0x04, 0x03}},
           {"column", 21, {0x16}},
           {"row", 22, {0x17}},
           {"reserved after row", 23, {0x18}},
           {"owner", 35, {0x19}},
           {"captureResult", 36, {0x1A, 0x3A, 0x1B}},
           {"captureTurn", 39, {0x1C}},
           {"turnsHeldAxis", 40, {0x1D}},
           {"turnsHeldAllied", 41, {0x1E}},
           {"alliedPeriodTurns", 42, {0x1F, 0x3B, 0x20}},
           {"axisPeriodTurns", 45, {0x21, 0x3C, 0x22}},
       }},
      {"supply-source static block",
       written<SupplySourceRecord>(serializeSupplyStatic, setSupplyStatic),
       48,
       {
           {"whenCaptured", 0, {0x11}},
           {"sourceCountry", 1, {0x12}},
           {"country", 2, {0x13}},
           {"side", 3, {0x14}},
           {"kind", 4, {0x15}},
           {"arrivalTurn", 5, {0x16}},
           {"opType", 10, {0x17}},
           {"freeBurst", 11, {0x18}},
           {"dropTerrain", 13, {0x19}},
           {"scatterRadius", 14, {0x1A}},
           {"unitRadius", 15, {0x1B}},
           {"picture", 19, {0x1C}},
           {"pictureNotWorking", 20, {0x1D}},
           {"pictureAsDump", 21, {0x1E}},
           {"detachOnRoads", 23, {0x1F}},
           {"pictureNormal", 28, {0x20}},
           {"pictureCaptured", 30, {0x21}},
           {"attrition", 31, {0x22}},
           {"detachNumber", 35, {0x23}},
           {"detachRadius", 36, {0x24}},
           {"landingArea", 37, {0x25}},
           {"last reserved byte", 47, {0x26}},
       }},
      {"supply-source state block",
       written<SupplySourceRecord>(serializeSupplyState, setSupplyState),
       34,
       {
           {"reserved first byte", 0, {0x11}},
           {"activated", 1, {0x12}},
           {"scenarioStartFlag", 2, {0x13}},
           {"destroyed", 3, {0x14}},
           {"stoppedCaptured", 6, {0x15}},
           {"stoppedByEnemy", 7, {0x16}},
           {"operating", 11, {0x17}},
           {"dumpTurns", 13, {0x18}},
           {"rebuildTurns", 14, {0x19}},
           {"dropColumn", 15, {0x1A}},
           {"dropRow", 16, {0x1B}},
           {"pictureColumn", 17, {0x1C}},
           {"pictureRow", 18, {0x1D}},
           {"column", 19, {0x1E}},
           {"row", 20, {0x1F}},
           {"last reserved byte", 33, {0x20}},
       }},
      {"reinforcement static block",
       written<ReinforcementRecord>(serializeReinforcementStatic,
                                    [](ReinforcementRecord& r) {
                                      // Few enough fields to set in place: four single bytes at 0
                                      // to 3, then nothing but reserved bytes.
                                      r.locked = 0x11;
                                      r.country = 0x12;
                                      r.jumpDelay = 0x13;
                                      r.pictureMode = 0x14;
                                      r.reserved1[0] = 0x15;
                                      // Together with element 0 at 4 this fixes the run of twenty
                                      // reserved bytes, 4 to 23, and so the block size of 24.
                                      r.reserved1[19] = 0x16;
                                    }),
       24,
       {
           {"locked", 0, {0x11}},
           {"country", 1, {0x12}},
           {"jumpDelay", 2, {0x13}},
           {"pictureMode", 3, {0x14}},
           {"first reserved byte", 4, {0x15}},
           {"last reserved byte", 23, {0x16}},
       }},
      {"reinforcement state block",
       written<ReinforcementRecord>(serializeReinforcementState, setReinforcementState),
       19,
       {
           {"terminateRange", 0, {0x13}},
           {"alternateColumn", 1, {0x14}},
           {"alternateRow", 2, {0x15}},
           {"objectiveColumn", 3, {0x16}},
           {"objectiveRow", 4, {0x17}},
           {"column", 5, {0x11}},
           {"row", 6, {0x12}},
           {"first reserved byte", 7, {0x18}},
           {"last reserved byte", 18, {0x19}},
       }},
      {"strong-point static block",
       written<StrongPointRecord>(serializeStrongPointStatic, setStrongPointStatic),
       26,
       {
           {"side", 0, {0x11}},
           {"legacyFlag", 1, {0x12}},
           {"supplySource", 2, {0x13}},
           {"country", 3, {0x14}},
           {"placeOnTurn", 4, {0x15}},
           {"garrisonUnit", 5, {0x02, 0x01}},
           {"stepDefence", 7, {0x16, 0x3A, 0x3B, 0x17}},
           {"victoryPoints", 11, {0x18}},
           {"autoRepair", 12, {0x19}},
           {"combatCrt", 13, {0x1A}},
           {"reserved after combatCrt", 14, {0x1B}},
           {"startKias", 15, {0x1C}},
           {"combatCrt2", 16, {0x1D}},
           {"picture", 17, {0x1E}},
           {"dfDefense", 18, {0x1F}},
           {"last reserved byte", 25, {0x20}},
       }},
      {"strong-point state block",
       written<StrongPointRecord>(serializeStrongPointState, setStrongPointState),
       24,
       {
           {"stepStates", 0, {0x11, 0x3A, 0x3B, 0x12}},
           {"topStepIndex", 4, {0x13}},
           {"column", 5, {0x14}},
           {"row", 6, {0x15}},
           {"releaseColumn", 7, {0x16}},
           {"releaseRow", 8, {0x17}},
           {"first reserved byte", 9, {0x18}},
           {"onMap", 17, {0x19}},
           {"destroyed", 18, {0x1A}},
           {"inactiveMark", 19, {0x1B}},
           {"released", 20, {0x1C}},
           {"placedLater", 21, {0x1D}},
           {"placementCounted", 22, {0x1E}},
           {"last reserved byte", 23, {0x1F}},
       }},
      {"bridge static block",
       written<BridgeRecord>(serializeBridgeStatic, setBridgeStatic),
       31,
       {
           {"startsBlown", 0, {0x11}},
           {"hexside", 1, {0x12}},
           {"hexside2", 2, {0x13}},
           {"reserved bytes", 3, {0x14, 0x15}},
           {"locked", 5, {0x16}},
           {"reserved after locked", 6, {0x17}},
           {"blowChance", 7, {0x18}},
           {"cannotRepair", 8, {0x19}},
           {"suppressGraphic", 9, {0x1A}},
           {"onCapture", 10, {0x1B}},
           {"bridgeCombat", 11, {0x1C}},
           {"last reserved byte", 30, {0x1D}},
       }},
      {"bridge state block",
       written<BridgeRecord>(serializeBridgeState, setBridgeState),
       11,
       {
           {"blown", 0, {0x11}},
           {"endColumn", 1, {0x12}},
           {"endRow", 2, {0x13}},
           {"endColumn2", 3, {0x14}},
           {"endRow2", 4, {0x15}},
           {"captureTested", 5, {0x16}},
           {"ownerSide", 6, {0x17}},
           {"last reserved byte", 10, {0x18}},
       }},
      {"OMA static block",
       written<OmaRecord>(serializeOmaStatic, setOmaStatic),
       55,
       {
           {"positionColumn[0], positionRow[0] .. positionRow[2]", 0, {0x11, 0x12, 0x13, 0x14, 0x15, 0x16}},
           {"omaType", 6, {0x17}},
           {"active", 7, {0x18}},
           {"startTurn", 8, {0x19}},
           {"stopTurn", 9, {0x1A}},
           {"moveUnitsTo", 10, {0x1B}},
           {"schedule rows 0..2: start, stop, points", 11, {0x1C, 0x1D, 0x1E, 0x1F, 0x20, 0x21, 0x22, 0x23, 0x24}},
           {"maxExitSteps", 20, {0x25}},
           {"exitFormation", 21, {0x26}},
           {"positionArrival", 22, {0x27, 0x3A, 0x28}},
           {"hqKiaDelay", 25, {0x29}},
           {"pointsPerUnit", 28, {0x2A}},
           {"pointsForAllUnits", 29, {0x2B}},
           {"unitKiaDelay", 31, {0x2C}},
           {"pictureActive", 32, {0x2D}},
           {"pictureNotWorking", 33, {0x2E}},
           {"terminateRange", 46, {0x2F}},
           {"last reserved byte", 54, {0x30}},
       }},
      {"OMA state block",
       written<OmaRecord>(serializeOmaState, setOmaState),
       72,
       {
           {"omaWord", 0, {0x02, 0x01}},
           {"omaBytes in order", 2, {0x11, 0x12, 0x13}},
           {"positionFlag last element first", 5, {0x16, 0x15, 0x14}},
           {"omaBytes2 last element first", 8, {0x19, 0x18, 0x17}},
           {"omaTable[60] first", 11, {0x1C}},
           {"omaTable[1], omaTable[0] last", 70, {0x1B, 0x1A}},
       }},
      {"CRT block",
       written<CrtRecord>(serializeCrtRecord, setCrt),
       313,
       {
           {"tableId", 0, {0x02, 0x01}},
           {"twoDiceSteps", 2, {0x11}},
           {"reserved after twoDiceSteps", 3, {0x12}},
           {"optimumOdds", 4, {0x13}},
           {"reserved after optimumOdds", 5, {0x14}},
           {"tacticalShift", 7, {0x15}},
           {"tableType", 8, {0x16}},
           {"minimumOdds", 9, {0x17}},
           {"firstOddsColumn", 10, {0x18}},
           {"attackerResults[0][0], [0][1]", 11, {0x19, 0x1A}},
           {"attackerResults[1][0]", 21, {0x1B}},
           {"attackerResults[12][9]", 140, {0x1C}},
           {"defenderResults[0][0]", 141, {0x1D}},
           {"defenderResults[12][9]", 270, {0x1E}},
           {"overrunThreshold[0]", 271, {0x1F}},
           {"overrunThreshold[12]", 283, {0x20}},
           {"retreatLikelihood[0]", 284, {0x21}},
           {"residueStandard", 297, {0x22}},
           {"residueOnOverrun", 298, {0x23}},
           {"columnOdds[0]", 299, {0x24}},
           {"columnOdds[12]", 311, {0x25}},
           {"last reserved byte", 312, {0x26}},
       }},
      {"terrain block",
       written<TerrainTypeRecord>(serializeTerrainTypeRecord, setTerrain),
       100,
       {
           {"moveCostGood[0]", 0, {0x11}},
           {"moveCostGood[5]", 5, {0x12}},
           {"reserved after moveCostGood", 6, {0x13}},
           {"moveIllegalGood[0]", 10, {0x14}},
           {"combatResultGood", 20, {0x15}},
           {"noZocGood", 21, {0x16}},
           {"antiTankGood", 22, {0x17}},
           {"crtGoodSide2", 23, {0x18}},
           {"crtGood", 24, {0x19}},
           {"moveCostBad[0]", 34, {0x1A}},
           {"moveIllegalBad[5]", 49, {0x1B}},
           {"combatResultBad", 54, {0x1C}},
           {"crtBadSide2", 57, {0x1D}},
           {"crtBad", 58, {0x1E}},
           {"enemyControlPenalty", 68, {0x1F}},
           {"enemyControlPenalty2", 69, {0x20}},
           {"residueChance", 71, {0x21}},
           {"aiDesirability", 72, {0x22}},
           {"laneRule", 79, {0x23}},
           {"green, red, blue", 80, {0x24, 0x25, 0x26}},
           {"noHedgehog", 83, {0x27}},
           {"noSpecialAttacks", 84, {0x28}},
           {"indirectFireModifier", 90, {0x29}},
           {"last reserved byte", 99, {0x2A}},
       }},
      {"unknown-type block",
       written<UnknownTypeRecord>(serializeUnknownType, setUnknownType),
       178,
       {
           {"typeId", 0, {0x04, 0x03, 0x02, 0x01}},
           {"reserved after typeId", 4, {0x11}},
           {"A[49] = rowChance[9], D[49] = defenceRowChance[9]", 5, {0x12, 0x13}},
           {"A[40] = rowChance[0], D[40] = defenceRowChance[0]", 23, {0x14, 0x15}},
           {"A[39] = attackStrengths[3][9], D[39]", 25, {0x16, 0x17}},
           {"A[10] = attackStrengths[1][0]", 83, {0x1B}},
           {"A[1] = attackStrengths[0][1]", 101, {0x18}},
           {"A[0] = attackStrengths[0][0], D[0]", 103, {0x19, 0x1A}},
           {"dfAttackChance[6], dfDefenseChance[6]", 105, {0x1C, 0x1D}},
           {"dfAttackChance[0], dfDefenseChance[0]", 117, {0x1E, 0x1F}},
           {"tankAttackChance[4], antiTankShockChance[4], sapperShockChance[4]", 119, {0x20, 0x21, 0x22}},
           {"tankAttackChance[0]", 131, {0x23}},
           {"sapperShockChance[0]", 133, {0x24}},
           {"stepLossChance[3] first", 134, {0x25}},
           {"stepLossChance[0] last", 137, {0x26}},
           {"reserved[39] first", 138, {0x27}},
           {"reserved[0] last", 177, {0x28}},
       }},
      {"computer-opponent region block",
       written<AiRegionRecord>(atVersion<AiRegionRecord>(serializeAiRegion, 30), setAiRegion),
       336,
       {
           {"region column, row, number", 0, {0x11, 0x12, 0x13}},
           {"flag bytes 0", 3, {0x14}},
           {"flag byte 9", 12, {0x15}},
           {"three bytes", 13, {0x16, 0x00, 0x17}},
           {"hex entry 0", 16, {0x02, 0x01, 0x04, 0x03}},
           {"hex entry 1", 20, {0x06, 0x05, 0x08, 0x07}},
           {"hex entry 79", 332, {0x0A, 0x09, 0x0C, 0x0B}},
       }},
      {"computer-opponent region block of a version-20 file",
       written<AiRegionRecord>(atVersion<AiRegionRecord>(serializeAiRegion, 20), setAiRegion), 0, {}},
      {"string-data numeric block as written",
       written<GameStringTables>(atVersion<GameStringTables>(serializeStringDataIndex, 22), setStringIndex),
       188,
       {
           {"messageTurn[0], messageSide[0], messageTurn[1]", 0, {0x11, 0x12, 0x13}},
           {"messageSide[15]", 31, {0x14}},
           {"messageTurn[16]", 32, {0x15}},
           {"messageSide[63]", 127, {0x16}},
           {"low byte of gameOptionDefaults[0][0], gameOptionFlags[0][0]", 128, {0x17, 0x18}},
           {"gameOptionDefaults[0][1]", 130, {0x19}},
           {"gameOptionDefaults[1][0]", 148, {0x1A}},
           {"gameOptionFlags[2][9]", 187, {0x1B}},
       }},
      {"string-data numeric block of a version-21 file",
       written<GameStringTables>(atVersion<GameStringTables>(serializeStringDataIndex, 21), setStringIndex),
       92,
       {
           {"messageTurn[0], messageSide[0], messageTurn[1]", 0, {0x11, 0x12, 0x13}},
           {"messageSide[15]", 31, {0x14}},
           {"low byte of gameOptionDefaults[0][0], gameOptionFlags[0][0]", 32, {0x17, 0x18}},
           {"gameOptionDefaults[1][0]", 52, {0x1A}},
           {"gameOptionFlags[2][9]", 91, {0x1B}},
       }},
      {"side record",
       written<SideRecord>(serializeSideRecord, setSideRecord),
       296,
       {
           {"sidePictureLoaded", 0, {0x11}},
           {"reserved bytes 0 and 4", 1, {0x12, 0x00, 0x00, 0x00, 0x13}},
           {"hiddenThresholds rows 0..3 of unit type 0", 6, {0x14, 0x15, 0x00, 0x16}},
           {"hiddenThresholds row 0 of unit type 1", 10, {0x17}},
           {"hiddenThresholds row 3 of unit type 5", 29, {0x18}},
           {"minePenalty", 30, {0x19}},
           {"mineDuration", 32, {0x1A}},
           {"detachDuration", 33, {0x1B}},
           {"mineCombatShift", 34, {0xFD}},
           {"groundPenalty", 35, {0x1D, 0x1E}},
           {"goodAirPenalty", 37, {0x1F, 0x2A}},
           {"turnDistances[0][0]", 40, {0x20}},
           {"turnDistances[1][0]", 43, {0x21}},
           {"turnDistances[79][2]", 279, {0x22}},
           {"reserved after turnDistances", 280, {0x23}},
           {"badAirPenalty", 283, {0x24, 0x25}},
           {"stackLimit", 285, {0x26}},
           {"pointsPerUnitReinforcement", 286, {0x27}},
           {"pointsForAllUnits", 287, {0x28}},
           {"last reserved byte", 295, {0x29}},
       }},
      {"country rule block as written",
       written<CountryRecord>(atVersion<CountryRecord>(serializeCountryRules, kSideAndCountryRulesWriteVersion),
                              setCountryRules),
       100,
       {
           {"side", 0, {0x11}},
           {"counterCellCount", 1, {0x02, 0x01}},
           {"reserved after counterCellCount", 3, {0x12}},
           {"artilleryMaxPending", 4, {0x13}},
           {"moveRoad", 6, {0x14}},
           {"moveRail", 7, {0x15}},
           {"airInterdictChanceGood", 9, {0x16}},
           {"partisanChanceBad", 12, {0x17}},
           {"pointsPerInfReplacement", 17, {0x18}},
           {"pointsPerArmReplacement", 18, {0x19}},
           {"srInfRate", 21, {0x1A}},
           {"reservesActivateTurn", 22, {0x1B}},
           {"aaRadius", 23, {0x1C}},
           {"apRadius", 24, {0x1D}},
           {"dugInCombatShift", 27, {0x1E}},
           {"srMechRate", 31, {0x1F}},
           {"dugInHiddenBonus", 33, {0x20}},
           {"dugInIndirectFireBonus", 34, {0x21}},
           {"detachPenalty", 35, {0x22}},
           {"dugInRetreatBonus", 36, {0x23}},
           {"tacticalShifts[0]", 37, {0x24}},
           {"tacticalShifts[6]", 43, {0x25}},
           {"surrenderChance", 44, {0x26}},
           {"surrenderIsolatedChance", 45, {0x27}},
           {"dugInIndirectFireBonus a second time", 46, {0x21}},
           {"majorCountry", 47, {0x28}},
           {"dataPictureSlots", 48, {0x29}},
           {"qualityChance", 49, {0x2A, 0x3A, 0x2B}},
           {"reserved after qualityChance", 52, {0x2C}},
           {"specialAttackActive", 58, {0x2D}},
           {"specialOverrunEffect", 63, {0x2E}},
           {"fortCombatShift", 64, {0x2F}},
           {"fortRetreatBonus", 68, {0x30}},
           {"opPenaltyBonus", 69, {0x31}},
           {"reserved after opPenaltyBonus", 70, {0x32}},
           {"airStrike1Active", 72, {0x33}},
           {"airStrike1RatingGood", 73, {0x34}},
           {"airStrike1Range", 80, {0x35}},
           {"reserved after airStrike1Range", 81, {0x36}},
           {"airStrike2Active", 86, {0x37}},
           {"airStrike2Range", 94, {0x38}},
           {"last reserved byte", 99, {0x39}},
       }},
      {"country table entry",
       written<CountryRecord>(serializeCountryTableEntry, setCountryTableEntry),
       1281,
       {
           {"infantryReplacementFlag", 0, {0x11}},
           {"reserved after it", 1, {0x12}},
           {"infReplacementsReceived", 2, {0x13}},
           {"mechReplacementsReceived", 3, {0x14}},
           {"mechanizedReplacementFlag", 4, {0x15}},
           {"assetCounts[0]", 5, {0x02, 0x01}},
           {"assetSlots[0][0], its target column and row", 7, {0x04, 0x03, 0x06, 0x05, 0x08, 0x07}},
           {"assetSlots[0][1]", 13, {0x0A, 0x09}},
           {"assetCounts[1]", 31, {0x0C, 0x0B}},
           {"assetTargets[7][3]", 209, {0x0E, 0x0D, 0x10, 0x0F}},
           {"reserved before infantryPool", 213, {0x16}},
           {"infantryPool", 214, {0x17}},
           {"mechanizedPool", 215, {0x18}},
           {"capturePointsAccumulated", 216, {0x19}},
           {"reserved before turnTable", 217, {0x1A}},
           {"turnTable[0][0]", 218, {0x1B}},
           {"turnTable[0][12], turnTable[1][0]", 230, {0x1C, 0x1D}},
           {"turnTable[79][12]", 1257, {0x1E}},
           {"lastSelectedUnit", 1258, {0x12, 0x11}},
           {"finderUnit", 1260, {0x14, 0x13}},
           {"finderMode", 1262, {0x1F}},
           {"mechLossAccumulator", 1263, {0x20}},
           {"airInterdictRadiusBad", 1264, {0x21}},
           {"countryPictureLoaded", 1269, {0x22}},
           {"noAirInterdiction", 1271, {0x23}},
           {"hasShips", 1277, {0x24}},
           {"countrySurrendered", 1278, {0x25}},
           {"surrenderObjectiveHeld", 1279, {0x26}},
           {"first of the two last reserved bytes", 1280, {0x27}},
       }},
      {"side and country rule block of countryData",
       writtenSideAndCountryRules,
       1306,
       {
           {"heavyCongestion, lightCongestion", 0, {0x11, 0x12}},
           {"lightResidue, reserved", 3, {0x13, 0x14}},
           {"goodAirChance, badAirChance", 5, {0x15, 0x16}},
           {"badGroundBadAirChance", 10, {0x17}},
           {"randomWeatherStartTurn, badAirStormPercent, reserved", 11, {0x18, 0x19, 0x1A}},
           {"Axis sidePictureLoaded", 14, {0x1B}},
           {"Axis last reserved byte", 309, {0x1C}},
           {"Allied sidePictureLoaded", 310, {0x1D}},
           {"Allied pointsForAllUnits", 597, {0x1E}},
           {"country 0 side", 606, {0x1F}},
           {"country 0 last reserved byte", 705, {0x20}},
           {"country 1 side", 706, {0x21}},
           {"country 6 side", 1206, {0x22}},
           {"country 6 last reserved byte", 1305, {0x23}},
       }},
      {"country table block of countryData",
       writtenWeatherAndCountryTables,
       9294,
       {
           {"turnWeather[0]", 0, {0x11, 0x12, 0x3A, 0x3B}},
           {"turnWeather[1][0]", 4, {0x13}},
           {"turnWeather[79][3]", 319, {0x14}},
           {"alliedDeactivationPoints, axisDeactivationPoints", 320, {0x15, 0x16}},
           {"reserved byte", 322, {0x17}},
           {"reserved words", 323, {0x02, 0x01, 0x04, 0x03}},
           {"country 0 infantryReplacementFlag", 327, {0x18}},
           {"country 0 stored reserved byte", 1607, {0x19}},
           {"country 1 infantryReplacementFlag", 1608, {0x1A}},
           {"country 6 stored reserved byte", 9293, {0x1B}},
       }},
  };
}

}  // namespace

// Runs over the whole table in one test; the trace below adds the block's label to each failure
// message.
TEST(RecordBlockLayout, EveryBlockHasItsSizeAndFieldOffsets) {
  for (const LaidOutBlock& block : recordBlockLayouts()) {
    SCOPED_TRACE(block.block);
    // Written once and then searched for each field, so all rows of a case describe the same
    // bytes.
    const std::vector<uint8_t> bytes = block.write();
    // Does not stop the test, so that after a size mismatch the field rows can still show where
    // the layout starts to differ.
    EXPECT_EQ(bytes.size(), block.size);
    for (const LaidOutField& field : block.fields) {
      // This one has to stop: a field that reaches past the end would make the iterators below
      // invalid. It ends the whole test, so the blocks after this one are not checked in that run.
      ASSERT_LE(field.offset + field.bytes.size(), bytes.size()) << field.field;
      // Cuts out as many bytes as the row expects, so a failure prints the stored bytes next to
      // the expected ones.
      const std::vector<uint8_t> at(bytes.begin() + static_cast<std::ptrdiff_t>(field.offset),
                                    bytes.begin() + static_cast<std::ptrdiff_t>(field.offset + field.bytes.size()));
      // The offset is printed as well because the label may describe a reserved byte or a run of
      // fields and need not identify the place.
      EXPECT_EQ(at, field.bytes) << field.field << " at offset " << field.offset;
    }
  }
}
