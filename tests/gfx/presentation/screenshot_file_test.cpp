/*
 * Saves screenshots into the fixture's folder and checks the chosen file name and the bytes
 * written. An empty name asks for a numbered file; the area test first paints known colours into
 * the back buffer, then reads them back from fixed offsets in the bitmap.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/graphics/presentation_fixture.h"

using namespace vostrel;
using test::PresentationTest;

namespace {

class ScreenshotFileTest : public PresentationTest {
protected:
  void SetUp() override { ASSERT_TRUE(startPresentation()); }

  bool exists(const std::string& name) const { return std::filesystem::exists(folder_.path() / name); }
};

std::string screenshotName(int32_t number) {
  std::array<char, 16> name{};
  std::snprintf(name.data(), name.size(), "Screen%02d.bmp", number);
  return name.data();
}

TEST_F(ScreenshotFileTest, WithoutANameTheFirstFreeNumberIsTaken) {
  writeFile("Screen01.bmp", "taken");
  EXPECT_TRUE(graphics_.qvgsSaveScreenshot(-1, 0, 0, 0, ""));
  EXPECT_EQ(fileBytes("Screen01.bmp"), "taken");
  // An x of -1 saves the full 1024 by 768 screen: a 54-byte header, then three bytes a pixel.
  EXPECT_EQ(fileBytes("Screen02.bmp").size(), 54u + 1024u * 3u * 768u);
  EXPECT_TRUE(graphics_.qvgsSaveScreenshot(-1, 0, 0, 0, ""));
  EXPECT_TRUE(exists("Screen03.bmp"));

  for (int32_t number = 4; number <= 99; ++number) writeFile(screenshotName(number), "");
  // Numbers 1 to 99 all exist now, and even empty files count as taken.
  EXPECT_FALSE(graphics_.qvgsSaveScreenshot(-1, 0, 0, 0, ""));
  EXPECT_FALSE(exists("Screen100.bmp"));
}

TEST_F(ScreenshotFileTest, AnAreaOfTheBackBufferIsWrittenBottomRowFirst) {
  fillBackBuffer(10, 20, 5, 1, 0xFFFF);
  fillBackBuffer(10, 21, 5, 1, 0xF800);
  // The cursor is never in the back buffer between frames, so never in a screenshot.
  graphics_.qvgsSetCursor(test::kPlainCursor);
  movePointer(12, 20);
  graphics_.qvgsFlip(true, true, true);
  ASSERT_TRUE(graphics_.qvgsSaveScreenshot(10, 20, 5, 2, "Area.bmp"));
  const std::string bytes = fileBytes("Area.bmp");
  // Five pixels take 15 bytes, padded to 16 because bitmap rows are multiples of four.
  ASSERT_EQ(bytes.size(), 54u + 2u * 16u);
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  EXPECT_EQ(test::readLittleEndian32(bytes, 18), 5);
  EXPECT_EQ(test::readLittleEndian32(bytes, 22), 2);
  // Row 21 (red) comes first, then row 20 (white), as blue, green, red.
  EXPECT_EQ(bytes.substr(54, 3), std::string("\x00\x00\xF8", 3));
  // Skips the first row and four pixels. White widens to F8, FC, F8 because the 5 and 6 bits are
  // shifted up with zeros below.
  EXPECT_EQ(bytes.substr(54 + 16 + 12, 3), std::string("\xF8\xFC\xF8", 3));
}

TEST_F(ScreenshotFileTest, AnAreaOutsideTheScreenWritesNothing) {
  // 1020 + 5 passes the right edge at 1024; the area is refused, not cut.
  EXPECT_FALSE(graphics_.qvgsSaveScreenshot(1020, 0, 5, 2, "Outside.bmp"));
  EXPECT_FALSE(exists("Outside.bmp"));
}

}  // namespace
