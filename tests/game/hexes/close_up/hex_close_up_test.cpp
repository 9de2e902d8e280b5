/*
 * Checks, pixel by pixel, which pieces drawHexCloseUp puts around a hex in the plain, attack and
 * battle views. A test paints the source cells it cares about, writes hexsides, control, markers
 * or a battle record into the global game state, draws, and probes places in the 104 x 104 box.
 * Since each painted piece has its own colour, one probe tells which piece won a place or that
 * none did. The fixture rebuilds the map for each test and resets the globals afterwards, while
 * cases in a loop share one map and must overwrite what the previous case set.
 */
#include "game/hexes/close_up/hex_close_up.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/game_database.h"
#include "rules/records/battle_record.h"
#include "support/games/small_map_builder.h"
#include "support/graphics/graphics_fixture.h"

namespace vostrel::test {
namespace {

constexpr int32_t kMapPicture = 16;
constexpr int32_t kWorkPicture = 17;
constexpr int32_t kTarget = 20;
constexpr int32_t kPartsSheet = 30;
constexpr int32_t kCliffSheet = 31;
constexpr int32_t kPanelSheet = 48;
// Where the close-up lands on the target.
constexpr int32_t kX = 20;
constexpr int32_t kY = 10;

// A probe that reads this colour means that no painted piece landed there. The target is filled
// with 0x202020 before each draw, so the key found in the box was put there by the drawing. In all
// these colours red and blue are multiples of 8 and green is a multiple of 4, so packing them into
// 5-6-5 bits loses nothing and keeps them distinct.
constexpr uint32_t kKeyRgb = 0xF800F8;
constexpr uint32_t kCliffRgb = 0x0000F8;
constexpr uint32_t kMajorRiverRgb = 0x0080F8;
constexpr uint32_t kMinorRiverRgb = 0x00FCF8;
constexpr uint32_t kUncontrolledRgb = 0x808080;
constexpr uint32_t kRoadRgb = 0x804000;
constexpr uint32_t kBridgeRgb = 0xF88000;
constexpr uint32_t kSettingRgb = 0x40FC40;
constexpr uint32_t kPlainArrowRgb = 0xF80000;
constexpr uint32_t kCommittedArrowRgb = 0xF8FC00;
constexpr uint32_t kWeakArrowRgb = 0x800080;
constexpr uint32_t kLevelMinefieldRgb = 0x408000;
constexpr uint32_t kAttackMinefieldRgb = 0x004080;

// A place on a sheet, a place in the box or, for arrowSize, a width and height.
struct Point {
  int32_t x = 0;
  int32_t y = 0;
};

// A close-up drawn onto a target picture over an 8 x 8 map held by side 1,
// side 1 to move. The sheets are colour key but for the cells a test paints,
// so every piece shows as its own colour where it lands.
class HexCloseUpTest : public GraphicsTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(start(blankPictures(48, {{kMapPicture, 248, 272}, {kWorkPicture, 320, 540}, {kTarget, 160, 140},
                                         {kPartsSheet, 480, 460}, {kCliffSheet, 1160, 340}, {kPanelSheet, 120, 560}})));
    for (int32_t picture = 1; picture <= 48; ++picture) ASSERT_TRUE(graphics_.qvgsEnsurePicture(picture));
    SmallMapLayout layout;
    // The units are read here, so a derived fixture must fill units_ before it calls this SetUp.
    layout.units = units_;
    buildSmallMap(layout);
    gameState().sideToMove = 1;
    paintWhole(kMapPicture, 0x404040);
    for (const int32_t sheet : {kPartsSheet, kCliffSheet, kPanelSheet}) paintWhole(sheet, kKeyRgb);
  }
  void TearDown() override { resetGameGlobals(); }

  HexCell& cellAt(int column, int row) { return *hexAt(gameDatabase().hexMap, column, row); }
  // Direction 0 is north and the numbers run clockwise, so 3 is south and 5 north-west. The
  // reference is to the raw word of this hex alone: assigning to it replaces all its flags, and
  // the neighbour's word for the same hexside stays as it was.
  uint16_t& hexside(int column, int row, int direction) {
    return cellAt(column, row).words[static_cast<size_t>(kHexsidesWord + direction)];
  }
  // Level 0 stands for no marker, which lets a case loop remove the marker of the case before.
  static void setMarker(HexCell& cell, int level, bool side2, bool detachment) {
    setHexField(cell, kMarkerLevel, static_cast<uint16_t>(level));
    setHexField(cell, kMarkerSide, side2 ? 1 : 0);
    setHexField(cell, kMarkerIsDetachment, detachment ? 1 : 0);
  }

