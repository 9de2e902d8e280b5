/*
 * Starts a graphics system on a definition file and an archive written for the test, and gives
 * tests short ways to paint and read its pictures. start must succeed before the pixel helpers are
 * used, since colours are packed for the running display. The destructor puts back process-wide
 * settings, which would otherwise carry over to the next test.
 */
#include "support/graphics/graphics_fixture.h"

#include <cstdlib>

#include "gfx/system/display_layout.h"
#include "kit/picture_files.h"
#include "support/graphics/picture_pixels.h"

namespace vostrel::test {

// The last argument 0 keeps a driver already set in the environment. It has to happen before SDL
// starts its video.
GraphicsTest::GraphicsTest() { setenv("SDL_VIDEODRIVER", "dummy", 0); }

GraphicsTest::~GraphicsTest() {
  displayLayout = kDisplayLayout1024x768;
  platform::setRgb555Presentation(false);
}

bool GraphicsTest::start(const std::vector<PictureDefinition>& pictures, const std::vector<EntrySource>& entries,
                         int32_t budget, int32_t displayMode) {
  DefinitionFileContents contents;
  contents.pictures = pictures;
  const std::string definitionFile = writeFile("Test.qvg", kit::encodeDefinitions(contents));
  makeArchive(kPictureArchive, entries);
  // This failure returns without a message, unlike a failed qvgsInit below.
  if (set_.openArchive(kPictureArchive, 0) < 0) return false;
  const bool started = graphics_.qvgsInit(definitionFile, displayMode, &set_, budget, "Vostrel", 40, true, nullptr);
  if (!started) {
    ADD_FAILURE() << "start: error " << graphics_.qvgsGetLastError() << ", " << graphics_.qvgsGetErrorDetail();
    return false;
  }
  // The tests draw from their own thread without the display lock, which the
  // program may do only while no render thread composes frames.
  graphics_.qvgsStopRenderThread();
  return true;
}

uint16_t GraphicsTest::pixelAt(int32_t picture, int32_t x, int32_t y) const {
  return surfacePixel(graphics_, picture, x, y);
}

uint16_t GraphicsTest::pixel(uint32_t rgb) const { return displayPixel(graphics_, rgb); }

void GraphicsTest::paint(int32_t picture, int32_t x, int32_t y, int32_t width, int32_t height, uint32_t rgb) {
  EXPECT_TRUE(paintRgb(graphics_, picture, x, y, width, height, rgb));
}

void GraphicsTest::paintWhole(int32_t picture, uint32_t rgb) {
  const PictureSurface* surface = graphics_.qvgsGetPictureSurface(picture);
  // A failed assertion leaves only this function; the calling test runs on.
  ASSERT_NE(surface, nullptr) << "picture " << picture << " is not loaded";
  paint(picture, 0, 0, surface->width, surface->height, rgb);
}

PictureDefinition blankPicture(int32_t width, int32_t height) {
  PictureDefinition definition = kit::pictureEntry(kPictureArchive, "", 2, false, true);
  definition.width = width;
  definition.height = height;
  return definition;
}

std::vector<PictureDefinition> blankPictures(int32_t count, const std::vector<SizedPicture>& sizes, int32_t side) {
  std::vector<PictureDefinition> pictures(static_cast<size_t>(count), blankPicture(side, side));
  for (const SizedPicture& size : sizes) {
    // Picture 1 is index 0. A number of 0 or one above count makes at() throw, and the last of two
    // sizes for one picture wins.
    pictures.at(static_cast<size_t>(size.picture - 1)) = blankPicture(size.width, size.height);
  }
  return pictures;
}

}  // namespace vostrel::test
