#include <gtest/gtest.h>

#include <cstddef>
#include <optional>

#include "data/game_database.h"
#include "game/counters/counter_marks.h"
#include "game/counters/counter_sheets.h"
#include "game/panels/formation/formation_panel_parts.h"
#include "gfx/system/ready_graphics.h"
#include "screens/reinforcements/panels/reinforcement_hq_panel.h"
#include "screens/reinforcements/reinforcement_mini_counter.h"
#include "screens/reinforcements/reinforcement_screen.h"
#include "screens/reinforcements/reinforcement_state.h"
#include "support/games/demo_view_fixture.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace reinforcement_panel_marks_test {

// The counter is drawn on the screen's foreground in a corner that the
// screen leaves empty until it is drawn, over a black patch.
constexpr int32_t kCounterX = 900;
constexpr int32_t kCounterY = 700;
constexpr int32_t kButtonsPicture = 13;

class ReinforcementPanelMarksTest : public ::testing::Test {
protected:
  void SetUp() override {
    view_.emplace();
    ASSERT_TRUE(view_->ready()) << view_->failure();
    resetReinforcementScreenState();
    openReinforcementsScreen(0);
    ASSERT_TRUE(isReinforcementScreenOpen());
    for (const UnitRecord& unit : gameDatabase().units) {
      if (unit.unitType != kUnitTypeCombat || unit.counterSymbol == 0) continue;
      unit_ = unit;
      break;
    }
    ASSERT_NE(unit_.counterSymbol, 0);
    unit_.onMap = 0;
    unit_.withdrawn = 0;
    unit_.omaIndex = 3;
    unit_.arrivalTurn = 0;
    unit_.stepStates = {1, 2, 5, 0};
  }
  void TearDown() override {
    closeScreen();
    screenState() = ScreenState{};
    resetReinforcementScreenState();
  }

  void draw(int16_t bar) {
    GraphicsSystem& graphics = view_->graphics();
    const DisplayLock lock(&graphics);
    graphics.qvgsFillRect(kScreenWorkPicture, uiColours().colourBlack.packed, kCounterX - 8, kCounterY - 8, 32, 32,
                          0);
    drawReinforcementMiniCounter(graphics, unit_, kScreenWorkPicture, kCounterX, kCounterY, bar);
  }

  uint16_t pixel(int32_t picture, int32_t x, int32_t y) {
    const DisplayLock lock(&view_->graphics());
    const PictureSurface* surface = view_->graphics().qvgsGetPictureSurface(picture);
    return surface->pixels[static_cast<size_t>(y * surface->width + x)];
  }

  // Whether the w x h area at (x, y) of `destination` shows the cell of
  // `picture` at (sx, sy) as it stands (its key pixels left out).
  bool showsIn(int32_t destination, int32_t picture, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t x,
               int32_t y) {
    const uint16_t key = uiColours().colourKey.packed;
    int32_t compared = 0;
    for (int32_t row = 0; row < h; ++row) {
      for (int32_t column = 0; column < w; ++column) {
        const uint16_t source = pixel(picture, sx + column, sy + row);
        if (source == key) continue;
        ++compared;
        if (pixel(destination, x + column, y + row) != source) return false;
      }
    }
    return compared > 0;
  }
  bool shows(int32_t picture, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t x, int32_t y) {
    return showsIn(kScreenWorkPicture, picture, sx, sy, w, h, x, y);
  }

  bool showsFace() {
    selectCounterSheet(unit_.country, unit_.counterSymbol, false);
    const SheetPoint face = typeSymbolCell({currentCounterCell().x, currentCounterCell().y});
    return shows(counterSheetPicture(unit_.country), face.x, face.y, 15, 11, kCounterX, kCounterY);
  }

  bool black(int32_t x, int32_t y, int32_t w, int32_t h) {
    for (int32_t row = y; row < y + h; ++row) {
      for (int32_t column = x; column < x + w; ++column) {
        if (pixel(kScreenWorkPicture, column, row) != uiColours().colourBlack.packed) return false;
      }
    }
    return true;
  }

  std::optional<DemoView> view_;
  UnitRecord unit_;
};

// Only a unit standing in an OMA ready to enter is drawn solid; every other
// is faded.
TEST_F(ReinforcementPanelMarksTest, OnlyAUnitReadyInAnOmaIsSolid) {
  struct Case {
    const char* what;
    uint8_t onMap;
    uint8_t oma;
    uint8_t countdown;
    bool solid;
  };
  const Case cases[] = {
      {"ready in an OMA", 0, 3, 0, true},
      {"on the map", 1, 0, 0, false},
      {"counting down", 0, 3, 2, false},
      {"nowhere", 0, 0, 0, false},
  };
  for (const Case& item : cases) {
    unit_.onMap = item.onMap;
    unit_.omaIndex = item.oma;
    unit_.arrivalTurn = item.countdown;
    draw(0);
    EXPECT_EQ(showsFace(), item.solid) << item.what;
  }
}

