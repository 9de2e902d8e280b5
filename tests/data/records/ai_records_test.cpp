/*
 * Compares newly made plan records with the exact bytes their fixed parts should hold. Helper
 * functions list the fields in stored order, fieldBytes turns them into bytes, and a table names
 * only the offsets that are not zero. A changed default, a changed field width or a missing field
 * therefore shows up as a byte or length difference. Texts and the area list lie outside the fixed
 * part and are tested separately.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "data/records/ai/ai_base_record.h"
#include "data/records/ai/ai_operation_record.h"
#include "data/records/ai/ai_region_record.h"
#include "support/files/field_bytes.h"

using namespace vostrel;

namespace {

// Each record's fixed part in stored order, so a test can lay it out as the
// little-endian bytes a plan file holds.

auto operationFixedFields(const AiOperationRecord& r) {
  // The tuple holds references into the record, so it must be used while the record is alive. The
  // tests do so by converting it to bytes in the same expression that creates the record. Swapping
  // two names here would shift or exchange bytes in the result.
  return std::tie(
      r.spare1, r.formationIndex, r.activityLevel, r.spare2, r.artilleryMovementRule,
      r.artilleryDieRule, r.heavyArtilleryRule, r.artilleryTargetRule, r.spare3, r.spare4,
      r.specialAttackUnits, r.airStrike1Units, r.airStrike2Units, r.ifAttackRule,
      r.artilleryUnits, r.attackTypeRule, r.specialAttackStrongPoints, r.airStrike1StrongPoints,
      r.airStrike2StrongPoints, r.spare5, r.artilleryStrongPoints, r.ifSupportRule,
      r.strongPointRule, r.optimumAttackOdds, r.interdictAir1, r.interdictAir2,
      r.interdictGround1, r.formationId, r.enemyObjectiveTrigger, r.friendlyObjectiveTrigger,
      r.attackTargetRule, r.spare6, r.transportCount, r.transportMode, r.areaHexCount,
      r.retentionValue, r.crisisValue, r.opportunityValue, r.startTurn, r.stopTurn, r.spare7,
      r.aboveVp, r.belowVp, r.omaInstructions, r.enemyObjectives, r.friendlyObjectives,
      r.reservedObjectives, r.ifOption, r.withVariant, r.priority, r.closeCombatEndRule,
      r.spare8, r.detachmentRule, r.invasionStyle, r.spare9, r.ccSupportRule, r.spare10,
      r.bridgeAction, r.keyHexSteps, r.occupationRule, r.spare11, r.operationType,
      r.scriptType, r.minimumAttackOdds, r.attackingUnitsRule, r.endRule, r.mlrLimit,
      r.invasionOdds, r.totalCohesionRule, r.directCohesionRule, r.releaseOrder, r.spare12,
      r.diggingRule, r.vitalHexSteps, r.countrySelection, r.ccAttackRule, r.operationFlags,
      r.spare13);
}

auto baseFixedFields(const AiBaseRecord& r) {
  return std::tie(r.formationIndex, r.baseCountry, r.baseSide, r.baseColumn, r.baseRow,
                  r.baseSpare1, r.formationId, r.baseSpare2, r.baseFlags);
}

auto regionFixedFields(const AiRegionRecord& r) {
  return std::tie(r.regionColumn, r.regionRow, r.regionNumber, r.regionFlags, r.regionBytes,
                  r.regionHexEntries);
}

struct FixedPartCase {
  std::string record;
  std::vector<uint8_t> bytes;
  std::size_t size;
  std::map<std::size_t, uint8_t> nonZeroBytes;  // offset -> value; all other bytes are 0
};

// Lists the bytes of consecutive 16-bit words that hold -1, which is 0xFFFF. For example, offset
// 92 with two words fills offsets 92 to 95.
std::map<std::size_t, uint8_t> minusOneWords(std::size_t firstOffset, std::size_t wordCount) {
  std::map<std::size_t, uint8_t> bytes;
  for (std::size_t offset = firstOffset; offset < firstOffset + 2 * wordCount; ++offset) {
    bytes[offset] = 0xFF;
  }
  return bytes;
}

}  // namespace

TEST(AiRecords, NewRecordsFillTheirFixedPartsWithTheirDefaults) {
  // spare3, the three objective triples, then operationFlags with only bit 4.
  std::map<std::size_t, uint8_t> operationDefaults = minusOneWords(92, 3 * kAiObjectiveSlots);
  // Eight one-byte fields come before spare3, which puts it at offset 8.
  operationDefaults[8] = 1;
  // 0x10 is bit 4 alone.
  operationDefaults[140] = 0x10;

  const std::vector<FixedPartCase> cases = {
      {"operation", test::fieldBytes(operationFixedFields(AiOperationRecord{})),
       kAiOperationFixedSize, operationDefaults},
      {"base", test::fieldBytes(baseFixedFields(AiBaseRecord{})), kAiBaseFixedSize, {}},
      {"region", test::fieldBytes(regionFixedFields(AiRegionRecord{})), kAiRegionFixedSize,
       {{2, 255}}},
  };

  for (const FixedPartCase& c : cases) {
    SCOPED_TRACE(c.record);
    // The vector takes the record's fixed size, so the comparison fails on a wrong length as well
    // as on a wrong byte. The base record has no exceptions and must be zero throughout.
    std::vector<uint8_t> expected(c.size, 0);
    for (const auto& [offset, value] : c.nonZeroBytes) expected[offset] = value;
    EXPECT_EQ(c.bytes, expected);
  }
}

TEST(AiRecords, NewRecordsHaveTheirDefaultTextsAndNoArea) {
  const AiOperationRecord operation;
  // The pairs hold copies of the strings, so the temporary base and region records may end with
  // this statement.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {operation.operationName, "New Operation"},
      {operation.operationLine1, ""},
      {operation.operationLine2, ""},
      {AiBaseRecord{}.baseName, "New Base"},
      {AiRegionRecord{}.regionName, "New Region"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
  EXPECT_TRUE(operation.areaHexes.empty());
}
