#include <optional>

#include "ai/attacks/attack_choice.h"
#include "ai/attacks/attack_side_units.h"
#include "ai/matrices/attack_matrix.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"
#include "rules/battles/resolution/battle_dice.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/queries/map_queries.h"

namespace vostrel {

namespace {

// The lowest odds index the computer attacks at: 2:1.
constexpr int kPickLowestOddsIndex = 6;
// The distance within which own units near a region's target add to its score.
constexpr int kPickRegionNearDistance = 10;
constexpr int kPickRegionNearValue = 10;
constexpr int kPickKeyHexValue = 1000;
constexpr int kPickHexClassValue = 200;
constexpr int kPickHexClassBase = 4;
constexpr int kPickImportantBonus = 3;
constexpr int kPickHighImportanceBonus = 5;
constexpr int kPickVitalOverrunBonus = 40;
constexpr int kPickVitalBonus = 80;
constexpr int kPickCertainRetreatBonus = 10;
constexpr int kPickImportantPlaceBonus = 10;
constexpr int kPickMajorRoadBonus = 4;
constexpr int kPickMinorRoadBonus = 2;
constexpr int kPickLeastOperationSteps = 3;
// A top step index from which an attacker counts as big.
constexpr int kPickBigAttackerTopStep = 2;
constexpr uint8_t kPickImportantName = 1;
constexpr uint8_t kPickRegionStructured = 1;

// The entry's combat table and the odds index of its odds level, as the
// entry stands now; none when either index names nothing.
struct PickOdds {
  const CrtRecord* table = nullptr;
  int levelOdds = 0;  // the level's minimum odds index
  int computerMinimum = 0;
};

std::optional<PickOdds> pickOddsOf(const AttackMatrixEntry& entry) {
  const CrtRecord* table = recordAt(gameDatabase().crts, entry.tableIndex);
  if (table == nullptr || entry.oddsLevel >= kCrtOddsLevels) return std::nullopt;
  return PickOdds{table, table->columnOdds[entry.oddsLevel], table->minimumOdds};
}

bool pickHasFlag(const AttackMatrixEntry& entry, uint16_t flag) { return (entry.flags & flag) != 0; }

HexCell* pickTargetCell(const AttackMatrixEntry& entry) {
  return hexAt(gameDatabase().hexMap, entry.targetColumn, entry.targetRow);
}

// Drops the attackers that were short of supply when they were added; true
// when any was dropped.
bool pickDropLowSupplyAttackers(AttackMatrixEntry& entry) {
  bool dropped = false;
  for (int slot = 0; slot < kAttackersPerEntry; ++slot) {
    const auto at = static_cast<size_t>(slot);
    if (entry.attackers[at] == -1 || entry.lowSupply[at] == 0) continue;
    entry.attackers[at] = -1;
    entry.moveCost[at] = 0;
    entry.lowSupply[at] = 0;
    entry.fromColumn[at] = 0;
    entry.fromRow[at] = 0;
    entry.startColumn[at] = 0;
    entry.startRow[at] = 0;
    dropped = true;
  }
  return dropped;
}

struct PickAttackerSteps {
  int steps = 0;
  bool bigAttacker = false;
};

PickAttackerSteps pickAttackerSteps(const AttackMatrixEntry& entry) {
  PickAttackerSteps total;
  for (const int16_t attacker : entry.attackers) {
    const UnitRecord* unit = unitRecordAt(attacker);
    if (unit == nullptr) continue;
    total.steps += unit->topStepIndex + 1;
    total.bigAttacker = total.bigAttacker || unit->topStepIndex >= kPickBigAttackerTopStep;
  }
  return total;
}

// What a strong point in the target does to the score; none when the
// target must not be attacked.
std::optional<int> pickStrongPointScore(const AttackMatrixEntry& entry, const PickOdds& odds, int score) {
  const HexCell* cell = pickTargetCell(entry);
  const StrongPointRecord* strongPoint =
      cell == nullptr ? nullptr : recordAt(gameDatabase().strongPoints, vostrel::strongPoint(*cell));
  if (strongPoint == nullptr) return score;
  switch (strongPoint->aiAdvice) {
    case kStrongPointAdviceImportant: return odds.computerMinimum + kPickImportantBonus;
    case kStrongPointAdviceHigh: return score + kPickHighImportanceBonus;
    case kStrongPointAdviceVital:
      return score + (pickHasFlag(entry, kEntryCertainOverrun) ? kPickVitalOverrunBonus : kPickVitalBonus);
    case kStrongPointAdviceDoNotAttack: return std::nullopt;
    default: return score;
  }
}

// An important named place in the target that has not changed hands.
bool pickTargetIsImportantPlace(const AttackMatrixEntry& entry, const HexCell& cell) {
  if (hexField(cell, kPlaceMarker) == 0) return false;
  const ObjectiveRecord* place =
      recordAt(gameDatabase().objectives, findPlaceAtHex(entry.targetColumn, entry.targetRow));
  return place != nullptr && place->namePriority == kPickImportantName && place->captured == 0;
}

int pickTargetScore(const AttackMatrixEntry& entry) {
  const HexCell* cell = pickTargetCell(entry);
  if (cell == nullptr) return 0;
  int score = 0;
  if (pickTargetIsImportantPlace(entry, *cell)) score += kPickImportantPlaceBonus;
  if (hexField(*cell, kMajorRoad) != 0) score += kPickMajorRoadBonus;
  if (hexField(*cell, kMinorRoad) != 0) score += kPickMinorRoadBonus;
  return score;
}

// A region-structured operation prefers targets near its own units and on
// the valued hexes of its area.
int pickRegionScore(const AttackMatrixEntry& entry) {
  int score = 0;
  const int distance = distanceToNearestUnitOfSide(entry.targetColumn, entry.targetRow, gameState().sideToMove,
                                                   -1, false, true);
  if (distance < kPickRegionNearDistance) score += (kPickRegionNearDistance - distance) * kPickRegionNearValue;
  const AiOperationRecord* operation = sideOperationRecord(attackMatrixState().regionOperation);
  if (operation == nullptr) return score;
  for (const AiAreaHex& hex : operation->areaHexes) {
    if (hex.column != entry.targetColumn || hex.row != entry.targetRow) continue;
    const int hexClass = hex.flags & kHexClassMask;
    if ((hex.flags & kKeyDefensiveHex) != 0) {
      score += kPickKeyHexValue;
    } else if (hexClass != 0) {
      score += (kPickHexClassBase - hexClass) * kPickHexClassValue;
    }
  }
  return score;
}

// The entry's score, none when it is skipped or rejected. The entry loses
// its low-supply attackers on the way and is evaluated again without them.
std::optional<int> pickEntryScore(AttackMatrixEntry& entry, int16_t wholeSide) {
  if (wholeSide == 0) {
    const HexCell* cell = pickTargetCell(entry);
    if (cell != nullptr && hexField(*cell, kAiMark23) != 0) return std::nullopt;
  }
  std::optional<PickOdds> odds = pickOddsOf(entry);
  if (!odds || odds->levelOdds < kPickLowestOddsIndex || odds->computerMinimum > odds->levelOdds ||
      pickHasFlag(entry, kEntryNoAttack)) {
    return std::nullopt;
  }
  int score = entry.oddsLevel;
  if (!pickHasFlag(entry, kEntryCertainOverrun) && pickDropLowSupplyAttackers(entry)) {
    evaluateAttackMatrixEntry(entry, wholeSide);
    // The evaluation stood the attackers on their attack-from hexes and put
    // them back; the hexes' stacks must show them where they are again.
    rebuildHexStacks(false, false, false);
    odds = pickOddsOf(entry);
    if (!odds) return std::nullopt;
  }
  const std::optional<int> withStrongPoint = pickStrongPointScore(entry, *odds, score);
  if (!withStrongPoint) return std::nullopt;
  score = *withStrongPoint;

  const PickAttackerSteps attackers = pickAttackerSteps(entry);
  int16_t attackerLosses = 0;
  int16_t defenderLosses = 0;
  expectedTableResult(static_cast<int16_t>(entry.tableIndex + 1), entry.oddsLevel,
                      pickHasFlag(entry, kEntryCertainRetreat) ? 1 : 0, &attackerLosses, &defenderLosses, nullptr, 0);
  if (entry.chanceValue != 0 && (attackers.bigAttacker || odds->computerMinimum <= odds->levelOdds + 3)) {
    score += entry.chanceValue;
  }
  const bool rejected = pickHasFlag(entry, kEntryNoAttack) || defenderLosses == 0 || odds->computerMinimum == 0 ||
                        odds->computerMinimum > odds->levelOdds ||
                        (wholeSide == 0 && attackers.steps < kPickLeastOperationSteps);
  if (rejected) return std::nullopt;
  score += defenderLosses - attackerLosses;
  if (pickHasFlag(entry, kEntryCertainRetreat)) score += kPickCertainRetreatBonus;
  score += pickTargetScore(entry);
  if (attackMatrixState().regionStructured == kPickRegionStructured) score += pickRegionScore(entry);
  return score;
}

}  // namespace

int16_t pickAttackMatrixEntry(int16_t wholeSide) {
  std::vector<AttackMatrixEntry>& matrix = attackMatrix();
  int bestScore = -1;
  int16_t best = -1;
  for (size_t index = 0; index < matrix.size(); ++index) {
    const std::optional<int> score = pickEntryScore(matrix[index], wholeSide);
    if (score && *score > bestScore) {
      bestScore = *score;
      best = static_cast<int16_t>(index);
    }
  }
  return best;
}

}  // namespace vostrel
