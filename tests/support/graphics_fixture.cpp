/*
 * Brings up a graphics system for tests on SDL's dummy video driver and gives them pixel-level
 * reads and fills. start() writes a definition file and an archive, opens the archive, initialises
 * graphics from both and stops the render thread; pixelAt and paint then work on its pictures
 * without the display lock. The destructor resets the global layout and pixel format, which
 * outlive a single test.
 */
#include "support/graphics_fixture.h"

#include <cstdlib>

#include "gfx/colour_packing.h"
#include "gfx/system/display_layout.h"
#include "kit/picture_files.h"

namespace vostrel::test {

// The final 0 keeps a driver already set in the environment, so a run can still choose another
// one.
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
  const PictureSurface* surface = graphics_.qvgsGetPictureSurface(picture);
  // 0xDEAD marks a missing picture or a point outside it. It is also an ordinary 16-bit value, so
  // seeing it is a hint, not proof.
  if (surface == nullptr || !surfaceHolds(*surface, x, y, 1, 1)) return 0xDEAD;
  return surface->pixels[static_cast<size_t>(y) * static_cast<size_t>(surface->width) + static_cast<size_t>(x)];
}

uint16_t GraphicsTest::pixel(uint32_t rgb) const {
  // The casts keep the low byte of each shift: 0x123456 packs red 0x12, green 0x34 and blue 0x56.
  return packColour(graphics_.qvgsIsRgb555(), static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                    static_cast<uint8_t>(rgb));
}

void GraphicsTest::paint(int32_t picture, int32_t x, int32_t y, int32_t width, int32_t height, uint32_t rgb) {
  EXPECT_TRUE(graphics_.qvgsFillRectRgb(picture, x, y, width, height, static_cast<uint8_t>(rgb >> 16),
                                        static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)));
}

PictureDefinition blankPicture(int32_t width, int32_t height) {
  PictureDefinition definition = kit::pictureEntry(kPictureArchive, "", 2, false, true);
  definition.width = width;
  definition.height = height;
  return definition;
}

}  // namespace vostrel::test
