/*
 * Tests the editing of an operation's hex list: painting, filling, classing, flagging, cutting and
 * copying. A source list with its formation, variant and region is registered first, and starting
 * the edit then loads it into the working list of the shared state. Keys are applied to that
 * working list, and the variant and region decide which hexes may be painted. The fixture keeps
 * copies of the map, areas, scenario and movement grid, because the tests change these globals
 * directly.
 */
#include "editor/plans/ai_operations/operation_area/operation_area_hexes.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/game_database.h"
#include "data/movement_cost_grid.h"
#include "data/records/map/hex_cell.h"
#include "editor/plans/ai_operations/operation_area/operation_area_state.h"
#include "editor/editor_page_fixture.h"
#include "rules/map/movement/move_cost_grid.h"

namespace vostrel::test {
namespace {

// Key numbers as applyOperationAreaKey takes them. They are not the page's button numbers.
constexpr int16_t kAreaPaint = 33;
constexpr int16_t kAreaFill = 34;
constexpr int16_t kAreaPrimary = 35;
constexpr int16_t kAreaTertiary = 37;
constexpr int16_t kAreaKeyDefensive = 48;
constexpr int16_t kAreaVitalDefensive = 49;

class OperationAreaHexesTest : public EditorPageTest {
protected:
  void SetUp() override {
    EditorPageTest::SetUp();
    resetOperationAreaState();
    savedMap_ = gameDatabase().hexMap;
    savedAreas_ = gameGlobals().formationAreas;
    savedScenario_ = activeScenario();
    savedMoveGrid_ = movementCostGrid();
    // addArea() reads formations[0], so an empty list has to stop the test here.
    ASSERT_FALSE(gameDatabase().formations.empty());
    const ScenarioRect rect = playRect(activeScenario());
    inside_ = {0, static_cast<uint8_t>(rect.firstColumn + 2), static_cast<uint8_t>(rect.firstRow + 2)};
    outside_ = {0, static_cast<uint8_t>(rect.firstColumn + 5), static_cast<uint8_t>(rect.firstRow + 5)};
    // Both hexes can be painted as far as terrain and side go. They differ in that addArea() puts
    // only inside_ into a formation area.
    setHex(inside_, 1, kControlSide1);
    setHex(outside_, 1, kControlSide2);
  }
  void TearDown() override {
    gameDatabase().hexMap = savedMap_;
    gameGlobals().formationAreas = savedAreas_;
    activeScenario() = savedScenario_;
    movementCostGrid() = savedMoveGrid_;
    resetOperationAreaState();
    EditorPageTest::TearDown();
  }

  // Sets both fields that painting looks at: a hex with terrain 0 or with no controlling side is
  // refused.
  static void setHex(const AiAreaHex& hex, uint16_t terrain, uint16_t side) {
    HexCell* cell = hexAt(gameDatabase().hexMap, hex.column, hex.row);
    ASSERT_NE(cell, nullptr);
    setHexField(*cell, kTerrain, terrain);
    setHexField(*cell, kControl, side);
  }

  // An area of formation 0 in force option 2 (variant + 1 = 3) holding `inside_`.
  void addArea(uint8_t slot, uint8_t active) {
    FormationAreaRecord area;
    area.formationId = gameDatabase().formations[0].uniqueId;
    area.areaSlot = slot;
    area.forceOption = 2;
    area.active = active;
    area.hexes = {{inside_.column, inside_.row}};
    gameGlobals().formationAreas.push_back(area);
  }

  // The source is registered by address, so the list is kept in a member that outlives this call.
  // It must be registered before the editing starts.
  void open(std::vector<AiAreaHex> hexes, int16_t formation, uint8_t variant, uint8_t region) {
    source_ = std::move(hexes);
    setOperationAreaSource(&source_, formation, variant, region);
    startOperationAreaEditing();
  }

  const std::vector<AiAreaHex>& working() { return operationAreaState().hexes; }

