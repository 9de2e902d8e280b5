#include <gtest/gtest.h>

#include <cstddef>
#include <optional>

#include "data/game_database.h"
#include "gfx/system/ready_graphics.h"
#include "rules/arrivals/oma_entry.h"
#include "rules/arrivals/unit_arrival_fields.h"
#include "screens/reinforcements/reinforcement_screen.h"
#include "screens/reinforcements/reinforcement_state.h"
#include "support/games/demo_view_fixture.h"
#include "support/stand_ins/recording_game_services.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace reinforcement_screen_test {

// The demo battle's assembly OMA is record 2, the box numbered 1 at the top
// right (471, 7); its entry markers stand below it from (476, 143), 42 apart.
constexpr int kAssemblyOmaRecord = 2;
constexpr int32_t kAssemblyBoxX = 471;
constexpr int32_t kAssemblyBoxY = 7;

class ReinforcementScreenTest : public ::testing::Test {
protected:
  void SetUp() override {
    view_.emplace(layout());
    ASSERT_TRUE(view_->ready()) << view_->failure();
    resetReinforcementScreenState();
    for (int side = 1; side <= 2; ++side) {
      if (gameDatabase().omas[static_cast<size_t>(side)][kAssemblyOmaRecord].active != 0) side_ = side;
    }
    ASSERT_NE(side_, 0);
    gameState().sideToMove = static_cast<int16_t>(side_);
  }
  void TearDown() override {
    closeScreen();
    screenState() = ScreenState{};
    resetReinforcementScreenState();
  }

  virtual int32_t layout() const { return kDisplayLayout1024x768; }

  // A unit of the side taken off the map to wait at the assembly OMA.
  int16_t waitAtAssembly() {
    std::vector<UnitRecord>& units = gameDatabase().units;
    for (size_t index = 0; index < units.size(); ++index) {
      UnitRecord& unit = units[index];
      if (unit.side != side_ || unit.onMap == 0 || unit.unitType != kUnitTypeCombat) continue;
      unit.onMap = 0;
      unit.omaIndex = kAssemblyOmaRecord + 1;
      unit.arrivalTurn = 0;
      unit.arrivalStatus = 0;
      return static_cast<int16_t>(index);
    }
    return -1;
  }

  void pointAt(int32_t x, int32_t y) {
    InputEvent event;
    event.type = kEventMove;
    event.x = x;
    event.y = y;
    clickReinforcementMap(event);
  }

  bool inked(int32_t picture, int32_t x, int32_t y, int32_t width, int32_t height) {
    const uint16_t key = uiColours().colourKey.packed;
    const DisplayLock lock(&view_->graphics());
    const PictureSurface* surface = view_->graphics().qvgsGetPictureSurface(picture);
    for (int32_t row = y; row < y + height; ++row) {
      for (int32_t column = x; column < x + width; ++column) {
        if (surface->pixels[static_cast<size_t>(row * surface->width + column)] != key) return true;
      }
    }
    return false;
  }

  std::vector<uint16_t> pixelsOf(int32_t picture, int32_t x, int32_t y, int32_t width, int32_t height) {
    const DisplayLock lock(&view_->graphics());
    const PictureSurface* surface = view_->graphics().qvgsGetPictureSurface(picture);
    std::vector<uint16_t> pixels;
    for (int32_t row = y; row < y + height; ++row) {
      for (int32_t column = x; column < x + width; ++column) {
        pixels.push_back(surface->pixels[static_cast<size_t>(row * surface->width + column)]);
      }
    }
    return pixels;
  }

  std::optional<DemoView> view_;
  RecordingScreen screen_;
  int side_ = 0;
};

