#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vostrel {

inline constexpr uint8_t kUnitTypeSupply = 1;
inline constexpr uint8_t kUnitTypeSupport = 2;
inline constexpr uint8_t kUnitTypeArtillery = 3;
inline constexpr uint8_t kUnitTypeHeadquarters = 4;
inline constexpr uint8_t kUnitTypeCombat = 5;

inline constexpr uint8_t kMoveClassSupply = 0;
inline constexpr uint8_t kMoveClassLeg = 1;
inline constexpr uint8_t kMoveClassHorse = 2;
inline constexpr uint8_t kMoveClassWheel = 3;
inline constexpr uint8_t kMoveClassTrack = 4;
inline constexpr uint8_t kMoveClassMech = 5;  // motorised leg

inline constexpr int kUnitStepCount = 4;

using StepBytes = std::array<uint8_t, kUnitStepCount>;

// One unit of either side. Reserved bytes carry no rule, but they are stored
// and copied like every other byte of their block.
struct UnitRecord {
  // Static block: rule values made in the editor.
  uint8_t formationKey = 0;
  uint8_t subFormation = 0;
  uint8_t counterSymbol = 0;
  std::array<uint8_t, 2> reserved1{};
  uint8_t unitType = 0;
  uint8_t country = 0;
  uint8_t side = 0;
  uint8_t troopQuality = 0;
  uint8_t unitSize = 0;
  uint8_t artilleryRange = 0;
  uint8_t canHedgehog = 0;
  uint8_t oldDfAttack = 0;
  uint8_t oldDfDefense = 0;
  uint8_t victoryPoints = 0;
  uint8_t bulletsMax = 1;
  uint8_t bulletsStart = 1;
  uint8_t directArmor = 0;
  StepBytes stepHitMarks{};
  // A group code of the unit: the computer's attack matrix favours units of
  // the code it took last.
  uint8_t groupCode = 0;
  uint8_t traceRestrictions = 0;
  int16_t formationIndex = -1;
  uint8_t bulletsUsed = 0;
  uint8_t traceMoveType = 0;
  uint8_t burstMoveType = kMoveClassLeg;
  uint8_t aaFire = 0;
  std::array<uint8_t, 3> reserved3{};
  uint8_t burstOps = 0;
  uint8_t armored = 0;
  uint8_t battleCommitMark = 0;
  uint8_t ifAttackRating = 0;
  // An artillery unit the computer places only where its side's combat
  // units cover it.
  uint8_t needsCombatCover = 0;
  uint8_t unitOps = 0;
  uint8_t hqExtraOps = 0;
  // A class code the computer's artillery placement reads: class 1 keeps
  // away from the hexes its side marks on the map.
  uint8_t classCode = 0;
  uint8_t startKias = 0;
  uint8_t transport = 0;
  uint8_t supportAction = 0;
  uint8_t dropZoneNumber = 0;
  uint8_t movementCode = 0;  // tens: the colour group of its movement class icon
  uint8_t blowBonus = 0;
  uint8_t replacementClass = 0;
  uint8_t canRepairBridge = 0;
  uint8_t variantStatus = 0;
  uint8_t canDetach = 0;
  uint8_t entrenchRule = 0;
  uint8_t rangeDisplayMode = 0;
  // Set by the map's drawing while it draws a partly seen unit, and read by
  // the counter drawing: its identity hidden, the unit shows the generic
  // counter without marks.
  uint8_t genericCounter = 0;
  uint8_t alwaysGeneric = 0;  // always shown as the generic counter
  std::array<uint8_t, 2> reserved7{};
  uint8_t reserved8 = 0;
  // Set on a unit the editor has just made, so that it finds it again after
  // moving it into place.
  uint8_t newUnitMark = 1;
  uint8_t aiAttackMark = 0;
  std::array<uint8_t, 2> reserved10{};
  uint8_t combatCapable = 0;
  // Two refit-table values; a support unit with either set attaches itself
  // to its side's combat units when the computer places it.
  uint8_t refitAttachKind = 0;
  uint8_t undoMark = 0;
  uint8_t graphicSuppressed = 0;
  uint8_t kiaStatus = 0;
  std::array<uint8_t, 4> reserved12{};
  uint8_t hqPower = 0;
  uint8_t hqFriendlyModifier = 0;
  uint8_t hqEnemyModifier = 0;
  uint8_t hqStepRevival = 0;
  uint8_t hqArtilleryResupply = 0;
  uint8_t hqCombatResupply = 0;
  uint8_t mechMoveBonus = 0;
  uint8_t attackBonus = 0;
  uint8_t refitAttachValue = 0;
  uint8_t artilleryType = 0;
  uint8_t friendlySafeZone = 0;
  uint8_t seaLane = 0;
  uint8_t supplyMax = 1;
  uint8_t supplyStart = 1;
  // A unit the computer's transport cards may carry to their key hexes.
  uint8_t cardTransportable = 0;
  uint8_t moveClass = kMoveClassSupply;
  uint8_t reconBonus = 0;
  uint8_t evolveKind = 0;
  uint8_t opsResupplyPercent = 0;
  uint8_t startVariability = 0;
  uint8_t hqMobilePower = 0;
  uint8_t reserved15 = 0;
  uint8_t counterBattery = 0;
  uint8_t offRoadPenalty = 0;
  uint8_t withdrawalTurn = 0;
  uint8_t variant = 0;
  uint8_t contactLostMark = 0;
  uint8_t hqRefitAttack = 0;
  uint8_t startTerrain = 0;
  uint8_t reserved16 = 0;
  uint8_t legMoveBonus = 0;
  uint8_t ifBonus = 0;
  uint8_t dfBonus = 0;

