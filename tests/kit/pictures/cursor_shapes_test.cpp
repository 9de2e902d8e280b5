#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

#include "kit/art/cursors/cursor_art.h"
#include "kit/art/cursors/magnifier_art.h"

using namespace vostrel;
using namespace vostrel::kit;

namespace cursor_shapes_test {

namespace {

constexpr uint32_t kKey = 0xFF00FF;
constexpr int32_t kCursorSlot = 1;
constexpr int32_t kMagnifierSlot = 34;

uint32_t at(const BmpImage& picture, int x, int y) {
  return picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)];
}

std::vector<uint32_t> area(const BmpImage& picture, int x, int y, int width, int height) {
  std::vector<uint32_t> pixels;
  for (int row = y; row < y + height; ++row) {
    for (int column = x; column < x + width; ++column) pixels.push_back(at(picture, column, row));
  }
  return pixels;
}

class CursorShapes : public ::testing::Test {
protected:
  const BmpImage cursors = art::drawCursorPicture();
  const BmpImage magnifier = art::drawMagnifierPicture();
  const std::vector<CursorDefinition> definitions = art::cursorDefinitions(kCursorSlot, kMagnifierSlot);

  const CursorDefinition& shape(int32_t number) const { return definitions[static_cast<size_t>(number - 1)]; }
  const BmpImage& pictureOf(const CursorDefinition& cursor) const {
    return cursor.picture == kMagnifierSlot ? magnifier : cursors;
  }
};

// Every shape the map pointer can show has art: frames inside their picture
// with something drawn, and the hot spot inside the frame.
TEST_F(CursorShapes, EveryMapPointerKindHasAShape) {
  for (const int32_t number : {1, 2, 3, 4, 7, 8, 10, 11, 12, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                               30, 31, 32, 38, 39, 40}) {
    SCOPED_TRACE(number);
    ASSERT_LE(number, static_cast<int32_t>(definitions.size()));
    const CursorDefinition& cursor = shape(number);
    const BmpImage& picture = pictureOf(cursor);
    ASSERT_GE(cursor.frameCount, 1);
    EXPECT_LT(cursor.hotSpotX, cursor.frameWidth);
    EXPECT_LT(cursor.hotSpotY, cursor.frameHeight);
    for (int32_t frame = 0; frame < cursor.frameCount; ++frame) {
      const PictureFrame& place = cursor.frames[static_cast<size_t>(frame)];
      ASSERT_LE(place.x + cursor.frameWidth, picture.width);
      ASSERT_LE(place.y + cursor.frameHeight, picture.height);
      int drawn = 0;
      for (const uint32_t pixel : area(picture, place.x, place.y, cursor.frameWidth, cursor.frameHeight)) {
        drawn += pixel != kKey ? 1 : 0;
      }
      EXPECT_GT(drawn, 40) << "frame " << frame;
    }
  }
}

// While a move is pressed the pointer stays on the route's last hex, whose
// box of points left is 19 x 18 at (10, 8) of the 38 x 32 hex, round the
// hex's middle (19, 16). A move pointer held there covers none of the box
// but the point it acts at and the pixels next to it.
TEST_F(CursorShapes, AMovePointerOnAHexsMiddleLeavesTheRoutesBoxInSight) {
  for (const int32_t number : {3, 10, 14}) {
    SCOPED_TRACE(number);
    const CursorDefinition& cursor = shape(number);
    const PictureFrame& frame = cursor.frames[0];
    for (int y = 0; y < cursor.frameHeight; ++y) {
      for (int x = 0; x < cursor.frameWidth; ++x) {
        const int acrossBox = x - cursor.hotSpotX + 19 - 10;
        const int downBox = y - cursor.hotSpotY + 16 - 8;
        const bool overBox = acrossBox >= 0 && acrossBox < 19 && downBox >= 0 && downBox < 18;
        const bool nextToPoint = std::abs(x - cursor.hotSpotX) + std::abs(y - cursor.hotSpotY) <= 1;
        if (overBox && !nextToPoint) {
          EXPECT_EQ(at(cursors, frame.x + x, frame.y + y), kKey) << x << ", " << y;
        }
      }
    }
  }
}

