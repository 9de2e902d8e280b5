/*
 * Times whole-screen and hex-by-hex drawing into the back buffer, setting each against a plain
 * memcpy of a matching number of bytes. Drawing benchmarks share one graphics system, whose two
 * source pictures are filled with pixels by hand. Each hands a callback to runDrawing, which
 * checks that the setup worked, times the callback and reports its rate and ratio; the map view
 * ones pass through runMapView, which gathers one call per hex into one callback per screen.
 * Nothing clears the back buffer between draws.
 */
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "gfx/colour_packing.h"
#include "gfx/drawing/hexes/hex_mask.h"
#include "gfx/pictures/picture_surface.h"
#include "gfx/system/graphics_system.h"
#include "kit/picture_files.h"
#include "bench_graphics.h"
#include "memcpy_ratio.h"
#include "rules/map/geometry/hex_geometry.h"

using namespace vostrel;

namespace {

constexpr int32_t kWidth = 1024;
constexpr int32_t kHeight = 768;
constexpr int64_t kScreenBytes = int64_t{kWidth} * kHeight * 2;

// Picture numbers in the definition file.
constexpr int32_t kScreenPicture = 1;  // a keyed screen-size picture, a quarter of it key
constexpr int32_t kHexTiles = 2;       // one hex box of terrain

// The map view's hexes: columns 30 pixels apart, rows 32, odd columns half a
// row lower, every box inside the 1024 x 768 screen.
struct HexPlace {
  int32_t x = 0;
  int32_t y = 0;
};

// Every hex whose box lies wholly on the screen, placed as the map places it.
std::vector<HexPlace> mapViewHexes() {
  std::vector<HexPlace> places;
  for (int32_t column = 0; hexPixelX(column) + kHexBoxWidth <= kWidth; ++column) {
    // The row limit is tested with the column's own offset, because odd columns sit lower and so
    // can hold one row fewer.
    for (int32_t row = 0; hexPixelY(column, row) + kHexBoxHeight <= kHeight; ++row) {
      places.push_back({hexPixelX(column), hexPixelY(column, row)});
    }
  }
  return places;
}

// A graphics system on the dummy video driver with pictures to draw from.
struct DrawingBench : bench::BenchGraphics {
  DrawingBench() {
    DefinitionFileContents contents;
    // The order gives the numbers: the screen-size entry comes first as kScreenPicture (1), the
    // hex box second as kHexTiles (2).
    for (const auto& [width, height] : {std::pair{kWidth, kHeight}, std::pair{kHexBoxWidth, kHexBoxHeight}}) {
      PictureDefinition picture = kit::pictureEntry(bench::kBenchArchive, "", 2, false, true);
      picture.width = width;
      picture.height = height;
      contents.pictures.push_back(picture);
    }
    // The surfaces below are used without a null check, so both pictures must be loaded first; the
    // chain stops at the first failure and leaves ready false.
    ready = start(contents) && graphics.qvgsEnsurePicture(kScreenPicture) && graphics.qvgsEnsurePicture(kHexTiles);
    if (!ready) return;
    uint16_t value = 1;
    for (PictureSurface* surface :
         {graphics.qvgsGetPictureSurface(kScreenPicture), graphics.qvgsGetPictureSurface(kHexTiles)}) {
      for (size_t i = 0; i < surface->pixels.size(); ++i) {
        // Each value follows from the last, cut to 16 bits: 1, 38, 1185, 36742, running on into
        // the second picture. Every fourth pixel becomes key whatever its value, so no run of
        // other pixels is longer than three.
        value = static_cast<uint16_t>(value * 31 + 7);
        surface->pixels[i] = i % 4 == 0 || value == colourKeyPixel ? colourKeyPixel : value;
      }
    }
  }

