/*
 * Takes a minefield and an air strike through the order path on the demo battle, from marking the
 * targets to the effects on the map. markPlacementTargets() marks the hexes open to one kind,
 * place() posts order 204, and the asset's slot goes from 1 to 2. The strike is resolved as soon
 * as its order is posted, while the minefield stays a mark on its hex until
 * applyPreparedPlacements() builds it. isValid() only reads the marks, so the targets are marked
 * for each kind before it is asked.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "rules/battles/bombardment/bombardment.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/demo_battle_fixture.h"
#include "rules/map/fog/fog_of_war.h"
#include "rules/orders/order_pipeline.h"
#include "rules/placements/placement_targets.h"
#include "rules/placements/prepared_placements.h"
#include "rules/records/order_body_codec.h"
#include "rules/supply/supply_pass.h"

namespace vostrel::test {
namespace {

constexpr int16_t kVarnia = 0;
// The Westmark infantry across the river, within reach of Varnia's bombers.
constexpr int16_t kEnemyCol = 21;
constexpr int16_t kEnemyRow = 13;
// Behind the Varnian line, well away from every Allied unit.
constexpr int16_t kMineCol = 12;
constexpr int16_t kMineRow = 14;

// Varnia, current country of the Axis turn, places a minefield and an air
// strike. The Allied units are always visible, and nothing defends the sky,
// so the bombers cannot miss.
class DemoPlacementsTest : public DemoBattleTest {
protected:
  void SetUp() override {
    DemoBattleTest::SetUp();
    seedDice(7);
    currentBombard() = {};
    gameState().currentCountry = kVarnia;
    gameState().sideOptions[2][kOptionAlwaysVisible] = 1;
    updateAllSighting();
    runSupplyPass(1, false);
    // With no AA from units or objectives to add, the to-hit number stays at the rating of 1 set
    // below for both good and bad air.
    for (UnitRecord& record : gameDatabase().units) record.aaFire = 0;
    for (ObjectiveRecord& objective : gameDatabase().objectives) objective.aaActive = 0;
    CountryRecord& varnia = *countryRecord(kVarnia);
    varnia.airStrike1RatingGood = 1;
    varnia.airStrike1RatingBad = 1;
    // A d20 cannot roll 0 or less, so the strike never scatters and lands on the hex aimed at.
    varnia.airStrike1ScatterChance = 0;
    // The first index is the kind also passed to place(), 2 for the minefield and 4 for the air
    // strike. Value 1 makes the slot available.
    varnia.assetSlots[2][0] = 1;
    varnia.assetSlots[4][0] = 1;
  }

  static void place(int16_t col, int16_t row, int16_t kind) {
    const PlacementOrderBody body{col, row, 0, kind, kVarnia};
    postOrder(204, encodeOrderBody(body));
  }
  static bool isValid(int col, int row) { return hexField(cell(col, row), kValidTargetMark) != 0; }
  static int unitAt(int col, int row) {
    const std::vector<UnitRecord>& units = gameDatabase().units;
    for (size_t index = 0; index < units.size(); ++index) {
      if (units[index].column == col && units[index].row == row) return static_cast<int>(index);
    }
    return -1;
  }
};

TEST_F(DemoPlacementsTest, MinefieldAndAirStrikeArePlacedByOrderStrikeResolvedAndMinefieldBuiltAtTurnEnd) {
  ASSERT_GT(markPlacementTargets(2, true), 0);
  ASSERT_TRUE(isValid(kMineCol, kMineRow));
  place(kMineCol, kMineRow, 2);
  EXPECT_EQ(countryRecord(kVarnia)->assetSlots[2][0], 2);
  EXPECT_NE(hexField(cell(kMineCol, kMineRow), kPlacementMark), 0);
  EXPECT_EQ(hexField(cell(kMineCol, kMineRow), kMarkerLevel), 0) << "built only when the turn ends";

  ASSERT_NE(unitAt(kEnemyCol, kEnemyRow), -1);
  std::vector<uint8_t> stepsBefore;
  // Which unit of the stack is hit is known only afterwards, so the steps of all units are saved
  // by index and looked up through hit.target.
  for (const UnitRecord& record : gameDatabase().units) stepsBefore.push_back(record.topStepIndex);
  ASSERT_GT(markPlacementTargets(4, true), 0);
  ASSERT_TRUE(isValid(kEnemyCol, kEnemyRow));
  place(kEnemyCol, kEnemyRow, 4);

  EXPECT_EQ(countryRecord(kVarnia)->assetSlots[4][0], 2);
  // The strike went out as a fire order (215) and its record was applied.
  const BombardRecord& fire = currentBombard();
  EXPECT_EQ(fire.firingSide, 1);
  const BombardTargetEntry& hit = fire.targets[0];
  EXPECT_EQ(hit.col, kEnemyCol);
  EXPECT_EQ(hit.row, kEnemyRow);
  // Must be fatal: the target is used as a vector index below, and -1 cast to size_t would lie far
  // outside.
  ASSERT_NE(hit.target, -1) << "a to-hit of 1 never misses";
  const UnitRecord& struck = gameDatabase().units[static_cast<size_t>(hit.target)];
  EXPECT_EQ(struck.topStepIndex, stepsBefore[static_cast<size_t>(hit.target)] - 1);
  ASSERT_FALSE(sound.bombardSounds.empty());
  EXPECT_GE(sound.bombardSounds.back(), 1);

  // Stands in for the end of the turn: the marker level, 0 until now, becomes 2.
  applyPreparedPlacements();
  const HexCell& mine = cell(kMineCol, kMineRow);
  EXPECT_EQ(hexField(mine, kMarkerLevel), 2) << "mines last two turns";
  EXPECT_EQ(hexField(mine, kMarkerSide), 0);
  EXPECT_EQ(hexField(mine, kMarkerIsDetachment), 0);
}

}  // namespace
}  // namespace vostrel::test
