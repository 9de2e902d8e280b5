/*
 * Checks the scrolling text control: what opening resets, which looks it draws, which row lies
 * under a point, and what reaches the work picture. The drawing tests paint a known ground, draw
 * the control at a fixed place and sample pixels on both sides of each expected edge. The callback
 * look is tested without pixels: a recording function collects the draw requests in a shared
 * vector, which is compared word by word and has to be cleared before each drawing.
 */
#include "ui/controls/scrolling_text_control.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstring>
#include <vector>

#include "gfx/system/ready_graphics.h"
#include "support/graphics/font_fixtures.h"
#include "ui/interface/draw_request.h"
#include "ui/interface/interface_manager.h"

namespace vostrel::scrolling_text_control_test {
namespace {

using test::kTestFont;
using test::kTextWorkPicture;

// As fill, frame or selection, this magenta leaves the item out instead of painting it.
constexpr QviColour kNotDrawn{255, 0, 255};

// Colours start as not drawn, so a test sees only those it sets. The id 4 returns as the first
// word of each draw request.
QviElement listElement(int32_t look, int32_t width, int32_t height, int32_t rowHeight) {
  QviElement element = makeElement(4, kElementScrollingText, look, width, height);
  element.scrollingText.rowHeight = rowHeight;
  element.scrollingText.rowFont = kTestFont;
  element.scrollingText.selectedFont = kTestFont;
  element.scrollingText.fill = kNotDrawn;
  element.scrollingText.frame = kNotDrawn;
  element.scrollingText.selection = kNotDrawn;
  return element;
}

// The element has to outlive the list, and uiInitScrollingText writes the visible row count back
// into it.
PanelControl listOf(QviElement& element) {
  PanelControl list;
  list.element = &element;
  list.elementId = element.id;
  return list;
}

// Fills the first `rows` rows with "X".
void fillRows(PanelControl& list, int32_t rows) {
  // The buffer has to be allocated before this, here by uiInitScrollingText. Rows start 40 bytes
  // apart, so row 3 begins at byte 120.
  list.rowCount = rows;
  for (int32_t row = 0; row < rows; ++row) std::strcpy(&list.listBuffer[static_cast<size_t>(row) * 40], "X");
}

// Only whole rows count: 100 / 12 gives 8 and 11 / 12 gives 0. A row height of 0 gives 0 rows
// instead of a division by zero.
TEST(ScrollingTextSetUp, OpensEmptyWithItsVisibleRowsWorkedOut) {
  const struct {
    int32_t height;
    int32_t rowHeight;
    int32_t visibleRows;
  } cases[] = {{100, 12, 8}, {96, 12, 8}, {11, 12, 0}, {100, 0, 0}};
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.height << " / " << test.rowHeight);
    QviElement element = listElement(kLookTextRows, 80, test.height, test.rowHeight);
    PanelControl list = listOf(element);
    // These values differ from the expected ones, so a field that opening failed to reset would
    // show. The value of -1 it sets matches no row.
    list.state = kControlDisabled;
    list.value = 3;
    list.scrollOffset = 17;
    list.rowCount = 5;
    EXPECT_TRUE(uiInitScrollingText(list));
    EXPECT_EQ(element.scrollingText.visibleRows, test.visibleRows);
    EXPECT_EQ(list.state, kControlNormal);
    EXPECT_TRUE(list.enabled);
    EXPECT_EQ(list.value, -1);
    EXPECT_EQ(list.scrollOffset, 0);
    EXPECT_EQ(list.rowCount, 0);
    // Room for 1024 rows of 40 bytes.
    EXPECT_EQ(list.listBuffer.size(), 40'960u);
  }
}

// The two other looks are refused and leave the attributes alone, which is why the kind starts as
// a fill.
TEST(ScrollingTextSetUp, DrawsOnlyItsTwoLooks) {
  QviPanel panel;
  for (const int32_t look : {kLookTextRows, kLookCallbackRows, kLookVerticalScrollBar, kLookTextLabel}) {
    SCOPED_TRACE(look);
    QviElement element = listElement(look, 80, 60, 12);
    PanelControl list = listOf(element);
    OverlayAttributes content;
    content.kind = kOverlayFill;
    bool transparent = false;
    const bool known = look == kLookTextRows || look == kLookCallbackRows;
    EXPECT_EQ(uiChooseScrollingTextDrawer(panel, list, content, transparent), known);
    EXPECT_EQ(transparent, known);
    EXPECT_EQ(content.kind, known ? kOverlayDrawing : kOverlayFill);
  }
}

// The row is (y - panel.y - list.y + offset) / rowHeight. With the origins at 100 and 40, y 152
// gives 12 / 12 = 1, y 140 scrolled by 30 gives 30 / 12 = 2, and y 120 gives -20 / 12 = -1. A row
// height of 0 gives -1 as well.
TEST(ScrollingTextRows, RowUnderAPointCountsTheOffsetAndTheOrigins) {
  const struct {
    int32_t y;
    int32_t offset;
    int32_t rowHeight;
    int32_t row;
  } cases[] = {
      {140, 0, 12, 0},   {151, 0, 12, 0}, {152, 0, 12, 1},  {140, 30, 12, 2},
      {139, 0, 12, 0},  // -1 / 12 rounds toward zero
      {120, 0, 12, -1}, {140, 0, 0, -1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << "y " << test.y << " offset " << test.offset);
    QviElement element = listElement(kLookTextRows, 80, 60, test.rowHeight);
    PanelControl list = listOf(element);
    list.y = 40;
    list.scrollOffset = test.offset;
    QviPanel panel;
    panel.y = 100;
    EXPECT_EQ(scrollingTextRowAt(list, panel, test.y), test.row);
  }
}

constexpr int32_t kBackgroundPicture = 3;
constexpr uint32_t kGroundRgb = 0x204020;
constexpr uint32_t kElsewhereRgb = 0x0000C0;   // the background picture
constexpr uint32_t kUnderListRgb = 0xC00000;   // its patch at (200, 150)
constexpr uint32_t kAtOriginRgb = 0x00C000;    // its patch at (0, 0)
constexpr uint32_t kFrameRgb = 0xFFFFFF;
constexpr uint32_t kFillRgb = 0x606060;
constexpr uint32_t kSelectionRgb = 0xC0C000;

QviColour colourOf(uint32_t rgb) {
  return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
}

// Kept outside the fixture because the manager is handed a plain function, which has no object to
// store into.
std::vector<DrawRequest> requests;
// A request as its twelve words, to compare in one go.
using RequestWords = std::array<int32_t, 12>;

int32_t recordRequest(DrawRequest& request) {
  requests.push_back(request);
  return 0;
}

class ScrollingTextDrawingTest : public test::TextGraphicsTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(startWithText());
    const DisplayLock lock(&graphics_);
    ASSERT_TRUE(graphics_.qvgsCreateBlankPicture(kBackgroundPicture, test::kTextWorkWidth, test::kTextWorkHeight));
    paint(kBackgroundPicture, 0, 0, test::kTextWorkWidth, test::kTextWorkHeight, kElsewhereRgb);
    // This patch lies where the background test puts its list. Were the picture taken from its own
    // corner instead, the colour of the patch at (0, 0) would appear there.
    paint(kBackgroundPicture, 200, 150, 10, 10, kUnderListRgb);
    paint(kBackgroundPicture, 0, 0, 80, 40, kAtOriginRgb);
    paint(kBackgroundPicture, 230, 170, 1, 1, test::kMagentaRgb);
  }

  // Draws the whole control, or from `partY` down, on the ground colour.
  void draw(PanelControl& list, int32_t x, int32_t y, int32_t partY = 0) {
    paint(kTextWorkPicture, 0, 0, test::kTextWorkWidth, test::kTextWorkHeight, kGroundRgb);
    const QviElement& element = *list.element;
    // The part is relative to the control: partY 30 in a height of 60 asks for the lower 30 pixels
    // only.
    uiDrawScrollingText(kTextWorkPicture, x, y, 0, partY, element.width, element.height - partY, list, graphics_);
  }

  // Whether the ink of an "X" shows anywhere in the area of the work picture.
  bool inkIn(int32_t x, int32_t y, int32_t w, int32_t h) const {
    const uint16_t ink = pixel(test::proportionalGlyphRgb('X'));
    for (int32_t row = y; row < y + h; ++row) {
      for (int32_t column = x; column < x + w; ++column) {
        if (pixelAt(kTextWorkPicture, column, row) == ink) return true;
      }
    }
    return false;
  }
};