  HexMap savedMap_;
  std::vector<FormationAreaRecord> savedAreas_;
  ScenarioInfo savedScenario_;
  MovementCostGrid savedMoveGrid_;
  std::vector<AiAreaHex> source_;
  AiAreaHex inside_;
  AiAreaHex outside_;
};

// Variant 0 leaves the active area out of account, so outside_ can be painted too and the cut
// finds nothing to take.
TEST_F(OperationAreaHexesTest, WithoutAVariantEveryHexOfTheScenarioCanBePainted) {
  addArea(1, 1);
  open({}, 0, 0, 1);
  EXPECT_TRUE(applyOperationAreaKey(kAreaPaint, inside_.column, inside_.row));
  EXPECT_TRUE(applyOperationAreaKey(kAreaPaint, outside_.column, outside_.row));
  EXPECT_EQ(working(), (std::vector<AiAreaHex>{inside_, outside_}));
  // With false the cut only answers whether there is something to remove; with true it removes it.
  EXPECT_FALSE(cutNonRegionHexes(false));
}

TEST_F(OperationAreaHexesTest, ARegionLetsOnlyItsHexesBePaintedWhenActive) {
  struct Case {
    uint8_t areaSlot;
    uint8_t active;
    uint8_t region;
    bool outsidePainted;
  };
  // An active area in the chosen region shuts outside_ out. If that area is inactive, or lies in
  // slot 2 while region 1 is chosen, region 1 has no active area and does not restrict. Region 0
  // takes the area in slot 2 into account, so outside_ is refused again.
  for (const Case& c : {Case{1, 1, 1, false}, Case{1, 0, 1, true}, Case{2, 1, 1, true}, Case{2, 1, 0, false}}) {
    // Starts each case from the saved areas, or those of the earlier cases would still count.
    gameGlobals().formationAreas = savedAreas_;
    addArea(c.areaSlot, c.active);
    open({}, 0, 3, c.region);
    EXPECT_TRUE(applyOperationAreaKey(kAreaPaint, inside_.column, inside_.row));
    EXPECT_EQ(applyOperationAreaKey(kAreaPaint, outside_.column, outside_.row), c.outsidePainted)
        << int(c.areaSlot) << " " << int(c.active) << " " << int(c.region);
  }
}

// Region 0 with no active area lets nothing be painted, unlike region 1 in the same position,
// which lets everything through.
TEST_F(OperationAreaHexesTest, AVariantWithoutActiveAreasPaintsNothingAndTheCutEmptiesTheList) {
  addArea(1, 0);
  open({inside_, outside_}, 0, 3, 0);
  EXPECT_EQ(working().size(), 2u) << "opening keeps the operation's hexes";
  EXPECT_FALSE(applyOperationAreaKey(kAreaPaint, inside_.column, inside_.row));
  // Asking leaves the list as it is, which is why the second call still has hexes to remove and
  // answers true as well.
  EXPECT_TRUE(cutNonRegionHexes(false));
  EXPECT_TRUE(cutNonRegionHexes(true));
  EXPECT_TRUE(working().empty());
}

// The two flags are not symmetrical: setting vital brings key with it, but in remove mode each key
// takes away just its own flag, so it takes two presses to get back to 0.
TEST_F(OperationAreaHexesTest, VitalDefensiveSetsKeyTooAndRemovingItKeepsKey) {
  open({inside_}, kOperationAreaNoFormation, 0, 0);
  EXPECT_TRUE(applyOperationAreaKey(kAreaVitalDefensive, inside_.column, inside_.row));
  EXPECT_EQ(working()[0].flags, kVitalDefensiveHex | kKeyDefensiveHex);
  operationAreaState().removing = 1;
  EXPECT_TRUE(applyOperationAreaKey(kAreaVitalDefensive, inside_.column, inside_.row));
  EXPECT_EQ(working()[0].flags, kKeyDefensiveHex);
  EXPECT_TRUE(applyOperationAreaKey(kAreaKeyDefensive, inside_.column, inside_.row));
  EXPECT_EQ(working()[0].flags, 0);
}

TEST_F(OperationAreaHexesTest, RemoveModeClassKeyClearsTheClassAndPaintRemovesTheHex) {
  open({inside_}, kOperationAreaNoFormation, 0, 0);
  EXPECT_FALSE(applyOperationAreaKey(kAreaPrimary, outside_.column, outside_.row)) << "only listed hexes";
  EXPECT_TRUE(applyOperationAreaKey(kAreaTertiary, inside_.column, inside_.row));
  EXPECT_EQ(working()[0].flags, kHexClassTertiary);
  operationAreaState().removing = 1;
  // The hex is of the tertiary class, yet the primary key clears it: in remove mode a class key
  // need not match the class it empties.
  EXPECT_TRUE(applyOperationAreaKey(kAreaPrimary, inside_.column, inside_.row));
  ASSERT_EQ(working().size(), 1u);
  EXPECT_EQ(working()[0].flags, 0);
  EXPECT_TRUE(applyOperationAreaKey(kAreaPaint, inside_.column, inside_.row));
  EXPECT_TRUE(working().empty());
}

// Three refusals, one for each cause: no terrain, no side, and a position off the map.
TEST_F(OperationAreaHexesTest, HexesWithoutTerrainOrSideAreNotPainted) {
  open({}, kOperationAreaNoFormation, 0, 0);
  setHex(inside_, 0, kControlSide1);
  setHex(outside_, 1, kControlNone);
  EXPECT_FALSE(applyOperationAreaKey(kAreaPaint, inside_.column, inside_.row));
  EXPECT_FALSE(applyOperationAreaKey(kAreaPaint, outside_.column, outside_.row));
  EXPECT_FALSE(applyOperationAreaKey(kAreaPaint, 250, 250));
  EXPECT_TRUE(working().empty());
}

TEST_F(OperationAreaHexesTest, AFillWithNoAllowanceTakesTheClickedHexOnly) {
  open({}, kOperationAreaNoFormation, 0, 0);
  operationAreaState().fillAllowance = 0;
  EXPECT_TRUE(applyOperationAreaKey(kAreaFill, inside_.column, inside_.row));
  EXPECT_EQ(working(), std::vector<AiAreaHex>{inside_});
}

TEST_F(OperationAreaHexesTest, AHexOffTheMapIsKeptThroughOpeningAndTheCut) {
  // Cuts the map to columns 0 to 39, which puts column 250 off it. The end of the play area is
  // moved to match, so that it does not reach past the map.
  gameDatabase().hexMap.resize(40);
  activeScenario().playEndColumn = 40;
  addArea(1, 0);
  const AiAreaHex offMap{kHexClassPrimary, 250, 3};
  open({offMap, inside_}, 0, 3, 0);
  EXPECT_EQ(working().size(), 2u);
  EXPECT_TRUE(cutNonRegionHexes(true));
  // The cut takes inside_ but leaves the hex it cannot find on the map, and the class of that hex
  // is still counted.
  EXPECT_EQ(working(), std::vector<AiAreaHex>{offMap});
  countAreaFlags();
  EXPECT_EQ(operationAreaState().flagCounts[0], 1);
}

// The map has 255 * 255 = 65025 hexes, far more than the list may hold. Starting from 32762 listed
// hexes, the fill has room for 5 more before it must stop at 32767, the largest int16_t.
TEST_F(OperationAreaHexesTest, AFillOverAWholeMapStopsAt32767Hexes) {
  constexpr int kSide = 255;
  gameDatabase().hexMap = HexMap(kSide, std::vector<HexCell>(kSide));
  activeScenario().playFirstColumn = 0;
  activeScenario().playFirstRow = 0;
  activeScenario().playEndColumn = kSide;
  activeScenario().playEndRow = kSide;
  activeScenario().mapColumns = kSide;
  activeScenario().mapRows = kSide;
  for (int c = 0; c < kSide; ++c) {
    for (int r = 0; r < kSide; ++r) setHex({0, static_cast<uint8_t>(c), static_cast<uint8_t>(r)}, 1, kControlSide1);
  }
  // The grid has to be resized to the new map and built after the terrain is set, since the fill
  // spends its allowance on these movement costs.
  resizeMoveGrid(kSide, kSide);
  buildMoveCostGrid();
  std::vector<AiAreaHex> listed;
  // Lists columns 0 to 127 in full, 32640 hexes, and 122 rows of column 128. The fill's start at
  // column 200 is therefore not listed yet.
  for (int c = 0; listed.size() < 32762; ++c) {
    for (int r = 0; r < kSide && listed.size() < 32762; ++r) {
      listed.push_back({0, static_cast<uint8_t>(c), static_cast<uint8_t>(r)});
    }
  }
  open(listed, kOperationAreaNoFormation, 0, 0);
  operationAreaState().fillAllowance = 255;
  EXPECT_TRUE(applyOperationAreaKey(kAreaFill, 200, 128));
  EXPECT_EQ(working().size(), 32767u);
  EXPECT_FALSE(applyOperationAreaKey(kAreaPaint, 201, 128)) << "no hex past the limit";
}

TEST_F(OperationAreaHexesTest, CopiedHexesStayForTheNextOpeningAndFlagsAreCounted) {
  open({{kHexClassPrimary | kNoGoArea, inside_.column, inside_.row}}, kOperationAreaNoFormation, 0, 0);
  copyAreaHexes();
  // Opens with an empty source, so the hex counted below can have come only from the clipboard.
  open({}, kOperationAreaNoFormation, 0, 0);
  EXPECT_TRUE(pasteAreaHexes());
  countAreaFlags();
  EXPECT_EQ(operationAreaState().flagCounts[0], 1);
  // One hex adds to both counts, as its class and its no-go flag are kept in the same flags value
  // but counted apart.
  EXPECT_EQ(operationAreaState().flagCounts[4], 1);
  EXPECT_EQ(operationAreaState().flagCounts[1], 0);
}

}  // namespace
}  // namespace vostrel::test
