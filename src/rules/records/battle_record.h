#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "data/serializers/data_stream.h"
#include "rules/records/word_bits.h"

namespace vostrel {

inline constexpr size_t kBattleRecordBytes = 362;
inline constexpr size_t kBattleHeadBytes = 90;
inline constexpr size_t kBattleAttackerEntryBytes = 10;
inline constexpr size_t kBattleDefenderEntryBytes = 8;
inline constexpr size_t kBattleAttackerSlots = 24;
inline constexpr size_t kBattleDefenderSlots = 4;
inline constexpr size_t kBattleHexsides = 6;

struct BattleAttackerEntry {
  int16_t unit = -1;  // -1 empty
  uint8_t strength = 0;
  uint8_t hqSupport = 0;   // sub-formation support included in `strength`
  uint8_t halvedLoss = 0;  // strength lost by halving across the hexside
  uint8_t col = 0;
  uint8_t row = 0;
  uint8_t reserved7 = 0;
  uint16_t flags = 0;

  bool operator==(const BattleAttackerEntry&) const = default;
};
static_assert(sizeof(BattleAttackerEntry) == kBattleAttackerEntryBytes);
static_assert(offsetof(BattleAttackerEntry, flags) == 8);

// BattleAttackerEntry::flags
constexpr WordBits kAttackerCommitted = wordBits(0, 1);
constexpr WordBits kAttackerEligible = wordBits(1, 1);
constexpr WordBits kAttackerStepLosses = wordBits(2, 3);
constexpr WordBits kAttackerHexside = wordBits(5, 3);  // direction from the target hex to the unit
constexpr WordBits kAttackerFormationKey = wordBits(8, 8);

struct BattleDefenderEntry {
  int16_t unit = -1;  // -1 empty
  uint8_t topStep = 0;
  uint8_t stepLosses = 0;
  uint8_t retreatHexside = 0;  // 255 none
  uint8_t strength = 0;
  uint8_t setupRoll = 0;  // d100
  uint8_t defensiveFireDie = 0;

  bool operator==(const BattleDefenderEntry&) const = default;
};
static_assert(sizeof(BattleDefenderEntry) == kBattleDefenderEntryBytes);
static_assert(offsetof(BattleDefenderEntry, defensiveFireDie) == 7);

// The battle in preparation: the body of the battle order, and in the turn
// script as its first 90 bytes plus the used entries. The default is the
// cleared record.
struct BattleRecord {
  int16_t targetCol = 0;
  int16_t targetRow = 0;
  uint8_t crtNumber = 0;   // 1-based, 0 none
  uint8_t columnBase = 0;  // column shift + 1
  uint8_t reserved6 = 0;
  uint8_t retreatCheckValue = 0;
  std::array<uint8_t, 2> reserved8{};
  uint16_t shiftWord = 0;
  int16_t panelZero = 0;
  int16_t panelHexsideCount = 0;
  int16_t panelTacticalShift = 0;
  std::array<uint8_t, kBattleHexsides> directAttackNumber{};
  std::array<uint8_t, kBattleHexsides> directAttackCode{};
  std::array<uint8_t, kBattleHexsides> directAttackDie{};  // plus 100 on a hit
  std::array<int16_t, kBattleHexsides> hexsideAttackAllowed{};
  uint8_t surrenderChance = 0;  // tens of percent
  uint8_t defenderTankDefense = 0;
  uint8_t retreatDie = 0;
  uint8_t retreatLikelihood = 0;
  uint8_t hqShiftBonus = 0;
  uint8_t strongPointDie = 0;
  std::array<int16_t, kBattleHexsides> panelHexsideClass{};
  uint8_t defenceStrength = 0;
  uint8_t defenderHqSupport = 0;
  uint8_t entrenchmentShift = 0;
  uint8_t outOfSupplyLoss = 0;
  int16_t panelShiftA = 0;
  int16_t panelShiftB = 0;
  std::array<uint8_t, 2> reserved74{};
  int16_t strongPoint = -1;  // -1 none
  uint8_t strongPointStrength = 0;
  uint8_t strongPointLosses = 0;
  uint8_t tankEffectThreshold = 0;
  uint8_t reserved81 = 0;
  uint16_t oddsWord = 0;
  uint16_t sidesWord = 0;
  uint16_t stateFlags = 0;
  uint16_t defenceWord = 0;
  std::array<BattleAttackerEntry, kBattleAttackerSlots> attackers{};  // used slots first, no gaps
  std::array<BattleDefenderEntry, kBattleDefenderSlots> defenders{};

