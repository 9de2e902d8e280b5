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
#include "data/records/map/hex_cell.h"
#include "kit/demo_battle/demo_battle.h"
#include "rules/battles/battle_odds.h"
#include "rules/placements/asset_rolls.h"
#include "rules/units/steps/strong_point_steps.h"
#include "support/files/temp_folder.h"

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

  static bool formationHasUnit(const AiOperationRecord& operation,
                               const std::function<bool(const UnitRecord&)>& matches) {
    for (const UnitRecord& unit : gameDatabase().units) {
      if (unit.formationIndex == operation.formationIndex && matches(unit)) return true;
    }
    return false;
  }

  static bool marks(const AiOperationRecord& operation, int column, int row, AiAreaHexFlags flag) {
    for (const AiAreaHex& hex : operation.areaHexes) {
      if (hex.column == column && hex.row == row) return (hex.flags & flag) != 0;
    }
    return false;
  }

  static std::vector<const AiAreaHex*> hexesWith(const AiOperationRecord& operation, AiAreaHexFlags flag) {
    std::vector<const AiAreaHex*> hexes;
    for (const AiAreaHex& hex : operation.areaHexes) {
      if ((hex.flags & flag) != 0) hexes.push_back(&hex);
    }
    return hexes;
  }

  static bool isBridgeEnd(int column, int row) {
    for (const BridgeRecord& bridge : gameDatabase().bridges) {
      if ((bridge.endColumn == column && bridge.endRow == row) ||
          (bridge.endColumn2 == column && bridge.endRow2 == row)) {
        return true;
      }
    }
    return false;
  }

  static std::vector<const AiOperationRecord*> cards(uint8_t side) {
    std::vector<const AiOperationRecord*> deck;
    for (const AiOperationRecord& operation : gameGlobals().aiSideBlocks[side].operations) {
      if (operation.formationIndex == kOpportunityCardFormation) deck.push_back(&operation);
    }
    return deck;
  }

  // Script types 4 to 6 make an artillery card, whatever its card type says.
  static bool isArtilleryCard(const AiOperationRecord& card) { return card.scriptType >= 4; }

  static bool holdsStrongPointOf(const AiOperationRecord& card, uint8_t side) {
    for (const StrongPointRecord& strongPoint : gameDatabase().strongPoints) {
      if (strongPoint.side != side) continue;
      for (const AiAreaHex& hex : card.areaHexes) {
        if (hex.column == strongPoint.column && hex.row == strongPoint.row) return true;
      }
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
      EXPECT_GT(formation.cohesionSteps[0], 0);
      EXPECT_LT(formation.cohesionSteps[0], formation.cohesionSteps[1]);
      EXPECT_GT(formation.cohesionSteps[2], 0);
      EXPECT_LT(formation.cohesionSteps[2], formation.cohesionSteps[3]);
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
        if (operation->activityLevel == kAssault) {
          EXPECT_EQ(operation->closeCombatEndRule, 1);
        }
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

// The airborne operation's units come down ready to fight at 2-1 or better
// and hold what they land on; the infantry falling back leaves delay
// detachments; at the higher computer levels the Allied defence draws more
// free steps than the Axis.
TEST_F(DemoAiPlansTest, OperationsSetTheirLandingsDetachmentsAndDefensiveIntegrity) {
  forEachScenario([](bool) {
    EXPECT_EQ(gameGlobals().aiSideBlocks[kSideAxis].head.defensiveIntegrity, 3);
    EXPECT_EQ(gameGlobals().aiSideBlocks[kSideAllied].head.defensiveIntegrity, 6);
    int landings = 0;
    int detachments = 0;
    for (const AiSideBlock& block : gameGlobals().aiSideBlocks) {
      for (const AiOperationRecord& operation : block.operations) {
        SCOPED_TRACE(operation.operationName);
        EXPECT_LE(operation.detachmentRule, 1);
        if (operation.detachmentRule == 1) {
          ++detachments;
          EXPECT_TRUE(formationHasUnit(operation, [](const UnitRecord& unit) { return unit.canDetach != 0; }));
        }
        if (operation.invasionOdds == 0 && operation.invasionStyle == 0) continue;
        ++landings;
        EXPECT_EQ(oddsName(operation.invasionOdds), "2 - 1");
        EXPECT_EQ(operation.invasionStyle, 1);  // defensive landing
        for (const CrtRecord& table : gameDatabase().crts) {
          EXPECT_TRUE(std::find(table.columnOdds.begin(), table.columnOdds.end(), operation.invasionOdds) !=
                      table.columnOdds.end())
              << table.name;
        }
      }
    }
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(detachments, 1);
  });
}

// Westmark (country 2) puts two field works down on the second turn; until
// then they stand nowhere, and that turn's placement finds both due.
TEST_F(DemoAiPlansTest, ACountryHasStrongPointsDueOnTheSecondTurn) {
  std::string failure;
  ASSERT_TRUE(autoplay::loadDemoScenario(game_->path().string(), "", failure)) << failure;
  std::map<int, int> dueByCountry;
  for (const StrongPointRecord& strongPoint : gameDatabase().strongPoints) {
    if (strongPoint.placeOnTurn == 0) continue;
    SCOPED_TRACE(strongPoint.name);
    EXPECT_EQ(strongPoint.placeOnTurn, 2);
    EXPECT_EQ(strongPoint.column, 0);
    EXPECT_EQ(strongPoint.row, 0);
    ++dueByCountry[strongPoint.country];
  }
  EXPECT_EQ(dueByCountry, (std::map<int, int>{{2, 2}}));
  const CountryRecord& westmark = gameDatabase().countries[2];
  EXPECT_EQ(westmark.noStrongPoints, 0);
  EXPECT_GT(westmark.strongPointDistance, 0);
  refreshAllStrongPoints();  // as the game's start does
  EXPECT_EQ(countStrongPointsOfKind(2, 2), 2);
  EXPECT_EQ(countStrongPointsOfKind(2, 1), 0);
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
    if (!cut) {
      EXPECT_EQ(sidesWithGroups, (std::set<int>{kSideAxis, kSideAllied}));
    }
  });
}

