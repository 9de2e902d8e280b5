/*
 * Drives the graphics system from start to release: opening the window, refusing a second
 * instance, failing with a code and a detail, changing modes and sizes, and freeing what it holds.
 * The tests share the fixture's graphics system, which has to be started before its window and
 * surfaces can be used. A change of size has to reach the screen size, both display surfaces and
 * the back buffer's picture slot alike. The last test checks the gamma ramp arithmetic without a
 * window.
 */
#include "gfx/system/graphics_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/colour_packing.h"
#include "gfx/system/gamma_ramp.h"
#include "gfx/system/graphics_definition_file.h"
#include "support/graphics/graphics_fixture.h"
#include "platform/display/display_desktop.h"
#include "kit/picture_files.h"

using namespace vostrel;
using vostrel::test::GraphicsTest;
using vostrel::test::kLayout1024x768Mode;

namespace {

// The view borrows the surface's pixels, so it must not outlive the surface or a remake of its
// pixel buffer.
platform::FrameView viewOf(const PictureSurface& surface) {
  return {surface.pixels.data(), surface.width, surface.height, surfacePitch(surface)};
}

}  // namespace

TEST_F(GraphicsTest, OpensA1024x768WindowWhoseFrontBufferReceivesTheBackBuffer) {
  ASSERT_TRUE(start({}));
  EXPECT_TRUE(graphics_.qvgsIsReady());
  EXPECT_EQ(graphics_.qvgsGetScreenWidth(), 1024);
  EXPECT_EQ(graphics_.qvgsGetScreenHeight(), 768);
  EXPECT_EQ(graphics_.qvgsGetScreenDepth(), 16);
  ASSERT_NE(graphics_.qvgsGetWindow(), nullptr);
  EXPECT_FALSE(graphics_.qvgsIsRgb555());
  // Magenta in 5-6-5: red 31, green 0, blue 31.
  EXPECT_EQ(colourKeyPixel, 0xF81F);

  int32_t pitch = 0;
  uint16_t* back = graphics_.qvgsLockSurface(kBackBufferPicture, nullptr, pitch);
  ASSERT_NE(back, nullptr);
  // The pitch is in bytes: 1024 pixels of 2 bytes and no padding, which lets the loop below run
  // through the rows as one array.
  EXPECT_EQ(pitch, 2048);
  // The cast keeps the low 16 bits, so the pattern repeats only after 65536 pixels, or 64 rows,
  // and a copy shifted by a few rows or columns would show.
  for (int32_t i = 0; i < 1024 * 768; ++i) back[i] = static_cast<uint16_t>(i * 7);
  graphics_.qvgsUnlockSurface(kBackBufferPicture);

  PictureSurface& backBuffer = *graphics_.qvgsGetBackBufferSurface();
  PictureSurface& frontBuffer = *graphics_.qvgsGetPrimarySurface();
  ASSERT_TRUE(copySurfaceBlock(backBuffer, 0, 0, 1024, 768, frontBuffer, 0, 0));
  EXPECT_EQ(frontBuffer.pixels, backBuffer.pixels);
  EXPECT_TRUE(graphics_.qvgsGetWindow()->present(viewOf(frontBuffer), {0, 0, 1024, 768}));
}

TEST_F(GraphicsTest, ASecondGraphicsSystemIsRefusedAndStaysUnusable) {
  {
    GraphicsSystem second;
    EXPECT_EQ(second.qvgsGetLastError(), kGraphicsErrorAlreadyExists);
    // The refusal recorded by the constructor also holds for a later start.
    EXPECT_FALSE(second.qvgsInit("", kLayout1024x768Mode, &set_, 1000, "Second", 40, true, nullptr));
    EXPECT_FALSE(second.qvgsIsReady());
  }
  // Its end leaves the first one the graphics system.
  GraphicsSystem third;
  EXPECT_EQ(third.qvgsGetLastError(), kGraphicsErrorAlreadyExists);
  ASSERT_TRUE(start({}));
}

