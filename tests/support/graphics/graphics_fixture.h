#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/files/archive_fixture.h"
#include "gfx/system/graphics_definitions.h"
#include "gfx/system/graphics_system.h"

namespace vostrel::test {

inline constexpr std::string_view kPictureArchive = "Pics.qvr";
inline constexpr int32_t kLayout1024x768Mode = 2;
inline constexpr int32_t kLayout1280x1024Mode = 3;

// A blank, keyed picture of the given size for the definition file, with no
// file behind it: the test fills it itself.
PictureDefinition blankPicture(int32_t width, int32_t height);

// A picture a test declares at a size of its own.
struct SizedPicture {
  int32_t picture;
  int32_t width;
  int32_t height;
};

// `count` blank square pictures for the definition file (numbered from 1), but
// for those `sizes` gives a size of their own.
std::vector<PictureDefinition> blankPictures(int32_t count, const std::vector<SizedPicture>& sizes,
                                             int32_t side = 8);

// A graphics system started headless (SDL's dummy video driver unless another
// is asked for) on a definition file and one archive made in the test's folder.
// Restores the process-wide display settings the tests change.
class GraphicsTest : public ArchiveTest {
protected:
  GraphicsTest();
  ~GraphicsTest() override;

  // Writes "Test.qvg" declaring `pictures` (numbered from 1), makes the archive
  // of `entries` and opens it, and starts the graphics system in a window
  // with its render thread stopped.
  bool start(const std::vector<PictureDefinition>& pictures, const std::vector<EntrySource>& entries = {},
             int32_t budget = 6'000'000, int32_t displayMode = kLayout1024x768Mode);

  // A pixel of a loaded surface picture.
  uint16_t pixelAt(int32_t picture, int32_t x, int32_t y) const;
  // A 0xRRGGBB colour as a pixel of the running display.
  uint16_t pixel(uint32_t rgb) const;
  // Fills a rectangle of a picture with a 0xRRGGBB colour; fails the test
  // when the rectangle does not fit.
  void paint(int32_t picture, int32_t x, int32_t y, int32_t width, int32_t height, uint32_t rgb);
  // Fills the whole of a loaded picture: blank pictures load black, and a sheet
  // is to be colour key but for the cells a test paints.
  void paintWhole(int32_t picture, uint32_t rgb);

  GraphicsSystem graphics_;
};

}  // namespace vostrel::test
