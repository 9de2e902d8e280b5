#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace vostrel {

inline constexpr int kAttackersPerEntry = 24;

// `flags` of an attack-matrix entry.
inline constexpr uint16_t kEntryNoAttack = 1u << 0;
inline constexpr uint16_t kEntrySingleStepAttackers = 1u << 1;
inline constexpr uint16_t kEntryBattleFought = 1u << 2;  // set by the unit action step on its copy
inline constexpr uint16_t kEntryCertainOverrun = 1u << 9;
inline constexpr uint16_t kEntryCommitAll = 1u << 10;  // the unit action step commits every attacker at once
inline constexpr uint16_t kEntryCertainRetreat = 1u << 11;
inline constexpr uint16_t kEntryStrongPointTarget = 1u << 12;

// One enemy hex the side could attack, with up to 24 attackers, the
// neighbour each attacks from and the battle they would fight.
struct AttackMatrixEntry {
  uint16_t flags = kEntrySingleStepAttackers;
  uint8_t targetColumn = 0;
  uint8_t targetRow = 0;
  uint8_t attackingCountry = 0;
  std::array<uint8_t, 6> hexsideRiver{};  // per direction from the target: 2 major, 1 minor, 0 none
  std::array<uint8_t, 6> hexsideNeed{};   // per direction: the strength an attack across it needs
  std::array<int16_t, kAttackersPerEntry> attackers = [] {
    std::array<int16_t, kAttackersPerEntry> none{};
    none.fill(-1);
    return none;
  }();
  std::array<uint8_t, kAttackersPerEntry> moveCost{};
  std::array<uint8_t, kAttackersPerEntry> lowSupply{};
  std::array<uint8_t, kAttackersPerEntry> fromColumn{};
  std::array<uint8_t, kAttackersPerEntry> fromRow{};
  std::array<uint8_t, kAttackersPerEntry> startColumn{};
  std::array<uint8_t, kAttackersPerEntry> startRow{};
  uint8_t oddsLevel = 0;
  uint8_t tableIndex = 0;  // 0-based
  uint8_t chanceValue = 0;

  bool operator==(const AttackMatrixEntry&) const = default;
};

// The retreat likelihood (bits 3-5: 0 none, 1 certain, 2-6 the battle's code)
// and the lowest die that overruns (bits 6-8, 0 none).
int entryRetreatChance(const AttackMatrixEntry& entry);
void setEntryRetreatChance(AttackMatrixEntry& entry, int chance);
int entryOverrunDie(const AttackMatrixEntry& entry);
void setEntryOverrunDie(AttackMatrixEntry& entry, int die);

// How the matrix is being built, and the attack choice's and the player's
// overlay's state around it.
struct AttackMatrixState {
  int16_t matrixCountry = -1;  // -1: no matrix can be built
  int16_t matrixOperation = -1;
  int16_t matrixFormation = -1;
  int16_t mixedStackingSide = 0;
  int16_t restrictToRegion = 0;
  int16_t regionAttackRule = 0;
  int16_t probeSearch = 0;
  int16_t onlyRegionHexAttackers = 0;
  int16_t keepCardLeaveMarks = 0;  // the next build leaves the units' fAiLeave marks as they are

  // The attack choice.
  int16_t attackActivity = 0;
  int16_t specialAttackUnits = 0;
  int16_t regionStructured = 0;
  int16_t regionOperation = -1;

  // The player's overlay and its execution.
  int16_t overlayTargetColumn = -1;
  int16_t overlayTargetRow = -1;
  int16_t overlayShown = 0;
  int16_t executionEntry = -1;
  int16_t executionColumn = 0;
  int16_t executionRow = 0;
  int16_t executionCountry = 0;
  uint8_t executionMixed = 0;
  int16_t resumeSlot = -1;
};

std::vector<AttackMatrixEntry>& attackMatrix();
AttackMatrixState& attackMatrixState();
// The matrix empty and its state as at program start: the computer's turn
// starts from it, and a game resumed from a save plays as the one that went on.
void forgetAttackMatrix();

// Builds the matrix from scratch; answers 1. wholeSide 0: for the action
// cycle's current operation and formation; onlyCountry -1 any, else units of
// other countries attack only targets next to them; softTargets: only hexes
// without enemy combat units.
int16_t buildAttackMatrix(int16_t wholeSide, int16_t onlyCountry, uint8_t probeSearch, uint8_t softTargets);
void resetAttackMatrix(uint8_t probeSearch);
void restrictAttackersToRegion();
// The next build keeps the units an opportunity card left out of its attack
// out of the matrix, instead of clearing every unit's fAiLeave mark.
void keepCardUnitMarks();
void collectAttackCandidates(int16_t wholeSide, int16_t onlyCountry, uint8_t softTargets);
void evaluateAttackMatrix(int16_t wholeSide);
// Sets the entry's battle up with its attackers on their attack-from hexes
// and keeps what the battle would be; the attackers go back afterwards.
void evaluateAttackMatrixEntry(AttackMatrixEntry& entry, int16_t wholeSide);
int16_t findOrAddAttackMatrixEntry(int column, int row);

// The entry aimed at the hex: -1 or none when there is none or it has no attack.
int16_t findAttackMatrixEntryIndex(int column, int row);
const AttackMatrixEntry* findAttackMatrixEntry(int column, int row);

// What stands in the way of an attack across the target's hexside: 0 nothing
// (or a usable bridge), 3-5 by the obstacle's rule; 5 forbids the attack.
int hexsideObstacleClass(int column, int row, int direction);

// 1 when a hex of the current operation's area lies within `radius` of the hex.
int16_t isNearRegionHex(int column, int row, int radius);

}  // namespace vostrel
