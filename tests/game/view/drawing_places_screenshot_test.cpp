#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_database.h"
#include "data/records/map/objective_record.h"
#include "game/view/die_roll_popup.h"
#include "game/view/die_roll_popup_state.h"
#include "game/view/map_viewport.h"
#include "game/view/objective_labels.h"
#include "gfx/pictures/picture_surface.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/display_switches.h"
#include "rules/map/marks/map_mark_flags.h"
#include "rules/map/pictures/map_picture_slots.h"
#include "support/games/demo_view_fixture.h"
#include "support/graphics/picture_pixels.h"
#include "ui/interface/ui_colours.h"

namespace vostrel::test {
namespace {

// Screenshots of the demo battle, layout 0, that hold texts to the places
// where the game puts them.
class DrawingPlacesScreenshotTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(view_.ready()) << view_.failure();
    clearDisplaySwitches();
    gameState().conditions = 1;
    dieRollPopupState() = DieRollPopupState{};
  }
  void TearDown() override {
    mapMarkFlags() = MapMarkFlags{};
    clearDisplaySwitches();
    dieRollPopupState() = DieRollPopupState{};
  }

  uint16_t pixel(int32_t picture, int32_t x, int32_t y) { return surfacePixel(view_.graphics(), picture, x, y); }

  ObjectiveRecord& objective(const std::string& name) {
    for (ObjectiveRecord& record : gameDatabase().objectives) {
      if (record.name == name) return record;
    }
    ADD_FAILURE() << "the demo battle has no " << name;
    return gameDatabase().objectives.front();
  }

  struct Box {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
  };
  // The label's text with its shadow, two pixels right and down.
  Box labelBox(const ObjectiveRecord& record) {
    int16_t width = 0;
    int16_t height = 0;
    view_.graphics().qvgsPrepareBitmapFont(15);
    view_.graphics().qvgsMeasureBitmapText(record.name.c_str(), record.nameFont, &width, &height);
    return {record.pixelX, record.pixelY, width + 2, height + 2};
  }

  DemoView view_;
};

bool overlap(int32_t from, int32_t length, int32_t otherFrom, int32_t otherLength) {
  return from < otherFrom + otherLength && otherFrom < from + length;
}

// Ostbruck (column 20, row 14) is named right of its hex, level with its
// lower half: (20 x 30 + 38, 14 x 32 + 16 + 24). With the bare terrain shown
// (counters come and go) every letter of it shows in the map window, none
// under the river west of the town, and Brenndorf's name across the river
// keeps clear of it.
TEST_F(DrawingPlacesScreenshotTest, ObjectiveNamesStandBesideTheirHexesInSight) {
  ObjectiveRecord& ostbruck = objective("Ostbruck");
  EXPECT_EQ(ostbruck.pixelX, 638);
  EXPECT_EQ(ostbruck.pixelY, 488);

  setDisplayOption(SWITCH_TOWN_NAMES, 0);
  drawObjectiveNames(true);
  mapMarkFlags().hexMarkersHidden = 1;
  scrollViewTo(0, 0, -1);
  for (const std::string name : {"Ostbruck", "Brenndorf"}) {
    SCOPED_TRACE(name);
    const ObjectiveRecord& record = objective(name);
    const Box box = labelBox(record);
    const uint16_t ink = hexField(*hexAt(gameDatabase().hexMap, record.column, record.row), kControl) == 1
                             ? uiColours().colourAxisSide.packed
                             : uiColours().colourAlliedSide.packed;
    int inked = 0;
    for (int32_t y = box.y; y < box.y + box.height; ++y) {
      for (int32_t x = box.x; x < box.x + box.width; ++x) {
        if (pixel(kMapWorkPicture, x, y) != ink) continue;
        ++inked;
        // The window shows the whole map from (1, 1 + 16) at origin (0, 0).
        EXPECT_EQ(pixel(11, 1 + x, 1 + 16 + y), ink) << "(" << x << ", " << y << ") of the whole map";
      }
    }
    EXPECT_GT(inked, 0);
  }
  const Box east = labelBox(ostbruck);
  const Box west = labelBox(objective("Brenndorf"));
  EXPECT_FALSE(overlap(east.x, east.width, west.x, west.width) && overlap(east.y, east.height, west.y, west.height));
}

// The popup's texts, "Die rolls" from (x + 3, y + 4) and "need ...." from
// (x + 3, y + 23), end left of the dice at x + 71: without dice no olive
// edge of a letter lies from there to the popup's right side at x + 105.
TEST_F(DrawingPlacesScreenshotTest, TheDiceTextsEndLeftOfTheDice) {
  BombardRecord record;
  record.firingSide = 1;
  record.targetCol = 12;
  record.targetRow = 8;
  record.targets[0] = {.col = 12, .row = 8, .toHit = 0, .die1 = 0, .die2 = 0};
  {
    const DisplayLock lock(&view_.graphics());
    showDieRollPopup(record);
  }
  const DieRollPopupState& popup = dieRollPopupState();
  const uint16_t olive = displayPixel(view_.graphics(), 0xC0C000);
  int leftOfDice = 0;
  for (int32_t y = popup.y; y < popup.y + 40; ++y) {
    for (int32_t x = popup.x; x < popup.x + 105; ++x) {
      if (pixel(kScreenWorkPicture, x, y) != olive) continue;
      if (x < popup.x + 71) {
        ++leftOfDice;
      } else {
        ADD_FAILURE() << "a letter at (" << x - popup.x << ", " << y - popup.y << ") of the popup";
      }
    }
  }
  EXPECT_GT(leftOfDice, 0);
}

}  // namespace
}  // namespace vostrel::test