// A player tells the shapes apart: no two of them look the same (30 and 31
// share their frames, which the map pointer redraws for the one it shows).
TEST_F(CursorShapes, NoTwoShapesLookAlike) {
  std::set<std::pair<int32_t, int32_t>> places;
  std::set<std::vector<uint32_t>> looks;
  for (const CursorDefinition& cursor : definitions) {
    if (cursor.frameCount < 1 || cursor.picture != kCursorSlot) continue;
    places.insert({cursor.frames[0].x, cursor.frames[0].y});
    looks.insert(area(cursors, cursor.frames[0].x, cursor.frames[0].y, cursor.frameWidth, cursor.frameHeight));
  }
  EXPECT_EQ(looks.size(), places.size());
}

// The map editing page draws the armed tool's preview into the frames of
// the editor's shapes, afresh from a blank copy 44 pixels below each: the
// 52 x 44 frames of 17 to 24 lie side by side from (0, 690), the shape in the
// top-left 24 x 24, the rest of the frame left free for the preview.
TEST_F(CursorShapes, EditorShapesHaveRoomForAPreviewAndABlankCopy) {
  const int32_t order[] = {17, 18, 19, 20, 21, 22, 23, 24};
  for (size_t index = 0; index < std::size(order); ++index) {
    SCOPED_TRACE(order[index]);
    const CursorDefinition& cursor = shape(order[index]);
    ASSERT_EQ(cursor.frameCount, 1);
    EXPECT_EQ(cursor.frameWidth, 52);
    EXPECT_EQ(cursor.frameHeight, 44);
    const PictureFrame& frame = cursor.frames[0];
    EXPECT_EQ(frame.x, 52 * static_cast<int32_t>(index));
    EXPECT_EQ(frame.y, 690);
    EXPECT_LT(cursor.hotSpotX, 24);
    EXPECT_LT(cursor.hotSpotY, 24);
    EXPECT_EQ(area(cursors, frame.x, frame.y, 52, 44), area(cursors, frame.x, 734, 52, 44));
    EXPECT_EQ(area(cursors, frame.x, frame.y + 24, 52, 20), std::vector<uint32_t>(52 * 20, kKey));
    EXPECT_EQ(area(cursors, frame.x + 24, frame.y, 28, 24), std::vector<uint32_t>(28 * 24, kKey));
  }
}

// While the designer places an objective's name, shape 16 shows the label
// the page draws into its 136 x 14 frame at (172, 226), with its top-left at
// the pointer; nothing else of the picture lies there.
TEST_F(CursorShapes, TheNameLabelShapeFramesTheFreeLabelArea) {
  const CursorDefinition& cursor = shape(16);
  ASSERT_EQ(cursor.frameCount, 1);
  EXPECT_EQ(cursor.picture, kCursorSlot);
  EXPECT_EQ(cursor.frameWidth, 136);
  EXPECT_EQ(cursor.frameHeight, 14);
  EXPECT_EQ(cursor.frames[0].x, 172);
  EXPECT_EQ(cursor.frames[0].y, 226);
  EXPECT_EQ(cursor.hotSpotX, 0);
  EXPECT_EQ(cursor.hotSpotY, 0);
  EXPECT_EQ(area(cursors, 172, 226, 136, 14), std::vector<uint32_t>(136 * 14, kKey));
  for (const CursorDefinition& other : definitions) {
    if (&other == &cursor || other.picture != kCursorSlot) continue;
    for (int32_t frame = 0; frame < other.frameCount; ++frame) {
      const PictureFrame& place = other.frames[static_cast<size_t>(frame)];
      const bool apart = place.x + other.frameWidth <= 172 || place.x >= 172 + 136 ||
                         place.y + other.frameHeight <= 226 || place.y >= 226 + 14;
      EXPECT_TRUE(apart) << other.name << " frame " << frame;
    }
  }
}

