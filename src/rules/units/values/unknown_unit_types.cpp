#include "rules/units/values/unknown_unit_types.h"

#include <cstdint>
#include <optional>
#include <span>

#include "data/game_database.h"
#include "rules/dice.h"
#include "rules/units/steps/unit_step_values.h"
#include "rules/map/fog/sighting_terms.h"

namespace vostrel {

namespace {

constexpr int16_t kChoiceDieSides = 20;
constexpr int16_t kChoiceDieBias = 1;
constexpr int kFirstShockCode = 1;
constexpr int kLastShockCode = 4;
// A drawn shock code for a unit without one of 1..4 lands in the upper range.
constexpr int kUpperShockOffset = 4;

// One d20 + 1 (2..21) walked over the chances: zero chances are passed over,
// the first chance at least the remaining roll is chosen, else the roll drops
// by it; none when the table runs out.
std::optional<int> drawChoice(std::span<const uint8_t> chances) {
  int roll = rollDice(1, kChoiceDieSides, kChoiceDieBias);
  for (size_t index = 0; index < chances.size(); ++index) {
    if (chances[index] == 0) continue;
    if (roll <= chances[index]) return static_cast<int>(index);
    roll -= chances[index];
  }
  return std::nullopt;
}

void drawValue(std::span<const uint8_t> chances, uint8_t& value) {
  if (const std::optional<int> choice = drawChoice(chances)) value = static_cast<uint8_t>(*choice);
}

void drawShockCode(std::span<const uint8_t> chances, uint8_t& code) {
  const std::optional<int> choice = drawChoice(chances);
  if (!choice) return;
  const bool hasLowCode = code >= kFirstShockCode && code <= kLastShockCode;
  code = static_cast<uint8_t>(*choice == 0 || hasLowCode ? *choice : *choice + kUpperShockOffset);
}

bool playsWithUnknownUnits(const UnitRecord& unit) {
  return sideOption(unit.side, kOptionUnknownUnits) != 0;
}

// Draws what the record leaves open; returns the steps lost at start.
int resolveUnknownType(UnitRecord& unit, const UnknownTypeRecord& type) {
  unit.unknownTypeActive = 1;
  if (const std::optional<int> set = drawChoice(type.rowChance)) {
    for (size_t step = 0; step < kUnknownTypeSteps; ++step) {
      unit.stepAttack[step] = type.attackStrengths[step][static_cast<size_t>(*set)];
      unit.stepDefence[step] = type.defenceStrengths[step][static_cast<size_t>(*set)];
    }
  }
  drawValue(type.dfAttackChance, unit.dfAttack);
  drawValue(type.dfDefenseChance, unit.dfDefense);
  drawShockCode(type.tankAttackChance, unit.tankAttack);
  drawShockCode(type.antiTankShockChance, unit.antiTankShock);
  drawShockCode(type.sapperShockChance, unit.sapperShock);
  return drawChoice(type.stepLossChance).value_or(unit.startKias);
}

}  // namespace

void applyUnknownUnitTypes() {
  GameDatabase& database = gameDatabase();
  for (size_t index = 0; index < database.units.size(); ++index) {
    UnitRecord& unit = database.units[index];
    if (unit.unitType != kUnitTypeCombat || unit.unknownTypeId == 0 || !playsWithUnknownUnits(unit)) continue;
    for (const UnknownTypeRecord& type : database.unknownTypes) {
      if (static_cast<int64_t>(type.typeId) != unit.unknownTypeId) continue;
      const int losses = resolveUnknownType(unit, type);
      unitStepValues(static_cast<int>(index), true, losses);
    }
  }
}

}  // namespace vostrel
