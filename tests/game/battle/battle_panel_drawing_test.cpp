#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/battle_panel.h"
#include "game/battle/panel/battle_panel_marks.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"
#include "rules/game_panel_services.h"
#include "rules/records/battle_record.h"
#include "support/games/demo_view_fixture.h"
#include "support/graphics/picture_pixels.h"
#include "support/stand_ins/recording_game_services.h"

namespace vostrel {
namespace {

// The demo battle on the screen, with the panel sheet's background, dice and
// table strip painted in colours of the test's own: a test sees which of them
// the panel drew.
class BattlePanelDrawingTest : public ::testing::Test {
protected:
  static constexpr uint32_t kBackgroundRgb = 0x336699;
  static constexpr uint32_t kDieRgb = 0x12F456;
  static constexpr uint32_t kTableStripRgb = 0xC04321;
  static constexpr int32_t kPanelX = 1;
  static constexpr int32_t kPanelY = 555;
  static constexpr int32_t kBoxX = 820;
  static constexpr int32_t kBoxY = 537;

  void SetUp() override {
    ASSERT_TRUE(view_.ready()) << view_.failure();
    resetBattleState();
    GraphicsSystem& graphics = view_.graphics();
    const DisplayLock lock(&graphics);
    ASSERT_TRUE(graphics.qvgsEnsurePicture(30));
    paint(30, 1, 477, 528, 142, kBackgroundRgb);
    paint(30, 1, 36 * 3 + 1, 34, 35, kDieRgb);
    paint(30, 513, 300, 141, 116, kTableStripRgb);
  }
  void TearDown() override { resetBattleState(); }

  void paint(int32_t picture, int32_t x, int32_t y, int32_t width, int32_t height, uint32_t rgb) {
    EXPECT_TRUE(test::paintRgb(view_.graphics(), picture, x, y, width, height, rgb));
  }
  uint16_t pixelOf(uint32_t rgb) { return test::displayPixel(view_.graphics(), rgb); }
  uint16_t workPixel(int32_t x, int32_t y) { return test::surfacePixel(view_.graphics(), 12, x, y); }
  // Whether any pixel of the area differs from the painted background.
  bool anyDrawn(int32_t x, int32_t y, int32_t width, int32_t height) {
    for (int32_t row = y; row < y + height; ++row) {
      for (int32_t column = x; column < x + width; ++column) {
        if (workPixel(column, row) != pixelOf(kBackgroundRgb)) return true;
      }
    }
    return false;
  }

  // The line under the strip, wide enough for any result; the panel's
  // background reaches 528 pixels across, a long line runs on over what lies
  // beyond it, painted here in the background's colour too.
  static constexpr int32_t kLineLeft = kPanelX + 60;
  static constexpr int32_t kLineTop = kPanelY + 190;
  static constexpr int32_t kLineWidth = 530;
  static constexpr int32_t kLineHeight = 18;

  void paintLineBackground() { paint(12, kLineLeft, kLineTop, kLineWidth, kLineHeight, kBackgroundRgb); }

  std::vector<uint16_t> lineArea() {
    std::vector<uint16_t> pixels;
    for (int32_t y = kLineTop; y < kLineTop + kLineHeight; ++y) {
      for (int32_t x = kLineLeft; x < kLineLeft + kLineWidth; ++x) pixels.push_back(workPixel(x, y));
    }
    return pixels;
  }

  // The line area as it shows `text` alone, drawn as the panel draws its
  // small texts: font 1, black with a white edge, centred at P + (351, 192).
  std::vector<uint16_t> lineShowing(const std::string& text) {
    paintLineBackground();
    {
      const DisplayLock lock(&view_.graphics());
      drawPanelMarks(view_.graphics(),
                     {PanelText{text, kPanelX + 351, kPanelY + 192, 1, 0xFFFFFF, false, kBitmapAlignCentre}});
    }
    return lineArea();
  }

  void expectLineReads(const std::string& text) {
    const std::vector<uint16_t> drawn = lineArea();
    EXPECT_NE(drawn, lineShowing(""));
    EXPECT_EQ(drawn, lineShowing(text));
  }

  test::DemoView view_;
};

// A resolved battle; the defenders surrendered or not.
BattleRecord resolvedBattle(bool surrendered) {
  BattleRecord record;
  clearBattleRecord(record);
  record.targetCol = 5;
  record.targetRow = 5;
  record.crtNumber = 1;
  record.columnBase = 1;
  record.defenceStrength = 8;
  setBits(record.oddsWord, kDie1, 3);
  setBits(record.stateFlags, kResolved, 1);
  setBits(record.stateFlags, kSurrendered, surrendered ? 1 : 0);
  setBits(record.shiftWord, kSurrenderResult, surrendered ? 1 : 0);
  return record;
}

TEST_F(BattlePanelDrawingTest, SurrenderShowsNeitherDiceNorTableNorStrengths) {
  struct Case {
    const char* name;
    bool surrendered;
  };
  for (const Case& c : {Case{"fought out", false}, Case{"surrendered", true}}) {
    SCOPED_TRACE(c.name);
    battleState().currentBattle = resolvedBattle(c.surrendered);
    drawBattlePanel();
    const bool fought = !c.surrendered;
    EXPECT_EQ(workPixel(kPanelX + 220 + 17, kPanelY + 115 + 17) == pixelOf(kDieRgb), fought);
    EXPECT_EQ(workPixel(kBoxX + 4 + 70, kBoxY + 32 + 19 + 58) == pixelOf(kTableStripRgb), fought);
    // The strengths and the odds shift, text on the background.
    EXPECT_EQ(anyDrawn(kPanelX + 222, kPanelY + 80, 110, 20), fought);
    EXPECT_EQ(anyDrawn(kPanelX + 376, kPanelY + 120, 20, 20), fought);
    // "Surrendered" stands centred under them.
    if (c.surrendered) {
      EXPECT_TRUE(anyDrawn(kPanelX + 320, kPanelY + 190, 62, 14));
    }
  }
}

// A fought-out battle in which the demo's unit 1 lost one of its three steps
// and fell back.
BattleRecord battleWithARetreat() {
  BattleRecord record = resolvedBattle(false);
  setBits(record.shiftWord, kRetreatResult, 1);
  record.defenders[0].unit = 1;
  record.defenders[0].topStep = 2;
  record.defenders[0].stepLosses = 1;
  record.defenders[0].retreatHexside = 2;
  return record;
}

TEST_F(BattlePanelDrawingTest, AResolvedBattleTellsItsResultUnderTheStrip) {
  paintLineBackground();
  battleState().currentBattle = battleWithARetreat();
  drawBattlePanel();
  expectLineReads("Defender: 1 step lost, retreated. Attacker: no losses.");
}

TEST_F(BattlePanelDrawingTest, ThePlayerWatchingTheComputersBattleReadsItsResultToo) {
  test::ScriptedComputerOpponent computer;
  computer.turnOpen = 1;
  BattleRecord record = battleWithARetreat();
  setBits(record.shiftWord, kOverrunResult, 1);
  record.attackers[0].unit = 2;
  setBits(record.attackers[0].flags, kAttackerCommitted, 1);
  setBits(record.attackers[0].flags, kAttackerStepLosses, 1);
  paintLineBackground();
  battleState().currentBattle = record;
  drawBattlePanel();
  expectLineReads("Defender: 1 step lost, retreated. Attacker: 1 step lost, overrun.");
}

}  // namespace
}  // namespace vostrel