  bool ready = false;
};

// Built on the first call and then kept, since the library may call a benchmark function several
// times to settle its iteration count and the setup should not be repeated.
DrawingBench& bench() {
  static DrawingBench instance;
  return instance;
}

template <typename Draw>
void runDrawing(benchmark::State& state, int64_t bytesPerIteration, Draw draw) {
  DrawingBench& setup = bench();
  if (!setup.ready) {
    state.SkipWithError("the graphics system did not start");
    return;
  }
  for (auto _ : state) {
    if (!draw(setup.graphics)) {
      state.SkipWithError("a drawing call failed");
      break;
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * bytesPerIteration);
  bench::reportMemcpyRatio(state, bytesPerIteration);
}

void BM_MemcpyScreen(benchmark::State& state) {
  std::vector<uint16_t> from(static_cast<size_t>(kWidth) * kHeight, 0x1234);
  std::vector<uint16_t> to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), static_cast<size_t>(kScreenBytes));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kScreenBytes);
}
BENCHMARK(BM_MemcpyScreen);

void BM_BlitScreen(benchmark::State& state) {
  runDrawing(state, kScreenBytes, [](GraphicsSystem& g) {
    return g.qvgsBlit(kScreenPicture, 0, 0, kWidth, kHeight, kBackBufferPicture, 0, 0);
  });
}
BENCHMARK(BM_BlitScreen);

void BM_TransScreen(benchmark::State& state) {
  runDrawing(state, kScreenBytes, [](GraphicsSystem& g) {
    return g.qvgsTrans(kScreenPicture, 0, 0, kWidth, kHeight, kBackBufferPicture, 0, 0);
  });
}
BENCHMARK(BM_TransScreen);

void BM_BlendScreen(benchmark::State& state) {
  runDrawing(state, kScreenBytes, [](GraphicsSystem& g) {
    return g.qvgsBlendBlit(kScreenPicture, 0, 0, kWidth, kHeight, kBackBufferPicture, 0, 0, 1, 8);
  });
}
BENCHMARK(BM_BlendScreen);

// Every hex of the map view, as the map draws its terrain and shading.
template <typename DrawHex>
void runMapView(benchmark::State& state, DrawHex drawHex) {
  // Placed once, before the timing starts. The callback holds the list by reference, which works
  // because runDrawing finishes before this function returns.
  const std::vector<HexPlace> places = mapViewHexes();
  // Each hex counts as 960 pixels of two bytes, so 100 hexes would be set against a memcpy of
  // 192,000 bytes.
  runDrawing(state, static_cast<int64_t>(places.size()) * 960 * 2, [&](GraphicsSystem& g) {
    for (const HexPlace& place : places) {
      // One failed hex ends the pass, and runDrawing then skips the benchmark with an error.
      if (!drawHex(g, place)) return false;
    }
    return true;
  });
  state.counters["hexes"] = static_cast<double>(places.size());
}

void BM_CopyHexMapView(benchmark::State& state) {
  runMapView(state, [](GraphicsSystem& g, const HexPlace& p) {
    return g.qvgsCopyHex(kHexTiles, 0, 0, kBackBufferPicture, p.x, p.y);
  });
}
BENCHMARK(BM_CopyHexMapView);

void BM_CopyHexTransparentMapView(benchmark::State& state) {
  runMapView(state, [](GraphicsSystem& g, const HexPlace& p) {
    return g.qvgsCopyHexTransparent(kHexTiles, 0, 0, kBackBufferPicture, p.x, p.y);
  });
}
BENCHMARK(BM_CopyHexTransparentMapView);

void BM_TintHexMapView(benchmark::State& state) {
  runMapView(state, [](GraphicsSystem& g, const HexPlace& p) {
    return g.qvgsTintHex(kHexTiles, 0, 0, kBackBufferPicture, p.x, p.y, 8, 0x3080C0);
  });
}
BENCHMARK(BM_TintHexMapView);

void BM_BlendHexMapView(benchmark::State& state) {
  runMapView(state, [](GraphicsSystem& g, const HexPlace& p) {
    return g.qvgsBlendHex(kHexTiles, 0, 0, kBackBufferPicture, p.x, p.y, 6);
  });
}
BENCHMARK(BM_BlendHexMapView);

}  // namespace
