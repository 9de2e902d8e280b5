#include "game/battle/fire_display/fire_display.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/game_database.h"
#include "game/counters/unit_counters.h"
#include "game/hexes/contents/hex_contents.h"
#include "game/hexes/ground/hex_ground.h"
#include "game/panels/panel_refresh_state.h"
#include "gfx/system/ready_graphics.h"
#include "rules/game_panel_services.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/order_pipeline.h"
#include "rules/records/bombard_record.h"
#include "rules/records/order_body_codec.h"
#include "session/network_session.h"
#include "support/games/demo_view_fixture.h"
#include "support/graphics/picture_pixels.h"
#include "support/graphics/shown_pixels.h"
#include "support/stand_ins/recording_game_services.h"

namespace vostrel {
namespace {

constexpr int32_t kBackdrop = 11;
constexpr int32_t kScreenWork = 12;
constexpr int32_t kBattleParts = 30;
constexpr int32_t kReference = 46;
constexpr int32_t kPanelParts = 48;
constexpr uint32_t kStaleRgb = 0x10E0E0;  // what a battle shown before left on the screen
constexpr uint32_t kCrossRgb = 0xE01010;

// Where the fire display puts things in the 1024 x 768 layout: the close-up
// 44 right and 57 down of the combat table box at (820, 537); the targets
// from 6 right and 8 down of the battle panel's strip at (1, 626), 145 apart
// in a row and 46 between rows.
constexpr int32_t kCloseUpX = 864;
constexpr int32_t kCloseUpY = 594;
constexpr int32_t kTargetsX = 7;
constexpr int32_t kTargetsY = 634;
constexpr int32_t kTargetPitchX = 145;
constexpr int32_t kTargetPitchY = 46;
// The fired-at hex stands in the middle of the 115 x 113 window.
constexpr int32_t kTargetHexX = kCloseUpX + 57 - 19;
constexpr int32_t kTargetHexY = kCloseUpY + 56 - 16;

// Each digit cell of picture 30 in a colour of its own for its column and value.
uint32_t digitRgb(int32_t column, int32_t value) {
  const uint32_t columnIndex = column == 372 ? 0 : column == 389 ? 1 : 2;
  return (8 * (columnIndex * 8 + static_cast<uint32_t>(value))) << 16 | 0x4008;
}

// The demo battle on the screen with the computer moving; its dice digits and
// the last-step cross are painted in colours of the test's own, and the parts
// of the screen the display takes over hold what a battle left there.
class FireDisplayTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(view_.ready()) << view_.failure();
    constructNetworkSession({});
    computer_.moving = 1;
    currentOrderState() = CurrentOrderState{};
    const DisplayLock lock(&graphics());
    for (const int32_t column : {372, 389, 423}) {
      for (int32_t value = 1; value <= 6; ++value) {
        paint(kBattleParts, column, (value - 1) * 19 + 330, 16, 18, digitRgb(column, value));
      }
    }
    paint(kPanelParts, 1, 603, 16, 26, kCrossRgb);
    paint(kScreenWork, 819, 487, 204, 278, kStaleRgb);
    paint(kScreenWork, 1, 626, 818, 142, kStaleRgb);
  }
  // A shown bombardment asks for the map and its panels to be drawn again;
  // the program's tick would serve that, and this test runs no tick.
  void TearDown() override {
    currentOrderState() = CurrentOrderState{};
    panelRefreshState() = {};
  }

