/*
 * Opens the main screen and checks, pixel by pixel, what the opening draws into pictures 11, 12
 * and 13. Picture 13 holds the buttons and is both a source of copies and a target, as for the
 * turn faces. There are no stored reference images: blocks are compared with their source, black
 * pixels are counted, or a painted block is looked at again. Drawing happens once per opening, so
 * a test that needs another one calls forgetMainScreen first, and game state has to be set before
 * the screen opens.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/game_database.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_state.h"
#include "gfx/system/ready_graphics.h"
#include "main_screen_fixture.h"

namespace vostrel::test {
namespace {

class MainScreenDrawingTest : public MainScreenTest {
protected:
  // Pixels of the w x h block at (x, y) that are black.
  int blackPixels(int32_t picture, int32_t x, int32_t y, int32_t w, int32_t h) {
    int count = 0;
    for (int32_t dy = 0; dy < h; ++dy) {
      for (int32_t dx = 0; dx < w; ++dx) count += pixelAt(picture, x + dx, y + dy) == 0 ? 1 : 0;
    }
    return count;
  }

  // Pixels where two w x h blocks differ.
  int differingPixels(int32_t pictureA, int32_t ax, int32_t ay, int32_t pictureB, int32_t bx, int32_t by, int32_t w,
                      int32_t h) {
    // Both blocks may lie in the same picture; 0 means that they are identical.
    int count = 0;
    for (int32_t dy = 0; dy < h; ++dy) {
      for (int32_t dx = 0; dx < w; ++dx) {
        count += pixelAt(pictureA, ax + dx, ay + dy) != pixelAt(pictureB, bx + dx, by + dy) ? 1 : 0;
      }
    }
    return count;
  }

  // The default green gives white; green 0 gives magenta, which the black pixel count does not
  // pick up.
  void paint(int32_t picture, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t green = 255) {
    const DisplayLock lock(&view_.graphics());
    ASSERT_TRUE(view_.graphics().qvgsFillRectRgb(picture, x, y, w, h, 255, green, 255));
  }
};

TEST_F(MainScreenDrawingTest, WritesTheTurnsIntoTheHqRangeFacesInEveryLook) {
  // Set before the opening, which writes the faces: turn 7 gives 7, 8 and 9.
  gameState().turn = 7;
  openMainScreen();
  struct Face {
    int32_t x;
    int32_t y;
  };
  for (const Face face : {Face{272, 141}, Face{244, 141}, Face{440, 1}}) {
    // The five looks of a face lie 28 pixels apart, so the last column's start at y 1, 29, 57, 85
    // and 113. Each must hold black writing and differ from the block at x 534 in the same row.
    for (int32_t row = 0; row < 5; ++row) {
      SCOPED_TRACE(testing::Message() << face.x << ", row " << row);
      const int32_t y = face.y + 28 * row;
      EXPECT_GT(blackPixels(13, face.x, y, 26, 27), 0);
      EXPECT_GT(differingPixels(13, face.x, y, 13, 534, 158 + 28 * row, 26, 27), 0);
    }
  }
  // Turns 7, 8 and 9 read differently.
  EXPECT_GT(differingPixels(13, 272, 141, 13, 244, 141, 26, 139), 0);
  // Height 139 is 4 * 28 + 27 and spans all five looks at once.
  EXPECT_GT(differingPixels(13, 244, 141, 13, 440, 1, 26, 139), 0);
}

TEST_F(MainScreenDrawingTest, DrawsOncePerOpening) {
  openMainScreen();
  paint(13, 272, 141, 26, 139);
  paint(11, 860, 66, 159, 106);
  // Read back from the picture, so the checks do not depend on how white is stored there.
  const uint16_t white = pixelAt(13, 272, 141);
  // A second call within the same opening must leave the paint in both pictures.
  drawMainScreen();
  EXPECT_EQ(pixelAt(13, 285, 150), white);
  EXPECT_EQ(pixelAt(11, 900, 100), white);

  // Makes the next opening count as a new one, which draws over the paint.
  forgetMainScreen();
  openMainScreen();
  EXPECT_NE(pixelAt(13, 272, 141), white);
}

struct CopyCase {
  const char* what;
  int32_t sourceX, sourceY;
  int32_t picture, x, y;
};

TEST_F(MainScreenDrawingTest, LaysTheTabsPanelsAndFirstIndicatorLookFromTheButtonsPicture) {
  openMainScreen();
  const std::vector<CopyCase> copies = {
      {"upper tab", 445, 603, 11, 822, 66},
      {"lower tab", 687, 603, 11, 822, 138},
      {"bottom strip", 1, 528, 11, 148, 626},
      {"hex view panel", 255, 385, 12, 592, 626},
      {"side bar", 1, 147, 12, 0, 627},
      {"no action", 560, 1, 13, 214, 1},
  };
  for (const CopyCase& copy : copies) {
    SCOPED_TRACE(copy.what);
    // Compares a 6 x 6 sample 8 pixels inside each piece: for the upper tab, (453, 611) in picture
    // 13 with (830, 74) in picture 11.
    EXPECT_EQ(differingPixels(13, copy.sourceX + 8, copy.sourceY + 8, copy.picture, copy.x + 8, copy.y + 8, 6, 6),
              0);
  }
}

// The hex view panel's face shows only its ground between the buttons laid on
// it: the 4-pixel lane between the action indicator (746, 700) and the hide
// button (777, 700), and the one above them under the row of buttons at y 669.
TEST_F(MainScreenDrawingTest, TheHexViewPanelShowsNoButtonFaceBetweenItsButtons) {
  openMainScreen();
  struct Lane {
    const char* where;
    int32_t x, y, w, h;
  };
  // The buttons are 27 pixels wide and high: 746 + 27 = 773 leaves 4 pixels before 777, and 669 +
  // 27 = 696 leaves 4 above 700. The upper lane runs to 777 + 27 = 804, so it is 58 wide.
  for (const Lane& lane : {Lane{"between the indicator and HID", 773, 700, 4, 27},
                           Lane{"above the indicator and HID", 746, 696, 58, 4}}) {
    SCOPED_TRACE(lane.where);
    // The lane's first pixel stands for the ground; any other colour in the lane counts as part of
    // a button.
    const uint16_t ground = pixelAt(12, lane.x, lane.y);
    int others = 0;
    for (int32_t dy = 0; dy < lane.h; ++dy) {
      for (int32_t dx = 0; dx < lane.w; ++dx) others += pixelAt(12, lane.x + dx, lane.y + dy) != ground ? 1 : 0;
    }
    EXPECT_EQ(others, 0);
  }
}

struct MarkCase {
  int16_t hotSeat;
  int16_t email;
  int16_t security;
  bool hotSeatWords;
  int32_t iconX;  // -1 no icon
};

TEST_F(MainScreenDrawingTest, MarksHotSeatAndEmailGamesInTheSideBar) {
  for (const MarkCase& mark : {MarkCase{0, 0, 0, false, -1}, MarkCase{1, 0, 0, true, -1},
                               MarkCase{0, 1, 1, false, 1}, MarkCase{0, 1, 0, false, 28}}) {
    SCOPED_TRACE(testing::Message() << "hot seat " << mark.hotSeat << " e-mail " << mark.email);
    forgetMainScreen();
    // Covers the marks of the case before, which would otherwise still be counted.
    paint(12, 0, 700, 145, 68, 0);  // the colour key
    gameState().hotSeat = mark.hotSeat;
    gameSettings().playModeWords[kPlayModeEmailGame] = mark.email;
    gameSettings().playModeWords[kPlayModeSecurity] = mark.security;
    openMainScreen();
    // "Hot" at (2, 754) and "Seat" at (115, 754), in black; the icon at (2, 738).
    EXPECT_EQ(blackPixels(12, 115, 754, 30, 12) > 0, mark.hotSeatWords);
    // The icon covers y 738 to 765 and so lies over the place of "Hot" at y 754; its own dark
    // pixels would be counted there, so e-mail games compare the icon instead.
    if (mark.iconX == -1) {
      EXPECT_EQ(blackPixels(12, 2, 754, 24, 12) > 0, mark.hotSeatWords);
    } else {
      EXPECT_EQ(differingPixels(13, mark.iconX, 307, 12, 2, 738, 26, 28), 0);
    }
  }
}

}  // namespace
}  // namespace vostrel::test
