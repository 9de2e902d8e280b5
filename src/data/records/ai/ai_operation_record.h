#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/forces/oma_record.h"

namespace vostrel {

// Bytes of an operation's fixed part in its side's plan file.
inline constexpr std::size_t kAiOperationFixedSize = 162;

// `formationIndex` of the operations and the base that belong to no formation:
// the side's opportunity cards.
inline constexpr uint8_t kOpportunityCardFormation = 255;

inline constexpr int kAiObjectiveSlots = 3;
inline constexpr int16_t kNoAiObjective = -1;

// `operationFlags` bits; the others are carried unread.
inline constexpr uint16_t kOperationIsFormationDefault = 1u << 3;
// The editor selects the record carrying it after an insertion, then clears it.
inline constexpr uint16_t kOperationNewlyInserted = 1u << 4;
inline constexpr uint16_t kOperationPlayedAsCardThisTurn = 1u << 5;

// Flag word of an area hex.
using AiAreaHexFlags = uint16_t;

// `hexClass`: the two low bits hold one value, not two flags.
inline constexpr AiAreaHexFlags kHexClassMask = 0x0003;
inline constexpr AiAreaHexFlags kHexClassPrimary = 1;
inline constexpr AiAreaHexFlags kHexClassSecondary = 2;
inline constexpr AiAreaHexFlags kHexClassTertiary = 3;

inline constexpr AiAreaHexFlags kMainLineOfResistance = 1u << 2;
inline constexpr AiAreaHexFlags kNoGoArea = 1u << 3;
inline constexpr AiAreaHexFlags kHqPark = 1u << 4;
inline constexpr AiAreaHexFlags kSubStandardPark = 1u << 5;
inline constexpr AiAreaHexFlags kArtilleryPark = 1u << 6;
inline constexpr AiAreaHexFlags kAaDeploymentArea = 1u << 7;
inline constexpr AiAreaHexFlags kBridgeActionHere = 1u << 8;
inline constexpr AiAreaHexFlags kPontoonDeployment = 1u << 9;
inline constexpr AiAreaHexFlags kAntiPartisan = 1u << 10;  // carried, never read
inline constexpr AiAreaHexFlags kExitUnitsHere = 1u << 11;
inline constexpr AiAreaHexFlags kKeyDefensiveHex = 1u << 12;
inline constexpr AiAreaHexFlags kVitalDefensiveHex = 1u << 13;
inline constexpr AiAreaHexFlags kPoliticalPark = 1u << 14;

inline constexpr std::size_t kAiAreaHexSize = 4;

// One hex of an operation's area and what the operation does there.
struct AiAreaHex {
  AiAreaHexFlags flags = 0;
  uint8_t column = 0;
  uint8_t row = 0;