  std::string name = "New Unit";
  std::string equipment;

  // State block: changes in play and is stored in every saved game.
  uint8_t column = 0;
  uint8_t row = 0;
  StepBytes stepStates{};
  StepBytes stepAttack{};
  StepBytes stepDefence{};  // 0: the step does not exist
  uint8_t alertStatus = 0;
  uint8_t refitCount = 0;
  uint8_t antiTankShock = 0;
  uint8_t arrivedOnTransport = 0;
  uint8_t supplySourceIndex = 0;
  uint8_t pontoonHexside = 0;
  uint8_t tankAttack = 0;
  uint8_t tankDefense = 0;
  uint8_t sapperShock = 0;
  std::array<uint8_t, 3> reserved17{};
  uint8_t operationPoints = 0;
  uint8_t extraOperationPoints = 0;
  uint8_t removalTurn = 0;
  uint8_t arrivalTurn = 0;
  uint8_t actionBits = 0;
  uint8_t stackGroup = 0;
  uint8_t moveTargetColumn = 0;
  uint8_t moveTargetRow = 0;
  int16_t spotterIndex = -1;
  uint8_t topStepIndex = 0;
  // Advanced each time a lost step comes back: 15 wraps round to 1, and 0
  // means the unit does not count its returns.
  uint8_t stepReturnCount = 0;
  uint8_t transportMode = 0;
  uint8_t autoRepair = 0;
  uint8_t autoPool = 0;
  uint8_t arrivalStatus = 0;
  uint8_t carriedSupply = 0;
  uint8_t bullets = 0;
  uint8_t sighting = 0;
  uint8_t shipLane = 0;
  // The unit was entrenched or dug in as a hedgehog when it laid its delay
  // detachment.
  uint8_t entrenchedBeforeDetaching = 0;
  uint8_t flipGround = 0;
  uint8_t eliminationCount = 0;
  uint8_t reserved20 = 0;
  uint8_t onMap = 0;
  uint8_t doneFlag = 0;
  uint8_t inSupply = 0;
  uint8_t pickedMark = 0;
  uint8_t canAct = 0;
  uint8_t holdPosition = 0;
  uint8_t battleEligible = 0;
  uint8_t unknownTypeActive = 0;
  uint8_t entrenchClass = 0;
  uint8_t movedThisTurn = 0;
  uint8_t reserved21 = 0;
  uint8_t fought = 0;
  uint8_t reserved22 = 0;
  uint8_t drewSupply = 0;
  std::array<uint8_t, 2> reserved23{};
  uint8_t suppliedThisTurn = 0;
  uint8_t pinned = 0;
  uint8_t unitActivated = 0;
  uint8_t withdrawn = 0;
  uint8_t reserved24 = 0;
  uint8_t hqFullSupply = 0;
  uint8_t hqTraced = 0;
  uint8_t replacementAllowed = 0;
  uint8_t atSea = 0;
  uint8_t onNavalLane = 0;
  uint8_t spotterIsStrongPoint = 0;
  uint8_t linkActive = 0;
  uint8_t pontoonLaid = 0;
  uint8_t actedMark = 0;
  uint8_t reserved25 = 0;
  uint8_t attachedToHq = 0;
  uint8_t fullySpotted = 0;
  uint8_t hqRangeActive = 0;
  uint8_t revealedByFire = 0;
  uint8_t omaIndex = 0;
  uint8_t reserved26 = 0;
  uint8_t turnsOutOfSupply = 0;
  uint8_t groupPosition = 0;
  uint8_t inHqRange = 0;
  uint8_t reserved27 = 0;
  uint8_t dfAttack = 0;
  uint8_t dfDefense = 0;
  // Handed out by nextFreeUnitId; unique across units and variant units.
  uint16_t uniqueId = 0;
  uint16_t unknownTypeId = 0;
  std::array<uint8_t, 2> reserved28{};

  bool operator==(const UnitRecord&) const = default;
};

// The units of a scenario's variants as the editor keeps them.
struct UnitVariantSet {
  int16_t firstUse = 0;
  std::vector<UnitRecord> variantUnits;   // file "varunits"
  std::vector<UnitRecord> historicUnits;  // held in memory only

  bool operator==(const UnitVariantSet&) const = default;
};

// An id that no unit and no variant unit holds (the historic copies kept in
// memory are not counted): one more than the largest id in use, 0 when there
// are none; when the largest id in use is 65535, the lowest id that no unit
// and no variant unit holds. None when all 65536 ids are in use, so that no
// unit is ever given an id another one holds (the files cannot get there:
// each of the two lists holds at most 32767 units).
std::optional<uint16_t> nextFreeUnitId(const std::vector<UnitRecord>& units, const UnitVariantSet& variants);

// Non-combat units always have a single step: clears what steps 1..3 and the
// step bookkeeping hold for them. Combat units are left as they are.
void resetUnitTurnFlags(std::vector<UnitRecord>& units);

}  // namespace vostrel