  void draw(int column, int row, CloseUpView view, const BattleRecord* battle = nullptr) {
    // Wipes the previous case's drawing, so that a stale piece cannot satisfy a probe.
    paint(kTarget, 0, 0, 160, 140, 0x202020);
    drawHexCloseUp(static_cast<int16_t>(column), static_cast<int16_t>(row), kTarget, kX, kY, view, battle);
  }
  // A pixel of the close-up by its place in the 104 x 104 box.
  uint16_t boxPixel(Point place) const { return pixelAt(kTarget, kX + place.x, kY + place.y); }

  std::vector<SmallMapUnit> units_;
};

TEST_F(HexCloseUpTest, TheStripShowsTheFirstOfCliffRiverAndUncontrolledNeighbour) {
  paint(kCliffSheet, 1000, 318, 56, 17, kCliffRgb);
  paint(kPartsSheet, 161, 19, 56, 17, kMajorRiverRgb);
  paint(kPartsSheet, 161, 19 + 52, 56, 17, kMinorRiverRgb);
  paint(kPartsSheet, 161, 19 + 263, 56, 17, kUncontrolledRgb);
  struct Case {
    uint16_t bits;
    uint16_t neighbourControl;
    uint32_t strip;
  };
  // The cases pair neighbouring ranks: a cliff hides either river, a major river hides a minor
  // one, and a river hides the uncontrolled strip. Control 0 brings out that last strip only when
  // the hexside has no flags; with control 1 the place stays in the key colour.
  const std::vector<Case> cases{
      {kCliff | kMajorRiver, 1, kCliffRgb},
      {kCliff | kMinorRiver, 0, kCliffRgb},
      {kMajorRiver | kMinorRiver, 1, kMajorRiverRgb},
      {kMinorRiver, 0, kMinorRiverRgb},
      {0, 0, kUncontrolledRgb},
      {0, 1, kKeyRgb},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "bits " << test.bits << ", control " << test.neighbourControl);
    // The south hexside of (3, 3) faces (3, 4); its strip lies at (24, 86), 56 x 17.
    hexside(3, 3, 3) = test.bits;
    setHexField(cellAt(3, 4), kControl, test.neighbourControl);
    draw(3, 3, CloseUpView::kPlain);
    EXPECT_EQ(boxPixel({25, 87}), pixel(test.strip));
    // The strip covers x 24 to 79 and y 86 to 102, so this is its last pixel. Together with the
    // probe near the first corner it shows that the whole strip was copied.
    EXPECT_EQ(boxPixel({79, 102}), pixel(test.strip));
  }
}