TEST_F(GraphicsTest, StartFailuresLeaveTheirCodes) {
  std::string versionTwo = kit::encodeDefinitions(DefinitionFileContents{});
  versionTwo[12] = '1';
  std::string shortFonts = kit::encodeDefinitions(DefinitionFileContents{});
  // The font count at byte 36 becomes 1 with no font record behind it, so the file ends too early
  // at the font table.
  kit::patchLittleEndian32(shortFonts, 36, 1);
  writeFile("Version.qvg", versionTwo);
  writeFile("ShortFonts.qvg", shortFonts);
  writeFile("Good.qvg", kit::encodeDefinitions(DefinitionFileContents{}));
  struct StartCase {
    std::string name;
    std::string definitionFile;
    int32_t displayMode;
    bool withArchiveSet;
    uint32_t error;
    int32_t detail;
  };
  // The detail depends on the failure: the mode that was asked for, the stage of a short table, -1
  // for a missing file or a bad header, and 0 without an archive set.
  const std::vector<StartCase> cases = {
      {"no archive set", "Good.qvg", 2, false, kGraphicsErrorNoArchiveSet, 0},
      {"unknown display mode", "Good.qvg", 7, true, kGraphicsErrorDisplayMode, 7},
      {"missing definition file", "Missing.qvg", 2, true, kGraphicsErrorDefinitionFileMissing, -1},
      {"another version of the file", "Version.qvg", 2, true, kGraphicsErrorBadDefinitionFile, -1},
      {"short font table", "ShortFonts.qvg", 2, true, kGraphicsErrorBadDefinitionFile, kFontTableStage},
  };
  for (const StartCase& c : cases) {
    EXPECT_FALSE(graphics_.qvgsInit(c.definitionFile, c.displayMode, c.withArchiveSet ? &set_ : nullptr, 1000,
                                    "Vostrel", 40, true, nullptr))
        << c.name;
    EXPECT_FALSE(graphics_.qvgsIsReady()) << c.name;
    EXPECT_EQ(graphics_.qvgsGetLastError(), c.error) << c.name;
    EXPECT_EQ(graphics_.qvgsGetErrorDetail(), c.detail) << c.name;
    EXPECT_EQ(graphics_.getPictureCount(), 0) << c.name;
    // All the cases use the same graphics system, so each failed start is cleared away before the
    // next.
    graphics_.qvgsRelease();
  }
}

TEST_F(GraphicsTest, AWindowHookSeesTheWindowAndCanStopTheStart) {
  // Static storage lets the hook write here without a capture.
  static platform::DisplayWindow* seen = nullptr;
  const WindowHook refuse = [](platform::DisplayWindow& window) {
    seen = &window;
    // This result stops the start. The window the hook saw is still the system's afterwards and
    // the error code stays 0, which tells a refusal by the hook from a failure.
    return int32_t{1};
  };
  EXPECT_FALSE(graphics_.qvgsInit("", kLayout1024x768Mode, &set_, 1000, "Vostrel", 40, true, refuse));
  EXPECT_EQ(seen, graphics_.qvgsGetWindow());
  EXPECT_EQ(graphics_.qvgsGetLastError(), 0u);
  EXPECT_FALSE(graphics_.qvgsIsReady());
}

TEST_F(GraphicsTest, WithoutADefinitionFileThereAreTwoPicturesOnly) {
  ASSERT_TRUE(graphics_.qvgsInit("", kLayout1024x768Mode, &set_, 1000, "Vostrel", 40, false, nullptr));
  // Even without definitions the picture table keeps its two extra entries, the back buffer among
  // them. The other tables stay wholly empty, without the zero entry that a definition file would
  // give them.
  EXPECT_EQ(graphics_.getPictureCount(), 2);
  EXPECT_TRUE(graphics_.getDefinitions().cursorDefs.empty());
  EXPECT_TRUE(graphics_.getDefinitions().fontDefs.empty());
  EXPECT_TRUE(graphics_.getDefinitions().animationDefs.empty());
  EXPECT_TRUE(graphics_.getPictureSlot(kBackBufferPicture)->loaded);
  EXPECT_EQ(graphics_.qvgsGetPictureSurface(kBackBufferPicture), graphics_.qvgsGetBackBufferSurface());
  EXPECT_EQ(graphics_.qvgsGetClientOriginX(), 0);
  EXPECT_EQ(graphics_.qvgsGetClientOriginY(), 0);
}