// Steps 1, 2 and 5 give three dots, centred from +2 at y + 11, each by its
// step's value: 1; 2 or 3; more. The fourth, empty step has none.
TEST_F(ReinforcementPanelMarksTest, ACombatUnitShowsADotPerStepItHolds) {
  draw(0);
  EXPECT_TRUE(shows(kButtonsPicture, 530, 530, 3, 3, kCounterX + 2, kCounterY + 11));
  EXPECT_TRUE(shows(kButtonsPicture, 534, 530, 3, 3, kCounterX + 6, kCounterY + 11));
  EXPECT_TRUE(shows(kButtonsPicture, 538, 530, 3, 3, kCounterX + 10, kCounterY + 11));
  EXPECT_TRUE(black(kCounterX, kCounterY + 11, 2, 3));
  EXPECT_TRUE(black(kCounterX + 13, kCounterY + 11, 2, 3));

  unit_.stepStates = {4, 0, 0, 0};
  draw(0);
  EXPECT_TRUE(shows(kButtonsPicture, 538, 530, 3, 3, kCounterX + 6, kCounterY + 11));
  EXPECT_TRUE(black(kCounterX, kCounterY + 11, 6, 3));

  unit_.unitType = kUnitTypeHeadquarters;
  draw(0);
  EXPECT_TRUE(black(kCounterX, kCounterY + 11, 15, 3));
}

// The bar 5 pixels above: the first kind for the selected unit, the second
// for a unit in its hex.
TEST_F(ReinforcementPanelMarksTest, TheBarAboveMarksTheSelectedUnitOrItsHex) {
  draw(1);
  EXPECT_TRUE(shows(kButtonsPicture, 550, 530, 15, 3, kCounterX, kCounterY - 5));
  draw(2);
  EXPECT_TRUE(shows(kButtonsPicture, 550, 534, 15, 3, kCounterX, kCounterY - 5));
  draw(0);
  EXPECT_TRUE(black(kCounterX, kCounterY - 5, 15, 3));
}

// A withdrawn unit is crossed out and shows nothing more; a unit that will
// never arrive shows neither dots nor bar.
TEST_F(ReinforcementPanelMarksTest, WithdrawnAndNeverArrivingUnitsShowNoMarks) {
  unit_.withdrawn = 1;
  draw(1);
  const uint16_t crossed = pixel(kScreenWorkPicture, kCounterX + 7, kCounterY + 5);
  EXPECT_FALSE(showsFace());
  EXPECT_TRUE(black(kCounterX, kCounterY + 11, 15, 3));
  EXPECT_TRUE(black(kCounterX, kCounterY - 5, 15, 3));
  unit_.withdrawn = 0;
  unit_.omaIndex = 0;
  draw(1);
  EXPECT_NE(pixel(kScreenWorkPicture, kCounterX + 7, kCounterY + 5), crossed) << "the cross lies over the counter";

  unit_.arrivalTurn = 99;
  draw(1);
  EXPECT_TRUE(black(kCounterX, kCounterY + 11, 15, 3));
  EXPECT_TRUE(black(kCounterX, kCounterY - 5, 15, 3));
}

// A headquarters' area slots in turn 5: slot 1 in force, slot 0 past (till
// turn 3), slot 3 not begun (from turn 8), slot 4 in its turns; slots 2 and
// 5 have no area and no icon. Icons stand at (5 + 27 x slot, 45).
TEST_F(ReinforcementPanelMarksTest, AHeadquartersShowsItsAreaSlotsByHowTheyStand) {
  std::vector<FormationAreaRecord>& areas = gameGlobals().formationAreas;
  const auto addArea = [&areas](uint8_t start, uint8_t stop) {
    FormationAreaRecord area;
    area.startTurn = start;
    area.stopTurn = stop;
    areas.push_back(area);
    return static_cast<int16_t>(areas.size() - 1);
  };
  FormationRecord formation;
  formation.areaIndexes = {addArea(0, 3), addArea(1, 9), -1, addArea(8, 0), addArea(0, 0), -1};
  formation.currentAreaSlot = 1;
  gameState().turn = 5;
  unit_.unitType = kUnitTypeHeadquarters;
  GraphicsSystem& graphics = view_->graphics();
  {
    const DisplayLock lock(&graphics);
    graphics.qvgsFillRect(kFormationComposePicture, uiColours().colourBlack.packed, 0, 0, 203, 73, 0);
    drawReinforcementHeadquartersPanel(graphics, unit_, formation);
  }
  struct Case {
    int slot;
    int icon;  // 0 in force, 1 in its turns, 2 past, 3 not begun
  };
  for (const Case item : {Case{0, 2}, Case{1, 0}, Case{3, 3}, Case{4, 1}}) {
    EXPECT_TRUE(showsIn(kFormationComposePicture, kButtonsPicture, 420 + 26 * item.icon, 530, 25, 24,
                        5 + 27 * item.slot, 45))
        << "slot " << item.slot;
  }
  for (const int empty : {2, 5}) {
    const DisplayLock lock(&graphics);
    const PictureSurface* surface = graphics.qvgsGetPictureSurface(kFormationComposePicture);
    EXPECT_EQ(surface->pixels[static_cast<size_t>(57 * surface->width + 5 + 27 * empty + 12)],
              uiColours().colourBlack.packed)
        << "slot " << empty;
  }
}

}  // namespace reinforcement_panel_marks_test
}  // namespace vostrel::test
