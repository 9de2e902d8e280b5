#pragma once

#include <optional>

#include "ai/attacks/attack_choice_fixture.h"
#include "ai/phases/action_cycle.h"
#include "data/game_database.h"

namespace vostrel::test {
namespace remaining_attack_fixture {

constexpr int kEnemy = 0;
constexpr int kAttacker = 1;
constexpr int kTargetColumn = 4;
constexpr int kTargetRow = 3;

// An enemy step at (4, 3) and a four-step attacker of the side to move, at
// 4:1, two hexes south of it or next to it; optionally a unit of the given type
// stacked with the attacker. The attacker's formation has an operation with
// the end-of-turn rule given.
class RemainingAttackTest : public AttackChoiceTest {
protected:
  struct Setting {
    int attackerRow = 5;
    std::optional<uint8_t> stackedType{};
    uint8_t endRule = 1;
    uint8_t activityLevel = 0;
  };

  int operation = -1;

  void SetUp() override { arrange({}); }

  void arrange(const Setting& setting) {
    AiPhaseMap map{.units = {{.side = 2, .country = 2, .column = kTargetColumn, .row = kTargetRow},
                             {.column = kTargetColumn, .row = setting.attackerRow, .steps = 4}}};
    if (setting.stackedType) {
      map.units.push_back({.unitType = *setting.stackedType, .column = kTargetColumn, .row = setting.attackerRow});
    }
    buildChoiceMap(map);
    gameDatabase().terrainTypes[1].crtGood = 1;
    gameState().currentCountry = 0;
    for (UnitRecord& record : gameDatabase().units) record.canAct = 2;
    unit(kAttacker).stepAttack.fill(4);
    unit(kAttacker).suppliedThisTurn = 1;
    AiOperationRecord plan;
    plan.closeCombatEndRule = setting.endRule;
    plan.activityLevel = setting.activityLevel;
    plan.specialAttackUnits = 3;
    plan.areaHexes = {{.flags = kHexClassPrimary, .column = kTargetColumn, .row = kTargetRow}};
    operation = addOperation(plan);
    const int formation = addFormation(operation, 1, {kAttacker});
    if (setting.stackedType) unit(2).formationIndex = static_cast<int16_t>(formation);
    makeFormationOperationCurrent(formation);
    markOperationArea();
  }

  static bool attackPlannedOnTarget() {
    const AiAttackState& state = aiAttackState();
    return state.attackStage == kAttackUnderWay && state.entry.targetColumn == kTargetColumn &&
           state.entry.targetRow == kTargetRow;
  }
};

}  // namespace remaining_attack_fixture
}  // namespace vostrel::test