// "Everyone Blow" (3) and "Blow With Support" (4) each have an operation
// that marks both ends of a bridge, and every hex they mark for bridge work
// is a bridge's end.
TEST_F(DemoAiPlansTest, BlowingOperationsMarkTheEndsOfRealBridges) {
  forEachScenario([](bool) {
    for (const uint8_t rule : {3, 4}) {
      SCOPED_TRACE(int{rule});
      int bridgesMarked = 0;
      for (const uint8_t side : {kSideAxis, kSideAllied}) {
        for (const AiOperationRecord* operation : formationOperations(side)) {
          if (operation->bridgeAction != rule) continue;
          SCOPED_TRACE(operation->operationName);
          for (const AiAreaHex* hex : hexesWith(*operation, kBridgeActionHere)) {
            EXPECT_TRUE(isBridgeEnd(hex->column, hex->row)) << int{hex->column} << "," << int{hex->row};
          }
          for (const BridgeRecord& bridge : gameDatabase().bridges) {
            bridgesMarked += marks(*operation, bridge.endColumn, bridge.endRow, kBridgeActionHere) &&
                             marks(*operation, bridge.endColumn2, bridge.endRow2, kBridgeActionHere);
          }
        }
      }
      EXPECT_GE(bridgesMarked, 1);
    }
  });
}

// The Axis formation with a bridging unit lays pontoons on the river bank
// where no bridge crosses: each pontoon hex has a major-river hexside without
// a bridge.
TEST_F(DemoAiPlansTest, PontoonHexesLieOnTheRiverBankWhereNoBridgeCrosses) {
  forEachScenario([](bool) {
    int pontoonHexes = 0;
    for (const uint8_t side : {kSideAxis, kSideAllied}) {
      for (const AiOperationRecord* operation : formationOperations(side)) {
        const std::vector<const AiAreaHex*> hexes = hexesWith(*operation, kPontoonDeployment);
        if (hexes.empty()) continue;
        SCOPED_TRACE(operation->operationName);
        EXPECT_TRUE(formationHasUnit(*operation, [](const UnitRecord& unit) {
          return unit.unitType == kUnitTypeSupport && unit.supportAction == 1;
        }));
        for (const AiAreaHex* hex : hexes) {
          const HexCell* cell = hexAt(gameDatabase().hexMap, hex->column, hex->row);
          ASSERT_NE(cell, nullptr);
          bool openRiver = false;
          for (int direction = 0; direction < 6; ++direction) {
            openRiver |= hexField(*cell, hexsideField(direction, kMajorRiver)) != 0 &&
                         hexField(*cell, hexsideField(direction, kBridge)) == 0;
          }
          EXPECT_TRUE(openRiver) << int{hex->column} << "," << int{hex->row};
          pontoonHexes += side == kSideAxis;
        }
      }
    }
    EXPECT_GE(pontoonHexes, 1);
  });
}