  bool operator==(const AiAreaHex&) const = default;
};
static_assert(sizeof(AiAreaHex) == kAiAreaHexSize);

// Setting marks the hex key defensive as well; clearing leaves it key defensive.
void setVitalDefensiveHex(AiAreaHex& hex, bool vital);

using AiObjectiveSlots = std::array<int16_t, kAiObjectiveSlots>;
// Two numbers handed on as one interdiction request; made when both are non-zero.
using InterdictionRequest = std::array<uint8_t, 2>;

// One operation of a side's plan, or one of its opportunity cards. Its position
// in the side's list is its number. Spare bytes carry no rule but are stored.
struct AiOperationRecord {
  uint8_t spare1 = 0;
  uint8_t formationIndex = 0;
  uint8_t activityLevel = 0;  // 0 assault, 1 probe, 2 defend
  uint8_t spare2 = 0;
  uint8_t artilleryMovementRule = 0;
  uint8_t artilleryDieRule = 0;
  uint8_t heavyArtilleryRule = 0;
  uint8_t artilleryTargetRule = 0;
  uint8_t spare3 = 1;
  uint8_t spare4 = 0;
  uint8_t specialAttackUnits = 0;
  uint8_t airStrike1Units = 0;  // least steps a unit target must hold
  uint8_t airStrike2Units = 0;
  uint8_t ifAttackRule = 0;
  uint8_t artilleryUnits = 0;
  uint8_t attackTypeRule = 0;
  uint8_t specialAttackStrongPoints = 0;
  uint8_t airStrike1StrongPoints = 0;
  uint8_t airStrike2StrongPoints = 0;
  uint8_t spare5 = 0;
  uint8_t artilleryStrongPoints = 0;
  uint8_t ifSupportRule = 0;
  uint8_t strongPointRule = 0;
  // 0 the normal odds, else an odds index on the combat tables' scale (1 "1 - 3" .. 24 "20 - 1").
  uint8_t optimumAttackOdds = 0;
  InterdictionRequest interdictAir1{};
  InterdictionRequest interdictAir2{};
  InterdictionRequest interdictGround1{};
  int16_t formationId = 0;  // 0: bound by formationIndex alone
  uint8_t enemyObjectiveTrigger = 0;
  uint8_t friendlyObjectiveTrigger = 0;
  uint8_t attackTargetRule = 0;
  std::array<uint8_t, 31> spare6{};
  uint8_t transportCount = 0;
  uint8_t transportMode = 0;
  int16_t areaHexCount = 0;  // set from areaHexes before storing
  uint8_t retentionValue = 0;
  uint8_t crisisValue = 0;
  uint8_t opportunityValue = 0;
  uint8_t startTurn = 0;  // 0: no limit
  uint8_t stopTurn = 0;   // 0: no limit
  uint8_t spare7 = 0;
  int16_t aboveVp = 0;  // 0: no limit
  int16_t belowVp = 0;  // 0: no limit
  std::array<uint8_t, kOmasPerSide> omaInstructions{};
  AiObjectiveSlots enemyObjectives{kNoAiObjective, kNoAiObjective, kNoAiObjective};
  AiObjectiveSlots friendlyObjectives{kNoAiObjective, kNoAiObjective, kNoAiObjective};
  AiObjectiveSlots reservedObjectives{kNoAiObjective, kNoAiObjective, kNoAiObjective};
  uint8_t ifOption = 0;
  uint8_t withVariant = 0;  // 0 any variant, else force option + 1
  uint8_t priority = 0;     // 0..4: priority 1 (highest) .. 5
  uint8_t closeCombatEndRule = 0;
  std::array<uint8_t, 2> spare8{};
  uint8_t detachmentRule = 0;
  uint8_t invasionStyle = 0;
  uint8_t spare9 = 0;
  uint8_t ccSupportRule = 0;
  uint8_t spare10 = 0;
  uint8_t bridgeAction = 0;
  uint8_t keyHexSteps = 0;
  uint8_t occupationRule = 0;
  uint8_t spare11 = 0;
  uint8_t operationType = 0;
  uint8_t scriptType = 0;
  uint8_t minimumAttackOdds = 0;  // 0 the combat table's own minimum, else an odds index
  uint8_t attackingUnitsRule = 0;
  uint8_t endRule = 0;
  uint8_t mlrLimit = 0;
  uint8_t invasionOdds = 0;  // 0 not specified, else an odds index
  uint8_t totalCohesionRule = 0;
  uint8_t directCohesionRule = 0;
  uint8_t releaseOrder = 0;
  uint8_t spare12 = 0;
  uint8_t diggingRule = 0;
  uint8_t vitalHexSteps = 0;
  uint8_t countrySelection = 0;
  uint8_t ccAttackRule = 0;
  uint16_t operationFlags = kOperationNewlyInserted;
  std::array<uint8_t, 20> spare13{};

  std::string operationName = "New Operation";
  std::string operationLine1;
  std::string operationLine2;
  std::vector<AiAreaHex> areaHexes;

  bool operator==(const AiOperationRecord&) const = default;
};
static_assert(offsetof(AiOperationRecord, spare13) + sizeof(AiOperationRecord::spare13) ==
              kAiOperationFixedSize);

// Whether the operation is one of formation formationIndex's: same index, and an
// id of 0 or the formation's unique id. Opportunity cards belong to no formation.
bool operationBelongsToFormation(const AiOperationRecord& operation, int formationIndex,
                                 uint16_t formationUniqueId);

}  // namespace vostrel