TEST_F(HexCloseUpTest, AHexOnTheAreaEdgeShowsNothingTowardNeighboursOutside) {
  // Cliff strips of picture 31, road pieces (row 230) and plain arrows (row 110 + 17) of picture 30.
  struct Direction {
    Point cliffSource;
    Point strip;
    int32_t roadSourceX;
    int32_t pieceWidth;
    Point piece;
    int32_t arrowSourceX;
    Point arrowSize;
    Point arrow;
  };
  const std::vector<Direction> directions{
      {{1000, 300}, {24, 1}, 155, 9, {47, 20}, 155, {21, 12}, {42, 21}},
      {{1057, 300}, {80, 1}, 165, 25, {66, 29}, 177, {15, 16}, {70, 29}},
      {{1081, 300}, {80, 52}, 191, 25, {66, 57}, 193, {15, 16}, {70, 59}},
      {{1000, 318}, {24, 86}, 217, 9, {47, 69}, 209, {21, 12}, {42, 72}},
      {{1105, 300}, {1, 52}, 227, 25, {13, 57}, 231, {15, 16}, {19, 59}},
      {{1129, 300}, {1, 1}, 253, 25, {13, 29}, 247, {15, 16}, {19, 29}},
  };
  for (const Direction& direction : directions) {
    // The north and south road pieces are 9 wide and go with lying strips of 56 x 17; the four
    // slanted directions have strips of 23 x 51.
    const bool wide = direction.pieceWidth == 9;
    paint(kCliffSheet, direction.cliffSource.x, direction.cliffSource.y, wide ? 56 : 23, wide ? 17 : 51, kCliffRgb);
    paint(kPartsSheet, direction.roadSourceX, 230, direction.pieceWidth, 15, kRoadRgb);
    paint(kPartsSheet, direction.arrowSourceX, 127, direction.arrowSize.x, direction.arrowSize.y, kPlainArrowRgb);
  }
  setHexField(cellAt(0, 0), kMajorRoad, 1);
  // (0, 0) has neighbours inside only to the NE, SE and S.
  const std::vector<bool> inside{false, true, true, true, false, false};

  // All six hexsides get the same flags, even those on the map's edge, so a piece that is absent
  // can only be due to the neighbour being outside.
  for (int d = 0; d < 6; ++d) hexside(0, 0, d) = kCliff | kMajorRoadSide;
  draw(0, 0, CloseUpView::kPlain);
  for (int d = 0; d < 6; ++d) {
    SCOPED_TRACE(testing::Message() << "plain view, direction " << d);
    const Direction& direction = directions[static_cast<size_t>(d)];
    const bool in = inside[static_cast<size_t>(d)];
    EXPECT_EQ(boxPixel({direction.strip.x + 1, direction.strip.y + 1}), pixel(in ? kCliffRgb : kKeyRgb));
    EXPECT_EQ(boxPixel({direction.piece.x + 1, direction.piece.y + 1}), pixel(in ? kRoadRgb : kKeyRgb));
  }
  // Without the cliffs every neighbour inside may attack.
  for (int d = 0; d < 6; ++d) hexside(0, 0, d) = kMajorRoadSide;
  draw(0, 0, CloseUpView::kAttack);
  for (int d = 0; d < 6; ++d) {
    SCOPED_TRACE(testing::Message() << "attack view, direction " << d);
    const Direction& direction = directions[static_cast<size_t>(d)];
    const bool in = inside[static_cast<size_t>(d)];
    EXPECT_EQ(boxPixel({direction.arrow.x + 1, direction.arrow.y + 1}), pixel(in ? kPlainArrowRgb : kKeyRgb));
    // The road flags are still set, so this shows that the attack view itself leaves out the road
    // pieces that the plain view drew.
    EXPECT_NE(boxPixel({direction.piece.x + 1, direction.piece.y + 1}), pixel(kRoadRgb));
  }
}

TEST_F(HexCloseUpTest, TheAttackViewGivesANeighbourWithoutControlOnlyItsStripAndBridgeSetting) {
  // The north hexside of (3, 3): a river with a bridge that always carries an attack, and a road.
  paint(kPartsSheet, 161, 1 + 52, 56, 17, kMinorRiverRgb);
  paint(kPartsSheet, 161, 1 + 263, 56, 17, kUncontrolledRgb);
  paint(kPanelSheet, 81, 515, 20, 19, kSettingRgb);
  paint(kPartsSheet, 268, 110, 14, 16, kLevelMinefieldRgb);
  paint(kPartsSheet, 128, 51, 14, 16, kAttackMinefieldRgb);
  paint(kPartsSheet, 155, 230, 9, 15, kRoadRgb);
  paint(kPartsSheet, 155, 246, 9, 15, kBridgeRgb);
  paint(kPartsSheet, 155, 110 + 17 + 34, 21, 12, kWeakArrowRgb);
  // With both a road and a bridge on the hexside, the plain view is expected to show the bridge
  // piece (row 246) and not the road piece (row 230).
  hexside(3, 3, 0) = kMinorRiver | kMajorRoadSide | kBridge | kBridgeCombatRule;
  setHexField(cellAt(3, 3), kMajorRoad, 1);
  // The record names the same hexside from both ends: side 0 of (3, 3) is side 3 of (3, 2), as
  // opposite directions differ by 3. The two ends must agree with the hexside word set above.
  BridgeRecord bridge;
  bridge.bridgeCombat = 2;
  bridge.endColumn = 3;
  bridge.endRow = 3;
  bridge.hexside = 0;
  bridge.endColumn2 = 3;
  bridge.endRow2 = 2;
  bridge.hexside2 = 3;
  gameDatabase().bridges = {bridge};
  // Side 2's minefield of level 1 in the neighbour.
  setMarker(cellAt(3, 2), 1, true, false);

  struct Case {
    const char* name;
    CloseUpView view;
    uint16_t neighbourControl;
    uint32_t strip;
    uint32_t mark;
    uint32_t piece;
    uint32_t arrow;
  };
  // Only the view and the neighbour's control change between cases. Without control the attack
  // view drops the minefield mark, so the probe at (51, 10) sees the setting symbol that otherwise
  // lies beneath the mark. With control 1 the mark returns from another cell and the arrow
  // appears.
  const std::vector<Case> cases{
      {"plain", CloseUpView::kPlain, 0, kMinorRiverRgb, kLevelMinefieldRgb, kBridgeRgb, kKeyRgb},
      {"attack, no control", CloseUpView::kAttack, 0, kMinorRiverRgb, kSettingRgb, kKeyRgb, kKeyRgb},
      // The marker hinders the attack: a weak arrow and the marker's kind, no pieces.
      {"attack, held", CloseUpView::kAttack, 1, kMinorRiverRgb, kAttackMinefieldRgb, kKeyRgb, kWeakArrowRgb},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    setHexField(cellAt(3, 2), kControl, test.neighbourControl);
    draw(3, 3, test.view);
    EXPECT_EQ(boxPixel({25, 2}), pixel(test.strip));
    EXPECT_EQ(boxPixel({43, 1}), pixel(kSettingRgb));  // the symbol's corner, outside the mark
    EXPECT_EQ(boxPixel({51, 10}), pixel(test.mark));
    // The piece starts at row 20 and the arrow at row 21, so this row shows the piece even where
    // the two overlap. The arrow probe at x 43 in turn lies left of the piece, which starts at x
    // 47.
    EXPECT_EQ(boxPixel({48, 20}), pixel(test.piece));  // the piece's top row, above the arrow
    EXPECT_EQ(boxPixel({43, 22}), pixel(test.arrow));
  }
}