// Mode 27 copies the picture, 28 fills with the plain colour and 0 paints neither, while the frame
// is drawn in all three. State 1 leaves out even the frame. The list covers 200 to 279 by 150 to
// 189, so (279, 189) is the frame's corner and (278, 188) the last pixel inside it.
TEST_F(ScrollingTextDrawingTest, BackgroundAndFrameByMode) {
  struct Check {
    int32_t x;
    int32_t y;
    uint32_t rgb;
  };
  const struct {
    const char* name;
    int32_t state;
    int32_t mode;
    QviColour fill;
    QviColour frame;
    Check checks[3];
  } cases[] = {
      {"picture under the control", 0, 27, kNotDrawn, kNotDrawn,
       {{200, 150, kUnderListRgb}, {230, 170, kGroundRgb}, {250, 180, kElsewhereRgb}}},
      {"picture and frame", 3, 27, kNotDrawn, colourOf(kFrameRgb),
       {{200, 150, kFrameRgb}, {279, 189, kFrameRgb}, {205, 155, kUnderListRgb}}},
      {"plain colour and frame", 0, 28, colourOf(kFillRgb), colourOf(kFrameRgb),
       {{200, 150, kFrameRgb}, {205, 155, kFillRgb}, {278, 188, kFillRgb}}},
      {"plain colour not drawn", 0, 28, kNotDrawn, kNotDrawn,
       {{200, 150, kGroundRgb}, {205, 155, kGroundRgb}, {278, 188, kGroundRgb}}},
      {"no background", 0, 0, colourOf(kFillRgb), colourOf(kFrameRgb),
       {{200, 150, kFrameRgb}, {205, 155, kGroundRgb}, {278, 188, kGroundRgb}}},
      {"a state that draws nothing", 1, 28, colourOf(kFillRgb), colourOf(kFrameRgb),
       {{200, 150, kGroundRgb}, {205, 155, kGroundRgb}, {278, 188, kGroundRgb}}},
  };
  const DisplayLock lock(&graphics_);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    QviElement element = listElement(kLookTextRows, 80, 40, 12);
    element.scrollingText.backgroundPicture = kBackgroundPicture;
    element.scrollingText.backgroundMode = test.mode;
    element.scrollingText.fill = test.fill;
    element.scrollingText.frame = test.frame;
    PanelControl list = listOf(element);
    ASSERT_TRUE(uiInitScrollingText(list));
    // Set after opening, which resets the state to normal. Opening also leaves no rows, so no text
    // covers the sampled pixels.
    list.state = test.state;
    draw(list, 200, 150);
    for (const Check& check : test.checks) {
      EXPECT_EQ(pixelAt(kTextWorkPicture, check.x, check.y), pixel(check.rgb)) << check.x << "," << check.y;
    }
  }
}