  GraphicsSystem& graphics() { return view_.graphics(); }
  void paint(int32_t picture, int32_t x, int32_t y, int32_t width, int32_t height, uint32_t rgb) {
    ASSERT_TRUE(graphics().qvgsEnsurePicture(picture));
    ASSERT_TRUE(test::paintRgb(graphics(), picture, x, y, width, height, rgb));
  }
  uint16_t pixel(int32_t picture, int32_t x, int32_t y) { return test::surfacePixel(graphics(), picture, x, y); }
  uint16_t screen(int32_t x, int32_t y) { return pixel(kScreenWork, x, y); }
  uint16_t colour(uint32_t rgb) { return test::displayPixel(graphics(), rgb); }
  // The middle of a 16 x 18 digit cell drawn at (x, y).
  uint16_t digitAt(int32_t x, int32_t y) { return screen(x + 8, y + 9); }
  bool showsBackdrop(int32_t x, int32_t y) { return screen(x, y) == pixel(kBackdrop, x, y); }

  // What `draw` puts into the reference picture's width x height area from
  // (fromX, fromY) stands at (x, y) of the screen.
  template <typename Draw>
  void expectDrawnAs(Draw draw, int32_t fromX, int32_t fromY, int32_t width, int32_t height, int32_t x, int32_t y) {
    test::expectDrawnAs(graphics(), {kReference, fromX, fromY, width, height}, draw, kScreenWork, x, y);
  }

  test::DemoView view_;
  test::ScriptedComputerOpponent computer_;
};

// Units standing on the demo map with more than one step, so that a hit
// leaves them there.
std::vector<int16_t> sturdyUnitsOnMap() {
  std::vector<int16_t> found;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& unit = units[index];
    if (unit.onMap != 0 && unit.column != 0 && unit.row != 0 && unit.counterSymbol != 0 && unit.topStepIndex >= 1) {
      found.push_back(static_cast<int16_t>(index));
    }
  }
  return found;
}

BombardTargetEntry hitOn(int16_t unit, int16_t toHit, int16_t die1, int16_t die2) {
  const UnitRecord& record = gameDatabase().units[static_cast<size_t>(unit)];
  return {.col = record.column, .row = record.row, .toHit = toHit, .die1 = die1, .die2 = die2, .target = unit};
}

TEST_F(FireDisplayTest, AShownComputerBombardmentDrawsTheCloseUpTheTargetAndItsDice) {
  const std::vector<int16_t> units = sturdyUnitsOnMap();
  ASSERT_FALSE(units.empty());
  const UnitRecord& target = gameDatabase().units[static_cast<size_t>(units[0])];
  BombardRecord fire;
  fire.firingSide = static_cast<int16_t>(opposingSide(target.side));
  fire.targetCol = target.column;
  fire.targetRow = target.row;
  fire.hitCount = 1;
  fire.targets[0] = hitOn(units[0], 4, 5, 2);

  postOrder(kOrderBombard, encodeOrderBody(fire));

  // The window onto the map: framed, the fired-at hex in its middle as the map draws it.
  EXPECT_EQ(screen(kCloseUpX + 57, kCloseUpY), colour(0xFFFFFF));
  expectDrawnAs(
      [&] {
        drawHex(target.column, target.row, 0, 0, kReference);
        drawHexContents(target.column, target.row, 0, 0, kReference);
      },
      12, 9, 14, 14, kTargetHexX + 12, kTargetHexY + 9);
  // The unit alone, with its steps as the hit left them.
  expectDrawnAs([&] { drawUnitWithSteps(target, kReference, 0, 0); }, 0, 0, 106, 26, kTargetsX, kTargetsY);
  // Beside it the dice, the 5 that reached the 4 and the 2 under it that
  // missed, and the 4 they needed.
  const int32_t figuresX = kTargetsX + 106 + 2;
  EXPECT_EQ(digitAt(figuresX, kTargetsY), colour(digitRgb(372, 5)));
  EXPECT_EQ(digitAt(figuresX, kTargetsY + 19), colour(digitRgb(423, 2)));
  EXPECT_EQ(digitAt(figuresX + 18, kTargetsY + 9), colour(digitRgb(389, 4)));
  // Nothing of the battle shown before is left in the right column or the bottom strip.
  for (const auto& [x, y] : {std::pair{1010, 500}, {1010, 760}, {400, 760}, {700, 760}, {2, 627}}) {
    EXPECT_TRUE(showsBackdrop(x, y)) << x << ", " << y;
  }
}

