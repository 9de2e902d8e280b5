/*
 * Checks how a side's force option is chosen and how variant records of that option replace the
 * historic ones. The fixture fills the database with a few units and formations; the tests add
 * areas that offer options, set the Axis areas-of-operations choice, and call chooseForceOptions,
 * applyForceOptions or applyForceOptionForSide. The chosen option is read from the game state, and
 * the replacements from the names left in the unit and formation lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_database.h"
#include "rules/dice.h"
#include "rules/map/game_in_play.h"
#include "rules/turns/start/force_options.h"

namespace vostrel::test {
namespace {

constexpr uint16_t kAxisFormationId = 100;
constexpr uint16_t kAlliedFormationId = 101;
constexpr uint16_t kLeaderlessFormationId = 102;

// Units 0 and 1 lead the Axis and the Allied formation; units 2..4 are Axis
// line units with ids 30..32. The third formation has no headquarters.
class ForceOptionsTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetGameGlobals();
    setGameInPlay(false);
    diceGenerator().diceNeedsSeed = false;
    addUnit("Axis HQ", kSideAxis, 10);
    addUnit("Allied HQ", kSideAllied, 20);
    for (uint16_t id : {30, 31, 32}) addUnit("Line " + std::to_string(id), kSideAxis, id);
    // The second argument is an index into the unit list, so it relies on the two headquarters
    // being added first. addFormation leaves the record's own side at its default, so here the
    // headquarters is what ties a formation to a side, and -1 means there is none.
    addFormation(kAxisFormationId, 0);
    addFormation(kAlliedFormationId, 1);
    addFormation(kLeaderlessFormationId, -1);
  }
  void TearDown() override {
    setGameInPlay(false);
    resetGameGlobals();
  }

  static void addUnit(const std::string& name, uint8_t side, uint16_t id) {
    UnitRecord unit;
    unit.name = name;
    unit.side = side;
    unit.uniqueId = id;
    gameDatabase().units.push_back(unit);
  }
  static void addFormation(uint16_t id, int16_t hq) {
    FormationRecord formation;
    formation.uniqueId = id;
    formation.hqUnit = hq;
    gameDatabase().formations.push_back(formation);
  }
  static void addArea(uint16_t formationId, uint8_t option) {
    FormationAreaRecord area;
    area.formationId = formationId;
    area.forceOption = option;
    gameGlobals().formationAreas.push_back(area);
  }
  // The kind goes into variantStatus and the option into variant. A record of kind 0 is expected
  // to be passed over even when its option matches.
  static UnitRecord variantUnit(uint16_t id, uint8_t kind, uint8_t option, const std::string& name) {
    UnitRecord unit;
    unit.uniqueId = id;
    unit.side = kSideAxis;
    unit.variantStatus = kind;
    unit.variant = option;
    unit.name = name;
    return unit;
  }
  static std::vector<std::string> unitNames() {
    std::vector<std::string> names;
    for (const UnitRecord& unit : gameDatabase().units) names.push_back(unit.name);
    return names;
  }
};

struct ChoiceCase {
  const char* name;
  std::vector<uint8_t> axisOptions;  // offered by the Axis formation's areas
  std::vector<uint8_t> otherOptions;  // offered by the Allied and the leaderless formation
  int16_t choice;
  int16_t optionBefore;
  int16_t expected;
};

TEST_F(ForceOptionsTest, TheAreasOfOperationsChoiceTakesAnOptionTheSideIsOffered) {
  // Choice 1 draws among the options other than 0 that the side's own areas offer. Choices 4 and
  // 11 ask for options 3 and 10: with {2, 3} offered choice 4 stores 3, but with {2, 4} it stores
  // 0, although the other formations offer 3. Choices 0 and 12 leave the stored option as it was.
  const std::vector<ChoiceCase> cases = {
      {"mystery with one offered option", {0, 7}, {}, 1, 0, 7},
      {"mystery with only historic areas", {0, 0}, {}, 1, 0, 0},
      {"mystery ignores the other side's offers", {0}, {5}, 1, 0, 0},
      {"variant 3 offered", {2, 3}, {}, 4, 0, 3},
      {"variant 3 not offered", {2, 4}, {3}, 4, 0, 0},
      {"variant 10 offered", {10}, {}, 11, 0, 10},
      {"historic keeps the option", {3}, {}, 0, 5, 5},
      {"no areas keeps the option", {3}, {}, 12, 5, 5},
  };
  for (const ChoiceCase& test : cases) {
    SCOPED_TRACE(test.name);
    // The mystery draw takes its one option whatever the die says.
    for (uint32_t seed : {1u, 77u, 4242u}) {
      // Without this, areas of earlier cases would stay on offer and change what later cases can
      // choose.
      gameGlobals().formationAreas.clear();
      for (uint8_t option : test.axisOptions) addArea(kAxisFormationId, option);
      for (uint8_t option : test.otherOptions) {
        addArea(kAlliedFormationId, option);
        addArea(kLeaderlessFormationId, option);
      }
      seedDice(seed);
      gameState().sideOptions[kSideAxis][kOptionAreasOfOps] = test.choice;
      // The two rows that keep the option start from 5, so keeping it can be told apart from
      // clearing it to 0.
      gameState().axisForceOption = test.optionBefore;
      gameState().alliedForceOption = 0;

      chooseForceOptions();

      EXPECT_EQ(gameState().axisForceOption, test.expected) << "seed " << seed;
    }
  }
}

TEST_F(ForceOptionsTest, MysteryDrawsAmongSeveralOfferedOptionsOnly) {
  addArea(kAxisFormationId, 2);
  addArea(kAxisFormationId, 9);
  gameState().sideOptions[kSideAxis][kOptionAreasOfOps] = 1;
  bool drewTwo = false;
  bool drewNine = false;
  // Forty seeds give both options room to turn up; the check after the loop needs each of them at
  // least once.
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    seedDice(seed);
    // Cleared so that a call that stores nothing leaves 0 and fails the assertion, instead of
    // passing on the previous draw.
    gameState().axisForceOption = 0;
    chooseForceOptions();
    const int16_t option = gameState().axisForceOption;
    ASSERT_TRUE(option == 2 || option == 9) << "seed " << seed << " drew " << option;
    drewTwo = drewTwo || option == 2;
    drewNine = drewNine || option == 9;
  }
  EXPECT_TRUE(drewTwo && drewNine);
}

TEST_F(ForceOptionsTest, OnlyTheChosenVariantsRecordsReplaceTheHistoricForce) {
  struct Case {
    const char* name;
    int16_t choice;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"variant 3", 4, {"Axis HQ", "Allied HQ", "Line 30 (v3)", "Line 31", "Line 32"}},
      {"no areas of operations", 12, {"Axis HQ", "Allied HQ", "Line 30", "Line 31", "Line 32"}},
      {"historic", 0, {"Axis HQ", "Allied HQ", "Line 30", "Line 31", "Line 32"}},
  };
  addArea(kAxisFormationId, 3);
  addArea(kAxisFormationId, 4);
  gameGlobals().unitVariants.variantUnits = {variantUnit(30, 1, 3, "Line 30 (v3)"),
                                             variantUnit(31, 1, 4, "Line 31 (v4)")};
  // A copy, because applying an option overwrites entries of the unit list itself and each case
  // must start from the historic force.
  const std::vector<UnitRecord> historic = gameDatabase().units;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    gameDatabase().units = historic;
    gameState().axisForceOption = 0;
    gameState().sideOptions[kSideAxis][kOptionAreasOfOps] = test.choice;

    applyForceOptions(true);

    EXPECT_EQ(unitNames(), test.expected);
  }
}

TEST_F(ForceOptionsTest, ASideTakesOnlyItsOwnRecordsOfItsOption) {
  FormationRecord axisFormation;
  axisFormation.uniqueId = kAxisFormationId;
  axisFormation.side = kSideAxis;
  axisFormation.variantStatus = 1;
  axisFormation.variant = 3;
  axisFormation.name = "Axis Corps (v3)";
  FormationRecord alliedFormation = axisFormation;
  alliedFormation.uniqueId = kAlliedFormationId;
  alliedFormation.side = kSideAllied;
  alliedFormation.name = "Allied Corps (v3)";
  gameGlobals().formationVariants.variantFormations = {axisFormation, alliedFormation};
  UnitRecord alliedUnit = variantUnit(31, 1, 3, "Line 31 (Allied v3)");
  alliedUnit.side = kSideAllied;
  // The first three records each miss one condition: kind 0, the Allied side, and option 2. The
  // two records for id 32 also show that a matching id alone is not enough, since the one with
  // option 2 comes first.
  gameGlobals().unitVariants.variantUnits = {variantUnit(30, 0, 3, "Line 30 (kind 0)"), alliedUnit,
                                             variantUnit(32, 1, 2, "Line 32 (v2)"),
                                             variantUnit(32, 1, 3, "Line 32 (v3)")};

  applyForceOptionForSide(3, kSideAxis);

  EXPECT_EQ(unitNames(), (std::vector<std::string>{"Axis HQ", "Allied HQ", "Line 30", "Line 31", "Line 32 (v3)"}));
  EXPECT_EQ(gameDatabase().formations[0].name, "Axis Corps (v3)");
  // addFormation sets no name, so this is the record's default and shows that the Allied formation
  // was not replaced.
  EXPECT_EQ(gameDatabase().formations[1].name, "Div Name");

  const std::vector<UnitRecord> before = gameDatabase().units;
  applyForceOptionForSide(0, kSideAxis);
  EXPECT_TRUE(gameDatabase().units == before);
}

}  // namespace
}  // namespace vostrel::test