TEST_F(ScrollingTextDrawingTest, TextRowsScrollInsideTheFrameWithTheSelectionFilled) {
  const DisplayLock lock(&graphics_);
  QviElement element = listElement(kLookTextRows, 120, 60, 12);
  element.scrollingText.selection = colourOf(kSelectionRgb);
  element.scrollingText.frame = colourOf(kFrameRgb);
  PanelControl list = listOf(element);
  ASSERT_TRUE(uiInitScrollingText(list));
  fillRows(list, 10);
  list.value = 1;

  // Rows of 12 from y 21: row 1 (selected) spans 33 to 44.
  draw(list, 10, 20);
  EXPECT_TRUE(inkIn(12, 21, 10, 12));
  // Row 4 starts at 21 + 4 * 12 = 69 and would run to 80, but the frame at 79 cuts it.
  EXPECT_TRUE(inkIn(12, 69, 10, 10));
  EXPECT_EQ(pixelAt(kTextWorkPicture, 100, 33), pixel(kSelectionRgb));
  EXPECT_EQ(pixelAt(kTextWorkPicture, 100, 44), pixel(kSelectionRgb));
  EXPECT_EQ(pixelAt(kTextWorkPicture, 100, 45), pixel(kGroundRgb));
  EXPECT_EQ(pixelAt(kTextWorkPicture, 11, 38), pixel(kGroundRgb));   // left of the inner rectangle
  EXPECT_EQ(pixelAt(kTextWorkPicture, 128, 38), pixel(kGroundRgb));  // right of it
  EXPECT_EQ(pixelAt(kTextWorkPicture, 10, 38), pixel(kFrameRgb));
  EXPECT_EQ(pixelAt(kTextWorkPicture, 60, 79), pixel(kFrameRgb));  // the last row stops at the frame

  // Scrolled by a row and a half: row 1 starts at 15, above the frame, and is cut at 21.
  list.scrollOffset = 18;
  draw(list, 10, 20);
  EXPECT_EQ(pixelAt(kTextWorkPicture, 100, 20), pixel(kFrameRgb));
  EXPECT_EQ(pixelAt(kTextWorkPicture, 100, 21), pixel(kSelectionRgb));
  // Row 1 runs from 15 to 26, so its selection ends here and row 2 begins at 27.
  EXPECT_EQ(pixelAt(kTextWorkPicture, 100, 26), pixel(kSelectionRgb));
  EXPECT_EQ(pixelAt(kTextWorkPicture, 100, 27), pixel(kGroundRgb));

  // Repainting the lower half leaves the rows above it alone.
  draw(list, 10, 20, 30);
  EXPECT_FALSE(inkIn(12, 20, 100, 30));
  EXPECT_EQ(pixelAt(kTextWorkPicture, 100, 38), pixel(kGroundRgb));
  EXPECT_TRUE(inkIn(12, 57, 10, 12));

  // Only the rows held are drawn.
  list.scrollOffset = 0;
  // Row 1 is still selected but no longer held, so its fill has to vanish too, which the sample at
  // y 38 checks.
  list.rowCount = 1;
  draw(list, 10, 20);
  EXPECT_TRUE(inkIn(12, 21, 10, 12));
  EXPECT_FALSE(inkIn(12, 33, 100, 46));
  EXPECT_EQ(pixelAt(kTextWorkPicture, 100, 38), pixel(kGroundRgb));
}

