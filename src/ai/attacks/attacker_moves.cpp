#include "ai/attacks/attacker_moves.h"

#include "ai/ai_work_marks.h"
#include "data/game_database.h"
#include "rules/battles/attack_legality.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/units/values/unit_quality.h"

namespace vostrel {

namespace {

// An attacker on its attack-from hex outranks any that still has to move.
constexpr int kAttackerMoveInPlace = 10000;
constexpr int kAttackerMoveFar = 10;
constexpr int kAttackerMoveNearDistance = 10;
constexpr int kAttackerMoveNearBase = 1000;
constexpr int kAttackerMovePerHex = 100;
constexpr int kAttackerMoveLegalBonus = 600;

// Whether the attacker's arrival makes an attack across its hexside legal:
// into an empty hex when its steps suffice, into an occupied one when the
// units there could not attack alone but can with its steps.
bool attackerMakesHexsideLegal(const AttackMatrixEntry& entry, size_t slot, const UnitRecord& unit) {
  const HexCell* from = hexAt(gameDatabase().hexMap, entry.fromColumn[slot], entry.fromRow[slot]);
  const int16_t direction = hexDirection(entry.targetColumn, entry.targetRow, entry.fromColumn[slot], entry.fromRow[slot]);
  if (from == nullptr || direction < 0) return false;
  const auto side = gameState().sideToMove;
  const auto steps = static_cast<int16_t>(unit.topStepIndex + 1);
  const int16_t withSteps =
      isAttackLegalAcrossHexside(entry.targetColumn, entry.targetRow, direction, side, nullptr, nullptr, steps);
  if (topUnit(*from) == kNoIndex) return withSteps == kAttackLegal;
  const int16_t alone = isAttackLegalAcrossHexside(entry.targetColumn, entry.targetRow, direction, side);
  return alone != kAttackLegal && withSteps == kAttackLegal;
}

int attackerMoveValue(const AttackMatrixEntry& entry, size_t slot, const UnitRecord& unit) {
  int value = kAttackerMoveFar;
  const int distance = hexDistance(entry.targetColumn, entry.targetRow, unit.column, unit.row);
  if (distance < kAttackerMoveNearDistance) value = kAttackerMoveNearBase - kAttackerMovePerHex * distance;
  if (attackerMakesHexsideLegal(entry, slot, unit)) value += kAttackerMoveLegalBonus;
  return value;
}

}  // namespace

int chooseAttackerToMove(const AttackMatrixEntry& entry, bool onlyQualityAttackers) {
  int chosen = -1;
  int best = 0;
  for (size_t slot = 0; slot < entry.attackers.size(); ++slot) {
    const int16_t index = entry.attackers[slot];
    const UnitRecord* unit = unitRecordAt(index);
    if (unit == nullptr || aiUnitMarks(index).attackMoveMark != 0) continue;
    if (onlyQualityAttackers && unitStepQualityModifier(index, -1) <= 0) continue;
    if (unit->column == entry.fromColumn[slot] && unit->row == entry.fromRow[slot]) {
      // The last of those already in place is taken.
      chosen = static_cast<int>(slot);
      best = kAttackerMoveInPlace;
      continue;
    }
    const int value = attackerMoveValue(entry, slot, *unit);
    if (chosen == -1 || value > best) {
      chosen = static_cast<int>(slot);
      best = value;
    }
  }
  return chosen;
}

}  // namespace vostrel
