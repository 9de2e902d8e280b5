/*
 * Times one label drawn into a work picture, in a bitmap font with and without shadow and in a
 * proportional font. The shared setup defines and loads the pictures, writes the glyph pixels into
 * them and only then prepares the bitmap font. A benchmark first measures the label, then gives
 * runText that size and a drawing callback; the size serves only to work out the figures, not to
 * limit the drawing. The label lands on the same spot each time, over the earlier copies.
 */
#include <benchmark/benchmark.h>


#include "gfx/colour_packing.h"
#include "gfx/system/graphics_system.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "kit/picture_files.h"
#include "bench_graphics.h"
#include "memcpy_ratio.h"
#include "support/graphics/font_fixtures.h"

using namespace vostrel;

namespace {

constexpr int32_t kProportionalFont = 1;

// Picture numbers in the definition file.
constexpr int32_t kWorkPicture = 1;
constexpr int32_t kGlyphPicture = 2;
constexpr int32_t kWorkWidth = 400;
constexpr int32_t kWorkHeight = 200;

// A unit label as the screens draw them, in the widest bitmap font.
constexpr const char* kLabel = "12th Panzer Division (Kampfgruppe Nord)";
constexpr int32_t kBitmapFont = 0;
// Only enlarges the rectangle that the figures count; the drawing call receives the shadow flag
// but no offset.
constexpr int32_t kShadowOffset = 2;

// A graphics system on the dummy video driver with the test kit's bitmap fonts
// and proportional font, drawing into a blank work picture.
struct TextBench : bench::BenchGraphics {
  TextBench() {
    const FontDefinition font = test::proportionalTestFont(kGlyphPicture);
    const kit::BmpImage glyphs = test::proportionalGlyphPicture(font);
    const kit::BmpImage bitmapFonts = test::bitmapFontPicture();
    DefinitionFileContents contents;
    // Picture n sits at index n - 1, so every number up to kBitmapFontPicture needs an entry, even
    // one that no benchmark draws. Those keep the 16 x 16 size; the three in use get their real
    // sizes below.
    for (int32_t picture = 1; picture <= kBitmapFontPicture; ++picture) {
      PictureDefinition definition = kit::pictureEntry(bench::kBenchArchive, "", 2, false, true);
      definition.width = 16;
      definition.height = 16;
      contents.pictures.push_back(definition);
    }
    const auto size = [&](int32_t picture, int32_t width, int32_t height) {
      contents.pictures[static_cast<size_t>(picture - 1)].width = width;
      contents.pictures[static_cast<size_t>(picture - 1)].height = height;
    };
    size(kWorkPicture, kWorkWidth, kWorkHeight);
    size(kGlyphPicture, glyphs.width, glyphs.height);
    size(kBitmapFontPicture, bitmapFonts.width, bitmapFonts.height);
    contents.fonts.push_back(font);
    ready = start(contents) && graphics.qvgsEnsurePicture(kWorkPicture) && graphics.qvgsEnsurePicture(kGlyphPicture) &&
            graphics.qvgsEnsurePicture(kBitmapFontPicture);
    if (!ready) return;
    graphics.qvgsStopRenderThread();
    fillFrom(kGlyphPicture, glyphs);
    fillFrom(kBitmapFontPicture, bitmapFonts);
    PictureSurface& work = *graphics.qvgsGetPictureSurface(kWorkPicture);
    // The work picture starts with a running pattern, not one flat colour: 11, 48, 85 and so on,
    // cut to 16 bits, so the last of its 80,000 pixels is 10,854.
    for (size_t i = 0; i < work.pixels.size(); ++i) work.pixels[i] = static_cast<uint16_t>(i * 37 + 11);
    // Comes after fillFrom has put the font's pixels in place. A failure here clears ready again,
    // and runText then skips the benchmarks.
    ready = graphics.qvgsPrepareBitmapFont(kBitmapFontPicture);
  }

  // Copies pixel for pixel by flat index, so the picture must be loaded and have the image's own
  // width and height, as the constructor defines it. Each colour is split into bytes from the top
  // down, 0x3080C0 into 0x30, 0x80 and 0xC0, and packed into the 16-bit layout the graphics system
  // uses.
  void fillFrom(int32_t picture, const kit::BmpImage& image) {
    PictureSurface& surface = *graphics.qvgsGetPictureSurface(picture);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
      const uint32_t rgb = image.pixels[i];
      surface.pixels[i] = packColour(graphics.qvgsIsRgb555(), static_cast<uint8_t>(rgb >> 16),
                                     static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb));
    }
  }

  bool ready = false;
};

TextBench& bench() {
  static TextBench instance;
  return instance;
}

// Runs `draw` and reports its time per call as a multiple of a memcpy of the
// bounding rectangle's 16-bit pixels.
template <typename Draw>
void runText(benchmark::State& state, int32_t width, int32_t height, Draw draw) {
  TextBench& setup = bench();
  if (!setup.ready) {
    state.SkipWithError("the graphics system did not start");
    return;
  }
  for (auto _ : state) {
    if (!draw(setup.graphics)) {
      state.SkipWithError("a text call failed");
      // Returns at once, so a failed run reports no rate, ratio or rectangle size.
      return;
    }
    benchmark::ClobberMemory();
  }
  const int64_t bytes = int64_t{width} * height * 2;
  state.SetBytesProcessed(state.iterations() * bytes);
  bench::reportMemcpyRatio(state, bytes);
  state.counters["rect_bytes"] = static_cast<double>(bytes);
}

struct BitmapBox {
  int32_t width = 0;
  int32_t height = 0;
};

BitmapBox bitmapLabelBox() {
  int16_t width = 0;
  int16_t height = 0;
  bench().graphics.qvgsMeasureBitmapText(kLabel, kBitmapFont, &width, &height);
  return {width, height};
}

void runBitmapText(benchmark::State& state, bool shadow) {
  const BitmapBox box = bitmapLabelBox();
  // The shadow adds its offset to both sides: a label of 200 x 16 would count as 202 x 18 pixels,
  // or 7,272 bytes.
  const int32_t grow = shadow ? kShadowOffset : 0;
  runText(state, box.width + grow, box.height + grow, [shadow](GraphicsSystem& g) {
    return g.qvgsDrawBitmapText(kBitmapFontPicture, kWorkPicture, kLabel, 8, 8, 0xFFFF, 0x0000, kBitmapFont, shadow,
                                kBitmapAlignLeft, kNoBackground);
  });
}

void BM_BitmapText(benchmark::State& state) { runBitmapText(state, false); }
BENCHMARK(BM_BitmapText);

void BM_BitmapTextWithShadow(benchmark::State& state) { runBitmapText(state, true); }
BENCHMARK(BM_BitmapTextWithShadow);

void BM_ProportionalText(benchmark::State& state) {
  GraphicsSystem& graphics = bench().graphics;
  // Measured before the timed loop with the same font and label that the callback draws, so the
  // ratio fits the text and the measuring costs it nothing.
  const int32_t width = graphics.qvgsGetTextWidth(kProportionalFont, kLabel);
  const int32_t height = graphics.qvgsGetTextHeight(kProportionalFont, kLabel);
  runText(state, width, height, [](GraphicsSystem& g) {
    return g.qvgsDrawTextLeftAt(kProportionalFont, kWorkPicture, 8, 8, kLabel);
  });
}
BENCHMARK(BM_ProportionalText);

}  // namespace
