/*
 * Checks where town names stand on the whole-map picture and when drawObjectiveNames paints them
 * again. The position tests compare computed coordinates, while the drawing tests compare the work
 * picture with the painted good-ground map, which serves as the reference without names. The town
 * name switch must be set before the drawing call, since an unforced call acts only on a change of
 * mode.
 */
#include "game/view/objective_labels.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/game_database.h"
#include "data/records/map/objective_record.h"
#include "game/view/map_view_state.h"
#include "rules/map/display_switches.h"
#include "rules/map/pictures/map_picture_slots.h"
#include "support/games/demo_view_fixture.h"

namespace vostrel::test {
namespace {

// The demo battle's 40 x 30 map: the whole-map picture is 1208 x 976.
class ObjectiveLabelsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(view_.ready()) << view_.failure();
    clearDisplaySwitches();
    // Good ground: the names go on the good ground's painted map.
    gameState().conditions = 1;
  }
  // The switches are global state, so a town name mode set by one test would otherwise carry over
  // into the next.
  void TearDown() override { clearDisplaySwitches(); }

  struct TextSize {
    int16_t width = 0;
    int16_t height = 0;
  };
  TextSize measure(const ObjectiveRecord& objective) {
    TextSize size;
    view_.graphics().qvgsPrepareBitmapFont(15);
    view_.graphics().qvgsMeasureBitmapText(objective.name.c_str(), objective.nameFont, &size.width, &size.height);
    return size;
  }
  uint16_t pixel(int32_t picture, int x, int y) {
    const PictureSurface& surface = *view_.graphics().qvgsGetPictureSurface(picture);
    return surface.pixels[static_cast<size_t>(y) * surface.width + x];
  }
  // Pixels of the label's box that differ from the painted map.
  int labelPixelsDrawn(const ObjectiveRecord& objective) {
    // The box starts at the label's stored pixel position and takes its size from the measured
    // text. A result of 0 means the painted map shows through unchanged, which holds only while
    // the good ground's map is the one in use.
    const TextSize size = measure(objective);
    int drawn = 0;
    for (int y = objective.pixelY; y < objective.pixelY + size.height; ++y) {
      for (int x = objective.pixelX; x < objective.pixelX + size.width; ++x) {
        drawn += pixel(kMapWorkPicture, x, y) != pixel(kGoodGroundMapPicture, x, y) ? 1 : 0;
      }
    }
    return drawn;
  }
  // A minor town whose label no other name reaches.
  ObjectiveRecord& labelledObjective() {
    // The reference points into the game database, so a changed priority reaches the next drawing.
    // If the town is missing, the failure is recorded and the first objective stands in, because a
    // reference must be returned.
    for (ObjectiveRecord& objective : gameDatabase().objectives) {
      if (objective.name == "Hagen") return objective;
    }
    ADD_FAILURE() << "the demo battle has no Hagen";
    return gameDatabase().objectives.front();
  }

  DemoView view_;
};

TEST_F(ObjectiveLabelsTest, TheDefaultLabelStandsRightOfTheHexAndKeepsInsideThePicture) {
  ObjectiveRecord objective;
  objective.name = "Brenndorf";
  const TextSize size = measure(objective);
  ASSERT_GT(size.width, 0);
  struct Case {
    int16_t column;
    int16_t row;
    int32_t x;
    int32_t y;
  };
  // An unclamped label starts at column * 30 + 38 and row * 32 + 24, with 16 more for even
  // columns: (4, 3) gives 158 and 96 + 24 + 16 = 136. Column 39 would start at 1208 and row 29 at
  // 952, so these are pulled back to leave 20 pixels to the edge.
  const std::vector<Case> cases{
      {5, 3, 188, 120},
      {4, 3, 158, 136},
      {39, 3, 1208 - size.width - 20, 120},
      {5, 29, 188, 976 - size.height - 20},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.column << ", " << test.row);
    const LabelPosition position = defaultObjectiveLabelPosition(objective, test.column, test.row);
    EXPECT_EQ(position.x, test.x);
    EXPECT_EQ(position.y, test.y);
  }
}

TEST_F(ObjectiveLabelsTest, APlacedLabelHasNotMovedUntilItIsShifted) {
  ObjectiveRecord objective;
  objective.name = "Ostbruck";
  objective.column = 12;
  objective.row = 7;
  placeObjectiveLabel(objective);
  EXPECT_EQ(objective.pixelX, 398);
  EXPECT_EQ(objective.pixelY, 264);
  EXPECT_EQ(objectiveLabelMoved(objective), 0);
  objective.pixelX += 5;
  EXPECT_EQ(objectiveLabelMoved(objective), 1);
}

TEST_F(ObjectiveLabelsTest, NamesAreDrawnOnlyWhenTheTownNameModeChangesOrWhenForced) {
  ObjectiveRecord& objective = labelledObjective();
  drawObjectiveNames(false);
  EXPECT_EQ(mapViewState().townNameMode, 0);
  EXPECT_GT(labelPixelsDrawn(objective), 0);

  // Unchanged and not forced: the picture is left as it is.
  view_.graphics().qvgsFillRectRgb(kMapWorkPicture, 2, 2, 1, 1, 1, 2, 3);
  // Read back from the picture, so the test need not know how the RGB values become a 16-bit
  // pixel.
  const uint16_t marker = pixel(kMapWorkPicture, 2, 2);
  drawObjectiveNames(false);
  EXPECT_EQ(pixel(kMapWorkPicture, 2, 2), marker);

  // No names: the painted map comes back without them.
  setDisplayOption(SWITCH_TOWN_NAMES, 2);
  drawObjectiveNames(false);
  EXPECT_EQ(mapViewState().townNameMode, 2);
  // The marker lies outside the label's box, so its disappearance shows that the painted map was
  // copied back there too.
  EXPECT_EQ(pixel(kMapWorkPicture, 2, 2), pixel(kGoodGroundMapPicture, 2, 2));
  EXPECT_EQ(labelPixelsDrawn(objective), 0);
}

TEST_F(ObjectiveLabelsTest, ImportantTownsOnlyLeavesTheMinorNamesOut) {
  ObjectiveRecord& objective = labelledObjective();
  struct Case {
    uint8_t priority;
    bool drawn;
  };
  for (const Case& test : std::vector<Case>{{1, true}, {0, false}, {2, false}}) {
    SCOPED_TRACE(int{test.priority});
    objective.namePriority = test.priority;
    // Going through mode 0 makes the next switch to mode 1 a change on every pass. Without it, the
    // second and third cases would leave the picture of the first case standing and test nothing.
    setDisplayOption(SWITCH_TOWN_NAMES, 0);
    drawObjectiveNames(false);
    setDisplayOption(SWITCH_TOWN_NAMES, 1);
    drawObjectiveNames(false);
    EXPECT_EQ(labelPixelsDrawn(objective) > 0, test.drawn);
  }
}

}  // namespace
}  // namespace vostrel::test
