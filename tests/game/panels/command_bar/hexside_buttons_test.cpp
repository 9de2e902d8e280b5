/*
 * Exercises the update that turns the bridge beside a selected stack into six button states, one
 * for a direction, and into a mark on the hex across the river. A test edits the bridge and unit
 * records, rebuilds the crossing, then hands the update a stack record. The outcome is read back
 * from the shared button state, from word 22 of the neighbouring hex and, for a blow, from the
 * pixels composed in picture 13. Button state and game globals outlive a test, so they are reset
 * around it.
 */
#include "game/panels/command_bar/hexside_buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_database.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/bridges/bridge_hexsides.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/movement/move_animation.h"
#include "rules/records/stack_move_record.h"
#include "support/games/small_map_builder.h"
#include "support/graphics/graphics_fixture.h"

namespace vostrel {
namespace {

// A river with a bridge along the south-east side of (3, 3), toward (4, 3).
// Unit 0, a side-1 combat unit that may act, stands on (3, 3).
constexpr int kStackColumn = 3;
constexpr int kStackRow = 3;
constexpr int kAcrossColumn = 4;
constexpr int kAcrossRow = 3;

class HexsideButtonsTest : public test::GraphicsTest {
protected:
  static constexpr uint32_t kBlowFaceRgb = 0x3050A0;

  void SetUp() override {
    test::SmallMapLayout layout;
    layout.hexsides = {{kStackColumn, kStackRow, kDirectionSouthEast, test::SmallMapSide::kMinorRiver},
                       {kStackColumn, kStackRow, kDirectionSouthEast, test::SmallMapSide::kBridge}};
    layout.units = {{.side = 1, .column = kStackColumn, .row = kStackRow, .steps = 2}};
    test::buildSmallMap(layout);
    // One edge is described from both ends: south-east seen from (3, 3) is north-west seen from
    // (4, 3). The two halves have to agree.
    BridgeRecord bridge;
    bridge.endColumn = kStackColumn;
    bridge.endRow = kStackRow;
    bridge.hexside = kDirectionSouthEast;
    bridge.endColumn2 = kAcrossColumn;
    bridge.endRow2 = kAcrossRow;
    bridge.hexside2 = kDirectionNorthWest;
    gameDatabase().bridges = {bridge};
    gameDatabase().units[0].canAct = 1;
    hexsideButtonsState() = {};
  }
  void TearDown() override {
    hexsideButtonsState() = {};
    resetGameGlobals();
  }

