#include <gtest/gtest.h>

#include <array>

#include "ai/ai_work_marks.h"
#include "ai/matrices/attack_matrix.h"
#include "ai/matrices/attack_matrix_fixture.h"
#include "ai/matrices/operation_formations.h"

namespace vostrel::test {
namespace attack_matrix_chain_test {
namespace {

// Formations by key and superior's key, each with a headquarters of side 1:
// A (the acting one) under B under C; D under A and E under D; F apart; G
// under B beside A.
struct ChainFormation {
  char name;
  uint8_t key;
  uint8_t superiorKey;
};

constexpr std::array<ChainFormation, 7> kChainFormations{
    {{'A', 10, 20}, {'B', 20, 30}, {'C', 30, 0}, {'D', 40, 10}, {'E', 50, 40}, {'F', 60, 0}, {'G', 70, 20}}};

class AttackMatrixChainTest : public AttackMatrixTest {
protected:
  // Unit f is a combat unit of formation f, unit 7 one without a formation,
  // and the headquarters follow from unit 8 on.
  void SetUp() override {
    AttackMatrixTest::SetUp();
    std::vector<SmallMapUnit> units;
    for (size_t index = 0; index <= kChainFormations.size(); ++index) units.push_back(attacker(1, 1));
    for (size_t index = 0; index < kChainFormations.size(); ++index) {
      units.push_back({.side = 1, .unitType = kUnitTypeHeadquarters, .column = 2, .row = 2});
    }
    place(units);
    for (size_t index = 0; index < kChainFormations.size(); ++index) {
      FormationRecord formation;
      formation.side = 1;
      formation.commandPatch = kChainFormations[index].key;
      formation.superiorPatch = kChainFormations[index].superiorKey;
      formation.hqUnit = static_cast<int16_t>(kChainFormations.size() + 1 + index);
      gameDatabase().formations.push_back(formation);
      unit(static_cast<int>(index)).formationIndex = static_cast<int16_t>(index);
    }
    attackMatrixState().matrixFormation = 0;
  }

  static constexpr int kUnitWithoutFormation = 7;
};

// Per support rule 0 to 4, whether the unit of each formation A to G (and
// the one without) may fight for A's operation.
struct ChainCase {
  int rule;
  const char* allowed;  // one character per unit: '1' may, '0' may not
};

class AttackMatrixSupportRuleTest : public AttackMatrixChainTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(AttackMatrixSupportRuleTest, TheSupportRuleFollowsTheChainsOfSuperiorsAndSubordinates) {
  std::string answers;
  for (int index = 0; index <= kUnitWithoutFormation; ++index) {
    answers += isUnitInOperationFormation(index, GetParam().rule) != 0 ? '1' : '0';
  }
  //                 ABCDEFG-
  EXPECT_EQ(answers, GetParam().allowed);
}

INSTANTIATE_TEST_SUITE_P(Rules, AttackMatrixSupportRuleTest,
                         ::testing::Values(ChainCase{0, "10000000"}, ChainCase{1, "11100000"}, ChainCase{2, "10011000"},
                                           ChainCase{3, "11111000"}, ChainCase{4, "11111111"}));

TEST_F(AttackMatrixChainTest, AFormationWhoseHeadquartersServesTheOtherSideBreaksTheChain) {
  unit(static_cast<int>(kChainFormations.size()) + 1 + 1).side = 2;  // B's headquarters

  EXPECT_EQ(isUnitInSuperiorChain(1), 1);
  EXPECT_EQ(isUnitInSuperiorChain(2), 0);
}

TEST_F(AttackMatrixChainTest, OnlyCombatUnitsNoCardHasTakenServeTheOperation) {
  aiUnitMarks(0).cardCommitted = 1;
  unit(3).unitType = kUnitTypeArtillery;

  EXPECT_EQ(isUnitInOperationFormation(0, kSupportEveryone), 0);
  EXPECT_EQ(isUnitInOperationFormation(3, kSupportEveryone), 0);
  EXPECT_EQ(isUnitInOperationFormation(1, kSupportEveryone), 1);
}

TEST_F(AttackMatrixChainTest, AUnitWhoseFormationIndexNamesNoFormationIsOnNoChain) {
  unit(1).formationIndex = 40;

  EXPECT_EQ(isUnitInSuperiorChain(1), 0);
  EXPECT_EQ(isUnitInSubordinateChain(1), 0);
  EXPECT_EQ(isUnitInSuperiorChain(-1), 0);
}

TEST_F(AttackMatrixChainTest, AnOperationBuildLeavesOutTheUnitsItsRuleExcludes) {
  AiOperationRecord operation;
  operation.ccSupportRule = kSupportAllSuperior;
  aiPhaseState().currentOperation = static_cast<int16_t>(addOperation(operation));
  aiPhaseState().currentFormation = 0;
  // No unit is ready to attack, so none is marked as a handled candidate.
  for (UnitRecord& record : gameDatabase().units) record.canAct = 1;

  buildAttackMatrix(0, -1, 0, 0);

  std::string left;
  for (int index = 0; index <= kUnitWithoutFormation; ++index) left += aiUnitMarks(index).fAiLeave != 0 ? 'L' : '-';
  //              ABCDEFG-
  EXPECT_EQ(left, "---LLLLL");
  EXPECT_EQ(attackMatrixState().matrixFormation, 0);
  EXPECT_EQ(attackMatrixState().restrictToRegion, 1);
}

}  // namespace
}  // namespace attack_matrix_chain_test
}  // namespace vostrel::test