// A defending operation with key hexes asks for a garrison of 3 to 6 steps
// on each, one with vital hexes for at least as many on those; every vital
// hex is a key hex too and lies on an objective. Each side defends both kinds.
TEST_F(DemoAiPlansTest, DefendingOperationsGarrisonTheirKeyAndVitalHexes) {
  forEachScenario([](bool cut) {
    for (const uint8_t side : {kSideAxis, kSideAllied}) {
      int withKey = 0;
      int withVital = 0;
      for (const AiOperationRecord* operation : formationOperations(side)) {
        constexpr uint8_t kDefend = 2;
        if (operation->activityLevel != kDefend) continue;
        SCOPED_TRACE(operation->operationName);
        const std::vector<const AiAreaHex*> vital = hexesWith(*operation, kVitalDefensiveHex);
        if (!hexesWith(*operation, kKeyDefensiveHex).empty()) {
          ++withKey;
          EXPECT_GE(operation->keyHexSteps, 3);
          EXPECT_LE(operation->keyHexSteps, 6);
        }
        if (vital.empty()) continue;
        ++withVital;
        EXPECT_GE(operation->vitalHexSteps, operation->keyHexSteps);
        EXPECT_LE(operation->vitalHexSteps, 6);
        for (const AiAreaHex* hex : vital) {
          EXPECT_NE(hex->flags & kKeyDefensiveHex, 0);
          bool objective = false;
          for (const ObjectiveRecord& place : gameDatabase().objectives) {
            objective |= place.column == hex->column && place.row == hex->row;
          }
          EXPECT_TRUE(objective) << int{hex->column} << "," << int{hex->row};
        }
      }
      EXPECT_GE(withKey, 2) << int{side};
      if (!cut) {
        EXPECT_GE(withVital, 1) << int{side};
      }
    }
  });
}

// Parks serve the units of the formation whose operation holds them: the
// flak, the sub-standard combat units, the guns and the headquarters. No
// side has political units, so no operation holds a political park.
TEST_F(DemoAiPlansTest, ParksLieInOperationsOfFormationsWithTheirUnits) {
  struct Park {
    const char* name;
    AiAreaHexFlags flag;
    std::function<bool(const UnitRecord&)> serves;
    bool used;
  };
  const std::vector<Park> parks = {
      {"anti-aircraft", kAaDeploymentArea,
       [](const UnitRecord& u) { return u.unitType == kUnitTypeSupport && u.supportAction == 2; }, true},
      {"sub-standard", kSubStandardPark,
       [](const UnitRecord& u) { return u.unitType == kUnitTypeCombat && u.troopQuality == 1; }, true},
      {"artillery", kArtilleryPark, [](const UnitRecord& u) { return u.unitType == kUnitTypeArtillery; }, true},
      {"headquarters", kHqPark, [](const UnitRecord& u) { return u.unitType == kUnitTypeHeadquarters; }, true},
      {"political", kPoliticalPark,
       [](const UnitRecord& u) { return u.unitType == kUnitTypeSupport && u.supportAction == 4; }, false},
  };
  std::string failure;
  ASSERT_TRUE(autoplay::loadDemoScenario(game_->path().string(), "", failure)) << failure;
  for (const Park& park : parks) {
    SCOPED_TRACE(park.name);
    int operations = 0;
    for (const uint8_t side : {kSideAxis, kSideAllied}) {
      for (const AiOperationRecord* operation : formationOperations(side)) {
        if (hexesWith(*operation, park.flag).empty()) continue;
        ++operations;
        EXPECT_TRUE(formationHasUnit(*operation, park.serves)) << operation->operationName;
      }
    }
    EXPECT_EQ(operations != 0, park.used);
  }
}