  bool operator==(const BattleRecord&) const = default;
};
static_assert(sizeof(BattleRecord) == kBattleRecordBytes);
static_assert(offsetof(BattleRecord, shiftWord) == 10);
static_assert(offsetof(BattleRecord, hexsideAttackAllowed) == 36);
static_assert(offsetof(BattleRecord, strongPoint) == 76);
static_assert(offsetof(BattleRecord, oddsWord) == 82);
static_assert(offsetof(BattleRecord, attackers) == kBattleHeadBytes);
static_assert(offsetof(BattleRecord, defenders) == 330);

// `shiftWord`
constexpr WordBits kOddsShift = wordBits(0, 8);        // signed
constexpr WordBits kTerrainAntiTank = wordBits(8, 4);  // signed
constexpr WordBits kNoCombatDefender = wordBits(12, 1);
constexpr WordBits kSurrenderResult = wordBits(13, 1);
constexpr WordBits kOverrunResult = wordBits(14, 1);
constexpr WordBits kRetreatResult = wordBits(15, 1);

// `oddsWord`
constexpr WordBits kNoAttack = wordBits(0, 1);
constexpr WordBits kSecondDie = wordBits(1, 1);
constexpr WordBits kOddsLevel = wordBits(2, 4);  // table column 0..12
constexpr WordBits kDie1 = wordBits(6, 4);
constexpr WordBits kDie2 = wordBits(10, 4);

// `sidesWord`
constexpr WordBits kAttackerCountry = wordBits(0, 4);
constexpr WordBits kDefenderSide = wordBits(4, 4);
constexpr WordBits kTankAttackBest = wordBits(8, 3);
constexpr WordBits kAntiTankBest = wordBits(11, 3);
constexpr WordBits kStrongPointDieHit = wordBits(14, 1);
constexpr WordBits kMinefieldInTarget = wordBits(15, 1);

// `stateFlags`
constexpr WordBits kDefendersUnsupplied = wordBits(0, 1);
constexpr WordBits kSapperBest = wordBits(1, 3);
constexpr WordBits kEliteAttacker = wordBits(4, 1);
constexpr WordBits kEliteDefender = wordBits(5, 1);
constexpr WordBits kResidueResult = wordBits(6, 1);
constexpr WordBits kStrongPointDefends = wordBits(7, 1);
constexpr WordBits kAnyCountryMayJoin = wordBits(8, 1);
constexpr WordBits kComputerBattle = wordBits(9, 1);
constexpr WordBits kResolved = wordBits(10, 1);
constexpr WordBits kPoliticalDefender = wordBits(12, 1);
constexpr WordBits kSpecialAttack = wordBits(13, 1);
constexpr WordBits kSurrendered = wordBits(14, 1);
constexpr WordBits kRetreatPending = wordBits(15, 1);

// `defenceWord`
constexpr WordBits kDefenderCountry = wordBits(0, 4);
constexpr WordBits kDefensiveFireHits = wordBits(4, 4);  // bit 4 + i for defender slot i
constexpr WordBits kTwoDiceStepsCopy = wordBits(8, 4);
constexpr WordBits kSecondDieTier = wordBits(12, 4);

// `directAttackDie`: the die plus this when it hit.
constexpr uint8_t kDirectHit = 100;

// Each reads or writes its block by the stream's direction. The head is the
// record up to the entries; the turn script stores it apart from them.
void serializeBattleHead(BattleRecord& record, DataStream& stream);
void serializeBattleAttackerEntry(BattleAttackerEntry& entry, DataStream& stream);
void serializeBattleDefenderEntry(BattleDefenderEntry& entry, DataStream& stream);
void serializeBattleRecord(BattleRecord& record, DataStream& stream);

// All bytes 0, then every attacker and defender `unit` and `strongPoint` -1.
void clearBattleRecord(BattleRecord& record);

// The battle in preparation and the battle hex chosen with the attack pointer.
struct BattleState {
  BattleRecord currentBattle;
  int16_t selectedBattleCol = -1, selectedBattleRow = -1, selectedAttackerCountry = 0, battlePanelOpen = 0,
          battleChanged = 0;
};

BattleState& battleState();
// Back to the start of a game: no hex chosen, panel closed, record cleared.
void resetBattleState();

// Returns `battleChanged`; a non-zero clear empties it first, so that call returns 0.
int16_t takeBattleChangedFlag(int16_t clear);

}  // namespace vostrel