// The neighbour to the north of (3, 3) holds unit 0, an attacker of the current battle.
class HexCloseUpBattleTest : public HexCloseUpTest {
protected:
  void SetUp() override {
    // Set before the base SetUp, which builds the map from it. As the only unit it gets index 0,
    // the number the battle record uses for its attacker.
    units_ = {{.side = 1, .country = 0, .unitType = 5, .moveClass = 1, .column = 3, .row = 2, .steps = 2}};
    HexCloseUpTest::SetUp();
    paint(kPartsSheet, 155, 110 + 17, 21, 12, kPlainArrowRgb);
    paint(kPartsSheet, 155, 110, 21, 12, kCommittedArrowRgb);
    paint(kPartsSheet, 155, 144 + 17, 21, 12, kWeakArrowRgb);
    for (const int32_t column : {338, 372, 389, 440}) {
      for (int32_t value = 1; value <= 6; ++value)
        paint(kPartsSheet, column, (value - 1) * 19 + 330, 16, 18, digit(column, value));
    }
  }
  // Gives every digit cell its own red value, so a probe tells both the sheet column and the
  // number. Column 389 has index 2, so digit(389, 4) has red 8 x (2 x 8 + 4) = 160. Values stay at
  // 6 or below and therefore never run into the next column's range.
  static uint32_t digit(int32_t column, int32_t value) {
    const uint32_t columnIndex = column == 338 ? 0 : column == 372 ? 1 : column == 389 ? 2 : 3;
    return (8 * (columnIndex * 8 + static_cast<uint32_t>(value))) << 16 | 0x4008;
  }
};

TEST_F(HexCloseUpBattleTest, TheBattleViewShowsTheAttackersArrowAndTheHexsideNumberOrDie) {
  struct Case {
    const char* name;
    bool resolved;
    int16_t attackable;
    bool committed;
    bool enemyMarker;  // makes the check refuse a full attack now
    uint8_t code;
    uint8_t number;
    uint8_t die;
    uint32_t arrow;
    uint32_t symbol;
  };
  // Before the battle is resolved the arrow follows a check made while drawing:
  // hexsideAttackAllowed is 0 in those cases, yet the arrow is weak only where the enemy marker is
  // present. Once resolved, the stored value decides, so a marker no longer weakens an arrow whose
  // value is 1. The symbol's column follows the code until then; afterwards a die of 104 with code
  // 1 shows the number 4 from column 372, while a die of 3 with code 2 shows the 3 itself from
  // column 440.
  const std::vector<Case> cases{
      {"eligible", false, 0, false, false, 1, 4, 0, kPlainArrowRgb, digit(389, 4)},
      {"committed", false, 0, true, false, 2, 5, 0, kCommittedArrowRgb, digit(372, 5)},
      {"no target", false, 0, false, false, 3, 2, 0, kPlainArrowRgb, digit(338, 2)},
      {"no number", false, 0, false, false, 1, 0, 0, kPlainArrowRgb, kKeyRgb},
      {"refused", false, 0, false, true, 1, 4, 0, kWeakArrowRgb, kKeyRgb},
      {"resolved, hit", true, 1, false, true, 1, 4, 104, kPlainArrowRgb, digit(372, 4)},
      {"resolved, missed", true, 1, false, true, 2, 4, 3, kPlainArrowRgb, digit(440, 3)},
      {"resolved, no target", true, 1, false, false, 3, 5, 104, kPlainArrowRgb, digit(338, 5)},
      {"resolved, not attackable", true, 0, false, true, 1, 4, 104, kWeakArrowRgb, kKeyRgb},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    BattleRecord& battle = battleState().currentBattle;
    // The record is global and reused by each case, so it is emptied before the case's own values
    // go in.
    clearBattleRecord(battle);
    battle.targetCol = 3;
    battle.targetRow = 3;
    battle.attackers[0].unit = 0;
    setBits(battle.attackers[0].flags, kAttackerCommitted, test.committed ? 1 : 0);
    setBits(battle.stateFlags, kResolved, test.resolved ? 1 : 0);
    battle.hexsideAttackAllowed[0] = test.attackable;
    battle.directAttackCode[0] = test.code;
    battle.directAttackNumber[0] = test.number;
    battle.directAttackDie[0] = test.die;
    setMarker(cellAt(3, 2), test.enemyMarker ? 1 : 0, true, false);
    draw(3, 3, CloseUpView::kBattle, &battle);
    EXPECT_EQ(boxPixel({43, 22}), pixel(test.arrow));
    // The symbol stands at the mark (45, 2) moved by (-2, -2).
    EXPECT_EQ(boxPixel({44, 1}), pixel(test.symbol));
  }
}

