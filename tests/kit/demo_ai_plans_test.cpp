#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "autoplay/autoplay_game.h"
#include "data/game_database.h"
#include "kit/demo_battle/demo_battle.h"
#include "rules/battles/battle_odds.h"
#include "support/temp_folder.h"

// The computer opponent's plans as the written battle and its cut scenario
// load them: every formation has an operation for any game and one of the
// historic battle, the plans between them use every rule by which an
// operation is chosen, and the marks they place lie where the map has hexes.
// The attacking operations say how they fight, the strong points how the
// computer should treat them, and the combat units which battle group each
// fights in.

namespace vostrel::test {
namespace demo_ai_plans_test {
namespace {

constexpr uint8_t kHistoricVariant = 1;  // force option 0, the default

class DemoAiPlansTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    game_ = std::make_unique<TempFolder>();
    const kit::DemoFolderResult written = kit::writeDemoGameFolder(game_->path());
    ASSERT_TRUE(written.written) << written.failure;
  }
  static void TearDownTestSuite() {
    game_.reset();
    resetGameGlobals();
  }
  void TearDown() override { resetGameGlobals(); }

  // Runs check on the battle and on the cut scenario, each loaded from its
  // folder; check learns whether it sees the cut.
  static void forEachScenario(const std::function<void(bool cut)>& check) {
    for (const bool cut : {false, true}) {
      SCOPED_TRACE(cut ? "cut" : "battle");
      std::string failure;
      const std::string folder = cut ? std::string(kit::kDemoCutFolderName) : std::string();
      ASSERT_TRUE(autoplay::loadDemoScenario(game_->path().string(), folder, failure)) << failure;
      check(cut);
    }
  }

  static std::vector<const AiOperationRecord*> formationOperations(uint8_t side) {
    std::vector<const AiOperationRecord*> operations;
    for (const AiOperationRecord& operation : gameGlobals().aiSideBlocks[side].operations) {
      if (operation.formationIndex != kOpportunityCardFormation) operations.push_back(&operation);
    }
    return operations;
  }

  static bool isDefault(const AiOperationRecord& operation) {
    return (operation.operationFlags & kOperationIsFormationDefault) != 0;
  }

  static bool hasUnits(int formation) {
    for (const UnitRecord& unit : gameDatabase().units) {
      if (unit.formationIndex == formation) return true;
    }
    return false;
  }

