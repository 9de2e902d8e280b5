#include "editor/map/map_editing/tool_pointer_preview.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "editor/plans/ai_operations/operation_area/operation_area_page.h"
#include "editor/plans/area_painter/area_painter_page.h"
#include "map_editing_fixture.h"
#include "support/graphics/picture_pixels.h"

namespace vostrel::test {
namespace tool_pointer_preview_test {
namespace {

// The editor's eight pointer frames, 52 x 44 side by side from (0, 690) of
// the pointer picture, each with its blank copy 44 pixels below.
constexpr int32_t kPointerPicture = 1;
constexpr int32_t kFramesY = 690;
constexpr int32_t kBlanksY = 734;
constexpr int32_t kFrameWidth = 52;
constexpr int32_t kFrameHeight = 44;
constexpr int32_t kFrames = 8;

using Pixels = std::vector<uint16_t>;

class ToolPointerPreviewTest : public MapEditingPageTest {
protected:
  Pixels area(int32_t x, int32_t y, int32_t width, int32_t height) {
    Pixels pixels;
    for (int32_t row = y; row < y + height; ++row) {
      for (int32_t column = x; column < x + width; ++column) {
        pixels.push_back(surfacePixel(view_.graphics(), kPointerPicture, column, row));
      }
    }
    return pixels;
  }
  // What lies below and right of the shape in frame k.
  Pixels preview(int32_t frame) { return area(kFrameWidth * frame, kFramesY + 24, kFrameWidth, 20); }
  Pixels blankPreview() { return area(0, kBlanksY + 24, kFrameWidth, 20); }

  // Shows the palette of `paletteButton` and presses its entry.
  void arm(int16_t paletteButton, int16_t entry) {
    if (mapEditingState().paletteShown == 0 || mapEditingState().paletteMode != paletteModeOf(paletteButton)) {
      press(paletteButton);
    }
    pressEntry(entry);
  }

  static int16_t paletteModeOf(int16_t button) {
    switch (button) {
      case 70: return kTerrainPalette;
      case 71: return kFeaturesPalette;
      case 72: return kLanesPalette;
      default: return kRoadsPalette;
    }
  }
};

// The no-go tools show the flag their side's control tool shows.
TEST_F(ToolPointerPreviewTest, EachToolShowsItsOwnPreviewInEveryFrame) {
  const struct {
    const char* name;
    int16_t paletteButton;
    int16_t entry;
    int16_t tool;
    const char* sameAs;
  } tools[] = {
      {"Allied Control", 71, 9, 12, nullptr},
      {"Axis Control", 71, 10, 13, nullptr},
      {"Clear Control", 71, 11, 14, nullptr},
      {"terrain 1", 70, 1, 19, nullptr},
      {"terrain 2", 70, 2, 19, nullptr},
      {"Place lane 1", 72, 0, 20, nullptr},
      {"Clear lane 1", 72, 1, 21, nullptr},
      {"Place lane 2", 72, 2, 20, nullptr},
      {"Place Major Road", 67, 0, 5, nullptr},
      {"Clear Major Road", 67, 1, 6, nullptr},
      {"Minor River", 71, 6, 9, nullptr},
      {"Allied No Go", 72, 12, 30, "Allied Control"},
      {"Axis No Go", 72, 13, 29, "Axis Control"},
      {"Clear No Go", 72, 14, 31, "Clear Control"},
  };
  std::map<std::string, Pixels> previews;
  for (const auto& tool : tools) {
    SCOPED_TRACE(tool.name);
    arm(tool.paletteButton, tool.entry);
    ASSERT_EQ(armedTool(), tool.tool);
    const Pixels first = preview(0);
    EXPECT_NE(first, blankPreview());
    for (int32_t frame = 1; frame < kFrames; ++frame) EXPECT_EQ(preview(frame), first) << "frame " << frame;
    if (tool.sameAs != nullptr) {
      EXPECT_EQ(first, previews[tool.sameAs]);
      continue;
    }
    for (const auto& [name, earlier] : previews) EXPECT_NE(first, earlier) << "looks like " << name;
    previews[tool.name] = first;
  }
}

// Each arming starts from the blank frames: nothing of the last preview stays.
TEST_F(ToolPointerPreviewTest, ArmingAnotherToolLeavesNothingOfTheLastPreview) {
  arm(67, 0);
  const Pixels road = area(0, kFramesY, kFrameWidth * kFrames, kFrameHeight);
  arm(70, 3);
  ASSERT_EQ(armedTool(), 19);
  arm(67, 0);
  ASSERT_EQ(armedTool(), 5);
  EXPECT_EQ(area(0, kFramesY, kFrameWidth * kFrames, kFrameHeight), road);
  // The shape itself, in the frame's top left, stays the blank copy's.
  EXPECT_EQ(area(0, kFramesY, 24, 24), area(0, kBlanksY, 24, 24));
}

// The area painters arm tools of their own: the pointer shows no preview
// the map editing page left in its frames.
TEST_F(ToolPointerPreviewTest, ThePagesThatPaintAreasStartFromBlankFrames) {
  const struct {
    const char* name;
    void (*open)(int16_t);
    int16_t screen;
  } pages[] = {{"area painter", openAreaPainterPage, 37}, {"operation area", openOperationAreaPage, 35}};
  for (const auto& page : pages) {
    SCOPED_TRACE(page.name);
    openMapEditingPage(7);
    arm(70, 3);
    ASSERT_NE(preview(0), blankPreview()) << "the terrain's name";
    closeScreen();
    page.open(page.screen);
    for (int32_t frame = 0; frame < kFrames; ++frame) EXPECT_EQ(preview(frame), blankPreview()) << frame;
  }
}

// The whole map's control entries carry three of the side's flags, the
// single side's entries one: the lowest flag reaches the face's lower right.
TEST_F(ToolPointerPreviewTest, TheWholeMapControlEntriesShowThreeFlags) {
  press(71);
  const auto facePixel = [this](int16_t entry, int32_t x, int32_t y) {
    return surfacePixel(view_.graphics(), 13, 20 + 41 * entry + 1 + x, 186 + 1 + y);
  };
  const struct {
    int16_t wholeMap;
    int16_t oneHex;
  } pairs[] = {{12, 9}, {13, 10}};
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair.wholeMap);
    EXPECT_EQ(facePixel(pair.wholeMap, 2, 2), facePixel(pair.oneHex, 2, 2)) << "the first flag as the one hex's";
    EXPECT_NE(facePixel(pair.wholeMap, 34, 26), facePixel(pair.oneHex, 34, 26)) << "the third flag";
  }
}

}  // namespace
}  // namespace tool_pointer_preview_test
}  // namespace vostrel::test