TEST_F(GraphicsTest, The555SwitchGivesThe555FormatAndKey) {
  platform::setRgb555Presentation(true);
  ASSERT_TRUE(start({}));
  EXPECT_TRUE(graphics_.qvgsIsRgb555());
  EXPECT_EQ(displayRedShift, 10);
  EXPECT_EQ(displayGreenShift, 5);
  // Magenta in 5-5-5 is 0x7C1F; the key has bit 15 set as well, which makes it 0xFC1F.
  EXPECT_EQ(colourKeyPixel, 0xFC1F);
}

TEST_F(GraphicsTest, DisplayModesAreListedAtSixteenBits) {
  ASSERT_TRUE(start({}));
  const std::vector<platform::DisplayMode> modes = platform::listDisplayModes(0);
  ASSERT_FALSE(modes.empty());
  for (const platform::DisplayMode& mode : modes) {
    EXPECT_TRUE(graphics_.qvgsHasDisplayMode(mode.width, mode.height, 16));
    EXPECT_FALSE(graphics_.qvgsHasDisplayMode(mode.width, mode.height, 32));
  }
  EXPECT_FALSE(graphics_.qvgsHasDisplayMode(1023, 767, 16));
}

TEST_F(GraphicsTest, MinimisingTwiceMinimisesOnce) {
  ASSERT_TRUE(start({}));
  // Starts at 9, a value the call should not report, so that an output left unwritten would show.
  uint8_t minimised = 9;
  // -1 leaves a setting as it is, so only the minimised state changes here.
  graphics_.qvgsSetDisplayMode(1, -1, -1, -1, -1);
  graphics_.qvgsGetDisplayMode(&minimised, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(minimised, 1);
  graphics_.qvgsSetDisplayMode(1, -1, -1, -1, -1);
  graphics_.qvgsGetDisplayMode(&minimised, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(minimised, 1);
  // A new size waits while minimised; the window keeps its surfaces.
  graphics_.qvgsSetDisplayMode(-1, -1, 800, 600, -1);
  EXPECT_EQ(graphics_.qvgsGetScreenWidth(), 800);
  EXPECT_EQ(graphics_.qvgsGetBackBufferSurface()->width, 1024);
}

TEST_F(GraphicsTest, ANewWindowSizeRemakesTheDisplaySurfaces) {
  ASSERT_TRUE(start({}));
  graphics_.qvgsSetDisplayMode(-1, -1, 800, 600, 16);
  uint8_t minimised = 9;
  uint8_t windowed = 9;
  int32_t width = 0;
  int32_t height = 0;
  int32_t depth = 0;
  graphics_.qvgsGetDisplayMode(&minimised, &windowed, &width, &height, &depth);
  EXPECT_EQ(minimised, 0);
  EXPECT_EQ(windowed, 1);
  EXPECT_EQ(width, 800);
  EXPECT_EQ(height, 600);
  EXPECT_EQ(depth, 16);
  EXPECT_EQ(graphics_.qvgsGetBackBufferSurface()->width, 800);
  EXPECT_EQ(graphics_.qvgsGetPrimarySurface()->height, 600);
  // The picture slot must follow the remade surface, or drawing by picture number would go to the
  // old one.
  EXPECT_EQ(graphics_.qvgsGetPictureSurface(kBackBufferPicture), graphics_.qvgsGetBackBufferSurface());
}

TEST_F(GraphicsTest, ResolutionChangesOnlyWhenBothSidesDiffer) {
  ASSERT_TRUE(start({}));
  struct ResolutionCase {
    int32_t width;
    int32_t height;
    int32_t expectedWidth;
    int32_t expectedHeight;
  };
  // The cases run in turn on one system. 1280 x 768 would change only the width and 1024 x 1024
  // only the height, so both are passed over, yet the call still returns true.
  for (const ResolutionCase& c : {ResolutionCase{1280, 768, 1024, 768}, ResolutionCase{1024, 1024, 1024, 768},
                                  ResolutionCase{1280, 1024, 1280, 1024}}) {
    EXPECT_TRUE(graphics_.qvgsChangeResolution(c.width, c.height));
    EXPECT_EQ(graphics_.qvgsGetScreenWidth(), c.expectedWidth);
    EXPECT_EQ(graphics_.qvgsGetScreenHeight(), c.expectedHeight);
    EXPECT_EQ(graphics_.qvgsGetBackBufferSurface()->width, c.expectedWidth);
    EXPECT_EQ(graphics_.qvgsGetPrimarySurface()->height, c.expectedHeight);
  }
}

TEST_F(GraphicsTest, ClientAndScreenPositionsDifferByTheClientOrigin) {
  ASSERT_TRUE(start({}));
  // With the origin at 40, 30 the client point 5, 6 is the screen point 45, 36, and the way back
  // has to undo that.
  graphics_.qvgsPlaceWindow(40, 30);
  const int32_t originX = graphics_.qvgsGetClientOriginX();
  const int32_t originY = graphics_.qvgsGetClientOriginY();
  int32_t screenX = 0;
  int32_t screenY = 0;
  graphics_.qvgsClientToScreen(5, 6, screenX, screenY);
  EXPECT_EQ(screenX, 5 + originX);
  EXPECT_EQ(screenY, 6 + originY);
  int32_t clientX = 0;
  int32_t clientY = 0;
  graphics_.qvgsScreenToClient(screenX, screenY, clientX, clientY);
  EXPECT_EQ(clientX, 5);
  EXPECT_EQ(clientY, 6);
}

TEST_F(GraphicsTest, ReleaseClosesTheWindowAndFreesThePictures) {
  // An entry without names gives picture 1 a slot for a blank picture, so that the release has
  // pixels to free.
  ASSERT_TRUE(start({kit::pictureEntry("", "")}));
  ASSERT_TRUE(graphics_.qvgsCreateBlankPicture(1, 10, 10));
  graphics_.qvgsRelease();
  EXPECT_FALSE(graphics_.qvgsIsReady());
  EXPECT_EQ(graphics_.qvgsGetWindow(), nullptr);
  EXPECT_EQ(graphics_.qvgsGetBackBufferSurface(), nullptr);
  EXPECT_EQ(graphics_.getPictureCount(), 0);
  EXPECT_EQ(graphics_.getPictureBytesInUse(), 0);
}

TEST(GammaRamp, RampsRiseToTheirEndLevelInEvenSteps) {
  const platform::GammaRamp full = gammaRampToLevel(65535);
  EXPECT_EQ(full[0], 0);
  // 65535 / 255 = 257 for each of the 255 steps up from 0.
  EXPECT_EQ(full[1], 257);
  EXPECT_EQ(full[255], 65535);
  const platform::GammaRamp half = gammaRampToLevel(32768);
  EXPECT_EQ(half[255], 32768);
  // The product is taken before the division: 4194304 / 255 gives 16448. Dividing 32768 by 255
  // first would lose the remainder at each entry.
  EXPECT_EQ(half[128], 128 * 32768 / 255);
  // Step 1 of 4 takes off 65535 / 4 = 16383 and leaves 49152; the last step meets the target
  // exactly.
  EXPECT_EQ(gammaStepLevel(65535, 0, 1, 4), 65535 - 65535 / 4);
  EXPECT_EQ(gammaStepLevel(65535, 0, 4, 4), 0);
  EXPECT_EQ(gammaStepLevel(1000, 3000, 1, 2), 2000);
}