TEST_F(HexCloseUpBattleTest, ANeighbourWithoutAttackersGetsNoArrowInTheBattleView) {
  BattleRecord& battle = battleState().currentBattle;
  clearBattleRecord(battle);
  // This number and code show a digit in the eligible case above. Here unit 0 still stands in the
  // neighbour but is not listed as an attacker, and that alone must keep both the arrow and the
  // symbol away.
  battle.directAttackNumber[0] = 4;
  battle.directAttackCode[0] = 1;
  draw(3, 3, CloseUpView::kBattle, &battle);
  EXPECT_EQ(boxPixel({43, 22}), pixel(kKeyRgb));
  EXPECT_EQ(boxPixel({44, 1}), pixel(kKeyRgb));
}

TEST_F(HexCloseUpTest, OnlyTheMarkersOfTheSideNotToMoveShow) {
  // Level 2: the centre's minefield at (283, 110), a neighbour's detachment at (283, 127).
  paint(kPartsSheet, 283, 110, 14, 16, kLevelMinefieldRgb);
  // Detachments lie 17 pixels below the minefield of the same level, and the cell for level 2 is
  // 15 pixels right of the one for level 1.
  paint(kPartsSheet, 283, 127, 14, 16, kAttackMinefieldRgb);
  struct Case {
    const char* name;
    CloseUpView view;
    int16_t sideToMove;
    bool side2Markers;
    bool centreShown;
    bool neighbourShown;
  };
  // A marker counts as the enemy's when its side is not the side to move, which is why both sides
  // take a turn in the plain view. The attack view keeps the centre's enemy marker, and the battle
  // view leaves even that one out.
  const std::vector<Case> cases{
      {"plain, enemy", CloseUpView::kPlain, 1, true, true, true},
      {"plain, own", CloseUpView::kPlain, 1, false, false, false},
      {"plain, own of side 2", CloseUpView::kPlain, 2, true, false, false},
      {"plain, enemy of side 2", CloseUpView::kPlain, 2, false, true, true},
      {"attack, enemy centre", CloseUpView::kAttack, 1, true, true, false},
      {"attack, own centre", CloseUpView::kAttack, 1, false, false, false},
      {"battle, enemy centre", CloseUpView::kBattle, 1, true, false, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    gameState().sideToMove = test.sideToMove;
    setMarker(cellAt(3, 3), 2, test.side2Markers, false);
    setMarker(cellAt(3, 2), 2, test.side2Markers, true);
    // Nobody holds the neighbour, so the attack views leave it without a mark.
    setHexField(cellAt(3, 2), kControl, 0);
    draw(3, 3, test.view);
    // Comparing two truth values lets one line cover both outcomes; where a marker must not show,
    // any other colour is accepted.
    EXPECT_EQ(boxPixel({46, 44}) == pixel(kLevelMinefieldRgb), test.centreShown);
    EXPECT_EQ(boxPixel({46, 3}) == pixel(kAttackMinefieldRgb), test.neighbourShown);
  }
}

}  // namespace
}  // namespace vostrel::test