  // Called after the bridge record is edited and before the update, so that the map follows the
  // record.
  static void rebuildCrossing() { recomputeBridgeHexsides(false); }
  static BridgeRecord& bridge() { return gameDatabase().bridges[0]; }
  static HexCell& cell(int column, int row) { return *hexAt(gameDatabase().hexMap, column, row); }
  // The entries name units by index, so 0 is the first unit of the database and not an empty slot.
  // A record left at its defaults stands for no stack at all.
  static StackMoveRecord stack() {
    StackMoveRecord record;
    record.units[0] = 0;
    record.movingUnits[0] = 0;
    record.startCol = kStackColumn;
    record.startRow = kStackRow;
    record.selected = 1;
    return record;
  }
};

TEST_F(HexsideButtonsTest, ABlownBridgeTheStackMayRepairMarksItsNeighbourAndEnablesItsButton) {
  bridge().blown = 1;
  gameDatabase().units[0].canRepairBridge = 1;
  rebuildCrossing();
  const StackMoveRecord shown = stack();

  // States are indexed by direction and south-east is index 2. In that entry 0 means enabled and 1
  // disabled; 2 hides a button, as in the five directions without a bridge.
  EXPECT_TRUE(updateHexsideButtons(&shown));
  const std::array<int16_t, 6> expected{2, 2, 0, 2, 2, 2};
  EXPECT_EQ(hexsideButtonsState().hexsideButtonState, expected);
  // Bit 12 of word 22 alone: repair.
  EXPECT_EQ(cell(kAcrossColumn, kAcrossRow).words[22], 1u << 12);
  EXPECT_EQ(hexField(cell(kAcrossColumn, kAcrossRow), kRedraw), 1);

  // An engineer that has acted may repair later only: the button is disabled,
  // the neighbour marked all the same.
  cell(kAcrossColumn, kAcrossRow).words[22] = 0;
  // The crossing is not rebuilt after this change, so the update has to look at the unit's
  // readiness itself.
  gameDatabase().units[0].canAct = 0;
  EXPECT_TRUE(updateHexsideButtons(&shown));
  EXPECT_EQ(hexsideButtonsState().hexsideButtonState[2], 1);
  EXPECT_EQ(cell(kAcrossColumn, kAcrossRow).words[22], 1u << 12);
}

TEST_F(HexsideButtonsTest, NothingIsOfferedWithoutAStackOrWhileAMoveRuns) {
  bridge().blown = 1;
  gameDatabase().units[0].canRepairBridge = 1;
  rebuildCrossing();
  // Starting from 0, the enabled state, proves that a call returning false still writes 2 into all
  // six entries.
  hexsideButtonsState().hexsideButtonState.fill(0);
  const StackMoveRecord empty;
  EXPECT_FALSE(updateHexsideButtons(nullptr));
  EXPECT_FALSE(updateHexsideButtons(&empty));
  const std::array<int16_t, 6> hidden{2, 2, 2, 2, 2, 2};
  EXPECT_EQ(hexsideButtonsState().hexsideButtonState, hidden);

  const StackMoveRecord shown = stack();
  // The same stack and blown bridge would otherwise offer a repair, so the running animation alone
  // holds it back. The flag is shared and is cleared as soon as the call returns.
  moveAnimation().animRunning = 1;
  EXPECT_FALSE(updateHexsideButtons(&shown));
  moveAnimation().animRunning = 0;
  EXPECT_EQ(hexsideButtonsState().hexsideButtonState, hidden);
  EXPECT_EQ(cell(kAcrossColumn, kAcrossRow).words[22], 0u);
}

TEST_F(HexsideButtonsTest, ABlowShowsItsChanceAsADieOnEveryLookOfTheDirectionsFace) {
  // Buttons picture 13 and the dice of picture 30, blank but for the cells painted here.
  ASSERT_TRUE(start(test::blankPictures(30, {{13, 964, 600}, {30, 420, 450}})));
  ASSERT_TRUE(graphics_.qvgsEnsurePicture(13));
  ASSERT_TRUE(graphics_.qvgsEnsurePicture(30));
  paintWhole(13, 0xFF00FF);
  paintWhole(30, 0xFF00FF);
  // The source face is 131 high because it holds four looks 33 apart, the last of them 32 high: 3
  // * 33 + 32 = 131.
  paint(13, 657, 1, 38, 131, kBlowFaceRgb);
  // The red part differs for every chance, so a pixel tells which die was copied: chance 5 gives
  // 0x500040.
  auto dieRgb = [](int chance) { return 0x100000u * static_cast<uint32_t>(chance) + 0x40u; };
  // The dice stand in one column with 6 on top: chance 6 starts at y 330 and chance 1 at 330 + 19
  // * 5 = 425.
  for (int chance = 1; chance <= 6; ++chance) paint(30, 389, 330 + 19 * (6 - chance), 16, 18, dieRgb(chance));

  struct Case {
    std::string name;
    uint8_t blowChance;
    int16_t bonus;
    int drawnChance;
  };
  // The die shows the bridge's chance plus the unit's bonus, so 3 with a bonus of 2 draws the 5.
  const std::vector<Case> cases = {
      {"chance 1", 1, 0, 1},
      {"chance 3 with a bonus of 2", 3, 2, 5},
      {"a certain blow", 6, 0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bridge().blowChance = c.blowChance;
    gameDatabase().units[0].blowBonus = static_cast<uint8_t>(c.bonus);
    rebuildCrossing();
    const StackMoveRecord shown = stack();
    {
      const DisplayLock lock(&graphics_);
      EXPECT_TRUE(updateHexsideButtons(&shown));
    }
    EXPECT_EQ(hexsideButtonsState().hexsideButtonState[2], 0);
    // Bit 11 alone marks a blow, next to bit 12 for a repair.
    EXPECT_EQ(cell(kAcrossColumn, kAcrossRow).words[22], 1u << 11);
    // Direction 2's face is composed at (578, 333); the die stands 18 right
    // and 2 down in each of the four 33-pixel looks.
    for (int look = 0; look < 4; ++look) {
      const int32_t top = 333 + 33 * look;
      // The die is 16 by 18, so offsets 15 and 17 reach its last pixel. For look 1 it covers (596,
      // 368) to (611, 385). The pixels just left of it and just above it must still show the face.
      EXPECT_EQ(pixelAt(13, 578 + 18, top + 2), pixel(dieRgb(c.drawnChance))) << "look " << look;
      EXPECT_EQ(pixelAt(13, 578 + 18 + 15, top + 2 + 17), pixel(dieRgb(c.drawnChance))) << "look " << look;
      EXPECT_EQ(pixelAt(13, 578 + 17, top + 2), pixel(kBlowFaceRgb)) << "look " << look;
      EXPECT_EQ(pixelAt(13, 578 + 18, top + 1), pixel(kBlowFaceRgb)) << "look " << look;
    }
    // The other directions' copies are left alone.
    EXPECT_EQ(pixelAt(13, 500 + 18, 333 + 2), pixel(0xFF00FF));
    // Cleared so that the next case has to set the mark afresh.
    cell(kAcrossColumn, kAcrossRow).words[22] = 0;
  }
}

}  // namespace
}  // namespace vostrel