// Requests stop at the 40960 / 40 = 1024 rows of the buffer, not at the control's bottom edge.
// Tops lie 13 apart, one more than the row height. Only the remainder of the offset moves them: 18
// % 12 = 6 puts the first top at 21 - 6 = 15, and the second word still counts from 0.
TEST_F(ScrollingTextDrawingTest, CallbackLookHandsOneRequestPerRow) {
  const struct {
    const char* name;
    int32_t state;
    int32_t rows;
    bool buffer;
    int32_t offset;
    size_t requests;
    int32_t firstTop;
  } cases[] = {
      {"from the top", 0, 3, true, 0, 3, 21},
      {"scrolled half a row into row 1", 0, 3, true, 18, 3, 15},
      {"disabled still draws", 3, 2, true, 0, 2, 21},
      {"held draws nothing", 2, 3, true, 0, 0, 0},
      {"no rows", 0, 0, true, 0, 0, 0},
      {"no buffer, no rows", 0, 3, false, 0, 0, 0},
      {"more rows than the buffer holds", 0, 5000, true, 0, 1024, 21},
  };
  const DisplayLock lock(&graphics_);
  InterfaceManager manager;
  manager.drawCallback = recordRequest;
  QviElement element = listElement(kLookCallbackRows, 120, 60, 12);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    PanelControl list = listOf(element);
    list.manager = &manager;
    list.number = 2;
    // Allocated by hand, not by uiInitScrollingText, so that one case can claim three rows with no
    // buffer at all.
    if (test.buffer) list.listBuffer.assign(40'960, '\0');
    list.rowCount = test.rows;
    list.state = test.state;
    list.scrollOffset = test.offset;
    requests.clear();
    uiDrawScrollingText(kTextWorkPicture, 10, 20, 3, 4, 50, 30, list, graphics_);
    ASSERT_EQ(requests.size(), test.requests);
    for (size_t row = 0; row < requests.size(); ++row) {
      const auto index = static_cast<int32_t>(row);
      const int32_t top = test.firstTop + index * 13;
      // The x of 12 and width of 116 are the control's 10 and 120 taken in by 2 on each side, top
      // - 20 is relative to the control, and the last four words are the part as passed in.
      const DrawRequest expected{4, index, 12, top, 2, top - 20, 116, 12, 3, 4, 50, 30};
      // std::bit_cast compiles only if the request is trivially copyable and exactly twelve 32-bit
      // words long, so a change of its size stops the build here.
      EXPECT_EQ(std::bit_cast<RequestWords>(requests[row]), std::bit_cast<RequestWords>(expected)) << "row " << row;
    }
  }
}

}  // namespace
}  // namespace vostrel::scrolling_text_control_test