// The Axis exit OMA lets one formation leave, and an operation of that
// formation sends units to its position; no other hex is marked for exits.
TEST_F(DemoAiPlansTest, ExitHexesAreTheExitOmaPositionForTheFormationItLetsLeave) {
  std::string failure;
  ASSERT_TRUE(autoplay::loadDemoScenario(game_->path().string(), "", failure)) << failure;
  constexpr uint8_t kExitOnly = 3;
  int exitsMarked = 0;
  for (const uint8_t side : {kSideAxis, kSideAllied}) {
    for (const AiOperationRecord* operation : formationOperations(side)) {
      for (const AiAreaHex* hex : hexesWith(*operation, kExitUnitsHere)) {
        SCOPED_TRACE(operation->operationName);
        const FormationRecord* formation = recordAt(gameDatabase().formations, operation->formationIndex);
        ASSERT_NE(formation, nullptr);
        bool exitPosition = false;
        for (const OmaRecord& oma : gameDatabase().omas[side]) {
          if (oma.omaType != kExitOnly || oma.exitFormation != formation->commandPatch) continue;
          for (int position = 0; position < kOmaPositions; ++position) {
            exitPosition |= oma.positionColumn[position] == hex->column && oma.positionRow[position] == hex->row;
          }
        }
        EXPECT_TRUE(exitPosition) << int{hex->column} << "," << int{hex->row};
        exitsMarked += side == kSideAxis;
      }
    }
  }
  EXPECT_GE(exitsMarked, 1);
}

// A formation whose unit travels to an OMA has an operation that brings it
// onto the map from there ("Reinforce Map", 2); another slot of that
// operation sends units on to an OMA ("Move to #1" .. "#12", 3 .. 14) that
// has an entry hex.
TEST_F(DemoAiPlansTest, OmaInstructionsBringWaitingUnitsOnAndSendOthersOn) {
  std::string failure;
  ASSERT_TRUE(autoplay::loadDemoScenario(game_->path().string(), "", failure)) << failure;
  int reinforcing = 0;
  for (const uint8_t side : {kSideAxis, kSideAllied}) {
    for (const AiOperationRecord* operation : formationOperations(side)) {
      SCOPED_TRACE(operation->operationName);
      bool reinforces = false;
      bool movesOn = false;
      for (int slot = 0; slot < kOmasPerSide; ++slot) {
        const uint8_t instruction = operation->omaInstructions[slot];
        if (instruction == 2) {
          // Statuses 11 .. 22: travelling to OMA record 0 .. 11.
          reinforces =
              formationHasUnit(*operation, [&](const UnitRecord& unit) { return unit.arrivalStatus == 11 + slot; });
          EXPECT_TRUE(reinforces) << "slot " << slot;
        } else if (instruction >= 3 && instruction <= 14) {
          const int record = omaRecordIndex(instruction - 2);
          ASSERT_GE(record, 0);
          EXPECT_NE(record, slot);
          EXPECT_NE(gameDatabase().omas[side][record].positionColumn[0], 0);
          movesOn = true;
        } else {
          EXPECT_EQ(instruction, 0) << "slot " << slot;
        }
      }
      reinforcing += reinforces && movesOn;
    }
  }
  EXPECT_GE(reinforcing, 1);
}

// The computer's placement reads: on each side one gun that needs cover by
// combat units and one support unit that attaches to them; class code 1
// marks exactly the headquarters.
TEST_F(DemoAiPlansTest, UnitsCarryTheBytesOfTheComputersPlacement) {
  std::string failure;
  ASSERT_TRUE(autoplay::loadDemoScenario(game_->path().string(), "", failure)) << failure;
  std::map<int, int> coveredGuns;
  std::map<int, int> attaching;
  for (const UnitRecord& unit : gameDatabase().units) {
    SCOPED_TRACE(unit.name);
    EXPECT_EQ(unit.classCode, unit.unitType == kUnitTypeHeadquarters ? 1 : 0);
    if (unit.needsCombatCover != 0) {
      EXPECT_EQ(unit.unitType, kUnitTypeArtillery);
      ++coveredGuns[unit.side];
    }
    if (unit.refitAttachKind != 0 || unit.refitAttachValue != 0) {
      EXPECT_EQ(unit.unitType, kUnitTypeSupport);
      ++attaching[unit.side];
    }
  }
  EXPECT_EQ(coveredGuns, (std::map<int, int>{{kSideAxis, 1}, {kSideAllied, 1}}));
  EXPECT_EQ(attaching, (std::map<int, int>{{kSideAxis, 1}, {kSideAllied, 1}}));
}