// A unit is ordered in through entry 2 as a player does it: pointed at and
// pressed in its box, then pointed at the entry's marker and pressed.
TEST_F(ReinforcementScreenTest, AWaitingUnitIsOrderedInThroughAnEntryByThePointer) {
  const int16_t unit = waitAtAssembly();
  ASSERT_GE(unit, 0);
  openReinforcementsScreen(0);
  ASSERT_TRUE(isReinforcementScreenOpen());
  drawReinforcementScreen();
  EXPECT_TRUE(inked(kScreenWorkPicture, kAssemblyBoxX, kAssemblyBoxY, 135, 136));

  pointAt(kAssemblyBoxX + 8 + 12, kAssemblyBoxY + 39 + 12);
  EXPECT_EQ(reinforcementScreenState().hover.action, kReinforcementActionSelectUnit);
  handleReinforcementCommand(kReinforcementBoxArea, 0);
  EXPECT_EQ(reinforcementScreenState().selectedUnit, unit);
  EXPECT_EQ(reinforcementScreenState().selectedOma, kAssemblyOmaRecord);
  // The selected unit's panels stand right of the boxes.
  EXPECT_TRUE(inked(kScreenWorkPicture, 799, 501, 203, 100));

  pointAt(kAssemblyBoxX + 5 + 42 + 20, kAssemblyBoxY + 136 + 17);
  EXPECT_EQ(reinforcementScreenState().hover.action, kReinforcementActionEnter);
  handleReinforcementCommand(kReinforcementBoxArea, 0);
  EXPECT_EQ(omaEntryChoice(gameDatabase().units[static_cast<size_t>(unit)]), 14);
  // At its side's next upkeep the unit comes onto the map at that entry.
  enterUnitsAtOmas();
  const OmaRecord& oma = gameDatabase().omas[static_cast<size_t>(side_)][kAssemblyOmaRecord];
  const UnitRecord& arrived = gameDatabase().units[static_cast<size_t>(unit)];
  EXPECT_EQ(arrived.onMap, 1);
  EXPECT_EQ(arrived.column, oma.positionColumn[1]);
  EXPECT_EQ(arrived.row, oma.positionRow[1]);

  EXPECT_EQ(handleReinforcementCommand(kReinforcementResume, 0), 9);
  EXPECT_EQ(screen_.requestedScreens, (std::vector<int32_t>{102}));
}

class ReinforcementLargeScreenTest : public ReinforcementScreenTest {
protected:
  int32_t layout() const override { return kDisplayLayout1280x1024; }
};

// An OMA's name stops clear of its box's clock number, "1" in font 5
// right-aligned at 121: the number's place of the box (on the background layer) is the same
// with a long name as with a name of one letter, while the name is written.
TEST_F(ReinforcementScreenTest, AnOmasNameStaysClearOfItsBoxNumber) {
  std::string& name = gameDatabase().omas[static_cast<size_t>(side_)][kAssemblyOmaRecord].name;
  const auto boxPart = [this](int32_t dx, int32_t width) {
    return pixelsOf(kScreenBackgroundPicture, kAssemblyBoxX + dx, kAssemblyBoxY + 6, width, 20);
  };
  const auto drawBox = [] {
    closeScreen();
    openReinforcementsScreen(0);
    drawReinforcementScreen();
  };
  int16_t numberWidth = 0;
  ASSERT_TRUE(view_->graphics().qvgsMeasureBitmapText("1", 5, &numberWidth, nullptr));
  const int32_t numberLeft = 121 - numberWidth - 1;
  name = "W";
  drawBox();
  const std::vector<uint16_t> numberCorner = boxPart(numberLeft, 122 - numberLeft);
  const std::vector<uint16_t> nameStart = boxPart(24, 40);
  for (const char* longName : {"Western Assembly", "Western Assembly Area Beyond the River"}) {
    SCOPED_TRACE(longName);
    name = longName;
    drawBox();
    EXPECT_EQ(boxPart(numberLeft, 122 - numberLeft), numberCorner);
    EXPECT_NE(boxPart(24, 40), nameStart) << "the name is written";
  }
}

// In the 1280 x 1024 layout the screen stands in the middle, 128 pixels in
// from the top left, and the pointer is read there too.
TEST_F(ReinforcementLargeScreenTest, TheBoxesAndThePointerMoveWithTheScreen) {
  const int16_t unit = waitAtAssembly();
  ASSERT_GE(unit, 0);
  openReinforcementsScreen(0);
  drawReinforcementScreen();
  EXPECT_TRUE(inked(kScreenWorkPicture, 128 + kAssemblyBoxX, 128 + kAssemblyBoxY, 135, 136));
  EXPECT_FALSE(inked(kScreenWorkPicture, kAssemblyBoxX + 20, kAssemblyBoxY + 20, 100, 10));
  pointAt(128 + kAssemblyBoxX + 8 + 12, 128 + kAssemblyBoxY + 39 + 12);
  handleReinforcementCommand(kReinforcementBoxArea, 0);
  EXPECT_EQ(reinforcementScreenState().selectedUnit, unit);
}

}  // namespace reinforcement_screen_test
}  // namespace vostrel::test