  static inline std::unique_ptr<TempFolder> game_;
};

// A default takes no condition, so a game without areas of operations, where
// only operations of no variant may be chosen, always finds one; a historic
// game finds a historic operation besides it.
TEST_F(DemoAiPlansTest, EveryFormationWithUnitsHasADefaultAndAHistoricOperation) {
  forEachScenario([](bool) {
    const std::vector<FormationRecord>& formations = gameDatabase().formations;
    for (size_t index = 0; index < formations.size(); ++index) {
      const FormationRecord& formation = formations[index];
      if (!hasUnits(static_cast<int>(index))) continue;
      SCOPED_TRACE(formation.name);
      int defaults = 0;
      int historic = 0;
      for (const AiOperationRecord* operation : formationOperations(formation.side)) {
        if (!operationBelongsToFormation(*operation, static_cast<int>(index), formation.uniqueId)) continue;
        SCOPED_TRACE(operation->operationName);
        if (isDefault(*operation)) {
          ++defaults;
          EXPECT_EQ(operation->withVariant, 0);
          EXPECT_EQ(operation->startTurn, 0);
          EXPECT_EQ(operation->stopTurn, 0);
          EXPECT_EQ(operation->enemyObjectives, (AiObjectiveSlots{-1, -1, -1}));
          EXPECT_EQ(operation->friendlyObjectives, (AiObjectiveSlots{-1, -1, -1}));
          EXPECT_EQ(operation->aboveVp, 0);
          EXPECT_EQ(operation->belowVp, 0);
          EXPECT_EQ(operation->totalCohesionRule, 0);
          EXPECT_EQ(operation->directCohesionRule, 0);
        } else {
          // An operation of no variant that is not a default would outscore the default without areas.
          EXPECT_EQ(operation->withVariant, kHistoricVariant);
          ++historic;
        }
      }
      EXPECT_EQ(defaults, 1);
      EXPECT_GE(historic, 1);
      // Directly, then over the chain of command: worn out lies below optimum.
      EXPECT_GT(formation.reserved3[0], 0);
      EXPECT_LT(formation.reserved3[0], formation.reserved3[1]);
      EXPECT_GT(formation.reserved3[2], 0);
      EXPECT_LT(formation.reserved3[2], formation.reserved3[3]);
    }
  });
}

TEST_F(DemoAiPlansTest, EachSideUsesEveryPriorityAndEverySelectionRule) {
  struct Rule {
    const char* name;
    std::function<bool(const AiOperationRecord&)> uses;
  };
  const auto objectives = [](const AiObjectiveSlots& slots) {
    int count = 0;
    for (const int16_t objective : slots) count += objective >= 0 ? 1 : 0;
    return count;
  };
  const auto mainLine = [](const AiOperationRecord& operation) {
    for (const AiAreaHex& hex : operation.areaHexes) {
      if ((hex.flags & kMainLineOfResistance) != 0) return true;
    }
    return false;
  };
  const std::vector<Rule> rules = {
      {"turn window", [](const AiOperationRecord& o) { return o.startTurn > 1 && o.stopTurn != 0; }},
      {"all enemy objectives", [&](const AiOperationRecord& o) {
         return o.enemyObjectiveTrigger == 0 && objectives(o.enemyObjectives) >= 2;
       }},
      {"any enemy objective", [&](const AiOperationRecord& o) {
         return o.enemyObjectiveTrigger == 1 && objectives(o.enemyObjectives) >= 2;
       }},
      {"all friendly objectives", [&](const AiOperationRecord& o) {
         return o.friendlyObjectiveTrigger == 0 && objectives(o.friendlyObjectives) >= 2;
       }},
      {"any friendly objective", [&](const AiOperationRecord& o) {
         return o.friendlyObjectiveTrigger == 1 && objectives(o.friendlyObjectives) >= 2;
       }},
      {"above points", [](const AiOperationRecord& o) { return o.aboveVp != 0; }},
      {"below points", [](const AiOperationRecord& o) { return o.belowVp != 0; }},
      {"total at optimum", [](const AiOperationRecord& o) { return o.totalCohesionRule == 1; }},
      {"total worn out", [](const AiOperationRecord& o) { return o.totalCohesionRule == 2; }},
      {"direct at optimum", [](const AiOperationRecord& o) { return o.directCohesionRule == 1; }},
      {"direct worn out", [](const AiOperationRecord& o) { return o.directCohesionRule == 2; }},
      {"main line", [&](const AiOperationRecord& o) { return mainLine(o) && o.mlrLimit != 0; }},
      {"opportunity", [](const AiOperationRecord& o) { return o.opportunityValue != 0; }},
      {"retention", [](const AiOperationRecord& o) { return o.retentionValue != 0; }},
      {"crisis", [](const AiOperationRecord& o) { return o.crisisValue != 0; }},
  };
  forEachScenario([&](bool cut) {
    std::set<std::string> used;
    for (const uint8_t side : {kSideAxis, kSideAllied}) {
      std::set<int> priorities;
      for (const AiOperationRecord* operation : formationOperations(side)) {
        priorities.insert(operation->priority);
        for (const Rule& rule : rules) {
          if (rule.uses(*operation)) used.insert(rule.name);
        }
      }
      EXPECT_EQ(priorities, (std::set<int>{0, 1, 2, 3, 4})) << int{side};
    }
    // The cut loses the objectives outside it, and with them some rules.
    if (cut) return;
    for (const Rule& rule : rules) EXPECT_EQ(used.count(rule.name), 1u) << rule.name;
  });
}

TEST_F(DemoAiPlansTest, ARepairOperationMarksBothEndsOfABridgeThatCanBlow) {
  forEachScenario([](bool) {
    int repairs = 0;
    for (const uint8_t side : {kSideAxis, kSideAllied}) {
      for (const AiOperationRecord* operation : formationOperations(side)) {
        if (operation->bridgeAction != 1 && operation->bridgeAction != 2) continue;
        SCOPED_TRACE(operation->operationName);
        const auto marked = [&](int column, int row) {
          for (const AiAreaHex& hex : operation->areaHexes) {
            if (hex.column == column && hex.row == row) return (hex.flags & kBridgeActionHere) != 0;
          }
          return false;
        };
        for (const BridgeRecord& bridge : gameDatabase().bridges) {
          const bool mayBreak = bridge.startsBlown != 0 || bridge.blowChance != 0 || bridge.onCapture != 0;
          if (mayBreak && bridge.cannotRepair == 0 && marked(bridge.endColumn, bridge.endRow) &&
              marked(bridge.endColumn2, bridge.endRow2)) {
            ++repairs;
          }
        }
      }
    }
    EXPECT_GE(repairs, 1);
  });
}

TEST_F(DemoAiPlansTest, AFormationOperationReleasesStrongPoints) {
  forEachScenario([](bool) {
    int releases = 0;
    for (const uint8_t side : {kSideAxis, kSideAllied}) {
      for (const AiOperationRecord* operation : formationOperations(side)) releases += operation->releaseOrder == 1;
    }
    EXPECT_GE(releases, 1);
  });
}

TEST_F(DemoAiPlansTest, EveryAreaHexLiesOnTheMap) {
  forEachScenario([](bool) {
    for (const AiSideBlock& block : gameGlobals().aiSideBlocks) {
      for (const AiOperationRecord& operation : block.operations) {
        EXPECT_FALSE(operation.areaHexes.empty()) << operation.operationName;
        for (const AiAreaHex& hex : operation.areaHexes) {
          EXPECT_NE(hexAt(gameDatabase().hexMap, hex.column, hex.row), nullptr)
              << operation.operationName << " " << int{hex.column} << "," << int{hex.row};
        }
      }
    }
  });
}

// Assaults and probes between them use every support rule, every rule of
// the area hexes close combat may strike and every fire support row, one
// chooses its targets by the area's structure, and the assaults attack again
// at the turn's end; the corps' guns join the area fire.
TEST_F(DemoAiPlansTest, AttackingOperationsSayHowTheyFight) {
  forEachScenario([](bool) {
    std::set<int> supportRules;
    std::set<int> areaRules;
    std::set<int> specialAttacks;
    int regionStructured = 0;
    // Per fire support row (artillery, air strike 1, air strike 2 on units,
    // then on strong points) the codes used.
    std::vector<std::set<int>> fireRows(6);
    for (const uint8_t side : {kSideAxis, kSideAllied}) {
      for (const AiOperationRecord* operation : formationOperations(side)) {
        SCOPED_TRACE(operation->operationName);
        constexpr uint8_t kDefend = 2;
        if (operation->activityLevel == kDefend) {
          EXPECT_EQ(operation->closeCombatEndRule, 0);
          continue;
        }
        supportRules.insert(operation->ccSupportRule);
        areaRules.insert(operation->ccAttackRule);
        specialAttacks.insert(operation->specialAttackUnits);
        regionStructured += operation->attackTypeRule == 1;
        const uint8_t rows[] = {operation->artilleryUnits,         operation->airStrike1Units,
                                operation->airStrike2Units,        operation->artilleryStrongPoints,
                                operation->airStrike1StrongPoints, operation->airStrike2StrongPoints};
        for (size_t row = 0; row < fireRows.size(); ++row) fireRows[row].insert(rows[row]);
        // Every attacking operation calls in its guns on units.
        EXPECT_EQ(operation->artilleryUnits, 1);
        constexpr uint8_t kAssault = 0;
        if (operation->activityLevel == kAssault) EXPECT_EQ(operation->closeCombatEndRule, 1);
      }
    }
    EXPECT_EQ(supportRules, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(areaRules, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(specialAttacks, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(regionStructured, 1);
    for (const std::set<int>& codes : fireRows) {
      EXPECT_TRUE(codes.contains(1) || codes.contains(2) || codes.contains(3));
      EXPECT_LE(*codes.rbegin(), 3);
    }
    // At least two steps and at least three steps both ask for air strikes.
    EXPECT_TRUE(fireRows[1].contains(2) && fireRows[2].contains(3));
    EXPECT_TRUE(fireRows[4].contains(2) && fireRows[5].contains(3));
  });
}

// A superior's operations that attack let its guns join the area fire.
TEST_F(DemoAiPlansTest, CorpsOperationsThatAttackFireOverTheArea) {
  forEachScenario([](bool) {
    const std::vector<FormationRecord>& formations = gameDatabase().formations;
    int corps = 0;
    for (size_t index = 0; index < formations.size(); ++index) {
      const FormationRecord& formation = formations[index];
      bool superior = false;
      for (const FormationRecord& other : formations) superior |= other.superiorPatch == formation.commandPatch;
      if (!superior) continue;
      ++corps;
      SCOPED_TRACE(formation.name);
      int areaFire = 0;
      for (const AiOperationRecord* operation : formationOperations(formation.side)) {
        if (!operationBelongsToFormation(*operation, static_cast<int>(index), formation.uniqueId)) continue;
        if (operation->activityLevel < 2) areaFire += operation->ifOption == 2;
      }
      EXPECT_GE(areaFire, 1);
    }
    EXPECT_EQ(corps, 2);
  });
}

// The odds every operation and card asks for lie on the combat tables'
// scale of odds indexes, where the demo's tables have a column for them.
TEST_F(DemoAiPlansTest, AttackOddsAreOddsIndexesOfTheCombatTables) {
  forEachScenario([](bool) {
    for (const AiSideBlock& block : gameGlobals().aiSideBlocks) {
      for (const AiOperationRecord& operation : block.operations) {
        SCOPED_TRACE(operation.operationName);
        EXPECT_EQ(oddsName(operation.optimumAttackOdds), "3 - 1");
        EXPECT_EQ(oddsName(operation.minimumAttackOdds), "1.5 - 1");
        for (const CrtRecord& table : gameDatabase().crts) {
          for (const uint8_t odds : {operation.optimumAttackOdds, operation.minimumAttackOdds}) {
            EXPECT_TRUE(std::find(table.columnOdds.begin(), table.columnOdds.end(), odds) != table.columnOdds.end())
                << table.name << " has no column of odds index " << int{odds};
          }
        }
      }
    }
  });
}

// One enemy strong point is to be taken, one left alone.
TEST_F(DemoAiPlansTest, StrongPointsTellTheComputerWhichToAttack) {
  std::string failure;
  ASSERT_TRUE(autoplay::loadDemoScenario(game_->path().string(), "", failure)) << failure;
  // The advice lives in the record's spare state byte 6: 0 normal, 1
  // "Important" .. 4 "Do Not Attack".
  std::multiset<int> advice;
  for (const StrongPointRecord& strongPoint : gameDatabase().strongPoints) advice.insert(strongPoint.reserved3[6]);
  EXPECT_EQ(advice.count(1), 1u);
  EXPECT_EQ(advice.count(4), 1u);
  EXPECT_LE(*advice.rbegin(), 4);
}

// Each combat unit of a formation's sub-formation belongs to a battle group,
// a group never spans two formations, and each side has groups of several units.
TEST_F(DemoAiPlansTest, CombatUnitsFightInBattleGroups) {
  forEachScenario([](bool cut) {
    std::map<int, std::set<int>> formationsOfGroup;
    std::map<int, int> unitsOfGroup;
    std::map<int, int> sideOfGroup;
    for (const UnitRecord& unit : gameDatabase().units) {
      SCOPED_TRACE(unit.name);
      constexpr uint8_t kCombatUnit = 5;
      if (unit.unitType != kCombatUnit || unit.formationIndex < 0 || unit.subFormation == 0) {
        EXPECT_EQ(unit.groupCode, 0);
        continue;
      }
      EXPECT_NE(unit.groupCode, 0);
      formationsOfGroup[unit.groupCode].insert(unit.formationIndex);
      ++unitsOfGroup[unit.groupCode];
      sideOfGroup[unit.groupCode] = unit.side;
    }
    std::set<int> sidesWithGroups;
    for (const auto& [group, formations] : formationsOfGroup) {
      EXPECT_EQ(formations.size(), 1u) << "group " << group;
      if (unitsOfGroup[group] >= 2) sidesWithGroups.insert(sideOfGroup[group]);
    }
    if (!cut) EXPECT_EQ(sidesWithGroups, (std::set<int>{kSideAxis, kSideAllied}));
  });
}

}  // namespace
}  // namespace demo_ai_plans_test
}  // namespace vostrel::test