// The map pointer restores the artillery sights from their blank copies: the
// 397 x 34 strip at (0, 154) for the twelve frames at (0, 548), and for the
// four shared frames at (132, 585) the 133 x 34 strips at (0, 656) and
// (264, 620). The frames sit on a 33-pixel pitch from (1, 549) and (133, 586).
TEST_F(CursorShapes, ArtillerySightsLieWhereTheirBlankCopiesAre) {
  EXPECT_EQ(area(cursors, 0, 548, 397, 34), area(cursors, 0, 154, 397, 34));
  EXPECT_EQ(area(cursors, 132, 585, 133, 34), area(cursors, 0, 656, 133, 34));
  EXPECT_NE(area(cursors, 264, 620, 133, 34), area(cursors, 0, 656, 133, 34));
  struct Case {
    int32_t number;
    int32_t frames;
    int32_t x;
    int32_t y;
  };
  for (const Case& test : {Case{27, 12, 1, 549}, Case{30, 4, 133, 586}, Case{31, 4, 133, 586}}) {
    SCOPED_TRACE(test.number);
    const CursorDefinition& cursor = shape(test.number);
    ASSERT_EQ(cursor.frameCount, test.frames);
    for (int32_t frame = 0; frame < test.frames; ++frame) {
      EXPECT_EQ(cursor.frames[static_cast<size_t>(frame)].x, test.x + 33 * frame);
      EXPECT_EQ(cursor.frames[static_cast<size_t>(frame)].y, test.y);
      EXPECT_GT(cursor.frames[static_cast<size_t>(frame)].duration, 0);
    }
    EXPECT_LE(cursor.frameWidth, 33);
    EXPECT_LE(cursor.frameHeight, 34);
  }
}

// The placement panel builds the placement cursor's frames in play: the
// band of its three rows of eight 41-pixel frames and the blank frames it
// restores them from stay keyed; the frame overlay it lays over each symbol
// is an edge round a keyed middle. The cursor shows the frames of the middle
// row one after the other.
TEST_F(CursorShapes, ThePlacementCursorIsBuiltInAFreeBand) {
  for (const uint32_t pixel : area(cursors, 0, 43, 329, 111)) ASSERT_EQ(pixel, kKey);
  for (const int y : {80, 117}) {
    for (const uint32_t pixel : area(cursors, 332, y, 41, 36)) ASSERT_EQ(pixel, kKey) << y;
  }
  const std::vector<uint32_t> overlay = area(cursors, 332, 43, 41, 36);
  for (const int edge : {0, 20, 40, 35 * 41, 35 * 41 + 20}) EXPECT_NE(overlay[static_cast<size_t>(edge)], kKey) << edge;
  for (const uint32_t pixel : area(cursors, 332 + 4, 43 + 4, 33, 28)) ASSERT_EQ(pixel, kKey);
  const CursorDefinition& placement = shape(13);
  ASSERT_EQ(placement.frameCount, 8);
  EXPECT_EQ(placement.frameWidth, 41);
  EXPECT_EQ(placement.frameHeight, 36);
  for (int32_t frame = 0; frame < 8; ++frame) {
    EXPECT_EQ(placement.frames[static_cast<size_t>(frame)].x, 41 * frame);
    EXPECT_EQ(placement.frames[static_cast<size_t>(frame)].y, 80);
    EXPECT_GT(placement.frames[static_cast<size_t>(frame)].duration, 0);
  }
}

// The magnifier is the lens of picture 34, held at its centre.
TEST_F(CursorShapes, TheMagnifierIsTheLensPicture) {
  const CursorDefinition& lens = shape(25);
  EXPECT_EQ(lens.picture, kMagnifierSlot);
  EXPECT_EQ(lens.frameWidth, 311);
  EXPECT_EQ(lens.frameHeight, 311);
  EXPECT_EQ(lens.frames[0].x, 0);
  EXPECT_EQ(lens.frames[0].y, 0);
  EXPECT_EQ(lens.hotSpotX, 155);
  EXPECT_EQ(lens.hotSpotY, 155);
}

}  // namespace

}  // namespace cursor_shapes_test
