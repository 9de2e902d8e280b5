#include "game/battle/panel/battle_losses_strip.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/game_database.h"
#include "gfx/system/ready_graphics.h"
#include "loading/scenario_pictures.h"
#include "rules/records/battle_record.h"
#include "game/counters/unit_counters.h"
#include "game/screen/main_screen_places.h"
#include "support/games/demo_view_fixture.h"
#include "support/graphics/font_fixtures.h"
#include "support/graphics/graphics_fixture.h"
#include "support/graphics/picture_pixels.h"

namespace vostrel {
namespace {

TEST(BattleLossesStripTest, TilesSqueezeOnceMoreThanThirteenMustFit) {
  struct Case {
    int total;
    int32_t step;
    int32_t width;
    int32_t left;  // from the panel's origin
  };
  const std::vector<Case> cases = {
      {1, 20, 21, 340},
      {13, 20, 261, 220},
      {14, 18, 281, 210},
      {15, 17, 300, 200},  // 301 would reach past the 300 pixels the strip is composed on
      {20, 13, 300, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    const LossesStripLayout layout = lossesStripLayout(c.total, 300, {1, 555});
    EXPECT_EQ(layout.step, c.step);
    EXPECT_EQ(layout.width, c.width);
    EXPECT_EQ(layout.x, 1 + c.left);
    EXPECT_EQ(layout.y, 555 + 155);
  }
}

TEST(BattleLossesStripTest, CountsEachSideAndTheGapBetween) {
  resetGameGlobals();
  gameDatabase().units.resize(3);
  struct Case {
    const char* name;
    std::vector<int> defenderLosses;  // slots 0.. with units 0..
    std::vector<int> attackerLosses;
    uint8_t strongPointLosses;
    bool strongPoint;
    int defenders;
    int tiles;
  };
  const std::vector<Case> cases = {
      {"both sides lose", {2, 1}, {3}, 0, false, 3, 7},
      {"only the attackers lose", {}, {3}, 0, false, 0, 3},
      {"a strong point's losses are the defenders'", {}, {3}, 2, true, 2, 6},
      {"lost strong point's steps still take their tiles", {}, {3}, 2, false, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleRecord record;
    clearBattleRecord(record);
    for (size_t slot = 0; slot < c.defenderLosses.size(); ++slot) {
      record.defenders[slot].unit = static_cast<int16_t>(slot);
      record.defenders[slot].stepLosses = static_cast<uint8_t>(c.defenderLosses[slot]);
    }
    record.defenders[3].stepLosses = 4;  // no unit: not counted
    for (size_t slot = 0; slot < c.attackerLosses.size(); ++slot) {
      record.attackers[slot].unit = 2;
      setBits(record.attackers[slot].flags, kAttackerStepLosses, static_cast<uint16_t>(c.attackerLosses[slot]));
    }
    record.attackers[5].unit = 7;  // beyond the unit list: not counted
    setBits(record.attackers[5].flags, kAttackerStepLosses, 2);
    record.strongPointLosses = c.strongPointLosses;
    const StripLosses losses = countStripLosses(record, c.strongPoint);
    EXPECT_EQ(losses.defenders, c.defenders);
    EXPECT_EQ(losses.tiles(), c.tiles);
  }
  resetGameGlobals();
}

// The strip composed on picture 46 and copied under the dice, with strong
// point tiles painted in a colour of the test's own.
class LossesStripDrawingTest : public test::GraphicsTest {
protected:
  static constexpr uint32_t kBackgroundRgb = 0x404040;
  static constexpr uint32_t kTileRgb = 0x20C040;

  void SetUp() override {
    resetGameGlobals();
    std::vector<PictureDefinition> pictures(48, test::blankPicture(8, 8));
    pictures[12 - 1] = test::blankPicture(1024, 768);
    pictures[36 - 1] = test::blankPicture(611, 180);
    pictures[46 - 1] = test::blankPicture(300, 28);
    ASSERT_TRUE(start(pictures));
    for (const int32_t picture : {12, 36, 46}) ASSERT_TRUE(graphics_.qvgsEnsurePicture(picture));
    paint(12, 0, 0, 1024, 768, kBackgroundRgb);
    paint(36, 0, 0, 611, 180, test::kMagentaRgb);
    paint(46, 0, 0, 300, 28, 0x123456);  // stale contents the strip must clear
    paint(36, 442, 1, 16, 26, kTileRgb);  // the tile of strong-point picture 1
    CountryRecord& country = gameDatabase().countries[0];
    country.counterSheetLoaded = 1;
    country.dataPictureSlots = dataPictureSlotsForWidth(611);
    StrongPointRecord& strongPoint = gameDatabase().strongPoints.emplace_back();
    strongPoint.country = 0;
    strongPoint.picture = 1;
  }
  void TearDown() override { resetGameGlobals(); }

  bool drawn(int32_t x, int32_t y) const { return pixelAt(12, x, y) != pixel(kBackgroundRgb); }
};

TEST_F(LossesStripDrawingTest, StripIsCentredUnderTheDice) {
  struct Case {
    uint8_t losses;
    int32_t left;
    int32_t step;
  };
  for (const Case& c : {Case{13, 1 + 220, 20}, Case{14, 1 + 210, 18}}) {
    SCOPED_TRACE(int{c.losses});
    paint(12, 0, 0, 1024, 768, kBackgroundRgb);
    BattleRecord record;
    clearBattleRecord(record);
    record.strongPoint = 0;
    record.strongPointLosses = c.losses;
    {
      const DisplayLock lock(&graphics_);
      drawLossesStrip(record);
    }
    const int32_t y = 555 + 155 + 1 + 12;
    for (int tile = 0; tile < c.losses; ++tile) {
      const int32_t x = c.left + c.step * tile;
      EXPECT_TRUE(drawn(x, y) && drawn(x + 15, y)) << tile;
      EXPECT_FALSE(drawn(x + 16, y)) << tile;
    }
    EXPECT_FALSE(drawn(c.left - 1, y));
    EXPECT_FALSE(drawn(c.left + 2, 555 + 155));  // the strip's top row is clear
  }
}

// A shade only darkens what it lies over, channel by channel (5-6-5).
bool darkerOrEqual(uint16_t shaded, uint16_t plain) {
  return (shaded >> 11) <= (plain >> 11) && ((shaded >> 5) & 0x3F) <= ((plain >> 5) & 0x3F) &&
         (shaded & 0x1F) <= (plain & 0x1F);
}

// On the kit's own pictures: a defender's two lost steps stand as shaded side
// tiles, the second framed, each darker than the plain tile and nowhere the
// colour key.
TEST(LossesStripOnTheKitTest, ShadedTilesShowTheUnitDarkenedAndFramed) {
  test::DemoView view;
  ASSERT_TRUE(view.ready()) << view.failure();
  GraphicsSystem& graphics = view.graphics();
  int16_t unit = -1;
  for (size_t index = 0; index < gameDatabase().units.size() && unit == -1; ++index) {
    const UnitRecord& candidate = gameDatabase().units[index];
    if (candidate.counterSymbol != 0 && candidate.onMap != 0) unit = static_cast<int16_t>(index);
  }
  ASSERT_NE(unit, -1);
  BattleRecord record;
  clearBattleRecord(record);
  record.defenders[0].unit = unit;
  record.defenders[0].stepLosses = 2;
  constexpr int32_t kPlainTile = 0;  // where the plain tile is drawn on picture 17 for comparison
  {
    const DisplayLock lock(&graphics);
    drawLossesStrip(record);
    drawUnitSideTile(gameDatabase().units[static_cast<size_t>(unit)], 17, kPlainTile, kPlainTile, false, false);
  }
  // Two tiles 20 apart, the strip 41 wide and centred 350 into the panel,
  // the tiles one row below its top.
  const ScreenPlace panel = battlePanelOrigin();
  const int32_t left = panel.x + 350 - 41 / 2;
  const int32_t top = panel.y + 155 + 1;
  const uint16_t key = test::displayPixel(graphics, test::kMagentaRgb);
  for (const int32_t tileX : {left, left + 20}) {
    for (int32_t y = 0; y < 26; ++y) {
      for (int32_t x = 0; x < 16; ++x) {
        // The second tile's frame covers the first's right edge.
        if (tileX == left && x == 15) continue;
        const uint16_t shown = test::surfacePixel(graphics, 12, tileX + x, top + y);
        ASSERT_NE(shown, key) << tileX << ": " << x << ", " << y;
        ASSERT_TRUE(darkerOrEqual(shown, test::surfacePixel(graphics, 17, kPlainTile + x, kPlainTile + y)))
            << tileX << ": " << x << ", " << y;
      }
    }
  }
  // The frame's rim stands one pixel outside the second tile.
  EXPECT_NE(test::surfacePixel(graphics, 12, left + 19, top + 10), test::surfacePixel(graphics, 12, left + 18, top + 10));
}

}  // namespace
}  // namespace vostrel