// Each side has a deck; between them the decks play every card type, an
// artillery card of each phase setting, scripted cards of each phase setting
// and chance cards that play often and seldom (a roll of 1 to 100 plus the
// value must top 99).
TEST_F(DemoAiPlansTest, TheDecksHoldEveryKindOfCard) {
  forEachScenario([](bool) {
    std::set<int> types;
    std::set<int> scripts;
    std::set<int> chanceValues;
    int artillery = 0;
    for (const uint8_t side : {kSideAxis, kSideAllied}) {
      EXPECT_GE(cards(side).size(), 2u) << int{side};
      for (const AiOperationRecord* card : cards(side)) {
        SCOPED_TRACE(card->operationName);
        EXPECT_EQ(card->formationId, 0);
        EXPECT_EQ(card->operationFlags, 0);
        EXPECT_LE(card->operationType, 9);
        EXPECT_LE(card->scriptType, 6);
        scripts.insert(card->scriptType);
        if (isArtilleryCard(*card)) {
          ++artillery;
          continue;
        }
        types.insert(card->operationType);
        if (card->scriptType == 0) chanceValues.insert(card->opportunityValue);
      }
    }
    EXPECT_EQ(types, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(scripts, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_GE(artillery, 1);
    ASSERT_FALSE(chanceValues.empty());
    EXPECT_LE(*chanceValues.begin(), 10);
    EXPECT_GE(*chanceValues.rbegin(), 50);
  });
}

// The cards whose settings matter to what they do carry them: the named
// cards, the transport with its lorries, key hexes and road hexes to fetch
// units from, the strike with its attack table over a strong point, the
// interdiction with its aim, the attack that shuns forts in front of one, a
// card that keeps its units for the turn and one that takes a single
// country's units.
TEST_F(DemoAiPlansTest, TheCardsCarryTheSettingsOfWhatTheyDo) {
  struct Check {
    const char* what;
    std::function<bool(const AiOperationRecord&, uint8_t side)> holds;
  };
  const auto bridgeEndsOnly = [](const AiOperationRecord& card) {
    const std::vector<const AiAreaHex*> marked = hexesWith(card, kBridgeActionHere);
    int bothEnds = 0;
    for (const BridgeRecord& bridge : gameDatabase().bridges) {
      bothEnds += bridge.blowChance != 0 && marks(card, bridge.endColumn, bridge.endRow, kBridgeActionHere) &&
                  marks(card, bridge.endColumn2, bridge.endRow2, kBridgeActionHere);
    }
    return bothEnds >= 1 && std::all_of(marked.begin(), marked.end(), [](const AiAreaHex* hex) {
             return isBridgeEnd(hex->column, hex->row);
           });
  };
  const auto roadHexToLeave = [](const AiOperationRecord& card) {
    for (const AiAreaHex& hex : card.areaHexes) {
      const HexCell* cell = hexAt(gameDatabase().hexMap, hex.column, hex.row);
      if ((hex.flags & kKeyDefensiveHex) == 0 && cell != nullptr &&
          (hexField(*cell, kMajorRoad) != 0 || hexField(*cell, kMinorRoad) != 0)) {
        return true;
      }
    }
    return false;
  };
  const auto countriesOf = [](uint8_t side) {
    return std::count_if(gameDatabase().countries.begin(), gameDatabase().countries.end(),
                         [&](const CountryRecord& country) { return country.side == side; });
  };
  const std::vector<Check> checks = {
      {"Night Crossing attacks and clears",
       [](const AiOperationRecord& c, uint8_t) { return c.operationName == "Night Crossing" && c.operationType == 2; }},
      {"Blow the Bridges blows bridges at their ends",
       [&](const AiOperationRecord& c, uint8_t) {
         return c.operationName == "Blow the Bridges" && c.operationType == 4 && c.bridgeAction == 3 &&
                bridgeEndsOnly(c);
       }},
      {"a transport lorries two units from a road to key hexes",
       [&](const AiOperationRecord& c, uint8_t) {
         return c.operationType == 3 && c.transportCount == 2 && c.transportMode == 1 &&
                !hexesWith(c, kKeyDefensiveHex).empty() && roadHexToLeave(c);
       }},
      {"an indirect strike fires on units and strong points",
       [](const AiOperationRecord& c, uint8_t side) {
         return c.operationType == 5 && c.countrySelection != 0 && c.artilleryUnits == 1 &&
                c.airStrike1Units == 2 && c.airStrike2Units == 3 && c.artilleryStrongPoints == 1 &&
                c.airStrike1StrongPoints == 2 && c.airStrike2StrongPoints == 3 &&
                holdsStrongPointOf(c, static_cast<uint8_t>(3 - side));
       }},
      {"an interdiction aims at a hex of its area",
       [](const AiOperationRecord& c, uint8_t) {
         const int column = c.interdictAir1[0];
         const int row = c.interdictAir1[1];
         return c.operationType == 8 && column != 0 && row != 0 &&
                hexAt(gameDatabase().hexMap, column, row) != nullptr &&
                std::any_of(c.areaHexes.begin(), c.areaHexes.end(),
                            [&](const AiAreaHex& hex) { return hex.column == column && hex.row == row; });
       }},
      {"an attack without forts faces an enemy strong point",
       [](const AiOperationRecord& c, uint8_t side) {
         return c.operationType == 6 && holdsStrongPointOf(c, static_cast<uint8_t>(3 - side));
       }},
      {"a card terminates the turn of its units", [](const AiOperationRecord& c, uint8_t) { return c.endRule == 1; }},
      {"an attack card is played only to retake its side's own town, its key hex",
       [](const AiOperationRecord& c, uint8_t side) {
         const ObjectiveRecord* town = recordAt(gameDatabase().objectives, c.enemyObjectives[0]);
         return c.operationType == 1 && town != nullptr && town->owner == side && town->townMarker != 0 &&
                marks(c, town->column, town->row, kKeyDefensiveHex);
       }},
      {"a card takes the units of its side's second country",
       [&](const AiOperationRecord& c, uint8_t side) { return c.countrySelection == 2 && countriesOf(side) >= 2; }},
  };
  forEachScenario([&](bool) {
    for (const Check& check : checks) {
      int holding = 0;
      for (const uint8_t side : {kSideAxis, kSideAllied}) {
        for (const AiOperationRecord* card : cards(side)) {
          holding += !isArtilleryCard(*card) && check.holds(*card, side);
        }
      }
      EXPECT_GE(holding, 1) << check.what;
    }
  });
}

// The transport card's side has more lorry-borne units to carry than the
// card moves at a time; only the formations' infantry, which may ride lorries
// (transport classes 1, 4, 5 and 7), is marked, never a strong point's garrison.
TEST_F(DemoAiPlansTest, UnitsATransportCardMayCarryRideLorries) {
  std::string failure;
  ASSERT_TRUE(autoplay::loadDemoScenario(game_->path().string(), "", failure)) << failure;
  std::map<int, int> carriable;
  for (const UnitRecord& unit : gameDatabase().units) {
    if (unit.cardTransportable == 0) continue;
    SCOPED_TRACE(unit.name);
    EXPECT_TRUE(unit.transport == 1 || unit.transport == 4 || unit.transport == 5 || unit.transport == 7);
    EXPECT_EQ(unit.unitType, kUnitTypeCombat);
    EXPECT_GE(unit.formationIndex, 0);
    ++carriable[unit.side];
  }
  for (const uint8_t side : {kSideAxis, kSideAllied}) {
    for (const AiOperationRecord* card : cards(side)) {
      if (card->operationType != 3) continue;
      SCOPED_TRACE(card->operationName);
      EXPECT_GT(carriable[side], card->transportCount);
    }
  }
}

}  // namespace
}  // namespace demo_ai_plans_test
}  // namespace vostrel::test