// An air strike over several hexes: each hex with something in it takes its
// place, four to a row, as a counter with a cross when it lost its last step;
// a miss shows its dice alone, an empty hex nothing.
TEST_F(FireDisplayTest, SeveralTargetsShowTheirCountersFourToARow) {
  const std::vector<int16_t> units = sturdyUnitsOnMap();
  ASSERT_GE(units.size(), 2u);
  BombardRecord strike;
  strike.targets[0] = hitOn(units[0], 3, 6, 0);
  setBits(strike.targets[0].flags, kBombardLastStep, 1);
  strike.targets[1] = hitOn(units[1], 3, 1, 0);
  setBits(strike.targets[1].flags, kBombardNoTarget, 1);
  strike.targets[2] = hitOn(units[1], 3, 2, 0);
  strike.targets[2].target = -1;
  for (size_t entry = 3; entry < 6; ++entry) strike.targets[entry] = hitOn(units[1], 5, 5, 0);

  gamePanels().drawFireDisplay(strike);

  const UnitRecord& first = gameDatabase().units[static_cast<size_t>(units[0])];
  const UnitRecord& second = gameDatabase().units[static_cast<size_t>(units[1])];
  // The first: its counter with the cross over it, its die beside it, no step tiles.
  expectDrawnAs([&] { drawUnitCounter(first, kReference, 0, 0, -1, false); }, 0, 0, 5, 26, kTargetsX, kTargetsY);
  EXPECT_EQ(screen(kTargetsX + 5 + 8, kTargetsY + 13), colour(kCrossRgb));
  EXPECT_EQ(digitAt(kTargetsX + 28, kTargetsY), colour(digitRgb(372, 6)));
  EXPECT_TRUE(showsBackdrop(kTargetsX + 80, kTargetsY + 5)) << "counters only";
  // The empty hex takes no place: the miss comes second, its die without a counter.
  const int32_t missX = kTargetsX + kTargetPitchX;
  EXPECT_TRUE(showsBackdrop(missX + 13, kTargetsY + 13));
  EXPECT_EQ(digitAt(missX + 28, kTargetsY), colour(digitRgb(423, 2)));
  // The fifth shown target opens the second row.
  const int32_t secondRowY = kTargetsY + kTargetPitchY;
  expectDrawnAs([&] { drawUnitCounter(second, kReference, 0, 0, -1, false); }, 0, 0, 26, 26, kTargetsX, secondRowY);
  EXPECT_EQ(digitAt(kTargetsX + 28, secondRowY), colour(digitRgb(372, 5)));
  EXPECT_TRUE(showsBackdrop(kTargetsX + kTargetPitchX + 13, secondRowY + 13));
}

// A record from a damaged replay names hexes off the map, targets that do not
// exist and dice no die shows: it draws what it can and nothing else.
TEST_F(FireDisplayTest, ARecordNamingNothingDrawsNothingOfIt) {
  BombardRecord damaged;
  damaged.targets[0] = {.col = 999, .row = 999, .toHit = 9, .die1 = -3, .die2 = 7, .target = 30000};
  damaged.targets[1] = {.col = 2, .row = 2, .toHit = 0, .die1 = 40, .target = 30000};
  setBits(damaged.targets[1].flags, kBombardIsStrongPoint, 1);

  gamePanels().drawFireDisplay(damaged);

  EXPECT_TRUE(showsBackdrop(kCloseUpX + 57, kCloseUpY)) << "no window onto a hex off the map";
  for (int32_t x = kTargetsX; x < kTargetsX + 2 * kTargetPitchX; ++x) {
    for (int32_t y = kTargetsY; y < kTargetsY + 40; ++y) ASSERT_TRUE(showsBackdrop(x, y)) << x << ", " << y;
  }
}

}  // namespace
}  // namespace vostrel
