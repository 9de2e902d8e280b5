/*
 * Computes the die numbers for a unit's direct attack and indirect fire, starting from the rating
 * in its record and subtracting the bonus of the headquarters it is attached to.
 */
#include "rules/units/values/unit_fire_numbers.h"

#include <algorithm>

#include "data/game_database.h"

namespace vostrel {

namespace {

constexpr int kNeverHits = 7;
constexpr int kLowestDie = 1;
constexpr int kHighestDie = 6;

// The headquarters whose bonuses the unit gets, or nullptr.
const UnitRecord* attachedHeadquarters(const UnitRecord& unit) {
  if (unit.attachedToHq == 0) return nullptr;
  const FormationRecord* formation = recordAt(gameDatabase().formations, unit.formationIndex);
  return formation != nullptr ? recordAt(gameDatabase().units, formation->hqUnit) : nullptr;
}

}  // namespace

int unitDirectAttackNumber(int unitIndex, bool raw) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr || unit->dfAttack == 0) return 0;
  if (unit->unknownTypeActive != 0) return kNeverHits;
  const UnitRecord* hq = raw ? nullptr : attachedHeadquarters(*unit);
  if (hq == nullptr) return unit->dfAttack;
  // The floor keeps a large bonus from producing 0, which would mean no attack at all: 3 with a
  // bonus of 4 gives 1.
  return std::max(kLowestDie, unit->dfAttack - hq->dfBonus);
}

int unitIndirectFireNumber(int unitIndex, int modifier, bool raw) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr) return 0;
  if (raw || unit->ifAttackRating == 0) return unit->ifAttackRating;
  int number = unit->ifAttackRating;
  if (const UnitRecord* hq = attachedHeadquarters(*unit)) number -= hq->ifBonus;
  // Bonus and modifier are both applied before clamping: rating 5, bonus 2 and modifier 4 make 7,
  // which becomes 6.
  return std::clamp(number + modifier, kLowestDie, kHighestDie);
}

}  // namespace vostrel
